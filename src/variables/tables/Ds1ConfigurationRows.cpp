/*
 * Holds the DS1 variable definitions as constant row tables and hands them, one group at a time,
 * to a RegistrationContext. A row ties a slot, an id and a page key to a script name, a table of
 * texts, the codes for those texts and a handler id. The code lists and text tables come first
 * because the rows refer to them, and the Register functions at the end pass each row array to
 * RegisterRows. Nothing here interprets a value: that is left to the context and to the handler
 * named in the row. The arrays are compile-time constants, so the only state changed is that of
 * the context passed in.
 */
#include "src/variables/tables/Ds1ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/Ds1Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace ds1_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// Seventeen codes: 0 to 11, then 15 to 19, with 12, 13 and 14 left out; the suffix of the name is
// the count. They line up with the 17 text pairs of kValues2, so User Pattern, the twelfth pair,
// goes with code 11 and PRBS 2E11-1, the thirteenth, with code 15. Filling the gap would shift the
// later texts to other codes.
constexpr std::int32_t kCodes0To19_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 15, 16, 17, 18, 19};
// The most widely shared list here. It serves tables as different as g_strOffOn, g_strOnOff,
// g_strDs1LineCoding and g_strDs1PowerModes, so what 0 and 1 mean depends on the table of the row,
// not on this list.
constexpr std::int32_t kCodes0_1[] = {0, 1};
// Used with three-way choices: clock mode, receive termination and generator framing. A fourth
// choice for one of them needs a different list, because extending this one would change all three
// rows.
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
// Serves only ErrorRateGenerationType, next to g_strDs1RateErrorTypes.
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
// Serves only the ErrorType row, next to g_strDs1ErrorTypes. That row and ErrorRateGenerationType
// have separate tables and separate lists, so a code from one must not be carried over to the
// other.
constexpr std::int32_t kCodes0_1_2_3_4_5[] = {0, 1, 2, 3, 4, 5};
// Nine codes for the LBO row, to be kept in step with g_strDs1Lbo.
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Ten codes, used by the UserPattern row only.
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// SendError is the one row that takes this list. The other rows with the g_strOn table use the
// shared list holding 0, so the code for "On" is 1 there and 0 in the rest.
constexpr std::int32_t kCodes1[] = {1};
// Eight consecutive codes, 0x1000002 to 0x1000009 in hexadecimal. Both the bit error and the BPV
// error rate rows use them with g_strDs1ErrorRatesScript, so a change here reaches both. They are
// full 32-bit integers and would not survive being narrowed to 16 bits.
constexpr std::int32_t
    kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225[] = {
        16777218, 16777219, 16777220, 16777221, 16777222, 16777223, 16777224, 16777225};
// Starts at 1, not 0, so for the consecutive error count the code equals the number shown: the
// text "7" is the seventh pair of kNumbers and 7 is the seventh code.
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// The same two codes as kCodes0_1 but in the opposite order, used by the start/stop rows. The
// order is part of the data: putting kCodes0_1 in its place would pair the texts of g_strStartStop
// with the other code.
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kValues1[] = {"Internal",   "Internal",   "Loop Timed",
                                    "Loop Timed", "Ext. Clock", "Ext. Clock"};
// With this layout each entry takes two neighbouring strings, which is why every word is written
// twice in the array. Six strings make three entries, matching the codes 0, 1 and 2 of the
// ClockMode row: Loop Timed is the second pair and goes with code 1. constinit makes the compiler
// reject the table unless it can be initialised at compile time, so it is ready before any
// run-time initialiser could use it.
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, 1100, 1010, 1111, 0000, QRSS, 1in8, ...
constexpr const char* kValues2[] = {
    "PRBS 2E23-1", "PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E20-1", "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",        "1100",        "1010",        "1010",        "1111",         "1111",
    "0000",        "0000",        "QRSS",        "QRSS",        "1in8",         "1in8",
    "1in16",       "1in16",       "3in24",       "3in24",       "User Pattern", "User Pattern",
    "PRBS 2E11-1", "PRBS 2E11-1", "PRBS 2E9-1",  "PRBS 2E9-1",  "PRBS 2E7-1",   "PRBS 2E7-1",
    "PRBS 2E6-1",  "PRBS 2E6-1",  "[variable]",  "[variable]"};
// Thirty-four strings form 17 entries for the 17 codes of kCodes0To19_17; the last pair,
// [variable], goes with code 19. A new pattern needs both of its strings here and a code at the
// same position in that list, or the later entries fall out of step.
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
// One hundred strings, so 50 entries from "1" to "50". Two rows in different groups point at this
// table, the consecutive error count and the generator's UserPattern, so an edit made for one also
// affects the other.
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
// A single entry, matching the shared list with its single code 0. The ErrorRateGenerationValue
// row is its only user.
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// Rows of page key 109. They use three forms: a row with codes of its own sets ValueCodes::Own and
// ownCodes, a row on a shared list sets ValueCodes::Shared and codeList, and TxOutput, SignalPower
// and SignalFrequency leave out both table and codes. The last two rows carry only slot, id and
// page key, so they have neither a name nor a handler here. Fields left out take their defaults
// from PlainRow, and designated initialisers must follow its declaration order. Slot 400 comes
// after 412, so a row's place in the array does not give its slot.
constexpr PlainRow kDs1InterfaceConfigurationVariablesRows[] = {
    {.slot = 406,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.ClockMode",
     .id = 2143,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 407,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.TxOutput",
     .id = 1067,
     .second = SecondName::SameAsName,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 408,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.RxTermination",
     .id = 1057,
     .second = SecondName::SameAsName,
     .table = &g_strDs1RxTermination,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 409,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.LBO",
     .id = 1051,
     .second = SecondName::SameAsName,
     .table = &g_strDs1Lbo,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 410,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 411,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.SignalPower",
     .id = 1062,
     .second = SecondName::SameAsName,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 412,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.SignalFrequency",
     .id = 1065,
     .second = SecondName::SameAsName,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 400,
     .name = "Zuduvevarov.Telecom.Ds1.InterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1InterfaceConfigurationVariable,
     .pageKey = 109},
    {.slot = 404, .id = 1322, .pageKey = 109},
    {.slot = 405, .id = 1330, .pageKey = 109},
};
// Framing has a group to itself because its handler differs from those of the other generator
// settings on page key 123.
constexpr PlainRow kDs1GeneratorFramingVariablesRows[] = {
    {.slot = 418,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.Framing",
     .id = 1115,
     .second = SecondName::SameAsName,
     .table = &g_strDs1Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs1GeneratorFramingVariable,
     .pageKey = 123},
};
// The only row whose codes have a gap, so a code cannot be used directly as an index into the
// texts: code 15 belongs to the thirteenth entry, not the sixteenth.
constexpr PlainRow kDs1GeneratorTestPatternVariablesRows[] = {
    {.slot = 419,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.TestPattern",
     .id = 1120,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To19_17,
     .handler = kDs1GeneratorTestPatternVariable,
     .pageKey = 123},
};
// Three rows under one handler. The hexadecimal and binary values share the g_strKeyboard32Bit
// table and the single code 0, so only slot, name and id tell them apart; UserPattern has a list
// of ten codes instead.
constexpr PlainRow kDs1GeneratorUserPatternVariablesRows[] = {
    {.slot = 420,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.UserPatternHexadecimalValue",
     .id = 1191,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1GeneratorUserPatternVariable,
     .pageKey = 123},
    {.slot = 421,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.UserPatternBinaryValue",
     .id = 1186,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1GeneratorUserPatternVariable,
     .pageKey = 123},
    {.slot = 422,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.UserPattern",
     .id = 1132,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kDs1GeneratorUserPatternVariable,
     .pageKey = 123},
};
// A single two-way choice with its own handler. The row keeps its codes in step with
// g_strDs1LineCoding from BitsTexts.h or Ds1Texts.h.
constexpr PlainRow kDs1GeneratorLineCodingVariablesRows[] = {
    {.slot = 423,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.LineCoding",
     .id = 1106,
     .second = SecondName::SameAsName,
     .table = &g_strDs1LineCoding,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1GeneratorLineCodingVariable,
     .pageKey = 123},
};
// Five Off/On switches under one handler, covering both analyzer and generator names. Slots 426
// and 427 carry the same script name with ids 1182 and 1184, so a name alone does not identify a
// row.
constexpr PlainRow kDs1VariablesRows[] = {
    {.slot = 424,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.InvertTestPatternRx",
     .id = 4213,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1Variable,
     .pageKey = 123},
    {.slot = 425,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.InvertTestPattern",
     .id = 1181,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1Variable,
     .pageKey = 123},
    {.slot = 426,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.FractionnalT1",
     .id = 1182,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1Variable,
     .pageKey = 123},
    {.slot = 427,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.FractionnalT1",
     .id = 1184,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1Variable,
     .pageKey = 123},
    {.slot = 428,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.ReceiveLive",
     .id = 1187,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1Variable,
     .pageKey = 123},
};
// Nine rows for error and alarm generation. Three settings are split in two: a row that chooses
// the value or type and an Off/On row that switches it, namely slots 432 and 436 for bit errors,
// 433 and 437 for BPV errors, 434 and 438 for alarms. Keep the halves distinct when changing ids,
// since they share the handler and the page key.
constexpr PlainRow kDs1GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 430,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.ErrorType",
     .id = 1126,
     .second = SecondName::SameAsName,
     .table = &g_strDs1ErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 431,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.AmountCounsecutiveError",
     .id = 1146,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 432,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.BitErrorRateGenerationValue",
     .id = 1118,
     .second = SecondName::SameAsName,
     .table = &g_strDs1ErrorRatesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 433,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.BPVErrorRateGenerationValue",
     .id = 1123,
     .second = SecondName::SameAsName,
     .table = &g_strDs1ErrorRatesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 434,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 1149,
     .second = SecondName::SameAsName,
     .table = &g_strDs1Alarms,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 435,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.SendError",
     .id = 1152,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 436,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.BitErrorRateGeneration",
     .id = 1156,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 437,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.BPVErrorRateGeneration",
     .id = 1159,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
    {.slot = 438,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorGeneration.AlarmGeneration",
     .id = 1164,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 123},
};
// The handler is kDs1GeneratorVariable, not one named after this group, so it cannot be derived
// from the array's name. Type, value and switch are three separate rows, each with its own kind of
// table.
constexpr PlainRow kDs1GeneratorErrorRateGenerationVariablesRows[] = {
    {.slot = 439,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorRateGenerationType",
     .id = 4243,
     .second = SecondName::SameAsName,
     .table = &g_strDs1RateErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kDs1GeneratorVariable,
     .pageKey = 123},
    {.slot = 440,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorRateGenerationValue",
     .id = 4246,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1GeneratorVariable,
     .pageKey = 123},
    {.slot = 441,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.ErrorRateGeneration",
     .id = 4245,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1GeneratorVariable,
     .pageKey = 123},
};
// Four StartStop rows share one name, table, code list and handler, and differ in slot, id and
// page key. The two on page key 136 also give a second name without the Ds1 part, while those on
// 123 repeat the first name. The last three rows are commands with a different handler. Id 1060 is
// used here by slot 401 and also by slot 400 in the interface group; their page keys, 123 and 109,
// keep them apart, so an id must be read together with its page.
constexpr PlainRow kDs1StartStopVariablesRows[] = {
    {.slot = 398,
     .name = "Zuduvevarov.Telecom.Ds1.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 399,
     .name = "Zuduvevarov.Telecom.Ds1.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 396,
     .name = "Zuduvevarov.Telecom.Ds1.StartStop",
     .id = 1730,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 123},
    {.slot = 397,
     .name = "Zuduvevarov.Telecom.Ds1.StartStop",
     .id = 2295,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 123},
    {.slot = 401,
     .name = "Zuduvevarov.Telecom.Ds1.Generator.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1CommandVariable,
     .pageKey = 123},
    {.slot = 402,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.HistoryReset",
     .id = 1381,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1CommandVariable,
     .pageKey = 123},
    {.slot = 403,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.AlarmReset",
     .id = 1373,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1CommandVariable,
     .pageKey = 123},
};
// Rows of page key 275. Mode and TxPattern offer codes 0 and 1 from different tables, whereas
// Reset is a command with just the shared code 0.
constexpr PlainRow kDs1PowerVariablesRows[] = {
    {.slot = 448,
     .name = "Zuduvevarov.Telecom.Ds1.Power.Mode",
     .id = 2054,
     .second = SecondName::SameAsName,
     .table = &g_strDs1PowerModes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1PowerVariable,
     .pageKey = 275},
    {.slot = 449,
     .name = "Zuduvevarov.Telecom.Ds1.Power.Reset",
     .id = 2206,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1PowerVariable,
     .pageKey = 275},
    {.slot = 450,
     .name = "Zuduvevarov.Telecom.Ds1.Power.TxPattern",
     .id = 4135,
     .second = SecondName::SameAsName,
     .table = &g_strPowerScreenPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1PowerVariable,
     .pageKey = 275},
};
// One handler serves two pages: Start has page key 123, but Synch and Cancel have 125. The page
// key is therefore set per row and cannot be taken from the group.
constexpr PlainRow kDs1AnalyzerAutoDetectVariablesRows[] = {
    {.slot = 452,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.AutoDetect.Start",
     .id = 1340,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1AnalyzerAutoDetectVariable,
     .pageKey = 123},
    {.slot = 454,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.AutoDetect.Synch",
     .id = 3009,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1AnalyzerAutoDetectVariable,
     .pageKey = 125},
    {.slot = 455,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.AutoDetect.Cancel",
     .id = 3007,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1AnalyzerAutoDetectVariable,
     .pageKey = 125},
};
// Slot 429 falls between the last slot of kDs1VariablesRows and the first of the error generation
// rows, but it stands alone because it has its own handler.
constexpr PlainRow kDs1AnalyzerClockSlipsEnableVariablesRows[] = {
    {.slot = 429,
     .name = "Zuduvevarov.Telecom.Ds1.Analyzer.ClockSlips.Enable",
     .id = 4597,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1AnalyzerClockSlipsEnableVariable,
     .pageKey = 123},
};

} // namespace ds1_configuration_rows

void RegisterDs1InterfaceConfigurationVariables(RegistrationContext& context) {
    // The array is passed with no separate count, so adding or removing a row needs no change in
    // this function. The same holds for the other Register functions.
    context.RegisterRows(ds1_configuration_rows::kDs1InterfaceConfigurationVariablesRows);
}

void RegisterDs1GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1GeneratorFramingVariablesRows);
}

void RegisterDs1GeneratorTestPatternVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1GeneratorTestPatternVariablesRows);
}

void RegisterDs1GeneratorUserPatternVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1GeneratorUserPatternVariablesRows);
}

void RegisterDs1GeneratorLineCodingVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1GeneratorLineCodingVariablesRows);
}

// Registers only the five switches handled by kDs1Variable, not all DS1 variables, despite the
// broad name. The other groups need their own calls.
void RegisterDs1Variables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1VariablesRows);
}

void RegisterDs1GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1GeneratorErrorGenerationVariablesRows);
}

// Separate from the error generation group above, whose names contain "ErrorGeneration." as a
// further level; the names registered here sit directly under Generator.
void RegisterDs1GeneratorErrorRateGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1GeneratorErrorRateGenerationVariablesRows);
}

// The only function here that changes a setting of the context before registering.
void RegisterDs1StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    // Must follow SetLanguage, so that the rows are registered with language 0 in force. The
    // function sets no other language afterwards, so code that goes on using this context should
    // not count on the earlier choice being put back here.
    context.RegisterRows(ds1_configuration_rows::kDs1StartStopVariablesRows);
}

void RegisterDs1PowerVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1PowerVariablesRows);
}

// Covers both page keys of the auto-detect rows in one call, so the group cannot be registered for
// one page alone.
void RegisterDs1AnalyzerAutoDetectVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1AnalyzerAutoDetectVariablesRows);
}

void RegisterDs1AnalyzerClockSlipsEnableVariables(RegistrationContext& context) {
    context.RegisterRows(ds1_configuration_rows::kDs1AnalyzerClockSlipsEnableVariablesRows);
}
