/*
 * Runs the one-line editor as a modal dialog and checks what it hands back. DoModal blocks, so
 * each test queues a callback beforehand that acts as the user while the dialog runs; m_strText
 * carries the line in and, after OK, out.
 */
#include "src/controls/EditLine.h"
#include "tests/controls/SmallDialogHosts.h"
#include "tests/platform/ui/UiTest.h"

#include <QWidget>

#include <string>
#include <vector>

namespace edit_line_test {

using E = CEditLine;

class EditLineTest : public UiTest {};

TEST_F(EditLineTest, OkTakesTheEditedLineAndIgnoresAnEmptyOne) {
    E dlg;
    dlg.m_strText = "WAIT 10";
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(E::IDC_TEXT), "WAIT 10");
        ui::test::SaveShot(d.Widget(), "editline");
        d.SetDlgItemText(E::IDC_TEXT, "");
        // The press is ignored while the field is empty, so the dialog is still there for the
        // typing that follows.
        ui::test::Click(d, E::IDC_OK);
        EXPECT_TRUE(d.IsModalRunning()) << "an empty line is ignored";
        ui::test::TypeText(d, E::IDC_TEXT, "WAIT 20");
        ui::test::PressKey(d, VK_RETURN, E::IDC_TEXT);
        ui::test::PressKey(d, VK_ESCAPE, E::IDC_TEXT);
        EXPECT_TRUE(d.IsModalRunning()) << "Enter and Escape do not close";
        ui::test::Click(d, E::IDC_OK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, "WAIT 20");
}

TEST_F(EditLineTest, CancelKeepsTheTextAndPutsTheKeyboardAway) {
    ctltest::KeyboardScope keyboard;
    E dlg;
    dlg.m_strText = "LOOP";
    ui::test::OnNextModal([&](CDialog& d) {
        ui::test::FocusControl(d, E::IDC_TEXT);
        // The keyboard is expected at the dialog's lower left corner, so the position is read from
        // the live window and not written as a number.
        RECT rect;
        d.GetWindowRect(&rect);
        EXPECT_EQ(keyboard.keyboard->calls,
                  (std::vector<std::string>{"create 4 " + std::to_string(rect.left) + "," +
                                            std::to_string(rect.bottom) + " 101"}));
        d.SetDlgItemText(E::IDC_TEXT, "changed");
        ui::test::Click(d, E::IDC_CANCEL);
    });
    // After Cancel m_strText keeps "LOOP" although the field held "changed": the edit is copied
    // back on OK.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_strText, "LOOP");
    EXPECT_EQ(keyboard.keyboard->calls.back(), "destroy 4");
    EXPECT_EQ(keyboard.keyboard->displayed, 0);
}

} // namespace edit_line_test
