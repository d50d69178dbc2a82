/*
 * Drives the Qt event queue for work running on the GUI thread; without an application object
 * nothing is dispatched.
 */
#include "platform/ui/MessagePump.h"

#include "platform/ui/Wnd.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QWidget>

namespace ui {

void PumpPendingMessages() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool RunMessageLoopUntil(const std::function<bool()>& done) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return done();
    }
    // The wait ends after 50 ms even without an event, so a condition that changes silently is
    // still noticed.
    while (!done() && !app->closingDown()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

void ActivateWindow(CWnd& window) {
    if (QWidget* widget = window.Widget()) {
        widget->activateWindow();
        widget->raise();
    }
}

} // namespace ui
