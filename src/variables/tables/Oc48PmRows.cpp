#include "src/variables/tables/Oc48PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc48_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace oc48_pm_rows

void RegisterSonetPmOc48SG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48S.G829ISM", 2656,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48LG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48L.G829ISM", 2690,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48LM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48L.M2101ISM", 2724,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.G821", 2752,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.G828ISM", 2766,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.G828OOSM", 2785,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.M2101ISM", 2804,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.M2101OOSM", 2818,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.G821", 2832,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.G826ISM", 2846,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.G826OOSM", 2863,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.M2100ISM", 2880,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.M2100OOSM", 2890,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.Ds1.G821", 2900,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.Ds1.G826ISM", 2914,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.Ds1.G826OOSM", 2931,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.Ds1.M2100ISM", 2948,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Ds3.Ds1.M2100OOSM", 2958,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Vt15Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Vt15.Ds1.G821", 3048,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Vt15.Ds1.G826ISM", 3062,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Vt15.Ds1.G826OOSM", 3079,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Vt15.Ds1.M2100ISM", 3096,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Vt15.Ds1.M2100OOSM", 3106,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts3cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts3c.G821", 3116,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts3cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts3c.G828ISM", 3130,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts3cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts3c.G828OOSM", 3149,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts3cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts3c.M2101ISM", 3168,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts3cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts3c.M2101OOSM", 3182,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts12cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts12c.G821", 3196,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts12cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts12c.G828ISM", 3210,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts12cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts12c.G828OOSM", 3229,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts12cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts12c.M2101ISM", 3248,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts12cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts12c.M2101OOSM", 3262,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts48cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts48c.G821", 3276,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts48cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts48c.G828ISM", 3290,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts48cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts48c.G828OOSM", 3309,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts48cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts48c.M2101ISM", 3328,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc48Sts48cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc48.Sts48c.M2101OOSM", 3342,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}
