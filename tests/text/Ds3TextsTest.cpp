#include "src/text/Ds3Texts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace ds3_texts_test {

const texttest::TableSize kCounts[] = {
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
const texttest::Golden kSpotTexts[] = {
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
    {&g_strDs3FeacCodes, 0, "DS3 Equipment Failure SA (011001)",
     "DS3 Equipement Failure SA (011001)"},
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

TEST(Ds3Texts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(Ds3Texts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(Ds3Texts, EdgeCaseTexts) {
    const texttest::Golden cases[] = {
        {&g_strDs3RxTermination, 1, "DSX-MON", "DSX-MON"},
        {&g_strDs3FeacCodes, 0, "DS3 Equipment Failure SA (011001)",
         "DS3 Equipement Failure SA (011001)"},
        {&g_strDs3FeacChannels, 28, "All", "All"},
        {&g_strDs3FeacChannels, 27, "28", "28"},
        {&g_strDs3ManualErrorTypes, 5, "Bit Error + BPV ", "Bit Error + BPV "},
        {&g_strDs3ErrorRatesPadded, 0, "1x10E-2  ", "1x10E-2  "},
        {&g_strDs3ErrorRatesPadded, 7, "1x10E-9  ", "1x10E-9  "},
        {&g_strDs3ErrorRatesPadded, 8, "1x10E-10 ", "1x10E-10 "},
        {&g_strDs3ErrorRates, 7, "1x10E-9", "1x10E-9"},
        {&g_strDs3FeacCodesSdh, 9, "Multiple 1.5M LOS (010101)", "Multiple 1.5M LOS (010101)"},
        {&g_strDs3FeacCodesSdh, 0, "45M Equipment Failure SA (011001)",
         "45M Equipement Failure SA (011001)"},
        {&g_strDs3FeacCodesSdh, 12, "1.5M Equipment Failure NSA (000011)",
         "1.5M Equipement Failure NSA (000011)"},
        {&g_strDs3FeacCodesDs3Only, 9, "User Defined (010101)", "User Defined (010101)"},
        {&g_strDs3FeacCodesDs3Only, 12, "User Defined (000011)", "User Defined (000011)"},
        {&g_strDs3FeacCodesDs3Only, 8, "Common Equipment Failure NSA (011101)",
         "Common Equipement Failure NSA (011101)"},
        {&g_strDs3FeacCodesDs3OnlySdh, 1, "45M Loss of Signal (001110)",
         "45M Loss of Signal (001110)"},
    };
    texttest::ExpectGolden(cases);
}

TEST(Ds3Texts, PaddedErrorRatesAreNineCharacters) {
    for (std::size_t entry = 0; entry < g_strDs3ErrorRatesPadded.EntryCount(); ++entry) {
        EXPECT_EQ(std::strlen(g_strDs3ErrorRatesPadded.Entry(entry)), 9u) << entry;
    }
}

TEST(Ds3Texts, DerivedFeacTablesDifferOnlyWhereTheyShould) {
    for (std::size_t entry = 0; entry < 64; ++entry) {
        const std::string plain = g_strDs3FeacCodes.Entry(entry);
        const std::size_t item = entry / 2;
        if (item >= 9 && item <= 12) {
            EXPECT_EQ(std::string(g_strDs3FeacCodesDs3Only.Entry(entry)).rfind("User Defined", 0),
                      0u);
        } else {
            EXPECT_EQ(g_strDs3FeacCodesDs3Only.Entry(entry), plain);
        }
        EXPECT_EQ(std::string(g_strDs3FeacCodesSdh.Entry(entry)).find("DS"), std::string::npos);
        EXPECT_EQ(std::string(g_strDs3FeacCodesDs3OnlySdh.Entry(entry)).find("DS"),
                  std::string::npos);
    }
}

TEST(Ds3Texts, FeacCodeTableFollowsNamingAndDs1Channels) {
    struct Case {
        bool sdh;
        bool ds1;
        const TextTable* table;
    };
    const Case cases[] = {{false, true, &g_strDs3FeacCodes},
                          {true, true, &g_strDs3FeacCodesSdh},
                          {false, false, &g_strDs3FeacCodesDs3Only},
                          {true, false, &g_strDs3FeacCodesDs3OnlySdh}};
    for (const Case& c : cases) {
        EXPECT_EQ(&Ds3FeacCodeTable(c.sdh, c.ds1), c.table) << c.sdh << c.ds1;
    }
    const TextTable& sdhWithoutDs1 = Ds3FeacCodeTable(true, false);
    EXPECT_STREQ(sdhWithoutDs1.TextIn(0, 0), "45M Equipment Failure SA (011001)");
    EXPECT_STREQ(sdhWithoutDs1.TextIn(9, 0), "User Defined (010101)");
}

TEST(Ds3Texts, FeacCodeBits) {
    EXPECT_EQ(Ds3FeacCodeBits(0), 0b011001);
    EXPECT_EQ(Ds3FeacCodeBits(2), 0);
    EXPECT_EQ(Ds3FeacCodeBits(31), 63);
    EXPECT_EQ(Ds3FeacCodeBits(32), -1);
    // Every code appears once.
    std::set<int> codes;
    for (std::size_t item = 0; item < 32; ++item) {
        codes.insert(Ds3FeacCodeBits(item));
    }
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(codes.count(-1), 0u);
}

TEST(Ds3Texts, FeacIdLists) {
    std::vector<std::int32_t> all(32);
    std::iota(all.begin(), all.end(), 0);
    all.push_back(kTextIdListEnd);
    EXPECT_EQ(Ds3FeacCodeIdList(true), all);

    const std::vector<std::int32_t> ds3Only = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  13, 14,
        12, 15, 10, 16, 17, 18, 19, 20, 21, 22, 23,
        24, 9,  25, 26, 11, 27, 28, 29, 30, 31, kTextIdListEnd};
    EXPECT_EQ(Ds3FeacCodeIdList(false), ds3Only);
}

TEST(Ds3Texts, FeacScriptWords) {
    struct Case {
        const char* command;
        const char* channel;
        const char* action;
        const char* name;
    };
    const Case cases[] = {
        {"Deactivate DS3", "", "deactivate", "x.feac.ds3channel.loopback"},
        {"Activate 45M", "", "activate", "x.feac.ds3channel.loopback"},
        {"Activate DS1", "", "activate", "x.feac.ds1channelx.loopback"},
        {"Deactivate DS1", "5", "deactivate", "x.feac.ds1channel5.loopback"},
        {"Deactivate 1.5M", "All", "deactivate", "x.feac.ds1channelall.loopback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_STREQ(Ds3FeacScriptAction(c.command), c.action);
        EXPECT_EQ(Ds3FeacScriptChannelName("x.feac.dsxchannelx.loopback", c.command, c.channel),
                  c.name);
    }
}

} // namespace ds3_texts_test
