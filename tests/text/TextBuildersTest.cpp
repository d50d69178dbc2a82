#include "src/text/TextBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text_builders_test {

using texttable::BilingualFromMono;
using texttable::BinaryCodes;
using texttable::Repeated;
using texttable::SetItems;
using texttable::WithVariable;

constexpr const char* kMono[] = {"T1", "E1"};
constinit const TextTable g_strMonoSource{"mono", kMono, TextLayout::MonoLingual};
constexpr const char* kRenamed[] = {"DS1", "2M"};
constinit const TextTable g_strMonoRenamed{"renamed", kRenamed, TextLayout::MonoLingual};

TEST(ItemTextBuilders, SetItemsWritesBothLanguagesAndIgnoresItemsOutsideTheTable) {
    const std::vector<std::string> entries =
        SetItems(Repeated(3, "Not Defined", TextLayout::Bilingual), TextLayout::Bilingual,
                 {{0, "Ringing"}, {2, "LCF"}, {3, "outside"}});
    EXPECT_EQ(entries, (std::vector<std::string>{"Ringing", "Ringing", "Not Defined", "Not Defined",
                                                 "LCF", "LCF"}));
    const std::vector<std::string> mono =
        SetItems({"a", "b"}, TextLayout::MonoLingual, {{1, "B"}, {2, "C"}});
    EXPECT_EQ(mono, (std::vector<std::string>{"a", "B"}));
}

TEST(ItemTextBuilders, WithVariableClosesTheListInEveryLayout) {
    EXPECT_EQ(WithVariable({"1", "1"}, TextLayout::Bilingual),
              (std::vector<std::string>{"1", "1", "[variable]", "[variable]"}));
    EXPECT_EQ(WithVariable({"1"}, TextLayout::MonoLingual),
              (std::vector<std::string>{"1", "[variable]"}));
}

TEST(ItemTextBuilders, BinaryCodesMostSignificantFirst) {
    EXPECT_EQ(BinaryCodes(4, 2, TextLayout::MonoLingual),
              (std::vector<std::string>{"00", "01", "10", "11"}));
    const std::vector<std::string> four = BinaryCodes(16, 4, TextLayout::Bilingual);
    ASSERT_EQ(four.size(), 32u);
    EXPECT_EQ(four[2 * 6], "0110");
    EXPECT_EQ(four[2 * 6 + 1], "0110");
    EXPECT_EQ(four[2 * 8], "1000");
}

TEST(ItemTextBuilders, BilingualFromMonoStoresEachItemTwice) {
    EXPECT_EQ(BilingualFromMono(g_strMonoSource),
              (std::vector<std::string>{"T1", "T1", "E1", "E1"}));
}

TEST(TextTableBuilders, PaddedAndHalfSteps) {
    constexpr const char* items[] = {"ab", "", "longer than four"};
    EXPECT_EQ(texttable::Padded(items, 4, TextLayout::MonoLingual),
              (std::vector<std::string>{"ab  ", "    ", "longer than four"}));
    EXPECT_EQ(texttable::Padded(items, 3, TextLayout::Bilingual),
              (std::vector<std::string>{"ab ", "ab ", "   ", "   ", "longer than four",
                                        "longer than four"}));
    EXPECT_EQ(texttable::HalfSteps(4, 0, TextLayout::MonoLingual),
              (std::vector<std::string>{"0", "0.5", "1", "1.5"}));
    EXPECT_TRUE(texttable::HalfSteps(0, 4, TextLayout::MonoLingual).empty());

    constexpr auto both = texttable::BothLanguages({"One", "Two"});
    static_assert(sizeof both.entries / sizeof both.entries[0] == 4);
    EXPECT_STREQ(both.entries[2], "Two");
    EXPECT_STREQ(both.entries[3], "Two");
}

TEST(TextTableBuilders, EachItemStoredOncePerLanguageColumn) {
    EXPECT_EQ(texttable::InLayout({"a", "b"}, TextLayout::ScriptName),
              (std::vector<std::string>{"a", "a", "b", "b"}));
    EXPECT_EQ(texttable::InLayout({"a", "b"}, TextLayout::MonoLingual),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(texttable::Items({"All"}, TextLayout::Bilingual),
              (std::vector<std::string>{"All", "All"}));
    EXPECT_EQ(texttable::NumberRange(9, 10, TextLayout::Bilingual, "1x10E-%d"),
              (std::vector<std::string>{"1x10E-9", "1x10E-9", "1x10E-10", "1x10E-10"}));
    EXPECT_TRUE(texttable::NumberRange(2, 1, TextLayout::Bilingual).empty());
    EXPECT_EQ(texttable::NumberPairs(2, 2, TextLayout::MonoLingual),
              (std::vector<std::string>{"1-1", "1-2", "2-1", "2-2"}));
    EXPECT_EQ(texttable::Join({{"1"}, {}, {"2", "3"}}), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(TextTableBuilders, ReplacedChangesEveryOccurrenceOnce) {
    EXPECT_EQ(texttable::Replaced({"DS3 over DS3", "none"}, "DS3", "45M"),
              (std::vector<std::string>{"45M over 45M", "none"}));
    // A replacement that contains the word is not replaced again.
    EXPECT_EQ(texttable::Replaced({"DS1"}, "DS1", "DS1/E1"), (std::vector<std::string>{"DS1/E1"}));
    EXPECT_EQ(texttable::Replaced(g_strMonoSource, "1", "-one"),
              (std::vector<std::string>{"T-one", "E-one"}));

    std::string text = "mask.mask";
    EXPECT_TRUE(texttable::ReplaceEvery(text, "mask", ""));
    EXPECT_EQ(text, ".");
    EXPECT_FALSE(texttable::ReplaceEvery(text, "", "x"));
    EXPECT_FALSE(texttable::ReplaceEvery(text, "absent", "x"));
    EXPECT_EQ(text, ".");
}

TEST(TextTableBuilders, ReplaceItemsRenamesItemByItem) {
    std::string line = "T1 E1 T1";
    EXPECT_TRUE(texttable::ReplaceItems(line, g_strMonoSource, g_strMonoRenamed));
    EXPECT_EQ(line, "DS1 2M DS1");
    EXPECT_FALSE(texttable::ReplaceItems(line, g_strMonoSource, g_strMonoRenamed));
}

} // namespace text_builders_test
