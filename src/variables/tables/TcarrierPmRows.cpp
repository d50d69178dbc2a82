#include "src/variables/tables/TcarrierPmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace tcarrier_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace tcarrier_pm_rows

void RegisterSonetPmDs1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds1.G821", 543, PmMetricSet::G821,
                             handler_ids::kSonetStatusVariable, 125});
}

void RegisterSonetPmDs1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds1.G826ISM", 557, PmMetricSet::G826,
                             handler_ids::kSonetStatusVariable, 125});
}

void RegisterSonetPmDs1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds1.G826OOSM", 574, PmMetricSet::G826,
                             handler_ids::kSonetStatusVariable, 125});
}

void RegisterSonetPmDs1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds1.M2100ISM", 593, PmMetricSet::M2100,
                             handler_ids::kSonetStatusVariable, 125});
}

void RegisterSonetPmDs1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds1.M2100OOSM", 603,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 125});
}

void RegisterSonetPmDs3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.G821", 656, PmMetricSet::G821,
                             handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.G826ISM", 670, PmMetricSet::G826,
                             handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.G826OOSM", 687, PmMetricSet::G826,
                             handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.M2100ISM", 850, PmMetricSet::M2100,
                             handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.M2100OOSM", 860,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.Ds1.G821", 704, PmMetricSet::G821,
                             handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.Ds1.G826ISM", 718,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.Ds1.G826OOSM", 735,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.Ds1.M2100ISM", 870,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 132});
}

void RegisterSonetPmDs3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Ds3.Ds1.M2100OOSM", 880,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 132});
}
