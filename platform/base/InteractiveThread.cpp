#include "platform/base/InteractiveThread.h"

#include "platform/base/Sync.h"

#include <atomic>
#include <thread>

namespace platform {

namespace interactive_thread {
std::atomic<std::thread::id> g_thread{};
std::atomic<LongWaitHook> g_longWaitHook{nullptr};
thread_local int t_longWaits = 0;
std::atomic<WaitPumpHook> g_waitPumpHook{nullptr};
thread_local bool t_inWaitPump = false;
// When the thread's last drawn-or-not wait ended, and when it was to draw next.
thread_local std::chrono::steady_clock::time_point t_lastWaitEnd{};
thread_local std::chrono::steady_clock::time_point t_nextPump{};

// Marks the calling thread as inside the hook for its lifetime.
class InWaitPump {
public:
    InWaitPump() { t_inWaitPump = true; }
    ~InWaitPump() { t_inWaitPump = false; }
    InWaitPump(const InWaitPump&) = delete;
    InWaitPump& operator=(const InWaitPump&) = delete;
};
} // namespace interactive_thread

void MarkInteractiveThread() {
    interactive_thread::g_thread = std::this_thread::get_id();
}

void ClearInteractiveThread() {
    interactive_thread::g_thread = std::thread::id();
}

bool OnInteractiveThread() {
    const std::thread::id marked = interactive_thread::g_thread.load();
    return marked != std::thread::id() && marked == std::this_thread::get_id();
}

void SetLongWaitHook(LongWaitHook hook) {
    interactive_thread::g_longWaitHook = hook;
}

void ScopedLongWait::Show() {
    if (m_shown) {
        return;
    }
    m_shown = true;
    if (interactive_thread::t_longWaits++ == 0) {
        if (LongWaitHook hook = interactive_thread::g_longWaitHook.load()) {
            hook(true);
        }
    }
}

ScopedLongWait::~ScopedLongWait() {
    if (m_shown && --interactive_thread::t_longWaits == 0) {
        if (LongWaitHook hook = interactive_thread::g_longWaitHook.load()) {
            hook(false);
        }
    }
}

void SetWaitPumpHook(WaitPumpHook hook) {
    interactive_thread::g_waitPumpHook = hook;
}

WaitPumpHook GetWaitPumpHook() {
    return interactive_thread::g_waitPumpHook.load();
}

bool InsideWaitPump() {
    return interactive_thread::t_inWaitPump;
}

WaitPumping::WaitPumping() {
    // A thread that holds a lock draws nothing: a paint would run in the middle of the change
    // that lock guards (a critical section lets its own thread in again), and one that needs a
    // lock held by a thread that waits for this thread's would never end.
    if (interactive_thread::t_inWaitPump || !OnInteractiveThread() || sync_held::t_sections > 0) {
        return;
    }
    m_hook = interactive_thread::g_waitPumpHook.load();
    if (m_hook == nullptr) {
        return;
    }
    // The first slice passes undrawn: most waits end within it. A wait that follows the last
    // one at once goes on with its slices: a caller that waits in short pieces waits long.
    const auto now = std::chrono::steady_clock::now();
    if (now - interactive_thread::t_lastWaitEnd < kWaitPumpEvery) {
        m_next = interactive_thread::t_nextPump;
    } else {
        m_next = now + kWaitPumpEvery;
    }
}

WaitPumping::~WaitPumping() {
    if (m_hook == nullptr) {
        return;
    }
    interactive_thread::t_lastWaitEnd = std::chrono::steady_clock::now();
    interactive_thread::t_nextPump = m_next;
    if (m_began) {
        const interactive_thread::InWaitPump inside;
        m_hook(WaitPumpStep::End);
    }
}

std::chrono::nanoseconds WaitPumping::UntilNext() const {
    const auto now = std::chrono::steady_clock::now();
    return m_next > now ? std::chrono::nanoseconds(m_next - now) : std::chrono::nanoseconds(0);
}

void WaitPumping::PumpIfDue() {
    if (m_hook == nullptr) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < m_next) {
        return;
    }
    const interactive_thread::InWaitPump inside;
    if (!m_began) {
        m_began = true;
        m_hook(WaitPumpStep::Begin);
    }
    m_hook(WaitPumpStep::Pump);
    m_next = std::chrono::steady_clock::now() + kWaitPumpEvery;
}

} // namespace platform
