#include "platform/base/Clock.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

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

} // namespace clock_test
