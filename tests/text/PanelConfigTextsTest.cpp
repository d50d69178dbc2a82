/*
 * Checks the panel configuration tables and the choice lists built on them. An id list names the
 * table items a combo offers, ends with kTextIdListEnd, and for the Ethernet choices has a
 * parallel data array with the value behind each line. Position in the list, item number and
 * stored value are three separate things.
 */
#include "src/text/PanelConfigTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace panel_config_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strPageConfigCaptions", &g_strPageConfigCaptions, 10},
    {"g_strAtmPatterns", &g_strAtmPatterns, 12},
    {"g_strEthernetStreamTypes", &g_strEthernetStreamTypes, 3},
    {"g_strEthernetTransmitModes", &g_strEthernetTransmitModes, 4},
};

const texttest::GoldenIn kGoldens[] = {
    {&g_strEthernetStreamTypes, 0, 0, "IP "},
    {&g_strEthernetStreamTypes, 1, 1, "VLAN IP "},
    {&g_strEthernetTransmitModes, 3, 1, "Gaussianne"},
    {&g_strPageConfigCaptions, 9, 0, "Page Name"},
    {&g_strAtmPatterns, 11, 0, "Live"},
};

TEST(PanelConfigTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(PanelConfigTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(PanelConfigTexts, OfferedChoicesAndTheirValues) {
    ASSERT_EQ(kEthernetStreamTypeIds[1], kTextIdListEnd);
    EXPECT_STREQ(g_strEthernetStreamTypes.Text(kEthernetStreamTypeIds[0]), "IP ");
    // The data array follows the id list by position, so the first offered line stores 1, although
    // its position is 0.
    EXPECT_EQ(kEthernetStreamTypeData[0], 1);

    EXPECT_STREQ(g_strEthernetTransmitModes.Text(kEthernetTransmitModeIds[0]), "Continuous");
    EXPECT_STREQ(g_strEthernetTransmitModes.Text(kEthernetTransmitModeIds[1]), "Burst");
    EXPECT_EQ(kEthernetTransmitModeIds[2], kTextIdListEnd);
    // "Burst" is the second line offered but stores 3, so a line's position can't stand in for its
    // value.
    EXPECT_EQ(kEthernetTransmitModeData[1], 3);

    std::vector<std::string> atm;
    // Walks the ids up to the end marker, which must be tested before the id is used as an item
    // number.
    for (const std::int32_t* id = kAtmPatternIds; *id != kTextIdListEnd; ++id) {
        atm.emplace_back(g_strAtmPatterns.Text(static_cast<std::size_t>(*id)));
    }
    // Only four of the table's twelve patterns are offered, and their order here is the order of
    // the list.
    EXPECT_EQ(atm, (std::vector<std::string>{"PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1",
                                             "User Pattern"}));
    // The fourth line points at item 10, so list positions and item numbers don't run in step.
    EXPECT_EQ(kAtmPatternIds[3], 10);
}

TEST(PanelConfigTexts, SdhPanelChoiceNames) {
    texttest::ExpectCounts({
        {"g_strPanelChoiceSdhNames", &g_strPanelChoiceSdhNames, 3, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strPanelChoiceSdhNames, 0, "SDH Analyzer", "SDH Analyzer"},
        {&g_strPanelChoiceSdhNames, 2, "SDH Pattern", "SDH Pattern"},
    });
}

} // namespace panel_config_texts_test
