// A unit restarted under a running host: sui-target-sim is stopped and started again as a program
// of its own on the same port while the data layer holds a session. The host must find the lost
// session, open a new one and bring its data back: a slow restart (the host sees the link go down
// first) and a quick one (the unit is back before the host misses it).
//
// Each test holds the host to a bound in seconds of its own clock, summed from the link's timers:
// what it guarantees whatever the clock's speed. The host's clock may run faster than real time
// (SUI_RESTART_SPEED, default 10; 1 measures the real figures), so the link check's 15 s of
// silence and the reopening delay pass quickly; the program itself runs in real time. Both tests
// print the time the data took to come back in the host's clock.

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/COpcodeManager.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/SystemRecords.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorProgram.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace target_restart_test {

using sui::test::Eventually;

double Speed() {
    const char* text = std::getenv("SUI_RESTART_SPEED");
    const double speed = text != nullptr ? std::atof(text) : 10.0;
    return speed > 0 ? speed : 10.0;
}

// The link's timers, in seconds of the host's clock.
constexpr double kSilence = 15;     // silence before the link check
constexpr double kTick = 1;         // the watchdog's tick: a check runs at the next one
constexpr double kSessionCheck = 1; // the keep-alive's wait
constexpr double kUnitCheck = 2;    // one round of the unit check while the unit is away
constexpr double kUnitTry = 90;     // one try of a unit-link command (kinds 4 and 7)
constexpr double kReopenDelay = 5;  // a lost session of id 1 is reopened after 5 s
constexpr double kData = 2;         // two records pushed, one a second, and a request answered

// Restarted within a second: after the silence the unit answers the link check but not the old
// session's keep-alive; at the next tick the keep-alive goes unanswered again, and the new session
// is opened after the reopening delay and read up at the next tick.
constexpr double kQuickBound =
    kSilence + kTick + kSessionCheck + kTick + kSessionCheck + kReopenDelay + kTick + kData;
// Back after the host found it away: once the transport answers, the unit link is opened again;
// an open sent while the unit was still away waits out its try, and the unit takes the next one;
// at the next ticks the link reads it up and the old session's keep-alive goes unanswered; the new
// session is opened after the reopening delay and read up at the next tick.
constexpr double kSlowBound =
    kUnitTry + kTick + kTick + kSessionCheck + kReopenDelay + kTick + kData;

// What the host's threads may lag behind on a loaded machine, in seconds of the host's clock (a
// fifth of a second of real time): well under the reopening delay or the silence a missing step
// of the link would add.
double Lag() {
    return 0.2 * Speed();
}

// The real time a wait for `clockSeconds` of the host's clock may take: only a hang takes longer.
std::chrono::seconds RealLimit(double clockSeconds) {
    return std::chrono::seconds(static_cast<long>(clockSeconds / Speed()) + 30);
}

// What the data layer tells the window: records as they arrive, the link's state as it changes.
struct Window {
    static int OnRecord(void* self, DWORD, void*) {
        ++static_cast<Window*>(self)->records;
        return 1;
    }
    static int OnState(void* self, DWORD up, void*) {
        auto* window = static_cast<Window*>(self);
        window->up = up != 0;
        ++window->changes;
        return 1;
    }
    std::atomic<unsigned> records{0};
    std::atomic<bool> up{true};
    std::atomic<unsigned> changes{0};
};

class TargetRestartTest : public sui::test::TempHomeTest {
protected:
    TargetRestartTest() : m_clock(std::make_shared<platform::ScaledClock>(Speed())) {}

    void SetUp() override {
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        StartProgram();
        connection = sui::test::LoopbackConnection(port, true);
        Prepare(*connection);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
        ASSERT_EQ(uds.OpenConnection(), 1);
        uds.SetUpdateCallback(&Window::OnRecord, &window);
        uds.SetDialogCallback(&Window::OnState, &window);
        ASSERT_TRUE(DataFlows()) << "data before the restart";
    }

    void TearDown() override {
        uds.ClearDialogCallback();
        uds.CloseConnection();
        uds.DetachConnection();
        connection.reset();
        link.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
        StopProgram();
    }

    // What a test changes of the connection before it opens.
    virtual void Prepare(RkConnection&) {}

    void StartProgram(const std::vector<std::string>& flags = {}) {
        ASSERT_TRUE(program.Start(SUI_TARGET_SIM_PATH, port, flags));
    }
    void StopProgram() { EXPECT_TRUE(program.Stop()); }

    // Records arrive (the unit pushes its results once a second only to a host that holds its
    // session), a request is answered, and the link reads up.
    bool DataFlows(std::chrono::seconds bound = std::chrono::seconds(30)) {
        const unsigned before = window.records.load();
        if (!Eventually(
                [&] {
                    return window.records.load() > before + 1 && window.up.load() &&
                           connection->LinkUp() && connection->LinkState() == 0;
                },
                bound)) {
            return false;
        }
        DS1_GENERATOR_CONFIG read{};
        return uds.GetDS1GeneratorConfig(read, 1) == 1;
    }

    // Clock time from the restart until data flows again; negative when it did not within the
    // real-time limit of a wait of `bound`.
    double RestartToData(std::uint64_t restartedAt, double bound) {
        const bool flows = DataFlows(RealLimit(bound));
        const double seconds =
            static_cast<double>(platform::CurrentClock().NowMs() - restartedAt) / 1000.0;
        return flows ? seconds : -seconds;
    }

    platform::ScopedClock m_clock;
    sui::test::SimulatorProgram program;
    WORD port = 0;
    std::unique_ptr<RkUDSConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
    Window window;
};

TEST_F(TargetRestartTest, ASlowRestartIsFoundAndTheDataComesBack) {
    StopProgram();
    // The host finds the unit gone and says so.
    ASSERT_TRUE(Eventually([&] { return !window.up.load(); }));
    EXPECT_FALSE(connection->LinkUp());
    const std::uint64_t downAt = platform::CurrentClock().NowMs();
    // Meanwhile a request is not sent: it ends at once rather than after its time-out (12 s,
    // twice).
    DWORD before[COpcodeManager::kCounterCount] = {};
    COpcodeManager::Instance().GetStatistics(before);
    DS1_GENERATOR_CONFIG read{};
    EXPECT_EQ(uds.GetDS1GeneratorConfig(read, 1), 2) << "no response";
    DS1_GENERATOR_CONFIG cached{};
    uds.ReadCache(1, 0, &cached, sizeof cached);
    DS1_GENERATOR_CONFIG changed = cached;
    changed.framing = static_cast<BYTE>(cached.framing + 1);
    EXPECT_EQ(uds.SetDS1GeneratorConfig(changed), 2) << "a change fails, as the unit missed it";
    EXPECT_LT(platform::CurrentClock().NowMs() - downAt, 12000u);
    DWORD after[COpcodeManager::kCounterCount] = {};
    COpcodeManager::Instance().GetStatistics(after);
    EXPECT_EQ(after[COpcodeManager::kTimedOut], before[COpcodeManager::kTimedOut]);
    // The unit stays away a while longer, then comes back.
    ASSERT_TRUE(Eventually([&] { return platform::CurrentClock().NowMs() - downAt >= 20000; }));
    StartProgram();
    const std::uint64_t restartedAt = platform::CurrentClock().NowMs();
    const double seconds = RestartToData(restartedAt, kSlowBound);
    std::printf("slow restart: data flowing %.1f s (host clock) after the restart (bound %.0f s)\n",
                seconds, kSlowBound);
    EXPECT_GT(seconds, 0) << "data flowing and the link up";
    EXPECT_LE(seconds, kSlowBound + Lag());
    EXPECT_TRUE(window.up.load());
    // The outage is marked ended once the reconnection's reads are done, which may be a moment
    // after the first data.
    DWORD outages[30] = {};
    EXPECT_TRUE(Eventually([&] {
        return uds.GetPendingRequests(outages, 30) && (outages[2] >> 8) == 0;
    })) << "the outage has ended";
    EXPECT_EQ(outages[2] & 0xFF, 1u) << "with a new session";
}

TEST_F(TargetRestartTest, AQuickRestartIsFoundAndTheDataComesBack) {
    StopProgram();
    StartProgram();
    const std::uint64_t restartedAt = platform::CurrentClock().NowMs();
    const double seconds = RestartToData(restartedAt, kQuickBound);
    std::printf("quick restart: data flowing %.1f s (host clock) after the restart (bound %.0f "
                "s)\n",
                seconds, kQuickBound);
    EXPECT_GT(seconds, 0) << "data flowing and the link up";
    EXPECT_LE(seconds, kQuickBound + Lag());
    EXPECT_TRUE(window.up.load());
}

TEST_F(TargetRestartTest, AfterARestartTheHostClockTakesTheUnitsZoneAgain) {
    // The unit runs two hours east of UTC without daylight saving, and the host's clock with it.
    const DWORD now = static_cast<DWORD>(std::time(nullptr));
    ASSERT_EQ(uds.SetTargetTime(now - 7200, 120, 0), 1);
    TimeStampValue* clock = uds.GetTargetClock();
    ASSERT_NE(clock, nullptr);
    // The operator's choice is the unit's own zone ("Test-Gear"), the first one.
    EXPECT_TRUE(clock->FollowsUnit());
    ASSERT_EQ(clock->SetZoneOffset(120), 1);
    ASSERT_EQ(clock->SetDstOffset(0), 1);
    // The restarted unit starts from its own setting: five hours west, one hour of daylight.
    StopProgram();
    StartProgram();
    ASSERT_GT(RestartToData(platform::CurrentClock().NowMs(), kQuickBound), 0);
    EXPECT_EQ(uds.GetTargetClock(), clock) << "the pages keep the clock they hold";
    EXPECT_EQ(clock->GetZoneOffset(), -300);
    EXPECT_EQ(clock->GetDstOffset(), 60);
    // Closing makes the clock plain again, still at the address the pages hold.
    uds.CloseConnection();
    EXPECT_EQ(uds.GetTargetClock(), clock);
    EXPECT_EQ(clock->GetZoneOffset(), 0);
    EXPECT_EQ(clock->GetDefaultForm(), TimeStampValue::kDurationForm);
}

// "UTC (GMT)" and the host's zone are the operator's, not the unit's: a reconnection to a unit
// that came back with another zone leaves them as chosen.
TEST_F(TargetRestartTest, AfterARestartAZoneTheOperatorChoseStays) {
    struct Case {
        const char* choice;
        int zone;
        int dst;
    };
    const Case cases[] = {{"UTC (GMT)", 0, 0}, {"Remote SUI", 330, 0}, {"Remote SUI", -180, 60}};
    TimeStampValue* clock = uds.GetTargetClock();
    ASSERT_NE(clock, nullptr);
    for (const Case& c : cases) {
        // As the settings tab applies the choice.
        clock->SetFollowsUnit(false);
        ASSERT_EQ(clock->SetZoneOffset(c.zone), 1);
        ASSERT_EQ(clock->SetDstOffset(c.dst), 1);
        StopProgram();
        StartProgram();
        ASSERT_GT(RestartToData(platform::CurrentClock().NowMs(), kQuickBound), 0) << c.choice;
        // The unit's clock record is its own again (five hours west, one hour of daylight)...
        REAL_TIME record{};
        ASSERT_EQ(uds.GetRealTime(record, 0), 1);
        EXPECT_EQ(static_cast<std::int16_t>(record.zoneOffset), -300);
        // ...and the times still show in the zone chosen.
        EXPECT_EQ(clock->GetZoneOffset(), c.zone) << c.choice;
        EXPECT_EQ(clock->GetDstOffset(), c.dst) << c.choice;
        EXPECT_FALSE(clock->FollowsUnit()) << c.choice;
    }
}

// Exit while the watchdog reopens a session the unit does not open (its session service is
// down: it answers the unit commands, not the session's connect, each try of which lasts 10 s):
// the close ends the reopen rather than waiting for its tries, and nothing opens behind it.
TEST_F(TargetRestartTest, ExitEndsAReopenUnderWayAtOnce) {
    StopProgram();
    StartProgram({"--refuse-sessions"});
    // The session is found lost and the watchdog is reopening it: the old one is given up.
    ASSERT_TRUE(Eventually(
        [&] { return !connection->LinkUp() && connection->GetSessionHandle() == nullptr; },
        RealLimit(kSilence + kUnitCheck + kReopenDelay + 4 * kTick)));
    platform::MarkInteractiveThread();
    const std::uint64_t quitAt = platform::CurrentClock().NowMs();
    uds.ClearDialogCallback();
    EXPECT_TRUE(uds.CloseConnection());
    const std::uint64_t tookMs = platform::CurrentClock().NowMs() - quitAt;
    platform::ClearInteractiveThread();
    std::printf("exit during a reopen: %.1f s (host clock)\n", static_cast<double>(tookMs) / 1000);
    // 2 s, and what a thread may lag behind on a loaded machine (half a second of real time);
    // the connect's tries alone would take 30 s.
    EXPECT_LE(tookMs, 2000u + static_cast<std::uint64_t>(500 * Speed()));
    // The watchdog opens nothing again: the unit would answer now.
    StopProgram();
    StartProgram();
    const std::uint64_t after = platform::CurrentClock().NowMs();
    ASSERT_TRUE(Eventually([&] { return platform::CurrentClock().NowMs() - after >= 30000; },
                           RealLimit(30)));
    EXPECT_EQ(connection->GetSessionHandle(), nullptr);
}

// A user who may send no ICMP echo (no echo socket, no raw socket): the link opens against the
// unit, a stopped unit is still found lost, and a restarted one brings the data back.
class TargetRestartWithoutEchoTest : public TargetRestartTest {
protected:
    void Prepare(RkConnection& connection) override {
        connection.SetEchoCheck([](const std::string& address) {
            return RkConnection::IcmpEcho(address, [](int, int type, int) {
                errno = (type & SOCK_RAW) == SOCK_RAW ? EPERM : EACCES;
                return -1;
            });
        });
    }
};

TEST_F(TargetRestartWithoutEchoTest, TheLinkOpensAStoppedUnitIsFoundLostAndARestartRecovered) {
    EXPECT_TRUE(connection->LinkUp());
    StopProgram();
    ASSERT_TRUE(Eventually([&] { return !window.up.load(); }, RealLimit(kSilence + kUnitCheck)));
    EXPECT_FALSE(connection->LinkUp());
    // Back at once: the unit link's reopening first waits its delay, as the session's does.
    StartProgram();
    constexpr double kBound = kReopenDelay + kSlowBound;
    const double seconds = RestartToData(platform::CurrentClock().NowMs(), kBound);
    EXPECT_GT(seconds, 0) << "data flowing and the link up";
    EXPECT_LE(seconds, kBound + Lag());
    EXPECT_TRUE(window.up.load());
}

} // namespace target_restart_test
