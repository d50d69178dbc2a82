/*
 * Holds the wording of the M13 multiplex settings as flat string arrays and wraps each array, or a
 * generated list, in a named table. Bilingual arrays keep the two languages of an item side by
 * side, so item n sits at entries 2n and 2n+1 and its position is its code. Two functions work on
 * these tables: one swaps old script variable names for current ones by matching position, the
 * other picks a row by naming mode and a column by tributary kind to compose a label.
 */
#include "src/text/M13MuxTexts.h"

#include "src/text/TextBuilders.h"

#include <cstdio>

namespace m13_mux_texts {

// The position is the code, so a new error type belongs at the end; inserting one shifts the text
// of every later code. "BPV" stands at entries 6 and 7 and is therefore item 3.
constexpr const char* kM13GeneratorErrorTypes[] = {"F-Bit", "F-Bit", "C-Bit", "C-Bit", "P-Bit",
                                                   "P-Bit", "BPV",   "BPV",   "FEBE",  "FEBE"};
constexpr const char* kM13Alarms[] = {"AIS", "AIS", "RAI", "RAI", "DS3 Idle", "DS3 Idle"};
// Differs from the SONET wording in item 2 alone, where "45M Idle" replaces "DS3 Idle". Both
// arrays must keep the same order, because one alarm code selects from either.
constexpr const char* kM13AlarmsSdh[] = {"AIS", "AIS", "RAI", "RAI", "45M Idle", "45M Idle"};
constexpr const char* kM13Framing[] = {"M13", "M13", "C-Bit Parity", "C-Bit Parity"};
constexpr const char* kM13Mapping[] = {"Sequential", "Sequential", "DS2# -- DS1#", "DS2# -- DS1#"};
// Item 0 is the same in both wordings; item 1 names the levels by bit rate here and by DS number
// in the array above.
constexpr const char* kM13MappingSdh[] = {"Sequential", "Sequential", "6.3M# -- 1.5M#",
                                          "6.3M# -- 1.5M#"};
constexpr const char* kM13UnusedContent[] = {
    "All Ones Unframed (AIS)",    "Sequential",
    "All Zeros Unframed",         "All Zeros Unframed",
    "Duplicate of Used Timeslot", "Duplicate of Used Timeslot"};
// The order is not that of the generator error types: "BPV" is item 0 here and item 3 there, and
// "FEBE" has no item here. A code of one list must not be looked up in the other.
constexpr const char* kM13ErrorRateTypes[] = {"BPV",   "BPV",   "C-Bit", "C-Bit",
                                              "P-Bit", "P-Bit", "F-Bit", "F-Bit"};
// Each name appears twice because an item takes two entries. The nine items run parallel to the
// legacy names below, so an item added, removed or moved here needs the same change there.
constexpr const char* kM13ScriptNames[] = {
    "telecom.m13.generator.framing",
    "telecom.m13.generator.framing",
    "telecom.m13.generator.errorgeneration.errortype",
    "telecom.m13.generator.errorgeneration.errortype",
    "telecom.m13.generator.errorgeneration.amountcounsecutiveerror",
    "telecom.m13.generator.errorgeneration.amountcounsecutiveerror",
    "telecom.m13.generator.errorgeneration.alarmgenerationvalue",
    "telecom.m13.generator.errorgeneration.alarmgenerationvalue",
    "telecom.m13.generator.errorgeneration.senderror",
    "telecom.m13.generator.errorgeneration.senderror",
    "telecom.m13.generator.errorgeneration.alarmgeneration",
    "telecom.m13.generator.errorgeneration.alarmgeneration",
    "telecom.m13.generator.errorrategenerationtype",
    "telecom.m13.generator.errorrategenerationtype",
    "telecom.m13.generator.errorrategenerationvalue",
    "telecom.m13.generator.errorrategenerationvalue",
    "telecom.m13.generator.errorrategeneration",
    "telecom.m13.generator.errorrategeneration"};
// Items 1 to 8 lack the "generator" segment of the current names, and item 0 also spells its last
// word "framming". Item 5 is a prefix of item 3 and stands after it, in the same way as item 8
// stands after items 6 and 7. No current name contains a legacy name, so a renamed line offers
// nothing more to match.
constexpr const char* kM13LegacyScriptNames[] = {
    "telecom.m13.framming",
    "telecom.m13.framming",
    "telecom.m13.errorgeneration.errortype",
    "telecom.m13.errorgeneration.errortype",
    "telecom.m13.errorgeneration.amountcounsecutiveerror",
    "telecom.m13.errorgeneration.amountcounsecutiveerror",
    "telecom.m13.errorgeneration.alarmgenerationvalue",
    "telecom.m13.errorgeneration.alarmgenerationvalue",
    "telecom.m13.errorgeneration.senderror",
    "telecom.m13.errorgeneration.senderror",
    "telecom.m13.errorgeneration.alarmgeneration",
    "telecom.m13.errorgeneration.alarmgeneration",
    "telecom.m13.errorrategenerationtype",
    "telecom.m13.errorrategenerationtype",
    "telecom.m13.errorrategenerationvalue",
    "telecom.m13.errorrategenerationvalue",
    "telecom.m13.errorrategeneration",
    "telecom.m13.errorrategeneration"};
// The number shown is the item plus one: item 0 reads "1", item 3 reads "4", and item 4 is the
// closing "[variable]".
constexpr const char* kM13Ds1InDs2Numbers[] = {"1", "1", "2", "2",          "3",
                                               "3", "4", "4", "[variable]", "[variable]"};
// Row 0 SONET wording, row 1 SDH wording; column: 0 DS1 in DS2, 1 E1 in E3, 2 E1 in 6.3M.
constexpr const char* kMuxHighLevelLabels[] = {"DS2 #",  "E3  #",  "6.3M #",
                                               "6.3M #", "34M  #", "6.3M #"};
// Same rows and columns as the high-level labels, since one row and column pair indexes both. SDH
// wording of E1 in E3 is row 1, column 1, which is entry 1 * 3 + 1 = 4, "2M #".
constexpr const char* kMuxLowLevelLabels[] = {"DS1 #", "E1 #", "E1 #", "1.5M #", "2M #", "2M #"};

} // namespace m13_mux_texts

// constinit makes the compiler reject the table unless it is initialized at compile time, so it is
// ready before any dynamic initializer runs.
constinit const TextTable g_strM13GeneratorErrorTypes{
    "g_strM13GeneratorErrorTypes", m13_mux_texts::kM13GeneratorErrorTypes, TextLayout::Bilingual};
constinit const TextTable g_strM13Alarms{"g_strM13Alarms", m13_mux_texts::kM13Alarms,
                                         TextLayout::Bilingual};
constinit const TextTable g_strM13AlarmsSdh{"g_strM13AlarmsSdh", m13_mux_texts::kM13AlarmsSdh,
                                            TextLayout::Bilingual};
constinit const TextTable g_strM13Framing{"g_strM13Framing", m13_mux_texts::kM13Framing,
                                          TextLayout::Bilingual};
constinit const TextTable g_strM13Mapping{"g_strM13Mapping", m13_mux_texts::kM13Mapping,
                                          TextLayout::Bilingual};
constinit const TextTable g_strM13MappingSdh{"g_strM13MappingSdh", m13_mux_texts::kM13MappingSdh,
                                             TextLayout::Bilingual};
constinit const TextTable g_strM13UnusedContent{
    "g_strM13UnusedContent", m13_mux_texts::kM13UnusedContent, TextLayout::Bilingual};
// Built at run time, hence const without constinit, and not to be read from the static
// initializers of other source files. It has 28 + 28 + 1 = 57 items: item 27 is "TimeSlot# 28",
// item 28 is "1-1", item 55 is "7-4" and item 56 is "[variable]". WithVariable wraps the joined
// list so that its item comes last.
const TextTable g_strM13TimeslotsAndPairs{
    "g_strM13TimeslotsAndPairs",
    texttable::WithVariable(
        texttable::Join({texttable::NumberRange(1, 28, TextLayout::Bilingual, "TimeSlot# %d"),
                         texttable::NumberPairs(7, 4, TextLayout::Bilingual)}),
        TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strM13ErrorRateTypes{
    "g_strM13ErrorRateTypes", m13_mux_texts::kM13ErrorRateTypes, TextLayout::Bilingual};
constinit const TextTable g_strM13ScriptNames{"g_strM13ScriptNames", m13_mux_texts::kM13ScriptNames,
                                              TextLayout::ScriptName};
constinit const TextTable g_strM13LegacyScriptNames{
    "g_strM13LegacyScriptNames", m13_mux_texts::kM13LegacyScriptNames, TextLayout::ScriptName};
// The final 3 is the number of columns per naming row; it must change together with the array if a
// tributary kind is added.
constinit const TextTable g_strMuxHighLevelLabels{
    "g_strMuxHighLevelLabels", m13_mux_texts::kMuxHighLevelLabels, TextLayout::NamingRows, 3};
constinit const TextTable g_strMuxLowLevelLabels{
    "g_strMuxLowLevelLabels", m13_mux_texts::kMuxLowLevelLabels, TextLayout::NamingRows, 3};
const TextTable g_strM13TimeslotNumbers{
    "g_strM13TimeslotNumbers",
    texttable::WithVariable(texttable::NumberRange(1, 28, TextLayout::Bilingual, "TimeSlot# %d"),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
// Eight items: "1" to "7" at items 0 to 6, then "[variable]" at item 7.
const TextTable g_strM13Ds2Numbers{
    "g_strM13Ds2Numbers",
    texttable::WithVariable(texttable::NumberRange(1, 7, TextLayout::Bilingual),
                            TextLayout::Bilingual),
    TextLayout::Bilingual};
constinit const TextTable g_strM13Ds1InDs2Numbers{
    "g_strM13Ds1InDs2Numbers", m13_mux_texts::kM13Ds1InDs2Numbers, TextLayout::Bilingual};

bool RenameM13LegacyScriptNames(std::string& line) {
    // In table order: item 8 is a prefix of items 6 and 7 and must come after them.
    return texttable::ReplaceItems(line, g_strM13LegacyScriptNames, g_strM13ScriptNames);
}

std::string MuxTributaryLabel(bool sdhNaming, int kind, int storedHigh, int storedLow) {
    // The bound comes from the high-level table but protects the low-level lookup as well, which
    // holds as long as both have the same number of columns.
    if (kind < 0 || static_cast<std::size_t>(kind) >= g_strMuxHighLevelLabels.ItemCount()) {
        return {};
    }
    const std::size_t row = sdhNaming ? 1 : 0;
    const auto column = static_cast<std::size_t>(kind);
    char label[64];
    // Stored numbers count from 0 and are shown from 1: SONET naming, kind 0, stored 2 and 3 give
    // "DS2 #3 - DS1 #4". The longest label texts with two full-width ints stay well below the 64
    // bytes.
    std::snprintf(label, sizeof label, "%s%d - %s%d", g_strMuxHighLevelLabels.RowText(row, column),
                  storedHigh + 1, g_strMuxLowLevelLabels.RowText(row, column), storedLow + 1);
    return label;
}
