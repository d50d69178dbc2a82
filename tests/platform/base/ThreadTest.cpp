/*
 * Runs small bodies on a Thread and checks the ways it ends: by its stop event, by returning,
 * through its destructor, or not yet when a join times out.
 */
#include "platform/base/Thread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace thread_test {

using namespace platform;

TEST(Thread, StopsOnRequestAndJoins) {
    Thread t;
    std::atomic<int> passes{0};
    ASSERT_TRUE(t.Start(
        [&](Thread& self) {
            // The one-millisecond wait also paces the passes; once the stop event is set the
            // answer is no longer Timeout and the loop ends.
            while (self.StopEvent().Wait(1) == WaitResult::Timeout) {
                ++passes;
            }
        },
        "worker"));
    EXPECT_FALSE(t.Start([](Thread&) {}));
    while (passes < 3) {
        std::this_thread::yield();
    }
    t.RequestStop();
    EXPECT_TRUE(t.Join(5000));
    EXPECT_FALSE(t.IsRunning());
}

TEST(Thread, CanBeRestartedAfterItEnds) {
    Thread t;
    std::atomic<int> runs{0};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(t.Start([&](Thread&) { ++runs; }));
        ASSERT_TRUE(t.Join());
    }
    EXPECT_EQ(runs.load(), 2);
}

TEST(Thread, DestructorStopsAndJoins) {
    std::atomic<bool> left{false};
    {
        Thread t;
        t.Start([&](Thread& self) {
            self.StopEvent().Wait();
            left = true;
        });
    }
    EXPECT_TRUE(left);
}

TEST(Thread, JoinWithTimeOutAnswersFalseWhileRunning) {
    Thread t;
    t.Start([](Thread& self) { self.StopEvent().Wait(); });
    // The body leaves only after a stop request, so a zero wait must find it running.
    EXPECT_FALSE(t.Join(0));
    t.StopAndJoin();
}

} // namespace thread_test
