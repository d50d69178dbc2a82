#include "platform/ui/WaitPump.h"

#include "platform/base/InteractiveThread.h"
#include "platform/ui/Internal.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace ui {

namespace wait_pump {

const QEvent::Type kRelease = static_cast<QEvent::Type>(QEvent::User + 103);
constexpr const char* kKeepsTimers = "suiTimersRunDuringWaits";

// Where a pointer event was, read when it came. The toolkit's pointer events share their point
// with the device's running state, which the next event of the device overwrites: a held event
// would otherwise be delivered at the place of the last one that came after it.
struct Place {
    QPointF local;
    QPointF scene;
    QPointF global;
};

// A held event for its receiver, or held work. A mouse event keeps the control that lay under the
// pointer when it came: what the operator saw there while the window was drawn during the wait,
// and whether that control, as it was drawn, could take a click (shown, enabled, not greyed).
struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    std::function<void()> work;
    QPointer<QWidget> target;
    bool aimed = false;
    bool couldTake = false;
    bool placed = false;
    Place place;
};

bool IsPointer(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
           type == QEvent::Wheel;
}

Place PlaceOf(const QEvent* e) {
    const auto* pointer = static_cast<const QSinglePointEvent*>(e);
    return {pointer->position(), pointer->scenePosition(), pointer->globalPosition()};
}

// The held pointer event made anew at its own place, just before it is delivered.
std::unique_ptr<QEvent> AtItsPlace(const QEvent* e, const Place& at) {
    if (e->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<const QWheelEvent*>(e);
        auto made = std::make_unique<QWheelEvent>(
            at.local, at.global, wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
            wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
            wheel->pointingDevice());
        made->setTimestamp(wheel->timestamp());
        return made;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(e);
    auto made = std::make_unique<QMouseEvent>(mouse->type(), at.local, at.scene, at.global,
                                              mouse->button(), mouse->buttons(), mouse->modifiers(),
                                              mouse->pointingDevice());
    made->setTimestamp(mouse->timestamp());
    return made;
}

bool IsMouse(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// The widget of a top-level window.
QWidget* WidgetOfWindow(QObject* receiver) {
    auto* window = qobject_cast<QWindow*>(receiver);
    if (window == nullptr) {
        return nullptr;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            return top;
        }
    }
    return nullptr;
}

// The control that lies under a point of a window now. A point outside the window (a click
// beside an open drop-down list or menu, which has the pointer) is the window's own: it closes
// that list while the list is still open.
QWidget* ControlUnder(QObject* receiver, QPointF local) {
    QWidget* top = WidgetOfWindow(receiver);
    if (top == nullptr || !top->isVisible()) {
        return nullptr;
    }
    QWidget* child = top->childAt(local.toPoint());
    return child != nullptr ? child : top;
}

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// A window that a modal box blocks drops the input it is handed.
bool BlockedByModal(QObject* receiver) {
    auto* window = qobject_cast<QWindow*>(receiver);
    QWindow* modal = QGuiApplication::modalWindow();
    if (window == nullptr || modal == nullptr) {
        return false;
    }
    for (QWindow* w = window; w != nullptr;
         w = w->transientParent() ? w->transientParent() : w->parent()) {
        if (w == modal) {
            return false;
        }
    }
    return true;
}

// The program's timers (the windows' SetTimer and single-shot calls); the toolkit's own timers
// that lay out and draw widgets go on.
bool IsProgramTimer(QObject* receiver) {
    if (receiver->inherits("QTimer")) {
        const QObject* owner = receiver->parent();
        return owner == nullptr || !owner->property(kKeepsTimers).toBool();
    }
    return std::strcmp(receiver->metaObject()->className(), "QSingleShotTimer") == 0;
}

// Holds, between the start of a wait and the GUI thread's return to its event loop, what would
// otherwise run inside the wait; a release posted at the wait's end delivers it there, one event
// per pass, so that what comes meanwhile queues behind it.
class Holder final : public QObject {
public:
    void Begin() {
        ++m_waits;
        m_holding = true;
        // One cursor from the first wait on until everything held has run: the waits of one
        // request follow each other (slices, the send lane, the reply) and the cursor stays.
        if (m_cursor == 0) {
            m_cursor = PutOnCursor(CursorShape::Wait);
        }
    }

    void Pump() {
        // The window system's input is taken in too, and held by the filter in the order it
        // came: left queued with the window system, a click made during the wait would reach
        // its window only after the wait, when a box opened by what waited may block it, and
        // the toolkit drops input for a blocked window before any filter sees it.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    void End() {
        if (--m_waits == 0) {
            PostRelease();
        }
    }

    std::size_t HeldCount() const { return m_held.size() + m_parked.size(); }

    bool HoldWork(std::function<void()> work) {
        // Only inside a wait. Once it is over, what it held is delivered from the event loop, and
        // the focus change a delivered click makes runs its handlers at once: held until the rest
        // had been delivered, they would come after the keys typed into the field after the click.
        if (m_waits == 0) {
            return false;
        }
        m_held.push_back({nullptr, nullptr, std::move(work)});
        return true;
    }

    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::WindowUnblocked && !m_parked.empty()) {
            Unpark(receiver);
        }
        if (!m_holding || e == m_releasing || receiver == this || !Holds(receiver, e)) {
            return false;
        }
        if (e->type() == QEvent::Timer) {
            // A timer that fires again while held is one tick, as a window's timer message is.
            const int id = static_cast<QTimerEvent*>(e)->timerId();
            for (const Held& held : m_held) {
                if (held.receiver == receiver && held.event &&
                    held.event->type() == QEvent::Timer &&
                    static_cast<QTimerEvent*>(held.event.get())->timerId() == id) {
                    return true;
                }
            }
        }
        Held held{receiver, std::unique_ptr<QEvent>(e->clone()), {}, {}, false};
        if (IsPointer(e->type())) {
            held.placed = true;
            held.place = PlaceOf(e);
        }
        // Only a press or a double click looks for its control (a walk over the program's
        // windows); the moves that come by the hundred while the pointer moves during a wait do
        // not.
        if (IsMouse(e->type()) && receiver->inherits("QWidgetWindow")) {
            held.aimed = true;
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
                held.target = ControlUnder(receiver, held.place.local);
                held.couldTake = TakesClickAsShown(held.target);
            }
        }
        m_held.push_back(std::move(held));
        return true;
    }

    bool event(QEvent* e) override {
        if (e->type() != kRelease) {
            return QObject::event(e);
        }
        m_releasePosted = false;
        // A wait under way keeps everything; its own end posts the next release.
        if (m_waits > 0) {
            return true;
        }
        if (m_held.empty()) {
            m_holding = false;
            // The rest of a dropped click that comes from now on is no longer held: its release
            // reaches the window as any other does, and the next click held there is judged alone.
            // Kept, it would drop that click's release and leave its button down.
            m_droppedClickOf = nullptr;
            // Keys typed from now on go where the operator sees the focus.
            m_typingDropped = false;
            // Only the wait's own cursor: one that what the wait held put on (the help mode a held
            // click started) stays.
            TakeOffCursor(std::exchange(m_cursor, 0));
            return true;
        }
        Held next = std::move(m_held.front());
        m_held.pop_front();
        // Posted before the delivery, so a modal loop the delivered event opens goes on with
        // the rest.
        PostRelease();
        if (next.work) {
            next.work();
        } else if (m_typingDropped && Types(next)) {
            // Typed after a click that was dropped: meant for where that click would have put the
            // focus, which is gone or could not take it, not for the field the operator left.
            // Nowhere, then; the keypad's keys too.
            if (IsMouse(next.event->type())) {
                m_droppedClickOf = next.receiver.data(); // and the rest of the keypad's tap
            }
        } else if (next.receiver && IsInput(next.event->type()) && BlockedByModal(next.receiver)) {
            // A box opened after the wait (by what the wait was for) would swallow the click
            // made meanwhile: it is delivered once the box has gone.
            m_parked.push_back(std::move(next));
        } else if (next.receiver && !StillAimed(next)) {
            // The control the operator clicked went, or another one now lies under the pointer
            // (a page drawn while its records were read, then built anew): the click goes nowhere,
            // and neither does the rest of it.
        } else if (next.receiver) {
            if (next.placed) {
                next.event = AtItsPlace(next.event.get(), next.place);
            }
            m_releasing = next.event.get();
            QCoreApplication::sendEvent(next.receiver, next.event.get());
            m_releasing = nullptr;
        }
        return true;
    }

private:
    static bool Holds(QObject* receiver, QEvent* e) {
        const QEvent::Type type = e->type();
        if (type == QEvent::Timer) {
            return IsProgramTimer(receiver);
        }
        // Text that an input method commits goes to the focused field itself, not to its window.
        if (type == QEvent::InputMethod) {
            return true;
        }
        if (type >= QEvent::User && type <= QEvent::MaxUser) {
            return true;
        }
        // A key that a shortcut of a window takes runs that shortcut's handler after the wait.
        if (type == QEvent::Shortcut) {
            return true;
        }
        // What the window system delivers to a window; the toolkit passes it on to the widgets.
        return IsInput(type) && receiver->isWindowType();
    }

    // Whether a held mouse event still reaches the control that lay under the pointer when it
    // came, as the operator saw it. A press or double click is dropped when that control could
    // not take it then (disabled, or drawn greyed: it would have ignored the click, and a control
    // the wait's work brought to life must not act on it now), or when it is gone, replaced or
    // can no longer take it; so is what follows of that click in its window, up to its release.
    bool StillAimed(const Held& held) {
        if (!held.aimed) {
            return true;
        }
        const QEvent::Type type = held.event->type();
        QObject* window = held.receiver.data();
        const bool starts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!starts && m_droppedClickOf == window) {
            if (type == QEvent::MouseButtonRelease &&
                static_cast<const QMouseEvent*>(held.event.get())->buttons() == Qt::NoButton) {
                m_droppedClickOf = nullptr;
            }
            return false;
        }
        if (!starts) {
            return true;
        }
        QWidget* now = ControlUnder(window, held.place.local);
        if (held.couldTake && held.target && now == held.target.data() && TakesClickAsShown(now)) {
            if (m_droppedClickOf == window) {
                m_droppedClickOf = nullptr;
            }
            // A click that is delivered puts the focus where the operator aimed: what is typed
            // after it goes there.
            m_typingDropped = false;
            return true;
        }
        m_droppedClickOf = window;
        m_typingDropped = true;
        return false;
    }

    // What types into the focused field: keys, a shortcut they make, an input method's text, and a
    // tap on a key of the on-screen keypad.
    static bool Types(const Held& held) {
        if (!held.event) {
            return false;
        }
        switch (held.event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return KB_IsKeyboard(WidgetOfWindow(held.receiver.data())) != FALSE;
        default:
            return false;
        }
    }

    // The window's input parked while a modal box blocked it goes first, in the order it came.
    void Unpark(QObject* window) {
        std::deque<Held> back;
        std::deque<Held> kept;
        for (Held& held : m_parked) {
            (held.receiver == window || !held.receiver ? back : kept).push_back(std::move(held));
        }
        m_parked = std::move(kept);
        m_held.insert(m_held.begin(), std::make_move_iterator(back.begin()),
                      std::make_move_iterator(back.end()));
        m_holding = true;
        PostRelease();
    }

    void PostRelease() {
        if (!m_releasePosted) {
            m_releasePosted = true;
            QCoreApplication::postEvent(this, new QEvent(kRelease));
        }
    }

    std::deque<Held> m_held;
    std::deque<Held> m_parked;
    bool m_holding = false;
    CursorToken m_cursor = 0;
    bool m_releasePosted = false;
    int m_waits = 0;
    QEvent* m_releasing = nullptr;
    // The window whose held click is being dropped, until that click's release.
    QPointer<QObject> m_droppedClickOf;
    // A held click was dropped: what is typed after it, until a held click is delivered or the
    // held input is over, goes nowhere.
    bool m_typingDropped = false;
};

Holder* g_holder = nullptr;

void OnWait(platform::WaitPumpStep step) {
    Holder* holder = g_holder;
    if (holder == nullptr || QCoreApplication::instance() == nullptr ||
        QCoreApplication::closingDown()) {
        return;
    }
    switch (step) {
    case platform::WaitPumpStep::Begin:
        holder->Begin();
        break;
    case platform::WaitPumpStep::Pump:
        holder->Pump();
        break;
    case platform::WaitPumpStep::End:
        holder->End();
        break;
    }
}

} // namespace wait_pump

void InstallWaitPump() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    if (wait_pump::g_holder == nullptr) {
        wait_pump::g_holder = new wait_pump::Holder;
        // Gone with the application; no wait draws after it.
        wait_pump::g_holder->setParent(app);
        QObject::connect(app, &QObject::destroyed, [] {
            wait_pump::g_holder = nullptr;
            platform::SetWaitPumpHook(nullptr);
        });
        app->installEventFilter(wait_pump::g_holder);
    }
    platform::SetWaitPumpHook(&wait_pump::OnWait);
}

void KeepTimersDuringWaits(CWnd& window) {
    if (QWidget* widget = window.Widget()) {
        widget->setProperty(wait_pump::kKeepsTimers, true);
    }
}

std::size_t HeldEventCount() {
    return wait_pump::g_holder != nullptr ? wait_pump::g_holder->HeldCount() : 0;
}

bool HoldUntilWaitEnds(std::function<void()> work) {
    return wait_pump::g_holder != nullptr && wait_pump::g_holder->HoldWork(std::move(work));
}

} // namespace ui
