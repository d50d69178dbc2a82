#include "src/variables/tables/SpareBitsRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/E1Texts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace spare_bits_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0To15_18[] = {0, 1, 0, 1,  2,  3,  4,  5,  6,
                                           7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes0_1_2_3_4_5_6_7[] = {0, 1, 2, 3, 4, 5, 6, 7};

// Values: 0, 1, 0000, 0001, 0010, 0011, 0100, 0101, 0110, 0111, 1000, 1001, 1010, 1011, ...
constexpr const char* kSaBitValues[] = {
    "0",    "0",    "1",    "1",    "0000", "0000", "0001", "0001", "0010", "0010", "0011", "0011",
    "0100", "0100", "0101", "0101", "0110", "0110", "0111", "0111", "1000", "1000", "1001", "1001",
    "1010", "1010", "1011", "1011", "1100", "1100", "1101", "1101", "1110", "1110", "1111", "1111"};
constinit const TextTable kSaBitValuesWords{"SaBitValuesWords", kSaBitValues,
                                            TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSpareBitsVariablesRows[] = {
    {.slot = 5750,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Si0",
     .id = 4062,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5751,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Sa4",
     .id = 4066,
     .second = SecondName::SameAsName,
     .table = &kSaBitValuesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To15_18,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5752,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Sa6",
     .id = 4072,
     .second = SecondName::SameAsName,
     .table = &kSaBitValuesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To15_18,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5753,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Sa8",
     .id = 4078,
     .second = SecondName::SameAsName,
     .table = &kSaBitValuesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To15_18,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5754,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Si1",
     .id = 4063,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5755,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Sa5",
     .id = 4069,
     .second = SecondName::SameAsName,
     .table = &kSaBitValuesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To15_18,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5756,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.Sa7",
     .id = 4075,
     .second = SecondName::SameAsName,
     .table = &kSaBitValuesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0To15_18,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5757,
     .name = "Zuduvevarov.Telecom.SpareBits.2MAdditionnalBit.TS16Frame0",
     .id = 4095,
     .second = SecondName::SameAsName,
     .table = &g_strThreeBitCodes,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1_2_3_4_5_6_7,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5758,
     .name = "Zuduvevarov.Telecom.SpareBits.8M_G742Bit12.TS1",
     .id = 4097,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5759,
     .name = "Zuduvevarov.Telecom.SpareBits.8M_G742Bit12.TS2",
     .id = 4099,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5760,
     .name = "Zuduvevarov.Telecom.SpareBits.8M_G742Bit12.TS3",
     .id = 4101,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5761,
     .name = "Zuduvevarov.Telecom.SpareBits.8M_G742Bit12.TS4",
     .id = 4103,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5762,
     .name = "Zuduvevarov.Telecom.SpareBits.34M_G751Bit12",
     .id = 4104,
     .second = SecondName::SameAsName,
     .table = &g_strOneBitCodesScript,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
    {.slot = 5763,
     .name = "Zuduvevarov.Telecom.SpareBits.Default",
     .id = 1060,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSpareBitsVariable,
     .pageKey = 382},
};

} // namespace spare_bits_rows

void RegisterSpareBitsVariables(RegistrationContext& context) {
    context.RegisterRows(spare_bits_rows::kSpareBitsVariablesRows);
}
