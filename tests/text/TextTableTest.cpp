#include "src/text/TextTable.h"
#include "src/text/TextBuilders.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace text_table_test {

constexpr const char* kBilingual[] = {"Don't use", "Aucun",      "Count",
                                      "Count",     "  padded  ", "  padded  "};
constinit const TextTable g_strBilingualSample{"sample", kBilingual, TextLayout::Bilingual};

constexpr const char* kMono[] = {"OC-3", "STS-3"};
constinit const TextTable g_strMonoSample{"mono", kMono, TextLayout::MonoLingual};

constexpr const char* kRows[] = {"DS1", "DS3", "1.5M", "45M"};
constinit const TextTable g_strRowsSample{"rows", kRows, TextLayout::NamingRows, 2};

std::size_t g_lastReported = 0;
void Record(const char*, std::size_t entry, std::size_t) {
    g_lastReported = entry;
}

TEST(TextTable, BilingualReadFollowsTheLanguage) {
    texttest::LanguageScope guard;
    EXPECT_EQ(g_strBilingualSample.ItemCount(), 3u);
    EXPECT_STREQ(g_strBilingualSample.Text(0), "Don't use");
    g_nLanguage = 1;
    EXPECT_STREQ(g_strBilingualSample.Text(0), "Aucun");
    EXPECT_STREQ(g_strBilingualSample.Text(1), "Count");
    EXPECT_STREQ(g_strBilingualSample[0 * 2 + g_nLanguage], "Aucun");
    EXPECT_STREQ(g_strBilingualSample.Text(2), "  padded  ");
}

TEST(TextTable, MonoLingualIgnoresTheLanguage) {
    texttest::LanguageScope guard;
    g_nLanguage = 1;
    EXPECT_STREQ(g_strMonoSample.Text(1), "STS-3");
    EXPECT_EQ(g_strMonoSample.ItemCount(), 2u);
}

TEST(TextTable, NamingRows) {
    EXPECT_STREQ(g_strRowsSample.RowText(0, 1), "DS3");
    EXPECT_STREQ(g_strRowsSample.RowText(1, 0), "1.5M");
    EXPECT_STREQ(g_strRowsSample.RowText(0, 2), "");
}

TEST(TextTable, OutOfRangeAnswersEmptyAndIsReported) {
    SetTextRangeReporter(&Record);
    EXPECT_STREQ(g_strMonoSample.Entry(2), "");
    EXPECT_EQ(g_lastReported, 2u);
    EXPECT_STREQ(g_strBilingualSample.Text(3), "");
    EXPECT_EQ(g_lastReported, 6u);
    SetTextRangeReporter(nullptr);
}

TEST(TextTable, GeneratedAndDerivedTables) {
    const TextTable numbers{"numbers", texttable::NumberRange(1, 192, TextLayout::Bilingual),
                            TextLayout::Bilingual};
    EXPECT_EQ(numbers.ItemCount(), 192u);
    EXPECT_STREQ(numbers.TextIn(191, 1), "192");
    const TextTable twin{"twin", texttable::Replaced(g_strRowsSample, "DS", "X"),
                         TextLayout::NamingRows, 2};
    EXPECT_STREQ(twin.RowText(0, 1), "X3");
}

TEST(TextTable, OnlyOwnedTablesCanBeFilled) {
    TextTable paths{"paths", std::vector<std::string>(4), TextLayout::Bilingual};
    EXPECT_TRUE(paths.SetEntry(3, "OC-3"));
    EXPECT_STREQ(paths.TextIn(1, 1), "OC-3");
    EXPECT_FALSE(paths.SetEntry(4, "x"));
    EXPECT_FALSE(const_cast<TextTable&>(g_strMonoSample).SetEntry(0, "x"));
}

} // namespace text_table_test
