// The opcode manager's sliced wait on a clock that jumps to each wait's deadline, its settings
// as a link layer, the names of its own texts, the broadcast that has no route, and the ordered
// shutdown of the process's manager.

#include "platform/base/Clock.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace opcode_manager_wait_test {

constexpr DWORD kRoute = 0x77;

// Time that passes only by waiting: every wait runs to its deadline at once, and the clock
// notes how long each one was.
class JumpingClock final : public platform::Clock {
public:
    std::uint64_t NowMs() override {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_nowMs;
    }
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_nowMs += ms;
        m_waits.push_back(ms);
        return std::chrono::nanoseconds(0);
    }
    std::vector<std::uint64_t> Waits() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_waits;
    }

private:
    std::mutex m_lock;
    std::uint64_t m_nowMs = 1000;
    std::vector<std::uint64_t> m_waits;
};

// A route that takes every message and answers none.
bool Swallow(void*, BYTE* buffer, DWORD) {
    MessageBufferPool::Release(buffer);
    return true;
}

DWORD Extension(void* context, DWORD byteCount) {
    *static_cast<DWORD*>(context) = byteCount;
    return 6000;
}

class OpcodeManagerWaitTest : public testing::Test {
protected:
    OpcodeManagerWaitTest() {
        manager.SetConnection(&connection);
        manager.Register(&Swallow, nullptr, CCallback::kSendDown, kRoute, 0, 0);
        manager.SetMessageBoxSink([this](const std::string& text, const std::string& title) {
            std::lock_guard<std::mutex> guard(lock);
            boxes.push_back(title + ": " + text);
        });
    }

    OpcodeHeader* NewRequest(DWORD opcode) { return CBaseOpcode(opcode).NewMessage(); }

    std::vector<std::string> Boxes() {
        std::lock_guard<std::mutex> guard(lock);
        return boxes;
    }

    std::shared_ptr<JumpingClock> clock = std::make_shared<JumpingClock>();
    platform::ScopedClock scoped{clock};
    linktest::ScopedCapture capture;
    COpcodeManager manager;
    opwire::FakeConnection connection;
    SessionHandle session{0, 1, kRoute, 0, 0};
    std::mutex lock;
    std::vector<std::string> boxes;
};

TEST_F(OpcodeManagerWaitTest, UnansweredRequestWaitsElevenSlicesOf400MsAndReportsTimeOut4000) {
    const std::uint64_t start = clock->NowMs();
    EXPECT_EQ(manager.SendAndWaitForResponse(&session, NewRequest(5), 0, 0), nullptr);
    EXPECT_EQ(clock->Waits(), std::vector<std::uint64_t>(11, 400));
    EXPECT_EQ(clock->NowMs() - start, 4400u);
    const std::string all = capture.Sink().All();
    EXPECT_TRUE(capture.Sink().Contains(
        "COpcodeManager::SendAndWaitForResponse : Sending opcode 5 (Not registered) id #0 index "
        "#0 (18 bytes) TO=4000ms"))
        << all;
    EXPECT_TRUE(capture.Sink().Contains(
        "ERROR: ip:0.0.0.0 [0 d 00:00:05:400] :SendAndWaitForResponse..()  timeout...\nNo "
        "Acknowledge received for opcode 5 (Not registered) id #0 (index 0) timeout = 4000"))
        << all;
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Error: Message not acknowledged by client on local connection"});
    DWORD counters[COpcodeManager::kCounterCount];
    manager.GetStatistics(counters);
    EXPECT_EQ(counters[COpcodeManager::kTimedOut], 1u);
}

TEST_F(OpcodeManagerWaitTest, CallersTimeOutAndTheConnectionsExtensionLengthenTheWait) {
    const struct {
        DWORD extra;
        bool extension;
        DWORD total;
    } cases[] = {
        {0, true, 10000},    // 4000 + 6000 from the connection
        {1000, false, 5000}, // the caller's addition alone
        {1000, true, 11000},
        {5, false, 4005}, // slices round down; the report says slice x 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        DWORD seenBytes = 0;
        manager.SetTimeoutExtension(c.extension ? &Extension : nullptr, &seenBytes);
        const std::size_t waitsBefore = clock->Waits().size();
        EXPECT_EQ(manager.SendAndWaitForResponse(&session, NewRequest(7), 3, c.extra), nullptr);
        const std::vector<std::uint64_t> waits = clock->Waits();
        const std::vector<std::uint64_t> ours(waits.begin() + static_cast<long>(waitsBefore),
                                              waits.end());
        EXPECT_EQ(ours, std::vector<std::uint64_t>(11, c.total / 10));
        EXPECT_TRUE(capture.Sink().Contains("TO=" + std::to_string(c.total) + "ms"));
        EXPECT_TRUE(capture.Sink().Contains("timeout = " + std::to_string(c.total / 10 * 10)));
        if (c.extension) {
            EXPECT_EQ(seenBytes, 3u + COpcodeManager::kDefaultLowerHeaderRoom);
        }
    }
}

TEST_F(OpcodeManagerWaitTest, AConnectionThatGoesAwayTakesItsHooksWithIt) {
    DWORD seenBytes = 0;
    manager.SetTimeoutExtension(&Extension, &seenBytes);
    opwire::FakeConnection other;
    DWORD otherContext = 0;
    manager.ForgetConnection(&other, &otherContext);
    EXPECT_EQ(manager.GetConnection(), &connection)
        << "another connection's leaving changes nothing";
    EXPECT_EQ(manager.SendAndWaitForResponse(&session, NewRequest(5), 0, 0), nullptr);
    EXPECT_EQ(clock->Waits(), std::vector<std::uint64_t>(11, 1000));

    manager.ForgetConnection(&connection, &seenBytes);
    EXPECT_EQ(manager.GetConnection(), nullptr);
    manager.SetConnection(&connection);
    seenBytes = 0;
    EXPECT_EQ(manager.SendAndWaitForResponse(&session, NewRequest(5), 0, 0), nullptr);
    EXPECT_EQ(seenBytes, 0u) << "the extension is gone";
    const std::vector<std::uint64_t> waits = clock->Waits();
    EXPECT_EQ(std::vector<std::uint64_t>(waits.begin() + 11, waits.end()),
              std::vector<std::uint64_t>(11, 400));
}

TEST_F(OpcodeManagerWaitTest, ALostConnectionEndsTheWaitAfterOneSlice) {
    connection.connected = true;
    manager.Register(
        [](void* context, BYTE* buffer, DWORD) {
            MessageBufferPool::Release(buffer);
            static_cast<opwire::FakeConnection*>(context)->connected = false;
            return true;
        },
        &connection, CCallback::kSendDown, kRoute + 1, 0, 0);
    SessionHandle other{0, 1, kRoute + 1, 0, 0};
    EXPECT_EQ(manager.SendAndWaitForResponse(&other, NewRequest(5), 0, 0), nullptr);
    EXPECT_EQ(clock->Waits(), std::vector<std::uint64_t>{400});
    EXPECT_TRUE(Boxes().empty()) << "no message box once the connection is down";
}

TEST_F(OpcodeManagerWaitTest, NumbersAbove70AreUnknownInTheManagersTexts) {
    EXPECT_STREQ(manager.GetOpcodeName(71), "Invalid");
    EXPECT_EQ(manager.Send(&session, NewRequest(75), 0, false), 1);
    // The text as the manager has it: the blank of the empty acknowledgement word stays.
    EXPECT_TRUE(capture.Sink().Contains(
        "COpcodeManager::Send : Sending  opcode 75 (Unknown) id #0 (0 bytes)"))
        << capture.Sink().All();
    OpcodeHeader* ack = NewRequest(76);
    ack->index = 2;
    ack->id = 9;
    EXPECT_EQ(manager.Send(&session, ack, 0, true), 1);
    EXPECT_TRUE(capture.Sink().Contains(
        "COpcodeManager::Send : Sending acknowledge for  opcode 76 (Unknown) id #9 (0 bytes)"))
        << capture.Sink().All();
    EXPECT_EQ(manager.SendAndWaitForResponse(&session, NewRequest(80), 0, 0), nullptr);
    EXPECT_TRUE(capture.Sink().Contains("Sending opcode 80 (Unknown)"));
    EXPECT_TRUE(capture.Sink().Contains("No Acknowledge received for opcode 80 (Unknown)"));
    // A reply that no request waits for, of a number above 70.
    DWORD length = 0;
    OpcodeHeader reply = sim::EventHeaderOf(90);
    reply.Ack = 1;
    reply.index = 3;
    CPermission permission;
    OpcodeHeader* wire = opwire::Build(reply, {}, length);
    EXPECT_EQ(manager.OnReceive(&session, wire, &permission, length), 0);
    EXPECT_TRUE(capture.Sink().Contains(
        "OpcodeManager : Opcode 90 (Unknown) id #0 rejected, reason : Not in list"))
        << capture.Sink().All();
    EXPECT_FALSE(capture.Sink().Contains("Invalid)"));
}

TEST_F(OpcodeManagerWaitTest, SettingsBlockOfALinkLayer) {
    CBaseNetStack& block = manager;
    EXPECT_EQ(block.m_retries.load(), 3u);
    EXPECT_EQ(block.m_timeoutMs.load(), 4000u);
    EXPECT_EQ(block.m_headerLength.load(), kOpcodeHeaderLength);
    EXPECT_EQ(block.m_lowerHeaderRoom.load(), 24u);
    manager.SetLowerHeaderRoom(30);
    EXPECT_EQ(block.m_lowerHeaderRoom.load(), 30u);
    manager.SetLowerHeaderRoom(24);
    // The default time-out is the block's.
    block.m_timeoutMs = 2000;
    EXPECT_EQ(manager.DefaultTimeout(), 2000u);
    EXPECT_EQ(manager.SendAndWaitForResponse(&session, NewRequest(5), 0, 0), nullptr);
    EXPECT_EQ(clock->Waits(), std::vector<std::uint64_t>(11, 200));
}

TEST_F(OpcodeManagerWaitTest, BroadcastReleasesTheMessageAndAnswersZero) {
    const DWORD freeBefore = MessageBufferPool::Global().FreeCount(0);
    EXPECT_EQ(manager.SendBroadcast(nullptr, NewRequest(5), 4), 0);
    EXPECT_EQ(manager.SendBroadcast(nullptr, nullptr, 0), 0);
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), freeBefore);
}

// Counts its own deletion.
class CountedOpcode : public CBaseOpcode {
public:
    CountedOpcode(DWORD number, int& deleted) : CBaseOpcode(number), m_deleted(deleted) {}
    ~CountedOpcode() override { ++m_deleted; }

private:
    int& m_deleted;
};

TEST(OpcodeManagerShutdownAtExit, DropsTheHooksAndDeletesEveryFamily) {
    COpcodeManager& manager = COpcodeManager::Instance();
    int deleted = 0;
    opwire::FakeConnection connection;
    manager.SetConnection(&connection);
    ASSERT_EQ(manager.registerOpcode(5, new CountedOpcode(5, deleted), "DS1Opcode"), 1);
    ASSERT_EQ(manager.registerOpcode(70, new CountedOpcode(70, deleted), "SDTOpcode"), 1);
    COpcodeManager::ShutdownAtExit();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(manager.GetConnection(), nullptr);
    EXPECT_STREQ(manager.GetOpcodeName(5), "Not registered");
    EXPECT_STREQ(manager.GetOpcodeName(70), "Not registered");
    // Usable again, and owns what is registered later.
    ASSERT_EQ(manager.registerOpcode(5, new CountedOpcode(5, deleted), "DS1Opcode"), 1);
    COpcodeManager::ShutdownAtExit();
    EXPECT_EQ(deleted, 3);
}

} // namespace opcode_manager_wait_test
