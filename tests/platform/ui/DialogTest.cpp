/*
 * Checks dialogs from creation to destruction: building from a template, the order of init, show
 * and hide, keys, clicks, modal runs, posted messages, timers, help, focus and message boxes.
 * Small CDialog subclasses log what reaches them or end themselves in a chosen way, and the tests
 * compare those logs with the input given. A modal run or a waiting message box blocks the test's
 * own code, so the operator's part is queued beforehand, through OnNextModal or a Qt timer, and
 * runs inside the nested event loop. Tests that depend on time install a ManualClock and advance
 * it by hand. Help viewer, observer and message box answerer are set by free functions and reach
 * beyond a single dialog.
 */
#include "platform/ui/Dialog.h"
#include "platform/base/Clock.h"
#include "platform/base/Thread.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/ScreenClicks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace dialog_test {

using ui::ControlTemplate;
using ui::Ctl;
using ui::DialogTemplate;

constexpr int kPlain = 100;
constexpr int kToggle = 101;
constexpr int kLabel = 200;
constexpr int kCombo = 300;
constexpr int kEdit = 400;
constexpr int kSecond = 401;
constexpr int kHidden = 500;
constexpr int kPlaced = 600;

// Rows without a rectangle are laid out in a grid, while a row with one keeps its place, given in
// dialog units. The fifth field hides the control at the start. The frame has the id -1, which
// GetDlgItem does not find.
constexpr ControlTemplate kControls[] = {
    {kPlain, Ctl::TvkButton, "Start"},
    {kToggle, Ctl::TvkButton, "Activate TCM", ui::style::kTvkToggle},
    {kLabel, Ctl::TvkLabel, "Name"},
    {kCombo, Ctl::Combo},
    {kEdit, Ctl::Edit, "12"},
    {kSecond, Ctl::Edit},
    {kHidden, Ctl::Static, "placeholder", 0, true},
    {kPlaced, Ctl::TvkButton, "Placed", 0, false, {10, 60, 40, 20}},
    {-1, Ctl::Frame, "", ui::style::kFrameHorizontal, false, {0, 90, 100, 2}},
};
constexpr DialogTemplate kTemplate{900, 200, 120, kControls};

// A dialog that logs what reaches it.
class LogDialog : public CDialog {
public:
    // With keysClose false, OK and Cancel are still logged but do not reach the base class, so the
    // dialog stays open and several keys can be tried in one run.
    explicit LogDialog(CWnd* parent = nullptr, bool keysClose = true)
        : CDialog(kTemplate, parent), m_keysClose(keysClose) {}

    std::vector<std::string> log;
    bool swallowEscape = false;
    // Most of these tests stand for a dialog that ends as Cancel on Escape.
    bool escapeCancels = true;
    // Counts each Escape that gets as far as the key filter, swallowed there or not, so that a
    // test can tell whether the key was stopped before it.
    int escapesFiltered = 0;

protected:
    BOOL OnInitDialog() override {
        log.push_back("init");
        return TRUE;
    }
    void OnShowWindow(BOOL show) override { log.push_back(show ? "show" : "hide"); }
    void OnOK() override {
        log.push_back("ok");
        if (m_keysClose) {
            CDialog::OnOK();
        }
    }
    void OnCancel() override {
        log.push_back("cancel");
        if (m_keysClose) {
            CDialog::OnCancel();
        }
    }
    // Returning true ends the key's way here: neither the dialog's commands nor the focused
    // control get it.
    bool PreTranslateKey(int key) override {
        escapesFiltered += key == VK_ESCAPE ? 1 : 0;
        return swallowEscape && key == VK_ESCAPE;
    }
    bool EscapeCancels() const override { return escapeCancels; }
    void OnTimer(UINT id) override { log.push_back("timer " + std::to_string(id)); }

private:
    bool m_keysClose;
};

class DialogTest : public UiTest {};

TEST_F(DialogTest, TemplateBuildsControlsUnderTheirIdsWithTemplateState) {
    LogDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItem(kPlain)->GetWindowText(), "Start");
    EXPECT_EQ(dialog.Control<CTvkBttn>(kToggle).GetCaption(), "Activate TCM");
    EXPECT_TRUE(dialog.Control<CTvkBttn>(kToggle).IsToggle());
    EXPECT_EQ(dialog.Control<CTvkStatic>(kLabel).GetCaption(), "Name");
    EXPECT_EQ(dialog.GetDlgItemText(kEdit), "12");
    EXPECT_EQ(dialog.GetDlgItem(kPlain)->GetDlgCtrlID(), kPlain);
    // The visible style belongs to the control alone. The dialog has not been shown at this point,
    // yet its ordinary controls have the style and the hidden one does not.
    EXPECT_FALSE(dialog.GetDlgItem(kHidden)->HasVisibleStyle());
    EXPECT_TRUE(dialog.GetDlgItem(kPlain)->HasVisibleStyle());
    EXPECT_EQ(dialog.GetDlgItem(12345), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(-1), nullptr);
    // Created hidden; the owner shows it.
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(dialog.Create()) << "a second Create builds nothing";

    // A template rectangle is kept (dialog units to pixels); grid cells never overlap.
    const QWidget* placed = dialog.GetDlgItem(kPlaced)->Widget();
    // A horizontal unit is 1.5 pixels and a vertical one 1.625, with fractions cut off: 10 and 40
    // become 15 and 60, while 60 and 20 give 97.5 and 32.5 and end up as 97 and 32.
    EXPECT_EQ(placed->geometry(), QRect(15, 97, 60, 32));
    // kPlaced and the frame have rectangles of their own and are left out. The hidden control is
    // in the list because it takes a grid cell as well.
    const int grid[] = {kPlain, kToggle, kLabel, kCombo, kEdit, kSecond, kHidden};
    for (int a : grid) {
        for (int b : grid) {
            if (a != b) {
                EXPECT_FALSE(dialog.GetDlgItem(a)->Widget()->geometry().intersects(
                    dialog.GetDlgItem(b)->Widget()->geometry()))
                    << a << " overlaps " << b;
            }
        }
    }
    // The template's 200 by 120 units with the same factors: 200 * 1.5 = 300 and 120 * 1.625 =
    // 195.
    EXPECT_EQ(dialog.Widget()->size(), QSize(300, 195));
}

TEST_F(DialogTest, InitRunsBeforeShowThenShowAndHideFollowTheWindow) {
    LogDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    dialog.ShowWindow(SW_HIDE);
    dialog.ShowWindow(SW_SHOW);
    // The second show adds no second "init": initialisation belongs to creating the window, not to
    // showing it.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "show", "hide", "show"}));
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DialogTest, ProgrammaticComboSelectionSendsNoNotificationUserSelectionDoes) {
    LogDialog dialog;
    dialog.Create();
    int changes = 0;
    dialog.MapCommand(kCombo, CBN_SELCHANGE, [&] { ++changes; });
    std::vector<ui::ControlNotice> seen;
    // The observer is told of operator actions only, so filling the list and the two SetCurSel
    // calls below must not reach it.
    ui::SetControlObserver([&](const ui::ControlNotice& n) { seen.push_back(n); });
    auto& combo = dialog.Control<CComboBox>(kCombo);
    combo.AddString("OC-3");
    combo.AddString("OC-12");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "a filled list starts without a selection";
    combo.SetCurSel(1);
    combo.SetCurSel(0);
    EXPECT_EQ(changes, 0);
    // The same change made as the operator makes it runs the mapped handler once and gives the
    // observer one notice with the text of the chosen item.
    EXPECT_TRUE(ui::test::SelectByUser(dialog, kCombo, 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].controlId, kCombo);
    EXPECT_EQ(seen[0].dialogId, 900);
    EXPECT_EQ(seen[0].action, ui::ControlAction::Selection);
    EXPECT_EQ(seen[0].text, "OC-12");
}

// The drop-down list is made on the first drop: it then takes the box's font, draws its items
// with the box's item painter and gives them the box's item height.
TEST_F(DialogTest, AComboMakesItsDropDownListOnTheFirstDropWithTheBoxsFontAndPainter) {
    LogDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    auto& combo = dialog.Control<CComboBox>(kCombo);
    auto* box = qobject_cast<QComboBox*>(combo.Widget());
    ASSERT_NE(box, nullptr);
    combo.AddString("OC-3");
    combo.AddString("OC-12");
    QFont bold = box->font();
    bold.setBold(true);
    // An explicit pixel size lets the checks on the list compare an exact number with the one set
    // on the box.
    bold.setPixelSize(17);
    combo.SetFont(bold);
    std::vector<ui::DrawItemInfo> drawn;
    combo.SetItemPainter([&drawn](QPainter& painter, const ui::DrawItemInfo& item) {
        painter.fillRect(item.left, item.top, item.width, item.height, Qt::white);
        drawn.push_back(item);
    });
    combo.SetItemHeight(0, 30);
    // Looked up with findChild because QComboBox::view() creates the list when there is none,
    // which would spoil the check.
    EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr) << "no list before the first drop";
    EXPECT_EQ(box->font().pixelSize(), 17);

    RECT area{};
    // The press goes to the middle of the box, worked out from its real size, so the test does not
    // depend on the layout.
    combo.GetClientRect(&area);
    ASSERT_TRUE(ui::test::MouseAt(dialog, kCombo, ui::MouseKind::Down, ui::MouseButton::Left,
                                  {area.right / 2, area.bottom / 2}));
    ui::test::MouseAt(dialog, kCombo, ui::MouseKind::Up, ui::MouseButton::Left,
                      {area.right / 2, area.bottom / 2});
    QAbstractItemView* list = box->view();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible()) << "the click dropped the list";
    EXPECT_TRUE(list->font().bold());
    EXPECT_EQ(list->font().pixelSize(), 17);
    EXPECT_EQ(list->sizeHintForRow(0), 30);
    // The closed box may already have painted through the same painter. Clearing the record and
    // then grabbing the list, which paints it at once, leaves only the list's items in it.
    drawn.clear();
    list->grab();
    ASSERT_FALSE(drawn.empty());
    // The flag tells the two uses of the painter apart: it is false for an item of the list.
    EXPECT_FALSE(drawn.front().comboEdit);
    EXPECT_EQ(drawn.front().text, "OC-3");
    box->hidePopup();
    // A later font change reaches the list too.
    bold.setPixelSize(19);
    combo.SetFont(bold);
    EXPECT_EQ(list->font().pixelSize(), 19);
    // The painter refers to the local vector, which is destroyed before the dialog is, so it is
    // taken off while both still exist.
    combo.SetItemPainter(nullptr);
}

TEST_F(DialogTest, ToggleFlipsBeforeTheClickHandlerRuns) {
    LogDialog dialog;
    dialog.Create();
    auto& toggle = dialog.Control<CTvkBttn>(kToggle);
    std::vector<long> seenInHandler;
    // The handler reads the value itself. Getting 1 and then 0 shows that the toggle had already
    // flipped each time the handler ran.
    dialog.MapClick(kToggle, [&] { seenInHandler.push_back(toggle.GetValue()); });
    ui::test::Click(dialog, kToggle);
    ui::test::Click(dialog, kToggle);
    EXPECT_EQ(seenInHandler, (std::vector<long>{1, 0}));

    // A plain button keeps its value on click.
    auto& plain = dialog.Control<CTvkBttn>(kPlain);
    // Set to 1 so that a flip would show as 0 after the click.
    plain.SetValue(1);
    ui::test::Click(dialog, kPlain);
    EXPECT_EQ(plain.GetValue(), 1);
}

// A button drawn greyed ignores the click the operator makes on it, with the mouse as the window
// system delivers it: no toggle, no Click, no double click, and nothing under it gets the click.
// Its window stays enabled. A label drawn dimmed is as dead. Given back its look, each clicks.
TEST_F(DialogTest, AGreyedLookTakesNoClickAndNeitherDoesADisabledWindow) {
    LogDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    std::vector<std::string> seen;
    // Click, double click and command handlers are all mapped, so whichever way a refused click
    // might slip through leaves an entry in the list.
    dialog.MapClick(kPlain, [&] { seen.push_back("plain"); });
    dialog.MapDblClick(kPlain, [&] { seen.push_back("plain double"); });
    dialog.MapCommand(kPlain, BN_DBLCLK, [&] { seen.push_back("plain command5"); });
    dialog.MapClick(kToggle, [&] { seen.push_back("toggle"); });
    dialog.MapClick(kLabel, [&] { seen.push_back("label"); });
    dialog.MapCommand(kLabel, BN_DBLCLK, [&] { seen.push_back("label command5"); });
    auto& plain = dialog.Control<CTvkBttn>(kPlain);
    auto& toggle = dialog.Control<CTvkBttn>(kToggle);
    auto& label = dialog.Control<CTvkStatic>(kLabel);

    plain.Enable(false);
    toggle.Enable(false);
    label.Enable(false);
    // The greyed look and the enabled state are two separate things: after Enable(false) the
    // control looks dead, but its window still counts as enabled.
    EXPECT_FALSE(plain.IsEnabledLook());
    EXPECT_TRUE(plain.IsWindowEnabled());
    EXPECT_TRUE(label.IsWindowEnabled());
    for (const int id : {kPlain, kToggle, kLabel}) {
        // The screen helpers return true even though the control ignores the mouse, so their
        // result does not say that a click was taken. The direct Click below does report the
        // refusal.
        EXPECT_TRUE(sui::test::ClickOnScreen(dialog, id));
        EXPECT_TRUE(sui::test::DoubleClickOnScreen(dialog, id));
        EXPECT_FALSE(ui::test::Click(dialog, id)) << "the seam's click is refused too";
    }
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(seen.empty()) << seen.front();
    EXPECT_EQ(toggle.GetValue(), 0) << "a greyed toggle keeps its state";
    EXPECT_FALSE(plain.GetDown());

    plain.Enable(true);
    toggle.Enable(true);
    label.Enable(true);
    for (const int id : {kPlain, kToggle, kLabel}) {
        EXPECT_TRUE(sui::test::ClickOnScreen(dialog, id));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "toggle", "label"}));
    // One accepted click from 0 gives 1, so none of the refused clicks left a flip behind.
    EXPECT_EQ(toggle.GetValue(), 1);

    // A window disabled takes nothing, whatever its look.
    seen.clear();
    // EnableWindow returns whether the window was disabled before the call, not whether it worked,
    // so the first call gives false and the one that enables it again gives true.
    EXPECT_FALSE(plain.EnableWindow(FALSE)) << "was enabled before";
    EXPECT_TRUE(plain.IsEnabledLook());
    EXPECT_FALSE(ui::test::Click(dialog, kPlain));
    EXPECT_TRUE(sui::test::ClickOnScreen(dialog, kPlain));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(plain.EnableWindow(TRUE)) << "was disabled before";
}

TEST_F(DialogTest, DoubleClickSendsTheEventAndCommandFiveForButtonAndLabel) {
    LogDialog dialog;
    dialog.Create();
    std::vector<std::string> seen;
    dialog.MapClick(kPlain, [&] { seen.push_back("click"); });
    dialog.MapDblClick(kPlain, [&] { seen.push_back("dblclick"); });
    dialog.MapCommand(kPlain, BN_DBLCLK, [&] { seen.push_back("command5"); });
    dialog.MapCommand(kLabel, 5, [&] { seen.push_back("label5"); });
    EXPECT_TRUE(ui::test::DoubleClick(dialog, kPlain));
    // A double click contains an ordinary click first, then the control's own event, then the
    // command to the dialog. The label shows only the command because nothing else is mapped for
    // it here.
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "dblclick", "command5"}));
    seen.clear();
    EXPECT_TRUE(ui::test::DoubleClick(dialog, kLabel));
    EXPECT_EQ(seen, (std::vector<std::string>{"label5"}));
}

TEST_F(DialogTest, PathTagMarksInUseAndDownReleaseClearsClickKeeps) {
    LogDialog dialog;
    dialog.Create();
    auto& button = dialog.Control<CTvkBttn>(kPlain);
    EXPECT_FALSE(button.GetInUse());
    // Tag 0 leaves the button free; it is a tag such as 3 that marks it in use and pressed.
    button.SetPathTag(0);
    EXPECT_FALSE(button.GetInUse());
    EXPECT_FALSE(button.GetDown());
    button.SetPathTag(3);
    EXPECT_EQ(button.GetPathTag(), 3);
    EXPECT_TRUE(button.GetInUse());
    EXPECT_TRUE(button.GetDown());
    // A click on a button in use must not release it. Only ReleaseFromPath does that, and a click
    // after the release does not bring the mark back.
    ui::test::Click(dialog, kPlain);
    EXPECT_TRUE(button.GetInUse());
    EXPECT_TRUE(button.GetDown());
    button.ReleaseFromPath();
    EXPECT_FALSE(button.GetInUse());
    EXPECT_FALSE(button.GetDown());
    ui::test::Click(dialog, kPlain);
    EXPECT_FALSE(button.GetInUse());
    EXPECT_FALSE(button.GetDown());
    EXPECT_EQ(button.GetPathTag(), 3) << "release keeps the tag";
}

// A modal dialog whose buttons end it with the results of the message boxes.
class ResultDialog : public CDialog {
public:
    // Each of the four mapped buttons ends the dialog with a result of its own, so the value that
    // DoModal returns tells which of them was clicked.
    explicit ResultDialog(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {
        MapClick(kPlain, [this] { EndDialog(IDOK); });
        MapClick(kToggle, [this] { EndDialog(IDCANCEL); });
        MapClick(kLabel, [this] { EndDialog(IDYES); });
        MapClick(kPlaced, [this] { EndDialog(IDNO); });
    }
    int shows = 0;
    std::string textAfter;

protected:
    void OnShowWindow(BOOL show) override { shows += show ? 1 : 0; }
    // OnOK and OnCancel do nothing and do not call the base class, so Enter and Escape cannot end
    // this dialog; EndDialog has to be called.
    void OnOK() override {}
    void OnCancel() override {}
};

TEST_F(DialogTest, DoModalAnswersWhichButtonEndedIt) {
    const struct {
        int control;
        INT_PTR result;
    } cases[] = {{kPlain, IDOK}, {kToggle, IDCANCEL}, {kLabel, IDYES}, {kPlaced, IDNO}};
    for (const auto& c : cases) {
        ResultDialog dialog;
        CDialog* seen = nullptr;
        // DoModal does not return until the dialog ends, so the click has to be arranged
        // beforehand. The function runs once the dialog is up, which is why it can find it visible
        // and active.
        ui::test::OnNextModal([&](CDialog& d) {
            seen = ui::test::ActiveModal();
            EXPECT_TRUE(d.IsWindowVisible());
            EXPECT_TRUE(ui::test::Click(d, c.control));
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.control;
        EXPECT_EQ(seen, &dialog);
        EXPECT_EQ(dialog.shows, 1);
        EXPECT_EQ(ui::test::ActiveModal(), nullptr);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the window goes when DoModal returns";
    }
    // The log holds the template id of each modal run, so four runs of the same template give the
    // id four times.
    EXPECT_EQ(ui::test::TakeModalLog(), "900 900 900 900 ");
}

TEST_F(DialogTest, EnterAndEscapeNeverCloseAPopupThatOverridesThem) {
    ResultDialog dialog;
    ui::test::OnNextModal([](CDialog& d) {
        // The keys are sent both without a control and to the edit field, since they can arrive
        // either way. Had one of them closed the dialog, the result would be IDOK or IDCANCEL
        // instead of the label's IDYES.
        ui::test::PressKey(d, VK_RETURN);
        ui::test::PressKey(d, VK_ESCAPE, kEdit);
        ui::test::PressKey(d, VK_RETURN, kEdit);
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::Click(d, kLabel);
    });
    EXPECT_EQ(dialog.DoModal(), IDYES);
}

TEST_F(DialogTest, EnterAndEscapeReachOkAndCancelAndAKeyFilterSwallows) {
    {
        LogDialog dialog;
        ui::test::OnNextModal([](CDialog& d) { ui::test::PressKey(d, VK_RETURN, kEdit); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // Ending a modal dialog also hides its window, so "hide" is logged after "ok".
        EXPECT_EQ(dialog.log.back(), "hide");
    }
    {
        LogDialog dialog;
        ui::test::OnNextModal([](CDialog& d) { ui::test::PressKey(d, VK_ESCAPE); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    {
        // A modeless dialog's default OK only hides it.
        LogDialog dialog;
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
        // Both Escapes below stop in the key filter, which is why no "cancel" appears in the log
        // at the end.
        dialog.swallowEscape = true;
        ui::test::PressKey(dialog, VK_ESCAPE, kEdit);
        ui::test::PressKey(dialog, VK_ESCAPE);
        EXPECT_TRUE(dialog.IsWindowVisible());
        ui::test::PressKey(dialog, VK_RETURN, kEdit);
        EXPECT_FALSE(dialog.IsWindowVisible());
        // The window still exists after OK and can be shown again, unlike after a modal run, where
        // it is gone.
        EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "show", "ok", "hide"}));
    }
}

// Escape is swallowed before the dialog, its key filter or a control sees it, unless the dialog
// ends as Cancel on it; Enter still reaches OK.
TEST_F(DialogTest, EscapeIsSwallowedUnlessTheDialogEndsAsCancelOnIt) {
    {
        LogDialog dialog;
        dialog.escapeCancels = false;
        ui::test::OnNextModal([&](CDialog& d) {
            ui::test::PressKey(d, VK_ESCAPE);
            ui::test::PressKey(d, VK_ESCAPE, kEdit);
            // Escape is tried without a control, on the edit field and on a button. None may reach
            // the filter or OnCancel, and the Enter that follows is what ends the run.
            ui::test::PressKey(d, VK_ESCAPE, kPlain);
            EXPECT_TRUE(d.IsModalRunning());
            ui::test::PressKey(d, VK_RETURN, kEdit);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.escapesFiltered, 0);
        EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "cancel"), 0);
    }
    {
        LogDialog dialog;
        ui::test::OnNextModal([](CDialog& d) { ui::test::PressKey(d, VK_ESCAPE, kEdit); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // With Escape allowed, the key passes the filter once on its way to OnCancel, so the zero
        // in the block above is not just a counter that never moves.
        EXPECT_EQ(dialog.escapesFiltered, 1);
    }
}

// The maker's buttons take no keys: Return on one is the dialog's OK command (which a dialog that
// ignores it leaves at that), and Space does nothing; a click still presses it.
TEST_F(DialogTest, TheMakersButtonsTakeNoKeys) {
    LogDialog dialog(nullptr, false);
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    int clicks = 0;
    dialog.MapClick(kPlain, [&] { ++clicks; });
    dialog.MapClick(kToggle, [&] { ++clicks; });
    for (const int button : {kPlain, kToggle}) {
        ASSERT_TRUE(ui::test::FocusControl(dialog, button));
        ui::test::PressKey(dialog, VK_SPACE, button);
        ui::test::PressKey(dialog, VK_RETURN, button);
        ui::test::PressKey(dialog, VK_ESCAPE, button);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dialog.Control<CTvkBttn>(kToggle).GetValue(), 0) << "the toggle did not flip";
    // For each of the two buttons, Return logs "ok" and Escape logs "cancel", while Space leaves
    // no entry.
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{"init", "show", "ok", "cancel", "ok", "cancel"}));
    EXPECT_TRUE(dialog.IsWindowVisible());
    ASSERT_TRUE(ui::test::Click(dialog, kPlain));
    EXPECT_EQ(clicks, 1);
}

// A modeless owner that opens a pop-up and can end it from outside, as pages do.
class OwnerDialog : public CDialog {
public:
    OwnerDialog() : CDialog(kTemplate) {
        // The request to close arrives as a message, so it can be handled while ShowPopup is still
        // waiting inside DoModal.
        MapMessage(WM_APP + 1, [this](WPARAM, LPARAM) {
            CloseChildDialog();
            return 0;
        });
    }
    INT_PTR ShowPopup() {
        ResultDialog popup(this);
        // The popup is a local variable, so the pointer is valid only while DoModal runs and has
        // to be cleared before this method returns.
        m_popup = &popup;
        const INT_PTR result = popup.DoModal();
        m_popup = nullptr;
        return result;
    }
    void CloseChildDialog() {
        if (m_popup) {
            // EndDialog only asks the popup's loop to stop. The object lives on until ShowPopup
            // leaves its scope, so dropping the pointer here loses nothing and keeps a second
            // request from ending it again.
            m_popup->EndDialog(IDCANCEL);
            m_popup = nullptr;
        }
    }
    bool HasPopup() const { return m_popup != nullptr; }

private:
    ResultDialog* m_popup = nullptr;
};

TEST_F(DialogTest, AnOwnerEndsItsOpenModalPopupWithCancel) {
    OwnerDialog owner;
    owner.Create();
    owner.ShowWindow(SW_SHOW);
    // Posted, not called directly: the owner's message is then handled by the popup's own event
    // loop, which shows that a modal popup does not hold up messages to its owner.
    ui::test::OnNextModal([&](CDialog&) { owner.PostMessage(WM_APP + 1); });
    EXPECT_EQ(owner.ShowPopup(), IDCANCEL);
    EXPECT_FALSE(owner.HasPopup());
}

TEST_F(DialogTest, NestedModalRunsInsideAModelessStep) {
    OwnerDialog owner;
    owner.Create();
    // The click handler does not return until the popup has ended, so a whole modal run is nested
    // inside the handling of one click.
    owner.MapClick(kPlain, [&] { EXPECT_EQ(owner.ShowPopup(), IDNO); });
    ui::test::OnNextModal([](CDialog& d) { ui::test::Click(d, kPlaced); });
    owner.ShowWindow(SW_SHOW);
    EXPECT_TRUE(ui::test::Click(owner, kPlain));
    // The queued answer has been used up, which proves that the popup really opened.
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
}

// A step whose handlers delete it, as the owner's closer does.
class SelfDeleting : public CDialog {
public:
    explicit SelfDeleting(bool* deleted) : CDialog(kTemplate), m_deleted(deleted) {
        // Destroys the window and then frees the dialog while one of its own handlers is still
        // running. After this call, neither the handler nor the code that called it may touch the
        // dialog. The lambdas are stored in the dialog itself and go with it.
        auto close = [this] {
            DestroyWindow();
            delete this;
        };
        MapClick(kPlain, close);
        MapCommand(kPlain, BN_DBLCLK, close);
        MapCommand(kCombo, CBN_SELCHANGE, close);
        // Nothing after close() uses the object; the handler only returns a constant.
        MapMessage(WM_APP + 2, [close](WPARAM, LPARAM) {
            close();
            return 0;
        });
    }
    // Writes through a pointer to the test's own flag, because the dialog can no longer be asked
    // whether it is gone.
    ~SelfDeleting() override { *m_deleted = true; }

protected:
    void OnTimer(UINT) override {
        DestroyWindow();
        delete this;
    }

private:
    bool* m_deleted;
};

TEST_F(DialogTest, AHandlerMayDeleteItsOwnDialog) {
    auto platformClock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(platformClock);
    // One entry for each way into a handler: click, double click, selection, posted message and
    // timer. Each path has code of its own that goes on after the handler returns and must cope
    // with the dialog being gone.
    const std::vector<std::function<void(SelfDeleting&)>> triggers = {
        [](SelfDeleting& d) { ui::test::Click(d, kPlain); },
        [](SelfDeleting& d) { ui::test::DoubleClick(d, kPlain); },
        [](SelfDeleting& d) {
            d.Control<CComboBox>(kCombo).AddString("x");
            ui::test::SelectByUser(d, kCombo, 0);
        },
        [](SelfDeleting& d) { d.PostMessage(WM_APP + 2); },
        [&](SelfDeleting& d) {
            // The timer is due after 50 ms of the manual clock, so the single Advance makes it due
            // without any waiting.
            d.SetTimer(7, 50);
            platformClock->Advance(50);
        },
    };
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        bool deleted = false;
        // Allocated with new because the handler deletes it. The trigger may already have freed it
        // when it returns, so the dialog is not used after that unless the flag is still false.
        auto* dialog = new SelfDeleting(&deleted);
        dialog->Create();
        dialog->ShowWindow(SW_SHOW);
        // QPointer becomes null when the widget is destroyed. The widget may go later than the
        // dialog object, so the loop below waits for both.
        QPointer<QWidget> window(dialog->Widget());
        triggers[i](*dialog);
        EXPECT_TRUE(ui::test::PumpUntil([&] { return deleted && !window; })) << i;
        // Reached with the flag still false only if no handler ran; the dialog is then still owned
        // here and is freed.
        if (!deleted) {
            delete dialog;
        }
    }
}

TEST_F(DialogTest, MessagePostedFromAWorkerArrivesOnTheGuiThread) {
    LogDialog dialog;
    dialog.Create();
    std::thread::id handledOn;
    WPARAM seenW = 0;
    LPARAM seenL = 0;
    dialog.MapMessage(WM_APP + 5, [&](WPARAM w, LPARAM l) {
        handledOn = std::this_thread::get_id();
        seenW = w;
        seenL = l;
        return 0;
    });
    platform::Thread worker;
    BOOL posted = FALSE;
    // The negative LPARAM checks that the sign is kept on the way to the other thread.
    worker.Start([&](platform::Thread&) { posted = dialog.PostMessage(WM_APP + 5, 11, -3); });
    // Joined before any event is pumped: PostMessage must only queue the message. If it waited for
    // the handler, this thread would be stuck in Join and the handler could never run.
    worker.Join();
    EXPECT_TRUE(posted);
    EXPECT_TRUE(ui::test::PumpUntil([&] { return seenW == 11; }));
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    EXPECT_EQ(seenL, -3);

    // Work posted from a worker runs on the GUI thread too.
    std::thread::id workOn;
    platform::Thread second;
    second.Start(
        [&](platform::Thread&) { ui::PostToGui([&] { workOn = std::this_thread::get_id(); }); });
    second.Join();
    // A default-constructed thread id stands for no thread, so a different value means that the
    // posted work has run.
    EXPECT_TRUE(ui::test::PumpUntil([&] { return workOn != std::thread::id(); }));
    EXPECT_EQ(workOn, std::this_thread::get_id());
}

TEST_F(DialogTest, PostingToADestroyedDialogFails) {
    LogDialog dialog;
    dialog.Create();
    // A second handle on the same widget, to check that it also notices the destruction although
    // DestroyWindow is called through the dialog.
    CWnd handle(dialog.Widget());
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.PostMessage(WM_APP));
    EXPECT_FALSE(handle.PostMessage(WM_APP)) << "a stale handle is refused";
}

TEST_F(DialogTest, TimersFollowThePlatformClock) {
    auto platformClock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(platformClock);
    LogDialog dialog;
    dialog.Create();
    EXPECT_EQ(dialog.SetTimer(200, 10000), 200u);
    // The event loop runs for a while, but the manual clock stands still, so the timer must not
    // fire.
    ui::test::PumpEvents(30);
    EXPECT_EQ(dialog.log.back(), "init");
    platformClock->Advance(10000);
    EXPECT_TRUE(ui::test::PumpUntil([&] { return dialog.log.back() == "timer 200"; }));
    EXPECT_TRUE(dialog.KillTimer(200));
    // The first call removed the timer, so the second finds nothing to stop and reports that.
    EXPECT_FALSE(dialog.KillTimer(200));
    // Twice the period passes after the timer was stopped, and the count below must stay at one.
    platformClock->Advance(20000);
    ui::test::PumpEvents(30);
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "timer 200"), 1);
}

// Each row gives a control and two help ids, the second being used when altWording is set. Rows
// are tried from the top, so their order matters when rectangles overlap or repeat.
constexpr ui::HelpRow kHelp[] = {
    {kPlaced, 7001, 8001},
    {kPlain, 7002, 8002},
    {kHidden, 7003, 8003},
    {kPlaced, 7999, 8999}, // never reached: the first row of a rectangle wins
};

TEST_F(DialogTest, F1ShowsTheHelpOfTheFirstTableRowUnderTheCursor) {
    LogDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    std::vector<DWORD> shown;
    ui::SetHelpViewer([&](DWORD id) { shown.push_back(id); });
    // The two numbers are the page's own help ids, in the normal and the alternative wording, used
    // when no row matches the point.
    dialog.SetHelpTable(kHelp, 7000, 8000);

    RECT placed;
    dialog.GetDlgItem(kPlaced)->GetWindowRect(&placed);
    RECT hidden;
    dialog.GetDlgItem(kHidden)->GetWindowRect(&hidden);
    const POINT hiddenCentre{(hidden.left + hidden.right) / 2, (hidden.top + hidden.bottom) / 2};
    EXPECT_EQ(dialog.FindHelpId(ui::test::CenterOf(dialog, kPlaced)), 7001u);
    EXPECT_EQ(dialog.FindHelpId(ui::test::CenterOf(dialog, kPlain)), 7002u);
    EXPECT_EQ(dialog.FindHelpId(hiddenCentre), 7003u) << "hidden controls count by default";
    EXPECT_EQ(dialog.FindHelpId(POINT{placed.right, placed.bottom}), 7001u) << "edges inside";
    // The combo box has no row in the table, so the page's own help is given.
    EXPECT_EQ(dialog.FindHelpId(ui::test::CenterOf(dialog, kCombo)), 7000u);

    ui::HelpLookup strict;
    // The strict lookup turns three defaults round: the hidden control no longer counts, a point
    // on the right and bottom edge is outside, and the second help id is used. The first two then
    // end at the page's 8000.
    strict.visibleOnly = true;
    strict.inclusiveEdges = false;
    strict.altWording = true;
    dialog.SetHelpTable(kHelp, 7000, 8000, strict);
    EXPECT_EQ(dialog.FindHelpId(hiddenCentre), 8000u);
    EXPECT_EQ(dialog.FindHelpId(POINT{placed.right, placed.bottom}), 8000u);
    EXPECT_EQ(dialog.FindHelpId(ui::test::CenterOf(dialog, kPlaced)), 8001u);

    // A cursor above the page looks 253 pixels higher (help asked from the other half).
    ui::HelpLookup shifted;
    shifted.halfShift = 253;
    dialog.SetHelpTable(kHelp, 7000, 8000, shifted);
    POINT above = ui::test::CenterOf(dialog, kPlaced);
    // The point is moved up by exactly the shift, so adding 253 again lands in the middle of the
    // control.
    above.y -= 253;
    RECT self;
    dialog.GetWindowRect(&self);
    // The shift applies only to a cursor above the dialog, so the test first makes sure that the
    // moved point is really there.
    ASSERT_LT(above.y, self.top);
    EXPECT_EQ(dialog.FindHelpId(above), 7001u);

    // F1 takes the cursor position and opens the help.
    dialog.SetHelpTable(kHelp, 7000, 8000);
    const POINT cursor = ui::test::CenterOf(dialog, kPlain);
    ui::SetCursorPosOverride(&cursor);
    // The key goes to the edit field while the cursor is over the button. The button's help opens,
    // so the cursor decides and not the focus.
    ui::test::PressKey(dialog, VK_F1, kEdit);
    EXPECT_EQ(shown, (std::vector<DWORD>{7002}));
}

// Help asked for where none can be shown is answered with a message that names no file, once per
// request.
TEST_F(DialogTest, TheDefaultHelpViewerSaysWhenThereIsNoHelp) {
    std::vector<ui::MessageBoxRequest> boxes;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& box) {
        boxes.push_back(box);
        return IDOK;
    });
    ui::SetHelpViewer(nullptr);
    ui::SetHelpFolder("");
    ui::ShowContextHelp(102);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Help is not available on this host.");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ui::SetHelpFolder(folder.path().toStdString());
    // The folder is valid but empty, so there is no page for this id, and the operator gets the
    // same text as without a folder.
    ui::ShowContextHelp(212999);
    ASSERT_EQ(boxes.size(), 2u);
    // The missing page is not named: no path reaches the operator.
    EXPECT_EQ(boxes[1].text, "Help is not available on this host.");
    // A viewer of the program's own answers instead.
    std::vector<DWORD> shown;
    ui::SetHelpViewer([&](DWORD id) { shown.push_back(id); });
    ui::ShowContextHelp(7);
    EXPECT_EQ(shown, (std::vector<DWORD>{7}));
    EXPECT_EQ(boxes.size(), 2u);
    // The viewer and the answerer refer to local variables of this test, so both are taken out
    // before those go.
    ui::SetHelpViewer(nullptr);
    ui::SetHelpFolder("");
    ui::SetMessageBoxAnswerer(nullptr);
}

// The operator asks for help by the help mode and picks a control; there is no help on this host,
// so a box says so. Its OK, clicked with the mouse, closes it, and so does Escape, as for the same
// box that F1 opens: the ended mode takes none of the box's input.
TEST_F(DialogTest, TheNoHelpBoxThatAHelpModePickOpensClosesOnItsOkAndOnEscape) {
    ui::SetHelpViewer(nullptr);
    ui::SetHelpFolder("");
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "OK");
        LogDialog dialog;
        dialog.Create();
        dialog.SetHelpTable(kHelp, 7000, 8000);
        dialog.ShowWindow(SW_SHOW);
        ui::test::PumpEvents(20);
        ui::BeginContextHelpMode(dialog);
        ASSERT_TRUE(ui::InContextHelpMode());
        QWindow* window = dialog.Widget()->windowHandle();
        QWidget* plain = dialog.GetDlgItem(kPlain)->Widget();
        // The press is sent to the top-level window as the window system would do it, so the
        // button's centre is needed in the dialog's coordinates.
        const QPoint pick = plain->mapTo(dialog.Widget(), plain->rect().center());
        bool shown = false;
        bool closedByOperator = false;
        bool guard = false;
        // Once the box runs: the pick's button let go, the operator's answer, then a guard that
        // ends a box still open.
        QTimer answer;
        // The box runs an event loop of its own, so the operator's part has to come from a timer.
        // It looks every 10 ms until a visible box is the active modal window.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            // Stopped before anything is sent, since the input below can run events, and the
            // answer must be given once only.
            answer.stop();
            shown = true;
            EXPECT_EQ(box->text().toStdString(), "Help is not available on this host.");
            // The pick started with a press on the dialog, and its release comes only now that the
            // box is open. A help mode that still held on to input would show up at this point.
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, pick);
            if (byEscape) {
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            } else {
                QAbstractButton* ok = box->buttons().front();
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  ok->mapTo(box, ok->rect().center()));
            }
            closedByOperator = !box->isVisible();
            if (!closedByOperator) {
                // If the box ignored the answer, it is ended from the program after 200 ms, so the
                // test fails on its checks instead of hanging.
                QTimer::singleShot(200, [&] {
                    guard = true;
                    ui::EndOpenMessageBoxes();
                });
            }
        });
        answer.start(10);
        // The help comes once the pick is pressed.
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pick);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return shown; }, 5000)) << "no box";
        ui::test::PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
        // The mode ends with the pick and must not come back once the box is closed.
        EXPECT_FALSE(ui::InContextHelpMode());
        EXPECT_TRUE(closedByOperator) << "the box stayed open";
        EXPECT_FALSE(guard);
    }
}

TEST_F(DialogTest, FocusChangesNameTheOtherWindow) {
    LogDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    struct Seen {
        int id;
        bool gained;
        ui::FocusPeer peer;
    };
    std::vector<std::pair<int, int>> commands;
    dialog.MapCommand(kEdit, EN_SETFOCUS, [&] { commands.push_back({kEdit, EN_SETFOCUS}); });
    dialog.MapCommand(kEdit, EN_KILLFOCUS, [&] { commands.push_back({kEdit, EN_KILLFOCUS}); });
    dialog.GetDlgItem(kSecond)->SetWindowContextHelpId(1234);
    ASSERT_TRUE(ui::test::FocusControl(dialog, kEdit));
    // Moving on to the second field makes the first one report the loss, so the record holds one
    // gain and one loss for kEdit.
    ASSERT_TRUE(ui::test::FocusControl(dialog, kSecond));
    EXPECT_EQ(commands,
              (std::vector<std::pair<int, int>>{{kEdit, EN_SETFOCUS}, {kEdit, EN_KILLFOCUS}}));
}

class PeerDialog : public LogDialog {
public:
    std::vector<std::pair<int, ui::FocusPeer>> lost;

protected:
    void OnFocusChange(int id, bool gained, const ui::FocusPeer& other) override {
        // Records losses only: with these the peer is the window that takes the focus.
        if (!gained) {
            lost.push_back({id, other});
        }
    }
};

TEST_F(DialogTest, LostFocusCarriesThePeersIdentity) {
    PeerDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    dialog.GetDlgItem(kSecond)->SetWindowContextHelpId(1234);
    ASSERT_TRUE(ui::test::FocusControl(dialog, kEdit));
    // Getting the focus to the first field may itself have taken it from another control, so the
    // record starts afresh here.
    dialog.lost.clear();
    ASSERT_TRUE(ui::test::FocusControl(dialog, kSecond));
    ASSERT_EQ(dialog.lost.size(), 1u);
    EXPECT_EQ(dialog.lost[0].first, kEdit);
    const ui::FocusPeer& peer = dialog.lost[0].second;
    EXPECT_FALSE(peer.none);
    EXPECT_TRUE(peer.sameThread);
    EXPECT_TRUE(peer.sameDialog);
    EXPECT_FALSE(peer.keyboard);
    // The control that loses the focus learns who takes it: the control id, the dialog's template
    // id and the help id set above.
    EXPECT_EQ(peer.controlId, kSecond);
    EXPECT_EQ(peer.dialogId, 900);
    EXPECT_EQ(peer.helpId, 1234u);
}

TEST_F(DialogTest, ObserverSeesEveryUserActionByControlIdBeforeTheHandler) {
    LogDialog dialog;
    dialog.Create();
    std::vector<std::string> order;
    ui::SetControlObserver([&](const ui::ControlNotice& n) {
        order.push_back("observer " + std::to_string(n.controlId) + " " + n.text);
    });
    dialog.MapClick(kPlain, [&] { order.push_back("handler"); });
    dialog.GetDlgItem(kPlain)->SetRuntimeClassName("CCustomFlexgrid");
    ui::test::Click(dialog, kPlain);
    ui::test::TypeText(dialog, kSecond, "7");
    // The observer comes before the handler. For a button the notice carries the caption, for an
    // edit field the text after the change.
    EXPECT_EQ(order, (std::vector<std::string>{"observer 100 Start", "handler", "observer 401 7"}));
    std::string className;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { className = n.className; });
    ui::test::Click(dialog, kPlain);
    // The notice reports the class name given to the control at run time, not the name of the C++
    // class behind it.
    EXPECT_EQ(className, "CCustomFlexgrid");
}

TEST_F(DialogTest, ShotsAreSavedWhenAsked) {
    const std::string dir = ::testing::TempDir() + "sui-shots";
    setenv("SUI_SHOTS", dir.c_str(), 1);
    ui::test::SetShotPrefix("probe");
    LogDialog dialog;
    dialog.Create();
    dialog.ShowWindow(SW_SHOW);
    // The environment belongs to the whole process, so the variable is removed right after the
    // picture is taken, before later tests show windows.
    unsetenv("SUI_SHOTS");
    // The file name is made of the prefix, the dialog's template id and a running number.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir + "/probe-900-1.png")));
}

// Headless with pictures asked for, nobody can press a button: a box is pictured, its text kept
// beside the picture, and it is answered Cancel, else No, else its first button, without
// waiting.
TEST_F(DialogTest, AHeadlessBoxIsPicturedAndAnsweredWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string shots = dir.path().toStdString();
    setenv("SUI_SHOTS", shots.c_str(), 1);
    const int okCancel = AfxMessageBox("first", MB_OKCANCEL);
    const int yesNo = AfxMessageBox("second\nline", MB_YESNO | MB_ICONQUESTION);
    const int ok = RokentaMessageBox(nullptr, "third", "Error", MB_OK);
    unsetenv("SUI_SHOTS");
    EXPECT_EQ(okCancel, IDCANCEL);
    EXPECT_EQ(yesNo, IDNO);
    EXPECT_EQ(ok, IDOK);
    int n = 0;
    for (const char* text : {"first", "second\nline", "third"}) {
        ++n;
        const QString base = dir.path() + "/messagebox-";
        QFile file(base + QString::number(n) + ".txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n;
        // The text file keeps the line break of the second box, so it holds the message exactly as
        // it was given.
        EXPECT_EQ(file.readAll().toStdString(), text);
        EXPECT_TRUE(QFile::exists(base + QString::number(n) + ".png")) << n;
    }
}

// A box the program ends while it waits answers as one closed without a button, whichever
// button would have been pressed later; a box shown after that waits as usual.
TEST_F(DialogTest, ABoxEndedByTheProgramAnswersAsClosedWithoutAButton) {
    ui::SetMessageBoxAnswerer(nullptr);
    // What the operator would press if the box were still there.
    const auto pressLater = [](QMessageBox::ButtonRole role) {
        QTimer::singleShot(0, [role] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box == nullptr || !box->isVisible()) {
                    continue;
                }
                for (QAbstractButton* button : box->buttons()) {
                    if (box->buttonRole(button) == role) {
                        button->click();
                        return;
                    }
                }
            }
        });
    };
    // The pressed button and the expected answer differ on purpose for Yes/No: had the press got
    // through, the answer would be IDYES. A box with only OK gives IDOK even when it is ended
    // without a button.
    const struct {
        UINT style;
        QMessageBox::ButtonRole pressed;
        int answer;
    } cases[] = {
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::YesRole, IDCANCEL},
        {MB_OKCANCEL, QMessageBox::AcceptRole, IDCANCEL},
        {MB_OK, QMessageBox::AcceptRole, IDOK},
    };
    for (const auto& c : cases) {
        // Queued ahead of the press, so the box has already been ended when the press looks for
        // it.
        QTimer::singleShot(0, [] { ui::EndOpenMessageBoxes(); });
        pressLater(c.pressed);
        EXPECT_EQ(RokentaMessageBox(nullptr, "question", "", c.style), c.answer) << c.style;
    }
    // Nothing left ended: the next box takes the button pressed.
    pressLater(QMessageBox::YesRole);
    EXPECT_EQ(AfxMessageBox("again", MB_YESNO), IDYES);
}

// With a French desktop the standard buttons read Qt's own French captions, from the translations
// the program loads at start-up; each keeps its role, and Escape answers where it did.
TEST_F(DialogTest, StandardButtonsTakeQtsCaptionsInTheDesktopsLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + "/qtbase_fr.qm")) {
        GTEST_SKIP() << "Qt's French translation (qtbase_fr.qm, Debian qt6-translations-l10n) is "
                        "not installed in "
                     << folder.toStdString();
    }
    ui::SetMessageBoxAnswerer(nullptr);
    // Takes the default locale before it is changed, to be put back at the end.
    const QLocale before;
    QLocale::setDefault(QLocale("fr_FR"));
    ASSERT_TRUE(ui::InstallQtTranslations());
    using Buttons = std::map<QMessageBox::ButtonRole, std::vector<std::string>>;
    const struct {
        UINT style;
        Buttons buttons;
        // Escape answers this; 0: Escape does nothing and the reject or no button is clicked.
        int escape;
        int answer;
    } cases[] = {
        {MB_OK, {{QMessageBox::AcceptRole, {"OK"}}}, IDOK, IDOK},
        {MB_OKCANCEL,
         {{QMessageBox::AcceptRole, {"OK"}}, {QMessageBox::RejectRole, {"Annuler"}}},
         IDCANCEL,
         IDCANCEL},
        {MB_YESNO, {{QMessageBox::YesRole, {"&Oui"}}, {QMessageBox::NoRole, {"&Non"}}}, 0, IDNO},
        {MB_YESNOCANCEL,
         {{QMessageBox::YesRole, {"&Oui"}},
          {QMessageBox::NoRole, {"&Non"}},
          {QMessageBox::RejectRole, {"Annuler"}}},
         IDCANCEL,
         IDCANCEL},
        {MB_ABORTRETRYIGNORE,
         {{QMessageBox::RejectRole, {"Abandonner"}},
          {QMessageBox::AcceptRole, {"Ignorer", "R\u00e9essayer"}}},
         0,
         IDABORT},
        {MB_RETRYCANCEL,
         {{QMessageBox::AcceptRole, {"R\u00e9essayer"}}, {QMessageBox::RejectRole, {"Annuler"}}},
         IDCANCEL,
         IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Buttons seen;
        bool escaped = false;
        // Runs inside the box's event loop: it notes the buttons first, tries Escape, and presses
        // a button only if the box is still open, so each case ends without an operator.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box == nullptr || !box->isVisible()) {
                    continue;
                }
                for (QAbstractButton* button : box->buttons()) {
                    auto& texts = seen[box->buttonRole(button)];
                    texts.push_back(button->text().toStdString());
                    std::sort(texts.begin(), texts.end());
                }
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers the key before it returns, so the visibility check right
                // below already shows whether Escape closed the box.
                QApplication::sendEvent(box, &escape);
                if (!box->isVisible()) {
                    escaped = true;
                    return;
                }
                for (QAbstractButton* button : box->buttons()) {
                    const auto role = box->buttonRole(button);
                    // Reached where Escape has no effect. A Yes/No box is closed with No. The box
                    // with abort, retry and ignore has no No button, so its reject button is
                    // pressed, which answers IDABORT.
                    if (role == QMessageBox::NoRole ||
                        (role == QMessageBox::RejectRole && c.style == MB_ABORTRETRYIGNORE)) {
                        button->click();
                        return;
                    }
                }
            }
        });
        EXPECT_EQ(AfxMessageBox("question", c.style), c.answer);
        EXPECT_EQ(seen, c.buttons);
        EXPECT_EQ(escaped, c.escape != 0);
    }
    // Back in English, the captions are Qt's English ones.
    QLocale::setDefault(QLocale("en_US"));
    ui::InstallQtTranslations();
    std::vector<std::string> english;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
                for (QAbstractButton* button : box->buttons()) {
                    english.push_back(button->text().toStdString());
                }
                // Pressing a button is needed to end the box; which one does not matter, since
                // only the captions are compared.
                box->buttons().front()->click();
            }
        }
    });
    AfxMessageBox("question", MB_OKCANCEL);
    std::sort(english.begin(), english.end());
    EXPECT_EQ(english, (std::vector<std::string>{"Cancel", "OK"}));
    QLocale::setDefault(before);
    // The translations follow the default locale, so they are installed again after the locale has
    // been put back.
    ui::InstallQtTranslations();
}

// Event loop passes, not time.
void Pump(int passes) {
    for (int i = 0; i < passes; ++i) {
        ui::test::PumpEvents();
    }
}

// A window system that insists on its own size: each time the window has taken its size back, it
// resizes the window again.
class InsistingWindowSystem : public QObject {
public:
    InsistingWindowSystem(QWidget* window, QSize size) : m_window(window), m_size(size) {}
    int takenBack = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A resize to the insisted size is the system's own and is let through. Any other size
        // means that the window took its size back, so it is counted and answered with another
        // resize.
        if (watched == m_window && event->type() == QEvent::Resize && m_window->size() != m_size) {
            ++takenBack;
            // Put off to the next pass of the event loop, so that the window is not resized from
            // within its own resize event. The lambda copies the window and the size instead of
            // holding the filter, which can be gone by then, and the timer is dropped if the
            // window is destroyed.
            QTimer::singleShot(0, m_window, [window = m_window, size = m_size] {
                window->windowHandle()->resize(size);
            });
        }
        // The filter only watches; the window still gets the event.
        return false;
    }

private:
    QWidget* m_window;
    QSize m_size;
};

// A window of one size takes its size back from the window system; against one that insists on
// one size it stops after a few tries (no resizing back and forth for ever), and a resize a while
// later is taken back again.
TEST_F(DialogTest, AFixedSizeWindowTakesItsSizeBackButNotForEver) {
    auto platformClock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(platformClock);
    LogDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QWidget* window = dialog.Widget();
    window->setFixedSize(window->size());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_NE(window->windowHandle(), nullptr);
    const QSize own = window->size();
    const QSize asked = own + QSize(100, 50);
    // Resizing the QWindow, not the widget, plays the part of a window system that ignores the
    // fixed size.
    window->windowHandle()->resize(asked);
    Pump(5);
    EXPECT_EQ(window->size(), own);
    // Moves the clock on so that the correction just made does not count against the tries allowed
    // in the next part.
    platformClock->Advance(2000);
    {
        InsistingWindowSystem insisting(window, asked);
        window->installEventFilter(&insisting);
        window->windowHandle()->resize(asked);
        // Many more passes than the tries allowed, so an endless exchange would push the count
        // well past 3.
        Pump(40);
        window->removeEventFilter(&insisting);
        EXPECT_GE(insisting.takenBack, 1);
        EXPECT_LE(insisting.takenBack, 3);
        Pump(5);
        // Once the window gives up it keeps the size forced on it, here 100 by 50 pixels larger
        // than its own.
        EXPECT_EQ(window->size(), asked);
    }
    platformClock->Advance(2000);
    // After another two seconds the window has its tries back: a new foreign size is refused once
    // more, so giving up is not final.
    window->windowHandle()->resize(asked + QSize(10, 10));
    Pump(5);
    EXPECT_EQ(window->size(), own);
}

// A main window whose "?" is a tab stop, a page in it with a field, and a pop-up the page opens:
// as the pages' pop-ups do, the pop-up shows and the page is disabled while it is open, then
// enabled again once it is closed. The window system activates the main window again: the focus
// is back in the field the operator left, and a key typed goes there, not to "?". A field still
// disabled when the window comes back is not given the focus.
constexpr ui::ControlTemplate kFocusMainControls[] = {
    {60, ui::Ctl::TvkButton, "?", 0, false, {150, 5, 20, 15}}};
constexpr ui::DialogTemplate kFocusMain{4730, 200,   120, kFocusMainControls, ui::DlgKind::Caption,
                                        0,    "Main"};
constexpr ui::ControlTemplate kFocusPageControls[] = {
    {70, ui::Ctl::Edit, "", 0, false, {5, 5, 60, 14}}};
constexpr ui::DialogTemplate kFocusPage{4731, 140, 80, kFocusPageControls, ui::DlgKind::Child,
                                        0,    ""};
constexpr ui::ControlTemplate kFocusPopupControls[] = {
    {80, ui::Ctl::Edit, "", 0, false, {5, 5, 60, 14}}};
constexpr ui::DialogTemplate kFocusPopup{4732, 100, 60, kFocusPopupControls, ui::DlgKind::Popup,
                                         0,    ""};

TEST_F(DialogTest, AWindowActivatedAgainGivesTheFocusBackToTheFieldTheOperatorLeft) {
    for (const bool pageAliveAgain : {true, false}) {
        SCOPED_TRACE(pageAliveAgain);
        CDialog main(kFocusMain);
        ASSERT_TRUE(main.Create());
        main.ShowWindow(SW_SHOW);
        // The page is a child dialog inside the main window, so both share one top-level window,
        // and its activation concerns the page's field as well.
        CDialog page(kFocusPage, &main);
        ASSERT_TRUE(page.Create(&main));
        page.ShowWindow(SW_SHOW);
        ui::test::PumpEvents(20);
        QWidget* field = page.GetDlgItem(70)->Widget();
        page.GetDlgItem(70)->SetFocus();
        ui::test::PumpEvents(20);
        ASSERT_EQ(QApplication::focusWidget(), field);
        {
            CDialog popup(kFocusPopup, &main);
            ASSERT_TRUE(popup.Create(&main));
            popup.ShowWindow(SW_SHOW);
            // Disabling the page makes its field unable to hold the focus, so the window has to
            // remember the field by itself to give the focus back later.
            page.EnableWindow(FALSE);
            ui::test::PumpEvents(20);
            ASSERT_EQ(QApplication::activeWindow(), popup.Widget());
            // The digit goes to whatever has the focus. Finding it in the popup's field proves
            // that the focus had really left the page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
            EXPECT_EQ(popup.GetDlgItemText(80), "5");
            if (pageAliveAgain) {
                // Enabled before the popup is destroyed, so the page can take the focus by the
                // time the main window becomes active again.
                page.EnableWindow(TRUE);
            }
            popup.DestroyWindow();
            ui::test::PumpEvents(20);
        }
        // The window system hands the activation back to the main window.
        main.Widget()->activateWindow();
        ui::test::PumpEvents(20);
        ASSERT_EQ(QApplication::activeWindow(), main.Widget());
        if (pageAliveAgain) {
            EXPECT_EQ(QApplication::focusWidget(), field);
            // A real key press checks more than the focus pointer: the digit has to arrive in the
            // page's field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
            EXPECT_EQ(page.GetDlgItemText(70), "7");
        } else {
            // The page is still disabled here, so giving the focus to its field would leave the
            // operator typing into a dead control.
            EXPECT_NE(QApplication::focusWidget(), field);
        }
        // The page goes before the main window that holds it, and the events are run so that the
        // next round starts with no windows of this one left.
        page.DestroyWindow();
        main.DestroyWindow();
        ui::test::PumpEvents(20);
    }
}

} // namespace dialog_test
