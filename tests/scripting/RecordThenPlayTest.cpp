// Record then play on the real pages over the offline (demo) data layer: the Connection page with
// the built setup steps, the round-trip delay panel and the script tab. A wizard walk recorded by
// clicks gives the lines that choose the new test (and the held lines of its steps); the whole
// session gives the reviewed golden script, and the script played on a fresh data layer, by the
// headless player and by the tab, writes the records the clicks wrote.

#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/ui/TestSeam.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupSteps.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace record_then_play_test {

namespace rtd = round_trip_delay;

using script_test_support::TestType;
using script_test_support::WalkToTheOc3Step;
using script_test_support::WriteLog;

class RecordThenPlayTest : public script_test_support::RecordPanelFixture {
protected:
    void SetUp() override {
        RecordPanelFixture::SetUp();
        setup::RegisterSetupSteps();
        mainWindow.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        uds.SetWriteObserver(nullptr);
        connection.reset();
        setup::UnregisterSetupSteps();
        RecordPanelFixture::TearDown();
    }
    CConnectDlg& MakeConnectionPage() {
        connection = std::make_unique<CConnectDlg>(&mainWindow, mainWindow, &uds);
        connection->SetMessageRunner([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        connection->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return *connection;
    }
    CDialog* Step() { return connection->CurrentStep(); }
    // The button that ends the walk on the OC-3 interface step: Finish (a SONET test) or Cancel.
    void EndTheWalk(int button) {
        ASSERT_NE(Step(), nullptr);
        ASSERT_TRUE(test_support::ClickOnScreen(*Step(), button));
        EXPECT_EQ(Step(), nullptr);
        EXPECT_TRUE(messages.empty()) << messages.front();
        // The main window hands the test-case report to the page.
        connection->OnTargetEvent(script_test_support::kTestCaseId, nullptr);
    }

    connect_page_test_support::FakeMainWindow mainWindow;
    std::unique_ptr<CConnectDlg> connection;
    std::vector<std::string> messages;
};

// The wizard's lines by how the walk ends and what the user set on the OC-3 step on the way.
TEST_F(RecordThenPlayTest, AWizardWalkFromTheOc3ButtonRecordsTheLinesOfTheNewTest) {
    struct Case {
        const char* name;
        std::function<void(CDialog&)> onOc3Step;
        int endButton;
        TestTypeCode test2;
        const char* recorded;
    };
    const Case cases[] = {
        {"Finish", [](CDialog&) {}, 1322, 10,
         "connection2.telecom.oc3.interface=on\r\n"
         "connection2.telecom.oc3.trafficgenerator=sonet\r\n"},
        // A setting changed on a step of the new test: held, written after the lines that
        // choose the test, for Test 2.
        {"Finish after the clock mode",
         [](CDialog& step) { ASSERT_TRUE(ui::test::SelectByUser(step, 2150, 1)); }, 1322, 10,
         "connection2.telecom.oc3.interface=on\r\n"
         "connection2.telecom.oc3.trafficgenerator=sonet\r\n"
         "connection2.telecom.oc3.interfaceconfiguration.clockmode=looptimed\r\n"},
        // Cancel drops what the walk held.
        {"Cancel after the clock mode",
         [](CDialog& step) { ASSERT_TRUE(ui::test::SelectByUser(step, 2150, 1)); }, 1330, 0, ""},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTestCase(0, 1, 0); // Test 1 a DS1 test, Test 2 free
        MakeConnectionPage();
        CTabScript tab(nullptr, macro.get(), &uds);
        tab.ShowWindow(SW_SHOW);
        const std::string name = "walk" + std::to_string(++run) + ".scp";
        StartRecording(tab, name);
        WalkToTheOc3Step(*connection);
        ASSERT_NE(Step(), nullptr);
        c.onOc3Step(*Step());
        EndTheWalk(c.endButton);
        EXPECT_EQ(TestType(uds, 0), 1);
        EXPECT_EQ(TestType(uds, 1), c.test2);
        // Stopped right after the Finish: the stop completes the test case first.
        StopRecording(tab);
        EXPECT_EQ(script_test_support::ReadFile(CTabScript::ScriptsFolder() + name), c.recorded);
        connection.reset();
    }
}

TEST_F(RecordThenPlayTest, TheRecordedSessionIsTheGoldenAndPlaysTheSameWrites) {
    SetTestCase(0, 1, 1); // Test 1 a DS1 test
    OfferEveryRoundTripControl();
    MakeConnectionPage();
    CTabScript& tab = ScriptTab();
    const auto shown = ShowRoundTripPanel();
    CzvtRoundTripDelayDlg& panel = *shown;
    ui::test::PumpEvents();

    WriteLog recordingWrites;
    recordingWrites.Watch(uds);
    StartRecording(tab, "session.scp");
    WalkToTheOc3Step(*connection);
    EndTheWalk(1322);
    ASSERT_EQ(TestType(uds, 1), 10);
    ASSERT_TRUE(test_support::ClickOnScreen(panel, rtd::IDC_ENABLE));
    ASSERT_TRUE(ui::test::SelectByUser(panel, rtd::IDC_TEST_MODE, 1));
    ASSERT_TRUE(test_support::ClickOnScreen(panel, rtd::IDC_START_STOP));
    ASSERT_TRUE(test_support::ClickOnScreen(panel, rtd::IDC_RESET));
    ASSERT_TRUE(test_support::ClickOnScreen(*connection, CConnectDlg::IDC_CLEAR2));
    StopRecording(tab);
    uds.SetWriteObserver(nullptr);
    EXPECT_EQ(TestType(uds, 1), 0) << "Clear of Test 2";

    const std::string script = CTabScript::ScriptsFolder() + "session.scp";
    const std::string recorded = script_test_support::ReadFile(script);
    EXPECT_EQ(recorded, script_test_support::RoundTripGolden()) << "recorded:\n" << recorded;
    const std::vector<std::string> expected = recordingWrites.Essences();
    ASSERT_EQ(script_test_support::RoundTripWrites(expected), 4)
        << ::testing::PrintToString(expected);

    // The headless player on a fresh data root.
    const auto play = PlayRecorded("session.scp");
    ASSERT_EQ(play.status, 0) << play.output;
    EXPECT_EQ(play.Essences(), expected) << play.output;

    // The script tab of the program on a fresh demo data layer.
    CUpdateDataStruct fresh;
    fresh.InitRecordDefaults();
    WriteLog playWrites;
    playWrites.Watch(fresh);
    {
        CTabScript player(nullptr, macro.get(), &fresh);
        player.ShowWindow(SW_SHOW);
        script_test_support::AnswerChooser("session.scp");
        ASSERT_TRUE(test_support::ClickOnScreen(player, CTabScript::IDC_LOAD));
        ASSERT_EQ(player.RowCount(), 7);
        ASSERT_TRUE(test_support::ClickOnScreen(player, CTabScript::IDC_PLAY_TIPS));
        ASSERT_TRUE(test_support::ClickOnScreen(player, CTabScript::IDC_PLAY));
        ASSERT_TRUE(ui::test::PumpUntil(
            [&player] { return !player.IsPlaying() && !player.HasPlayThread(); }, 20000));
        EXPECT_EQ(player.RowCount(), 7) << "no line was refused";
    }
    fresh.SetWriteObserver(nullptr);
    EXPECT_EQ(playWrites.Essences(), expected);
}

} // namespace record_then_play_test
