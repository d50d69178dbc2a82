#include "src/variables/tables/Stm64PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm64_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm64_pm_rows

void RegisterSdhPmStm64RG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64R.G829ISM", 9554, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64MG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64M.G829ISM", 9588, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64MM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64M.M2101ISM", 9622,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.G821", 9650, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.G828ISM", 9664,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.G828OOSM", 9683,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.M2101ISM", 9702,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.M2101OOSM", 9716,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}
