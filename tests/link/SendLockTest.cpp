// The connection's send lock: a thread never waits for a lock it holds or already waits for (a
// send made from inside its own wait fails at once), the operator's window goes first when the
// lock comes free, and a sender that slipped past the link's check as the link was found lost
// ends at once. Over UDP against the simulator, on the settable clock.

#include "src/link/SendLock.h"
#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "sim/TargetSimulator.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/LinkWire.h"
#include "src/link/RkConnection.h"
#include "src/link/SessionLayer.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace send_lock_test {

using sui::test::Eventually;

TEST(SendLockTest, AThreadNeverWaitsForTheLockItHolds) {
    SendLock lock;
    ASSERT_TRUE(lock.Enter());
    EXPECT_TRUE(lock.HeldOrAwaitedHere());
    EXPECT_FALSE(lock.Enter()) << "refused at once, not waited for";
    EXPECT_FALSE(lock.EnterFor(1000));
    std::thread other([&] {
        EXPECT_FALSE(lock.HeldOrAwaitedHere());
        EXPECT_FALSE(lock.EnterFor(0)) << "another thread's, and no wait asked";
    });
    other.join();
    lock.Leave();
    EXPECT_FALSE(lock.HeldOrAwaitedHere());
    EXPECT_TRUE(lock.Enter());
    lock.Leave();
}

TEST(SendLockTest, AWaitThatRunsOutTakesNothingAndPassesTheTurnOn) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    SendLock lock;
    ASSERT_TRUE(lock.Enter());
    auto timed = std::async(std::launch::async, [&] { return lock.EnterFor(500); });
    auto patient = std::async(std::launch::async, [&] {
        const bool taken = lock.Enter();
        if (taken) {
            lock.Leave();
        }
        return taken;
    });
    ASSERT_TRUE(Eventually([&] { return lock.WaitingCount() == 2; }));
    while (timed.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        manual->WaitForWaiters(std::chrono::milliseconds(100));
        manual->Advance(100);
    }
    EXPECT_FALSE(timed.get());
    EXPECT_EQ(lock.WaitingCount(), 1u);
    lock.Leave();
    EXPECT_TRUE(patient.get());
}

// Once they have waited the hand-over bound, the lock goes from its holder straight to the
// senders in the order they came: a holder that asks again at once, or a sender that comes
// later, waits its turn behind them.
TEST(SendLockTest, WaitersPastTheBoundTakeTheLockInTheOrderTheyCame) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    SendLock lock;
    ASSERT_TRUE(lock.Enter());
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<std::thread> waiters;
    // The first waiter keeps the lock until the test has looked at it: else the three may have
    // had their turns and let it go before the test's look, which then finds it free.
    std::atomic<bool> looked{false};
    for (int n = 1; n <= 3; ++n) {
        waiters.emplace_back([&, n] {
            ASSERT_TRUE(lock.Enter());
            {
                std::lock_guard guard(orderLock);
                order.push_back(n);
            }
            if (n == 1) {
                looked.wait(false);
            }
            lock.Leave();
        });
        ASSERT_TRUE(Eventually([&] { return lock.WaitingCount() == static_cast<std::size_t>(n); }));
    }
    manual->Advance(SendLock::kHandOverAfterMs);
    lock.Leave();
    if (lock.EnterFor(0)) {
        ADD_FAILURE() << "free for the one that left, not handed to the first waiter";
        lock.Leave();
    }
    looked = true;
    looked.notify_all();
    for (std::thread& waiter : waiters) {
        waiter.join();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(lock.EnterFor(0));
    lock.Leave();
}

// What the window's wait pump runs while the window's sender waits for the lock: its first Pump
// holds that thread until the test lets it go, so the sender cannot look at the lock meanwhile.
namespace held_pump {
std::atomic<bool> g_inside{false};
std::atomic<bool> g_release{false};

void Hook(platform::WaitPumpStep step) {
    if (step != platform::WaitPumpStep::Pump || g_inside.exchange(true)) {
        return;
    }
    g_release.wait(false);
}
} // namespace held_pump

// Let go before its waiter has waited the bound, the lock is free: a sender that runs takes it at
// once instead of waiting for the woken waiter to be scheduled. That waiter is passed over once
// only: the next holder to let go hands the lock straight to it.
TEST(SendLockTest, ARunningSenderTakesAFreeLockAtOnceAndTheWaiterItPassedOverIsNext) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    SendLock lock;
    ASSERT_TRUE(lock.Enter());
    held_pump::g_inside = false;
    held_pump::g_release = false;
    platform::SetWaitPumpHook(&held_pump::Hook);
    auto window = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const bool taken = lock.Enter();
        if (taken) {
            lock.Leave();
        }
        platform::ClearInteractiveThread();
        return taken;
    });
    ASSERT_TRUE(Eventually([] { return held_pump::g_inside.load(); }))
        << "the window's sender waits, drawing its window";
    ASSERT_EQ(lock.WaitingCount(), 1u);

    lock.Leave();
    const bool again = lock.EnterFor(0);
    EXPECT_TRUE(again) << "free: the sender that let it go takes it again at once";
    if (again) {
        lock.Leave();
        if (lock.EnterFor(0)) {
            ADD_FAILURE() << "the waiter was passed over twice";
            lock.Leave();
        }
    }
    held_pump::g_release = true;
    held_pump::g_release.notify_all();
    EXPECT_TRUE(window.get()) << "the window's sender took the lock";
    platform::SetWaitPumpHook(nullptr);
    EXPECT_EQ(lock.WaitingCount(), 0u);
    EXPECT_TRUE(lock.EnterFor(0));
    lock.Leave();
}

// Marks the message of a test send by its last byte.
constexpr BYTE kOuter = 1;
constexpr BYTE kInner = 2;

class SendLockLinkTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        simulator.KeepHistory(true);
        connection.m_type = RkConnection::kTypeEthernet;
        connection.m_ipAddress = "127.0.0.1";
        connection.m_udpPort = simulator.Port();
        connection.m_userName = "operator";
        connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        ASSERT_EQ(connection.Open(RkConnection::kSessionMask), 0);
        ASSERT_EQ(connection.GetTimeout(), 12000) << "a resend after 12 s";
    }
    void TearDown() override { connection.Close(RkConnection::kSessionMask, true); }

public:
    bool Send(BYTE marker, bool acknowledge) {
        DWORD room = 0;
        BYTE* buffer = connection.GetBuffer(0x07, room);
        if (buffer == nullptr) {
            return false;
        }
        const std::vector<BYTE> message = {0, 7, 0, 0, marker};
        std::copy(message.begin(), message.end(), buffer);
        return connection.SendObjectMessage(buffer, static_cast<DWORD>(message.size()),
                                            acknowledge);
    }

protected:
    // The markers of the messages the unit took, in their order.
    std::vector<BYTE> Taken() {
        std::vector<BYTE> markers;
        for (const sim::ReceivedData& frame : simulator.ReceivedFrames()) {
            if (frame.protocol == wire::kProtocolObject && !frame.payload.empty()) {
                markers.push_back(frame.payload.back());
            }
        }
        return markers;
    }
    // Moves the clock half a second at a time until `done` holds or `mostMs` have passed. The
    // clock moves on only while the unit takes no frame: on a busy machine an acknowledgement
    // still on its way must not be timed out by a clock that runs ahead of it.
    template <class Done> void WhileTimePasses(Done done, std::uint64_t mostMs) {
        const std::uint64_t start = manual->NowMs();
        std::size_t seen = simulator.ReceivedFrames().size();
        while (!done() && manual->NowMs() - start < mostMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::size_t now = simulator.ReceivedFrames().size();
            if (now != seen) {
                seen = now;
                continue;
            }
            manual->WaitForWaiters(std::chrono::milliseconds(100));
            manual->Advance(500);
        }
    }

    std::shared_ptr<platform::ManualClock> manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock m_clock{manual};
    sim::TargetSimulator simulator;
    RkConnection connection;
};

// What the window's wait pump runs: on its first Pump step one more send of the same thread.
namespace pump {
SendLockLinkTest* g_test = nullptr;
std::atomic<bool> g_sent{false};
std::atomic<bool> g_answer{true};
std::atomic<std::uint64_t> g_tookMs{~0ull};

void Hook(platform::WaitPumpStep step) {
    if (step != platform::WaitPumpStep::Pump || g_sent.exchange(true)) {
        return;
    }
    const std::uint64_t start = platform::CurrentClock().NowMs();
    g_answer = g_test->Send(kInner, true);
    g_tookMs = platform::CurrentClock().NowMs() - start;
}
} // namespace pump

// An acknowledged send of the window whose first frame is lost waits for its resend; a send that
// the window's wait makes meanwhile (a paint that sends) must not wait for the lock its own
// thread holds: it fails at once, and the outer send ends after its resend.
TEST_F(SendLockLinkTest, ASendFromInsideTheWindowsWaitFailsAtOnceAndTheOuterEndsAfterItsResend) {
    simulator.DropIncoming(sim::FrameKind::Data, 1);
    pump::g_test = this;
    pump::g_sent = false;
    pump::g_tookMs = ~0ull;
    platform::SetWaitPumpHook(&pump::Hook);
    std::atomic<std::uint64_t> outerMs{0};
    auto outer = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const std::uint64_t start = manual->NowMs();
        const bool sent = Send(kOuter, true);
        outerMs = manual->NowMs() - start;
        platform::ClearInteractiveThread();
        return sent;
    });
    // The clock stands until the pump's send is over, so that the outer send is still waiting.
    EXPECT_TRUE(Eventually([] { return pump::g_tookMs.load() != ~0ull; }, std::chrono::seconds(10)))
        << "the pump's send did not end";
    // The clock moves until the outer frame's resend has reached the unit, and then stands, so
    // that its acknowledgement is taken however slowly the threads are scheduled.
    WhileTimePasses(
        [&] {
            return !Taken().empty() ||
                   outer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        60000);
    if (outer.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // The window's thread waits for itself for good: nothing can end it.
        ADD_FAILURE() << "the window's send never ended";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    platform::SetWaitPumpHook(nullptr);
    EXPECT_TRUE(outer.get());
    EXPECT_TRUE(pump::g_sent.load()) << "the window's wait ran its pump";
    EXPECT_FALSE(pump::g_answer.load()) << "the inner send fails";
    EXPECT_EQ(pump::g_tookMs.load(), 0u) << "at once";
    EXPECT_GE(outerMs.load(), 12000u) << "the outer send waited for its resend";
    EXPECT_LT(outerMs.load(), 24000u);
    EXPECT_TRUE(connection.LinkUp()) << "a refused send puts the link in no doubt";
    EXPECT_EQ(Taken(), std::vector<BYTE>{kOuter}) << "the inner message never went";
}

// Background senders wait for the lock behind one whose frame was lost; the operator's window
// asks last, and its message is the next to go once the one in flight is acknowledged.
TEST_F(SendLockLinkTest, TheWindowsSendIsNextAfterTheOneInFlight) {
    simulator.DropIncoming(sim::FrameKind::Data, 1);
    std::vector<std::future<bool>> senders;
    senders.push_back(std::async(std::launch::async, [&] { return Send(kOuter, true); }));
    ASSERT_TRUE(Eventually([&] { return simulator.GetFaults().dropIncoming[6] == 0; }))
        << "the first frame is lost: its sender waits for the acknowledgement";
    constexpr BYTE kBackground[] = {11, 12, 13, 14};
    for (const BYTE marker : kBackground) {
        senders.push_back(
            std::async(std::launch::async, [&, marker] { return Send(marker, true); }));
    }
    ASSERT_TRUE(Eventually([&] { return connection.SendersWaiting() == 4; }));
    constexpr BYTE kWindow = 20;
    senders.push_back(std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const bool sent = Send(kWindow, true);
        platform::ClearInteractiveThread();
        return sent;
    }));
    ASSERT_TRUE(Eventually([&] { return connection.SendersWaiting() == 5; }));
    // The clock moves until the lost frame's resend has reached the unit, and then stands: every
    // later frame is acknowledged at once, and no sender's wait may run out while the threads
    // are slow to be scheduled.
    WhileTimePasses([&] { return !Taken().empty(); }, 60000);
    for (std::future<bool>& sender : senders) {
        ASSERT_EQ(sender.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        EXPECT_TRUE(sender.get());
    }
    const std::vector<BYTE> taken = Taken();
    ASSERT_EQ(taken.size(), 6u);
    EXPECT_EQ(taken[0], kOuter);
    EXPECT_EQ(taken[1], kWindow) << "the window's message goes next";
}

// A sender that passed the link's check just before the watchdog found the link lost reaches
// the session layer after the layers' waits were cancelled: it must not wait its tries (three of
// 12 s) holding the connection's send lock, but end at once.
TEST_F(SendLockLinkTest, ASenderThatPassedTheLinkCheckAsTheLinkWasFoundLostEndsAtOnce) {
    auto* session = static_cast<SessionLayer*>(connection.GetLayer(RkConnection::kSessionNode));
    ASSERT_NE(session, nullptr);
    connection.SetLinkState(1);
    const std::size_t before = simulator.ReceivedFrames().size();
    std::atomic<std::uint64_t> tookMs{0};
    auto sender = std::async(std::launch::async, [&] {
        DWORD room = 0;
        BYTE* buffer = connection.GetBuffer(0x07, room);
        const std::vector<BYTE> message = {0, 7, 0, 0, kOuter};
        std::copy(message.begin(), message.end(), buffer);
        const std::uint64_t start = manual->NowMs();
        // What the connection's send does right after its link check.
        const bool sent =
            SessionLayer::Send(session, buffer, static_cast<DWORD>(message.size()) | 0x80000000u,
                               wire::kProtocolObject);
        tookMs = manual->NowMs() - start;
        return sent;
    });
    WhileTimePasses(
        [&] { return sender.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        60000);
    EXPECT_FALSE(sender.get());
    // The clock is moved on in steps while the sender runs, so a step may fall inside its
    // return; a try waited for would take 12 s.
    EXPECT_LT(tookMs.load(), 12000u) << "no try waited for";
    EXPECT_EQ(simulator.ReceivedFrames().size(), before) << "nothing sent";
}

} // namespace send_lock_test
