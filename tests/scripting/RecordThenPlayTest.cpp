// Record then play on the real pages over the offline (demo) data layer: the Connection page with
// the built setup steps, the round-trip delay panel and the script tab. A wizard walk recorded by
// clicks gives the lines that choose the new test (and the held lines of its steps); the whole
// session gives the reviewed golden script, and the script played on a fresh data layer, by the
// headless player and by the tab, writes the records the clicks wrote.

#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/base/Paths.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupFileDialog.h"
#include "src/macro/Macro.h"
#include "src/macro/values/MessageSink.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/scripting/ScriptPages.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/OpticalSteps.h"
#include "src/setup/SetupSteps.h"
#include "src/variables/handlers/MacroPlayRunner.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace record_then_play_test {

namespace rtd = round_trip_delay;
using setup::CzvtOCNRateConfig;

using script_test_support::Essences;
using script_test_support::kTestCaseId;
using script_test_support::ParseJournal;
using script_test_support::Word;
using script_test_support::Write;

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
    // Starts the wizard at the OC-3 interface button and walks to the OC-3 interface step with
    // the OC-3 rate chosen, every action a user's.
    void WalkToTheOc3Step() {
        ASSERT_TRUE(test_support::ClickOnScreen(*connection, 1064));
        auto* choice = dynamic_cast<CzvtOCNRateConfig*>(Step());
        ASSERT_NE(choice, nullptr);
        auto& box = choice->Control<CCustomComboBox>(CzvtOCNRateConfig::IDC_CHOICE);
        int oc3 = -1;
        for (int i = 0; i < box.GetCount(); ++i) {
            if (box.GetItemData(i) == 0) {
                oc3 = i;
            }
        }
        ASSERT_GE(oc3, 0);
        ASSERT_TRUE(ui::test::SelectByUser(*choice, CzvtOCNRateConfig::IDC_CHOICE, oc3));
        ASSERT_TRUE(test_support::ClickOnScreen(*choice, CzvtOCNRateConfig::IDC_NEXT));
        ASSERT_NE(dynamic_cast<setup::CzvtOCNConfig*>(Step()), nullptr);
    }
    // The button that ends the walk on the OC-3 interface step: Finish (a SONET test) or Cancel.
    void EndTheWalk(int button) {
        ASSERT_NE(Step(), nullptr);
        ASSERT_TRUE(test_support::ClickOnScreen(*Step(), button));
        EXPECT_EQ(Step(), nullptr);
        EXPECT_TRUE(messages.empty()) << messages.front();
        // The main window hands the test-case report to the page.
        connection->OnTargetEvent(kTestCaseId, nullptr);
    }
    void StartRecording(CTabScript& tab, const std::string& name) {
        AnswerChooser(name);
        ASSERT_TRUE(test_support::ClickOnScreen(tab, CTabScript::IDC_RECORD));
        ASSERT_TRUE(tab.IsRecording());
    }
    void StopRecording(CTabScript& tab) {
        ASSERT_TRUE(test_support::ClickOnScreen(tab, CTabScript::IDC_STOP));
        ASSERT_TRUE(ui::test::PumpUntil([&tab] { return !tab.IsRecording(); }, 10000));
    }
    void JournalWrites(CUpdateDataStruct& data, std::vector<Write>& into) {
        data.SetWriteObserver(
            [&into, this](std::string_view member, WORD id, std::span<const BYTE> bytes) {
                std::lock_guard guard(journalLock);
                into.push_back({std::string(member), id, {bytes.begin(), bytes.end()}});
            });
    }
    static TestTypeCode TestType(CUpdateDataStruct& data, int test) {
        std::array<BYTE, 98> record{};
        data.GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(*record.data()));
        return static_cast<TestTypeCode>(Word({record.begin(), record.end()}, test == 0 ? 4 : 21));
    }

    connect_page_test_support::FakeMainWindow mainWindow;
    std::unique_ptr<CConnectDlg> connection;
    std::vector<std::string> messages;
    std::mutex journalLock;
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
        WalkToTheOc3Step();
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
    CTabScript tab(nullptr, macro.get(), &uds);
    tab.ShowWindow(SW_SHOW);
    const auto shown = ShowRoundTripPanel();
    CzvtRoundTripDelayDlg& panel = *shown;
    ui::test::PumpEvents();

    std::vector<Write> recordingWrites;
    JournalWrites(uds, recordingWrites);
    StartRecording(tab, "session.scp");
    WalkToTheOc3Step();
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
    EXPECT_EQ(recorded, script_test_support::ReadFile(std::string(SUI_SCRIPT_GOLDEN_DIR) +
                                                      "/RoundTripScript.scp"))
        << "recorded:\n"
        << recorded;
    const std::vector<std::string> expected = Essences(recordingWrites);
    ASSERT_EQ(std::count_if(expected.begin(), expected.end(),
                            [](const std::string& e) {
                                return e.rfind("SetRoundTripDelayConfig|202:", 0) == 0;
                            }),
              4)
        << ::testing::PrintToString(expected);

    // The headless player on a fresh data root.
    const std::string journal = home->Path() + "/journal.txt";
    const std::string root = platform::FolderPath(platform::Folder::Data);
    const char* argv[] = {"sui-macroplay", "--journal",  journal.c_str(),
                          "--data-root",   root.c_str(), script.c_str()};
    std::ostringstream out;
    ASSERT_EQ(RunMacroPlay(6, argv, out), 0) << out.str();
    EXPECT_EQ(Essences(ParseJournal(script_test_support::ReadFile(journal))), expected)
        << out.str();

    // The script tab of the program on a fresh demo data layer.
    CUpdateDataStruct fresh;
    fresh.InitRecordDefaults();
    std::vector<Write> playWrites;
    JournalWrites(fresh, playWrites);
    {
        CTabScript player(nullptr, macro.get(), &fresh);
        player.ShowWindow(SW_SHOW);
        ui::test::OnNextModal([](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "session.scp");
            ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
        });
        ASSERT_TRUE(test_support::ClickOnScreen(player, CTabScript::IDC_LOAD));
        ASSERT_EQ(player.RowCount(), 7);
        ASSERT_TRUE(test_support::ClickOnScreen(player, CTabScript::IDC_PLAY_TIPS));
        ASSERT_TRUE(test_support::ClickOnScreen(player, CTabScript::IDC_PLAY));
        ASSERT_TRUE(ui::test::PumpUntil(
            [&player] { return !player.IsPlaying() && !player.HasPlayThread(); }, 20000));
        EXPECT_EQ(player.RowCount(), 7) << "no line was refused";
    }
    fresh.SetWriteObserver(nullptr);
    std::lock_guard guard(journalLock);
    EXPECT_EQ(Essences(playWrites), expected);
}

} // namespace record_then_play_test
