#include "src/text/PanelConfigTexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct CountCase {
    const char* name;
    const TextTable* table;
    std::size_t items;
};

// Item counts as the tables are declared.
const CountCase kCounts[] = {
    {"g_strPageConfigCaptions", &g_strPageConfigCaptions, 10},
    {"g_strAtmPatterns", &g_strAtmPatterns, 12},
    {"g_strEthernetStreamTypes", &g_strEthernetStreamTypes, 3},
    {"g_strEthernetTransmitModes", &g_strEthernetTransmitModes, 4},
};

struct Golden {
    const TextTable* table;
    std::size_t item;
    int language;
    const char* text;
};

const Golden kGoldens[] = {
    {&g_strEthernetStreamTypes, 0, 0, "IP "},
    {&g_strEthernetStreamTypes, 1, 1, "VLAN IP "},
    {&g_strEthernetTransmitModes, 3, 1, "Gaussianne"},
    {&g_strPageConfigCaptions, 9, 0, "Page Name"},
    {&g_strAtmPatterns, 11, 0, "Live"},
};

} // namespace

TEST(PanelConfigTexts, EveryTableHasItsDeclaredItemCount) {
    for (const CountCase& c : kCounts) {
        EXPECT_STREQ(c.table->Name(), c.name);
        EXPECT_EQ(c.table->ItemCount(), c.items) << c.name;
        const std::size_t perItem = c.table->Layout() == TextLayout::MonoLingual ? 1 : 2;
        EXPECT_EQ(c.table->EntryCount(), c.items * perItem) << c.name;
        if (c.table->Layout() == TextLayout::ScriptName) {
            for (std::size_t i = 0; i < c.items; ++i) {
                EXPECT_STREQ(c.table->TextIn(i, 0), c.table->TextIn(i, 1)) << c.name;
            }
        }
    }
}

TEST(PanelConfigTexts, GoldenTexts) {
    for (const Golden& g : kGoldens) {
        EXPECT_STREQ(g.table->TextIn(g.item, g.language), g.text)
            << g.table->Name() << " item " << g.item << " language " << g.language;
    }
}

TEST(PanelConfigTexts, OfferedChoicesAndTheirValues) {
    ASSERT_EQ(kEthernetStreamTypeIds[1], kTextIdListEnd);
    EXPECT_STREQ(g_strEthernetStreamTypes.Text(kEthernetStreamTypeIds[0]), "IP ");
    EXPECT_EQ(kEthernetStreamTypeData[0], 1);

    EXPECT_STREQ(g_strEthernetTransmitModes.Text(kEthernetTransmitModeIds[0]), "Continuous");
    EXPECT_STREQ(g_strEthernetTransmitModes.Text(kEthernetTransmitModeIds[1]), "Burst");
    EXPECT_EQ(kEthernetTransmitModeIds[2], kTextIdListEnd);
    EXPECT_EQ(kEthernetTransmitModeData[1], 3);

    std::vector<std::string> atm;
    for (const std::int32_t* id = kAtmPatternIds; *id != kTextIdListEnd; ++id) {
        atm.emplace_back(g_strAtmPatterns.Text(static_cast<std::size_t>(*id)));
    }
    EXPECT_EQ(atm, (std::vector<std::string>{"PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1",
                                             "User Pattern"}));
    EXPECT_EQ(kAtmPatternIds[3], 10);
}
