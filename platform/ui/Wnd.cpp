/*
 * Maps the window calls that dialogs make onto the Qt widget in m_hWnd. A CWnd without a widget is
 * allowed: setters then do nothing and getters answer FALSE, 0, -1 or an empty value. Control id,
 * help id and runtime class name live as dynamic properties on the widget itself, so the free
 * functions in ui can read them from a bare QWidget. Text crosses this border as UTF-8, through
 * ToQ and FromQ. Messages go to the dialog that DialogOf finds for the widget.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/Internal.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QWidget>

namespace ui {

QString ToQ(const std::string& text) {
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQ(const QString& text) {
    return text.toUtf8().toStdString();
}

int ControlIdOf(const QWidget* widget) {
    if (!widget) {
        return -1;
    }
    const QVariant id = widget->property(kCtrlIdProperty);
    // -1 stands for both no widget and no id set, so an id of -1 cannot be told from none.
    return id.isValid() ? id.toInt() : -1;
}

DWORD HelpIdOf(const QWidget* widget) {
    if (!widget) {
        return 0;
    }
    const QVariant id = widget->property(kHelpIdProperty);
    return id.isValid() ? static_cast<DWORD>(id.toUInt()) : 0;
}

} // namespace ui

int CWnd::GetDlgCtrlID() const {
    return ui::ControlIdOf(m_hWnd);
}

void CWnd::SetDlgCtrlID(int id) {
    if (m_hWnd) {
        m_hWnd->setProperty(ui::kCtrlIdProperty, id);
    }
}

BOOL CWnd::ShowWindow(int command) {
    if (!m_hWnd) {
        return FALSE;
    }
    // Reads the widget's own hidden flag, not what is on screen: a control that is not hidden
    // itself counts as shown even while its parent is hidden.
    const BOOL was = m_hWnd->isHidden() ? FALSE : TRUE;
    if (command == SW_HIDE) {
        m_hWnd->hide();
    } else {
        // Every command but SW_HIDE ends here.
        m_hWnd->show();
        if (m_hWnd->isWindow()) {
            m_hWnd->activateWindow();
        }
    }
    return was;
}

BOOL CWnd::IsWindowVisible() const {
    return m_hWnd && m_hWnd->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::HasVisibleStyle() const {
    return m_hWnd && !m_hWnd->isHidden() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd) {
        return FALSE;
    }
    // The answer is the state before the call, and TRUE means it was disabled. Qt also reports a
    // control as disabled while its parent is, whatever its own setting.
    const BOOL wasDisabled = m_hWnd->isEnabled() ? FALSE : TRUE;
    m_hWnd->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_hWnd && m_hWnd->isEnabled() ? TRUE : FALSE;
}

void CWnd::SetWindowText(const std::string& text) {
    if (!m_hWnd) {
        return;
    }
    const QString q = ui::ToQ(text);
    if (auto* button = dynamic_cast<ui::TvkButtonWidget*>(m_hWnd)) {
        button->caption = q;
        // The caption is a plain field, so the repaint has to be asked for.
        button->update();
    } else if (auto* label = dynamic_cast<ui::TvkLabelWidget*>(m_hWnd)) {
        label->caption = q;
        label->update();
    } else if (m_hWnd->metaObject()->indexOfProperty("text") >= 0 &&
               !dynamic_cast<QComboBox*>(m_hWnd)) {
        // Only a declared property gets here. On an undeclared name setProperty would just add a
        // dynamic property and the widget would show no change.
        m_hWnd->setProperty("text", q);
    } else {
        m_hWnd->setWindowTitle(q);
    }
}

std::string CWnd::GetWindowText() const {
    if (!m_hWnd) {
        return {};
    }
    if (auto* button = dynamic_cast<ui::TvkButtonWidget*>(m_hWnd)) {
        return ui::FromQ(button->caption);
    }
    if (auto* label = dynamic_cast<ui::TvkLabelWidget*>(m_hWnd)) {
        return ui::FromQ(label->caption);
    }
    if (auto* combo = dynamic_cast<QComboBox*>(m_hWnd)) {
        return ui::FromQ(combo->currentText());
    }
    if (m_hWnd->metaObject()->indexOfProperty("text") >= 0) {
        return ui::FromQ(m_hWnd->property("text").toString());
    }
    return ui::FromQ(m_hWnd->windowTitle());
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (!rect) {
        return;
    }
    *rect = RECT{};
    if (!m_hWnd) {
        return;
    }
    const QPoint topLeft = m_hWnd->mapToGlobal(QPoint(0, 0));
    rect->left = topLeft.x();
    rect->top = topLeft.y();
    // Right and bottom lie one past the last pixel, as PtInRect expects: a widget 80 wide at x 100
    // gives left 100 and right 180, so Width() is 80. QRect::right() would give 179.
    rect->right = topLeft.x() + m_hWnd->width();
    rect->bottom = topLeft.y() + m_hWnd->height();
}

void CWnd::GetClientRect(RECT* rect) const {
    if (!rect) {
        return;
    }
    *rect = RECT{};
    if (m_hWnd) {
        // Left and top stay 0, since the rectangle is in the widget's own coordinates.
        rect->right = m_hWnd->width();
        rect->bottom = m_hWnd->height();
    }
}

void CWnd::MoveWindow(int x, int y, int width, int height) {
    if (m_hWnd) {
        // For a child, x and y count from its parent, unlike the screen coordinates GetWindowRect
        // returns.
        m_hWnd->setGeometry(x, y, width, height);
    }
}

void CWnd::SetFocus() {
    if (!m_hWnd) {
        return;
    }
    if (QWidget* window = m_hWnd->window(); window && window->isVisible()) {
        // Qt gives a widget the keyboard only while its window is active, hence the activation
        // before setFocus.
        window->activateWindow();
    }
    m_hWnd->setFocus(Qt::OtherFocusReason);
}

BOOL CWnd::HasFocus() const {
    return m_hWnd && m_hWnd->hasFocus() ? TRUE : FALSE;
}

void CWnd::Invalidate() {
    if (m_hWnd) {
        m_hWnd->update();
    }
}

void CWnd::SetFont(const QFont& font) {
    if (m_hWnd) {
        m_hWnd->setFont(font);
    }
}

void CWnd::SetWindowContextHelpId(DWORD id) {
    if (m_hWnd) {
        // Stored unsigned, as HelpIdOf reads it back, so ids with the top bit set survive.
        m_hWnd->setProperty(ui::kHelpIdProperty, static_cast<uint>(id));
    }
}

DWORD CWnd::GetWindowContextHelpId() const {
    return ui::HelpIdOf(m_hWnd);
}

void CWnd::SetRuntimeClassName(const char* name) {
    if (m_hWnd) {
        m_hWnd->setProperty(ui::kClassProperty, QString::fromUtf8(name ? name : ""));
    }
}

namespace ui {

std::string ClassNameOf(const QWidget* widget) {
    if (widget == nullptr) {
        return {};
    }
    const QVariant name = widget->property(kClassProperty);
    if (name.isValid()) {
        return FromQ(name.toString());
    }
    // The class a template control of that kind has.
    if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
        return "CEdit";
    }
    if (qobject_cast<const QComboBox*>(widget) != nullptr) {
        return "CComboBox";
    }
    if (qobject_cast<const QAbstractSlider*>(widget) != nullptr) {
        return "CSliderCtrl";
    }
    // Comes before the QAbstractButton test, so that a widget matching both gets the narrower
    // name.
    if (dynamic_cast<const TvkButtonWidget*>(widget) != nullptr) {
        return "CTvkBttn";
    }
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
        return "CButton";
    }
    return "CWnd";
}

} // namespace ui

std::string CWnd::GetRuntimeClassName() const {
    if (!m_hWnd) {
        return {};
    }
    const QVariant name = m_hWnd->property(ui::kClassProperty);
    return name.isValid() ? ui::FromQ(name.toString()) : ui::ClassNameOf(m_hWnd);
}

CDialog* CWnd::GetOwnerDialog() const {
    ui::DialogWidget* dialog = ui::DialogOf(m_hWnd);
    return dialog ? dialog->Owner() : nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    ui::DialogWidget* dialog = ui::DialogOf(m_hWnd);
    // The handler's result is returned directly; 0 can also mean that no dialog was found.
    return dialog ? ui::DispatchMessageTo(dialog->Owner(), message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ui::DialogWidget::PostTo(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}
