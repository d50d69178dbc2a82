#include "src/text/ReportLabelTexts.h"

namespace report_label_texts {

constexpr const char* kReportTitles[] = {
    "Vurn DS1 Signal Test Report",
    "Vurn DS1 Signal Test Report", // 0
    "Vurn DS3 Signal Test Report",
    "Vurn DS3 Signal Test Report", // 1
    "Vurn STS-1 Signal Test Report",
    "Vurn STS-1 Signal Test Report", // 2
    "Vurn E1 Signal Test Report",
    "Vurn E1 Signal Test Report", // 3
    "Vurn E3 Signal Test Report",
    "Vurn E3 Signal Test Report", // 4
    "Vurn STM-0 Signal Test Report",
    "Vurn STM-0 Signal Test Report", // 5
    "Vurn E4 Signal Test Report",
    "Vurn E4 Signal Test Report", // 6
    "Vurn Logger Report",
    "Vurn Logger Report", // 7
    "Vurn Setting and Summary Report",
    "Vurn Setting and Summary Report", // 8
    "Connection Number #",
    "Connection Number #", // 9
    "User Field:",
    "User Field:", // 10
    "Unit Location:",
    "Unit Location:", // 11
    "Test Timer:",
    "Test Timer:", // 12
    "Test Started at:",
    "Test Started at:", // 13
    "Date:",
    "Date:", // 14
    "Time:",
    "Time:", // 15
    "History",
    "History", // 16
    "Start/Stop",
    "Start/Stop", // 17
    "Tx Pattern",
    "Tx Pattern", // 18
    "Vurn 1.5M Signal Test Report",
    "Vurn 1.5M Signal Test Report", // 19
    "Vurn 45M Signal Test Report",
    "Vurn 45M Signal Test Report", // 20
    "Vurn STS-1 Signal Test Report",
    "Vurn STS-1 Signal Test Report", // 21
    "Vurn 2M Signal Test Report",
    "Vurn 2M Signal Test Report", // 22
    "Vurn 34M Signal Test Report",
    "Vurn 34M Signal Test Report", // 23
    "Vurn STM-0 Signal Test Report",
    "Vurn STM-0 Signal Test Report", // 24
    "Vurn 140M Signal Test Report",
    "Vurn 140M Signal Test Report", // 25
    "Vurn SmartMode/AlarmScan Report",
    "Vurn SmartMode/AlarmScan Report", // 26
};

constexpr const char* kPdhReportLabels[] = {
    "Signal Rate",
    "Signal Rate", // 0
    "LOS",
    "LOS", // 1
    "LOC",
    "LOC", // 2
    "LOF",
    "LOF", // 3
    "Ones Density",
    "Ones Density", // 4
    "Excess Zero",
    "Excess Zero", // 5
    "RAI (Yellow)",
    "RAI (Yellow)", // 6
    "RAI",
    "RAI", // 7
    "AIS",
    "AIS", // 8
    "Pattern Loss",
    "Pattern Loss", // 9
    "DS3 Idle",
    "DS3 Idle", // 10
    "BIT Errors",
    "BIT Errors", // 11
    "BPV",
    "BPV", // 12
    "F-Bit",
    "F-Bit", // 13
    "CRC-6",
    "CRC-6", // 14
    "OOF",
    "OOF", // 15
    "C-Bit",
    "C-Bit", // 16
    "P-Bit",
    "P-Bit", // 17
    "FEBE",
    "FEBE", // 18
    "Error Summary:",
    "Error Summary:", // 19
    "Alarm Summary:",
    "Alarm Summary:", // 20
    "Seconds",
    "Seconds", // 21
    "Count",
    "Count", // 22
    "Rate",
    "Rate", // 23
    "DS1 Analyzer:",
    "DS1 Analyser:", // 24
    "DS3 Analyzer:",
    "DS3 Analyser:", // 25
    "DS3 (M13) Analyzer:",
    "DS3 (M13) Analyser:", // 26
    "Framing Bit",
    "Framing Bit", // 27
};

constexpr const char* kSonetReportLabels[] = {
    "Signal Rate",
    "Signal Rate", // 0
    "LOS",
    "LOS", // 1
    "LOF",
    "LOF", // 2
    "SEF",
    "SEF", // 3
    "AIS-L",
    "AIS-L", // 4
    "RDI-L",
    "RDI-L", // 5
    "LOC-L",
    "LOC-L", // 6
    "AIS-P",
    "AIS-P", // 7
    "LOP-P",
    "LOP-P", // 8
    "LOM",
    "LOM", // 9
    "RDI-P",
    "RDI-P", // 10
    "ERDI-PSD",
    "ERDI-PSD", // 11
    "ERDI-PCD",
    "ERDI-PCD", // 12
    "ERDI-PPD",
    "ERDI-PPD", // 13
    "AIS-V",
    "AIS-V", // 14
    "LOP-V",
    "LOP-V", // 15
    "RFI-V",
    "RFI-V", // 16
    "RDI-V",
    "RDI-V", // 17
    "ERDI-VSD",
    "ERDI-VSD", // 18
    "ERDI-VCD",
    "ERDI-VCD", // 19
    "ERDI-VPD",
    "ERDI-VPD", // 20
    "B1 (Bip)",
    "B1 (Bip)", // 21
    "BPV",
    "BPV", // 22
    "B2 (Bip)",
    "B2 (Bip)", // 23
    "REI-L",
    "REI-L", // 24
    "B3 (Bip)",
    "B3 (Bip)", // 25
    "REI-P",
    "REI-P", // 26
    "BIP-2",
    "BIP-2", // 27
    "REI-V",
    "REI-V", // 28
    "SONET Analyser",
    "SONET Analyser", // 29
};

constexpr const char* kPdhReportSettingLabels[] = {
    "Framing",
    "Trames", // 0
    "Line Coding",
    "Codage de la ligne", // 1
    "Test Pattern",
    "Test Pattern", // 2
    "Invert Test Pattern",
    "Invert Test Pattern", // 3
    "DS1 Analyzer:",
    "DS1 Analyzer:", // 4
    "DS3 Engine:",
    "DS3 Analyzer:", // 5
    "DS3 (M13) Analyzer:",
    "DS3 (M13) Analyzer:", // 6
    "E1 Analyzer:",
    "E1 Analyzer:", // 7
    "E3 Analyzer:",
    "E3 Analyzer:", // 8
};

constexpr const char* kConnectorReportLabels[] = {
    "Rx Termination",
    "Rx Termination", // 0
    "Clock Mode",
    "Clock Mode", // 1
    "Physical LoopThrough",
    "Physical LoopThrough", // 2
    "LBO",
    "LBO", // 3
    "Laser Control",
    "Laser Control", // 4
    "Mapping Structure",
    "Mapping Structure", // 5
    "Use M13 TimeSlot",
    "Use M13 TimeSlot", // 6
    "Use VT1.5 TimeSlot",
    "Use VT1.5 TimeSlot", // 7
    "Unused Timeslot Content",
    "Unused Timeslot Content", // 8
    "DS1 Connector",
    "DS1 Connector", // 9
    "DS3 Connector",
    "DS3 Connector", // 10
    "STS-1 Connector",
    "STS-1 Connector", // 11
    "M13 MUX Connector",
    "M13 MUX Connector", // 12
    "VT1.5 MUX Connector",
    "VT1.5 MUX Connector", // 13
    "OC-3 Connector",
    "OC-3 Connector", // 14
    "OC-12 Connector",
    "OC-12 Connector", // 15
    "OC-48 Connector",
    "OC-48 Connector", // 16
    "OC-192 Connector",
    "OC-192 Connector", // 17
    "E1 Connector",
    "E1 Connector", // 18
    "E3 Connector",
    "E3 Connector", // 19
    "STM-1 Connector",
    "STM-1 Connector", // 20
    "STM-4 Connector",
    "STM-4 Connector", // 21
    "STM-16 Connector",
    "STM-16 Connector", // 22
    "STM-64 Connector",
    "STM-64 Connector", // 23
    "1.5M Connector",
    "1.5M Connector", // 24
    "45M Connector",
    "45M Connector", // 25
    "2M Connector",
    "2M Connector", // 26
    "34M Connector",
    "34M Connector", // 27
    "STM-1e Connector",
    "STM-1e Connector", // 28
    "E4 Connector",
    "E4 Connector", // 29
    "140M Connector",
    "140M Connector", // 30
    "STM-0 Connector",
    "STM-0 Connector", // 31
};

constexpr const char* kEventPresence[] = {
    "No Events ", "No Events", // 0
    "Events",     "Events",    // 1
    "No Events",  "No Events", // 2
};

constexpr const char* kSignalLevelReportLabels[] = {
    "Pass/Fail Rule:", "Pass/Fail Rule:", // 0
    "Level:",          "Level:",          // 1
    "Amplitude Vpp:",  "Amplitude Vpp:",  // 2
    "Result:",         "Result:",         // 3
};

constexpr const char* kPassFail[] = {
    "PASS", "PASS",  // 0
    "FAIL", "ECHEC", // 1
};

constexpr const char* kEventReportColumns[] = {
    "Events#",  "Events#",  // 0
    "Analyzer", "Analyzer", // 1
    "Type",     "Type",     // 2
    "Time",     "Time",     // 3
    "Err/Secs", "Err/Secs", // 4
    "Count",    "Count",    // 5
    "Rate",     "Rate",     // 6
};

constexpr const char* kPrintDestinations[] = {
    "New File",
    "Nouveau Fichier", // 0
    "Current File (Append)",
    "Fichier Courrant(Append)", // 1
    "Printer",
    "Imprimante", // 2
};

} // namespace report_label_texts

constinit const TextTable g_strReportTitles{"g_strReportTitles", report_label_texts::kReportTitles,
                                            TextLayout::Bilingual};
constinit const TextTable g_strPdhReportLabels{
    "g_strPdhReportLabels", report_label_texts::kPdhReportLabels, TextLayout::Bilingual};
constinit const TextTable g_strSonetReportLabels{
    "g_strSonetReportLabels", report_label_texts::kSonetReportLabels, TextLayout::Bilingual};
constinit const TextTable g_strPdhReportSettingLabels{"g_strPdhReportSettingLabels",
                                                      report_label_texts::kPdhReportSettingLabels,
                                                      TextLayout::Bilingual};
constinit const TextTable g_strConnectorReportLabels{"g_strConnectorReportLabels",
                                                     report_label_texts::kConnectorReportLabels,
                                                     TextLayout::Bilingual};
constinit const TextTable g_strEventPresence{
    "g_strEventPresence", report_label_texts::kEventPresence, TextLayout::Bilingual};
constinit const TextTable g_strSignalLevelReportLabels{"g_strSignalLevelReportLabels",
                                                       report_label_texts::kSignalLevelReportLabels,
                                                       TextLayout::Bilingual};
constinit const TextTable g_strPassFail{"g_strPassFail", report_label_texts::kPassFail,
                                        TextLayout::Bilingual};
constinit const TextTable g_strEventReportColumns{
    "g_strEventReportColumns", report_label_texts::kEventReportColumns, TextLayout::Bilingual};
constinit const TextTable g_strPrintDestinations{
    "g_strPrintDestinations", report_label_texts::kPrintDestinations, TextLayout::Bilingual};
