#pragma once
// Path signal label (C2) names in SONET and SDH wording, the captions of the overhead command
// panels, the SS bit values, and the keywords that scripts of the overhead panels use.

#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern const TextTable g_strC2LabelsSonet;
extern const TextTable g_strC2LabelsSdh;
extern const TextTable g_strSonetCommandCaptions;
extern const TextTable g_strPointerTypes;
extern const TextTable g_strSsBits;
extern const TextTable g_strScriptSwitchingModeKeywords;
extern const TextTable g_strScriptCaptureTriggerKey;
extern const TextTable g_strScriptSequencerKeywords;
extern const TextTable g_strScriptByteSelectorKey;
extern const TextTable g_strScriptMaskValueKeywords;

// Item of the signal label table of a naming for a received C2 byte (every other value is the
// table's last item, "Not Defined").
std::size_t C2LabelItemSonet(std::uint8_t c2);
std::size_t C2LabelItemSdh(std::uint8_t c2);
const char* C2LabelText(std::uint8_t c2, bool sdhNaming);
// The C2 value of each item of the signal label table of a naming, item for item.
std::span<const std::uint8_t> C2LabelCodes(bool sdhNaming);

// Caption of the high-order (0) or low-order (1) pointer-adjustment section in a naming.
const char* PointerSectionCaption(int section, bool sdhNaming);

// The script variable of the APS switching-mode control: the switching-mode keyword in
// `variableName` becomes "ring" when the control's text (lower-cased, blanks removed) contains
// "ring", else "linear".
std::string SwitchingModeVariableName(std::string variableName, const std::string& controlText);

// A recorded mask line: when the variable name or the value holds "mask", "mask" becomes "value"
// in the variable name and is removed from the value. Answers whether the line was a mask line.
bool RewriteMaskLine(std::string& variableName, std::string& valueText);

// Name of sequence line `number` (from 1) of the overhead generator: "line1", "line2", ...
std::string SequencerLineName(int number);
