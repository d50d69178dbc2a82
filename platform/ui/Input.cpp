/*
 * Gives a control mouse and key handlers and a caret, all kept in one InputHook found through a
 * property of the widget. Mouse events reach the handler through the hook's event filter, while
 * keys arrive by calls to DeliverKey. The CWnd setters make the hook when it is missing; the other
 * caret calls only look it up and do nothing without one. The caret here is just state: a change
 * schedules a repaint of the control.
 */
#include "platform/ui/Internal.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace input {
constexpr const char* kInputHookProperty = "suiInputHook";

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}
} // namespace input

// The control is the hook's parent and deletes it, so m_control stays valid for the hook's life.
InputHook::InputHook(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        area->viewport()->installEventFilter(this); // lists get their mouse input there
    }
}

InputHook* InputHook::Of(const QWidget* control) {
    if (!control) {
        return nullptr;
    }
    // Without the property the variant is invalid and yields null. The pointer is stored as void*
    // by Make, and both places must keep that type.
    return static_cast<InputHook*>(control->property(input::kInputHookProperty).value<void*>());
}

InputHook* InputHook::Make(QWidget* control) {
    if (!control) {
        return nullptr;
    }
    if (InputHook* hook = Of(control)) {
        return hook;
    }
    auto* hook = new InputHook(control);
    control->setProperty(input::kInputHookProperty, QVariant::fromValue<void*>(hook));
    return hook;
}

// Char follows Down even when Down was taken, and either one being taken counts. A key release
// gives Up alone.
bool InputHook::DeliverKey(QKeyEvent* e, int virtualKey) {
    if (!key) {
        return false;
    }
    KeyHandler handler = key; // the handler may remove itself
    KeyInput input;
    input.virtualKey = virtualKey;
    input.shift = (e->modifiers() & Qt::ShiftModifier) != 0;
    input.control = (e->modifiers() & Qt::ControlModifier) != 0;
    if (e->type() == QEvent::KeyRelease) {
        input.kind = KeyKind::Up;
        return handler(input);
    }
    input.kind = KeyKind::Down;
    bool taken = handler(input);
    const QString text = e->text();
    // Enter, Backspace and Ctrl+letter carry control characters or no text, so they give no Char.
    if (!text.isEmpty() && text.at(0).isPrint()) {
        input.kind = KeyKind::Char;
        input.text = FromQ(text);
        // The handler stands first so that a taken Down does not short-circuit the Char call.
        taken = handler(input) || taken;
    }
    return taken;
}

// The handler's answer decides whether the event goes on: true stops it before the widget sees it.
bool InputHook::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        if (!mouse) {
            break;
        }
        auto* me = static_cast<QMouseEvent*>(e);
        auto* source = qobject_cast<QWidget*>(watched);
        // Handlers get points relative to the control. With a viewport at (1, 24), its point (5,
        // 5) is reported as (6, 29).
        const QPoint at = source && source != m_control
                              ? source->mapTo(m_control, me->position().toPoint())
                              : me->position().toPoint();
        MouseInput input;
        input.kind = e->type() == QEvent::MouseButtonPress      ? MouseKind::Down
                     : e->type() == QEvent::MouseButtonRelease  ? MouseKind::Up
                     : e->type() == QEvent::MouseButtonDblClick ? MouseKind::DoubleClick
                                                                : MouseKind::Move;
        // A move has no button of its own; leftDown tells a drag from a plain move.
        input.button =
            input.kind == MouseKind::Move ? MouseButton::None : input::ButtonOf(me->button());
        input.point = POINT{at.x(), at.y()};
        input.leftDown = (me->buttons() & Qt::LeftButton) != 0;
        input.shift = (me->modifiers() & Qt::ShiftModifier) != 0;
        input.control = (me->modifiers() & Qt::ControlModifier) != 0;
        // Called through a copy, because a handler that replaces itself would otherwise destroy
        // the function while it runs.
        MouseHandler handler = mouse;
        DispatchScope scope; // the handler may close its dialog
        return handler(input);
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace ui

// An empty handler stops delivery, but the hook and the mouse tracking stay.
void CWnd::SetMouseHandler(ui::MouseHandler handler) {
    if (ui::InputHook* hook = ui::InputHook::Make(m_hWnd)) {
        hook->mouse = std::move(handler);
        if (hook->mouse) {
            // Without tracking, Qt sends moves only while a button is held. The viewport has its
            // own flag.
            m_hWnd->setMouseTracking(true);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd)) {
                area->viewport()->setMouseTracking(true);
            }
        }
    }
}

void CWnd::SetKeyHandler(ui::KeyHandler handler) {
    if (ui::InputHook* hook = ui::InputHook::Make(m_hWnd)) {
        hook->key = std::move(handler);
        // A widget that refuses the focus would get no keys; an existing focus policy is kept.
        if (hook->key && m_hWnd->focusPolicy() == Qt::NoFocus) {
            m_hWnd->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

void CWnd::SetWantAllKeys(bool all) {
    if (ui::InputHook* hook = ui::InputHook::Make(m_hWnd)) {
        hook->wantAllKeys = all;
    }
}

void CWnd::SetCapture() {
    // Qt lets only visible widgets grab the mouse.
    if (m_hWnd && m_hWnd->isVisible()) {
        m_hWnd->grabMouse();
    }
}

// Releases whichever widget of the program holds the mouse, not just this one.
void CWnd::ReleaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
}

BOOL CWnd::HasCapture() const {
    return m_hWnd && QWidget::mouseGrabber() == m_hWnd ? TRUE : FALSE;
}

// Replaces any former caret with a hidden one at (0, 0), so ShowCaret must follow. Sizes below 1
// become 1.
void CWnd::CreateSolidCaret(int width, int height) {
    if (ui::InputHook* hook = ui::InputHook::Make(m_hWnd)) {
        hook->caretCreated = true;
        hook->caretShown = false;
        hook->caret = QRect(0, 0, std::max(1, width), std::max(1, height));
        m_hWnd->update();
    }
}

void CWnd::DestroyCaret() {
    if (ui::InputHook* hook = ui::InputHook::Of(m_hWnd)) {
        hook->caretCreated = false;
        hook->caretShown = false;
        m_hWnd->update();
    }
}

void CWnd::ShowCaret() {
    ui::InputHook* hook = ui::InputHook::Of(m_hWnd);
    if (hook && hook->caretCreated) {
        hook->caretShown = true;
        m_hWnd->update();
    }
}

// Hiding is not counted: one ShowCaret undoes any number of calls.
void CWnd::HideCaret() {
    if (ui::InputHook* hook = ui::InputHook::Of(m_hWnd)) {
        hook->caretShown = false;
        m_hWnd->update();
    }
}

// Moves a hidden caret too and keeps its size; before CreateSolidCaret the position is ignored.
void CWnd::SetCaretPos(POINT position) {
    ui::InputHook* hook = ui::InputHook::Of(m_hWnd);
    if (hook && hook->caretCreated) {
        hook->caret.moveTo(position.x, position.y);
        m_hWnd->update();
    }
}

POINT CWnd::GetCaretPos() const {
    ui::InputHook* hook = ui::InputHook::Of(m_hWnd);
    if (!hook || !hook->caretCreated) {
        return {};
    }
    return POINT{hook->caret.x(), hook->caret.y()};
}

bool CWnd::IsCaretShown() const {
    ui::InputHook* hook = ui::InputHook::Of(m_hWnd);
    return hook && hook->caretCreated && hook->caretShown;
}
