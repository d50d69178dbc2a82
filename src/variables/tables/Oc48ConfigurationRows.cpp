#include "src/variables/tables/Oc48ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/Sts192MuxTexts.h"
#include "src/text/StsMuxTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc48_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To16_17[] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::int32_t kCodes0To48_49[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                           26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                           39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_m1_2_3[] = {0, -1, 2, 3};
constexpr std::int32_t kCodes13_11_5_6_17[] = {13, 11, 5, 6, 17};
constexpr std::int32_t kCodes1_0[] = {1, 0};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kOcnClockModes[] = {"Internal",   "Internal",   "Loop Timed",
                                          "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kOcnClockModesWords{"OcnClockModesWords", kOcnClockModes,
                                              TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kSts1Timeslots48[] = {
    "1",  "1",  "2",  "2",  "3",  "3",          "4",         "4",  "5",  "5",  "6",  "6",  "7",
    "7",  "8",  "8",  "9",  "9",  "10",         "10",        "11", "11", "12", "12", "13", "13",
    "14", "14", "15", "15", "16", "16",         "17",        "17", "18", "18", "19", "19", "20",
    "20", "21", "21", "22", "22", "23",         "23",        "24", "24", "25", "25", "26", "26",
    "27", "27", "28", "28", "29", "29",         "30",        "30", "31", "31", "32", "32", "33",
    "33", "34", "34", "35", "35", "36",         "36",        "37", "37", "38", "38", "39", "39",
    "40", "40", "41", "41", "42", "42",         "43",        "43", "44", "44", "45", "45", "46",
    "46", "47", "47", "48", "48", "[variable]", "[variable]"};
constinit const TextTable kSts1Timeslots48Words{"Sts1Timeslots48Words", kSts1Timeslots48,
                                                TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, [variable].
constexpr const char* kSts3cTimeslots16[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",          "5",         "6",  "6",
    "7",  "7",  "8",  "8",  "9",  "9",  "10", "10", "11",         "11",        "12", "12",
    "13", "13", "14", "14", "15", "15", "16", "16", "[variable]", "[variable]"};
constinit const TextTable kSts3cTimeslots16Words{"Sts3cTimeslots16Words", kSts3cTimeslots16,
                                                 TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kOC48DisruptionTimeVariablesRows[] = {
    {.slot = 2538,
     .name = "Zuduvevarov.Telecom.OC48.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsOc48,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes13_11_5_6_17,
     .handler = kOC48DisruptionTimeVariable,
     .pageKey = 97019},
    {.slot = 2539,
     .name = "Zuduvevarov.Telecom.OC48.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC48DisruptionTimeVariable,
     .pageKey = 97019},
};
constexpr PlainRow kSonetStatusDisruptionTimeOC48VariablesRows[] = {
    {.slot = 3372,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC48.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97019},
    {.slot = 3373,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC48.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97019},
    {.slot = 3374,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC48.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97019},
    {.slot = 3375,
     .name = "AdvancedFeature.SonetStatus.DisruptionTime.OC48.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetStatusVariable,
     .pageKey = 97019},
};
constexpr PlainRow kOC48InterfaceConfigurationVariablesRows[] = {
    {.slot = 2638,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.ClockMode",
     .id = 2194,
     .second = SecondName::SameAsName,
     .table = &kOcnClockModesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2639,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2640,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.SignalPower",
     .id = 1062,
     .second = SecondName::SameAsName,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2641,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.SignalFrequency",
     .id = 1065,
     .second = SecondName::SameAsName,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2647,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.1310LaserCheck",
     .id = 4807,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2648,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.1550LaserCheck",
     .id = 4809,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2649,
     .name = "Zuduvevarov.Telecom.OC48.InterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48InterfaceConfigurationVariable,
     .pageKey = 246},
    {.slot = 2650, .id = 1322, .pageKey = 246},
    {.slot = 2651, .id = 1330, .pageKey = 246},
};
constexpr PlainRow kOC48MuxInterfaceConfigurationVariablesRows[] = {
    {.slot = 2542,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.EnableTCM",
     .id = 4910,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2543,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.Mode",
     .id = 1071,
     .second = SecondName::SameAsName,
     .table = &g_strOc48StsMappings,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2544,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::SameAsName,
     .table = &kSts1Timeslots48Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To48_49,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2545,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .table = &kSts3cTimeslots16Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To16_17,
     .handler = kOC48MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 245},
    {.slot = 2546,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .table = &g_strOc48Sts12Numbers,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kOC48MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 245},
    {.slot = 2547,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.SelectedTimeslot",
     .id = 1068,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SelectedTimeslot",
     .table = &g_strOc192StsNumbers1,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 245},
    {.slot = 2548,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::SameAsName,
     .table = &g_strOc48UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2549,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strOc48UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC48MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 245},
    {.slot = 2550,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strOc48UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC48MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 245},
    {.slot = 2551,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.UsedSTS-1sContent",
     .id = 1087,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.UsedSTS-1sContent",
     .table = &g_strOc48UnusedContent,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_m1_2_3,
     .handler = kOC48MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 245},
    {.slot = 2624,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOn",
     .id = 1326,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2625,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.SetAllOn",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOn",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 245},
    {.slot = 2626,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.SetAllOn",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOn",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 245},
    {.slot = 2627,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.SetAllOn",
     .id = 1326,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOn",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 245},
    {.slot = 2628,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOff",
     .id = 1334,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2629,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.SetAllOff",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOff",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 245},
    {.slot = 2630,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.SetAllOff",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOff",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 245},
    {.slot = 2631,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.SetAllOff",
     .id = 1334,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.SetAllOff",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 245},
    {.slot = 2652,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS1Variable,
     .pageKey = 245},
    {.slot = 2653,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.Default",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.Default",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS3CVariable,
     .pageKey = 245},
    {.slot = 2654,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.Default",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.Default",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS12CVariable,
     .pageKey = 245},
    {.slot = 2655,
     .name = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.Default",
     .id = 1060,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.Default",
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kOC48MuxInterfaceConfigurationSTS48CVariable,
     .pageKey = 245},
};
constexpr PlainRow kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 2552,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough"},
};
constexpr NumberedRow
    kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS1.IndividualLevelLoopThrough",
         .firstSlot = 2553,
         .count = 48,
         .id = 1788,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariable,
         .pageKey = 245},
};
constexpr PlainRow kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 2601,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough"},
};
constexpr NumberedRow
    kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS3C.IndividualLevelLoopThrough",
         .firstSlot = 2602,
         .count = 16,
         .id = 1792,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariable,
         .pageKey = 245},
};
constexpr PlainRow kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 2618,
     .id = 0,
     .slotField = 0,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.IndividualLevelLoopThrough"},
};
constexpr NumberedRow
    kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesNumbered[] = {
        {.literal =
             "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS12C.IndividualLevelLoopThrough",
         .firstSlot = 2619,
         .count = 4,
         .id = 1792,
         .slotFieldOffset = -1,
         .second = SecondName::SameAsName,
         .table = &g_strOnOff,
         .codes = ValueCodes::Own,
         .ownCodes = kCodes0_1,
         .handler = kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariable,
         .pageKey = 245},
};
constexpr PlainRow kOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariablesRows[] = {
    {.slot = 2623,
     .name =
         "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.IndividualLevelLoopThrough1",
     .id = 1794,
     .second = SecondName::Own,
     .secondName =
         "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.STS48C.IndividualLevelLoopThrough",
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariable,
     .pageKey = 245},
};
constexpr PlainRow kOc48StartStopVariablesRows[] = {
    {.slot = 2540,
     .name = "Zuduvevarov.Telecom.Oc48.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 2541,
     .name = "Zuduvevarov.Telecom.Oc48.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
};

} // namespace oc48_configuration_rows

void RegisterOC48DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(oc48_configuration_rows::kOC48DisruptionTimeVariablesRows);
}

void RegisterSonetStatusDisruptionTimeOC48Variables(RegistrationContext& context) {
    context.RegisterRows(oc48_configuration_rows::kSonetStatusDisruptionTimeOC48VariablesRows);
}

void RegisterOC48InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc48_configuration_rows::kOC48InterfaceConfigurationVariablesRows);
}

void RegisterOC48MuxInterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(oc48_configuration_rows::kOC48MuxInterfaceConfigurationVariablesRows);
}

void RegisterOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesRows);
    context.RegisterNumbered(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariablesNumbered[0]);
}

void RegisterOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariables(
    RegistrationContext& context) {
    context.RegisterRows(
        oc48_configuration_rows::
            kOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariablesRows);
}

void RegisterOc48StartStopVariables(RegistrationContext& context) {
    context.RegisterRows(oc48_configuration_rows::kOc48StartStopVariablesRows);
}
