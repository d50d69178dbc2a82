/*
 * Holds the remembered widget through a QPointer, which turns null when the widget is destroyed.
 */
#include "platform/ui/Focus.h"

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace ui {

struct FocusMemo::Guard {
    QPointer<QWidget> window;
};

FocusMemo::FocusMemo() : m_guard(std::make_unique<Guard>()) {}
FocusMemo::~FocusMemo() = default;

void FocusMemo::Remember() {
    m_guard->window = QApplication::focusWidget();
}

void FocusMemo::Restore() {
    // Emptied before the focus moves, so a Remember made during SetFocus is not lost.
    QPointer<QWidget> window = std::exchange(m_guard->window, nullptr);
    if (window != nullptr && !window->hasFocus()) {
        CWnd(window.data()).SetFocus();
    }
}

} // namespace ui
