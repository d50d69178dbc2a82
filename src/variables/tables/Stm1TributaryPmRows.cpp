#include "src/variables/tables/Stm1TributaryPmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm1_tributary_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm1_tributary_pm_rows

void RegisterSdhPmStm1xAu4Vc11Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au4.Vc11.Ds1.G821", 7075,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu4Vc11Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au4.Vc11.Ds1.G826ISM", 7089,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu4Vc11Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au4.Vc11.Ds1.G826OOSM", 7106,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au4.Vc11.Ds1.M2100ISM", 7123,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au4.Vc11.Ds1.M2100OOSM", 7133,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu4Vc12E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au4.Vc12.E1.G821", 7143,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu4Vc12E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au4.Vc12.E1.G826ISM", 7157,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu4Vc12E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au4.Vc12.E1.G826OOSM", 7174,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au4Vc12E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au4.Vc12.E1.M2100ISM", 7191,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au4Vc12E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au4.Vc12.E1.M2100OOSM", 7201,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.G821", 7211, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.G828ISM", 7225,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.G828OOSM", 7244,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au3M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au3.M2101ISM", 7263,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au3M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au3.M2101OOSM", 7277,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3Vc11Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.Vc11.Ds1.G821", 7291,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3Vc11Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.Vc11.Ds1.G826ISM", 7305,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3Vc11Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.Vc11.Ds1.G826OOSM", 7322,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au3Vc11Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au3.Vc11.Ds1.M2100ISM", 7339,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au3Vc11Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au3.Vc11.Ds1.M2100OOSM", 7349,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3Vc12E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.Vc12.E1.G821", 7359,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3Vc12E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.Vc12.E1.G826ISM", 7373,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1xAu3Vc12E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.Stm1.Au3.Vc12.E1.G826OOSM", 7390,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au3Vc12E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au3.Vc12.E1.M2100ISM", 7407,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm1Au3Vc12E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM1.Au3.Vc12.E1.M2100OOSM", 7417,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}
