/*
 * Describes the E34 script variables, from multiplexer setup to generator, analyzer and start and
 * stop commands, as constant rows for a RegistrationContext. Most groups are plain tables passed
 * whole to RegisterRows. The loop-through switches are instead one numbered row, passed to
 * RegisterNumbered, that stands for four variables. Words and codes are matched by position, and
 * one list holds -1 where a pattern has no code of its own. The start and stop group sets the
 * language before registering; the other functions only register.
 */
#include "src/variables/tables/E34Rows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/E4E0Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e34_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// Fourteen entries, one for each value of kE4TestPatterns, six of them -1. The gaps hold their
// places so that the later codes stay beside their words: 1111 is the eighth value and gets 7,
// User Pattern gets 12 and Live Traffic 13. Removing the -1 entries would give 1100 the code 7.
constexpr std::int32_t kCodes0To13_14_6Gaps[] = {0, 1, 2, 3, 4, -1, -1, 7, -1, -1, -1, -1, 12, 13};
constexpr std::int32_t kCodes0_1[] = {0, 1};
// Shared by OtherE34Timeslot and ErrorRateGenerationType, which have unrelated word tables. Both
// of those tables must keep three values for this list to fit.
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
// Serves SequentialTimeslot and ManualErrorType. For the timeslot it counts from 0 while the words
// count from 1, so the word 4 is passed as 3.
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
// Ten codes against the fifty number words: word 1 is 0 and word 10 is 9.
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Gives the one word of ManualSendError the code 1; the other g_strOn rows here get 0 from the
// shared list.
constexpr std::int32_t kCodes1[] = {1};
// Begins at 1 so that the number of consecutive errors is passed as written: word 12 gives 12.
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// Runs downwards on purpose of pairing: the first word of g_strStartStop takes 1 and the second
// takes 0.
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",  "7",  "7",  "8",
    "8",  "9",  "9",  "10", "10", "11", "11", "12", "12", "13", "13", "14", "14", "15", "15",
    "16", "16", "17", "17", "18", "18", "19", "19", "20", "20", "21", "21", "22", "22", "23",
    "23", "24", "24", "25", "25", "26", "26", "27", "27", "28", "28", "29", "29", "30", "30",
    "31", "31", "32", "32", "33", "33", "34", "34", "35", "35", "36", "36", "37", "37", "38",
    "38", "39", "39", "40", "40", "41", "41", "42", "42", "43", "43", "44", "44", "45", "45",
    "46", "46", "47", "47", "48", "48", "49", "49", "50", "50"};
// One hundred strings make fifty values, each number written twice to fill its pair. Three rows
// use the table with different lists, so the word 4 is 3 for SequentialTimeslot and UserPattern
// but 4 for ManualAmountCounsecutiveError.
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, PRBS 2E11-1, PRBS 2E9-1, 1100, 1010, ...
constexpr const char* kE4TestPatterns[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1",  "PRBS 2E20-1", "PRBS 2E15-1", "PRBS 2E15-1",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",   "PRBS 2E9-1",  "1100",        "1100",
    "1010",         "1010",         "1111",         "1111",        "0000",        "0000",
    "1in8",         "1in8",         "1in16",        "1in16",       "3in24",       "3in24",
    "User Pattern", "User Pattern", "Live Traffic", "Live Traffic"};
// Has fourteen values against seventeen in the E1 list, as PRBS 2E7-1, PRBS 2E6-1 and QRSS are
// absent. The same word can therefore have another code there: 1111 is 7 here and 9 for E1, and
// Live Traffic is 13 here and 16 for E1. Codes must not be copied between the two.
constinit const TextTable kE4TestPatternsWords{"E4TestPatternsWords", kE4TestPatterns,
                                               TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
// A single pair, so its row needs exactly one code and takes it from the shared single-zero list.
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// The five rows share one handler id and page key 406. SetAlloff, SetAllOn and Default have the
// same words and the same code 0, so the value says nothing about which command was given; slot
// and id do.
constexpr PlainRow kE34MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 6039,
     .name = "Zuduvevarov.Telecom.E34.MuxInterfaceConfiguration.SequentialTimeslot",
     .id = 4658,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kE34MuxInterfaceConfigurationVariable,
     .pageKey = 406},
    {.slot = 6040,
     .name = "Zuduvevarov.Telecom.E34.MuxInterfaceConfiguration.OtherE34Timeslot",
     .id = 4660,
     .second = SecondName::SameAsName,
     .table = &g_strE13UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE34MuxInterfaceConfigurationVariable,
     .pageKey = 406},
    {.slot = 6041,
     .name = "Zuduvevarov.Telecom.E34.MuxInterfaceConfiguration.SetAlloff",
     .id = 4663,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE34MuxInterfaceConfigurationVariable,
     .pageKey = 406},
    {.slot = 6042,
     .name = "Zuduvevarov.Telecom.E34.MuxInterfaceConfiguration.SetAllOn",
     .id = 4662,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE34MuxInterfaceConfigurationVariable,
     .pageKey = 406},
    {.slot = 6043,
     .name = "Zuduvevarov.Telecom.E34.MuxInterfaceConfiguration.Default",
     .id = 4665,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE34MuxInterfaceConfigurationVariable,
     .pageKey = 406},
};
// One entry stands for a run of variables: count 4 from slot 6045 covers 6045 to 6048. A higher
// count takes the slots that follow, so it has to stay clear of 6064, where the framing row
// begins. The text comes from literal and not from name, and the row has its own handler id,
// unlike the plain rows of the same page.
constexpr NumberedRow kE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.E34.MuxInterfaceConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 6045,
     .count = 4,
     .id = 5,
     .slotFieldOffset = -1,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 406},
};
// The handler id is one of the kE4 group although the name says E34, and the same is true of the
// other generator tables below. Only the multiplexer tables have handler ids of their own.
constexpr PlainRow kE34GeneratorFramingVariablesRows[] = {
    {.slot = 6064,
     .name = "Zuduvevarov.Telecom.E34.Generator.Framing",
     .id = 4681,
     .second = SecondName::SameAsName,
     .table = &g_strE4Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4GeneratorFramingVariable,
     .pageKey = 407},
};
// The list with gaps belongs to this word table only. A plain run from 0 to 13 would have the same
// length and fit without complaint, but would give codes to six patterns that are meant to have
// -1.
constexpr PlainRow kE34GeneratorTestPatternVariablesRows[] = {
    {.slot = 6065,
     .name = "Zuduvevarov.Telecom.E34.Generator.TestPattern",
     .id = 4683,
     .second = SecondName::SameAsName,
     .table = &kE4TestPatternsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To13_14_6Gaps,
     .handler = kE4GeneratorTestPatternVariable,
     .pageKey = 407},
};
// The hexadecimal and binary rows differ only in slot, name and id, having the same words and the
// single code 0. The third row picks one of ten patterns, with a code one below the word: word 7
// gives 6.
constexpr PlainRow kE34GeneratorVariablesRows[] = {
    {.slot = 6066,
     .name = "Zuduvevarov.Telecom.E34.Generator.UserPatternHexadecimalValue",
     .id = 4714,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4GeneratorVariable,
     .pageKey = 407},
    {.slot = 6067,
     .name = "Zuduvevarov.Telecom.E34.Generator.UserPatternBinaryValue",
     .id = 4715,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4GeneratorVariable,
     .pageKey = 407},
    {.slot = 6068,
     .name = "Zuduvevarov.Telecom.E34.Generator.UserPattern",
     .id = 4706,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kE4GeneratorVariable,
     .pageKey = 407},
};
// Slots 6072 and 6073 are skipped, so the third row is at 6074. Analyzer and generator switches
// stand side by side because they share a handler id, words and codes, not because they belong to
// one side of the test.
constexpr PlainRow kE34VariablesRows[] = {
    {.slot = 6070,
     .name = "Zuduvevarov.Telecom.E34.Analyzer.InvertTestPatternRx",
     .id = 4710,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4Variable,
     .pageKey = 407},
    {.slot = 6071,
     .name = "Zuduvevarov.Telecom.E34.Generator.InvertTestPattern",
     .id = 4813,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4Variable,
     .pageKey = 407},
    {.slot = 6074,
     .name = "Zuduvevarov.Telecom.E34.Analyzer.ReceiveLive",
     .id = 4685,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4Variable,
     .pageKey = 407},
};
// Three of the rows pick a type, each from a text table of its own with four, three and five
// codes, so a new error type must be added to the right one. ManualSendError accepts just the code
// 1, while the rate and alarm switches accept 0 and 1. Slots 6080 and 6084 are not used in this
// table.
constexpr PlainRow kE34GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 6076,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.ManualErrorType",
     .id = 4707,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6077,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.ManualAmountCounsecutiveError",
     .id = 4708,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6078,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.ErrorRateGenerationType",
     .id = 4243,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorRateErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6079,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.ErrorRateGenerationValue",
     .id = 4717,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6081,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 4709,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorAlarms,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6082,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.ManualSendError",
     .id = 4711,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6083,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.ErrorRateGeneration",
     .id = 4712,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
    {.slot = 6085,
     .name = "Zuduvevarov.Telecom.E34.Generator.ErrorGeneration.AlarmGeneration",
     .id = 4713,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 407},
};
// The first and last rows have the same name, at slot 6088 with id 2473 and at slot 6093 with id
// 2490, and the E1 control rows use that name as well. Code that needs one particular row must go
// by slot or id. These two rows take their codes in the order 1, 0; the three commands between
// them have only 0.
constexpr PlainRow kE34StartStopVariablesRows[] = {
    {.slot = 6088,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2473,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 407},
    {.slot = 6090,
     .name = "Zuduvevarov.Telecom.E34.Generator.Default",
     .id = 4624,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4CommandVariable,
     .pageKey = 407},
    {.slot = 6091,
     .name = "Zuduvevarov.Telecom.E34.Analyzer.HistoryReset",
     .id = 4678,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4CommandVariable,
     .pageKey = 407},
    {.slot = 6092,
     .name = "Zuduvevarov.Telecom.E34.Analyzer.AlarmReset",
     .id = 4679,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4CommandVariable,
     .pageKey = 407},
    {.slot = 6093,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2490,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 407},
};

} // namespace e34_rows

// Covers the plain multiplexer rows only. The loop-through switches of the same page are
// registered by the next function, so a full page needs both calls.
void RegisterE34MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(e34_rows::kE34MuxInterfaceConfigurationVariablesRows);
}

void RegisterE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    // RegisterNumbered is given one row, not an array, hence the index 0. A second entry in the
    // table would stay unregistered until it had a call of its own.
    context.RegisterNumbered(
        e34_rows::kE34MuxInterfaceConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterE34GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(e34_rows::kE34GeneratorFramingVariablesRows);
}

// Words, codes and gaps all travel with the row, so changing the patterns needs no change here.
void RegisterE34GeneratorTestPatternVariables(RegistrationContext& context) {
    context.RegisterRows(e34_rows::kE34GeneratorTestPatternVariablesRows);
}

void RegisterE34GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(e34_rows::kE34GeneratorVariablesRows);
}

void RegisterE34Variables(RegistrationContext& context) {
    context.RegisterRows(e34_rows::kE34VariablesRows);
}

// Hands over the manual, rate and alarm rows in one call, in the order in which the table lists
// them.
void RegisterE34GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(e34_rows::kE34GeneratorErrorGenerationVariablesRows);
}

void RegisterE34StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    // Has to follow SetLanguage, because the names are taken in whatever language is set at that
    // point. The language set here is not changed back in this function.
    context.RegisterRows(e34_rows::kE34StartStopVariablesRows);
}
