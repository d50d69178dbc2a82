#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

// The cursors put on, oldest first; the toolkit is given only the newest, as one entry of its own.
std::vector<std::pair<CursorToken, Qt::CursorShape>> g_cursors;
CursorToken g_lastToken = 0;
bool g_cursorApplied = false;

void ApplyCursor() {
    if (qApp == nullptr) {
        g_cursorApplied = false;
        return;
    }
    if (g_cursors.empty()) {
        if (g_cursorApplied) {
            g_cursorApplied = false;
            QGuiApplication::restoreOverrideCursor();
        }
        return;
    }
    const Qt::CursorShape shape = g_cursors.back().second;
    if (!g_cursorApplied) {
        g_cursorApplied = true;
        QGuiApplication::setOverrideCursor(shape);
    } else if (const QCursor* shown = QGuiApplication::overrideCursor();
               shown == nullptr || shown->shape() != shape) {
        QGuiApplication::changeOverrideCursor(shape);
    }
}

// The wait cursors of BeginWaitCursor, newest last.
std::vector<CursorToken> g_waitCursors;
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

CursorToken PutOnCursor(CursorShape shape) {
    const CursorToken token = ++ui_services::g_lastToken;
    ui_services::g_cursors.emplace_back(token, shape == CursorShape::Help ? Qt::WhatsThisCursor
                                                                          : Qt::WaitCursor);
    ui_services::ApplyCursor();
    return token;
}

void TakeOffCursor(CursorToken token) {
    auto& cursors = ui_services::g_cursors;
    const auto it = std::find_if(cursors.begin(), cursors.end(),
                                 [token](const auto& cursor) { return cursor.first == token; });
    if (token == 0 || it == cursors.end()) {
        return;
    }
    cursors.erase(it);
    ui_services::ApplyCursor();
}

void BeginWaitCursor() {
    ui_services::g_waitCursors.push_back(PutOnCursor(CursorShape::Wait));
}

void EndWaitCursor() {
    if (ui_services::g_waitCursors.empty()) {
        return;
    }
    const CursorToken token = ui_services::g_waitCursors.back();
    ui_services::g_waitCursors.pop_back();
    TakeOffCursor(token);
}

void EndAppWaitCursor() {
    while (!ui_services::g_waitCursors.empty()) {
        EndWaitCursor();
    }
}

int WaitCursorDepth() {
    return static_cast<int>(ui_services::g_waitCursors.size());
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
