#include "src/variables/tables/Oc192PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc192_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace oc192_pm_rows

void RegisterSonetPmOc192SG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192S.G829ISM", 3694,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192LG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192L.G829ISM", 3728,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192LM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192L.M2101ISM", 3762,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.G821", 3790,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.G828ISM", 3804,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.G828OOSM", 3823,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.M2101ISM", 3842,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.M2101OOSM", 3856,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.G821", 3870,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.G826ISM", 3884,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.G826OOSM", 3901,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.M2100ISM", 3918,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.M2100OOSM", 3928,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.Ds1.G821", 3938,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.Ds1.G826ISM", 3952,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.Ds1.G826OOSM", 3969,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.Ds1.M2100ISM", 3986,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Ds3.Ds1.M2100OOSM", 3996,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Vt15Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Vt15.Ds1.G821", 4086,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Vt15.Ds1.G826ISM", 4100,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Vt15.Ds1.G826OOSM", 4117,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Vt15.Ds1.M2100ISM", 4134,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts1.Vt15.Ds1.M2100OOSM", 4144,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts3cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts3c.G821", 4154,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts3cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts3c.G828ISM", 4168,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts3cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts3c.G828OOSM", 4187,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts3cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts3c.M2101ISM", 4206,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts3cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts3c.M2101OOSM", 4220,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts12cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts12c.G821", 4234,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts12cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts12c.G828ISM", 4248,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts12cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts12c.G828OOSM", 4267,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts12cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts12c.M2101ISM", 4286,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts12cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts12c.M2101OOSM", 4300,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts48cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts48c.G821", 4314,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts48cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts48c.G828ISM", 4328,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts48cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts48c.G828OOSM", 4347,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts48cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts48c.M2101ISM", 4366,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts48cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts48c.M2101OOSM", 4380,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts192cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts192c.G821", 4394,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts192cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts192c.G828ISM", 4408,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts192cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts192c.G828OOSM", 4427,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts192cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts192c.M2101ISM", 4446,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc192Sts192cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc192.Sts192c.M2101OOSM", 4460,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}
