#include "src/variables/tables/E1PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e1_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace e1_pm_rows

void RegisterSdhPmE1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SdhStatus.PM.E1.G821", 5678, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 299, true});
}

void RegisterSdhPmE1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SdhStatus.PM.E1.G826ISM", 5692, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 299, true});
}

void RegisterSdhPmE1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SdhStatus.PM.E1.G826OOSM", 5709, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 299, true});
}

void RegisterSdhPmE1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SdhStatus.PM.E1.M2100ISM", 5726, PmMetricSet::M2100,
                             handler_ids::kSDHStatusVariable, 299, true});
}

void RegisterSdhPmE1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SdhStatus.PM.E1.M2100OOSM", 5736, PmMetricSet::M2100,
                             handler_ids::kSDHStatusVariable, 299, true});
}
