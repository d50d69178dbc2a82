#pragma once
// What an operation that runs on the GUI thread needs to keep its windows alive: dispatching the
// messages that wait, a message loop that runs until a condition holds, and activating a window.

#include <functional>

class CWnd;

namespace ui {

// Dispatches every waiting message of the GUI thread, then returns.
void PumpPendingMessages();
// Runs the GUI thread's messages until `done` answers true or the application quits; answers
// `done()`.
bool RunMessageLoopUntil(const std::function<bool()>& done);
// Makes the window the active one.
void ActivateWindow(CWnd& window);

} // namespace ui
