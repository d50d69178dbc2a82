#include "src/controls/CustomLists.h"

#include "platform/base/InteractiveThread.h"
#include "platform/base/Sync.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/WaitPump.h"
#include "tests/platform/ui/UiTest.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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
    CDialog m_dialog{kTemplate};
    CCustomList* m_list = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(CustomListTest, RowOperationsWithAndWithoutASelection) {
    m_list->AddItem("one");
    m_list->AddItem("two");
    m_list->SetSelectedItemText("first"); // no selection: row 0
    EXPECT_EQ(Rows(), (Strings{"first", "two"}));
    m_list->InsertAtSelection("zero");
    EXPECT_EQ(Rows(), (Strings{"zero", "first", "two"}));
    m_list->SetSelectionMark(2);
    m_list->SetSelectedItemText("last");
    m_list->InsertAtSelection("middle");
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
    EXPECT_EQ(m_list->ColumnWidthShown(), minimum + 10);
    const std::string wide(80, 'W');
    m_list->AddItem(wide);
    const int widest = QFontMetrics(ui::MakeFont("Tahoma", 11, true))
                           .horizontalAdvance(QString::fromStdString(wide));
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
    ui::test::PumpEvents();
    EXPECT_EQ(Rows(), (Strings{"a", "b", "c"}));
    EXPECT_EQ(ends, 1);
    m_list->OnBeginDrag(2);
    m_list->OnDragOver(0);
    m_list->OnLButtonUp();
    ui::test::PumpEvents();
    EXPECT_EQ(Rows(), (Strings{"c", "a", "b", "c"}));
    EXPECT_EQ(ends, 2);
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
    ui::InstallWaitPump();
    platform::MarkInteractiveThread();
    m_list->OnBeginDrag(1);
    m_list->OnDragOver(0);
    m_list->OnLButtonUp();
    platform::Event never(true, false);
    // Long enough for the wait to draw the window a few times.
    EXPECT_EQ(never.Wait(200), platform::WaitResult::Timeout);
    const int endsInsideTheWait = ends;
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
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(2, 34), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(190, 2), ui::ToQColor(ui::kFieldColor));
    EXPECT_EQ(image.pixelColor(190, 34), ui::ToQColor(ui::kSelectionColor));
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::SaveShot(m_dialog.Widget(), "list");
}

// A log of `size` entries (entry n present when n < size).
class FakeLog : public LoggerSource {
public:
    int GetLoggerEntry(int logger, int entry, LoggerEntry& out) override {
        lastLogger = logger;
        if (entry < 0 || entry >= size) {
            return 0;
        }
        out.columns = {"#" + std::to_string(entry), "text " + std::to_string(entry), "", ""};
        return CCustomListCtrl::kEntryPresent;
    }
    std::string FormatTime(const LoggerEntry& entry) override { return "t" + entry.columns[0]; }
    int size = 100000;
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
    log.ShowUpToEntry(-1);
    EXPECT_EQ(log.GetItemCount(), 0);
    log.ShowUpToEntry(7000);
    EXPECT_EQ(log.FirstEntry(), 2000);
    EXPECT_EQ(log.GetItemCount(), 5001);
    EXPECT_EQ(log.CellText(0, 1), "text 2000");
    EXPECT_EQ(log.CellText(0, 3), "t#2000"); // the time column
    EXPECT_EQ(source.lastLogger, 1);
    log.ShowUpToEntry(7003);
    EXPECT_EQ(log.GetItemCount(), 5001);
    EXPECT_EQ(log.FirstEntry(), 2003);
    char small[5];
    log.GetCellText(0, 1, small, sizeof small);
    EXPECT_STREQ(small, "text");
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
    ASSERT_TRUE(menu.MeasureItem(201, width, height));
    EXPECT_EQ(width, QFontMetrics(ui::StandardFont()).horizontalAdvance("Step over") + 10);
    EXPECT_EQ(height, 27);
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
    ui::SetMenuAnswerer([&](const CMenu& shown) {
        shownItems = static_cast<UINT>(shown.GetMenuItemCount());
        return 101u;
    });
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, nullptr), 101u);
    ui::SetMenuAnswerer(nullptr);
    EXPECT_EQ(shownItems, 3u);
    menu.DestroyMenu();
    EXPECT_EQ(menu.ItemCount(), 0);
}

} // namespace custom_lists_test
