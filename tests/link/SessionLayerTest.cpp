#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "src/link/LinkWire.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace session_layer_test {

using namespace linktest;

constexpr DWORD kRoom = ProtocolIdHeader::kSize + SessionHeader::kSize;

bool SendData(SessionLayer& layer, DWORD count, DWORD key = 2) {
    BYTE* data = ToBuffer(Bytes(count & SessionLayer::kCountMask, 0x5A), kRoom);
    return SessionLayer::Send(&layer, data, count, key);
}

BYTE Flags(const Bytes& frame) {
    return frame[ProtocolIdHeader::kSize + SessionHeader::kOffFlags];
}

DWORD Sequence(const Bytes& frame) {
    return platform::LoadBe32(frame.data() + ProtocolIdHeader::kSize + SessionHeader::kOffSequence);
}

// Answers each data frame that asks for it with the target's acknowledgement.
void AckEverything(InProcessStack& stack, BYTE sessionId) {
    stack.transport.responder = [&stack, sessionId](const Bytes& f) {
        if (f[1] == 2 && (Flags(f) & SessionHeader::kFlagAckRequest) != 0 &&
            (Flags(f) & SessionHeader::kFlagAck) == 0) {
            stack.transport.Inject(SessionFrame(2, sessionId, 0xC0, Sequence(f), Sequence(f)));
        }
    };
}

// Clock time moves only while a test waits for a time-out (the acknowledgements a responder
// gives arrive within the send, before its wait).
class SessionLayerTest : public ::testing::Test {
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

    void TearDown() override { EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), m_free); }
};

TEST_F(SessionLayerTest, HeaderIsWrittenWithZeroReservedBytes) {
    m_stack.OpenSession(3);
    BYTE* data = ToBuffer(Bytes(4, 1), kRoom);
    // Stale bytes where the header goes must not leak onto the wire.
    std::memset(data - SessionHeader::kSize, 0xEE, SessionHeader::kSize);
    ASSERT_TRUE(SessionLayer::Send(&m_stack.session, data, 0x40000004u, 2));
    const Bytes f = m_stack.transport.Sent().at(0);
    ASSERT_EQ(f.size(), 28u);
    const Bytes expected = {4, 2, 0, 0, 20, 3, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(f, expected);
    EXPECT_EQ(m_stack.handle.nextSendSequence, 1u);
}

TEST_F(SessionLayerTest, TopBitsOfTheCountChooseTheAcknowledgementRequest) {
    m_stack.OpenSession(1);
    AckEverything(m_stack, 1);
    struct Case {
        BYTE defaultRequest;
        DWORD count;
        bool requested;
    };
    const Case cases[] = {
        {0, 0x80000010u, true},  {1, 0x80000010u, true},  {0, 0x40000010u, false},
        {1, 0x40000010u, false}, {0, 0x00000010u, false}, {1, 0x00000010u, true},
        {0, 0xC0000010u, false}, {1, 0xC0000010u, true},
    };
    for (const Case& c : cases) {
        m_stack.transport.ClearSent();
        m_stack.session.m_defaultAckRequest = c.defaultRequest;
        ASSERT_TRUE(SendData(m_stack.session, c.count));
        const Bytes f = m_stack.transport.Sent().at(0);
        EXPECT_EQ(f.size(), 4u + 20u + 16u);
        EXPECT_EQ((Flags(f) & SessionHeader::kFlagAckRequest) != 0, c.requested)
            << std::hex << c.count << " default " << int(c.defaultRequest);
    }
}

TEST_F(SessionLayerTest, AcknowledgementDuringTheFirstWaitCompletesAfterOneTransmission) {
    m_stack.OpenSession(2);
    AckEverything(m_stack, 2);
    EXPECT_TRUE(SendData(m_stack.session, 0x80000008u));
    EXPECT_EQ(m_stack.transport.SentCount(), 1u);
    EXPECT_FALSE(m_capture.Sink().Contains("Retrying"));
}

TEST_F(SessionLayerTest, WithoutAcknowledgementTheFrameIsSentOnePlusRetriesTimes) {
    m_stack.OpenSession(2);
    m_stack.session.m_retries = 2;
    m_stack.session.m_timeoutMs = 12000;
    EXPECT_FALSE(WhileTimePasses([&] { return SendData(m_stack.session, 0x80000008u); }));
    const auto sent = m_stack.transport.Sent();
    ASSERT_EQ(sent.size(), 3u);
    for (const Bytes& f : sent) {
        EXPECT_EQ(Sequence(f), 0u); // a retransmission keeps its number
    }
    EXPECT_EQ(m_capture.Sink().Count("SessionLayer Send: Retrying("), 2u);
    EXPECT_TRUE(m_capture.Sink().Contains("SessionLayer Send: Retrying(2) to send packet 0"));
    // The number stays used: the target may have taken the frame.
    EXPECT_EQ(m_stack.handle.nextSendSequence, 1u);
}

TEST_F(SessionLayerTest, AcknowledgementOfAnotherSequenceDoesNotCompleteTheSend) {
    m_stack.OpenSession(2);
    m_stack.session.m_retries = 1;
    m_stack.handle.nextSendSequence = 7;
    int attempt = 0;
    m_stack.transport.responder = [&](const Bytes& f) {
        if (f[1] != 2 || (Flags(f) & SessionHeader::kFlagAck) != 0) {
            return;
        }
        // First answer acknowledges an old frame; the second the right one.
        const DWORD acked = attempt++ == 0 ? 6 : Sequence(f);
        m_stack.transport.Inject(SessionFrame(2, 2, 0xC0, acked, acked));
    };
    EXPECT_TRUE(WhileTimePasses([&] { return SendData(m_stack.session, 0x80000008u); }));
    EXPECT_EQ(m_stack.transport.SentCount(), 2u);
    EXPECT_EQ(m_stack.session.GetCounters().acksUnexpected, 1u);
}

TEST_F(SessionLayerTest, AcknowledgementSucceedsAfterOneAndThenTwoLostAcknowledgements) {
    m_stack.OpenSession(4);
    m_stack.session.m_retries = 2;
    for (int lost = 1; lost <= 2; ++lost) {
        m_stack.transport.ClearSent();
        int seen = 0;
        m_stack.transport.responder = [&](const Bytes& f) {
            if (f[1] == 2 && (Flags(f) & SessionHeader::kFlagAck) == 0 && seen++ >= lost) {
                m_stack.transport.Inject(SessionFrame(2, 4, 0xC0, Sequence(f), Sequence(f)));
            }
        };
        EXPECT_TRUE(WhileTimePasses([&] { return SendData(m_stack.session, 0x80000008u); }))
            << lost;
        EXPECT_EQ(m_stack.transport.SentCount(), static_cast<std::size_t>(lost + 1));
    }
}

TEST_F(SessionLayerTest, CancelEndsTheWaitingSender) {
    m_stack.OpenSession(1);
    m_stack.session.m_retries = 5;
    std::thread sender([&] { EXPECT_FALSE(SendData(m_stack.session, 0x80000008u)); });
    while (!m_stack.session.IsAckNotificationOpen() || m_stack.transport.SentCount() == 0) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(m_stack.session.CancelAck());
    sender.join();
    EXPECT_EQ(m_stack.transport.SentCount(), 1u);
}

// One acknowledged send is in flight: a second sender waits until the first is acknowledged, and
// only then numbers and sends its frame.
TEST_F(SessionLayerTest, ASecondAcknowledgedSendWaitsUntilTheFirstIsAcknowledged) {
    m_stack.OpenSession(1);
    auto first =
        std::async(std::launch::async, [&] { return SendData(m_stack.session, 0x80000008u); });
    ASSERT_TRUE(sui::test::Eventually([&] { return m_stack.transport.SentCount() == 1; }));
    auto second =
        std::async(std::launch::async, [&] { return SendData(m_stack.session, 0x80000008u); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_stack.transport.SentCount(), 1u) << "the second frame waits for the first";
    EXPECT_EQ(m_stack.handle.nextSendSequence, 1u);

    EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(2, 1, 0xC0, 0, 0)));
    EXPECT_TRUE(first.get());
    ASSERT_TRUE(sui::test::Eventually([&] { return m_stack.transport.SentCount() == 2; }));
    EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(2, 1, 0xC0, 1, 1)));
    EXPECT_TRUE(second.get());
    const auto sent = m_stack.transport.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Sequence(sent[0]), 0u);
    EXPECT_EQ(Sequence(sent[1]), 1u);
}

// Frame N whose acknowledgement was lost goes again with its own number before N + 1 is sent, so
// a unit never sees N + 1 ahead of it (it would take the resent N for a repeat).
TEST_F(SessionLayerTest, ALostFrameIsResentWithItsNumberBeforeTheNextIsSent) {
    m_stack.OpenSession(1);
    m_stack.session.m_retries = 2;
    m_stack.session.m_timeoutMs = 12000;
    int sends = 0;
    m_stack.transport.responder = [&](const Bytes& f) {
        if (f[1] != 2 || (Flags(f) & SessionHeader::kFlagAck) != 0) {
            return;
        }
        // The first transmission of frame 0 is lost; every later one is acknowledged.
        if (sends++ > 0) {
            m_stack.transport.Inject(SessionFrame(2, 1, 0xC0, Sequence(f), Sequence(f)));
        }
    };
    auto second = std::async(std::launch::async, [&] {
        while (m_stack.transport.SentCount() == 0) {
            std::this_thread::yield();
        }
        return SendData(m_stack.session, 0x80000008u);
    });
    EXPECT_TRUE(WhileTimePasses([&] { return SendData(m_stack.session, 0x80000008u); }));
    EXPECT_TRUE(second.get());
    std::vector<DWORD> order;
    for (const Bytes& f : m_stack.transport.Sent()) {
        order.push_back(Sequence(f));
    }
    EXPECT_EQ(order, (std::vector<DWORD>{0, 0, 1}));
}

// The watchdog's cancel, when it finds the link lost, also ends the wait of a sender that waits for
// the lock: it sends nothing.
TEST_F(SessionLayerTest, ASenderWaitingForTheLockWhenTheLinkIsFoundLostSendsNothing) {
    m_stack.OpenSession(1);
    m_stack.session.m_retries = 5;
    auto first =
        std::async(std::launch::async, [&] { return SendData(m_stack.session, 0x80000008u); });
    ASSERT_TRUE(sui::test::Eventually([&] { return m_stack.transport.SentCount() == 1; }));
    auto second =
        std::async(std::launch::async, [&] { return SendData(m_stack.session, 0x80000008u); });
    // Time for the second sender to reach the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(m_stack.session.CancelAck());
    EXPECT_FALSE(first.get());
    EXPECT_FALSE(second.get());
    EXPECT_EQ(m_stack.transport.SentCount(), 1u);
    EXPECT_FALSE(m_stack.session.IsAckNotificationOpen());
}

TEST_F(SessionLayerTest, SendWithoutSessionIsReleasedAndReported) {
    EXPECT_FALSE(SendData(m_stack.session, 8));
    EXPECT_TRUE(m_capture.Sink().Contains("Session Layer ERROR: "));
    EXPECT_TRUE(m_capture.Sink().Contains("SessionLayer Send: Communication handle is NULL"));
}

TEST_F(SessionLayerTest, RefusedHandDownTakesTheSequenceNumberBack) {
    m_stack.OpenSession(1);
    m_stack.transport.accept = false;
    EXPECT_FALSE(SendData(m_stack.session, 0x40000008u));
    EXPECT_FALSE(SendData(m_stack.session, 0x80000008u));
    EXPECT_TRUE(
        m_capture.Sink().Contains("SessionLayer Send: Failed to send packet sequence id #0"));
    EXPECT_EQ(m_stack.handle.nextSendSequence, 0u);
}

TEST_F(SessionLayerTest, InOrderFramesGoUpAndARepeatIsAcknowledgedButNotPassedUp) {
    m_stack.OpenSession(5);
    EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(2, 5, 0x40, 0, 0, {1, 2, 3})));
    EXPECT_EQ(m_stack.handle.nextExpectedSequence, 1u);
    EXPECT_FALSE(m_stack.transport.Inject(SessionFrame(2, 5, 0x40, 0, 0, {1, 2, 3})));
    EXPECT_EQ(m_stack.handle.nextExpectedSequence, 1u);
    ASSERT_EQ(m_stack.received.Count(), 1u);
    EXPECT_EQ(m_stack.received.frames[0], (Bytes{1, 2, 3}));
    const auto sent = m_stack.transport.Sent();
    ASSERT_EQ(sent.size(), 2u); // both copies acknowledged
    for (std::size_t i = 0; i < sent.size(); ++i) {
        Bytes expected = SessionFrame(2, 5, 0xC0, 0, 0);
        expected[3] = static_cast<BYTE>(i); // the protocol-id layer's own counter
        EXPECT_EQ(sent[i], expected);
    }
    EXPECT_TRUE(
        m_capture.Sink().Contains("Invalid sequence number (duplicate) received 0 expected 1"));
}

// The acknowledgement of a received frame is handed down once the frame went up and the threads
// its handling woke are woken (at once outside a receive thread's batch, when the batch lets them
// go inside one), and before anything sent after the frame came: the unit's next frame waits for
// it, and nothing the host's handling of the frame sends may overtake it.
TEST_F(SessionLayerTest, TheAcknowledgementGoesOnceTheFrameWentUpAndBeforeAnythingSentAfter) {
    m_stack.OpenSession(5);
    std::vector<std::size_t> passedUpAtAck;
    m_stack.transport.responder = [&](const Bytes& f) {
        if ((Flags(f) & SessionHeader::kFlagAck) != 0) {
            passedUpAtAck.push_back(m_stack.received.Count());
        }
    };
    // Outside a batch: at once, after the frame went up.
    EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(2, 5, 0x40, 0, 0, {1, 2, 3})));
    ASSERT_EQ(passedUpAtAck, std::vector<std::size_t>{1u});
    m_stack.transport.ClearSent();
    {
        platform::DeferredSets batch;
        EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(2, 5, 0x40, 1, 0, {4})));
        EXPECT_EQ(m_stack.received.Count(), 2u);
        EXPECT_EQ(m_stack.transport.SentCount(), 0u) << "owed until the batch's wakes are done";
        // A frame sent meanwhile (by a woken waiter or the handling) goes behind it.
        EXPECT_TRUE(SendData(m_stack.session, SessionLayer::kAckNone | 3));
        const auto sent = m_stack.transport.Sent();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_NE(Flags(sent[0]) & SessionHeader::kFlagAck, 0);
        EXPECT_EQ(Flags(sent[1]) & SessionHeader::kFlagAck, 0);
    }
    EXPECT_EQ(m_stack.transport.SentCount(), 2u) << "the acknowledgement went once";
    // A repeat goes up no more and is acknowledged at once.
    m_stack.transport.ClearSent();
    {
        platform::DeferredSets batch;
        EXPECT_FALSE(m_stack.transport.Inject(SessionFrame(2, 5, 0x40, 1, 0, {4})));
        EXPECT_EQ(m_stack.transport.SentCount(), 1u);
    }
    EXPECT_EQ(m_stack.received.Count(), 2u);
    m_stack.transport.responder = nullptr;
}

TEST_F(SessionLayerTest, GapIsTracedAndTheFramePassedUp) {
    m_stack.OpenSession(5);
    EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(2, 5, 0x00, 2, 0, {9})));
    EXPECT_EQ(m_stack.received.Count(), 1u);
    EXPECT_EQ(m_stack.handle.nextExpectedSequence, 3u);
    EXPECT_EQ(m_stack.transport.SentCount(), 0u); // no acknowledgement asked for
    EXPECT_TRUE(
        m_capture.Sink().Contains("Session Process: Lost a sequence number received 2 expected 0"));
}

// A frame resent after a loss, or overtaken on the way, comes after a later one: it is new and
// goes up once; only a number that already came is a repeat.
TEST_F(SessionLayerTest, AFrameThatComesAfterALaterOneGoesUpOnceAndOnlyRepeatsAreDropped) {
    struct Case {
        std::vector<DWORD> arrivals;
        std::vector<DWORD> passedUp;
        DWORD late;
        DWORD repeats;
    };
    const Case cases[] = {
        {{1, 0}, {1, 0}, 1, 0},
        {{2, 0, 1, 1, 0}, {2, 0, 1}, 2, 2},
        {{0, 3, 2, 3, 1, 2, 4}, {0, 3, 2, 1, 4}, 2, 2},
        // Numbers more than 255 behind the highest are taken as repeats.
        {{300, 299, 45, 44, 0}, {300, 299, 45}, 2, 2},
        // Every number below the expected one counts as come in a new session.
        {{5}, {5}, 0, 0},
    };
    for (const Case& c : cases) {
        m_stack.OpenSession(3);
        m_stack.received.frames.clear();
        const SessionLayer::Counters before = m_stack.session.GetCounters();
        for (DWORD sequence : c.arrivals) {
            Bytes data(4);
            platform::StoreBe32(data.data(), sequence);
            m_stack.transport.Inject(SessionFrame(2, 3, 0x40, sequence, 0, data));
        }
        std::vector<DWORD> up;
        for (const Bytes& frame : m_stack.received.frames) {
            up.push_back(platform::LoadBe32(frame.data()));
        }
        EXPECT_EQ(up, c.passedUp) << c.arrivals.size() << " arrivals from " << c.arrivals[0];
        const SessionLayer::Counters after = m_stack.session.GetCounters();
        EXPECT_EQ(after.late - before.late, c.late) << c.arrivals[0];
        EXPECT_EQ(after.duplicates - before.duplicates, c.repeats) << c.arrivals[0];
        // Each copy was acknowledged, repeats too.
        EXPECT_EQ(after.acksSent - before.acksSent, c.arrivals.size());
    }
    EXPECT_TRUE(m_capture.Sink().Contains("Session Process: Late sequence number received 0 "
                                          "expected 2"));
}

TEST_F(SessionLayerTest, ObjectModelFrameIsAcknowledgedAsProtocolTwoOf24Bytes) {
    m_stack.OpenSession(1);
    EXPECT_TRUE(m_stack.transport.Inject(SessionFrame(4, 1, 0x40, 0, 0, {7, 7})));
    const auto sent = m_stack.transport.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(sent[0][1], 2);
    EXPECT_EQ(Flags(sent[0]), 0xC0);
}

TEST_F(SessionLayerTest, WrongOrInvalidSessionIdAndMalformedHeadersAreDropped) {
    m_stack.OpenSession(1);
    struct Case {
        Bytes frame;
        const char* trace;
    };
    Bytes shortHeader = SessionFrame(2, 1, 0x40, 0, 0, {1});
    shortHeader[4] = 12;
    Bytes longHeader = SessionFrame(2, 1, 0x40, 0, 0, {1});
    longHeader[4] = 30;
    const Case cases[] = {
        {SessionFrame(2, 12, 0x40, 0, 0, {1}), "SessionLayer Process: Invalid session Id 12"},
        {SessionFrame(2, 2, 0x40, 0, 0, {1}),
         "pSessionHeader->SessionId (2) != hSession->SessionId (1)"},
        {shortHeader, "Malformed"},
        {longHeader, "Malformed"},
        {Bytes{4, 2, 0, 0, 20, 1, 0x40}, "Malformed"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_stack.transport.Inject(c.frame));
        EXPECT_TRUE(m_capture.Sink().Contains(c.trace)) << c.trace;
    }
    EXPECT_EQ(m_stack.received.Count(), 0u);
    EXPECT_EQ(m_stack.transport.SentCount(), 0u);
    EXPECT_EQ(m_stack.handle.nextExpectedSequence, 0u);
}

// The link check takes a frame for a sign of life only when a layer took it from the unit: a new
// frame of the session, the acknowledgement a send awaits, a reply a command awaits or an echo
// request. Another session's frame, a repeat and a stray acknowledgement or reply count nothing.
TEST_F(SessionLayerTest, OnlyFramesTheLayersTakeCountAsSignsOfLife) {
    std::atomic<std::uint64_t> taken{0};
    m_stack.session.SetTakenFrameCount(&taken);
    m_stack.commands.SetTakenFrameCount(&taken);
    m_stack.OpenSession(1);
    Bytes keepAliveReply = CommandFrame(Bytes(12, 0));
    keepAliveReply[4] = 12;
    Bytes echo = CommandFrame(Bytes(12, 0));
    echo[4] = 4;
    struct Case {
        const char* name;
        Bytes frame;
        std::uint64_t counted;
    };
    const Case cases[] = {
        {"a new frame of the session", SessionFrame(2, 1, 0x00, 0, 0, {1}), 1},
        {"its repeat", SessionFrame(2, 1, 0x00, 0, 0, {1}), 0},
        {"another session's frame", SessionFrame(2, 2, 0x00, 1, 0, {1}), 0},
        {"an invalid session id", SessionFrame(2, 12, 0x00, 1, 0, {1}), 0},
        {"an object-model frame of the session", SessionFrame(4, 1, 0x00, 1, 0, {1}), 1},
        {"an acknowledgement no send awaits", SessionFrame(2, 1, 0x80, 0, 0), 0},
        {"a keep-alive reply no keep-alive awaits", keepAliveReply, 0},
        {"an echo request", echo, 1},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = taken.load();
        m_stack.transport.Inject(c.frame);
        EXPECT_EQ(taken.load() - before, c.counted) << c.name;
    }
    // The acknowledgement a send awaits counts.
    AckEverything(m_stack, 1);
    const std::uint64_t before = taken.load();
    EXPECT_TRUE(SendData(m_stack.session, SessionLayer::kAckRequested | 4));
    EXPECT_EQ(taken.load() - before, 1u) << "the awaited acknowledgement";
    m_stack.transport.responder = nullptr;
    m_stack.session.SetTakenFrameCount(nullptr);
    m_stack.commands.SetTakenFrameCount(nullptr);
}

TEST_F(SessionLayerTest, FramesWithoutSessionAreReleased) {
    EXPECT_FALSE(m_stack.transport.Inject(SessionFrame(2, 0, 0x40, 0, 0, {1})));
    EXPECT_TRUE(m_capture.Sink().Contains("SessionLayer Process: Communication handle is NULL"));
}

TEST_F(SessionLayerTest, UnexpectedAcknowledgementIsReleased) {
    m_stack.OpenSession(1);
    EXPECT_FALSE(m_stack.transport.Inject(SessionFrame(2, 1, 0xC0, 3, 3)));
    EXPECT_TRUE(m_capture.Sink().Contains("SessionLayer Process: Received acknowledge 3"));
    EXPECT_TRUE(m_capture.Sink().Contains("Unable to set ack notification"));
}

TEST_F(SessionLayerTest, ConcurrentSendersNeverShareASequenceNumber) {
    m_stack.OpenSession(1);
    AckEverything(m_stack, 1);
    constexpr int kPerThread = 200;
    std::vector<std::thread> senders;
    for (int t = 0; t < 3; ++t) {
        senders.emplace_back([this, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // One thread asks for acknowledgements, the others do not.
                SendData(m_stack.session,
                         (t == 0 ? SessionLayer::kAckRequested : SessionLayer::kAckNone) | 4);
            }
        });
    }
    for (auto& s : senders) {
        s.join();
    }
    std::vector<bool> seen(3 * kPerThread, false);
    for (const Bytes& f : m_stack.transport.Sent()) {
        if (f[1] != 2 || (Flags(f) & SessionHeader::kFlagAck) != 0) {
            continue;
        }
        ASSERT_LT(Sequence(f), seen.size());
        EXPECT_FALSE(seen[Sequence(f)]) << Sequence(f);
        seen[Sequence(f)] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 3 * kPerThread);
}

} // namespace session_layer_test
