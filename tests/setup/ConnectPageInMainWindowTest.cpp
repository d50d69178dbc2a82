// The program's start-up installs the Connection page: the main window makes it in its first slot.

#include "platform/ui/TvkControls.h"
#include "src/app/AppSettings.h"
#include "src/app/PageClasses.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupPages.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClicks.h"
#include <sstream>

namespace connect_page_in_main_window_test {

class ConnectPageInMainWindowTest : public app_test::MainWindowFixture {
protected:
    void TearDown() override {
        app::RegisterPageClass(CConnectDlg::IDD, nullptr);
        // The start-up also installed the built steps; the other page tests walk stand-ins.
        setup::UnregisterSetupSteps();
        MainWindowFixture::TearDown();
    }
};

TEST_F(ConnectPageInMainWindowTest, TheFirstPageIsTheConnectionPage) {
    RegisterSetupPages();
    bool seen = false;
    Run("", [&](CTravik200Dlg& window) {
        auto* page = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        ASSERT_NE(page, nullptr);
        seen = true;
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kConnection), nullptr);
        EXPECT_EQ(window.ChildWindow(CConnectDlg::IDD), page);
        // Its steps register with the main window and leave through the page.
        page->SendEvent(1939, DISPID_DBLCLICK);
        CDialog* bits = page->ChildDialog(264);
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(window.ChildWindow(264), bits);
        EXPECT_EQ(window.PageSwitching(), 0);
        page->CloseBitsConfigDialog();
        page->EnablePageAndSwitching(TRUE);
        EXPECT_EQ(window.ChildWindow(264), nullptr);
        EXPECT_EQ(window.PageSwitching(), 1);
    });
    EXPECT_TRUE(seen);
}

TEST_F(ConnectPageInMainWindowTest, OnlyTheTestNameDialogIsBuilt) {
    const std::vector<int> standIns = setup::StandInStepIds();
    EXPECT_EQ(std::count(standIns.begin(), standIns.end(), 396), 0);
    EXPECT_EQ(standIns.size(), setup::StepClassTable().size() - 1);
    EXPECT_EQ(setup::StepClassTable().size(), 31u);
}

// The demo keeps the test case as the page writes it: START marks the test running, and its
// timer and start time stay what the record holds, however long the clock runs.
TEST_F(ConnectPageInMainWindowTest, InTheDemoTheTestCaseKeepsWhatThePageWrote) {
    RegisterSetupPages();
    realDataLayer = true;
    Run("", [&](CTravik200Dlg& window) {
        auto* page = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        ASSERT_NE(page, nullptr);
        window.DataLayer()->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
            *connect_page_test_support::MakeTestCase(1, 0).data()));
        // The page takes the test up as from the unit's test-case item: START comes alive (a
        // greyed START ignores the tap).
        page->OnTargetEvent(38, nullptr);
        Tick(200);
        ASSERT_TRUE(page->Control<CTvkBttn>(CConnectDlg::IDC_START1).IsEnabledLook());
        EXPECT_TRUE(sui::test::NothingCovers(*page));
        const std::string startTime = page->GetDlgItemText(CConnectDlg::IDC_START_TIME1);
        const std::string timer = page->GetDlgItemText(CConnectDlg::IDC_TIMER1);
        EXPECT_EQ(startTime, "00-00-00 00:00:00");
        EXPECT_EQ(timer, "0d:00:00:00");
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, CConnectDlg::IDC_START1));
        Tick(1100);
        TEST_CASE_CONFIG testCase{};
        window.DataLayer()->GetTestCaseConfig(testCase, 0);
        EXPECT_EQ(reinterpret_cast<const BYTE*>(&testCase)[16], 1) << "the test runs";
        clock->Advance(60000);
        Tick(1500);
        EXPECT_EQ(page->GetDlgItemText(CConnectDlg::IDC_START_TIME1), startTime);
        EXPECT_EQ(page->GetDlgItemText(CConnectDlg::IDC_TIMER1), timer);
        EXPECT_EQ(page->TimerText(0), timer);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// Smart Mode "Start" in the demo: the offline imitation plays its scan to the end, and while the
// Smart Mode page is a stand-in the pages keep switching throughout.
TEST_F(ConnectPageInMainWindowTest, ADemoScanNeitherTrapsThePagesNorNeverEnds) {
    RegisterSetupPages();
    realDataLayer = true;
    Run("", [&](CTravik200Dlg& window) {
        auto* page = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Button(CConnectDlg::IDC_SMART_START).IsWindowEnabled());
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, CConnectDlg::IDC_SMART_START));
        SCAN_STATUS_INFO scan{};
        std::vector<int> states;
        for (int step = 0; step < 120; ++step) {
            Tick(250);
            window.DataLayer()->GetScanStatusInfo(scan);
            const BYTE* bytes = reinterpret_cast<const BYTE*>(&scan);
            if (states.empty() || states.back() != bytes[6]) {
                states.push_back(bytes[6]);
            }
            EXPECT_EQ(window.PageSwitching(), 1) << step;
        }
        // The high-order scan ran (2, 3), ended (1), and the alarm scan that follows it runs (5).
        EXPECT_EQ(states, (std::vector<int>{2, 3, 1, 5}));
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
        EXPECT_EQ(window.CurrentPage(), 3);
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[0]));
        EXPECT_EQ(window.CurrentPage(), 1);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The demo module is telecom only: its Connection page has no Ethernet port to build a test on,
// so a click on a port button by mouse starts no wizard and no Ethernet rate is ever offered.
TEST_F(ConnectPageInMainWindowTest, TheTelecomOnlyDemoOffersNoEthernetPort) {
    RegisterSetupPages();
    realDataLayer = true;
    Run("", [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.ModelKind(), 1);
        auto* page = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetEthernetCapabilityWords(), (std::array<std::uint32_t, 2>{0, 0}));
        for (int slot : {diagram::kSlotPort1, diagram::kSlotPort2}) {
            SCOPED_TRACE(slot);
            EXPECT_FALSE(page->SlotButton(slot).IsEnabledLook());
            EXPECT_EQ(page->GetSlotFlag(slot), 0);
            sui::test::ClickOnScreen(*page, slot == diagram::kSlotPort1 ? 1197 : 1203);
            Tick(200);
            EXPECT_EQ(page->WizardRunning(), 0);
            EXPECT_EQ(page->ChildDialog(265), nullptr);
        }
        // Whatever sends the click (a played script), an absent port starts nothing.
        page->SendEvent(1197, DISPID_CLICK);
        EXPECT_EQ(page->WizardRunning(), 0);
        EXPECT_EQ(page->ChildDialog(265), nullptr);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The naming mode is the program's setting, read at start-up: the demo window's test-path titles
// and the diagram's captions take its wording.
TEST_F(ConnectPageInMainWindowTest, TheNamingModeSettingGivesTheWordingOfTheDemoWindow) {
    RegisterSetupPages();
    realDataLayer = true;
    struct Case {
        const char* setting; // null: never set
        const char* ds1Slot;
        const char* e4Analyzer;
        const char* ds1Title;
        const char* m13Title;
    };
    // The timeslot display option starts "Sequential": one sequence of channel numbers.
    const Case cases[] = {
        {nullptr, "DS1/E1", "E4 Analyzer", "DS1 PRBS 2E23-1", "DS3-M13 DS1 #1 PRBS 2E23-1"},
        {"SDH", "1.5M/2M", "140M Analyzer", "1.5M PRBS 2E23-1", "45M-M13 1.5M #1 PRBS 2E23-1"},
        {"SONET", "DS1/E1", "E4 Analyzer", "DS1 PRBS 2E23-1", "DS3-M13 DS1 #1 PRBS 2E23-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting != nullptr ? c.setting : "not set");
        if (c.setting != nullptr) {
            const char* argv[] = {"sui-settings", "NamingMode", c.setting};
            std::ostringstream out, err;
            ASSERT_EQ(app::RunSettingsTool(3, argv, out, err), 0) << err.str();
        }
        std::vector<std::string> titles;
        Run("", [&](CTravik200Dlg& window) {
            auto* page = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->SlotButton(diagram::kSlotDs1E1).GetCaption(), c.ds1Slot);
            EXPECT_EQ(page->SlotButton(diagram::kSlotHighRate).GetCaption(), c.e4Analyzer);
            for (TestTypeCode code : {1u, 3u}) {
                window.DataLayer()->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
                    *connect_page_test_support::MakeTestCase(code, 0).data()));
                window.BuildTestStatusText(1);
                titles.push_back(window.GetDlgItemText(CTravik200Dlg::IDC_TEST1));
            }
            Finish(window, IDOK);
        });
        ASSERT_EQ(titles.size(), 2u);
        EXPECT_TRUE(titles[0].ends_with(std::string("] ") + c.ds1Title)) << titles[0];
        EXPECT_TRUE(titles[1].ends_with(std::string("] ") + c.m13Title)) << titles[1];
    }
}

} // namespace connect_page_in_main_window_test
