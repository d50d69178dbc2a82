#include "src/text/Sts192MuxTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <string>

namespace sts192_mux_texts_test {

const texttest::TableSize kCounts[] = {
    {"g_strStsConcatenations", &g_strStsConcatenations, 6, 12},
    {"g_strOc192StsNumbers192", &g_strOc192StsNumbers192, 193, 386},
    {"g_strOc192StsNumbers48", &g_strOc192StsNumbers48, 49, 98},
    {"g_strOc192StsNumbers16", &g_strOc192StsNumbers16, 17, 34},
    {"g_strOc192StsNumbers4", &g_strOc192StsNumbers4, 5, 10},
    {"g_strOc192StsNumbers1", &g_strOc192StsNumbers1, 1, 2},
    {"g_strOc192ClockModes", &g_strOc192ClockModes, 4, 8},
    {"g_strSts192MuxCaptions", &g_strSts192MuxCaptions, 10, 20},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strStsConcatenations, 0, "STS-1", "STS-1"},
    {&g_strStsConcatenations, 5, "[variable]", "[variable]"},
    {&g_strOc192StsNumbers192, 0, "1", "1"},
    {&g_strOc192StsNumbers192, 192, "[variable]", "[variable]"},
    {&g_strOc192StsNumbers48, 0, "1", "1"},
    {&g_strOc192StsNumbers48, 48, "[variable]", "[variable]"},
    {&g_strOc192StsNumbers16, 0, "1", "1"},
    {&g_strOc192StsNumbers16, 16, "[variable]", "[variable]"},
    {&g_strOc192StsNumbers4, 0, "1", "1"},
    {&g_strOc192StsNumbers4, 4, "[variable]", "[variable]"},
    {&g_strOc192StsNumbers1, 0, "1", "1"},
    {&g_strOc192ClockModes, 0, "Internal", "Internal"},
    {&g_strOc192ClockModes, 3, "[variable]", "[variable]"},
    {&g_strSts192MuxCaptions, 0, "STS-192 MUX Configuration", "Configuration du MUX STS-192"},
    {&g_strSts192MuxCaptions, 9, "Finish", "Terminer"},
};

TEST(Sts192MuxTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(Sts192MuxTexts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(Sts192MuxTexts, NumberTablesEndWithTheVariableItem) {
    const texttest::Golden cases[] = {
        {&g_strOc192StsNumbers192, 192, "[variable]", "[variable]"},
        {&g_strOc192StsNumbers192, 191, "192", "192"},
        {&g_strOc192StsNumbers48, 48, "[variable]", "[variable]"},
        {&g_strOc192StsNumbers16, 16, "[variable]", "[variable]"},
        {&g_strOc192StsNumbers4, 4, "[variable]", "[variable]"},
        {&g_strOc192StsNumbers1, 0, "1", "1"},
        {&g_strSts192MuxCaptions, 4, "Individual level LoopThrough",
         "Niveau de réalimentation individue"},
        {&g_strSts192MuxCaptions, 5, "Set ALL", "Placez Tout"},
    };
    texttest::ExpectGolden(cases);
    EXPECT_EQ(g_strOc192StsNumbers1.ItemCount(), 1u);
    for (std::size_t n = 0; n < 192; ++n) {
        EXPECT_EQ(g_strOc192StsNumbers192.TextIn(n, 1), std::to_string(n + 1));
    }
}

} // namespace sts192_mux_texts_test
