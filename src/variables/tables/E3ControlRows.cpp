#include "src/variables/tables/E3ControlRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/E1Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e3_control_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes1_0[] = {1, 0};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE3PowerVariablesRows[] = {
    {.slot = 5809,
     .name = "Zuduvevarov.Telecom.E3.Power.Mode",
     .id = 3947,
     .second = SecondName::SameAsName,
     .table = &g_strE1TermMonitor,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3PowerVariable,
     .pageKey = 351},
    {.slot = 5810,
     .name = "Zuduvevarov.Telecom.E3.Power.Reset",
     .id = 3948,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3PowerVariable,
     .pageKey = 351},
    {.slot = 5811,
     .name = "Zuduvevarov.Telecom.E3.Power.TxPattern",
     .id = 4135,
     .second = SecondName::SameAsName,
     .table = &g_strPowerScreenPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kPowerVariable,
     .pageKey = 351},
};
constexpr PlainRow kE3AnalyzerAutoDetectVariablesRows[] = {
    {.slot = 5812,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.AutoDetect.Start",
     .id = 4843,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3AnalyzerAutoDetectVariable,
     .pageKey = 294},
    {.slot = 5814,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.AutoDetect.Synch",
     .id = 3009,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3AnalyzerAutoDetectVariable,
     .pageKey = 295},
    {.slot = 5815,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.AutoDetect.Cancel",
     .id = 3007,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3AnalyzerAutoDetectVariable,
     .pageKey = 295},
};
constexpr PlainRow kE3StartStopVariablesRows[] = {
    {.slot = 5803,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2473,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 294},
    {.slot = 5805,
     .name = "Zuduvevarov.Telecom.E3.Generator.Default",
     .id = 2443,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3CommandVariable,
     .pageKey = 294},
    {.slot = 5806,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.HistoryReset",
     .id = 2488,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3CommandVariable,
     .pageKey = 294},
    {.slot = 5807,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.AlarmReset",
     .id = 2489,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE3CommandVariable,
     .pageKey = 294},
    {.slot = 5808,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2490,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 294},
};
constexpr PlainRow kE3AnalyzerClockSlipsEnableVariablesRows[] = {
    {.slot = 5790,
     .name = "Zuduvevarov.Telecom.E3.Analyzer.ClockSlips.Enable",
     .id = 4597,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3AnalyzerClockSlipsEnableVariable,
     .pageKey = 294},
};

} // namespace e3_control_rows

void RegisterE3PowerVariables(RegistrationContext& context) {
    context.RegisterRows(e3_control_rows::kE3PowerVariablesRows);
}

void RegisterE3AnalyzerAutoDetectVariables(RegistrationContext& context) {
    context.RegisterRows(e3_control_rows::kE3AnalyzerAutoDetectVariablesRows);
}

void RegisterE3StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    context.RegisterRows(e3_control_rows::kE3StartStopVariablesRows);
}

void RegisterE3AnalyzerClockSlipsEnableVariables(RegistrationContext& context) {
    context.RegisterRows(e3_control_rows::kE3AnalyzerClockSlipsEnableVariablesRows);
}
