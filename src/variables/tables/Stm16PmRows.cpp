/*
 * Registers the PM variables for the STM-16 sections, the AU-4 and the DS3, DS1, E3 and E1 signals
 * inside it. The variables are not listed one by one: each function makes a single RegisterPmBlock
 * call that names a prefix, a starting slot and a metric set, and the block is built from those.
 * The handler and the closing 153 are the same in every call. No function keeps state or relies on
 * another, but the starting slots form one rising sequence, so the size of a metric set and the
 * start of the next block depend on each other.
 */
#include "src/variables/tables/Stm16PmRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace stm16_pm_rows {

using namespace script_vocabulary;
using namespace handler_ids;

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace stm16_pm_rows

// The G829 name is paired with the G826 metric set, so the set cannot be read off the prefix. The
// next block starts 34 slots later (8530 - 8496), twice the 17 that lie between the G826 blocks
// further down.
void RegisterSdhPmStm16RG829IsmVariables(RegistrationContext& context) {
    // The values are given by position, so their order carries the meaning: prefix, starting slot,
    // metric set, handler and the final number.
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16R.G829ISM", 8496, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 153});
}

// Differs from the STM16R block only in the prefix and the starting slot. It is also followed by a
// distance of 34 slots, up to 8564.
void RegisterSdhPmStm16MG829IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16M.G829ISM", 8530, PmMetricSet::G826,
                             handler_ids::kSDHStatusVariable, 153});
}

// The distance to the next block is 28 slots (8592 - 8564), while the M2101 blocks of the AU-4 are
// 14 apart.
void RegisterSdhPmStm16MM2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16M.M2101ISM", 8564,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

// From here on the distance follows the metric set. G821 has 14 slots: 8592 + 14 = 8606, where the
// G828 ISM block begins. If a set grew beyond its distance, its last variables would land on the
// slots of the next block.
void RegisterSdhPmStm16Au4G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.G821", 8592, PmMetricSet::G821,
                             handler_ids::kSDHStatusVariable, 153});
}

// G828 has 19 slots, the widest spacing among the AU-4 blocks: 8606 + 19 = 8625.
void RegisterSdhPmStm16Au4G828IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.G828ISM", 8606,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

// ISM and OOSM are two full blocks with the same metric set. Only the prefix and the starting slot
// keep their variables apart.
void RegisterSdhPmStm16Au4G828OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.G828OOSM", 8625,
                             PmMetricSet::G828, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4M2101IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.M2101ISM", 8644,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4M2101OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.M2101OOSM", 8658,
                             PmMetricSet::M2101, handler_ids::kSDHStatusVariable, 153});
}

// G821 has one block per signal, without the ISM and OOSM pair that the other metric sets have at
// this level.
void RegisterSdhPmStm16Au4Ds3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.G821", 8672,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

// G826 has 17 slots here: 8686 + 17 = 8703, the start of the OOSM block.
void RegisterSdhPmStm16Au4Ds3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.G826ISM", 8686,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Ds3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.G826OOSM", 8703,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

// M2100 has the narrowest spacing, 10 slots: 8720 + 10 = 8730.
void RegisterSdhPmStm16Au4Ds3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.M2100ISM", 8720,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Ds3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.M2100OOSM", 8730,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// Starts the DS1 inside the DS3, with the same five blocks as the DS3 itself: G821, then G826 and
// M2100 as ISM and OOSM. Together they take 14 + 17 + 17 + 10 + 10 = 68 slots, from 8740 up to
// 8808.
void RegisterSdhPmStm16Au4Ds3Ds1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.Ds1.G821", 8740,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Ds3Ds1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.Ds1.G826ISM", 8754,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Ds3Ds1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.Ds1.G826OOSM", 8771,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Ds3Ds1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.Ds1.M2100ISM", 8788,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4Ds3Ds1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.Ds3.Ds1.M2100OOSM", 8798,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The E3 repeats the DS3 pattern, so each of its blocks starts 136 slots after the matching DS3
// block, for example 8808 against 8672.
void RegisterSdhPmStm16Au4E3G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.G821", 8808,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.G826ISM", 8822,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.G826OOSM", 8839,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.M2100ISM", 8856,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.M2100OOSM", 8866,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The E1 inside the E3 uses the same 68-slot layout, from 8876 up to 8944.
void RegisterSdhPmStm16Au4E3E1G821Variables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.E1.G821", 8876,
                             PmMetricSet::G821, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3E1G826IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.E1.G826ISM", 8890,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3E1G826OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.E1.G826OOSM", 8907,
                             PmMetricSet::G826, handler_ids::kSDHStatusVariable, 153});
}

void RegisterSdhPmStm16Au4E3E1M2100IsmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.E1.M2100ISM", 8924,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}

// The last block starts at 8934 and has the usual 10 slots of M2100, since the first tributary
// block begins at 8944.
void RegisterSdhPmStm16Au4E3E1M2100OosmVariables(RegistrationContext& context) {
    context.RegisterPmBlock({"AdvancedFeature.SDHStatus.PM.STM16.Au4.E3.E1.M2100OOSM", 8934,
                             PmMetricSet::M2100, handler_ids::kSDHStatusVariable, 153});
}
