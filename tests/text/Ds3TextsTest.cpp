#include "src/text/Ds3Texts.h"

#include "tests/text/PdhMuxTextChecks.h"

#include <gtest/gtest.h>

namespace {

const TableCount kCounts[] = {
    {"g_strDs3RxTermination", &g_strDs3RxTermination, 2, 4},
    {"g_strDs3Framing", &g_strDs3Framing, 3, 6},
    {"g_strDs3TestPatterns", &g_strDs3TestPatterns, 13, 26},
    {"g_strDs3Lbo", &g_strDs3Lbo, 3, 6},
    {"g_strDs3UserPatternNumbers", &g_strDs3UserPatternNumbers, 10, 20},
    {"g_strDs3ErrorRatesPadded", &g_strDs3ErrorRatesPadded, 12, 24},
    {"g_strDs3ErrorRates", &g_strDs3ErrorRates, 8, 16},
    {"g_strDs3Alarms", &g_strDs3Alarms, 3, 6},
    {"g_strDs3AlarmsSdh", &g_strDs3AlarmsSdh, 3, 6},
    {"g_strDs3PowerModes", &g_strDs3PowerModes, 2, 4},
    {"g_strDs3FeacBurstCounts", &g_strDs3FeacBurstCounts, 50, 100},
    {"g_strDs3FeacLoopbackCommands", &g_strDs3FeacLoopbackCommands, 8, 16},
    {"g_strDs3FeacChannels", &g_strDs3FeacChannels, 29, 58},
    {"g_strDs3FeacCodes", &g_strDs3FeacCodes, 32, 64},
    {"g_strDs3FeacCodesSdh", &g_strDs3FeacCodesSdh, 32, 64},
    {"g_strDs3FeacCodesDs3Only", &g_strDs3FeacCodesDs3Only, 32, 64},
    {"g_strDs3FeacCodesDs3OnlySdh", &g_strDs3FeacCodesDs3OnlySdh, 32, 64},
    {"g_strDs3FeacScriptActions", &g_strDs3FeacScriptActions, 2, 4},
    {"g_strDs3FeacScriptChannelWords", &g_strDs3FeacScriptChannelWords, 4, 8},
    {"g_strDs3ErrorRateTypes", &g_strDs3ErrorRateTypes, 5, 10},
    {"g_strDs3ManualErrorTypes", &g_strDs3ManualErrorTypes, 7, 14},
};

// First and last item of every table, as listed.
const ItemText kSpotTexts[] = {
    {&g_strDs3RxTermination, 0, "Term", "Term"},
    {&g_strDs3RxTermination, 1, "DSX-MON", "DSX-MON"},
    {&g_strDs3Framing, 0, "Unframed", "Unframed"},
    {&g_strDs3Framing, 2, "C-Bit Parity", "C-Bit Parity"},
    {&g_strDs3TestPatterns, 0, "PRBS 2E23-1", "PRBS 2E23-1"},
    {&g_strDs3TestPatterns, 12, "[variable]", "[variable]"},
    {&g_strDs3Lbo, 0, "HIGH", "HIGH"},
    {&g_strDs3Lbo, 2, "LOW", "LOW"},
    {&g_strDs3UserPatternNumbers, 0, "1", "1"},
    {&g_strDs3UserPatternNumbers, 9, "10", "10"},
    {&g_strDs3ErrorRatesPadded, 0, "1x10E-2  ", "1x10E-2  "},
    {&g_strDs3ErrorRatesPadded, 11, "1x10E-13 ", "1x10E-13 "},
    {&g_strDs3ErrorRates, 0, "1x10E-2", "1x10E-2"},
    {&g_strDs3ErrorRates, 7, "1x10E-9", "1x10E-9"},
    {&g_strDs3Alarms, 0, "AIS", "AIS"},
    {&g_strDs3Alarms, 2, "DS3 Idle", "DS3 Idle"},
    {&g_strDs3AlarmsSdh, 0, "AIS", "AIS"},
    {&g_strDs3AlarmsSdh, 2, "45M Idle", "45M Idle"},
    {&g_strDs3PowerModes, 0, "DSX3", "DSX3"},
    {&g_strDs3PowerModes, 1, "DSX3-MON", "DSX3-MON"},
    {&g_strDs3FeacBurstCounts, 0, "1", "1"},
    {&g_strDs3FeacBurstCounts, 49, "50", "50"},
    {&g_strDs3FeacLoopbackCommands, 0, "Deactivate DS1", "Deactivate DS1"},
    {&g_strDs3FeacLoopbackCommands, 7, "Activate 45M", "Activate 45M"},
    {&g_strDs3FeacChannels, 0, "1", "1"},
    {&g_strDs3FeacChannels, 28, "All", "All"},
    {&g_strDs3FeacCodes, 0, "DS3 Equipment Failure SA (011001)", "DS3 Equipement Failure SA (011001)"},
    {&g_strDs3FeacCodes, 31, "User Defined (111111)", "User Defined (111111)"},
    {&g_strDs3FeacScriptActions, 0, "activate", "activate"},
    {&g_strDs3FeacScriptActions, 1, "deactivate", "deactivate"},
    {&g_strDs3FeacScriptChannelWords, 0, "dsxchannelx", "dsxchannelx"},
    {&g_strDs3FeacScriptChannelWords, 3, "ds1channel", "ds1channel"},
    {&g_strDs3ErrorRateTypes, 0, "Bit Error", "Bit Error"},
    {&g_strDs3ErrorRateTypes, 4, "F-Bit", "F-Bit"},
    {&g_strDs3ManualErrorTypes, 0, "Bit Error", "Bit Error"},
    {&g_strDs3ManualErrorTypes, 6, "FEBE", "FEBE"},
};

} // namespace

TEST(Ds3Texts, EveryTableHasItsItemCount) {
    ExpectCounts(kCounts);
}

TEST(Ds3Texts, FirstAndLastItems) {
    ExpectTexts(kSpotTexts);
}
