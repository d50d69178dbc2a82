#pragma once
// Texts of the E3 (34M) signal: configuration dialog, generator and analyzer captions, interface
// settings, framing, test patterns, errors, alarms and script value names.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

// Item 0 is the SONET-wording title; g_strE3ConfigTitleSdh replaces it in SDH naming.
extern const TextTable g_strE3ConfigCaptions;
extern const TextTable g_strE3ConfigTitleSdh;
// Item 0 is the SDH-wording title; the panel shows items 1 to 18.
extern const TextTable g_strE3GeneratorCaptions;
// Item 0 is the SDH-wording title; the panel shows items 1 to 16.
extern const TextTable g_strE3AnalyzerCaptions;
extern const TextTable g_strE3RxTermination;
extern const TextTable g_strE3TermMonitorScript;
extern const TextTable g_strE3Lbo;
// Item 0 on, item 1 off.
extern const TextTable g_strE3LoopThrough;
extern const TextTable g_strE3Framing;
extern const TextTable g_strE3TestPatterns;
// Item n is the number n + 1.
extern const TextTable g_strE3UserPatternNumbers;
extern const TextTable g_strE3ErrorTypes;
extern const TextTable g_strE3RateErrorTypes;
extern const TextTable g_strE3CountValues;
extern const TextTable g_strE3Alarms;
