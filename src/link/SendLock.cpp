#include "src/link/SendLock.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"

#include <algorithm>

void SendLock::ForgetWaiterLocked() {
    const auto self = std::this_thread::get_id();
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [&](const Waiter& w) { return w.thread == self; }),
                    m_waiting.end());
}

void SendLock::HandOverLocked() {
    auto next =
        std::find_if(m_waiting.begin(), m_waiting.end(), [](const Waiter& w) { return w.window; });
    if (next == m_waiting.end()) {
        next = m_waiting.begin();
    }
    if (next == m_waiting.end()) {
        m_held = false;
        m_owner = std::thread::id();
        return;
    }
    // Handed over, not freed: no sender that comes meanwhile can take it first.
    m_held = true;
    m_owner = next->thread;
    platform::Event* turn = next->turn;
    m_waiting.erase(next);
    turn->Set();
}

bool SendLock::HeldOrAwaitedHere() const {
    const auto self = std::this_thread::get_id();
    std::lock_guard guard(m_lock);
    return (m_held && m_owner == self) ||
           std::any_of(m_waiting.begin(), m_waiting.end(),
                       [&](const Waiter& w) { return w.thread == self; });
}

std::size_t SendLock::WaitingCount() const {
    std::lock_guard guard(m_lock);
    return m_waiting.size();
}

bool SendLock::EnterFor(std::uint32_t ms) {
    const auto self = std::this_thread::get_id();
    // The waiter's own turn, set by the holder that hands the lock to it; it outlives its place
    // in the list, which only this thread or a holder under the lock's mutex ends.
    platform::Event turn{false, false};
    {
        std::lock_guard guard(m_lock);
        if ((m_held && m_owner == self) ||
            std::any_of(m_waiting.begin(), m_waiting.end(),
                        [&](const Waiter& w) { return w.thread == self; })) {
            return false;
        }
        if (!m_held) {
            m_held = true;
            m_owner = self;
            return true;
        }
        if (ms == 0) {
            return false;
        }
        m_waiting.push_back({self, platform::OnInteractiveThread(), &turn});
    }
    platform::Clock& clock = platform::CurrentClock();
    const bool infinite = ms == platform::kInfinite;
    const std::uint64_t deadline = infinite ? 0 : clock.NowMs() + ms;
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
        if (m_held && m_owner == self) {
            return true;
        }
        if (!infinite && clock.NowMs() >= deadline) {
            ForgetWaiterLocked();
            return false;
        }
    }
}

void SendLock::Leave() {
    std::lock_guard guard(m_lock);
    HandOverLocked();
}
