#include "src/variables/tables/E3PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e3_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace e3_pm_rows

void RegisterSdhPmE3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.G821", 5858, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.G826ISM", 5872, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.G826OOSM", 5889, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.M2100ISM", 5906, PmMetricSet::M2100,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.M2100OOSM", 5916, PmMetricSet::M2100,
                             handler_ids::kSDHStatusVariable, 295, true});
}
