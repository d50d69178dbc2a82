#pragma once
// Locks and events as the program's threads use them: a re-entrant critical section, and
// manual- or auto-reset events with timed waits and waits for one of several events.
// Time-outs are measured on the current platform clock.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

inline constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;

namespace sync_held {
// How many critical sections the calling thread holds (each entry counted).
extern thread_local int t_sections;
} // namespace sync_held

// A re-entrant lock: the owning thread may enter it again. The window's thread, held at one
// that another thread keeps across a whole wait for the unit, draws its window meanwhile, unless
// it holds a lock itself.
class CriticalSection {
public:
    void Enter() {
        if (!m_mutex.try_lock()) {
            EnterWaiting();
        }
        ++sync_held::t_sections;
    }
    bool TryEnter() {
        if (!m_mutex.try_lock()) {
            return false;
        }
        ++sync_held::t_sections;
        return true;
    }
    void Leave() {
        --sync_held::t_sections;
        m_mutex.unlock();
    }

    // For std::lock_guard and std::unique_lock.
    void lock() { Enter(); }
    bool try_lock() { return TryEnter(); }
    void unlock() { Leave(); }

private:
    void EnterWaiting();

    std::recursive_timed_mutex m_mutex;
};

class CriticalSectionLock {
public:
    explicit CriticalSectionLock(CriticalSection& section) : m_section(section) {
        m_section.Enter();
    }
    ~CriticalSectionLock() { m_section.Leave(); }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

private:
    CriticalSection& m_section;
};

struct EventWaiter;

enum class WaitResult { Signaled, Timeout };

class Event {
public:
    // A manual-reset event stays set until Reset; an auto-reset event releases one waiter and
    // resets itself.
    explicit Event(bool manualReset = false, bool initiallySet = false);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    bool IsSet() const;
    WaitResult Wait(std::uint32_t timeoutMs = kInfinite);

private:
    friend int WaitForAny(Event* const* events, std::size_t count, std::uint32_t timeoutMs);

    mutable std::mutex m_lock;
    bool m_manualReset;
    bool m_set;
    // Threads waiting on this event (each possibly on several events at once). Shared, so that
    // Set can wake them after letting go of the lock, when a waiter may already have left.
    std::vector<std::shared_ptr<EventWaiter>> m_waiters;
};

// Keeps one request at a time on something whose holder waits for the unit's reply with it held.
// It is no critical section, as a held one stops the window's drawing and the window is drawn
// while its thread waits for the unit. Not re-entrant: a thread that holds it and asks again is
// refused at once instead of waiting for itself; other threads wait until it is let go, the
// window's thread drawing meanwhile.
class RequestLock {
public:
    // False, at once, when the calling thread holds it already.
    bool Enter();
    void Leave();

private:
    // Auto-reset and set while free: a Set lets exactly one waiter in.
    Event m_free{false, true};
    std::atomic<std::thread::id> m_owner{};
};

class RequestLockHold {
public:
    explicit RequestLockHold(RequestLock& lock) : m_lock(lock), m_held(lock.Enter()) {}
    ~RequestLockHold() {
        if (m_held) {
            m_lock.Leave();
        }
    }
    RequestLockHold(const RequestLockHold&) = delete;
    RequestLockHold& operator=(const RequestLockHold&) = delete;
    bool Held() const { return m_held; }

private:
    RequestLock& m_lock;
    bool m_held;
};

// While one lives on a thread, SetSoon and RunSoon on that thread only note the event or the
// work, and what was noted is done when it ends: the events set in the order noted, then the
// work run. A thread that waits for several of the events in turn then wakes once, and wakes
// before the work is done. A receive thread holds one over each batch of datagrams it reads.
class DeferredSets {
public:
    DeferredSets();
    ~DeferredSets();
    DeferredSets(const DeferredSets&) = delete;
    DeferredSets& operator=(const DeferredSets&) = delete;
    // Does what was noted so far.
    void Flush();
    // True when work (not only events) was noted and not yet done.
    bool HasWork() const { return !m_work.empty(); }

private:
    friend void SetSoon(std::shared_ptr<Event> event);
    friend void RunSoon(std::function<void()> work);

    std::vector<std::shared_ptr<Event>> m_events;
    std::vector<std::function<void()>> m_work;
    bool m_outer;
};

// Sets `event` now, or when the thread's DeferredSets ends.
void SetSoon(std::shared_ptr<Event> event);
// Runs `work` now, or when the thread's DeferredSets ends.
void RunSoon(std::function<void()> work);

inline constexpr int kWaitTimeout = -1;

// Waits until one of the events is set; answers its index (the lowest set one), or kWaitTimeout.
// An auto-reset event that is answered is reset.
int WaitForAny(Event* const* events, std::size_t count, std::uint32_t timeoutMs);
int WaitForAny(std::initializer_list<Event*> events, std::uint32_t timeoutMs);

} // namespace platform
