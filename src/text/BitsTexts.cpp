/*
 * Holds the names and captions for the external clock connector and for the pulse mask and power
 * screens, and picks the lists that depend on a choice made there. Most arrays hold string pairs,
 * the two interface type arrays a single string for each item. BitsTerminationTable goes from an
 * interface type to a whole table, while PulseMaskStandardIds goes from a signal to a list of
 * items within one table. Both answer an unknown number with a null pointer, which callers must
 * check before use.
 */
#include "src/text/BitsTexts.h"

#include "src/text/TextBuilders.h"

#include <iterator>

namespace bits_texts {

// clang-format off
constexpr const char* kBitsFraming[] = {
    "Unframed", "Unframed",
    "SF", "SF",
    "ESF", "ESF",
    "PCM30", "PCM30",
    "PCM30 CRC-4", "PCM30 CRC-4",
    "PCM31", "PCM31",
    "PCM31 CRC-4", "PCM31 CRC-4",
};

// B8ZS is the zero substitution code of T1 lines and HDB3 that of E1 lines, while AMI is usable on
// both.
constexpr const char* kBitsLineCoding[] = {
    "AMI", "AMI",
    "B8ZS", "B8ZS",
    "HDB3", "HDB3",
};

// The three termination tables share the order bridge, terminated, monitor, so an item number
// keeps its meaning when the interface type changes. Only the name of the monitor item differs
// here.
constexpr const char* kBitsTerminationT1[] = {
    "Bridge", "Bridge",
    "Term", "Term",
    "DSX-MON", "DSX-MON",
};

constexpr const char* kBitsTerminationE1[] = {
    "Bridge", "Bridge",
    "Term", "Term",
    "MONITOR", "MONITOR",
};

constexpr const char* kBitsTermination2MHz[] = {
    "Bridge", "Bridge",
    "Term", "Term",
    "MONITOR", "MONITOR",
};

// The second string of each pair is French and holds accented letters, so the encoding of the file
// must be kept when it is edited.
constexpr const char* kBitsConfigCaptions[] = {
    "Ext. Clock Interface Configuration", "Configuration de l'interface Horloge Ext.",
    "Framing", "Trame",
    "Line Coding", "Codage de ligne",
    "Rx Termination", "Arrêt de Rx",
    "LoopThrough", "Réalimentation Physique",
    "Default", "Défaut",
    "Close", "Fermer",
};

// The SONET and SDH versions list the same thirteen sources in the same order, so a stored item
// number stays valid when the naming changes.
constexpr const char* kBitsTimingSourceSonet[] = {
    "Off", "Off",
    "Ext. Clock", "Horloge Ext.",
    "Internal", "Internal",
    "DS1", "DS1",
    "DS3", "DS3",
    "STS-1", "STS-1",
    "Optical Interface", "Optical Interface",
    "E1", "E1",
    "E3", "E3",
    "E4", "E4",
    "STM-1e", "STM-1e",
    "STM-0e", "STM-0e",
    "STM-N", "STM-N",
};

// Only items 3, 4, 7, 8 and 9 differ from the SONET table, naming the signal by its rate: DS1
// becomes 1.5M and E4 becomes 140M.
constexpr const char* kBitsTimingSourceSdh[] = {
    "Off", "Off",
    "Ext. Clock", "Horloge Ext.",
    "Internal", "Internal",
    "1.5M", "1.5M",
    "45M", "45M",
    "STS-1", "STS-1",
    "Optical Interface", "Optical Interface",
    "2M", "2M",
    "34M", "34M",
    "140M", "140M",
    "STM-1e", "STM-1e",
    "STM-0e", "STM-0e",
    "STM-N", "STM-N",
};

// One string for each item, so the table below must use the MonoLingual layout. The order T1, E1,
// 2 MHz is what BitsTerminationTable expects as its interface type.
constexpr const char* kBitsInterfaceTypeSonet[] = {
    "T1",
    "E1",
    "2MHz (TRIG)",
};

constexpr const char* kBitsInterfaceTypeSdh[] = {
    "1.5M",
    "2M",
    "2MHz (TRIG)",
};

// Some names occur more than once, such as "ITU-T G.703" as items 2, 4 and 8. The item number, not
// the text, tells them apart, so merging equal names or searching by text would break the ids in
// PulseMaskStandardIds.
constexpr const char* kPulseMaskStandards[] = {
    "Telcordia GR-499", "Telcordia GR-499",
    "ANSI T1.102", "ANSI T1.102",
    "ITU-T G.703", "ITU-T G.703",
    "Telcordia GR-253", "Telcordia GR-253",
    "ITU-T G.703", "ITU-T G.703",
    "ITU-T G.703 Sync. Interface", "ITU-T G.703 Sync. Interface",
    "Telcordia GR-499", "Telcordia GR-499",
    "ANSI T1.102", "ANSI T1.102",
    "ITU-T G.703", "ITU-T G.703",
};

constexpr const char* kPulseMaskCaptions[] = {
    "Standard", "Standard",
    "Activate Pulse Mask", "Activate Pulse Mask",
    "Test Result", "Test Result",
    "Pulse Level", "Pulse Level",
    "Total Waveform", "Total Waveform",
    "Failded Waveform", "Failded Waveform",
    "Overshoot", "Overshoot",
    "Undershoot", "Undershoot",
    "Rise Time", "Rise Time",
    "Fall Time", "Fall Time",
    "Polygone 1", "Polygone 1",
    "Polygone 2", "Polygone 2",
    "Tolerance", "Tolerance",
    "+ Pulse", "+ Pulse",
    "- Pulse", "- Pulse",
    "Load", "Load",
    "Save", "Save",
    "Print", "Print",
    "TX Pattern", "TX Pattern",
};

constexpr const char* kPowerScreenPatterns[] = {
    "Pulse Mask 1010", "Pulse Mask 1010",
    "Power 1111", "Power 1111",
};

// Differs from kPowerScreenPatterns in item 1 only, where the DS3 power pattern is the C-bit blue
// signal instead of all ones.
constexpr const char* kDs3PowerScreenPatterns[] = {
    "Pulse Mask 1010", "Pulse Mask 1010",
    "Power C-Bit Blue", "Power C-Bit Blue",
};
// clang-format on

} // namespace bits_texts

constinit const TextTable g_strBitsFraming{"g_strBitsFraming", bits_texts::kBitsFraming,
                                           TextLayout::Bilingual};
constinit const TextTable g_strBitsLineCoding{"g_strBitsLineCoding", bits_texts::kBitsLineCoding,
                                              TextLayout::Bilingual};
constinit const TextTable g_strBitsTerminationT1{
    "g_strBitsTerminationT1", bits_texts::kBitsTerminationT1, TextLayout::Bilingual};
constinit const TextTable g_strBitsTerminationE1{
    "g_strBitsTerminationE1", bits_texts::kBitsTerminationE1, TextLayout::Bilingual};
constinit const TextTable g_strBitsTermination2MHz{
    "g_strBitsTermination2MHz", bits_texts::kBitsTermination2MHz, TextLayout::Bilingual};
constinit const TextTable g_strBitsConfigCaptions{
    "g_strBitsConfigCaptions", bits_texts::kBitsConfigCaptions, TextLayout::Bilingual};
constinit const TextTable g_strBitsTimingSourceSonet{
    "g_strBitsTimingSourceSonet", bits_texts::kBitsTimingSourceSonet, TextLayout::Bilingual};
constinit const TextTable g_strBitsTimingSourceSdh{
    "g_strBitsTimingSourceSdh", bits_texts::kBitsTimingSourceSdh, TextLayout::Bilingual};
// Read as Bilingual, this array would pair "T1" with "E1" as one item, so its layout has to stay
// MonoLingual.
constinit const TextTable g_strBitsInterfaceTypeSonet{
    "g_strBitsInterfaceTypeSonet", bits_texts::kBitsInterfaceTypeSonet, TextLayout::MonoLingual};
constinit const TextTable g_strBitsInterfaceTypeSdh{
    "g_strBitsInterfaceTypeSdh", bits_texts::kBitsInterfaceTypeSdh, TextLayout::MonoLingual};
// Built from the SONET-wording table, which is defined above it in this file.
const TextTable g_strBitsInterfaceType{"g_strBitsInterfaceType",
                                       texttable::BilingualFromMono(g_strBitsInterfaceTypeSonet),
                                       TextLayout::Bilingual};
constinit const TextTable g_strPulseMaskStandards{
    "g_strPulseMaskStandards", bits_texts::kPulseMaskStandards, TextLayout::Bilingual};
constinit const TextTable g_strPulseMaskCaptions{
    "g_strPulseMaskCaptions", bits_texts::kPulseMaskCaptions, TextLayout::Bilingual};
constinit const TextTable g_strPowerScreenPatterns{
    "g_strPowerScreenPatterns", bits_texts::kPowerScreenPatterns, TextLayout::Bilingual};
constinit const TextTable g_strDs3PowerScreenPatterns{
    "g_strDs3PowerScreenPatterns", bits_texts::kDs3PowerScreenPatterns, TextLayout::Bilingual};

// Returns the address of a global table, so the caller doesn't own it and must not delete it.
const TextTable* BitsTerminationTable(int interfaceType) {
    switch (interfaceType) {
    case 0:
        return &g_strBitsTerminationT1;
    case 1:
        return &g_strBitsTerminationE1;
    case 2:
        return &g_strBitsTermination2MHz;
    default:
        return nullptr;
    }
}

// The row is the signal and the entries are items of g_strPulseMaskStandards. Signal 2, for
// example, gets 3 and 1: "Telcordia GR-253", then "ANSI T1.102".
const std::int32_t* PulseMaskStandardIds(int signal) {
    // Rows shorter than four are filled with zeros after the end mark, and 0 is also a real item,
    // so a reader must stop at kTextIdListEnd. A row with four standards would need a wider array.
    // Signal 3 has an empty list, which isn't the same as the null pointer for an unknown signal.
    static constexpr std::int32_t kLists[][4] = {
        {0, 1, 2, kTextIdListEnd}, {0, 1, 2, kTextIdListEnd}, {3, 1, kTextIdListEnd},
        {kTextIdListEnd},          {4, 6, 7, kTextIdListEnd}, {8, kTextIdListEnd},
    };
    // The upper limit comes from the number of rows, so adding a row extends the accepted range
    // without a change here.
    if (signal < 0 || signal >= static_cast<int>(std::size(kLists))) {
        return nullptr;
    }
    return kLists[signal];
}
