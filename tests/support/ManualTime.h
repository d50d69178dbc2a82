#pragma once
// Drives a ManualClock for a thread that waits on it. The clock moves in steps until the waiter
// says it is done, so the test does not depend on when the waiter started its wait; the waiter
// itself checks how much clock time its wait took.

#include "platform/base/Clock.h"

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

} // namespace sui::test
