#include "src/text/ChartDialogTexts.h"

namespace {

constexpr const char* kChartTrafficDirections[] = {
    "Master to Slave",
    "Master to Slave", // 0
    "Slave to Master",
    "Slave to Master", // 1
    "Both",
    "Both", // 2
};

} // namespace

constinit const TextTable g_strChartTrafficDirections{
    "g_strChartTrafficDirections", kChartTrafficDirections, TextLayout::Bilingual};
