#include "src/text/Sts192MuxTexts.h"

#include "tests/text/PdhMuxTextChecks.h"

#include <gtest/gtest.h>

namespace {

const TableCount kCounts[] = {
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
const ItemText kSpotTexts[] = {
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

} // namespace

TEST(Sts192MuxTexts, EveryTableHasItsItemCount) {
    ExpectCounts(kCounts);
}

TEST(Sts192MuxTexts, FirstAndLastItems) {
    ExpectTexts(kSpotTexts);
}
