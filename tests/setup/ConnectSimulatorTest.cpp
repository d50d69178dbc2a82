// The Connection page on a data layer connected to the target simulator over UDP on loopback.

#include "platform/base/Clock.h"
#include "platform/base/WallClock.h"
#include "tests/setup/ConnectPageTestSupport.h"

#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>

namespace connect_simulator_test {

using connect_page_test_support::FakeMainWindow;
using connect_page_test_support::MakeTestCase;
using connect_page_test_support::TestCase;
using sui::test::Eventually;

constexpr DWORD kTestcaseOpcode = 13;
constexpr DWORD kLoggerOpcode = 21;

// The program's report writer for one test's lifetime.
struct ScopedReportWriter {
    ScopedReportWriter() { SetReportWriterFactory(&MakeSaveReportToFile); }
    ~ScopedReportWriter() { SetReportWriterFactory(nullptr); }
    ScopedReportWriter(const ScopedReportWriter&) = delete;
    ScopedReportWriter& operator=(const ScopedReportWriter&) = delete;
};

class ConnectSimulatorTest : public sui::test::TempHomeTest {
protected:
    static int OnItem(void* self, DWORD id, void*) {
        if (id == 38) {
            ++static_cast<ConnectSimulatorTest*>(self)->testCaseItems;
        }
        return 1;
    }

    void SetUp() override {
        ui::test::EnsureApp();
        dispatcher = CUDSDispatcher::GetInstance();
        // The record defaults the program sets at its start (every resource free): the
        // Connection page's button rules read them.
        uds.InitRecordDefaults();
        sim::RegisterFamilyModels(target);
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        if (openUnit) {
            // The unit layer too, as the program opens it: the link's check of a quiet unit
            // answers, and a long wait is not cut by a link found lost.
            ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
        }
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
        uds.SetUpdateCallback(&ConnectSimulatorTest::OnItem, this);
    }

    void TearDown() override {
        page.reset();
        dispatcher->UnbindCallback(&uds);
        uds.SetLink(nullptr);
        connection.reset();
        CUDSDispatcher::DestroyInstance();
        ui::test::ClearModalAnswers();
    }

    void SetSimulatorTestCase(const TestCase& record) {
        target.WithModel<sim::TestcaseModel>(kTestcaseOpcode, [&](sim::TestcaseModel& model) {
            model.Record(38).assign(record.begin(), record.end());
        });
    }
    TestCase SimulatorTestCase() {
        TestCase record{};
        target.WithModel<sim::TestcaseModel>(kTestcaseOpcode, [&](sim::TestcaseModel& model) {
            const std::vector<BYTE>& held = model.Record(38);
            std::copy_n(held.begin(), std::min(held.size(), record.size()), record.begin());
        });
        return record;
    }
    static TestTypeCode TypeIn(const TestCase& r, int test) {
        TestTypeCode code = 0;
        std::memcpy(&code, r.data() + (test == 0 ? 4 : 21), 4);
        return code;
    }
    CConnectDlg& MakePage() {
        page = std::make_unique<CConnectDlg>(&main, main, &uds);
        page->SetMessageRunner([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        return *page;
    }

    // An STM-1 wizard in SDH wording, the target's AU-4 multiplex in AU-4 mode, its first step
    // open.
    CConnectDlg& StartStm1Au4Wizard() {
        SetSimulatorTestCase(MakeTestCase(0, 0));
        std::array<BYTE, 167> au4Record{};
        const DWORD au4Size = 167;
        std::memcpy(au4Record.data(), &au4Size, 4);
        au4Record[8] = 1;
        EXPECT_EQ(
            uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(*au4Record.data())), 1);
        uds.SetNamingMode(1);
        CConnectDlg& p = MakePage();
        p.SendEvent(1064, DISPID_CLICK);
        return p;
    }
    // Presses a button of the wizard's current step.
    void Press(int id) {
        auto* step = dynamic_cast<setup::CStandInStep*>(page->CurrentStep());
        ASSERT_NE(step, nullptr);
        step->SendEvent(id, DISPID_CLICK);
    }

    bool openUnit = false;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
    FakeMainWindow main;
    std::unique_ptr<CConnectDlg> page;
    std::vector<std::string> messages;
    std::atomic<int> testCaseItems{0};
};

TEST_F(ConnectSimulatorTest, StartStopAndClearReachTheSimulatorsTestCase) {
    SetSimulatorTestCase(MakeTestCase(1, 2));
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.TestType(0), 1);
    ASSERT_EQ(p.TestType(1), 2);

    p.Button(CConnectDlg::IDC_START1).SetValue(1); // the click's flip
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    EXPECT_EQ(SimulatorTestCase()[16], 1);
    EXPECT_EQ(SimulatorTestCase()[33], 0);

    p.Button(CConnectDlg::IDC_START1).SetValue(0);
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    EXPECT_EQ(SimulatorTestCase()[16], 0);

    p.SendEvent(CConnectDlg::IDC_CLEAR2, DISPID_CLICK);
    EXPECT_EQ(TypeIn(SimulatorTestCase(), 1), 0);
    EXPECT_EQ(TypeIn(SimulatorTestCase(), 0), 1);
    EXPECT_EQ(p.TestType(1), 0);
    EXPECT_EQ(p.TestPath(1), diagram::kNoPath);
}

// The simulator keeps each test's start time and running state as a unit does; with its clock
// moved by a minute, the pushed test case carries the minute and the page shows it.
TEST_F(ConnectSimulatorTest, TheUnitsTestClockRunsAndThePageShowsIt) {
    std::atomic<std::uint64_t> unitMs{5000};
    DWORD clockAtStart = 0;
    target.WithModel<sim::TestcaseModel>(kTestcaseOpcode, [&](sim::TestcaseModel& model) {
        model.nowMs = [&unitMs] { return unitMs.load(); };
        clockAtStart = model.targetSeconds();
    });
    ASSERT_GE(clockAtStart, 1'700'000'000u) << "the unit's clock reading";
    SetSimulatorTestCase(MakeTestCase(1, 0));
    CConnectDlg& p = MakePage();
    p.Button(CConnectDlg::IDC_START1).SetValue(1); // the click's flip
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    const TestCase started = SimulatorTestCase();
    ASSERT_EQ(started[16], 1);
    DWORD startTime = 0;
    std::memcpy(&startTime, started.data() + 48, 4);
    EXPECT_GE(startTime, clockAtStart);
    EXPECT_LT(startTime, clockAtStart + 60);

    unitMs += 60000;
    // The simulator pushes the test case with its results (once a second in the process).
    ASSERT_TRUE(target.PushPeriodic());
    TEST_CASE_CONFIG cached{};
    EXPECT_TRUE(Eventually([&] {
        uds.GetTestCaseConfig(cached);
        return cached.test1TimeMs == 60000;
    }));
    p.OnTargetEvent(38, nullptr);
    EXPECT_EQ(p.TimerText(0), "0d:00:01:00");
    char expected[TimeStampValue::kTextSize + 8] = {};
    uds.GetTargetClock()->FormatText(startTime, expected);
    EXPECT_EQ(p.GetDlgItemText(CConnectDlg::IDC_START_TIME1), expected);
    EXPECT_NE(p.GetDlgItemText(CConnectDlg::IDC_START_TIME1), "00-00-00 00:00:00");

    // Stopped after five more seconds, the test keeps its time and start while the clock runs.
    unitMs += 5000;
    p.Button(CConnectDlg::IDC_START1).SetValue(0);
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    unitMs += 60000;
    target.WithModel<sim::TestcaseModel>(kTestcaseOpcode, [&](sim::TestcaseModel& model) {
        EXPECT_TRUE(model.Periodic().empty()) << "nothing runs, nothing is pushed";
    });
    const TestCase stopped = SimulatorTestCase();
    EXPECT_EQ(stopped[16], 0);
    std::uint64_t elapsed = 0;
    std::memcpy(&elapsed, stopped.data() + 8, 8);
    EXPECT_EQ(elapsed, 65000u);
    EXPECT_EQ(std::memcmp(stopped.data() + 48, &startTime, 4), 0);
}

// The host's clock sets the unit's (it counts UTC, as the host's does); a test started on a unit
// in another zone shows the host's time of the start in the zone chosen, on the page and in the
// report: the unit's zone ("Test-Gear") and UTC.
TEST_F(ConnectSimulatorTest, AStartTimeShowsTheHostsTimeInTheZoneChosen) {
    const ScopedReportWriter writer;
    uds.InitRecordDefaults();
    // 2026-12-29 17:55:58 UTC on the host's clock, at the start-up and at the start.
    constexpr std::int64_t kHostTime = 1798566958;
    const platform::ScopedWallClock hostClock([] { return kHostTime; });
    // The unit's clock stands still, so the start is stamped at the time it was set to.
    target.WithModel<sim::RtsModel>(CRTSOpcode::kOpcode, [](sim::RtsModel& model) {
        model.SetClock([] { return std::uint64_t{0}; });
    });
    REAL_TIME unitClock{};
    ASSERT_EQ(uds.GetRealTime(unitClock, 1), 1);
    const auto zone = static_cast<std::int16_t>(unitClock.zoneOffset);
    ASSERT_EQ(zone + unitClock.dstOffset, -240) << "the practice unit keeps New York's summer time";
    // As the program's start-up sets it: the time alone.
    ASSERT_EQ(uds.SetTargetTime(static_cast<DWORD>(platform::WallClockSeconds()), zone,
                                unitClock.dstOffset, 1),
              1);

    SetSimulatorTestCase(MakeTestCase(1, 0));
    CConnectDlg& p = MakePage();
    p.Button(CConnectDlg::IDC_START1).SetValue(1); // the click's flip
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    ASSERT_EQ(SimulatorTestCase()[16], 1);

    const std::string report = m_home.Path() + "/start-time.prn";
    auto reportStart = [&] {
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::Logger;
        request.path = report.c_str();
        EXPECT_EQ(uds.SaveReport(request), 1);
        std::ifstream file(report);
        std::string line;
        while (std::getline(file, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
                line.pop_back();
            }
            // The label, then the time (17 characters) at the end of the line.
            if (line.find("Test Started at:") != std::string::npos && line.size() >= 17) {
                return line.substr(line.size() - 17);
            }
        }
        return std::string("no start line");
    };
    TimeStampValue* clock = uds.GetTargetClock();
    ASSERT_NE(clock, nullptr);
    struct Case {
        const char* zone;
        bool followsUnit;
        int zoneOffset;
        int dstOffset;
        const char* shown;
    };
    const Case cases[] = {
        // "Test-Gear": the unit's zone and daylight saving, as the unit's clock record gives them.
        {"Test-Gear", true, zone, unitClock.dstOffset, "26-12-29 13:55:58"},
        {"UTC (GMT)", false, 0, 0, "26-12-29 17:55:58"},
        // "Remote SUI" on a host of the unit's standard zone in its winter: the host's hour.
        {"Remote SUI", false, zone, 0, "26-12-29 12:55:58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // As the settings tab applies the choice.
        clock->SetFollowsUnit(c.followsUnit);
        ASSERT_TRUE(clock->SetZoneOffset(c.zoneOffset));
        ASSERT_TRUE(clock->SetDstOffset(c.dstOffset));
        p.OnTargetEvent(38, nullptr);
        EXPECT_EQ(p.GetDlgItemText(CConnectDlg::IDC_START_TIME1), c.shown);
        EXPECT_EQ(reportStart(), c.shown);
    }
}

// A unit names its tests from the start: the page and the status line show the names it holds.
TEST_F(ConnectSimulatorTest, TheUnitsTestNamesReachThePage) {
    TestCase held = SimulatorTestCase();
    EXPECT_STREQ(reinterpret_cast<const char*>(held.data() + 56), "Test 1");
    EXPECT_STREQ(reinterpret_cast<const char*>(held.data() + 77), "Test 2");
    const TestTypeCode types[2] = {10, 1};
    std::memcpy(held.data() + 4, &types[0], 4);
    std::memcpy(held.data() + 21, &types[1], 4);
    SetSimulatorTestCase(held);
    CConnectDlg& p = MakePage();
    EXPECT_EQ(p.Control<CTvkStatic>(CConnectDlg::IDC_NAME1).GetCaption(), "Test 1");
    EXPECT_EQ(p.Control<CTvkStatic>(CConnectDlg::IDC_NAME2).GetCaption(), "Test 2");
    // A start keeps the names the unit holds.
    p.Button(CConnectDlg::IDC_START2).SetValue(1);
    p.SendEvent(CConnectDlg::IDC_START2, DISPID_CLICK);
    EXPECT_STREQ(reinterpret_cast<const char*>(SimulatorTestCase().data() + 77), "Test 2");
}

// A cleared test goes back to its default name on the unit, as the data layer names it offline:
// the page shows the default name, and the next test built in its place takes that name, not the
// cleared test's.
TEST_F(ConnectSimulatorTest, AClearedTestTakesItsDefaultNameAndTheNextTestTakesThatName) {
    TestCase held = SimulatorTestCase();
    const TestTypeCode types[2] = {10, 1};
    std::memcpy(held.data() + 4, &types[0], 4);
    std::memcpy(held.data() + 21, &types[1], 4);
    std::fill_n(held.begin() + 77, 21, 0);
    std::memcpy(held.data() + 77, "Alpha", 5);
    SetSimulatorTestCase(held);
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.Control<CTvkStatic>(CConnectDlg::IDC_NAME2).GetCaption(), "Alpha");

    p.SendEvent(CConnectDlg::IDC_CLEAR2, DISPID_CLICK);
    const TestCase cleared = SimulatorTestCase();
    EXPECT_EQ(TypeIn(cleared, 1), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(cleared.data() + 77), "Test 2");
    EXPECT_STREQ(reinterpret_cast<const char*>(cleared.data() + 56), "Test 1");
    TEST_CASE_CONFIG cached{};
    ASSERT_TRUE(Eventually([&] {
        uds.GetTestCaseConfig(cached);
        return std::string(reinterpret_cast<const char*>(&cached) + 77) == "Test 2";
    }));
    p.OnTargetEvent(38, nullptr);
    EXPECT_EQ(p.Control<CTvkStatic>(CConnectDlg::IDC_NAME2).GetCaption(), "Test 2");

    // A DS1 test built with the wizard fills Test 2 under the name the unit now holds.
    p.SendEvent(1056, DISPID_CLICK);
    EXPECT_EQ(p.GetPendingTestName(), "Test 2");
    p.WizardNext(0);
    ASSERT_EQ(TypeIn(SimulatorTestCase(), 1), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(SimulatorTestCase().data() + 77), "Test 2");
}

TEST_F(ConnectSimulatorTest, ARefusedStartPutsTheButtonBack) {
    SetSimulatorTestCase(MakeTestCase(1, 0));
    CConnectDlg& p = MakePage();
    target.WithModel<sim::TestcaseModel>(kTestcaseOpcode,
                                         [](sim::TestcaseModel& model) { model.replyStatus = 8; });
    p.Button(CConnectDlg::IDC_START1).SetValue(1);
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    EXPECT_EQ(p.Button(CConnectDlg::IDC_START1).GetValue(), 0);
    EXPECT_EQ(SimulatorTestCase()[16], 0);
}

// A clear the unit does not take leaves the test where it is, on the unit and on the page, with
// no word from the page; a refused power release is told by the data layer alone.
TEST_F(ConnectSimulatorTest, AClearTheUnitRefusesKeepsTheTestWithoutAWordFromThePage) {
    for (const BYTE refusal : {BYTE{8}, BYTE{15}}) {
        messages.clear();
        SetSimulatorTestCase(MakeTestCase(1, 2));
        target.WithModel<sim::TestcaseModel>(
            kTestcaseOpcode, [](sim::TestcaseModel& model) { model.replyStatus = 1; });
        CConnectDlg& p = MakePage();
        ASSERT_EQ(p.TestType(1), 2);
        target.WithModel<sim::TestcaseModel>(
            kTestcaseOpcode, [refusal](sim::TestcaseModel& model) { model.replyStatus = refusal; });
        p.SendEvent(CConnectDlg::IDC_CLEAR2, DISPID_CLICK);
        EXPECT_EQ(TypeIn(SimulatorTestCase(), 1), 2) << "status " << int{refusal};
        EXPECT_EQ(p.TestType(1), 2) << "status " << int{refusal};
        EXPECT_NE(p.TestPath(1), diagram::kNoPath) << "status " << int{refusal};
        EXPECT_TRUE(messages.empty()) << "status " << int{refusal};
    }
}

// A unit that answers a clear with a test case still holding the test did not take it: the page
// keeps the test, as for a refused clear, and says nothing of its own.
TEST_F(ConnectSimulatorTest, AClearAnsweredWithTheTestStillInForceKeepsTheTest) {
    SetSimulatorTestCase(MakeTestCase(1, 2));
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.TestType(1), 2);
    target.WithModel<sim::TestcaseModel>(kTestcaseOpcode, [](sim::TestcaseModel& model) {
        std::vector<BYTE> wire = model.Record(38);
        records::SwapRecord(records::DescOf<TEST_CASE_CONFIG>(), wire.data(), wire.size(),
                            records::Direction::ToWire);
        model.caseInForce = wire;
    });
    p.SendEvent(CConnectDlg::IDC_CLEAR2, DISPID_CLICK);
    EXPECT_EQ(p.TestType(1), 2);
    EXPECT_NE(p.TestPath(1), diagram::kNoPath);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConnectSimulatorTest, ATestCaseChangedOnTheSimulatorRedrawsThePath) {
    SetSimulatorTestCase(MakeTestCase(0, 0));
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.TestsInUse(), 0);
    SetSimulatorTestCase(MakeTestCase(2, 0));
    ASSERT_TRUE(target.SendFrom<sim::TestcaseModel>(kTestcaseOpcode, [](sim::TestcaseModel& m) {
        return std::vector<sim::ModelOut>{m.Event(0, 38)};
    }));
    ASSERT_TRUE(Eventually([&] { return testCaseItems.load() > 0; }));
    p.OnTargetEvent(38, nullptr);
    EXPECT_EQ(p.TestType(0), 2);
    EXPECT_TRUE(p.SlotButton(diagram::kSlotDs3E3).GetDown());
    EXPECT_TRUE(p.SlotButton(diagram::kSlotDs3E3Analyzer).GetDown());
}

TEST_F(ConnectSimulatorTest, AWizardFinishedThroughStandInsLeavesTheSimulatorHoldingTheTest) {
    CConnectDlg& p = StartStm1Au4Wizard();
    const auto press = [&](int id) { Press(id); };
    press(setup::CStandInStep::IDC_NEXT); // STM-1 interface
    press(setup::CStandInStep::IDC_NEXT); // choice step 5
    press(setup::CStandInStep::IDC_NEXT); // AU-4 multiplex
    press(setup::CStandInStep::IDC_NEXT); // choice step 17
    {
        auto* step = dynamic_cast<setup::CStandInStep*>(p.CurrentStep());
        ASSERT_NE(step, nullptr);
        ASSERT_EQ(step->Arguments().values[0], 17) << "AU-4 staged " << p.Staged().Byte(7, 5, 8);
    }
    p.SetCurrentStep(7); // the user picks VC-12 and finishes here

    std::vector<DWORD> opcodes;
    target.SetJournal([&](const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>&) {
        // The event logger follows the new test case on its own (opcode 21).
        if (request.header.opc_n == kLoggerOpcode) {
            return;
        }
        if (opcodes.empty() || opcodes.back() != request.header.opc_n) {
            opcodes.push_back(request.header.opc_n);
        }
    });
    press(setup::CStandInStep::IDC_FINISH);
    target.SetJournal(nullptr);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(TypeIn(SimulatorTestCase(), 0), 98);
    EXPECT_EQ(p.TestType(0), 98);
    EXPECT_TRUE(p.SlotButton(diagram::kSlotTributary).GetDown());

    // The test case first, then the interface, the AU-4 multiplex and the VC-12 multiplex, each
    // with its "all fields" code.
    ASSERT_EQ(opcodes.size(), 4u) << ::testing::PrintToString(opcodes);
    EXPECT_EQ(opcodes[0], kTestcaseOpcode);
    const auto held = [&](DWORD opcode, WORD structId) {
        std::vector<BYTE> record;
        target.WithModel<sim::RecordFamilyModel>(
            opcode, [&](sim::RecordFamilyModel& model) { record = model.Record(structId); });
        return record;
    };
    const std::vector<BYTE> stm1 = held(opcodes[1], 89);
    ASSERT_GE(stm1.size(), 5u);
    EXPECT_EQ(stm1[4], 15);
    const std::vector<BYTE> au4 = held(opcodes[2], 94);
    ASSERT_GE(au4.size(), 9u);
    DWORD code = 0;
    std::memcpy(&code, au4.data() + 4, 4);
    EXPECT_EQ(code, 255u);
    EXPECT_EQ(au4[8], 1);
    const std::vector<BYTE> vc12 = held(opcodes[3], 92);
    ASSERT_GE(vc12.size(), 5u);
    EXPECT_EQ(vc12[4], 127);
}

TEST_F(ConnectSimulatorTest, ATestCaseAnswerOfEightMarksNoPath) {
    SetSimulatorTestCase(MakeTestCase(0, 0));
    CConnectDlg& p = MakePage();
    p.SendEvent(1056, DISPID_CLICK);
    target.WithModel<sim::TestcaseModel>(kTestcaseOpcode,
                                         [](sim::TestcaseModel& model) { model.replyStatus = 8; });
    p.WizardNext(0);
    EXPECT_EQ(p.TestType(0), 0);
    EXPECT_TRUE(p.TestPath(0) == diagram::kNoPath);
    EXPECT_FALSE(p.SlotButton(diagram::kSlotDs1E1).GetDown());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "\n\n The test could not be set up.");
}

} // namespace connect_simulator_test

namespace connect_simulator_test {

constexpr DWORD kStmConnectorOpcode = 37;

TEST_F(ConnectSimulatorTest, ALayerTheTargetRefusesIsNamedAndTheOthersAreStillWritten) {
    CConnectDlg& p = StartStm1Au4Wizard();
    const auto press = [&](int id) { Press(id); };
    for (int i = 0; i < 4; ++i) {
        press(setup::CStandInStep::IDC_NEXT); // to choice step 17
    }
    p.SetCurrentStep(7);
    target.WithModel<sim::RecordFamilyModel>(
        kStmConnectorOpcode, [](sim::RecordFamilyModel& model) { model.replyStatus = 8; });
    press(setup::CStandInStep::IDC_FINISH);
    EXPECT_EQ(TypeIn(SimulatorTestCase(), 0), 98);
    EXPECT_EQ(p.TestType(0), 98);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "\n\n The target refused the setup of: STM-1 interface.");
}

constexpr DWORD kConnectorActivityOpcode = 18;

TEST_F(ConnectSimulatorTest, TheActivityRecordSetsTheAlarmLightsAndTheClockText) {
    SetSimulatorTestCase(MakeTestCase(0, 0));
    CConnectDlg& p = MakePage();
    const DWORD stamp = 1'700'000'000;
    target.WithModel<sim::RecordFamilyModel>(
        kConnectorActivityOpcode, [&](sim::RecordFamilyModel& model) {
            std::vector<BYTE>& record = model.Record(39);
            // Alarm indicators: 0 off, 1 on, 2 unavailable.
            const std::pair<std::size_t, BYTE> alarms[] = {{16, 1}, {17, 2}, {20, 0},
                                                           {21, 1}, {22, 1}, {23, 0}};
            for (const auto& [offset, value] : alarms) {
                record[offset] = value;
            }
            std::memcpy(record.data() + 24, &stamp, 4);
        });
    CONNECTOR_ACTIVITY activity{};
    ASSERT_EQ(uds.GetConnectorActivity(activity, 1), 1);
    p.OnTargetEvent(39, nullptr);
    // Test 1's history is byte 22 and its current state byte 20; Test 2's bytes 23 and 21.
    const std::pair<int, long> lights[] = {{2410, 1}, {2411, 0}, {2414, 1},
                                           {2415, 0}, {2412, 0}, {2413, 1}};
    for (const auto& [id, value] : lights) {
        EXPECT_EQ(p.Button(id).GetValue(), value) << id;
    }
    char expected[TimeStampValue::kTextSize] = {};
    ASSERT_NE(uds.GetTargetClock(), nullptr);
    uds.GetTargetClock()->FormatZonedText(stamp, expected);
    EXPECT_FALSE(p.ClockText().empty());
    EXPECT_EQ(p.ClockText(), expected);
}

// A DS1 Test 1 (Test 2 unused) receives a bit error: the unit marks Test 1's history, and the
// page lights Test 1's history lamp, not Test 2's, also after Test 1 is stopped and cleared.
TEST_F(ConnectSimulatorTest, ATestsAlarmHistoryLightsItsOwnHistoryLamp) {
    SetSimulatorTestCase(MakeTestCase(1, 0));
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.TestType(0), 1);
    p.Button(CConnectDlg::IDC_START1).SetValue(1); // the click's flip
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    ASSERT_EQ(SimulatorTestCase()[16], 1);

    DS1_GENERATOR_CONFIG generator{};
    ASSERT_EQ(uds.GetDS1GeneratorConfig(generator, 1), 1);
    generator.manualInjection = 1;
    generator.manualErrorType = 0; // bit error
    generator.manualErrorAmount = 2;
    generator.changedMask = 0x180;
    ASSERT_EQ(uds.SetDS1GeneratorConfig(generator), 1);

    const auto lampsAfterActivity = [&] {
        CONNECTOR_ACTIVITY activity{};
        EXPECT_EQ(uds.GetConnectorActivity(activity, 1), 1);
        p.OnTargetEvent(39, nullptr);
        return std::pair<long, long>{p.Button(2414).GetValue(), p.Button(2412).GetValue()};
    };
    EXPECT_EQ(lampsAfterActivity(), (std::pair<long, long>{1, 0})) << "Test 1's, Test 2's H";

    p.Button(CConnectDlg::IDC_START1).SetValue(0);
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    ASSERT_EQ(SimulatorTestCase()[16], 0);
    EXPECT_EQ(lampsAfterActivity().second, 0) << "Test 2's H after Stop";

    p.SendEvent(CConnectDlg::IDC_CLEAR1, DISPID_CLICK);
    ASSERT_EQ(TypeIn(SimulatorTestCase(), 0), 0);
    EXPECT_EQ(lampsAfterActivity().second, 0) << "Test 2's H after Test 1 is cleared";
}

// A 10/100 link test (port 1) with its port's link up at 100 Mbit/s: the page lights port 1's
// LINK lamp from the unit's activity record and leaves port 2's dark; without the test both
// are dark.
TEST_F(ConnectSimulatorTest, AnEthernetTestsPortWithItsLinkUpLightsItsLinkLamp) {
    SetSimulatorTestCase(MakeTestCase(61, 0));
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.TestType(0), 61);
    p.Button(CConnectDlg::IDC_START1).SetValue(1); // the click's flip
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    ASSERT_EQ(SimulatorTestCase()[16], 1);
    INTERFACE_SETUP setup{};
    ASSERT_EQ(uds.GetInterfaceSetup(setup), 1);
    setup.Speed1 = 100;
    setup.Speed2 = 1000;
    ASSERT_EQ(uds.SetInterfaceSetup(setup), 1);

    const auto lampsAfterActivity = [&] {
        CONNECTOR_ACTIVITY activity{};
        EXPECT_EQ(uds.GetConnectorActivity(activity, 1), 1);
        p.OnTargetEvent(39, nullptr);
        return std::pair<long, long>{p.Button(1050).GetValue(), p.Button(1081).GetValue()};
    };
    EXPECT_EQ(lampsAfterActivity(), (std::pair<long, long>{1, 0})) << "port 1's, port 2's LINK";

    p.Button(CConnectDlg::IDC_START1).SetValue(0);
    p.SendEvent(CConnectDlg::IDC_START1, DISPID_CLICK);
    p.SendEvent(CConnectDlg::IDC_CLEAR1, DISPID_CLICK);
    ASSERT_EQ(TypeIn(SimulatorTestCase(), 0), 0);
    EXPECT_EQ(lampsAfterActivity(), (std::pair<long, long>{0, 0})) << "no test uses a port";
}

} // namespace connect_simulator_test

namespace connect_simulator_test {

// The page over a link opened whole, unit layer and session, on a clock five times as fast.
class ConnectSimulatorWholeLinkTest : public ConnectSimulatorTest {
protected:
    ConnectSimulatorWholeLinkTest() : m_fast(std::make_shared<platform::ScaledClock>(5.0)) {
        openUnit = true;
    }
    platform::ScopedClock m_fast;
};

// A test-case write whose reply is lost on the way back was applied by the unit: the page reads
// the unit's test case back and draws the test it holds, without a refusal.
TEST_F(ConnectSimulatorWholeLinkTest, ATestCaseWriteWhoseReplyIsLostDrawsTheTestTheUnitHolds) {
    SetSimulatorTestCase(MakeTestCase(0, 0));
    CConnectDlg& p = MakePage();
    p.SendEvent(1056, DISPID_CLICK);
    std::vector<std::size_t> testCaseRequests; // their sizes: a read carries 5 bytes
    target.SetJournal([&](const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>&) {
        if (request.header.opc_n == kTestcaseOpcode) {
            testCaseRequests.push_back(request.payload.size());
        }
    });
    // The page reads the test case, writes it and reads it back: the write's reply is lost.
    target.HoldRepliesAfter(1, 1);
    p.WizardNext(0);
    target.SetJournal(nullptr);
    target.ReleaseHeld();
    ASSERT_EQ(testCaseRequests.size(), 3u);
    EXPECT_EQ(std::count_if(testCaseRequests.begin(), testCaseRequests.end(),
                            [](std::size_t size) { return size > 5; }),
              1)
        << "the write was sent once";
    const TestTypeCode held = TypeIn(SimulatorTestCase(), 0);
    ASSERT_NE(held, 0) << "the unit applied the write";
    EXPECT_EQ(p.TestType(0), held);
    EXPECT_FALSE(p.TestPath(0) == diagram::kNoPath);
    EXPECT_TRUE(p.SlotButton(diagram::kSlotDs1E1).GetDown());
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.back());
}

// A test-case write that the unit answered 1 holds although the read-back's reply is lost.
TEST_F(ConnectSimulatorWholeLinkTest, AConfirmedTestCaseWriteHoldsWhenItsReadBackIsLost) {
    SetSimulatorTestCase(MakeTestCase(0, 0));
    CConnectDlg& p = MakePage();
    p.SendEvent(1056, DISPID_CLICK);
    std::vector<std::size_t> testCaseRequests; // their sizes: a read carries 5 bytes
    target.SetJournal([&](const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>&) {
        if (request.header.opc_n == kTestcaseOpcode) {
            testCaseRequests.push_back(request.payload.size());
        }
    });
    // The page reads the test case, writes it and reads it back: the read-back's reply is lost.
    target.HoldRepliesAfter(2, 1);
    p.WizardNext(0);
    target.SetJournal(nullptr);
    target.ReleaseHeld();
    ASSERT_EQ(testCaseRequests.size(), 3u);
    const TestTypeCode held = TypeIn(SimulatorTestCase(), 0);
    ASSERT_NE(held, 0) << "the unit applied the write";
    EXPECT_EQ(p.TestType(0), held);
    EXPECT_FALSE(p.TestPath(0) == diagram::kNoPath);
    EXPECT_TRUE(p.SlotButton(diagram::kSlotDs1E1).GetDown());
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.back());
}

// A DS3 Test 2 built beside a DS1 Test 1 on a lossy link: the write's reply and the read-back's
// reply are both lost. The unit applied the write; the page asks the test case again and draws
// the test the unit holds, with no refusal.
TEST_F(ConnectSimulatorWholeLinkTest, ATestTwoWhoseWriteAndReadBackRepliesAreLostIsDrawn) {
    SetSimulatorTestCase(MakeTestCase(1, 0));
    CConnectDlg& p = MakePage();
    ASSERT_EQ(p.TestType(0), 1);
    p.SendEvent(1059, DISPID_CLICK);           // DS3/E3
    std::vector<std::size_t> testCaseRequests; // their sizes: a read carries 5 bytes
    target.SetJournal([&](const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>&) {
        if (request.header.opc_n == kTestcaseOpcode) {
            testCaseRequests.push_back(request.payload.size());
        }
    });
    // The page reads the test case, writes it and reads it back: the replies to the write and to
    // the first read-back are lost.
    target.HoldRepliesAfter(1, 2);
    p.WizardNext(1);
    target.SetJournal(nullptr);
    target.ReleaseHeld();
    EXPECT_EQ(std::count_if(testCaseRequests.begin(), testCaseRequests.end(),
                            [](std::size_t size) { return size > 5; }),
              1)
        << "the write was sent once";
    const TestTypeCode held = TypeIn(SimulatorTestCase(), 1);
    ASSERT_NE(held, 0) << "the unit applied the write";
    EXPECT_EQ(p.TestType(1), held);
    EXPECT_FALSE(p.TestPath(1) == diagram::kNoPath);
    EXPECT_TRUE(p.SlotButton(diagram::kSlotDs3E3).GetDown());
    EXPECT_EQ(p.SlotButton(diagram::kSlotDs3E3).GetPathTag(), 2) << "Test 2's path";
    EXPECT_TRUE(p.SlotButton(diagram::kSlotDs3E3Analyzer).GetDown());
    EXPECT_EQ(p.TestType(0), 1) << "Test 1 stays";
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.back());
}

} // namespace connect_simulator_test
