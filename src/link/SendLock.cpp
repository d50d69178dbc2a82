#include "src/link/SendLock.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"

#include <algorithm>

namespace send_lock {

// The send locks the calling thread holds or waits for, innermost last: a thread's own record,
// so that asking needs no lock.
thread_local std::vector<const SendLock*> t_mine;

bool Mine(const SendLock* lock) {
    return std::find(t_mine.begin(), t_mine.end(), lock) != t_mine.end();
}

void Forget(const SendLock* lock) {
    const auto found = std::find(t_mine.rbegin(), t_mine.rend(), lock);
    if (found != t_mine.rend()) {
        t_mine.erase(std::next(found).base());
    }
}

} // namespace send_lock

SendLock::Waiters::iterator SendLock::NextLocked() {
    const auto window =
        std::find_if(m_waiting.begin(), m_waiting.end(), [](const Waiter& w) { return w.window; });
    return window != m_waiting.end() ? window : m_waiting.begin();
}

SendLock::Waiters::iterator SendLock::FindLocked(std::thread::id thread) {
    return std::find_if(m_waiting.begin(), m_waiting.end(),
                        [&](const Waiter& w) { return w.thread == thread; });
}

bool SendLock::HeldOrAwaitedHere() const {
    return send_lock::Mine(this);
}

std::size_t SendLock::WaitingCount() const {
    std::lock_guard guard(m_lock);
    return m_waiting.size();
}

bool SendLock::EnterFor(std::uint32_t ms) {
    if (send_lock::Mine(this)) {
        return false;
    }
    const auto self = std::this_thread::get_id();
    platform::Clock& clock = platform::CurrentClock();
    {
        std::lock_guard guard(m_lock);
        if (!m_held) {
            // Free: taken at once, also while others wait that are still to be woken.
            m_held = true;
            m_owner = self;
            send_lock::t_mine.push_back(this);
            return true;
        }
        if (ms == 0) {
            return false;
        }
    }
    // The waiter's own turn, set by the holder that hands the lock to it or frees it for it; it
    // outlives its place in the list, which only this thread or a holder under m_lock ends.
    platform::Event turn{false, false};
    const std::uint64_t since = clock.NowMs();
    {
        std::lock_guard guard(m_lock);
        if (!m_held) {
            m_held = true;
            m_owner = self;
            send_lock::t_mine.push_back(this);
            return true;
        }
        m_waiting.push_back({self, platform::OnInteractiveThread(), since, false, false, &turn});
    }
    // Awaited from here on: a send this thread's wait makes is refused.
    send_lock::t_mine.push_back(this);
    const bool infinite = ms == platform::kInfinite;
    const std::uint64_t deadline = infinite ? 0 : since + ms;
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
            // Handed over: the holder took this thread off the list.
            return true;
        }
        const auto me = FindLocked(self);
        if (!m_held) {
            m_held = true;
            m_owner = self;
            m_waiting.erase(me);
            return true;
        }
        if (me->woken) {
            // Woken to a free lock that another sender took first: the next holder to let it
            // go hands it here.
            me->woken = false;
            me->passedOver = true;
        }
        if (!infinite && clock.NowMs() >= deadline) {
            m_waiting.erase(me);
            send_lock::Forget(this);
            return false;
        }
    }
}

void SendLock::Leave() {
    send_lock::Forget(this);
    std::lock_guard guard(m_lock);
    if (m_waiting.empty()) {
        m_held = false;
        m_owner = std::thread::id();
        return;
    }
    const auto next = NextLocked();
    const std::uint64_t now = platform::CurrentClock().NowMs();
    // Woken to the lock when it was let go before and not yet there: passed over as well.
    if (next->passedOver || next->woken || now >= next->sinceMs + kHandOverAfterMs) {
        // Handed over, not freed: no sender that comes meanwhile can take it first.
        m_owner = next->thread;
        platform::Event* turn = next->turn;
        m_waiting.erase(next);
        turn->Set();
        return;
    }
    m_held = false;
    m_owner = std::thread::id();
    // One waiter at a time is woken to a free lock; it takes it unless a running sender did.
    if (std::none_of(m_waiting.begin(), m_waiting.end(), [](const Waiter& w) { return w.woken; })) {
        next->woken = true;
        next->turn->Set();
    }
}
