#include "src/text/M13MuxTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <string>

namespace m13_mux_texts_test {

const texttest::TableSize kCounts[] = {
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
const texttest::Golden kSpotTexts[] = {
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
    {&g_strM13ScriptNames, 8, "telecom.m13.generator.errorrategeneration",
     "telecom.m13.generator.errorrategeneration"},
    {&g_strM13LegacyScriptNames, 0, "telecom.m13.framming", "telecom.m13.framming"},
    {&g_strM13LegacyScriptNames, 8, "telecom.m13.errorrategeneration",
     "telecom.m13.errorrategeneration"},
    {&g_strM13Ds2Numbers, 0, "1", "1"},
    {&g_strM13Ds2Numbers, 7, "[variable]", "[variable]"},
    {&g_strM13Ds1InDs2Numbers, 0, "1", "1"},
    {&g_strM13Ds1InDs2Numbers, 4, "[variable]", "[variable]"},
};

TEST(M13MuxTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(M13MuxTexts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(M13MuxTexts, EdgeCaseTexts) {
    const texttest::Golden cases[] = {
        {&g_strM13UnusedContent, 0, "All Ones Unframed (AIS)", "Sequential"},
        {&g_strM13MappingSdh, 1, "6.3M# -- 1.5M#", "6.3M# -- 1.5M#"},
        {&g_strM13TimeslotsAndPairs, 27, "TimeSlot# 28", "TimeSlot# 28"},
        {&g_strM13TimeslotsAndPairs, 28, "1-1", "1-1"},
        {&g_strM13TimeslotsAndPairs, 28 + 4 * 1 + 2, "2-3", "2-3"},
        {&g_strM13TimeslotsAndPairs, 55, "7-4", "7-4"},
        {&g_strM13TimeslotNumbers, 27, "TimeSlot# 28", "TimeSlot# 28"},
        {&g_strM13LegacyScriptNames, 0, "telecom.m13.framming", "telecom.m13.framming"},
    };
    texttest::ExpectGolden(cases);
}

TEST(M13MuxTexts, NamingRowsIgnoreTheLanguage) {
    texttest::LanguageScope french(1);
    EXPECT_STREQ(g_strMuxHighLevelLabels.RowText(0, 1), "E3  #");
    EXPECT_STREQ(g_strMuxHighLevelLabels.RowText(1, 1), "34M  #");
    EXPECT_STREQ(g_strMuxLowLevelLabels.RowText(1, 2), "2M #");
    EXPECT_STREQ(g_strMuxHighLevelLabels.Entry(3 * 1 + 0), "6.3M #");
}

TEST(M13MuxTexts, TributaryLabels) {
    // The third DS1 of the second DS2, numbers stored from 0.
    EXPECT_EQ(MuxTributaryLabel(true, 0, 1, 2), "6.3M #2 - 1.5M #3");
    EXPECT_EQ(MuxTributaryLabel(false, 0, 1, 2), "DS2 #2 - DS1 #3");
    EXPECT_EQ(MuxTributaryLabel(false, 1, 3, 0), "E3  #4 - E1 #1");
    EXPECT_EQ(MuxTributaryLabel(true, 3, 0, 0), "");
    EXPECT_EQ(MuxTributaryLabel(true, -1, 0, 0), "");
}

TEST(M13MuxTexts, LegacyScriptNamesAreRenamed) {
    struct Case {
        const char* line;
        const char* renamed;
    };
    const Case cases[] = {
        {"connection1.telecom.m13.errorrategenerationtype=bpv",
         "connection1.telecom.m13.generator.errorrategenerationtype=bpv"},
        {"connection1.telecom.m13.errorrategenerationvalue=1x10e-3",
         "connection1.telecom.m13.generator.errorrategenerationvalue=1x10e-3"},
        {"connection1.telecom.m13.errorrategeneration=on",
         "connection1.telecom.m13.generator.errorrategeneration=on"},
        {"connection2.telecom.m13.framming=m13", "connection2.telecom.m13.generator.framing=m13"},
        {"connection1.telecom.m13.errorgeneration.alarmgenerationvalue=ais",
         "connection1.telecom.m13.generator.errorgeneration.alarmgenerationvalue=ais"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_TRUE(RenameM13LegacyScriptNames(line));
        EXPECT_EQ(line, c.renamed);
        // A current name is left alone.
        EXPECT_FALSE(RenameM13LegacyScriptNames(line));
        EXPECT_EQ(line, c.renamed);
    }
}

} // namespace m13_mux_texts_test
