/*
 * Holds the result chart dialog's texts as constant string arrays and wraps each in a global table
 * built from its own name, the array and a layout. Bilingual arrays alternate English and French,
 * so item n is strings 2n and 2n+1; monolingual arrays hold one string per item. The header's
 * extern declarations give these const tables external linkage.
 */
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

// clang-format off
constexpr const char* kChartCaptions[] = {
    "Show Legend", "Afficher la légende",
    "Show Footnote", "Afficher le bas de page",
    "Show Title", "Afficher le titre",
    "Show Markers", "Afficher les repères",
    "Show 3D", "Afficher en 3D",
    "Show ...", "Afficher ...",
    "3D Rotation", "Rotation 3D",
    "3D Depth", "Profondeur 3D",
    "3D depth//height ratio", "3D depth//height ratio",
    "3D width//height ratio", "3D width//height ratio",
    "Back", "Revenir",
};

// One string per test, so the item number is the index itself: 2 gives the frame loss title.
constexpr const char* kChartTitles[] = {
    "Throughput measurement", "Burst (back-to-back) measurement", "Frame loss rate measurement",
    "Latency measurement",
};

// The index is 3 * mode + direction: mode 2, direction 1 gives string 7, "Port #2 to Port #1". The
// two empty strings fill mode 1, so that mode 2 still starts at 6.
constexpr const char* kChartDirectionTexts[] = {
    "Unidirectional (Master-to-Slave)", "Unidirectional (Slave-to-Master)", "Bi-directional",
    "Unidirectional (TX-to-RX)", "", "",
    "Port #1 to Port #2", "Port #2 to Port #1", "Both",
};
// clang-format on

} // namespace chart_dialog_texts

constinit const TextTable g_strChartTrafficDirections{"g_strChartTrafficDirections",
                                                      chart_dialog_texts::kChartTrafficDirections,
                                                      TextLayout::Bilingual};
constinit const TextTable g_strChartCaptions{
    "g_strChartCaptions", chart_dialog_texts::kChartCaptions, TextLayout::Bilingual};
constinit const TextTable g_strChartTitles{"g_strChartTitles", chart_dialog_texts::kChartTitles,
                                           TextLayout::MonoLingual};
constinit const TextTable g_strChartDirectionTexts{
    "g_strChartDirectionTexts", chart_dialog_texts::kChartDirectionTexts, TextLayout::MonoLingual};
