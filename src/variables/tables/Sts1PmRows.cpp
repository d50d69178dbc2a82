#include "src/variables/tables/Sts1PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace sts1_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace sts1_pm_rows

void RegisterSonetPmSts1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.G821", 918, PmMetricSet::G821,
                             handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.G828ISM", 932, PmMetricSet::G828,
                             handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.G828OOSM", 951,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.M2101ISM", 970,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.M2101OOSM", 984,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.G821", 998,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.G826ISM", 1012,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.G826OOSM", 1029,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.M2100ISM", 1046,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.M2100OOSM", 1056,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.Ds1.G821", 1066,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.Ds1.G826ISM", 1080,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.Ds1.G826OOSM", 1097,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.Ds1.M2100ISM", 1114,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Ds3.Ds1.M2100OOSM", 1124,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Vt15Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Vt15.Ds1.G821", 1214,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Vt15Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Vt15.Ds1.G826ISM", 1228,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Vt15Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Vt15.Ds1.G826OOSM", 1245,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Vt15Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Vt15.Ds1.M2100ISM", 1262,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmSts1Vt15Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.STS-1.Vt15.Ds1.M2100OOSM", 1272,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}
