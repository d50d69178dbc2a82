#include "platform/base/Clock.h"

#include "platform/base/InteractiveThread.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

namespace platform {

namespace clock {

// The clock in use, its lock, and a copy of its raw pointer, so reading the clock takes no lock.
// They are made together, once, before any thread can see them: a thread whose first read of the
// clock comes while another installs one never reads the slot unlocked.
struct Slot {
    std::mutex lock;
    std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    std::atomic<Clock*> current{clock.get()};
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

// Clocks taken out of use stay alive to the end of the program: a thread that read the clock
// just before it was put back (a socket wait holds it across its poll) must not find it gone.
std::vector<std::shared_ptr<Clock>>& RetiredClocks() {
    static std::vector<std::shared_ptr<Clock>> retired;
    return retired;
}

constexpr std::chrono::milliseconds kManualSlice{1};

} // namespace clock

std::uint64_t SteadyClock::NowMs() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::uint64_t SteadyClock::UptimeMs() {
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return NowMs();
    }
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

std::chrono::nanoseconds SteadyClock::RealWaitFor(std::uint64_t ms) {
    return std::chrono::milliseconds(ms);
}

std::uint64_t ManualClock::NowMs() {
    std::lock_guard guard(m_lock);
    if (!m_waiters.empty()) {
        const std::thread::id self = std::this_thread::get_id();
        for (Waiter& waiter : m_waiters) {
            if (waiter.thread == self) {
                waiter.seenStep = m_step;
                break;
            }
        }
    }
    return m_nowMs;
}

std::chrono::nanoseconds ManualClock::RealWaitFor(std::uint64_t) {
    return clock::kManualSlice;
}

void ManualClock::WaitBegins() {
    std::lock_guard guard(m_lock);
    const std::thread::id self = std::this_thread::get_id();
    for (Waiter& waiter : m_waiters) {
        if (waiter.thread == self) {
            ++waiter.depth;
            return;
        }
    }
    // The deadline was read just before: the waiter has seen this step.
    m_waiters.push_back({self, 1, m_step});
}

void ManualClock::WaitEnds() {
    std::lock_guard guard(m_lock);
    const std::thread::id self = std::this_thread::get_id();
    for (auto it = m_waiters.begin(); it != m_waiters.end(); ++it) {
        if (it->thread == self) {
            if (--it->depth == 0) {
                m_waiters.erase(it);
            }
            return;
        }
    }
}

bool ManualClock::WaitersCaughtUp() {
    std::lock_guard guard(m_lock);
    return std::all_of(m_waiters.begin(), m_waiters.end(),
                       [this](const Waiter& waiter) { return waiter.seenStep == m_step; });
}

std::size_t ManualClock::WaiterCount() {
    std::lock_guard guard(m_lock);
    return m_waiters.size();
}

void ManualClock::WaitForWaiters(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!WaitersCaughtUp() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void ManualClock::Advance(std::uint64_t ms) {
    std::lock_guard guard(m_lock);
    m_nowMs += ms;
    ++m_step;
}

void ManualClock::Set(std::uint64_t ms) {
    std::lock_guard guard(m_lock);
    if (ms > m_nowMs) {
        m_nowMs = ms;
        ++m_step;
    }
}

ScaledClock::ScaledClock(double factor, std::uint64_t startMs)
    : m_factor(factor > 0 ? factor : 1.0), m_startMs(startMs),
      m_realStart(std::chrono::steady_clock::now()) {}

std::uint64_t ScaledClock::NowMs() {
    using namespace std::chrono;
    const double realMs =
        duration_cast<duration<double, std::milli>>(steady_clock::now() - m_realStart).count();
    return m_startMs + static_cast<std::uint64_t>(realMs * m_factor);
}

std::chrono::nanoseconds ScaledClock::RealWaitFor(std::uint64_t ms) {
    const double ns = static_cast<double>(ms) * 1e6 / m_factor;
    return std::chrono::nanoseconds(static_cast<std::int64_t>(ns) + 1);
}

Clock& CurrentClock() {
    return *clock::TheSlot().current.load(std::memory_order_acquire);
}

ScopedClock::ScopedClock(std::shared_ptr<Clock> clock) {
    clock::Slot& slot = clock::TheSlot();
    std::lock_guard guard(slot.lock);
    m_previous = slot.clock;
    slot.clock = std::move(clock);
    slot.current.store(slot.clock.get(), std::memory_order_release);
}

ScopedClock::~ScopedClock() {
    clock::Slot& slot = clock::TheSlot();
    std::lock_guard guard(slot.lock);
    clock::RetiredClocks().push_back(std::move(slot.clock));
    slot.clock = std::move(m_previous);
    slot.current.store(slot.clock.get(), std::memory_order_release);
}

std::uint32_t GetTickCount() {
    return static_cast<std::uint32_t>(CurrentClock().NowMs());
}

std::uint32_t MachineTickCount() {
    return static_cast<std::uint32_t>(CurrentClock().UptimeMs());
}

void SleepMs(std::uint32_t ms) {
    Clock& clock = CurrentClock();
    const TimedWait waiting(clock);
    const std::uint64_t deadline = clock.NowMs() + ms;
    WaitPumping pumping;
    for (;;) {
        const std::uint64_t now = clock.NowMs();
        if (now >= deadline) {
            return;
        }
        std::chrono::nanoseconds slice = clock.RealWaitFor(deadline - now);
        if (pumping.Active()) {
            slice = std::min(slice, pumping.UntilNext());
        }
        std::this_thread::sleep_for(slice);
        pumping.PumpIfDue();
    }
}

} // namespace platform
