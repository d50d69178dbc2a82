#pragma once
// The thread the operator's window runs on. Its waits draw the window (the wait pump below) and
// show the long-wait sign; a worker thread's waits, which nobody watches, do neither.

#include <chrono>

namespace platform {

// The calling thread becomes the interactive one (the program's GUI thread marks itself).
void MarkInteractiveThread();
// Forgets it: no thread is interactive.
void ClearInteractiveThread();
// True on the thread last marked.
bool OnInteractiveThread();

// Shown while the interactive thread waits long for the unit (the program installs its wait
// cursor; none is installed by default). Called on the interactive thread with true before such
// a wait starts, as its event loop stands still meanwhile, and with false once it has ended.
using LongWaitHook = void (*)(bool waiting);
void SetLongWaitHook(LongWaitHook hook);

// Shows the long-wait sign from Show() until its end; nested ones show it once.
class ScopedLongWait {
public:
    ScopedLongWait() = default;
    ~ScopedLongWait();
    ScopedLongWait(const ScopedLongWait&) = delete;
    ScopedLongWait& operator=(const ScopedLongWait&) = delete;
    void Show();

private:
    bool m_shown = false;
};

// The interactive thread's window is drawn while that thread waits (an event, several events, a
// sleep): the program installs the drawing, none is installed by default. Begin comes before
// the first Pump of a wait, End once the wait is over; a wait that ends within its first slice
// calls nothing. What the window would do besides drawing (input, timers, posted work, focus
// changes) is the hook's to hold until the wait is over. Never called from inside itself: a wait
// made while the hook runs is a plain one. A wait of a thread that holds a critical section draws
// nothing: what drawing runs could take that lock, which lets its own thread in again in the
// middle of the change it guards.
enum class WaitPumpStep { Begin, Pump, End };
using WaitPumpHook = void (*)(WaitPumpStep step);
void SetWaitPumpHook(WaitPumpHook hook);
WaitPumpHook GetWaitPumpHook();
// True on a thread while its wait hook runs: what runs there (a paint, a focus handler) must not
// start a request to the unit, whose wait would then be inside another.
bool InsideWaitPump();
// How often a wait calls the hook, in real time: the window follows an expose without a visible
// delay.
inline constexpr std::chrono::milliseconds kWaitPumpEvery{40};

// Calls the wait hook for one wait of the calling thread: active on the interactive thread with
// a hook installed, outside the hook itself. Used by the waits of this layer.
class WaitPumping {
public:
    WaitPumping();
    ~WaitPumping();
    WaitPumping(const WaitPumping&) = delete;
    WaitPumping& operator=(const WaitPumping&) = delete;
    bool Active() const { return m_hook != nullptr; }
    // Real time to the next call of the hook (0 when it is due).
    std::chrono::nanoseconds UntilNext() const;
    // Calls the hook when it is due.
    void PumpIfDue();

private:
    WaitPumpHook m_hook = nullptr;
    bool m_began = false;
    std::chrono::steady_clock::time_point m_next;
};

} // namespace platform
