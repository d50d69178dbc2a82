#pragma once
// Lists and menus in the application's colours:
// - CCustomList: a one-column report list with owner-drawn rows, optional row markers, a column
//   that follows its widest text, and reordering of rows by dragging.
// - CCustomListCtrl: a virtual list over one test's event log, asking the log for each cell.
// - CCustomMenu: an owner-drawn pop-up menu with nested pop-ups.

#include "platform/ui/Color.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Views.h"

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QMenu;
class QPainter;
class QTreeView;

class CCustomList : public CListCtrl {
public:
    static constexpr int kDragEndCommand = 23000;
    static constexpr int kRowHeight = 32;
    static constexpr int kTextIndent = 28;

    // Attaches to a report list of a dialog (the list's setup happens here).
    explicit CCustomList(QWidget* widget);
    ~CCustomList() override;

    void AddItem(const std::string& text);
    void SetSelectedItemText(const std::string& text);
    void InsertAtSelection(const std::string& text);
    void GetSelectedItemPosition(POINT& point) const;
    // Image 0 marks ordinary rows, image 1 marked rows; null is ignored. Not owned.
    void SetImageList(const std::vector<QPixmap>* images);
    void SetMarkedRows(const std::set<int>& rows);
    void FitColumnWidth();
    void SetMinColumnWidth(int width) { m_minColumnWidth = width; }
    void FillMeasureItem(int& itemHeight) const { itemHeight = m_rowHeight; }
    void EnableDrag(bool enable) { m_dragEnabled = enable ? 1 : 0; }

    int ColumnWidth() const { return m_columnWidth; }
    int ColumnWidthShown() const;
    bool IsMarked(int row) const { return m_marked.count(row) != 0; }
    bool IsDragging() const { return m_dragging != 0; }
    // The picture of the dragged row while a drag goes on, and where it is in the list.
    bool HasDragImage() const;
    QPoint DragImagePosition() const;

    // Dragging: begin on a row, the pointer over a row (-1: none), the button released.
    void OnBeginDrag(int row);
    void OnDragOver(int row);
    void OnLButtonUp();
    // The last drop that inserted a copy: the dragged row and the row the copy went to (-1: none
    // since the drag began).
    int DroppedFromRow() const { return m_droppedFrom; }
    int DroppedAtRow() const { return m_droppedAt; }

    void DrawRow(QPainter& painter, int row, const QRect& rect, bool selected, bool disabled) const;

private:
    int m_autoFit = 1;
    int m_dragEnabled = 0;
    int m_dragging = 0;
    int m_dragRow = -1;
    int m_dropRow = -1;
    int m_droppedFrom = -1;
    int m_droppedAt = -1;
    int m_lastRow = -1;
    int m_rowPitch = kRowHeight;
    QPointer<QWidget> m_dragImage;
    QFont m_font;
    int m_columnWidth = 0;
    int m_minColumnWidth = 0;
    const std::vector<QPixmap>* m_images = nullptr;
    std::set<int> m_marked;
    int m_rowHeight = kRowHeight;
    QPointer<QObject> m_filter; // child of the window: goes with it
};

// One entry of a test's event log as the data layer gives it.
struct LoggerEntry {
    std::vector<std::string> columns; // the entry's text per column
};

// The data layer's view of the event logs.
class LoggerSource {
public:
    virtual ~LoggerSource() = default;
    // 2 when the entry is present.
    virtual int GetLoggerEntry(int logger, int entry, LoggerEntry& out) = 0;
    // The entry's time stamp in the target clock's format chosen by the user settings.
    virtual std::string FormatTime(const LoggerEntry& entry) = 0;
};

class CCustomListCtrl : public CWnd {
public:
    static constexpr int kEntryPresent = 2;

    CCustomListCtrl();
    ~CCustomListCtrl() override;

    // Extended list styles (bit values of our own).
    static constexpr DWORD kFullRowSelect = 0x1;
    static constexpr DWORD kGridLines = 0x2;
    // Column formats.
    static constexpr int kColumnLeft = 0;
    static constexpr int kColumnCentre = 2;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, const std::string& heading, int width, int format = kColumnLeft);
    // The list's own colours: the area without rows, the cells' background and their text.
    void SetBkColor(COLORREF colour);
    void SetTextBkColor(COLORREF colour);
    void SetTextColor(COLORREF colour);
    void SetExtendedStyle(DWORD style);
    COLORREF GetBkColor() const { return m_bkColour; }
    COLORREF GetTextBkColor() const { return m_textBkColour; }
    COLORREF GetTextColor() const { return m_textColour; }
    DWORD GetExtendedStyle() const { return m_extendedStyle; }

    void SetDataSource(LoggerSource* source) { m_source = source; }
    void SetLoggerIndex(int index) { m_logger = index; }
    int LoggerIndex() const { return m_logger; }
    void ShowUpToEntry(int lastEntry);
    // Empties the list; the next ShowUpToEntry starts it again.
    void DeleteAllItems();

    int GetItemCount() const { return m_count; }
    int FirstEntry() const { return m_first; }
    int TopRow() const;
    // The text of a cell, cut to `size` bytes with its terminator (get-display-info).
    void GetCellText(int row, int column, char* buffer, int size) const;
    std::string CellText(int row, int column) const;

private:
    void SetCount(int count);
    void ScrollToLast();

    LoggerSource* m_source = nullptr;
    int m_windowSize = 5000; // at most this many entries in the list
    int m_first = 0;
    int m_logger = -1;
    int m_timeColumn = 3;
    int m_count = 0;
    std::vector<std::string> m_headings;
    COLORREF m_bkColour = ui::kFieldColor;
    COLORREF m_textBkColour = ui::kFieldColor;
    COLORREF m_textColour = ui::kBlack;
    DWORD m_extendedStyle = 0;
    QPointer<QTreeView> m_view;
    class LogModel* m_model = nullptr;
};

class CCustomMenu {
public:
    static constexpr UINT kGrayed = 0x1;
    static constexpr int kItemHeight = 27;

    CCustomMenu();
    virtual ~CCustomMenu();
    CCustomMenu(const CCustomMenu&) = delete;
    CCustomMenu& operator=(const CCustomMenu&) = delete;

    void SetBackgroundColor(COLORREF colour) { m_background = colour; }
    void SetHighlightColor(COLORREF colour) { m_highlight = colour; }
    void SetHighlightTextColor(COLORREF colour) { m_highlightText = colour; }

    void AppendItem(const std::string& text, UINT flags, UINT id);
    // The sub-menu is owned by this menu from now on; its item id is its handle.
    void AppendPopup(const std::string& text, UINT flags, CCustomMenu* subMenu);
    UINT Handle() const { return m_handle; }

    // Owner drawing: false leaves the system's default size.
    bool MeasureItem(UINT id, int& width, int& height) const;
    // The size of an item of that text: the text's extent + 10 by the item height; false for no
    // text.
    bool MeasureText(const std::string& text, int& width, int& height) const;
    void DrawItem(QPainter& painter, UINT id, const QRect& rect, bool selected, bool grayed) const;
    // Deletes every sub-menu and item record.
    virtual void DestroyMenu();

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    // Shows the menu and answers the chosen id (0: none).
    UINT TrackPopupMenu(int x, int y, CWnd* owner);
    // The window that shows this menu, made on the first call (a child of `parent`) and owned by
    // the menu. Its items, and the windows of its sub-menus, are made when it is first about to
    // show, so a menu of thousands of items opens at once; every item is drawn and measured by
    // this menu's DrawItem and MeasureItem.
    QMenu* MenuWidget(QWidget* parent = nullptr);
    QMenu* ShownWidget() const;

private:
    struct Item {
        std::string text;
        UINT id;
        UINT flags;
        std::unique_ptr<CCustomMenu> subMenu;
    };
    const Item* FindOwn(UINT id) const;
    const Item* Find(UINT id) const;
    void BuildInto(CMenu& menu) const;
    void Populate();

    std::vector<Item> m_items;
    COLORREF m_background;
    COLORREF m_text;
    COLORREF m_highlight;
    COLORREF m_highlightText;
    int m_itemHeight = kItemHeight;
    UINT m_handle;
    QPointer<QMenu> m_widget;
    bool m_populated = false;
    // The id chosen in this menu or a sub-menu, shared down the tree while it shows.
    std::shared_ptr<UINT> m_chosen;
};
