#pragma once
// Texts of the E1 (2M) signal: configuration dialog, generator and analyzer captions, interface
// settings, framing, test patterns, errors, alarms, script value names, report labels, and the
// binary spare-bit codes of the PDH spare-bits panel.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

// Item 0 is the SONET-wording title; g_strE1ConfigTitleSdh replaces it in SDH naming.
extern const TextTable g_strE1ConfigCaptions;
extern const TextTable g_strE1ConfigTitleSdh;
// Item 0 is the SDH-wording title; the panel shows items 1 to 18.
extern const TextTable g_strE1GeneratorCaptions;
// Item 0 is the SDH-wording title; the panel shows items 1 to 17.
extern const TextTable g_strE1AnalyzerCaptions;
// Item 0 in SDH naming, item 1 in SONET naming.
extern const TextTable g_strFractionalE1Names;
extern const TextTable g_strE1RxTermination;
// Item 0 terminated, item 1 monitor.
extern const TextTable g_strE1TermMonitor;
extern const TextTable g_strE1Lbo;
// Item 0 on, item 1 off.
extern const TextTable g_strE1LoopThrough;
extern const TextTable g_strE1Framing;
extern const TextTable g_strE1LineCoding;
extern const TextTable g_strE1TestPatterns;
// Item n is the number n + 1.
extern const TextTable g_strE1UserPatternNumbers;
extern const TextTable g_strE1ErrorTypes;
extern const TextTable g_strE1RateErrorTypes;
extern const TextTable g_strE1CountValues;
extern const TextTable g_strE1Alarms;
// Mono-lingual: item n is the code n in binary, most significant digit first.
extern const TextTable g_strFourBitCodes;
extern const TextTable g_strThreeBitCodes;
extern const TextTable g_strOneBitCodesScript;
extern const TextTable g_strOneBitCodes;
// Labels of the E1 statistics section of the text report.
extern const TextTable g_strE1ReportLabels;
