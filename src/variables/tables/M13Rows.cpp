/*
 * Describes the script variables of the M13 multiplexer, its generator and analyzer, and the
 * M13SDH variant as constant rows, and hands them to a RegistrationContext one group at a time. A
 * row joins a slot, a name, a table of value words, a code list, a handler and a page key; words
 * and codes pair up by position. Loop-through switches are not listed one by one but described by
 * a base row and one numbered row with a count. The functions at the end only pass the arrays on,
 * except that the one for the general M13 variables sets the language first.
 */
#include "src/variables/tables/M13Rows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/M13MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace m13_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// Codes for 28 timeslots and [variable], used by the M13 sequential timeslot. TimeSlot# 1 has code
// 0, TimeSlot# 28 has 27 and [variable] has 28.
constexpr std::int32_t kCodes0To28_29[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 27, 28};
// The M13SDH version of the list above, for 21 timeslots with the same table of 29 words.
// Positions 21 to 27, which are TimeSlot# 22 to TimeSlot# 28, hold -1, and [variable] stays at
// position 28 with code 28. The list has to keep its 29 entries, because a shorter one would pair
// [variable] with the wrong code.
constexpr std::int32_t kCodes0To28_29_7Gaps[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                 20, -1, -1, -1, -1, -1, -1, -1, 28};
// Covers 28 sequential names, 28 pairs and [variable]: 28 + 28 + 1 = 57 codes.
constexpr std::int32_t kCodes0To56_57[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7[] = {0, 1, 2, 3, 4, 5, 6, 7};
// For the M13SDH number within a group: the fourth position holds -1, and the fifth keeps code 4
// as in the full M13 list, so both variants can use the same word table.
constexpr std::int32_t kCodes0_1_2_m1_4[] = {0, 1, 2, -1, 4};
// Only SendError uses this list. Its single word has code 1, whereas the other one-word commands
// here take code 0 from the shared list.
constexpr std::int32_t kCodes1[] = {1};
// The one list here that starts at 1 and has no [variable] entry: the code is the number itself,
// so the word "7" at position 6 has code 7.
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// Reversed on purpose of the table order: the first word of g_strStartStop gets code 1 and the
// second gets 0. Using the list 0, 1 instead would swap the two commands.
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: TimeSlot# 1, TimeSlot# 2, TimeSlot# 3, TimeSlot# 4, TimeSlot# 5, TimeSlot# 6, ...
constexpr const char* kValues1[] = {
    "TimeSlot# 1",  "TimeSlot# 1",  "TimeSlot# 2",  "TimeSlot# 2",  "TimeSlot# 3",  "TimeSlot# 3",
    "TimeSlot# 4",  "TimeSlot# 4",  "TimeSlot# 5",  "TimeSlot# 5",  "TimeSlot# 6",  "TimeSlot# 6",
    "TimeSlot# 7",  "TimeSlot# 7",  "TimeSlot# 8",  "TimeSlot# 8",  "TimeSlot# 9",  "TimeSlot# 9",
    "TimeSlot# 10", "TimeSlot# 10", "TimeSlot# 11", "TimeSlot# 11", "TimeSlot# 12", "TimeSlot# 12",
    "TimeSlot# 13", "TimeSlot# 13", "TimeSlot# 14", "TimeSlot# 14", "TimeSlot# 15", "TimeSlot# 15",
    "TimeSlot# 16", "TimeSlot# 16", "TimeSlot# 17", "TimeSlot# 17", "TimeSlot# 18", "TimeSlot# 18",
    "TimeSlot# 19", "TimeSlot# 19", "TimeSlot# 20", "TimeSlot# 20", "TimeSlot# 21", "TimeSlot# 21",
    "TimeSlot# 22", "TimeSlot# 22", "TimeSlot# 23", "TimeSlot# 23", "TimeSlot# 24", "TimeSlot# 24",
    "TimeSlot# 25", "TimeSlot# 25", "TimeSlot# 26", "TimeSlot# 26", "TimeSlot# 27", "TimeSlot# 27",
    "TimeSlot# 28", "TimeSlot# 28", "1-1",          "1-1",          "1-2",          "1-2",
    "1-3",          "1-3",          "1-4",          "1-4",          "2-1",          "2-1",
    "2-2",          "2-2",          "2-3",          "2-3",          "2-4",          "2-4",
    "3-1",          "3-1",          "3-2",          "3-2",          "3-3",          "3-3",
    "3-4",          "3-4",          "4-1",          "4-1",          "4-2",          "4-2",
    "4-3",          "4-3",          "4-4",          "4-4",          "5-1",          "5-1",
    "5-2",          "5-2",          "5-3",          "5-3",          "5-4",          "5-4",
    "6-1",          "6-1",          "6-2",          "6-2",          "6-3",          "6-3",
    "6-4",          "6-4",          "7-1",          "7-1",          "7-2",          "7-2",
    "7-3",          "7-3",          "7-4",          "7-4",          "[variable]",   "[variable]"};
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
    "TimeSlot# 28", "TimeSlot# 28", "[variable]",   "[variable]"};
// Used by both the M13 and the M13SDH sequential timeslot, with the full code list for the first
// and the one with -1 entries for the second. A change to the words therefore concerns both.
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, [variable].
constexpr const char* kValues3[] = {"1", "1", "2", "2", "3", "3", "4",          "4",
                                    "5", "5", "6", "6", "7", "7", "[variable]", "[variable]"};
// Seven group numbers and [variable], with codes 0 to 7: the word "1" has code 0.
// LowOrderMuxRows.cpp has a table of the same name with other words; the namespaces and internal
// linkage keep the two apart.
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",  "7",  "7",  "8",
    "8",  "9",  "9",  "10", "10", "11", "11", "12", "12", "13", "13", "14", "14", "15", "15",
    "16", "16", "17", "17", "18", "18", "19", "19", "20", "20", "21", "21", "22", "22", "23",
    "23", "24", "24", "25", "25", "26", "26", "27", "27", "28", "28", "29", "29", "30", "30",
    "31", "31", "32", "32", "33", "33", "34", "34", "35", "35", "36", "36", "37", "37", "38",
    "38", "39", "39", "40", "40", "41", "41", "42", "42", "43", "43", "44", "44", "45", "45",
    "46", "46", "47", "47", "48", "48", "49", "49", "50", "50"};
// Holds 100 strings for the 50 numbers and belongs to the list 1 to 50. Paired with a list that
// starts at 0, each number would be one too high for its code.
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
// A table with one value, matching the single code 0 of the shared list that its row uses.
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// The M13 settings and commands, all with page key 121. A row uses either ValueCodes::Own with
// .ownCodes or ValueCodes::Shared with .codeList, never both. Slots go from 87 to 117 because the
// loop-through family takes 88 to 116. The fields must keep the order in which the struct declares
// them, or the designated initialisers do not compile.
constexpr PlainRow kM13MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 81,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.Framing",
     .second = SecondName::SameAsName,
     .table = &g_strM13Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 82,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &g_strM13Mapping,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 83,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.SelectedM13Timeslot",
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To56_57,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 84,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4627,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To28_29,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 85,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.DS2Number",
     .id = 4626,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 86,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.DS1Number",
     .id = 4654,
     .second = SecondName::SameAsName,
     .table = &g_strM13Ds1InDs2Numbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 87,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.OtherM13Timeslot",
     .id = 1074,
     .second = SecondName::SameAsName,
     .table = &g_strM13UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 117,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.SetAlloff",
     .id = 1334,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 118,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.SetAllOn",
     .id = 1326,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
    {.slot = 119,
     .name = "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13MuxInterfaceConfigurationVariable,
     .pageKey = 121},
};
// Base entry of the DS1 loop-through family, which carries only the second name. Its slot 88 comes
// directly before the first switch, and the text has to match the literal of the numbered row.
constexpr PlainRow kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariablesRows[] = {
    {.slot = 88,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.IndividualDS1LevelLoopThrough"},
};
// Covers 7 DS2 * 4 DS1 = 28 switches in slots 89 to 116. The SetAlloff row follows at 117, so
// there is no room for a larger count without moving the commands.
constexpr NumberedRow
    kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.M13.MuxInterfaceConfiguration.IndividualDS1LevelLoopThrough",
         .firstSlot = 89,
         .count = 28,
         .id = 1013,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariable,
         .pageKey = 121},
};
// Error and alarm insertion of the generator, with page key 280. Slots 68, 69, 72 and 73 get no
// row in this file, so the numbers must not be closed up when a row is added. The names are string
// data: AmountCounsecutiveError is the name that gets registered, and respelling it here would
// give the variable another name.
constexpr PlainRow kM13GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 66,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorGeneration.ErrorType",
     .id = 2084,
     .second = SecondName::SameAsName,
     .table = &g_strM13GeneratorErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kM13GeneratorErrorGenerationVariable,
     .pageKey = 280},
    {.slot = 67,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorGeneration.AmountCounsecutiveError",
     .id = 2085,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kM13GeneratorErrorGenerationVariable,
     .pageKey = 280},
    {.slot = 70,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 2092,
     .second = SecondName::SameAsName,
     .table = &g_strM13Alarms,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kM13GeneratorErrorGenerationVariable,
     .pageKey = 280},
    {.slot = 71,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorGeneration.SendError",
     .id = 2087,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kM13GeneratorErrorGenerationVariable,
     .pageKey = 280},
    {.slot = 74,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorGeneration.AlarmGeneration",
     .id = 2091,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13GeneratorErrorGenerationVariable,
     .pageKey = 280},
};
// The error rate settings of the generator. ErrorRateGenerationValue has a table with a single
// word and the shared code 0, unlike the two rows around it, which offer a choice from their own
// lists.
constexpr PlainRow kM13GeneratorVariablesRows[] = {
    {.slot = 61,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorRateGenerationType",
     .id = 4243,
     .second = SecondName::SameAsName,
     .table = &g_strM13ErrorRateTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kM13GeneratorVariable,
     .pageKey = 280},
    {.slot = 62,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorRateGenerationValue",
     .id = 4249,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13GeneratorVariable,
     .pageKey = 280},
    {.slot = 63,
     .name = "Zuduvevarov.Telecom.M13.Generator.ErrorRateGeneration",
     .id = 4245,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13GeneratorVariable,
     .pageKey = 280},
};
// Two rows with the same name, table, codes and handler; only slot and id differ, 64 with id 1115
// and 65 with id 2106. They are two entries and not a repeated one, so neither can be dropped as a
// duplicate.
constexpr PlainRow kM13GeneratorFramingVariablesRows[] = {
    {.slot = 64,
     .name = "Zuduvevarov.Telecom.M13.Generator.Framing",
     .id = 1115,
     .second = SecondName::SameAsName,
     .table = &g_strM13Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13GeneratorFramingVariable,
     .pageKey = 280},
    {.slot = 65,
     .name = "Zuduvevarov.Telecom.M13.Generator.Framing",
     .id = 2106,
     .second = SecondName::SameAsName,
     .table = &g_strM13Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13GeneratorFramingVariable,
     .pageKey = 280},
};
// General M13 commands. StartStop also appears twice, in slots 75 and 76 with ids 1730 and 2107,
// and both rows go to kStartStopClearVariable, while the default and reset commands go to
// kM13Variable. Those resets have one word with code 0.
constexpr PlainRow kM13VariablesRows[] = {
    {.slot = 75,
     .name = "Zuduvevarov.Telecom.M13.StartStop",
     .id = 1730,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 280},
    {.slot = 76,
     .name = "Zuduvevarov.Telecom.M13.StartStop",
     .id = 2107,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 280},
    {.slot = 77,
     .name = "Zuduvevarov.Telecom.M13.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13Variable,
     .pageKey = 280},
    {.slot = 78,
     .name = "Zuduvevarov.Telecom.M13.Analyzer.HistoryReset",
     .id = 2109,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13Variable,
     .pageKey = 280},
    {.slot = 79,
     .name = "Zuduvevarov.Telecom.M13.Analyzer.AlarmReset",
     .id = 2108,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13Variable,
     .pageKey = 280},
};
// The same ten settings and commands as for M13, with the same ids but their own slots, names,
// handler and page key 99990. As the ids repeat, they cannot tell the two variants apart. The
// sequential timeslot and E1Number rows use the code lists with -1, since this variant has 21
// channels, three in each of seven groups.
constexpr PlainRow kM13SDHMuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 123,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.Framing",
     .second = SecondName::SameAsName,
     .table = &g_strM13Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 124,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.Mapping",
     .second = SecondName::SameAsName,
     .table = &g_strM13Mapping,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 125,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.SelectedM13Timeslot",
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To56_57,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 126,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4627,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To28_29_7Gaps,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 127,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.63MNumber",
     .id = 4626,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 128,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.E1Number",
     .id = 4654,
     .second = SecondName::SameAsName,
     .table = &g_strM13Ds1InDs2Numbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_m1_4,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 129,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.OtherM13Timeslot",
     .id = 1074,
     .second = SecondName::SameAsName,
     .table = &g_strM13UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 159,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.SetAlloff",
     .id = 1334,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 160,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.SetAllOn",
     .id = 1326,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
    {.slot = 161,
     .name = "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kM13SDHMuxInterfaceConfigurationVariable,
     .pageKey = 99990},
};
// Base entry of the E1 loop-through family, in slot 130 directly before the first switch.
constexpr PlainRow kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariablesRows[] = {
    {.slot = 130,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.IndividualE1LevelLoopThrough"},
};
// Covers 7 * 3 = 21 switches in slots 131 to 151. The commands start at 159, the same distance
// from the first switch as in M13 (89 to 117), which leaves slots 152 to 158 without a row here.
constexpr NumberedRow
    kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.M13SDH.MuxInterfaceConfiguration.IndividualE1LevelLoopThrough",
         .firstSlot = 131,
         .count = 21,
         .id = 1788,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariable,
         .pageKey = 99990},
};

} // namespace m13_rows

// Registers slots 81 to 87 and 117 to 119; the range between them comes from the loop-through
// function that follows.
void RegisterM13MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(m13_rows::kM13MuxInterfaceConfigurationVariablesRows);
}

// Registers the base entry at 88 and then the 28 switches after it, as two calls because the row
// types differ.
void RegisterM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        m13_rows::kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariablesRows);
    // Takes the one element of the array by index, since the call expects a single numbered row.
    // It expands to the full run of switches through its count.
    context.RegisterNumbered(
        m13_rows::kM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariablesNumbered[0]);
}

void RegisterM13GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(m13_rows::kM13GeneratorErrorGenerationVariablesRows);
}

void RegisterM13GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(m13_rows::kM13GeneratorVariablesRows);
}

// Registers both entries of the generator framing, which share one name.
void RegisterM13GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(m13_rows::kM13GeneratorFramingVariablesRows);
}

// The only function here that changes the context before it registers rows.
void RegisterM13Variables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    // Has to come after SetLanguage, so that language 0 is already in force when these rows are
    // handed over. The function does not set another language afterwards.
    context.RegisterRows(m13_rows::kM13VariablesRows);
}

void RegisterM13SDHMuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(m13_rows::kM13SDHMuxInterfaceConfigurationVariablesRows);
}

// Registers slots 130 to 151 of the M13SDH variant, the base entry first and then the 21 switches.
void RegisterM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        m13_rows::kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariablesRows);
    // As with M13, one numbered row is passed; a further element in the array would not be
    // registered by this call.
    context.RegisterNumbered(
        m13_rows::kM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariablesNumbered[0]);
}
