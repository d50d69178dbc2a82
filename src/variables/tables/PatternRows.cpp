#include "src/variables/tables/PatternRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace pattern_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To12_13[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_m1_2[] = {0, -1, 2};
constexpr std::int32_t kCodes1To50_50[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                           40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
constexpr std::int32_t kCodes1_0[] = {1, 0};
constexpr std::int32_t kCodes1_2_3_4_5_6_7_8_9_10[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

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

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, 1100, 1010, 1111, 0000, QRSS, 1in8, ...
constexpr const char* kTestPatterns[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E20-1", "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",         "1100",        "1010",        "1010",        "1111",         "1111",
    "0000",         "0000",        "QRSS",        "QRSS",        "1in8",         "1in8",
    "1in16",        "1in16",       "3in24",       "3in24",       "User Pattern", "User Pattern",
    "Live Traffic", "Live Traffic"};
constinit const TextTable kTestPatternsWords{"TestPatternsWords", kTestPatterns,
                                             TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSonetPatternErrorGenerationVariablesRows[] = {
    {.slot = 4606,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.AmountCounsecutiveError",
     .id = 2165,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kSonetPatternErrorVariable,
     .pageKey = 284},
    {.slot = 4607,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.SendError",
     .id = 2166,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetPatternErrorVariable,
     .pageKey = 284},
    {.slot = 4608,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.BitErrorRateGeneration",
     .id = 4263,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kPatternErrorVariable,
     .pageKey = 284},
    {.slot = 4609,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.BitErrorRateGenerationCheck",
     .id = 2169,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kPatternErrorVariable,
     .pageKey = 284},
};
constexpr PlainRow kSonetPatternUserPatternVariablesRows[] = {
    {.slot = 4616,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.UserPatternHexadecimalValue",
     .id = 2160,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetPatternUserPatternValueVariable,
     .pageKey = 284},
    {.slot = 4617,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.UserPatternBinaryValue",
     .id = 2161,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetPatternUserPatternValueVariable,
     .pageKey = 284},
};
constexpr PlainRow kSonetPatternVariablesRows[] = {
    {.slot = 4612,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.InvertTestPatternRx",
     .id = 4216,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4613,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.TestPattern",
     .id = 2153,
     .second = SecondName::SameAsName,
     .table = &kTestPatternsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4614,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.InvertTestPattern",
     .id = 2154,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4615,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.UserPattern",
     .id = 2157,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_3_4_5_6_7_8_9_10,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4601,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.HistoryReset",
     .id = 2189,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4602,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.AlarmReset",
     .id = 2190,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4603,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.Default",
     .id = 2170,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
    {.slot = 4604,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.StartStop",
     .id = 2171,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 284},
    {.slot = 4605,
     .name = "Zuduvevarov.Telecom.Sonet.Pattern.ReceiveLive",
     .id = 2390,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSonetPatternVariable,
     .pageKey = 284},
};
constexpr PlainRow kSdhPatternErrorGenerationVariablesRows[] = {
    {.slot = 10750,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.AmountCounsecutiveError",
     .id = 2165,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To50_50,
     .handler = kPatternErrorVariable,
     .pageKey = 99992},
    {.slot = 10751,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.SendError",
     .id = 2166,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kPatternErrorVariable,
     .pageKey = 99992},
    {.slot = 4610,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.BitErrorRateGeneration",
     .id = 4263,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kPatternErrorVariable,
     .pageKey = 99992},
    {.slot = 4611,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.BitErrorRateGenerationCheck",
     .id = 2169,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kPatternErrorVariable,
     .pageKey = 99992},
};
constexpr PlainRow kSdhPatternVariablesRows[] = {
    {.slot = 10754,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.InvertTestPatternRx",
     .id = 4216,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10755,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.TestPattern",
     .id = 2153,
     .second = SecondName::SameAsName,
     .table = &kTestPatternsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To12_13,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10756,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.InvertTestPattern",
     .id = 2154,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10757,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.UserPattern",
     .id = 2157,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_3_4_5_6_7_8_9_10,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10758,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.HistoryReset",
     .id = 2189,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10759,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.AlarmReset",
     .id = 2190,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10760,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.Default",
     .id = 2170,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
    {.slot = 10761,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.StartStop",
     .id = 2171,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 99992},
    {.slot = 10762,
     .name = "Zuduvevarov.Telecom.Sdh.Pattern.ReceiveLive",
     .id = 2390,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSdhPatternVariable,
     .pageKey = 99992},
};

} // namespace pattern_rows

void RegisterSonetPatternErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(pattern_rows::kSonetPatternErrorGenerationVariablesRows);
}

void RegisterSonetPatternUserPatternVariables(RegistrationContext& context) {
    context.RegisterRows(pattern_rows::kSonetPatternUserPatternVariablesRows);
}

void RegisterSonetPatternVariables(RegistrationContext& context) {
    context.RegisterRows(pattern_rows::kSonetPatternVariablesRows);
}

void RegisterSdhPatternErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(pattern_rows::kSdhPatternErrorGenerationVariablesRows);
}

void RegisterSdhPatternVariables(RegistrationContext& context) {
    context.RegisterRows(pattern_rows::kSdhPatternVariablesRows);
}
