/*
 * Holds the circuit type, direction and framing that together pick the table of signalling state
 * names, and fills a channel's combo from that table. Type and direction are cached from the
 * page's two combos by ReadChoice, and the framing comes from SetFraming, so both must be up to
 * date before FillStateList or StateText is used.
 */
#include "src/panel_base/CircuitStates.h"

#include "platform/ui/Dialog.h"
#include "src/controls/CustomComboBox.h"
#include "src/text/Ds0Texts.h"

namespace circuit_states {

constexpr std::int32_t kTypes[] = {0, 1, 2, 3, 4, 5, 6, kTextIdListEnd};
constexpr std::int32_t kDirections[] = {0, 1, kTextIdListEnd};

} // namespace circuit_states

namespace panels {

void CircuitStateNames::Fill(CDialog& page) {
    auto& types = page.Control<CCustomComboBox>(m_ids.typeId);
    auto& directions = page.Control<CCustomComboBox>(m_ids.circuitId);
    types.FillFromTextIds(circuit_states::kTypes, g_strDs0SignalingTypes);
    directions.FillFromTextIds(circuit_states::kDirections, g_strDs0SignalingDirections);
    types.SetCurSel(0);
    directions.SetCurSel(0);
    ReadChoice(page);
}

void CircuitStateNames::Clear(CDialog& page) {
    m_framing = kNoFramingMode;
    m_form.reset();
    for (int id : {m_ids.typeId, m_ids.circuitId}) {
        page.Control<CCustomComboBox>(id).ResetContent();
    }
}

void CircuitStateNames::ReadChoice(CDialog& page) {
    m_type = page.Control<CCustomComboBox>(m_ids.typeId).GetSelectedItemData();
    m_direction = page.Control<CCustomComboBox>(m_ids.circuitId).GetSelectedItemData();
}

// An unsupported framing is stored as kNoFramingMode, never as given. ValueOf and Digits
// dereference the form, so they may be called only after this has returned true.
bool CircuitStateNames::SetFraming(int framing) {
    m_form = SignalingFormOf(framing);
    m_framing = m_form ? framing : kNoFramingMode;
    return m_form.has_value();
}

void CircuitStateNames::FillStateList(CDialog& page, bool hasTest, int comboId, int value) const {
    auto& combo = page.Control<CCustomComboBox>(comboId);
    // Emptied before the checks, so a choice without states leaves an empty list, not the previous
    // one.
    combo.ResetContent();
    if (!hasTest || m_direction < 0 || m_direction > 1 ||
        (m_framing != kFramingSf && m_framing != kFramingEsf)) {
        return;
    }
    const Ds0SignalingStates states = Ds0SignalingStateTable(m_type, m_direction, m_framing);
    if (states.table == nullptr) {
        return;
    }
    combo.FillFromTextIds(states.offered, *states.table);
    // The count check keeps GetCount() - 1 from becoming -1 when nothing was filled in.
    if (combo.GetCount() > 0) {
        combo.SelectByItemDataOr(
            value, static_cast<std::int32_t>(combo.GetItemData(combo.GetCount() - 1)));
    }
}

const char* CircuitStateNames::StateText(int value) const {
    return Ds0ReceivedStateText(m_type, m_direction, m_framing, value);
}

} // namespace panels
