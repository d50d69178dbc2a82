#include "platform/base/InteractiveThread.h"

#include "platform/base/Clock.h"

#include <atomic>
#include <thread>

namespace platform {

namespace interactive_thread {
std::atomic<std::thread::id> g_thread{};
thread_local std::uint64_t t_deadline = 0;
std::atomic<LongWaitHook> g_longWaitHook{nullptr};
thread_local int t_longWaits = 0;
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

std::uint64_t WaitDeadline() {
    return interactive_thread::t_deadline;
}

std::uint64_t WaitLeft(std::uint64_t ms) {
    const std::uint64_t deadline = interactive_thread::t_deadline;
    if (deadline == 0) {
        return ms;
    }
    const std::uint64_t now = CurrentClock().NowMs();
    const std::uint64_t left = deadline > now ? deadline - now : 0;
    return left < ms ? left : ms;
}

ScopedWaitDeadline::ScopedWaitDeadline(std::uint64_t deadlineMs)
    : m_previous(interactive_thread::t_deadline) {
    if (m_previous == 0 || deadlineMs < m_previous) {
        interactive_thread::t_deadline = deadlineMs;
    }
}

ScopedWaitDeadline::~ScopedWaitDeadline() {
    interactive_thread::t_deadline = m_previous;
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

} // namespace platform
