#pragma once
// Drives a ManualClock for a thread that waits on it. The clock moves in steps until the waiter
// says it is done, so the test does not depend on when the waiter started its wait; the waiter
// itself checks how much clock time its wait took.

#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace sui::test {

// False when `bound` of real time passed first: the bound only stops a broken test from hanging.
template <class Done>
bool AdvanceUntil(platform::ManualClock& clock, Done done, std::uint64_t stepMs,
                  std::chrono::seconds bound = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        // Each thread in a timed wait reads the last step before the next: a busy machine that
        // keeps a waiter from running holds the clock back too, up to a limit.
        clock.WaitForWaiters(std::chrono::milliseconds(50));
        clock.Advance(stepMs);
        // Waiters look at a manual clock every millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A stepped clock that counts the timed waits begun and ended on it.
class CountingClock final : public platform::Clock {
public:
    std::uint64_t NowMs() override { return manual.NowMs(); }
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override {
        return manual.RealWaitFor(ms);
    }
    void WaitBegins() override {
        ++begun;
        manual.WaitBegins();
    }
    void WaitEnds() override {
        ++ended;
        manual.WaitEnds();
    }

    platform::ManualClock manual;
    std::atomic<int> begun{0};
    std::atomic<int> ended{0};
};

} // namespace sui::test
