/*
 * Registers the E1 script variables that mostly act as commands or switches: power screen,
 * automatic detection, start and stop, resets and clock slips. Each group is a constant table that
 * one function passes to RegisterRows. The start and stop group differs, because its function sets
 * the context's language to 0 first. Command rows have one word and borrow the shared code 0,
 * while rows with a choice bring their own code list, matched to the words by position.
 */
#include "src/variables/tables/E1ControlRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/BitsTexts.h"
#include "src/text/E1Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e1_control_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
// The reverse of kCodes0_1: the first word of g_strStartStop gets 1 and the second gets 0. Sorting
// the list would swap the meaning of the two words.
constexpr std::int32_t kCodes1_0[] = {1, 0};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

// TxPattern goes to kPowerVariable, while the other two rows go to kE1PowerVariable, so the
// handler has to be chosen for each row and not copied from its neighbour.
constexpr PlainRow kE1PowerVariablesRows[] = {
    {.slot = 5627,
     .name = "Zuduvevarov.Telecom.E1.Power.Mode",
     .id = 3944,
     .second = SecondName::SameAsName,
     .table = &g_strE1TermMonitor,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1PowerVariable,
     .pageKey = 350},
    {.slot = 5628,
     .name = "Zuduvevarov.Telecom.E1.Power.Reset",
     .id = 3945,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1PowerVariable,
     .pageKey = 350},
    {.slot = 5629,
     .name = "Zuduvevarov.Telecom.E1.Power.TxPattern",
     .id = 4135,
     .second = SecondName::SameAsName,
     .table = &g_strPowerScreenPatterns,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kPowerVariable,
     .pageKey = 350},
};
// The page key changes within the table: Start uses 297, Synch and Cancel use 299. The last row
// gives only slot 5631, zero for id and slotField, and the handler; it has no name, words or
// codes. It also stands after 5633, so the rows are not in slot order.
constexpr PlainRow kE1AnalyzerAutoDetectVariablesRows[] = {
    {.slot = 5630,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.AutoDetect.Start",
     .id = 4844,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1AnalyzerAutoDetectVariable,
     .pageKey = 297},
    {.slot = 5632,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.AutoDetect.Synch",
     .id = 3009,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1AnalyzerAutoDetectVariable,
     .pageKey = 299},
    {.slot = 5633,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.AutoDetect.Cancel",
     .id = 3007,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1AnalyzerAutoDetectVariable,
     .pageKey = 299},
    {.slot = 5631, .id = 0, .slotField = 0, .handler = kE1AnalyzerAutoDetectVariable},
};
// Zuduvevarov.Telecom.StartStop is listed twice, at slot 5621 with id 2550 and at slot 5626 with
// id 2573, so the name alone does not identify a row. Both use kStartStopClearVariable; the three
// commands between them use kE1CommandVariable. Id 2549 of Generator.Default also belongs to
// InterfaceConfiguration.Default in the E1 configuration rows, where page key and handler differ.
constexpr PlainRow kE1StartStopVariablesRows[] = {
    {.slot = 5621,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2550,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 297},
    {.slot = 5623,
     .name = "Zuduvevarov.Telecom.E1.Generator.Default",
     .id = 2549,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1CommandVariable,
     .pageKey = 297},
    {.slot = 5624,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.HistoryReset",
     .id = 2571,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1CommandVariable,
     .pageKey = 297},
    {.slot = 5625,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.AlarmReset",
     .id = 2572,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE1CommandVariable,
     .pageKey = 297},
    {.slot = 5626,
     .name = "Zuduvevarov.Telecom.StartStop",
     .id = 2573,
     .second = SecondName::SameAsName,
     .table = &g_strStartStop,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_0,
     .handler = kStartStopClearVariable,
     .pageKey = 297},
};
// Slot 5608 falls between 5607 and 5609 of the E1 configuration rows, so that number is taken even
// though those tables skip it.
constexpr PlainRow kE1AnalyzerClockSlipsEnableVariablesRows[] = {
    {.slot = 5608,
     .name = "Zuduvevarov.Telecom.E1.Analyzer.ClockSlips.Enable",
     .id = 4597,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE1AnalyzerClockSlipsEnableVariable,
     .pageKey = 297},
};

} // namespace e1_control_rows

void RegisterE1PowerVariables(RegistrationContext& context) {
    context.RegisterRows(e1_control_rows::kE1PowerVariablesRows);
}

void RegisterE1AnalyzerAutoDetectVariables(RegistrationContext& context) {
    context.RegisterRows(e1_control_rows::kE1AnalyzerAutoDetectVariablesRows);
}

void RegisterE1StartStopVariables(RegistrationContext& context) {
    // Its names are taken in English whatever the program's language.
    context.SetLanguage(0);
    // Must come after SetLanguage, since the language has to be in place when the names are taken.
    // This function does not put the earlier language back.
    context.RegisterRows(e1_control_rows::kE1StartStopVariablesRows);
}

void RegisterE1AnalyzerClockSlipsEnableVariables(RegistrationContext& context) {
    context.RegisterRows(e1_control_rows::kE1AnalyzerClockSlipsEnableVariablesRows);
}
