#pragma once
// The value lists of the overhead command panels, in the order the transmit panel offers them:
// each item is its text in the current language and the code the record carries. The receive
// panel reads the same texts by code.

#include "src/text/ApsTexts.h"

#include <cstdint>
#include <string>
#include <vector>

class CCustomComboBox;

namespace panels {

struct CommandListItem {
    std::string text;
    std::int32_t value = 0;
    bool operator==(const CommandListItem&) const = default;
};
using CommandList = std::vector<CommandListItem>;

// K1 bits 7-4: the request of a switching mode.
CommandList ApsRequestList(ApsSwitchingMode mode);
// K1 bits 3-0 and K2 bits 7-4: channels (linear: 0 the null, 15 the extra traffic channel) or
// node ids (ring).
CommandList ApsChannelList(ApsSwitchingMode mode);
// K2 bit 3: the architecture (linear) or the bridge request (ring).
CommandList ApsArchitectureList(ApsSwitchingMode mode);
// K2 bits 2-0: the mode (linear) or the status (ring) in a wording.
CommandList ApsOperationModeList(ApsSwitchingMode mode, bool sdh);
// "Linear" and "Ring".
CommandList ApsSwitchingModeList();
// S1 bits 3-0 in a wording.
CommandList SyncMessageList(bool sdh);
// C2, in a wording.
CommandList SignalLabelList(bool sdh);
// SS bits "00" to "11".
CommandList SsBitsList();
// Pointer adjustment: count 1 to 5, direction (1 negative, 0 positive), value 0 to 50, New
// Data Flag (0 on, 1 off).
CommandList PointerCountList();
CommandList PointerDirectionList();
CommandList PointerValueList();
CommandList NewDataFlagList();

// Empties the combo box and fills it with the list, the codes as item data.
void FillCombo(CCustomComboBox& combo, const CommandList& list);

} // namespace panels
