#include "src/variables/tables/Stm64Au4TributaryPmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm64_au4_tributary_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm64_au4_tributary_pm_rows

void RegisterSdhPmStm64Au4Ds3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.G821", 9730,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.G826ISM", 9744,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.G826OOSM", 9761,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.M2100ISM", 9778,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.M2100OOSM", 9788,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.Ds1.G821", 9798,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.Ds1.G826ISM", 9812,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.Ds1.G826OOSM", 9829,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.Ds1.M2100ISM", 9846,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Ds3.Ds1.M2100OOSM", 9856,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.G821", 9866,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.G826ISM", 9880,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.G826OOSM", 9897,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.M2100ISM", 9914,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.M2100OOSM", 9924,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.E1.G821", 9934,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.E1.G826ISM", 9948,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.E1.G826OOSM", 9965,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.E1.M2100ISM", 9982,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4E3E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.E3.E1.M2100OOSM", 9992,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc11Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc11.Ds1.G821", 10002,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc11Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc11.Ds1.G826ISM", 10016,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc11Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc11.Ds1.G826OOSM", 10033,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc11.Ds1.M2100ISM", 10050,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc11.Ds1.M2100OOSM", 10060,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc12E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc12.E1.G821", 10070,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc12E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc12.E1.G826ISM", 10084,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc12E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc12.E1.G826OOSM", 10101,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc12E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc12.E1.M2100ISM", 10118,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm64Au4Vc12E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM64.Au4.Vc12.E1.M2100OOSM", 10128,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}
