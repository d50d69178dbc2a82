/*
 * Describes the script variables for the multiplex settings of E1-in-E3, VC-11 and VC-12 as
 * constant rows and hands them to a RegistrationContext. Each of the three families has plain rows
 * for its settings and commands, one base row, and one numbered row that stands for a whole run of
 * loop-through switches. A row points to a text table with the value words and to a code list; the
 * two pair up by position, so both must describe the same number of values. The functions at the
 * end pass these arrays on and keep no state of their own.
 */
#include "src/variables/tables/LowOrderMuxRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/VtMuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace low_order_mux_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// Codes for 16 timeslots and the closing [variable] entry. The position in the list selects the
// word: TimeSlot# 1 has code 0, TimeSlot# 16 has code 15 and [variable] has code 16. The 17 at the
// end of the name is the number of entries, which has to equal the number of words in the text
// table.
constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
// 28 timeslots take codes 0 to 27 and [variable] takes 28. A constexpr array at namespace scope
// has internal linkage, so the lists with the same names in M13Rows.cpp are separate objects and a
// change here does not reach them.
constexpr std::int32_t kCodes0To28_29[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 27, 28};
// Lets VC-12, with 21 tributaries, share the word table made for 28 timeslots. TimeSlot# 21 still
// has code 20, the words TimeSlot# 22 to TimeSlot# 28 at positions 21 to 27 get -1, and [variable]
// keeps 28. The -1 entries must stay as placeholders: without them code 28 would move to position
// 21 and pair with TimeSlot# 22.
constexpr std::int32_t kCodes0To28_29_7Gaps[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                 20, -1, -1, -1, -1, -1, -1, -1, 28};
// Covers two ways of naming the same 16 channels plus [variable]: 16 + 16 + 1 = 33 codes.
constexpr std::int32_t kCodes0To32_33[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
// Covers 21 sequential names, 21 group-tributary names and [variable]: 21 + 21 + 1 = 43 codes.
constexpr std::int32_t kCodes0To42_43[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// Covers 28 sequential names, 28 group-tributary names and [variable]: 28 + 28 + 1 = 57 codes.
constexpr std::int32_t kCodes0To56_57[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
// Used for the two-way choices: the mapping rows and each loop-through switch.
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
// Seven group numbers and [variable]. The code is the position and not the number shown, so the
// word "3" has code 2 and [variable] has code 7.
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7[] = {0, 1, 2, 3, 4, 5, 6, 7};
// The VC-12 counterpart of the list 0 to 4. VC-11 and VC-12 share one table of tributary numbers,
// and a VC-12 group has three tributaries instead of four, so the fourth position holds -1 while
// the last position keeps code 4 in both families.
constexpr std::int32_t kCodes0_1_2_m1_4[] = {0, 1, 2, -1, 4};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kE13SelectedTimeslots[] = {
    "TimeSlot# 1",  "TimeSlot# 1",  "TimeSlot# 2",  "TimeSlot# 2",  "TimeSlot# 3",  "TimeSlot# 3",
    "TimeSlot# 4",  "TimeSlot# 4",  "TimeSlot# 5",  "TimeSlot# 5",  "TimeSlot# 6",  "TimeSlot# 6",
    "TimeSlot# 7",  "TimeSlot# 7",  "TimeSlot# 8",  "TimeSlot# 8",  "TimeSlot# 9",  "TimeSlot# 9",
    "TimeSlot# 10", "TimeSlot# 10", "TimeSlot# 11", "TimeSlot# 11", "TimeSlot# 12", "TimeSlot# 12",
    "TimeSlot# 13", "TimeSlot# 13", "TimeSlot# 14", "TimeSlot# 14", "TimeSlot# 15", "TimeSlot# 15",
    "TimeSlot# 16", "TimeSlot# 16", "1-1",          "1-1",          "1-2",          "1-2",
    "1-3",          "1-3",          "1-4",          "1-4",          "2-1",          "2-1",
    "2-2",          "2-2",          "2-3",          "2-3",          "2-4",          "2-4",
    "3-1",          "3-1",          "3-2",          "3-2",          "3-3",          "3-3",
    "3-4",          "3-4",          "4-1",          "4-1",          "4-2",          "4-2",
    "4-3",          "4-3",          "4-4",          "4-4",          "[variable]",   "[variable]"};
// Each word stands twice in a row in the array, so its 66 strings make 33 values. Codes 0 to 15
// are the sequential names and 16 to 31 the pairs, with the second number running fastest: "2-3"
// is 16 + 4 * 1 + 2 = 22. Code 32 is [variable]. The constinit keyword makes the compiler reject
// any initialisation at run time, so the table is complete before dynamic initialisation in any
// file starts.
constinit const TextTable kE13SelectedTimeslotsWords{"E13SelectedTimeslotsWords",
                                                     kE13SelectedTimeslots, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kSequentialTimeslots16[] = {
    "TimeSlot# 1",  "TimeSlot# 1",  "TimeSlot# 2",  "TimeSlot# 2",  "TimeSlot# 3",  "TimeSlot# 3",
    "TimeSlot# 4",  "TimeSlot# 4",  "TimeSlot# 5",  "TimeSlot# 5",  "TimeSlot# 6",  "TimeSlot# 6",
    "TimeSlot# 7",  "TimeSlot# 7",  "TimeSlot# 8",  "TimeSlot# 8",  "TimeSlot# 9",  "TimeSlot# 9",
    "TimeSlot# 10", "TimeSlot# 10", "TimeSlot# 11", "TimeSlot# 11", "TimeSlot# 12", "TimeSlot# 12",
    "TimeSlot# 13", "TimeSlot# 13", "TimeSlot# 14", "TimeSlot# 14", "TimeSlot# 15", "TimeSlot# 15",
    "TimeSlot# 16", "TimeSlot# 16", "[variable]",   "[variable]"};
// Holds 34 strings for 17 values, to be used with the list 0 to 16. A new word needs both of its
// strings and one more code, or the later words no longer line up with their codes.
constinit const TextTable kSequentialTimeslots16Words{
    "SequentialTimeslots16Words", kSequentialTimeslots16, TextLayout::ScriptName};

// Values: Sequential, TUG-2 #  --  VC-11 #.
constexpr const char* kValues3[] = {"Sequential", "Sequential", "TUG-2 #  --  VC-11 #",
                                    "TUG-2 #  --  VC-11 #"};
// The two VC-11 mapping choices, with code 0 for Sequential and 1 for the group form. The double
// spaces around the dashes are part of the word.
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kVc11SelectedTimeslots[] = {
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
// Holds 57 values, and here the first number of a pair runs fastest, unlike in the E1-in-E3 table.
// The code of "a-b" is 28 + 7 * (b - 1) + (a - 1): "2-1" is 29, "1-2" is 35 and "7-4" is 55.
// Sorting the pairs by their first number would give nearly all of them another code.
constinit const TextTable kVc11SelectedTimeslotsWords{
    "Vc11SelectedTimeslotsWords", kVc11SelectedTimeslots, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kSequentialTimeslots28[] = {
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
// Shared by the VC-11 and VC-12 sequential timeslot rows. VC-11 uses it with the full list of 29
// codes, VC-12 with the list that has -1 for the last seven timeslots, so a change to these words
// affects both families.
constinit const TextTable kSequentialTimeslots28Words{
    "SequentialTimeslots28Words", kSequentialTimeslots28, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, [variable].
constexpr const char* kTug2Numbers[] = {"1", "1", "2", "2", "3", "3", "4",          "4",
                                        "5", "5", "6", "6", "7", "7", "[variable]", "[variable]"};
// Also shared by VC-11 and VC-12, since both have seven groups; here the two rows even use the
// same code list.
constinit const TextTable kTug2NumbersWords{"Tug2NumbersWords", kTug2Numbers,
                                            TextLayout::ScriptName};

// Values: Sequential, TUG-2 #  --  VC-12 #.
constexpr const char* kValues7[] = {"Sequential", "Sequential", "TUG-2 #  --  VC-12 #",
                                    "TUG-2 #  --  VC-12 #"};
// The same two choices as for VC-11, but with VC-12 in the second word, which is why the two
// mapping rows cannot share one table.
constinit const TextTable kValues7Words{"Values7Words", kValues7, TextLayout::ScriptName};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kVc12SelectedTimeslots[] = {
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
// Holds 43 values. As with VC-11 the first number of a pair runs fastest, but the pairs start
// after 21 timeslots: "3-2" is 21 + 7 * 1 + 2 = 30, "7-3" is 41 and [variable] is 42.
constinit const TextTable kVc12SelectedTimeslotsWords{
    "Vc12SelectedTimeslotsWords", kVc12SelectedTimeslots, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// Settings and commands of the E1-in-E3 structure, all with page key 304 and one handler. Settings
// bring their own code list; the three commands take the single word table g_strOn and the shared
// list with code 0. The fields are designated initialisers, which C++ accepts only in the order in
// which the struct declares them, and a field left out gets its default, as .id does in the first
// two rows. The name here is SetAlloff, while the VC-11 and VC-12 rows spell it SetAllOff, so a
// text search has to cover both.
constexpr PlainRow kE13MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 5996,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &g_strE13Mapping,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 5997,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.SelectedE123Timeslot",
     .second = SecondName::SameAsName,
     .table = &kE13SelectedTimeslotsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To32_33,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 5998,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 2687,
     .second = SecondName::SameAsName,
     .table = &kSequentialTimeslots16Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 5999,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.E2Number",
     .id = 2685,
     .second = SecondName::SameAsName,
     .table = &g_strE13E2Numbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 6000,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.E1Number",
     .id = 4729,
     .second = SecondName::SameAsName,
     .table = &g_strE13E1InE2Numbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 6001,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.OtherE123Timeslot",
     .id = 2689,
     .second = SecondName::SameAsName,
     .table = &g_strE13UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 6002,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.SetAlloff",
     .id = 2694,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 6003,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.SetAllOn",
     .id = 2693,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
    {.slot = 6004,
     .name = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.Default",
     .id = 2626,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13MuxInterfaceConfigurationVariable,
     .pageKey = 304},
};
// Base entry of the loop-through family. It has no name, table, codes or handler, only a second
// name equal to the literal of the numbered row below, and its slot 6020 lies directly before the
// first switch.
constexpr PlainRow kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 6020,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.IndividualLevelLoopThrough"},
};
// One row stands for 16 switches in slots 6021 to 6036, one for each E1 in the E3. The count has
// to agree with the 16 timeslots in the tables above. This row leaves .second at its default,
// where the VC-11 and VC-12 rows set SameAsName.
constexpr NumberedRow kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.e13.MuxInterfaceConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 6021,
     .count = 16,
     .id = 2691,
     .slotFieldOffset = -1,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 304},
};
// The VC-11 settings, with page key 328. Slots jump from 10601 to 10631 because the loop-through
// family lies between them: the base entry at 10602 and 28 switches at 10603 to 10630. The ids
// from the sequential timeslot onwards are the same as in the VC-12 rows, so an id alone does not
// identify a row; slot, name and page key differ.
constexpr PlainRow kVC11MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 10596,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10597,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.SelectedVC11Timeslot",
     .second = SecondName::SameAsName,
     .table = &kVc11SelectedTimeslotsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To56_57,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10598,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4627,
     .second = SecondName::SameAsName,
     .table = &kSequentialTimeslots28Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To28_29,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10599,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.Tug2Number",
     .id = 4626,
     .second = SecondName::SameAsName,
     .table = &kTug2NumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10600,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.VC11Number",
     .id = 4630,
     .second = SecondName::SameAsName,
     .table = &g_strVtInGroupNumbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10601,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.OtherVC11Timeslot",
     .id = 4632,
     .second = SecondName::SameAsName,
     .table = &g_strVc11UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10631,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.SetAllOff",
     .id = 4623,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10632,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.SetAllOn",
     .id = 4631,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
    {.slot = 10633,
     .name = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.Default",
     .id = 4624,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVC11MuxInterfaceConfigurationVariable,
     .pageKey = 328},
};
// Base entry directly before the VC-11 switches; its second name must stay equal to the literal of
// the numbered row, as it is the name of the whole family.
constexpr PlainRow kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 10602,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.IndividualLevelLoopThrough"},
};
// Covers 7 groups * 4 tributaries = 28 switches. The run ends at 10603 + 28 - 1 = 10630, directly
// before the SetAllOff row at 10631, so a larger count would run into slots that are already
// taken.
constexpr NumberedRow kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[] =
    {
        {.literal = "Zuduvevarov.Telecom.VC11.MuxInterfaceConfiguration.IndividualLevelLoopThrough",
         .firstSlot = 10603,
         .count = 28,
         .id = 3061,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
         .pageKey = 328},
};
// The VC-12 settings, with page key 327 and the same layout as VC-11. Two rows differ in their
// codes: the sequential timeslot and the tributary number use lists with -1 for the values that
// exist only in VC-11, so that both families can keep common word tables.
constexpr PlainRow kVC12MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 10638,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &kValues7Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10639,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.SelectedVC12Timeslot",
     .second = SecondName::SameAsName,
     .table = &kVc12SelectedTimeslotsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To42_43,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10640,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4627,
     .second = SecondName::SameAsName,
     .table = &kSequentialTimeslots28Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To28_29_7Gaps,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10641,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.Tug2Number",
     .id = 4626,
     .second = SecondName::SameAsName,
     .table = &kTug2NumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10642,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.VC12Number",
     .id = 4630,
     .second = SecondName::SameAsName,
     .table = &g_strVtInGroupNumbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_m1_4,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10643,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.OtherVC12Timeslot",
     .id = 4632,
     .second = SecondName::SameAsName,
     .table = &g_strVc12UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10673,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.SetAllOff",
     .id = 4623,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10674,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.SetAllOn",
     .id = 4631,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
    {.slot = 10675,
     .name = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.Default",
     .id = 4624,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kVC12MuxInterfaceConfigurationVariable,
     .pageKey = 327},
};
// Base entry in slot 10644, directly before the first VC-12 switch.
constexpr PlainRow kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 10644,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.IndividualLevelLoopThrough"},
};
// Covers 7 groups * 3 tributaries = 21 switches in slots 10645 to 10665. The commands start only
// at 10673, which is 28 slots after the first switch as in VC-11, so slots 10666 to 10672 get no
// row here.
constexpr NumberedRow kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[] =
    {
        {.literal = "Zuduvevarov.Telecom.VC12.MuxInterfaceConfiguration.IndividualLevelLoopThrough",
         .firstSlot = 10645,
         .count = 21,
         .id = 3061,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
         .pageKey = 327},
};

} // namespace low_order_mux_rows

// Passes the whole array without a separate count, so a row added to the array needs no change
// here.
void RegisterE13MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(low_order_mux_rows::kE13MuxInterfaceConfigurationVariablesRows);
}

// Registers the E1-in-E3 loop-through family in two steps, because the base entry is a plain row
// and the switches are a numbered one.
void RegisterE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        low_order_mux_rows::kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows);
    // RegisterNumbered is given one row, not an array, hence the index 0. A second element added
    // to the array would need a call of its own.
    context.RegisterNumbered(
        low_order_mux_rows::kE13MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered
            [0]);
}

void RegisterVC11MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(low_order_mux_rows::kVC11MuxInterfaceConfigurationVariablesRows);
}

// Fills slots 10602 to 10630: the base entry first, then the 28 switches. Together with the
// settings function this covers 10596 to 10633 without a gap.
void RegisterVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        low_order_mux_rows::kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows);
    // This single row stands for all 28 switches; the array has just this element.
    context.RegisterNumbered(
        low_order_mux_rows::
            kVC11MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterVC12MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(low_order_mux_rows::kVC12MuxInterfaceConfigurationVariablesRows);
}

// Fills slots 10644 to 10665, the base entry first and then the 21 switches.
void RegisterVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        low_order_mux_rows::kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        low_order_mux_rows::
            kVC12MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}
