#pragma once
// Edit fields that pages attach to the edits of their templates:
// - CBaseEdit: calls up the on-screen keyboard on focus and puts it away when the focus moves
//   on in the same dialog; can take hexadecimal digits only.
// - CMaskEdit: a fixed-length field driven by a mask; the caret always selects one editable
//   position and typing overwrites it.
// - CTraceEdit: a field of bounded length for trace messages.

#include "platform/ui/Controls.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class CCommonEditItem {
public:
    explicit CCommonEditItem(CWnd* owner) : m_owner(owner) {}
    virtual ~CCommonEditItem() = default;

    void SetKeyboardPlacement(int placement) { m_placement = placement; }
    void SetKeyboardKind(int kind) { m_kind = kind; }
    int KeyboardKind() const { return m_kind; }
    int KeyboardPlacement() const { return m_placement; }
    bool KeyboardShown() const { return m_shown != 0; }

    // Where the keyboard goes for a field whose window rectangle (screen) is `rect`.
    static POINT KeyboardPosition(const RECT& rect, int placement, int kind);

protected:
    CWnd* m_owner;
    BYTE m_shown = 0;
    BYTE m_spare = 0;
    int m_kind = 2;
    int m_placement = 2;
};

class CBaseEdit : public CEdit, public CCommonEditItem {
public:
    explicit CBaseEdit(QWidget* widget);
    ~CBaseEdit() override;

    void SetHexOnly(int flag) { m_hexOnly = flag != 0; }
    void SetKeyboardKind(int kind, int keep) {
        CCommonEditItem::SetKeyboardKind(kind);
        m_keep = keep != 0;
    }
    using CCommonEditItem::SetKeyboardKind;

    // The focus came from `previous` (null: no window) or went to `next`.
    void OnGainFocus(const QWidget* previous);
    void OnLoseFocus(const QWidget* next);
    // Text changed (typed or set); Backspace and Delete as the field handles them.
    void OnChange();
    void OnDeleteKey(bool backspace);

private:
    BYTE m_lastKey = 0;
    bool m_hexOnly = false;
    bool m_keep = false;
    bool m_fontApplied = false;
    QPointer<QObject> m_filter; // child of the window: goes with it
};

class CMaskEdit : public CEdit {
public:
    enum InputKind { kMaskOnly = 0, kAddress = 1, kHex = 2, kBinary = 3 };

    explicit CMaskEdit(QWidget* widget);
    ~CMaskEdit() override;

    void SetMask(const std::string& mask, char placeholder, int inputKind,
                 const std::string& maximum);
    void SetDisplayText(const std::string& text) { m_shown = text; }
    const std::string& DisplayText() const { return m_shown; }
    const std::string& Mask() const { return m_mask; }

    // Message handling, reached from the window's events.
    void OnKeyDown(int virtualKey); // Backspace, Delete, arrows, Tab
    void OnCharKey(int ch);         // records the pending key before the default handling
    void OnKeyUp() { m_pending = 0; }
    void OnUpdate();
    // A read-only field shows its value only: focus, clicks and keys select no position.
    void OnFocus();
    void OnLButtonUp();

    // Selects one character: the next or previous editable position from p (round the ends).
    void SelectNextEditable(int p);
    void SelectPreviousEditable(int p);
    int NextEditable(int p) const;
    int PreviousEditable(int p) const;

private:
    int FirstEditable() const;
    int LastEditable() const;
    bool Editable(int p) const;
    int Caret() const;
    void ShowText(const std::string& text);
    void ClearSelection();
    bool AddressFits(const std::string& text) const;

    std::string m_mask = "&&&&&&&&";
    std::string m_shown = "        ";
    char m_placeholder = ' ';
    int m_pending = 0;
    std::string m_maximum = " ";
    int m_kind = 0;
    bool m_inUpdate = false;
    QPointer<QObject> m_filter; // child of the window: goes with it
};

class CTraceEdit : public CEdit {
public:
    explicit CTraceEdit(QWidget* widget);
    ~CTraceEdit() override;

    void Clear(int maxLength) {
        m_maxLength = maxLength;
        m_accepted.clear();
    }
    const std::string& Accepted() const { return m_accepted; }
    // After a change by the user.
    void OnChange();

private:
    int m_maxLength = 62;
    std::string m_accepted;
    bool m_inChange = false;
    QPointer<QObject> m_filter; // child of the window: goes with it
};
