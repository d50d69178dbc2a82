#pragma once
// The program's one source of time. Every time-out, tick count and sleep goes through it, so a
// test can install a clock it drives (ManualClock) or one that runs faster (ScaledClock), and a
// 12-second retry takes milliseconds of real time.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual std::uint64_t NowMs() = 0;
    // Milliseconds since the machine started, for time stamps that tell the machine's uptime.
    // A clock a test drives gives its own time.
    virtual std::uint64_t UptimeMs() { return NowMs(); }
    // How long to really wait, at most, for `ms` of this clock's time to pass.
    virtual std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) = 0;
    // A thread starts or ends a wait that looks at this clock until a deadline (TimedWait).
    virtual void WaitBegins() {}
    virtual void WaitEnds() {}
};

// Marks the calling thread as waiting on `clock` for its lifetime.
class TimedWait {
public:
    explicit TimedWait(Clock& clock) : m_clock(clock) { m_clock.WaitBegins(); }
    ~TimedWait() { m_clock.WaitEnds(); }
    TimedWait(const TimedWait&) = delete;
    TimedWait& operator=(const TimedWait&) = delete;

private:
    Clock& m_clock;
};

// Real monotonic time.
class SteadyClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    // The time since boot, suspended time included, as the system's tick count counts it.
    std::uint64_t UptimeMs() override;
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override;
};

// Time that moves only when a test says so. Waiting threads notice within a millisecond.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::uint64_t startMs = 0) : m_nowMs(startMs) {}
    std::uint64_t NowMs() override;
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override;
    void WaitBegins() override;
    void WaitEnds() override;
    void Advance(std::uint64_t ms);
    void Set(std::uint64_t ms);
    // Waits, for at most `limit` of real time, until every thread in a timed wait has read the
    // time the last Advance or Set gave. Whoever moves the clock in steps calls it before each
    // step, so a waiter a busy machine keeps from running is not stepped past its deadline.
    void WaitForWaiters(std::chrono::milliseconds limit);
    // Threads in a timed wait on this clock now: a test that must move the clock past a wait
    // another thread is about to begin first sees it begun.
    std::size_t WaiterCount();

private:
    struct Waiter {
        std::thread::id thread;
        int depth;
        std::uint64_t seenStep;
    };
    bool WaitersCaughtUp();

    std::mutex m_lock;
    std::uint64_t m_nowMs;
    std::uint64_t m_step = 0;
    std::vector<Waiter> m_waiters;
};

// Real time sped up by a factor: with 1000, one real millisecond is one clock second.
class ScaledClock final : public Clock {
public:
    explicit ScaledClock(double factor, std::uint64_t startMs = 0);
    std::uint64_t NowMs() override;
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override;

private:
    double m_factor;
    std::uint64_t m_startMs;
    std::chrono::steady_clock::time_point m_realStart;
};

// The clock in use (a SteadyClock unless a test installed another).
Clock& CurrentClock();

// Installs `clock` for the lifetime of the guard, then puts the previous one back. The clock it
// installed is kept alive to the end of the program, for threads that still hold it.
class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<Clock> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<Clock> m_previous;
};

// Milliseconds since start, wrapping at 2^32 (about 49.7 days) as the system's tick count does.
std::uint32_t GetTickCount();

// Milliseconds since the machine started, wrapping at 2^32 as the system's tick count does: the
// stamp of trace lines. Time-outs use GetTickCount.
std::uint32_t MachineTickCount();

// Milliseconds elapsed from `startTick` to `nowTick`, correct across one wrap.
inline std::uint32_t TicksSince(std::uint32_t startTick, std::uint32_t nowTick) {
    return nowTick - startTick;
}

// Sleeps for `ms` of the current clock's time.
void SleepMs(std::uint32_t ms);

} // namespace platform
