#include "src/variables/tables/Stm1eConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/AuMuxTexts.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm1e_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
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

constexpr PlainRow kSTM1EInterfaceConfigurationVariablesRows[] = {
    {.slot = 7440,
     .name = "Zuduvevarov.Telecom.STM1E.InterfaceConfiguration.ClockMode",
     .id = 4726,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM1EInterfaceConfigurationVariable,
     .pageKey = 409},
    {.slot = 7441,
     .name = "Zuduvevarov.Telecom.STM1E.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 4724,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1EInterfaceConfigurationVariable,
     .pageKey = 409},
    {.slot = 7449,
     .name = "Zuduvevarov.Telecom.STM1E.InterfaceConfiguration.Default",
     .id = 3037,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1EInterfaceConfigurationVariable,
     .pageKey = 409},
    {.slot = 7450, .id = 3038, .pageKey = 409},
};
constexpr PlainRow kSTM1EAU3MuxConfigurationVariablesRows[] = {
    {.slot = 7431,
     .name = "Zuduvevarov.Telecom.STM1E.AU3MuxConfiguration.STMN",
     .id = 3098,
     .second = SecondName::SameAsName,
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 97010},
    {.slot = 7432,
     .name = "Zuduvevarov.Telecom.STM1E.AU3MuxConfiguration.TimeSlot",
     .id = 3100,
     .second = SecondName::SameAsName,
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 97010},
    {.slot = 7433,
     .name = "Zuduvevarov.Telecom.STM1E.AU3MuxConfiguration.UnusedVC3Content",
     .id = 3102,
     .second = SecondName::SameAsName,
     .table = &g_strVc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 97010},
    {.slot = 7435,
     .name = "Zuduvevarov.Telecom.STM1E.AU3MuxConfiguration.Default",
     .id = 3104,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU3MuxConfigurationVariable,
     .pageKey = 97010},
};
constexpr NumberedRow kSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.STM1E.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .firstSlot = 7436,
     .count = 3,
     .id = 3106,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU3MuxConfiguration.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariable,
     .pageKey = 97010},
};
constexpr PlainRow kSTM1EAU4MuxConfigurationVariablesRows[] = {
    {.slot = 7454,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode",
     .id = 3072,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_6,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
    {.slot = 7455,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Default",
     .id = 3078,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
};
constexpr PlainRow kSTM1EAU4MuxConfigurationModeAU4VariablesRows[] = {
    {.slot = 7457,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU4.STMN",
     .id = 3075,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
    {.slot = 7458,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU4.TUG3",
     .id = 3080,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.TUG3",
     .table = &g_strAu3Numbers3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
    {.slot = 7459,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU4.UnusedVC4Content",
     .id = 3076,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
};
constexpr PlainRow kSTM1EAU4MuxConfigurationModeAU41CVariablesRows[] = {
    {.slot = 7461,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU41C.STMN",
     .id = 3075,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.STMN",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
    {.slot = 7462,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU41C.TUG3",
     .id = 3080,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.TUG3",
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
    {.slot = 7463,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU41C.UnusedVC4Content",
     .id = 3076,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.UnusedVC4Content",
     .table = &g_strVc4UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kSTM1AU4MuxConfigurationVariable,
     .pageKey = 97011},
};
constexpr PlainRow kSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 7460,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU4.IndividualLevelLoopThrough1",
     .id = 3082,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariable,
     .pageKey = 97011},
};
constexpr PlainRow kSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 7464,
     .name = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.ModeAU41C.IndividualLevelLoopThrough1",
     .id = 3082,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.STM1E.AU4MuxConfiguration.Mode.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariable,
     .pageKey = 97011},
};

} // namespace stm1e_configuration_rows

void RegisterSTM1EInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm1e_configuration_rows::kSTM1EInterfaceConfigurationVariablesRows);
}

void RegisterSTM1EAU3MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm1e_configuration_rows::kSTM1EAU3MuxConfigurationVariablesRows);
}

void RegisterSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterNumbered(
        stm1e_configuration_rows::
            kSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterSTM1EAU4MuxConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm1e_configuration_rows::kSTM1EAU4MuxConfigurationVariablesRows);
}

void RegisterSTM1EAU4MuxConfigurationModeAU4Variables(RegistrationContext& context) {
    context.RegisterRows(stm1e_configuration_rows::kSTM1EAU4MuxConfigurationModeAU4VariablesRows);
}

void RegisterSTM1EAU4MuxConfigurationModeAU41CVariables(RegistrationContext& context) {
    context.RegisterRows(stm1e_configuration_rows::kSTM1EAU4MuxConfigurationModeAU41CVariablesRows);
}

void RegisterSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        stm1e_configuration_rows::
            kSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariablesRows);
}

void RegisterSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        stm1e_configuration_rows::
            kSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariablesRows);
}
