/*
 * Keeps the literal texts in arrays and wraps each array in a TextTable, which other code reaches
 * through the header. A Bilingual array holds English then French for each item, so item i sits at
 * elements 2i and 2i + 1; a MonoLingual array holds one string per item. Position alone gives an
 * item its number, so inserting or reordering entries shifts what the header's id lists select.
 */
#include "src/text/PanelConfigTexts.h"

namespace panel_config_texts {

// clang-format off
constexpr const char* kPageConfigCaptions[] = {
    "Page 1", "Page 1",
    "Page 2", "Page 2",
    "Page 3", "Page 3",
    "Page 4", "Page 4",
    "Page 5", "Page 5",
    "Page 6", "Page 6",
    "Top", "Top",
    "Bottom", "Bottom",
    "Go", "Go",
    "Page Name", "Page Name",
};

// kAtmPatternIds picks items 0, 1, 2 and 10: the three PRBS patterns and User Pattern, at elements
// 20 and 21. A pair inserted before User Pattern would make id 10 name another pattern.
constexpr const char* kAtmPatterns[] = {
    "PRBS 2E23-1", "PRBS 2E23-1",
    "PRBS 2E20-1", "PRBS 2E20-1",
    "PRBS 2E15-1", "PRBS 2E15-1",
    "1100", "1100",
    "0101", "0101",
    "1111", "1111",
    "0000", "0000",
    "1in8", "1in8",
    "1in16", "1in16",
    "3in24", "3in24",
    "User Pattern", "User Pattern",
    "Live", "Live",
};

constexpr const char* kEthernetStreamTypes[] = {
    "IP ", "IP ",
    "VLAN IP ", "VLAN IP ",
    "MPLS", "MPLS",
};

// The item number is not the item data: Continuous is item 0 with data 2, Burst is item 1 with
// data 3.
constexpr const char* kEthernetTransmitModes[] = {
    "Continuous", "Continuous",
    "Burst", "Burst",
    "Once", "Once",
    "Gaussian", "Gaussianne",
};
constexpr const char* kTrafficTypeNames[] = {
    "CBR", "CBR",
    "VBR", "VBR",
    "UBR", "UBR",
    "ABR", "ABR",
};
constexpr const char* kAalTypeNames[] = {
    "AAL-0", "AAL-0",
    "AAL-1", "AAL-1",
    "AAL-5", "AAL-5",
};
// Items 0, 1 and 2 replace panel titles 6, 25 and 26, so a title number cannot index this array
// directly.
constexpr const char* kPanelChoiceSdhNames[] = {"SDH Analyzer", "SDH G.821", "SDH Pattern"};
// clang-format on

} // namespace panel_config_texts

constinit const TextTable g_strPageConfigCaptions{
    "g_strPageConfigCaptions", panel_config_texts::kPageConfigCaptions, TextLayout::Bilingual};
constinit const TextTable g_strPanelChoiceSdhNames{
    "g_strPanelChoiceSdhNames", panel_config_texts::kPanelChoiceSdhNames, TextLayout::MonoLingual};
constinit const TextTable g_strAtmPatterns{"g_strAtmPatterns", panel_config_texts::kAtmPatterns,
                                           TextLayout::Bilingual};
constinit const TextTable g_strEthernetStreamTypes{
    "g_strEthernetStreamTypes", panel_config_texts::kEthernetStreamTypes, TextLayout::Bilingual};
constinit const TextTable g_strEthernetTransmitModes{"g_strEthernetTransmitModes",
                                                     panel_config_texts::kEthernetTransmitModes,
                                                     TextLayout::Bilingual};
constinit const TextTable TrafficTypeNameTable{
    "TrafficTypeNameTable", panel_config_texts::kTrafficTypeNames, TextLayout::Bilingual};
constinit const TextTable AalTypeNameTable{"AalTypeNameTable", panel_config_texts::kAalTypeNames,
                                           TextLayout::Bilingual};
