// The value and label tables the report headers, the signal test, Smart Mode and environment
// alarm reports read: each table by the name the reports know it by, its size where the reports
// bound their lookups by it, and spot texts in both languages.

#include "src/reports/ReportValueText.h"
#include "src/text/BitsTexts.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/ReportLabelTexts.h"
#include "src/text/SettingReportTexts.h"
#include "src/text/SmartModeTexts.h"
#include "src/text/ToolsPageTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace report_text_tables_test {

// One expected text of one table. Several rows may name the same table to check more of its items,
// and its size is then checked again with each.
struct Spot {
    const char* name; // the name the reports use for the table
    const TextTable* table;
    // The size matters because the bounded lookup refuses an item at or past it: with 7 scan
    // results, item 6 is the last that has a text.
    std::size_t items; // 0: not checked
    std::size_t item;
    const char* english;
    const char* french; // null: as English
};

// Trailing blanks belong to the texts and are compared too. "No Events " ends in a blank in
// English but not in French, which is why that row spells out both. Accented letters are written
// as their UTF-8 bytes. A hex escape takes in every hex digit that follows it, so a letter from a
// to f straight after one needs the literal split there; the "q" in "Fr\xC3\xA9quence" does not.
const Spot kSpots[] = {
    {"ReportLabelNames", &g_strReportTitles, 27, 0, "Vurn DS1 Signal Test Report", nullptr},
    {"ReportLabelNames", &g_strReportTitles, 27, 7, "Vurn Logger Report", nullptr},
    {"ReportLabelNames", &g_strReportTitles, 27, 16, "History", nullptr},
    {"ReportLabelNames", &g_strReportTitles, 27, 18, "Tx Pattern", nullptr},
    {"ReportLabelNames", &g_strReportTitles, 27, 25, "Vurn 140M Signal Test Report", nullptr},
    {"ReportLabelNames", &g_strReportTitles, 27, 26, "Vurn SmartMode/AlarmScan Report", nullptr},
    {"CaptionNames", &g_strInformationCaptions, 0, 4, "Unit Location",
     "Localisation de l'Unit\xC3\xA9"},
    {"RudiVuvModeNames", &g_strEthernetTopologies, 3, 1, "Single-port Loopback", nullptr},
    {"SignalMeasureLabelNames", &g_strSignalLevelReportLabels, 4, 0, "Pass/Fail Rule:", nullptr},
    {"SignalMeasureLabelNames", &g_strSignalLevelReportLabels, 4, 3, "Result:", nullptr},
    {"SignalPatternNames (DS1)", &g_strPowerScreenPatterns, 2, 1, "Power 1111", nullptr},
    {"SignalPatternNames (DS3)", &g_strDs3PowerScreenPatterns, 2, 1, "Power C-Bit Blue", nullptr},
    {"ScanStatusNames", &g_strScanStatus, 6, 3, "Performing Signal Scan", nullptr},
    {"ScanResultNames", &g_strScanResults, 7, 6, "Insufficient Power", nullptr},
    {"ScanSignalTypeNames", &g_strScanInterfaceNames, 15, 1, "STM-0e", nullptr},
    {"ScanSignalTypeNames", &g_strScanInterfaceNames, 15, 14, "E3", nullptr},
    // The data layer's table names the unidentified path type 11 "?" as well.
    {"HighOrderPathTypeNames", &g_strHighOrderPathTypes, 12, 9, "TUG-3", nullptr},
    {"HighOrderPathTypeNames", &g_strHighOrderPathTypes, 12, 11, "?", nullptr},
    {"LowOrderPathTypeNames", &g_strLowOrderPathTypes, 9, 7, "TU-11", nullptr},
    {"ScanLabelNames (SONET)", &g_strPathListColumns, 8, 7, "VT Signal Label (V5, b5-7)", nullptr},
    {"ScanLabelNames (SDH)", &g_strPathListColumnsSdh, 8, 2, "Regen. Section Trace (J0)", nullptr},
    {"ScanLabelNames (TU-3)", &g_strTu3PathColumnsSdh, 2, 1, "LO Signal Label (C2)", nullptr},
    {"ScanAlarmNames (port, SONET)", &g_strSectionAlarmNames, 8, 6, "REI-L", nullptr},
    {"ScanAlarmNames (port, SDH)", &g_strSectionAlarmNamesSdh, 8, 7, "Frequency",
     "Fr\xC3\xA9quence"},
    {"ScanAlarmNames (high order, SONET)", &g_strPathAlarmNames, 6, 3, "LOM", nullptr},
    {"ScanAlarmNames (high order, SDH)", &g_strPathAlarmNamesSdh, 6, 0, "AU-AIS", nullptr},
    {"ScanAlarmNames (low order, SONET)", &g_strVtAlarmNames, 6, 4, "BIP-V", nullptr},
    {"ScanAlarmNames (low order, SDH)", &g_strVtAlarmNamesSdh, 6, 5, "LP-REI", nullptr},
    {"ReportDestinationNames", &g_strPrintDestinations, 3, 2, "Printer", "Imprimante"},
    {"EnvAlarmLabelNames", &g_astrEnvAlarmLabels, 13, 11, "Battery B", nullptr},
    {"EventPresenceNames", &g_strEventPresence, 3, 0, "No Events ", "No Events"},
    {"AlarmCauseNames", &g_strAlarmCauseNames, 58, 57, "57-Version mismatch                      ",
     nullptr},
    {"AlarmSeverityNames", &g_strAlarmSeverityNames, 7, 6, "Cleared            ", nullptr},
    {"ContactPolarityNames", &g_strContactPolarityNames, 3, 2, "Invalid            ", nullptr},
    {"RelayModeNames", &g_strRelayModeNames, 3, 1, "Automatic", nullptr},
    {"RelayStateNames", &g_astrOffOn, 2, 1, "On", nullptr},
    {"RelaySeverityNames", &g_strRelaySeverityNames, 6, 5, "None", nullptr},
};

// Language 0 is English and 1 is French. A row without a French text still has its French entry
// read, and that entry has to equal the English one.
TEST(ReportTextTablesTest, EachTableTheReportsReadHoldsItsTexts) {
    for (const Spot& spot : kSpots) {
        if (spot.items != 0) {
            EXPECT_EQ(spot.table->ItemCount(), spot.items) << spot.name;
        }
        // The texts are compared by their characters. A plain equality check on two char pointers
        // would compare addresses.
        EXPECT_STREQ(spot.table->TextIn(spot.item, 0), spot.english) << spot.name;
        EXPECT_STREQ(spot.table->TextIn(spot.item, 1),
                     spot.french != nullptr ? spot.french : spot.english)
            << spot.name;
    }
}

// The valid items run from 0 to one below the table's size. Low order path types have 9 items, so
// 8 still answers its "?" and 9 gives the error text.
TEST(ReportTextTablesTest, TheBoundedLookupAnswersTheItemOrTheOutOfBoundText) {
    struct Case {
        const TextTable* table;
        // The value is signed and wide, so -1 arrives as a negative number and has to be refused
        // like one that is too large.
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {&g_strScanResults, 6, "Insufficient Power"},
        {&g_strScanResults, 7, "Error: Out of bound value"},
        {&g_strScanInterfaceNames, 15, "Error: Out of bound value"},
        {&g_strLowOrderPathTypes, 8, "?"},
        {&g_strLowOrderPathTypes, 9, "Error: Out of bound value"},
        {&g_strRelayModeNames, -1, "Error: Out of bound value"},
        {&g_strRelayModeNames, 0, "Invalid"},
    };
    for (const Case& c : cases) {
        // The table's own name goes into the message, because several cases use the same table
        // with different values.
        EXPECT_EQ(report_sections::ValueText(*c.table, c.value), c.text) << c.table->Name();
    }
    // With two tables the flag picks one: true reads the second, SDH table and false the first.
    // The bound applies here as well, so item 6 of these six-item tables gives the error text.
    EXPECT_EQ(report_sections::ValueText(g_strPathAlarmNames, g_strPathAlarmNamesSdh, true, 2),
              "HP-RDI");
    EXPECT_EQ(report_sections::ValueText(g_strPathAlarmNames, g_strPathAlarmNamesSdh, false, 2),
              "RDI-P");
    EXPECT_EQ(report_sections::ValueText(g_strPathAlarmNames, g_strPathAlarmNamesSdh, false, 6),
              "Error: Out of bound value");
    // The scan status table has 6 items, so 6 is the first value past its end. A caller can
    // recognise the answer with IsOutOfBound and need not compare the text itself.
    EXPECT_TRUE(report_sections::IsOutOfBound(report_sections::ValueText(g_strScanStatus, 6u)));
}

} // namespace report_text_tables_test
