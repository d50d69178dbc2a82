#pragma once
// Texts of the DS1 (1.5M) signal and of its facility data link: interface settings, framing,
// line coding, test patterns, errors, alarms, script value names, and the FDL directions, PRM
// rates, captions, bit-oriented messages and PRM bit meanings.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

extern const TextTable g_strDs1RxTermination;
extern const TextTable g_strDs1RxTerminationScript;
// Item 0 on, item 1 off.
extern const TextTable g_strDs1LoopThrough;
// The transmit clock source of every electrical and optical interface.
extern const TextTable g_strClockSources;
extern const TextTable g_strDs1Lbo;
extern const TextTable g_strDs1PowerModes;
extern const TextTable g_strDs1Framing;
extern const TextTable g_strDs1LineCoding;
extern const TextTable g_strDs1TestPatterns;
extern const TextTable g_strDs1ErrorTypes;
extern const TextTable g_strDs1RateErrorTypes;
extern const TextTable g_strDs1Alarms;
// Item 0 in SDH naming, item 1 in SONET naming.
extern const TextTable g_strFractionalDs1Names;
// Item n is the number n + 1.
extern const TextTable g_strUserPatternNumbers;
extern const TextTable g_strCountValues;
// Item n is the rate 1x10E-(n + 2).
extern const TextTable g_strDs1ErrorRatesScript;
extern const TextTable g_strDs1ErrorRatesScript2;
// Item 0 from the customer installation to the network, item 1 the reverse.
extern const TextTable g_strFdlDirections;
extern const TextTable g_strPrmRates;
extern const TextTable g_strFdlCaptions;
// Item n is the message of six-bit code n, padded with blanks to 46 characters.
extern const TextTable g_strFdlBitOrientedMessages;
// The page form, with "&<" and "&>"; the report form follows, with item 14 for a lost PRM.
extern const TextTable g_strPrmBitCaptions;
extern const TextTable g_strPrmBitReportLabels;
// The columns of the PRM display: the time, then one per PRM bit.
extern const TextTable g_strPrmDisplayHeadings;
