/*
 * Registers the PM variables for signals carried in VC-11 and VC-12 under both AU-4 and AU-3, for
 * the AU-3 itself, and for the concatenated AU4_4c and AU4_16c. Each function passes one block
 * description to the RegistrationContext, and the context turns the prefix, starting slot and
 * metric set into variables. The functions are independent of one another, and the handler and the
 * closing 153 never change. What ties them together is the slot sequence: it rises from 8944 in
 * steps that depend only on the metric set, so moving or resizing one block affects the ones after
 * it.
 */
#include "src/variables/tables/Stm16TributaryPmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm16_tributary_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm16_tributary_pm_rows

// Opens a group of five blocks that comes back for each DS1 and E1 below: G821, G826 ISM, G826
// OOSM, M2100 ISM and M2100 OOSM. G821 has 14 slots, so the next block starts at 8944 + 14 = 8958.
void RegisterSdhPmStm16Au4Vc11Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc11.Ds1.G821", 8944,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

// The G826 blocks are 17 slots apart: 8958, 8975 and then 8992, where M2100 begins.
void RegisterSdhPmStm16Au4Vc11Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc11.Ds1.G826ISM", 8958,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Vc11Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc11.Ds1.G826OOSM", 8975,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

// M2100 has 10 slots, which puts the OOSM block at 9002 and the first VC-12 block at 9012.
void RegisterSdhPmStm16Au4Vc11Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc11.Ds1.M2100ISM", 8992,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Vc11Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc11.Ds1.M2100OOSM", 9002,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The VC-12 group copies the layout of the VC-11 group with every start 68 slots higher (14 + 17 +
// 17 + 10 + 10), as in 8944 + 68 = 9012.
void RegisterSdhPmStm16Au4Vc12E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc12.E1.G821", 9012,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Vc12E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc12.E1.G826ISM", 9026,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Vc12E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc12.E1.G826OOSM", 9043,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Vc12E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc12.E1.M2100ISM", 9060,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Vc12E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Vc12.E1.M2100OOSM", 9070,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The AU-3 itself has a different group of five: G821, then G828 and M2101 in place of G826 and
// M2100. The signals inside it go back to G826 and M2100.
void RegisterSdhPmStm16Au3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.G821", 9080, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 153});
}

// G828 has 19 slots: 9094 + 19 = 9113 for OOSM, and 19 more lead to 9132.
void RegisterSdhPmStm16Au3G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.G828ISM", 9094,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.G828OOSM", 9113,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

// M2101 has 14 slots, as many as G821, so the distance alone does not tell these two metric sets
// apart.
void RegisterSdhPmStm16Au3M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.M2101ISM", 9132,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.M2101OOSM", 9146,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

// The same signal as under the AU-4, with Au3 in the prefix. That part of the name keeps these
// variables distinct from the Au4.Vc11.Ds1 ones, whose metric sets and layout are identical.
void RegisterSdhPmStm16Au3Vc11Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc11.Ds1.G821", 9160,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc11Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc11.Ds1.G826ISM", 9174,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc11Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc11.Ds1.G826OOSM", 9191,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc11Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc11.Ds1.M2100ISM", 9208,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc11Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc11.Ds1.M2100OOSM", 9218,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The VC-12 group again follows its VC-11 counterpart by 68 slots: 9160 + 68 = 9228.
void RegisterSdhPmStm16Au3Vc12E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc12.E1.G821", 9228,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc12E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc12.E1.G826ISM", 9242,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc12E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc12.E1.G826OOSM", 9259,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au3Vc12E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc12.E1.M2100ISM", 9276,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// Last block of the AU-3 part. Its 10 slots end right before 9296, where AU4_4c starts.
void RegisterSdhPmStm16Au3Vc12E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au3.Vc12.E1.M2100OOSM", 9286,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The function name and the prefix are spelled differently: Au4x4c in the code, AU4_4c with
// capitals in the variable name. Scripts see the prefix, so a search for one spelling does not
// find the other.
void RegisterSdhPmStm16Au4x4cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_4c.G821", 9296,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

// The concatenated AU-4s use the group of the AU-3, with G828 and M2101, and they have no blocks
// for signals inside them.
void RegisterSdhPmStm16Au4x4cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_4c.G828ISM", 9310,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4x4cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_4c.G828OOSM", 9329,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4x4cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_4c.M2101ISM", 9348,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4x4cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_4c.M2101OOSM", 9362,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

// The AU4_16c group starts 80 slots after AU4_4c (14 + 19 + 19 + 14 + 14): 9296 + 80 = 9376. Its
// other four blocks keep the same distance from their AU4_4c counterparts.
void RegisterSdhPmStm16Au4x16cG821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_16c.G821", 9376,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4x16cG828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_16c.G828ISM", 9390,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4x16cG828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_16c.G828OOSM", 9409,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

// The ISM and OOSM starts are 14 apart, 9428 and 9442, in line with the other M2101 pairs here.
void RegisterSdhPmStm16Au4x16cM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_16c.M2101ISM", 9428,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

// Highest starting slot of the sequence. With the usual 14 slots of M2101 it reaches 9455 (9442 +
// 14 - 1), so a block added after it would begin at 9456 if the numbering went on without a gap.
void RegisterSdhPmStm16Au4x16cM2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.AU4_16c.M2101OOSM", 9442,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}
