#include "src/variables/tables/Sts1ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace sts1_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes13_17_5_6[] = {13, 17, 5, 6};
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kEc1ClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                          "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kEc1ClockModesWords{"Ec1ClockModesWords", kEc1ClockModes,
                                              TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSTS1InterfaceConfigurationVariablesRows[] = {
    {.slot = 895,
     .name = "Zuduvevarov.Telecom.STS-1.InterfaceConfiguration.ClockMode          ",
     .id = 2148,
     .second = SecondName::SameAsName,
     .table = &kEc1ClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 110},
    {.slot = 899,
     .name = "Zuduvevarov.Telecom.STS-1.InterfaceConfiguration.RxInput            ",
     .id = 2142,
     .second = SecondName::SameAsName,
     .table = &g_strSts1RxTermination,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 110},
    {.slot = 896,
     .name = "Zuduvevarov.Telecom.STS-1.InterfaceConfiguration.LBO                ",
     .id = 1051,
     .second = SecondName::SameAsName,
     .table = &g_strSts1Lbo,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 110},
    {.slot = 897,
     .name = "Zuduvevarov.Telecom.STS-1.InterfaceConfiguration.PhysicalLoopThrough   ",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 110},
    {.slot = 915,
     .name = "Zuduvevarov.Telecom.STS-1.InterfaceConfiguration.Default            ",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 110},
    {.slot = 916, .id = 1322, .pageKey = 110},
    {.slot = 917, .id = 1330, .pageKey = 110},
};
constexpr PlainRow kSts1StartStopVariablesRows[] = {
    {.slot = 892,
     .name = "Zuduvevarov.Telecom.sts-1.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop      ",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 893,
     .name = "Zuduvevarov.Telecom.sts-1.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop      ",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 894,
     .name = "Zuduvevarov.Telecom.sts-1.StartStop",
     .id = 1730,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 153},
};
constexpr PlainRow kSts1PowerVariablesRows[] = {
    {.slot = 911,
     .name = "Zuduvevarov.Telecom.sts-1.Power.PowerMode  ",
     .id = 2139,
     .second = SecondName::SameAsName,
     .table = &g_strSts1PowerModes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSts1PowerVariable,
     .pageKey = 282},
    {.slot = 901,
     .name = "Zuduvevarov.Telecom.sts-1.Power.Reset      ",
     .id = 2208,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSts1PowerVariable,
     .pageKey = 282},
    {.slot = 904,
     .name = "Zuduvevarov.Telecom.sts-1.Power.TxPattern  ",
     .id = 4135,
     .second = SecondName::SameAsName,
     .table = &g_strPowerScreenPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1PowerVariable,
     .pageKey = 282},
};
constexpr PlainRow kSTS1DisruptionTimeVariablesRows[] = {
    {.slot = 902,
     .name = "Zuduvevarov.Telecom.STS-1.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsSts1,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes13_17_5_6,
     .handler = kSTS1DisruptionTimeVariable,
     .pageKey = 97016},
    {.slot = 903,
     .name = "Zuduvevarov.Telecom.STS-1.DisruptionTime.OnOff   ",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTS1DisruptionTimeVariable,
     .pageKey = 97016},
};
constexpr PlainRow kSonetStatusDisruptionTimeSTS1VariablesRows[] = {
    {.slot = 3360,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.STS-1.LastDisruption         ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97016},
    {.slot = 3361,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.STS-1.ShortTestDisruption    ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97016},
    {.slot = 3362,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.STS-1.LongestDisruption      ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97016},
    {.slot = 3363,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.STS-1.ServiceDisruptionCount ",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97016},
};

} // namespace sts1_configuration_rows

void RegisterSTS1InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(sts1_configuration_rows::kSTS1InterfaceConfigurationVariablesRows);
}

void RegisterSts1StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(sts1_configuration_rows::kSts1StartStopVariablesRows);
}

void RegisterSts1PowerVariables(RegistrationContext& context) {
    context.RegisterRows(sts1_configuration_rows::kSts1PowerVariablesRows);
}

void RegisterSTS1DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(sts1_configuration_rows::kSTS1DisruptionTimeVariablesRows);
}

void RegisterSonetStatusDisruptionTimeSTS1Variables(RegistrationContext& context) {
    context.RegisterRows(sts1_configuration_rows::kSonetStatusDisruptionTimeSTS1VariablesRows);
}
