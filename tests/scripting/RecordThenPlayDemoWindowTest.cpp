// Record then play in the program's demo window: the start-up of the program (its page, panel and
// script registrations, the application object and its macro object, the data layer offline),
// every page reached through the window's selectors and tabs by clicks at screen positions. The
// script recorded from the script tab while the operator sets up Test 2 on the Connection page
// and runs Test 1's round-trip delay measurement is the reviewed golden script; played on a fresh
// demo data layer, by the tab of a new demo window and by the headless player, it writes the
// records the clicks wrote.

#include "src/scripting/TabScript.h"

#include "platform/base/ReportPrintDevice.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/PageClasses.h"
#include "src/app/PageConfig.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/UdsTypes.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/program/ProgramMain.h"
#include "src/scripting/ScriptPages.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupSteps.h"
#include "src/system/TabTools.h"
#include "src/system/ToolsTabs.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace record_then_play_demo_window_test {

namespace rtd = round_trip_delay;
using script_test_support::AnswerChooser;
using script_test_support::TestType;

constexpr int kRoundTripPanelOfTest1 = 62;

class RecordThenPlayDemoWindowTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The on-screen keyboard as a record: a real one would be a window of its own.
        ui::SetKeyboardBackend(std::make_shared<uitest::RecordingKeyboard>());
        program::RegisterProgramParts();
        realDataLayer = true;
    }
    void TearDown() override {
        SetScriptRecordTarget(nullptr, nullptr);
        ui::SetControlObserver(nullptr);
        for (int id : CTravik200Dlg::kPageIds) {
            app::RegisterPageClass(id, nullptr);
        }
        for (const auto& row : system_pages::kToolsTabs) {
            system_pages::RegisterToolsTab(row.dialogId, nullptr);
        }
        setup::UnregisterSetupSteps();
        SetReportWriterFactory(nullptr);
        SetReportPrintDeviceFactory(nullptr);
        SetFirmwareUi({});
        uds::SetProcessMessages(nullptr);
        ui::SetKeyboardBackend(nullptr);
        MainWindowFixture::TearDown();
    }

    // Clicks the window's selector of the page with that dialog id.
    void ShowPage(CTravik200Dlg& window, int dialogId) {
        for (int slot = 1; slot <= CTravik200Dlg::kPageCount; ++slot) {
            if (window.PageInSlot(slot) != nullptr &&
                window.PageInSlot(slot)->DialogId() == dialogId) {
                ASSERT_TRUE(
                    test_support::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[slot - 1]));
                Tick(100);
                ASSERT_TRUE(window.PageInSlot(slot)->IsWindowVisible()) << dialogId;
                return;
            }
        }
        FAIL() << "no selector shows page " << dialogId;
    }
    // The tools page, then its script tab, by their clicks.
    CTabScript* ShowScriptTab(CTravik200Dlg& window) {
        ShowPage(window, CTabTools::IDD);
        auto* tools = dynamic_cast<CTabTools*>(window.Page(CTravik200Dlg::kTools));
        if (tools == nullptr) {
            ADD_FAILURE() << "no tools page";
            return nullptr;
        }
        const auto& row = system_pages::kToolsTabs[0];
        EXPECT_EQ(row.dialogId, CTabScript::IDD);
        EXPECT_TRUE(test_support::ClickOnScreen(
            *tools, CTabTools::IDC_CLICK_AREAS[static_cast<std::size_t>(row.index - 1)]));
        Tick(100);
        auto* tab = dynamic_cast<CTabScript*>(tools->TabById(CTabScript::IDD));
        EXPECT_NE(tab, nullptr) << "the script tab is the program's";
        EXPECT_TRUE(tab != nullptr && tab->IsWindowVisible());
        return tab;
    }
    // The telecom page, then the sub-page that shows Test 1's round-trip delay panel.
    CzvtRoundTripDelayDlg* ShowRoundTripPanel(CTravik200Dlg& window) {
        ShowPage(window, CTelecomMainDlg::IDD);
        CTelecomMainDlg* telecom = window.TelecomPage();
        if (telecom == nullptr) {
            ADD_FAILURE() << "no telecom page";
            return nullptr;
        }
        std::string pairs;
        for (int page = 1; page <= 6; ++page) {
            CTelecomPageOneDlg* sub = telecom->SubPage(page);
            if (sub == nullptr) {
                continue;
            }
            pairs += " " + std::to_string(sub->UpperId()) + "/" + std::to_string(sub->LowerId());
            CzvtHalfPageBase* half = sub->UpperId() == kRoundTripPanelOfTest1   ? sub->UpperPanel()
                                     : sub->LowerId() == kRoundTripPanelOfTest1 ? sub->LowerPanel()
                                                                                : nullptr;
            if (half == nullptr) {
                continue;
            }
            EXPECT_TRUE(test_support::ClickOnScreen(
                *telecom, CTelecomMainDlg::kTabAreas[static_cast<std::size_t>(page - 1)]));
            Tick(100);
            auto* panel = dynamic_cast<CzvtRoundTripDelayDlg*>(half);
            EXPECT_NE(panel, nullptr);
            EXPECT_TRUE(panel != nullptr && panel->IsWindowVisible());
            return panel;
        }
        ADD_FAILURE() << "no sub-page shows the round-trip delay panel; pairs:" << pairs;
        return nullptr;
    }
    // The default layouts of a DS1 test leave the round-trip delay panel out: the operator puts
    // it in the lower half of sub-page 3 through the DS1 generator's "Panel Config." and Go.
    // Switching the measurement off refreshes the sub-pages, which gives the layout back to the
    // test case: sub-pages 1 to 3 stay Test 1's once Test 2 has a test, 4 to 6 take Test 2's.
    void PlaceRoundTripPanel(CTravik200Dlg& window) {
        ShowPage(window, CTelecomMainDlg::IDD);
        CTelecomMainDlg* telecom = window.TelecomPage();
        ASSERT_NE(telecom, nullptr);
        CTelecomPageOneDlg* sub = telecom->SubPage(telecom->CurrentPage());
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(sub->UpperId(), CzvtDS1Generator::kPanelId);
        ASSERT_TRUE(
            test_support::ClickOnScreen(*sub->UpperPanel(), ds1_generator::IDC_PANEL_CONFIG));
        CzvtPageConfig* config = telecom->PageConfigDialog();
        ASSERT_NE(config, nullptr);
        const int list = CzvtPageConfig::IDC_LOWER[2];
        const int item = script_test_support::ItemWithData(config->Control<CCustomComboBox>(list),
                                                           kRoundTripPanelOfTest1);
        ASSERT_GE(item, 0) << "the panel is offered while the measurement is on";
        ASSERT_TRUE(ui::test::SelectByUser(*config, list, item));
        ASSERT_TRUE(test_support::ClickOnScreen(*config, CzvtPageConfig::IDC_GO[2]));
        Tick(100);
        EXPECT_EQ(telecom->PageConfigDialog(), nullptr);
    }
    // The demo unit as the recording finds it: Test 1 a DS1 test whose round-trip delay
    // measurement the unit offers with every control and both modes, and reports on.
    void SetUpTheDemoUnit(CUpdateDataStruct& uds) {
        ROUND_TRIP_DELAY_CONFIG record = script_test_support::EveryRoundTripControl();
        record.enabled = 1;
        ASSERT_EQ(uds.SetRoundTripDelayConfig(record), 1);
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
                      *connect_page_test_support::MakeTestCase(1, 0).data())),
                  1);
        Tick(1000);
    }
    // From the OC-3 interface button of the diagram to a SONET test for Test 2, every action a
    // user's: the rate chosen in the choice step, Next, Finish on the OC-3 interface step.
    void SetUpASonetTestForTest2(CConnectDlg& connection) {
        ASSERT_NO_FATAL_FAILURE(script_test_support::WalkToTheOc3Step(connection));
        ASSERT_TRUE(test_support::ClickOnScreen(*connection.CurrentStep(), 1322)); // Finish
        EXPECT_EQ(connection.CurrentStep(), nullptr);
        Tick(300);
    }
    // The demo unit's answers take time on the clock (the clear of a test waits a second on the
    // GUI thread): the clock runs on beside the action.
    void WithTheClockRunning(const std::function<void()>& action) {
        std::atomic<bool> done{false};
        std::thread runner([this, &done] {
            while (!done) {
                clock->Advance(10);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        action();
        done = true;
        runner.join();
    }
    // Runs the clock until `done`, for at most `ms`.
    bool TickUntil(const std::function<bool()>& done, std::uint64_t ms) {
        for (std::uint64_t spent = 0; spent < ms && !done(); spent += 50) {
            Tick(50);
        }
        return done();
    }
};

TEST_F(RecordThenPlayDemoWindowTest,
       TheSessionRecordedInTheDemoWindowIsTheGoldenAndPlaysTheSameWrites) {
    const std::string script = CTabScript::ScriptsFolder() + "session.scp";
    script_test_support::WriteLog recordingWrites;
    Run("", [&](CTravik200Dlg& window) {
        CUpdateDataStruct& uds = *window.DataLayer();
        SetUpTheDemoUnit(uds);
        ASSERT_EQ(TestType(uds, 0), 1);
        // The panel is offered while the unit reports the measurement on; the operator places
        // it, then switches the measurement off before recording: the panel stays on its
        // sub-page while Test 1 keeps its test.
        PlaceRoundTripPanel(window);
        CzvtRoundTripDelayDlg* panel = ShowRoundTripPanel(window);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(test_support::ClickOnScreen(*panel, rtd::IDC_ENABLE));
        Tick(200);

        CTabScript* tab = ShowScriptTab(window);
        ASSERT_NE(tab, nullptr);
        recordingWrites.Watch(uds);
        AnswerChooser("session.scp");
        ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_RECORD));
        ASSERT_TRUE(tab->IsRecording());

        ShowPage(window, CConnectDlg::IDD);
        auto* connection = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        ASSERT_NE(connection, nullptr);
        SetUpASonetTestForTest2(*connection);
        ASSERT_EQ(TestType(uds, 1), 10);

        panel = ShowRoundTripPanel(window);
        ASSERT_NE(panel, nullptr);
        // Each action waits for the unit's answer, which the window hands to the panel: the
        // mode and start controls are usable once the measurement is on.
        ASSERT_TRUE(test_support::ClickOnScreen(*panel, rtd::IDC_ENABLE));
        Tick(200);
        ASSERT_TRUE(ui::test::SelectByUser(*panel, rtd::IDC_TEST_MODE, 1));
        Tick(200);
        ASSERT_TRUE(test_support::ClickOnScreen(*panel, rtd::IDC_START_STOP));
        Tick(200);
        ASSERT_TRUE(test_support::ClickOnScreen(*panel, rtd::IDC_RESET));
        Tick(200);

        ShowPage(window, CConnectDlg::IDD);
        bool cleared = false;
        WithTheClockRunning(
            [&] { cleared = test_support::ClickOnScreen(*connection, CConnectDlg::IDC_CLEAR2); });
        ASSERT_TRUE(cleared);
        Tick(200);
        EXPECT_EQ(TestType(uds, 1), 0) << "Clear of Test 2";

        tab = ShowScriptTab(window);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_STOP));
        ASSERT_TRUE(TickUntil([tab] { return !tab->IsRecording(); }, 5000));
        uds.SetWriteObserver(nullptr);
        Finish(window, IDOK);
    });
    ASSERT_TRUE(ran);

    const std::string recorded = script_test_support::ReadFile(script);
    EXPECT_EQ(recorded, script_test_support::RoundTripGolden()) << "recorded:\n" << recorded;
    const std::vector<std::string> expected = recordingWrites.Essences();
    ASSERT_EQ(script_test_support::RoundTripWrites(expected), 4)
        << ::testing::PrintToString(expected);

    // The headless player on a fresh data root.
    script_test_support::HeadlessPlay play;
    // The handlers wait for the demo unit on the clock, which runs on beside the player.
    WithTheClockRunning(
        [&] { play = script_test_support::PlayHeadless(script, m_home.Path() + "/journal.txt"); });
    ASSERT_EQ(play.status, 0) << play.output;
    EXPECT_EQ(play.Essences(), expected) << play.output;

    // The script tab of a new demo window, on its own fresh data layer.
    script_test_support::WriteLog playWrites;
    Run("", [&](CTravik200Dlg& window) {
        CUpdateDataStruct& fresh = *window.DataLayer();
        CTabScript* tab = ShowScriptTab(window);
        ASSERT_NE(tab, nullptr);
        playWrites.Watch(fresh);
        AnswerChooser("session.scp");
        ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_LOAD));
        ASSERT_EQ(tab->RowCount(), 7);
        // Without Play Tips: no Auto Pause holds the run.
        ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_PLAY_TIPS));
        ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_PLAY));
        ASSERT_TRUE(TickUntil([tab] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 60000));
        EXPECT_EQ(tab->RowCount(), 7) << "no line was refused";
        fresh.SetWriteObserver(nullptr);
        Finish(window, IDOK);
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(playWrites.Essences(), expected);
}

} // namespace record_then_play_demo_window_test
