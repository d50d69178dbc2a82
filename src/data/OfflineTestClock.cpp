/*
 * Stamps the tests of a record through a shared TestCaseClock and keeps a thread that calls the
 * owner's tick about once a second. Apply starts that thread when a test runs, and only Stop or
 * the destructor ends it. The thread never touches the test clock itself, so that state needs only
 * the caller's lock.
 */
#include "src/data/OfflineTestClock.h"

#include "platform/base/Clock.h"

#include <chrono>
#include <cstdint>

namespace offline_test_clock {
// A unit reports a running test's time once a second.
constexpr std::uint64_t kTickMs = 1000;
} // namespace offline_test_clock

OfflineTestClock::OfflineTestClock(std::function<void()> tick) : m_tick(std::move(tick)) {}

OfflineTestClock::~OfflineTestClock() {
    // The thread's lambda uses this object and m_tick, so it has to be joined before the members
    // go.
    Stop();
}

void OfflineTestClock::Stop() {
    m_thread.StopAndJoin();
}

void OfflineTestClock::Apply(const BYTE* before, BYTE* next) {
    const auto utc = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    m_clock.Apply(before, next, platform::CurrentClock().NowMs(), static_cast<DWORD>(utc.count()));
    if (m_clock.AnyRunning() && !m_thread.IsRunning()) {
        // The first tick is due a second after this moment, however late the thread starts.
        const std::uint64_t first = platform::CurrentClock().NowMs() + offline_test_clock::kTickMs;
        m_thread.Start(
            [this, first](platform::Thread& thread) {
                std::uint64_t due = first;
                for (;;) {
                    const std::uint64_t now = platform::CurrentClock().NowMs();
                    const auto wait = static_cast<std::uint32_t>(due > now ? due - now : 0);
                    // The wait serves as both the sleep and the stop signal: a timeout means a
                    // tick is due, any other result ends the thread.
                    if (thread.StopEvent().Wait(wait) != platform::WaitResult::Timeout) {
                        return;
                    }
                    m_tick();
                    // Counted from the end of the tick, so a slow tick causes no burst: one that
                    // takes 300 ms is followed by the next 1300 ms after it began.
                    due = platform::CurrentClock().NowMs() + offline_test_clock::kTickMs;
                }
            },
            "uds-test-clock");
    }
}

bool OfflineTestClock::Advance(BYTE* record) const {
    return m_clock.Advance(record, platform::CurrentClock().NowMs());
}
