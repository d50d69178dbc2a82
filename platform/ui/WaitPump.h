#pragma once
// The window is drawn while the GUI thread waits for the unit. Between the wait's slices the
// window answers expose and paint, and a box marked for it goes on moving; the operator's input,
// the windows' timers and the work posted to the GUI thread are held, in the order they came,
// and delivered once the GUI thread is back in its event loop: nothing of it runs inside the
// wait, so no request to the unit starts inside another.

#include <cstddef>

class CWnd;

namespace ui {

// Makes the GUI thread's waits draw the window (the program's start-up installs it).
void InstallWaitPump();
// The window's own timers go on while the GUI thread waits: a box that only shows progress.
void KeepTimersDuringWaits(CWnd& window);
// What is held at the moment (input, timers, posted work), for a look from outside.
std::size_t HeldEventCount();

} // namespace ui
