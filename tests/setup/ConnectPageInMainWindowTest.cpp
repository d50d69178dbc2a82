// The program's start-up installs the Connection page: the main window makes it in its first slot.

#include "platform/ui/TvkControls.h"
#include "src/app/AppSettings.h"
#include "src/app/PageClasses.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupPages.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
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
    const Case cases[] = {
        {nullptr, "DS1/E1", "E4 Analyzer", "DS1 PRBS 2E23-1",
         "DS3-M13 DS2 #1 - DS1 #1 PRBS 2E23-1"},
        {"SDH", "1.5M/2M", "140M Analyzer", "1.5M PRBS 2E23-1",
         "45M-M13 6.3M #1 - 1.5M #1 PRBS 2E23-1"},
        {"SONET", "DS1/E1", "E4 Analyzer", "DS1 PRBS 2E23-1",
         "DS3-M13 DS2 #1 - DS1 #1 PRBS 2E23-1"},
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
