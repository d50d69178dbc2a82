// The link layers over real UDP on 127.0.0.1 against the target simulator.

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Unavailable.h"
#include "sim/TargetSimulator.h"
#include "src/link/LinkWire.h"
#include "src/link/RkSocketUDP.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace udp_link_test {

using namespace linktest;

// Polls until `done` holds; the generous bound only stops a broken test from hanging.
bool Eventually(const std::function<bool()>& done) {
    return sui::test::Eventually(done, std::chrono::seconds(20));
}

constexpr DWORD kRoom = ProtocolIdHeader::kSize + SessionHeader::kSize;

// Clock time stands still unless a test moves it, so no answer of the simulator ever comes too
// late, however slowly a loaded machine runs the threads.
class UdpLinkTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kAckTimeoutMs = 12000;

    // Runs `work` on another thread and answers its result. Whenever `sent()` (what the
    // simulator has seen of the host's sends) reaches a count for which `unanswered` holds, the
    // host now waits for an answer that will not come: the clock moves on by `stepMs`, once, and
    // again only when nothing more was sent for `quietMs` of real time (the host had not begun
    // that wait when the clock moved).
    template <class Work>
    auto WhileTimesOut(Work work, const std::function<DWORD()>& sent,
                       const std::function<bool(DWORD)>& unanswered,
                       std::uint64_t stepMs = kAckTimeoutMs, int quietMs = 2000) {
        auto result = std::async(std::launch::async, work);
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        DWORD movedAt = 0;
        bool moved = false;
        auto lastMove = std::chrono::steady_clock::now();
        while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            const auto now = std::chrono::steady_clock::now();
            if (now > bound) {
                ADD_FAILURE() << "the work did not end";
                stepMs = kAckTimeoutMs; // end it: move the clock on regardless
            } else {
                const DWORD count = sent();
                if (!unanswered(count) || (moved && count == movedAt &&
                                           now - lastMove < std::chrono::milliseconds(quietMs))) {
                    continue;
                }
                movedAt = count;
            }
            moved = true;
            lastMove = now;
            m_manual->Advance(stepMs);
        }
        return result.get();
    }

    // As WhileTimesOut, for a simulator that answers nothing: the clock moves on every
    // few milliseconds.
    template <class Work> auto WhileUnanswered(Work work) {
        return WhileTimesOut(
            work, [] { return DWORD{0}; }, [](DWORD) { return true; }, kAckTimeoutMs, 5);
    }

    std::shared_ptr<platform::ManualClock> m_manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock m_clock{m_manual};
    ScopedCapture m_capture;
    sim::TargetSimulator m_sim;
    RkSocketUDP m_transport;
    ProtocolId m_protocolId;
    SessionLayer m_session;
    SessionCommand m_commands;
    UpperReceiver m_upper;
    DWORD m_free = 0;

    void SetUp() override {
        ASSERT_EQ(m_sim.Start(0), 0);
        BindLayers(m_transport, m_protocolId, m_session, m_commands, m_upper);
        m_session.m_retries = 2;
        m_session.m_timeoutMs = kAckTimeoutMs;
        m_session.m_defaultAckRequest = 1;
        m_transport.SetRemoteAddress(platform::kIpv4Loopback);
        m_transport.SetRemotePort(m_sim.Port());
        ASSERT_EQ(m_transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
        m_free = MessageBufferPool::Global().FreeCount(0);
    }

    void TearDown() override {
        m_session.SetSessionHandle(nullptr);
        m_commands.DropSession();
        m_transport.RunCommand(RkSocket::kCommandClose);
        EXPECT_TRUE(Eventually([&] { return MessageBufferPool::Global().FreeCount(0) == m_free; }));
    }

    SessionHandle* OpenSession() {
        m_transport.SetOpen(true);
        BYTE reply = 0;
        SessionHandle* h = m_commands.Connect(
            m_transport.GetRouteKey(), m_transport.GetLocalAddress(), m_transport.GetLocalPort(),
            "operator", "pa55word", "bench", "HXQ", 0, 1, 1, 1, 600, &reply);
        if (h != nullptr) {
            m_session.SetSessionHandle(h);
        }
        return h;
    }

    bool SendData(BYTE key, const Bytes& payload, DWORD ackBits = 0) {
        BYTE* data = ToBuffer(payload, kRoom);
        return SessionLayer::Send(&m_session, data, ackBits | static_cast<DWORD>(payload.size()),
                                  key);
    }

    Bytes ValidFrame(BYTE sessionId, DWORD sequence) {
        return SessionFrame(2, sessionId, 0, sequence, 0, {1, 2, 3});
    }
};

TEST_F(UdpLinkTest, SessionConnectSettingsKeepAliveTextAndDisconnect) {
    std::mutex logLock;
    std::string simLog;
    m_sim.SetLogger([&](const std::string& line) {
        std::lock_guard guard(logLock);
        simLog += line + "\n";
    });
    SessionHandle* h = OpenSession();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->sessionId, m_sim.SessionId());
    const sim::ConnectInfo c = m_sim.LastConnect();
    EXPECT_EQ(c.user, "operator");
    EXPECT_EQ(c.password, "pa55word"); // the simulator undoes the obscuring
    EXPECT_EQ(c.computer, "bench");
    EXPECT_EQ(c.client, "HXQ");
    EXPECT_EQ(c.sessionParameter, 600u);
    EXPECT_EQ(c.hostPort, m_transport.GetLocalPort());
    EXPECT_EQ(c.hostAddressReversed, (std::array<BYTE, 4>{1, 0, 0, 127}));

    EXPECT_TRUE(m_commands.SendSettings(1, 2, 12000));
    EXPECT_TRUE(m_commands.KeepAlive());
    EXPECT_TRUE(m_commands.SendTextCommand7("a", "b"));
    m_sim.SetSettingsAnswer(0);
    EXPECT_FALSE(m_commands.SendSettings(1, 2, 12000));

    m_session.SetSessionHandle(nullptr);
    EXPECT_TRUE(m_commands.Disconnect("operator", "pa55word"));
    EXPECT_TRUE(Eventually([&] { return !m_sim.HasSession(); }));
    EXPECT_FALSE(m_capture.Sink().Contains("pa55word"));
    m_sim.SetLogger(nullptr);
    // The simulator logs what it receives, the password excepted.
    EXPECT_NE(simLog.find("connect from user 'operator' computer 'bench' client 'HXQ'"),
              std::string::npos)
        << simLog;
    EXPECT_NE(simLog.find("settings: ack request 1 retries 2 time-out 12000"), std::string::npos);
    EXPECT_NE(simLog.find("keep-alive"), std::string::npos);
    EXPECT_NE(simLog.find("disconnect of session"), std::string::npos);
    EXPECT_EQ(simLog.find("pa55word"), std::string::npos);
}

TEST_F(UdpLinkTest, RefusedConnect) {
    m_sim.SetConnectResult(2, 1);
    EXPECT_EQ(OpenSession(), nullptr);
    EXPECT_EQ(m_commands.GetResult(), 2);
}

TEST_F(UdpLinkTest, ConnectSurvivesALostCommand) {
    m_sim.DropIncoming(sim::FrameKind::Connect, 1);
    const auto connect = static_cast<std::size_t>(sim::FrameKind::Connect);
    // Sent: the dropped first connect, then those counted.
    const auto sent = [&] {
        return 1 - m_sim.GetFaults().dropIncoming[connect] + m_sim.Count(sim::FrameKind::Connect);
    };
    ASSERT_NE(WhileTimesOut([&] { return OpenSession(); }, sent, [](DWORD n) { return n == 1; }),
              nullptr);
    const auto commands = m_sim.CommandsReceived();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back()[2], 1); // the retransmission flag
}

// A unit link gives each try of a command 90 s: a lost connect goes again, marked as a repeat,
// once the whole try is over, never sooner (a slow unit would take an early repeat as new).
TEST_F(UdpLinkTest, ALostConnectOfALongTryGoesAgainOnlyAfterTheWholeTry) {
    m_commands.m_timeoutMs = 90000;
    m_sim.DropIncoming(sim::FrameKind::Connect, 1);
    const auto connect = static_cast<std::size_t>(sim::FrameKind::Connect);
    auto opened = std::async(std::launch::async, [&] { return OpenSession(); });
    ASSERT_TRUE(Eventually([&] { return m_sim.GetFaults().dropIncoming[connect] == 0; }));
    std::uint64_t moved = 0;
    auto step = [&] {
        m_manual->WaitForWaiters(std::chrono::milliseconds(1000));
        m_manual->Advance(1000);
        moved += 1000;
    };
    while (moved < 89000) {
        step();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_sim.Count(sim::FrameKind::Connect), 0u) << "no second try within 89 s";
    while (m_sim.Count(sim::FrameKind::Connect) == 0 && moved < 100000) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(m_sim.Count(sim::FrameKind::Connect), 1u);
    EXPECT_NE(opened.get(), nullptr);
    const auto commands = m_sim.CommandsReceived();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back()[2], 1); // the retransmission flag
}

TEST_F(UdpLinkTest, AcknowledgedSendSucceedsAfterOneAndThenTwoDroppedAcks) {
    ASSERT_NE(OpenSession(), nullptr);
    for (DWORD dropped = 1; dropped <= 2; ++dropped) {
        sim::Faults f;
        f.dropAcks = dropped;
        m_sim.SetFaults(f);
        const DWORD duplicatesBefore = m_sim.DuplicatesSeen();
        const DWORD before = m_sim.Count(sim::FrameKind::Data);
        // Each frame whose acknowledgement was dropped waits for its time-out.
        const auto sent = [&] { return m_sim.Count(sim::FrameKind::Data) - before; };
        const auto unanswered = [&](DWORD n) {
            return n > 0 && dropped - m_sim.GetFaults().dropAcks == n;
        };
        EXPECT_TRUE(WhileTimesOut(
            [&] {
                return SendData(2, {9, 8, 7}, SessionLayer::kAckRequested);
            },
            sent, unanswered))
            << dropped;
        EXPECT_GE(m_sim.DuplicatesSeen() - duplicatesBefore, dropped);
    }
    // Each frame reached the simulator's upper side once.
    const auto frames = m_sim.ReceivedFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].sequence, 0u);
    EXPECT_EQ(frames[1].sequence, 1u);
    EXPECT_EQ(frames[1].payload, (Bytes{9, 8, 7}));
}

TEST_F(UdpLinkTest, SendFailsAfterOnePlusRetriesAttempts) {
    ASSERT_NE(OpenSession(), nullptr);
    sim::Faults f;
    f.dropAcks = 100;
    m_sim.SetFaults(f);
    EXPECT_FALSE(WhileTimesOut([&] { return SendData(4, {1}, SessionLayer::kAckRequested); },
                               [&] { return m_sim.Count(sim::FrameKind::Data); },
                               [](DWORD n) { return n > 0; }));
    EXPECT_TRUE(Eventually([&] { return m_sim.Count(sim::FrameKind::Data) == 3; }));
    EXPECT_EQ(m_capture.Sink().Count("SessionLayer Send: Retrying("), 2u);
}

TEST_F(UdpLinkTest, DuplicateFromTheTargetIsAcknowledgedAgainButPassedUpOnce) {
    ASSERT_NE(OpenSession(), nullptr);
    sim::Faults f;
    f.duplicate = true;
    m_sim.SetFaults(f);
    ASSERT_TRUE(m_sim.SendData(2, {5, 5}, true));
    EXPECT_TRUE(Eventually([&] { return m_sim.AcksReceived().size() == 2; }));
    EXPECT_EQ(m_upper.Count(), 1u);
    EXPECT_EQ(m_session.GetCounters().duplicates, 1u);
    for (const sim::HostAck& ack : m_sim.AcksReceived()) {
        EXPECT_EQ(ack.acked, 0u);
    }
}

TEST_F(UdpLinkTest, GapIsTracedAndTheFrameAccepted) {
    ASSERT_NE(OpenSession(), nullptr);
    sim::Faults f;
    f.dropOutgoingData = 2;
    m_sim.SetFaults(f);
    m_sim.SendData(2, {1}, false);
    m_sim.SendData(2, {2}, false);
    ASSERT_TRUE(m_sim.SendData(2, {3}, false));
    EXPECT_TRUE(Eventually([&] { return m_upper.Count() == 1; }));
    EXPECT_EQ(m_upper.frames[0], (Bytes{3}));
    EXPECT_TRUE(
        m_capture.Sink().Contains("Session Process: Lost a sequence number received 2 expected 0"));
}

TEST_F(UdpLinkTest, ObjectModelFrameIsAcknowledgedAsA24ByteProtocolTwoFrame) {
    ASSERT_NE(OpenSession(), nullptr);
    ASSERT_TRUE(m_sim.SendData(4, {1, 2, 3, 4}, true));
    ASSERT_TRUE(Eventually([&] { return m_sim.AcksReceived().size() == 1; }));
    const sim::HostAck ack = m_sim.AcksReceived()[0];
    EXPECT_EQ(ack.protocol, 2);
    EXPECT_EQ(ack.size, 24u);
    EXPECT_EQ(ack.acked, 0u);
}

TEST_F(UdpLinkTest, FramesWithAWrongOrInvalidSessionIdAreDropped) {
    SessionHandle* h = OpenSession();
    ASSERT_NE(h, nullptr);
    for (int id : {(h->sessionId + 1) % 10, 12}) {
        sim::Faults f;
        f.sessionIdOverride = id;
        m_sim.SetFaults(f);
        ASSERT_TRUE(m_sim.SendData(2, {1}, true));
    }
    EXPECT_TRUE(Eventually([&] { return m_session.GetCounters().rejected == 2; }));
    EXPECT_EQ(m_upper.Count(), 0u);
    EXPECT_TRUE(m_sim.AcksReceived().empty());
    // Counted before it is traced.
    EXPECT_TRUE(Eventually(
        [&] { return m_capture.Sink().Contains("SessionLayer Process: Invalid session Id 12"); }));
}

TEST_F(UdpLinkTest, FramesBeforeTheLinkIsOpenAreReleased) {
    // The transport is open on its worker, but the connection has not marked it open.
    m_sim.SetHost(platform::kIpv4Loopback, m_transport.GetLocalPort());
    ASSERT_TRUE(m_sim.SendRaw(ValidFrame(1, 0)));
    ASSERT_TRUE(m_sim.SendRaw(CommandFrame({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1})));
    EXPECT_TRUE(Eventually([&] { return m_transport.Channel()->GetCounters().delivered == 2; }));
    EXPECT_TRUE(Eventually([&] { return MessageBufferPool::Global().FreeCount(0) == m_free; }));
    EXPECT_EQ(m_upper.Count(), 0u);
    EXPECT_EQ(m_commands.GetAssignedSessionId(), 0);
}

TEST_F(UdpLinkTest, DatagramFromAnotherPortIsIgnored) {
    SessionHandle* h = OpenSession();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(m_sim.SendFromStranger(ValidFrame(h->sessionId, 0)));
    EXPECT_TRUE(Eventually([&] { return m_transport.Channel()->GetCounters().foreign == 1; }));
    EXPECT_EQ(m_upper.Count(), 0u);
    SessionHandle now;
    ASSERT_TRUE(m_session.ReadSession(now));
    EXPECT_EQ(now.nextExpectedSequence, 0u);
}

TEST_F(UdpLinkTest, MalformedAndOversizeDatagramsAreDropped) {
    SessionHandle* h = OpenSession();
    ASSERT_NE(h, nullptr);
    Bytes badSession = ValidFrame(h->sessionId, 0);
    badSession[4] = 8;
    const std::vector<Bytes> cases = {
        {4},        {4, 2, 0},      {4, 2, 0, 0}, {2, 2, 0, 0, 1, 1}, {200, 2, 0, 0, 1},
        badSession, Bytes(1600, 4),
    };
    for (const Bytes& d : cases) {
        ASSERT_TRUE(m_sim.SendRaw(d));
    }
    ASSERT_TRUE(m_sim.SendData(2, {42}, false)); // a good frame behind them
    EXPECT_TRUE(Eventually([&] { return m_upper.Count() == 1; }));
    EXPECT_EQ(m_upper.frames[0], (Bytes{42}));
    EXPECT_EQ(m_transport.Channel()->GetCounters().oversize, 1u);
}

TEST_F(UdpLinkTest, EchoRequestIsAnsweredWithTheSame12Bytes) {
    ASSERT_NE(OpenSession(), nullptr);
    const Bytes echo = {4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ASSERT_TRUE(m_sim.SendEchoRequest(echo));
    EXPECT_TRUE(Eventually([&] { return m_sim.LastEchoReply() == echo; }));
}

TEST_F(UdpLinkTest, RestartedTargetNoLongerAcknowledges) {
    ASSERT_NE(OpenSession(), nullptr);
    m_sim.Restart();
    EXPECT_FALSE(WhileUnanswered([&] { return SendData(2, {1}, SessionLayer::kAckRequested); }));
    // A new session starts numbering at 0 on both sides.
    m_session.SetSessionHandle(nullptr);
    m_commands.DropSession();
    SessionHandle* h = OpenSession();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(SendData(2, {1}, SessionLayer::kAckRequested));
    EXPECT_EQ(m_sim.ReceivedFrames().back().sequence, 0u);
}

TEST_F(UdpLinkTest, CloseStopsTheReceiveThread) {
    ASSERT_NE(OpenSession(), nullptr);
    EXPECT_EQ(m_transport.RunCommand(RkSocket::kCommandClose), RkSocket::kRunDone);
    EXPECT_FALSE(m_transport.IsState(RkSocket::kStateConnected));
    EXPECT_EQ(m_transport.Channel(), nullptr);
    EXPECT_FALSE(SendData(2, {1}, SessionLayer::kAckNone));
}

TEST(UdpTransportTest, DialUpWithoutTheLibraryFailsAndDoesNotLookAgain) {
    int loads = 0;
    platform::ScopedDeviceFactory<platform::DialUpLibrary> factory(
        [&loads](std::unique_ptr<platform::DialUpLibrary>&) {
            ++loads;
            return platform::kErrorNotAvailable;
        });
    RkSocketUDP transport;
    const std::string entry = "target";
    transport.m_dialUpMode = 1;
    EXPECT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
    transport.m_dialUpEntry = &entry;
    EXPECT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
    EXPECT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
    EXPECT_EQ(loads, 1);
}

TEST(UdpTransportTest, LoopbackRemoteGivesLoopbackLocalAddress) {
    RkSocketUDP transport;
    transport.SetRemoteAddress(platform::kIpv4Loopback);
    transport.SetRemotePort(9);
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
    EXPECT_EQ(transport.GetLocalAddress(), platform::kIpv4Loopback);
    EXPECT_NE(transport.GetLocalPort(), 0);
    EXPECT_EQ(transport.GetKind(), RkSocket::kKindUdp);
    EXPECT_NE(transport.GetRouteKey(), 0u);
}

TEST_F(UdpLinkTest, AcknowledgementDelayedBeyondTheTimeOutCostsARetry) {
    ASSERT_NE(OpenSession(), nullptr);
    // Room for the late acknowledgement on a loaded machine: six waits of 12 seconds.
    m_session.m_retries = 5;
    sim::Faults f;
    f.delayMs = 30000; // clock time: longer than two 12-second waits
    m_sim.SetFaults(f);
    // The simulator holds its lock while it delays, so the clock moves on in small steps without
    // asking it anything: the acknowledgement, late by 6 seconds of clock time, still has the
    // 42 seconds of the later waits to arrive in.
    const auto whileDelayed = [&](auto work) {
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(sui::test::AdvanceUntil(
            *m_manual,
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            50));
        return result.get();
    };
    EXPECT_TRUE(whileDelayed([&] { return SendData(2, {1}, SessionLayer::kAckRequested); }));
    // The acknowledgements of the repeats are delayed too: the delay ends once the simulator is
    // between two of them.
    whileDelayed([&] {
        m_sim.SetFaults(sim::Faults{});
        return true;
    });
    EXPECT_GE(m_capture.Sink().Count("SessionLayer Send: Retrying("), 1u);
    // The late acknowledgement of the first copy completed the send; the repeat was not
    // passed on twice.
    EXPECT_EQ(m_sim.ReceivedFrames().size(), 1u);
}

TEST_F(UdpLinkTest, ReorderedFramesFromTheTargetBothGoUp) {
    ASSERT_NE(OpenSession(), nullptr);
    sim::Faults f;
    f.reorder = true;
    m_sim.SetFaults(f);
    ASSERT_TRUE(m_sim.SendData(2, {1}, true));
    ASSERT_TRUE(m_sim.SendData(2, {2}, true));
    // Frame 1 arrives first (a gap, passed up); frame 0 then comes late: new, so passed up too.
    EXPECT_TRUE(Eventually([&] { return m_sim.AcksReceived().size() == 2; }));
    ASSERT_TRUE(Eventually([&] { return m_upper.Count() == 2; }));
    EXPECT_EQ(m_upper.frames[0], (Bytes{2}));
    EXPECT_EQ(m_upper.frames[1], (Bytes{1}));
    EXPECT_EQ(m_session.GetCounters().gaps, 1u);
    EXPECT_EQ(m_session.GetCounters().late, 1u);
    EXPECT_EQ(m_session.GetCounters().duplicates, 0u);
}

TEST_F(UdpLinkTest, SilentTargetFailsTheKeepAlive) {
    ASSERT_NE(OpenSession(), nullptr);
    sim::Faults f;
    f.silent = true;
    m_sim.SetFaults(f);
    EXPECT_FALSE(WhileUnanswered([&] { return m_commands.KeepAlive(); }));
    f.silent = false;
    m_sim.SetFaults(f);
    EXPECT_TRUE(m_commands.KeepAlive());
}

TEST(UdpTransportTest, WorkerAnswersAndEntriesAreGatedByTheOpenFlag) {
    RkSocketUDP transport;
    EXPECT_EQ(transport.RunCommand(9), RkSocket::kRunFailed); // no such command
    EXPECT_TRUE(transport.IsWorkerRunning());
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    // Not marked open: both entries give the buffer back and refuse.
    EXPECT_FALSE(RkSocket::OfferedSend(&transport, ToBuffer({4, 2, 0, 0, 1}), 5));
    EXPECT_FALSE(RkSocket::OfferedReceive(&transport, ToBuffer({4, 2, 0, 0, 1}), 5));
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), free);
    // Open but without a channel any more: a send gives the buffer back.
    transport.SetRemoteAddress(platform::kIpv4Loopback);
    transport.SetRemotePort(9);
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandClose), RkSocket::kRunDone);
    transport.SetOpen(true);
    EXPECT_FALSE(RkSocket::OfferedSend(&transport, ToBuffer({4, 2, 0, 0, 1}), 5));
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), free);
    // The channel is gone for good: a transport opens once.
    EXPECT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
}

TEST(UdpTransportTest, SendsWhileTheWorkerClosesNeitherCrashNorLoseBuffers) {
    // Senders run on their own threads and pass the open gate before the close takes the
    // channel away; each send must find either the whole channel or none (a fault the address
    // sanitizer and the thread sanitizer see at once).
    sim::TargetSimulator peer;
    ASSERT_EQ(peer.Start(0), 0);
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    for (int round = 0; round < 20; ++round) {
        RkSocketUDP transport;
        transport.SetRemoteAddress(platform::kIpv4Loopback);
        transport.SetRemotePort(peer.Port());
        ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
        transport.SetOpen(true);
        std::atomic<bool> stop{false};
        std::atomic<int> sent{0};
        std::thread sender([&] {
            while (!stop.load()) {
                BYTE* frame = ToBuffer({4, 3, 0, 0, 1});
                if (frame != nullptr && RkSocket::OfferedSend(&transport, frame, 5)) {
                    ++sent;
                }
            }
        });
        while (sent.load() == 0) {
            std::this_thread::yield();
        }
        EXPECT_EQ(transport.RunCommand(RkSocket::kCommandClose), RkSocket::kRunDone);
        stop = true;
        sender.join();
        EXPECT_EQ(transport.Channel(), nullptr);
    }
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), free);
}

TEST(UdpTransportTest, DestroyingAConnectedTransportClosesItAndEndsTheWorker) {
    auto transport = std::make_unique<RkSocketUDP>();
    transport->SetRemoteAddress(platform::kIpv4Loopback);
    transport->SetRemotePort(9);
    ASSERT_EQ(transport->RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
    ASSERT_TRUE(transport->IsState(RkSocket::kStateConnected));
    EXPECT_TRUE(transport->Channel()->IsReceiving());
    transport.reset(); // joins the worker and the receive thread
}

struct DialUpCalls {
    int open = 0;
    int close = 0;
    int reconnect = 0;
    DWORD handle = 0;
};

class FakeDialUp : public platform::DialUpLibrary {
public:
    explicit FakeDialUp(DialUpCalls& calls) : m_calls(calls) {}
    DWORD OpenSLIPConnectionDllAPI(const std::string& entry, DWORD* handle) override {
        ++m_calls.open;
        *handle = entry == "target" ? m_calls.handle : 0;
        return 0;
    }
    DWORD CloseSLIPConnectionDllAPI(DWORD* handle, DWORD) override {
        ++m_calls.close;
        *handle = 0;
        return 0;
    }
    DWORD SLIPConnectDllAPI(DWORD*) override {
        ++m_calls.reconnect;
        return 0;
    }

private:
    DialUpCalls& m_calls;
};

TEST(UdpTransportTest, DialUpConnectionIsOpenedClosedAndRedialledOnlyWithAHandle) {
    struct Case {
        BYTE dialUpMode;
        DWORD handle;
        int reconnects;
    };
    const Case cases[] = {{1, 7, 1}, {1, 0, 0}, {0, 7, 0}};
    for (const Case& c : cases) {
        DialUpCalls calls;
        calls.handle = c.handle;
        platform::ScopedDeviceFactory<platform::DialUpLibrary> factory(
            [&calls](std::unique_ptr<platform::DialUpLibrary>& out) {
                out = std::make_unique<FakeDialUp>(calls);
                return platform::kErrorSuccess;
            });
        const std::string entry = "target";
        RkSocketUDP transport;
        transport.m_dialUpMode = c.dialUpMode;
        transport.m_dialUpEntry = &entry;
        transport.SetRemoteAddress(platform::kIpv4Loopback);
        transport.SetRemotePort(9);
        ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
        EXPECT_EQ(calls.open, c.dialUpMode);
        RkSocketUDP::OnHostUnreachable(&transport);
        EXPECT_EQ(calls.reconnect, c.reconnects);
        ASSERT_EQ(transport.RunCommand(RkSocket::kCommandClose), RkSocket::kRunDone);
        EXPECT_EQ(calls.close, c.reconnects);
    }
}

} // namespace udp_link_test
