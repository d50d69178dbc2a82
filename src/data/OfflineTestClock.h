#pragma once
// The target's test clocks as the data layer imitates them offline: each test's start time and
// elapsed time (TestCaseClock, on the program's clock) and, while the imitation lives, a tick
// once a second, as a unit pushes its test case while a test runs. The owner calls Apply and
// Advance under the lock of its cached test case; the tick runs on a thread of its own.

#include "platform/base/Thread.h"
#include "src/opcodes/TestCaseClock.h"

#include <functional>

class OfflineTestClock {
public:
    // `tick` runs once a second of the program's clock from the first Apply that starts a test
    // until the object goes.
    explicit OfflineTestClock(std::function<void()> tick);
    ~OfflineTestClock();
    OfflineTestClock(const OfflineTestClock&) = delete;
    // Ends the ticks: when it returns, no tick runs or will run.
    void Stop();
    OfflineTestClock& operator=(const OfflineTestClock&) = delete;

    // The test case `next` replaces `before` (see TestCaseClock::Apply); start times are the
    // host's UTC seconds.
    void Apply(const BYTE* before, BYTE* next);
    bool Advance(BYTE* record) const;

private:
    std::function<void()> m_tick;
    TestCaseClock m_clock;
    platform::Thread m_thread;
};
