/*
 * Keeps one 32-bit pattern in step between a number list, a hexadecimal field and a binary field,
 * and moves the on-screen keyboard with the focus. Load ties the pair to a stream's pattern-number
 * byte and shows the chosen pattern. From then on a choice in the list reads userPattern and
 * typing in a field writes it, both in the ATM_CONFIG the dialog passed in. SetMasks has to run
 * before the first Load, since it fills the list in which Load selects.
 */
#include "src/atm/AtmUserPatterns.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/atm/AtmShared.h"
#include "src/controls/EditFields.h"
#include "src/opcodes/records/AtmRecords.h"

#include <algorithm>
#include <cstdio>

namespace atm {

// The handlers capture `this` and the pair keeps references to the dialog and the configuration,
// so it must stay at one address while the dialog sends commands; as a member of the dialog it
// does.
UserPatternPair::UserPatternPair(CDialog& dialog, const PatternControls& ids, ATM_CONFIG& config)
    : m_dialog(dialog), m_ids(ids), m_config(config) {
    m_dialog.MapCommand(m_ids.number, CBN_SELCHANGE, [this] { OnNumberChanged(); });
    m_dialog.MapCommand(m_ids.hex, EN_CHANGE, [this] { OnHexChanged(); });
    m_dialog.MapCommand(m_ids.binary, EN_CHANGE, [this] { OnBinaryChanged(); });
}

void UserPatternPair::SetMasks() {
    // Setting a mask can change a field's text. With the flag raised, an EN_CHANGE from that is
    // not parsed and cannot overwrite a stored pattern.
    m_writing = true;
    m_dialog.Control<CMaskEdit>(m_ids.binary)
        .SetMask("######## ######## ######## ########", '0', CMaskEdit::kMaskOnly, " ");
    m_dialog.Control<CMaskEdit>(m_ids.hex).SetMask("&&&&&&&&", '0', CMaskEdit::kMaskOnly, " ");
    auto& combo = m_dialog.Control<CComboBox>(m_ids.number);
    // The count test lets SetMasks run again without doubling the list. Item "1" has index 0 and
    // so stands for userPattern[0].
    if (combo.GetCount() == 0) {
        char text[4];
        for (int i = 1; i <= 10; ++i) {
            std::snprintf(text, sizeof text, "%d", i);
            combo.AddString(text);
        }
    }
    m_writing = false;
}

void UserPatternPair::Write(int id, const std::string& text) {
    if (m_dialog.GetDlgItemText(id) == text) {
        return;
    }
    m_writing = true;
    m_dialog.SetDlgItemText(id, text);
    m_writing = false;
}

void UserPatternPair::ShowPattern() {
    Write(m_ids.binary, PatternBinaryText(m_current));
    Write(m_ids.hex, PatternHexText(m_current));
}

// Keeps the address of `number`, which must stay valid until another Load replaces it. A number of
// 10 or more leaves m_current and both fields as they were.
void UserPatternPair::Load(BYTE& number) {
    m_number = &number;
    m_dialog.Control<CComboBox>(m_ids.number).SetCurSel(number);
    if (number < atm_records::kUserPatternCount) {
        m_current = m_config.userPattern[number];
        ShowPattern();
    }
}

void UserPatternPair::Enable(bool enable) {
    for (int id : {m_ids.number, m_ids.hex, m_ids.binary}) {
        if (CWnd* window = m_dialog.GetDlgItem(id)) {
            window->EnableWindow(enable ? TRUE : FALSE);
        }
    }
    for (int id : m_ids.labels) {
        m_dialog.Control<CTvkStatic>(id).Enable(enable);
    }
}

void UserPatternPair::OnNumberChanged() {
    const int selection = m_dialog.Control<CComboBox>(m_ids.number).GetCurSel();
    if (selection < 0 || selection >= atm_records::kUserPatternCount) {
        return;
    }
    if (m_number != nullptr) {
        *m_number = static_cast<BYTE>(selection);
    }
    m_current = m_config.userPattern[selection];
    ShowPattern();
}

void UserPatternPair::OnHexChanged() {
    if (m_writing) {
        return;
    }
    // Only the other field is rewritten, never the one being typed in. Typing 0000000F gives 15
    // and shows 00000000 00000000 00000000 00001111 in binary. With no number selected, m_current
    // changes but no stored pattern does.
    m_current = ParsePatternHex(m_dialog.GetDlgItemText(m_ids.hex));
    const int selection = m_dialog.Control<CComboBox>(m_ids.number).GetCurSel();
    if (selection >= 0 && selection < atm_records::kUserPatternCount) {
        m_config.userPattern[selection] = m_current;
    }
    Write(m_ids.binary, PatternBinaryText(m_current));
}

void UserPatternPair::OnBinaryChanged() {
    if (m_writing) {
        return;
    }
    m_current = ParsePatternBinary(m_dialog.GetDlgItemText(m_ids.binary));
    const int selection = m_dialog.Control<CComboBox>(m_ids.number).GetCurSel();
    if (selection >= 0 && selection < atm_records::kUserPatternCount) {
        m_config.userPattern[selection] = m_current;
    }
    Write(m_ids.hex, PatternHexText(m_current));
}

void FollowKeyboard(int controlId, bool gained, const ui::FocusPeer& other,
                    std::span<const int> edits, std::span<const int> keptBy, int binaryEdit,
                    int offsetX, int offsetY) {
    CTravik200App* app = AfxGetTravikApp();
    if (app == nullptr || !app->UseLocalKeyboard()) {
        return;
    }
    const auto in = [](std::span<const int> ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (!in(gained ? edits : keptBy, controlId)) {
        return;
    }
    if (gained) {
        const int kind = controlId == binaryEdit ? 1 : 2;
        // Kinds are tested as bits: going from one hexadecimal or decimal edit to another finds
        // kind 2 already up and leaves it in place.
        if ((app->GetDisplayedKeyboard() & kind) != 0) {
            return;
        }
        RECT main{};
        if (CTravik200Dlg* window = app->MainWindow()) {
            window->GetWindowRect(&main);
        }
        app->DestroyKeyboard(app->GetDisplayedKeyboard());
        app->CreateKeyboard(kind, main.left + offsetX, main.top + offsetY, 1);
        return;
    }
    // Focus that goes to the keyboard itself must not remove it, or it would vanish at the first
    // touch.
    const bool toEdit = other.sameDialog && in(keptBy, other.controlId);
    if (!toEdit && other.sameThread && !other.keyboard) {
        app->DestroyKeyboard(app->GetDisplayedKeyboard());
    }
}

} // namespace atm
