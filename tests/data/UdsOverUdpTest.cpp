// The data layer over the real link: UDP on loopback to the target simulator's DS1 family.

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/UdpSocket.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/core/TimeStampValue.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/data/UdsConnectionLink.h"
#include "src/data/UdsInventorySource.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"
#include "src/objects/ObjectClasses.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/ManualTime.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace uds_over_udp_test {

using sui::test::Eventually;
using uds_test::Notifications;

class UdsOverUdpTest : public sui::test::TempHomeTest {
protected:
    // A modest speed-up: the polling thread must finish its pass within two refresh periods of
    // clock time when asked to stop, also on a loaded machine.
    UdsOverUdpTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}
    // A test whose clock moves only when it says so.
    explicit UdsOverUdpTest(std::shared_ptr<platform::ManualClock> manual)
        : m_manual(manual), m_clock(manual) {}

    void SetUp() override {
        // The families are registered before the receive thread runs: the opcode manager reads
        // its registry without a lock.
        dispatcher = CUDSDispatcher::GetInstance();
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
    }

    void TearDown() override {
        uds.UnsubscribeClient(client, 223);
        uds.StopPolling();
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    std::shared_ptr<platform::ManualClock> m_manual;
    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
    Notifications page;
    DWORD client = 0;
};

TEST_F(UdsOverUdpTest, ARecordPushedByTheTargetReachesTheSubscribedPage) {
    client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 1, &page, &Notifications::Callback, 1000, 1, 0, 0));
    target.WithDs1([](sim::Ds1Model& model) { model.state[1][5] = 2; });
    ASSERT_TRUE(target.PushDs1(4, 1));
    ASSERT_TRUE(Eventually([&] { return page.Count() == 1; }));
    EXPECT_EQ(page.Seen()[0].structId, 1u);
    DS1_GENERATOR_CONFIG cached{};
    EXPECT_EQ(uds.GetDS1GeneratorConfig(cached), 1); // pushed and valid: no request
    EXPECT_EQ(cached.framing, 2);
    EXPECT_EQ(uds.Channel(1).valid, 1);
}

// Two Sets of one record while the unit's frame in flight waits for its resend: the unit's echo
// of the first is replaced by the echo of the second before it goes, so only the later echo
// comes. The data layer, which waits for both, keeps the later record, and its wait ends there:
// the unit's own record after it is taken.
// The clock stands until the test moves it: the unit's frame in flight is resent only then,
// however slowly the threads run.
class UdsOverUdpStandingClockTest : public UdsOverUdpTest {
protected:
    UdsOverUdpStandingClockTest() : UdsOverUdpTest(std::make_shared<platform::ManualClock>()) {}
};

TEST_F(UdsOverUdpStandingClockTest,
       WhenTheUnitMergesTheEchoesOfTwoSetsTheCacheKeepsTheLaterAndTakesTheNext) {
    const auto unitFraming = [&] {
        BYTE framing = 0;
        target.WithDs1([&](sim::Ds1Model& model) {
            if (model.state[1].size() > 5) {
                framing = model.state[1][5];
            }
        });
        return framing;
    };
    // The unit sends its frames acknowledged once the host's session settings have come; until
    // then a lost push would simply be gone and nothing would queue behind it.
    ASSERT_TRUE(Eventually([&] { return (simulator.HostSettings().ackDefault & 1) != 0; }));
    ASSERT_TRUE(Eventually([&] { return simulator.Unacknowledged() == 0; }));
    sim::Faults faults = simulator.GetFaults();
    faults.dropOutgoingData = 1; // the analyser's push below is lost once
    simulator.SetFaults(faults);
    ASSERT_TRUE(target.PushDs1(7, 2));
    ASSERT_EQ(simulator.Unacknowledged(), 1u) << "the lost push is the unit's frame in flight";
    DS1_GENERATOR_CONFIG first{};
    first.size = sizeof first;
    first.framing = 1;
    DS1_GENERATOR_CONFIG second = first;
    second.framing = 2;
    auto setFirst =
        std::async(std::launch::async, [&] { return uds.SetDS1GeneratorConfig(first); });
    ASSERT_TRUE(Eventually([&] { return unitFraming() == 1; }));
    auto setSecond =
        std::async(std::launch::async, [&] { return uds.SetDS1GeneratorConfig(second); });
    ASSERT_TRUE(Eventually([&] { return unitFraming() == 2; }));
    // The unit queues the second echo after it has applied the Set.
    EXPECT_TRUE(Eventually([&] { return simulator.QueueStats().replaced >= 1u; }));
    EXPECT_EQ(simulator.QueueStats().replaced, 1u) << "the first echo's place went to the second";
    // The Sets' replies wait behind the lost push, the unit's frame in flight, which is resent
    // once the clock has moved past the unit's acknowledgement time: the clock moves that far
    // before the Sets' answers are awaited (the clock standing, they would wait for ever).
    m_manual->Advance(simulator.HostSettings().timeoutMs + 1);
    EXPECT_EQ(setFirst.get(), 1);
    EXPECT_EQ(setSecond.get(), 1);
    ASSERT_TRUE(Eventually([&] { return simulator.Unacknowledged() == 0; }));
    DS1_GENERATOR_CONFIG cached{};
    uds.ReadCache(1, 0, &cached, sizeof cached);
    EXPECT_EQ(cached.framing, 2);

    target.WithDs1([](sim::Ds1Model& model) { model.state[1][5] = 5; });
    ASSERT_TRUE(target.PushDs1(4, 1));
    ASSERT_TRUE(Eventually([&] {
        DS1_GENERATOR_CONFIG now{};
        uds.ReadCache(1, 0, &now, sizeof now);
        return now.framing == 5;
    }));
}

TEST_F(UdsOverUdpTest, APolledRecordIsAskedByThePollingThreadAndArrivesAsAnUpdate) {
    uds.SetTargetPolled(2);
    uds.AttachObjectManager(nullptr, 1000);
    target.WithDs1([](sim::Ds1Model& model) { model.state[2][4] = 0x5C; });
    client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 2, &page, &Notifications::Callback, 1000, 1, 1, 0));
    ASSERT_TRUE(uds.StartPolling());
    ASSERT_TRUE(Eventually([&] { return page.Count() >= 1; }));
    EXPECT_EQ(page.Seen()[0].structId, 2u);
    BYTE cached[8] = {};
    uds.ReadCache(2, 0, cached, sizeof cached);
    EXPECT_EQ(cached[4], 0x5C);
    EXPECT_GE(uds.Channel(2).requestCounter, 1u);
    EXPECT_TRUE(uds.UnsubscribeClient(client, 2));
    EXPECT_TRUE(uds.StopPolling());
}

} // namespace uds_over_udp_test

namespace uds_over_udp_test {

// The data layer's own opening and closing against the simulator's default target, which also
// lists its standard objects.
class UdsOpeningOverUdpTest : public sui::test::TempHomeTest {
protected:
    UdsOpeningOverUdpTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        // The families are registered before the receive thread runs.
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        ASSERT_TRUE(RegisterObjectClasses());
        sim::AddStandardObjects(objects);
        ASSERT_EQ(simulator.Start(0), 0);
    }

    // The target-information kinds the simulator was asked for.
    std::vector<BYTE> KindsAsked() {
        std::vector<BYTE> kinds;
        target.WithModel<sim::TargetInfoModel>(CTargetInfoOpcode::kOpcode,
                                               [&](auto& model) { kinds = model.kindsSeen; });
        return kinds;
    }

    // `powerStep`: a unit behind a shell, powered before the session opens.
    void Attach(bool powerStep = false) {
        connection = sui::test::LoopbackConnection(simulator.Port(), powerStep);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
    }

    void TearDown() override {
        uds.CloseConnection();
        uds.DetachConnection();
        link.reset();
        connection.reset();
        UnregisterObjectClasses();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
};

TEST_F(UdsOpeningOverUdpTest, OpensBindsListsTheObjectsAndClosesAgainstTheSimulator) {
    Attach();
    EXPECT_EQ(uds.OpenConnection(), 1);
    EXPECT_TRUE(uds.IsConnected());
    EXPECT_EQ(CUDSDispatcher::GetInstance()->CountBindings(), 1u);
    ObjectManagerH* manager = uds.GetObjectManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(uds.RefreshPeriod(), 1000u);
    ASSERT_TRUE(Eventually([&] { return manager->GetState() != kManagerListing; }));
    ASSERT_EQ(manager->GetState(), kManagerSynchronized);
    // The program's own classes stand behind what the target lists.
    for (WORD instance = 0; instance < 2; ++instance) {
        EXPECT_NE(manager->FindObject(sim::kStandardSettingsClass, instance), nullptr) << instance;
        EXPECT_NE(manager->FindObject(sim::kStandardCountersClass, instance), nullptr) << instance;
    }
    // A command whose family the host now has reaches the target.
    EXPECT_EQ(uds.TargetNetManageInfoCmd0bAPI(""), 1);
    // The connection's session settings, state word and outage list.
    BYTE ack = 0;
    DWORD retries = 0;
    DWORD timeout = 0;
    ASSERT_TRUE(uds.GetConnectionInfo(ack, retries, timeout));
    EXPECT_EQ(retries, 2u) << "as the test connection sets it";
    EXPECT_EQ(uds.GetConnectionStateWord(), 0u) << "up";
    DWORD outages[30] = {};
    EXPECT_TRUE(uds.GetPendingRequests(outages, 30));
    EXPECT_TRUE(uds.CloseConnection());
    EXPECT_EQ(uds.GetObjectManager(), nullptr);
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_EQ(CUDSDispatcher::GetInstance()->CountBindings(), 0u);
    EXPECT_TRUE(Eventually([&] { return !simulator.HasSession(); }));
}

TEST_F(UdsOpeningOverUdpTest, TheTargetClockShowsTheUnitsStampsInTheUnitsOwnZone) {
    Attach();
    ASSERT_EQ(uds.OpenConnection(), 1);
    REAL_TIME record{};
    ASSERT_EQ(uds.GetRealTime(record, 0), 1);
    const auto zone = static_cast<std::int16_t>(record.zoneOffset);
    ASSERT_NE(zone, 0) << "the unit keeps a zone of its own";
    TimeStampValue* clock = uds.GetTargetClock();
    ASSERT_NE(clock, nullptr);
    ASSERT_EQ(clock->GetZoneOffset(), zone);
    // A stamp of the unit (UTC seconds of its clock), shown in the unit's own zone, is the
    // unit's local time.
    const std::int64_t stamp = 1700000000;
    char shown[25] = {};
    clock->FormatText(stamp, shown);
    char local[25] = {};
    TimeStampValue(nullptr).FormatSeconds(clock->GetDefaultForm(), 0, 0,
                                          stamp + (zone + record.dstOffset) * 60, local);
    EXPECT_STREQ(shown, local);
    EXPECT_TRUE(uds.CloseConnection());
}

// A time is formatted inside paints and waits: it is formatted from the clock record as last
// read and never asks the unit, also when that record is not trusted; a refresh's read of the
// record does ask.
TEST_F(UdsOpeningOverUdpTest, FormattingTimesNeverAsksTheUnitForItsClock) {
    Attach();
    ASSERT_EQ(uds.OpenConnection(), 1);
    auto clockReads = [&] {
        std::size_t reads = 0;
        target.WithModel<sim::RtsModel>(CRTSOpcode::kOpcode, [&](sim::RtsModel& model) {
            reads = model.fieldWordsSeen.size();
        });
        return reads;
    };
    // Not trusted any more: the next read through the data layer asks the unit.
    uds.InvalidateAllRecords();
    const std::size_t before = clockReads();
    TimeStampValue* clock = uds.GetTargetClock();
    ASSERT_NE(clock, nullptr);
    char text[25] = {};
    for (int i = 0; i < 16; ++i) {
        clock->FormatText(1700000000 + i, text);
    }
    EXPECT_EQ(clockReads(), before) << "no request for a formatted time";
    REAL_TIME record{};
    EXPECT_EQ(uds.GetRealTime(record, 0), 1);
    EXPECT_EQ(clockReads(), before + 1) << "the refresh's read asks the unit";
    EXPECT_TRUE(uds.CloseConnection());
}

TEST_F(UdsOpeningOverUdpTest, TheInventoryNamesTheSimulatorsBoardsAndTellsTheSameTarget) {
    uds::TargetInventorySource source(uds);
    uds.SetInventorySource(&source);
    Attach();
    ASSERT_EQ(uds.OpenConnection(), 1);

    DWORD count = 0;
    EXPECT_EQ(uds.GetVersionEntryCount(count, 0), 1);
    EXPECT_EQ(count, 1u);
    DWORD index = 0;
    uds::BoardEntry board;
    ASSERT_EQ(uds.GetNextVersionEntry(index, board), 1);
    EXPECT_EQ(board.kind, 0u);
    EXPECT_STREQ(board.shortName, uds::BoardKinds()[0].shortName);
    EXPECT_STREQ(board.version, "3.1.0.7b");
    EXPECT_STREQ(board.serial, "SN004711");
    EXPECT_EQ(board.fpgaCount, 1u);
    EXPECT_EQ(uds.GetNextVersionEntry(index, board), 0) << "one board only";
    index = 0;
    uds::FpgaEntry fpga;
    ASSERT_EQ(uds.GetVersionEntry(index, 0, fpga), 1);
    EXPECT_STREQ(fpga.name, uds::FpgaKinds()[0].shortName);
    EXPECT_STREQ(fpga.version, "2.2.3") << "version 123";
    char text[16] = {};
    ASSERT_EQ(uds.GetBoardVersionEntry(text, sizeof text), 1);
    EXPECT_STREQ(text, "2.2.3");
    ASSERT_EQ(uds.GetVersionInfo(text, sizeof text), 1);
    EXPECT_STREQ(text, "SIM00001");
    DWORD type = 0;
    ASSERT_EQ(uds.GetVersionInfoWord(type), 1);
    EXPECT_EQ(type, 3u) << "the module type the application serves";
    char versions[48] = {};
    EXPECT_EQ(uds.GetVersionCount(versions), 0) << "no family carries the package versions";

    // The check after a reconnection compares the tables the opening built, without asking the
    // target again.
    const std::vector<BYTE> kindsBefore = KindsAsked();
    EXPECT_EQ(uds.IsSameTarget(), 1);
    EXPECT_EQ(KindsAsked(), kindsBefore);

    uds.CloseConnection();
    EXPECT_EQ(uds.GetVersionEntryCount(count, 0), 0);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(uds.GetVersionInfo(text, sizeof text), 0);
    uds.SetInventorySource(nullptr);
}

// The unit's replies are waited for on a clock that moves only while the opening runs, so an
// unanswered request ends by its time-outs at once.
class UdsPowerOverUdpTest : public UdsOpeningOverUdpTest {
protected:
    // Every thread that reads this clock ends before it goes.
    void TearDown() override {
        UdsOpeningOverUdpTest::TearDown();
        simulator.Stop();
    }

    BYTE OpenOnClock() {
        auto opening = std::async(std::launch::async, [&] { return uds.OpenConnection(); });
        sui::test::AdvanceUntil(
            *manual,
            [&] { return opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            100);
        return opening.get();
    }

    std::shared_ptr<platform::ManualClock> manual = std::make_shared<platform::ManualClock>();
    platform::ScopedClock manualScope{manual};
};

TEST_F(UdsPowerOverUdpTest, APowerManagedUnitOpensOnlyWithPower) {
    struct Case {
        const char* name;
        BYTE grant;
        bool answer;
        BYTE result;
    };
    const Case cases[] = {
        {"granted", 1, true, 1},
        {"refused", 0, true, 15},
        {"no reply", 1, false, 16},
    };
    for (const Case& c : cases) {
        sim::UnitTarget::Settings settings;
        settings.grant = c.grant;
        settings.answerPower = c.answer;
        unit.Set(settings);
        Attach(true);
        const auto closes = [&] {
            const std::vector<BYTE> commands = unit.Commands();
            return std::count(commands.begin(), commands.end(), UDPBridgeCommand::kClose);
        };
        const auto closedBefore = closes();
        EXPECT_EQ(OpenOnClock(), c.result) << c.name;
        EXPECT_EQ(uds.IsConnected(), c.result == 1) << c.name;
        EXPECT_EQ(uds.GetObjectManager() != nullptr, c.result == 1) << c.name;
        EXPECT_EQ(closes() - closedBefore, c.result == 1 ? 0 : 1)
            << c.name << ": a failed power step closes the unit link";
        uds.CloseConnection();
        uds.DetachConnection();
        link.reset();
        connection.reset();
    }
}

// The operator quits while the object listing's thread waits for the acknowledgement of a request
// the unit, gone silent, never received: the close ends that wait rather than joining the thread
// after it (12 s and more), and ends within 2 s.
TEST_F(UdsPowerOverUdpTest, ExitWhileTheObjectListingWaitsOnASilentUnitEndsWithinTwoSeconds) {
    // One object a page, and every datagram of the unit held until the clock moves: the listing
    // is still under way when the opening has ended.
    objects.SetPageSize(1);
    sim::Faults faults = simulator.GetFaults();
    faults.delayMs = 100;
    simulator.SetFaults(faults);
    Attach();
    ASSERT_EQ(OpenOnClock(), 1);
    ASSERT_NE(uds.GetObjectManager(), nullptr);
    ASSERT_EQ(uds.GetObjectManager()->GetState(), kManagerListing);
    // The unit goes silent: the listing's next request is lost on the way.
    constexpr auto kData = static_cast<std::size_t>(sim::FrameKind::Data);
    constexpr DWORD kLost = 1000;
    // The simulator waits out each delay on this test's clock while it holds its lock: the clock
    // moves on beside this thread until the new faults are set, and the wait below only looks at
    // the faults while the simulator is free.
    {
        std::atomic<bool> set{false};
        std::thread ticker([&] {
            while (!set) {
                manual->Advance(1);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        faults = simulator.GetFaults();
        faults.dropIncoming[kData] = kLost;
        simulator.SetFaults(faults);
        set = true;
        ticker.join();
    }
    ASSERT_TRUE(sui::test::AdvanceUntil(
        *manual,
        [&] {
            const std::optional<sim::Faults> now = simulator.TryGetFaults();
            return now && now->dropIncoming[kData] < kLost;
        },
        100));
    // The closing thread measures its own wait: the clock goes on in steps while this thread
    // sees the close end, the more steps the busier the machine.
    std::uint64_t tookMs = 0;
    auto closing = std::async(std::launch::async, [&] {
        platform::MarkInteractiveThread();
        const std::uint64_t quitAt = manual->NowMs();
        const bool closed = uds.CloseConnection();
        tookMs = manual->NowMs() - quitAt;
        platform::ClearInteractiveThread();
        return closed;
    });
    ASSERT_TRUE(sui::test::AdvanceUntil(
        *manual,
        [&] { return closing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        100));
    EXPECT_TRUE(closing.get());
    EXPECT_EQ(uds.GetObjectManager(), nullptr);
    EXPECT_LE(tookMs, 2000u) << "the window waited for the listing's acknowledgement";
}

TEST_F(UdsPowerOverUdpTest, NothingListeningOpensNothing) {
    // A socket of our own holds the port and never answers: a stopped simulator's port could be
    // taken by another test's simulator meanwhile.
    platform::UdpSocket silent;
    ASSERT_EQ(silent.Open(0), 0);
    simulator.Stop();
    connection = sui::test::LoopbackConnection(silent.LocalPort());
    link = std::make_unique<uds::ConnectionLink>(*connection);
    uds.SetReceiveBuffer(link.get());
    const BYTE result = OpenOnClock();
    EXPECT_TRUE(result == 12 || result == 14) << int{result};
    EXPECT_FALSE(uds.IsConnected());
    EXPECT_EQ(uds.GetObjectManager(), nullptr);
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_EQ(CUDSDispatcher::GetInstance()->CountBindings(), 0u);
}

} // namespace uds_over_udp_test
