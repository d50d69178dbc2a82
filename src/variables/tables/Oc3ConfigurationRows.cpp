#include "src/variables/tables/Oc3ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/StsMuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc3_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_2_3[] = {0, 2, 3};
constexpr std::int32_t kCodes13_11_5_6_17[] = {13, 11, 5, 6, 17};
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kOcnClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                          "Loop Timed", "Ext. Clock", "Horloge Ext."};
constinit const TextTable kOcnClockModesWords{"OcnClockModesWords", kOcnClockModes,
                                              TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kOC3DisruptionTimeVariablesRows[] = {
    {.slot = 1284,
     .name = "Zuduvevarov.Telecom.OC3.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsOc3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes13_11_5_6_17,
     .handler = kOC3DisruptionTimeVariable,
     .pageKey = 97017},
    {.slot = 1285,
     .name = "Zuduvevarov.Telecom.OC3.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3DisruptionTimeVariable,
     .pageKey = 97017},
};
constexpr PlainRow kSonetStatusDisruptionTimeOC3VariablesRows[] = {
    {.slot = 3364,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC3.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97017},
    {.slot = 3365,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC3.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97017},
    {.slot = 3366,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC3.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97017},
    {.slot = 3367,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC3.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97017},
};
constexpr PlainRow kOC3InterfaceConfigurationVariablesRows[] = {
    {.slot = 1303,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.ClockMode",
     .id = 2150,
     .second = SecondName::SameAsName,
     .table = &kOcnClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1302,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1304,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.SignalPower",
     .id = 1062,
     .second = SecondName::SameAsName,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1305,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.SignalFrequency",
     .id = 1065,
     .second = SecondName::SameAsName,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1311,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.1310LaserCheck",
     .id = 4807,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1312,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.1550LaserCheck",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1313,
     .name = "Zuduvevarov.Telecom.OC3.InterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC3InterfaceConfigurationVariable,
     .pageKey = 112},
    {.slot = 1314, .id = 1322, .pageKey = 112},
    {.slot = 1315, .id = 1330, .pageKey = 112},
};
constexpr PlainRow kOC3MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 1289,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.EnableTCM",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1290,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.Mode",
     .id = 1071,
     .second = SecondName::SameAsName,
     .table = &g_strOc3StsMappings,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1291,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS1.Timeslot",
     .id = 1068,
     .second = SecondName::SameAsName,
     .table = &g_strOc3StsNumbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1292,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS1.UsedContent",
     .id = 1087,
     .second = SecondName::SameAsName,
     .table = &g_strOc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_2_3,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
};
constexpr PlainRow kOC3MuxInterfaceConfigurationVariablesRows2[] = {
    {.slot = 1297,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS3C.Timeslot",
     .id = 1068,
     .second = SecondName::SameAsName,
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1298,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS3C.UsedContent",
     .id = 1087,
     .second = SecondName::SameAsName,
     .table = &g_strOc3UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_2_3,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1288,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS3C.LoopThroughTimeSlot1",
     .id = 1792,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS3C.LoopThroughTimeSlot",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1299,
     .name = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC3MuxInterfaceConfigurationVariable,
     .pageKey = 114},
    {.slot = 1300, .id = 1322, .pageKey = 114},
    {.slot = 1301, .id = 1330, .pageKey = 114},
};
constexpr NumberedRow kOC3MuxInterfaceConfigurationVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS1.LoopThroughTimeSlot",
     .firstSlot = 1294,
     .count = 3,
     .id = 1792,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS1.LoopThroughTimeSlot",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC3MuxInterfaceConfigurationSTS1LoopThroughTimeSlotVariable,
     .pageKey = 114},
};
constexpr PlainRow kOc3StartStopVariablesRows[] = {
    {.slot = 1286,
     .name = "Zuduvevarov.Telecom.Oc3.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 1287,
     .name = "Zuduvevarov.Telecom.Oc3.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
};

} // namespace oc3_configuration_rows

void RegisterOC3DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(oc3_configuration_rows::kOC3DisruptionTimeVariablesRows);
}

void RegisterSonetStatusDisruptionTimeOC3Variables(RegistrationContext& context) {
    context.RegisterRows(oc3_configuration_rows::kSonetStatusDisruptionTimeOC3VariablesRows);
}

void RegisterOC3InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc3_configuration_rows::kOC3InterfaceConfigurationVariablesRows);
}

void RegisterOC3MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc3_configuration_rows::kOC3MuxInterfaceConfigurationVariablesRows);
    context.RegisterNumbered(
        oc3_configuration_rows::kOC3MuxInterfaceConfigurationVariablesNumbered[0]);
    context.RegisterRows(oc3_configuration_rows::kOC3MuxInterfaceConfigurationVariablesRows2);
}

void RegisterOc3StartStopVariables(RegistrationContext& context) {
    context.RegisterRows(oc3_configuration_rows::kOc3StartStopVariablesRows);
}
