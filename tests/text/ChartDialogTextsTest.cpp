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

} // namespace chart_dialog_texts_test
