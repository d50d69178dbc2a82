#include "src/text/MuxVariableTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace mux_variable_texts_test {

const texttest::TableCount kCounts[] = {
    {"g_astrVc12MappingStructures", &g_astrVc12MappingStructures, 2},
    {"g_astrVc11MappingStructures", &g_astrVc11MappingStructures, 2},
    {"g_astrVt2MappingStructures", &g_astrVt2MappingStructures, 2},
    {"g_astrVt15MappingStructures", &g_astrVt15MappingStructures, 2},
    {"g_astrVc12TimeSlots", &g_astrVc12TimeSlots, 43},
    {"g_astrVt2TimeSlots", &g_astrVt2TimeSlots, 43},
    {"g_astrVc11TimeSlots", &g_astrVc11TimeSlots, 57},
    {"g_astrVt15TimeSlots", &g_astrVt15TimeSlots, 57},
    {"g_astrVt15OtherTimeslotValues", &g_astrVt15OtherTimeslotValues, 3},
    {"g_astrVc12MuxLabels", &g_astrVc12MuxLabels, 10},
    {"g_astrVc11MuxLabels", &g_astrVc11MuxLabels, 10},
    {"g_astrVt2MuxLabels", &g_astrVt2MuxLabels, 10},
    {"g_astrVc12IdleSlotContents", &g_astrVc12IdleSlotContents, 4},
    {"g_astrVc11IdleSlotContents", &g_astrVc11IdleSlotContents, 4},
    {"g_astrVt2IdleSlotContents", &g_astrVt2IdleSlotContents, 4},
    {"g_astrVt15IdleSlotContents", &g_astrVt15IdleSlotContents, 4},
    {"g_astrFreqOffsetVarTemplate", &g_astrFreqOffsetVarTemplate, 1},
    {"g_astrSignalVarPlaceholder", &g_astrSignalVarPlaceholder, 1},
};

const texttest::Golden kGolden[] = {
    {&g_astrVc12MappingStructures, 1, "TUG-2 #  --  VC-12 #", "TUG-2 #  --  VC-12 #"},
    {&g_astrVc11MappingStructures, 1, "TUG-2 #  --  VC-11 #", "TUG-2 #  --  VC-11 #"},
    {&g_astrVt2MappingStructures, 1, "VT Group #  --  VT #", "VT Group #  --  VT #"},
    {&g_astrVt15MappingStructures, 0, "Sequential", "Sequential"},
    {&g_astrVc12TimeSlots, 0, "TimeSlot# 1", "TimeSlot# 1"},
    {&g_astrVc12TimeSlots, 20, "TimeSlot# 21", "TimeSlot# 21"},
    {&g_astrVc12TimeSlots, 21, "1-1", "1-1"},
    {&g_astrVc12TimeSlots, 22, "2-1", "2-1"},
    {&g_astrVc12TimeSlots, 27, "7-1", "7-1"},
    {&g_astrVc12TimeSlots, 28, "1-2", "1-2"},
    {&g_astrVc12TimeSlots, 41, "7-3", "7-3"},
    {&g_astrVc12TimeSlots, 42, "[variable]", "[variable]"},
    {&g_astrVt2TimeSlots, 27, "7-1", "7-1"},
    {&g_astrVc11TimeSlots, 27, "TimeSlot# 28", "TimeSlot# 28"},
    {&g_astrVc11TimeSlots, 28, "1-1", "1-1"},
    {&g_astrVc11TimeSlots, 55, "7-4", "7-4"},
    {&g_astrVc11TimeSlots, 56, "[variable]", "[variable]"},
    {&g_astrVt15TimeSlots, 55, "7-4", "7-4"},
    {&g_astrVt15TimeSlots, 56, "[variable]", "[variable]"},
    {&g_astrVt15OtherTimeslotValues, 2, "Duplicate of Used VT15", "Duplicate of Used VT15"},
    {&g_astrVc12MuxLabels, 0, "VC-12 MUX Configuration", "VC-12 MUX Configuration"},
    {&g_astrVc11MuxLabels, 4, "Individual VC-11 LoopThrough", "Individual VC-11 LoopThrough"},
    {&g_astrVt2MuxLabels, 2, "Use VT2 TimeSlot", "Use VT2 TimeSlot"},
    {&g_astrVc12MuxLabels, 8, "Default", "Defaut"},
    {&g_astrVc11MuxLabels, 9, "Finish", "Terminer"},
    {&g_astrVt2MuxLabels, 8, "Default", "Defaut"},
    {&g_astrVc12IdleSlotContents, 0, "VC-Unequipped", "VC-Unequipped"},
    {&g_astrVc11IdleSlotContents, 3, "Duplicate of Used VC-11", "Duplicate of Used VC-11"},
    {&g_astrVt2IdleSlotContents, 0, "VT-Unequipped", "VT-Unequipped"},
    {&g_astrVt15IdleSlotContents, 3, "Duplicate of Used VT1.5", "Duplicate of Used VT1.5"},
    {&g_astrFreqOffsetVarTemplate, 0, "Zuduvevarov.Telecom.signal.FrequencyOffset.EnableDisable",
     "Zuduvevarov.Telecom.signal.FrequencyOffset.EnableDisable"},
    {&g_astrSignalVarPlaceholder, 0, ".signal.", ".signal."},
};

TEST(MuxVariableTexts, ItemCounts) {
    texttest::ExpectCounts(kCounts);
}

TEST(MuxVariableTexts, GoldenTexts) {
    texttest::ExpectGolden(kGolden);
}

TEST(MuxVariableTexts, FrenchTimeSlotValuesAreTheEnglishOnes) {
    texttest::LanguageScope guard;
    g_nLanguage = 1;
    EXPECT_STREQ(g_astrVc11TimeSlots.Text(55), "7-4");
    EXPECT_STREQ(g_astrVc11TimeSlots.Text(56), "[variable]");
    EXPECT_STREQ(g_astrVt15TimeSlots.Text(55), "7-4");
    EXPECT_STREQ(g_astrVt15TimeSlots.Text(56), "[variable]");
}

TEST(MuxVariableTexts, TimeSlotRuleGroupRunsFastest) {
    for (int channels : {3, 4}) {
        const std::vector<std::string> entries = MuxTimeSlotEntries(channels);
        const int slots = kMuxTributaryGroups * channels;
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(2 * (2 * slots + 1)));
        for (int c = 1; c <= channels; ++c) {
            for (int g = 1; g <= kMuxTributaryGroups; ++g) {
                const std::size_t item =
                    static_cast<std::size_t>(slots + (c - 1) * kMuxTributaryGroups + (g - 1));
                EXPECT_EQ(entries[2 * item], std::to_string(g) + "-" + std::to_string(c));
                EXPECT_EQ(entries[2 * item + 1], entries[2 * item]);
            }
        }
    }
}

TEST(MuxVariableTexts, FrequencyOffsetVariableName) {
    const struct {
        int test;
        const char* line;
        const char* name;
    } cases[] = {
        {1, "Connection1.Telecom.DS3.Pattern = 3",
         "connection1.telecom.ds3.frequencyoffset.enabledisable"},
        {2, "connection2.telecom.oc3.sts1.vt15.Mapping = 0",
         "connection2.telecom.oc3.frequencyoffset.enabledisable"},
        {1, "a.b.C.", "connection1.telecom.c.frequencyoffset.enabledisable"},
        {2, "x.y..z", "connection2.telecom..frequencyoffset.enabledisable"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> name = FreqOffsetEnableVarName(c.test, c.line);
        ASSERT_TRUE(name.has_value()) << c.line;
        EXPECT_EQ(*name, c.name);
        for (char ch : *name) {
            EXPECT_FALSE(std::isupper(static_cast<unsigned char>(ch))) << *name;
        }
    }
}

TEST(MuxVariableTexts, FrequencyOffsetVariableNameRefusesBadInput) {
    EXPECT_FALSE(FreqOffsetEnableVarName(0, "Connection1.Telecom.DS3.Pattern"));
    EXPECT_FALSE(FreqOffsetEnableVarName(3, "Connection1.Telecom.DS3.Pattern"));
    EXPECT_FALSE(FreqOffsetEnableVarName(1, "Connection1.Telecom.DS3"));
    EXPECT_FALSE(FreqOffsetEnableVarName(1, ""));
    EXPECT_FALSE(FreqOffsetEnableVarName(1, "no dots at all"));
}

} // namespace mux_variable_texts_test
