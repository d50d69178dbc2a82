#pragma once
// CWnd: a handle on one window (a dialog or a control). The window's state lives in the widget,
// so several handles on the same window agree, and a handle never owns its widget.

#include "platform/ui/WinDefs.h"

#include <string>

class QWidget;
class QFont;
class CDialog;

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

    // Posts a message to the window's dialog; callable from any thread. False when the window is
    // gone. The dialog receives it on the GUI thread in OnMessage.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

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
