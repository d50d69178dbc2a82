#pragma once
// The maker's button and label controls, by their member names.
//
// Button: a click flips the value of a toggle button before the Click event reaches the dialog;
// the enabled look (method 18) is independent of the window's enabled state, and a button drawn
// disabled ignores clicks (no toggle, no Click, no DblClick) while its window stays enabled (it
// keeps its place in the tab order and its help); a double click sends DblClick and a command
// with code 5. A label drawn dimmed ignores clicks the same way. A
// non-zero path tag marks the button in use and down; ReleaseFromPath clears both; a click
// changes neither.

#include "platform/ui/Wnd.h"

#include <string>

class QPainter;

class CTvkBttn : public CWnd {
public:
    using CWnd::CWnd;

    void SetCaption(const std::string& caption); // dispatch id -518
    std::string GetCaption() const;

    void SetValue(long value); // methods 16 and 17: lit, running, on
    long GetValue() const;
    void SetToggle(bool toggle); // flips the value on each click
    bool IsToggle() const;

    void Enable(bool enabledLook); // method 18: the control's own look; greyed takes no click
    bool IsEnabledLook() const;

    bool GetInUse() const;          // method 12
    bool GetDown() const;           // method 13
    void ReleaseFromPath();         // method 14
    void SetPathTag(long tag);      // method 19
    long GetPathTag() const;        // method 20
    void SetLinkShape(short shape); // method 15
    short GetLinkShape() const;
    // Method 11: draws, on a painter of the parent window, the links from this button to the
    // next buttons of its path (the nearest column to the right whose buttons carry the same path
    // tag). A button outside a path draws nothing.
    void DrawLinks(QPainter& painter) const;

    void SetTextColor(COLORREF colour); // property 4
    COLORREF GetTextColor() const;
    void SetBackColor(COLORREF colour); // property 5
    COLORREF GetBackColor() const;
    void SetLitColor(COLORREF colour); // property 6: face colour while the value is set
    COLORREF GetLitColor() const;
    void SetFlag(bool flag); // property 8
    bool GetFlag() const;
    void SetShortProperty(short value); // property 10
    short GetShortProperty() const;
};

class CTvkStatic : public CWnd {
public:
    using CWnd::CWnd;

    void SetCaption(const std::string& caption);
    std::string GetCaption() const;
    void Enable(bool enabledLook); // method 10: false draws dimmed text and takes no click
    bool IsEnabledLook() const;
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
};
