#include "src/variables/tables/SequencerRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/OverheadCommandTexts.h"
#include "src/variables/core/Registration.h"

#include <cstdint>

// Written by tools/variable_rows from a variable table listing: change the listing or
// the recipe and run the tool again rather than editing these rows.

namespace sequencer_rows {

using namespace script_vocabulary;
using namespace handler_ids;

constexpr std::int32_t kCodes0_1[] = {0, 1};
constexpr std::int32_t kCodes1_2_4[] = {1, 2, 4};
constexpr std::int32_t kCodes8[] = {8};

// Values: Don't use, If equal, If different.
constexpr const char* kTriggerRules[] = {"Don't use", "Aucun",        "If equal",
                                         "Si egale",  "If different", "Si different"};
constinit const TextTable kTriggerRulesWords{"TriggerRulesWords", kTriggerRules,
                                             TextLayout::ScriptName};

// Values: K1 / K2.
constexpr const char* kByteKind[] = {"K1 / K2", "K1 / K2"};
constinit const TextTable kByteKindWords{"ByteKindWords", kByteKind, TextLayout::ScriptName};

// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

constexpr PlainRow kSonetCaptureVariablesRows[] = {
    {.slot = 4547,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.TriggerOption.Rule",
     .id = 1052,
     .second = SecondName::SameAsName,
     .table = &kTriggerRulesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_4,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
    {.slot = 4548,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.TriggerOption.ByteValue",
     .id = 4362,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
    {.slot = 4549,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.TriggerOption.ByteMask",
     .id = 4361,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
    {.slot = 4550,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.ByteID",
     .id = 1048,
     .second = SecondName::SameAsName,
     .table = &kByteKindWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes8,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
    {.slot = 4551,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.Start",
     .id = 1044,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
    {.slot = 4552,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.Stop",
     .id = 1101,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
    {.slot = 4553,
     .name = "Zuduvevarov.Telecom.Sonet.Capture.Default",
     .id = 1102,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetCaptureVariable,
     .pageKey = 108},
};
constexpr PlainRow kSonetSequencerVariablesRows[] = {
    {.slot = 4514,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.TriggerOption.Rule",
     .id = 1052,
     .second = SecondName::SameAsName,
     .table = &kTriggerRulesWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes1_2_4,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4515,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.TriggerOption.ByteValue",
     .id = 4362,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4516,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.TriggerOption.ByteMask",
     .id = 4362,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4517,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.Generator.Play",
     .id = 1221,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4518,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.Generator.Stop",
     .id = 1018,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4519,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.Generator.Repeat",
     .id = 1004,
     .second = SecondName::SameAsName,
     .table = &g_strOffOn,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes0_1,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4520,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.File.New",
     .id = 1230,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.slot = 4521,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.LineEditing.Add",
     .id = 1225,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
};
constexpr PlainRow kSonetSequencerVariablesRows2[] = {
    {.slot = 4546,
     .name = "Zuduvevarov.Telecom.Sonet.Sequencer.ByteID",
     .id = 1048,
     .second = SecondName::SameAsName,
     .table = &kByteKindWords,
     .codes = ValueCodes::Own,
     .ownCodes = kCodes8,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
};
constexpr NumberedRow kSonetSequencerVariablesNumbered[] = {
    {.literal = "Zuduvevarov.Telecom.Sonet.Sequencer.LineEditing.Edit.Line",
     .firstSlot = 4522,
     .count = 8,
     .id = 1226,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.literal = "Zuduvevarov.Telecom.Sonet.Sequencer.LineEditing.Insert.Line",
     .firstSlot = 4530,
     .count = 8,
     .id = 1227,
     .second = SecondName::SameAsName,
     .table = &g_strScriptByteSelectorKey,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
    {.literal = "Zuduvevarov.Telecom.Sonet.Sequencer.LineEditing.Delete.Line",
     .firstSlot = 4538,
     .count = 8,
     .id = 1224,
     .second = SecondName::SameAsName,
     .table = &g_strOn,
     .codes = ValueCodes::Shared,
     .codeList = kSingleZeroList,
     .handler = kSonetSequencerVariable,
     .pageKey = 387},
};

} // namespace sequencer_rows

void RegisterSonetCaptureVariables(RegistrationContext& context) {
    context.RegisterRows(sequencer_rows::kSonetCaptureVariablesRows);
}

void RegisterSonetSequencerVariables(RegistrationContext& context) {
    context.RegisterRows(sequencer_rows::kSonetSequencerVariablesRows);
    context.RegisterNumbered(sequencer_rows::kSonetSequencerVariablesNumbered[0]);
    context.RegisterNumbered(sequencer_rows::kSonetSequencerVariablesNumbered[1]);
    context.RegisterNumbered(sequencer_rows::kSonetSequencerVariablesNumbered[2]);
    context.RegisterRows(sequencer_rows::kSonetSequencerVariablesRows2);
}
