#include "platform/base/Sync.h"

#include "platform/base/Clock.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sync_test {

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
    std::atomic<std::uint64_t> waited{0};
    std::thread waiter([&] {
        const std::uint64_t start = clock->NowMs();
        EXPECT_EQ(e.Wait(12000), WaitResult::Timeout);
        waited = clock->NowMs() - start;
        done = true;
    });
    sui::test::AdvanceUntil(
        *clock, [&] { return done.load(); }, 500);
    waiter.join();
    // Only the lower bound holds: the clock may step on before the waiter notices the time-out.
    EXPECT_GE(waited, 12000u);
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
        if (e.Wait() == WaitResult::Signaled)
            ++released;
    });
    std::thread b([&] {
        if (e.Wait() == WaitResult::Signaled)
            ++released;
    });
    e.Set();
    while (released.load() == 0) {
        std::this_thread::yield();
    }
    // Give a wrongly released second waiter the chance to show.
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

TEST(DeferredSets, EventsAreSetInTheOrderNotedThenTheWorkRunsWhenTheBatchEnds) {
    auto first = std::make_shared<Event>(true, false);
    auto second = std::make_shared<Event>(true, false);
    std::vector<std::string> done;
    {
        DeferredSets batch;
        SetSoon(first);
        RunSoon([&] {
            // The work sees every event of its batch set already.
            done.push_back(first->IsSet() && second->IsSet() ? "work after the sets" : "early");
        });
        SetSoon(second);
        EXPECT_FALSE(first->IsSet());
        EXPECT_FALSE(second->IsSet());
        EXPECT_TRUE(done.empty());
        {
            DeferredSets inner; // joins the outer batch
            RunSoon([&] { done.push_back("inner"); });
        }
        EXPECT_TRUE(done.empty());
    }
    EXPECT_TRUE(first->IsSet());
    EXPECT_TRUE(second->IsSet());
    EXPECT_EQ(done, (std::vector<std::string>{"work after the sets", "inner"}));
}

TEST(DeferredSets, WithoutABatchEverythingHappensAtOnceAndAFlushDoesWhatWasNoted) {
    auto event = std::make_shared<Event>(true, false);
    int runs = 0;
    SetSoon(event);
    RunSoon([&] { ++runs; });
    EXPECT_TRUE(event->IsSet());
    EXPECT_EQ(runs, 1);

    event->Reset();
    DeferredSets batch;
    SetSoon(event);
    // Work noted by work runs in the same flush.
    RunSoon([&] { RunSoon([&] { ++runs; }); });
    batch.Flush();
    EXPECT_TRUE(event->IsSet());
    EXPECT_EQ(runs, 2);
}

TEST(DeferredSets, AWaiterThatLeftBeforeTheSetIsNoLongerTouched) {
    // The event outlives its waiter's scope through the batch's share of it.
    DeferredSets batch;
    {
        auto event = std::make_shared<Event>(false, false);
        SetSoon(event);
        EXPECT_EQ(event->Wait(0), WaitResult::Timeout);
    }
    batch.Flush();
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

} // namespace sync_test
