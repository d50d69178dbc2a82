/*
 * Supplies the captions, value names and units of the measurement panels as constant tables, with
 * no logic of its own. Each array lists its texts in item order and a table defined further down
 * gives it a name and a layout. In the bilingual arrays an item is two neighbouring entries,
 * English then French, even where both read the same. Callers pick a text by item number, so the
 * order within an array is part of its contract and the trailing numbers mark it.
 */
#include "src/text/MeasurementTexts.h"

namespace measurement_texts {

// Code n is read from entries 2n and 2n+1, so code 5 takes entries 10 and 11, "DS3 AIS". The
// longest texts have 18 characters, which leaves at least one trailing blank in the fixed width of
// 19; a new text must be padded to the same width.
constexpr const char* kApsTriggers[] = {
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

// Items 1 to 10 name the level by its bit rate, so code 5 reads "45M AIS" here and "DS3 AIS" in
// the other wording. Item 0 and items 11 to 18 are identical in both arrays. The two must stay the
// same length and order, as the same trigger code indexes either.
constexpr const char* kApsTriggersSdh[] = {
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

// Items 9 and 10 are the two namings of one level, E4 and 140M, and both live in this array. For
// items 0 to 2 the other naming has an array of its own. Item 3 carries no level name and has a
// single wording.
constexpr const char* kSpareBitCaptions[] = {
    "2M Additional Bit",
    "2M Additional Bit", // 0
    "8M G.742 Bit 12",
    "8M G.742 Bit 12", // 1
    "34M G.751 Bit 12",
    "34M G.751 Bit 12", // 2
    "TS16 Frame 0 Bit 5, 7, 8",
    "TS16 Frame 0 Bit 5, 7, 8", // 3
    "Update Tx",
    "Update Tx", // 4
    "Default",
    "Default", // 5
    "Panel Config.",
    "Panel Config.", // 6
    "Transmit",
    "Transmit", // 7
    "Receive",
    "Receive", // 8
    "E4 G.751 Bit 14, 15, 16",
    "E4 G.751 Bit 14, 15, 16", // 9
    "140M G.751 Bit 14, 15, 16",
    "140M G.751 Bit 14, 15, 16", // 10
};

// Items line up with items 0 to 2 of the captions above: item 1 is "E2 G.742 Bit 12" here and "8M
// G.742 Bit 12" there. There is no item 3, so an index has to be limited to 0 to 2 before it is
// used on this table.
constexpr const char* kSpareBitNamesSonet[] = {
    "E1 Additional Bit", "E1 Additional Bit", // 0
    "E2 G.742 Bit 12",   "E2 G.742 Bit 12",   // 1
    "E3 G.751 Bit 12",   "E3 G.751 Bit 12",   // 2
};

// The slip captions are not contiguous: items 1 and 2 are the signed frame slips, while the plain
// "Frame Slip" is item 8, after the switch and the two loss captions. A loop over a range of items
// would therefore mix kinds.
constexpr const char* kTimingSlipCaptions[] = {
    "Pattern Slip",
    "Pattern Slip", // 0
    "Frame Slip +",
    "Frame Slip +", // 1
    "Frame Slip -",
    "Frame Slip -", // 2
    "Clock Slip",
    "Clock Slip", // 3
    "Bit Count Of Last Pattern Slip",
    "Bit Count Of Last Pattern Slip", // 4
    "Enable Clock Slip",
    "Enable Clock Slip", // 5
    "LOS",
    "LOS", // 6
    "LOR",
    "LOR", // 7
    "Frame Slip",
    "Frame Slip", // 8
};

// Items 0 to 3 are the delay figures in the order last, minimum, maximum, average. The unit is a
// separate item, 10, so it can be placed beside a figure without being part of its caption.
constexpr const char* kRoundTripDelayCaptions[] = {
    "Last",
    "Last", // 0
    "Min.",
    "Min.", // 1
    "Max.",
    "Max.", // 2
    "Avg.",
    "Avg.", // 3
    "Measurement Count",
    "Measurement Count", // 4
    "Enable",
    "Enable", // 5
    "Test Mode",
    "Test Mode", // 6
    "Test Status/Result",
    "Test Status/Result", // 7
    "Test",
    "Test", // 8
    "Reset",
    "Reset", // 9
    "msecs",
    "msecs", // 10
};

constexpr const char* kRoundTripDelayModes[] = {
    "Manual", "Manual",         // 0
    "Continuous", "Continuous", // 1
};

// Status is a four-way code and not a flag: a nonzero value may mean running, failed or
// successful. Compare with 3 for success, not with zero.
constexpr const char* kRoundTripDelayStatus[] = {
    "Ready",      "Ready",      // 0
    "Running",    "Running",    // 1
    "Failed",     "Failed",     // 2
    "Successful", "Successful", // 3
};

// The inactive state comes first, so a flag of 0 or 1 can serve directly as the item number.
constexpr const char* kStopStart[] = {
    "Stop", "Stop",   // 0
    "Start", "Start", // 1
};

// Swapping the two items would make every reader of the enable byte show the opposite state.
constexpr const char* kOffOn[] = {
    "Off", "Off", // 0
    "On", "On",   // 1
};

// The French texts contain accented letters, so the bytes stored depend on the encoding the
// compiler assumes for this source; keep the file's encoding when editing. The double slashes in
// items 8 and 9 are inside string literals and are part of the text, not comments.
constexpr const char* kChartOptionCaptions[] = {
    "Show Legend",
    "Afficher la légende", // 0
    "Show Footnote",
    "Afficher le bas de page", // 1
    "Show Title",
    "Afficher le titre", // 2
    "Show Markers",
    "Afficher les repères", // 3
    "Show 3D",
    "Afficher en 3D", // 4
    "Show ...",
    "Afficher ...", // 5
    "3D Rotation",
    "Rotation 3D", // 6
    "3D Depth",
    "Profondeur 3D", // 7
    "3D depth//height ratio",
    "Taux profondeur//hauteur en 3D", // 8
    "3D width//height ratio",
    "Taux largeur//hauteur en 3D", // 9
    "Back",
    "Revenir", // 10
};

// Each step is a thousand times finer than the one before, so code n stands for 10 to the power
// -3n seconds; code 2, "us", is 10^-6 s. Reordering the units would change the magnitude a reader
// sees, not just the label.
constexpr const char* kTimeUnits[] = {
    "s",  "s",  // 0
    "ms", "ms", // 1
    "us", "us", // 2
    "ns", "ns", // 3
};

constexpr const char* kLatencyModes[] = {
    "C.T.", "C.T.", // 0
    "S.F.", "S.F.", // 1
};

// One entry per item, unlike the arrays above: entry 0 is item 0 and entry 1 is item 1.
constexpr const char* kFrequencyUnits[] = {"bps", "ppm"};

} // namespace measurement_texts

constinit const TextTable g_strApsTriggers{"g_strApsTriggers", measurement_texts::kApsTriggers,
                                           TextLayout::Bilingual};
// Both wordings are full tables of 19 items, so a caller can switch between them without adjusting
// the code.
constinit const TextTable g_strApsTriggersSdh{
    "g_strApsTriggersSdh", measurement_texts::kApsTriggersSdh, TextLayout::Bilingual};
constinit const TextTable g_strSpareBitCaptions{
    "g_strSpareBitCaptions", measurement_texts::kSpareBitCaptions, TextLayout::Bilingual};
constinit const TextTable g_strSpareBitNamesSonet{
    "g_strSpareBitNamesSonet", measurement_texts::kSpareBitNamesSonet, TextLayout::Bilingual};
constinit const TextTable g_strTimingSlipCaptions{
    "g_strTimingSlipCaptions", measurement_texts::kTimingSlipCaptions, TextLayout::Bilingual};
constinit const TextTable g_strRoundTripDelayCaptions{"g_strRoundTripDelayCaptions",
                                                      measurement_texts::kRoundTripDelayCaptions,
                                                      TextLayout::Bilingual};
constinit const TextTable g_strRoundTripDelayModes{
    "g_strRoundTripDelayModes", measurement_texts::kRoundTripDelayModes, TextLayout::Bilingual};
constinit const TextTable g_strRoundTripDelayStatus{
    "g_strRoundTripDelayStatus", measurement_texts::kRoundTripDelayStatus, TextLayout::Bilingual};
constinit const TextTable g_strStopStart{"g_strStopStart", measurement_texts::kStopStart,
                                         TextLayout::Bilingual};
constinit const TextTable g_strOffOn{"g_strOffOn", measurement_texts::kOffOn,
                                     TextLayout::Bilingual};
constinit const TextTable g_strChartOptionCaptions{
    "g_strChartOptionCaptions", measurement_texts::kChartOptionCaptions, TextLayout::Bilingual};
constinit const TextTable g_strTimeUnits{"g_strTimeUnits", measurement_texts::kTimeUnits,
                                         TextLayout::Bilingual};
constinit const TextTable g_strLatencyModes{"g_strLatencyModes", measurement_texts::kLatencyModes,
                                            TextLayout::Bilingual};
// MonoLingual has to match the array. Read as bilingual, the two entries would collapse into a
// single item with "bps" as its English and "ppm" as its French text.
constinit const TextTable g_strFrequencyUnits{
    "g_strFrequencyUnits", measurement_texts::kFrequencyUnits, TextLayout::MonoLingual};
