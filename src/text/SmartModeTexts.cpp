/*
 * Supplies the display texts of a signal scan: families, interfaces and ports, progress and
 * outcome, path types, signal labels, sync messages, alarm names and legend captions. The text
 * arrays have internal linkage, and further down a TextTable wraps each one with a name string and
 * a layout. A text is picked by position alone, so the order of an array is a contract with
 * whatever code supplies the index. Bilingual arrays hold an English and a French element per
 * item, monolingual ones a single element. Where SONET and SDH wordings stand in separate arrays,
 * they share one item numbering.
 */
#include "src/text/SmartModeTexts.h"

namespace smart_mode_texts {

// Item k occupies elements 2k and 2k + 1, so the trailing numbers count items, not elements: item
// 2, "Both SONET/SDH", is elements 4 and 5. Items 3 to 5 repeat the pattern of 0 to 2 (one system,
// the other, both) for DSn and PDH. Keep every comma: adjacent string literals join silently,
// which would shift the texts after them.
constexpr const char* kScanFamilies[] = {
    "SONET",
    "SONET", // 0
    "SDH",
    "SDH", // 1
    "Both SONET/SDH",
    "Both SONET/SDH", // 2
    "DSn",
    "DSn", // 3
    "PDH",
    "PDH", // 4
    "Both DSn/PDH",
    "Both DSn/PDH", // 5
};

// One element per item, so the index is the element number. SONET and SDH names of the same line
// rate are separate items, as with "OC-3" at 3 and "STM-1" at 4; the index therefore carries the
// family as well as the rate.
constexpr const char* kScanInterfaceNames[] = {
    "STS-1",  // 0
    "STM-0e", // 1
    "STM-1e", // 2
    "OC-3",   // 3
    "STM-1",  // 4
    "OC-12",  // 5
    "STM-4",  // 6
    "OC-48",  // 7
    "STM-16", // 8
    "OC-192", // 9
    "STM-64", // 10
    "DS1",    // 11
    "E1",     // 12
    "DS3",    // 13
    "E3",     // 14
};

// Differs from kScanInterfaceNames only in items 11 to 14, where the PDH signals are named by
// rate: item 13 reads "45M" here and "DS3" there. A new interface has to go into both arrays at
// the same position.
constexpr const char* kScanInterfaceNamesSdh[] = {
    "STS-1",  // 0
    "STM-0e", // 1
    "STM-1e", // 2
    "OC-3",   // 3
    "STM-1",  // 4
    "OC-12",  // 5
    "STM-4",  // 6
    "OC-48",  // 7
    "STM-16", // 8
    "OC-192", // 9
    "STM-64", // 10
    "1.5M",   // 11
    "2M",     // 12
    "45M",    // 13
    "34M",    // 14
};

// Numbered by port, not by interface, so an interface index must not be used here: 3 is "OC-3"
// among the interfaces but "STS-1/STM-0/STM-1e" here. Item 6 covers two line rates in one port,
// while 4 and 5 name the same rates singly.
constexpr const char* kScanPortNames[] = {
    "All",                    // 0
    "DS1/E1",                 // 1
    "DS3/E3",                 // 2
    "STS-1/STM-0/STM-1e",     // 3
    "OC-3/STM-1",             // 4
    "OC-12/STM-4",            // 5
    "OC-12/STM-4/OC-3/STM-1", // 6
    "OC-48/STM-16",           // 7
    "OC-192/STM-64",          // 8
};

constexpr const char* kAllInterfaces[] = {
    "All Interfaces", "All Interfaces", // 0
};

// Items 0 and 1 are the resting states, 2 is the general running text and 3 to 5 name the kind of
// scan in progress. How a scan ended is worded separately in kScanResults.
constexpr const char* kScanStatus[] = {
    "Not Performed",
    "Not Performed", // 0
    "Performed",
    "Performed", // 1
    "Scanning",
    "Scanning", // 2
    "Performing Signal Scan",
    "Performing Signal Scan", // 3
    "Performing Tributary Scan",
    "Performing Tributary Scan", // 4
    "Performing Alarm Scan",
    "Performing Alarm Scan", // 5
};

// Item 0 is the only success; 1 to 6 each give a reason why the scan yielded no normal result.
// Zero therefore reads as "Successful", so a cleared result value is not a neutral one.
constexpr const char* kScanResults[] = {
    "Successful",         "Successful",         // 0
    "Canceled",           "Canceled",           // 1
    "No Signal",          "No Signal",          // 2
    "Unidentified",       "Unidentified",       // 3
    "Internal Error",     "Internal Error",     // 4
    "Change Mode",        "Change Mode",        // 5
    "Insufficient Power", "Insufficient Power", // 6
};

// The numbering is not that of kScanStatus: "Scanning" is 1 here and 2 there, so passing a value
// to the wrong table would show 1 as "Performed".
constexpr const char* kTraceScanStatus[] = {
    "Not Scanned", "Not Scanned", // 0
    "Scanning",    "Scanning",    // 1
    "Undefined",   "Undefined",   // 2
};

// SONET and SDH types share one numbering, so the index alone tells the system: 0 to 4 are SONET,
// 5 to 10 SDH, each running from the largest to the smallest. The final "?" stands for a type that
// is none of these and has to keep its index 11 if types are added.
constexpr const char* kHighOrderPathTypes[] = {
    "STS-192c", // 0
    "STS-48c",  // 1
    "STS-12c",  // 2
    "STS-3c",   // 3
    "STS-1",    // 4
    "AU-4-64c", // 5
    "AU-4-16c", // 6
    "AU-4-4c",  // 7
    "AU-4",     // 8
    "TUG-3",    // 9
    "AU-3",     // 10
    "?",        // 11
};

// Same scheme as the high order types: 0 to 3 SONET, 4 to 7 SDH, sizes descending, then "?". The
// unknown item is 8 here and 11 there, so the two need different index values for it.
constexpr const char* kLowOrderPathTypes[] = {
    "VT6",   // 0
    "VT3",   // 1
    "VT2",   // 2
    "VT1.5", // 3
    "TU-3",  // 4
    "TU-2",  // 5
    "TU-12", // 6
    "TU-11", // 7
    "?",     // 8
};

constexpr const char* kPathListColumns[] = {
    "STS-n Number",
    "STS-n Number", // 0
    "VT-n Number",
    "VT-n Number", // 1
    "Section Trace (J0)",
    "Section Trace (J0)", // 2
    "Path Trace (J1)",
    "Path Trace (J1)", // 3
    "VT Path Trace (J2)",
    "VT Path Trace (J2)", // 4
    "Sync. Message (S1)",
    "Sync. Message (S1)", // 5
    "Path Signal Label (C2)",
    "Path Signal Label (C2)", // 6
    "VT Signal Label (V5, b5-7)",
    "VT Signal Label (V5, b5-7)", // 7
};

// Column for column the SDH wording of kPathListColumns; only item 5, the S1 column, reads the
// same in both.
constexpr const char* kPathListColumnsSdh[] = {
    "High Order Number",          "High Order Number",          // 0
    "Low Order Number",           "Low Order Number",           // 1
    "Regen. Section Trace (J0)",  "Regen. Section Trace (J0)",  // 2
    "HO Path Trace (J1)",         "HO Path Trace (J1)",         // 3
    "LO Path Trace (J2)",         "LO Path Trace (J2)",         // 4
    "Sync. Message (S1)",         "Sync. Message (S1)",         // 5
    "HO Signal Label (C2)",       "HO Signal Label (C2)",       // 6
    "LO Signal Label (V5, b5-7)", "LO Signal Label (V5, b5-7)", // 7
};

// A TU-3 carries its own J1 and C2 bytes where smaller tributaries use J2 and V5. These are thus
// the TU-3 forms of columns 4 and 7 of kPathListColumnsSdh, renumbered: 4 becomes 0 and 7 becomes
// 1.
constexpr const char* kTu3PathColumnsSdh[] = {
    "LO Path Trace (J1)", "LO Path Trace (J1)",     // 0
    "LO Signal Label (C2)", "LO Signal Label (C2)", // 1
};

// The items are packed and are not raw C2 values beyond the first few: ATM is C2 value 0x13 but
// item 6 here. A received byte has to be mapped to an item first, with "Undefined" at 11 for
// values that match no other item.
constexpr const char* kPathSignalLabelsSonet[] = {
    "Unequipped",   "Unequipped",   // 0
    "Equipped",     "Equipped",     // 1
    "VT Structure", "VT Structure", // 2
    "Locked VT",    "Locked VT",    // 3
    "Async DS3",    "Async DS3",    // 4
    "Async E4",     "Async E4",     // 5
    "ATM",          "ATM",          // 6
    "DQDB",         "DQDB",         // 7
    "FDDI",         "FDDI",         // 8
    "HDLC",         "HDLC",         // 9
    "O.181",        "O.181",        // 10
    "Undefined",    "Undefined",    // 11
};

// Only items 2 to 4 differ from the SONET array. Item 4 names both DS3 and E3 because SDH uses one
// label code for either signal.
constexpr const char* kPathSignalLabelsSdh[] = {
    "Unequipped",    "Unequipped",    // 0
    "Equipped",      "Equipped",      // 1
    "TUG Structure", "TUG Structure", // 2
    "Locked TU",     "Locked TU",     // 3
    "Async DS3/E3",  "Async DS3/E3",  // 4
    "Async E4",      "Async E4",      // 5
    "ATM",           "ATM",           // 6
    "DQDB",          "DQDB",          // 7
    "FDDI",          "FDDI",          // 8
    "HDLC",          "HDLC",          // 9
    "O.181",         "O.181",         // 10
    "Undefined",     "Undefined",     // 11
};

// Same as kPathSignalLabelsSdh except for items 4 and 5, which give the bit rates instead of the
// DS3, E3 and E4 names.
constexpr const char* kPathSignalLabelsSdhRates[] = {
    "Unequipped",    "Unequipped",    // 0
    "Equipped",      "Equipped",      // 1
    "TUG Structure", "TUG Structure", // 2
    "Locked TU",     "Locked TU",     // 3
    "Async 45M/34M", "Async 45M/34M", // 4
    "Async 140M",    "Async 140M",    // 5
    "ATM",           "ATM",           // 6
    "DQDB",          "DQDB",          // 7
    "FDDI",          "FDDI",          // 8
    "HDLC",          "HDLC",          // 9
    "O.181",         "O.181",         // 10
    "Undefined",     "Undefined",     // 11
};

// Indexed by the four-bit message in the low half of S1, hence exactly 16 items: S1 of 0x0A gives
// item 10, "Stratum 3". The "Undefined" rows hold the places of unused codes, and removing one
// would misname the codes above it.
constexpr const char* kSyncStatusSonet[] = {
    "Unknown",      "Unknown",      // 0
    "Stratum 1",    "Stratum 1",    // 1
    "Undefined",    "Undefined",    // 2
    "Undefined",    "Undefined",    // 3
    "Transit Node", "Transit Node", // 4
    "Undefined",    "Undefined",    // 5
    "Undefined",    "Undefined",    // 6
    "Stratum 2",    "Stratum 2",    // 7
    "Undefined",    "Undefined",    // 8
    "Undefined",    "Undefined",    // 9
    "Stratum 3",    "Stratum 3",    // 10
    "Undefined",    "Undefined",    // 11
    "Min Clock",    "Min Clock",    // 12
    "Stratum 3E",   "Stratum 3E",   // 13
    "Network",      "Network",      // 14
    "Do Not Use",   "Do Not Use",   // 15
};

// The same four-bit code means something else in SDH: 10 is "Reserved" here but "Stratum 3" in
// SONET, and 11 is "SETS" here but "Undefined" there. The array has to be chosen by the line's
// system; only 0, 4 and 15 have a similar sense in both.
constexpr const char* kSyncStatusSdh[] = {
    "Unknown",       "Unknown",       // 0
    "Reserved",      "Reserved",      // 1
    "G.811",         "G.811",         // 2
    "Reserved",      "Reserved",      // 3
    "G.812 Transit", "G.812 Transit", // 4
    "Reserved",      "Reserved",      // 5
    "Reserved",      "Reserved",      // 6
    "Reserved",      "Reserved",      // 7
    "G.812 Local",   "G.812 Local",   // 8
    "Reserved",      "Reserved",      // 9
    "Reserved",      "Reserved",      // 10
    "SETS",          "SETS",          // 11
    "Reserved",      "Reserved",      // 12
    "Reserved",      "Reserved",      // 13
    "Reserved",      "Reserved",      // 14
    "Do Not Use",    "Do Not Use",    // 15
};

// Indexed by the three label bits of V5, b5-7, where bit 1 is the most significant. The index is
// (V5 >> 1) & 7: a V5 of 0x04 gives 2, "Async". Eight items cover each possible value.
constexpr const char* kLowOrderSignalLabelsSonet[] = {
    "Unequipped", "Unequipped", // 0
    "Equipped",   "Equipped",   // 1
    "Async",      "Async",      // 2
    "Bit Sync",   "Bit Sync",   // 3
    "Byte Sync",  "Byte Sync",  // 4
    "Unassigned", "Unassigned", // 5
    "Unassigned", "Unassigned", // 6
    "Unassigned", "Unassigned", // 7
};

// Items 0 to 4 match the SONET array; 5 to 7 differ, so code 7 reads "VC-AIS" here and
// "Unassigned" there.
constexpr const char* kLowOrderSignalLabelsSdh[] = {
    "Unequipped", "Unequipped", // 0
    "Equipped",   "Equipped",   // 1
    "Async",      "Async",      // 2
    "Bit Sync",   "Bit Sync",   // 3
    "Byte Sync",  "Byte Sync",  // 4
    "Reserved",   "Reserved",   // 5
    "O.181 Test", "O.181 Test", // 6
    "VC-AIS",     "VC-AIS",     // 7
};

// Items 0 to 3 are alarms, 4 to 6 error counts and 7 the frequency.
constexpr const char* kSectionAlarmNames[] = {
    "LOS",       "LOS",       // 0
    "LOF",       "LOF",       // 1
    "AIS-L",     "AIS-L",     // 2
    "RDI-L",     "RDI-L",     // 3
    "B1",        "B1",        // 4
    "B2",        "B2",        // 5
    "REI-L",     "REI-L",     // 6
    "Frequency", "Frequency", // 7
};

// Items 2, 3 and 6 take the multiplex section names. The accented letter in item 7 is outside
// ASCII, so its bytes depend on the encoding used to read and compile this source.
constexpr const char* kSectionAlarmNamesSdh[] = {
    "LOS",       "LOS",       // 0
    "LOF",       "LOF",       // 1
    "MS-AIS",    "MS-AIS",    // 2
    "MS-RDI",    "MS-RDI",    // 3
    "B1",        "B1",        // 4
    "B2",        "B2",        // 5
    "MS-REI",    "MS-REI",    // 6
    "Frequency", "Fréquence", // 7
};

// Alarms come first (0 to 3), then the errors B3 and REI-P.
constexpr const char* kPathAlarmNames[] = {
    "AIS-P", "AIS-P", // 0
    "LOP-P", "LOP-P", // 1
    "RDI-P", "RDI-P", // 2
    "LOM",   "LOM",   // 3
    "B3",    "B3",    // 4
    "REI-P", "REI-P", // 5
};

constexpr const char* kPathAlarmNamesSdh[] = {
    "AU-AIS", "AU-AIS", // 0
    "AU-LOP", "AU-LOP", // 1
    "HP-RDI", "HP-RDI", // 2
    "H4-LOM", "H4-LOM", // 3
    "B3",     "B3",     // 4
    "HP-REI", "HP-REI", // 5
};

// Items 0 to 3 are alarms and 4 and 5 errors, as in the path array, but item 3 is a remote failure
// here and a loss of multiframe there.
constexpr const char* kVtAlarmNames[] = {
    "AIS-V", "AIS-V", // 0
    "LOP-V", "LOP-V", // 1
    "RDI-V", "RDI-V", // 2
    "RFI-V", "RFI-V", // 3
    "BIP-V", "BIP-V", // 4
    "REI-V", "REI-V", // 5
};

constexpr const char* kVtAlarmNamesSdh[] = {
    "TU-AIS", "TU-AIS", // 0
    "TU-LOP", "TU-LOP", // 1
    "LP-RDI", "LP-RDI", // 2
    "LP-RFI", "LP-RFI", // 3
    "LP-BIP", "LP-BIP", // 4
    "LP-REI", "LP-REI", // 5
};

constexpr const char* kLegendCaption[] = {
    "Legend", "Legende", // 0
};

// Items 17 to 19 repeat 14 to 16 in the same order for the children of a high order path, so a
// child caption is its own caption plus 3: "History Alarm" is 15 and "HOP Child Hist. Alarm" 18.
constexpr const char* kSmartModeLegendCaptions[] = {
    "Smart Mode Legend",
    "Smart Mode Legend", // 0
    "Smart Mode page layout",
    "Smart Mode page layout", // 1
    "Interface",
    "Interface", // 2
    "SONET/SDH Mapping",
    "SONET/SDH Mapping", // 3
    "Tributary Mapping",
    "Tributary Mapping", // 4
    "Type",
    "Type", // 5
    "Path",
    "path", // 6
    "Event Indicators",
    "Event Indicators", // 7
    "Scanned Timeslot",
    "Scanned Timeslot", // 8
    "Selected Timeslot",
    "Selected Timeslot", // 9
    "Structured Payload",
    "Structured Payload", // 10
    "Unidentified",
    "Unidentified", // 11
    "?",
    "?", // 12
    "Color codes",
    "Color codes", // 13
    "Current Alarm",
    "Current Alarm", // 14
    "History Alarm",
    "History Alarm", // 15
    "Pointer Adjustment",
    "Pointer Adjustment", // 16
    "HOP Child Cur. Alarm",
    "HOP Child Cur. Alarm", // 17
    "HOP Child Hist. Alarm",
    "HOP Child Hist. Alarm", // 18
    "HOP Child Ptr Adj.",
    "HOP Child Ptr Adj.", // 19
    "Unequipped",
    "Unequipped", // 20
    "No Alarm/Error",
    "No Alarm/Error", // 21
    "( highest priority )",
    "( highest priority )", // 22
    "( lowest priority )",
    "( lowest priority )", // 23
    "( italic )",
    "( italic )", // 24
    "( underlined )",
    "( underlined )", // 25
    "( white label )",
    "( white label )", // 26
    "Close",
    "Close", // 27
};

} // namespace smart_mode_texts

// constinit makes the compiler reject any initializer that would need run-time code, so these
// tables are ready before dynamic initialization starts in any source file. The quoted name is a
// plain string that a rename of the variable does not update.
constinit const TextTable g_strScanFamilies{"g_strScanFamilies", smart_mode_texts::kScanFamilies,
                                            TextLayout::Bilingual};
// The layout has to agree with the array. Read as pairs, this one would give item 1 as "STM-1e"
// with "OC-3" as its French text.
constinit const TextTable g_strScanInterfaceNames{
    "g_strScanInterfaceNames", smart_mode_texts::kScanInterfaceNames, TextLayout::MonoLingual};
constinit const TextTable g_strScanInterfaceNamesSdh{"g_strScanInterfaceNamesSdh",
                                                     smart_mode_texts::kScanInterfaceNamesSdh,
                                                     TextLayout::MonoLingual};
constinit const TextTable g_strScanPortNames{"g_strScanPortNames", smart_mode_texts::kScanPortNames,
                                             TextLayout::MonoLingual};
constinit const TextTable g_strAllInterfaces{"g_strAllInterfaces", smart_mode_texts::kAllInterfaces,
                                             TextLayout::Bilingual};
constinit const TextTable g_strScanStatus{"g_strScanStatus", smart_mode_texts::kScanStatus,
                                          TextLayout::Bilingual};
constinit const TextTable g_strScanResults{"g_strScanResults", smart_mode_texts::kScanResults,
                                           TextLayout::Bilingual};
constinit const TextTable g_strTraceScanStatus{
    "g_strTraceScanStatus", smart_mode_texts::kTraceScanStatus, TextLayout::Bilingual};
constinit const TextTable g_strHighOrderPathTypes{
    "g_strHighOrderPathTypes", smart_mode_texts::kHighOrderPathTypes, TextLayout::MonoLingual};
constinit const TextTable g_strLowOrderPathTypes{
    "g_strLowOrderPathTypes", smart_mode_texts::kLowOrderPathTypes, TextLayout::MonoLingual};
constinit const TextTable g_strPathListColumns{
    "g_strPathListColumns", smart_mode_texts::kPathListColumns, TextLayout::Bilingual};
constinit const TextTable g_strPathListColumnsSdh{
    "g_strPathListColumnsSdh", smart_mode_texts::kPathListColumnsSdh, TextLayout::Bilingual};
constinit const TextTable g_strTu3PathColumnsSdh{
    "g_strTu3PathColumnsSdh", smart_mode_texts::kTu3PathColumnsSdh, TextLayout::Bilingual};
constinit const TextTable g_strPathSignalLabelsSonet{
    "g_strPathSignalLabelsSonet", smart_mode_texts::kPathSignalLabelsSonet, TextLayout::Bilingual};
constinit const TextTable g_strPathSignalLabelsSdh{
    "g_strPathSignalLabelsSdh", smart_mode_texts::kPathSignalLabelsSdh, TextLayout::Bilingual};
constinit const TextTable g_strPathSignalLabelsSdhRates{"g_strPathSignalLabelsSdhRates",
                                                        smart_mode_texts::kPathSignalLabelsSdhRates,
                                                        TextLayout::Bilingual};
constinit const TextTable g_strSyncStatusSonet{
    "g_strSyncStatusSonet", smart_mode_texts::kSyncStatusSonet, TextLayout::Bilingual};
constinit const TextTable g_strSyncStatusSdh{"g_strSyncStatusSdh", smart_mode_texts::kSyncStatusSdh,
                                             TextLayout::Bilingual};
constinit const TextTable g_strLowOrderSignalLabelsSonet{
    "g_strLowOrderSignalLabelsSonet", smart_mode_texts::kLowOrderSignalLabelsSonet,
    TextLayout::Bilingual};
constinit const TextTable g_strLowOrderSignalLabelsSdh{"g_strLowOrderSignalLabelsSdh",
                                                       smart_mode_texts::kLowOrderSignalLabelsSdh,
                                                       TextLayout::Bilingual};
constinit const TextTable g_strSectionAlarmNames{
    "g_strSectionAlarmNames", smart_mode_texts::kSectionAlarmNames, TextLayout::Bilingual};
constinit const TextTable g_strSectionAlarmNamesSdh{
    "g_strSectionAlarmNamesSdh", smart_mode_texts::kSectionAlarmNamesSdh, TextLayout::Bilingual};
constinit const TextTable g_strPathAlarmNames{
    "g_strPathAlarmNames", smart_mode_texts::kPathAlarmNames, TextLayout::Bilingual};
constinit const TextTable g_strPathAlarmNamesSdh{
    "g_strPathAlarmNamesSdh", smart_mode_texts::kPathAlarmNamesSdh, TextLayout::Bilingual};
constinit const TextTable g_strVtAlarmNames{"g_strVtAlarmNames", smart_mode_texts::kVtAlarmNames,
                                            TextLayout::Bilingual};
constinit const TextTable g_strVtAlarmNamesSdh{
    "g_strVtAlarmNamesSdh", smart_mode_texts::kVtAlarmNamesSdh, TextLayout::Bilingual};
constinit const TextTable g_strLegendCaption{"g_strLegendCaption", smart_mode_texts::kLegendCaption,
                                             TextLayout::Bilingual};
constinit const TextTable g_strSmartModeLegendCaptions{"g_strSmartModeLegendCaptions",
                                                       smart_mode_texts::kSmartModeLegendCaptions,
                                                       TextLayout::Bilingual};
