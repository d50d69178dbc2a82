#include "src/variables/tables/E4Rows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E1Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e4_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To13_14_6Gaps[] = {0, 1, 2, 3, 4, -1, -1, 7, -1, -1, -1, -1, 12, 13};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::int32_t kCodes1[] = {1};
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kValues1[] = {"Internal",   "Internal",   "Loop Timed",
                                    "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, PRBS 2E11-1, PRBS 2E9-1, 1100, 1010, ...
constexpr const char* kE4TestPatterns[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1",  "PRBS 2E20-1", "PRBS 2E15-1", "PRBS 2E15-1",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",   "PRBS 2E9-1",  "1100",        "1100",
    "1010",         "1010",         "1111",         "1111",        "0000",        "0000",
    "1in8",         "1in8",         "1in16",        "1in16",       "3in24",       "3in24",
    "User Pattern", "User Pattern", "Live Traffic", "Live Traffic"};
constinit const TextTable kE4TestPatternsWords{"E4TestPatternsWords", kE4TestPatterns,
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

constexpr PlainRow kE4InterfaceConfigurationVariablesRows[] = {
    {.slot = 6106,
     .name = "Zuduvevarov.Telecom.E4.InterfaceConfiguration.ClockMode",
     .id = 4613,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE4InterfaceConfigurationVariable,
     .pageKey = 404},
    {.slot = 6108,
     .name = "Zuduvevarov.Telecom.E4.InterfaceConfiguration.RxTermination",
     .id = 4610,
     .second = SecondName::SameAsName,
     .table = &g_strE1TermMonitor,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4InterfaceConfigurationVariable},
    {.slot = 6109,
     .name = "Zuduvevarov.Telecom.E4.InterfaceConfiguration.LBO",
     .id = 4612,
     .second = SecondName::SameAsName,
     .table = &g_strE4LineBuildOut,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE4InterfaceConfigurationVariable},
    {.slot = 6110,
     .name = "Zuduvevarov.Telecom.E4.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 4611,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4InterfaceConfigurationVariable,
     .pageKey = 404},
    {.slot = 6118,
     .name = "Zuduvevarov.Telecom.E4.InterfaceConfiguration.Default",
     .id = 4614,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4InterfaceConfigurationVariable,
     .pageKey = 404},
};
constexpr PlainRow kE4GeneratorFramingVariablesRows[] = {
    {.slot = 6121,
     .name = "Zuduvevarov.Telecom.E4.Generator.Framing",
     .id = 4681,
     .second = SecondName::SameAsName,
     .table = &g_strE4Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4GeneratorFramingVariable,
     .pageKey = 97009},
};
constexpr PlainRow kE4GeneratorTestPatternVariablesRows[] = {
    {.slot = 6122,
     .name = "Zuduvevarov.Telecom.E4.Generator.TestPattern",
     .id = 4683,
     .second = SecondName::SameAsName,
     .table = &kE4TestPatternsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To13_14_6Gaps,
     .handler = kE4GeneratorTestPatternVariable,
     .pageKey = 97009},
};
constexpr PlainRow kE4GeneratorVariablesRows[] = {
    {.slot = 6123,
     .name = "Zuduvevarov.Telecom.E4.Generator.UserPatternHexadecimalValue",
     .id = 4714,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4GeneratorVariable,
     .pageKey = 97009},
    {.slot = 6124,
     .name = "Zuduvevarov.Telecom.E4.Generator.UserPatternBinaryValue",
     .id = 4715,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4GeneratorVariable,
     .pageKey = 97009},
    {.slot = 6125,
     .name = "Zuduvevarov.Telecom.E4.Generator.UserPattern",
     .id = 4706,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kE4GeneratorVariable,
     .pageKey = 97009},
};
constexpr PlainRow kE4VariablesRows[] = {
    {.slot = 6127,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.InvertTestPatternRx",
     .id = 4710,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4Variable,
     .pageKey = 97009},
    {.slot = 6128,
     .name = "Zuduvevarov.Telecom.E4.Generator.InvertTestPattern",
     .id = 4813,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4Variable,
     .pageKey = 97009},
    {.slot = 6131,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.ReceiveLive",
     .id = 4685,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4Variable,
     .pageKey = 97009},
};
constexpr PlainRow kE4GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 6133,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.ManualErrorType",
     .id = 4707,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6134,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.ManualAmountCounsecutiveError",
     .id = 4708,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6135,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.ErrorRateGenerationType",
     .id = 4243,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorRateErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6136,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.ErrorRateGenerationValue",
     .id = 4717,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6138,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 4709,
     .second = SecondName::SameAsName,
     .table = &g_strE4GeneratorAlarms,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6139,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.ManualSendError",
     .id = 4711,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6140,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.ErrorRateGeneration",
     .id = 4712,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
    {.slot = 6142,
     .name = "Zuduvevarov.Telecom.E4.Generator.ErrorGeneration.AlarmGeneration",
     .id = 4713,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE4GeneratorErrorGenerationVariable,
     .pageKey = 97009},
};
constexpr PlainRow kE4StartStopVariablesRows[] = {
    {.slot = 6145,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2473,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 97009},
    {.slot = 6147,
     .name = "Zuduvevarov.Telecom.E4.Generator.Default",
     .id = 4624,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4CommandVariable,
     .pageKey = 97009},
    {.slot = 6148,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.HistoryReset",
     .id = 4678,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4CommandVariable,
     .pageKey = 97009},
    {.slot = 6149,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.AlarmReset",
     .id = 4679,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4CommandVariable,
     .pageKey = 97009},
    {.slot = 6150,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2490,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 97009},
};
constexpr PlainRow kE4AnalyzerAutoDetectVariablesRows[] = {
    {.slot = 6154,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.AutoDetect.Start",
     .id = 4842,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4AnalyzerAutoDetectVariable,
     .pageKey = 97009},
    {.slot = 6156,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.AutoDetect.Synch",
     .id = 3009,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4AnalyzerAutoDetectVariable,
     .pageKey = 97008},
    {.slot = 6157,
     .name = "Zuduvevarov.Telecom.E4.Analyzer.AutoDetect.Cancel",
     .id = 3007,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE4AnalyzerAutoDetectVariable,
     .pageKey = 97008},
};

} // namespace e4_rows

void RegisterE4InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4InterfaceConfigurationVariablesRows);
}

void RegisterE4GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4GeneratorFramingVariablesRows);
}

void RegisterE4GeneratorTestPatternVariables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4GeneratorTestPatternVariablesRows);
}

void RegisterE4GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4GeneratorVariablesRows);
}

void RegisterE4Variables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4VariablesRows);
}

void RegisterE4GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4GeneratorErrorGenerationVariablesRows);
}

void RegisterE4StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(e4_rows::kE4StartStopVariablesRows);
}

void RegisterE4AnalyzerAutoDetectVariables(RegistrationContext& context) {
    context.RegisterRows(e4_rows::kE4AnalyzerAutoDetectVariablesRows);
}
