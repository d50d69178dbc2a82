/*
 * Runs a setup step whose rows, lists and record layout come from a profile table instead of code.
 * ReadRecord fills m_record from the live data or the staged block, ShowRecord brings rows and
 * lists in line with it, and OnSelected writes a choice back and passes it to Send. m_shown holds
 * the record as last drawn, so that ApplyRows can tell which lists need refilling. A field's index
 * in the profile is also its bit number in the row masks.
 */
#include "src/setup/InterfaceFieldStep.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/TextTable.h"

#include <cstring>

namespace setup {

CInterfaceFieldStep::CInterfaceFieldStep(const ui::DialogTemplate& dialogTemplate,
                                         const StepArgs& args, const InterfaceStepProfile& profile,
                                         FrameButtonIds ids)
    : CSetupStepFrame(dialogTemplate, args, ids), m_profile(profile),
      m_record(profile.recordSize, 0), m_shown(profile.recordSize, 0) {
    for (std::size_t i = 0; i < m_profile.fields.size(); ++i) {
        // The index is captured by value because the handler runs long after the loop has ended.
        MapCommand(m_profile.fields[i].combo, CBN_SELCHANGE, [this, i] { OnSelected(i); });
    }
}

BYTE CInterfaceFieldStep::Code(std::size_t index) const {
    return m_record[static_cast<std::size_t>(m_profile.fields[index].offset)];
}

void CInterfaceFieldStep::SetCode(std::size_t index, BYTE code) {
    m_record[static_cast<std::size_t>(m_profile.fields[index].offset)] = code;
}

std::uint32_t CInterfaceFieldStep::Word32(int offset) const {
    std::uint32_t value = 0;
    std::memcpy(&value, m_record.data() + offset, sizeof value);
    return value;
}

std::uint32_t CInterfaceFieldStep::ChangeWord() const {
    return Word32(m_profile.changeWordOffset);
}

// Combines one bit from each mask word, the high word counting 2. With low 0x4 and high 0x4, index
// 2 gives 3 and index 1 gives 0, which hides the row. A profile without masks shows every row. The
// shift limits a masked profile to 32 fields.
int CInterfaceFieldStep::RowState(std::size_t index) const {
    if (m_profile.rowMaskOffset < 0) {
        return 3;
    }
    const std::uint32_t low = Word32(m_profile.rowMaskOffset);
    const std::uint32_t high = Word32(m_profile.rowMaskOffset + 4);
    return static_cast<int>(((high >> index) & 1u) * 2u + ((low >> index) & 1u));
}

bool CInterfaceFieldStep::Live() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(m_profile.slot) != 0;
}

bool CInterfaceFieldStep::Sends() const {
    // A stand-alone profile decides by the mode alone, whatever the diagram button says; Live
    // still decides where its record is read from.
    return m_profile.sendsStandAloneOnly ? Mode() == 0 : Live();
}

void CInterfaceFieldStep::InitStep() {
    for (const InterfaceField& field : m_profile.fields) {
        GivePageFont(field.combo);
    }
    if (m_profile.readsAtInit) {
        ReadRecord();
    }
    // Without the read above, the record is still all zero, so a profile with row masks starts
    // with its rows hidden until ShowRecord sees the masks change.
    ApplyRows(true);
}

void CInterfaceFieldStep::FillField(std::size_t index) {
    const InterfaceField& field = m_profile.fields[index];
    auto& combo = Combo(field.combo);
    if (field.codes != nullptr) {
        combo.FillFromTextIds(field.codes, *field.texts);
        return;
    }
    // A field without a fixed code table needs a valid capability offset, since the 32 bits read
    // there select the entries.
    pdh_controls::FillOfferedCodes(combo, Word32(field.capabilityOffset), 32, *field.texts);
}

// Rows by their row masks (a hidden row hides label and list), and the lists whose capability
// changed since they were drawn.
void CInterfaceFieldStep::ApplyRows(bool force) {
    const auto changed = [this](int offset, int size) {
        // A negative offset means the profile has no such word, and counts as unchanged.
        return offset >= 0 && std::memcmp(m_record.data() + offset, m_shown.data() + offset,
                                          static_cast<std::size_t>(size)) != 0;
    };
    const bool rows = force || changed(m_profile.rowMaskOffset, 8);
    for (std::size_t i = 0; i < m_profile.fields.size(); ++i) {
        const InterfaceField& field = m_profile.fields[i];
        const bool shown = RowState(i) != 0;
        if (rows) {
            ShowControl(field.label, shown);
            ShowControl(field.combo, shown);
        }
        // A row that becomes visible is refilled even if its capability is the same, because it
        // may have been skipped while hidden.
        if ((rows && shown) || changed(field.capabilityOffset, 4)) {
            FillField(i);
            GetDlgItem(field.combo)->EnableWindow(Combo(field.combo).GetCount() > 0);
        }
    }
    // Must come after the loop, which compares against the previous drawing.
    m_shown = m_record;
}

void CInterfaceFieldStep::ReadRecord() {
    // A live step without data keeps the record it has; it does not fall back to the staged block.
    if (Live()) {
        if (Data() != nullptr && m_profile.readLive != nullptr) {
            m_profile.readLive(*Data(), m_record.data());
        }
        return;
    }
    ReadStaged(m_profile.blockType, m_profile.blockVariant, m_record);
}

void CInterfaceFieldStep::ShowRecord() {
    // The lists must be up to date before codes are looked up in them.
    ApplyRows(false);
    bool correction = false;
    for (std::size_t i = 0; i < m_profile.fields.size(); ++i) {
        auto& combo = Combo(m_profile.fields[i].combo);
        const bool offered = combo.SelectByItemData(Code(i)) == 1;
        // An empty list is no reason for a correction, as it has no code to put in place of the
        // stored one.
        correction |= !offered && combo.GetCount() > 0;
    }
    if (correction) {
        for (std::size_t i = 0; i < m_profile.fields.size(); ++i) {
            // Takes over whatever the lists now have selected. A list without a selection reports
            // a negative code, and its field keeps the stored value.
            const int code = Combo(m_profile.fields[i].combo).GetSelectedItemData();
            if (code >= 0) {
                SetCode(i, static_cast<BYTE>(code));
            }
        }
    }
    for (std::size_t i = 0; i < m_profile.fields.size(); ++i) {
        AfterChange(i, false);
    }
    UpdateData(FALSE);
    if (correction) {
        // Comes last so that the record sent holds the replaced codes.
        Send(m_profile.correctionWord);
    }
}

// Sets the change word; the record goes to the data layer only when the step sends. Staged or
// not, the next refresh is skipped: it would put the stored value back over the user's choice.
void CInterfaceFieldStep::Send(std::uint32_t word) {
    // The word is overwritten, not combined: after two choices in a row it holds just the second
    // field's bit.
    std::memcpy(m_record.data() + m_profile.changeWordOffset, &word, sizeof word);
    Disarm();
    if (!Sends() || Data() == nullptr || m_profile.sendLive == nullptr) {
        return;
    }
    m_profile.sendLive(*Data(), m_record.data());
}

void CInterfaceFieldStep::OnSelected(std::size_t index) {
    const int code = Combo(m_profile.fields[index].combo).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    SetCode(index, static_cast<BYTE>(code));
    // Runs before Send, so any change it makes to the record goes out with the same choice.
    AfterChange(index, true);
    Send(m_profile.fields[index].bit);
}

void CInterfaceFieldStep::ApplyStepCaptions() {
    if (m_profile.titleId < 0 || m_profile.title == nullptr) {
        return;
    }
    const bool sdh = Data() != nullptr && Data()->GetNamingMode() == 1;
    // The SDH title needs naming mode 1 and a table for it; otherwise, or without data, the
    // ordinary title is used.
    const TextTable& table =
        sdh && m_profile.titleSdh != nullptr ? *m_profile.titleSdh : *m_profile.title;
    Control<CTvkStatic>(m_profile.titleId).SetCaption(table.Text(0));
}

void CInterfaceFieldStep::StoreStaged() {
    WriteStaged(m_profile.blockType, m_profile.blockVariant, m_record);
}

bool CInterfaceFieldStep::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, m_profile.backKind, 1);
    }
    return true;
}

bool CInterfaceFieldStep::OpenNextTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, m_profile.nextKind, 1);
    }
    return true;
}

void CInterfaceFieldStep::RestoreDefault() {
    // Acts on the data layer and leaves m_record as it is, so the defaults reach this step with a
    // later read.
    if (Data() != nullptr && m_profile.restore != nullptr) {
        m_profile.restore(*Data());
    }
}

// A disabled Finish takes no click: the window follows the look.
void CInterfaceFieldStep::EnableFinish(bool enable) {
    EnableButton(ButtonIds().finish, enable);
    if (CWnd* finish = GetDlgItem(ButtonIds().finish)) {
        finish->EnableWindow(enable);
    }
}

void CInterfaceFieldStep::UpdateFinishEnable() {
    // Without a host, Finish is disabled.
    EnableFinish(Host() != nullptr && Host()->IsChoiceAllowed(m_profile.finishColumn,
                                                              m_profile.finishIndex, -1, -1) != 0);
}

} // namespace setup
