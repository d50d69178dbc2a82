#pragma once
// What the Ethernet pages ask of the main window: page switching, the child-window list, the
// program's message pop-up and context help. The shipped form works on the main window; tests
// put a recording host there.

#include "platform/base/Types.h"
#include "platform/ui/WinDefs.h"

#include <string>

class CWnd;

namespace ethernet {

class EthernetHost {
public:
    virtual ~EthernetHost() = default;
    // FALSE switches page switching off (nested), TRUE on again.
    virtual void SetPagesEnabled(BOOL enable) = 0;
    // Non-zero while the pages may be switched.
    virtual int PageSwitching() = 0;
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    // The program's modal message (style 0x10: one button, error icon); the button's answer.
    virtual int ShowMessage(const std::string& text, UINT style) = 0;
    virtual void ShowContextHelp(DWORD contextId) = 0;
    // The on-screen keyboard (kinds 1 binary, 2 hexadecimal): without a local keyboard nothing
    // is shown and the displayed kind is 0.
    virtual int DisplayedKeyboard() { return 0; }
    virtual void CreateKeyboard(int kind, int x, int y) {
        (void)kind;
        (void)x;
        (void)y;
    }
    virtual void DestroyKeyboard(int kinds) { (void)kinds; }
    // The main window's screen position (left, top), from which keyboards are placed.
    virtual POINT MainWindowOrigin() { return {0, 0}; }
};

} // namespace ethernet
