// The connection's forwarders to the session commands and the unit commands, the unit's time
// message, and the routing of received frames by protocol id, over UDP against the simulator.

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CBaseNetStack.h"
#include "src/link/COpcodeManager.h"
#include "src/link/LinkWire.h"
#include "src/link/ProtocolId.h"
#include "src/link/RkConnection.h"
#include "src/link/SessionCommand.h"
#include "src/link/UDPBridgeCommand.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace connection_forwarders_test {

using sui::test::Eventually;

// A lock command's tries with the layer's defaults (3 of 10 s), and what the check adds once the
// layer is free: its one-second keep-alive and a tick.
constexpr std::uint64_t kLockCommandTriesMs =
    CBaseNetStack::kDefaultRetries * CBaseNetStack::kDefaultTimeoutMs;
constexpr std::uint64_t kCheckSlackMs = 2000;
// Behind a shell a try of the session-command layer is 90 s.
constexpr std::uint64_t kShellLockCommandTriesMs = CBaseNetStack::kDefaultRetries * 90000;

// The keep-alives the host sent, as its protocol-id trace recorded them, while a lock command
// (code 7) awaited its reply (code 8): the session-command layer has one command in flight.
int KeepAlivesSentDuringALockCommand(const std::vector<ProtocolId::TraceEntry>& trace) {
    bool lockInFlight = false;
    int overlapping = 0;
    for (const ProtocolId::TraceEntry& entry : trace) {
        if (entry.size <= ProtocolIdHeader::kSize ||
            entry.copy[ProtocolIdHeader::kOffProtocol] != wire::kProtocolSession) {
            continue;
        }
        const BYTE code = entry.copy[ProtocolIdHeader::kSize];
        if (entry.direction == ProtocolId::kDirectionOut && code == SessionCommand::kText7) {
            lockInFlight = true;
        } else if (entry.direction == ProtocolId::kDirectionIn &&
                   code == SessionCommand::kText7Reply) {
            lockInFlight = false;
        } else if (entry.direction == ProtocolId::kDirectionOut &&
                   code == SessionCommand::kKeepAlive && lockInFlight) {
            ++overlapping;
        }
    }
    return overlapping;
}

class ConnectionForwardersTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        simulator.SetLogger([this](const std::string& line) {
            std::lock_guard<std::mutex> guard(logLock);
            simLog += line + "\n";
        });
        NewConnection();
    }
    // A connection made after a test installs its clock counts its watchdog's ticks on it.
    void NewConnection() {
        connection.reset();
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = RkConnection::kTypeEthernet;
        connection->m_ipAddress = "127.0.0.1";
        connection->m_udpPort = simulator.Port(); // kind 7; unit 1, slot 0: the same port
        connection->m_userName = "operator";
        connection->m_password = "secret";
        connection->m_silent = 1;
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
    }
    // A test on the settable clock installs it first, then starts the simulator again: the unit's
    // thread reads that clock from its first wait, as the host's threads do.
    void RestartOnTheInstalledClock() {
        simulator.Stop();
        ASSERT_EQ(simulator.Start(0), 0);
        NewConnection();
    }
    void TearDown() override {
        connection.reset();
        simulator.SetLogger(nullptr);
    }

    std::string SimLog() {
        std::lock_guard<std::mutex> guard(logLock);
        return simLog;
    }
    UDPBridgeCommand& Unit() {
        return *static_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
    }

    sim::TargetSimulator simulator;
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::mutex logLock;
    std::string simLog;
};

TEST_F(ConnectionForwardersTest, TextCommandsSevenAndNineReachTheTarget) {
    EXPECT_FALSE(connection->SendCommand7("a", "b")) << "no session yet";
    EXPECT_FALSE(connection->SendCommand("a", "b"));
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    EXPECT_TRUE(connection->SendCommand7("first", "second"));
    EXPECT_TRUE(connection->SendCommand("third", "fourth"));
    simulator.SetTextAnswer(0);
    EXPECT_FALSE(connection->SendCommand("refused", "x"));
    // Checked against an account: only its user with its password is taken.
    simulator.SetTextAnswer(1);
    simulator.SetAccount("alice", "s3cret");
    struct Case {
        bool lock;
        const char* user;
        const char* password;
        bool taken;
    };
    const Case cases[] = {{true, "alice", "s3cret", true},
                          {true, "alice", "wrong", false},
                          {false, "bob", "s3cret", false},
                          {false, "alice", "s3cret", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.lock ? connection->SendCommand7(c.user, c.password)
                         : connection->SendCommand(c.user, c.password),
                  c.taken)
            << c.user << " " << c.password;
    }
    const std::string log = SimLog();
    EXPECT_NE(log.find("text command 7: 'first' '***'"), std::string::npos) << log;
    EXPECT_NE(log.find("text command 9: 'third' '***'"), std::string::npos) << log;
    EXPECT_NE(log.find("text command 7: 'alice' '***': refused"), std::string::npos) << log;
    // No password reaches the log.
    for (const char* secret : {"second", "fourth", "s3cret", "wrong"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
}

// The lock and unlock commands are refused at once while the watchdog holds the link for lost:
// sent then, one would hold the session-command layer through all its tries (a unit that lost the
// session drops every frame), the operator's window waiting that long, and the session's reopen,
// which needs that layer, waiting behind it. Once the link is up again they go as before.
TEST_F(ConnectionForwardersTest, LockAndUnlockAreRefusedAtOnceWhileTheLinkIsDown) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    ASSERT_NO_FATAL_FAILURE(RestartOnTheInstalledClock());
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    connection->SetLinkState(1);
    const std::size_t before = simulator.Count(sim::FrameKind::TextCommand);
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock ? "lock" : "unlock");
        const std::uint64_t start = manual->NowMs();
        std::atomic<bool> taken{true};
        std::thread window([&] {
            platform::MarkInteractiveThread();
            taken = lock ? connection->SendCommand7("first", "second")
                         : connection->SendCommand("third", "fourth");
            platform::ClearInteractiveThread();
        });
        window.join();
        EXPECT_FALSE(taken.load());
        EXPECT_EQ(manual->NowMs(), start) << "refused at once";
    }
    EXPECT_EQ(simulator.Count(sim::FrameKind::TextCommand), before) << "nothing sent";
    connection->SetLinkState(0);
    EXPECT_TRUE(connection->SendCommand7("first", "second")) << "sent once the link is up";
    EXPECT_EQ(simulator.Count(sim::FrameKind::TextCommand), before + 1);
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
}

// Runs `work` on the window's thread while the settable clock moves `stepMs` at a time, until it
// has answered (at most `mostMs` of clock); answers what it answered and the clock time it took.
template <class Work>
std::pair<bool, std::uint64_t> OnTheWindowWhileTimePasses(platform::ManualClock& clock, Work work,
                                                          std::uint64_t mostMs,
                                                          std::uint64_t stepMs = 1000) {
    const std::uint64_t start = clock.NowMs();
    auto result = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const bool answer = work();
        platform::ClearInteractiveThread();
        return answer;
    });
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
           clock.NowMs() - start < mostMs) {
        clock.WaitForWaiters(std::chrono::milliseconds(1000));
        clock.Advance(stepMs);
    }
    const bool answer = result.get();
    return {answer, clock.NowMs() - start};
}

std::size_t CountOf(const std::vector<BYTE>& commands, BYTE command) {
    return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), command));
}

// A unit behind a shell gives each try of a command 90 s: one that answers the lock and the unlock
// after 20 s has them taken, the window's thread waiting for it, each sent once. Time passes in
// tenths of a second: the watchdog's check meanwhile gives each query one try of a second.
TEST_F(ConnectionForwardersTest, LockAndUnlockAreTakenByAUnitThatAnswersAfterTwentySeconds) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    ASSERT_NO_FATAL_FAILURE(RestartOnTheInstalledClock());
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    auto* commands =
        dynamic_cast<CBaseNetStack*>(connection->GetLayer(RkConnection::kSessionCommands));
    ASSERT_NE(commands, nullptr);
    ASSERT_EQ(commands->m_timeoutMs.load(), 90000u) << "a try of a unit behind a shell";
    simulator.SetTextAnswerDelay(20000);
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock ? "lock" : "unlock");
        const auto [taken, waited] = OnTheWindowWhileTimePasses(
            *manual,
            [&] {
                return lock ? connection->SendCommand7("first", "second")
                            : connection->SendCommand("third", "fourth");
            },
            100000, 100);
        EXPECT_TRUE(taken) << SimLog();
        EXPECT_GE(waited, 20000u);
        EXPECT_LT(waited, 90000u) << "answered within the first try";
    }
    simulator.SetTextAnswerDelay(0);
    EXPECT_TRUE(connection->LinkUp()) << "the unit answered the link checks meanwhile";
    const std::string log = SimLog();
    for (const char* line : {"text command 7: 'first'", "text command 9: 'third'"}) {
        std::size_t count = 0;
        for (std::size_t at = log.find(line); at != std::string::npos;
             at = log.find(line, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, 1u) << line;
    }
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

// Quitting while the link is up tells the unit with every try of its close command: a lost answer
// must not leave the module's power allocated. While the link is down nothing is sent and the
// close ends at once.
TEST_F(ConnectionForwardersTest, TheUnitsCloseHasEveryTryWhileTheLinkIsUpAndNoneWhileItIsDown) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    ASSERT_NO_FATAL_FAILURE(RestartOnTheInstalledClock());
    auto settings = unit.Get();
    settings.answerClose = false;
    unit.Set(settings);
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    const auto [upClosed, upWaited] = OnTheWindowWhileTimePasses(
        *manual,
        [&] {
            return connection->Close(RkConnection::kSessionMask, true) == 0 &&
                   connection->Close(RkConnection::kLinkMask, true) == 0;
        },
        400000);
    EXPECT_TRUE(upClosed);
    EXPECT_EQ(CountOf(unit.Commands(), 2), 3u) << "three tries of the unit's close";
    EXPECT_GE(upWaited, 3u * 90000u);

    settings.answerClose = true;
    unit.Set(settings);
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    connection->SetLinkState(1);
    const std::size_t closesBefore = CountOf(unit.Commands(), 2);
    const auto [downClosed, downWaited] = OnTheWindowWhileTimePasses(
        *manual,
        [&] {
            return connection->Close(RkConnection::kSessionMask, true) == 0 &&
                   connection->Close(RkConnection::kLinkMask, true) == 0;
        },
        60000, 100);
    EXPECT_TRUE(downClosed);
    EXPECT_LT(downWaited, 2000u) << "quitting with the link down ends within 2 s";
    EXPECT_EQ(CountOf(unit.Commands(), 2), closesBefore) << "nothing sent while the link is down";
}

TEST_F(ConnectionForwardersTest, LinkStatusSendsShellIdAndStatusByteForUnitsBehindAShell) {
    connection->m_shellId = 3;
    connection->m_statusQuery = 4;
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    // The simulator's slot status reply carries 0x002A as its first word.
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    const auto log = unit.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "slot status: flags 1 shell 3 query 4 unit 1 slot 0");
    // Each call asks the unit again.
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 2u);
    // A unit that is not behind a shell asks nothing.
    connection->m_udpPort = 1024;
    EXPECT_EQ(connection->GetLinkStatus(), 0);
    EXPECT_EQ(unit.Log().size(), 2u);
    connection->m_udpPort = simulator.Port();
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

// While the link is down the connection sends nothing: the status query is not sent, so it holds
// neither the caller for the unit link's long tries nor the unit layer that the watchdog's check
// needs at every tick.
TEST_F(ConnectionForwardersTest, LinkStatusAsksNothingWhileTheLinkIsDown) {
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    connection->SetLinkState(1);
    EXPECT_EQ(connection->GetLinkStatus(), 0);
    EXPECT_TRUE(unit.Log().empty()) << "no status query while the link is down";
    connection->SetLinkState(0);
    EXPECT_EQ(connection->GetLinkStatus(), 0x002A);
    EXPECT_EQ(unit.Log().size(), 1u);
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

// The unit falls silent while the window's thread waits in a unit command (a page change that
// reads the link status, whose tries are 90 s each behind a shell): the watchdog's check does not
// wait behind that command. The link is found lost within the check's times after 15 s of
// silence (the tick, the unit's layer waited for one try, the keep-alive's one try), and the
// waiting command then ends at once.
TEST_F(ConnectionForwardersTest, ASilentUnitIsFoundLostWhileTheWindowWaitsInAUnitCommand) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    NewConnection();
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    ASSERT_EQ(Unit().m_timeoutMs.load(), 90000u) << "a try of a unit behind a shell";
    sim::Faults faults = simulator.GetFaults();
    faults.silent = true;
    simulator.SetFaults(faults);
    const std::uint64_t start = manual->NowMs();
    std::atomic<std::uint64_t> endedAt{0};
    auto status = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const WORD word = connection->GetLinkStatus();
        endedAt = manual->NowMs();
        platform::ClearInteractiveThread();
        return word;
    });
    std::uint64_t lostAt = 0;
    while (status.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
           manual->NowMs() - start < 400000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
        if (lostAt == 0 && !connection->LinkUp()) {
            lostAt = manual->NowMs();
        }
    }
    EXPECT_EQ(status.get(), 0);
    if (lostAt == 0 && !connection->LinkUp()) {
        lostAt = manual->NowMs(); // found lost in the last step
    }
    ASSERT_NE(lostAt, 0u) << "the link was never found lost; the command ended after "
                          << endedAt.load() - start << " ms";
    EXPECT_GE(lostAt - start, 15000u) << "checked after 15 s of silence";
    EXPECT_LE(lostAt - start, 19000u) << "within the check's times";
    EXPECT_LE(endedAt.load(), lostAt + 500) << "the waiting command ended at once";
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, false), 0);
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, false), 0);
}

// A unit that is not behind a shell has no unit check: the session is the one proof that it
// still answers. It falls silent while the window's thread waits in the lock command, which holds
// the session-command layer through its tries (3 of 10 s): the check waits for the command's
// outcome (one command in flight), and the link is found lost once the command has run out of its
// tries unanswered, at the latest, and never before 15 s of silence.
TEST_F(ConnectionForwardersTest, ASilentUnitIsFoundLostWhileTheWindowWaitsInTheLockCommand) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    simulator.Stop();
    if (simulator.Start(1024) != 0) {
        GTEST_SKIP() << "port 1024 is taken";
    }
    NewConnection();
    connection->m_udpPort = 1024;
    ASSERT_EQ(connection->GetTransportKind(), 1u);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    sim::Faults faults = simulator.GetFaults();
    faults.silent = true;
    simulator.SetFaults(faults);
    const std::uint64_t start = manual->NowMs();
    std::atomic<std::uint64_t> endedAt{0};
    auto lock = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const bool taken = connection->SendCommand7("first", "second");
        endedAt = manual->NowMs();
        platform::ClearInteractiveThread();
        return taken;
    });
    std::uint64_t lostAt = 0;
    // Until the command has ended and the link was found lost (the check may end after it).
    while (
        (lock.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready || lostAt == 0) &&
        manual->NowMs() - start < 400000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
        if (lostAt == 0 && !connection->LinkUp()) {
            lostAt = manual->NowMs();
        }
    }
    EXPECT_FALSE(lock.get());
    if (lostAt == 0 && !connection->LinkUp()) {
        lostAt = manual->NowMs(); // found lost in the last step
    }
    ASSERT_NE(lostAt, 0u) << "the link was never found lost; the command ended after "
                          << endedAt.load() - start << " ms";
    EXPECT_GE(lostAt - start, 15000u) << "checked after 15 s of silence";
    EXPECT_LE(lostAt - start, kLockCommandTriesMs + kCheckSlackMs)
        << "by the end of the lock command's tries";
    EXPECT_LE(endedAt.load(), lostAt + 500) << "the waiting command ended at once";
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, false), 0);
}

// The operator quits while the link check waits behind the lock command on a unit gone silent.
// The data layer's close ends the layers' waits again and again before the close itself starts
// (which ends the lock command, and then whatever the check sends); the check takes none of that
// for a lost link: no outage, no link change, and the session is closed in order (its disconnect
// sent) rather than dropped.
TEST_F(ConnectionForwardersTest, QuittingWhileTheCheckWaitsBehindTheLockCommandClosesInOrder) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    simulator.Stop();
    if (simulator.Start(1024) != 0) {
        GTEST_SKIP() << "port 1024 is taken";
    }
    NewConnection();
    connection->m_udpPort = 1024;
    ASSERT_EQ(connection->GetTransportKind(), 1u);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    std::mutex changesLock;
    std::vector<BYTE> changes;
    struct Recorder {
        std::mutex* lock;
        std::vector<BYTE>* changes;
    } recorder{&changesLock, &changes};
    connection->SetStatusCallback(
        [](void* context, BYTE up) {
            auto* r = static_cast<Recorder*>(context);
            std::lock_guard<std::mutex> guard(*r->lock);
            r->changes->push_back(up);
        },
        &recorder);
    sim::Faults faults = simulator.GetFaults();
    faults.silent = true;
    simulator.SetFaults(faults);
    const std::uint64_t start = manual->NowMs();
    auto lock = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const bool taken = connection->SendCommand7("first", "second");
        platform::ClearInteractiveThread();
        return taken;
    });
    // The check begins after 15 s of silence and waits behind the lock command's second try.
    while (manual->NowMs() - start < 17000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
    }
    ASSERT_TRUE(connection->LinkUp());
    // The quit: the data layer ends the layers' waits until its threads have left, the clock
    // going on meanwhile, then lets the close begin.
    const std::uint64_t quit = manual->NowMs();
    while (lock.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready ||
           manual->NowMs() - quit < 4000) {
        connection->SetClosing(true);
        manual->WaitForWaiters(std::chrono::milliseconds(200));
        manual->Advance(100);
        ASSERT_LT(manual->NowMs() - quit, 60000u) << "the lock command never ended";
    }
    EXPECT_FALSE(lock.get());
    connection->SetClosing(false);
    faults.silent = false;
    simulator.SetFaults(faults);
    const DWORD disconnects = simulator.Count(sim::FrameKind::Disconnect);
    EXPECT_TRUE(connection->LinkUp());
    EXPECT_EQ(connection->OutageCount(), 0u);
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
    EXPECT_TRUE(Eventually([&] {
        return simulator.Count(sim::FrameKind::Disconnect) > disconnects;
    })) << "closed in order";
    connection->ClearStatusCallback();
    std::lock_guard<std::mutex> guard(changesLock);
    EXPECT_TRUE(changes.empty());
}

// The unit falls silent while the window's thread waits in a unit command (the unit's layer
// held) and another thread waits in the lock command (the session-command layer held; behind a
// shell each of its tries is 90 s): neither the unit nor the session can be asked. The check waits
// for the lock command's outcome (one command in flight); the link is found lost by the end of its
// tries at the latest, and no command waits on after that.
TEST_F(ConnectionForwardersTest, ASilentUnitIsFoundLostWhileCommandsHoldBothLayersOfTheCheck) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    ASSERT_NO_FATAL_FAILURE(RestartOnTheInstalledClock());
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    sim::Faults faults = simulator.GetFaults();
    faults.silent = true;
    simulator.SetFaults(faults);
    const std::uint64_t start = manual->NowMs();
    std::atomic<std::uint64_t> statusEndedAt{0};
    std::atomic<std::uint64_t> lockEndedAt{0};
    auto status = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const WORD word = connection->GetLinkStatus();
        statusEndedAt = manual->NowMs();
        platform::ClearInteractiveThread();
        return word;
    });
    auto lock = std::async(std::launch::async, [&] {
        const bool taken = connection->SendCommand7("first", "second");
        lockEndedAt = manual->NowMs();
        return taken;
    });
    const auto ready = [](auto& future) {
        return future.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
    };
    std::uint64_t lostAt = 0;
    while ((!(ready(status) && ready(lock)) || lostAt == 0) && manual->NowMs() - start < 400000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
        if (lostAt == 0 && !connection->LinkUp()) {
            lostAt = manual->NowMs();
        }
    }
    EXPECT_EQ(status.get(), 0);
    EXPECT_FALSE(lock.get());
    if (lostAt == 0 && !connection->LinkUp()) {
        lostAt = manual->NowMs(); // found lost in the last step
    }
    ASSERT_NE(lostAt, 0u) << "the link was never found lost; the commands ended after "
                          << statusEndedAt.load() - start << " and " << lockEndedAt.load() - start
                          << " ms";
    EXPECT_GE(lostAt - start, 15000u) << "checked after 15 s of silence";
    EXPECT_LE(lostAt - start, kShellLockCommandTriesMs + kCheckSlackMs)
        << "by the end of the lock command's tries";
    EXPECT_LE(statusEndedAt.load(), lostAt + 500) << "the unit command ended at once";
    EXPECT_LE(lockEndedAt.load(), lostAt + 500) << "the lock command ended at once";
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, false), 0);
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, false), 0);
}

// The window's thread waits in a unit command whose first try the unit leaves unanswered (a try
// is 90 s behind a shell), while the unit still answers everything else. The watchdog's check
// cannot ask the unit's layer the window holds, but the session answers its keep-alive: the link
// stays up, and the command takes the answer to its next try.
TEST_F(ConnectionForwardersTest,
       AUnitCommandHeldThroughTheCheckLeavesTheLinkUpWhileTheSessionAnswers) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    ASSERT_NO_FATAL_FAILURE(RestartOnTheInstalledClock());
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    ASSERT_EQ(Unit().m_timeoutMs.load(), 90000u) << "a try of a unit behind a shell";
    auto settings = unit.Get();
    settings.answerSlotStatus = false;
    unit.Set(settings);
    const DWORD keepAlivesBefore = simulator.Count(sim::FrameKind::KeepAlive);
    const std::uint64_t start = manual->NowMs();
    auto status = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const WORD word = connection->GetLinkStatus();
        platform::ClearInteractiveThread();
        return word;
    });
    bool everDown = false;
    bool answering = false;
    while (status.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
           manual->NowMs() - start < 400000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
        everDown = everDown || !connection->LinkUp();
        if (!answering && manual->NowMs() - start >= 40000) {
            // The check has been made meanwhile; the unit answers the command's next try.
            answering = true;
            settings.answerSlotStatus = true;
            unit.Set(settings);
        }
    }
    ASSERT_EQ(status.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_GT(simulator.Count(sim::FrameKind::KeepAlive), keepAlivesBefore)
        << "the watchdog checked the link while the command waited";
    EXPECT_FALSE(everDown) << "a held unit layer is no sign of a lost link";
    EXPECT_EQ(status.get(), 0x002A) << "the command took the answer to its next try";
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

// A unit that answers everything is never taken for lost while the lock command waits for its
// answer. After 8 s without traffic the window's thread sends the lock command; the unit drops its
// first try (the resend is answered) or answers it late, within that first try. The watchdog
// checks the link after 15 s of silence, while the command still holds the session-command layer:
// the check sends nothing beside it (one command in flight) and waits for its outcome, whose
// answer shows the unit alive, so the link stays up, no outage is recorded and the lock is taken.
// Kind 1 has no unit check (the session is the one proof); kind 7 has one.
TEST_F(ConnectionForwardersTest, ALiveUnitIsNotTakenForLostWhileTheLockCommandWaitsForItsAnswer) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    struct Case {
        const char* name;
        bool behindAShell; // kind 7; else kind 1
        bool dropFirstTry; // else the answer comes 9 s after the first try
    };
    const Case cases[] = {{"kind 1, first try dropped", false, true},
                          {"kind 1, answered late in the first try", false, false},
                          {"kind 7, first try dropped", true, true},
                          {"kind 7, answered late in the first try", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simulator.Stop();
        if (c.behindAShell) {
            ASSERT_EQ(simulator.Start(0), 0);
            NewConnection();
            ASSERT_EQ(connection->GetTransportKind(), 7u);
            ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
        } else {
            if (simulator.Start(1024) != 0) {
                GTEST_SKIP() << "port 1024 is taken";
            }
            NewConnection();
            connection->m_udpPort = 1024;
            ASSERT_EQ(connection->GetTransportKind(), 1u);
        }
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        ProtocolId* const trace = COpcodeManager::Instance().GetProtocolIdLayer();
        ASSERT_NE(trace, nullptr);
        ASSERT_TRUE(trace->EnableTrace(true, 4096));
        const std::size_t outagesBefore = connection->OutageCount();
        bool everDown = false;
        const std::uint64_t start = manual->NowMs();
        while (manual->NowMs() - start < 8000) {
            manual->WaitForWaiters(std::chrono::milliseconds(1000));
            manual->Advance(100);
            everDown = everDown || !connection->LinkUp();
        }
        if (c.dropFirstTry) {
            sim::Faults faults = simulator.GetFaults();
            faults.dropIncoming[static_cast<std::size_t>(sim::FrameKind::TextCommand)] = 1;
            simulator.SetFaults(faults);
        } else {
            simulator.SetTextAnswerDelay(9000);
        }
        auto lock = std::async(std::launch::async, [&] {
            platform::MarkInteractiveThread();
            const bool taken = connection->SendCommand7("first", "second");
            platform::ClearInteractiveThread();
            return taken;
        });
        while (lock.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
               manual->NowMs() - start < 400000) {
            manual->WaitForWaiters(std::chrono::milliseconds(1000));
            manual->Advance(100);
            everDown = everDown || !connection->LinkUp();
        }
        simulator.SetTextAnswerDelay(0);
        EXPECT_TRUE(lock.get()) << "the lock is taken";
        EXPECT_FALSE(everDown) << "the link was never taken for lost";
        EXPECT_EQ(connection->OutageCount(), outagesBefore) << "no outage";
        EXPECT_EQ(KeepAlivesSentDuringALockCommand(trace->Recorded()), 0)
            << "one command in flight: no keep-alive while the lock command awaits its reply";
        EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
        if (c.behindAShell) {
            EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
        }
    }
}

// The unit falls silent after 8 s without traffic, just as the window's thread sends the lock
// command. Kind 7's unit check, on a layer the command does not hold, finds the link lost within
// the check's times after 15 s of silence; kind 1 has only the session, whose check waits for the
// command's outcome: the link is found lost by the end of its tries (3 of 10 s) at the latest.
// The waiting command has ended by then.
TEST_F(ConnectionForwardersTest, AUnitSilentAsTheLockCommandGoesIsFoundLostWithinTheChecksTimes) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    for (const bool behindAShell : {false, true}) {
        SCOPED_TRACE(behindAShell ? "kind 7" : "kind 1");
        simulator.Stop();
        if (behindAShell) {
            ASSERT_EQ(simulator.Start(0), 0);
            NewConnection();
            ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
        } else {
            if (simulator.Start(1024) != 0) {
                GTEST_SKIP() << "port 1024 is taken";
            }
            NewConnection();
            connection->m_udpPort = 1024;
        }
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        const std::uint64_t start = manual->NowMs();
        while (manual->NowMs() - start < 8000) {
            manual->WaitForWaiters(std::chrono::milliseconds(1000));
            manual->Advance(100);
        }
        ASSERT_TRUE(connection->LinkUp());
        sim::Faults faults = simulator.GetFaults();
        faults.silent = true;
        simulator.SetFaults(faults);
        std::atomic<std::uint64_t> endedAt{0};
        auto lock = std::async(std::launch::async, [&] {
            platform::MarkInteractiveThread();
            const bool taken = connection->SendCommand7("first", "second");
            endedAt = manual->NowMs();
            platform::ClearInteractiveThread();
            return taken;
        });
        std::uint64_t lostAt = 0;
        // Until the command has ended and the link was found lost (the check may end after it).
        while ((lock.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready ||
                lostAt == 0) &&
               manual->NowMs() - start < 400000) {
            manual->WaitForWaiters(std::chrono::milliseconds(1000));
            manual->Advance(100);
            if (lostAt == 0 && !connection->LinkUp()) {
                lostAt = manual->NowMs();
            }
        }
        EXPECT_FALSE(lock.get());
        if (lostAt == 0 && !connection->LinkUp()) {
            lostAt = manual->NowMs(); // found lost in the last step
        }
        ASSERT_NE(lostAt, 0u) << "never found lost";
        EXPECT_GE(lostAt - start, 15000u) << "checked after 15 s of silence";
        if (behindAShell) {
            EXPECT_LE(lostAt - start, 19000u) << "within the check's times";
        } else {
            EXPECT_LE(lostAt - start, 8000 + kLockCommandTriesMs + kCheckSlackMs)
                << "by the end of the lock command's tries";
        }
        EXPECT_LE(endedAt.load(), lostAt + 500) << "the waiting command ended at once";
        faults.silent = false;
        simulator.SetFaults(faults);
        EXPECT_EQ(connection->Close(RkConnection::kSessionMask, false), 0);
        if (behindAShell) {
            EXPECT_EQ(connection->Close(RkConnection::kLinkMask, false), 0);
        }
    }
}

// The operator closes the session while the check waits for the lock command's outcome (the unit
// leaves the command's tries unanswered, kind 1): the close ends the command, and the check that
// waited records no outage of the link for it.
TEST_F(ConnectionForwardersTest, ASessionClosedWhileTheCheckWaitsForTheLockCommandIsNoOutage) {
    auto manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clock(manual);
    simulator.Stop();
    if (simulator.Start(1024) != 0) {
        GTEST_SKIP() << "port 1024 is taken";
    }
    NewConnection();
    connection->m_udpPort = 1024;
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    const std::size_t outagesBefore = connection->OutageCount();
    sim::Faults faults = simulator.GetFaults();
    faults.dropIncoming[static_cast<std::size_t>(sim::FrameKind::TextCommand)] = 3;
    simulator.SetFaults(faults);
    const std::uint64_t start = manual->NowMs();
    auto lock = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const bool taken = connection->SendCommand7("first", "second");
        platform::ClearInteractiveThread();
        return taken;
    });
    // 20 s on: the check has waited for the command since 15 s of silence.
    while (manual->NowMs() - start < 20000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
    }
    auto close = std::async(std::launch::async,
                            [&] { return connection->Close(RkConnection::kSessionMask, true); });
    const auto ready = [](auto& future) {
        return future.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
    };
    while (!(ready(lock) && ready(close)) && manual->NowMs() - start < 60000) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
    }
    // A few ticks more for the check to act on what it saw.
    for (int i = 0; i < 30; ++i) {
        manual->WaitForWaiters(std::chrono::milliseconds(1000));
        manual->Advance(100);
    }
    ASSERT_TRUE(ready(lock) && ready(close));
    EXPECT_FALSE(lock.get());
    EXPECT_EQ(close.get(), 0);
    EXPECT_EQ(connection->OutageCount(), outagesBefore) << "the operator's close is no outage";
}

TEST_F(ConnectionForwardersTest, ReceivedFrameOfProtocolThreeIsReleased) {
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    const DWORD before = MessageBufferPool::Global().FreeCount(0);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    ASSERT_NE(buffer, nullptr);
    // Protocol-id header, then the session header, then the data.
    constexpr DWORD kData = ProtocolIdHeader::kSize + SessionHeader::kSize;
    buffer[1] = 3;
    EXPECT_FALSE(RkConnection::OnReceive(connection.get(), buffer + kData, 10));
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), before);
    EXPECT_EQ(connection->Close(RkConnection::kSessionMask, true), 0);
}

TEST_F(ConnectionForwardersTest, TimeMessageCarriesTheTimeRecord) {
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    // The connection registers no answer route: the message is released unsent.
    EXPECT_EQ(Unit().SendTime(0x7), UDPBridgeCommand::kTimeNotSent);
    CCallback& protocolId = *connection->GetLayer(RkConnection::kProtocolIdNode);
    const DWORD route =
        linktest::Bind(Unit(), CCallback::kSendDown, 2, protocolId, CCallback::kOfferSend, 3);
    ASSERT_NE(route, 0u);

    const struct {
        WORD flags;
        WORD expectedFlags;
    } cases[] = {{0x7, 0x7}, {0x1, 0x1}, {0x6, 0x6}, {0xFF, 0x7}};
    std::size_t lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto before = static_cast<unsigned long>(std::time(nullptr));
        ASSERT_EQ(Unit().SendTime(c.flags), UDPBridgeCommand::kOk);
        ASSERT_TRUE(Eventually([&] { return unit.Log().size() == lines + 1; }));
        const auto after = static_cast<unsigned long>(std::time(nullptr));
        const std::string line = unit.Log()[lines++];

        BridgeTimeRecord expected;
        ASSERT_TRUE(UDPBridgeCommand::FillTimeRecord(c.flags, expected));
        EXPECT_EQ(expected.flags, c.expectedFlags);
        unsigned mark = 0, link = 0, flags = 0;
        unsigned long time = 0;
        int bias = 0, daylight = 0;
        ASSERT_EQ(std::sscanf(line.c_str(),
                              "time message: mark %u link %u flags %u time %lu bias %d daylight %d",
                              &mark, &link, &flags, &time, &bias, &daylight),
                  6)
            << line;
        EXPECT_EQ(mark, 11u);
        EXPECT_EQ(link, 65535u);
        EXPECT_EQ(flags, c.expectedFlags);
        if ((c.expectedFlags & BridgeTimeRecord::kTime) != 0) {
            EXPECT_GE(time, before);
            EXPECT_LE(time, after);
        } else {
            EXPECT_EQ(time, 0u);
        }
        EXPECT_EQ(bias, expected.bias);
        EXPECT_EQ(daylight, expected.daylight);
    }
    EXPECT_EQ(connection->Close(RkConnection::kLinkMask, true), 0);
}

TEST(BridgeTimeRecordTest, BiasAndDaylightFollowTheZone) {
    BridgeTimeRecord record;
    ASSERT_TRUE(UDPBridgeCommand::FillTimeRecord(0x6, record));
    EXPECT_EQ(record.time, 0u) << "the time was not asked for";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    // The bias and the daylight offset together give the zone's offset now.
    EXPECT_EQ(record.bias + record.daylight, local.tm_gmtoff / 60);
    if (local.tm_isdst <= 0) {
        EXPECT_EQ(record.daylight, 0);
    }
}

} // namespace connection_forwarders_test
