#include "src/variables/tables/Oc12ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/StsMuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc12_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To12_13[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3[] = {0, 1, 2, 3};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_m1_2_3[] = {0, -1, 2, 3};
constexpr std::int32_t kCodes13_11_5_6_17[] = {13, 11, 5, 6, 17};
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kOcnClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                          "Loop Timed", "Ext. Clock", "Horloge Ext."};
constinit const TextTable kOcnClockModesWords{"OcnClockModesWords", kOcnClockModes,
                                              TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kOC12DisruptionTimeVariablesRows[] = {
    {.slot = 1858,
     .name = "Zuduvevarov.Telecom.OC12.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsOc12,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes13_11_5_6_17,
     .handler = kOC12DisruptionTimeVariable,
     .pageKey = 97018},
    {.slot = 1859,
     .name = "Zuduvevarov.Telecom.OC12.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC12DisruptionTimeVariable,
     .pageKey = 97018},
};
constexpr PlainRow kSonetStatusDisruptionTimeOC12VariablesRows[] = {
    {.slot = 3368,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC12.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97018},
    {.slot = 3369,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC12.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97018},
    {.slot = 3370,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC12.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97018},
    {.slot = 3371,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC12.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97018},
};
constexpr PlainRow kOC12InterfaceConfigurationVariablesRows[] = {
    {.slot = 1902,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.ClockMode",
     .id = 2193,
     .second = SecondName::SameAsName,
     .table = &kOcnClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1903,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1904,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.SignalPower",
     .id = 1062,
     .second = SecondName::SameAsName,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1905,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.SignalFrequency",
     .id = 1065,
     .second = SecondName::SameAsName,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1911,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.1310LaserCheck",
     .id = 4807,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1912,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.1550LaserCheck",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1913,
     .name = "Zuduvevarov.Telecom.OC12.InterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12InterfaceConfigurationVariable,
     .pageKey = 243},
    {.slot = 1914, .id = 1322, .pageKey = 243},
    {.slot = 1915, .id = 1330, .pageKey = 243},
};
constexpr PlainRow kOC12MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 1862,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.EnableTCM",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 1863,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.Mode",
     .id = 1071,
     .second = SecondName::SameAsName,
     .table = &g_strOc12StsMappings,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 1864,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::SameAsName,
     .table = &g_strOc12StsNumbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To12_13,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 1865,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .table = &g_strOc12Sts3Numbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kOC12MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 244},
    {.slot = 1866,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 244},
    {.slot = 1867,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::SameAsName,
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 1868,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC12MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 244},
    {.slot = 1869,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strStsUnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC12MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 244},
    {.slot = 1889,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SetAllOn",
     .id = 1326,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 1890,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.SetAllOn",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SetAllOn",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 244},
    {.slot = 1891,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.SetAllOn",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SetAllOn",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 244},
    {.slot = 1892,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SetAlloff",
     .id = 1334,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 1893,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.SetAlloff",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SetAlloff",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 244},
    {.slot = 1894,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.SetAlloff",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.SetAlloff",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 244},
    {.slot = 912,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 244},
    {.slot = 913,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.Default",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.Default",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 244},
    {.slot = 914,
     .name = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.Default",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.Default",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC12MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 244},
};
constexpr PlainRow kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 1870,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough"},
};
constexpr NumberedRow
    kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough",
         .firstSlot = 1871,
         .count = 12,
         .id = 1788,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable,
         .pageKey = 244},
};
constexpr PlainRow kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 1883,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough"},
};
constexpr NumberedRow
    kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough",
         .firstSlot = 1884,
         .count = 4,
         .id = 1788,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable,
         .pageKey = 244},
};
constexpr PlainRow kOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 1888,
     .name =
         "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.IndividualLevelLoopThrough1",
     .id = 1788,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.STS12C.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable,
     .pageKey = 244},
};
constexpr PlainRow kOc12StartStopVariablesRows[] = {
    {.slot = 1860,
     .name = "Zuduvevarov.Telecom.Oc12.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 1861,
     .name = "Zuduvevarov.Telecom.Oc12.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
};

} // namespace oc12_configuration_rows

void RegisterOC12DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(oc12_configuration_rows::kOC12DisruptionTimeVariablesRows);
}

void RegisterSonetStatusDisruptionTimeOC12Variables(RegistrationContext& context) {
    context.RegisterRows(oc12_configuration_rows::kSonetStatusDisruptionTimeOC12VariablesRows);
}

void RegisterOC12InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc12_configuration_rows::kOC12InterfaceConfigurationVariablesRows);
}

void RegisterOC12MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc12_configuration_rows::kOC12MuxInterfaceConfigurationVariablesRows);
}

void RegisterOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc12_configuration_rows::
            kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        oc12_configuration_rows::
            kOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc12_configuration_rows::
            kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        oc12_configuration_rows::
            kOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc12_configuration_rows::
            kOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesRows);
}

void RegisterOc12StartStopVariables(RegistrationContext& context) {
    context.RegisterRows(oc12_configuration_rows::kOc12StartStopVariablesRows);
}
