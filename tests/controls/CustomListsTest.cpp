/*
 * Exercises three controls: a list whose rows can be dragged, a log list that shows a moving
 * window of entries, and a menu that measures and draws its own items. The fixture supplies a
 * dialog with the draggable list; the log tests create their own list in that dialog, and the menu
 * tests build their menus by hand. The end of a drag is posted, so tests must let events run
 * before they look for it. Drawing is checked by pixels, either on an off-screen image or on a
 * grab of the real widget.
 */
#include "src/controls/CustomLists.h"

#include "platform/base/InteractiveThread.h"
#include "platform/base/Sync.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/WaitPump.h"
#include "tests/platform/ui/UiTest.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include <map>
#include <string>

namespace custom_lists_test {

constexpr int kList = 50;
constexpr ui::ControlTemplate kControls[] = {
    {kList, ui::Ctl::ListView, "", 0, false, ui::DlgRect{2, 2, 120, 100}}};
constexpr ui::DialogTemplate kTemplate{507, 300, 200, kControls};

class CustomListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        m_list = &m_dialog.Control<CCustomList>(kList);
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < m_list->GetItemCount(); ++i) {
            rows.push_back(m_list->GetItemText(i, 0));
        }
        return rows;
    }
    // The list only points at its images, so they must outlive the dialog's last paint.
    std::vector<QPixmap> m_images;
    // Declared after m_images on purpose: members are destroyed in reverse order, so the dialog
    // goes first while the images still exist.
    CDialog m_dialog{kTemplate};
    CCustomList* m_list = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(CustomListTest, RowOperationsWithAndWithoutASelection) {
    m_list->AddItem("one");
    m_list->AddItem("two");
    m_list->SetSelectedItemText("first"); // no selection: row 0
    EXPECT_EQ(Rows(), (Strings{"first", "two"}));
    // With no selection the new row goes to the top.
    m_list->InsertAtSelection("zero");
    EXPECT_EQ(Rows(), (Strings{"zero", "first", "two"}));
    m_list->SetSelectionMark(2);
    m_list->SetSelectedItemText("last");
    m_list->InsertAtSelection("middle");
    // Row 2 was renamed to "last" and the new row went in before it, so "last" moves on to row 3.
    EXPECT_EQ(Rows(), (Strings{"zero", "first", "middle", "last"}));
    int height = 0;
    m_list->FillMeasureItem(height);
    EXPECT_EQ(height, 32);
}

TEST_F(CustomListTest, TheColumnFollowsTheWidestTextAboveTheMinimum) {
    const int minimum = m_list->ColumnWidth();
    ASSERT_GT(minimum, 0);
    m_list->AddItem("a");
    EXPECT_EQ(m_list->ColumnWidth(), minimum);
    // The shown column is 10 pixels wider than the measured text width.
    EXPECT_EQ(m_list->ColumnWidthShown(), minimum + 10);
    const std::string wide(80, 'W');
    m_list->AddItem(wide);
    // The expected width has to be measured in the font the list uses, bold Tahoma 11, or the
    // numbers would not agree.
    const int widest = QFontMetrics(ui::MakeFont("Tahoma", 11, true))
                           .horizontalAdvance(QString::fromStdString(wide));
    // The long text must exceed the minimum, or the column would never have had to grow.
    ASSERT_GT(widest, minimum);
    EXPECT_EQ(m_list->ColumnWidth(), widest);
    EXPECT_EQ(m_list->ColumnWidthShown(), widest + 10);
}

TEST_F(CustomListTest, DroppingARowCopiesItAndPostsTheDragEnd) {
    int ends = 0;
    m_dialog.MapCommand(CCustomList::kDragEndCommand, 0, [&] { ++ends; });
    for (const char* text : {"a", "b", "c"}) {
        m_list->AddItem(text);
    }
    m_list->OnBeginDrag(0); // dragging is off
    EXPECT_FALSE(m_list->IsDragging());
    m_list->EnableDrag(true);
    m_list->OnBeginDrag(1);
    m_list->OnDragOver(1);
    m_list->OnLButtonUp(); // dropped on itself: nothing inserted
    // The drag end is posted, not called from OnLButtonUp, so the count changes only once events
    // are handled.
    ui::test::PumpEvents();
    EXPECT_EQ(Rows(), (Strings{"a", "b", "c"}));
    // The owner is told of the end of each drag, even of one that inserted nothing.
    EXPECT_EQ(ends, 1);
    m_list->OnBeginDrag(2);
    m_list->OnDragOver(0);
    m_list->OnLButtonUp();
    ui::test::PumpEvents();
    // The dragged row is copied in front of the target, not moved: "c" is now at row 0 and its
    // source has shifted to row 3.
    EXPECT_EQ(Rows(), (Strings{"c", "a", "b", "c"}));
    EXPECT_EQ(ends, 2);
}

// While a row is dragged its picture goes with the pointer: over a row it stands half a row
// above that row's top, at the left edge; the drop takes it away.
TEST_F(CustomListTest, ADraggedRowsPictureFollowsThePointerUntilTheDrop) {
    for (const char* text : {"a", "b", "c", "d"}) {
        m_list->AddItem(text);
    }
    // The rows need a laid-out, visible tree before their rectangles can be compared with the
    // picture's position.
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    auto* tree = qobject_cast<QTreeWidget*>(m_list->Widget());
    ASSERT_NE(tree, nullptr);
    const auto top = [&](int row) { return tree->visualItemRect(tree->topLevelItem(row)).top(); };
    m_list->EnableDrag(true);
    EXPECT_FALSE(m_list->HasDragImage());
    m_list->OnBeginDrag(1);
    ASSERT_TRUE(m_list->HasDragImage());
    // At the start the picture lies exactly on its own row; the shift by half a row comes with the
    // first move.
    EXPECT_EQ(m_list->DragImagePosition(), QPoint(0, top(1)));
    m_list->OnDragOver(3);
    EXPECT_EQ(m_list->DragImagePosition(), QPoint(0, top(3) - CCustomList::kRowHeight / 2));
    m_list->OnDragOver(2);
    EXPECT_EQ(m_list->DragImagePosition(), QPoint(0, top(2) - CCustomList::kRowHeight / 2));
    m_list->OnLButtonUp();
    // Checked before events are pumped: the picture is removed by the drop itself, not by the
    // posted drag end.
    EXPECT_FALSE(m_list->HasDragImage());
    ui::test::PumpEvents();
}

// The rows are drawn with grid lines: the bottom and right edge of a row in the grid colour.
TEST_F(CustomListTest, RowsShowGridLines) {
    m_list->AddItem("one");
    m_list->AddItem("two");
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    auto* tree = qobject_cast<QTreeWidget*>(m_list->Widget());
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(m_list->GetGridLines());
    // Row 1: the view shades its current row.
    const QRect row = tree->visualItemRect(tree->topLevelItem(1));
    const QImage image = tree->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(row.center().x(), row.bottom()), ui::ToQColor(ui::kGridLineColor));
    // A point inside the row has the plain field colour, so the line at the bottom is not just the
    // colour of the whole row.
    EXPECT_EQ(image.pixelColor(row.center().x(), row.center().y() - 8),
              ui::ToQColor(ui::kFieldColor));
}

// A drop made just before the window's thread waits for the unit (a click released after an
// earlier wait, whose next held event waits again) tells its owner after that wait, not inside
// it.
TEST_F(CustomListTest, TheDragEndOfADropWaitsForTheEndOfAWaitThatFollowsIt) {
    int ends = 0;
    m_dialog.MapCommand(CCustomList::kDragEndCommand, 0, [&] { ++ends; });
    for (const char* text : {"a", "b"}) {
        m_list->AddItem(text);
    }
    m_list->EnableDrag(true);
    // With the pump installed and this thread marked as interactive, a wait on it keeps the window
    // drawn. That is the situation in which the posted drag end could arrive too early.
    ui::InstallWaitPump();
    platform::MarkInteractiveThread();
    m_list->OnBeginDrag(1);
    m_list->OnDragOver(0);
    m_list->OnLButtonUp();
    // Nothing sets this event, so the wait runs its full 200 milliseconds and ends in a timeout.
    platform::Event never(true, false);
    // Long enough for the wait to draw the window a few times.
    EXPECT_EQ(never.Wait(200), platform::WaitResult::Timeout);
    // Kept in its own variable because the count goes on to 1 as soon as events are pumped below.
    const int endsInsideTheWait = ends;
    // The thread mark and the hook are global, so they are undone before the first ASSERT that
    // could leave the test early.
    platform::ClearInteractiveThread();
    platform::SetWaitPumpHook(nullptr);
    ASSERT_TRUE(ui::test::PumpUntil([&] { return ends == 1; }, 5000));
    EXPECT_EQ(endsInsideTheWait, 0);
    EXPECT_EQ(Rows(), (Strings{"b", "a", "b"}));
}

TEST_F(CustomListTest, MarkedRowsDrawTheSecondImage) {
    m_images.assign(2, QPixmap(16, 16));
    m_images[0].fill(Qt::blue);
    m_images[1].fill(Qt::red);
    m_list->SetImageList(&m_images);
    m_list->SetImageList(nullptr); // ignored
    m_list->AddItem("plain");
    m_list->AddItem("marked");
    m_list->SetMarkedRows({1});
    QImage image(200, 64, QImage::Format_RGB32);
    QPainter p(&image);
    m_list->DrawRow(p, 0, QRect(0, 0, 200, 32), false, false);
    m_list->DrawRow(p, 1, QRect(0, 32, 200, 32), true, false);
    p.end();
    // The image is drawn at the left edge of the row: the first one for row 0, the second for row
    // 1, which is marked.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(2, 34), QColor(Qt::red));
    // x = 190 lies to the right of image and text, where only the background shows. Row 1 was
    // drawn as selected and has the selection colour.
    EXPECT_EQ(image.pixelColor(190, 2), ui::ToQColor(ui::kFieldColor));
    EXPECT_EQ(image.pixelColor(190, 34), ui::ToQColor(ui::kSelectionColor));
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::SaveShot(m_dialog.Widget(), "list");
}

// A log of `size` entries (entry n present when n < size).
class FakeLog : public LoggerSource {
public:
    // Stands in for the data layer: an entry outside 0 to size - 1 answers 0 and leaves the output
    // alone, and the logger asked for is recorded so that the test can check it.
    int GetLoggerEntry(int logger, int entry, LoggerEntry& out) override {
        lastLogger = logger;
        if (entry < 0 || entry >= size) {
            return 0;
        }
        // The last column stays empty here, so a time shown there can only come from FormatTime.
        out.columns = {"#" + std::to_string(entry), "text " + std::to_string(entry), "", ""};
        return CCustomListCtrl::kEntryPresent;
    }
    std::string FormatTime(const LoggerEntry& entry) override { return "t" + entry.columns[0]; }
    int size = 100000;
    // Starts at a value no test sets as the index, so a list that never asks the source is
    // noticed.
    int lastLogger = -2;
};

TEST_F(CustomListTest, TheLogListCoversAWindowOfEntries) {
    CCustomListCtrl log;
    FakeLog source;
    ASSERT_TRUE(log.Create(RECT{0, 0, 300, 200}, &m_dialog, 60));
    for (int c = 0; c < 4; ++c) {
        log.InsertColumn(c, "col" + std::to_string(c), 60);
    }
    log.SetDataSource(&source);
    log.SetLoggerIndex(1);
    // Entry -1 stands for an empty log and gives no rows.
    log.ShowUpToEntry(-1);
    EXPECT_EQ(log.GetItemCount(), 0);
    log.ShowUpToEntry(7000);
    // The window reaches 5000 entries back: 7000 - 5000 = 2000. Both ends are included, hence 5001
    // rows.
    EXPECT_EQ(log.FirstEntry(), 2000);
    EXPECT_EQ(log.GetItemCount(), 5001);
    EXPECT_EQ(log.CellText(0, 1), "text 2000");
    EXPECT_EQ(log.CellText(0, 3), "t#2000"); // the time column
    EXPECT_EQ(source.lastLogger, 1);
    log.ShowUpToEntry(7003);
    EXPECT_EQ(log.GetItemCount(), 5001);
    // Once full, the window keeps its length and slides: 7003 - 5000 = 2003.
    EXPECT_EQ(log.FirstEntry(), 2003);
    char small[5];
    // Five bytes hold four characters and the closing zero, so "text 2003" is cut to "text".
    log.GetCellText(0, 1, small, sizeof small);
    EXPECT_STREQ(small, "text");
    // Row 1 is entry 2003 + 1 = 2004, now beyond the end. The empty answer shows that cells are
    // read from the source on demand and not kept.
    source.size = 2001;
    EXPECT_EQ(log.CellText(1, 1), ""); // not held by the data layer
}

TEST_F(CustomListTest, ASmallLogStartsAtEntryZero) {
    CCustomListCtrl log;
    ASSERT_TRUE(log.Create(RECT{0, 0, 300, 200}, &m_dialog, 60));
    log.ShowUpToEntry(0);
    EXPECT_EQ(log.GetItemCount(), 1);
    log.ShowUpToEntry(10);
    EXPECT_EQ(log.GetItemCount(), 11);
    // 10 - 5000 would be negative, so the first entry stops at 0.
    EXPECT_EQ(log.FirstEntry(), 0);
    EXPECT_EQ(log.CellText(0, 0), ""); // no data layer
}

TEST_F(CustomListTest, MenusMeasureByTextAndFindItemsInSubMenus) {
    CCustomMenu menu;
    menu.AppendItem("Run", 0, 101);
    menu.AppendItem("", 0, 102);
    auto* sub = new CCustomMenu;
    sub->AppendItem("Step over", CCustomMenu::kGrayed, 201);
    menu.AppendPopup("Debug", 0, sub);
    int width = -1;
    int height = -1;
    // The item belongs to the sub-menu, but the search starts at the outer menu and goes down into
    // it.
    ASSERT_TRUE(menu.MeasureItem(201, width, height));
    EXPECT_EQ(width, QFontMetrics(ui::StandardFont()).horizontalAdvance("Step over") + 10);
    EXPECT_EQ(height, 27);
    // A popup has no command id, so it is looked up by the handle of its sub-menu.
    ASSERT_TRUE(menu.MeasureItem(sub->Handle(), width, height));
    EXPECT_FALSE(menu.MeasureItem(102, width, height)); // no text: the system's size
    EXPECT_FALSE(menu.MeasureItem(999, width, height));
    menu.SetHighlightColor(0x0000FF);
    QImage image(100, 60, QImage::Format_RGB32);
    QPainter p(&image);
    menu.DrawItem(p, 101, QRect(0, 0, 100, 27), true, false);
    p.end();
    EXPECT_EQ(image.pixelColor(90, 20), QColor(Qt::red));
    UINT shownItems = 0;
    // The answerer takes the user's place: it is given the menu that would be shown, and its
    // return value becomes the chosen command.
    ui::SetMenuAnswerer([&](const CMenu& shown) {
        shownItems = static_cast<UINT>(shown.GetMenuItemCount());
        return 101u;
    });
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, nullptr), 101u);
    // Removed again so that the menus of later tests do not get this answer.
    ui::SetMenuAnswerer(nullptr);
    // Counts the top level only: "Run", the item without text and the "Debug" popup.
    EXPECT_EQ(shownItems, 3u);
    menu.DestroyMenu();
    EXPECT_EQ(menu.ItemCount(), 0);
}

// The menu on screen is the menu's own: each item of text as high as the item height and as
// wide as its text + 10, filled with the menu's background and its highlight when selected, in
// bold Tahoma 11; a sub-menu's window is made only when it is first about to show; the chosen
// item of a sub-menu is the answer.
TEST_F(CustomListTest, AMenuOnScreenIsDrawnAndMeasuredByTheMenu) {
    CCustomMenu menu;
    menu.SetBackgroundColor(0x00DAC9BE);
    menu.SetHighlightColor(0x000000FF);
    menu.AppendItem("Run", 0, 101);
    auto* sub = new CCustomMenu;
    sub->AppendItem("Step over", 0, 201);
    sub->AppendItem("Step into", CCustomMenu::kGrayed, 202);
    menu.AppendPopup("Debug", 0, sub);
    QMenu* shown = menu.MenuWidget(m_dialog.Widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(menu.MenuWidget(), shown) << "made once";
    EXPECT_TRUE(shown->actions().isEmpty()) << "filled when about to show";
    // Nothing is put on screen here, so the signal that makes the menu fill itself is sent by
    // hand.
    Q_EMIT shown->aboutToShow();
    ASSERT_EQ(shown->actions().size(), 2);
    QAction* run = shown->actions()[0];
    QAction* debug = shown->actions()[1];
    ASSERT_NE(debug->menu(), nullptr);
    EXPECT_TRUE(debug->menu()->actions().isEmpty());
    // Item rectangles are known only after the style has been applied and the size worked out.
    shown->ensurePolished();
    shown->adjustSize();
    EXPECT_EQ(shown->actionGeometry(run).height(), CCustomMenu::kItemHeight);
    const int runWidth = QFontMetrics(ui::StandardFont()).horizontalAdvance("Run") + 10;
    const int debugWidth = QFontMetrics(ui::StandardFont()).horizontalAdvance("Debug") + 10;
    // All items of a menu share one width, so even the short "Run" is at least as wide as "Debug"
    // needs.
    EXPECT_GE(shown->actionGeometry(run).width(), std::max(runWidth, debugWidth));
    EXPECT_EQ(shown->font().family(), ui::MakeFont("Tahoma", 11, true).family());
    EXPECT_TRUE(shown->font().bold());

    // Making the action active is what selects it for drawing, as a pointer over it would.
    shown->setActiveAction(run);
    const QRect item = shown->actionGeometry(run);
    const QImage picture = shown->grab().toImage();
    EXPECT_EQ(picture.pixelColor(item.right() - 2, item.center().y()), QColor(Qt::red))
        << "the selected item in the highlight colour";
    EXPECT_EQ(picture.pixelColor(shown->actionGeometry(debug).right() - 12,
                                 shown->actionGeometry(debug).top() + 3),
              ui::ToQColor(0x00DAC9BE))
        << "another item in the background colour";

    // The sub-menu stayed empty when its parent was filled and gets its actions from its own
    // signal.
    Q_EMIT debug->menu()->aboutToShow();
    ASSERT_EQ(debug->menu()->actions().size(), 2);
    EXPECT_FALSE(debug->menu()->actions()[1]->isEnabled()) << "grayed";
    // TrackPopupMenu does not return until the menu closes, so the choice is queued beforehand and
    // runs inside its event loop. Triggering the item picks 201, and closing the menu ends the
    // call.
    QTimer::singleShot(0, [shown, debug] {
        debug->menu()->actions()[0]->trigger();
        shown->close();
    });
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, &m_dialog), 201u);
    QTimer::singleShot(0, [shown] { shown->close(); });
    // The 201 chosen before must not linger: closing without a choice gives 0.
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, &m_dialog), 0u) << "closed without a choice";
}

} // namespace custom_lists_test
