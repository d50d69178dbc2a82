// The state dialog of a play in the program's main window: entered in the window's child-window
// list as 287 while it exists, so the window's help and closing reach it.

#include "src/scripting/MacroStateDlg.h"

#include "src/app/MainWindow.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

namespace macro_state_window_test {

class MacroStateWindowTest : public app_test::MainWindowFixture {};

TEST_F(MacroStateWindowTest, TheStateDialogIsChildWindow287WhileItLives) {
    Run("", [](CTravik200Dlg& window) {
        EXPECT_EQ(window.ChildWindow(CMacroStateDlg::IDD), nullptr);
        {
            CMacroStateDlg state(&window, nullptr, nullptr, false);
            state.Create(&window);
            EXPECT_EQ(window.ChildWindow(CMacroStateDlg::IDD), &state);
            state.Unregister();
            EXPECT_EQ(window.ChildWindow(CMacroStateDlg::IDD), nullptr);
        }
        {
            CMacroStateDlg state(&window, nullptr, nullptr, false);
            state.Create(&window);
            EXPECT_EQ(window.ChildWindow(CMacroStateDlg::IDD), &state);
        }
        EXPECT_EQ(window.ChildWindow(CMacroStateDlg::IDD), nullptr)
            << "a deleted dialog leaves the list";
    });
}

} // namespace macro_state_window_test
