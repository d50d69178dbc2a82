// The state dialog of a play in the program's main window: entered in the window's child-window
// list as 287 while it exists, so the window's help and closing reach it.

#include "src/scripting/MacroStateDlg.h"

#include "platform/ui/Controls.h"

#include "src/app/MainWindow.h"
#include "tests/app/MainWindowTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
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

// The watched value is shown again when the user types in the Watch field and when a drag of the
// dialog begins and when it ends, not only when a name is chosen.
TEST_F(MacroStateWindowTest, TheWatchedValueIsShownAgainOnTypingAndOnADrag) {
    Run("", [](CTravik200Dlg& window) {
        CMacroStateDlg state(&window, nullptr, nullptr, false);
        state.Create(&window);
        state.ShowWindow(SW_SHOW);
        auto& watch = state.Control<CComboBox>(CMacroStateDlg::IDC_WATCH);
        watch.AddString("[n]");
        watch.SetCurSel(0); // the program's selection tells nothing
        const auto value = [&] { return state.GetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE); };
        ASSERT_EQ(value(), "");
        // No play is running: the chosen name has no value.
        QWidget* body = state.Widget();
        const QPoint at(4, body->height() - 4);
        QTest::mousePress(body, Qt::LeftButton, {}, at);
        EXPECT_EQ(value(), "Not Set") << "drag begins";
        state.SetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE, "");
        QTest::mouseRelease(body, Qt::LeftButton, {}, at);
        EXPECT_EQ(value(), "Not Set") << "drag ends";

        state.SetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE, "");
        auto* combo = qobject_cast<QComboBox*>(watch.Widget());
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->lineEdit(), nullptr) << "Watch is a drop-down with an edit field";
        QTest::keyClicks(combo->lineEdit(), "x");
        EXPECT_EQ(value(), "Not Set") << "typing";
        EXPECT_EQ(watch.GetCurSel(), 0);
        state.Unregister();
    });
}

} // namespace macro_state_window_test
