#include "src/variables/tables/E0PatternAnalyzerRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e0_pattern_analyzer_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE0AnalyzerTestpatternanalyzerVariablesRows[] = {
    {.slot = 5578,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.testpatternanalyzer.Channel[variable]",
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 306},
    {.slot = 5579,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.testpatternanalyzer.SetAllOn",
     .id = 3166,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 306},
    {.slot = 5580,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.testpatternanalyzer.SetAllOff",
     .id = 3167,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 306},
    {.slot = 5581,
     .name = "Zuduvevarov.Telecom.E0.Analyzer.testpatternanalyzer.SyncWithGenerator",
     .id = 3168,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 306},
};
constexpr NumberedRow kE0AnalyzerTestpatternanalyzerVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.E0.Analyzer.testpatternanalyzer.Channel",
     .firstSlot = 5547,
     .count = 31,
     .id = 3162,
     .second = SecondName::Own,
     .secondName = "Zuduvevarov.Telecom.E0.Analyzer.testpatternanalyzer.Channel",
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0AnalyzerTestpatternanalyzerVariable,
     .pageKey = 306},
};

} // namespace e0_pattern_analyzer_rows

void RegisterE0AnalyzerTestpatternanalyzerVariables(RegistrationContext& context) {
    context.RegisterNumbered(
        e0_pattern_analyzer_rows::kE0AnalyzerTestpatternanalyzerVariablesNumbered[0]);
    context.RegisterRows(e0_pattern_analyzer_rows::kE0AnalyzerTestpatternanalyzerVariablesRows);
}
