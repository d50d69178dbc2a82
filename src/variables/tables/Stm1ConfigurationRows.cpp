#include "src/variables/tables/Stm1ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/AuMuxTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm1_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes12_14_18_5_6_7_8[] = {12, 14, 18, 5, 6, 7, 8};
constexpr std::int32_t kCodes1_2_6[] = {1, 2, 6};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kValues1[] = {"Internal",   "Internal",   "Loop Timed",
                                    "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: AU-4, AU-4 (C-4), [variable].
constexpr const char* kValues2[] = {"AU-4",       "AU-4",       "AU-4 (C-4)",
                                    "AU-4 (C-4)", "[variable]", "[variable]"};
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSTM1DisruptionTimeVariablesRows[] = {
    {.slot = 6555,
     .name = "Zuduvevarov.Telecom.STM1.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsStm1,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes12_14_18_5_6_7_8,
     .handler = kSTM1DisruptionTimeVariable,
     .pageKey = 97023},
    {.slot = 6556,
     .name = "Zuduvevarov.Telecom.STM1.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1DisruptionTimeVariable,
     .pageKey = 97023},
};
constexpr PlainRow kSdhStatusDisruptionTimeSTM1VariablesRows[] = {
    {.slot = 6607,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM1.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97023},
    {.slot = 6608,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM1.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97023},
    {.slot = 6609,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM1.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97023},
    {.slot = 6610,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM1.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97023},
};
constexpr PlainRow kSTM1InterfaceConfigurationVariablesRows[] = {
    {.slot = 6566,
     .name = "Zuduvevarov.Telecom.STM1.InterfaceConfiguration.ClockMode",
     .id = 3035,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM1InterfaceConfigurationVariable,
     .pageKey = 326},
    {.slot = 6567,
     .name = "Zuduvevarov.Telecom.STM1.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 3034,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1InterfaceConfigurationVariable,
     .pageKey = 326},
    {.slot = 6575,
     .name = "Zuduvevarov.Telecom.STM1.InterfaceConfiguration.1310LaserCheck",
     .id = 4807,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1InterfaceConfigurationVariable,
     .pageKey = 326},
    {.slot = 6576,
     .name = "Zuduvevarov.Telecom.STM1.InterfaceConfiguration.1550LaserCheck",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1InterfaceConfigurationVariable,
     .pageKey = 326},
    {.slot = 6577,
     .name = "Zuduvevarov.Telecom.STM1.InterfaceConfiguration.Default",
     .id = 3037,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1InterfaceConfigurationVariable,
     .pageKey = 326},
    {.slot = 6578, .id = 3038, .pageKey = 326},
};
constexpr PlainRow kSTM1AU3MuxConfigurationVariablesRows[] = {
    {.slot = 6557,
     .name = "Zuduvevarov.Telecom.STM1.AU3MuxConfiguration.STMN",
     .id = 3098,
     .second = SecondName::SameAsName,
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 331},
    {.slot = 6558,
     .name = "Zuduvevarov.Telecom.STM1.AU3MuxConfiguration.TimeSlot",
     .id = 3100,
     .second = SecondName::SameAsName,
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 331},
    {.slot = 6559,
     .name = "Zuduvevarov.Telecom.STM1.AU3MuxConfiguration.UnusedVC3Content",
     .id = 3102,
     .second = SecondName::SameAsName,
     .table = &g_strVc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 331},
    {.slot = 6561,
     .name = "Zuduvevarov.Telecom.STM1.AU3MuxConfiguration.Default",
     .id = 3104,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 331},
};
constexpr NumberedRow kSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.STM1.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 6562,
     .count = 3,
     .id = 3106,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 331},
};
constexpr PlainRow kSTM1AU4MuxConfigurationVariablesRows[] = {
    {.slot = 6582,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode",
     .id = 3072,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_6,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
    {.slot = 6583,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Default",
     .id = 3078,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
    {.slot = 6554,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.EnableTCM",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
};
constexpr PlainRow kSTM1AU4MuxConfigurationModeAU4VariablesRows[] = {
    {.slot = 6585,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU4.STMN",
     .id = 3075,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
    {.slot = 6586,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU4.TUG3",
     .id = 3080,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.TUG3",
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
    {.slot = 6587,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU4.UnusedVC4Content",
     .id = 3076,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
};
constexpr PlainRow kSTM1AU4MuxConfigurationModeAU41CVariablesRows[] = {
    {.slot = 6589,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU41C.STMN",
     .id = 3075,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
    {.slot = 6590,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU41C.TUG3",
     .id = 3080,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
    {.slot = 6591,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU41C.UnusedVC4Content",
     .id = 3076,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 329},
};
constexpr PlainRow kSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 6588,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU4.IndividualLevelLoopThrough1",
     .id = 3082,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable,
     .pageKey = 329},
};
constexpr PlainRow kSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 6592,
     .name = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.ModeAU41C.IndividualLevelLoopThrough1",
     .id = 3082,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1.AU4MuxConfiguration.Mode.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable,
     .pageKey = 329},
};

} // namespace stm1_configuration_rows

void RegisterSTM1DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSTM1DisruptionTimeVariablesRows);
}

void RegisterSdhStatusDisruptionTimeSTM1Variables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSdhStatusDisruptionTimeSTM1VariablesRows);
}

void RegisterSTM1InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSTM1InterfaceConfigurationVariablesRows);
}

void RegisterSTM1AU3MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSTM1AU3MuxConfigurationVariablesRows);
}

void RegisterSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterNumbered(
        stm1_configuration_rows::kSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered
            [0]);
}

void RegisterSTM1AU4MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSTM1AU4MuxConfigurationVariablesRows);
}

void RegisterSTM1AU4MuxConfigurationModeAU4Variables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSTM1AU4MuxConfigurationModeAU4VariablesRows);
}

void RegisterSTM1AU4MuxConfigurationModeAU41CVariables(RegistrationContext& context) {
    context.RegisterRows(stm1_configuration_rows::kSTM1AU4MuxConfigurationModeAU41CVariablesRows);
}

void RegisterSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        stm1_configuration_rows::
            kSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariablesRows);
}

void RegisterSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        stm1_configuration_rows::
            kSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariablesRows);
}
