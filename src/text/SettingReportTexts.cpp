#include "src/text/SettingReportTexts.h"

#include "src/text/TextBuilders.h"

#include <array>

namespace setting_report_texts {

constexpr auto kLoopThrough = texttable::BothLanguages({"On", "Off"});
constexpr auto kDs1Termination = texttable::BothLanguages({"Bridge", "Term", "DSX-MON"});
constexpr auto kDs1BuildOut = texttable::BothLanguages({
    "Reach:000-133ft, TX: +0,6dBdsx",
    "Reach:133-266ft, TX: +1,2dBdsx",
    "Reach:266-399ft, TX: +1,8dBdsx",
    "Reach:399-533ft, TX: +2,4dBdsx",
    "Reach:533-655ft, TX: +3,0dBdsx",
    "Standard,TX:0,0dBdsx",
    "2000ft, TX: -7,5 dBdsx",
    "4000ft, TX: -15,0 dBdsx",
    "6000ft, TX: -22,5 dBdsx",
});
constexpr auto kDs3Termination = texttable::BothLanguages({"Term", "DSX-MON"});
constexpr auto kDs3BuildOut = texttable::BothLanguages({"HIGH", "DSX", "LOW"});
constexpr auto kE1Termination = texttable::BothLanguages({"Bridge", "Term", "Monitor"});
constexpr auto kE1BuildOut = texttable::BothLanguages({"NORMAL", "HIGH"});
constexpr auto kE3Termination = texttable::BothLanguages({"Term", "Monitor"});
constexpr auto kE3BuildOut = texttable::BothLanguages({"HIGH", "NORMAL", "LOW"});
constexpr auto kElectricalTermination = texttable::BothLanguages({"Term", "MON"});
constexpr const char* kClockModes[] = {
    "Internal",   "Internal",     // 0
    "Loop Timed", "Loop Timed",   // 1
    "Ext. Clock", "Horloge Ext.", // 2
};
constexpr auto kBitsReference = texttable::BothLanguages({"T1", "E1", "2MHz (TRIG)"});
// The report's S1 texts of an SDH line, by the four-bit code.
constexpr auto kSdhSyncStatus = texttable::BothLanguages(
    {"Quality Unknown (0000)", "Reserved (0001)", "Rec. G.811 (0010)", "Reserved (0011)",
     "SSU-A (0100)", "Reserved (0101)", "Reserved (0110)", "Reserved (0111)", "SSU-B (1000)",
     "Reserved (1001)", "Reserved (1010)", "Rec.G.813 (1011)", "Reserved (1100)", "Reserved (1101)",
     "Reserved (1110)", "DON'T USE for Synchronization (1111)"});

constexpr auto kOc3Modes = texttable::BothLanguages({"STS-1", "STS-3c"});
constexpr auto kStsModes =
    texttable::BothLanguages({"STS-1", "STS-3c", "STS-12c", "STS-48c", "STS-192c"});
constexpr auto kOc3Timeslots = texttable::BothLanguages({"1", "2", "3"});
constexpr auto kUnusedStsContent =
    texttable::BothLanguages({"STS Unequipped", "Random Noise", "AIS", "Duplicate of Used STS"});
constexpr const char* kSettingReportLabels[] = {
    "1310 nm Laser Control",
    "Contrôle du Laser 1310 nm", // 0
    "1550 nm Laser Control",
    "Contrôle du Laser 1550 nm", // 1
    "STS-3 MUX Configuration",
    "Configuration du STS-3 MUX", // 2
    "STS-12 MUX Configuration",
    "Configuration de STS-12 MUX", // 3
    "STS-48 MUX Configuration",
    "Configuration du MUX STS-48", // 4
    "STS-192 MUX Configuration",
    "Configuration du MUX STS-192", // 5
    "M13 MUX Configuration",
    "Configuration du M13 MUX", // 6
    "E34 MUX Configuration",
    "Configuration du E34 MUX", // 7
    "E13 MUX Configuration",
    "Configuration du E13 MUX", // 8
    "Used Timeslot",
    "Timeslot Utilisé", // 9
    "Frequency",
    "Frequence", // 10
    "Offset Min.",
    "Offset Min.", // 11
    "Offset Max.",
    "Offset Max.", // 12
};

constexpr auto kAu4Modes =
    texttable::BothLanguages({"AU-3", "AU-4", "AU-4 (C-4)", "AU-4-4c", "AU-4-16c", "AU-4-64c"});
constexpr auto kUnusedVc3Content =
    texttable::BothLanguages({"VC-3 Unequipped", "Random Noise", "AIS", "Duplicate of Used VC-3"});
constexpr auto kVt15Unused =
    texttable::BothLanguages({"VT-Unequipped", "Random Noise", "AIS", "Duplicate of Used VT1.5"});
constexpr auto kVc12Unused =
    texttable::BothLanguages({"VC-Unequipped", "Random Noise", "AIS", "Duplicate of Used VC-12"});
constexpr auto kVc11Unused =
    texttable::BothLanguages({"VC-Unequipped", "Random Noise", "AIS", "Duplicate of Used VC-11"});
constexpr auto kVt2Unused =
    texttable::BothLanguages({"VT-Unequipped", "Random Noise", "AIS", "Duplicate of Used VT2"});
constexpr auto kPdhMuxUnused = texttable::BothLanguages(
    {"All Ones Unframed (AIS)", "All Zeros Unframed", "Duplicate of Used Timeslot"});
constexpr auto kGroupNumbers = texttable::BothLanguages({"1", "2", "3", "4", "5", "6", "7"});
constexpr auto kMemberNumbers = texttable::BothLanguages({"1", "2", "3", "4"});
constexpr auto kVtMuxTitles =
    texttable::BothLanguages({"VT1.5 MUX Configuration", "VC-12 MUX Configuration",
                              "VC-11 MUX Configuration", "VT2 MUX Configuration"});
constexpr auto kVtGroupLabels =
    texttable::BothLanguages({"VT Group #", "TUG-2 #", "TUG-2 #", "VT Group #"});
constexpr auto kVtMemberLabels =
    texttable::BothLanguages({"VT1.5 #", "VC-12 #", "VC-11 #", "VT2 #"});
constexpr const char* kM13GroupLabels[] = {"DS2 #",  "E3  #",  "6.3M #",
                                           "6.3M #", "34M  #", "6.3M #"};
constexpr const char* kM13MemberLabels[] = {"DS1 #", "E1 #", "E1 #", "1.5M #", "2M #", "2M #"};

constexpr auto kRtdEnable = texttable::BothLanguages({"Off", "On"});
constexpr auto kRtdRun = texttable::BothLanguages({"Stop", "Start"});
constexpr auto kRtdMode = texttable::BothLanguages({"Manual", "Continuous"});
constexpr auto kRtdStatus = texttable::BothLanguages({"Ready", "Running", "Failed", "Successful"});
constexpr const char* kSdtCriteria[] = {
    "None available     ", "Non disponible     ", // 0
    "DS1 AIS            ", "DS1 AIS            ", // 1
    "DS1 Pattern Loss   ", "DS1 Pattern Loss   ", // 2
    "E1 AIS             ", "E1 AIS             ", // 3
    "E1 Pattern Loss    ", "E1 Pattern Loss    ", // 4
    "DS3 AIS            ", "DS3 AIS            ", // 5
    "DS3 Pattern Loss   ", "DS3 Pattern Loss   ", // 6
    "E3 AIS             ", "E3 AIS             ", // 7
    "E3 Pattern Loss    ", "E3 Pattern Loss    ", // 8
    "E4 AIS             ", "E4 AIS             ", // 9
    "E4 Pattern Loss    ", "E4 Pattern Loss    ", // 10
    "AIS-L              ", "AIS-L              ", // 11
    "MS-AIS             ", "MS-AIS             ", // 12
    "AIS-P              ", "AIS-P              ", // 13
    "AU-AIS             ", "AU-AIS             ", // 14
    "AIS-V              ", "AIS-V              ", // 15
    "TU_AIS             ", "TU_AIS             ", // 16
    "SONET Pattern Loss ", "SONET Pattern Loss ", // 17
    "SDH Pattern Loss   ", "SDH Pattern Loss   ", // 18
};
constexpr const char* kSdtCriteriaSdh[] = {
    "None available     ", "Non disponible     ", // 0
    "1.5M AIS           ", "1.5M AIS           ", // 1
    "1.5M Pattern Loss  ", "1.5M Pattern Loss  ", // 2
    "2M AIS             ", "2M AIS             ", // 3
    "2M Pattern Loss    ", "2M Pattern Loss    ", // 4
    "45M AIS            ", "45M AIS            ", // 5
    "45M Pattern Loss   ", "45M Pattern Loss   ", // 6
    "34M AIS            ", "34M AIS            ", // 7
    "34M Pattern Loss   ", "34M Pattern Loss   ", // 8
    "140M AIS           ", "140M AIS           ", // 9
    "140M Pattern Loss  ", "140M Pattern Loss  ", // 10
    "AIS-L              ", "AIS-L              ", // 11
    "MS-AIS             ", "MS-AIS             ", // 12
    "AIS-P              ", "AIS-P              ", // 13
    "AU-AIS             ", "AU-AIS             ", // 14
    "AIS-V              ", "AIS-V              ", // 15
    "TU_AIS             ", "TU_AIS             ", // 16
    "SONET Pattern Loss ", "SONET Pattern Loss ", // 17
    "SDH Pattern Loss   ", "SDH Pattern Loss   ", // 18
};

constexpr auto kTcmErrors =
    texttable::BothLanguages({"n/a", "TC-IEC", "TC-BIP", "TC-REI", "OEI", "TC-VIOL"});

constexpr auto kEpmsInterfaces =
    texttable::BothLanguages({"",       "DS1",    "E1",      "DS3",    "E3",    "STS-1", "OC-3",
                              "OC-12",  "OC-48",  "OC-192",  "OC-768", "STM-0", "STM-1", "STM-4",
                              "STM-16", "STM-64", "STM-256", "Packet", "Bert",  "E4",    "STM-1e"});
constexpr auto kEpmsInterfacesSdh =
    texttable::BothLanguages({"",       "1.5M",   "2M",      "45M",    "34M",   "STS-1", "OC-3",
                              "OC-12",  "OC-48",  "OC-192",  "OC-768", "STM-0", "STM-1", "STM-4",
                              "STM-16", "STM-64", "STM-256", "Packet", "Bert",  "140M",  "STM-1e"});

// Signal index n + 1 names signal-type bit n; bits 5 to 7, 30 and 31 name no signal.
#define SUI_PM_SIGNALS_AFTER_PDH                                                                   \
    "", "", "", "STS-1 Section", "OC-3 Section", "OC-12 Section", "OC-48 Section",                 \
        "OC-192 Section", "OC-768 Section", "STS-1 Line", "OC-3 Line", "OC-12 Line", "OC-48 Line", \
        "OC-192 Line", "OC-768 Line", "STS-1 Path", "STS-3c Path", "STS-12c Path", "STS-48c Path", \
        "STS-192c Path", "STS-768c Path", "VT1.5 Path", "VT2 Path", "VT3 Path", "VT6 Path", "",    \
        "", "STM-0 Regen", "STM-1 Regen", "STM-4 Regen", "STM-16 Regen", "STM-64 Regen",           \
        "STM-256 Regen", "STM-0 Mux", "STM-1 Mux", "STM-4 Mux", "STM-16 Mux", "STM-64 Mux",        \
        "STM-256 Mux", "STM-0 Path", "STM-1 Path", "STM-4 Path", "STM-16 Path", "STM-64 Path",     \
        "STM-256 Path", "AU-3 Path", "AU-4 Path", "AU-4-4c Path", "AU-4-16c Path",                 \
        "AU-4-64c Path", "AU-4-256c Path", "TU11 Path", "TU12 Path", "TU2 Path", "TU3 Path"
constexpr auto kPmSignals =
    texttable::BothLanguages({"", "DS1", "E1", "DS3", "E3", "E4", SUI_PM_SIGNALS_AFTER_PDH});
constexpr auto kPmSignalsSdh =
    texttable::BothLanguages({"", "1.5M", "2M", "45M", "34M", "140M", SUI_PM_SIGNALS_AFTER_PDH});
#undef SUI_PM_SIGNALS_AFTER_PDH

} // namespace setting_report_texts

#define SUI_SETTING_TABLE(name, entries)                                                           \
    constinit const TextTable name {                                                               \
#name, setting_report_texts::entries, TextLayout::Bilingual                                \
    }

SUI_SETTING_TABLE(g_strLoopThroughNames, kLoopThrough.entries);
SUI_SETTING_TABLE(g_strDS1TerminationNames, kDs1Termination.entries);
SUI_SETTING_TABLE(g_strDS1BuildOutNames, kDs1BuildOut.entries);
SUI_SETTING_TABLE(g_strDS3TerminationNames, kDs3Termination.entries);
SUI_SETTING_TABLE(g_strDS3BuildOutNames, kDs3BuildOut.entries);
SUI_SETTING_TABLE(g_strE1TerminationNames, kE1Termination.entries);
SUI_SETTING_TABLE(g_strE1BuildOutNames, kE1BuildOut.entries);
SUI_SETTING_TABLE(g_strE3TerminationNames, kE3Termination.entries);
SUI_SETTING_TABLE(g_strE3BuildOutNames, kE3BuildOut.entries);
SUI_SETTING_TABLE(g_strElectricalTerminationNames, kElectricalTermination.entries);
SUI_SETTING_TABLE(g_strClockModeNames, kClockModes);
SUI_SETTING_TABLE(g_strBitsReferenceNames, kBitsReference.entries);
SUI_SETTING_TABLE(g_strSdhSyncStatusNames, kSdhSyncStatus.entries);
SUI_SETTING_TABLE(g_strOC3ModeNames, kOc3Modes.entries);
SUI_SETTING_TABLE(g_strSTSModeNames, kStsModes.entries);
SUI_SETTING_TABLE(g_strOC3TimeslotNames, kOc3Timeslots.entries);
SUI_SETTING_TABLE(g_strUnusedSTSContentNames, kUnusedStsContent.entries);
SUI_SETTING_TABLE(g_strSettingReportLabels, kSettingReportLabels);
SUI_SETTING_TABLE(g_strAU4ModeNames, kAu4Modes.entries);
SUI_SETTING_TABLE(g_strUnusedVC3ContentNames, kUnusedVc3Content.entries);
SUI_SETTING_TABLE(g_strVT15UnusedContentNames, kVt15Unused.entries);
SUI_SETTING_TABLE(g_strVC12UnusedContentNames, kVc12Unused.entries);
SUI_SETTING_TABLE(g_strVC11UnusedContentNames, kVc11Unused.entries);
SUI_SETTING_TABLE(g_strVT2UnusedContentNames, kVt2Unused.entries);
SUI_SETTING_TABLE(g_strPdhMuxUnusedContentNames, kPdhMuxUnused.entries);
SUI_SETTING_TABLE(g_strGroupNumberNames, kGroupNumbers.entries);
SUI_SETTING_TABLE(g_strMemberNumberNames, kMemberNumbers.entries);
SUI_SETTING_TABLE(g_strGridStateNames, kLoopThrough.entries);
SUI_SETTING_TABLE(g_strVTMuxTitleNames, kVtMuxTitles.entries);
SUI_SETTING_TABLE(g_strVTGroupLabelNames, kVtGroupLabels.entries);
SUI_SETTING_TABLE(g_strVTMemberLabelNames, kVtMemberLabels.entries);
SUI_SETTING_TABLE(g_strRtdEnableNames, kRtdEnable.entries);
SUI_SETTING_TABLE(g_strRtdRunNames, kRtdRun.entries);
SUI_SETTING_TABLE(g_strRtdModeNames, kRtdMode.entries);
SUI_SETTING_TABLE(g_strRtdStatusNames, kRtdStatus.entries);
SUI_SETTING_TABLE(g_strSdtCriterionNames, kSdtCriteria);
SUI_SETTING_TABLE(g_strSdtCriterionSdhNames, kSdtCriteriaSdh);
SUI_SETTING_TABLE(g_strTcmErrorNames, kTcmErrors.entries);
SUI_SETTING_TABLE(g_strEpmsInterfaceNames, kEpmsInterfaces.entries);
SUI_SETTING_TABLE(g_strEpmsInterfaceSdhNames, kEpmsInterfacesSdh.entries);
SUI_SETTING_TABLE(g_strPmSignalNames, kPmSignals.entries);
SUI_SETTING_TABLE(g_strPmSignalSdhNames, kPmSignalsSdh.entries);
#undef SUI_SETTING_TABLE

constinit const TextTable g_strM13GroupLabelNames{
    "g_strM13GroupLabelNames", setting_report_texts::kM13GroupLabels, TextLayout::MonoLingual};
constinit const TextTable g_strM13MemberLabelNames{
    "g_strM13MemberLabelNames", setting_report_texts::kM13MemberLabels, TextLayout::MonoLingual};

const TextTable g_strSTSTimeslotNames{"g_strSTSTimeslotNames",
                                      texttable::NumberRange(1, 192, TextLayout::Bilingual),
                                      TextLayout::Bilingual};
