#pragma once
// Texts of the Smart Mode scan: families, interfaces, states, path types and labels, alarm names
// and the legend.

#include "src/text/TextTable.h"

// The signal families that a Smart Mode scan covers, offered by the Smart Mode page; item n is
// family choice n: SONET, SDH, both, DSn, PDH, both.
extern const TextTable g_strScanFamilies;

// The interfaces on which the Smart Mode scan runs, SONET wording; item n is scan interface code n
// (0 STS-1 to 10 STM-64, 11 DS1, 12 E1, 13 DS3, 14 E3). The Smart Mode page shows the interface of
// the scan, the path buttons name it, and the report prints it.
extern const TextTable g_strScanInterfaceNames;

// The SDH-wording twin of `g_strScanInterfaceNames`.
extern const TextTable g_strScanInterfaceNamesSdh;

// The interface ports of the scan; item n is port n: 0 every interface, then the signals each
// port serves, joined by "/" (1 DS1/E1 to 8 OC-192/STM-64).
extern const TextTable g_strScanPortNames;

// The text of the path-list entry that stands for all interfaces.
extern const TextTable g_strAllInterfaces;

// The state of the Smart Mode scan shown by the Smart Mode page and the report; item n is scan
// state n.
extern const TextTable g_strScanStatus;

// The outcome of the last Smart Mode scan; item n is result code n.
extern const TextTable g_strScanResults;

// The state of a path's trace or label in the path list: not scanned, scanning, undefined.
extern const TextTable g_strTraceScanStatus;

// The types of high-order path that the scan finds; item n is path type code n (concatenated STS
// and AU-4 levels, STS-1, AU-4, TUG-3, AU-3), item 11 "?" for an unknown type. The path buttons and
// the report name each high-order path by it.
extern const TextTable g_strHighOrderPathTypes;

// The types of low-order path that the scan finds; item n is path type code n (VT6, VT3, VT2,
// VT1.5, TU-3, TU-2, TU-12, TU-11), item 8 "?" for an unknown type.
extern const TextTable g_strLowOrderPathTypes;

// The column heads of the Smart Mode path lists and of the report's path tables, SONET wording:
// STS-n and VT-n numbers, the J0, J1 and J2 traces, the S1 synchronization message, the C2 path
// signal label and the V5 label.
extern const TextTable g_strPathListColumns;

// The SDH-wording twin of `g_strPathListColumns`.
extern const TextTable g_strPathListColumnsSdh;

// The trace and signal label heads of a TU-3 low-order path in SDH wording, which carries a J1
// trace and a C2 label: item 0 the trace, item 1 the label.
extern const TextTable g_strTu3PathColumnsSdh;

// The names of the high-order path signal labels (C2) that the path list shows, SONET wording.
extern const TextTable g_strPathSignalLabelsSonet;

// The names of the path signal labels in SDH wording with DS3/E3 naming.
extern const TextTable g_strPathSignalLabelsSdh;

// The names of the path signal labels in SDH wording with rate naming (45M/34M, 140M).
extern const TextTable g_strPathSignalLabelsSdhRates;

// The synchronization status messages carried in S1, SONET meaning; item n is the value n (0 to 15)
// of the S1 status bits.
extern const TextTable g_strSyncStatusSonet;

// The synchronization status messages carried in S1, SDH meaning; item n is the value n (0 to 15)
// of the S1 status bits.
extern const TextTable g_strSyncStatusSdh;

// The low-order signal labels carried in V5 bits 5 to 7, SONET meaning; item n is label value n (0
// to 7).
extern const TextTable g_strLowOrderSignalLabelsSonet;

// The low-order signal labels carried in V5 bits 5 to 7, SDH meaning; item n is label value n (0 to
// 7).
extern const TextTable g_strLowOrderSignalLabelsSdh;

// The labels of the alarm-scan indicators of the section and line level, SONET wording, in the
// order in which the Smart Mode page and the report show them: LOS, LOF, AIS-L, RDI-L, B1, B2,
// REI-L, frequency.
extern const TextTable g_strSectionAlarmNames;

// The SDH-wording twin of `g_strSectionAlarmNames`; item 7 reads "Fréquence" in French.
extern const TextTable g_strSectionAlarmNamesSdh;

// The labels of the alarm-scan indicators of the high-order path level, SONET wording, in the order
// in which the page and the report show them.
extern const TextTable g_strPathAlarmNames;

// The SDH-wording twin of `g_strPathAlarmNames`.
extern const TextTable g_strPathAlarmNamesSdh;

// The labels of the alarm-scan indicators of the low-order path level, SONET wording, in the order
// in which the page and the report show them.
extern const TextTable g_strVtAlarmNames;

// The SDH-wording twin of `g_strVtAlarmNames`.
extern const TextTable g_strVtAlarmNamesSdh;

// The caption of the Smart Mode page's legend button.
extern const TextTable g_strLegendCaption;

// The captions of the Smart Mode legend pop-up, in order: its title, the page-layout heading, the
// interface, SONET/SDH mapping and tributary mapping areas, type, path, event indicators, scanned
// and selected timeslot, structured payload, unidentified, "?", colour codes, current alarm,
// history alarm, pointer adjustment, the three high-order child indications, unequipped, no
// alarm/error, the priority notes and the text-style notes (italic, underlined, white label), and
// the close button. Item 6 reads "path" in French, in lower case.
extern const TextTable g_strSmartModeLegendCaptions;

// The legend pop-up's type table, which its layout places at compile time: one row per level from
// STS-192c down to VT1.5, columns SONET path, SDH path, SONET signal, SDH signal ("" where a family
// has no name at that level).
inline constexpr const char* kSmartModeLegendTypeCells[11][4] = {
    {"STS-192c", "AU-4-64c", "OC-192", "STM-64o"},
    {"STS-48c", "AU-4-16c", "OC-48", "STM-16o"},
    {"STS-12c", "AU-4-4c", "OC-12", "STM-4o"},
    {"STS-3c", "AU-4", "OC-3", "STM-1o"},
    {"STS-1", "AU-3", "", "STM-1e"},
    {"", "TUG-3", "STS-1", "STM-0"},
    {"", "VC-3", "", "140M (E4)"},
    {"VT6", "VC-2", "DS3", "45M"},
    {"VT3", "", "", "34M (E3)"},
    {"VT2", "VC-12", "", "2M (E1)"},
    {"VT1.5", "VC-11", "DS1", "1.5M"},
};
