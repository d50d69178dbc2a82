#include "src/text/ItemTextBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using texttable::items::BilingualFromMono;
using texttable::items::BinaryCodes;
using texttable::items::Repeated;
using texttable::items::SetItems;
using texttable::items::WithVariable;

namespace {

constexpr const char* kMono[] = {"T1", "E1"};
constinit const TextTable g_strMonoSource{"mono", kMono, TextLayout::MonoLingual};

} // namespace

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
