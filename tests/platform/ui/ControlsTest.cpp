/*
 * Drives the basic controls, menus, message boxes, wait cursor and on-screen keyboards, mostly
 * through one dialog built from a static template. The fixture records control notifications as
 * pairs of control id and code, and the tests compare that record with what was done. The rule
 * behind most checks is that a change made by the program is silent while the same change made by
 * the operator, played by the ui::test helpers, notifies. Answerers and backends are installed
 * through free functions, not on the dialog, so the tests that set one for menus or keyboards
 * clear it again at their end.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Views.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/platform/ui/UiTest.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace controls_test {

using ui::Ctl;

constexpr int kEdit = 1;
constexpr int kDigits = 2;
constexpr int kReadOnly = 3;
constexpr int kPassword = 4;
constexpr int kList = 5;
constexpr int kSlider = 6;
constexpr int kProgress = 7;
constexpr int kListView = 8;
constexpr int kTree = 9;
constexpr int kStatic = 10;

// Rows with two fields leave the caption and style at their defaults. An empty caption is spelled
// out where a style has to follow it.
constexpr ui::ControlTemplate kControls[] = {
    {kEdit, Ctl::Edit},
    {kDigits, Ctl::Edit, "", ui::style::kEditNumber},
    {kReadOnly, Ctl::Edit, "fixed", ui::style::kEditReadOnly},
    {kPassword, Ctl::Edit, "", ui::style::kEditPassword},
    {kList, Ctl::ListBox},
    {kSlider, Ctl::Slider},
    {kProgress, Ctl::Progress},
    {kListView, Ctl::ListView},
    {kTree, Ctl::TreeView},
    {kStatic, Ctl::Static, "Rate", ui::style::kStaticNotify},
};
constexpr ui::DialogTemplate kTemplate{50, 260, 300, kControls};

class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dialog.Create();
        // Each code is mapped on each listed id, 6 times 8 handlers, so a control that sends a
        // code belonging to another kind of control is recorded too. The password field and the
        // progress bar are not in the list, so nothing they send can show up in commands.
        for (int code : {EN_CHANGE, LBN_SELCHANGE, SLN_POSCHANGE, LVN_SELCHANGE, TVN_SELCHANGED,
                         STN_CLICKED}) {
            for (int id : {kEdit, kDigits, kReadOnly, kList, kSlider, kListView, kTree, kStatic}) {
                dialog.MapCommand(id, code, [this, id, code] { commands.push_back({id, code}); });
            }
        }
    }
    CDialog dialog{kTemplate};
    std::vector<std::pair<int, int>> commands;
};

TEST_F(ControlsTest, EditLimitsFilteringAndNotifications) {
    auto& edit = dialog.Control<CEdit>(kEdit);
    edit.SetLimitText(8);
    // The limit of 8 cuts the typed text after "STM-1 pa", counting the space, and typing still
    // reports success.
    EXPECT_TRUE(ui::test::TypeText(dialog, kEdit, "STM-1 path trace"));
    EXPECT_EQ(edit.GetWindowText(), "STM-1 pa");
    EXPECT_EQ(edit.GetLimitText(), 8);
    EXPECT_FALSE(commands.empty());
    commands.clear();
    edit.SetWindowText("set by the page");
    EXPECT_TRUE(commands.empty()) << "a programmatic text sends no EN_CHANGE";

    // The number style drops the letter and the minus sign but keeps the digits around them, so
    // "4a4-6" becomes "446".
    ui::test::TypeText(dialog, kDigits, "4a4-6");
    EXPECT_EQ(dialog.GetDlgItemText(kDigits), "446");

    auto& fixed = dialog.Control<CEdit>(kReadOnly);
    EXPECT_TRUE(fixed.IsReadOnly());
    ui::test::TypeText(dialog, kReadOnly, "x");
    EXPECT_EQ(fixed.GetWindowText(), "fixed");

    ui::test::TypeText(dialog, kPassword, "secret");
    EXPECT_EQ(dialog.GetDlgItemText(kPassword), "secret");
    // The dialog returns the real text, so the masking has to be checked on the Qt widget: its
    // display text must differ from what was typed.
    auto* field = static_cast<QLineEdit*>(dialog.GetDlgItem(kPassword)->Widget());
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_NE(field->displayText().toStdString(), "secret");

    edit.SetWindowText("abcdef");
    // The end position is exclusive: 1 to 3 covers "bc", which is why the replacement below gives
    // "aXYdef".
    edit.SetSel(1, 3);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    edit.ReplaceSel("XY");
    EXPECT_EQ(edit.GetWindowText(), "aXYdef");
}

TEST_F(ControlsTest, ListBoxSliderAndViewsNotifyOnlyOnUserChanges) {
    auto& list = dialog.Control<CListBox>(kList);
    EXPECT_EQ(list.AddString("one"), 0);
    EXPECT_EQ(list.InsertString(0, "zero"), 0);
    // The list holds two items here, so index 7 is refused instead of being appended. The list
    // view further down differs: it appends.
    EXPECT_EQ(list.InsertString(7, "bad"), LB_ERR);
    list.SetItemData(1, 42);
    EXPECT_EQ(list.GetItemData(1), 42u);
    EXPECT_EQ(list.SetCurSel(1), 1);
    // A selection out of range fails and also clears the current one, so item 1 is no longer
    // selected afterwards.
    EXPECT_EQ(list.SetCurSel(5), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_TRUE(commands.empty());
    ui::test::SelectByUser(dialog, kList, 1);
    EXPECT_EQ(list.GetText(list.GetCurSel()), "one");
    // Deleting returns the number of items left: 2 - 1 = 1. That also confirms that the refused
    // insert added nothing.
    EXPECT_EQ(list.DeleteString(0), 1);

    auto& slider = dialog.Control<CSliderCtrl>(kSlider);
    slider.SetRange(0, 20);
    slider.SetPos(5);
    EXPECT_EQ(slider.GetPos(), 5);
    ui::test::SetSliderByUser(dialog, kSlider, 9);
    EXPECT_EQ(slider.GetPos(), 9);

    auto& progress = dialog.Control<CProgressCtrl>(kProgress);
    progress.SetRange(0, 50);
    // SetPos returns the position before the call, so the second call gives 30 although its own 80
    // is cut to the upper bound of 50.
    EXPECT_EQ(progress.SetPos(30), 0);
    EXPECT_EQ(progress.SetPos(80), 30);
    EXPECT_EQ(progress.GetPos(), 50) << "clamped to the range";

    auto& view = dialog.Control<CListCtrl>(kListView);
    view.InsertColumn(0, "Name", 80);
    view.InsertColumn(1, "Value", 60);
    EXPECT_EQ(view.GetColumnCount(), 2);
    EXPECT_EQ(view.InsertItem(0, "a"), 0);
    // With one row present, index 99 becomes row 1.
    EXPECT_EQ(view.InsertItem(99, "b"), 1) << "past the end appends";
    EXPECT_TRUE(view.SetItemText(1, 1, "2"));
    // Rows 0 and 1 exist, so row 2 is refused and no row is created for it.
    EXPECT_FALSE(view.SetItemText(2, 0, "x"));
    EXPECT_EQ(view.GetItemText(1, 1), "2");
    view.SetSelectionMark(1);
    EXPECT_EQ(view.GetSelectionMark(), 1);
    ui::test::SelectByUser(dialog, kListView, 0);

    auto& tree = dialog.Control<CTreeCtrl>(kTree);
    // The third argument is the item's data, read back below for the sibling.
    HTREEITEM root = tree.InsertItem("/", TVI_ROOT, 1);
    HTREEITEM child = tree.InsertItem("data", root, 2);
    HTREEITEM sibling = tree.InsertItem("help", root, 3);
    EXPECT_EQ(tree.GetParentItem(child), root);
    EXPECT_EQ(tree.GetChildItem(root), child);
    EXPECT_EQ(tree.GetNextSiblingItem(child), sibling);
    EXPECT_EQ(tree.GetNextSiblingItem(sibling), nullptr);
    EXPECT_EQ(tree.GetItemData(sibling), 3u);
    EXPECT_EQ(tree.GetCount(), 3);
    tree.SelectItem(child);
    EXPECT_EQ(tree.GetSelectedItem(), child);

    // Comparing the whole record proves the silence as well: the tree was selected only by the
    // program and has no entry, and neither do the program's own changes to the list, slider and
    // list view.
    EXPECT_EQ(commands,
              (std::vector<std::pair<int, int>>{
                  {kList, LBN_SELCHANGE}, {kSlider, SLN_POSCHANGE}, {kListView, LVN_SELCHANGE}}));
    ui::test::Click(dialog, kStatic);
    EXPECT_EQ(commands.back(), (std::pair<int, int>{kStatic, STN_CLICKED}));
}

TEST_F(ControlsTest, MenusKeepIdsAndSubMenusAndCanBeAnswered) {
    CMenu menu;
    menu.AppendItem(11, "Copy");
    menu.AppendSeparator();
    CMenu& sub = menu.AppendSubMenu("More");
    sub.AppendItem(21, "Insert row");
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(0), 11);
    // A separator takes up a position and reports id 0, while a position past the end reports -1,
    // so the two can be told apart. The submenu therefore sits at position 2.
    EXPECT_EQ(menu.GetMenuItemID(1), 0);
    EXPECT_EQ(menu.GetMenuItemID(7), -1);
    EXPECT_EQ(menu.GetSubMenu(2), &sub);
    EXPECT_EQ(sub.GetMenuString(0), "Insert row");
    EXPECT_GT(menu.MeasureWidth(), 10);
    // The answerer stands in for the operator: it gets the menu, and the id it returns becomes the
    // result of TrackPopupMenu without waiting for input.
    ui::SetMenuAnswerer([](const CMenu& m) { return static_cast<UINT>(m.GetMenuItemID(0)); });
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, &dialog), 11u);
    ui::SetMenuAnswerer(nullptr);
}

TEST(Colours, ColorrefIsBlueGreenRed) {
    // Red is in the lowest byte. 0xDAC9BE splits into blue 0xDA = 218, green 0xC9 = 201 and red
    // 0xBE = 190, the reverse of the usual web notation. The loop checks the way back as well.
    const struct {
        COLORREF colour;
        int r, g, b;
    } cases[] = {{0x0000FF, 255, 0, 0},
                 {0xFF0000, 0, 0, 255},
                 {0xDAC9BE, 190, 201, 218},
                 {0xAD5B57, 87, 91, 173},
                 {RGB(1, 2, 3), 1, 2, 3}};
    for (const auto& c : cases) {
        const QColor q = ui::ToQColor(c.colour);
        EXPECT_EQ(q.red(), c.r);
        EXPECT_EQ(q.green(), c.g);
        EXPECT_EQ(q.blue(), c.b);
        EXPECT_EQ(ui::FromQColor(q), c.colour);
    }
}

TEST_F(ControlsTest, AppPaletteCarriesThePageFieldAndSelectionColours) {
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Window), ui::ToQColor(0xDAC9BE));
    EXPECT_EQ(palette.color(QPalette::Base), ui::ToQColor(0xFAFAFA));
    EXPECT_EQ(palette.color(QPalette::Highlight), ui::ToQColor(0xAD5B57));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), ui::ToQColor(0xB4B4B4));
}

TEST_F(ControlsTest, WaitCursorStaysBalanced) {
    ui::BeginWaitCursor();
    {
        // The scoped object adds a second level to the one begun by hand, and its destructor takes
        // only that level away.
        ui::CWaitCursor nested;
        EXPECT_EQ(ui::WaitCursorDepth(), 2);
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    ui::EndWaitCursor();
    ui::EndWaitCursor(); // one too many: nothing happens
    EXPECT_EQ(ui::WaitCursorDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ui::BeginWaitCursor();
    ui::BeginWaitCursor();
    // One call has to undo both levels begun above, unlike EndWaitCursor, which takes off one.
    ui::EndAppWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ControlsTest, MessageBoxesGoThroughTheAnswerer) {
    std::vector<ui::MessageBoxRequest> seen;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& r) {
        seen.push_back(r);
        return IDNO;
    });
    EXPECT_EQ(RokentaMessageBox(&dialog, "Unable to allocate", "Error", MB_YESNO | MB_ICONSTOP),
              IDNO);
    // The answer is passed on unchecked: IDNO comes back even though this box has only an OK
    // button. The library flag tells which of the two functions asked.
    EXPECT_EQ(MessageBox(nullptr, "m_pBuffer overflow", "Warning !", MB_OK), IDNO);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].library);
    EXPECT_EQ(seen[0].style, MB_YESNO | MB_ICONSTOP);
    EXPECT_EQ(seen[1].caption, "Warning !");
    EXPECT_FALSE(seen[1].library);
}

using uitest::RecordingKeyboard;

TEST_F(ControlsTest, KeyboardServiceUsesTheInstalledBackendOnlyWhenLocal) {
    auto fake = std::make_shared<RecordingKeyboard>();
    ui::SetKeyboardBackend(fake);
    EXPECT_EQ(KB_CreateKeyboard(2, 350, 300, 1, 0, 1), 1);
    EXPECT_EQ(KB_GetDisplayedKeyboard(), 2);
    ui::SetLocalKeyboardInUse(false);
    // While the local keyboard is not in use, calls return 0 and do not reach the backend.
    // Keyboard 2 stays up there, so it can still be destroyed once local use is switched on again,
    // and the backend sees just two calls in all.
    EXPECT_EQ(KB_CreateKeyboard(4, 0, 0, 1, 0, 1), 0);
    EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
    EXPECT_EQ(KB_DestroyKeyboard(2), 0);
    ui::SetLocalKeyboardInUse(true);
    EXPECT_EQ(KB_DestroyKeyboard(2), 1);
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"create 2 350,300 101", "destroy 2"}));
    ui::SetKeyboardBackend(nullptr);
}

TEST_F(ControlsTest, QtKeypadsShowByKindAndTypeIntoTheFocusedField) {
    // The kinds are single bits, so kinds shown together add up: 2 and 4 report 6. Kind 3 is a
    // combination, not a kind, and is refused.
    const struct {
        int kind;
        int width;
        DWORD helpId;
    } kinds[] = {{1, 93, 1000}, {2, 185, 1001}, {4, 513, 1029}, {8, 135, 1030}};
    for (const auto& k : kinds) {
        EXPECT_EQ(ui::KeyboardWidth(k.kind), k.width);
        EXPECT_EQ(ui::KeyboardHelpId(k.kind), k.helpId);
    }
    EXPECT_EQ(KB_CreateKeyboard(3, 0, 0, 1, 0, 1), 0) << "no such kind";
    EXPECT_EQ(KB_CreateKeyboard(2, 40, 50, 1, 0, 1), 1);
    EXPECT_EQ(KB_CreateKeyboard(4, 40, 200, 1, 0, 1), 1);
    EXPECT_EQ(KB_GetDisplayedKeyboard(), 6);
    QWidget* pad = nullptr;
    // Two pads are visible at this point, so the width of kind 2 (185, against 513 for kind 4)
    // picks out the right one.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && KB_IsKeyboard(top) && top->width() == 185) {
            pad = top;
        }
    }
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(ui::HelpIdOf(pad), 1001u);
    EXPECT_EQ(pad->pos(), QPoint(40, 50));
    EXPECT_FALSE(KB_IsKeyboard(dialog.Widget()));
    EXPECT_EQ(KB_DestroyKeyboard(2), 1);
    EXPECT_EQ(KB_DestroyKeyboard(2), 0);
    EXPECT_EQ(KB_DestroyKeyboard(4), 1);
    EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
}

// Started in a locale that writes ',' as decimal separator (the application object takes the
// environment's), the program's own numbers still read and write "1.5" once the GUI services are
// in place.
TEST_F(ControlsTest, TheProgramsNumbersKeepTheCNotationInAnyLocale) {
    const char* found = nullptr;
    // The same locale goes by different names on different hosts, so the first one that the C
    // library accepts is taken. A refused name leaves the current locale as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        std::setlocale(LC_NUMERIC, "C");
        GTEST_SKIP() << "no locale with a ',' decimal separator on this host";
    }
    ui::InitGuiServices();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %.1E", 1.5, 1500.0);
    EXPECT_STREQ(text, "1.5 1.5E+03") << found;
    EXPECT_EQ(std::strtod("2.25", nullptr), 2.25) << found;
    // The locale belongs to the whole process, so it is put back for whatever runs next.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace controls_test
