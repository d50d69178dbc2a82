#pragma once
// Services of the GUI thread: work posted from other threads, the wait cursor, the cursor
// position, and the one app-wide hook through which every control's user action is seen.

#include "platform/ui/WinDefs.h"

#include <functional>
#include <string>

class CWnd;

namespace ui {

// Call once on the GUI thread after the application object exists, before other threads
// start: it also puts the C library's numbers back to the "C" notation.
void InitGuiServices();

// Loads Qt's own translations (qtbase_<language>.qm of Qt's translations folder) for the default
// locale's languages, replacing those loaded before: the standard buttons of the message boxes
// and Qt's own dialogs then speak the desktop's language. Call after the application object
// exists. True when a translation was found.
bool InstallQtTranslations();

// Runs `work` on the GUI thread, from any thread. Call after the application object exists.
void PostToGui(std::function<void()> work);
bool IsGuiThread();

// The cursor shown over the program's windows instead of their own. Several owners put one on
// (a wait, the help mode): each takes off only the one it put on, whatever the others did
// meanwhile, and the newest still on shows.
enum class CursorShape { Wait, Help };
using CursorToken = unsigned;
CursorToken PutOnCursor(CursorShape shape);
void TakeOffCursor(CursorToken token); // a token already taken off (or 0) does nothing

// Wait cursor: balanced; EndWaitCursor with none shown does nothing.
void BeginWaitCursor();
void EndWaitCursor();
void EndAppWaitCursor(); // removes every level
int WaitCursorDepth();

class CWaitCursor {
public:
    CWaitCursor() { BeginWaitCursor(); }
    ~CWaitCursor() { EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Cursor position in screen coordinates (a test can fix it).
POINT GetCursorPos();
void SetCursorPosOverride(const POINT* position); // null: the real cursor

// What a user did to a control.
enum class ControlAction { Click, DoubleClick, ValueChange, Selection };

struct ControlNotice {
    int dialogId = 0;
    int controlId = -1;
    ControlAction action = ControlAction::Click;
    std::string text;      // caption, selected text or new text
    std::string className; // the control's run-time class name
    CWnd* page = nullptr;  // the dialog that owns the control, while it exists
};

// One observer for the whole program (the macro recorder); null removes it. It runs on the GUI
// thread before the dialog's handler.
using ControlObserver = std::function<void(const ControlNotice&)>;
void SetControlObserver(ControlObserver observer);
void NotifyControlObserver(const ControlNotice& notice);

} // namespace ui
