/*
 * Registers the performance-monitoring variables of the OC-12 interface with a
 * RegistrationContext, one block per function. Each function passes a single aggregate to
 * RegisterPmBlock: a dotted name prefix, a starting number, a metric set, the SonetStatus handler
 * and 153. The prefix names the signal layer first and the measurement last, while the metric set
 * selects which group of metrics the block stands for. The numbers rise from function to function
 * and their spacing follows the metric set, so a block cannot be moved or widened without looking
 * at its neighbour. The functions share no state and do not call each other.
 */
#include "src/variables/tables/Oc12PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace oc12_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace oc12_pm_rows

// The aggregate is filled by position, so the order of its five values carries their meaning. The
// handler is written with its namespace because the using-directives above apply only inside
// oc12_pm_rows, and this function is global.
void RegisterSonetPmOc12SG829IsmVariables(RegistrationContext& context) {
    // The G829ISM name goes with the G826 metric set here and in the line block below. The next
    // block starts at 1950, which is 34 on and twice the 17 that separates the G826 blocks of the
    // DS3 and DS1 layers.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12S.G829ISM", 1916,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12LG829IsmVariables(RegistrationContext& context) {
    // The same 34 separates this block from the next: 1950 + 34 = 1984.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12L.G829ISM", 1950,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12LM2101IsmVariables(RegistrationContext& context) {
    // The step to the next block is 28 (1984 to 2012), again double the path-level step, since
    // M2101 blocks on the STS paths are 14 apart.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12L.M2101ISM", 1984,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1G821Variables(RegistrationContext& context) {
    // First of five STS-1 path blocks. Counted from 2012 they start at offsets 0, 14, 33, 52 and
    // 66, and the next layer begins at 80. The STS-3c and STS-12c groups repeat this layout.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.G821", 2012,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1G828IsmVariables(RegistrationContext& context) {
    // The ISM and OOSM blocks of one standard use the same metric set, so only the name and the
    // number keep them apart. A G828 block is followed 19 later: 2026, 2045, 2064.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.G828ISM", 2026,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.G828OOSM", 2045,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1M2101IsmVariables(RegistrationContext& context) {
    // An M2101 path block is followed 14 later: 2064, 2078, 2092.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.M2101ISM", 2064,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.M2101OOSM", 2078,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3G821Variables(RegistrationContext& context) {
    // From here the layers are DS3 and DS1 signals, which pair G821 with G826 and M2100, where the
    // STS paths pair it with G828 and M2101. The five DS3 blocks start at offsets 0, 14, 31, 48
    // and 58 from 2092.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.G821", 2092,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3G826IsmVariables(RegistrationContext& context) {
    // A G826 block at this layer is followed 17 later: 2106, 2123, 2140.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.G826ISM", 2106,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.G826OOSM", 2123,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3M2100IsmVariables(RegistrationContext& context) {
    // M2100 has the smallest step of the sets used here, 10: 2140, 2150, 2160.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.M2100ISM", 2140,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.M2100OOSM", 2150,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3Ds1G821Variables(RegistrationContext& context) {
    // The DS1 carried in a DS3 repeats the DS3 offsets from a new base: 2160, 2174, 2191, 2208,
    // 2218.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.Ds1.G821", 2160,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.Ds1.G826ISM", 2174,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.Ds1.G826OOSM", 2191,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.Ds1.M2100ISM", 2208,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    // The regular spacing stops after this block: the next one starts at 2308, 90 later instead of
    // the usual 10 for M2100. Do not derive the VT1.5 numbers by continuing from here.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Ds3.Ds1.M2100OOSM", 2218,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Vt15Ds1G821Variables(RegistrationContext& context) {
    // The DS1 in a VT1.5 uses the same five offsets as the DS1 in a DS3, so 2308 + 58 = 2366 is
    // its last block.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Vt15.Ds1.G821", 2308,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Vt15Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Vt15.Ds1.G826ISM", 2322,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Vt15Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Vt15.Ds1.G826OOSM", 2339,
                             PmMetricSet::G826, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Vt15Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Vt15.Ds1.M2100ISM", 2356,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts1Vt15Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts1.Vt15.Ds1.M2100OOSM", 2366,
                             PmMetricSet::M2100, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts3cG821Variables(RegistrationContext& context) {
    // Back to the STS path layout: 2376 plus 14, 33, 52 and 66 gives 2390, 2409, 2428 and 2442.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts3c.G821", 2376,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts3cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts3c.G828ISM", 2390,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts3cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts3c.G828OOSM", 2409,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts3cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts3c.M2101ISM", 2428,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts3cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts3c.M2101OOSM", 2442,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts12cG821Variables(RegistrationContext& context) {
    // The group base is 80 above the STS-3c base of 2376, and the offsets within the group are the
    // same.
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts12c.G821", 2456,
                             PmMetricSet::G821, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts12cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts12c.G828ISM", 2470,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts12cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts12c.G828OOSM", 2489,
                             PmMetricSet::G828, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts12cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts12c.M2101ISM", 2508,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}

void RegisterSonetPmOc12Sts12cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SonetStatus.PM.Oc12.Sts12c.M2101OOSM", 2522,
                             PmMetricSet::M2101, handler_ids::kSonetStatusVariable, 153});
}
