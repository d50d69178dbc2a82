#include "src/controls/EditLine.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "src/controls/PopupKeyboard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace edit_line {

using D = CEditLine;
using ui::Ctl;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Edit", 0, false, {147, 1, 224, 21}},
    {D::IDC_TEXT, Ctl::Edit, "", 0, false, {11, 25, 497, 17}},
    {D::IDC_OK, Ctl::TvkButton, "OK", 0, false, {218, 49, 41, 21}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {260, 49, 41, 21}},
};

constexpr ui::DialogTemplate kTemplate{
    D::IDD, 520, 70, kControls, ui::DlgKind::Popup, ui::dlgstyle::kDragByBody};

// Calls `onPress` when the watched field is pressed with the left button.
class LeftPressFilter : public QObject {
public:
    explicit LeftPressFilter(std::function<void()> onPress) : m_onPress(std::move(onPress)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_onPress();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onPress;
};

} // namespace edit_line

CEditLine::CEditLine(CWnd* parent) : CDialog(edit_line::kTemplate, parent) {
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { OnCancelButton(); });
}

CEditLine::~CEditLine() = default;

BOOL CEditLine::OnInitDialog() {
    CDialog::OnInitDialog();
    CEdit& edit = Control<CEdit>(IDC_TEXT);
    if (!m_strText.empty()) {
        edit.SetWindowText(m_strText);
    }
    edit.SetFont(ui::StandardFont());
    m_pressFilter = std::make_unique<edit_line::LeftPressFilter>([this] { ShowKeyboard(); });
    edit.Widget()->installEventFilter(m_pressFilter.get());
    return TRUE;
}

void CEditLine::OnShowWindow(BOOL show) {
    if (show && GetParentWnd()) {
        CenterWindow();
    }
}

void CEditLine::OnOK() {
    SetFocus();
}

void CEditLine::OnOkButton() {
    const std::string text = GetDlgItemText(IDC_TEXT);
    if (text.empty()) {
        return;
    }
    m_strText = text;
    DestroyDisplayedKeyboard();
    EndDialog(IDOK);
}

void CEditLine::OnCancelButton() {
    DestroyDisplayedKeyboard();
    EndDialog(IDCANCEL);
}

void CEditLine::ShowKeyboard() {
    if (KB_GetDisplayedKeyboard() == kKeyboardKind) {
        return;
    }
    DestroyDisplayedKeyboard();
    RECT rect;
    GetWindowRect(&rect);
    CreateAppKeyboard(kKeyboardKind, rect.left, rect.bottom, 1);
}

void CEditLine::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (controlId == IDC_TEXT) {
        if (gained) {
            ShowKeyboard();
        } else if (other.sameThread && other.sameDialog) {
            DestroyDisplayedKeyboard();
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
