/*
 * Drives the dialog layer with synthetic mouse, key and message input and checks who hears it: the
 * control's own handler, the dialog's command map, or the dialog's virtual methods. The dialog
 * appends what reaches it to one text log, while handlers set by a test write to a local vector,
 * so comparing the two shows where an input ended up. Order matters within a test: logs are
 * cleared between phases, and posted messages count only after the event loop has been pumped.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Views.h"
#include "tests/platform/ui/UiTest.h"

#include <QTreeWidgetItem>
#include <QWidget>

#include <string>
#include <vector>

namespace input_test {

using ui::Ctl;
using ui::MouseButton;
using ui::MouseKind;

constexpr int kEditor = 1; // an owner-drawn control that handles mouse and keys itself
constexpr int kOther = 2;
constexpr int kList = 3;
constexpr int kTree = 4;

// The rectangles are x, y, width and height in dialog units, not pixels; the size test converts
// the editor's 100 x 40 with DluToPixelsX and DluToPixelsY. The controls are stacked without
// overlap (the editor ends at y 40, the next one starts at 45), so none hides another from the
// mouse.
constexpr ui::ControlTemplate kControls[] = {
    {kEditor, Ctl::OwnerDraw, "", 0, false, {0, 0, 100, 40}},
    {kOther, Ctl::Edit, "", 0, false, {0, 45, 100, 14}},
    {kList, Ctl::ListView, "", 0, false, {0, 62, 160, 80}},
    {kTree, Ctl::TreeView, "", 0, false, {0, 145, 160, 60}},
};
constexpr ui::DialogTemplate kTemplate{61, 170, 210, kControls};

class InputDialog : public CDialog {
public:
    InputDialog() : CDialog(kTemplate) {}
    // What reached the dialog, in order of arrival. Tests compare the whole vector, so an extra
    // entry fails them just as a missing one does.
    std::vector<std::string> log;

protected:
    // The overrides record without calling the base class, so the dialog can be used further after
    // Enter, Escape or a close message.
    void OnOK() override { log.push_back("ok"); }
    void OnCancel() override { log.push_back("cancel"); }
    bool EscapeCancels() const override { return escapeCancels; }

public:
    // As a dialog that ends as Cancel on Escape, unless cleared.
    bool escapeCancels = true;
    void OnClose() override { log.push_back("close"); }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        log.push_back("message " + std::to_string(message) + " " + std::to_string(wParam) + " " +
                      std::to_string(lParam));
        // A value other than 0, so that a SendMessage result of 99 shows that it came from here.
        return 99;
    }
};

// The enum values index the tables, so the strings must stand in the enumerators' order. The
// button names carry their own leading space, which lets the first entry, an empty one, leave no
// gap: a left press at 10,5 gives "down left 10,5 held".
std::string Describe(const ui::MouseInput& m) {
    static const char* const kinds[] = {"down", "up", "move", "double"};
    static const char* const buttons[] = {"", " left", " right", " middle"};
    return std::string(kinds[static_cast<int>(m.kind)]) + buttons[static_cast<int>(m.button)] +
           " " + std::to_string(m.point.x) + "," + std::to_string(m.point.y) +
           (m.leftDown ? " held" : "");
}

// Characters show their text and other keys their virtual-key number, so typing a gives "down 65"
// and then "char a".
std::string Describe(const ui::KeyInput& k) {
    static const char* const kinds[] = {"down", "up", "char"};
    return std::string(kinds[static_cast<int>(k.kind)]) + " " +
           (k.kind == ui::KeyKind::Char ? k.text : std::to_string(k.virtualKey));
}

class InputTest : public UiTest {
protected:
    void SetUp() override {
        // The base class goes first because it makes the application, which must exist before
        // Create builds widgets.
        UiTest::SetUp();
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
        for (int id : {kEditor, kList, kTree}) {
            // Each of the three controls is mapped for every code, also those of other control
            // types, so a notification with the wrong id or code turns up in the log instead of
            // being lost.
            for (int code : {BN_CLICKED, LVN_BEGINDRAG, TVN_ITEMEXPANDED}) {
                dialog.MapCommand(id, code, [this, id, code] {
                    dialog.log.push_back("command " + std::to_string(id) + " " +
                                         std::to_string(code));
                });
            }
        }
    }
    InputDialog dialog;
};

TEST_F(InputTest, MouseHandlerSeesEveryButtonAndMoveInClientCoordinates) {
    auto& editor = dialog.Control<COwnerDrawCtrl>(kEditor);
    std::vector<std::string> seen;
    bool take = false;
    editor.SetMouseHandler([&](const ui::MouseInput& m) {
        seen.push_back(Describe(m));
        return take;
    });
    using ui::test::MouseAt;
    // The result is true although the handler declines: it tells that the control got the input,
    // not that the handler kept it. The disabled control at the end gives false.
    EXPECT_TRUE(MouseAt(dialog, kEditor, MouseKind::Down, MouseButton::Left, {10, 5}));
    EXPECT_TRUE(MouseAt(dialog, kEditor, MouseKind::Move, MouseButton::Left, {30, 6}));
    EXPECT_TRUE(MouseAt(dialog, kEditor, MouseKind::Up, MouseButton::Left, {30, 6}));
    EXPECT_TRUE(MouseAt(dialog, kEditor, MouseKind::Down, MouseButton::Right, {2, 3}));
    // "held" is the state after the event, so the release of the left button no longer has it.
    EXPECT_EQ(seen, (std::vector<std::string>{"down left 10,5 held", "move 30,6 held",
                                              "up left 30,6", "down right 2,3"}));
    // The left press and release make one click, although the pointer moved from 10,5 to 30,6 in
    // between; the right press adds no command. The 0 is BN_CLICKED.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"command 1 0"}))
        << "a handler that declines leaves the control its click";

    // The handler holds this variable by reference, so the one already installed now answers true.
    take = true;
    dialog.log.clear();
    ui::test::Click(dialog, kEditor);
    EXPECT_TRUE(dialog.log.empty()) << "a handler that takes the input keeps it";

    editor.SetMouseHandler(nullptr);
    ui::test::Click(dialog, kEditor);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"command 1 0"}));
    dialog.GetDlgItem(kEditor)->EnableWindow(FALSE);
    EXPECT_FALSE(MouseAt(dialog, kEditor, MouseKind::Down, MouseButton::Left, {1, 1}));
}

TEST_F(InputTest, KeysReachTheControlAfterTheDialogUnlessItTakesEveryKey) {
    auto& editor = dialog.Control<COwnerDrawCtrl>(kEditor);
    std::vector<std::string> seen;
    editor.SetKeyHandler([&](const ui::KeyInput& k) {
        seen.push_back(Describe(k));
        return true;
    });
    ASSERT_TRUE(ui::test::FocusControl(dialog, kEditor));
    ui::test::TypeText(dialog, kEditor, "a");
    ui::test::PressKey(dialog, VK_LEFT, kEditor);
    ui::test::PressKey(dialog, VK_RETURN, kEditor);
    ui::test::PressKey(dialog, VK_ESCAPE, kEditor);
    // The arrow key (37) makes no character, and Enter and Escape are absent although the handler
    // would have taken them.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 65", "char a", "down 37"}));
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"ok", "cancel"}))
        << "Enter and Escape are the dialog's";

    seen.clear();
    dialog.log.clear();
    // Now Enter (13) and Tab (9) come to the handler, and neither presses OK nor moves the focus.
    editor.SetWantAllKeys(true);
    ui::test::PressKey(dialog, VK_RETURN, kEditor);
    ui::test::PressKey(dialog, VK_TAB, kEditor);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 13", "down 9"}));
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_TRUE(dialog.GetDlgItem(kEditor)->HasFocus()) << "Tab went to the control";
    // Escape is swallowed before it, unless the dialog ends as Cancel on it.
    seen.clear();
    dialog.escapeCancels = false;
    ui::test::PressKey(dialog, VK_ESCAPE, kEditor);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(dialog.log.empty());
}

TEST_F(InputTest, PostedAndSentMessagesReachCommandCloseAndMessageHandlers) {
    int drops = 0;
    // The list's "drag ended" command: id 23000, code 0.
    dialog.MapCommand(23000, 0, [&] { ++drops; });
    // Posted to the list, yet expected in the dialog's map: a command sent to a control without a
    // use for it finds its way to the dialog.
    CWnd* list = dialog.GetDlgItem(kList);
    EXPECT_TRUE(list->PostMessage(WM_COMMAND, MAKEWPARAM(23000, 0), 0));
    EXPECT_TRUE(dialog.PostMessage(WM_CLOSE));
    EXPECT_EQ(drops, 0) << "posted: not yet";
    // Waits for both effects, so the checks below don't depend on which of the two messages is
    // delivered first.
    ui::test::PumpUntil([&] { return dialog.log.size() >= 1 && drops == 1; });
    EXPECT_EQ(drops, 1);
    // The close message goes to OnClose alone; had it passed through OnMessage too, a "message 16"
    // entry would stand here.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"close"}));

    // WM_USER is 1024, hence 1029 in the log. The -1 must keep its sign on the way, and the call
    // returns only after the handler has run.
    EXPECT_EQ(dialog.SendMessage(WM_USER + 5, 7, -1), 99);
    EXPECT_EQ(dialog.log.back(), "message 1029 7 -1");
    EXPECT_EQ(dialog.SendMessage(WM_CLOSE), 0);
    EXPECT_EQ(dialog.log.back(), "close");
}

TEST_F(InputTest, CaretKeepsItsPositionWhileCreated) {
    CWnd& editor = *dialog.GetDlgItem(kEditor);
    // Without a caret the position is dropped rather than kept for later, so x stays 0 and not 5.
    editor.SetCaretPos(POINT{5, 5});
    EXPECT_EQ(editor.GetCaretPos().x, 0) << "no caret yet";
    editor.CreateSolidCaret(2, 14);
    EXPECT_FALSE(editor.IsCaretShown()) << "created hidden";
    // Set while the caret is hidden; showing it must not reset the position.
    editor.SetCaretPos(POINT{24, 3});
    editor.ShowCaret();
    EXPECT_TRUE(editor.IsCaretShown());
    EXPECT_EQ(editor.GetCaretPos().x, 24);
    EXPECT_EQ(editor.GetCaretPos().y, 3);
    editor.Widget()->grab(); // drawn over the owner's painting
    editor.HideCaret();
    EXPECT_FALSE(editor.IsCaretShown());
    editor.DestroyCaret();
    // Showing needs an existing caret, so after the destruction this changes nothing.
    editor.ShowCaret();
    EXPECT_FALSE(editor.IsCaretShown());
}

TEST_F(InputTest, ListRowsAreHitTestedAndADragFromARowIsAnnounced) {
    auto& list = dialog.Control<CListCtrl>(kList);
    list.InsertColumn(0, "Line", 200);
    for (const char* line : {"PRINT 1", "WAIT 10", "END"}) {
        list.InsertItem(list.GetItemCount(), line);
    }
    RECT row2;
    ASSERT_TRUE(list.GetItemRect(2, &row2));
    RECT none;
    EXPECT_FALSE(list.GetItemRect(3, &none));
    // Halfway down the row and 5 pixels in, so the hit doesn't depend on how borders are counted.
    const POINT inRow2{row2.left + 5, (row2.top + row2.bottom) / 2};
    EXPECT_EQ(list.HitTest(inRow2), 2);
    EXPECT_EQ(list.HitTest(POINT{5, row2.bottom + 200}), -1);

    RECT row0;
    list.GetItemRect(0, &row0);
    const POINT inRow0{row0.left + 5, (row0.top + row0.bottom) / 2};
    using ui::test::MouseAt;
    MouseAt(dialog, kList, MouseKind::Down, MouseButton::Left, inRow0);
    // One pixel from the press is too little for a drag; the move to row 2 is enough, and the move
    // after it must not announce the drag again.
    MouseAt(dialog, kList, MouseKind::Move, MouseButton::Left, POINT{inRow0.x, inRow0.y + 1});
    EXPECT_TRUE(dialog.log.empty()) << "not yet the drag distance";
    MouseAt(dialog, kList, MouseKind::Move, MouseButton::Left, inRow2);
    MouseAt(dialog, kList, MouseKind::Move, MouseButton::Left, POINT{inRow2.x, inRow2.y + 2});
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"command 3 1541"})) << "announced once";
    // The row is the one where the button went down, not row 2 under the pointer when the drag was
    // recognised.
    EXPECT_EQ(list.GetNotifyRow(), 0);
    MouseAt(dialog, kList, MouseKind::Up, MouseButton::Left, inRow2);
}

TEST_F(InputTest, OnlyTheUsersExpandingAndCollapsingIsNotified) {
    auto& tree = dialog.Control<CTreeCtrl>(kTree);
    const HTREEITEM drive = tree.InsertItem("C:");
    // An empty child, there just to give the drive something to expand.
    tree.InsertItem("", drive);
    tree.Expand(drive, true);
    tree.Expand(drive, false);
    EXPECT_TRUE(dialog.log.empty());
    // The handle is the Qt item itself. Working on it directly goes round CTreeCtrl::Expand, whose
    // changes are silent, and so counts as the user's doing.
    auto* item = reinterpret_cast<QTreeWidgetItem*>(drive);
    item->setExpanded(true); // as the expand button does
    item->setExpanded(false);
    // Expanding and collapsing send the same code, so a receiver has to ask IsExpanded which of
    // the two it was.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"command 4 1540", "command 4 1540"}));
    EXPECT_EQ(tree.GetNotifyItem(), drive);
    EXPECT_FALSE(tree.IsExpanded(drive));
}

TEST_F(InputTest, AnOwnerDrawnControlHearsItsSize) {
    auto& editor = dialog.Control<COwnerDrawCtrl>(kEditor);
    std::vector<std::pair<int, int>> sizes;
    editor.SetSizeHandler([&](int width, int height) { sizes.emplace_back(width, height); });
    ASSERT_EQ(sizes.size(), 1u) << "told at once";
    // The first report is the size made from the template, before any move.
    EXPECT_EQ(sizes[0], std::make_pair(ui::DluToPixelsX(100), ui::DluToPixelsY(40)));
    editor.MoveWindow(0, 0, 90, 30);
    editor.MoveWindow(5, 5, 90, 30);
    EXPECT_EQ(sizes.back(), std::make_pair(90, 30));
    EXPECT_EQ(sizes.size(), 2u) << "a move alone changes no size";
    // Besides ending the reports, this drops the reference to the local vector, which goes before
    // the dialog does.
    editor.SetSizeHandler(nullptr);
    editor.MoveWindow(0, 0, 50, 20);
    EXPECT_EQ(sizes.size(), 2u);
}

} // namespace input_test
