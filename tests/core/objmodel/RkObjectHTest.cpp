/*
 * Drives the host side of an object through whole exchanges over the fixture's connection, with a
 * clock that the tests move themselves. A request or commit sends a message and waits; the
 * responder or a direct Deliver supplies the answer, which updates members, validity, counters and
 * the last error. Tests that expect a time-out, or might run into one, go through RunOnClock so
 * that time passes while the call blocks. The last test makes a request from a thread marked
 * interactive and checks what may happen inside its wait.
 */
#include "tests/core/objmodel/ObjectFixture.h"

#include "platform/base/InteractiveThread.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace rk_object_h_test {

using sui::test::MessageBytes;
using sui::test::ObjectFixture;

// The counter is atomic so that counting stays well defined whichever thread delivers the reply.
class RecordingObserver : public RkObjectObserver {
public:
    void OnObjectChanged(RkObjectH&) override { ++calls; }
    std::atomic<int> calls{0};
};

using RkObjectHTest = ObjectFixture;

// A reply of config object 7/0 carrying the state (so that the object becomes valid) and a rate.
std::vector<BYTE> ConfigReply(BYTE operation, DWORD rate, WORD lastError = 0) {
    // The count of 3 has to match the entries that follow, since a message announcing more than it
    // holds is refused whole. The operation is a parameter because the same body serves as reply
    // 201 and commit reply 203.
    return MessageBytes(7, 0, operation)
        .U16(3)
        .Descriptor(3, 0, 2)
        .U32(rate)
        .Descriptor(240, 0, 3)
        .U16(lastError)
        .Descriptor(241, 0, 2)
        .U8(2)
        .Bytes();
}

// With no part queried there is no message to build, so the call fails before sending and the
// request counter stays at 0.
TEST_F(RkObjectHTest, RequestWithNothingQueriedSendsNothing) {
    EXPECT_FALSE(m_config->Request(false, 0));
    EXPECT_EQ(m_config->GetLastError(), kErrorNothingToSend);
    EXPECT_TRUE(SentSinceSetUp().empty());
    EXPECT_EQ(m_config->GetRequestCount(), 0u);
}

// The responder has to be set before the call, because RequestAll does not return until a reply or
// a time-out. The reply holds three entries, yet the observer is called once: it is told per
// message, not per member.
TEST_F(RkObjectHTest, RequestAllWaitsForTheReply) {
    RecordingObserver observer;
    m_config->SetObserver(&observer);
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {ConfigReply(201, 55)};
    });
    EXPECT_FALSE(m_config->IsValid());
    EXPECT_TRUE(m_config->RequestAll(false));
    ASSERT_EQ(SentSinceSetUp().size(), 1u);
    EXPECT_EQ(SentSinceSetUp()[0], MessageBytes(7, 0, 205).Bytes());
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 55u);
    EXPECT_TRUE(m_config->IsValid());
    EXPECT_EQ(m_config->GetRequestCount(), 1u);
    EXPECT_EQ(m_config->GetReplyCount(), 1u);
    EXPECT_EQ(observer.calls.load(), 1);
}

// The first call sends a request, and its reply makes the object valid; the second is answered
// from that state without sending. ClearValid drops the state, so the third call sends again.
TEST_F(RkObjectHTest, EnsureValidAsksOnlyOnce) {
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {ConfigReply(201, 3)};
    });
    EXPECT_TRUE(m_config->EnsureValid());
    EXPECT_TRUE(m_config->EnsureValid());
    EXPECT_EQ(SentSinceSetUp().size(), 1u);
    m_config->ClearValid();
    EXPECT_TRUE(m_config->EnsureValid());
    EXPECT_EQ(SentSinceSetUp().size(), 2u);
}

// The query marks are used up by the request. If they stayed, the next selective request would ask
// for the same parts again.
TEST_F(RkObjectHTest, RequestOfQueriedPartsClearsTheQueries) {
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {ConfigReply(201, 9)};
    });
    m_config->M_un32Rate.MarkQuery(kBitCurrent);
    EXPECT_TRUE(m_config->Request(false, 0));
    EXPECT_EQ(SentSinceSetUp()[0], MessageBytes(7, 0, 204).U16(1).Descriptor(3, 0).Bytes());
    EXPECT_EQ(m_config->CountQueriedParts(), 0);
}

// No responder is set, so the wait runs its full length, 4000 by default. The upper bound leaves
// room for the steps in which the clock is moved.
TEST_F(RkObjectHTest, RequestTimesOutOnTheClock) {
    std::uint64_t elapsed = 0;
    EXPECT_FALSE(sui::test::RunOnClock(
        *m_clock, [this] { return m_config->RequestAll(false); }, elapsed));
    EXPECT_GE(elapsed, 4000u);
    EXPECT_LT(elapsed, 8000u); // one time-out, not four
    EXPECT_EQ(m_config->GetLastError(), kErrorCommunication);
    EXPECT_EQ(m_reports.CountWarnings("Time Out while waiting for commit reply"), 1);
}

TEST_F(RkObjectHTest, LateReplyDoesNotWakeTheNextRequest) {
    std::uint64_t elapsed = 0;
    auto request = [this] { return m_config->RequestAll(false); };
    EXPECT_FALSE(sui::test::RunOnClock(*m_clock, request, elapsed));
    // The reply arrives after the waiter gave up: it updates the members and signals nothing,
    // so the next request still waits its whole time-out.
    ASSERT_TRUE(m_connection.Deliver(ConfigReply(201, 77)));
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 77u);
    EXPECT_FALSE(sui::test::RunOnClock(*m_clock, request, elapsed));
    EXPECT_GE(elapsed, 4000u);
}

// Nothing moves the clock here, so both calls have to return from the failed send itself; a wait
// for the time-out would not end.
TEST_F(RkObjectHTest, FailedSendEndsAtOnce) {
    m_connection.linkUp = false;
    EXPECT_FALSE(m_config->RequestAll(false));
    EXPECT_EQ(m_config->GetLastError(), kErrorCommunication);
    m_config->M_un8Mode.SetRequested(2);
    EXPECT_FALSE(m_config->Commit());
    EXPECT_EQ(m_config->GetLastError(), kErrorCommunication);
}

// The two results differ under the same condition: RequestAll answers from the last error, while
// Commit answers false. An empty list of sent messages is what shows that neither got out.
TEST_F(RkObjectHTest, NoBufferSendsNothing) {
    m_connection.noBuffers = true;
    EXPECT_TRUE(m_config->RequestAll(false)); // the last error was 0 and stays so
    EXPECT_EQ(m_reports.CountWarnings("Failed to obtain a communication buffer"), 1);
    m_config->M_un8Mode.SetRequested(2);
    EXPECT_FALSE(m_config->Commit());
    EXPECT_TRUE(SentSinceSetUp().empty());
}

// A commit carries one requested value. With two, building the message fails, and the object
// reports that as nothing to send, the same code as for an empty request.
TEST_F(RkObjectHTest, CommitWithTwoChangedValuesSendsNothing) {
    m_config->M_un8Mode.SetRequested(2);
    m_config->M_un32Rate.SetRequested(5);
    EXPECT_FALSE(m_config->Commit());
    EXPECT_EQ(m_config->GetLastError(), kErrorNothingToSend);
    EXPECT_TRUE(SentSinceSetUp().empty());
}

// The target answers a commit first with a status, 202, holding the last error. A code other than
// 0, here 4, ends the commit at once, with no wait for a commit reply. The sent bytes show the
// requested value 2 of mode as member 1, part 1.
TEST_F(RkObjectHTest, CommitRefusedByTheTargetEndsAtOnce) {
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {MessageBytes(7, 0, 202).U16(1).Descriptor(240, 0, 3).U16(4).Bytes()};
    });
    m_config->M_un8Mode.SetRequested(2);
    EXPECT_FALSE(m_config->Commit());
    EXPECT_EQ(m_config->GetLastError(), kErrorInsufficientRights);
    EXPECT_EQ(SentSinceSetUp()[0],
              MessageBytes(7, 0, 200).U16(1).Descriptor(1, 1, 2).U8(2).Bytes());
}

// Success takes two messages in this order: a status with error 0, then the commit reply 203. The
// current value comes from that reply, and its state entry makes the object valid.
TEST_F(RkObjectHTest, CommitAcceptedThenReplied) {
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {MessageBytes(7, 0, 202).U16(1).Descriptor(240, 0, 3).U16(0).Bytes(),
                ConfigReply(203, 12)};
    });
    m_config->M_un32Rate.SetRequested(12);
    EXPECT_TRUE(m_config->Commit());
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 12u);
    EXPECT_TRUE(m_config->IsValid());
}

// Once the status has accepted the commit, the wait for the reply lasts four time-outs, 4 * 4000 =
// 16000, in contrast to the single one of a plain request.
TEST_F(RkObjectHTest, CommitStatusWithoutReplyTimesOutAfterFourTimeouts) {
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {MessageBytes(7, 0, 202).U16(1).Descriptor(240, 0, 3).U16(0).Bytes()};
    });
    m_config->M_un32Rate.SetRequested(12);
    std::uint64_t elapsed = 0;
    EXPECT_FALSE(sui::test::RunOnClock(
        *m_clock, [this] { return m_config->Commit(); }, elapsed, 200));
    EXPECT_GE(elapsed, 16000u);
    EXPECT_LT(elapsed, 24000u);
    EXPECT_EQ(m_config->GetLastError(), kErrorCommunication);
}

// Operation 208 is an event whose first body byte is its type, so 3 is passed on. Without that
// byte the message is still accepted by Deliver but no event is raised. Code 150 is not handled by
// the object itself and goes to the class as an operation.
TEST_F(RkObjectHTest, EventsAndOtherOperationsReachTheClass) {
    ASSERT_TRUE(m_connection.Deliver(MessageBytes(7, 0, 208).U8(3).Bytes()));
    ASSERT_TRUE(m_connection.Deliver(MessageBytes(7, 0, 150).Bytes()));
    ASSERT_TRUE(m_connection.Deliver(MessageBytes(7, 0, 208).Bytes())); // no event type
    EXPECT_EQ(m_config->events, (std::vector<BYTE>{3}));
    EXPECT_EQ(m_config->operations, (std::vector<BYTE>{150}));
}

// The message announces two entries and holds one, so the rate of 5 is not applied and the reply
// is not counted. The pool is global to the program, so the free count is compared with its
// earlier value rather than with a fixed number.
TEST_F(RkObjectHTest, MalformedReplyIsRejectedAndItsBufferReturned) {
    const DWORD freeBefore = MessageBufferPool::Global().FreeCount(0);
    ASSERT_TRUE(
        m_connection.Deliver(MessageBytes(7, 0, 201).U16(2).Descriptor(3, 0, 2).U32(5).Bytes()));
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 1000u);
    EXPECT_EQ(m_config->GetReplyCount(), 0u);
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), freeBefore);
}

// A target that knows a member this host does not: the reply still ends the wait, and the entries
// before the unknown one are taken.
TEST_F(RkObjectHTest, ReplyNamingAnUnknownMemberStillAnswersTheRequest) {
    // The state entry stands before the unknown member 250, so it is still applied and the object
    // becomes valid. Behind it, the state would not be read.
    m_connection.SetResponder([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {MessageBytes(7, 0, 201)
                    .U16(3)
                    .Descriptor(3, 0, 2)
                    .U32(77)
                    .Descriptor(241, 0, 2)
                    .U8(2)
                    .Descriptor(250, 0, 2)
                    .U32(1)
                    .Bytes()};
    });
    // Running on the clock turns a reply that fails to end the wait into a time-out and a failed
    // check instead of a test that hangs.
    std::uint64_t elapsed = 0;
    EXPECT_TRUE(sui::test::RunOnClock(
        *m_clock, [this] { return m_config->RequestAll(false); }, elapsed));
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 77u);
    EXPECT_TRUE(m_config->IsValid());
    EXPECT_EQ(m_config->GetReplyCount(), 1u);
    EXPECT_EQ(m_reports.CountWarnings("Invalid pointer for memberID #250"), 1);
}

TEST_F(RkObjectHTest, PolledMembersAreAskedOnSchedule) {
    // Interval 2000 with a period of 1000: asked on the first pass and then every second one.
    m_statistic->SetRefreshInterval(2000);
    std::vector<bool> sentOnPass;
    for (int pass = 0; pass < 5; ++pass) {
        sentOnPass.push_back(m_statistic->RefreshTick());
    }
    EXPECT_EQ(sentOnPass, (std::vector<bool>{true, false, true, false, true}));
    const auto sent = SentSinceSetUp();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], MessageBytes(9, 0, 206).U16(2).Descriptor(1, 0).Descriptor(2, 0).Bytes());
    // Mode 1 switches from naming the polled members to the bodiless poll of everything, 207. The
    // fifth pass has just sent, so the next one would be a quiet one; setting the elapsed time to
    // 0 makes the object due again.
    m_statistic->SetMode(1);
    m_statistic->SetElapsed(0);
    EXPECT_TRUE(m_statistic->RefreshTick());
    EXPECT_EQ(SentSinceSetUp().back(), MessageBytes(9, 0, 207).Bytes());
}

// Without an interval set, a refresh pass does nothing, even though this object has polled
// members.
TEST_F(RkObjectHTest, ObjectWithoutIntervalIsNotRefreshed) {
    EXPECT_FALSE(m_statistic->RefreshTick());
    EXPECT_TRUE(SentSinceSetUp().empty());
}

TEST(RkObjectHSettingsTest, RefreshIntervalAndTimeout) {
    sui::test::RkTestConfig object;
    // Intervals are rounded down to 500 times a power of two: 1999 becomes 1000, and 63999 becomes
    // 32000. A value below 500 is raised to 500, except 0, which stays 0 and means no refresh.
    const std::pair<DWORD, DWORD> intervals[] = {
        {0, 0}, {499, 500}, {700, 500}, {1999, 1000}, {2000, 2000}, {63999, 32000}, {64000, 64000}};
    for (const auto& [asked, expected] : intervals) {
        object.SetRefreshInterval(asked);
        EXPECT_EQ(object.GetRefreshInterval(), expected) << asked;
    }
    EXPECT_EQ(object.GetTimeout(), 4000);
    object.SetTimeout(0);
    EXPECT_EQ(object.GetTimeout(), 4000);
    // The value read back need not be the one set: 0 leaves the 4000 in place, and 6000 reads back
    // as 10000.
    object.SetTimeout(6000);
    EXPECT_EQ(object.GetTimeout(), 10000);
}

// The capture is declared before the object, so it also outlives it. Request and Commit on an
// unmanaged object report one fatal error each, and polling an unknown member id adds the third,
// while registering a null member is just a warning.
TEST(RkObjectHSettingsTest, WithoutManagerRequestIsFatal) {
    sui::test::ReportCapture reports;
    sui::test::RkTestConfig object;
    EXPECT_FALSE(object.Request(false, 1));
    EXPECT_FALSE(object.Commit());
    EXPECT_EQ(reports.Fatals().size(), 2u);
    object.RegisterMember(nullptr, 50, "x", true);
    EXPECT_EQ(reports.CountWarnings("Invalid pointer passed to register member"), 1);
    object.SetPolledMembers({200}, 1);
    EXPECT_EQ(reports.Fatals().size(), 3u);
}

} // namespace rk_object_h_test

namespace rk_object_h_test {

// A wait hook standing in for the window's drawing: it notes its steps and runs what the test
// gives it at its first drawing slice.
std::vector<platform::WaitPumpStep> g_steps;
// Kept at namespace scope because the hook is installed as a plain function pointer and cannot
// carry state of its own.
std::function<void()> g_atFirstPump;

// The action is moved out and the global cleared before it runs. A drawing slice that occurs
// inside the action would otherwise start it again.
void NotingHook(platform::WaitPumpStep step) {
    g_steps.push_back(step);
    if (step == platform::WaitPumpStep::Pump && g_atFirstPump) {
        auto once = std::move(g_atFirstPump);
        g_atFirstPump = nullptr;
        once();
    }
}

// The window's thread asks an object of the unit: while it waits for the reply, its window is
// drawn (the object's lock held across the wait is no lock that stops the drawing), and a request
// that the drawing would start, of that object or another, fails at once without a send. The
// reply then ends the window's request as usual.
TEST_F(RkObjectHTest, TheWindowIsDrawnWhileItsRequestWaitsAndNothingDrawnStartsARequest) {
    g_steps.clear();
    platform::MarkInteractiveThread();
    platform::SetWaitPumpHook(&NotingHook);
    // The results start as true, the wrong answer, so the checks below also fail if the action
    // never runs.
    bool sameObject = true;
    bool otherObject = true;
    WORD sameError = 0;
    std::size_t sentInside = 0;
    bool delivered = false;
    g_atFirstPump = [&] {
        // A request made inside may wait for its reply on the clock: the clock moves meanwhile,
        // so a request that is not refused ends too.
        std::atomic<bool> inside{true};
        // The action runs on the thread that is waiting, so a second thread has to move the clock
        // while it makes its requests.
        std::thread ticker([&] {
            while (inside.load()) {
                m_clock->Advance(50);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        sameObject = m_config->RequestAll(false);
        sameError = m_config->GetLastError();
        otherObject = m_statistic->RequestAll(false);
        // The flag must be cleared before the join, as the ticker loops until it sees it.
        inside = false;
        ticker.join();
        // The one message counted here is the window's own request, sent before the wait began.
        // The reply is delivered from inside the same wait and is what lets that request return.
        sentInside = SentSinceSetUp().size();
        delivered = m_connection.Deliver(ConfigReply(201, 55));
    };
    const bool answered = m_config->RequestAll(false);
    // Hook, thread mark and action are reset before the first check, because ASSERT_FALSE leaves
    // the test on failure. The action also refers to local variables of this test and must not
    // outlive them.
    platform::SetWaitPumpHook(nullptr);
    platform::ClearInteractiveThread();
    g_atFirstPump = nullptr;
    ASSERT_FALSE(g_steps.empty()) << "the window was drawn while its request waited";
    EXPECT_EQ(g_steps.front(), platform::WaitPumpStep::Begin);
    EXPECT_FALSE(sameObject) << "a request of the same object inside the wait is refused";
    EXPECT_EQ(sameError, kErrorCommunication);
    EXPECT_FALSE(otherObject) << "a request of another object inside the wait is refused";
    EXPECT_EQ(sentInside, 1u) << "nothing was sent from inside the wait";
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(answered) << "the window's own request ended with its reply";
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 55u);
}

} // namespace rk_object_h_test
