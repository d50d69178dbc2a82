// Object-model messages (protocol 4) through the connection over UDP on loopback: they reach the
// observer with their received length, and clearing the observer waits for a delivery under way.

#include "platform/base/Clock.h"
#include "sim/TargetSimulator.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/RkNetStackObserver.h"
#include "src/link/RkConnection.h"
#include "src/link/SessionLayer.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace object_route_test {

using sui::test::Eventually;

// Keeps the message sizes; while `hold` is set a delivery waits until the test lets it go.
class HoldingObserver : public RkNetStackObserver {
public:
    void OnMessage(BYTE* buffer, DWORD size) override {
        std::unique_lock guard(m_lock);
        m_sizes.push_back(size);
        m_last.assign(buffer, buffer + size);
        m_changed.notify_all();
        m_changed.wait(guard, [&] { return !hold; });
        MessageBufferPool::Release(buffer);
    }
    void Release() {
        std::lock_guard guard(m_lock);
        hold = false;
        m_changed.notify_all();
    }
    bool WaitForCount(std::size_t count) {
        std::unique_lock guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::seconds(30),
                                  [&] { return m_sizes.size() >= count; });
    }
    std::vector<DWORD> Sizes() {
        std::lock_guard guard(m_lock);
        return m_sizes;
    }
    std::vector<BYTE> Last() {
        std::lock_guard guard(m_lock);
        return m_last;
    }

    bool hold = false;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<DWORD> m_sizes;
    std::vector<BYTE> m_last;
};

class ObjectRouteTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        connection.m_type = RkConnection::kTypeEthernet;
        connection.m_ipAddress = "127.0.0.1";
        connection.m_udpPort = simulator.Port();
        connection.m_userName = "operator";
        connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        m_free = MessageBufferPool::Global().FreeCount(0);
        ASSERT_EQ(connection.Open(RkConnection::kSessionMask), 0);
    }

    DWORD DataFramesReceived() {
        auto* session = static_cast<SessionLayer*>(connection.GetLayer(RkConnection::kSessionNode));
        return static_cast<DWORD>(session->GetCounters().received);
    }

    // Nothing here waits on the clock but a wait that is signalled.
    platform::ScopedClock m_clock{std::make_shared<platform::ManualClock>()};
    sim::TargetSimulator simulator;
    RkConnection connection;
    DWORD m_free = 0;
};

TEST_F(ObjectRouteTest, MessageArrivesWithItsLengthAndClearingWaitsForTheDelivery) {
    HoldingObserver observer;
    observer.hold = true;
    connection.SetObserver(&observer);
    const std::vector<BYTE> message = {0, 7, 0, 1, 208, 5, 1, 2, 3};
    ASSERT_TRUE(simulator.SendData(wire::kProtocolObject, message, false));
    ASSERT_TRUE(observer.WaitForCount(1));
    EXPECT_EQ(observer.Sizes(), std::vector<DWORD>{9});
    EXPECT_EQ(observer.Last(), message);

    std::atomic<bool> cleared{false};
    std::thread clearing([&] {
        connection.SetObserver(nullptr);
        cleared = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(cleared.load()) << "returned while the observer was still handling a message";
    observer.Release();
    clearing.join();
    EXPECT_TRUE(cleared.load());

    // Cleared: a later message is released, not delivered.
    const DWORD before = DataFramesReceived();
    ASSERT_TRUE(simulator.SendData(wire::kProtocolObject, message, false));
    ASSERT_TRUE(Eventually([&] { return DataFramesReceived() == before + 1; }));
    EXPECT_EQ(observer.Sizes().size(), 1u);

    connection.Close(RkConnection::kSessionMask, true);
    EXPECT_TRUE(Eventually([&] { return MessageBufferPool::Global().FreeCount(0) == m_free; }));
}

TEST_F(ObjectRouteTest, SendAsksForTheAcknowledgementAsToldAndTakesTheBufferInEveryCase) {
    DWORD room = 0;
    BYTE* buffer = connection.GetBuffer(0x07, room);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(room, connection.GetPayloadRoom(0x07));
    EXPECT_FALSE(connection.SendObjectMessage(buffer, 0, true)) << "nothing to send";

    const std::vector<BYTE> head = {0, 7, 0, 0, 205};
    for (const bool acknowledge : {true, false}) {
        const std::size_t before = simulator.ReceivedFrames().size();
        buffer = connection.GetBuffer(0x07, room);
        ASSERT_NE(buffer, nullptr);
        std::copy(head.begin(), head.end(), buffer);
        EXPECT_TRUE(
            connection.SendObjectMessage(buffer, static_cast<DWORD>(head.size()), acknowledge));
        ASSERT_TRUE(Eventually([&] { return simulator.ReceivedFrames().size() == before + 1; }));
        const sim::ReceivedData received = simulator.ReceivedFrames().back();
        EXPECT_EQ(received.protocol, wire::kProtocolObject);
        EXPECT_EQ(received.ackRequested, acknowledge);
        EXPECT_EQ(received.payload, head);
    }

    connection.Close(RkConnection::kSessionMask, true);
    EXPECT_TRUE(Eventually([&] { return MessageBufferPool::Global().FreeCount(0) == m_free; }));
}

// The connection's sends go one at a time: an object message that asks for no acknowledgement
// waits while an acknowledged one waits for its acknowledgement, so that the unit never sees a
// later number before the resent frame, which it would take for a repeat and drop.
TEST_F(ObjectRouteTest, AnUnacknowledgedMessageWaitsForTheAcknowledgedSendBeforeIt) {
    auto& clock = static_cast<platform::ManualClock&>(platform::CurrentClock());
    simulator.KeepHistory(true);
    simulator.DropIncoming(sim::FrameKind::Data, 1);
    auto send = [&](BYTE marker, bool acknowledge) {
        DWORD room = 0;
        BYTE* buffer = connection.GetBuffer(0x07, room);
        const std::vector<BYTE> message = {0, 7, 0, 0, marker};
        std::copy(message.begin(), message.end(), buffer);
        return connection.SendObjectMessage(buffer, static_cast<DWORD>(message.size()),
                                            acknowledge);
    };
    std::atomic<bool> firstDone{false};
    std::thread first([&] {
        EXPECT_TRUE(send(1, true));
        firstDone = true;
    });
    // The first frame is lost: its sender waits for the acknowledgement.
    ASSERT_TRUE(Eventually([&] { return simulator.GetFaults().dropIncoming[6] == 0; }));
    std::thread second([&] { EXPECT_TRUE(send(2, false)); });
    while (!firstDone.load()) {
        clock.WaitForWaiters(std::chrono::milliseconds(100));
        clock.Advance(500);
    }
    first.join();
    second.join();
    ASSERT_TRUE(Eventually([&] { return simulator.ReceivedFrames().size() >= 2; }));
    const auto frames = simulator.ReceivedFrames();
    ASSERT_EQ(frames.size(), 2u) << "both messages taken, none dropped as a repeat";
    EXPECT_EQ(frames[0].payload.back(), 1);
    EXPECT_EQ(frames[1].payload.back(), 2);
    EXPECT_LT(frames[0].sequence, frames[1].sequence);
    connection.Close(RkConnection::kSessionMask, true);
}

} // namespace object_route_test
