/*
 * Clicks are sent to the QWindow of a control's top-level window, at the control's point mapped
 * into that window, and Qt picks the receiver. A true answer thus means that the click was sent,
 * not that the control got it. The coverage check sends nothing: it asks which child lies at each
 * control's centre, and NothingCovers turns the resulting list into a test result.
 */
#include "tests/support/ScreenClicks.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace screen_clicks {

QWidget* ControlWidget(CDialog& dialog, int controlId) {
    CWnd* control = dialog.GetDlgItem(controlId);
    return control != nullptr ? control->Widget() : nullptr;
}

// The window that takes the event and the point in its coordinates; null when not shown.
QWindow* WindowAt(QWidget* widget, QPoint local, QPoint& inWindow) {
    if (widget == nullptr || !widget->isVisible()) {
        return nullptr;
    }
    QWidget* top = widget->window();
    // A top-level widget has no window handle until its native window is created, so null is a
    // normal answer here.
    QWindow* window = top->windowHandle();
    if (window == nullptr) {
        return nullptr;
    }
    inWindow = widget->mapTo(top, local);
    return window;
}

// Gives the class name, then the control id if there is one, then the nearest dialog, searched
// from the widget itself upwards: "QPushButton control 5 of dialog 100".
std::string Describe(const QWidget* widget) {
    if (widget == nullptr) {
        return "nothing";
    }
    std::string text = widget->metaObject()->className();
    const QVariant id = widget->property("suiCtrlId");
    if (id.isValid()) {
        text += " control " + std::to_string(id.toInt());
    }
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant dialog = w->property("suiDialogId");
        if (dialog.isValid()) {
            text += " of dialog " + std::to_string(dialog.toInt());
            break;
        }
    }
    return text;
}

} // namespace screen_clicks

namespace sui::test {

bool ClickOnScreenAt(QWidget* widget, int x, int y) {
    QPoint at;
    QWindow* window = screen_clicks::WindowAt(widget, QPoint(x, y), at);
    if (window == nullptr) {
        return false;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool ClickOnScreen(CDialog& dialog, int controlId) {
    QWidget* widget = screen_clicks::ControlWidget(dialog, controlId);
    return widget != nullptr && ClickOnScreenAt(widget, widget->width() / 2, widget->height() / 2);
}

bool DoubleClickOnScreen(CDialog& dialog, int controlId) {
    QWidget* widget = screen_clicks::ControlWidget(dialog, controlId);
    QPoint at;
    // The centre is worked out before WindowAt can test for null, so a missing widget has to be
    // caught here as well.
    QWindow* window =
        screen_clicks::WindowAt(widget, widget ? widget->rect().center() : QPoint(), at);
    if (window == nullptr) {
        return false;
    }
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

std::vector<std::string> CoveredControls(CDialog& dialog) {
    std::vector<std::string> covered;
    QWidget* root = dialog.Widget();
    if (root == nullptr) {
        return covered;
    }
    for (QWidget* control : root->findChildren<QWidget*>()) {
        // The search goes through all levels, so it also meets the inner parts of controls; those
        // without a control id are skipped.
        if (!control->property("suiCtrlId").isValid() || !ui::test::TakesClicks(control)) {
            continue;
        }
        QWidget* top = control->window();
        const QPoint centre = control->mapTo(top, control->rect().center());
        QWidget* hit = top->childAt(centre);
        // A hit on a child of the control, such as the viewport of a list, counts as reaching it.
        // With no child at the point the hit is null, which is reported as lying under "nothing".
        if (hit == control || control->isAncestorOf(hit)) {
            continue;
        }
        covered.push_back(screen_clicks::Describe(control) + " at (" + std::to_string(centre.x()) +
                          ", " + std::to_string(centre.y()) + ") lies under " +
                          screen_clicks::Describe(hit));
    }
    return covered;
}

::testing::AssertionResult NothingCovers(CDialog& dialog) {
    // A dialog that is not on the screen takes no clicks at all: nothing to check there.
    if (dialog.Widget() == nullptr || !dialog.Widget()->isVisible()) {
        // A failure rather than a pass: otherwise a dialog that was never shown would look as if
        // its controls had been checked.
        return ::testing::AssertionFailure() << "dialog " << dialog.TemplateId() << " is not shown";
    }
    const std::vector<std::string> covered = CoveredControls(dialog);
    if (covered.empty()) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << covered.size() << " control(s) a click at their centre does not reach:";
    for (const std::string& line : covered) {
        failure << "\n  " << line;
    }
    return failure;
}

} // namespace sui::test
