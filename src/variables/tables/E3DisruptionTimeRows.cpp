#include "src/variables/tables/E3DisruptionTimeRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e3_disruption_time_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes7_8[] = {7, 8};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE3DisruptionTimeVariablesRows[] = {
    {.slot = 5748,
     .name = "Zuduvevarov.Telecom.E3.DisruptionTime.Criteria",
     .id = 1016,
     .second = SecondName::SameAsName,
     .table = &g_strDisruptionAlarmsE3,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes7_8,
     .handler = kE3DisruptionTimeVariable,
     .pageKey = 97028},
    {.slot = 5749,
     .name = "Zuduvevarov.Telecom.E3.DisruptionTime.OnOff",
     .id = 1080,
     .second = SecondName::SameAsName,
     .table = &g_strOnOff,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE3DisruptionTimeVariable,
     .pageKey = 97028},
};
constexpr PlainRow kSdhStatusDisruptionTimeE3VariablesRows[] = {
    {.slot = 6595,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.E3.LastDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97028},
    {.slot = 6596,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.E3.ShortTestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97028},
    {.slot = 6597,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.E3.LongestDisruption",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97028},
    {.slot = 6598,
     .name = "AdvancedFeature.SdhStatus.DisruptionTime.E3.ServiceDisruptionCount",
     .second = SecondName::SameAsName,
     .table = &g_strVariablePlaceholder,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSDHStatusVariable,
     .pageKey = 97028},
};

} // namespace e3_disruption_time_rows

void RegisterE3DisruptionTimeVariables(RegistrationContext& context) {
    context.RegisterRows(e3_disruption_time_rows::kE3DisruptionTimeVariablesRows);
}

void RegisterSdhStatusDisruptionTimeE3Variables(RegistrationContext& context) {
    context.RegisterRows(e3_disruption_time_rows::kSdhStatusDisruptionTimeE3VariablesRows);
}
