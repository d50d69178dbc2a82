#include "src/text/ChartDialogTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace chart_dialog_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(ChartDialogTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strChartTrafficDirections", &g_strChartTrafficDirections, 3, TextLayout::Bilingual},
    });
}

TEST(ChartDialogTexts, Golden) {
    ExpectGolden({
        {&g_strChartTrafficDirections, 0, "Master to Slave", "Master to Slave"},
        {&g_strChartTrafficDirections, 2, "Both", "Both"},
    });
}

TEST(ChartDialogTexts, TheChartDialogsListsHaveTheirItems) {
    texttest::ExpectCounts({
        {"g_strChartCaptions", &g_strChartCaptions, 11, TextLayout::Bilingual},
        {"g_strChartTitles", &g_strChartTitles, 4, TextLayout::MonoLingual},
        {"g_strChartDirectionTexts", &g_strChartDirectionTexts, 9, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strChartCaptions, 0, "Show Legend", "Afficher la légende"},
        {&g_strChartCaptions, 8, "3D depth//height ratio", "3D depth//height ratio"},
        {&g_strChartCaptions, 10, "Back", "Revenir"},
        {&g_strChartTitles, 1, "Burst (back-to-back) measurement",
         "Burst (back-to-back) measurement"},
        {&g_strChartDirectionTexts, 3, "Unidirectional (TX-to-RX)", "Unidirectional (TX-to-RX)"},
        {&g_strChartDirectionTexts, 4, "", ""},
        {&g_strChartDirectionTexts, 8, "Both", "Both"},
    });
}

} // namespace chart_dialog_texts_test
