#include "src/variables/tables/E0GeneratorRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E4E0Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e0_generator_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::int32_t kCodes0To32_33[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5[] = {0, 1, 2, 3, 4, 5};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::int32_t kCodes1_2_3_4_5_6[] = {1, 2, 3, 4, 5, 6};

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
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",   "5",  "6",  "6",  "7",  "7",
    "8",  "8",  "9",  "9",  "10", "10", "11", "11", "12",  "12", "13", "13", "14", "14",
    "15", "15", "16", "16", "17", "17", "18", "18", "19",  "19", "20", "20", "21", "21",
    "22", "22", "23", "23", "24", "24", "25", "25", "26",  "26", "27", "27", "28", "28",
    "29", "29", "30", "30", "31", "31", "32", "32", "all", "all"};
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE0GeneratorVariablesRows[] = {
    {.slot = 5422,
     .name = "Zuduvevarov.Telecom.E0.Generator.Idle",
     .id = 2704,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard8Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5423,
     .name = "Zuduvevarov.Telecom.E0.Generator.Tone",
     .id = 2706,
     .second = SecondName::SameAsName,
     .table = &g_strE0Tones,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5424,
     .name = "Zuduvevarov.Telecom.E0.Generator.SetAllPattern",
     .id = 2699,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5425,
     .name = "Zuduvevarov.Telecom.E0.Generator.SetAllIdle",
     .id = 2700,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5426,
     .name = "Zuduvevarov.Telecom.E0.Generator.SetAllTone",
     .id = 2701,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5427,
     .name = "Zuduvevarov.Telecom.E0.Generator.SetAllLoop",
     .id = 2702,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5428,
     .name = "Zuduvevarov.Telecom.E0.Generator.TestPattern",
     .id = 2708,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5429,
     .name = "Zuduvevarov.Telecom.E0.Generator.InvertTestPattern",
     .id = 2709,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5430,
     .name = "Zuduvevarov.Telecom.E0.Generator.AmountOfErrors",
     .id = 2717,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_3_4_5_6,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5431,
     .name = "Zuduvevarov.Telecom.E0.Generator.SendError",
     .id = 2718,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1GeneratorErrorVariable,
     .pageKey = 305},
    {.slot = 5432,
     .name = "Zuduvevarov.Telecom.E0.Generator.UserPatternHexaDecimal",
     .id = 2713,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5433,
     .name = "Zuduvevarov.Telecom.E0.Generator.UserPatternBinary",
     .id = 2715,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5434,
     .name = "Zuduvevarov.Telecom.E0.Generator.UserPattern",
     .id = 2711,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5435,
     .name = "Zuduvevarov.Telecom.E0.Generator.E0mode",
     .id = 2725,
     .second = SecondName::SameAsName,
     .table = &g_strE0Rates,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
    {.slot = 5436,
     .name = "Zuduvevarov.Telecom.E0.Generator.Default",
     .id = 2724,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0GeneratorVariable,
     .pageKey = 305},
};
constexpr PlainRow kE0GeneratorFractionalE1VariablesRows[] = {
    {.slot = 5471,
     .name = "Zuduvevarov.Telecom.E0.Generator.FractionalE1.Channel[Variable]",
     .id = 2698,
     .second = SecondName::SameAsName,
     .table = &g_strE0ChannelContents,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE0GeneratorFractionalE1Variable,
     .pageKey = 305},
};
constexpr NumberedRow kE0GeneratorFractionalE1VariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.E0.Generator.FractionalE1.Channel",
     .firstSlot = 5440,
     .count = 31,
     .id = 2698,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.E0.Generator.FractionalE1.Channel",
     .table = &g_strE0ChannelContents,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kE0GeneratorFractionalE1Variable,
     .pageKey = 305},
};
constexpr PlainRow kE0GeneratorSupressedZeroVariablesRows[] = {
    {.slot = 5437,
     .name = "Zuduvevarov.Telecom.E0.Generator.SupressedZero.SelectChannel",
     .id = 2722,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To32_33,
     .handler = kE0GeneratorSupressedZeroVariable,
     .pageKey = 305},
    {.slot = 5438,
     .name = "Zuduvevarov.Telecom.E0.Generator.SupressedZero.Value",
     .id = 2727,
     .second = SecondName::SameAsName,
     .table = &g_strE0ZeroSuppression,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0GeneratorSupressedZeroVariable,
     .pageKey = 305},
};

} // namespace e0_generator_rows

void RegisterE0GeneratorVariables(RegistrationContext& context) {
    context.RegisterRows(e0_generator_rows::kE0GeneratorVariablesRows);
}

void RegisterE0GeneratorFractionalE1Variables(RegistrationContext& context) {
    context.RegisterNumbered(e0_generator_rows::kE0GeneratorFractionalE1VariablesNumbered[0]);
    context.RegisterRows(e0_generator_rows::kE0GeneratorFractionalE1VariablesRows);
}

void RegisterE0GeneratorSupressedZeroVariables(RegistrationContext& context) {
    context.RegisterRows(e0_generator_rows::kE0GeneratorSupressedZeroVariablesRows);
}
