#include "src/text/VtMuxTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace vt_mux_texts_test {

const texttest::TableSize kCounts[] = {
    {"g_strVxMuxTitles", &g_strVxMuxTitles, 4, 8},
    {"g_strVc11UnusedContent", &g_strVc11UnusedContent, 4, 8},
    {"g_strVc12UnusedContent", &g_strVc12UnusedContent, 4, 8},
    {"g_strVt2UnusedContent", &g_strVt2UnusedContent, 4, 8},
    {"g_strVt15UnusedContent", &g_strVt15UnusedContent, 4, 8},
    {"g_strMuxStepCaptions", &g_strMuxStepCaptions, 12, 24},
    {"g_strVtGroupLabels", &g_strVtGroupLabels, 4, 8},
    {"g_strVtLabels", &g_strVtLabels, 4, 8},
    {"g_strVtGroupShortLabels", &g_strVtGroupShortLabels, 4, 4},
    {"g_strVtTimeslots", &g_strVtTimeslots, 29, 58},
    {"g_strVtGroupNumbers", &g_strVtGroupNumbers, 8, 16},
    {"g_strTug2Numbers", &g_strTug2Numbers, 8, 16},
    {"g_strVtInGroupNumbers", &g_strVtInGroupNumbers, 5, 10},
};

// First and last item of every table, as listed.
const texttest::Golden kSpotTexts[] = {
    {&g_strVxMuxTitles, 0, "VT1.5 MUX Configuration", "VT1.5 MUX Configuration"},
    {&g_strVxMuxTitles, 3, "VT2 MUX Configuration", "VT2 MUX Configuration"},
    {&g_strVc11UnusedContent, 0, "VC-Unequipped", "VC-Unequipped"},
    {&g_strVc11UnusedContent, 3, "Duplicate of Used VC-11", "Duplicate of Used VC-11"},
    {&g_strVc12UnusedContent, 0, "VC-Unequipped", "VC-Unequipped"},
    {&g_strVc12UnusedContent, 3, "Duplicate of Used VC-12", "Duplicate of Used VC-12"},
    {&g_strVt2UnusedContent, 0, "VT-Unequipped", "VT-Unequipped"},
    {&g_strVt2UnusedContent, 3, "Duplicate of Used VT2", "Duplicate of Used VT2"},
    {&g_strVt15UnusedContent, 0, "VT-Unequipped", "VT-Unequipped"},
    {&g_strVt15UnusedContent, 3, "Duplicate of Used VT1.5", "Duplicate of Used VT1.5"},
    {&g_strMuxStepCaptions, 0, "Sequential", "Sequential"},
    {&g_strMuxStepCaptions, 11, "Cancel", "Annuler"},
    {&g_strVtGroupLabels, 0, "VT Group #", "VT Group #"},
    {&g_strVtGroupLabels, 3, "VT Group #", "VT Group #"},
    {&g_strVtLabels, 0, "VT1.5 #", "VT1.5 #"},
    {&g_strVtLabels, 3, "VT2 #", "VT2 #"},
    {&g_strVtGroupNumbers, 0, "1", "1"},
    {&g_strVtGroupNumbers, 7, "[variable]", "[variable]"},
    {&g_strTug2Numbers, 0, "1", "1"},
    {&g_strTug2Numbers, 7, "[variable]", "[variable]"},
    {&g_strVtInGroupNumbers, 0, "1", "1"},
    {&g_strVtInGroupNumbers, 4, "[variable]", "[variable]"},
};

TEST(VtMuxTexts, EveryTableHasItsItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(VtMuxTexts, FirstAndLastItems) {
    texttest::ExpectGolden(kSpotTexts);
}

TEST(VtMuxTexts, FrenchWizardButtons) {
    const texttest::Golden cases[] = {
        {&g_strMuxStepCaptions, 6, "Default", "Defaut"},
        {&g_strMuxStepCaptions, 7, "Close", "Fermer"},
        {&g_strMuxStepCaptions, 8, "Finish", "Terminer"},
        {&g_strMuxStepCaptions, 9, "Next", "Suivant"},
        {&g_strMuxStepCaptions, 10, "Back", "Precedant"},
        {&g_strMuxStepCaptions, 11, "Cancel", "Annuler"},
        {&g_strVtTimeslots, 27, "TimeSlot# 28", "TimeSlot# 28"},
        {&g_strVtGroupShortLabels, 1, "TUG-2 #", "TUG-2 #"},
    };
    texttest::ExpectGolden(cases);
}

TEST(VtMuxTexts, TributaryLabelIgnoresTheLanguage) {
    texttest::LanguageScope french(1);
    EXPECT_EQ(VtTributaryLabel(1, 2, 0), "TUG-2 #3 - VC-12 #1");
    EXPECT_EQ(VtTributaryLabel(0, 6, 3), "VTG #7 - VT1.5 #4");
    EXPECT_EQ(VtTributaryLabel(4, 0, 0), "");
}

TEST(VtMuxTexts, TheTimeslotUnusedEntriesReadAsStored) {
    texttest::ExpectCounts({
        {"g_strTimeslotUnusedEntries", &g_strTimeslotUnusedEntries, 3, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strTimeslotUnusedEntries, 0, "All Ones Unframed ( AIS )", "All Ones Unframed ( AIS )"},
        {&g_strTimeslotUnusedEntries, 2, "Duplicate of Used Timeslot",
         "Duplicate of Used Timeslot"},
    });
}

} // namespace vt_mux_texts_test
