#include "src/variables/tables/Ds3ConfigurationRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace ds3_configuration_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To49_50[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                           26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                           39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2[] = {0, 1, 2};
constexpr std::int32_t kCodes0_1_2_3_4[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kCodes0_1_2_3_4_5_6[] = {0, 1, 2, 3, 4, 5, 6};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7_8_9_10_11[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::int32_t kCodes1[] = {1};
constexpr std::int32_t
    kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225[] = {
        16777218, 16777219, 16777220, 16777221, 16777222, 16777223, 16777224, 16777225};
constexpr std::int32_t
    kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225_16777226_16777227_16777228_16777229
        [] = {16777218, 16777219, 16777220, 16777221, 16777222, 16777223,
              16777224, 16777225, 16777226, 16777227, 16777228, 16777229};
constexpr std::int32_t kCodes1_0[] = {1, 0};
constexpr std::int32_t kCodes5_6[] = {5, 6};

// Values: Internal, Loop Timed, Ext. Clock.
constexpr const char* kValues1[] = {"Internal",   "Internal",   "Loop Timed",
                                    "Loop Timed", "Ext. Clock", "Ext. Clock"};
constinit const TextTable kValues1Words{"Values1Words", kValues1, TextLayout::ScriptName};

// Values: PRBS 2E23-1, PRBS 2E20-1, PRBS 2E15-1, 1100, 1010, 1111, 0000, 1in8, 1in16, ...
constexpr const char* kValues2[] = {
    "PRBS 2E23-1", "PRBS 2E23-1", "PRBS 2E20-1",  "PRBS 2E20-1",  "PRBS 2E15-1",  "PRBS 2E15-1",
    "1100",        "1100",        "1010",         "1010",         "1111",         "1111",
    "0000",        "0000",        "1in8",         "1in8",         "1in16",        "1in16",
    "3in24",       "3in24",       "User Pattern", "User Pattern", "Live Traffic", "Live Traffic"};
constinit const TextTable kValues2Words{"Values2Words", kValues2, TextLayout::ScriptName};

// Values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, ...
constexpr const char* kNumbers[] = {
    "1",  "1",  "2",  "2",  "3",  "3",  "4",  "4",  "5",  "5",  "6",  "6",  "7",  "7",  "8",
    "8",  "9",  "9",  "10", "10", "11", "11", "12", "12", "13", "13", "14", "14", "15", "15",
    "16", "16", "17", "17", "18", "18", "19", "19", "20", "20", "21", "21", "22", "22", "23",
    "23", "24", "24", "25", "25", "26", "26", "27", "27", "28", "28", "29", "29", "30", "30",
    "31", "31", "32", "32", "33", "33", "34", "34", "35", "35", "36", "36", "37", "37", "38",
    "38", "39", "39", "40", "40", "41", "41", "42", "42", "43", "43", "44", "44", "45", "45",
    "46", "46", "47", "47", "48", "48", "49", "49", "50", "50"};
constinit const TextTable kNumbersWords{"NumbersWords", kNumbers, TextLayout::ScriptName};

// Values: 1x10E-2, 1x10E-3, 1x10E-4, 1x10E-5, 1x10E-6, 1x10E-7, 1x10E-8, 1x10E-9, ...
constexpr const char* kValues4[] = {
    "1x10E-2",  "1x10E-2",  "1x10E-3",  "1x10E-3",  "1x10E-4",  "1x10E-4",  "1x10E-5",  "1x10E-5",
    "1x10E-6",  "1x10E-6",  "1x10E-7",  "1x10E-7",  "1x10E-8",  "1x10E-8",  "1x10E-9",  "1x10E-9",
    "1x10E-10", "1x10E-10", "1x10E-11", "1x10E-11", "1x10E-12", "1x10E-12", "1x10E-13", "1x10E-13"};
constinit const TextTable kValues4Words{"Values4Words", kValues4, TextLayout::ScriptName};

// Values: errorrategenerationvalue.
constexpr const char* kErrorrategenerationvalue[] = {"errorrategenerationvalue",
                                                     "errorrategenerationvalue"};
constinit const TextTable kErrorrategenerationvalueWords{
    "ErrorrategenerationvalueWords", kErrorrategenerationvalue, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kDs3InterfaceConfigurationVariablesRows[] = {
    {.slot = 765,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.ClockMode",
     .id = 2146,
     .second = SecondName::SameAsName,
     .table = &kValues1Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 766,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.TxOutput",
     .id = 1067,
     .second = SecondName::SameAsName,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 767,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.RxTermination",
     .id = 1870,
     .second = SecondName::SameAsName,
     .table = &g_strDs3RxTermination,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 768,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.LBO",
     .id = 1051,
     .second = SecondName::SameAsName,
     .table = &g_strDs3Lbo,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 769,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.PhysicalLoopThrough",
     .id = 1054,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 770,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.SignalPower",
     .id = 1062,
     .second = SecondName::SameAsName,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 771,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.SignalFrequency",
     .id = 1065,
     .second = SecondName::SameAsName,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 757,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3InterfaceConfigurationVariable,
     .pageKey = 118},
    {.slot = 758,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.Ds3Ref.RxTermination",
     .id = 2142,
     .second = SecondName::SameAsName,
     .table = &g_strSts1RxTermination,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 97007},
    {.slot = 759,
     .name = "Zuduvevarov.Telecom.Ds3.InterfaceConfiguration.Ds3Ref.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSTS1InterfaceConfigurationVariable,
     .pageKey = 97007},
    {.slot = 763, .id = 1322, .pageKey = 118},
    {.slot = 764, .id = 0, .pageKey = 118},
};
constexpr PlainRow kDs3GeneratorFramingVariablesRows[] = {
    {.slot = 777,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.Framing",
     .id = 1115,
     .second = SecondName::SameAsName,
     .table = &g_strDs3Framing,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs3GeneratorFramingVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3GeneratorTestPatternVariablesRows[] = {
    {.slot = 778,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.TestPattern",
     .id = 1120,
     .second = SecondName::SameAsName,
     .table = &kValues2Words,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9_10_11,
     .handler = kDs3GeneratorTestPatternVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3GeneratorUserPatternVariablesRows[] = {
    {.slot = 779,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.UserPatternHexadecimalValue",
     .id = 1191,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3GeneratorUserPatternVariable,
     .pageKey = 128},
    {.slot = 780,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.UserPatternBinaryValue",
     .id = 1186,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard32Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3GeneratorUserPatternVariable,
     .pageKey = 128},
    {.slot = 781,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.UserPattern",
     .id = 1132,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7_8_9,
     .handler = kDs3GeneratorUserPatternVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3VariablesRows[] = {
    {.slot = 783,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.InvertTestPatternRx",
     .id = 4214,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3GeneratorUserPatternVariable,
     .pageKey = 128},
    {.slot = 784,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.InvertTestPattern",
     .id = 1181,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3Variable,
     .pageKey = 128},
    {.slot = 785,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.ReceiveLive",
     .id = 2388,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3GeneratorUserPatternVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3GeneratorErrorGenerationVariablesRows[] = {
    {.slot = 787,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.ErrorType",
     .id = 1126,
     .second = SecondName::SameAsName,
     .table = &g_strDs3ManualErrorTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 788,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.AmountCounsecutiveError",
     .id = 1146,
     .second = SecondName::SameAsName,
     .table = &kNumbersWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To49_50,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 789,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.BitErrorRateGenerationValue",
     .id = 1118,
     .second = SecondName::SameAsName,
     .table = &kValues4Words,
     .codes = ValueCodes::Own,
     .ownCodes =
         kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225_16777226_16777227_16777228_16777229,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 790,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.BPVErrorRateGenerationValue",
     .id = 1123,
     .second = SecondName::SameAsName,
     .table = &g_strDs1ErrorRatesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes16777218_16777219_16777220_16777221_16777222_16777223_16777224_16777225,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 791,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.AlarmGenerationType",
     .id = 1149,
     .second = SecondName::SameAsName,
     .table = &g_strDs3Alarms,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 792,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.SendError",
     .id = 1152,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 793,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.BitErrorRateGeneration",
     .id = 1156,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 794,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.BPVErrorRateGeneration",
     .id = 1159,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
    {.slot = 795,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorGeneration.AlarmGeneration",
     .id = 1164,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3GeneratorErrorGenerationVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3GeneratorErrorRateGenerationVariablesRows[] = {
    {.slot = 796,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorRateGenerationType",
     .id = 4243,
     .second = SecondName::SameAsName,
     .table = &g_strDs3ErrorRateTypes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4,
     .handler = kDs3GeneratorVariable,
     .pageKey = 128},
    {.slot = 797,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorRateGenerationValue",
     .id = 4247,
     .second = SecondName::SameAsName,
     .table = &kErrorrategenerationvalueWords,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3GeneratorVariable,
     .pageKey = 128},
    {.slot = 798,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.ErrorRateGeneration",
     .id = 4245,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3GeneratorVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3StartStopVariablesRows[] = {
    {.slot = 755,
     .name = "Zuduvevarov.Telecom.Ds3.StartStop",
     .id = 1680,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 756,
     .name = "Zuduvevarov.Telecom.Ds3.StartStop",
     .id = 1685,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.StartStop",
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 136},
    {.slot = 754,
     .name = "Zuduvevarov.Telecom.Ds3.StartStop",
     .id = 1730,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 128},
    {.slot = 760,
     .name = "Zuduvevarov.Telecom.Ds3.Generator.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3CommandVariable,
     .pageKey = 128},
    {.slot = 761,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.HistoryReset",
     .id = 1381,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3CommandVariable,
     .pageKey = 128},
    {.slot = 762,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.AlarmReset",
     .id = 1373,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3CommandVariable,
     .pageKey = 128},
};
constexpr PlainRow kDs3PowerVariablesRows[] = {
    {.slot = 805,
     .name = "Zuduvevarov.Telecom.Ds3.Power.Mode",
     .id = 2055,
     .second = SecondName::SameAsName,
     .table = &g_strDs3PowerModes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3PowerVariable,
     .pageKey = 277},
    {.slot = 806,
     .name = "Zuduvevarov.Telecom.Ds3.Power.Reset",
     .id = 2207,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3PowerVariable,
     .pageKey = 277},
    {.slot = 808,
     .name = "Zuduvevarov.Telecom.Ds3.Power.TxPattern",
     .id = 4135,
     .second = SecondName::SameAsName,
     .table = &g_strPowerScreenPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs1PowerVariable,
     .pageKey = 277},
};
constexpr PlainRow kDs3AnalyzerAutoDetectVariablesRows[] = {
    {.slot = 809,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.AutoDetect.Start",
     .id = 3014,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3AnalyzerAutoDetectVariable,
     .pageKey = 128},
    {.slot = 811,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.AutoDetect.Synch",
     .id = 3009,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3AnalyzerAutoDetectVariable,
     .pageKey = 132},
    {.slot = 812,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.AutoDetect.Cancel",
     .id = 3007,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kDs3AnalyzerAutoDetectVariable,
     .pageKey = 132},
};
constexpr PlainRow kDs3AnalyzerClockSlipsEnableVariablesRows[] = {
    {.slot = 786,
     .name = "Zuduvevarov.Telecom.Ds3.Analyzer.ClockSlips.Enable",
     .id = 4597,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDs3AnalyzerClockSlipsEnableVariable,
     .pageKey = 128},
};
constexpr PlainRow kDS3DisruptionTimeVariablesRows[] = {
    {.slot = 615,
     .name = "Zuduvevarov.Telecom.DS3.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsDs3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes5_6,
     .handler = kDS3DisruptionTimeVariable,
     .pageKey = 97015},
    {.slot = 616,
     .name = "Zuduvevarov.Telecom.DS3.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kDS3DisruptionTimeVariable,
     .pageKey = 97015},
};

} // namespace ds3_configuration_rows

void RegisterDs3InterfaceConfigurationVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3InterfaceConfigurationVariablesRows);
}

void RegisterDs3GeneratorFramingVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3GeneratorFramingVariablesRows);
}

void RegisterDs3GeneratorTestPatternVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3GeneratorTestPatternVariablesRows);
}

void RegisterDs3GeneratorUserPatternVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3GeneratorUserPatternVariablesRows);
}

void RegisterDs3Variables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3VariablesRows);
}

void RegisterDs3GeneratorErrorGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3GeneratorErrorGenerationVariablesRows);
}

void RegisterDs3GeneratorErrorRateGenerationVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3GeneratorErrorRateGenerationVariablesRows);
}

void RegisterDs3StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(ds3_configuration_rows::kDs3StartStopVariablesRows);
}

void RegisterDs3PowerVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3PowerVariablesRows);
}

void RegisterDs3AnalyzerAutoDetectVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3AnalyzerAutoDetectVariablesRows);
}

void RegisterDs3AnalyzerClockSlipsEnableVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDs3AnalyzerClockSlipsEnableVariablesRows);
}

void RegisterDS3DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(ds3_configuration_rows::kDS3DisruptionTimeVariablesRows);
}
