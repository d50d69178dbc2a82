#include "platform/base/Sync.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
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

// The steps the wait hook saw, and what a test does at each of its pumps.
std::vector<WaitPumpStep> g_pumpSteps;
std::function<void(int)> g_atPump;

void CountingPump(WaitPumpStep step) {
    g_pumpSteps.push_back(step);
    if (step == WaitPumpStep::Pump && g_atPump) {
        int pumps = 0;
        for (WaitPumpStep seen : g_pumpSteps) {
            pumps += seen == WaitPumpStep::Pump ? 1 : 0;
        }
        g_atPump(pumps);
    }
}

// The window's thread draws its window (the hook's pumps, between a Begin and an End) while it
// waits for an event, for a lock another thread holds, and while it sleeps; each wait ends when
// it would without the hook.
TEST(WaitPump, TheInteractiveThreadPumpsInEventWaitsLockWaitsAndSleeps) {
    auto clock = std::make_shared<ManualClock>();
    ScopedClock clockGuard(clock);
    MarkInteractiveThread();
    SetWaitPumpHook(&CountingPump);
    struct Case {
        const char* name;
        std::function<void()> wait;
        std::function<void(int)> atPump;
    };
    Event set(true, false);
    CriticalSection lock;
    std::atomic<bool> letGo{false};
    const std::vector<Case> cases = {
        {"event", [&] { EXPECT_EQ(set.Wait(kInfinite), WaitResult::Signaled); },
         [&](int pump) {
             if (pump == 3) {
                 set.Set();
             }
         }},
        {"lock",
         [&] {
             std::atomic<bool> held{false};
             std::thread holder([&] {
                 lock.Enter();
                 held = true;
                 // Let go in any case after a while, so a wait that does not pump fails the
                 // test rather than holding it.
                 const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                 while (!letGo && std::chrono::steady_clock::now() < end) {
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 }
                 lock.Leave();
             });
             while (!held) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             }
             lock.Enter();
             lock.Leave();
             holder.join();
         },
         [&](int pump) { letGo = pump >= 3; }},
        {"sleep", [&] { SleepMs(1000); }, [&](int) { clock->Advance(400); }},
    };
    for (const Case& c : cases) {
        g_pumpSteps.clear();
        g_atPump = c.atPump;
        c.wait();
        g_atPump = nullptr;
        ASSERT_GE(g_pumpSteps.size(), 3u) << c.name;
        EXPECT_EQ(g_pumpSteps.front(), WaitPumpStep::Begin) << c.name;
        EXPECT_EQ(g_pumpSteps.back(), WaitPumpStep::End) << c.name;
        EXPECT_EQ(std::count(g_pumpSteps.begin(), g_pumpSteps.end(), WaitPumpStep::Begin), 1)
            << c.name;
    }
    SetWaitPumpHook(nullptr);
    ClearInteractiveThread();
}

// The window's thread, holding one lock, waits for another that a worker keeps a while. It
// draws nothing meanwhile: a paint would run in the middle of the change the first lock guards
// (the lock lets its own thread in again), and a paint that needs a lock a third thread holds
// while that thread waits for the first one would never end.
TEST(WaitPump, AThreadHoldingALockWaitsForAnotherWithoutDrawing) {
    MarkInteractiveThread();
    SetWaitPumpHook(&CountingPump);
    g_pumpSteps.clear();
    CriticalSection own;
    CriticalSection busy;
    CriticalSection third;
    std::atomic<bool> busyHeld{false};
    std::atomic<bool> thirdHeld{false};
    std::atomic<bool> ownTaken{false};
    own.Enter();
    std::thread worker([&] {
        busy.Enter();
        busyHeld = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        busy.Leave();
    });
    // Holds the third lock until it gets the first one, or gives up after a while so that a
    // deadlock fails the test instead of holding it.
    std::thread other([&] {
        third.Enter();
        thirdHeld = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            if (own.TryEnter()) {
                ownTaken = true;
                own.Leave();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        third.Leave();
    });
    while (!busyHeld || !thirdHeld) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    g_atPump = [&](int) {
        third.Enter();
        third.Leave();
    };
    busy.Enter();
    busy.Leave();
    own.Leave();
    worker.join();
    other.join();
    g_atPump = nullptr;
    EXPECT_TRUE(ownTaken) << "the thread that waited for the first lock got it";
    EXPECT_TRUE(g_pumpSteps.empty()) << "no drawing while the thread holds a lock";
    SetWaitPumpHook(nullptr);
    ClearInteractiveThread();
}

} // namespace sync_test
