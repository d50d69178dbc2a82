#include "src/text/EthernetSetupTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace ethernet_setup_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strBurstDurations", &g_strBurstDurations, 6},
    {"g_strBurstLengthUnits", &g_strBurstLengthUnits, 1},
    {"g_strBurstTrialCounts", &g_strBurstTrialCounts, 5},
    {"g_strBurstAcceptableErrors", &g_strBurstAcceptableErrors, 7},
    {"g_strEtherbertPatterns", &g_strEtherbertPatterns, 8},
    {"g_strEtherbertDurations", &g_strEtherbertDurations, 7},
    {"g_strEtherbertErrorRates", &g_strEtherbertErrorRates, 6},
    {"g_strFrameLossGranularity", &g_strFrameLossGranularity, 4},
    {"g_strFrameLossTimeUnits", &g_strFrameLossTimeUnits, 3},
    {"g_strFrameLossTimes", &g_strFrameLossTimes, 5},
    {"g_strFrameLossAcceptableErrors", &g_strFrameLossAcceptableErrors, 7},
    {"g_strFrameLossVerifyCounts", &g_strFrameLossVerifyCounts, 5},
    {"g_strThroughputTimeUnits", &g_strThroughputTimeUnits, 3},
    {"g_strThroughputRateUnits", &g_strThroughputRateUnits, 4},
    {"g_strThroughputVerifyCounts", &g_strThroughputVerifyCounts, 5},
    {"g_strThroughputAcceptableErrors", &g_strThroughputAcceptableErrors, 7},
};

const texttest::GoldenIn kGoldens[] = {
    // French time units and the last rate unit are translated...
    {&g_strFrameLossTimeUnits, 0, 1, "Secondes"},
    {&g_strFrameLossTimeUnits, 1, 1, "Minutes"},
    {&g_strFrameLossTimeUnits, 2, 1, "Heures"},
    {&g_strThroughputTimeUnits, 0, 1, "Secondes"},
    {&g_strThroughputTimeUnits, 2, 1, "Heures"},
    {&g_strThroughputRateUnits, 3, 0, "% Utilization"},
    {&g_strThroughputRateUnits, 3, 1, "% Utilisation"},
    // ...while the trial, verify and error choices keep their English texts.
    {&g_strBurstTrialCounts, 0, 1, "Average result over 1 trial"},
    {&g_strFrameLossVerifyCounts, 1, 1, "Verify result 5 times"},
    {&g_strThroughputVerifyCounts, 4, 1, "Verify result 50 times"},
    {&g_strThroughputAcceptableErrors, 6, 1, "Accept 10 errors"},
    // A report written in French still shows the English choices.
    {&g_strBurstAcceptableErrors, 1, 1, "Accept 1 error"},
    {&g_strFrameLossAcceptableErrors, 1, 0, "Accept 1 error"},
    {&g_strFrameLossGranularity, 1, 1, "Measure every 5%"},
    {&g_strBurstDurations, 5, 1, "10 secondes"},
    {&g_strBurstLengthUnits, 0, 1, "Nb de Paquets"},
    {&g_strEtherbertErrorRates, 0, 0, "1 E-2"},
    {&g_strEtherbertErrorRates, 5, 1, "1 E-7"},
    {&g_strEtherbertPatterns, 5, 0, "2^15-1 prbs"},
};

TEST(EthernetSetupTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(EthernetSetupTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

} // namespace ethernet_setup_texts_test
