#include "platform/base/Sync.h"

#include "platform/base/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace platform;

TEST(Event, ResetKinds) {
    struct Case {
        bool manual;
        WaitResult secondWait;
    };
    for (const Case c : {Case{true, WaitResult::Signaled}, Case{false, WaitResult::Timeout}}) {
        Event e(c.manual, false);
        EXPECT_EQ(e.Wait(0), WaitResult::Timeout);
        e.Set();
        EXPECT_EQ(e.Wait(0), WaitResult::Signaled);
        EXPECT_EQ(e.Wait(0), c.secondWait) << "manual=" << c.manual;
        e.Reset();
        EXPECT_EQ(e.Wait(0), WaitResult::Timeout);
    }
}

TEST(Event, TimedWaitFollowsTheClock) {
    auto clock = std::make_shared<ManualClock>();
    ScopedClock use(clock);
    Event e;
    std::atomic<bool> done{false};
    std::thread waiter([&] {
        EXPECT_EQ(e.Wait(12000), WaitResult::Timeout);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(done);
    clock->Advance(11999);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(done);
    clock->Advance(1);
    waiter.join();
    EXPECT_TRUE(done);
}

TEST(Event, SetWakesAnInfiniteWaiter) {
    Event e;
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        e.Set();
    });
    EXPECT_EQ(e.Wait(), WaitResult::Signaled);
    setter.join();
}

TEST(Event, AutoResetReleasesOneWaiterPerSet) {
    Event e(false, false);
    std::atomic<int> released{0};
    std::thread a([&] {
        if (e.Wait(2000) == WaitResult::Signaled)
            ++released;
    });
    std::thread b([&] {
        if (e.Wait(2000) == WaitResult::Signaled)
            ++released;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    e.Set();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(released.load(), 1);
    e.Set();
    a.join();
    b.join();
    EXPECT_EQ(released.load(), 2);
}

TEST(Event, WaitForAnyAnswersTheLowestSetIndex) {
    Event stop(true, false), data(false, false);
    EXPECT_EQ(WaitForAny({&stop, &data}, 0), kWaitTimeout);
    data.Set();
    EXPECT_EQ(WaitForAny({&stop, &data}, 0), 1);
    EXPECT_FALSE(data.IsSet()); // auto-reset was taken
    data.Set();
    stop.Set();
    EXPECT_EQ(WaitForAny({&stop, &data}, 0), 0);
    EXPECT_TRUE(data.IsSet()); // not taken: the stop answered first
}

TEST(CriticalSection, IsReentrant) {
    CriticalSection cs;
    CriticalSectionLock outer(cs);
    CriticalSectionLock inner(cs);
    std::atomic<bool> entered{false};
    std::thread other([&] {
        entered = cs.TryEnter();
        if (entered)
            cs.Leave();
    });
    other.join();
    EXPECT_FALSE(entered);
}
