#include "src/variables/tables/Oc3PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc3_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace oc3_pm_rows

void RegisterSonetPmOc3SG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3S.G829ISM", 1316, PmMetricSet::G826,
                             handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3LG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3L.G829ISM", 1350, PmMetricSet::G826,
                             handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3LM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3L.M2101ISM", 1384,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.G821", 1412,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.G828ISM", 1426,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.G828OOSM", 1445,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.M2101ISM", 1464,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.M2101OOSM", 1478,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.G821", 1492,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.G826ISM", 1506,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.G826OOSM", 1523,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.M2100ISM", 1540,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.M2100OOSM", 1550,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.Ds1.G821", 1560,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.Ds1.G826ISM", 1574,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.Ds1.G826OOSM", 1591,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.Ds1.M2100ISM", 1608,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Ds3.Ds1.M2100OOSM", 1618,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Vt15Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Vt15.Ds1.G821", 1708,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Vt15.Ds1.G826ISM", 1722,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Vt15.Ds1.G826OOSM", 1739,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Vt15.Ds1.M2100ISM", 1756,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts1.Vt15.Ds1.M2100OOSM", 1766,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts3cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts3c.G821", 1776,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts3cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts3c.G828ISM", 1790,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts3cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts3c.G828OOSM", 1809,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts3cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts3c.M2101ISM", 1828,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 97012});
}

void RegisterSonetPmOc3Sts3cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc3.Sts3c.M2101OOSM", 1842,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 97012});
}
