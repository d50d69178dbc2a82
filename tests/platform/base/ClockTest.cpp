#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Process.h"
#include "platform/base/Sync.h"
#include "platform/base/UdpSocket.h"
#include "platform/base/WallClock.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace clock_test {

using namespace platform;

TEST(Clock, TickCountWrapsAt32Bits) {
    auto clock = std::make_shared<ManualClock>(0xFFFFFFF0ull);
    ScopedClock use(clock);
    const std::uint32_t before = GetTickCount();
    EXPECT_EQ(before, 0xFFFFFFF0u);
    clock->Advance(0x20);
    const std::uint32_t after = GetTickCount();
    EXPECT_EQ(after, 0x10u);
    EXPECT_EQ(TicksSince(before, after), 0x20u);
}

// The real clock's uptime counts from the machine's start, so it is past the moment this process
// was started, as the kernel counts it from boot (field 22 of /proc/self/stat, in clock ticks).
TEST(Clock, TheRealUptimeCountsFromTheMachinesStart) {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    ASSERT_NE(close, std::string::npos);
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const std::uint64_t startedMs =
        std::stoull(field) * 1000u / static_cast<std::uint64_t>(::sysconf(_SC_CLK_TCK));
    SteadyClock real;
    const std::uint64_t uptime = real.UptimeMs();
    EXPECT_GE(uptime, startedMs);
    EXPECT_GE(uptime, real.NowMs());
    // A driven clock gives its own time as the uptime too.
    auto clock = std::make_shared<ManualClock>(0x1000000005ull);
    ScopedClock use(clock);
    EXPECT_EQ(MachineTickCount(), 5u);
}

TEST(Clock, ManualClockMovesOnlyWhenAdvanced) {
    auto clock = std::make_shared<ManualClock>(1000);
    ScopedClock use(clock);
    EXPECT_EQ(CurrentClock().NowMs(), 1000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(CurrentClock().NowMs(), 1000u);
    clock->Advance(250);
    EXPECT_EQ(CurrentClock().NowMs(), 1250u);
    clock->Set(100); // never goes back
    EXPECT_EQ(CurrentClock().NowMs(), 1250u);
}

TEST(Clock, SleepOnScaledClockTakesLittleRealTime) {
    ScopedClock use(std::make_shared<ScaledClock>(1000.0));
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t clockStart = CurrentClock().NowMs();
    SleepMs(12000);
    EXPECT_GE(CurrentClock().NowMs() - clockStart, 12000u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Whoever steps the clock waits for each thread in a timed wait to read the last step; a thread
// whose wait has ended, or that reads no more, holds it back no longer.
TEST(Clock, ASteppedClockWaitsForEachTimedWaiterToReadTheLastStep) {
    auto clock = std::make_shared<ManualClock>();
    const auto limit = std::chrono::seconds(30);
    const auto takes = [&] {
        const auto start = std::chrono::steady_clock::now();
        clock->WaitForWaiters(limit);
        return std::chrono::steady_clock::now() - start;
    };
    EXPECT_LT(takes(), limit) << "no waiter: at once";

    std::atomic<int> phase{0};
    std::thread waiter([&] {
        const TimedWait waiting(*clock);
        clock->NowMs();
        phase = 1;
        while (phase.load() != 2) {
            std::this_thread::yield();
        }
        clock->NowMs(); // reads the step
        phase = 3;
        while (phase.load() != 4) {
            std::this_thread::yield();
        }
    });
    while (phase.load() != 1) {
        std::this_thread::yield();
    }
    EXPECT_LT(takes(), limit) << "the waiter has read the time as it is";
    clock->Advance(100);
    auto stepping = std::async(std::launch::async, takes);
    EXPECT_EQ(stepping.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "held while the waiter has not read the step";
    phase = 2;
    EXPECT_LT(stepping.get(), limit);
    while (phase.load() != 3) {
        std::this_thread::yield();
    }
    phase = 4;
    waiter.join();
    clock->Advance(100);
    EXPECT_LT(takes(), limit) << "the wait has ended";
}

// Every wait with a time-out tells the clock it waits, for as long as it waits, so that whoever
// steps the clock waits for it; a wait without one reads no clock and holds no step back.
TEST(Clock, EachTimedWaitOfThePlatformTellsTheClockItWaits) {
    Process child;
    // Runs far longer than the test, which ends it.
    ASSERT_EQ(child.Start("/bin/sleep", {"30"}), kErrorSuccess);
    UdpSocket socket;
    ASSERT_EQ(socket.Open(0, kIpv4Loopback), 0);
    Event first(false, false);
    Event second(false, false);
    const struct {
        const char* name;
        std::function<bool()> wait; // true when it ended at its time-out
    } cases[] = {
        {"a sleep",
         [] {
             SleepMs(1000);
             return true;
         }},
        {"an event's wait", [&] { return first.Wait(1000) == WaitResult::Timeout; }},
        {"a wait for either of two events",
         [&] {
             return WaitForAny({&first, &second}, 1000) == kWaitTimeout;
         }},
        {"a socket's wait", [&] { return socket.WaitReadable(1000) == SocketWait::Timeout; }},
        {"a child's wait",
         [&] {
             int code = 0;
             return child.Wait(1000, code) == kErrorWaitTimeout;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<sui::test::CountingClock>();
        ScopedClock use(clock);
        std::uint64_t waited = 0;
        auto waiting = std::async(std::launch::async, [&] {
            const std::uint64_t start = clock->NowMs();
            const bool timedOut = c.wait();
            waited = clock->NowMs() - start;
            return timedOut;
        });
        EXPECT_TRUE(sui::test::AdvanceUntil(
            clock->manual,
            [&] { return waiting.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            100));
        EXPECT_TRUE(waiting.get());
        EXPECT_GE(waited, 1000u);
        EXPECT_EQ(clock->begun.load(), 1);
        EXPECT_EQ(clock->ended.load(), 1);
    }
    {
        SCOPED_TRACE("a wait without a time-out");
        auto clock = std::make_shared<sui::test::CountingClock>();
        ScopedClock use(clock);
        auto waiting = std::async(std::launch::async, [&] { return first.Wait(kInfinite); });
        first.Set();
        EXPECT_EQ(waiting.get(), WaitResult::Signaled);
        EXPECT_EQ(clock->begun.load(), 0);
    }
    ::kill(child.Pid(), SIGKILL);
    int code = 0;
    EXPECT_EQ(child.Wait(kInfinite, code), kErrorSuccess);
}

TEST(Clock, SleepReturnsWhenManualClockIsAdvancedByAnotherThread) {
    auto clock = std::make_shared<ManualClock>();
    ScopedClock use(clock);
    std::atomic<bool> done{false};
    std::thread advancer([&] {
        sui::test::AdvanceUntil(
            *clock, [&] { return done.load(); }, 5000);
    });
    SleepMs(60000);
    const std::uint64_t slept = CurrentClock().NowMs();
    done = true;
    advancer.join();
    EXPECT_GE(slept, 60000u);
}

// A timed waiter that the machine keeps from running for a few milliseconds between two looks at
// the clock (as a loaded machine does) finds the clock at most one step on: the test's stepping
// waits for it to read each step before the next.
TEST(Clock, SteppingTheClockForAWaiterKeptFromRunningMovesItOnOneStepAtATime) {
    auto clock = std::make_shared<ManualClock>();
    constexpr std::uint64_t kStep = 100;
    std::atomic<bool> done{false};
    std::uint64_t largestMove = 0;
    std::thread waiter([&] {
        const TimedWait waiting(*clock);
        std::uint64_t seen = clock->NowMs();
        const std::uint64_t deadline = seen + 2000;
        while (seen < deadline) {
            // Kept from running: the stepping sleeps a millisecond between two steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
            const std::uint64_t now = clock->NowMs();
            largestMove = std::max(largestMove, now - seen);
            seen = now;
        }
        done = true;
    });
    EXPECT_TRUE(sui::test::AdvanceUntil(
        *clock, [&] { return done.load(); }, kStep));
    waiter.join();
    EXPECT_EQ(largestMove, kStep);
}

TEST(Clock, ScopedClockRestoresThePreviousOne) {
    Clock* original = &CurrentClock();
    {
        ScopedClock use(std::make_shared<ManualClock>());
        EXPECT_NE(&CurrentClock(), original);
    }
    EXPECT_EQ(&CurrentClock(), original);
}

// A thread that took the clock before the guard ended (a socket wait holds it across its poll)
// still reads it afterwards.
TEST(Clock, AClockPutBackStaysReadableForWhoeverHoldsIt) {
    Clock* held = nullptr;
    std::weak_ptr<ManualClock> watch;
    {
        auto manual = std::make_shared<ManualClock>(1234);
        watch = manual;
        ScopedClock use(std::move(manual));
        held = &CurrentClock();
    }
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(held->NowMs(), 1234u);
}

// The host's calendar clock: the system's UTC time, or the time a test fixes for as long as it
// is installed; nested ones come back in turn.
TEST(WallClock, ReadsTheSystemsTimeOrTheOneATestFixes) {
    const auto before = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t read = platform::WallClockSeconds();
    EXPECT_GE(read, before);
    EXPECT_LE(read, static_cast<std::int64_t>(std::time(nullptr)));
    {
        const platform::ScopedWallClock outer([] { return std::int64_t{1798566958}; });
        EXPECT_EQ(platform::WallClockSeconds(), 1798566958);
        {
            const platform::ScopedWallClock inner([] { return std::int64_t{86400}; });
            EXPECT_EQ(platform::WallClockSeconds(), 86400);
        }
        EXPECT_EQ(platform::WallClockSeconds(), 1798566958);
    }
    EXPECT_GE(platform::WallClockSeconds(), before);
}

// A thread's first read of the clock and a clock installed by another thread right after it are
// not ordered by anything but the clock's own lock: the read must not copy the slot unlocked
// (the thread sanitizer reports it). Run alone, this case's read is the process's first.
TEST(Clock, AFirstReadOnOneThreadAndAClockInstalledOnAnotherDoNotRace) {
    std::atomic<bool> read{false};
    std::thread reader([&] {
        (void)CurrentClock().NowMs();
        read.store(true, std::memory_order_relaxed);
    });
    while (!read.load(std::memory_order_relaxed)) {
        std::this_thread::yield();
    }
    auto manual = std::make_shared<ManualClock>(77);
    {
        ScopedClock use(manual);
        EXPECT_EQ(GetTickCount(), 77u);
    }
    reader.join();
}

} // namespace clock_test
