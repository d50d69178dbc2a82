#include "src/panel_base/UserPatternFields.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "src/app/HalfPageBase.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/controls/EditFields.h"

#include <QFont>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace user_pattern_fields {

constexpr int kKeypadBinary = 1;
constexpr int kKeypadHex = 2;

} // namespace user_pattern_fields

namespace panels {

std::string BinaryPatternText(std::uint32_t value) {
    char text[36] = "00000000 00000000 00000000 00000000";
    CzvtHalfPageBase::FormatBinaryDigits(value, text, sizeof text, 32);
    return text;
}

UserPatternFields::UserPatternFields(CDialog& page, int hexId, int binaryId)
    : m_page(page), m_hexId(hexId), m_binaryId(binaryId) {}

void UserPatternFields::Setup() {
    const QFont font = ui::MakeFont("Ms Sans Serif", -11);
    for (int id : {m_hexId, m_binaryId}) {
        if (CWnd* field = m_page.GetDlgItem(id)) {
            field->SetFont(font);
        }
    }
    m_page.Control<CMaskEdit>(m_binaryId)
        .SetMask("######## ######## ######## ########", '0', CMaskEdit::kBinary, "");
    m_page.Control<CMaskEdit>(m_hexId).SetMask("&&&&&&&&", '0', CMaskEdit::kHex, "");
}

void UserPatternFields::AddHexField(int controlId, int digits) {
    m_extraHexId = controlId;
    if (CWnd* field = m_page.GetDlgItem(controlId)) {
        field->SetFont(ui::MakeFont("Ms Sans Serif", -11));
    }
    m_page.Control<CMaskEdit>(controlId).SetMask(std::string(static_cast<std::size_t>(digits), '&'),
                                                 '0', CMaskEdit::kHex, "");
}

void UserPatternFields::Show(std::uint32_t value) {
    m_value = value;
    Write(true, true);
}

void UserPatternFields::Write(bool hex, bool binary) {
    m_bWriting = true;
    if (hex) {
        char text[16];
        std::snprintf(text, sizeof text, "%08X", m_value);
        m_page.Control<CMaskEdit>(m_hexId).SetDisplayText(text);
        m_page.SetDlgItemText(m_hexId, text);
    }
    if (binary) {
        const std::string bits = BinaryPatternText(m_value);
        m_page.Control<CMaskEdit>(m_binaryId).SetDisplayText(bits);
        m_page.SetDlgItemText(m_binaryId, bits);
    }
    m_bWriting = false;
}

std::optional<std::uint32_t> UserPatternFields::OnTyped(int controlId) {
    if (m_bWriting || !IsField(controlId)) {
        return std::nullopt;
    }
    std::string text = m_page.GetDlgItemText(controlId);
    const bool binary = controlId == m_binaryId;
    if (binary) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    }
    m_value = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, binary ? 2 : 16));
    Write(binary, !binary);
    return m_value;
}

void UserPatternFields::CloseKeyboard(CWnd* focusTarget) {
    CTravik200App* app = AfxGetTravikApp();
    const int displayed = app != nullptr ? app->GetDisplayedKeyboard() : 0;
    if (displayed == 0) {
        return;
    }
    if (focusTarget != nullptr) {
        focusTarget->SetFocus();
    }
    app->DestroyKeyboard(displayed);
}

bool UserPatternFields::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other,
                                      BYTE half) const {
    CTravik200App* app = AfxGetTravikApp();
    const bool extra = controlId == m_extraHexId && controlId >= 0;
    if ((!IsField(controlId) && !extra) || app == nullptr) {
        return false;
    }
    const int displayed = app->GetDisplayedKeyboard();
    if (gained) {
        const bool binary = controlId == m_binaryId;
        const int kind =
            binary ? user_pattern_fields::kKeypadBinary : user_pattern_fields::kKeypadHex;
        if ((displayed & kind) == 0) {
            if (displayed != 0) {
                app->DestroyKeyboard(displayed);
            }
            RECT main{};
            if (CTravik200Dlg* window = app->MainWindow()) {
                window->GetWindowRect(&main);
            }
            const bool upper = half != 2;
            const int x = main.left + (binary ? 200 : 100);
            const int y = main.top + (binary ? (upper ? 50 : 300) : (upper ? 0 : 250));
            app->CreateKeyboard(kind, x, y, 1);
        }
        return false;
    }
    const bool toField =
        other.sameDialog && (other.controlId == controlId || (!extra && IsField(other.controlId)));
    if (toField || !other.sameThread || other.none) {
        return false;
    }
    const bool destroyed = displayed != 0 && app->DestroyKeyboard(displayed) == 1;
    return destroyed || !other.keyboard;
}

} // namespace panels
