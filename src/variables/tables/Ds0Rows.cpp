#include "src/variables/tables/Ds0Rows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/Ds0Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace ds0_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To100_101[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
    63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83,
    84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
constexpr std::int32_t kCodes0To18_19_3Gaps[] = {0,  1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                 10, 11, -1, -1, -1, 15, 16, 17, 18};
constexpr std::int32_t kCodes0To24_25[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5[] = {0, 1, 2, 3, 4, 5};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::int32_t kCodes1To24_24[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
constexpr std::int32_t kCodes1_0[] = {1, 0};
constexpr std::int32_t kCodes1_2_3_4_5[] = {1, 2, 3, 4, 5};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, 1100, 1010, 1111, 0000, QRSS, 1in8, ...
constexpr const char* kDs0TestPatterns[] = {
    "PRBS 2E23-1",  "PRBS 2E23-1",  "PRBS 2E20-1", "PRBS 2E20-1", "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",         "1100",         "1010",        "1010",        "1111",         "1111",
    "0000",         "0000",         "QRSS",        "QRSS",        "1in8",         "1in8",
    "1in16",        "1in16",        "3in24",       "3in24",       "User Pattern", "User Pattern",
    "Live Traffic", "Live Traffic", "55 Octet",    "55 Octet",    "DALY",         "DALY",
    "PRBS 2E11-1",  "PRBS 2E11-1",  "PRBS 2E9-1",  "PRBS 2E9-1",  "PRBS 2E7-1",   "PRBS 2E7-1",
    "PRBS 2E6-1",   "PRBS 2E6-1"};
constinit const TextTable kDs0TestPatternsWords{"Ds0TestPatternsWords", kDs0TestPatterns,
                                                TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {"1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",   "5",
                                    "6",  "6",  "7",  "7",  "8",  "8",  "9",  "9",  "10",  "10",
                                    "11", "11", "12", "12", "13", "13", "14", "14", "15",  "15",
                                    "16", "16", "17", "17", "18", "18", "19", "19", "20",  "20",
                                    "21", "21", "22", "22", "23", "23", "24", "24", "all", "all"};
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

constexpr PlainRow kDs0TransmitSignalingVariablesRows[] = {
    {.slot = 303,
     .name = "Zuduvevarov.Telecom.Ds0.TransmitSignaling.UpdateTx",
     .id = 1219,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0TransmitSignalingVariable,
     .pageKey = 288},
    {.slot = 304,
     .name = "Zuduvevarov.Telecom.Ds0.TransmitSignaling.EnableAll",
     .id = 1220,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0TransmitSignalingVariable,
     .pageKey = 288},
    {.slot = 305,
     .name = "Zuduvevarov.Telecom.Ds0.TransmitSignaling.DisableAll",
     .id = 1221,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0TransmitSignalingVariable,
     .pageKey = 288},
};
constexpr NumberedRow kDs0TransmitSignalingVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.Ds0.TransmitSignaling.StatesValue",
     .firstSlot = 254,
     .count = 24,
     .id = 2200,
     .idStep = 1,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard8Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0TransmitSignalingVariable,
     .pageKey = 288},
    {.literal = "Zuduvevarov.Telecom.Ds0.TransmitSignaling.StatesOnOff",
     .firstSlot = 278,
     .count = 24,
     .id = 2312,
     .idStep = 1,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0TransmitSignalingVariable,
     .pageKey = 288},
};
constexpr PlainRow kDs0GeneratorVariablesRows[] = {
    {.slot = 347,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.Idle",
     .id = 1192,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard8Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 348,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.Tone",
     .id = 1147,
     .second = SecondName::SameAsName,
     .table = &g_strDs0Tones,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 334,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SetAllPattern",
     .id = 2343,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 335,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SetAllIdle",
     .id = 2344,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 336,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SetAllTone",
     .id = 1335,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 337,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SetAllLoop",
     .id = 1336,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 338,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.TestPattern",
     .id = 1120,
     .second = SecondName::SameAsName,
     .table = &kDs0TestPatternsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To18_19_3Gaps,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 339,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.InvertTestPattern",
     .id = 1181,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 342,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.AmountOfErrors",
     .id = 1146,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_3_4_5,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 343,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SendError",
     .id = 1152,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs1GeneratorErrorGenerationVariable,
     .pageKey = 289},
    {.slot = 344,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.UserPatternHexaDecimal",
     .id = 1191,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 345,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.UserPatternBinary",
     .id = 1186,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 346,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.UserPattern",
     .id = 1132,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 349,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.DS0mode",
     .id = 1121,
     .second = SecondName::SameAsName,
     .table = &g_strDs0Rates,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
    {.slot = 353,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0GeneratorVariable,
     .pageKey = 289},
};
constexpr PlainRow kDs0VariablesRows[] = {
    {.slot = 306,
     .name = "Zuduvevarov.Telecom.Ds0.StartStop",
     .id = 2304,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 288},
    {.slot = 392,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.StartStop",
     .id = 2378,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 286},
};
constexpr PlainRow kDs0AnalyzerVariablesRows[] = {
    {.slot = 384,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.InvertTestPatternRx",
     .id = 4212,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 385,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.TestPattern",
     .id = 2353,
     .second = SecondName::SameAsName,
     .table = &kDs0TestPatternsWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To18_19_3Gaps,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 386,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.Drop.DropNumber",
     .id = 1124,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1To24_24,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 387,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.Drop.Volume",
     .id = 2368,
     .second = SecondName::SameAsName,
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To100_101,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 388,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.Drop.Speaker",
     .id = 2369,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 389,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.ReceiveLive",
     .id = 2387,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 390,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.HistoryReset",
     .id = 2376,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
    {.slot = 391,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.AlarmReset",
     .id = 2377,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0AnalyzerVariable,
     .pageKey = 286},
};
constexpr PlainRow kDs0GeneratorFractionalT1VariablesRows[] = {
    {.slot = 333,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.FractionalT1.Channel[Variable]",
     .id = 2350,
     .second = SecondName::SameAsName,
     .table = &g_strDs0ChannelContents,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kDs0GeneratorFractionalT1Variable,
     .pageKey = 289},
};
constexpr NumberedRow kDs0GeneratorFractionalT1VariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.Ds0.Generator.FractionalT1.Channel",
     .firstSlot = 309,
     .count = 24,
     .id = 2350,
     .idStep = 1,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.Ds0.Generator.FractionalT1.Channel",
     .table = &g_strDs0ChannelContents,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kDs0GeneratorFractionalT1Variable,
     .pageKey = 289},
};
constexpr PlainRow kDs0GeneratorSupressedZeroVariablesRows[] = {
    {.slot = 350,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SupressedZero.SelectChannel",
     .id = 1125,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To24_25,
     .handler = kDs0GeneratorSupressedZeroVariable,
     .pageKey = 289},
    {.slot = 351,
     .name = "Zuduvevarov.Telecom.Ds0.Generator.SupressedZero.Value",
     .id = 1126,
     .second = SecondName::SameAsName,
     .table = &g_strDs0ZeroSuppression,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kDs0GeneratorSupressedZeroVariable,
     .pageKey = 289},
};
constexpr PlainRow kDs0AnalyzerTestpatternanalyzerVariablesRows[] = {
    {.slot = 380,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.testpatternanalyzer.Channel[variable]",
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 286},
    {.slot = 381,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.testpatternanalyzer.SetAllOn",
     .id = 3160,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 286},
    {.slot = 382,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.testpatternanalyzer.SetAllOff",
     .id = 3161,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 286},
    {.slot = 383,
     .name = "Zuduvevarov.Telecom.Ds0.Analyzer.testpatternanalyzer.SyncWithGenerator",
     .id = 2373,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 286},
};
constexpr NumberedRow kDs0AnalyzerTestpatternanalyzerVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.Ds0.Analyzer.testpatternanalyzer.Channel",
     .firstSlot = 356,
     .count = 24,
     .id = 3158,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.Ds0.Analyzer.testpatternanalyzer.Channel",
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 286},
};

} // namespace ds0_rows

void RegisterDs0TransmitSignalingVariables(RegistrationContext& context) {
    context.RegisterNumbered(ds0_rows::kDs0TransmitSignalingVariablesNumbered[0]);
    context.RegisterNumbered(ds0_rows::kDs0TransmitSignalingVariablesNumbered[1]);
    context.RegisterRows(ds0_rows::kDs0TransmitSignalingVariablesRows);
}

void RegisterDs0GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(ds0_rows::kDs0GeneratorVariablesRows);
}

void RegisterDs0Variables(RegistrationContext& context) {
    context.RegisterRows(ds0_rows::kDs0VariablesRows);
}

void RegisterDs0AnalyzerVariables(RegistrationContext& context) {
    context.RegisterRows(ds0_rows::kDs0AnalyzerVariablesRows);
}

void RegisterDs0GeneratorFractionalT1Variables(RegistrationContext& context) {
    context.RegisterNumbered(ds0_rows::kDs0GeneratorFractionalT1VariablesNumbered[0]);
    context.RegisterRows(ds0_rows::kDs0GeneratorFractionalT1VariablesRows);
}

void RegisterDs0GeneratorSupressedZeroVariables(RegistrationContext& context) {
    context.RegisterRows(ds0_rows::kDs0GeneratorSupressedZeroVariablesRows);
}

void RegisterDs0AnalyzerTestpatternanalyzerVariables(RegistrationContext& context) {
    context.RegisterNumbered(ds0_rows::kDs0AnalyzerTestpatternanalyzerVariablesNumbered[0]);
    context.RegisterRows(ds0_rows::kDs0AnalyzerTestpatternanalyzerVariablesRows);
}
