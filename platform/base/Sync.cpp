#include "platform/base/Sync.h"

#include "platform/base/Clock.h"

#include <condition_variable>

namespace platform {

namespace {

// Every event shares one lock and one condition: a wait for any of several events then needs no
// bookkeeping per waiter, and the program has only a handful of threads waiting at a time.
struct EventHub {
    std::mutex lock;
    std::condition_variable changed;
};

EventHub& Hub() {
    static EventHub hub;
    return hub;
}

} // namespace

Event::Event(bool manualReset, bool initiallySet)
    : m_manualReset(manualReset), m_set(initiallySet) {}

Event::~Event() = default;

void Event::Set() {
    {
        std::lock_guard guard(Hub().lock);
        m_set = true;
    }
    Hub().changed.notify_all();
}

void Event::Reset() {
    std::lock_guard guard(Hub().lock);
    m_set = false;
}

bool Event::IsSet() const {
    std::lock_guard guard(Hub().lock);
    return m_set;
}

bool Event::TakeLocked() {
    if (!m_set) {
        return false;
    }
    if (!m_manualReset) {
        m_set = false;
    }
    return true;
}

WaitResult Event::Wait(std::uint32_t timeoutMs) {
    Event* self = this;
    return WaitForAny(&self, 1, timeoutMs) == 0 ? WaitResult::Signaled : WaitResult::Timeout;
}

int WaitForAny(Event* const* events, std::size_t count, std::uint32_t timeoutMs) {
    Clock& clock = CurrentClock();
    const bool infinite = timeoutMs == kInfinite;
    const std::uint64_t deadline = infinite ? 0 : clock.NowMs() + timeoutMs;
    std::unique_lock guard(Hub().lock);
    for (;;) {
        for (std::size_t i = 0; i < count; ++i) {
            if (events[i] != nullptr && events[i]->TakeLocked()) {
                return static_cast<int>(i);
            }
        }
        if (infinite) {
            Hub().changed.wait(guard);
            continue;
        }
        const std::uint64_t now = clock.NowMs();
        if (now >= deadline) {
            return kWaitTimeout;
        }
        Hub().changed.wait_for(guard, clock.RealWaitFor(deadline - now));
    }
}

int WaitForAny(std::initializer_list<Event*> events, std::uint32_t timeoutMs) {
    return WaitForAny(events.begin(), events.size(), timeoutMs);
}

} // namespace platform
