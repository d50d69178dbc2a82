/*
 * Checks the label tables used in printed reports: first the number of items and the layout of
 * each, then selected texts in both languages. Labels are found by position, so the two tests
 * together notice an entry that was added, dropped or moved near a listed row.
 */
#include "src/text/ReportLabelTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace report_label_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

// The size guards the numbering: the last valid item is one below the count, so the 27 report
// titles end at item 26.
TEST(ReportLabelTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strReportTitles", &g_strReportTitles, 27, TextLayout::Bilingual},
        {"g_strPdhReportLabels", &g_strPdhReportLabels, 28, TextLayout::Bilingual},
        {"g_strSonetReportLabels", &g_strSonetReportLabels, 30, TextLayout::Bilingual},
        {"g_strPdhReportSettingLabels", &g_strPdhReportSettingLabels, 9, TextLayout::Bilingual},
        {"g_strConnectorReportLabels", &g_strConnectorReportLabels, 32, TextLayout::Bilingual},
        {"g_strEventPresence", &g_strEventPresence, 3, TextLayout::Bilingual},
        {"g_strSignalLevelReportLabels", &g_strSignalLevelReportLabels, 4, TextLayout::Bilingual},
        {"g_strPassFail", &g_strPassFail, 2, TextLayout::Bilingual},
        {"g_strEventReportColumns", &g_strEventReportColumns, 7, TextLayout::Bilingual},
        {"g_strPrintDestinations", &g_strPrintDestinations, 3, TextLayout::Bilingual},
    });
}

// Rows hold the texts for languages 0 and 1. Some pairs differ in a real word, like "FAIL" and
// "ECHEC", others just in a trailing blank, like "No Events ". Titles for 1.5M signals are items
// of their own, 19 beside 0 for DS1, and not a rewording made at run time.
TEST(ReportLabelTexts, Golden) {
    ExpectGolden({
        {&g_strReportTitles, 0, "Vurn DS1 Signal Test Report", "Vurn DS1 Signal Test Report"},
        {&g_strReportTitles, 19, "Vurn 1.5M Signal Test Report", "Vurn 1.5M Signal Test Report"},
        {&g_strReportTitles, 26, "Vurn SmartMode/AlarmScan Report",
         "Vurn SmartMode/AlarmScan Report"},
        {&g_strPassFail, 0, "PASS", "PASS"},
        {&g_strPassFail, 1, "FAIL", "ECHEC"},
        {&g_strSonetReportLabels, 14, "AIS-V", "AIS-V"},
        {&g_strSonetReportLabels, 15, "LOP-V", "LOP-V"},
        {&g_strSonetReportLabels, 17, "RDI-V", "RDI-V"},
        {&g_strEventPresence, 0, "No Events ", "No Events"},
        {&g_strPdhReportLabels, 24, "DS1 Analyzer:", "DS1 Analyser:"},
        {&g_strPdhReportSettingLabels, 5, "DS3 Engine:", "DS3 Analyzer:"},
    });
}

} // namespace report_label_texts_test
