#pragma once
// Drives a ManualClock for a thread that waits on it. The clock moves in steps until the waiter
// says it is done, so the test does not depend on when the waiter started its wait; the waiter
// itself checks how much clock time its wait took.

#include "platform/base/Clock.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace sui::test {

template <class Done>
void AdvanceUntil(platform::ManualClock& clock, Done done, std::uint64_t stepMs) {
    while (!done()) {
        clock.Advance(stepMs);
        // Waiters look at a manual clock every millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace sui::test
