// The start-up as the operator sees it: demo mode on a fresh machine, the quit question, Esc.

#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "tests/app/MainWindowTestSupport.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace start_up_test {

// Drives a whole run of the program per test: Run takes the command line and a body that acts on
// the live window, and hands back the exit status once the window has ended. A body ends its
// window with Finish, or through the window's own exit button. Results needed after the run are
// copied into locals of the test.
class StartUpTest : public app_test::MainWindowFixture {};

TEST_F(StartUpTest, AnEmptyCommandLineStartsTheDemoWindow) {
    ui::test::SetShotPrefix("StartUpDemo");
    const int status = Run("", [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.GetWindowText(), "TLV-200 DEMO");
        EXPECT_EQ(window.Control<CTvkStatic>(CTravik200Dlg::IDC_CAPTION).GetCaption(),
                  "TLV-200 DEMO");
        // The demo unit is of model kind 1: five pages, the sixth selector hidden.
        EXPECT_EQ(window.PageCount(), 5);
        int shown = 0;
        // Counts the selectors whose visible style is set; the sum has to equal the page count of
        // 5.
        for (int id : CTravik200Dlg::IDC_SELECTORS) {
            shown += window.GetDlgItem(id)->HasVisibleStyle() ? 1 : 0;
        }
        EXPECT_EQ(shown, 5);
        EXPECT_EQ(window.CurrentPage(), 1);
        // A null page leaves the body here, before the dereferences below and before Finish.
        ASSERT_NE(window.PageInSlot(1), nullptr);
        EXPECT_EQ(window.PageInSlot(1)->DialogId(), 136);
        EXPECT_TRUE(window.PageInSlot(1)->IsWindowVisible());
        EXPECT_EQ(window.Control<CTvkBttn>(CTravik200Dlg::IDC_QUIT).GetCaption(), "Exit");
        EXPECT_TRUE(window.GetDlgItem(CTravik200Dlg::IDC_MINIMIZE)->HasVisibleStyle());
        EXPECT_EQ(window.Offline(), 1);
        EXPECT_FALSE(app->UseLocalKeyboard());
        // The fake data layer's counters show that the demo sets no clock, opens nothing and takes
        // its defaults exactly once.
        EXPECT_EQ(fake->clockSets, 0);
        EXPECT_EQ(fake->opens, 0);
        EXPECT_EQ(fake->defaults, 1);
        EXPECT_EQ(fake->moduleBlock[6], 1); // the demo block went to the data layer
        if (!ui::test::ShotsDir().empty()) {
            ui::test::SaveShot(window.Widget(), "main-window");
        }
        // Switching pages.
        EXPECT_TRUE(ui::test::Click(window, CTravik200Dlg::IDC_SELECTORS[2]));
        EXPECT_EQ(window.CurrentPage(), 3);
        EXPECT_EQ(window.PageInSlot(3)->DialogId(), 104);
        EXPECT_FALSE(window.PageInSlot(1)->IsWindowVisible());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(StartUpTest, TopmostKeepsTheWindowAboveOthers) {
    bool onTop = false;
    Run("-DEMO -TOPMOST", [&](CTravik200Dlg& window) {
        onTop = window.Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(onTop);
}

TEST_F(StartUpTest, QuitAsksAndNoKeepsTheProgramRunning) {
    std::vector<std::string> questions;
    // Arms the reply to one question, so it is called before each click on the exit button. The
    // inner handler runs after this lambda has returned, hence the copy of button; questions is
    // the test's own local and can be held by reference. The cast throws if a different dialog
    // opens.
    auto answer = [&](int button) {
        ui::test::OnNextModal([&questions, button](CDialog& dialog) {
            auto& box = dynamic_cast<CPopupMessageErrorDlg&>(dialog);
            questions.push_back(box.Text());
            EXPECT_TRUE(ui::test::Click(dialog, button));
        });
    };
    bool stillRunning = false;
    const int status = Run("", [&](CTravik200Dlg& window) {
        answer(CPopupMessageErrorDlg::IDC_NO);
        EXPECT_TRUE(ui::test::Click(window, CTravik200Dlg::IDC_QUIT));
        stillRunning = window.IsModalRunning();
        // Esc reaches neither the window nor a page.
        ui::test::PressKey(window, VK_ESCAPE);
        // The page is a dialog with its own key handling, so Esc is tried there as well as on the
        // window.
        ui::test::PressKey(*window.PageInSlot(1), VK_ESCAPE);
        EXPECT_TRUE(window.IsModalRunning());
        answer(CPopupMessageErrorDlg::IDC_YES);
        // Yes ends the window without Finish, so the flag is set here, before the click that ends
        // the run.
        finished = true;
        EXPECT_TRUE(ui::test::Click(window, CTravik200Dlg::IDC_QUIT));
    });
    EXPECT_TRUE(stillRunning);
    // One question per click. The size is asserted first because the next line indexes the vector.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], "\n \n Are you sure you want to quit?");
    EXPECT_EQ(status, 0);
}

} // namespace start_up_test
