#include "src/variables/tables/Stm4ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/AuMuxTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm4_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_4[] = {0, 1, 2, 4};
constexpr std::int32_t kCodes12_14_18_5_6_7_8[] = {12, 14, 18, 5, 6, 7, 8};
constexpr std::int32_t kCodes1_2_3_6[] = {1, 2, 3, 6};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kStm4ClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                           "Loop Timed", "Ext. Clock", "Horloge Ext."};
constinit const TextTable kStm4ClockModesWords{"Stm4ClockModesWords", kStm4ClockModes,
                                               TextLayout::ScriptName};

// Values: AU-4, AU-4 (C-4), AU-4-4c, [variable].
constexpr const char* kValues2[] = {"AU-4",    "AU-4",    "AU-4 (C-4)", "AU-4 (C-4)",
                                    "AU-4-4c", "AU-4-4c", "[variable]", "[variable]"};
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSTM4DisruptionTimeVariablesRows[] = {
    {.slot = 7469,
     .name = "Zuduvevarov.Telecom.STM4.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsStm4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes12_14_18_5_6_7_8,
     .handler = kSTM4DisruptionTimeVariable,
     .pageKey = 97025},
    {.slot = 7470,
     .name = "Zuduvevarov.Telecom.STM4.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM4DisruptionTimeVariable,
     .pageKey = 97025},
};
constexpr PlainRow kSdhStatusDisruptionTimeSTM4VariablesRows[] = {
    {.slot = 6615,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM4.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97025},
    {.slot = 6616,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM4.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97025},
    {.slot = 6617,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM4.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97025},
    {.slot = 6618,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM4.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97025},
};
constexpr PlainRow kSTM4InterfaceConfigurationVariablesRows[] = {
    {.slot = 7508,
     .name = "Zuduvevarov.Telecom.STM4.InterfaceConfiguration.ClockMode",
     .id = 3035,
     .second = SecondName::SameAsName,
     .table = &kStm4ClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM4InterfaceConfigurationVariable,
     .pageKey = 99995},
    {.slot = 7509,
     .name = "Zuduvevarov.Telecom.STM4.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 3034,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM4InterfaceConfigurationVariable,
     .pageKey = 99995},
    {.slot = 7517,
     .name = "Zuduvevarov.Telecom.STM4.InterfaceConfiguration.1310LaserCheck",
     .id = 4807,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM4InterfaceConfigurationVariable,
     .pageKey = 99995},
    {.slot = 7518,
     .name = "Zuduvevarov.Telecom.STM4.InterfaceConfiguration.1550LaserCheck",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM4InterfaceConfigurationVariable,
     .pageKey = 99995},
    {.slot = 7519,
     .name = "Zuduvevarov.Telecom.STM4.InterfaceConfiguration.Default",
     .id = 3037,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM4InterfaceConfigurationVariable,
     .pageKey = 99995},
    {.slot = 7520, .id = 3038, .pageKey = 99995},
};
constexpr PlainRow kSTM4AU3MuxConfigurationVariablesRows[] = {
    {.slot = 7472,
     .name = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.STMN",
     .id = 3110,
     .second = SecondName::SameAsName,
     .table = &g_strAu3Numbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 332},
    {.slot = 7473,
     .name = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.TimeSlot",
     .id = 3112,
     .second = SecondName::SameAsName,
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_4,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 332},
    {.slot = 7474,
     .name = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.UnusedVC3Content",
     .id = 3114,
     .second = SecondName::SameAsName,
     .table = &g_strVc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 332},
    {.slot = 7492,
     .name = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.SetAllOff",
     .id = 3120,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 332},
    {.slot = 7493,
     .name = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.SetAllOn",
     .id = 3121,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 332},
    {.slot = 7476,
     .name = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.Default",
     .id = 3116,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 332},
};
constexpr NumberedRow kSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 7477,
     .count = 12,
     .id = 3118,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 332},
};
constexpr PlainRow kSTM4AU4MuxConfigurationVariablesRows[] = {
    {.slot = 7490,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode",
     .id = 3086,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_3_6,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7491,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Default",
     .id = 3093,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
};
constexpr PlainRow kSTM4AU4MuxConfigurationModeAU4VariablesRows[] = {
    {.slot = 7495,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU4.STMN",
     .id = 3088,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strAu3Numbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7496,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU4.TUG3",
     .id = 3090,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.TUG3",
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7497,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU4.UnusedVC4Content",
     .id = 3091,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7471,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.EnableTCM",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM4AU3MuxConfigurationVariable,
     .pageKey = 330},
};
constexpr PlainRow kSTM4AU4MuxConfigurationModeAU41CVariablesRows[] = {
    {.slot = 7499,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU41C.STMN",
     .id = 3088,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strAu3Numbers4,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7500,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU41C.TUG3",
     .id = 3090,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7501,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU41C.UnusedVC4Content",
     .id = 3091,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
};
constexpr PlainRow kSTM4AU4MuxConfigurationModeAU44CVariablesRows[] = {
    {.slot = 7505,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU44C.STMN",
     .id = 3088,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7506,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU44C.TUG3",
     .id = 3090,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
    {.slot = 7507,
     .name = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.ModeAU44C.UnusedVC4Content",
     .id = 3091,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM4.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM4AU4MuxConfigurationVariable,
     .pageKey = 330},
};

} // namespace stm4_configuration_rows

void RegisterSTM4DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4DisruptionTimeVariablesRows);
}

void RegisterSdhStatusDisruptionTimeSTM4Variables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSdhStatusDisruptionTimeSTM4VariablesRows);
}

void RegisterSTM4InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4InterfaceConfigurationVariablesRows);
}

void RegisterSTM4AU3MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4AU3MuxConfigurationVariablesRows);
}

void RegisterSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterNumbered(
        stm4_configuration_rows::kSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered
            [0]);
}

void RegisterSTM4AU4MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4AU4MuxConfigurationVariablesRows);
}

void RegisterSTM4AU4MuxConfigurationModeAU4Variables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4AU4MuxConfigurationModeAU4VariablesRows);
}

void RegisterSTM4AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4AU4MuxConfigurationModeAU41CVariablesRows);
}

void RegisterSTM4AU4MuxConfigurationModeAU44CVariables(RegistrationContext& context) {
    context.RegisterRows(stm4_configuration_rows::kSTM4AU4MuxConfigurationModeAU44CVariablesRows);
}
