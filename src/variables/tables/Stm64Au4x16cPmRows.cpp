#include "src/variables/tables/Stm64Au4x16cPmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm64_au4x16c_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm64_au4x16c_pm_rows

void RegisterSdhPmStm64Au4x16cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.AU4_16c.G821", 10434,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4x16cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.AU4_16c.G828ISM", 10448,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4x16cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.AU4_16c.G828OOSM", 10467,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4x16cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.AU4_16c.M2101ISM", 10486,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4x16cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.AU4_16c.M2101OOSM", 10500,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}
