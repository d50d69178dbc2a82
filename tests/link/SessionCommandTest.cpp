#include "platform/base/Clock.h"
#include "platform/base/UdpSocket.h"
#include "src/link/LinkWire.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>

namespace session_command_test {

using namespace linktest;

// A text of a command frame (data behind the protocol-id header) by its length/offset fields.
Bytes TextAt(const Bytes& command, std::size_t field) {
    const WORD length = platform::LoadBe16(command.data() + field);
    const WORD offset = platform::LoadBe16(command.data() + field + 2);
    return Bytes(command.begin() + offset, command.begin() + offset + length);
}

Bytes Command(const Bytes& frame) {
    return Bytes(frame.begin() + 4, frame.end());
}

// Clock time moves only while a test waits for a time-out (a responder's replies arrive within
// the send, before its wait).
class SessionCommandTest : public ::testing::Test {
protected:
    // Runs `work` on another thread while clock time passes, and answers what it answered.
    template <class Work> auto WhileTimePasses(Work work) {
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(sui::test::AdvanceUntil(
            *m_manual,
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            1000));
        return result.get();
    }

    std::shared_ptr<platform::ManualClock> m_manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock m_clock{m_manual};
    ScopedCapture m_capture;
    InProcessStack m_stack;
    DWORD m_free = MessageBufferPool::Global().FreeCount(0);

    void TearDown() override {
        m_stack.commands.DropSession();
        EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), m_free);
    }

    // Replies to each command with `reply(code)`.
    void Answer(std::function<Bytes(const Bytes&)> reply) {
        m_stack.transport.responder = [this, reply](const Bytes& f) {
            if (f[1] == 1) {
                const Bytes r = reply(Command(f));
                if (!r.empty()) {
                    m_stack.transport.Inject(CommandFrame(r));
                }
            }
        };
    }

    static Bytes Reply(BYTE code, BYTE result, BYTE sessionId = 0) {
        Bytes r(13, 0);
        r[0] = code;
        r[11] = result;
        r[12] = sessionId;
        return r;
    }

    SessionHandle* Connect(const char* user = "abc", const char* password = "pwd",
                           BYTE* reply = nullptr) {
        BYTE dummy = 0xEE;
        return m_stack.commands.Connect(0x1234, platform::Ipv4(192, 168, 1, 2), 0x4567, user,
                                        password, "host", "HXQ", 0, 1, 1, 1, 600,
                                        reply != nullptr ? reply : &dummy);
    }
};

TEST_F(SessionCommandTest, ConnectFrameLayout) {
    Answer([](const Bytes&) { return Reply(1, 3, 2); });
    SessionHandle* h = Connect("abc", "pwd");
    ASSERT_NE(h, nullptr);
    const Bytes c = Command(m_stack.transport.Sent().at(0));
    ASSERT_EQ(c.size(), 36u + 3 + 3 + 4 + 3);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[1], 1); // client byte
    EXPECT_EQ(c[2], 0); // first transmission
    EXPECT_EQ(c[11], 0);
    EXPECT_EQ(c[12], 1);
    EXPECT_EQ(c[21], 1); // client flag
    EXPECT_EQ(platform::LoadBe32(c.data() + 22), 600u);
    EXPECT_EQ((Bytes(c.begin() + 26, c.begin() + 30)), (Bytes{2, 1, 168, 192}));
    EXPECT_EQ(platform::LoadBe16(c.data() + 30), 0x4567);
    EXPECT_EQ(platform::LoadBe16(c.data() + 5), 32);
    EXPECT_EQ(TextAt(c, 3), (Bytes{'a', 'b', 'c', 0}));
    EXPECT_EQ(TextAt(c, 7), (Bytes{'p' ^ 3, 'w' ^ 3, 'd' ^ 3, 0}));
    EXPECT_EQ(TextAt(c, 13), (Bytes{'h', 'o', 's', 't', 0}));
    EXPECT_EQ(TextAt(c, 17), (Bytes{'H', 'X', 'Q', 0}));
    EXPECT_EQ(h->sessionId, 2);
    EXPECT_EQ(h->clientByte, 1);
    EXPECT_EQ(h->routeKey, 0x1234u);
    EXPECT_EQ(h->nextSendSequence, 0u);
    EXPECT_EQ(h->nextExpectedSequence, 0u);
}

TEST_F(SessionCommandTest, PasswordCharacterEqualToItsLengthKeepsTheTextWhole) {
    Answer([](const Bytes&) { return Reply(1, 3, 0); });
    // "a\x03c": the middle character becomes 0 once obscured.
    ASSERT_NE(Connect("u", "a\x03"
                           "c"),
              nullptr);
    const Bytes c = Command(m_stack.transport.Sent().at(0));
    EXPECT_EQ(TextAt(c, 7), (Bytes{'a' ^ 3, 0, 'c' ^ 3, 0}));
    // The texts behind follow the whole password, as their offsets say.
    EXPECT_EQ(platform::LoadBe16(c.data() + 15), 32 + 2 + 4);
    EXPECT_EQ(TextAt(c, 13), (Bytes{'h', 'o', 's', 't', 0}));
    EXPECT_EQ(c.size(), 36u + 1 + 3 + 4 + 3);
}

TEST_F(SessionCommandTest, PasswordIsNeverTraced) {
    m_stack.protocolId.EnableTrace(true, 8);
    Answer([](const Bytes&) { return Reply(1, 3, 0); });
    ASSERT_NE(Connect("user", "Secret99"), nullptr);
    EXPECT_TRUE(m_stack.commands.Disconnect("user", "Secret99"));
    std::string log;
    ASSERT_TRUE(m_stack.protocolId.GetLog("t", log));
    EXPECT_EQ(m_capture.Sink().All().find("Secret99"), std::string::npos);
    EXPECT_EQ(log.find("Secret99"), std::string::npos);
}

TEST_F(SessionCommandTest, ConnectRepliesThatRefuseTheSession) {
    struct Case {
        BYTE result;
        BYTE sessionId;
        bool opened;
    };
    const Case cases[] = {{0, 1, false},  {1, 1, false}, {2, 1, false}, {4, 1, false},
                          {3, 10, false}, {3, 9, true},  {5, 0, true}};
    for (const Case& c : cases) {
        Answer([&c](const Bytes&) { return Reply(1, c.result, c.sessionId); });
        BYTE reply = 0xEE;
        SessionHandle* h = Connect("u", "p", &reply);
        EXPECT_EQ(h != nullptr, c.opened) << int(c.result) << "/" << int(c.sessionId);
        EXPECT_EQ(reply, c.result);
        m_stack.commands.DropSession();
    }
}

TEST_F(SessionCommandTest, NoReplyAfterAllAttemptsLeavesTheReplyCodeAlone) {
    m_stack.commands.m_timeoutMs = 10000;
    BYTE reply = 0xEE;
    EXPECT_EQ(WhileTimePasses([&] { return Connect("u", "p", &reply); }), nullptr);
    EXPECT_EQ(reply, 0xEE);
    const auto sent = m_stack.transport.Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Command(sent[0])[2], 0);
    EXPECT_EQ(Command(sent[1])[2], 1);
    EXPECT_EQ(Command(sent[2])[2], 1);
}

TEST_F(SessionCommandTest, SettingsTextAndKeepAliveFrames) {
    Answer([](const Bytes& c) -> Bytes {
        switch (c[0]) {
        case 0:
            return Reply(1, 3, 6);
        case 5:
            return Reply(6, c[13] == 1 ? 1 : 0);
        case 7:
            return Reply(8, 1);
        case 9:
            return Reply(10, 0);
        case 12:
            return Reply(12, 0);
        default:
            return {};
        }
    });
    ASSERT_NE(Connect(), nullptr);
    m_stack.transport.ClearSent();

    EXPECT_TRUE(m_stack.commands.SendSettings(1, 2, 12000));
    Bytes c = Command(m_stack.transport.Sent().at(0));
    const Bytes settings = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 6, 2, 0, 0, 0x2E, 0xE0};
    EXPECT_EQ(c, settings);
    EXPECT_FALSE(m_stack.commands.SendSettings(0, 2, 12000)); // byte 11 = 0 in the reply

    m_stack.transport.ClearSent();
    EXPECT_TRUE(m_stack.commands.SendTextCommand7("ab", "c"));
    c = Command(m_stack.transport.Sent().at(0));
    ASSERT_EQ(c.size(), 15u + 3);
    EXPECT_EQ(c[1], 1);
    EXPECT_EQ(c[12], 6);
    EXPECT_EQ(TextAt(c, 3), (Bytes{'a', 'b', 0}));
    EXPECT_EQ(TextAt(c, 7), (Bytes{'c', 0}));
    EXPECT_FALSE(m_stack.commands.SendTextCommand9("x", "y"));

    m_stack.transport.ClearSent();
    EXPECT_TRUE(m_stack.commands.KeepAlive());
    c = Command(m_stack.transport.Sent().at(0));
    EXPECT_EQ(c, (Bytes{12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}));
}

// The text commands go by the link-up byte they are given, read as their notification opens: a
// command asked as the link was found lost is not sent and ends at once, instead of holding the
// layer through all its tries. The keep-alive, which checks the link while it is down, still goes.
TEST_F(SessionCommandTest, ATextCommandIsNotSentWhileItsLinkReadsDownAndTheKeepAliveStillGoes) {
    Answer([](const Bytes& c) -> Bytes {
        switch (c[0]) {
        case 0:
            return Reply(1, 3, 6);
        case 7:
            return Reply(8, 1);
        case 9:
            return Reply(10, 1);
        case 12:
            return Reply(12, 0);
        default:
            return {};
        }
    });
    ASSERT_NE(Connect(), nullptr);
    m_stack.commands.m_timeoutMs = 10000;
    std::atomic<BYTE> up{1};
    m_stack.commands.SetTextGate(&up);
    m_stack.transport.ClearSent();
    EXPECT_TRUE(m_stack.commands.SendTextCommand7("a", "b"));
    EXPECT_EQ(m_stack.transport.Sent().size(), 1u);

    up = 0;
    m_stack.transport.ClearSent();
    const std::uint64_t before = m_manual->NowMs();
    EXPECT_FALSE(WhileTimePasses([&] { return m_stack.commands.SendTextCommand7("a", "b"); }));
    EXPECT_FALSE(WhileTimePasses([&] { return m_stack.commands.SendTextCommand9("a", "b"); }));
    EXPECT_TRUE(m_stack.transport.Sent().empty()) << "nothing sent while the link reads down";
    EXPECT_LT(m_manual->NowMs() - before, 10000u) << "ended at once, no try waited for";
    EXPECT_TRUE(m_stack.commands.KeepAlive());
    EXPECT_EQ(m_stack.transport.Sent().size(), 1u);
}

TEST_F(SessionCommandTest, KeepAliveOnAnotherThreadWhileTheSessionIsDisconnected) {
    // The watchdog's keep-alive and the data layer's disconnect run on different threads; the
    // keep-alive must see either the session or none, never a freed handle.
    Answer([](const Bytes& c) -> Bytes {
        switch (c[0]) {
        case 0:
            return Reply(1, 3, 2);
        case 12:
            return Reply(12, 0);
        default:
            return {};
        }
    });
    for (int round = 0; round < 50; ++round) {
        ASSERT_NE(Connect(), nullptr);
        std::atomic<bool> started{false};
        std::thread watchdog([&] {
            started = true;
            while (m_stack.commands.KeepAlive()) {
            }
        });
        while (!started.load()) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(m_stack.commands.Disconnect("ab", "xy"));
        watchdog.join();
        EXPECT_EQ(m_stack.commands.GetSessionHandle(), nullptr);
    }
}

TEST_F(SessionCommandTest, DisconnectFrameAndHandleIsFreed) {
    Answer([](const Bytes&) { return Reply(1, 3, 4); });
    ASSERT_NE(Connect(), nullptr);
    m_stack.transport.ClearSent();
    EXPECT_TRUE(m_stack.commands.Disconnect("ab", "xy"));
    const Bytes c = Command(m_stack.transport.Sent().at(0));
    ASSERT_EQ(c.size(), 14u + 4);
    EXPECT_EQ(c[0], 2);
    EXPECT_EQ(c[1], 1);
    EXPECT_EQ(c[11], 4);
    EXPECT_EQ(platform::LoadBe16(c.data() + 5), 12);
    EXPECT_EQ(TextAt(c, 7), (Bytes{'x' ^ 2, 'y' ^ 2, 0}));
    EXPECT_EQ(m_stack.commands.GetSessionHandle(), nullptr);
    EXPECT_FALSE(m_stack.commands.Disconnect("ab", "xy"));
    EXPECT_FALSE(m_stack.commands.KeepAlive());
}

TEST_F(SessionCommandTest, EchoRequestComesBackAsTheSame12Bytes) {
    const Bytes echo = {4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99, 98};
    EXPECT_TRUE(m_stack.transport.Inject(CommandFrame(echo)));
    const Bytes back = Command(m_stack.transport.Sent().at(0));
    EXPECT_EQ(back, Bytes(echo.begin(), echo.begin() + 12));
}

TEST_F(SessionCommandTest, RepliesThatAnswerNothingPendingOrAreShortAreDropped) {
    EXPECT_FALSE(m_stack.transport.Inject(CommandFrame(Reply(1, 3, 1))));
    EXPECT_FALSE(m_stack.transport.Inject(CommandFrame(Reply(12, 0))));
    EXPECT_FALSE(m_stack.transport.Inject(CommandFrame({4, 0, 0})));
    EXPECT_FALSE(m_stack.transport.Inject(CommandFrame({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5})));
    // Session information is no reply: taken at any time.
    EXPECT_TRUE(m_stack.transport.Inject(CommandFrame(Reply(3, 7, 2))));
    EXPECT_EQ(m_stack.commands.GetResult(), 7);
    EXPECT_EQ(m_stack.commands.GetAssignedSessionId(), 2);
    EXPECT_EQ(m_stack.transport.SentCount(), 0u);
}

TEST_F(SessionCommandTest, CodesThatAreNoRepliesAreTakenAndIgnored) {
    // Codes that answer no request (0, 2, 5, 7, 9, 11 and everything above 12) are accepted,
    // released and leave the result alone; none of them wakes a sender or sends anything.
    for (const BYTE code : {BYTE{0}, BYTE{2}, BYTE{5}, BYTE{11}, BYTE{13}, BYTE{14}, BYTE{200}}) {
        EXPECT_TRUE(m_stack.transport.Inject(CommandFrame(Reply(code, 9, 9)))) << int(code);
    }
    EXPECT_EQ(m_stack.commands.GetResult(), 0);
    EXPECT_EQ(m_stack.transport.SentCount(), 0u);
}

TEST_F(SessionCommandTest, CancelEndsAWaitingCommand) {
    std::thread sender([&] { EXPECT_EQ(Connect(), nullptr); });
    while (!m_stack.commands.IsAckNotificationOpen() || m_stack.transport.SentCount() == 0) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(m_stack.commands.CancelAck());
    sender.join();
    EXPECT_EQ(m_stack.transport.SentCount(), 1u);
}

} // namespace session_command_test
