#include "src/variables/tables/Stm0eConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm0e_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes1_0[] = {1, 0};
constexpr std::int32_t kCodes5_6_7_8_14_18[] = {5, 6, 7, 8, 14, 18};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kEc1ClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                          "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kEc1ClockModesWords{"Ec1ClockModesWords", kEc1ClockModes,
                                              TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSTM0EDisruptionTimeVariablesRows[] = {
    {.slot = 6163,
     .name = "Zuduvevarov.Telecom.STM0E.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsStm0e,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes5_6_7_8_14_18,
     .handler = kSTM0EDisruptionTimeVariable,
     .pageKey = 97021},
    {.slot = 6164,
     .name = "Zuduvevarov.Telecom.STM0E.DisruptionTime.OnOff   ",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM0EDisruptionTimeVariable,
     .pageKey = 97021},
};
constexpr PlainRow kSdhStatusDisruptionTimeSTM0EVariablesRows[] = {
    {.slot = 6603,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM0E.LastDisruption         ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97021},
    {.slot = 6604,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM0E.ShortTestDisruption    ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97021},
    {.slot = 6605,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM0E.LongestDisruption      ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97021},
    {.slot = 6606,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.STM0E.ServiceDisruptionCount ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97021},
};
constexpr PlainRow kSTM0EInterfaceConfigurationVariablesRows[] = {
    {.slot = 6168,
     .name = "Zuduvevarov.Telecom.STM0E.InterfaceConfiguration.ClockMode          ",
     .id = 2148,
     .second = SecondName::SameAsName,
     .table = &kEc1ClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM0EInterfaceConfigurationVariable,
     .pageKey = 97013},
    {.slot = 6172,
     .name = "Zuduvevarov.Telecom.STM0E.InterfaceConfiguration.RxInput            ",
     .id = 2142,
     .second = SecondName::SameAsName,
     .table = &g_strStm0eRxTermination,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM0EInterfaceConfigurationVariable,
     .pageKey = 97013},
    {.slot = 6169,
     .name = "Zuduvevarov.Telecom.STM0E.InterfaceConfiguration.LBO                ",
     .id = 1051,
     .second = SecondName::SameAsName,
     .table = &g_strStm0eLbo,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTM0EInterfaceConfigurationVariable,
     .pageKey = 97013},
    {.slot = 6170,
     .name = "Zuduvevarov.Telecom.STM0E.InterfaceConfiguration.PhysicalLoopThrough   ",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTM0EInterfaceConfigurationVariable,
     .pageKey = 97013},
    {.slot = 6185,
     .name = "Zuduvevarov.Telecom.STM0E.InterfaceConfiguration.Default            ",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTM0EInterfaceConfigurationVariable,
     .pageKey = 97013},
    {.slot = 6186, .id = 1322, .pageKey = 97013},
    {.slot = 6187, .id = 1330, .pageKey = 97013},
};
constexpr PlainRow kStm0eStartStopVariablesRows[] = {
    {.slot = 6165,
     .name = "Zuduvevarov.Telecom.stm0e.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop      ",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 6166,
     .name = "Zuduvevarov.Telecom.stm0e.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop      ",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 6167,
     .name = "Zuduvevarov.Telecom.stm0e.StartStop",
     .id = 1730,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 153},
};
constexpr PlainRow kStm0ePowerVariablesRows[] = {
    {.slot = 6182,
     .name = "Zuduvevarov.Telecom.stm0e.Power.PowerMode  ",
     .id = 2139,
     .second = SecondName::SameAsName,
     .table = &g_strSts1PowerModes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kStm0ePowerVariable,
     .pageKey = 282},
    {.slot = 6174,
     .name = "Zuduvevarov.Telecom.stm0e.Power.Reset      ",
     .id = 2208,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kStm0ePowerVariable,
     .pageKey = 282},
    {.slot = 6175,
     .name = "Zuduvevarov.Telecom.stm0e.Power.TxPattern  ",
     .id = 4135,
     .second = SecondName::SameAsName,
     .table = &g_strPowerScreenPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1PowerVariable,
     .pageKey = 282},
};

} // namespace stm0e_configuration_rows

void RegisterSTM0EDisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(stm0e_configuration_rows::kSTM0EDisruptionTimeVariablesRows);
}

void RegisterSdhStatusDisruptionTimeSTM0EVariables(RegistrationContext& context) {
    context.RegisterRows(stm0e_configuration_rows::kSdhStatusDisruptionTimeSTM0EVariablesRows);
}

void RegisterSTM0EInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(stm0e_configuration_rows::kSTM0EInterfaceConfigurationVariablesRows);
}

void RegisterStm0eStartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(stm0e_configuration_rows::kStm0eStartStopVariablesRows);
}

void RegisterStm0ePowerVariables(RegistrationContext& context) {
    context.RegisterRows(stm0e_configuration_rows::kStm0ePowerVariablesRows);
}
