#include "src/link/SendLock.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"

#include <algorithm>

bool SendLock::MayTakeLocked(bool window) const {
    return !m_held && (window || m_windowWaiting == 0);
}

void SendLock::TakeLocked() {
    m_held = true;
    m_owner = std::this_thread::get_id();
}

void SendLock::ForgetWaiterLocked(bool window) {
    const auto self = std::find(m_waiting.begin(), m_waiting.end(), std::this_thread::get_id());
    if (self != m_waiting.end()) {
        m_waiting.erase(self);
    }
    if (window) {
        --m_windowWaiting;
    }
}

void SendLock::HandOverLocked() {
    if (m_windowWaiting > 0) {
        m_windowTurn.Set();
    } else if (!m_waiting.empty()) {
        m_backgroundTurn.Set();
    }
}

bool SendLock::HeldOrAwaitedHere() const {
    const auto self = std::this_thread::get_id();
    std::lock_guard guard(m_lock);
    return (m_held && m_owner == self) ||
           std::find(m_waiting.begin(), m_waiting.end(), self) != m_waiting.end();
}

std::size_t SendLock::WaitingCount() const {
    std::lock_guard guard(m_lock);
    return m_waiting.size();
}

bool SendLock::EnterFor(std::uint32_t ms) {
    const auto self = std::this_thread::get_id();
    const bool window = platform::OnInteractiveThread();
    {
        std::lock_guard guard(m_lock);
        if ((m_held && m_owner == self) ||
            std::find(m_waiting.begin(), m_waiting.end(), self) != m_waiting.end()) {
            return false;
        }
        if (MayTakeLocked(window)) {
            TakeLocked();
            return true;
        }
        if (ms == 0) {
            return false;
        }
        m_waiting.push_back(self);
        if (window) {
            ++m_windowWaiting;
        }
    }
    platform::Clock& clock = platform::CurrentClock();
    const bool infinite = ms == platform::kInfinite;
    const std::uint64_t deadline = infinite ? 0 : clock.NowMs() + ms;
    platform::Event& turn = window ? m_windowTurn : m_backgroundTurn;
    for (;;) {
        std::uint32_t left = platform::kInfinite;
        if (!infinite) {
            const std::uint64_t now = clock.NowMs();
            left = now >= deadline ? 0 : static_cast<std::uint32_t>(deadline - now);
        }
        if (left != 0) {
            turn.Wait(left);
        }
        std::lock_guard guard(m_lock);
        if (MayTakeLocked(window)) {
            ForgetWaiterLocked(window);
            TakeLocked();
            return true;
        }
        if (!infinite && clock.NowMs() >= deadline) {
            ForgetWaiterLocked(window);
            // A turn this waiter was given and did not take goes to the next one.
            if (!m_held) {
                HandOverLocked();
            }
            return false;
        }
    }
}

void SendLock::Leave() {
    std::lock_guard guard(m_lock);
    m_held = false;
    m_owner = std::thread::id();
    HandOverLocked();
}
