#include "src/text/ToolsPageTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tools_page_texts_test {

const texttest::TableCount kCounts[] = {
    {"g_astrEnvAlarmLabels", &g_astrEnvAlarmLabels, 13},
    {"g_astrProbableCauses", &g_astrProbableCauses, 58},
    {"g_astrAlarmSeverities", &g_astrAlarmSeverities, 7},
    {"g_astrContactStates", &g_astrContactStates, 3},
    {"g_astrIntervalValues", &g_astrIntervalValues, 61},
    {"g_astrRelayModes", &g_astrRelayModes, 3},
    {"g_astrSeverityNames", &g_astrSeverityNames, 6},
    {"g_astrOffOn", &g_astrOffOn, 2},
    {"g_astrSelfDiagLabels", &g_astrSelfDiagLabels, 8},
    {"g_astrAllInterfaces", &g_astrAllInterfaces, 1},
    {"g_astrSelfDiagInterfacesSonet", &g_astrSelfDiagInterfacesSonet, 24},
    {"g_astrSelfDiagInterfacesSdh", &g_astrSelfDiagInterfacesSdh, 24},
    {"g_astrSelfDiagTestTypes", &g_astrSelfDiagTestTypes, 4},
    {"g_astrSelfDiagStates", &g_astrSelfDiagStates, 4},
    {"g_astrSelfDiagResults", &g_astrSelfDiagResults, 5},
    {"g_astrLoopbackPrompt", &g_astrLoopbackPrompt, 1},
};

const texttest::GoldenInEvery kGolden[] = {
    {&g_astrEnvAlarmLabels, 0, "Dry Contact"},
    {&g_astrEnvAlarmLabels, 7, "Interval"},
    {&g_astrEnvAlarmLabels, 12, "Update"},
    {&g_astrProbableCauses, 0, "0-Unspecified                            "},
    {&g_astrProbableCauses, 7, "7-Configuration or customization error   "},
    {&g_astrProbableCauses, 21, "21-Heating/ventilation/cooling           "},
    {&g_astrProbableCauses, 57, "57-Version mismatch                      "},
    {&g_astrAlarmSeverities, 0, "Indeterminate      "},
    {&g_astrAlarmSeverities, 5, "None               "},
    {&g_astrAlarmSeverities, 6, "Cleared            "},
    {&g_astrContactStates, 2, "Invalid            "},
    {&g_astrIntervalValues, 0, "0   "},
    {&g_astrIntervalValues, 1, "0.5 "},
    {&g_astrIntervalValues, 20, "10  "},
    {&g_astrIntervalValues, 21, "10.5"},
    {&g_astrIntervalValues, 59, "29.5"},
    {&g_astrIntervalValues, 60, "30  "},
    {&g_astrRelayModes, 0, "Invalid"},
    {&g_astrRelayModes, 2, "Manual"},
    {&g_astrSeverityNames, 0, "Indeterminate"},
    {&g_astrSeverityNames, 5, "None"},
    {&g_astrOffOn, 0, "Off"},
    {&g_astrOffOn, 1, "On"},
    {&g_astrSelfDiagLabels, 5, "Completion %"},
    {&g_astrSelfDiagLabels, 7, "Self-Diagnostic Results"},
    {&g_astrAllInterfaces, 0, "All Interfaces"},
    {&g_astrSelfDiagInterfacesSonet, 0, "DS0"},
    {&g_astrSelfDiagInterfacesSonet, 8, "E0"},
    {&g_astrSelfDiagInterfacesSonet, 18, "10 Mbps Port 1"},
    {&g_astrSelfDiagInterfacesSonet, 23, "1000Base-X Port 2"},
    {&g_astrSelfDiagInterfacesSdh, 0, "64K"},
    {&g_astrSelfDiagInterfacesSdh, 8, "64K"},
    {&g_astrSelfDiagInterfacesSdh, 11, "140M"},
    {&g_astrSelfDiagInterfacesSdh, 18, "10 Mbps Port1"},
    {&g_astrSelfDiagInterfacesSdh, 21, "100 Mbps Port2"},
    {&g_astrSelfDiagInterfacesSdh, 22, "1000Base-X Port 1"},
    {&g_astrSelfDiagTestTypes, 3, "Interface"},
    {&g_astrSelfDiagStates, 0, "Inactive"},
    {&g_astrSelfDiagResults, 0, "Not Performed"},
    {&g_astrSelfDiagResults, 4, "Aborted"},
    {&g_astrLoopbackPrompt, 0,
     "Make sure that the selected signal's output and input ports are connected together "
     "(Loopback). Do you want to continue?"},
};

TEST(ToolsPageTexts, ItemCounts) {
    texttest::ExpectCounts(kCounts);
}

TEST(ToolsPageTexts, GoldenTextsInBothLanguages) {
    texttest::ExpectGolden(kGolden);
}

TEST(ToolsPageTexts, FrenchEqualsEnglishEverywhere) {
    for (const texttest::TableCount& c : kCounts) {
        for (std::size_t item = 0; item < c.items; ++item) {
            EXPECT_STREQ(c.table->TextIn(item, 1), c.table->TextIn(item, 0))
                << c.name << " item " << item;
        }
    }
}

TEST(ToolsPageTexts, PaddedTablesHaveTheirExactWidth) {
    const struct {
        const TextTable* table;
        std::size_t width;
    } padded[] = {{&g_astrProbableCauses, 41},
                  {&g_astrAlarmSeverities, 19},
                  {&g_astrContactStates, 19},
                  {&g_astrIntervalValues, 4}};
    for (const auto& p : padded) {
        for (std::size_t entry = 0; entry < p.table->EntryCount(); ++entry) {
            EXPECT_EQ(std::strlen(p.table->Entry(entry)), p.width)
                << p.table->Name() << " entry " << entry;
        }
    }
}

TEST(ToolsPageTexts, ProbableCausesStartWithTheirCode) {
    for (std::size_t code = 0; code < g_astrProbableCauses.ItemCount(); ++code) {
        const std::string text = g_astrProbableCauses.Text(code);
        EXPECT_EQ(text.rfind(std::to_string(code) + "-", 0), 0u) << text;
        EXPECT_NE(text[text.find_last_not_of(' ')], ' ');
    }
}

TEST(ToolsPageTexts, IntervalItemDataIsHalfSecondSteps) {
    EXPECT_EQ(IntervalMilliseconds(0), 0);
    EXPECT_EQ(IntervalMilliseconds(21), 10500);
    EXPECT_EQ(IntervalMilliseconds(60), 30000);
    EXPECT_EQ(std::stod(g_astrIntervalValues.Text(37)) * 1000, IntervalMilliseconds(37));
}

TEST(ToolsPageTexts, ChoiceListsOfTheTab) {
    std::vector<std::string> severities;
    for (const std::int32_t* item = kAlarmSeverityChoices; *item != kTextIdListEnd; ++item) {
        severities.emplace_back(g_astrAlarmSeverities.Text(static_cast<std::size_t>(*item)));
    }
    EXPECT_EQ(severities, (std::vector<std::string>{"Warning            ", "Minor              ",
                                                    "Major              ", "Critical           "}));
    EXPECT_EQ(kContactStateChoices[0], 0);
    EXPECT_EQ(kContactStateChoices[1], 1);
    EXPECT_EQ(kContactStateChoices[2], kTextIdListEnd);
    EXPECT_STREQ(g_astrRelayModes.Text(static_cast<std::size_t>(kRelayModeChoices[0])),
                 "Automatic");
    EXPECT_STREQ(g_astrRelayModes.Text(static_cast<std::size_t>(kRelayModeChoices[1])), "Manual");
    EXPECT_EQ(kRelayModeChoices[2], kTextIdListEnd);
}

TEST(ToolsPageTexts, SeverityMaskText) {
    const struct {
        std::uint32_t mask;
        const char* text;
    } cases[] = {
        {0x00, ""},
        {0x01, "Indeterminate"},
        {0x02, "Warning"},
        {0x3F, "Warning / Minor / Major / Critical / None / Indeterminate"},
        {0x11, "Critical / Indeterminate"},
        {0x24, "Minor / None"},
        {0xC0, ""}, // bits without a severity name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SeverityMaskText(c.mask), c.text) << c.mask;
    }
}

TEST(ToolsPageTexts, SelfDiagSignalList) {
    using Names = std::vector<std::string>;
    auto names = [](std::uint32_t positions, bool sdh) {
        Names out;
        for (const char* name : SelfDiagSignalNames(positions, sdh)) {
            out.emplace_back(name);
        }
        return out;
    };
    EXPECT_TRUE(names(0, false).empty());
    EXPECT_TRUE(names(0, true).empty());
    EXPECT_TRUE(names(0xFF000000u, false).empty()); // no such positions
    const std::uint32_t ds1AndE1 = (1u << 1) | (1u << 9);
    EXPECT_EQ(names(ds1AndE1, false), (Names{"All Interfaces", "DS1", "E1"}));
    EXPECT_EQ(names(ds1AndE1, true), (Names{"All Interfaces", "1.5M", "2M"}));
    EXPECT_EQ(names((1u << 0) | (1u << 8), true), (Names{"All Interfaces", "64K", "64K"}));
    EXPECT_EQ(names(1u << 23, false), (Names{"All Interfaces", "1000Base-X Port 2"}));
}

TEST(ToolsPageTexts, RowNumbersOfContactsAndRelays) {
    texttest::ExpectCounts({
        {"g_astrRowNumbers", &g_astrRowNumbers, 4, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_astrRowNumbers, 0, " 1", " 1"},
        {&g_astrRowNumbers, 3, " 4", " 4"},
    });
}

} // namespace tools_page_texts_test
