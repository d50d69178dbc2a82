#pragma once
// Texts of the E3 (34M) signal: configuration dialog, generator and analyzer captions, interface
// settings, framing, test patterns, errors, alarms and script value names.

#include "src/text/TextTable.h"

extern const TextTable g_strE3ConfigCaptions;
extern const TextTable g_strE3ConfigTitleSdh;
extern const TextTable g_strE3GeneratorCaptions;
extern const TextTable g_strE3AnalyzerCaptions;
extern const TextTable g_strE3RxTermination;
extern const TextTable g_strE3TermMonitorScript;
extern const TextTable g_strE3Lbo;
extern const TextTable g_strE3LoopThrough;
extern const TextTable g_strE3Framing;
extern const TextTable g_strE3TestPatterns;
extern const TextTable g_strE3UserPatternNumbers;
extern const TextTable g_strE3ErrorTypes;
extern const TextTable g_strE3RateErrorTypes;
extern const TextTable g_strE3CountValues;
extern const TextTable g_strE3Alarms;
