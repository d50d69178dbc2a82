#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTranslator>

#include <clocale>
#include <memory>
#include <optional>

namespace ui {

namespace ui_services {

const QEvent::Type kWorkEvent = static_cast<QEvent::Type>(QEvent::User + 102);

class WorkEvent : public QEvent {
public:
    explicit WorkEvent(std::function<void()> work) : QEvent(kWorkEvent), work(std::move(work)) {}
    // A wait of the GUI thread keeps a copy until it is over.
    WorkEvent* clone() const override { return new WorkEvent(*this); }
    std::function<void()> work;
};

// Lives on the GUI thread and runs the work posted to it.
class WorkReceiver : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == kWorkEvent) {
            if (auto& work = static_cast<WorkEvent*>(e)->work) {
                work();
            }
            return true;
        }
        return QObject::event(e);
    }
};

WorkReceiver* Receiver() {
    // Created on the GUI thread by the first caller there (EnsureApp makes sure of it).
    static WorkReceiver* receiver = [] {
        auto* r = new WorkReceiver;
        r->moveToThread(qApp->thread());
        return r;
    }();
    return receiver;
}

int g_waitDepth = 0;
std::optional<POINT> g_cursorOverride;
ControlObserver g_observer;

} // namespace ui_services

void PostToGui(std::function<void()> work) {
    QCoreApplication::postEvent(ui_services::Receiver(),
                                new ui_services::WorkEvent(std::move(work)));
}

bool IsGuiThread() {
    return qApp && QThread::currentThread() == qApp->thread();
}

void BeginWaitCursor() {
    ++ui_services::g_waitDepth;
    if (qApp) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void EndWaitCursor() {
    if (ui_services::g_waitDepth == 0) {
        return;
    }
    --ui_services::g_waitDepth;
    if (qApp) {
        QApplication::restoreOverrideCursor();
    }
}

void EndAppWaitCursor() {
    while (ui_services::g_waitDepth > 0) {
        EndWaitCursor();
    }
}

int WaitCursorDepth() {
    return ui_services::g_waitDepth;
}

POINT GetCursorPos() {
    if (ui_services::g_cursorOverride) {
        return *ui_services::g_cursorOverride;
    }
    const QPoint p = QCursor::pos();
    return POINT{p.x(), p.y()};
}

void SetCursorPosOverride(const POINT* position) {
    if (position) {
        ui_services::g_cursorOverride = *position;
    } else {
        ui_services::g_cursorOverride.reset();
    }
}

void SetControlObserver(ControlObserver observer) {
    ui_services::g_observer = std::move(observer);
}

void NotifyControlObserver(const ControlNotice& notice) {
    if (ui_services::g_observer) {
        ui_services::g_observer(notice);
    }
}

bool InstallQtTranslations() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return true;
}

void InitGuiServices() {
    // The application object has given the C library the environment's locale. The program's
    // own number texts (reports, rates, settings, points read back) are written and read with
    // '.' as decimal separator, as they are taken apart by that character: the numbers keep the
    // "C" notation. Texts shown in the system's format take it from platform/base/NumberFormat.
    std::setlocale(LC_NUMERIC, "C");
    ui_services::Receiver();
}

} // namespace ui
