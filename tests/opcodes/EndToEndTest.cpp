// The whole road over UDP on loopback: connection, unit commands, session, opcode manager,
// cipher and the DS1 family against the target simulator.

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/link/RkSocketUDP.h"
#include "src/link/UDPBridgeCommand.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/SystemRequestApi.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/ManualTime.h"
#include "tests/support/TempHome.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace end_to_end_test {

using sui::test::Eventually;

struct Events {
    std::mutex lock;
    std::vector<std::pair<DWORD, std::vector<BYTE>>> seen;
    std::size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return seen.size();
    }
};

int OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
    auto* events = static_cast<Events*>(owner);
    const records::RecordDesc* desc = sim::Ds1Model::DescFor(static_cast<WORD>(structId));
    const BYTE* bytes = static_cast<const BYTE*>(record);
    std::lock_guard<std::mutex> guard(events->lock);
    events->seen.emplace_back(structId, std::vector<BYTE>(bytes, bytes + (desc ? desc->size : 0)));
    return 1;
}

DWORD Counter(int which) {
    DWORD counters[8];
    GetOpcodeManagerStatisticsAPI(counters);
    return counters[which];
}

// Clock time moves only when a test moves it, so nothing times out while the target is still
// answering, however slowly a loaded machine runs the threads.
class EndToEndTest : public sui::test::TempHomeTest {
protected:
    EndToEndTest() : m_clock(clock) {}

    // Runs `work` on another thread while clock time passes in steps of `stepMs`, for what must
    // time out; answers what `work` answered.
    template <class Work> auto WhileTimePasses(Work work, std::uint64_t stepMs = 100) {
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(sui::test::AdvanceUntil(
            *clock,
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            stepMs));
        return result.get();
    }

    // A read from the window's thread whose reply is lost on the way back: the unit sends the
    // reply again with its own number once its session time-out has passed, and the read takes
    // it. The read goes to the unit once, never again as a new request.
    void ExpectAnsweredByTheUnitsResend(const std::function<BYTE()>& read) {
        sim::Faults faults = simulator.GetFaults();
        faults.dropOutgoingData = 1;
        simulator.SetFaults(faults);
        const DWORD requests = target.Requests();
        std::uint64_t waited = 0;
        const BYTE status = WhileTimePasses([&] {
            platform::MarkInteractiveThread();
            const std::uint64_t start = clock->NowMs();
            const BYTE answer = read();
            waited = clock->NowMs() - start;
            platform::ClearInteractiveThread();
            return answer;
        });
        EXPECT_EQ(status, 1) << "answered after " << waited << " ms of clock";
        // The unit's resend, a session time-out after the reply first went (the clock moves in
        // steps of 100 ms).
        EXPECT_GE(waited + 200, static_cast<std::uint64_t>(connection->GetTimeout()))
            << "the unit's resend";
        EXPECT_EQ(target.Requests(), requests + 1) << "asked once";
        EXPECT_EQ(target.Repeats(), 0u);
    }

    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        // kind 7; unit 1, slot 0: the same port
        connection = sui::test::LoopbackConnection(simulator.Port(), true);
        ASSERT_EQ(RegisterDS1OpcodeAPI(&events, &OnEvent), 1);
    }

    void TearDown() override {
        if (connection) {
            connection->Shutdown();
        }
        connection.reset();
        ShutdownOpcodeManager();
        SetPayloadEncryptionAPI(0);
        SetPayloadCipherKeyAPI(0, 0, 0, 0);
    }

    UDPBridgeCommand& Unit() {
        return *static_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
    }

    void OpenWithPower() {
        ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
        BYTE grant = 0;
        ASSERT_EQ(Unit().SendBridgeCommand19(&grant), 0);
        ASSERT_EQ(grant, 1);
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    }

    SessionHandle* Session() { return connection->GetSessionHandle(); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    Events events;
    std::unique_ptr<RkConnection> connection;
};

TEST_F(EndToEndTest, OpenWithPowerThenDs1GetSetAndEvents) {
    OpenWithPower();
    EXPECT_EQ(unit.LastLinkId(), simulator.Port());
    EXPECT_EQ(Unit().UnitByte(), 5);
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 2);
    EXPECT_EQ(simulator.LastConnect().client, "HXQ");

    DS1_GENERATOR_CONFIG generator{};
    generator.framing = 2;
    generator.errorRates[1] = 0x01020003;
    EXPECT_EQ(SendToTargetDS1GeneratorConfigAPI(Session(), &generator), 1);
    ASSERT_TRUE(Eventually([&] { return events.Count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(events.lock);
        EXPECT_EQ(events.seen[0].first, 1u);
        DS1_GENERATOR_CONFIG pushed{};
        std::memcpy(&pushed, events.seen[0].second.data(), sizeof pushed);
        EXPECT_EQ(pushed.framing, 2);
        EXPECT_EQ(pushed.errorRates[1], 0x01020003u);
        EXPECT_EQ(pushed.version, 3);
    }

    DS1_GENERATOR_CONFIG read{};
    EXPECT_EQ(GetDS1GeneratorConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.framing, 2);
    EXPECT_EQ(read.errorRates[1], 0x01020003u);

    target.WithDs1([](sim::Ds1Model& model) { model.answerVersion = 2; });
    EXPECT_EQ(GetDS1GeneratorConfigAPI(Session(), &read, 1), 9);
    target.WithDs1([](sim::Ds1Model& model) { model.answerVersion = 4; });
    EXPECT_EQ(GetDS1GeneratorConfigAPI(Session(), &read, 1), 8);
    target.WithDs1([](sim::Ds1Model& model) { model.answerVersion.reset(); });

    // Unasked pushes, and a Get without waiting answered by one.
    EXPECT_TRUE(target.PushDs1(22, 105));
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(Session(), nullptr, 0), 1);
    ASSERT_TRUE(Eventually([&] { return events.Count() == 3; }));
    {
        std::lock_guard<std::mutex> guard(events.lock);
        EXPECT_EQ(events.seen[1].first, 105u);
        EXPECT_EQ(events.seen[2].first, 57u);
    }

    connection->Close(RkConnection::kSessionMask, true);
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 1);
    EXPECT_TRUE(Eventually([&] { return !simulator.HasSession(); }));
    EXPECT_EQ(ResetDS1ResultsAPI(nullptr), 2) << "no session: nothing is sent";
    connection->Close(RkConnection::kLinkMask, true);
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 0);
    const auto commands = unit.Commands();
    EXPECT_EQ(commands, (std::vector<BYTE>{0, 19, 2}));
}

TEST_F(EndToEndTest, PowerRefusedOrUnanswered) {
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    auto settings = unit.Get();
    settings.grant = 0;
    unit.Set(settings);
    BYTE grant = 0xEE;
    EXPECT_EQ(Unit().SendBridgeCommand19(&grant), 0);
    EXPECT_EQ(grant, 0) << "the data layer then fails with 15";
    settings.answerPower = false;
    unit.Set(settings);
    Unit().m_timeoutMs = 1000;
    EXPECT_EQ(WhileTimePasses([&] { return Unit().SendBridgeCommand19(&grant); }),
              UDPBridgeCommand::kNoReply)
        << "the data layer then fails with 16";
    connection->Close(RkConnection::kLinkMask, true);

    // A unit that refuses the link open with result 9 (answer 16).
    settings = unit.Get();
    settings.openResult = 9;
    unit.Set(settings);
    EXPECT_EQ(connection->Open(RkConnection::kLinkMask), -1);
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 0);
}

TEST_F(EndToEndTest, UnitRequestsAreTakenOnlyFromTheConnectedUnit) {
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    const std::vector<BYTE> open = {7, 255, 0, 1, 0, 1, 7, 0, 0, 0, 0, 0, 0};
    std::vector<BYTE> datagram = {4, 3, 0, 1};
    datagram.insert(datagram.end(), open.begin(), open.end());
    auto* udp = static_cast<RkSocketUDP*>(connection->GetLayer(RkConnection::kTransport));
    EXPECT_TRUE(simulator.SendFromStranger(datagram));
    ASSERT_TRUE(Eventually([&] { return udp->Channel()->GetCounters().foreign == 1; }));
    EXPECT_TRUE(simulator.SendUnit(open));
    // The unit's own request took client id 0; the stranger's never reached the layer.
    ASSERT_TRUE(Eventually([&] { return Unit().ReleaseClientId(0); }));
    EXPECT_FALSE(Unit().ReleaseClientId(1));
    connection->Close(RkConnection::kLinkMask, true);
}

TEST_F(EndToEndTest, SessionWithoutThePowerStep) {
    connection->m_instrumentFamily = 2;
    EXPECT_FALSE(connection->NeedsLinkLayer());
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    DS1_CONNECTOR_CONFIG read{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.size, 16u);
    EXPECT_TRUE(unit.Commands().empty());

    // A refused connect: no session.
    connection->Close(RkConnection::kSessionMask, true);
    simulator.SetConnectResult(2, 1);
    EXPECT_EQ(connection->Open(RkConnection::kSessionMask), 2);
    EXPECT_EQ(connection->GetConnectReply(), 2);
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 0);
}

// The watchdog's reopen of the unit link does exactly this while the unit stays silent: the
// failed open must not leave the next close anything to give back, or the layers that the open
// session still uses are destroyed under it.
TEST_F(EndToEndTest, CloseFailedLinkOpenCloseKeepsTheSessionsLayers) {
    OpenWithPower();
    auto counts = [&] {
        return std::pair<int, int>(connection->NodeCount(RkConnection::kTransport),
                                   connection->NodeCount(RkConnection::kProtocolIdNode));
    };
    using Counts = std::pair<int, int>;
    EXPECT_EQ(counts(), Counts(2, 2));

    connection->Close(RkConnection::kLinkMask, true);
    EXPECT_EQ(counts(), Counts(1, 1));

    auto settings = unit.Get();
    settings.answerOpen = false;
    unit.Set(settings);
    Unit().m_retries = 1;
    // The session stays busy while the unit is silent: each step of clock time follows an event
    // the host has taken, so the watchdog never finds it idle and the steps below are the
    // test's alone.
    auto open =
        std::async(std::launch::async, [&] { return connection->Open(RkConnection::kLinkMask); });
    while (open.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const std::size_t before = events.Count();
        target.PushDs1(22, 105);
        if (!Eventually([&] { return events.Count() > before; })) {
            ADD_FAILURE() << "the host took no event";
        }
        clock->Advance(100);
    }
    EXPECT_EQ(open.get(), 5);
    EXPECT_EQ(counts(), Counts(1, 1));

    connection->Close(RkConnection::kLinkMask, false);
    EXPECT_EQ(counts(), Counts(1, 1)) << "the session still holds the transport";
    ASSERT_NE(connection->GetLayer(RkConnection::kProtocolIdNode), nullptr);

    settings.answerOpen = true;
    unit.Set(settings);
    EXPECT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    EXPECT_EQ(counts(), Counts(2, 2));
    DS1_CONNECTOR_CONFIG read{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.size, 16u);
    EXPECT_TRUE(connection->LinkUp());

    connection->Close(RkConnection::kSessionMask, true);
    connection->Close(RkConnection::kLinkMask, true);
    EXPECT_EQ(counts(), Counts(0, 0));
    // A close of what is no longer open gives back nothing.
    connection->Close(RkConnection::kLinkMask, false);
    connection->Close(RkConnection::kSessionMask, false);
    EXPECT_EQ(counts(), Counts(0, 0));
}

TEST_F(EndToEndTest, TenConcurrentWaitersAndABusyEleventh) {
    OpenWithPower();
    // Each waiter reads another record; the target marks each record with its struct id.
    const WORD ids[10] = {25, 1, 2, 57, 103, 101, 100, 102, 105, 1};
    target.WithDs1([&](sim::Ds1Model& model) {
        for (WORD id : ids) {
            model.state[id][4] = static_cast<BYTE>(id);
        }
    });
    target.HoldReplies(10);
    std::vector<std::thread> waiters;
    BYTE status[10] = {};
    BYTE marks[10] = {};
    for (int i = 0; i < 10; ++i) {
        waiters.emplace_back([&, i] {
            std::vector<BYTE> dest(300, 0);
            switch (ids[i]) {
            case 25:
                status[i] = GetDS1ConnectorConfigAPI(
                    Session(), reinterpret_cast<DS1_CONNECTOR_CONFIG*>(dest.data()), 1);
                break;
            case 1:
                status[i] = GetDS1GeneratorConfigAPI(
                    Session(), reinterpret_cast<DS1_GENERATOR_CONFIG*>(dest.data()), 1);
                break;
            case 2:
                status[i] = GetDS1AnalyserConfigAPI(
                    Session(), reinterpret_cast<DS1_ANALYSER_CONFIG*>(dest.data()), 1);
                break;
            case 57:
                status[i] = GetFromTargetDS1SignalAnalyserConfigAPI(
                    Session(), reinterpret_cast<DS1_SIGNAL_ANALYZER_CONFIG*>(dest.data()), 1);
                break;
            case 103:
                status[i] =
                    GetFromTargetPRMInfoAPI(Session(), reinterpret_cast<PRM_INFO*>(dest.data()), 1);
                break;
            case 101:
                status[i] = GetFromTargetPRMSettingAPI(
                    Session(), reinterpret_cast<DS1_PRM_CONFIG*>(dest.data()), 1);
                break;
            case 100:
                status[i] = GetFromTargetSendPRMInfoAPI(
                    Session(), reinterpret_cast<DS1_SEND_PRM_INFO*>(dest.data()), 1);
                break;
            case 102:
                status[i] = GetFromTargetLastBOMSentAPI(
                    Session(), reinterpret_cast<DS1_BIT_ORIENTED_MESSAGE*>(dest.data()), 1);
                break;
            case 105:
                status[i] = GetFromTargetLastBOMReceivedAPI(
                    Session(), reinterpret_cast<DS1_BIT_ORIENTED_MESSAGE*>(dest.data()), 1);
                break;
            }
            marks[i] = dest[4];
        });
    }
    ASSERT_TRUE(Eventually([&] { return target.Requests() == 10; }));
    DS1_GENERATOR_CONFIG extra{};
    EXPECT_EQ(GetDS1GeneratorConfigAPI(Session(), &extra, 1), COpcodeManager::kBusyStatus);
    target.ReleaseHeld();
    for (auto& t : waiters) {
        t.join();
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(status[i], 1) << i;
        EXPECT_EQ(marks[i], static_cast<BYTE>(ids[i])) << i;
    }
}

TEST_F(EndToEndTest, TimeOutThenALateReplyIsCountedAndDropped) {
    OpenWithPower();
    const DWORD timedOut = Counter(COpcodeManager::kTimedOut);
    const DWORD notInList = Counter(COpcodeManager::kNotInList);
    target.HoldReplies(1);
    DS1_PRM_CONFIG dest{};
    EXPECT_EQ(WhileTimePasses([&] { return GetFromTargetPRMSettingAPI(Session(), &dest, 1); }), 2);
    EXPECT_EQ(Counter(COpcodeManager::kTimedOut), timedOut + 1);
    target.ReleaseHeld();
    EXPECT_TRUE(Eventually([&] { return Counter(COpcodeManager::kNotInList) == notInList + 1; }));
}

// A unit that asks for no acknowledgements never resends, and keeps no replies: a Set whose
// reply is lost on the way fails (status 2, counted as a time-out) and was applied once; it is
// not sent again. Pushed updates without an acknowledgement request change nothing to that.
TEST_F(EndToEndTest, ASetWhoseReplyWasLostFailsAndIsAppliedOnce) {
    OpenWithPower();
    target.SetReplyCache(false);
    sim::Faults faults = simulator.GetFaults();
    faults.ignoreSessionSettings = true;
    simulator.SetFaults(faults);
    DS1_GENERATOR_CONFIG first{};
    ASSERT_EQ(WhileTimePasses([&] { return GetDS1GeneratorConfigAPI(Session(), &first, 1); }), 1);
    ASSERT_TRUE(target.PushPeriodic());
    faults = simulator.GetFaults();
    faults.dropOutgoingData = 1;
    simulator.SetFaults(faults);
    const DWORD requests = target.Requests();
    const DWORD timedOut = Counter(COpcodeManager::kTimedOut);
    DS1_GENERATOR_CONFIG generator{};
    generator.errorRates[0] = 0x0A0B0C0D;
    EXPECT_EQ(
        WhileTimePasses([&] { return SendToTargetDS1GeneratorConfigAPI(Session(), &generator); }),
        opstatus::kNoResponse);
    EXPECT_EQ(Counter(COpcodeManager::kTimedOut), timedOut + 1);
    EXPECT_EQ(target.Requests(), requests + 1) << "the Set went to the unit once";
    EXPECT_EQ(target.Repeats(), 0u);
    DS1_GENERATOR_CONFIG read{};
    EXPECT_EQ(GetDS1GeneratorConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.errorRates[0], 0x0A0B0C0Du) << "applied once";
    EXPECT_EQ(target.Requests(), requests + 2);
}

// A request of the window whose frame was lost on the way is sent again by the session layer with
// its own number: the unit handles it once and the window has its answer; the Set is applied once.
TEST_F(EndToEndTest, TheWindowsLostFrameIsResentWithItsNumberAndHandledOnce) {
    OpenWithPower();
    const DWORD requests = target.Requests();
    sim::Faults faults = simulator.GetFaults();
    faults.dropIncoming[static_cast<std::size_t>(sim::FrameKind::Data)] = 1;
    simulator.SetFaults(faults);
    DS1_GENERATOR_CONFIG generator{};
    generator.errorRates[0] = 0x01020304;
    std::uint64_t waited = 0;
    const BYTE status = WhileTimePasses([&] {
        platform::MarkInteractiveThread();
        const std::uint64_t start = clock->NowMs();
        const BYTE answer = SendToTargetDS1GeneratorConfigAPI(Session(), &generator);
        waited = clock->NowMs() - start;
        platform::ClearInteractiveThread();
        return answer;
    });
    EXPECT_EQ(status, 1) << "answered after " << waited << " ms of clock";
    // Resent by the session layer once its time-out passed without an acknowledgement.
    EXPECT_GE(waited + 200, static_cast<std::uint64_t>(connection->GetTimeout()));
    EXPECT_EQ(target.Requests(), requests + 1) << "handled once";
    EXPECT_EQ(target.Repeats(), 0u);
    DS1_GENERATOR_CONFIG read{};
    EXPECT_EQ(GetDS1GeneratorConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.errorRates[0], 0x01020304u);
}

// A window's read whose reply was lost on the way back takes the unit's resend of the reply a
// session time-out later; it is never asked again as a new request.
TEST_F(EndToEndTest, TheWindowsReadWhoseReplyWasLostTakesTheUnitsResendAndIsAskedOnce) {
    OpenWithPower();
    DS1_GENERATOR_CONFIG generator{};
    generator.errorRates[0] = 0x0A0B0C0D;
    ASSERT_EQ(SendToTargetDS1GeneratorConfigAPI(Session(), &generator), 1);
    ASSERT_TRUE(Eventually([&] { return events.Count() == 1; }));
    const DWORD requests = target.Requests();
    sim::Faults faults = simulator.GetFaults();
    faults.dropOutgoingData = 1;
    simulator.SetFaults(faults);
    DS1_GENERATOR_CONFIG read{};
    std::uint64_t waited = 0;
    const BYTE status = WhileTimePasses([&] {
        platform::MarkInteractiveThread();
        const std::uint64_t start = clock->NowMs();
        const BYTE answer = GetDS1GeneratorConfigAPI(Session(), &read, 1);
        waited = clock->NowMs() - start;
        platform::ClearInteractiveThread();
        return answer;
    });
    EXPECT_EQ(status, 1) << "answered after " << waited << " ms of clock";
    EXPECT_EQ(read.errorRates[0], 0x0A0B0C0Du);
    EXPECT_GE(waited + 200, static_cast<std::uint64_t>(connection->GetTimeout()))
        << "the unit's resend";
    EXPECT_EQ(target.Requests(), requests + 1) << "asked once";
}

// The logger page reads both loggers' configurations as it is built: a lost reply is the unit's to
// resend, and the read goes to the unit once.
TEST_F(EndToEndTest, TheWindowsLoggerConfigReadWhoseReplyWasLostIsAskedOnce) {
    ASSERT_EQ(RegisterLoggerOpcodeAPI(&events, &OnEvent), 1);
    OpenWithPower();
    LOGGER_CONFIG config{};
    config.config8 = 3;
    config.config12 = 0x01020304;
    ASSERT_EQ(SendToTargetLoggerConfigAPI(Session(), 1, &config), 1);
    LOGGER_CONFIG read{};
    ExpectAnsweredByTheUnitsResend(
        [&] { return GetFromTargetLoggerConfigAPI(Session(), 1, &read, 1); });
    EXPECT_EQ(read.loggerIndex, 1u);
    EXPECT_EQ(read.config12, 0x01020304u);
}

// The tools page's version list reads the unit's FPGAs and its digitizer's version as it is built:
// a lost reply of either is the unit's to resend, and each read goes to the unit once.
TEST_F(EndToEndTest, TheWindowsFpgaListAndDigitizerVersionReadsWhoseReplyWasLostAreAskedOnce) {
    ASSERT_EQ(RegisterTargetInfoOpcodeAPI(&events, &OnEvent), 1);
    ASSERT_EQ(RegisterDigitizerOpcodeAPI(&events, &OnEvent), 1);
    OpenWithPower();
    {
        SCOPED_TRACE("FPGA list");
        TARGET_FPGA_INFO_NODE first;
        BYTE count = 0;
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetTargetFPGAInfoAPI(Session(), &first, &count); });
        EXPECT_EQ(count, 1);
        EXPECT_EQ(first.record.fpgaVersion, 123);
        EXPECT_EQ(std::string(first.record.fpgaName, 6), "FRAMER");
    }
    {
        SCOPED_TRACE("digitizer version");
        DIGITIZER_VERSION version{};
        ExpectAnsweredByTheUnitsResend([&] { return TargetDigitizerCmd9API(Session(), &version); });
        EXPECT_EQ(version.bytes6[0], 25);
        EXPECT_EQ(version.bytes6[2], 20);
    }
}

// The Smart Mode page reads the scan's configuration and the path selection as it is built: a lost
// reply is the unit's to resend, and each read goes to the unit once.
TEST_F(EndToEndTest, TheWindowsSmartModeReadsWhoseReplyWasLostAreAskedOnce) {
    ASSERT_EQ(RegisterSmartModeOpcodeAPI(&events, &OnEvent), 1);
    OpenWithPower();
    {
        SCOPED_TRACE("scan configuration");
        SCAN_CONFIG config{};
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetScanConfigAPI(Session(), &config); });
        EXPECT_EQ(config.size, sizeof(SCAN_CONFIG));
    }
    {
        SCOPED_TRACE("path selection");
        PATH_SELECTION_CONFIG selection{};
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetPathSelectionConfigAPI(Session(), &selection); });
        EXPECT_EQ(selection.size, sizeof(PATH_SELECTION_CONFIG));
    }
}

// The Smart Mode page's other reads and the tools page's board list: a lost reply costs the window
// is the unit's to resend, and each read goes to the unit once.
TEST_F(EndToEndTest, TheWindowsPortStatusPathAndBoardReadsWhoseReplyWasLostAreAskedOnce) {
    ASSERT_EQ(RegisterSmartModeOpcodeAPI(&events, &OnEvent), 1);
    ASSERT_EQ(RegisterTargetInfoOpcodeAPI(&events, &OnEvent), 1);
    OpenWithPower();
    {
        SCOPED_TRACE("interface port");
        INTERFACE_PORT_INFO port{};
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetInterfacePortInfoAPI(Session(), &port); });
        EXPECT_EQ(port.interfacePort, 3);
    }
    {
        SCOPED_TRACE("scan status");
        SCAN_STATUS_INFO status{};
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetScanStatusInfoAPI(Session(), &status); });
        EXPECT_EQ(status.size, sizeof(SCAN_STATUS_INFO));
    }
    {
        SCOPED_TRACE("high-order path");
        HIGH_ORDER_PATH_INFO path{};
        path.position = 0;
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetHighOrderPathInfoAPI(Session(), &path); });
        EXPECT_EQ(path.position, 0);
        EXPECT_EQ(path.pathType, 4);
    }
    {
        SCOPED_TRACE("low-order path");
        LOW_ORDER_PATH_INFO path{};
        path.pathNumber[0] = 0xFFFF;
        path.pathNumber[1] = 3;
        path.pathNumber[2] = 2;
        path.highOrderPosition = 0;
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetLowOrderPathInfoAPI(Session(), &path); });
        EXPECT_EQ(path.pathNumber[1], 3);
        EXPECT_EQ(path.pathNumber[2], 2);
        EXPECT_EQ(path.pathType, 3);
    }
    {
        SCOPED_TRACE("board list");
        TARGET_BOARD_INFO_NODE first;
        BYTE count = 0;
        ExpectAnsweredByTheUnitsResend(
            [&] { return GetFromTargetTargetBoardInfoAPI(Session(), &first, &count); });
        EXPECT_EQ(count, 1);
        EXPECT_EQ(std::string(first.record.boardName, 9), "MAIN_CTRL");
    }
}

TEST_F(EndToEndTest, ATargetThatResendsItsRepliesIsNeverSentARepeat) {
    OpenWithPower();
    // This target asks for acknowledgements: a late reply is its to resend, and a repeat would
    // reach a unit that handles it as a new request.
    const DWORD timedOut = Counter(COpcodeManager::kTimedOut);
    target.HoldReplies(1);
    DS1_PRM_CONFIG dest{};
    EXPECT_EQ(WhileTimePasses([&] { return GetFromTargetPRMSettingAPI(Session(), &dest, 1); }), 2);
    EXPECT_EQ(Counter(COpcodeManager::kTimedOut), timedOut + 1);
    EXPECT_EQ(target.Repeats(), 0u);
    target.ReleaseHeld();
}

TEST_F(EndToEndTest, UnknownOpcodeAndApiIncompatibility) {
    OpenWithPower();
    const DWORD notRegistered = Counter(COpcodeManager::kNotRegistered);
    const DWORD incompatible = Counter(COpcodeManager::kApiIncompatible);
    EXPECT_TRUE(target.SendMessage(sim::EventHeaderOf(70), {0, 0, 0, 5, 1}));
    EXPECT_TRUE(
        Eventually([&] { return Counter(COpcodeManager::kNotRegistered) == notRegistered + 1; }));
    // A header that claims 8 bytes.
    std::vector<BYTE> message(18 + 5, 0);
    message[1] = 8;
    message[8] = 5;
    EXPECT_TRUE(simulator.SendData(2, message, false));
    EXPECT_TRUE(
        Eventually([&] { return Counter(COpcodeManager::kApiIncompatible) == incompatible + 1; }));
}

TEST_F(EndToEndTest, EncipheredRoundTripKeyAndModeMismatch) {
    const cipher::Key key{0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
    ASSERT_TRUE(connection->SetTargetEncryptionKey("0123456789ABCDEFfedcba9876543210"));
    DWORD words[4];
    connection->GetTargetEncryptionKey(words);
    SetPayloadCipherKeyAPI(words[0], words[1], words[2], words[3]);
    SetPayloadEncryptionAPI(1);
    OpenWithPower();

    target.SetKey(key);
    DS1_SIGNAL_ANALYZER_CONFIG analyser{};
    analyser.measurements[0] = 1.25;
    EXPECT_EQ(SendToTargetDS1SignalAnalyserConfigAPI(Session(), &analyser), 1);
    DS1_SIGNAL_ANALYZER_CONFIG read{};
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.measurements[0], 1.25);
    const auto received = target.Received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().header.bEncrypted, 1);

    target.SetKey(cipher::Key{1, 2, 3, 4});
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(Session(), &read, 1), 10);
    target.SetKey(std::nullopt);
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(Session(), &read, 1), 11);
}

// The watchdog. While the target is silent, clock time runs in big steps; once it answers again,
// in steps small enough that an answer always comes long before its time-out.
class WatchdogTest : public EndToEndTest {
protected:
    template <class Done> bool AdvanceUntil(Done done, std::uint64_t stepMs) {
        return sui::test::AdvanceUntil(*clock, done, stepMs);
    }

    static void OnLink(void* context, BYTE up) {
        auto* self = static_cast<WatchdogTest*>(context);
        std::lock_guard<std::mutex> guard(self->linkLock);
        self->linkChanges.push_back(up);
    }

    std::vector<BYTE> LinkChanges() {
        std::lock_guard<std::mutex> guard(linkLock);
        return linkChanges;
    }

    void Silence(bool silent) {
        sim::Faults faults = simulator.GetFaults();
        faults.silent = silent;
        simulator.SetFaults(faults);
    }

    std::mutex linkLock;
    std::vector<BYTE> linkChanges;
};

TEST_F(WatchdogTest, SilenceIsDetectedRecordedAndTheSessionReopenedAfterARestart) {
    OpenWithPower();
    connection->SetStatusCallback(&WatchdogTest::OnLink, this);
    Silence(true);
    // The watchdog records the outage just after it declares the link down.
    ASSERT_TRUE(
        AdvanceUntil([&] { return !connection->LinkUp() && connection->OutageCount() > 0; }, 100));
    EXPECT_EQ(connection->OutageCount(), 1u);
    EXPECT_EQ(ResetDS1ResultsAPI(Session()), 2) << "sends are refused while the link is down";

    // The restarted target no longer knows the session: it leaves the keep-alive unanswered.
    simulator.Restart();
    simulator.DropIncoming(sim::FrameKind::KeepAlive, 1);
    Silence(false);
    // Up again, reported, and the outage closed with the session reopened: the watchdog does
    // these one after the other.
    DWORD words[3] = {};
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            return connection->LinkUp() && LinkChanges().size() >= 2 &&
                   connection->GetPendingList(words, 1) && words[1] != 0 && words[2] == 0x0001u;
        },
        5));
    EXPECT_EQ(LinkChanges(), (std::vector<BYTE>{0, 1}));
    ASSERT_TRUE(connection->GetPendingList(words, 1));
    EXPECT_NE(words[1], 0u) << "the outage is over";
    EXPECT_EQ(words[2], 0x0001u) << "over, with the session reopened";
    EXPECT_TRUE(simulator.HasSession());

    DS1_CONNECTOR_CONFIG read{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(Session(), &read, 1), 1);
    connection->ClearStatusCallback();
}

// A silent spell whose check finds the unit there (the transport and unit checks pass) but loses
// the session's keep-alive on the way: the check asks again before it gives the link up, and the
// unit that answers is never taken for lost: no link change, no outage, no new session.
TEST_F(WatchdogTest, ALostKeepAliveIsAskedAgainBeforeTheLinkIsGivenUp) {
    OpenWithPower();
    connection->SetStatusCallback(&WatchdogTest::OnLink, this);
    const DWORD connects = simulator.Count(sim::FrameKind::Connect);
    simulator.DropIncoming(sim::FrameKind::KeepAlive, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return simulator.Count(sim::FrameKind::KeepAlive) >= 1; }, 100));
    const std::uint64_t checked = clock->NowMs();
    ASSERT_TRUE(AdvanceUntil([&] { return clock->NowMs() >= checked + 3000; }, 100));
    EXPECT_TRUE(connection->LinkUp());
    EXPECT_EQ(connection->OutageCount(), 0u);
    EXPECT_TRUE(LinkChanges().empty());
    EXPECT_EQ(simulator.Count(sim::FrameKind::Connect), connects) << "no new session";
    EXPECT_EQ(simulator.Count(sim::FrameKind::KeepAlive), 1u) << "the second, answered";
    DS1_CONNECTOR_CONFIG read{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(Session(), &read, 1), 1);
    connection->ClearStatusCallback();
}

// A live unit is not taken for lost while a read of the window's thread waits for its own resend.
// The unit has been quiet for 5 s when the read goes; the unit never gets its first send, so
// nothing comes from it for 15 s and the link is checked while the read still waits; the check's
// keep-alives are lost too, up to every one before the read's resend. The read's resend, a
// session time-out after its first send, is answered: no link change, no outage, the read
// answered.
TEST_F(WatchdogTest, ALiveUnitIsNotTakenForLostWhileAReadWaitsForItsResend) {
    struct Case {
        const char* name;
        DWORD keepAlivesLost;
    };
    const Case cases[] = {{"the request lost", 0},
                          {"the request and a keep-alive lost", 1},
                          {"the request and two keep-alives lost", 2},
                          {"the request and every keep-alive before its resend lost", 50}};
    OpenWithPower();
    connection->SetStatusCallback(&WatchdogTest::OnLink, this);
    const DWORD connects = simulator.Count(sim::FrameKind::Connect);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t quiet = clock->NowMs();
        ASSERT_TRUE(AdvanceUntil([&] { return clock->NowMs() >= quiet + 5000; }, 100));
        simulator.DropIncoming(sim::FrameKind::Data, 1);
        simulator.DropIncoming(sim::FrameKind::KeepAlive, c.keepAlivesLost);
        const DWORD keepAlives = simulator.Count(sim::FrameKind::KeepAlive);
        const DWORD requests = target.Requests();
        std::uint64_t waited = 0;
        DS1_CONNECTOR_CONFIG read{};
        const BYTE status = WhileTimePasses([&] {
            platform::MarkInteractiveThread();
            const std::uint64_t start = clock->NowMs();
            const BYTE answer = GetDS1ConnectorConfigAPI(Session(), &read, 1);
            waited = clock->NowMs() - start;
            platform::ClearInteractiveThread();
            return answer;
        });
        EXPECT_EQ(status, 1) << "answered after " << waited << " ms of clock";
        EXPECT_GE(waited + 200, static_cast<std::uint64_t>(connection->GetTimeout()))
            << "after its resend";
        EXPECT_EQ(target.Requests(), requests + 1) << "asked once";
        EXPECT_GT(simulator.Count(sim::FrameKind::KeepAlive) + c.keepAlivesLost, keepAlives)
            << "the link was checked while the read waited";
        EXPECT_TRUE(connection->LinkUp());
        EXPECT_EQ(connection->OutageCount(), 0u);
        EXPECT_TRUE(LinkChanges().empty());
        EXPECT_EQ(simulator.Count(sim::FrameKind::Connect), connects) << "no new session";
        simulator.DropIncoming(sim::FrameKind::KeepAlive, 0);
    }
    connection->ClearStatusCallback();
}

// The link check asks for power once: a unit takes a second power request as a new command. A
// unit that leaves it unanswered is found away at once.
TEST_F(WatchdogTest, TheLinkCheckSendsOnePowerRequest) {
    OpenWithPower();
    auto powerRequests = [&] {
        const auto commands = unit.Commands();
        return std::count(commands.begin(), commands.end(), BYTE{19});
    };
    const auto before = powerRequests();
    auto settings = unit.Get();
    settings.answerPower = false;
    unit.Set(settings);
    ASSERT_TRUE(AdvanceUntil([&] { return !connection->LinkUp(); }, 100));
    EXPECT_EQ(powerRequests(), before + 1);
}

// The watchdog's own reopen of the unit link, failing again and again while the unit answers
// the link check but refuses the open: each failed open gives back only what it took, so the
// session keeps its layers throughout.
TEST_F(WatchdogTest, FailingReopensOfTheUnitLinkKeepTheSession) {
    OpenWithPower();
    auto settings = unit.Get();
    settings.answerPower = false;
    settings.answerOpen = false;
    unit.Set(settings);
    auto opens = [&] {
        const auto commands = unit.Commands();
        return std::count(commands.begin(), commands.end(), BYTE{0});
    };
    // The first open is the test's own; three more are the watchdog's failed reopens, which it
    // sends while the unit answers no power query.
    ASSERT_TRUE(AdvanceUntil([&] { return !connection->LinkUp(); }, 100));
    ASSERT_TRUE(AdvanceUntil([&] { return opens() >= 4; }, 1000));
    EXPECT_FALSE(connection->LinkUp());

    settings.answerPower = true;
    settings.answerOpen = true;
    unit.Set(settings);
    ASSERT_TRUE(AdvanceUntil([&] { return connection->LinkUp(); }, 100));
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 2);
    EXPECT_EQ(connection->NodeCount(RkConnection::kProtocolIdNode), 2);
    DS1_CONNECTOR_CONFIG read{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(Session(), &read, 1), 1);
}

// A unit that restarted forgets its link and answers no power query on it: the watchdog opens the
// link again once the transport answers, and then the session.
TEST_F(WatchdogTest, AUnitThatForgotItsLinkInARestartIsOpenedAgain) {
    OpenWithPower();
    auto opens = [&] {
        const auto commands = unit.Commands();
        return std::count(commands.begin(), commands.end(), BYTE{0});
    };
    simulator.Restart();
    unit.ForgetLink();
    ASSERT_TRUE(AdvanceUntil([&] { return !connection->LinkUp(); }, 100));
    ASSERT_TRUE(AdvanceUntil([&] { return connection->LinkUp(); }, 100));
    EXPECT_EQ(opens(), 2) << "the test's open and the watchdog's";
    EXPECT_TRUE(simulator.HasSession());
    DS1_CONNECTOR_CONFIG read{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(Session(), &read, 1), 1);
}

TEST_F(WatchdogTest, CloseWhileTheTargetIsUnreachable) {
    OpenWithPower();
    Silence(true);
    ASSERT_TRUE(AdvanceUntil([&] { return !connection->LinkUp(); }, 100));
    // The watchdog now tries to reopen the unit link again and again; closing still ends it.
    int steps = 0;
    AdvanceUntil([&] { return ++steps > 200; }, 100);
    EXPECT_TRUE(WhileTimePasses([&] {
        connection.reset();
        return true;
    }));
}

// The thread whose open holds the open/close lock in the test below.
thread_local bool t_holdingOpener = false;

// A close from another thread is under way as a watchdog check begins, and over before the check
// looks at the link: the check must not open again the session the close ended (the operator
// quit meanwhile).
TEST_F(WatchdogTest, ACheckThatBeganDuringACloseOpensNothingAgain) {
    OpenWithPower();
    ASSERT_TRUE(simulator.HasSession());
    test_support::TraceCapture trace;
    auto checkLeftOut = [&] {
        for (const std::string& line : trace.Lines()) {
            if (line.find("a close is under way") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    std::atomic<bool> holding{false};
    std::atomic<bool> watchdogChecks{false};
    std::atomic<bool> closing{false};
    std::atomic<bool> closed{false};
    connection->SetEchoCheck([&](const std::string&) {
        if (t_holdingOpener) {
            // Holds the lock, so that the close waits, until the watchdog's check has begun.
            holding = true;
            EXPECT_TRUE(sui::test::Eventually(
                [&] { return watchdogChecks.load() || checkLeftOut(); }, std::chrono::seconds(20)));
            return static_cast<int>(RkConnection::kEchoNoAnswer);
        }
        if (!closed.load()) {
            // The watchdog's check began while the close was under way; it goes on once the
            // close is over.
            watchdogChecks = true;
            EXPECT_TRUE(
                sui::test::Eventually([&] { return closed.load(); }, std::chrono::seconds(20)));
        }
        return static_cast<int>(RkConnection::kEchoOk);
    });
    std::thread opener([&] {
        t_holdingOpener = true;
        EXPECT_NE(connection->Open(RkConnection::kLinkMask), 0);
    });
    ASSERT_TRUE(Eventually([&] { return holding.load(); }));
    std::thread closer([&] {
        closing = true;
        connection->Close(RkConnection::kSessionMask, true);
        closed = true;
    });
    ASSERT_TRUE(Eventually([&] { return closing.load(); }));
    // The unit has been silent long enough for the next tick to check the link.
    connection->AddIdleTime(RkConnection::kSilenceBeforeCheckMs);
    EXPECT_TRUE(AdvanceUntil([&] { return closed.load(); }, 100));
    opener.join();
    closer.join();
    int steps = 0;
    AdvanceUntil([&] { return connection->GetSessionHandle() != nullptr || ++steps > 100; }, 100);
    EXPECT_EQ(connection->GetSessionHandle(), nullptr) << "the closed session was opened again";
    EXPECT_FALSE(simulator.HasSession());
}

} // namespace end_to_end_test
