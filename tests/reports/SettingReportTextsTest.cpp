// The value tables of the setting report: counts and spot items as the report prints them.

#include "src/text/SettingReportTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace setting_report_texts_test {

// Items count from 0, so item 191 of the 192 timeslots reads "192". Each row checks the size of
// its table as well as one text, which catches an entry added or lost in front of the spot item or
// behind it. An empty text, such as item 31 of the signal names, still takes up an index.
TEST(SettingReportTextsTest, CountsAndSpotItems) {
    const struct {
        const TextTable* table;
        std::size_t count;
        std::size_t item;
        const char* text;
    } cases[] = {
        {&g_strDS1BuildOutNames, 9, 5, "Standard,TX:0,0dBdsx"},
        {&g_strDS1BuildOutNames, 9, 8, "6000ft, TX: -22,5 dBdsx"},
        {&g_strDS3TerminationNames, 2, 1, "DSX-MON"},
        {&g_strE3BuildOutNames, 3, 1, "NORMAL"},
        {&g_strElectricalTerminationNames, 2, 1, "MON"},
        {&g_strClockModeNames, 3, 1, "Loop Timed"},
        {&g_strBitsReferenceNames, 3, 2, "2MHz (TRIG)"},
        {&g_strSTSModeNames, 5, 4, "STS-192c"},
        {&g_strSTSTimeslotNames, 192, 191, "192"},
        {&g_strUnusedSTSContentNames, 4, 3, "Duplicate of Used STS"},
        {&g_strAU4ModeNames, 6, 2, "AU-4 (C-4)"},
        {&g_strVC11UnusedContentNames, 4, 3, "Duplicate of Used VC-11"},
        {&g_strPdhMuxUnusedContentNames, 3, 0, "All Ones Unframed (AIS)"},
        {&g_strGroupNumberNames, 7, 6, "7"},
        {&g_strMemberNumberNames, 4, 3, "4"},
        {&g_strVTMuxTitleNames, 4, 3, "VT2 MUX Configuration"},
        {&g_strM13GroupLabelNames, 6, 4, "34M  #"},
        {&g_strM13MemberLabelNames, 6, 3, "1.5M #"},
        {&g_strRtdStatusNames, 4, 3, "Successful"},
        {&g_strSdtCriterionNames, 19, 16, "TU_AIS             "},
        {&g_strSdtCriterionSdhNames, 19, 10, "140M Pattern Loss  "},
        {&g_strTcmErrorNames, 6, 5, "TC-VIOL"},
        {&g_strEpmsInterfaceNames, 21, 17, "Packet"},
        {&g_strEpmsInterfaceNames, 21, 20, "STM-1e"},
        {&g_strEpmsInterfaceSdhNames, 21, 19, "140M"},
        {&g_strEpmsInterfaceSdhNames, 21, 1, "1.5M"},
        {&g_strPmSignalNames, 61, 9, "STS-1 Section"},
        {&g_strPmSignalNames, 61, 31, ""},
        {&g_strPmSignalNames, 61, 60, "TU3 Path"},
        {&g_strPmSignalSdhNames, 61, 5, "140M"},
        {&g_strAlarmCauseNames, 58, 57, "57-Version mismatch                      "},
        {&g_strAlarmCauseNames, 58, 10, "10-CPU cycles limit exceed               "},
        {&g_strAlarmSeverityNames, 7, 6, "Cleared            "},
        {&g_strContactPolarityNames, 3, 1, "Open               "},
        {&g_strRelaySeverityNames, 6, 5, "None"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table->ItemCount(), c.count) << c.table->Name();
        // Language 0 is the English column. The comparison is exact, so the trailing blanks that
        // pad some tables to a fixed width are part of the expected text.
        EXPECT_EQ(std::string(c.table->TextIn(c.item, 0)), c.text) << c.table->Name();
    }
}

// Language 1 is the French column; the items are picked from tables that also have English texts.
TEST(SettingReportTextsTest, FrenchWhereTheTextsDiffer) {
    EXPECT_STREQ(g_strClockModeNames.TextIn(2, 1), "Horloge Ext.");
    EXPECT_STREQ(g_strSdtCriterionNames.TextIn(0, 1), "Non disponible     ");
    EXPECT_STREQ(g_strSettingReportLabels.TextIn(0, 1), "Contrôle du Laser 1310 nm");
    EXPECT_STREQ(g_strSettingReportLabels.TextIn(9, 1), "Timeslot Utilisé");
    for (std::size_t item = 0; item < g_strAlarmCauseNames.ItemCount(); ++item) {
        // The width has to hold for every cause, not just a spot item, because a shorter or longer
        // text would shift whatever follows it on a line. `size` counts bytes, so an accented
        // letter that is encoded in two bytes counts twice.
        EXPECT_EQ(std::string(g_strAlarmCauseNames.TextIn(item, 0)).size(), 41u) << item;
    }
}

} // namespace setting_report_texts_test
