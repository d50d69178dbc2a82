#include "src/variables/tables/E0SignalingRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace e0_signaling_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kE0TransmitSignalingVariablesRows[] = {
    {.slot = 5534,
     .name = "Zuduvevarov.Telecom.E0.TransmitSignaling.UpdateTx",
     .id = 2952,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0TransmitSignalingVariable,
     .pageKey = 311},
    {.slot = 5535,
     .name = "Zuduvevarov.Telecom.E0.TransmitSignaling.EnableAll",
     .id = 2950,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0TransmitSignalingVariable,
     .pageKey = 311},
    {.slot = 5536,
     .name = "Zuduvevarov.Telecom.E0.TransmitSignaling.DisableAll",
     .id = 2951,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0TransmitSignalingVariable,
     .pageKey = 311},
};
constexpr NumberedRow kE0TransmitSignalingVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.E0.TransmitSignaling.StatesValue",
     .firstSlot = 5472,
     .count = 31,
     .id = 2918,
     .idStep = 1,
     .second = SecondName::SameAsName,
     .table = &g_strKeyboard8Bit,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kE0TransmitSignalingVariable,
     .pageKey = 311},
    {.literal = "Zuduvevarov.Telecom.E0.TransmitSignaling.StatesOnOff",
     .firstSlot = 5503,
     .count = 31,
     .id = 2883,
     .idStep = 1,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kE0TransmitSignalingVariable,
     .pageKey = 311},
};

} // namespace e0_signaling_rows

void RegisterE0TransmitSignalingVariables(RegistrationContext& context) {
    context.RegisterNumbered(e0_signaling_rows::kE0TransmitSignalingVariablesNumbered[0]);
    context.RegisterNumbered(e0_signaling_rows::kE0TransmitSignalingVariablesNumbered[1]);
    context.RegisterRows(e0_signaling_rows::kE0TransmitSignalingVariablesRows);
}
