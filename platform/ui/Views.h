#pragma once
// Report-style list view and tree view by their member names.

#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Wnd.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CImageList;

// A tree item handle; null is "none" (and the root as a parent).
struct TreeItemTag;
using HTREEITEM = TreeItemTag*;
inline HTREEITEM const TVI_ROOT = nullptr;

namespace ui {
// The text a list view in owner-data mode asks its owner for, for one cell; the owner writes
// at most `textMax` - 1 bytes into `text`.
struct ListDisplayInfo {
    int row = 0;
    int column = 0;
    std::size_t textMax = 260;
    std::string text;
};
using ListDisplayHandler = std::function<void(ListDisplayInfo&)>;
} // namespace ui

// SetItemCountEx flags.
inline constexpr DWORD LVSICF_NOINVALIDATEALL = 0x1;
inline constexpr DWORD LVSICF_NOSCROLL = 0x2;

// A report-style list. Created with style::kListOwnerData it holds no rows: it has a row count
// and asks the display handler for each cell it shows; row operations (InsertItem, SetItemText,
// SetItemData, DeleteItem) then do nothing.
class CListCtrl : public CWnd {
public:
    using CWnd::CWnd;

    bool IsOwnerData() const;
    // Owner-data mode: the number of rows. The scroll position stays unless the rows that it
    // shows are gone.
    BOOL SetItemCountEx(int count, DWORD flags = LVSICF_NOINVALIDATEALL);
    void SetDisplayInfoHandler(ui::ListDisplayHandler handler);
    // Asks again for the cells of rows first..last (owner-data mode) and repaints them.
    BOOL RedrawItems(int first, int last);
    // The first row shown, and how many whole rows the view shows.
    int GetTopIndex() const;
    int GetCountPerPage() const;

    // Images shown before the text of column 0 (not owned; null: none). Answers the former list.
    CImageList* SetImageList(CImageList* images, int which = 1);
    CImageList* GetImageList(int which = 1) const;
    int InsertItem(int index, const std::string& text, int image);
    // Appends the rows at the end in one insertion, each with `image` (-1: none): a long list
    // costs what its rows cost, never a view's work per row.
    void AppendItems(const std::vector<std::string>& texts, int image);
    BOOL SetItemImage(int row, int image);
    int GetItemImage(int row) const; // -1 when none

    // The row under a point of the client area (-1 when none), and a row's rectangle in it.
    int HitTest(POINT point) const;
    BOOL GetItemRect(int row, RECT* rect) const;
    // The row a LVN_BEGINDRAG notification is about: the user pressed the left button on it
    // and moved the pointer by the drag distance (lists that hold their rows).
    int GetNotifyRow() const;

    // Owner drawing of whole rows (item id = row, text = column 0); the row height in pixels.
    void SetItemPainter(ui::ItemPainter painter);
    void SetRowHeight(int height);
    int GetRowHeight() const;
    // Lines between the cells, drawn on the right and bottom edge of each (off by default).
    void SetGridLines(bool show);
    bool GetGridLines() const;
    // The cells' text colour and the background they and the empty area are drawn on.
    void SetColours(COLORREF text, COLORREF background);
    // Paints row `row` through the painter as the list would (tests and shots).
    ui::DrawItemInfo ItemInfo(int row) const;

    // How a column's heading and cells are aligned.
    enum ColumnFormat { kColumnLeft, kColumnCentre, kColumnRight };
    int InsertColumn(int column, const std::string& heading, int width,
                     ColumnFormat format = kColumnLeft);
    int GetColumnCount() const;
    ColumnFormat GetColumnFormat(int column) const; // kColumnLeft when there is no such column
    // The heading of an existing column of a list that holds its rows ("" / FALSE otherwise).
    BOOL SetColumnHeading(int column, const std::string& heading);
    std::string GetColumnHeading(int column) const;
    int InsertItem(int index, const std::string& text); // index of the new row
    BOOL SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    int GetItemCount() const;
    BOOL DeleteItem(int row);
    void DeleteAllItems();
    BOOL SetItemData(int row, std::uintptr_t data);
    std::uintptr_t GetItemData(int row) const;
    int GetSelectionMark() const;   // -1 when none
    void SetSelectionMark(int row); // no notification
    // No row selected and none focused; no notification.
    void ClearSelection();
    void EnsureVisible(int row);
    void SetCheck(int row, bool checked);
    bool GetCheck(int row) const;
};

// A tree view. With an image list, an item shows its image, and its selected image while it is
// the current item.
class CTreeCtrl : public CWnd {
public:
    using CWnd::CWnd;

    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT,
                         std::uintptr_t data = 0);
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage,
                         HTREEITEM parent = TVI_ROOT, std::uintptr_t data = 0);
    // Not owned; null removes the images. Answers the former list.
    CImageList* SetImageList(CImageList* images, int which = 0);
    CImageList* GetImageList(int which = 0) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    // The image index the item shows now (-1 when none).
    int GetShownImage(HTREEITEM item) const;
    void SetItemHeight(int height);
    int GetItemHeight() const;
    BOOL SetItemText(HTREEITEM item, const std::string& text);
    BOOL DeleteItem(HTREEITEM item);
    void DeleteAllItems();
    std::string GetItemText(HTREEITEM item) const;
    std::uintptr_t GetItemData(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const; // first child (of the root when null)
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item); // no notification
    // Expands or collapses without a notification; the user's expanding and collapsing sends
    // TVN_ITEMEXPANDED about GetNotifyItem.
    BOOL Expand(HTREEITEM item, bool expand);
    HTREEITEM GetNotifyItem() const;
    bool IsExpanded(HTREEITEM item) const;
    int GetCount() const;
};
