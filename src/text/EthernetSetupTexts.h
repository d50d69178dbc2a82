#pragma once
// Choices of the Ethernet test setup dialogs (back-to-back, frame loss, throughput, BERT).
// The dialogs keep their own item data per choice; the report prints the English text.

#include "src/text/TextTable.h"

extern const TextTable g_strBurstDurations;
extern const TextTable g_strBurstLengthUnits;
extern const TextTable g_strBurstTrialCounts;
extern const TextTable g_strBurstAcceptableErrors;
extern const TextTable g_strEtherbertPatterns;
extern const TextTable g_strEtherbertDurations;
extern const TextTable g_strEtherbertErrorRates;
extern const TextTable g_strFrameLossGranularity;
extern const TextTable g_strFrameLossTimeUnits;
extern const TextTable g_strFrameLossTimes;
extern const TextTable g_strFrameLossAcceptableErrors;
extern const TextTable g_strFrameLossVerifyCounts;
extern const TextTable g_strThroughputTimeUnits;
extern const TextTable g_strThroughputRateUnits;
extern const TextTable g_strThroughputVerifyCounts;
extern const TextTable g_strThroughputAcceptableErrors;
