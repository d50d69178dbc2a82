/*
 * Checks the list, tree, image list and menu classes against the Qt widgets behind them. A dialog
 * with an owner-data list, a list that holds its rows and a tree serves most tests, and
 * notifications from them collect in one vector, where changes made by code must leave no entry.
 * Pictures come from generated grey strips, so a pixel's level tells which image was drawn.
 * Handlers and image lists that live in a test body are detached before it ends where the dialog
 * would otherwise outlive them.
 */
#include "platform/ui/Views.h"
#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "tests/platform/ui/UiTest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItem>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace views_test {

using ui::Ctl;

constexpr int kLog = 1;
constexpr int kScript = 2;
constexpr int kFolders = 3;

// The first list has no rows of its own and asks a handler for its text; the second stores its
// rows. Several tests run on both to hold them to the same behaviour.
constexpr ui::ControlTemplate kControls[] = {
    {kLog, Ctl::ListView, "", ui::style::kListOwnerData, false, {0, 0, 200, 100}},
    {kScript, Ctl::ListView, "", 0, false, {0, 110, 200, 60}},
    {kFolders, Ctl::TreeView, "", 0, false, {0, 180, 200, 60}},
};
constexpr ui::DialogTemplate kTemplate{60, 210, 250, kControls};

// A strip of `count` 16 x 16 images: image i is filled with grey level 10 * (i + 1), with a
// black (mask) pixel in its top-left corner.
QPixmap Strip(int count, int width = -1) {
    // A given width overrides count, which allows strips that are no multiple of 16: width 40
    // gives two whole images and 8 columns of a third.
    QImage image(width < 0 ? 16 * count : width, 16, QImage::Format_RGB32);
    for (int i = 0; i * 16 < image.width(); ++i) {
        const int level = 10 * (i + 1);
        for (int y = 0; y < 16; ++y) {
            // The right limit is cut to the strip's width, since setPixel must not be called
            // outside the image.
            for (int x = i * 16; x < std::min(image.width(), i * 16 + 16); ++x) {
                image.setPixel(x, y, qRgb(level, level, level));
            }
        }
        // Written after the fill, which would otherwise paint over it.
        image.setPixel(i * 16, 0, qRgb(0, 0, 0));
    }
    return QPixmap::fromImage(image);
}

class ViewsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dialog.Create();
        // Both codes are mapped for the three controls, so a selection reported under the wrong
        // code or id is seen as well.
        for (int code : {LVN_SELCHANGE, TVN_SELCHANGED}) {
            for (int id : {kLog, kScript, kFolders}) {
                dialog.MapCommand(id, code, [this, id, code] { commands.push_back({id, code}); });
            }
        }
    }
    CDialog dialog{kTemplate};
    std::vector<std::pair<int, int>> commands;
};

TEST_F(ViewsTest, OwnerDataListAsksItsOwnerForTheCellsItShows) {
    auto& log = dialog.Control<CListCtrl>(kLog);
    ASSERT_TRUE(log.IsOwnerData());
    EXPECT_FALSE(dialog.Control<CListCtrl>(kScript).IsOwnerData());
    for (const char* heading : {"#", "Event", "Count", "Time"}) {
        log.InsertColumn(log.GetColumnCount(), heading, 60);
    }
    EXPECT_EQ(log.GetColumnCount(), 4);
    EXPECT_EQ(log.GetItemText(0, 0), "") << "no rows before a count is set";

    std::set<int> asked;
    // The text tells which cell was asked for: row 4999, column 1 gives "6999/1". Column 3 is made
    // too long on purpose, to show that the list cuts 400 characters down to 259.
    log.SetDisplayInfoHandler([&](ui::ListDisplayInfo& info) {
        asked.insert(info.row);
        info.text = info.column == 3
                        ? std::string(400, 'x')
                        : std::to_string(info.row + 2000) + "/" + std::to_string(info.column);
    });
    EXPECT_TRUE(log.SetItemCountEx(5001, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL));
    EXPECT_EQ(log.GetItemCount(), 5001);
    EXPECT_EQ(log.GetItemText(4999, 1), "6999/1");
    EXPECT_EQ(log.GetItemText(0, 3).size(), 259u) << "cut to the owner's buffer";
    // With 5001 rows the last valid index is 5000, so this one gets an empty text.
    EXPECT_EQ(log.GetItemText(5001, 0), "") << "past the count";
    // Row operations belong to lists that hold their rows.
    EXPECT_EQ(log.InsertItem(0, "row"), -1);
    EXPECT_FALSE(log.SetItemText(0, 0, "row"));
    EXPECT_EQ(log.GetItemCount(), 5001);
    // The opposite case: a list that holds its rows refuses a bare count.
    EXPECT_FALSE(dialog.Control<CListCtrl>(kScript).SetItemCountEx(3));

    // Only the rows on view are asked for.
    dialog.ShowWindow(SW_SHOW);
    // Forgets the rows asked for by the GetItemText calls above, so that the set holds what
    // painting needs.
    asked.clear();
    log.Widget()->grab();
    ASSERT_FALSE(asked.empty());
    // The set is sorted, so its last element is the highest row asked for. The view starts at row
    // 0, and the margin of one leaves room for a row that is partly visible at the bottom.
    EXPECT_LE(*asked.rbegin(), log.GetCountPerPage() + 1);
    EXPECT_GT(log.GetCountPerPage(), 0);

    // Scrolled to the last row, the view stays where it is while the count grows.
    log.EnsureVisible(5000);
    const int top = log.GetTopIndex();
    EXPECT_GT(top, 4000);
    // The no-scroll flag keeps the top row, even though the view was at the end and 30 rows were
    // added below it.
    log.SetItemCountEx(5001 + 30, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    EXPECT_EQ(log.GetTopIndex(), top);
    // With one row left the old top row no longer exists, so the view has to return to 0.
    log.SetItemCountEx(1);
    EXPECT_EQ(log.GetTopIndex(), 0);
    EXPECT_TRUE(log.RedrawItems(0, 40)) << "a range past the count is clipped";
    log.SetDisplayInfoHandler(nullptr); // `asked` goes before the dialog
}

TEST_F(ViewsTest, OwnerDataSelectionNotifiesOnlyTheUsersChoice) {
    auto& log = dialog.Control<CListCtrl>(kLog);
    log.InsertColumn(0, "Event", 100);
    log.SetDisplayInfoHandler([](ui::ListDisplayInfo& info) { info.text = "entry"; });
    log.SetItemCountEx(10);
    // A selection made by code moves the mark without a command; the same change made as the user
    // sends exactly one.
    log.SetSelectionMark(3);
    EXPECT_EQ(log.GetSelectionMark(), 3);
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(ui::test::SelectByUser(dialog, kLog, 5));
    EXPECT_EQ(log.GetSelectionMark(), 5);
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{kLog, LVN_SELCHANGE}}));
    // The rows are 0 to 9, so row 10 can't be chosen.
    EXPECT_FALSE(ui::test::SelectByUser(dialog, kLog, 10));
}

// Each column aligns its heading and its cells as it was inserted, in a list that holds its rows
// and in one that asks its owner; a row written before or after takes the column's alignment.
TEST_F(ViewsTest, ColumnsAlignTheirHeadingAndCells) {
    const std::pair<CListCtrl::ColumnFormat, Qt::Alignment> formats[] = {
        {CListCtrl::kColumnCentre, Qt::AlignHCenter},
        {CListCtrl::kColumnRight, Qt::AlignRight},
        {CListCtrl::kColumnLeft, Qt::AlignLeft},
    };
    for (int id : {kScript, kLog}) {
        auto& list = dialog.Control<CListCtrl>(id);
        if (id == kLog) {
            list.SetDisplayInfoHandler([](ui::ListDisplayInfo& info) { info.text = "x"; });
            list.SetItemCountEx(1);
        } else {
            // Added while the list has no columns yet, so the alignment has to reach a row that is
            // already there.
            list.InsertItem(0, "before");
        }
        for (int c = 0; c < 3; ++c) {
            list.InsertColumn(c, "c" + std::to_string(c), 40, formats[c].first);
        }
        if (id == kScript) {
            list.InsertItem(1, "after");
            list.SetItemText(1, 1, "41");
        }
        // The alignment is read from the Qt model, which both kinds of list have, and so the same
        // checks serve for both.
        auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
        ASSERT_NE(view, nullptr) << id;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(list.GetColumnFormat(c), formats[c].first) << id << " " << c;
            const Qt::Alignment heading(
                view->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
            // The mask removes vertical flags that may be combined with the horizontal one;
            // without it a vertically centred cell would compare unequal.
            EXPECT_EQ(heading & Qt::AlignHorizontal_Mask, formats[c].second) << id << " " << c;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const Qt::Alignment cell(
                    view->model()->index(row, c).data(Qt::TextAlignmentRole).toInt());
                EXPECT_EQ(cell & Qt::AlignHorizontal_Mask, formats[c].second)
                    << id << " row " << row << " column " << c;
            }
        }
    }
}

// With grid lines each cell shows its right and bottom edge in the grid colour, in a list that
// holds its rows and in an owner-data list; without them the cells' edges are plain.
TEST_F(ViewsTest, GridLinesEdgeEveryCell) {
    const QColor grid = ui::ToQColor(ui::kGridLineColor);
    for (int id : {kScript, kLog}) {
        auto& list = dialog.Control<CListCtrl>(id);
        list.InsertColumn(0, "a", 50);
        list.InsertColumn(1, "b", 50);
        if (id == kLog) {
            list.SetDisplayInfoHandler([](ui::ListDisplayInfo& info) { info.text = "x"; });
            list.SetItemCountEx(2);
        } else {
            list.InsertItem(0, "one");
            list.InsertItem(1, "two");
        }
        auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
        ASSERT_NE(view, nullptr) << id;
        // In viewport coordinates, which are also those of the grabbed picture below, so the
        // cell's edges can be used as pixel positions directly.
        const QRect cell = view->visualRect(view->model()->index(0, 0));
        // Grabs anew at each call and so shows the current grid setting. The samples lie on the
        // cell's last row and last column, since QRect's bottom and right are still inside it, and
        // at the middle of each edge, away from the corners.
        const auto edges = [&] {
            const QImage image = view->viewport()->grab().toImage();
            return std::pair{QColor(image.pixel(cell.center().x(), cell.bottom())),
                             QColor(image.pixel(cell.right(), cell.center().y()))};
        };
        EXPECT_FALSE(list.GetGridLines()) << id;
        EXPECT_NE(edges().first, grid) << id;
        list.SetGridLines(true);
        EXPECT_TRUE(list.GetGridLines()) << id;
        EXPECT_EQ(edges().first, grid) << id << " bottom edge";
        EXPECT_EQ(edges().second, grid) << id << " right edge";
        list.SetGridLines(false);
        EXPECT_NE(edges().second, grid) << id;
    }
}

TEST_F(ViewsTest, ColumnHeadingsChangeOnlyOnColumnsThatExist) {
    auto& script = dialog.Control<CListCtrl>(kScript);
    script.InsertColumn(0, "Byte(s) value", 80);
    script.InsertColumn(1, "Frame count", 60);
    EXPECT_TRUE(script.SetColumnHeading(0, "K1 / K2"));
    EXPECT_EQ(script.GetColumnHeading(0), "K1 / K2");
    EXPECT_EQ(script.GetColumnHeading(1), "Frame count");
    // Index 2 is one past the last column. A refused heading must not add a column, which the
    // count at the end confirms.
    EXPECT_FALSE(script.SetColumnHeading(2, "none"));
    EXPECT_FALSE(script.SetColumnHeading(-1, "none"));
    EXPECT_EQ(script.GetColumnHeading(2), "");
    EXPECT_EQ(script.GetColumnCount(), 2);
}

TEST_F(ViewsTest, ListRowsShowTheirImageOrAreDrawnByTheOwner) {
    auto& script = dialog.Control<CListCtrl>(kScript);
    script.InsertColumn(0, "", 200);
    CImageList markers;
    ASSERT_TRUE(markers.Create(16, 16));
    // Add returns the index of the first new image. The strip brings images 0 and 1, with black as
    // the colour to make transparent.
    EXPECT_EQ(markers.Add(Strip(2), 0x000000), 0);
    // The return value is the list set before, here none.
    EXPECT_EQ(script.SetImageList(&markers, LVSIL_SMALL), nullptr);
    EXPECT_EQ(script.GetImageList(LVSIL_SMALL), &markers);
    EXPECT_EQ(script.InsertItem(0, "PRINT 1", 0), 0);
    EXPECT_EQ(script.InsertItem(1, "WAIT 10", 1), 1);
    // Inserted without an image, which reads back as -1 until one is set.
    EXPECT_EQ(script.InsertItem(2, "END"), 2);
    EXPECT_EQ(script.GetItemImage(1), 1);
    EXPECT_EQ(script.GetItemImage(2), -1);
    EXPECT_TRUE(script.SetItemImage(2, 1));
    EXPECT_EQ(script.GetItemImage(2), 1);
    EXPECT_FALSE(script.SetItemImage(3, 0));

    std::vector<ui::DrawItemInfo> drawn;
    // The painter replaces the row's normal drawing and gets what it needs in the item: place,
    // text, data and selection.
    script.SetItemPainter([&](QPainter& painter, const ui::DrawItemInfo& item) {
        painter.fillRect(item.left, item.top, item.width, item.height, Qt::white);
        drawn.push_back(item);
    });
    script.SetRowHeight(32);
    EXPECT_EQ(script.GetRowHeight(), 32);
    script.SetItemData(1, 77);
    script.SetSelectionMark(1);
    dialog.ShowWindow(SW_SHOW);
    script.Widget()->grab();
    ASSERT_FALSE(drawn.empty());
    // A row may be painted more than once, and others may come before it, so it is looked up by id
    // instead of by position.
    const auto row1 = std::find_if(drawn.begin(), drawn.end(),
                                   [](const ui::DrawItemInfo& d) { return d.itemId == 1; });
    ASSERT_NE(row1, drawn.end());
    EXPECT_EQ(row1->text, "WAIT 10");
    EXPECT_EQ(row1->itemData, 77u);
    EXPECT_EQ(row1->height, 32);
    EXPECT_TRUE(row1->selected);
    // The same description can be had without painting.
    const ui::DrawItemInfo info = script.ItemInfo(0);
    EXPECT_EQ(info.text, "PRINT 1");
    EXPECT_EQ(info.height, 32);
    // `drawn` and `markers` go before the dialog.
    script.SetItemPainter(nullptr);
    script.SetImageList(nullptr);
}

TEST_F(ViewsTest, TreeItemsShowTheirImageAndTheSelectedImageWhileCurrent) {
    auto& tree = dialog.Control<CTreeCtrl>(kFolders);
    CImageList images;
    images.Create(16, 16);
    images.Add(Strip(4));
    const HTREEITEM desktop = tree.InsertItem("Desktop", 3, 3);
    const HTREEITEM drive = tree.InsertItem("C:", 2, 2, desktop);
    // The arguments are the image, the image while selected, the parent and the item's data. The
    // two image numbers differ, so the checks can tell which one is shown.
    const HTREEITEM data = tree.InsertItem("Data", 0, 1, drive, 42);
    const HTREEITEM plain = tree.InsertItem("plain", desktop);
    // The numbers are stored but have no effect until a list is attached; after that the item
    // shows its image without being inserted again.
    EXPECT_EQ(tree.GetShownImage(data), -1) << "no image list yet";
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(), &images);

    const auto icon = [](HTREEITEM item) {
        // The handle is the Qt item, which allows a look at the icon actually set and not just at
        // the number the control reports.
        return reinterpret_cast<QTreeWidgetItem*>(item)->icon(0);
    };
    EXPECT_EQ(tree.GetShownImage(data), 0);
    EXPECT_FALSE(icon(data).isNull());
    EXPECT_TRUE(icon(plain).isNull()) << "an item without images shows none";
    int image = 0;
    int selected = 0;
    EXPECT_TRUE(tree.GetItemImage(data, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tree.GetItemData(data), 42u);

    tree.SelectItem(data);
    EXPECT_EQ(tree.GetShownImage(data), 1);
    // Image 1 has level 10 * (1 + 1) = 20. The pixel 8,8 lies in the middle, clear of the black
    // corner.
    EXPECT_EQ(icon(data).pixmap(16, 16).toImage().pixel(8, 8), qRgb(20, 20, 20));
    tree.SelectItem(drive);
    EXPECT_EQ(tree.GetShownImage(data), 0) << "back to its image when no longer current";
    EXPECT_EQ(icon(data).pixmap(16, 16).toImage().pixel(8, 8), qRgb(10, 10, 10));
    // SelectItem was called twice, and neither call counts as the user's choice.
    EXPECT_TRUE(commands.empty());

    tree.Expand(desktop, true);
    EXPECT_TRUE(ui::test::SelectByUser(dialog, kFolders, 0));
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{kFolders, TVN_SELCHANGED}}));
    EXPECT_EQ(tree.GetShownImage(drive), 2);

    EXPECT_TRUE(tree.SetItemImage(data, 2, 3));
    // The item isn't current, so it shows the first of its new numbers, 2 and not 3.
    EXPECT_EQ(tree.GetShownImage(data), 2);
    EXPECT_TRUE(tree.SetItemText(data, "Scripts"));
    EXPECT_EQ(tree.GetItemText(data), "Scripts");
    tree.SetItemHeight(28);
    EXPECT_EQ(tree.GetItemHeight(), 28);
    // Returns the list that was attached and takes the icons off the items. The local list is
    // thereby free to go before the tree.
    EXPECT_EQ(tree.SetImageList(nullptr), &images);
    EXPECT_TRUE(icon(data).isNull());
}

TEST_F(ViewsTest, ImageListsCutStripsIntoImagesAndMaskTheirColour) {
    struct Case {
        int width;
        int added; // index of the first image, -1 when none
        int count;
    };
    // A strip yields whole images only: at width 40 the last 8 columns are dropped, and at width 8
    // nothing is added and the result is -1.
    const Case cases[] = {{32, 0, 2}, {40, 0, 2}, {16, 0, 1}, {8, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        CImageList list;
        ASSERT_TRUE(list.Create(16, 16));
        EXPECT_FALSE(list.Create(16, 16)) << "created once";
        EXPECT_EQ(list.Add(Strip(3, c.width), 0x000000), c.added);
        EXPECT_EQ(list.GetImageCount(), c.count);
    }

    CImageList list;
    // Without Create there is no image size to cut by, so Add fails.
    EXPECT_EQ(list.Add(Strip(1)), -1) << "not created";
    EXPECT_FALSE(list.Create(0, 16));
    EXPECT_FALSE(list.Create(123456, 16, CLR_NONE)) << "no such bitmap";
    list.Create(16, 16);
    EXPECT_EQ(list.Add(Strip(2), 0x000000), 0);
    // Numbering goes on after the two images already there. This strip comes without a mask
    // colour, so its black corner stays opaque.
    EXPECT_EQ(list.Add(Strip(1)), 2);
    int cx = 0;
    int cy = 0;
    list.GetImageSize(cx, cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_EQ(list.GetImage(1).toImage().pixel(5, 5), qRgb(20, 20, 20));
    EXPECT_EQ(qAlpha(list.GetImage(1).toImage().pixel(0, 0)), 0) << "the mask colour is clear";
    EXPECT_EQ(qAlpha(list.GetImage(2).toImage().pixel(0, 0)), 255) << "added without a mask";
    EXPECT_TRUE(list.GetImage(3).isNull());

    // Drawn over a background colour, the masked pixel shows the background.
    EXPECT_EQ(list.SetBkColor(0x0000FF), CLR_NONE);
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    EXPECT_TRUE(list.Draw(painter, 0, POINT{2, 2}));
    EXPECT_FALSE(list.Draw(painter, 3, POINT{2, 2}));
    // The painter must let go of the canvas before its pixels are read.
    painter.end();
    // The image's corner falls on 2,2 and shows the background through the mask. Canvas pixel 8,8
    // is pixel 6,6 of the image, with level 10, and 0,0 lies outside it and stays white.
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(8, 8), qRgb(10, 10, 10));
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(list.DeleteImageList());
    EXPECT_EQ(list.GetImageCount(), 0);
}

TEST_F(ViewsTest, OwnerDrawnMenusCarryTheirColoursIntoSubMenus) {
    CMenu plain;
    plain.AppendItem(1, "Run");
    EXPECT_FALSE(plain.IsOwnerDraw());
    const ui::MenuColors system = plain.GetColors();
    EXPECT_EQ(system.highlight, ui::GetSysColor(ui::COLOR_HIGHLIGHT));
    EXPECT_EQ(system.grayText, ui::kDisabledTextColor);
    // A menu that isn't owner-drawn gets no style of its own.
    EXPECT_TRUE(ui::BuildMenuWidget(plain)->styleSheet().isEmpty());

    CMenu menu;
    ui::MenuColors colors = ui::SystemMenuColors();
    colors.background = 0xDAC9BE;
    colors.highlight = 0x0000FF;
    colors.highlightText = 0xFFFF00;
    // Set before the submenu is added; the submenu is given no colours itself, yet its widget must
    // show the same highlight.
    menu.SetOwnerDraw(colors, 27);
    menu.AppendItem(10, "Insert line");
    menu.AppendItem(11, "Delete line", false);
    CMenu& sub = menu.AppendSubMenu("Variables");
    sub.AppendItem(20, "Test 1");
    EXPECT_EQ(menu.GetItemHeight(), 27);
    EXPECT_EQ(menu.GetColors().highlight, 0x0000FFu);

    const auto widget = ui::BuildMenuWidget(menu);
    ASSERT_EQ(widget->actions().size(), 3);
    EXPECT_EQ(widget->palette().color(QPalette::Window), ui::ToQColor(0xDAC9BE));
    EXPECT_EQ(widget->palette().color(QPalette::Highlight), QColor(255, 0, 0));
    // Red is the lowest byte here too: 0xFFFF00 has red 0, green 255 and blue 255.
    EXPECT_EQ(widget->palette().color(QPalette::HighlightedText), QColor(0, 255, 255));
    EXPECT_TRUE(widget->styleSheet().contains("min-height: 27px"));
    EXPECT_FALSE(widget->actions().at(1)->isEnabled());
    QMenu* child = widget->actions().at(2)->menu();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->palette().color(QPalette::Highlight), QColor(255, 0, 0));
    // The command id travels in the action's data, which is how a chosen entry is told apart.
    EXPECT_EQ(child->actions().at(0)->data().toInt(), 20);
}

} // namespace views_test
