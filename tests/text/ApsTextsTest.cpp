/*
 * Checks the texts shown for the K1, K2 and S1 bytes, both as raw tables and through the functions
 * that pick a text from a received byte. The two arrays drive the table checks: one fixes the size
 * of each table, the other samples single items in either language. The remaining tests pass whole
 * bytes to the lookup functions, often with unrelated bits set, to show that only the field in
 * question decides. The last test walks the id lists, which end at kTextIdListEnd, and pins their
 * content and order.
 */
#include "src/text/ApsTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace aps_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strApsSwitchingModes", &g_strApsSwitchingModes, 2},
    {"g_strApsK1RequestsLinear", &g_strApsK1RequestsLinear, 16},
    {"g_strApsK1RequestsRing", &g_strApsK1RequestsRing, 16},
    {"g_strApsNullExtraChannel", &g_strApsNullExtraChannel, 2},
    {"g_strApsChannelValues", &g_strApsChannelValues, 16},
    {"g_strApsArchitectures", &g_strApsArchitectures, 2},
    {"g_strApsRingPaths", &g_strApsRingPaths, 2},
    {"g_strApsK2ModesSonet", &g_strApsK2ModesSonet, 8},
    {"g_strApsK2ModesSdh", &g_strApsK2ModesSdh, 8},
    {"g_strApsK2RingStatusSonet", &g_strApsK2RingStatusSonet, 8},
    {"g_strApsK2RingStatusSdh", &g_strApsK2RingStatusSdh, 8},
    {"g_strApsK2Captions", &g_strApsK2Captions, 6},
    {"g_strS1MessagesSonet", &g_strS1MessagesSonet, 16},
    {"g_strS1MessagesSdh", &g_strS1MessagesSdh, 16},
    {"g_strNumbers1To50", &g_strNumbers1To50, 50},
    {"g_strNumbers0To50", &g_strNumbers0To50, 51},
    {"g_strPointerDirections", &g_strPointerDirections, 2},
    {"g_strNewDataFlagOnOff", &g_strNewDataFlagOnOff, 2},
};

// A row gives the table, the item index from zero, the language (1 is French) and the exact text.
// In the request and message tables the index is the code itself: item 6 carries (0110).
// Numbers1To50 is shifted by one, so item 49 is "50", while in Numbers0To50 the index equals the
// number.
const texttest::GoldenIn kGoldens[] = {
    // The two texts that differ from their other language by a blank.
    {&g_strApsK1RequestsLinear, 6, 0, "Wait-to-Restore (0110)"},
    {&g_strApsK1RequestsLinear, 6, 1, "Wait-to-Restore(0110)"},
    {&g_strApsK1RequestsRing, 12, 0, "Signal Fail (span)(1100)"},
    {&g_strApsK1RequestsRing, 12, 1, "Signal Fail (span) (1100)"},
    {&g_strS1MessagesSdh, 11, 0, "Rec. G.813 (1011)"},
    {&g_strS1MessagesSdh, 11, 1, "Rec.G.813 (1011)"},
    {&g_strS1MessagesSdh, 15, 0, "Do not Use for Synchronization (1111)"},
    {&g_strS1MessagesSdh, 15, 1, "DON'T USE for Synchronization (1111)"},
    {&g_strApsChannelValues, 0, 0, "Null Channel"},
    {&g_strApsChannelValues, 1, 1, "1"},
    {&g_strApsChannelValues, 14, 0, "14"},
    {&g_strApsChannelValues, 15, 1, "Extra Traffic Channel"},
    {&g_strNumbers1To50, 0, 0, "1"},
    {&g_strNumbers1To50, 49, 1, "50"},
    {&g_strNumbers0To50, 0, 0, "0"},
    {&g_strNumbers0To50, 50, 1, "50"},
    {&g_strApsArchitectures, 1, 0, "1:n"},
    {&g_strNewDataFlagOnOff, 1, 1, "Off"},
};

TEST(ApsTexts, EveryTableHasItsDeclaredItemCount) {
    // The lookups use codes as indexes, so an item added or lost would shift the texts after it.
    texttest::ExpectCounts(kCounts);
}

TEST(ApsTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

// The request is the high half of K1: 0xB0 gives 1011, which reads differently in each mode. 0x0F
// still gives 0000, so the channel bits in the low half have no influence.
TEST(ApsTexts, K1RequestFollowsTheSwitchingMode) {
    EXPECT_STREQ(ApsK1RequestText(0xB0, ApsSwitchingMode::Linear), "SD - High Priority (1011)");
    EXPECT_STREQ(ApsK1RequestText(0xB0, ApsSwitchingMode::Ring), "Signal Fail (ring) (1011)");
    EXPECT_STREQ(ApsK1RequestText(0x0F, ApsSwitchingMode::Linear), "No Request (0000)");
    EXPECT_STREQ(ApsK1RequestText(0xFF, ApsSwitchingMode::Ring), "Lockout of Protection (1111)");
}

// The channel is the low half of K1 but the high half of K2. In linear mode 0 and 15 have names
// and the values between are plain numbers; in ring mode 0 and 15 are numbers too.
TEST(ApsTexts, ChannelNumbers) {
    EXPECT_EQ(ApsK1ChannelText(0xB0, ApsSwitchingMode::Linear), "Null Channel");
    EXPECT_EQ(ApsK1ChannelText(0xBF, ApsSwitchingMode::Linear), "Extra Traffic Channel");
    EXPECT_EQ(ApsK1ChannelText(0xB7, ApsSwitchingMode::Linear), "7");
    EXPECT_EQ(ApsK1ChannelText(0xB0, ApsSwitchingMode::Ring), "0");
    EXPECT_EQ(ApsK1ChannelText(0xBF, ApsSwitchingMode::Ring), "15");
    EXPECT_EQ(ApsK2ChannelText(0xF0, ApsSwitchingMode::Linear), "Extra Traffic Channel");
    EXPECT_EQ(ApsK2ChannelText(0x30, ApsSwitchingMode::Linear), "3");
}

TEST(ApsTexts, K2Fields) {
    // Bits 6 to 8 equal to 110 in each wording and mode.
    EXPECT_STREQ(ApsK2StatusText(0x06, ApsSwitchingMode::Linear, false), "RDI-L (110)");
    // The last argument selects the SDH wording. The field is the low three bits, since bit 1 is
    // the highest of the byte; 0xFD, used below, masks to 101.
    EXPECT_STREQ(ApsK2StatusText(0x06, ApsSwitchingMode::Linear, true), "MS-RDI (110)");
    EXPECT_STREQ(ApsK2StatusText(0x06, ApsSwitchingMode::Ring, false), "Line RDI (110)");
    EXPECT_STREQ(ApsK2StatusText(0x06, ApsSwitchingMode::Ring, true), "MS-RDI (110)");
    EXPECT_STREQ(ApsK2StatusText(0xFD, ApsSwitchingMode::Linear, false), "Bidirectional (101)");
    // Bit 5.
    EXPECT_STREQ(ApsK2Bit5Text(0x08, ApsSwitchingMode::Linear), "1:n");
    // Bit 5 has the value 0x08. 0xF7 sets every bit but that one, so the other bits cannot affect
    // the choice.
    EXPECT_STREQ(ApsK2Bit5Text(0xF7, ApsSwitchingMode::Linear), "1+1");
    EXPECT_STREQ(ApsK2Bit5Text(0x08, ApsSwitchingMode::Ring), "Long Path Request");
    EXPECT_STREQ(ApsK2Caption(ApsSwitchingMode::Linear, 1), "Protected Channel");
    EXPECT_STREQ(ApsK2Caption(ApsSwitchingMode::Ring, 0), "Destination Node ID");
    EXPECT_STREQ(ApsK2Caption(ApsSwitchingMode::Ring, 2), "Bridge Request");
    // An index after the last ring caption gives an empty string, not null.
    EXPECT_STREQ(ApsK2Caption(ApsSwitchingMode::Ring, 3), "");
}

TEST(ApsTexts, S1MessagesByNamingAndLanguage) {
    // The code is the low half of S1: 0x1F is read as 1111 and 0xF1 as 0001. The flag selects the
    // SDH naming.
    EXPECT_STREQ(S1MessageText(0x1F, false), "DON'T USE for Synchronization (1111)");
    EXPECT_STREQ(S1MessageText(0x1F, true), "Do not Use for Synchronization (1111)");
    {
        // The block confines French to this one check. The French SDH text for 1111 equals the
        // SONET one, so this line differs from the check before it only by language.
        texttest::LanguageScope french(1);
        EXPECT_STREQ(S1MessageText(0x1F, true), "DON'T USE for Synchronization (1111)");
    }
    EXPECT_STREQ(S1MessageText(0x02, true), "Rec. G.811 (0010)");
    EXPECT_STREQ(S1MessageText(0xF1, false), "Stratum 1 Traceable (0001)");
}

TEST(ApsTexts, OfferedListsNameEveryCodeOnce) {
    // Counts how often each code from 0 to 15 occurs and accepts the list only if each occurs
    // exactly once.
    const auto codes = [](const std::int32_t* ids) {
        std::vector<std::int32_t> seen(16, 0);
        std::size_t count = 0;
        for (; *ids != kTextIdListEnd; ++ids, ++count) {
            // at() throws for an id above 15, and for a negative one too, since the cast turns it
            // into a huge index. A stray id thus fails the test instead of writing outside the
            // vector.
            ++seen.at(static_cast<std::size_t>(*ids));
        }
        EXPECT_EQ(count, 16u);
        return seen == std::vector<std::int32_t>(16, 1);
    };
    EXPECT_TRUE(codes(ApsK1RequestIds(ApsSwitchingMode::Linear)));
    EXPECT_TRUE(codes(ApsK1RequestIds(ApsSwitchingMode::Ring)));
    EXPECT_TRUE(codes(S1MessageIds(false)));
    EXPECT_TRUE(codes(S1MessageIds(true)));
    // The lists are in order of presentation, not of code: place 12 holds code 3 here, and place 5
    // holds code 15 below.
    EXPECT_EQ(ApsK1RequestIds(ApsSwitchingMode::Linear)[12], 3);
    EXPECT_EQ(S1MessageIds(true)[5], 15);
    const auto order = [](const std::int32_t* ids) {
        std::vector<std::int32_t> list;
        for (; *ids != kTextIdListEnd; ++ids) {
            list.push_back(*ids);
        }
        return list;
    };
    // Both lists hold the same eight codes. Linear mode starts with the upper four and ring mode
    // with the lower four, so the order has to be compared and not just the set.
    EXPECT_EQ(order(ApsK2ModeIds(ApsSwitchingMode::Linear)),
              (std::vector<std::int32_t>{6, 7, 4, 5, 0, 1, 2, 3}));
    EXPECT_EQ(order(ApsK2ModeIds(ApsSwitchingMode::Ring)),
              (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7, 4, 5}));
}

} // namespace aps_texts_test
