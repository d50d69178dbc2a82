/*
 * Checks the text tables for AU-3 and AU-4 multiplexing: their sizes, sample items in both
 * languages, and the list of contents offered for unused VCs. That list holds item indexes and
 * serves the VC-3 and the VC-4 table alike.
 */
#include "src/text/AuMuxTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace au_mux_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strAu3MuxCaptions", &g_strAu3MuxCaptions, 7},
    {"g_strVc3UnusedContent", &g_strVc3UnusedContent, 4},
    {"g_strAu3Numbers3", &g_strAu3Numbers3, 4},
    {"g_strAu3Numbers4", &g_strAu3Numbers4, 5},
    {"g_strAu3Numbers16", &g_strAu3Numbers16, 17},
    {"g_strAu3Numbers64", &g_strAu3Numbers64, 65},
    {"g_strAu4MuxCaptions", &g_strAu4MuxCaptions, 8},
    {"g_strAu4Mappings", &g_strAu4Mappings, 7},
    {"g_strVc4UnusedContent", &g_strVc4UnusedContent, 4},
    {"g_strAu4Numbers3", &g_strAu4Numbers3, 4},
};

// A row is table, item index, language (1 is French) and text. A number n sits at index n - 1, and
// the extra last item reads "[variable]": Numbers16 has "16" at 15 and the extra item at 16.
const texttest::GoldenIn kGoldens[] = {
    {&g_strAu3MuxCaptions, 5, 1, "Defaut"},
    {&g_strAu3MuxCaptions, 6, 1, "Terminer"},
    {&g_strAu4MuxCaptions, 6, 1, "Defaut"},
    {&g_strAu4MuxCaptions, 7, 1, "Terminer"},
    {&g_strAu4MuxCaptions, 6, 0, "Default"},
    {&g_strVc3UnusedContent, 1, 0, "Random Noise"},
    {&g_strVc4UnusedContent, 3, 1, "Duplicate of Used VC-4"},
    {&g_strAu4Mappings, 2, 0, "AU-4 (C-4)"},
    {&g_strAu3Numbers16, 15, 0, "16"},
    {&g_strAu3Numbers16, 16, 1, "[variable]"},
    {&g_strAu3Numbers64, 0, 0, "1"},
    {&g_strAu3Numbers64, 63, 1, "64"},
    {&g_strAu3Numbers64, 64, 0, "[variable]"},
};

TEST(AuMuxTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(AuMuxTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(AuMuxTexts, UnusedContentOffersAllButRandomNoise) {
    std::vector<std::string> vc3;
    std::vector<std::string> vc4;
    // One id picks from both tables, so they must keep their items in the same order. Item 1,
    // "Random Noise", is in the tables but not in the list.
    for (const std::int32_t* id = kUnusedVcContentIds; *id != kTextIdListEnd; ++id) {
        vc3.emplace_back(g_strVc3UnusedContent.Text(static_cast<std::size_t>(*id)));
        vc4.emplace_back(g_strVc4UnusedContent.Text(static_cast<std::size_t>(*id)));
    }
    // Compares whole vectors, so an extra, missing or reordered id fails as well.
    EXPECT_EQ(vc3, (std::vector<std::string>{"VC-3 Unequipped", "AIS", "Duplicate of Used VC-3"}));
    EXPECT_EQ(vc4, (std::vector<std::string>{"VC-4 Unequipped", "AIS", "Duplicate of Used VC-4"}));
}

} // namespace au_mux_texts_test
