// The simulator as a peer on its own: what it answers to hand-made datagrams, and that bad input
// is counted and changes nothing.

#include "sim/TargetSimulator.h"
#include "platform/base/Clock.h"
#include "platform/base/UdpSocket.h"
#include "sim/OpcodeTarget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace target_simulator_test {

using sim::Bytes;

class TargetSimulatorTest : public ::testing::Test {
protected:
    sim::TargetSimulator m_sim;
    platform::UdpSocket m_host;

    void SetUp() override {
        ASSERT_EQ(m_sim.Start(0), 0);
        ASSERT_EQ(m_host.Open(0, platform::kIpv4Loopback), 0);
    }

    void Send(const Bytes& d) {
        ASSERT_EQ(m_host.SendTo(d.data(), d.size(), platform::kIpv4Loopback, m_sim.Port()), 0);
    }

    // The next datagram from the simulator; empty when none comes (the bound only keeps a broken
    // test from hanging).
    Bytes Receive() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        BYTE buffer[2048];
        while (std::chrono::steady_clock::now() < end) {
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            if (m_host.ReceiveFrom(buffer, sizeof buffer, n, from, port) == 0) {
                return Bytes(buffer, buffer + n);
            }
            m_host.WaitReadable(100);
        }
        return {};
    }

    // A connect; `repeat` sets its retransmission byte, as the host does when it sends it again.
    Bytes Connect(bool repeat = false) {
        Bytes c(4 + 32, 0);
        c[0] = 4;
        c[1] = 1;
        c[4 + 2] = repeat ? 1 : 0;
        // Four empty texts, each just its terminator, one after the other.
        const std::size_t fields[] = {3, 7, 13, 17};
        for (std::size_t i = 0; i < 4; ++i) {
            c[4 + fields[i] + 1] = 1;
            c[4 + fields[i] + 3] = static_cast<BYTE>(32 + i);
        }
        c.insert(c.end(), {0, 0, 0, 0});
        Send(c);
        return Receive();
    }
};

TEST_F(TargetSimulatorTest, ConnectAssignsASessionAndNumbersFromZero) {
    m_sim.SetConnectResult(3, 5);
    const Bytes reply = Connect();
    ASSERT_EQ(reply.size(), 4u + 13u);
    EXPECT_EQ(reply[1], 1);
    EXPECT_EQ(reply[4], 1);
    EXPECT_EQ(reply[4 + 11], 3);
    EXPECT_EQ(reply[4 + 12], 5);
    ASSERT_TRUE(m_sim.SendData(4, {7}, true));
    const Bytes frame = Receive();
    ASSERT_EQ(frame.size(), 4u + 20u + 1u);
    EXPECT_EQ(frame[1], 4);
    EXPECT_EQ(frame[4 + 1], 5);
    EXPECT_EQ(frame[4 + 2], 0x40);
    EXPECT_EQ((Bytes(frame.begin() + 8, frame.begin() + 12)), (Bytes{0, 0, 0, 0}));
    ASSERT_TRUE(m_sim.SendData(4, {8}, false));
    EXPECT_EQ(Receive()[4 + 7], 1);
}

// A host that heard no reply to its connect in time sends it again: the repeat is answered with
// the session already given, which goes on as it was, while a new connect opens a new session.
// The host sends nothing else before its connect has ended, so the repeat comes ahead of the
// session's first frame.
TEST_F(TargetSimulatorTest, ARepeatedConnectIsAnsweredWithTheSessionAlreadyGiven) {
    const Bytes first = Connect();
    ASSERT_EQ(first.size(), 4u + 13u);
    const BYTE id = first[4 + 12];
    EXPECT_EQ(m_sim.SessionId(), id);

    const Bytes repeated = Connect(true);
    ASSERT_EQ(repeated.size(), 4u + 13u);
    EXPECT_EQ(repeated[4], 1);
    EXPECT_EQ(repeated[4 + 12], id);
    EXPECT_EQ(m_sim.SessionId(), id);
    // The session goes on: frames 0 and 1, acknowledgement asked, are taken and passed on.
    Bytes frame = {4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    Send(frame);
    ASSERT_EQ(Receive().size(), 24u);
    frame[11] = 1;
    frame[24] = 8;
    Send(frame);
    const Bytes ack = Receive();
    ASSERT_EQ(ack.size(), 24u);
    EXPECT_EQ(ack[4 + 1], id);
    EXPECT_EQ(ack[4 + 2], 0xC0);
    EXPECT_EQ(ack[4 + 11], 1);
    EXPECT_EQ(m_sim.ReceivedFrames().size(), 2u);

    // A connect sent afresh (byte 2 clear) opens another session.
    const Bytes fresh = Connect();
    ASSERT_EQ(fresh.size(), 4u + 13u);
    EXPECT_NE(fresh[4 + 12], id);
    EXPECT_EQ(m_sim.SessionId(), fresh[4 + 12]);
}

// A host that lost its session without telling the unit connects again; the first try is lost,
// so the connect that comes carries byte 2 set. The host used the old session, so this is a new
// connect, not a repeat: it gets a new session numbered from 0, and its frame 0 is handled, not
// taken for a repeat of the old session's frame 0.
TEST_F(TargetSimulatorTest, AConnectRepeatedAfterTheSessionWasUsedOpensANewSession) {
    const Bytes first = Connect();
    ASSERT_EQ(first.size(), 4u + 13u);
    const BYTE id = first[4 + 12];
    Bytes frame = {4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    Send(frame);
    ASSERT_EQ(Receive().size(), 24u);
    frame[11] = 1;
    Send(frame);
    ASSERT_EQ(Receive().size(), 24u);
    ASSERT_EQ(m_sim.ReceivedFrames().size(), 2u);

    const Bytes again = Connect(true);
    ASSERT_EQ(again.size(), 4u + 13u);
    const BYTE newId = again[4 + 12];
    EXPECT_NE(newId, id);
    EXPECT_EQ(m_sim.SessionId(), newId);
    EXPECT_EQ(m_sim.NextExpectedSequence(), 0u);
    frame[5] = newId;
    frame[11] = 0;
    frame[24] = 9;
    Send(frame);
    const Bytes ack = Receive();
    ASSERT_EQ(ack.size(), 24u);
    EXPECT_EQ(ack[4 + 1], newId);
    ASSERT_EQ(m_sim.ReceivedFrames().size(), 3u);
    EXPECT_EQ(m_sim.ReceivedFrames().back().payload, (Bytes{9}));
    EXPECT_EQ(m_sim.DuplicatesSeen(), 0u);
}

TEST_F(TargetSimulatorTest, MalformedInputIsCountedAndTheSessionGoesOn) {
    Connect();
    const BYTE id = m_sim.SessionId();
    const std::vector<Bytes> bad = {
        {4},
        {4, 2},
        {4, 2, 0, 0},
        {3, 2, 0, 0, 0},
        {4, 2, 0, 0, 20, id, 0x40},
        {4, 2, 0, 0, 8, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, 1, 0, 0, 0, 0, 0}, // a connect too short to read
    };
    for (const Bytes& d : bad) {
        Send(d);
    }
    // A good frame behind them is acknowledged.
    Bytes good = {4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99};
    Send(good);
    const Bytes ack = Receive();
    ASSERT_EQ(ack.size(), 24u);
    EXPECT_EQ(ack[4 + 2], 0xC0);
    EXPECT_EQ(m_sim.Malformed(), bad.size());
    EXPECT_EQ(m_sim.ReceivedFrames().size(), 1u);
}

// A waited request that comes again with the same id, slot and bytes is a repeat, whether the
// target answers it from its kept replies or, keeping none, handles it again; one with another
// id is a new request.
TEST_F(TargetSimulatorTest, ARepeatedRequestIsCountedWhetherOrNotRepliesAreKept) {
    struct Case {
        bool cache;
        DWORD handled; // of the three frames: the request, its repeat, one with a new id
    };
    for (const Case c : {Case{true, 2}, Case{false, 3}}) {
        sim::OpcodeTarget target(m_sim);
        target.SetReplyCache(c.cache);
        Connect();
        const BYTE session = m_sim.SessionId();
        const auto frame = [session](BYTE sequence, BYTE id) {
            // Protocol-id header, session header (no acknowledgement asked), then an opcode
            // request of opcode 70, slot 3, waited, with a one-byte payload.
            Bytes f{4, 2, 0, sequence, 20, session, 0, 0, 0, 0, 0, sequence};
            f.resize(4 + 20, 0);
            const Bytes opcode{0, 18, 0, 0, 0, 0, 0, 0, 70, 0, 3, 0, id, 0, 0, 0, 0, 1, 0x5A};
            f.insert(f.end(), opcode.begin(), opcode.end());
            return f;
        };
        Send(frame(0, 9));
        Send(frame(1, 9));
        Send(frame(2, 10));
        for (int reply = 0; reply < 3; ++reply) {
            EXPECT_FALSE(Receive().empty()) << "cache " << c.cache << ": every copy is answered";
        }
        EXPECT_EQ(target.Requests(), c.handled) << "cache " << c.cache;
        EXPECT_EQ(target.Repeats(), 1u) << "cache " << c.cache;
    }
}

// A host started again opens a new session and numbers its messages from 0 once more: its
// requests are new ones even where id, slot and bytes are those of a request of the old session
// (a test-case write or read would otherwise be answered with what the unit held back then).
TEST_F(TargetSimulatorTest, ARequestOfANewSessionIsNeverARepeatOfTheOldOne) {
    for (const bool sameSessionId : {false, true}) {
        sim::OpcodeTarget target(m_sim);
        if (sameSessionId) {
            m_sim.SetConnectResult(3, 5);
        }
        const auto frame = [this](BYTE sequence, BYTE id) {
            Bytes f{4, 2, 0, sequence, 20, m_sim.SessionId(), 0, 0, 0, 0, 0, sequence};
            f.resize(4 + 20, 0);
            const Bytes opcode{0, 18, 0, 0, 0, 0, 0, 0, 70, 0, 3, 0, id, 0, 0, 0, 0, 1, 0x5A};
            f.insert(f.end(), opcode.begin(), opcode.end());
            return f;
        };
        for (int run = 0; run < 2; ++run) {
            Connect();
            Send(frame(0, 9));
            EXPECT_FALSE(Receive().empty()) << "run " << run;
        }
        EXPECT_EQ(target.Requests(), 2u) << "same session id " << sameSessionId;
        EXPECT_EQ(target.Repeats(), 0u) << "same session id " << sameSessionId;
    }
}

// A keep-alive is answered only for the session the simulator holds; the simulator answers in
// the order things reach it, so the reply to a text command sent behind an unanswered keep-alive
// comes first.
TEST_F(TargetSimulatorTest, AKeepAliveIsAnsweredOnlyForTheSessionHeld) {
    auto keepAliveThenText = [&](BYTE session) {
        Bytes keepAlive(4 + 12, 0);
        keepAlive[0] = 4;
        keepAlive[1] = 1;
        keepAlive[4] = 12;
        keepAlive[4 + 11] = session;
        Send(keepAlive);
        Bytes text(4 + 13, 0);
        text[0] = 4;
        text[1] = 1;
        text[4] = 9;
        Send(text);
        const Bytes first = Receive();
        return first.size() > 4 ? first[4] : BYTE{0};
    };
    Connect();
    const BYTE id = m_sim.SessionId();
    EXPECT_EQ(keepAliveThenText(id), 12) << "its own session";
    EXPECT_EQ(Receive()[4], 10);
    EXPECT_EQ(keepAliveThenText(static_cast<BYTE>(id + 1)), 10) << "another session";
    m_sim.Restart();
    EXPECT_EQ(keepAliveThenText(id), 10) << "a session it forgot at its restart";
}

using sim::FaultCounts;
using sim::FaultRates;
using sim::HostSessionSettings;
using sim::RandomFaults;

// The host's side of the session layer in hand-made datagrams; the simulator's resend time-outs
// pass when the test moves the clock.
class SimulatorSessionSettingsTest : public TargetSimulatorTest {
protected:
    SimulatorSessionSettingsTest()
        : m_manual(std::make_shared<platform::ManualClock>()), m_clock(m_manual) {}

    // The simulator's thread reads the manual clock, which goes before the base fixture's members:
    // the thread stops first.
    void TearDown() override { m_sim.Stop(); }

    void SendSettings(BYTE ackDefault, BYTE retries, DWORD timeoutMs) {
        Bytes settings(4 + 20, 0);
        settings[0] = 4;
        settings[1] = 1;
        settings[4] = 5;
        settings[4 + 12] = 9;
        settings[4 + 13] = ackDefault;
        settings[4 + 14] = m_sim.SessionId();
        settings[4 + 15] = retries;
        for (int i = 0; i < 4; ++i) {
            settings[4 + 16 + i] = static_cast<BYTE>(timeoutMs >> (24 - 8 * i));
        }
        Send(settings);
        ASSERT_EQ(Receive()[4], 6) << "the settings reply";
    }

    void Acknowledge(const Bytes& frame) {
        Bytes ack(frame.begin(), frame.begin() + 24);
        ack[4 + 2] |= 0x80;
        std::copy(frame.begin() + 8, frame.begin() + 12, ack.begin() + 12);
        Send(ack);
    }

    // The next datagram from the simulator, moving the clock on in small steps until it comes:
    // a resend goes out once its time-out has passed, and the clock stands still afterwards.
    Bytes Pump() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        BYTE buffer[2048];
        while (std::chrono::steady_clock::now() < end) {
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            if (m_host.ReceiveFrom(buffer, sizeof buffer, n, from, port) == 0) {
                return Bytes(buffer, buffer + n);
            }
            m_manual->Advance(50);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {};
    }

    static DWORD Sequence(const Bytes& frame) {
        return (DWORD{frame[8]} << 24) | (DWORD{frame[9]} << 16) | (DWORD{frame[10]} << 8) |
               frame[11];
    }

    std::shared_ptr<platform::ManualClock> m_manual;
    platform::ScopedClock m_clock;
};

TEST_F(SimulatorSessionSettingsTest, WithoutTheDefaultRequestFramesGoOnceAndAskForNothing) {
    Connect();
    SendSettings(0, 2, 1000);
    ASSERT_TRUE(m_sim.SendSessionData(2, {1}));
    ASSERT_TRUE(m_sim.SendSessionData(2, {2}));
    const Bytes first = Receive();
    const Bytes second = Receive();
    ASSERT_EQ(first.size(), 25u);
    EXPECT_EQ(first[4 + 2], 0);
    EXPECT_EQ(Sequence(second), 1u) << "the second goes without waiting for the first";
    EXPECT_EQ(m_sim.Resends(), 0u);
}

TEST_F(SimulatorSessionSettingsTest, AnUnacknowledgedFrameIsSentOncePlusRetriesThenGivenUp) {
    Connect();
    SendSettings(1, 2, 1000);
    const HostSessionSettings settings = m_sim.HostSettings();
    EXPECT_EQ(settings.ackDefault, 1);
    EXPECT_EQ(settings.retries, 2u);
    EXPECT_EQ(settings.timeoutMs, 1000u);
    ASSERT_TRUE(m_sim.SendSessionData(2, {7}));
    ASSERT_TRUE(m_sim.SendSessionData(2, {8}));
    for (int send = 0; send < 3; ++send) {
        const Bytes frame = Pump();
        ASSERT_EQ(frame.size(), 25u) << send;
        EXPECT_EQ(frame[4 + 2], 0x40) << send;
        EXPECT_EQ(Sequence(frame), 0u) << "one frame at a time, the same number each send";
        EXPECT_EQ(frame[24], 7);
    }
    // Given up: the queued frame goes next, and is done with once acknowledged.
    const Bytes next = Pump();
    ASSERT_EQ(next.size(), 25u);
    EXPECT_EQ(Sequence(next), 1u);
    EXPECT_EQ(next[24], 8);
    EXPECT_EQ(m_sim.GivenUp(), 1u);
    EXPECT_EQ(m_sim.Resends(), 2u);
    Acknowledge(next);
    ASSERT_TRUE(m_sim.SendSessionData(2, {9}));
    const Bytes third = Receive();
    ASSERT_EQ(third.size(), 25u);
    EXPECT_EQ(Sequence(third), 2u);
    Acknowledge(third);
    ASSERT_TRUE(m_sim.SendSessionData(2, {10}));
    EXPECT_EQ(Sequence(Receive()), 3u);
    EXPECT_EQ(m_sim.Resends(), 2u) << "acknowledged frames are not sent again";
}

TEST_F(SimulatorSessionSettingsTest, AFrameAcknowledgedAfterItsResendLetsTheNextGo) {
    Connect();
    SendSettings(1, 3, 500);
    ASSERT_TRUE(m_sim.SendSessionData(4, {1}));
    ASSERT_TRUE(m_sim.SendSessionData(4, {2}));
    Receive();
    const Bytes resent = Pump();
    ASSERT_EQ(resent.size(), 25u);
    EXPECT_EQ(Sequence(resent), 0u);
    Acknowledge(resent);
    const Bytes next = Receive();
    ASSERT_EQ(next.size(), 25u);
    EXPECT_EQ(next[1], 4);
    EXPECT_EQ(Sequence(next), 1u);
    EXPECT_EQ(m_sim.GivenUp(), 0u);
}

// One acknowledged frame is in flight at a time: the next waits until it is acknowledged, a reply
// before the waiting pushes, and nothing waiting is dropped.
TEST_F(SimulatorSessionSettingsTest, OneFrameIsInFlightAndARepliesGoesBeforeWaitingPushes) {
    Connect();
    SendSettings(1, 2, 1000);
    const BYTE kEventA = 100;
    const BYTE kEventB = 101;
    ASSERT_TRUE(m_sim.SendSessionData(2, {kEventA}, false, 1));
    const Bytes eventA = Receive();
    ASSERT_EQ(eventA.size(), 25u);
    EXPECT_EQ(eventA[24], kEventA);
    ASSERT_TRUE(m_sim.SendSessionData(2, {kEventB}, false, 2));
    constexpr BYTE kReplies = 40;
    for (BYTE i = 0; i < kReplies; ++i) {
        ASSERT_TRUE(m_sim.SendSessionData(2, {i}, true));
    }
    // The simulator answers in the order things reach it, so an answer to a keep-alive shows
    // that nothing else was sent before it.
    const auto nothingElseSent = [&] {
        Bytes keepAlive(4 + 12, 0);
        keepAlive[0] = 4;
        keepAlive[1] = 1;
        keepAlive[4] = 12;
        keepAlive[4 + 11] = m_sim.SessionId(); // answered only for the session it holds
        Send(keepAlive);
        const Bytes next = Receive();
        return next.size() > 4 && next[1] == 1 && next[4] == 12;
    };
    EXPECT_TRUE(nothingElseSent())
        << "nothing goes while the first frame awaits its acknowledgement";
    Bytes previous = eventA;
    for (BYTE i = 0; i < kReplies; ++i) {
        Acknowledge(previous);
        previous = Receive();
        ASSERT_EQ(previous.size(), 25u);
        EXPECT_EQ(Sequence(previous), i + 1u);
        EXPECT_EQ(previous[24], i) << "the replies go before the waiting push, in order";
        EXPECT_TRUE(nothingElseSent());
    }
    Acknowledge(previous);
    const Bytes eventB = Receive();
    ASSERT_EQ(eventB.size(), 25u);
    EXPECT_EQ(eventB[24], kEventB);
    EXPECT_EQ(m_sim.Resends(), 0u);
    EXPECT_EQ(m_sim.GivenUp(), 0u);
    EXPECT_EQ(m_sim.QueueStats().repliesHeld, static_cast<DWORD>(kReplies));
    // What still awaits an acknowledgement ends with the session.
    EXPECT_EQ(m_sim.Unacknowledged(), 1u);
    m_sim.Restart();
    EXPECT_EQ(m_sim.QueueStats().discarded, 1u);
    EXPECT_EQ(m_sim.Unacknowledged(), 0u);
}

// The session layer's receive rule: a host frame numbered below the expected one is a repeat,
// acknowledged and not passed on, even when a later frame had skipped its number. Only the
// lenient switch takes such a late frame as new.
TEST_F(SimulatorSessionSettingsTest,
       AHostFrameBelowTheExpectedNumberIsARepeatUnlessLateFramesAreTaken) {
    for (const bool lenient : {false, true}) {
        SCOPED_TRACE(lenient ? "late frames taken" : "the receive rule, the default");
        if (lenient) {
            sim::Faults faults = m_sim.GetFaults();
            faults.takeLateFrames = true;
            m_sim.SetFaults(faults);
        }
        Connect();
        const BYTE id = m_sim.SessionId();
        const auto frame = [id](BYTE sequence) {
            return Bytes{4,  2,        0, 0, 20,
                         id, 0x40,     0, 0, 0,
                         0,  sequence, 0, 0, 0,
                         0,  0,        0, 0, 0,
                         0,  0,        0, 0, static_cast<BYTE>(sequence + 10)};
        };
        const std::size_t before = m_sim.ReceivedFrames().size();
        const DWORD repeatsBefore = m_sim.DuplicatesSeen();
        for (BYTE sequence : {1, 0, 0, 1, 2}) {
            Send(frame(sequence));
            const Bytes ack = Receive();
            ASSERT_EQ(ack.size(), 24u) << "every copy is acknowledged";
            EXPECT_EQ(Sequence(ack), sequence);
        }
        const auto all = m_sim.ReceivedFrames();
        std::vector<Bytes> payloads;
        for (std::size_t i = before; i < all.size(); ++i) {
            payloads.push_back(all[i].payload);
        }
        if (lenient) {
            EXPECT_EQ(payloads, (std::vector<Bytes>{{11}, {10}, {12}}));
            EXPECT_EQ(m_sim.DuplicatesSeen() - repeatsBefore, 2u);
        } else {
            EXPECT_EQ(payloads, (std::vector<Bytes>{{11}, {12}}));
            EXPECT_EQ(m_sim.DuplicatesSeen() - repeatsBefore, 3u);
        }
        m_sim.Restart();
    }
}

// Without a history the simulator keeps nothing of the frames it saw, and still hands each new
// one to its handler once and acknowledges every copy.
TEST_F(SimulatorSessionSettingsTest, WithoutAHistoryFramesStillReachTheHandlerOnce) {
    m_sim.KeepHistory(false);
    std::mutex lock;
    std::vector<Bytes> handled;
    m_sim.SetDataHandler([&](sim::TargetSimulator&, const sim::ReceivedData& d) {
        std::lock_guard guard(lock);
        handled.push_back(d.payload);
    });
    Connect();
    const BYTE id = m_sim.SessionId();
    for (BYTE sequence : {0, 0, 1}) {
        Send(Bytes{4,  2,        0, 0, 20,
                   id, 0x40,     0, 0, 0,
                   0,  sequence, 0, 0, 0,
                   0,  0,        0, 0, 0,
                   0,  0,        0, 0, static_cast<BYTE>(sequence + 10)});
        const Bytes ack = Receive();
        ASSERT_EQ(ack.size(), 24u);
        EXPECT_EQ(Sequence(ack), sequence);
    }
    {
        // Each frame is acknowledged once its handler has run.
        std::lock_guard guard(lock);
        EXPECT_EQ(handled, (std::vector<Bytes>{{10}, {11}}));
    }
    EXPECT_TRUE(m_sim.ReceivedFrames().empty());
    EXPECT_TRUE(m_sim.AcksReceived().empty());
    EXPECT_EQ(m_sim.DuplicatesSeen(), 1u);
}

// A frame's acknowledgement goes once its handler has run and ahead of the reply that handler
// gave, as a unit's session layer acknowledges a frame before it passes it on; a repeat is
// acknowledged again and answered from nothing.
TEST_F(SimulatorSessionSettingsTest, TheAcknowledgementGoesAheadOfTheReplyItsFrameGave) {
    m_sim.SetDataHandler([](sim::TargetSimulator& target, const sim::ReceivedData& d) {
        target.SendSessionData(2, {static_cast<BYTE>(d.payload[0] + 1)}, true);
    });
    Connect();
    SendSettings(1, 2, 1000);
    const BYTE id = m_sim.SessionId();
    const Bytes request{4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0,  0,  0,    0, 0, 0, 0, 30};
    Send(request);
    const Bytes first = Receive();
    const Bytes second = Receive();
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(first[4 + 2] & 0x80, 0x80) << "the acknowledgement first";
    EXPECT_EQ(Sequence(first), 0u);
    ASSERT_EQ(second.size(), 25u);
    EXPECT_EQ(second[4 + 2], 0x40) << "then the reply, asking for its own";
    EXPECT_EQ(second[24], 31);
    Acknowledge(second);
    Send(request);
    const Bytes again = Receive();
    ASSERT_EQ(again.size(), 24u);
    EXPECT_EQ(again[4 + 2] & 0x80, 0x80);
}

// An owner that takes its handler away (a target going out of use) waits for a call of it under
// way: once the swap returns, the old handler is never running nor called again.
TEST_F(SimulatorSessionSettingsTest, TakingAHandlerAwayWaitsForItsCallUnderWay) {
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
    m_sim.SetDataHandler([&](sim::TargetSimulator&, const sim::ReceivedData&) {
        ++calls;
        inside = true;
        while (!release.load()) {
            std::this_thread::yield();
        }
        inside = false;
    });
    Connect();
    const BYTE id = m_sim.SessionId();
    Send(Bytes{4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!inside.load() && std::chrono::steady_clock::now() < end) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(inside.load());
    std::atomic<bool> stillInside{false};
    auto swapped = std::async(std::launch::async, [&] {
        m_sim.SetDataHandler(nullptr);
        stillInside = inside.load();
    });
    EXPECT_EQ(swapped.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "the swap waits for the call under way";
    release = true;
    swapped.get();
    EXPECT_FALSE(stillInside.load());
    EXPECT_EQ(Sequence(Receive()), 0u) << "the first frame is acknowledged once handled";
    Send(Bytes{4, 2, 0, 0, 20, id, 0x40, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11});
    EXPECT_EQ(Sequence(Receive()), 1u) << "the next frame is acknowledged";
    EXPECT_EQ(calls.load(), 1) << "the old handler is not called again";
}

// The random fault mode between a hand-made host and the simulator.
class SimulatorRandomFaultTest : public TargetSimulatorTest {
protected:
    // Sends `count` data frames without acknowledgement and collects what arrives within a
    // short while after the last.
    std::vector<Bytes> Burst(int count) {
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(m_sim.SendData(2, {static_cast<BYTE>(i)}, false));
        }
        std::vector<Bytes> got;
        for (;;) {
            Bytes frame = ReceiveWithin(300);
            if (frame.empty()) {
                return got;
            }
            got.push_back(std::move(frame));
        }
    }

    Bytes ReceiveWithin(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        BYTE buffer[2048];
        while (std::chrono::steady_clock::now() < end) {
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            if (m_host.ReceiveFrom(buffer, sizeof buffer, n, from, port) == 0) {
                return Bytes(buffer, buffer + n);
            }
            m_host.WaitReadable(10);
        }
        return {};
    }
};

TEST_F(SimulatorRandomFaultTest, EachFaultTowardsTheHost) {
    Connect();
    struct Case {
        const char* name;
        FaultRates rates;
        std::vector<BYTE> expected; // payload bytes in arrival order
    };
    FaultRates loss;
    loss.loss = 1;
    FaultRates duplicate;
    duplicate.duplicate = 1;
    FaultRates reorder;
    reorder.reorder = 1;
    FaultRates delay;
    delay.delay = 1;
    delay.delayMs = 20;
    const Case cases[] = {
        {"loss", loss, {}},
        {"duplicate", duplicate, {0, 0, 1, 1}},
        // Each second datagram releases the one held before it.
        {"reorder", reorder, {1, 0}},
        {"delay", delay, {0, 1}},
    };
    for (const Case& c : cases) {
        RandomFaults faults;
        faults.toHost = c.rates;
        m_sim.SetRandomFaults(faults);
        std::vector<BYTE> payloads;
        for (const Bytes& frame : Burst(2)) {
            payloads.push_back(frame.back());
        }
        EXPECT_EQ(payloads, c.expected) << c.name;
    }
    const FaultCounts counts = m_sim.ToHostFaults();
    EXPECT_EQ(counts.delayed, 2u) << "the counts start again with each setting";
    EXPECT_EQ(m_sim.FromHostFaults().lost, 0u);
}

TEST_F(SimulatorRandomFaultTest, LossFromTheHostAndTheSameSeedGivesTheSameFaults) {
    RandomFaults faults;
    faults.fromHost.loss = 1;
    m_sim.SetRandomFaults(faults);
    Bytes c(4 + 32, 0);
    c[0] = 4;
    c[1] = 1;
    Send(c);
    EXPECT_TRUE(ReceiveWithin(200).empty()) << "the connect never reached the simulator";
    EXPECT_EQ(m_sim.FromHostFaults().lost, 1u);

    m_sim.SetRandomFaults(RandomFaults{});
    Connect();
    auto pattern = [&](std::uint32_t seed) {
        RandomFaults half;
        half.seed = seed;
        half.toHost.loss = 0.5;
        m_sim.SetRandomFaults(half);
        std::vector<BYTE> arrived;
        for (const Bytes& frame : Burst(32)) {
            arrived.push_back(frame.back());
        }
        return arrived;
    };
    const std::vector<BYTE> first = pattern(7);
    EXPECT_EQ(pattern(7), first);
    EXPECT_GT(first.size(), 4u);
    EXPECT_LT(first.size(), 28u);
    EXPECT_NE(pattern(8), first);
}

} // namespace target_simulator_test
