#include "src/text/ChartDialogTexts.h"

namespace chart_dialog_texts {

constexpr const char* kChartTrafficDirections[] = {
    "Master to Slave",
    "Master to Slave", // 0
    "Slave to Master",
    "Slave to Master", // 1
    "Both",
    "Both", // 2
};

} // namespace chart_dialog_texts

constinit const TextTable g_strChartTrafficDirections{"g_strChartTrafficDirections",
                                                      chart_dialog_texts::kChartTrafficDirections,
                                                      TextLayout::Bilingual};
