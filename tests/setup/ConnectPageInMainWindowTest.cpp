// The program's start-up installs the Connection page: the main window makes it in its first slot.

#include "src/app/PageClasses.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupPages.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "tests/app/MainWindowTestSupport.h"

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

} // namespace connect_page_in_main_window_test
