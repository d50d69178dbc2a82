#include "platform/base/Clock.h"
#include "platform/ui/Color.h"
#include "platform/ui/Internal.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WaitPump.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <mutex>
#include <set>

namespace ui {

namespace dialog_widget {

int g_dispatchDepth = 0;

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}
std::set<const QWidget*>& Registry() {
    static std::set<const QWidget*> live;
    return live;
}

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 101);

class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(kPostedMessage), message(message), wParam(wParam), lParam(lParam) {}
    // A wait of the GUI thread keeps a copy until it is over.
    PostedMessageEvent* clone() const override { return new PostedMessageEvent(*this); }
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

FocusPeer PeerOf(QWidget* other, const DialogWidget* self) {
    FocusPeer peer;
    if (!other) {
        return peer;
    }
    peer.none = false;
    peer.widget = other;
    peer.keyboard = KB_IsKeyboard(other->window()) != FALSE;
    peer.sameThread = !peer.keyboard;
    peer.controlId = ControlIdOf(other);
    peer.helpId = HelpIdOf(other);
    peer.parentHelpId = HelpIdOf(other->parentWidget());
    if (const DialogWidget* dialog = DialogOf(other)) {
        peer.dialogId = dialog->property(kDialogIdProperty).toInt();
        peer.sameDialog = dialog == self;
    }
    return peer;
}

void ConnectFocusSignalOnce() {
    static bool connected = false;
    if (connected || !qApp) {
        return;
    }
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        // Noted at once (it runs nothing of the program): the window's own memory of where the
        // operator was.
        if (now != nullptr) {
            if (auto* top = dynamic_cast<DialogWidget*>(now->window())) {
                top->NoteFocus(now);
            }
        }
        QPointer<QWidget> oldGuard(old);
        QPointer<QWidget> nowGuard(now);
        auto deliver = [oldGuard, nowGuard] {
            if (oldGuard && ControlIdOf(oldGuard) != -1) {
                if (DialogWidget* dialog = DialogOf(oldGuard)) {
                    dialog->FocusChanged(oldGuard, false, nowGuard);
                }
            }
            if (nowGuard && ControlIdOf(nowGuard) != -1) {
                if (DialogWidget* dialog = DialogOf(nowGuard)) {
                    dialog->FocusChanged(nowGuard, true, oldGuard);
                }
            }
        };
        // A focus change the window system makes while the window's thread waits (another
        // window activated) runs its handlers after the wait: they open and close keyboards and
        // rewrite fields, which must not happen in the middle of the code that waits.
        if (!HoldUntilWaitEnds(deliver)) {
            deliver();
        }
    });
}

// A window system that insists on its own size answers each size taken back with the same size
// again: a few tries in a row within a spell, then the window keeps what it is given.
constexpr int kMostSizesTakenBack = 3;
constexpr std::uint64_t kTakeBackSpellMs = 1000;

} // namespace dialog_widget

DispatchScope::DispatchScope() {
    ++dialog_widget::g_dispatchDepth;
}
DispatchScope::~DispatchScope() {
    --dialog_widget::g_dispatchDepth;
}
bool DispatchScope::Active() {
    return dialog_widget::g_dispatchDepth > 0;
}

DialogWidget::DialogWidget(CDialog* owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_owner(owner) {
    {
        std::lock_guard guard(dialog_widget::RegistryLock());
        dialog_widget::Registry().insert(this);
    }
    dialog_widget::ConnectFocusSignalOnce();
}

DialogWidget::~DialogWidget() {
    std::lock_guard guard(dialog_widget::RegistryLock());
    dialog_widget::Registry().erase(this);
}

void DialogWidget::Detach() {
    m_owner = nullptr;
    for (auto& [id, slot] : m_timers) {
        slot.timer->stop();
        slot.timer->deleteLater();
    }
    m_timers.clear();
    std::lock_guard guard(dialog_widget::RegistryLock());
    dialog_widget::Registry().erase(this);
}

bool DialogWidget::PostTo(QWidget* window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard guard(dialog_widget::RegistryLock());
    if (window && dialog_widget::Registry().count(window) == 0 && IsGuiThread()) {
        // A control posts to its dialog. The handle may be stale: compare pointers only.
        QWidget* holder = nullptr;
        for (const QWidget* dialog : dialog_widget::Registry()) {
            if (dialog->findChildren<QWidget*>().contains(window)) {
                holder = const_cast<QWidget*>(dialog);
                break;
            }
        }
        window = holder;
    }
    if (!window || dialog_widget::Registry().count(window) == 0) {
        return false;
    }
    // postEvent is thread-safe; the registry lock keeps the window alive meanwhile.
    QCoreApplication::postEvent(window,
                                new dialog_widget::PostedMessageEvent(message, wParam, lParam));
    return true;
}

UINT DialogWidget::StartTimer(UINT id, UINT elapseMs) {
    StopTimer(id);
    TimerSlot slot;
    slot.timer = new QTimer(this);
    slot.timer->setSingleShot(true);
    slot.period = elapseMs;
    slot.due = platform::CurrentClock().NowMs() + elapseMs;
    QObject::connect(slot.timer, &QTimer::timeout, this, [this, id] { TimerFired(id); });
    m_timers[id] = slot;
    Arm(id);
    return id;
}

bool DialogWidget::StopTimer(UINT id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return false;
    }
    it->second.timer->stop();
    it->second.timer->deleteLater();
    m_timers.erase(it);
    return true;
}

void DialogWidget::Arm(UINT id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return;
    }
    platform::Clock& clock = platform::CurrentClock();
    const std::uint64_t now = clock.NowMs();
    const std::uint64_t remaining = it->second.due > now ? it->second.due - now : 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(clock.RealWaitFor(remaining));
    it->second.timer->start(static_cast<int>(std::max<std::int64_t>(0, wait.count())));
}

void DialogWidget::TimerFired(UINT id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return;
    }
    const std::uint64_t now = platform::CurrentClock().NowMs();
    if (now < it->second.due) {
        Arm(id); // the clock has not reached the time yet (a test clock)
        return;
    }
    const std::uint64_t period = std::max<std::uint64_t>(1, it->second.period);
    it->second.due = now + period;
    Arm(id);
    if (CDialog* owner = m_owner) {
        DispatchScope scope;
        owner->OnTimer(id);
    }
}

void DialogWidget::FocusChanged(QWidget* control, bool gained, QWidget* other) {
    CDialog* owner = m_owner;
    if (!owner) {
        return;
    }
    const FocusPeer peer = dialog_widget::PeerOf(other, this);
    DispatchScope scope;
    owner->OnFocusChange(ControlIdOf(control), gained, peer);
}

bool DialogWidget::MayTakeSizeBack(QSize asked) {
    const std::uint64_t now = platform::CurrentClock().NowMs();
    if (asked != m_sizeTakenBack || now - m_takeBackSpellMs >= dialog_widget::kTakeBackSpellMs) {
        m_sizeTakenBack = asked;
        m_takeBackSpellMs = now;
        m_sizesTakenBack = 0;
    }
    if (m_sizesTakenBack >= dialog_widget::kMostSizesTakenBack) {
        return false;
    }
    ++m_sizesTakenBack;
    return true;
}

bool DialogWidget::event(QEvent* e) {
    if (e->type() == dialog_widget::kPostedMessage) {
        auto* posted = static_cast<dialog_widget::PostedMessageEvent*>(e);
        DispatchMessageTo(m_owner, posted->message, posted->wParam, posted->lParam);
        return true;
    }
    if (e->type() == QEvent::WindowActivate && isWindow() && focusWidget() == nullptr &&
        m_lastFocus && m_lastFocus->window() == this && m_lastFocus->isVisible() &&
        m_lastFocus->isEnabled() && m_lastFocus->focusPolicy() != Qt::NoFocus) {
        // Activated again after its focus was taken away (the control or its page disabled
        // meanwhile, now alive again): the focus goes back to that control, before the toolkit
        // would hand it to the window's first tab stop.
        m_lastFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    const bool fixed = isWindow() && minimumSize() == maximumSize();
    if (fixed && e->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        MayTakeSizeBack(QSize())) {
        // A window of one size is never maximised: it keeps its place and size.
        QTimer::singleShot(0, this, [self = QPointer<DialogWidget>(this)] {
            if (self) {
                self->setWindowState(self->windowState() &
                                     ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                self->resize(self->minimumSize());
            }
        });
    } else if (fixed && e->type() == QEvent::Resize && size() != minimumSize() &&
               MayTakeSizeBack(size())) {
        // A window manager that ignores the size hints (or none at all) resized it: it takes
        // its size back, so nothing of it leaves the window.
        QTimer::singleShot(0, this, [self = QPointer<DialogWidget>(this)] {
            if (self && self->size() != self->minimumSize()) {
                self->resize(self->minimumSize());
            }
        });
    }
    return QWidget::event(e);
}

bool DialogWidget::HandleKey(int vk) {
    CDialog* owner = m_owner;
    if (!owner || vk == 0) {
        return false;
    }
    DispatchScope scope;
    if (owner->PreTranslateKey(vk)) {
        return true;
    }
    return false;
}

bool DialogWidget::SwallowsEscape(int vk) const {
    return vk == VK_ESCAPE && m_owner != nullptr && !m_owner->EscapeCancels();
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        SwallowsEscape(VirtualKeyOf(static_cast<QKeyEvent*>(e)->key()))) {
        return true;
    }
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && watched != this) {
        // The dialog sees every key of its controls first. Enter, Escape and F1 are the
        // dialog's and Tab moves the focus, as the platform's dialog manager has them, unless
        // the control takes every key; the other keys reach the control's key handler.
        auto* key = static_cast<QKeyEvent*>(e);
        const int vk = VirtualKeyOf(key->key());
        QPointer<QWidget> control(qobject_cast<QWidget*>(watched));
        const bool press = e->type() == QEvent::KeyPress;
        if (press && HandleKey(vk)) {
            return true;
        }
        if (!control) {
            return press;
        }
        InputHook* hook = InputHook::Of(control);
        const bool wantAll = hook && hook->wantAllKeys;
        const bool dialogKey = vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_F1;
        if (!wantAll && dialogKey) {
            if (press) {
                DialogKey(vk, control);
            }
            return true;
        }
        if (hook && hook->key && (wantAll || vk != VK_TAB)) {
            DispatchScope scope;
            if (hook->DeliverKey(key, vk)) {
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

void DialogWidget::HelpAt(CDialog& owner, POINT at) {
    DispatchScope scope;
    owner.OnHelp(at);
}

void DialogWidget::DialogKey(int vk, QWidget* from) {
    CDialog* owner = m_owner;
    if (!owner) {
        return;
    }
    if (vk == VK_ESCAPE && !isWindow()) {
        // A page inside a window is no box: Escape never closes it (nor, through it, its window).
        return;
    }
    DispatchScope scope;
    switch (vk) {
    case VK_RETURN:
        // Return on one of the platform's own push buttons presses it, as the platform's dialog
        // manager does; anywhere else (the maker's buttons included) it is the dialog's OK
        // command, which most dialogs of the program ignore.
        if (from == nullptr || !PressPushButtonWidget(from)) {
            owner->OnOK();
        }
        break;
    case VK_ESCAPE:
        owner->OnCancel();
        break;
    case VK_F1:
        owner->OnHelp(GetCursorPos());
        break;
    default:
        break;
    }
}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
    const int vk = VirtualKeyOf(e->key());
    if (SwallowsEscape(vk)) {
        return;
    }
    if (HandleKey(vk)) {
        return;
    }
    if (vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_F1) {
        DialogKey(vk);
        return;
    }
    QWidget::keyPressEvent(e);
}

void DialogWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) {
        return;
    }
    if (CDialog* owner = m_owner) {
        {
            DispatchScope scope;
            owner->OnShowWindow(TRUE);
        }
        if (m_owner) {
            test::ShootDialog(this, property(kDialogIdProperty).toInt());
        }
    }
}

void DialogWidget::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) {
        return;
    }
    if (CDialog* owner = m_owner) {
        DispatchScope scope;
        owner->OnShowWindow(FALSE);
    }
}

void DialogWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (CDialog* owner = m_owner) {
        DispatchScope scope;
        owner->OnClose();
    }
}

void DialogWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (CDialog* owner = m_owner) {
        owner->OnEraseBkgnd(painter);
    } else {
        painter.fillRect(rect(), ToQColor(kPageColor));
    }
}

void DialogWidget::mousePressEvent(QMouseEvent* e) {
    m_dragging = false;
    if (m_owner && isWindow() && e->button() == Qt::LeftButton && m_owner->BeginBodyDrag()) {
        m_dragging = true;
        m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(e);
}

void DialogWidget::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPosition().toPoint() - m_dragOffset);
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void DialogWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (m_dragging && e->button() == Qt::LeftButton) {
        m_dragging = false;
        if (m_owner) {
            m_owner->EndBodyDrag();
        }
    }
    QWidget::mouseReleaseEvent(e);
}

LRESULT DispatchMessageTo(CDialog* owner, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!owner) {
        return 0;
    }
    DispatchScope scope;
    switch (message) {
    case WM_COMMAND:
        owner->OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CLOSE:
        owner->OnClose();
        return 0;
    case WM_HELP:
        owner->OnHelp(ui::GetCursorPos());
        return 0;
    default:
        return owner->OnMessage(message, wParam, lParam);
    }
}

DialogWidget* DialogOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* dialog = dynamic_cast<const DialogWidget*>(w)) {
            return const_cast<DialogWidget*>(dialog);
        }
    }
    return nullptr;
}

void NotifyCommand(QWidget* control, int code) {
    DialogWidget* dialog = DialogOf(control);
    CDialog* owner = dialog ? dialog->Owner() : nullptr;
    if (!owner) {
        return;
    }
    DispatchScope scope;
    owner->SendCommand(ControlIdOf(control), code);
}

void NotifyEvent(QWidget* control, int dispid) {
    DialogWidget* dialog = DialogOf(control);
    CDialog* owner = dialog ? dialog->Owner() : nullptr;
    if (!owner) {
        return;
    }
    DispatchScope scope;
    owner->SendEvent(ControlIdOf(control), dispid);
}

void NotifyUser(QWidget* control, ControlAction action, const std::string& text) {
    ControlNotice notice;
    if (DialogWidget* dialog = DialogOf(control)) {
        notice.dialogId = dialog->property(kDialogIdProperty).toInt();
        notice.page = dialog->Owner();
    }
    notice.controlId = ControlIdOf(control);
    notice.action = action;
    notice.text = text;
    notice.className = ClassNameOf(control);
    NotifyControlObserver(notice);
}

int VirtualKeyOf(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F1:
        return VK_F1;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
            return key; // the same codes as the virtual keys
        }
        return 0;
    }
}

} // namespace ui
