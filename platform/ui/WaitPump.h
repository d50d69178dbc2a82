#pragma once
// The window is drawn while the GUI thread waits for the unit. Between the wait's slices the
// window answers expose and paint, and a box marked for it goes on moving; the operator's input
// (taken from the window system as it comes, shortcuts included), the windows' timers, the work
// posted to the GUI thread and the focus changes the window system makes are held, in the order
// they came, and delivered once the GUI thread is back in its event
// loop: nothing of it runs inside the wait, so no request to the unit starts inside another and
// no handler waits for a lock the waiting code holds. A request that drawing would start fails at
// once (platform::InsideWaitPump). The wait cursor shows from the wait's first drawing slice
// until what it held has been delivered; input held for a window that a modal box blocks by then
// waits until that box has gone, so no click made during a wait is lost. A held click goes to the
// control that lay under the pointer when it was made: when that control went, or another one
// lies there once it is delivered, the click is dropped.

#include <cstddef>
#include <functional>

class CWnd;

namespace ui {

// Makes the GUI thread's waits draw the window (the program's start-up installs it).
void InstallWaitPump();
// The window's own timers go on while the GUI thread waits: a box that only shows progress.
void KeepTimersDuringWaits(CWnd& window);
// What is held at the moment (input, timers, posted work), for a look from outside.
std::size_t HeldEventCount();
// Inside a wait, keeps `work` to run after it, in order with the rest of what the wait held, and
// answers true; otherwise (also while what a wait held is being delivered) answers false and the
// caller does it now.
bool HoldUntilWaitEnds(std::function<void()> work);

} // namespace ui
