#include "src/variables/tables/E3E1PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e3_e1_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace e3_e1_pm_rows

void RegisterSdhPmE3E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.E1.G821", 5926, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.E1.G826ISM", 5940, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.E1.G826OOSM", 5957, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.E1.M2100OOSM", 5984,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 295, true});
}

void RegisterSdhPmE3E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.E3.E1.M2100ISM", 5974,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 295, true});
}
