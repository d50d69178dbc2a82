#include "src/text/Ds0Texts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ds0_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strDs0Tones", &g_strDs0Tones, 6},
    {"g_strDs0Rates", &g_strDs0Rates, 2},
    {"g_strDs0ZeroSuppression", &g_strDs0ZeroSuppression, 4},
    {"g_strDs0ChannelContents", &g_strDs0ChannelContents, 5},
    {"g_strDs0OffOn", &g_strDs0OffOn, 2},
    {"g_strDs0AnalyzerCaptions", &g_strDs0AnalyzerCaptions, 7},
    {"g_strDs0AudioOutCaptions", &g_strDs0AudioOutCaptions, 2},
    {"g_strDs0SelectedChannelCaptions", &g_strDs0SelectedChannelCaptions, 2},
    {"g_strDs0ModeCaptions", &g_strDs0ModeCaptions, 2},
    {"g_strDs0SignalingTypes", &g_strDs0SignalingTypes, 7},
    {"g_strDs0SignalingDirections", &g_strDs0SignalingDirections, 2},
    {"g_strDs0RawAB", &g_strDs0RawAB, 4},
    {"g_strDs0LoopStartNetworkToCiAB", &g_strDs0LoopStartNetworkToCiAB, 4},
    {"g_strDs0LoopStartNetworkToCiABCD", &g_strDs0LoopStartNetworkToCiABCD, 16},
    {"g_strDs0LoopStartCiToNetworkAB", &g_strDs0LoopStartCiToNetworkAB, 4},
    {"g_strDs0LoopStartCiToNetworkABCD", &g_strDs0LoopStartCiToNetworkABCD, 16},
    {"g_strDs0GroundStartNetworkToCiAB", &g_strDs0GroundStartNetworkToCiAB, 4},
    {"g_strDs0GroundStartNetworkToCiABCD", &g_strDs0GroundStartNetworkToCiABCD, 16},
    {"g_strDs0GroundStartCiToNetworkAB", &g_strDs0GroundStartCiToNetworkAB, 4},
    {"g_strDs0GroundStartCiToNetworkABCD", &g_strDs0GroundStartCiToNetworkABCD, 16},
    {"g_strDs0LoopReverseBatteryNetworkToCiAB", &g_strDs0LoopReverseBatteryNetworkToCiAB, 4},
    {"g_strDs0LoopReverseBatteryNetworkToCiABCD", &g_strDs0LoopReverseBatteryNetworkToCiABCD, 16},
    {"g_strDs0LoopReverseBatteryCiToNetworkAB", &g_strDs0LoopReverseBatteryCiToNetworkAB, 4},
    {"g_strDs0LoopReverseBatteryCiToNetworkABCD", &g_strDs0LoopReverseBatteryCiToNetworkABCD, 16},
    {"g_strDs0NetworkReverseBatteryNetworkToCiAB", &g_strDs0NetworkReverseBatteryNetworkToCiAB, 4},
    {"g_strDs0NetworkReverseBatteryNetworkToCiABCD", &g_strDs0NetworkReverseBatteryNetworkToCiABCD,
     16},
    {"g_strDs0NetworkReverseBatteryCiToNetworkAB", &g_strDs0NetworkReverseBatteryCiToNetworkAB, 4},
    {"g_strDs0NetworkReverseBatteryCiToNetworkABCD", &g_strDs0NetworkReverseBatteryCiToNetworkABCD,
     16},
    {"g_strDs0EAndMNetworkToCiAB", &g_strDs0EAndMNetworkToCiAB, 4},
    {"g_strDs0EAndMNetworkToCiABCD", &g_strDs0EAndMNetworkToCiABCD, 16},
    {"g_strDs0EAndMCiToNetworkAB", &g_strDs0EAndMCiToNetworkAB, 4},
    {"g_strDs0EAndMCiToNetworkABCD", &g_strDs0EAndMCiToNetworkABCD, 16},
    {"g_strDs0CiLoopStartNetworkToCiAB", &g_strDs0CiLoopStartNetworkToCiAB, 4},
    {"g_strDs0CiLoopStartNetworkToCiABCD", &g_strDs0CiLoopStartNetworkToCiABCD, 16},
    {"g_strDs0CiLoopStartCiToNetworkAB", &g_strDs0CiLoopStartCiToNetworkAB, 4},
    {"g_strDs0CiLoopStartCiToNetworkABCD", &g_strDs0CiLoopStartCiToNetworkABCD, 16},
    {"g_strDs0RawABCD", &g_strDs0RawABCD, 16},
};

const texttest::GoldenIn kGoldens[] = {
    {&g_strDs0Tones, 1, 0, "1000 Hz"},
    {&g_strDs0Tones, 3, 1, "1013.8 Hz"},
    {&g_strDs0Tones, 5, 0, "2804 Hz"},
    // SONET wording at item 0, SDH wording at item 1.
    {&g_strDs0AudioOutCaptions, 0, 0, "Dropped DS0 to Audio Out"},
    {&g_strDs0AudioOutCaptions, 1, 0, "Dropped 64K to Audio Out"},
    {&g_strDs0SelectedChannelCaptions, 1, 1, "Selected 64K"},
    {&g_strDs0ModeCaptions, 1, 0, "64K Mode"},
    {&g_strDs0ModeCaptions, 0, 1, "DS0 Mode"},
    {&g_strDs0SignalingTypes, 4, 0, "E && M Signaling"},
    {&g_strDs0SignalingTypes, 6, 1, "Raw Mode"},
    {&g_strDs0SignalingDirections, 1, 0, "CI to Network"},
    {&g_strDs0AnalyzerCaptions, 3, 1, "Pattern Analyzer"},
    {&g_strDs0RawAB, 2, 1, "10"},
    {&g_strDs0RawABCD, 0, 0, "0000"},
    {&g_strDs0RawABCD, 6, 1, "0110"},
    {&g_strDs0RawABCD, 15, 0, "1111"},
    {&g_strDs0GroundStartNetworkToCiABCD, 15, 1, "LCFO"},
    {&g_strDs0GroundStartCiToNetworkABCD, 0, 0, "RG (service request)"},
    {&g_strDs0GroundStartCiToNetworkABCD, 1, 0, "Not Defined"},
    {&g_strDs0LoopReverseBatteryCiToNetworkAB, 3, 0, "RLCF (off-hook)"},
};

TEST(Ds0Texts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(Ds0Texts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

std::vector<std::string> Offered(int type, int direction, int width) {
    std::vector<std::string> texts;
    const Ds0SignalingStates states = Ds0SignalingStateTable(type, direction, width);
    if (states.table == nullptr) {
        return texts;
    }
    for (const std::int32_t* id = states.offered; *id != kTextIdListEnd; ++id) {
        EXPECT_LT(static_cast<std::size_t>(*id), states.table->ItemCount());
        texts.emplace_back(states.table->Text(static_cast<std::size_t>(*id)));
    }
    return texts;
}

std::vector<std::string> Texts(const TextTable& table, const std::int32_t* ids) {
    std::vector<std::string> texts;
    for (; *ids != kTextIdListEnd; ++ids) {
        texts.emplace_back(table.Text(static_cast<std::size_t>(*ids)));
    }
    return texts;
}

TEST(Ds0Texts, LoopStartNetworkToCiFourBit) {
    EXPECT_EQ(Offered(0, 0, 2), (std::vector<std::string>{"Ringing", "LCF", "Not Defined"}));
    EXPECT_STREQ(Ds0ReceivedStateText(0, 0, 2, 0b0000), "Ringing");
    EXPECT_STREQ(Ds0ReceivedStateText(0, 0, 2, 0b0101), "LCF");
    EXPECT_STREQ(Ds0ReceivedStateText(0, 0, 2, 0b0011), "Not Defined");
    EXPECT_STREQ(Ds0ReceivedStateText(0, 0, 2, 16), "n/a");
}

TEST(Ds0Texts, EAndMReadsTheSameInBothDirections) {
    for (int direction = 0; direction < 2; ++direction) {
        EXPECT_STREQ(Ds0ReceivedStateText(4, direction, 1, 0b00), "On-hook");
        EXPECT_STREQ(Ds0ReceivedStateText(4, direction, 1, 0b11), "Off-hook");
        EXPECT_STREQ(Ds0ReceivedStateText(4, direction, 2, 0b0000), "On-hook");
        EXPECT_STREQ(Ds0ReceivedStateText(4, direction, 2, 0b1111), "Off-hook");
        EXPECT_EQ(Offered(4, direction, 1),
                  (std::vector<std::string>{"On-hook", "Off-hook", "Not Defined"}));
    }
}

TEST(Ds0Texts, RawModeShowsTheCodeItself) {
    EXPECT_STREQ(Ds0ReceivedStateText(6, 0, 2, 0b0110), "0110");
    EXPECT_STREQ(Ds0ReceivedStateText(6, 1, 1, 0b10), "10");
    EXPECT_STREQ(Ds0ReceivedStateText(6, 0, 1, 4), "n/a");
    EXPECT_STREQ(Ds0ReceivedStateText(6, 0, 1, -1), "n/a");
    // Any width other than two-bit takes the four-bit codes.
    EXPECT_STREQ(Ds0ReceivedStateText(6, 0, 3, 0b1001), "1001");
    EXPECT_EQ(Offered(6, 0, 1), (std::vector<std::string>{"00", "01", "10", "11"}));
    EXPECT_EQ(Offered(6, 0, 2).size(), 16u);
}

TEST(Ds0Texts, NoTableLeavesThePanelsAlone) {
    EXPECT_EQ(Ds0ReceivedStateText(0, 0, 3, 1), nullptr);
    EXPECT_EQ(Ds0ReceivedStateText(5, 1, 0, 1), nullptr);
    EXPECT_EQ(Ds0ReceivedStateText(7, 0, 1, 1), nullptr);
    EXPECT_EQ(Ds0ReceivedStateText(-1, 0, 1, 1), nullptr);
    EXPECT_EQ(Ds0ReceivedStateText(0, 2, 1, 1), nullptr);
    EXPECT_TRUE(Offered(0, 0, 3).empty());
    EXPECT_TRUE(Offered(7, 0, 2).empty());
}

TEST(Ds0Texts, EveryMatrixEntryOffersNotDefinedOnceAsItemTwo) {
    for (int type = 0; type < 6; ++type) {
        for (int direction = 0; direction < 2; ++direction) {
            for (int width = 1; width <= 2; ++width) {
                const Ds0SignalingStates states = Ds0SignalingStateTable(type, direction, width);
                ASSERT_NE(states.table, nullptr);
                EXPECT_EQ(states.table->ItemCount(), width == 1 ? 4u : 16u);
                const std::vector<std::string> offered = Offered(type, direction, width);
                ASSERT_FALSE(offered.empty());
                EXPECT_EQ(offered.back(), "Not Defined");
                EXPECT_EQ(std::count(offered.begin(), offered.end(), "Not Defined"), 1);
                for (int language = 0; language < 2; ++language) {
                    EXPECT_STREQ(states.table->TextIn(2, language), "Not Defined");
                }
            }
        }
    }
}

TEST(Ds0Texts, GroundStartOffersEachState) {
    EXPECT_EQ(Offered(1, 1, 2), (std::vector<std::string>{"RG (service request)", "LO (on-hook)",
                                                          "LC (off-hook)", "Not Defined"}));
    EXPECT_EQ(Offered(5, 0, 1),
              (std::vector<std::string>{"LO (on-hook)", "LC (off-hook)", "Not Defined"}));
}

TEST(Ds0Texts, ZeroSuppressionFollowsTheRate) {
    EXPECT_EQ(Texts(g_strDs0ZeroSuppression, Ds0ZeroSuppressionIds(0)),
              (std::vector<std::string>{"None", "GTE", "BELL"}));
    EXPECT_EQ(Texts(g_strDs0ZeroSuppression, Ds0ZeroSuppressionIds(1)),
              (std::vector<std::string>{"None", "Jammed Bit 8", "GTE", "BELL"}));
    EXPECT_EQ(Ds0ZeroSuppressionIds(2), nullptr);
}

} // namespace ds0_texts_test
