#include "platform/base/Sync.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>

namespace platform {

namespace sync_held {
thread_local int t_sections = 0;
} // namespace sync_held

namespace {

#if defined(__SANITIZE_THREAD__)
#define SUI_SYNC_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SUI_SYNC_THREAD_SANITIZER 1
#endif
#endif

bool TryLockFor(std::recursive_timed_mutex& mutex, std::chrono::nanoseconds slice) {
#if defined(SUI_SYNC_THREAD_SANITIZER)
    // ThreadSanitizer does not see a lock taken by a wait on the steady clock
    // (pthread_mutex_clocklock): the unlock that follows would count as another thread's, and the
    // data the lock guards as raced. Its builds wait on the wall clock, whose timed lock it sees.
    return mutex.try_lock_until(std::chrono::system_clock::now() + slice);
#else
    // On the steady clock: a wall clock set back meanwhile does not stretch the slice.
    return mutex.try_lock_for(slice);
#endif
}

} // namespace

void CriticalSection::EnterWaiting() {
    // A thread that already holds a lock draws nothing (WaitPumping is then inactive).
    WaitPumping pumping;
    if (!pumping.Active()) {
        m_mutex.lock();
        return;
    }
    // Waits for the lock a drawing slice at a time: the lock's release wakes the wait at once.
    while (!TryLockFor(m_mutex, pumping.UntilNext())) {
        pumping.PumpIfDue();
    }
}

// One waiting thread. It registers with every event it waits on; a Set wakes only the threads
// registered with that event.
struct EventWaiter {
    std::mutex lock;
    std::condition_variable wake;
    bool signaled = false;

    void Notify() {
        {
            std::lock_guard guard(lock);
            signaled = true;
        }
        wake.notify_one();
    }
};

Event::Event(bool manualReset, bool initiallySet)
    : m_manualReset(manualReset), m_set(initiallySet) {}

Event::~Event() = default;

void Event::Set() {
    // The waiters are woken outside the lock: a woken thread takes it at once to unregister,
    // and would otherwise sleep again until this thread let go of it.
    constexpr std::size_t kInPlace = 4;
    std::array<std::shared_ptr<EventWaiter>, kInPlace> few;
    std::vector<std::shared_ptr<EventWaiter>> many;
    {
        std::lock_guard guard(m_lock);
        m_set = true;
        if (m_waiters.size() <= kInPlace) {
            std::copy(m_waiters.begin(), m_waiters.end(), few.begin());
        } else {
            many = m_waiters;
        }
    }
    for (const auto& waiter : few) {
        if (waiter) {
            waiter->Notify();
        }
    }
    for (const auto& waiter : many) {
        waiter->Notify();
    }
}

void Event::Reset() {
    std::lock_guard guard(m_lock);
    m_set = false;
}

bool Event::IsSet() const {
    std::lock_guard guard(m_lock);
    return m_set;
}

bool RequestLock::Enter() {
    if (m_owner.load() == std::this_thread::get_id()) {
        return false;
    }
    m_free.Wait(kInfinite);
    m_owner = std::this_thread::get_id();
    return true;
}

void RequestLock::Leave() {
    m_owner = std::thread::id();
    m_free.Set();
}

namespace sync_deferred {

thread_local DeferredSets* t_deferred = nullptr;

} // namespace sync_deferred

DeferredSets::DeferredSets() : m_outer(sync_deferred::t_deferred == nullptr) {
    if (m_outer) {
        sync_deferred::t_deferred = this;
    }
}

DeferredSets::~DeferredSets() {
    if (m_outer) {
        Flush();
        sync_deferred::t_deferred = nullptr;
    }
}

void DeferredSets::Flush() {
    // Swapped out first: the work may note more, which the next round does.
    std::vector<std::shared_ptr<Event>> events;
    std::vector<std::function<void()>> work;
    while (!m_events.empty() || !m_work.empty()) {
        events.swap(m_events);
        work.swap(m_work);
        for (const auto& event : events) {
            event->Set();
        }
        for (const auto& w : work) {
            w();
        }
        events.clear();
        work.clear();
    }
    // The buffers are kept for the next batch.
    m_events.swap(events);
    m_work.swap(work);
}

void SetSoon(std::shared_ptr<Event> event) {
    if (!event) {
        return;
    }
    if (sync_deferred::t_deferred != nullptr) {
        sync_deferred::t_deferred->m_events.push_back(std::move(event));
    } else {
        event->Set();
    }
}

void RunSoon(std::function<void()> work) {
    if (!work) {
        return;
    }
    if (sync_deferred::t_deferred != nullptr) {
        sync_deferred::t_deferred->m_work.push_back(std::move(work));
    } else {
        work();
    }
}

WaitResult Event::Wait(std::uint32_t timeoutMs) {
    Event* self = this;
    return WaitForAny(&self, 1, timeoutMs) == 0 ? WaitResult::Signaled : WaitResult::Timeout;
}

int WaitForAny(Event* const* events, std::size_t count, std::uint32_t timeoutMs) {
    Clock& clock = CurrentClock();
    const bool infinite = timeoutMs == kInfinite;
    std::optional<TimedWait> waiting;
    if (!infinite) {
        waiting.emplace(clock);
    }
    const std::uint64_t deadline = infinite ? 0 : clock.NowMs() + timeoutMs;
    WaitPumping pumping;
    const auto shared = std::make_shared<EventWaiter>();
    EventWaiter& waiter = *shared;
    const auto unregister = [&](std::size_t upTo) {
        for (std::size_t i = 0; i < upTo; ++i) {
            if (events[i] == nullptr) {
                continue;
            }
            std::lock_guard guard(events[i]->m_lock);
            auto& waiters = events[i]->m_waiters;
            waiters.erase(std::remove(waiters.begin(), waiters.end(), shared), waiters.end());
        }
    };
    for (;;) {
        // Take the lowest set event; otherwise stay registered with every one, so that a Set
        // between the checks still wakes this thread.
        int taken = kWaitTimeout;
        std::size_t registered = 0;
        for (std::size_t i = 0; i < count && taken == kWaitTimeout; ++i) {
            Event* event = events[i];
            if (event == nullptr) {
                ++registered;
                continue;
            }
            std::lock_guard guard(event->m_lock);
            if (event->m_set) {
                if (!event->m_manualReset) {
                    event->m_set = false;
                }
                taken = static_cast<int>(i);
            } else {
                event->m_waiters.push_back(shared);
                ++registered;
            }
        }
        if (taken != kWaitTimeout) {
            unregister(registered);
            return taken;
        }
        {
            std::unique_lock guard(waiter.lock);
            if (infinite && !pumping.Active()) {
                waiter.wake.wait(guard, [&] { return waiter.signaled; });
            } else if (infinite) {
                waiter.wake.wait_for(guard, pumping.UntilNext(), [&] { return waiter.signaled; });
            } else {
                const std::uint64_t now = clock.NowMs();
                if (now < deadline && !waiter.signaled) {
                    std::chrono::nanoseconds slice = clock.RealWaitFor(deadline - now);
                    if (pumping.Active()) {
                        slice = std::min(slice, pumping.UntilNext());
                    }
                    waiter.wake.wait_for(guard, slice, [&] { return waiter.signaled; });
                }
            }
            waiter.signaled = false;
        }
        unregister(count);
        if (!infinite && clock.NowMs() >= deadline) {
            // A last look, so an event set just at the deadline is not lost.
            for (std::size_t i = 0; i < count; ++i) {
                Event* event = events[i];
                if (event == nullptr) {
                    continue;
                }
                std::lock_guard guard(event->m_lock);
                if (event->m_set) {
                    if (!event->m_manualReset) {
                        event->m_set = false;
                    }
                    return static_cast<int>(i);
                }
            }
            return kWaitTimeout;
        }
        // The window's thread draws its window between slices; the events are looked at again
        // first thing after.
        pumping.PumpIfDue();
    }
}

int WaitForAny(std::initializer_list<Event*> events, std::uint32_t timeoutMs) {
    return WaitForAny(events.begin(), events.size(), timeoutMs);
}

} // namespace platform
