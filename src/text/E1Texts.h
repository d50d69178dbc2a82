#pragma once
// Texts of the E1 (2M) signal: configuration dialog, generator and analyzer captions, interface
// settings, framing, test patterns, errors, alarms, script value names, report labels, and the
// binary spare-bit codes of the PDH spare-bits panel.

#include "src/text/TextTable.h"

extern const TextTable g_strE1ConfigCaptions;
extern const TextTable g_strE1ConfigTitleSdh;
extern const TextTable g_strE1GeneratorCaptions;
extern const TextTable g_strE1AnalyzerCaptions;
extern const TextTable g_strFractionalE1Names;
extern const TextTable g_strE1RxTermination;
extern const TextTable g_strE1TermMonitor;
extern const TextTable g_strE1Lbo;
extern const TextTable g_strE1LoopThrough;
extern const TextTable g_strE1Framing;
extern const TextTable g_strE1LineCoding;
extern const TextTable g_strE1TestPatterns;
extern const TextTable g_strE1UserPatternNumbers;
extern const TextTable g_strE1ErrorTypes;
extern const TextTable g_strE1RateErrorTypes;
extern const TextTable g_strE1CountValues;
extern const TextTable g_strE1Alarms;
extern const TextTable g_strFourBitCodes;
extern const TextTable g_strThreeBitCodes;
extern const TextTable g_strOneBitCodesScript;
extern const TextTable g_strOneBitCodes;
extern const TextTable g_strE1ReportLabels;
