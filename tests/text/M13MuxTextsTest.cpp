#include "src/text/M13MuxTexts.h"

#include "tests/text/PdhMuxTextChecks.h"

#include <gtest/gtest.h>

namespace {

const TableCount kCounts[] = {
    {"g_strM13GeneratorErrorTypes", &g_strM13GeneratorErrorTypes, 5, 10},
    {"g_strM13Alarms", &g_strM13Alarms, 3, 6},
    {"g_strM13AlarmsSdh", &g_strM13AlarmsSdh, 3, 6},
    {"g_strM13Framing", &g_strM13Framing, 2, 4},
    {"g_strM13Mapping", &g_strM13Mapping, 2, 4},
    {"g_strM13MappingSdh", &g_strM13MappingSdh, 2, 4},
    {"g_strM13UnusedContent", &g_strM13UnusedContent, 3, 6},
    {"g_strM13TimeslotsAndPairs", &g_strM13TimeslotsAndPairs, 57, 114},
    {"g_strM13ErrorRateTypes", &g_strM13ErrorRateTypes, 4, 8},
    {"g_strM13ScriptNames", &g_strM13ScriptNames, 9, 18},
    {"g_strM13LegacyScriptNames", &g_strM13LegacyScriptNames, 9, 18},
    {"g_strMuxHighLevelLabels", &g_strMuxHighLevelLabels, 3, 6},
    {"g_strMuxLowLevelLabels", &g_strMuxLowLevelLabels, 3, 6},
    {"g_strM13TimeslotNumbers", &g_strM13TimeslotNumbers, 29, 58},
    {"g_strM13Ds2Numbers", &g_strM13Ds2Numbers, 8, 16},
    {"g_strM13Ds1InDs2Numbers", &g_strM13Ds1InDs2Numbers, 5, 10},
};

// First and last item of every table, as listed.
const ItemText kSpotTexts[] = {
    {&g_strM13GeneratorErrorTypes, 0, "F-Bit", "F-Bit"},
    {&g_strM13GeneratorErrorTypes, 4, "FEBE", "FEBE"},
    {&g_strM13Alarms, 0, "AIS", "AIS"},
    {&g_strM13Alarms, 2, "DS3 Idle", "DS3 Idle"},
    {&g_strM13AlarmsSdh, 0, "AIS", "AIS"},
    {&g_strM13AlarmsSdh, 2, "45M Idle", "45M Idle"},
    {&g_strM13Framing, 0, "M13", "M13"},
    {&g_strM13Framing, 1, "C-Bit Parity", "C-Bit Parity"},
    {&g_strM13Mapping, 0, "Sequential", "Sequential"},
    {&g_strM13Mapping, 1, "DS2# -- DS1#", "DS2# -- DS1#"},
    {&g_strM13MappingSdh, 0, "Sequential", "Sequential"},
    {&g_strM13MappingSdh, 1, "6.3M# -- 1.5M#", "6.3M# -- 1.5M#"},
    {&g_strM13UnusedContent, 0, "All Ones Unframed (AIS)", "Sequential"},
    {&g_strM13UnusedContent, 2, "Duplicate of Used Timeslot", "Duplicate of Used Timeslot"},
    {&g_strM13ErrorRateTypes, 0, "BPV", "BPV"},
    {&g_strM13ErrorRateTypes, 3, "F-Bit", "F-Bit"},
    {&g_strM13ScriptNames, 0, "telecom.m13.generator.framing", "telecom.m13.generator.framing"},
    {&g_strM13ScriptNames, 8, "telecom.m13.generator.errorrategeneration", "telecom.m13.generator.errorrategeneration"},
    {&g_strM13LegacyScriptNames, 0, "telecom.m13.framming", "telecom.m13.framming"},
    {&g_strM13LegacyScriptNames, 8, "telecom.m13.errorrategeneration", "telecom.m13.errorrategeneration"},
    {&g_strM13Ds2Numbers, 0, "1", "1"},
    {&g_strM13Ds2Numbers, 7, "[variable]", "[variable]"},
    {&g_strM13Ds1InDs2Numbers, 0, "1", "1"},
    {&g_strM13Ds1InDs2Numbers, 4, "[variable]", "[variable]"},
};

} // namespace

TEST(M13MuxTexts, EveryTableHasItsItemCount) {
    ExpectCounts(kCounts);
}

TEST(M13MuxTexts, FirstAndLastItems) {
    ExpectTexts(kSpotTexts);
}
