#include "src/variables/tables/Stm0ePmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm0e_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm0e_pm_rows

void RegisterSdhPmStm0eG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.G821", 6188, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.G828ISM", 6202, PmMetricSet::G828,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.G828OOSM", 6221, PmMetricSet::G828,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.M2101ISM", 6240,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.M2101OOSM", 6254,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.G821", 6268, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.G826ISM", 6282,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.G826OOSM", 6299,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.M2100ISM", 6316,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.M2100OOSM", 6326,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.Ds1.G821", 6336,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.Ds1.G826ISM", 6350,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.Ds1.G826OOSM", 6367,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.Ds1.M2100ISM", 6384,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eDs3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Ds3.Ds1.M2100OOSM", 6394,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.G821", 6404,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.G828ISM", 6418,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.G828OOSM", 6437,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.M2101ISM", 6456,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.M2101OOSM", 6470,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.Ds1.G821", 6484,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.Ds1.G826ISM", 6498,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.Ds1.G826OOSM", 6515,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.Ds1.M2100ISM", 6532,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm0eVt15Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.stm0e.Vt15.Ds1.M2100OOSM", 6542,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}
