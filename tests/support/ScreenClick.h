#pragma once
// A click as the user gives it: mouse press and release at a control's centre, sent to the
// top-level window, which hands them to whatever lies at that point. A control covered by
// another never sees such a click.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace test_support {

// False when the control does not exist, is not visible, or another widget lies over its centre
// (the click then went there).
inline bool ClickOnScreen(CDialog& dialog, int controlId) {
    CWnd* control = dialog.GetDlgItem(controlId);
    QWidget* widget = control != nullptr ? control->Widget() : nullptr;
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, widget->rect().center());
    QWidget* hit = top->childAt(at);
    const bool reaches = hit == widget || (hit != nullptr && widget->isAncestorOf(hit));
    QWindow* window = top->windowHandle();
    if (window == nullptr) {
        return false;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    ui::test::PumpEvents();
    return reaches;
}

} // namespace test_support
