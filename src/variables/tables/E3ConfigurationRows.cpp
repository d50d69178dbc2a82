#include "src/variables/tables/E3ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E1Texts.h"
#include "src/text/E3Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e3_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To12_13[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::int32_t kCodes1[] = {1};
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kE3ClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                         "Loop Timed", "Ext. Clock", "Horloge Ext."};
constinit const TextTable kE3ClockModesWords{"E3ClockModesWords", kE3ClockModes,
                                             TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",  "7",  "7",  "8",
    "8",  "9",  "9",  "10", "10", "11", "11", "12", "12", "13", "13", "14", "14", "15", "15",
    "16", "16", "17", "17", "18", "18", "19", "19", "20", "20", "21", "21", "22", "22", "23",
    "23", "24", "24", "25", "25", "26", "26", "27", "27", "28", "28", "29", "29", "30", "30",
    "31", "31", "32", "32", "33", "33", "34", "34", "35", "35", "36", "36", "37", "37", "38",
    "38", "39", "39", "40", "40", "41", "41", "42", "42", "43", "43", "44", "44", "45", "45",
    "46", "46", "47", "47", "48", "48", "49", "49", "50", "50"};
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE3InterfaceConfigurationVariablesRows[] = {
    {.slot = 5764,
     .name = "Zuduvevarov.Telecom.E3.InterfaceConfiguration.ClockMode",
     .id = 2442,
     .second = SecondName::SameAsName,
     .table = &kE3ClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE3InterfaceConfigurationVariable,
     .pageKey = 293},
    {.slot = 5766,
     .name = "Zuduvevarov.Telecom.E3.InterfaceConfiguration.RxTermination",
     .id = 2436,
     .second = SecondName::SameAsName,
     .table = &g_strE1TermMonitor,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3InterfaceConfigurationVariable,
     .pageKey = 293},
    {.slot = 5767,
     .name = "Zuduvevarov.Telecom.E3.InterfaceConfiguration.LBO",
     .id = 2439,
     .second = SecondName::SameAsName,
     .table = &g_strE3Lbo,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE3InterfaceConfigurationVariable,
     .pageKey = 293},
    {.slot = 5768,
     .name = "Zuduvevarov.Telecom.E3.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 2438,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3InterfaceConfigurationVariable,
     .pageKey = 293},
    {.slot = 5776,
     .name = "Zuduvevarov.Telecom.E3.InterfaceConfiguration.Default",
     .id = 2443,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3InterfaceConfigurationVariable,
     .pageKey = 293},
};
constexpr PlainRow kE3GeneratorFramingVariablesRows[] = {
    {.slot = 5779,
     .name = "Zuduvevarov.Telecom.E3.Generator.Framing",
     .id = 2447,
     .second = SecondName::SameAsName,
     .table = &g_strE3Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3GeneratorFramingVariable,
     .pageKey = 294},
};
constexpr PlainRow kE3GeneratorTestPatternVariablesRows[] = {
    {.slot = 5780,
     .name = "Zuduvevarov.Telecom.E3.Generator.TestPattern",
     .id = 2449,
     .second = SecondName::SameAsName,
     .table = &g_strE3TestPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To12_13,
     .handler = kE3GeneratorTestPatternVariable,
     .pageKey = 294},
};
constexpr PlainRow kE3GeneratorVariablesRows[] = {
    {.slot = 5781,
     .name = "Zuduvevarov.Telecom.E3.Generator.UserPatternHexadecimalValue",
     .id = 2456,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3GeneratorVariable,
     .pageKey = 294},
    {.slot = 5782,
     .name = "Zuduvevarov.Telecom.E3.Generator.UserPatternBinaryValue",
     .id = 2457,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3GeneratorVariable,
     .pageKey = 294},
    {.slot = 5783,
     .name = "Zuduvevarov.Telecom.E3.Generator.UserPattern",
     .id = 2453,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kE3GeneratorVariable,
     .pageKey = 294},
};
constexpr PlainRow kE3VariablesRows[] = {
    {.slot = 5785,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.InvertTestPatternRx",
     .id = 4217,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3Variable,
     .pageKey = 294},
    {.slot = 5786,
     .name = "Zuduvevarov.Telecom.E3.Generator.InvertTestPattern",
     .id = 2450,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3Variable,
     .pageKey = 294},
    {.slot = 5789,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.ReceiveLive",
     .id = 2487,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3Variable,
     .pageKey = 294},
};
constexpr PlainRow kE3GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 5791,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.ManualErrorType",
     .id = 2461,
     .second = SecondName::SameAsName,
     .table = &g_strE3ErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5792,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.ManualAmountCounsecutiveError",
     .id = 2462,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5793,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.ErrorRateGenerationType",
     .id = 2467,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorRateErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5794,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.ErrorRateGenerationValue",
     .id = 4232,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5796,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 2471,
     .second = SecondName::SameAsName,
     .table = &g_strE3Alarms,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5797,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.ManualSendError",
     .id = 2463,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5798,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.ErrorRateGeneration",
     .id = 2468,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
    {.slot = 5800,
     .name = "Zuduvevarov.Telecom.E3.Generator.ErrorGeneration.AlarmGeneration",
     .id = 2472,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3GeneratorErrorGenerationVariable,
     .pageKey = 294},
};

} // namespace e3_configuration_rows

void RegisterE3InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(e3_configuration_rows::kE3InterfaceConfigurationVariablesRows);
}

void RegisterE3GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(e3_configuration_rows::kE3GeneratorFramingVariablesRows);
}

void RegisterE3GeneratorTestPatternVariables(RegistrationContext& context) {
    context.RegisterRows(e3_configuration_rows::kE3GeneratorTestPatternVariablesRows);
}

void RegisterE3GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(e3_configuration_rows::kE3GeneratorVariablesRows);
}

void RegisterE3Variables(RegistrationContext& context) {
    context.RegisterRows(e3_configuration_rows::kE3VariablesRows);
}

void RegisterE3GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(e3_configuration_rows::kE3GeneratorErrorGenerationVariablesRows);
}
