#pragma once
// Texts of the DS1 (1.5M) signal and of its facility data link: interface settings, framing,
// line coding, test patterns, errors, alarms, script value names, and the FDL directions, PRM
// rates, captions, bit-oriented messages and PRM bit meanings.

#include "src/text/TextTable.h"

extern const TextTable g_strDs1RxTermination;
extern const TextTable g_strDs1RxTerminationScript;
extern const TextTable g_strDs1LoopThrough;
extern const TextTable g_strClockSources;
extern const TextTable g_strDs1Lbo;
extern const TextTable g_strDs1PowerModes;
extern const TextTable g_strDs1Framing;
extern const TextTable g_strDs1LineCoding;
extern const TextTable g_strDs1TestPatterns;
extern const TextTable g_strDs1ErrorTypes;
extern const TextTable g_strDs1RateErrorTypes;
extern const TextTable g_strDs1Alarms;
extern const TextTable g_strFractionalDs1Names;
extern const TextTable g_strUserPatternNumbers;
extern const TextTable g_strCountValues;
extern const TextTable g_strDs1ErrorRatesScript;
extern const TextTable g_strDs1ErrorRatesScript2;
extern const TextTable g_strFdlDirections;
extern const TextTable g_strPrmRates;
extern const TextTable g_strFdlCaptions;
extern const TextTable g_strFdlBitOrientedMessages;
extern const TextTable g_strPrmBitCaptions;
extern const TextTable g_strPrmBitReportLabels;
