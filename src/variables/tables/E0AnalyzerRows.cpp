#include "src/variables/tables/E0AnalyzerRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e0_analyzer_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To100_101[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
    63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83,
    84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes1To32_32[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, PRBS 2E11-1, PRBS 2E9-1, PRBS 2E7-1, ...
constexpr const char* kValues1[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1",  "PRBS 2E20-1", "PRBS 2E15-1", "PRBS 2E15-1",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",   "PRBS 2E9-1",  "PRBS 2E7-1",  "PRBS 2E7-1",
    "PRBS 2E6-1",   "PRBS 2E6-1",   "1100",         "1100",        "1010",        "1010",
    "1111",         "1111",         "0000",         "0000",        "QRSS",        "QRSS",
    "1in8",         "1in8",         "1in16",        "1in16",       "3in24",       "3in24",
    "User Pattern", "User Pattern", "Live Traffic", "Live Traffic"};
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",  "7",  "7",  "8",  "8",
    "9",  "9",  "10", "10", "11", "11", "12", "12", "13", "13", "14", "14", "15", "15", "16", "16",
    "17", "17", "18", "18", "19", "19", "20", "20", "21", "21", "22", "22", "23", "23", "24", "24",
    "25", "25", "26", "26", "27", "27", "28", "28", "29", "29", "30", "30", "31", "31", "32", "32"};
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, ...
constexpr const char* kValues3[] = {
    "0",  "0",  "1",  "1",  "2",  "2",  "3",  "3",  "4",   "4",  "5",  "5",  "6",  "6",  "7",  "7",
    "8",  "8",  "9",  "9",  "10", "10", "11", "11", "12",  "12", "13", "13", "14", "14", "15", "15",
    "16", "16", "17", "17", "18", "18", "19", "19", "20",  "20", "21", "21", "22", "22", "23", "23",
    "24", "24", "25", "25", "26", "26", "27", "27", "28",  "28", "29", "29", "30", "30", "31", "31",
    "32", "32", "33", "33", "34", "34", "35", "35", "36",  "36", "37", "37", "38", "38", "39", "39",
    "40", "40", "41", "41", "42", "42", "43", "43", "44",  "44", "45", "45", "46", "46", "47", "47",
    "48", "48", "49", "49", "50", "50", "51", "51", "52",  "52", "53", "53", "54", "54", "55", "55",
    "56", "56", "57", "57", "58", "58", "59", "59", "60",  "60", "61", "61", "62", "62", "63", "63",
    "64", "64", "65", "65", "66", "66", "67", "67", "68",  "68", "69", "69", "70", "70", "71", "71",
    "72", "72", "73", "73", "74", "74", "75", "75", "76",  "76", "77", "77", "78", "78", "79", "79",
    "80", "80", "81", "81", "82", "82", "83", "83", "84",  "84", "85", "85", "86", "86", "87", "87",
    "88", "88", "89", "89", "90", "90", "91", "91", "92",  "92", "93", "93", "94", "94", "95", "95",
    "96", "96", "97", "97", "98", "98", "99", "99", "100", "100"};
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE0AnalyzerVariablesRows[] = {
    {.slot = 5539,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.InvertTestPatternRx",
     .id = 4211,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5540,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.TestPattern",
     .id = 2746,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5541,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.Drop.DropNumber",
     .id = 2754,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To32_32,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5542,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.Drop.Volume",
     .id = 2757,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To100_101,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5543,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.Drop.Speaker",
     .id = 2759,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5544,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.ReceiveLive",
     .id = 2751,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5545,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.HistoryReset",
     .id = 2760,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
    {.slot = 5546,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.AlarmReset",
     .id = 2761,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0AnalyzerVariable,
     .pageKey = 306},
};

} // namespace e0_analyzer_rows

void RegisterE0AnalyzerVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(e0_analyzer_rows::kE0AnalyzerVariablesRows);
}
