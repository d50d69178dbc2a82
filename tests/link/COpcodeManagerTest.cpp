/*
 * Drives the opcode manager against a target end in the same process. A send goes down the
 * registered route to a function that records it, and the test's handler may feed a reply straight
 * back through the receive path. The tests then check the returned buffer, the counters, the
 * message boxes and the log. Requests that get no valid answer run on a manual clock, so long
 * time-outs cost little real time. A request buffer passes to the manager with the send, while a
 * returned reply is the test's to release. Platform hooks and thread marks outlive the fixture, so
 * each test that sets them clears them again.
 */
#include "src/link/COpcodeManager.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/Paths.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/ProtocolId.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/link/OpcodeWire.h"
#include "tests/support/ManualTime.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace c_opcode_manager_test {

using opwire::FakeConnection;
using opwire::Message;

// The route is registered under this key and the target's session carries the same one, which is
// how a send for that session finds the target.
constexpr DWORD kRouteKey = 0x1234;

// The target end of the manager's send route: records every message and answers through a
// handler chosen by the test.
class FakeTarget {
public:
    using Handler = std::function<void(const Message&, DWORD flags)>;

    // The route keeps `this` as its context, so the target must stay at its address for as long as
    // the manager may send.
    explicit FakeTarget(COpcodeManager& manager) : m_manager(manager) {
        manager.Register(&FakeTarget::Route, this, CCallback::kSendDown, kRouteKey, 0, 0);
    }

    Handler handler;
    // Checked only after the message is recorded, so a refused send still appears in Sent().
    bool accept = true;
    // Not owned: the test's key must live as long as messages arrive. Null means that messages are
    // decoded as clear ones.
    const cipher::Key* key = nullptr;

    // Returns a copy made under the lock, because requests may be sent from several threads while
    // a test looks.
    std::vector<Message> Sent() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_sent;
    }

    // Feeds a message to the manager as the receive thread would.
    int Deliver(const OpcodeHeader& header, const std::vector<BYTE>& payload,
                const cipher::Key* encipherWith = nullptr) {
        DWORD length = 0;
        OpcodeHeader* wire = opwire::Build(header, payload, length, encipherWith);
        CPermission permission;
        // The buffer goes to the manager for good, whether the message is taken or refused, so it
        // must not be released or read here afterwards.
        return m_manager.OnReceive(&session, wire, &permission, length);
    }

    SessionHandle session{0, 1, kRouteKey, 0, 0};

private:
    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<FakeTarget*>(context);
        // The two top bits of the count are flags and the rest is the length: 0x80000017 means 23
        // bytes with the flag 0x80000000. The handler gets the flags alone.
        const Message m = opwire::Decode(buffer, count & 0x3FFFFFFF, self->key);
        // The decoded message has its own payload, so the buffer can go back to the pool before
        // the handler runs. The route owns it and must release it on the refused path too.
        MessageBufferPool::Release(buffer);
        {
            // The lock ends with this block, before the handler is called. A handler may ask for
            // Sent() on the same thread, and a std::mutex must not be locked twice by one thread.
            std::lock_guard<std::mutex> lock(self->m_lock);
            self->m_sent.push_back(m);
        }
        if (!self->accept) {
            return false;
        }
        if (self->handler) {
            self->handler(m, count & 0xC0000000);
        }
        return true;
    }

    COpcodeManager& m_manager;
    std::mutex m_lock;
    std::vector<Message> m_sent;
};

class OpcodeManagerTest : public testing::Test {
protected:
    // The sink takes a lock because a box can be raised on whichever thread made the request, not
    // just the test's own.
    OpcodeManagerTest() : target(manager) {
        manager.SetConnection(&connection);
        manager.SetMessageBoxSink([this](const std::string& text, const std::string& title) {
            std::lock_guard<std::mutex> lock(boxLock);
            boxes.push_back(title + ": " + text);
        });
    }

    // The maker is only needed to build the header; the buffer outlives it and belongs to the
    // caller until it is sent. The payload size is not stored in the header, whose length covers
    // the header alone, so each send must be given it separately.
    OpcodeHeader* NewRequest(DWORD opcode, const std::vector<BYTE>& payload) {
        CBaseOpcode maker(opcode);
        OpcodeHeader* header = maker.NewMessage();
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!payload.empty()) {
            std::memcpy(OpcodePayload(header), payload.data(), payload.size());
        }
        return header;
    }

    // Runs `work` on another thread on a manual clock that moves on until the work ends: for
    // requests that nothing answers, so no answer can come too late.
    template <class Work> auto WhileTimePasses(Work work) {
        // The manual clock is put in place before the other thread starts, so the work reads it
        // from its first wait on. This thread moves it only until the result is ready.
        auto clock = std::make_shared<platform::ManualClock>();
        platform::ScopedClock use(clock);
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(sui::test::AdvanceUntil(
            *clock,
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            100));
        return result.get();
    }

    DWORD Counter(COpcodeManager::Counter c) {
        // The manager fills in all its counters at once, so the array needs the full count even
        // though one value is wanted.
        DWORD counters[COpcodeManager::kCounterCount];
        manager.GetStatistics(counters);
        return counters[c];
    }

    // Replies with status 1 and the request's payload, at once.
    void EchoReplies() {
        // The reply is delivered inside the route call, before the send has returned. The
        // request's wait slot must therefore be taken before the message goes down.
        target.handler = [this](const Message& m, DWORD) {
            target.Deliver(sim::ReplyHeaderTo(m.header, 1), m.payload);
        };
    }

    // Declared before `target`, whose constructor registers its route with it; members are built
    // in this order.
    COpcodeManager manager;
    FakeConnection connection;
    FakeTarget target;
    std::mutex boxLock;
    std::vector<std::string> boxes;
};

TEST_F(OpcodeManagerTest, MessageIdsStartAtZeroAndWrap) {
    EXPECT_EQ(manager.NextId(), 0);
    EXPECT_EQ(manager.NextId(), 1);
    // Two ids are used above and 65534 here, which makes all 65536 values of a 16-bit id. The next
    // one is 0 again.
    for (int i = 2; i < 65536; ++i) {
        manager.NextId();
    }
    EXPECT_EQ(manager.NextId(), 0);
}

TEST_F(OpcodeManagerTest, Registry) {
    // Two objects of the same number tell apart the outcomes: 1 for a new entry, 2 for the same
    // object again, 0 for another object on a taken number. Only the refused `second` is deleted
    // here; `first` stays with the manager.
    auto* first = new CBaseOpcode(5);
    auto* second = new CBaseOpcode(5);
    CBaseOpcode outOfRange(71);
    EXPECT_EQ(manager.registerOpcode(71, &outOfRange, "Far"), 0);
    EXPECT_EQ(manager.registerOpcode(5, first, "DS1Opcode"), 1);
    EXPECT_EQ(manager.registerOpcode(5, first, "DS1Opcode"), 2);
    EXPECT_EQ(manager.registerOpcode(5, second, "Other"), 0);
    delete second;
    EXPECT_EQ(manager.GetOpcode(5), first);
    EXPECT_STREQ(manager.GetOpcodeName(5), "DS1Opcode");
    EXPECT_STREQ(manager.GetOpcodeName(6), "Not registered");
    EXPECT_STREQ(manager.GetOpcodeName(71), "Invalid");
    manager.Shutdown();
    EXPECT_EQ(manager.GetOpcode(5), nullptr);
}

TEST_F(OpcodeManagerTest, NewMessageAndAcknowledgeHeaders) {
    CBaseOpcode family(52);
    OpcodeHeader* header = family.NewMessage();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->length, 18);
    EXPECT_EQ(header->status, 0);
    EXPECT_EQ(header->bEncrypted, 0);
    EXPECT_EQ(header->Ack, 0);
    // 0xFFFF means that the message holds no wait slot; a waited request gets a slot number
    // instead.
    EXPECT_EQ(header->index, 0xFFFF);
    EXPECT_EQ(header->id, 0);
    EXPECT_EQ(header->opc_n, 52u);
    // Values that differ from the defaults of a new header, so the acknowledgement can only have
    // them by copying.
    header->index = 3;
    header->id = 700;
    OpcodeHeader* ack = family.NewAcknowledge(header);
    ASSERT_NE(ack, nullptr);
    EXPECT_EQ(ack->index, 3);
    EXPECT_EQ(ack->id, 700);
    ReleaseMessageBuffer(header);
    ReleaseMessageBuffer(ack);
    EXPECT_TRUE(CPermission().IsGranted(52, 2));
    EXPECT_TRUE(CPermission::IsGranted(nullptr, 52, 2));
}

TEST_F(OpcodeManagerTest, SendStampsTheHeaderAndAsksNoSessionAcknowledgement) {
    target.handler = [](const Message&, DWORD) {};
    OpcodeHeader* header = NewRequest(5, {0, 0, 0, 5, 3});
    EXPECT_EQ(manager.Send(&target.session, header, 5, false), 1);
    OpcodeHeader* ack = NewRequest(5, {});
    // With the last argument true, Send marks the message as an acknowledgement and must leave
    // this index and id alone, since the other side finds its waiting request by them.
    ack->index = 4;
    ack->id = 99;
    EXPECT_EQ(manager.Send(&target.session, ack, 0, true), 1);

    const auto sent = target.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].header.opc_n, 5u);
    EXPECT_EQ(sent[0].header.index, 0xFFFF);
    EXPECT_EQ(sent[0].header.hostWaiting, 0);
    EXPECT_EQ(sent[0].payload.size(), 5u);
    EXPECT_EQ(sent[1].header.Ack, 1);
    EXPECT_EQ(sent[1].header.index, 4);
    EXPECT_EQ(sent[1].header.id, 99);
}

TEST_F(OpcodeManagerTest, SendWithoutConnectionReleasesAndFails) {
    // Each failing call below is given a fresh buffer. If one of them kept it, the pool's free
    // count would be lower at the end.
    const DWORD freeBefore = MessageBufferPool::Global().FreeCount(0);
    connection.connected = false;
    EXPECT_EQ(manager.Send(&target.session, NewRequest(5, {}), 0, false), 0);
    EXPECT_EQ(manager.SendAndWaitForResponse(&target.session, NewRequest(5, {}), 0, 0), nullptr);
    EXPECT_EQ(manager.Send(nullptr, NewRequest(5, {}), 0, false), 0);
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), freeBefore);
    EXPECT_TRUE(target.Sent().empty());
}

TEST_F(OpcodeManagerTest, WaitedRequestGetsItsReply) {
    EchoReplies();
    DWORD replyLength = 0;
    OpcodeHeader* reply = manager.SendAndWaitForResponse(
        &target.session, NewRequest(5, {0, 0, 0, 5, 3}), 5, 0, &replyLength);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->status, 1);
    EXPECT_EQ(reply->Ack, 1);
    // The length reported covers header and payload: 18 + 5 = 23.
    EXPECT_EQ(replyLength, 18u + 5u);
    EXPECT_EQ(OpcodePayload(reply)[4], 3);
    ReleaseMessageBuffer(reply);
    const auto sent = target.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Here the header says that the host waits and names slot 0, the first free one, where a plain
    // Send leaves 0 and 0xFFFF.
    EXPECT_EQ(sent[0].header.hostWaiting, 1);
    EXPECT_EQ(sent[0].header.index, 0);
}

// The slices themselves are counted on a stepping clock (OpcodeManagerWaitTest).
TEST_F(OpcodeManagerTest, TimeOutOf4000MsIsReportedAndALateReplyIsDropped) {
    // Must exist before the request, because the time-out lines are logged while the request
    // waits.
    linktest::ScopedCapture capture;
    target.handler = [](const Message&, DWORD) {};
    const DWORD timedOut = Counter(COpcodeManager::kTimedOut);
    EXPECT_EQ(WhileTimePasses([&] {
                  return manager.SendAndWaitForResponse(&target.session, NewRequest(5, {}), 0, 0);
              }),
              nullptr);
    EXPECT_EQ(Counter(COpcodeManager::kTimedOut), timedOut + 1);
    EXPECT_TRUE(capture.Sink().Contains("TO=4000ms")) << capture.Sink().All();
    EXPECT_TRUE(capture.Sink().Contains(
        "No Acknowledge received for opcode 5 (Not registered) id #0 (index 0) timeout = 4000"))
        << capture.Sink().All();
    {
        std::lock_guard<std::mutex> lock(boxLock);
        // With no address set, the box speaks of the local connection. One box is expected for the
        // one request that gave up.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Error: Message not acknowledged by client on local connection");
    }
    // The reply that comes after the request gave up finds no slot.
    const Message request = target.Sent().at(0);
    const DWORD notInList = Counter(COpcodeManager::kNotInList);
    EXPECT_EQ(target.Deliver(sim::ReplyHeaderTo(request.header, 1), {}), 0);
    EXPECT_EQ(Counter(COpcodeManager::kNotInList), notInList + 1);
}

// What a request states it needs is the window's too: a unit that takes 6 s to apply a test case
// the request gave 20 s answers within the request's wait.
TEST_F(OpcodeManagerTest, TheWindowsRequestKeepsTheExtraTimeItStates) {
    // Without time on top of the manager's own 4000 ms, the request would end before the reply
    // that comes at 6000 ms.
    manager.SetTimeoutExtension([](void*, DWORD) -> DWORD { return 24000; }, nullptr);
    std::thread late;
    target.handler = [&](const Message& m, DWORD) {
        // The due time is read at the moment of sending and on the test's clock. The reply comes
        // from another thread, so the handler returns and the request really waits.
        const std::uint64_t due = platform::CurrentClock().NowMs() + 6000;
        late = std::thread([this, m, due] {
            while (platform::CurrentClock().NowMs() < due) {
                // A real pause of 1 ms between looks at the clock, which the test thread moves on.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            target.Deliver(sim::ReplyHeaderTo(m.header, 1), m.payload);
        });
    };
    std::uint64_t waited = 0;
    OpcodeHeader* reply = WhileTimePasses([&] {
        // Marked inside the work, because the request is made by the thread that runs it and not
        // by the test's own thread. The mark is taken off there too.
        platform::MarkInteractiveThread();
        const std::uint64_t start = platform::CurrentClock().NowMs();
        OpcodeHeader* got =
            manager.SendAndWaitForResponse(&target.session, NewRequest(5, {7}), 1, 20000);
        waited = platform::CurrentClock().NowMs() - start;
        platform::ClearInteractiveThread();
        return got;
    });
    // Joined before the first ASSERT: that one returns early on failure, and a std::thread
    // destroyed while joinable ends the program.
    late.join();
    ASSERT_NE(reply, nullptr) << "the reply after 6 s of clock reached the window's request";
    EXPECT_EQ(reply->status, 1);
    EXPECT_GE(waited, 6000u);
    ReleaseMessageBuffer(reply);
    manager.SetTimeoutExtension(nullptr, nullptr);
}

// What the window's long-wait hook was told.
std::mutex g_longWaitLock;
std::vector<std::pair<bool, std::size_t>> g_longWaits;

// A free function has no test object to reach, so it writes to globals. The lock is there because
// the hook may be called on the asking thread.
void RecordLongWait(bool waiting) {
    std::lock_guard<std::mutex> lock(g_longWaitLock);
    g_longWaits.emplace_back(waiting, 0);
}

// Takes the list and leaves an empty one in a single locked step, so no entry is lost or seen
// twice between two cases.
std::vector<std::pair<bool, std::size_t>> TakeLongWaits() {
    std::lock_guard<std::mutex> lock(g_longWaitLock);
    return std::exchange(g_longWaits, {});
}

// The manager's requests show no wait sign of their own, whoever makes them and whatever extra
// time they state: the window's waits show the wait cursor where the window is drawn meanwhile.
TEST_F(OpcodeManagerTest, TheManagersRequestsShowNoWaitSignOfTheirOwn) {
    const struct {
        const char* name;
        bool window;
        DWORD extraMs;
    } cases[] = {
        {"the window's request with 20 s of its own", true, 20000},
        {"the window's quick request", true, 0},
        {"another thread's request with 20 s of its own", false, 20000},
    };
    EchoReplies();
    platform::SetLongWaitHook(&RecordLongWait);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what is left over, so the check at the end of the loop speaks of this case alone.
        TakeLongWaits();
        // Each case asks from a thread of its own. The interactive mark then applies only to the
        // cases that want it, and the test's thread stays unmarked.
        std::thread asker([&] {
            if (c.window) {
                platform::MarkInteractiveThread();
            }
            OpcodeHeader* reply =
                manager.SendAndWaitForResponse(&target.session, NewRequest(5, {3}), 1, c.extraMs);
            EXPECT_NE(reply, nullptr);
            if (reply != nullptr) {
                ReleaseMessageBuffer(reply);
            }
            if (c.window) {
                platform::ClearInteractiveThread();
            }
        });
        asker.join();
        EXPECT_TRUE(TakeLongWaits().empty());
    }
    platform::SetLongWaitHook(nullptr);
}

TEST_F(OpcodeManagerTest, SilentModeAndAddressInMessages) {
    // Refused sends fail at once: no wait.
    target.accept = false;
    connection.ip = "10.1.2.3";
    EXPECT_EQ(manager.SendAndWaitForResponse(&target.session, NewRequest(5, {}), 0, 0), nullptr);
    // Silent mode holds back the box but not the count: two sends fail, one box appears and the
    // failure counter stands at 2.
    manager.SetSilent(1);
    EXPECT_EQ(manager.SendAndWaitForResponse(&target.session, NewRequest(5, {}), 0, 0), nullptr);
    std::lock_guard<std::mutex> lock(boxLock);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error: Failed to send command to client 10.1.2.3");
    EXPECT_EQ(Counter(COpcodeManager::kSendFailed), 2u);
}

// A request of a thread that cannot send now (it is inside a send of the connection already: a
// paint inside the window's wait) fails at once as busy: nothing goes down, no error box, no
// failed send counted.
TEST_F(OpcodeManagerTest, ARequestOfAThreadThatCannotSendNowFailsAtOnceAsBusy) {
    EchoReplies();
    connection.canSend = false;
    const std::size_t before = target.Sent().size();
    // Starts at 0 so that the busy status can only come from the call. A plain Send has no such
    // output and reports the refusal by returning 0.
    BYTE failure = 0;
    EXPECT_EQ(manager.SendAndWaitForResponse(&target.session, NewRequest(5, {1}), 1, 0, nullptr,
                                             &failure),
              nullptr);
    EXPECT_EQ(failure, COpcodeManager::kBusyStatus);
    EXPECT_EQ(manager.Send(&target.session, NewRequest(5, {2}), 1, false), 0);
    EXPECT_EQ(target.Sent().size(), before) << "nothing sent";
    EXPECT_EQ(Counter(COpcodeManager::kSendFailed), 0u);
    {
        std::lock_guard<std::mutex> lock(boxLock);
        EXPECT_TRUE(boxes.empty());
    }
    connection.canSend = true;
    // The connection can send again, so the same thread gets its reply: the refusals above left
    // nothing behind that blocks it.
    OpcodeHeader* reply = manager.SendAndWaitForResponse(&target.session, NewRequest(5, {3}), 1, 0);
    ASSERT_NE(reply, nullptr) << "the thread sends again once it can";
    ReleaseMessageBuffer(reply);
}

TEST_F(OpcodeManagerTest, TimeOutIncludesTheConnectionExtension) {
    // Static so that the lambda can write to it without a capture; a lambda with captures does not
    // convert to a plain function pointer.
    static DWORD seenBytes = 0;
    manager.SetTimeoutExtension(
        [](void*, DWORD bytes) -> DWORD {
            seenBytes = bytes;
            return 6000;
        },
        nullptr);
    target.handler = [](const Message&, DWORD) {};
    linktest::ScopedCapture capture;
    EXPECT_EQ(WhileTimePasses([&] {
                  return manager.SendAndWaitForResponse(&target.session, NewRequest(5, {}), 5, 0);
              }),
              nullptr);
    // The extension is asked about 29 bytes for a payload of 5, which is 6 more than the 18-byte
    // header and the payload together.
    EXPECT_EQ(seenBytes, 5u + 24u);
    // 4000 ms of the manager and 6000 ms of the connection.
    EXPECT_TRUE(capture.Sink().Contains("TO=10000ms")) << capture.Sink().All();
    EXPECT_TRUE(capture.Sink().Contains("timeout = 10000")) << capture.Sink().All();
}

TEST_F(OpcodeManagerTest, TenConcurrentWaitersMatchedBySlotAndIdAndAnEleventhIsBusy) {
    std::mutex lock;
    std::vector<Message> held;
    platform::Event allHeld(true, false);
    // Holds the requests instead of answering, so each keeps its slot. It runs for several waiters
    // at once, hence the lock, and the last one to arrive sets the event.
    target.handler = [&](const Message& m, DWORD) {
        std::lock_guard<std::mutex> guard(lock);
        held.push_back(m);
        if (held.size() == COpcodeManager::kWaitSlotCount) {
            allHeld.Set();
        }
    };
    std::vector<std::thread> waiters;
    std::vector<int> answers(COpcodeManager::kWaitSlotCount, -1);
    // The payload byte is the waiter's number, which later shows whether each thread got its own
    // reply.
    for (BYTE i = 0; i < COpcodeManager::kWaitSlotCount; ++i) {
        waiters.emplace_back([&, i] {
            OpcodeHeader* reply =
                manager.SendAndWaitForResponse(&target.session, NewRequest(5, {i}), 1, 60000);
            if (reply != nullptr) {
                // Each thread writes only its own element and the results are read after the
                // joins, so no lock is needed.
                answers[i] = OpcodePayload(reply)[0];
                ReleaseMessageBuffer(reply);
            }
        });
    }
    // The eleventh request may only be made once all slots are taken; earlier it could find a free
    // one and wait.
    ASSERT_EQ(allHeld.Wait(60000), platform::WaitResult::Signaled);

    BYTE failure = 0;
    EXPECT_EQ(manager.SendAndWaitForResponse(&target.session, NewRequest(5, {99}), 1, 0, nullptr,
                                             &failure),
              nullptr);
    EXPECT_EQ(failure, COpcodeManager::kBusyStatus);

    // Answered in reverse order; each reply carries its request's first byte plus 100.
    std::vector<Message> copy;
    {
        std::lock_guard<std::mutex> guard(lock);
        copy = held;
    }
    // Answering backwards means that matching by order of arrival would give waiter 0 the answer
    // 109. Matching by slot and id gives it 100.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        EXPECT_EQ(target.Deliver(sim::ReplyHeaderTo(it->header, 1),
                                 {static_cast<BYTE>(it->payload[0] + 100)}),
                  1);
    }
    for (auto& t : waiters) {
        t.join();
    }
    for (int i = 0; i < static_cast<int>(COpcodeManager::kWaitSlotCount); ++i) {
        EXPECT_EQ(answers[i], i + 100) << i;
    }
}

TEST_F(OpcodeManagerTest, ReplyWithAnotherIdIsRefused) {
    target.handler = [this](const Message& m, DWORD) {
        OpcodeHeader h = sim::ReplyHeaderTo(m.header, 1);
        // The slot index stays right and only the id is wrong, so the refusal must come from
        // comparing ids. The cast keeps the sum within 16 bits, where 65535 is followed by 0.
        h.id = static_cast<WORD>(h.id + 1);
        EXPECT_EQ(target.Deliver(h, {}), 0);
    };
    // The refused reply must not end the wait either, so the request still runs into its time-out.
    EXPECT_EQ(WhileTimePasses([&] {
                  return manager.SendAndWaitForResponse(&target.session, NewRequest(5, {}), 0, 0);
              }),
              nullptr);
    // The request, sent once, drew a reply of another id.
    EXPECT_EQ(Counter(COpcodeManager::kNotInList), 1u);
    EXPECT_EQ(target.Sent().size(), 1u);
}

// Records what reaches a family.
class CapturingOpcode : public CBaseOpcode {
public:
    explicit CapturingOpcode(DWORD number) : CBaseOpcode(number) {}
    // Receives the buffer for good, so it reads what it needs first and releases it last. The
    // payload is found through the header's own length, which need not be 18.
    int HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*,
                    DWORD length) override {
        payloadFirst = OpcodePayload(header)[0];
        headerLength = header->length;
        received = length;
        ++calls;
        ReleaseMessageBuffer(header);
        return 1;
    }
    int calls = 0;
    int payloadFirst = -1;
    int headerLength = 0;
    DWORD received = 0;
};

TEST_F(OpcodeManagerTest, UnsolicitedMessagesByHeaderLengthAndNumber) {
    auto* family = new CapturingOpcode(5);
    ASSERT_EQ(manager.registerOpcode(5, family, "DS1Opcode"), 1);
    // Taken before the first message. Refused, dropped and handled messages alike must give their
    // buffers back for the last check to hold.
    const DWORD freeBefore = MessageBufferPool::Global().FreeCount(0);

    OpcodeHeader h = sim::EventHeaderOf(5);
    // Shorter than the 18-byte header, so the message is refused before it reaches the family.
    h.length = 8;
    EXPECT_EQ(target.Deliver(h, {1, 2, 3}), 0);
    EXPECT_EQ(Counter(COpcodeManager::kApiIncompatible), 1u);
    EXPECT_EQ(family->calls, 0);

    // A longer header: the payload is taken at the length it states.
    h.length = 20;
    EXPECT_EQ(target.Deliver(h, {0x42, 0xCD}), 1);
    EXPECT_EQ(family->calls, 1);
    EXPECT_EQ(family->headerLength, 20);
    EXPECT_EQ(family->payloadFirst, 0x42);
    // The total is the stated 20 header bytes plus 2 of payload.
    EXPECT_EQ(family->received, 22u);

    // A header length beyond the bytes that arrived.
    DWORD length = 0;
    OpcodeHeader* wire = opwire::Build(sim::EventHeaderOf(5), {1, 2, 3}, length);
    // The header length is the first two bytes on the wire, high byte first, so 0 and 200 state
    // 200 where only 18 + 3 = 21 bytes arrived. It is changed after building, because the builder
    // lays out the message by that length.
    reinterpret_cast<BYTE*>(wire)[0] = 0;
    reinterpret_cast<BYTE*>(wire)[1] = 200;
    CPermission permission;
    EXPECT_EQ(manager.OnReceive(&target.session, wire, &permission, length), 0);
    EXPECT_EQ(Counter(COpcodeManager::kApiIncompatible), 2u);
    // One byte less than a header: the count passed in decides, not the buffer behind it.
    EXPECT_EQ(manager.OnReceive(&target.session, opwire::Build(sim::EventHeaderOf(5), {}, length),
                                &permission, 17),
              0);
    EXPECT_EQ(Counter(COpcodeManager::kApiIncompatible), 3u);
    EXPECT_EQ(family->calls, 1);

    // 70 is the last valid number but has no family here, while 71 is out of range. Both return 1
    // although nothing handles them; only the counters tell them apart.
    EXPECT_EQ(target.Deliver(sim::EventHeaderOf(70), {}), 1);
    EXPECT_EQ(Counter(COpcodeManager::kNotRegistered), 1u);
    EXPECT_EQ(target.Deliver(sim::EventHeaderOf(71), {}), 1);
    EXPECT_EQ(Counter(COpcodeManager::kInvalidOpcode), 1u);
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), freeBefore);
}

TEST_F(OpcodeManagerTest, EncipheredRoundTrip) {
    const cipher::Key key{0x0A0B0C0D, 0x11223344, 0x55667788, 0x99AABBCC};
    manager.SetCipherKey(key[0], key[1], key[2], key[3]);
    manager.SetEncryption(1);
    // The target deciphers with the same key as the manager. Without it the payload could not be
    // read or its checksum checked.
    target.key = &key;
    target.handler = [&](const Message& m, DWORD) {
        EXPECT_EQ(m.header.bEncrypted, 1);
        EXPECT_TRUE(m.checksumOk);
        // Blocks of the padded payload plus the checksum.
        EXPECT_EQ(m.payload.size(), 8u + 4u);
        // Takes the five real bytes without the padding and changes the last, so the reply cannot
        // be mistaken for an echo.
        std::vector<BYTE> answer(m.payload.begin(), m.payload.begin() + 5);
        answer[4] = 0x77;
        target.Deliver(sim::ReplyHeaderTo(m.header, 1), answer, &key);
    };
    DWORD replyLength = 0;
    OpcodeHeader* reply = manager.SendAndWaitForResponse(
        &target.session, NewRequest(5, {0, 0, 0, 5, 3}), 5, 0, &replyLength);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->status, 1);
    // The length of a deciphered reply still counts padding and checksum: 18 + 8 + 4 = 30, not 18
    // + 5.
    EXPECT_EQ(replyLength, 18u + 12u);
    EXPECT_EQ(OpcodePayload(reply)[4], 0x77);
    ReleaseMessageBuffer(reply);
}

TEST_F(OpcodeManagerTest, CipherMismatchesOfRepliesAndEvents) {
    const cipher::Key key{1, 2, 3, 4};
    // Differs in the last word only, so a match on part of the key would not pass.
    const cipher::Key otherKey{1, 2, 3, 5};
    manager.SetCipherKey(key[0], key[1], key[2], key[3]);
    manager.SetEncryption(1);
    auto* family = new CapturingOpcode(5);
    ASSERT_EQ(manager.registerOpcode(5, family, "DS1Opcode"), 1);

    struct Case {
        const char* what;
        const cipher::Key* replyKey; // null: the reply travels in the clear
        BYTE expectedStatus;
        COpcodeManager::Counter counter;
    };
    const Case cases[] = {
        {"another key", &otherKey, opstatus::kKeyMismatch, COpcodeManager::kKeyMismatch},
        {"in the clear", nullptr, opstatus::kModeMismatch, COpcodeManager::kModeMismatch},
    };
    // A waiting request is still woken by an unreadable reply and learns the reason from its
    // status, while an event with the same trouble has nobody to tell and is dropped. Each case
    // therefore adds two to its counter.
    for (const Case& c : cases) {
        target.handler = [&](const Message& m, DWORD) {
            target.Deliver(sim::ReplyHeaderTo(m.header, 1), {9, 9, 9, 9, 9}, c.replyKey);
        };
        const DWORD before = Counter(c.counter);
        OpcodeHeader* reply =
            manager.SendAndWaitForResponse(&target.session, NewRequest(5, {1}), 1, 0);
        ASSERT_NE(reply, nullptr) << c.what;
        EXPECT_EQ(reply->status, c.expectedStatus) << c.what;
        ReleaseMessageBuffer(reply);
        EXPECT_EQ(Counter(c.counter), before + 1) << c.what;

        // The same fault in an unsolicited message drops it.
        EXPECT_EQ(target.Deliver(sim::EventHeaderOf(5), {1, 2, 3, 4, 5}, c.replyKey), 1);
        EXPECT_EQ(Counter(c.counter), before + 2) << c.what;
        EXPECT_EQ(family->calls, 0) << c.what;
    }

    // A checksum off by one.
    DWORD length = 0;
    OpcodeHeader* wire = opwire::Build(sim::EventHeaderOf(5), {1, 2, 3, 4, 5}, length, &key);
    // Five payload bytes fill one block of 8 after the 18-byte header, so byte 26 is the first of
    // the checksum. The blocks themselves stay intact.
    reinterpret_cast<BYTE*>(wire)[18 + 8] += 1;
    CPermission permission;
    const DWORD before = Counter(COpcodeManager::kKeyMismatch);
    EXPECT_EQ(manager.OnReceive(&target.session, wire, &permission, length), 1);
    EXPECT_EQ(Counter(COpcodeManager::kKeyMismatch), before + 1);
    EXPECT_EQ(family->calls, 0);

    // A good one goes through.
    EXPECT_EQ(target.Deliver(sim::EventHeaderOf(5), {0x33, 2, 3, 4, 5}, &key), 1);
    // One call in total: the dropped messages did not reach the family, and they did not stop a
    // later good one.
    EXPECT_EQ(family->calls, 1);
    EXPECT_EQ(family->payloadFirst, 0x33);
}

TEST_F(OpcodeManagerTest, EncipheredLengthsOnTheWire) {
    const cipher::Key key{1, 2, 3, 4};
    manager.SetCipherKey(key[0], key[1], key[2], key[3]);
    manager.SetEncryption(1);
    target.handler = [](const Message&, DWORD) {};
    // Padding adds at least one byte up to the next multiple of 8, then come 4 bytes of checksum:
    // 5 gives 8 + 4 = 12, 8 gives 16 + 4 = 20 and 37 gives 40 + 4 = 44.
    for (DWORD n : {5u, 8u, 37u}) {
        manager.Send(&target.session, NewRequest(5, std::vector<BYTE>(n, 1)), n, false);
    }
    // Takes effect with the next send, which goes out in the clear at its plain 5 bytes.
    manager.SetEncryption(0);
    manager.Send(&target.session, NewRequest(5, std::vector<BYTE>(5, 1)), 5, false);
    const auto sent = target.Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].payload.size(), 12u);
    EXPECT_EQ(sent[1].payload.size(), 20u);
    EXPECT_EQ(sent[2].payload.size(), 44u);
    EXPECT_EQ(sent[3].payload.size(), 5u);
    EXPECT_EQ(sent[3].header.bEncrypted, 0);
}

TEST(OpcodeManagerErrorReport, SavesThePacketTraceAndStartsTheProgramWithTheAddress) {
    sui::test::TempHome home;
    // The trace files go to the current directory.
    char before[PATH_MAX];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir(home.Path().c_str()), 0);
    // Goes back to the old directory however the test ends, an ASSERT that returns early included.
    // Declared after `home`, it is destroyed first, so the process has left the folder by then.
    struct Back {
        const char* to;
        ~Back() { EXPECT_EQ(chdir(to), 0); }
    } back{before};
    const std::string script = home.Path() + "/targetcommlogger";
    const std::string output = home.Path() + "/arguments";
    {
        std::ofstream out(script);
        // Writes its arguments under a temporary name and then renames the file, so the loop below
        // cannot read a half-written one. The bar after each argument shows where it ends and how
        // many there were.
        out << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << output << ".tmp' && mv '" << output
            << ".tmp' '" << output << "'\n";
    }
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);

    COpcodeManager manager;
    FakeConnection connection;
    connection.ip = "10.0.0.9";
    manager.SetConnection(&connection);
    ProtocolId protocolId;
    ASSERT_TRUE(protocolId.EnableTrace(true, 8));
    manager.SetProtocolIdLayer(&protocolId);
    manager.SetErrorProgram(script);

    // A reply that no request waits for is reported.
    DWORD length = 0;
    OpcodeHeader reply = sim::EventHeaderOf(5);
    // Marked as an acknowledgement for slot 2 while no request waits there, which makes the
    // manager reject and report it.
    reply.Ack = 1;
    reply.index = 2;
    CPermission permission;
    SessionHandle session{};
    linktest::ScopedCapture capture;
    OpcodeHeader* wire = opwire::Build(reply, {}, length);
    EXPECT_EQ(manager.OnReceive(&session, wire, &permission, length), 0);
    EXPECT_TRUE(capture.Sink().Contains("ERROR: ip:10.0.0.9 [")) << capture.Sink().All();
    EXPECT_TRUE(capture.Sink().Contains(
        "COpcodeManager::setAcknowledgeBuffer : Opcode id #0 rejected, reason : Not an "
        "acknowledge buffer"))
        << capture.Sink().All();

    std::string arguments;
    // The program runs on its own, so its output is awaited for up to 2000 pauses of 5 ms, about
    // 10 s of real time. The loop ends as soon as there is a line.
    for (int i = 0; i < 2000 && arguments.empty(); ++i) {
        std::ifstream in(output);
        std::getline(in, arguments);
        if (arguments.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    EXPECT_EQ(arguments, "-ip10.0.0.9|");
    const std::string folder = home.Path();
    // The file name carries the time of day; only its ending is known here.
    bool saved = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // "Host.log" has 8 characters. The size is checked first because substr throws if it is
        // asked to start beyond the end, which a shorter name would cause.
        saved = saved || (name.size() > 8 && name.substr(name.size() - 8) == "Host.log");
    }
    EXPECT_TRUE(saved);
}

} // namespace c_opcode_manager_test

namespace c_opcode_manager_test {

std::function<void()> g_atFirstPump;
int g_pumpSteps = 0;

// Counts each step it is told of but runs the action once, at the first Pump step, while the outer
// request waits.
void RunAtFirstPump(platform::WaitPumpStep step) {
    ++g_pumpSteps;
    if (step == platform::WaitPumpStep::Pump && g_atFirstPump) {
        // The action is moved out and the global cleared before the call. The action makes a
        // request itself, and if that one pumped, the action would start again inside itself.
        auto once = std::move(g_atFirstPump);
        g_atFirstPump = nullptr;
        once();
    }
}

// While the window's request waits for its reply its window is drawn; a waited request that the
// drawing would make is refused at once, unsent, and the window's own request still gets its
// reply.
TEST_F(OpcodeManagerTest, ARequestAskedFromInsideAWaitIsRefusedAtOnceUnsent) {
    platform::MarkInteractiveThread();
    platform::SetWaitPumpHook(&RunAtFirstPump);
    g_pumpSteps = 0;
    bool innerRefused = false;
    std::size_t sentInside = 0;
    // The target has no handler here, so the outer request stays unanswered until this action
    // delivers its reply. The inner request is tried first, while the wait is still going on.
    g_atFirstPump = [&] {
        OpcodeHeader* inner = manager.SendAndWaitForResponse(
            &target.session, NewRequest(6, {0, 0, 0, 6, 1}), 5, 0, nullptr);
        innerRefused = inner == nullptr;
        if (inner != nullptr) {
            ReleaseMessageBuffer(inner);
        }
        const auto sent = target.Sent();
        sentInside = sent.size();
        // The first message sent is the outer request, and its recorded header leads the reply to
        // the right slot. Without this the outer wait would run to its time-out.
        if (!sent.empty()) {
            target.Deliver(sim::ReplyHeaderTo(sent[0].header, 1), sent[0].payload);
        }
    };
    OpcodeHeader* reply = manager.SendAndWaitForResponse(
        &target.session, NewRequest(5, {0, 0, 0, 5, 3}), 5, 0, nullptr);
    // Hook, mark and action are cleared before the checks: the action refers to locals of this
    // test, and a failed ASSERT would return with them still set.
    platform::SetWaitPumpHook(nullptr);
    platform::ClearInteractiveThread();
    g_atFirstPump = nullptr;
    EXPECT_GT(g_pumpSteps, 0) << "the window was drawn while its request waited";
    EXPECT_TRUE(innerRefused);
    EXPECT_EQ(sentInside, 1u) << "nothing was sent from inside the wait";
    ASSERT_NE(reply, nullptr) << "the window's own request got its reply";
    EXPECT_EQ(OpcodePayload(reply)[4], 3);
    ReleaseMessageBuffer(reply);
}

// A request that asks for no reply is a request to the unit too: one that the window's drawing
// would make while the window waits is refused at once and not sent, as a waited one is (its send
// would wait for its acknowledgement inside the wait, with the window no longer drawn).
TEST_F(OpcodeManagerTest, ARequestWithoutReplyAskedFromInsideAWaitIsRefusedAtOnceUnsent) {
    platform::MarkInteractiveThread();
    platform::SetWaitPumpHook(&RunAtFirstPump);
    g_pumpSteps = 0;
    // Starts at 1, so the 0 expected below shows both that the action ran and that the send was
    // refused.
    BYTE innerSent = 1;
    std::size_t sentInside = 0;
    g_atFirstPump = [&] {
        // Goes through Send, which takes no wait slot, so the refusal must come from the thread
        // being inside a wait already and not from a lack of slots.
        innerSent = manager.Send(&target.session, NewRequest(6, {0, 0, 0, 6, 1}), 5, false);
        const auto sent = target.Sent();
        sentInside = sent.size();
        if (!sent.empty()) {
            target.Deliver(sim::ReplyHeaderTo(sent[0].header, 1), sent[0].payload);
        }
    };
    OpcodeHeader* reply = manager.SendAndWaitForResponse(
        &target.session, NewRequest(5, {0, 0, 0, 5, 3}), 5, 0, nullptr);
    platform::SetWaitPumpHook(nullptr);
    platform::ClearInteractiveThread();
    g_atFirstPump = nullptr;
    EXPECT_GT(g_pumpSteps, 0) << "the window was drawn while its request waited";
    EXPECT_EQ(innerSent, 0) << "the request made inside the wait was refused";
    EXPECT_EQ(sentInside, 1u) << "nothing was sent from inside the wait";
    EXPECT_EQ(Counter(COpcodeManager::kSendFailed), 0u) << "no failed send counted";
    {
        std::lock_guard<std::mutex> lock(boxLock);
        EXPECT_TRUE(boxes.empty()) << "no error box";
    }
    ASSERT_NE(reply, nullptr) << "the window's own request got its reply";
    EXPECT_EQ(OpcodePayload(reply)[4], 3);
    ReleaseMessageBuffer(reply);
}

} // namespace c_opcode_manager_test
