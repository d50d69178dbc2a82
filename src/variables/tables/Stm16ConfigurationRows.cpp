/*
 * Fills a RegistrationContext with the STM-16 configuration settings. Each group is a constant
 * array of rows that tie a slot to a name, an id, a word table, a code list, a handler and a page
 * key, and each array has one function further down that hands it to the context. The functions
 * keep no state and do not call one another, so the caller alone decides which groups are
 * registered and in what order. Four of the AU-4 groups describe the same three settings, once per
 * mode: they share ids and second names but have slots of their own.
 */
#include "src/variables/tables/Stm16ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/AuMuxTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm16_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The name states the contents: codes 0 to 16, 17 in all. That is one more than the sixteen AU-4s
// of an STM-16, because kValues4 ends with a [variable] entry after the numbers 1 to 16. List and
// word table have to keep the same count.
constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
// Holds 49 codes for the 49 values of kValues2: the 48 AU-3s of an STM-16 (16 x 3) and the closing
// [variable] entry.
constexpr std::int32_t kCodes0To48_49[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                           26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                           39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
// Jumps from 2 to 4. AU3MuxConfiguration.TimeSlot uses this list with g_strAu3Numbers3, while
// ModeAU4.TUG3 uses the same word table with 0, 1, 2, 3. The codes therefore belong to the row and
// not to the word table, and the two lists cannot stand in for each other.
constexpr std::int32_t kCodes0_1_2_4[] = {0, 1, 2, 4};
// The order is not numeric: 12, 14 and 18 come before 5. Sorting the list would put a different
// code in all seven positions, which matters wherever codes and words are matched by position.
constexpr std::int32_t kCodes12_14_18_5_6_7_8[] = {12, 14, 18, 5, 6, 7, 8};
// There is no 5 between 4 and 6. The five codes go with the five values of kValues3, so a code is
// not an index into that table: 6 would lie past its last value.
constexpr std::int32_t kCodes1_2_3_4_6[] = {1, 2, 3, 4, 6};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kValues1[] = {"Internal",   "Internal",   "Loop Timed",
                                    "Loop Timed", "Ext. Clock", "Ext. Clock"};
// Each value takes two neighbouring strings, so three clock modes need six, and here both strings
// of a pair are equal. constinit makes the build fail if the table cannot be initialised at
// compile time, so it is ready before any start-up code runs. The constexpr rows below store its
// address, which requires an object with static storage.
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kValues2[] = {
    "1",  "1",  "2",  "2",  "3",  "3",          "4",         "4",  "5",  "5",  "6",  "6",  "7",
    "7",  "8",  "8",  "9",  "9",  "10",         "10",        "11", "11", "12", "12", "13", "13",
    "14", "14", "15", "15", "16", "16",         "17",        "17", "18", "18", "19", "19", "20",
    "20", "21", "21", "22", "22", "23",         "23",        "24", "24", "25", "25", "26", "26",
    "27", "27", "28", "28", "29", "29",         "30",        "30", "31", "31", "32", "32", "33",
    "33", "34", "34", "35", "35", "36",         "36",        "37", "37", "38", "38", "39", "39",
    "40", "40", "41", "41", "42", "42",         "43",        "43", "44", "44", "45", "45", "46",
    "46", "47", "47", "48", "48", "[variable]", "[variable]"};
// 98 strings make 49 pairs: the numbers 1 to 48 and then [variable]. A new value needs both of its
// strings here and one more code in kCodes0To48_49.
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: AU-4, AU-4 (C-4), AU-4-4c, AU-4-16c, AU-4-64c.
constexpr const char* kValues3[] = {"AU-4",    "AU-4",     "AU-4 (C-4)", "AU-4 (C-4)", "AU-4-4c",
                                    "AU-4-4c", "AU-4-16c", "AU-4-16c",   "AU-4-64c",   "AU-4-64c"};
// The pairs stand in the order of kCodes1_2_3_4_6, so by position AU-4 goes with 1, AU-4 (C-4)
// with 2, AU-4-4c with 3, AU-4-16c with 4 and AU-4-64c with 6.
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, [variable].
constexpr const char* kValues4[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",          "5",         "6",  "6",
    "7",  "7",  "8",  "8",  "9",  "9",  "10", "10", "11",         "11",        "12", "12",
    "13", "13", "14", "14", "15", "15", "16", "16", "[variable]", "[variable]"};
// Shared by the STMN rows of ModeAU4 and ModeAU41C, so an edit here changes the words of both
// modes.
constinit const TextTable kValues4Words{"Values4Words", kValues4, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// Designated initialisers have to follow the order in which PlainRow declares its members, and a
// member left out keeps its default. These two rows are the only ones here that give a separate
// French name. The blanks at the end of the OnOff names are part of both strings, so an exact
// comparison has to include them.
constexpr PlainRow kSTM16VariablesRows[] = {
    {.slot = 8406,
     .name = "Zuduvevarov.Telecom.STM16.DisruponettionTime.Criteria",
     .nameFrench = "Zuduvevarov.Telecom.STM16.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsStm16,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes12_14_18_5_6_7_8,
     .handler = kSTM16DisruptionTimeVariable,
     .pageKey = 97026},
    {.slot = 8407,
     .name = "Zuduvevarov.Telecom.STM16.DisruponettionTime.OnOff   ",
     .nameFrench = "Zuduvevarov.Telecom.STM16.DisruptionTime.OnOff   ",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM16DisruptionTimeVariable,
     .pageKey = 97026},
};
// The four results carry no id, so that member keeps its default. Their word table is a
// placeholder and their code list holds just the code 0, so the rows themselves do not describe
// the range of a result. The names are padded with blanks to one common length, and the padding
// belongs to the string.
constexpr PlainRow kSdhStatusDisruptionTimeSTM16VariablesRows[] = {
    {.slot = 6619,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM16.LastDisruption         ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97026},
    {.slot = 6620,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM16.ShortTestDisruption    ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97026},
    {.slot = 6621,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM16.LongestDisruption      ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97026},
    {.slot = 6622,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM16.ServiceDisruptionCount ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97026},
};
// Slots are written out because they cannot be worked out from the position in the array: they run
// 8480, 8481 and then 8489 to 8492. The two laser checks use g_strOffOn where PhysicalLoopThrough
// uses g_strOnOff, although all three have the codes 0 and 1, so the table has to be chosen per
// row. The last row gives only a slot, an id and a page key; its name, word table, codes and
// handler stay at their defaults.
constexpr PlainRow kSTM16InterfaceConfigurationVariablesRows[] = {
    {.slot = 8480,
     .name = "Zuduvevarov.Telecom.STM16.InterfaceConfiguration.ClockMode             ",
     .id = 3035,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM16InterfaceConfigurationVariable,
     .pageKey = 99996},
    {.slot = 8481,
     .name = "Zuduvevarov.Telecom.STM16.InterfaceConfiguration.PhysicalLoopThrough   ",
     .id = 3034,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM16InterfaceConfigurationVariable,
     .pageKey = 99996},
    {.slot = 8489,
     .name = "Zuduvevarov.Telecom.STM16.InterfaceConfiguration.1310LaserCheck        ",
     .id = 4807,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM16InterfaceConfigurationVariable,
     .pageKey = 99996},
    {.slot = 8490,
     .name = "Zuduvevarov.Telecom.STM16.InterfaceConfiguration.1550LaserCheck        ",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM16InterfaceConfigurationVariable,
     .pageKey = 99996},
    {.slot = 8491,
     .name = "Zuduvevarov.Telecom.STM16.InterfaceConfiguration.Default               ",
     .id = 3037,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM16InterfaceConfigurationVariable,
     .pageKey = 99996},
    {.slot = 8492, .id = 3038, .pageKey = 99996},
};
// The rows are not in slot order: 8465 and 8466 come before 8413. SetAllOff, SetAllOn and Default
// act like buttons, since each offers the single code 0 from the shared list with the same word
// table. The value written therefore cannot tell them apart; only the row's own name, slot or id
// can.
constexpr PlainRow kSTM16AU3MuxConfigurationVariablesRows[] = {
    {.slot = 8409,
     .name = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.STMN",
     .id = 3124,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To48_49,
     .handler = kSTM16AU3MuxConfigurationVariable,
     .pageKey = 333},
    {.slot = 8410,
     .name = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.TimeSlot",
     .id = 3126,
     .second = SecondName::SameAsName,
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_4,
     .handler = kSTM16AU3MuxConfigurationVariable,
     .pageKey = 333},
    {.slot = 8411,
     .name = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.UnusedVC3Content",
     .id = 3128,
     .second = SecondName::SameAsName,
     .table = &g_strVc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM16AU3MuxConfigurationVariable,
     .pageKey = 333},
    {.slot = 8465,
     .name = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.SetAllOff",
     .id = 3131,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM16AU3MuxConfigurationVariable,
     .pageKey = 333},
    {.slot = 8466,
     .name = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.SetAllOn",
     .id = 3132,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM16AU3MuxConfigurationVariable,
     .pageKey = 333},
    {.slot = 8413,
     .name = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.Default",
     .id = 3133,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM16AU3MuxConfigurationVariable,
     .pageKey = 333},
};
// One entry stands for 48 switches, one per AU-3 of the STM-16. Counting up from firstSlot, they
// take 8414 to 8461 (8414 + 48 - 1), which stays clear of 8463, the next slot used in these
// tables. Raising count beyond 49 would run into that slot. The literal and the second name are
// the same text, and neither contains a number.
constexpr NumberedRow kSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 8414,
     .count = 48,
     .id = 3135,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 333},
};
// Holds the AU-4 settings that do not depend on the chosen mode, and the Mode setting itself. The
// value of Mode corresponds to the mode groups that follow. EnableTCM has slot 8408, far from 8463
// and 8464, so this array is not sorted by slot either.
constexpr PlainRow kSTM16AU4MuxConfigurationVariablesRows[] = {
    {.slot = 8463,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode",
     .id = 3138,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_3_4_6,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8464,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Default",
     .id = 3146,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8408,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.EnableTCM        ",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
};
// First of four groups with the same ids: 3140 for STMN, 3142 for TUG3 and 3144 for
// UnusedVC4Content. The second name drops the mode, so ModeAU4.STMN becomes Mode.STMN, and the
// other three groups use that same second name. Neither an id nor a second name identifies one
// row; the slot and the full name do. This is the only group whose TUG3 row has a word table and
// codes.
constexpr PlainRow kSTM16AU4MuxConfigurationModeAU4VariablesRows[] = {
    {.slot = 8468,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU4.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.STMN",
     .table = &kValues4Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8469,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU4.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.TUG3",
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8470,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU4.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
};
// Differs from the ModeAU4 group in its slots, its full names and its TUG3 row, which has a
// handler but no word table and no codes. Code that reads the rows has to expect a named setting
// without a list of values.
constexpr PlainRow kSTM16AU4MuxConfigurationModeAU41CVariablesRows[] = {
    {.slot = 8471,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU41C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.STMN",
     .table = &kValues4Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8472,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU41C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8473,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU41C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
};
// An STM-16 has room for four AU-4-4c (16 / 4), so STMN drops from the 17 codes of the previous
// groups to the five codes 0 to 4.
constexpr PlainRow kSTM16AU4MuxConfigurationModeAU44CVariablesRows[] = {
    {.slot = 8474,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU44C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strAu3Numbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8475,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU44C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8476,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU44C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
};
// A single AU-4-16c fills the whole STM-16 (16 / 16 = 1), so there is no number to choose and STMN
// takes the shared list with the code 0 instead of a list of its own.
constexpr PlainRow kSTM16AU4MuxConfigurationModeAU416CVariablesRows[] = {
    {.slot = 8477,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU416C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8478,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU416C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
    {.slot = 8479,
     .name = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.ModeAU416C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM16.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM16AU4MuxConfigurationVariable,
     .pageKey = 334},
};

} // namespace stm16_configuration_rows

// Despite the broad name, this registers only the Criteria and OnOff rows of the disruption
// measurement, slots 8406 and 8407. The other STM-16 groups need their own calls.
void RegisterSTM16Variables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16VariablesRows);
}

// The results are separate from the settings that RegisterSTM16Variables adds, and they use a
// different handler, but both groups carry the page key 97026.
void RegisterSdhStatusDisruptionTimeSTM16Variables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSdhStatusDisruptionTimeSTM16VariablesRows);
}

void RegisterSTM16InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16InterfaceConfigurationVariablesRows);
}

// Leaves out the 48 loop-through switches, which have a row type and a function of their own. A
// complete AU-3 set needs both calls.
void RegisterSTM16AU3MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16AU3MuxConfigurationVariablesRows);
}

void RegisterSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    // RegisterNumbered is given one entry and not the array, unlike RegisterRows. A second element
    // added to the array would stay unregistered until it got a call of its own.
    context.RegisterNumbered(
        stm16_configuration_rows::
            kSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}

// Registers Mode but none of the settings that belong to a particular mode; those come from the
// four functions that follow.
void RegisterSTM16AU4MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16AU4MuxConfigurationVariablesRows);
}

// Can be combined with the other three mode functions without a slot clash: the groups take 8468
// to 8470, 8471 to 8473, 8474 to 8476 and 8477 to 8479.
void RegisterSTM16AU4MuxConfigurationModeAU4Variables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16AU4MuxConfigurationModeAU4VariablesRows);
}

void RegisterSTM16AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16AU4MuxConfigurationModeAU41CVariablesRows);
}

void RegisterSTM16AU4MuxConfigurationModeAU44CVariables(RegistrationContext& context) {
    context.RegisterRows(stm16_configuration_rows::kSTM16AU4MuxConfigurationModeAU44CVariablesRows);
}

void RegisterSTM16AU4MuxConfigurationModeAU416CVariables(RegistrationContext& context) {
    context.RegisterRows(
        stm16_configuration_rows::kSTM16AU4MuxConfigurationModeAU416CVariablesRows);
}
