/*
 * Builds the value lists offered by the overhead command panels, as pairs of display text and the
 * code stored in the record. Two helpers do most of the work: one walks a terminated list of ids
 * that serve as both text index and code, the other takes a run of table items and numbers them
 * from a chosen start. The public functions choose the table by switching mode or by SONET/SDH
 * wording, and FillCombo moves a finished list into a combo box.
 */
#include "src/panels/sonet/SonetCommandLists.h"

#include "src/controls/CustomComboBox.h"
#include "src/text/OverheadCommandTexts.h"

namespace sonet_command_lists {

// The items of an id list, each text read from `table` at its id, the id as the code.
panels::CommandList FromIds(const std::int32_t* ids, const TextTable& table) {
    // The array must end with kTextIdListEnd, which is the only thing that stops the walk.
    panels::CommandList list;
    for (; *ids != kTextIdListEnd; ++ids) {
        list.push_back({table.Text(static_cast<std::size_t>(*ids)), *ids});
    }
    return list;
}

// Items `first` to `last` of a table, with codes counting from `firstCode`.
panels::CommandList FromRange(const TextTable& table, std::size_t first, std::size_t last,
                              std::int32_t firstCode) {
    // Both bounds are inclusive: items 0 to 4 with `firstCode` 1 give five entries with codes 1 to
    // 5.
    panels::CommandList list;
    for (std::size_t item = first; item <= last; ++item) {
        list.push_back({table.Text(item), firstCode + static_cast<std::int32_t>(item - first)});
    }
    return list;
}

} // namespace sonet_command_lists

namespace panels {

CommandList ApsRequestList(ApsSwitchingMode mode) {
    const TextTable& table =
        mode == ApsSwitchingMode::Ring ? g_strApsK1RequestsRing : g_strApsK1RequestsLinear;
    // The ids and the table are both chosen by `mode` and must stay paired, because each id
    // indexes the table.
    return sonet_command_lists::FromIds(ApsK1RequestIds(mode), table);
}

CommandList ApsChannelList(ApsSwitchingMode mode) {
    CommandList list;
    for (int channel = 0; channel < 16; ++channel) {
        list.push_back({ApsChannelText(channel, mode), channel});
    }
    return list;
}

CommandList ApsArchitectureList(ApsSwitchingMode mode) {
    const TextTable& table =
        mode == ApsSwitchingMode::Ring ? g_strApsRingPaths : g_strApsArchitectures;
    return sonet_command_lists::FromRange(table, 0, 1, 0);
}

CommandList ApsOperationModeList(ApsSwitchingMode mode, bool sdh) {
    const TextTable& table =
        mode == ApsSwitchingMode::Ring
            ? NamingTwin(g_strApsK2RingStatusSonet, g_strApsK2RingStatusSdh, sdh)
            : NamingTwin(g_strApsK2ModesSonet, g_strApsK2ModesSdh, sdh);
    return sonet_command_lists::FromIds(ApsK2ModeIds(mode), table);
}

CommandList ApsSwitchingModeList() {
    return sonet_command_lists::FromRange(g_strApsSwitchingModes, 0, 1, 0);
}

CommandList SyncMessageList(bool sdh) {
    return sonet_command_lists::FromIds(S1MessageIds(sdh),
                                        NamingTwin(g_strS1MessagesSonet, g_strS1MessagesSdh, sdh));
}

CommandList SignalLabelList(bool sdh) {
    const TextTable& table = NamingTwin(g_strC2LabelsSonet, g_strC2LabelsSdh, sdh);
    const auto codes = C2LabelCodes(sdh);
    CommandList list;
    // Labels and codes are parallel here: table item n is the text of codes[n], so the two must
    // keep the same order.
    for (std::size_t item = 0; item < codes.size(); ++item) {
        list.push_back({table.Text(item), codes[item]});
    }
    return list;
}

CommandList SsBitsList() {
    return sonet_command_lists::FromRange(g_strSsBits, 0, 3, 0);
}

CommandList PointerCountList() {
    return sonet_command_lists::FromRange(g_strNumbers1To50, 0, 4, 1);
}

CommandList PointerDirectionList() {
    // Negative first.
    static constexpr std::int32_t kOrder[] = {1, 0, kTextIdListEnd};
    return sonet_command_lists::FromIds(kOrder, g_strPointerDirections);
}

CommandList PointerValueList() {
    return sonet_command_lists::FromRange(g_strNumbers0To50, 0, 50, 0);
}

CommandList NewDataFlagList() {
    return sonet_command_lists::FromRange(g_strNewDataFlagOnOff, 0, 1, 0);
}

// The code is attached at the index AddString returns, so text and code stay together wherever the
// item lands.
void FillCombo(CCustomComboBox& combo, const CommandList& list) {
    combo.ResetContent();
    for (const CommandListItem& item : list) {
        const int index = combo.AddString(item.text);
        combo.SetItemData(index, static_cast<std::uintptr_t>(item.value));
    }
}

} // namespace panels
