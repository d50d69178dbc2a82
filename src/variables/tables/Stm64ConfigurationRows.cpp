#include "src/variables/tables/Stm64ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/AuMuxTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm64_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::int32_t kCodes0To64_65[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_m1_4[] = {0, 1, 2, -1, 4};
constexpr std::int32_t kCodes0_m1_2_3[] = {0, -1, 2, 3};
constexpr std::int32_t kCodes12_14_18_5_6_7_8[] = {12, 14, 18, 5, 6, 7, 8};
constexpr std::int32_t kCodesm1_1_2_3_4_5_6[] = {-1, 1, 2, 3, 4, 5, 6};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kValues1[] = {"Internal",   "Internal",   "Loop Timed",
                                    "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kValues2[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",          "7",
    "7",  "8",  "8",  "9",  "9",  "10", "10", "11", "11", "12", "12", "13",         "13",
    "14", "14", "15", "15", "16", "16", "17", "17", "18", "18", "19", "19",         "20",
    "20", "21", "21", "22", "22", "23", "23", "24", "24", "25", "25", "26",         "26",
    "27", "27", "28", "28", "29", "29", "30", "30", "31", "31", "32", "32",         "33",
    "33", "34", "34", "35", "35", "36", "36", "37", "37", "38", "38", "39",         "39",
    "40", "40", "41", "41", "42", "42", "43", "43", "44", "44", "45", "45",         "46",
    "46", "47", "47", "48", "48", "49", "49", "50", "50", "51", "51", "52",         "52",
    "53", "53", "54", "54", "55", "55", "56", "56", "57", "57", "58", "58",         "59",
    "59", "60", "60", "61", "61", "62", "62", "63", "63", "64", "64", "[variable]", "[variable]"};
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, [variable].
constexpr const char* kValues3[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",          "5",         "6",  "6",
    "7",  "7",  "8",  "8",  "9",  "9",  "10", "10", "11",         "11",        "12", "12",
    "13", "13", "14", "14", "15", "15", "16", "16", "[variable]", "[variable]"};
constinit const TextTable kValues3Words{"Values3Words", kValues3, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSTM64DisruptionTimeVariablesRows[] = {
    {.slot = 9458,
     .name = "Zuduvevarov.Telecom.STM64.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsStm64,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes12_14_18_5_6_7_8,
     .handler = kSTM64DisruptionTimeVariable,
     .pageKey = 97027},
    {.slot = 9459,
     .name = "Zuduvevarov.Telecom.STM64.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM64DisruptionTimeVariable,
     .pageKey = 97027},
};
constexpr PlainRow kSdhStatusDisruptionTimeSTM64VariablesRows[] = {
    {.slot = 6623,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM64.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97027},
    {.slot = 6624,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM64.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97027},
    {.slot = 6625,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM64.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97027},
    {.slot = 6626,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM64.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97027},
};
constexpr PlainRow kSTM64InterfaceConfigurationVariablesRows[] = {
    {.slot = 9549,
     .name = "Zuduvevarov.Telecom.STM64.InterfaceConfiguration.ClockMode",
     .id = 3035,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM64InterfaceConfigurationVariable,
     .pageKey = 99997},
    {.slot = 9550,
     .name = "Zuduvevarov.Telecom.STM64.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 3034,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM64InterfaceConfigurationVariable,
     .pageKey = 99997},
    {.slot = 9551,
     .name = "Zuduvevarov.Telecom.STM64.InterfaceConfiguration.1310LaserCheck",
     .id = 4807,
     .second = SecondName::SameAsName,
     .handler = kSTM64InterfaceConfigurationVariable,
     .pageKey = 99997},
    {.slot = 9552,
     .name = "Zuduvevarov.Telecom.STM64.InterfaceConfiguration.1550LaserCheck",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM64InterfaceConfigurationVariable,
     .pageKey = 99997},
    {.slot = 9553,
     .name = "Zuduvevarov.Telecom.STM64.InterfaceConfiguration.Default",
     .id = 3037,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM64InterfaceConfigurationVariable,
     .pageKey = 99997},
};
constexpr PlainRow kSTM64AU3MuxConfigurationVariablesRows[] = {
    {.slot = 9526,
     .name = "Zuduvevarov.Telecom.STM64.AU3MuxConfiguration.STMN",
     .id = 3124,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To64_65,
     .handler = kSTM64AU3MuxConfigurationVariable,
     .pageKey = 353},
    {.slot = 9527,
     .name = "Zuduvevarov.Telecom.STM64.AU3MuxConfiguration.TimeSlot",
     .id = 3126,
     .second = SecondName::SameAsName,
     .table = &g_strAu3Numbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_m1_4,
     .handler = kSTM64AU3MuxConfigurationVariable,
     .pageKey = 353},
    {.slot = 9528,
     .name = "Zuduvevarov.Telecom.STM64.AU3MuxConfiguration.UnusedVC3Content",
     .id = 3128,
     .second = SecondName::SameAsName,
     .table = &g_strVc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kSTM64AU3MuxConfigurationVariable,
     .pageKey = 353},
    {.slot = 9529,
     .name = "Zuduvevarov.Telecom.STM64.AU3MuxConfiguration.SetAllOff",
     .id = 3131,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM64AU3MuxConfigurationVariable,
     .pageKey = 353},
    {.slot = 9530,
     .name = "Zuduvevarov.Telecom.STM64.AU3MuxConfiguration.SetAllOn",
     .id = 3132,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM64AU3MuxConfigurationVariable,
     .pageKey = 353},
    {.slot = 9531,
     .name = "Zuduvevarov.Telecom.STM64.AU3MuxConfiguration.Default",
     .id = 3133,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM64AU3MuxConfigurationVariable,
     .pageKey = 353},
};
constexpr PlainRow kSTM64AU4MuxConfigurationVariablesRows[] = {
    {.slot = 9532,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode",
     .id = 3138,
     .second = SecondName::SameAsName,
     .table = &g_strAu4Mappings,
     .codes = ValueCodes::Own,
     .ownCodes = kCodesm1_1_2_3_4_5_6,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9533,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Default",
     .id = 3146,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
};
constexpr PlainRow kSTM64AU4MuxConfigurationModeAU4VariablesRows[] = {
    {.slot = 9534,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU4.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.STMN",
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To64_65,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9535,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU4.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.TUG3",
     .table = &g_strAu4Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9536,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU4.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9460,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.EnableTCM",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
};
constexpr PlainRow kSTM64AU4MuxConfigurationModeAU41CVariablesRows[] = {
    {.slot = 9537,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU41C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.STMN",
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To64_65,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9538,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU41C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9539,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU41C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
};
constexpr PlainRow kSTM64AU4MuxConfigurationModeAU44CVariablesRows[] = {
    {.slot = 9540,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU44C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.STMN",
     .table = &kValues3Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9541,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU44C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9542,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU44C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
};
constexpr PlainRow kSTM64AU4MuxConfigurationModeAU416CVariablesRows[] = {
    {.slot = 9543,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU416C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strAu3Numbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9544,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU416C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9545,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU416C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
};
constexpr PlainRow kSTM64AU4MuxConfigurationModeAU464CVariablesRows[] = {
    {.slot = 9546,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU464C.STMN",
     .id = 3140,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9547,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU464C.TUG3",
     .id = 3142,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
    {.slot = 9548,
     .name = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.ModeAU464C.UnusedVC4Content",
     .id = 3144,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .handler = kSTM64AU4MuxConfigurationVariable,
     .pageKey = 354},
};

} // namespace stm64_configuration_rows

void RegisterSTM64DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64DisruptionTimeVariablesRows);
}

void RegisterSdhStatusDisruptionTimeSTM64Variables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSdhStatusDisruptionTimeSTM64VariablesRows);
}

void RegisterSTM64InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64InterfaceConfigurationVariablesRows);
}

void RegisterSTM64AU3MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64AU3MuxConfigurationVariablesRows);
}

void RegisterSTM64AU4MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64AU4MuxConfigurationVariablesRows);
}

void RegisterSTM64AU4MuxConfigurationModeAU4Variables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64AU4MuxConfigurationModeAU4VariablesRows);
}

void RegisterSTM64AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64AU4MuxConfigurationModeAU41CVariablesRows);
}

void RegisterSTM64AU4MuxConfigurationModeAU44CVariables(RegistrationContext& context) {
    context.RegisterRows(stm64_configuration_rows::kSTM64AU4MuxConfigurationModeAU44CVariablesRows);
}

void RegisterSTM64AU4MuxConfigurationModeAU416CVariables(RegistrationContext& context) {
    context.RegisterRows(
        stm64_configuration_rows::kSTM64AU4MuxConfigurationModeAU416CVariablesRows);
}

void RegisterSTM64AU4MuxConfigurationModeAU464CVariables(RegistrationContext& context) {
    context.RegisterRows(
        stm64_configuration_rows::kSTM64AU4MuxConfigurationModeAU464CVariablesRows);
}
