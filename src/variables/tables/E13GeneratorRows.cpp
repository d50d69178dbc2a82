#include "src/variables/tables/E13GeneratorRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E13MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e13_generator_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3_4_5_6[] = {0, 1, 2, 3, 4, 5, 6};
constexpr std::int32_t kCodes1[] = {1};
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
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
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// Values: AIS (E3), LOF (E3), RAI (E3), LOS, LOF (E2), RAI (E2), AIS (E2).
constexpr const char* kValues3[] = {"AIS (E3)", "AIS (E3)", "LOF (E3)", "LOF (E3)", "RAI (E3)",
                                    "RAI (E3)", "LOS",      "LOS",      "LOF (E2)", "LOF (E2)",
                                    "RAI (E2)", "RAI (E2)", "AIS (E2)", "AIS (E2)"};
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE13GeneratorVariablesRows[] = {
    {.slot = 6007,
     .name = "Zuduvevarov.Telecom.e13.Generator.ManualErrorGeneration.ErrorType",
     .id = 2619,
     .second = SecondName::SameAsName,
     .table = &g_strE13ManualErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6008,
     .name = "Zuduvevarov.Telecom.e13.Generator.ManualErrorGeneration.AmountCounsecutiveError",
     .id = 2621,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6009,
     .name = "Zuduvevarov.Telecom.e13.Generator.ErrorGeneration.ErrorRateGenerationType",
     .id = 3027,
     .second = SecondName::SameAsName,
     .table = &g_strE13ErrorRateTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6010,
     .name = "Zuduvevarov.Telecom.e13.Generator.ErrorGeneration.ErrorRateGenerationValue",
     .id = 4233,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6011,
     .name = "Zuduvevarov.Telecom.e13.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 2624,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6012,
     .name = "Zuduvevarov.Telecom.e13.Generator.ManualErrorGeneration.SendError",
     .id = 2622,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6013,
     .name = "Zuduvevarov.Telecom.e13.Generator.ErrorGeneration.ErrorRateGeneration",
     .id = 3029,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
    {.slot = 6014,
     .name = "Zuduvevarov.Telecom.e13.Generator.ErrorGeneration.AlarmGeneration",
     .id = 2625,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE13GeneratorVariable,
     .pageKey = 300},
};
constexpr PlainRow kE13StartStopVariablesRows[] = {
    {.slot = 6015,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2647,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 300},
    {.slot = 6016,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 0,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 300},
    {.slot = 6017,
     .name = "Zuduvevarov.Telecom.e13.Default",
     .id = 2626,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13CommandVariable,
     .pageKey = 300},
    {.slot = 6018,
     .name = "Zuduvevarov.Telecom.e13.Analyzer.HistoryReset",
     .id = 2645,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13CommandVariable,
     .pageKey = 300},
    {.slot = 6019,
     .name = "Zuduvevarov.Telecom.e13.Analyzer.AlarmReset",
     .id = 2646,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE13CommandVariable,
     .pageKey = 300},
};

} // namespace e13_generator_rows

void RegisterE13GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(e13_generator_rows::kE13GeneratorVariablesRows);
}

void RegisterE13StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(e13_generator_rows::kE13StartStopVariablesRows);
}
