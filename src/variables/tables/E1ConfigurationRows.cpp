/*
 * Describes the script variables of the E1 interface and generator as constant rows and hands them
 * to a RegistrationContext. A row ties a slot, a name and an id to a word table, the codes for its
 * words, a handler id and a page key. Words and codes sit in separate arrays that are matched by
 * position, so reordering one without the other gives words the wrong codes. Each Register
 * function passes one whole table to RegisterRows. Nothing here is kept between calls, so these
 * functions set no order among themselves.
 */
#include "src/variables/tables/E1ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E1Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e1_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// Seventeen codes, one for each value of kValues2: the first, PRBS 2E23-1, pairs with 0 and the
// last, Live Traffic, with 16. The _17 in the name is the length, so a new pattern changes the
// list, its name and the word table together.
constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
// Serves two-word tables whichever word comes first: rows with g_strOffOn and rows with g_strOnOff
// both use it. The text table alone therefore decides which word stands for 0.
constexpr std::int32_t kCodes0_1[] = {0, 1};
// Three different rows rely on this list: clock mode, receive termination and alarm type. A fourth
// choice for one of them needs a list of its own, or the other two would gain a code with no word.
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5[] = {0, 1, 2, 3, 4, 5};
// Used with kNumbersWords, where it covers just the first ten of the fifty words and starts one
// lower than the number shown: word 1 has code 0 and word 10 has code 9.
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// For a command whose single word must carry 1. The other one-word rows take 0 from the shared
// list, so the two are not interchangeable.
constexpr std::int32_t kCodes1[] = {1};
// Starts at 1 so that a number word and its code agree: word 1 gives 1 and word 50 gives 50, with
// no shift as in the ten-code list above.
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kE1ClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                         "Loop Timed", "Ext. Clock", "Horloge Ext."};
// Strings lie in pairs, one pair for each value, with the English word first: value i owns indexes
// 2i and 2i+1. Ext. Clock and Horloge Ext. at indexes 4 and 5 are thus both value 2 and share the
// third code. A word without a translation is repeated, because leaving it out would shift every
// later pair. constinit has the table built before any dynamic initialization runs, so
// registration started from another static object would still find it filled.
constinit const TextTable kE1ClockModesWords{"E1ClockModesWords", kE1ClockModes,
                                             TextLayout::ScriptName};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, PRBS 2E11-1, PRBS 2E9-1, PRBS 2E7-1, ...
constexpr const char* kValues2[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1",  "PRBS 2E20-1", "PRBS 2E15-1", "PRBS 2E15-1",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",   "PRBS 2E9-1",  "PRBS 2E7-1",  "PRBS 2E7-1",
    "PRBS 2E6-1",   "PRBS 2E6-1",   "1100",         "1100",        "1010",        "1010",
    "1111",         "1111",         "0000",         "0000",        "QRSS",        "QRSS",
    "1in8",         "1in8",         "1in16",        "1in16",       "3in24",       "3in24",
    "User Pattern", "User Pattern", "Live Traffic", "Live Traffic"};
// Thirty-four strings make seventeen values. User Pattern at indexes 30 and 31 is value 15 and so
// takes code 15 from kCodes0To16_17.
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",  "7",  "7",  "8",
    "8",  "9",  "9",  "10", "10", "11", "11", "12", "12", "13", "13", "14", "14", "15", "15",
    "16", "16", "17", "17", "18", "18", "19", "19", "20", "20", "21", "21", "22", "22", "23",
    "23", "24", "24", "25", "25", "26", "26", "27", "27", "28", "28", "29", "29", "30", "30",
    "31", "31", "32", "32", "33", "33", "34", "34", "35", "35", "36", "36", "37", "37", "38",
    "38", "39", "39", "40", "40", "41", "41", "42", "42", "43", "43", "44", "44", "45", "45",
    "46", "46", "47", "47", "48", "48", "49", "49", "50", "50"};
// Two rows share these words with different code lists, so a word has no fixed code of its own:
// word 10 means 9 for UserPattern but 10 for AmountCounsecutiveError.
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
// Holds one word, which is the last part of the variable's own name in lower case. One value needs
// one code, which is why its row can use the shared single-zero list.
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// Values: LOF, AIS, RAI.
constexpr const char* kValues5[] = {"LOF", "LOF", "AIS", "AIS", "RAI", "RAI"};
// Pairs with kCodes0_1_2, giving LOF 0, AIS 1 and RAI 2.
constinit const TextTable kValues5Words{"Values5Words", kValues5, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// Slots are written out and do not follow from a row's position: they jump from 5586 to 5594 here,
// so rows can be added without renumbering the rest. A row with ValueCodes::Own fills ownCodes,
// and one with ValueCodes::Shared fills codeList instead, as the Default row does. This table uses
// page key 298, while the generator tables below use 297.
constexpr PlainRow kE1InterfaceConfigurationVariablesRows[] = {
    {.slot = 5582,
     .name = "Zuduvevarov.Telecom.E1.InterfaceConfiguration.ClockMode",
     .id = 2560,
     .second = SecondName::SameAsName,
     .table = &kE1ClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE1InterfaceConfigurationVariable,
     .pageKey = 298},
    {.slot = 5584,
     .name = "Zuduvevarov.Telecom.E1.InterfaceConfiguration.RxTermination",
     .id = 2557,
     .second = SecondName::SameAsName,
     .table = &g_strE1RxTermination,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE1InterfaceConfigurationVariable,
     .pageKey = 298},
    {.slot = 5585,
     .name = "Zuduvevarov.Telecom.E1.InterfaceConfiguration.LBO",
     .id = 2559,
     .second = SecondName::SameAsName,
     .table = &g_strE1Lbo,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1InterfaceConfigurationVariable,
     .pageKey = 298},
    {.slot = 5586,
     .name = "Zuduvevarov.Telecom.E1.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 2558,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1InterfaceConfigurationVariable,
     .pageKey = 298},
    {.slot = 5594,
     .name = "Zuduvevarov.Telecom.E1.InterfaceConfiguration.Default",
     .id = 2549,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1InterfaceConfigurationVariable,
     .pageKey = 298},
};
// Needs g_strE1Framing to hold five values in the order of codes 0 to 4. The same code list also
// serves ErrorRateGenerationType, so a sixth framing calls for a separate list.
constexpr PlainRow kE1GeneratorFramingVariablesRows[] = {
    {.slot = 5597,
     .name = "Zuduvevarov.Telecom.E1.Generator.Framing",
     .id = 2521,
     .second = SecondName::SameAsName,
     .table = &g_strE1Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE1GeneratorFramingVariable,
     .pageKey = 297},
};
// The word table and the code list must both keep seventeen entries. Dropping PRBS 2E7-1 from the
// words alone, for example, would move 1100 from code 7 to code 6.
constexpr PlainRow kE1GeneratorTestPatternVariablesRows[] = {
    {.slot = 5598,
     .name = "Zuduvevarov.Telecom.E1.Generator.TestPattern",
     .id = 2522,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kE1GeneratorTestPatternVariable,
     .pageKey = 297},
};
// The hexadecimal and binary rows share one text table and the single code 0, so only slot, name
// and id tell them apart. The UserPattern row is a choice among ten, where the word is one higher
// than the code: choosing 3 gives code 2.
constexpr PlainRow kE1GeneratorUserPatternVariablesRows[] = {
    {.slot = 5599,
     .name = "Zuduvevarov.Telecom.E1.Generator.UserPatternHexadecimalValue",
     .id = 2532,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1GeneratorUserPatternVariable,
     .pageKey = 297},
    {.slot = 5600,
     .name = "Zuduvevarov.Telecom.E1.Generator.UserPatternBinaryValue",
     .id = 2533,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1GeneratorUserPatternVariable,
     .pageKey = 297},
    {.slot = 5601,
     .name = "Zuduvevarov.Telecom.E1.Generator.UserPattern",
     .id = 2529,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kE1GeneratorUserPatternVariable,
     .pageKey = 297},
};
constexpr PlainRow kE1GeneratorLineCodingVariablesRows[] = {
    {.slot = 5602,
     .name = "Zuduvevarov.Telecom.E1.Generator.LineCoding",
     .id = 2524,
     .second = SecondName::SameAsName,
     .table = &g_strE1LineCoding,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1GeneratorLineCodingVariable,
     .pageKey = 297},
};
// A name is not a unique key: fractionnale1 appears twice, at slot 5605 with id 2526 and at slot
// 5606 with id 2601. Slot and id are what separate the two. The rows are all two-way switches on
// g_strOffOn with one handler, covering analyzer as well as generator settings.
constexpr PlainRow kE1VariablesRows[] = {
    {.slot = 5603,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.InvertTestPatternRx",
     .id = 4215,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1Variable,
     .pageKey = 297},
    {.slot = 5604,
     .name = "Zuduvevarov.Telecom.E1.Generator.InvertTestPattern",
     .id = 2525,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1Variable,
     .pageKey = 297},
    {.slot = 5605,
     .name = "Zuduvevarov.Telecom.E1.Generator.fractionnale1",
     .id = 2526,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1Variable,
     .pageKey = 297},
    {.slot = 5606,
     .name = "Zuduvevarov.Telecom.E1.Generator.fractionnale1",
     .id = 2601,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1Variable,
     .pageKey = 297},
    {.slot = 5607,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.ReceiveLive",
     .id = 2576,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1Variable,
     .pageKey = 297},
};
// Ids do not rise with the slots by a fixed step, as 4231 at slot 5612 shows, so neither can be
// worked out from the other. SendError has one word with code 1, whereas ErrorRateGeneration and
// AlarmGeneration are switches that accept 0 and 1. The count of consecutive errors uses the list
// that starts at 1, so the word 5 is passed as 5.
constexpr PlainRow kE1GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 5609,
     .name = "Zuduvevarov.Telecom.E1.Generator.ManualErrorGeneration.ErrorType",
     .id = 2537,
     .second = SecondName::SameAsName,
     .table = &g_strE1ErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5610,
     .name = "Zuduvevarov.Telecom.E1.Generator.ManualErrorGeneration.AmountCounsecutiveError",
     .id = 2538,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5611,
     .name = "Zuduvevarov.Telecom.E1.Generator.ErrorGeneration.ErrorRateGenerationType",
     .id = 2543,
     .second = SecondName::SameAsName,
     .table = &g_strE1RateErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5612,
     .name = "Zuduvevarov.Telecom.E1.Generator.ErrorGeneration.ErrorRateGenerationValue",
     .id = 4231,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5614,
     .name = "Zuduvevarov.Telecom.E1.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 2545,
     .second = SecondName::SameAsName,
     .table = &kValues5Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5615,
     .name = "Zuduvevarov.Telecom.E1.Generator.ManualErrorGeneration.SendError",
     .id = 2539,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5616,
     .name = "Zuduvevarov.Telecom.E1.Generator.ErrorGeneration.ErrorRateGeneration",
     .id = 2546,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
    {.slot = 5618,
     .name = "Zuduvevarov.Telecom.E1.Generator.ErrorGeneration.AlarmGeneration",
     .id = 2548,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 297},
};

} // namespace e1_configuration_rows

// Passes the array as a whole, so a row added to the table is registered without a change here.
// The same holds for the functions below.
void RegisterE1InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1InterfaceConfigurationVariablesRows);
}

void RegisterE1GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1GeneratorFramingVariablesRows);
}

void RegisterE1GeneratorTestPatternVariables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1GeneratorTestPatternVariablesRows);
}

// Registers the two typed-in forms and the numbered choice together, since the three rows share
// one handler id.
void RegisterE1GeneratorUserPatternVariables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1GeneratorUserPatternVariablesRows);
}

void RegisterE1GeneratorLineCodingVariables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1GeneratorLineCodingVariablesRows);
}

void RegisterE1Variables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1VariablesRows);
}

// Calling this twice on one context would offer the same eight slots twice, and nothing here
// guards against that.
void RegisterE1GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(e1_configuration_rows::kE1GeneratorErrorGenerationVariablesRows);
}
