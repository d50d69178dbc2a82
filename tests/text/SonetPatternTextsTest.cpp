#include "src/text/SonetPatternTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sonet_pattern_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strSonetPatterns", &g_strSonetPatterns, 14},
    {"g_strPatternBitErrorCaption", &g_strPatternBitErrorCaption, 1},
    {"g_strPatternErrorAmounts", &g_strPatternErrorAmounts, 50},
    {"g_strPatternCount10", &g_strPatternCount10, 10},
    {"g_strSectionOverheadBytes", &g_strSectionOverheadBytes, 9},
    {"g_strLineOverheadBytes", &g_strLineOverheadBytes, 18},
    {"g_strPathOverheadBytes", &g_strPathOverheadBytes, 9},
    {"g_strTraceLengths", &g_strTraceLengths, 3},
    {"g_strPathTraceLengths", &g_strPathTraceLengths, 3},
};

const texttest::GoldenIn kGoldens[] = {
    // The alternating pattern is written from its other end in French.
    {&g_strSonetPatterns, 4, 0, "1010"},
    {&g_strSonetPatterns, 4, 1, "0101"},
    {&g_strSonetPatterns, 12, 0, "PRBS 2E31-1"},
    {&g_strSonetPatterns, 13, 1, "[variable]"},
    // Path overhead bytes in both languages.
    {&g_strPathOverheadBytes, 0, 0, "J1"},
    {&g_strPathOverheadBytes, 1, 1, "B3"},
    {&g_strPathOverheadBytes, 2, 0, "C2"},
    {&g_strPathOverheadBytes, 3, 1, "G1"},
    {&g_strPathOverheadBytes, 4, 0, "F2"},
    {&g_strPathOverheadBytes, 5, 1, "H4"},
    {&g_strPathOverheadBytes, 6, 0, "Z3"},
    {&g_strPathOverheadBytes, 7, 1, "Z4"},
    {&g_strPathOverheadBytes, 8, 1, "Z5"},
    {&g_strLineOverheadBytes, 17, 0, "E2"},
    {&g_strSectionOverheadBytes, 8, 1, "D3"},
    {&g_strTraceLengths, 2, 1, "64-bytes"},
    {&g_strPathTraceLengths, 0, 0, "1-byte"},
    {&g_strPatternErrorAmounts, 49, 1, "50"},
    {&g_strPatternCount10, 9, 0, "10"},
    {&g_strPatternBitErrorCaption, 0, 1, "Amount Of Bit Errors"},
};

TEST(SonetPatternTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(SonetPatternTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

std::vector<std::string> PatternList(int index) {
    std::vector<std::string> texts;
    const std::int32_t* ids = SonetPatternIds(index);
    for (int i = 0; i < kSonetPatternIdListLength && ids[i] != kTextIdListEnd; ++i) {
        texts.emplace_back(g_strSonetPatterns.Text(static_cast<std::size_t>(ids[i])));
    }
    return texts;
}

TEST(SonetPatternTexts, PatternListsByIndex) {
    EXPECT_EQ(PatternList(5),
              (std::vector<std::string>{"PRBS 2E31-1", "PRBS 2E23-1", "PRBS 2E15-1"}));
    EXPECT_EQ(PatternList(4), std::vector<std::string>{"PRBS 2E23-1"});
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(PatternList(index), (std::vector<std::string>{"PRBS 2E23-1", "PRBS 2E15-1"}));
    }
    for (int index = 0; index < kSonetPatternListCount; ++index) {
        EXPECT_EQ(SonetPatternIds(index)[kSonetPatternIdListLength - 1], kTextIdListEnd);
    }
    EXPECT_EQ(SonetPatternIds(6), nullptr);
    EXPECT_EQ(SonetPatternIds(-1), nullptr);
}

TEST(SonetPatternTexts, BinaryPatternsReadTheSameInBothLanguagesButTheAlternatingOne) {
    for (std::size_t item : {3u, 5u, 6u}) {
        EXPECT_STREQ(g_strSonetPatterns.TextIn(item, 0), g_strSonetPatterns.TextIn(item, 1));
    }
    EXPECT_STREQ(g_strSonetPatterns.TextIn(4, 1), "0101");
}

} // namespace sonet_pattern_texts_test
