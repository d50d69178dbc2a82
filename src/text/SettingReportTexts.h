#pragma once
// Value names, labels and titles of the setting and summary report: the connector, optical and
// multiplex settings, round-trip delay and service disruption, TCM, the EPMS results block and the
// environment alarm section. Bilingual unless noted; where the French text is not given it reads
// as the English one.

#include "src/text/TextTable.h"
#include "src/text/ToolsPageTexts.h"

// Connector settings: value names by record byte.
extern const TextTable g_strLoopThroughNames;           // "On", "Off"
extern const TextTable g_strDS1TerminationNames;        // "Bridge", "Term", "DSX-MON"
extern const TextTable g_strDS1BuildOutNames;           // nine reach and level texts
extern const TextTable g_strDS3TerminationNames;        // "Term", "DSX-MON"
extern const TextTable g_strDS3BuildOutNames;           // "HIGH", "DSX", "LOW" (also electrical)
extern const TextTable g_strE1TerminationNames;         // "Bridge", "Term", "Monitor"
extern const TextTable g_strE1BuildOutNames;            // "NORMAL", "HIGH"
extern const TextTable g_strE3TerminationNames;         // "Term", "Monitor"
extern const TextTable g_strE3BuildOutNames;            // "HIGH", "NORMAL", "LOW"
extern const TextTable g_strElectricalTerminationNames; // "Term", "MON"
extern const TextTable g_strClockModeNames;             // "Internal", "Loop Timed", "Ext. Clock"
extern const TextTable g_strBitsReferenceNames;         // "T1", "E1", "2MHz (TRIG)"
extern const TextTable g_strSdhSyncStatusNames;         // the S1 texts of an SDH line

// Optical interface and STS multiplex settings.
extern const TextTable g_strOC3ModeNames;          // "STS-1", "STS-3c"
extern const TextTable g_strSTSModeNames;          // "STS-1" ... "STS-192c"
extern const TextTable g_strOC3TimeslotNames;      // "1" to "3"
extern const TextTable g_strSTSTimeslotNames;      // "1" to "192"
extern const TextTable g_strUnusedSTSContentNames; // four contents
// Item 0 "1310 nm Laser Control", 1 "1550 nm Laser Control", 2 to 5 the STS-3, STS-12, STS-48
// and STS-192 multiplex titles, 6 "M13 MUX Configuration", 7 "E34 MUX Configuration", 8 "E13 MUX
// Configuration", 9 "Used Timeslot", 10 "Frequency", 11 "Offset Min.", 12 "Offset Max.".
extern const TextTable g_strSettingReportLabels;

// Multiplex settings.
extern const TextTable g_strAU4ModeNames;          // "AU-3" ... "AU-4-64c"
extern const TextTable g_strUnusedVC3ContentNames; // four contents
// The unused timeslot contents of a VT or VC kind: VT1.5, VC-12, VC-11, VT2.
extern const TextTable g_strVT15UnusedContentNames;
extern const TextTable g_strVC12UnusedContentNames;
extern const TextTable g_strVC11UnusedContentNames;
extern const TextTable g_strVT2UnusedContentNames;
// "All Ones Unframed (AIS)", "All Zeros Unframed", "Duplicate of Used Timeslot" (M13, E13, E34).
extern const TextTable g_strPdhMuxUnusedContentNames;
extern const TextTable g_strGroupNumberNames;  // "1" to "7" (VT groups, DS2)
extern const TextTable g_strMemberNumberNames; // "1" to "4" (VT members, M13 members)
extern const TextTable g_strGridStateNames;    // "On", "Off"
// By VT kind (0 VT1.5, 1 VC-12, 2 VC-11, 3 VT2): the title, the group and member labels.
extern const TextTable g_strVTMuxTitleNames;
extern const TextTable g_strVTGroupLabelNames;
extern const TextTable g_strVTMemberLabelNames;
// One language, by M13 mode + 3 when the naming is SDH.
extern const TextTable g_strM13GroupLabelNames;
extern const TextTable g_strM13MemberLabelNames;

// Round-trip delay and service disruption.
extern const TextTable g_strRtdEnableNames; // "Off", "On"
extern const TextTable g_strRtdRunNames;    // "Stop", "Start"
extern const TextTable g_strRtdModeNames;   // "Manual", "Continuous"
extern const TextTable g_strRtdStatusNames; // "Ready", "Running", "Failed", "Successful"
// 19 criteria, each padded to 19 characters, in the SONET and PDH wording and in the SDH wording.
extern const TextTable g_strSdtCriterionNames;
extern const TextTable g_strSdtCriterionSdhNames;

// Tandem connection monitoring.
extern const TextTable g_strTcmErrorNames; // "n/a", "TC-IEC", "TC-BIP", "TC-REI", "OEI", "TC-VIOL"

// EPMS results block.
// Interface codes 0 to 20, in the SONET/PDH wording and with the SDH rate names.
extern const TextTable g_strEpmsInterfaceNames;
extern const TextTable g_strEpmsInterfaceSdhNames;
// Signal index 0 to 60 (index n + 1 names signal-type bit n), PDH and SDH names of the PDH rates.
extern const TextTable g_strPmSignalNames;
extern const TextTable g_strPmSignalSdhNames;

// Environment alarm section.
// The environment alarm texts are the tools page's own tables.
inline const TextTable& g_strAlarmCauseNames = g_astrProbableCauses;     // 58, padded to 41
inline const TextTable& g_strAlarmSeverityNames = g_astrAlarmSeverities; // 7, padded to 19
inline const TextTable& g_strContactPolarityNames = g_astrContactStates; // 3, padded to 19
inline const TextTable& g_strRelayModeNames = g_astrRelayModes;          // "Invalid", ...
inline const TextTable& g_strRelaySeverityNames = g_astrSeverityNames;   // item k for bit k
