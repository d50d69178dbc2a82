/*
 * Fills the registration context with the script variables of the VT1.5 and VT2 multiplex pages
 * from constant tables. Each row ties a slot to a name, a text table, the codes for those texts, a
 * handler and a page key; the code arrays and text tables come first because the rows point at
 * them. Texts and codes match by position, so a change to one needs the same change to the other.
 * Four functions pass the rows on, two per tributary size: one for the settings and commands, one
 * for the loop-through family. They share no state beyond the context they are given.
 */
#include "src/variables/tables/VtMuxRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/VtMuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace vt_mux_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The first two numbers in such a name are the lowest and highest code, the last is the count: 29
// codes, for the 28 timeslots of VT1.5 and then [variable] at 28.
constexpr std::int32_t kCodes0To28_29[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 27, 28};
// VT2 shares the 28-timeslot text table with VT1.5 but has only 21 tributaries. The seven -1
// entries stand at the positions of TimeSlot# 22 to TimeSlot# 28, so these texts have no code of
// their own here. They must stay in place: dropping them would move 28 from the position of
// [variable] to that of TimeSlot# 22.
constexpr std::int32_t kCodes0To28_29_7Gaps[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                 20, -1, -1, -1, -1, -1, -1, -1, 28};
// The 43 codes of the VT2 selected timeslot: 21 sequential names, 21 group-number names and
// [variable].
constexpr std::int32_t kCodes0To42_43[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// The 57 codes of the VT1.5 selected timeslot: 28 sequential names, 28 group-number names and
// [variable].
constexpr std::int32_t kCodes0To56_57[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
// Used by both mapping rows and by both loop-through families, so a change here reaches all four.
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7[] = {0, 1, 2, 3, 4, 5, 6, 7};
// A VT group holds three VT2 but four VT1.5, and both number rows use the same text table. The -1
// takes the fourth position, which only VT1.5 has a code for, and keeps 4 at the fifth, as in the
// VT1.5 list.
constexpr std::int32_t kCodes0_1_2_m1_4[] = {0, 1, 2, -1, 4};
constexpr std::int32_t kCodes0_2_3[] = {0, 2, 3};

// Values: Sequential, VT Group #  --  VT #.
constexpr const char* kValues1[] = {"Sequential", "Sequential", "VT Group #  --  VT #",
                                    "VT Group #  --  VT #"};
// In the text tables of this file each text stands twice in a row, so a table for n codes holds 2n
// strings: here four strings for codes 0 and 1. Adding a value means adding a pair. The table has
// static storage, which lets the constexpr rows below take its address, and constinit makes the
// build fail if it could not be set up before any code runs.
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kValues2[] = {
    "TimeSlot# 1",  "TimeSlot# 1",  "TimeSlot# 2",  "TimeSlot# 2",  "TimeSlot# 3",  "TimeSlot# 3",
    "TimeSlot# 4",  "TimeSlot# 4",  "TimeSlot# 5",  "TimeSlot# 5",  "TimeSlot# 6",  "TimeSlot# 6",
    "TimeSlot# 7",  "TimeSlot# 7",  "TimeSlot# 8",  "TimeSlot# 8",  "TimeSlot# 9",  "TimeSlot# 9",
    "TimeSlot# 10", "TimeSlot# 10", "TimeSlot# 11", "TimeSlot# 11", "TimeSlot# 12", "TimeSlot# 12",
    "TimeSlot# 13", "TimeSlot# 13", "TimeSlot# 14", "TimeSlot# 14", "TimeSlot# 15", "TimeSlot# 15",
    "TimeSlot# 16", "TimeSlot# 16", "TimeSlot# 17", "TimeSlot# 17", "TimeSlot# 18", "TimeSlot# 18",
    "TimeSlot# 19", "TimeSlot# 19", "TimeSlot# 20", "TimeSlot# 20", "TimeSlot# 21", "TimeSlot# 21",
    "TimeSlot# 22", "TimeSlot# 22", "TimeSlot# 23", "TimeSlot# 23", "TimeSlot# 24", "TimeSlot# 24",
    "TimeSlot# 25", "TimeSlot# 25", "TimeSlot# 26", "TimeSlot# 26", "TimeSlot# 27", "TimeSlot# 27",
    "TimeSlot# 28", "TimeSlot# 28", "1-1",          "1-1",          "2-1",          "2-1",
    "3-1",          "3-1",          "4-1",          "4-1",          "5-1",          "5-1",
    "6-1",          "6-1",          "7-1",          "7-1",          "1-2",          "1-2",
    "2-2",          "2-2",          "3-2",          "3-2",          "4-2",          "4-2",
    "5-2",          "5-2",          "6-2",          "6-2",          "7-2",          "7-2",
    "1-3",          "1-3",          "2-3",          "2-3",          "3-3",          "3-3",
    "4-3",          "4-3",          "5-3",          "5-3",          "6-3",          "6-3",
    "7-3",          "7-3",          "1-4",          "1-4",          "2-4",          "2-4",
    "3-4",          "3-4",          "4-4",          "4-4",          "5-4",          "5-4",
    "6-4",          "6-4",          "7-4",          "7-4",          "[variable]",   "[variable]"};
// One list names each VT1.5 tributary in both mappings. Pairs 0 to 27 are the sequential
// timeslots. Pairs 28 to 55 are group and number, with the group running fastest, so group g,
// number n has code 28 + 7 * (n - 1) + (g - 1): "3-2" is 28 + 7 + 2 = 37 and "7-4" is 55.
// [variable] closes the list at 56.
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kValues3[] = {
    "TimeSlot# 1",  "TimeSlot# 1",  "TimeSlot# 2",  "TimeSlot# 2",  "TimeSlot# 3",  "TimeSlot# 3",
    "TimeSlot# 4",  "TimeSlot# 4",  "TimeSlot# 5",  "TimeSlot# 5",  "TimeSlot# 6",  "TimeSlot# 6",
    "TimeSlot# 7",  "TimeSlot# 7",  "TimeSlot# 8",  "TimeSlot# 8",  "TimeSlot# 9",  "TimeSlot# 9",
    "TimeSlot# 10", "TimeSlot# 10", "TimeSlot# 11", "TimeSlot# 11", "TimeSlot# 12", "TimeSlot# 12",
    "TimeSlot# 13", "TimeSlot# 13", "TimeSlot# 14", "TimeSlot# 14", "TimeSlot# 15", "TimeSlot# 15",
    "TimeSlot# 16", "TimeSlot# 16", "TimeSlot# 17", "TimeSlot# 17", "TimeSlot# 18", "TimeSlot# 18",
    "TimeSlot# 19", "TimeSlot# 19", "TimeSlot# 20", "TimeSlot# 20", "TimeSlot# 21", "TimeSlot# 21",
    "TimeSlot# 22", "TimeSlot# 22", "TimeSlot# 23", "TimeSlot# 23", "TimeSlot# 24", "TimeSlot# 24",
    "TimeSlot# 25", "TimeSlot# 25", "TimeSlot# 26", "TimeSlot# 26", "TimeSlot# 27", "TimeSlot# 27",
    "TimeSlot# 28", "TimeSlot# 28", "[variable]",   "[variable]"};
// Serves the sequential timeslot of both sizes; the code list of the row decides which entries
// count. VT1.5 uses all 29 pairs, while VT2 has -1 for seven of them.
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, [variable].
constexpr const char* kValues4[] = {"1", "1", "2", "2", "3", "3", "4",          "4",
                                    "5", "5", "6", "6", "7", "7", "[variable]", "[variable]"};
// Eight pairs for codes 0 to 7, so the code is the group number less one: group 1 is 0, group 7 is
// 6 and [variable] is 7.
constinit const TextTable kValues4Words{"Values4Words", kValues4, TextLayout::ScriptName};

// Values: VT-Unequipped, AIS, Duplicate of Used VT15.
constexpr const char* kValues5[] = {"VT-Unequipped",          "VT-Unequipped",         "AIS", "AIS",
                                    "Duplicate of Used VT15", "Duplicate of Used VT15"};
constinit const TextTable kValues5Words{"Values5Words", kValues5, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kValues6[] = {
    "TimeSlot# 1",  "TimeSlot# 1",  "TimeSlot# 2",  "TimeSlot# 2",  "TimeSlot# 3",  "TimeSlot# 3",
    "TimeSlot# 4",  "TimeSlot# 4",  "TimeSlot# 5",  "TimeSlot# 5",  "TimeSlot# 6",  "TimeSlot# 6",
    "TimeSlot# 7",  "TimeSlot# 7",  "TimeSlot# 8",  "TimeSlot# 8",  "TimeSlot# 9",  "TimeSlot# 9",
    "TimeSlot# 10", "TimeSlot# 10", "TimeSlot# 11", "TimeSlot# 11", "TimeSlot# 12", "TimeSlot# 12",
    "TimeSlot# 13", "TimeSlot# 13", "TimeSlot# 14", "TimeSlot# 14", "TimeSlot# 15", "TimeSlot# 15",
    "TimeSlot# 16", "TimeSlot# 16", "TimeSlot# 17", "TimeSlot# 17", "TimeSlot# 18", "TimeSlot# 18",
    "TimeSlot# 19", "TimeSlot# 19", "TimeSlot# 20", "TimeSlot# 20", "TimeSlot# 21", "TimeSlot# 21",
    "1-1",          "1-1",          "2-1",          "2-1",          "3-1",          "3-1",
    "4-1",          "4-1",          "5-1",          "5-1",          "6-1",          "6-1",
    "7-1",          "7-1",          "1-2",          "1-2",          "2-2",          "2-2",
    "3-2",          "3-2",          "4-2",          "4-2",          "5-2",          "5-2",
    "6-2",          "6-2",          "7-2",          "7-2",          "1-3",          "1-3",
    "2-3",          "2-3",          "3-3",          "3-3",          "4-3",          "4-3",
    "5-3",          "5-3",          "6-3",          "6-3",          "7-3",          "7-3",
    "[variable]",   "[variable]"};
// The VT2 form of the selected-timeslot list, with 21 tributaries in place of 28, so the
// group-number names start at code 21. Group g, number n has code 21 + 7 * (n - 1) + (g - 1):
// "3-2" is 30 here, where VT1.5 has 37. A code from one size must therefore not be read with the
// table of the other.
constinit const TextTable kValues6Words{"Values6Words", kValues6, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// The settings take slots 167 to 172 and the commands 202 to 204; slots 173 to 201 between them
// belong to the loop-through tables below. Rows with ValueCodes::Own name their list in ownCodes,
// those with ValueCodes::Shared give the number of a dictionary list in codeList. A field left
// out, such as id in the first two rows, gets the default of PlainRow. The fields must keep the
// order in which PlainRow declares them, or the designated initializers don't compile.
constexpr PlainRow kVT15MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 167,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 168,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.SelectedVT15Timeslot",
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To56_57,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 169,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4627,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To28_29,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 170,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.VTGroup",
     .id = 4626,
     .second = SecondName::SameAsName,
     .table = &kValues4Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 171,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.VT15Number",
     .id = 4630,
     .second = SecondName::SameAsName,
     .table = &g_strVtInGroupNumbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 172,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.OtherVT15Timeslot",
     .id = 4632,
     .second = SecondName::SameAsName,
     .table = &kValues5Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_2_3,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 202,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.SetAllOff",
     .id = 4623,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 203,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.SetAllOn",
     .id = 4631,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
    {.slot = 204,
     .name = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.Default",
     .id = 4624,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVT15MuxInterfaceConfigurationVariable,
     .pageKey = 122},
};
// The base entry, in the slot just before the first switch. It has no name, table, codes or
// handler of its own, just a second name, which is the same text as the literal of the numbered
// row below; change both together.
constexpr PlainRow kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 173,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.IndividualLevelLoopThrough"},
};
// One row stands for 28 switches in slots 174 to 201, since 174 + 28 - 1 = 201. The next slot,
// 202, is already a command row, so a larger count would run into it.
constexpr NumberedRow kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[] =
    {
        {.literal = "Zuduvevarov.Telecom.VT15.MuxInterfaceConfiguration.IndividualLevelLoopThrough",
         .firstSlot = 174,
         .count = 28,
         .id = 3061,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
         .pageKey = 122},
};
// Follows the VT1.5 rows with each slot 43 higher: 167 becomes 210 and 202 becomes 245. The ids
// are the same as on the VT1.5 side, for example 4627 for the sequential timeslot, so an id alone
// does not tell the two sizes apart; slot, name, handler and page key do.
constexpr PlainRow kVT2MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 210,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 211,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.SelectedVT2Timeslot",
     .second = SecondName::SameAsName,
     .table = &kValues6Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To42_43,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 212,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4627,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To28_29_7Gaps,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 213,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.VTGroup",
     .id = 4626,
     .second = SecondName::SameAsName,
     .table = &kValues4Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 214,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.VT2Number",
     .id = 4630,
     .second = SecondName::SameAsName,
     .table = &g_strVtInGroupNumbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_m1_4,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 215,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.OtherVT2Timeslot",
     .id = 4632,
     .second = SecondName::SameAsName,
     .table = &g_strVt2UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 245,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.SetAllOff",
     .id = 4623,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 246,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.SetAllOn",
     .id = 4631,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
    {.slot = 247,
     .name = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.Default",
     .id = 4624,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVT2MuxInterfaceConfigurationVariable,
     .pageKey = 99989},
};
// Base entry of the VT2 switches, built like the VT1.5 one, in slot 216 just before the first
// switch.
constexpr PlainRow kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 216,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.IndividualLevelLoopThrough"},
};
constexpr NumberedRow kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 217,
     .count = 21,
     .id = 3061,
     .slotFieldOffset = -1,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 99989},
};

} // namespace vt_mux_rows

// Covers the settings and commands only. Slots 167 to 204 are complete once the loop-through
// function below has run too.
void RegisterVT15MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(vt_mux_rows::kVT15MuxInterfaceConfigurationVariablesRows);
}

// Registers the family in slot order: first the base entry in 173, then the switches from 174 on.
void RegisterVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        vt_mux_rows::kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows);
    // A numbered row is passed by itself, not as an array, so a second row added to that table
    // would need a call of its own.
    context.RegisterNumbered(
        vt_mux_rows::kVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}

// The VT2 counterpart, for slots 210 to 215 and 245 to 247. The whole array is handed over, so a
// new row needs no change here.
void RegisterVT2MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(vt_mux_rows::kVT2MuxInterfaceConfigurationVariablesRows);
}

// Registers slot 216 and then 217 to 237, in the same two steps as for VT1.5.
void RegisterVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        vt_mux_rows::kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        vt_mux_rows::kVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}
