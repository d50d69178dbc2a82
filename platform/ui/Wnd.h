#pragma once
// CWnd: a handle on one window (a dialog or a control). The window's state lives in the widget,
// so several handles on the same window agree, and a handle never owns its widget.

#include "platform/ui/WinDefs.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class QFont;
class CDialog;

namespace ui {

// Mouse input of a control, in its client coordinates.
enum class MouseKind : std::uint8_t { Down, Up, Move, DoubleClick };
enum class MouseButton : std::uint8_t { None, Left, Right, Middle };
struct MouseInput {
    MouseKind kind = MouseKind::Move;
    MouseButton button = MouseButton::None; // the button that changed (None for a move)
    POINT point{};
    bool leftDown = false; // the left button is held (during a move)
    bool shift = false;
    bool control = false;
};
// Answers true when it handled the input: the control's own handling is skipped.
using MouseHandler = std::function<bool(const MouseInput&)>;

// Key input of a control: a key going down or up, and the character it types (after Down).
enum class KeyKind : std::uint8_t { Down, Up, Char };
struct KeyInput {
    KeyKind kind = KeyKind::Down;
    int virtualKey = 0;
    std::string text; // the typed character (Char)
    bool shift = false;
    bool control = false;
};
using KeyHandler = std::function<bool(const KeyInput&)>;

} // namespace ui

class CWnd {
public:
    CWnd() = default;
    explicit CWnd(QWidget* widget) : m_hWnd(widget) {}
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* GetSafeHwnd() const { return m_hWnd; }
    QWidget* Widget() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd != nullptr; }

    // The control id (-1 for a window without one).
    int GetDlgCtrlID() const;
    // Gives a window made at run time a control id, so its dialog hears of its focus changes.
    void SetDlgCtrlID(int id);

    // SW_SHOW or SW_HIDE; answers whether the window was visible before.
    BOOL ShowWindow(int command);
    // Visible on screen (the window and all its parents shown).
    BOOL IsWindowVisible() const;
    // The window's own visible style, whatever its parents.
    BOOL HasVisibleStyle() const;
    // Answers non-zero when the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // Window rectangle in screen coordinates; client rectangle from (0, 0).
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    // Position in the parent's client coordinates (screen for a top-level window).
    void MoveWindow(int x, int y, int width, int height);
    void SetFocus();
    BOOL HasFocus() const;
    void Invalidate();
    void SetFont(const QFont& font);

    void SetWindowContextHelpId(DWORD id);
    DWORD GetWindowContextHelpId() const;

    // The class name a window reports to the macro recorder.
    void SetRuntimeClassName(const char* name);
    std::string GetRuntimeClassName() const;

    // The dialog that holds this control (or this dialog itself); null when none.
    CDialog* GetOwnerDialog() const;

    // Posts a message to the window's dialog; callable from any thread (for a control's handle:
    // from the GUI thread). False when the window is gone. The dialog receives it on the GUI
    // thread: WM_COMMAND in OnCommand, WM_CLOSE in OnClose, any other message in OnMessage.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The same at once, on the GUI thread; answers OnMessage's result (0 for the others).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Input hooks of a control (the owner-drawn controls, editors and lists that handle the
    // mouse and the keys themselves); null removes a hook.
    void SetMouseHandler(ui::MouseHandler handler);
    void SetKeyHandler(ui::KeyHandler handler);
    // The control takes every key, Enter, Escape, Tab and F1 included, before the dialog does.
    void SetWantAllKeys(bool all);
    // Keeps the mouse input on this window until ReleaseCapture, wherever the pointer goes.
    void SetCapture();
    static void ReleaseCapture();
    BOOL HasCapture() const;

    // The caret of a window that draws its own text: a solid block, hidden when created.
    void CreateSolidCaret(int width, int height);
    void DestroyCaret();
    void ShowCaret();
    void HideCaret();
    void SetCaretPos(POINT position);
    POINT GetCaretPos() const;
    bool IsCaretShown() const;

protected:
    friend class CDialog; // binds and unbinds its controls' handles
    // Runs when a dialog binds this handle to a control window (DDX_Control), so that a
    // control class can install its painters and settings.
    virtual void PreSubclassWindow() {}
    QWidget* m_hWnd = nullptr;
};

namespace ui {

// Control id and help id of any widget (-1 / 0 when it has none).
int ControlIdOf(const QWidget* widget);
DWORD HelpIdOf(const QWidget* widget);

} // namespace ui
