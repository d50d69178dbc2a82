/*
 * Runs a list with draggable rows, a log table and a pop-up menu on top of Qt widgets. The list
 * leaves painting and mouse input to helpers on its tree, which call back into it; a finished drag
 * inserts a copy and posts a command to the owner dialog. The log table stores no text: its model
 * asks the data source for each cell, through an offset that slides along the log. The menu keeps
 * item records, fills Qt menu windows from them on demand, and a shared style routes measuring and
 * drawing back to it. Helpers hold plain pointers to their owners, so teardown order matters.
 */
#include "src/controls/CustomLists.h"

#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiServices.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>

namespace custom_lists {

// Gives null for a null widget or one that is not a QTreeWidget, which is why callers test the
// result before use.
QTreeWidget* TreeOf(QWidget* widget) {
    return qobject_cast<QTreeWidget*>(widget);
}

// Paints and sizes the rows by calling back into the list. It holds a plain pointer to the list,
// so the list's destructor takes it off the tree.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(const CCustomList* list, QObject* parent)
        : QStyledItemDelegate(parent), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The list has one column of content; cells of further columns stay unpainted.
        if (index.column() != 0) {
            return;
        }
        // A row that has the focus is drawn as selected even when it is not in the selection.
        const bool selected = (option.state & QStyle::State_Selected) != 0 ||
                              (option.state & QStyle::State_HasFocus) != 0;
        const bool disabled = (option.state & QStyle::State_Enabled) == 0;
        m_list->DrawRow(*painter, index.row(), option.rect, selected, disabled);
        // The grid goes on after DrawRow, whose background fill covers the whole row and would
        // hide it.
        if (m_list->GetGridLines()) {
            painter->save();
            painter->setPen(ui::ToQColor(ui::kGridLineColor));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int height = 0;
        // The height comes from the list, not from the font, so each row gets the same value, as
        // setUniformRowHeights expects.
        m_list->FillMeasureItem(height);
        size.setHeight(height);
        return size;
    }

private:
    const CCustomList* m_list;
};

// Mouse of the list's viewport: drags rows when dragging is on.
class DragFilter : public QObject {
public:
    DragFilter(CCustomList* list, QTreeWidget* tree) : m_list(list), m_tree(tree) {}
    // Returning false lets the tree handle the event too, so a plain click still selects.
    // Returning true keeps the event from the tree, which happens only while a drag is on.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // A press with another button, or below the last row, stores -1, and the moves that
            // follow cannot start a drag.
            m_pressRow = e->button() == Qt::LeftButton ? RowAt(e) : -1;
            m_pressAt = e->position().toPoint();
            return false;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // A drag starts only after the pointer has travelled the system's drag distance from
            // the press, so a slightly shaky click does not move rows.
            if (!m_list->IsDragging() && m_pressRow >= 0 &&
                (e->position().toPoint() - m_pressAt).manhattanLength() >=
                    QApplication::startDragDistance()) {
                m_list->OnBeginDrag(m_pressRow);
            }
            // Tested again because OnBeginDrag refuses when dragging is disabled; the move then
            // goes on to the tree as usual.
            if (m_list->IsDragging()) {
                m_list->OnDragOver(RowAt(e));
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            m_pressRow = -1;
            // The release is kept from the tree only when it ends a drag; OnLButtonUp clears the
            // dragging state itself.
            if (m_list->IsDragging()) {
                m_list->OnLButtonUp();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    int RowAt(const QMouseEvent* e) const {
        // indexAt expects viewport coordinates, which the event carries because the filter sits on
        // the viewport.
        const QModelIndex index = m_tree->indexAt(e->position().toPoint());
        return index.isValid() ? index.row() : -1;
    }

    CCustomList* m_list;
    QTreeWidget* m_tree;
    // Row under the last left press, -1 when no drag can start from it.
    int m_pressRow = -1;
    QPoint m_pressAt;
};

} // namespace custom_lists

// ---- CCustomList -----------------------------------------------------------------------------

CCustomList::CCustomList(QWidget* widget)
    : CListCtrl(widget), m_font(ui::MakeFont("Tahoma", 11, true)) {
    // Without a tree nothing below is set up and m_filter stays null, which the destructor relies
    // on.
    QTreeWidget* tree = custom_lists::TreeOf(m_hWnd);
    if (!tree) {
        return;
    }
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, ui::ToQColor(ui::kPageColor));
    palette.setColor(QPalette::Text, Qt::black);
    tree->setPalette(palette);
    tree->setFont(m_font);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setUniformRowHeights(true);
    // setItemDelegate does not take ownership. The tree is made the parent so that the delegate
    // goes with the window if that is destroyed first.
    tree->setItemDelegate(new custom_lists::ListDelegate(this, tree));
    SetGridLines(true);
    // The width at attach time becomes the lower limit for FitColumnWidth, until SetMinColumnWidth
    // changes it.
    m_columnWidth = m_minColumnWidth = tree->width();
    if (GetColumnCount() == 0) {
        InsertColumn(0, "", m_columnWidth);
    } else {
        tree->headerItem()->setText(0, QString());
        tree->setColumnWidth(0, m_columnWidth);
    }
    m_filter = new custom_lists::DragFilter(this, tree);
    m_filter->setParent(tree);
    // Item views receive mouse events on their viewport, so a filter on the tree itself would miss
    // the presses and moves.
    tree->viewport()->installEventFilter(m_filter);
}

// Handles both orders of destruction. If the window went first, m_filter has become null and only
// the drag picture's pointer is looked at; otherwise the delegate and the filter, which point to
// this list, must go now, because the window lives on.
CCustomList::~CCustomList() {
    delete m_dragImage.data();
    // The filter is a child of the window: while it exists, so does the window.
    if (m_filter) {
        if (QTreeWidget* tree = custom_lists::TreeOf(m_hWnd)) {
            QAbstractItemDelegate* delegate = tree->itemDelegate();
            // Detached before it is deleted, so that the view does not keep a pointer to a dead
            // delegate.
            tree->setItemDelegate(nullptr);
            delete delegate;
        }
        delete m_filter.data();
    }
}

void CCustomList::AddItem(const std::string& text) {
    // The item count is the index just past the last row, so the text is appended.
    InsertItem(GetItemCount(), text);
    FitColumnWidth();
}

void CCustomList::SetSelectedItemText(const std::string& text) {
    const int row = GetSelectionMark();
    // With no selection mark (-1) the text goes to row 0; InsertAtSelection falls back the same
    // way.
    SetItemText(row < 0 ? 0 : row, 0, text);
    FitColumnWidth();
}

void CCustomList::InsertAtSelection(const std::string& text) {
    const int row = GetSelectionMark();
    InsertItem(row < 0 ? 0 : row, text);
    FitColumnWidth();
}

// Gives the top left corner of the selected row in viewport coordinates, or a zeroed point when
// there is no tree or no selection.
void CCustomList::GetSelectedItemPosition(POINT& point) const {
    QTreeWidget* tree = custom_lists::TreeOf(m_hWnd);
    const int row = GetSelectionMark();
    if (!tree || row < 0) {
        point = {};
        return;
    }
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    point = {rect.left(), rect.top()};
}

void CCustomList::SetImageList(const std::vector<QPixmap>* images) {
    if (images) {
        // Only the pointer is kept and DrawRow reads through it on each paint, so the vector must
        // outlive the list or be replaced before it goes.
        m_images = images;
    }
}

void CCustomList::SetMarkedRows(const std::set<int>& rows) {
    // Marks are row numbers, not tied to items: inserting a row above does not shift them, so a
    // new set has to be passed when the rows move.
    m_marked = rows;
    if (QTreeWidget* tree = custom_lists::TreeOf(m_hWnd)) {
        tree->viewport()->update();
    }
}

int CCustomList::ColumnWidthShown() const {
    QTreeWidget* tree = custom_lists::TreeOf(m_hWnd);
    return tree ? tree->columnWidth(0) : 0;
}

// Sets the column to the widest text or the minimum, plus 10 pixels. With a minimum of 300, a
// widest text of 250 shows 310 and stores 300; a widest text of 420 shows 430 and stores 420.
// ColumnWidth therefore reports 10 less than ColumnWidthShown after a fit.
void CCustomList::FitColumnWidth() {
    QTreeWidget* tree = custom_lists::TreeOf(m_hWnd);
    if (!m_autoFit || !tree) {
        return;
    }
    // Measured with the font that DrawRow paints with, so the result matches what is on screen.
    const QFontMetrics metrics(m_font);
    int widest = 0;
    const int rows = tree->topLevelItemCount();
    for (int row = 0; row < rows; ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(tree->topLevelItem(row)->text(0)));
    }
    if (widest < m_minColumnWidth) {
        tree->setColumnWidth(0, m_minColumnWidth + 10);
        m_columnWidth = m_minColumnWidth;
    } else {
        tree->setColumnWidth(0, widest + 10);
        m_columnWidth = widest;
    }
}

// Starts a drag from a row. It does nothing when dragging is disabled or the row is negative, and
// the caller learns this from IsDragging.
void CCustomList::OnBeginDrag(int row) {
    if (!m_dragEnabled || row < 0) {
        return;
    }
    QTreeWidget* tree = custom_lists::TreeOf(m_hWnd);
    if (tree) {
        tree->horizontalScrollBar()->setValue(1);
    }
    m_dragRow = row;
    // Drop row and last row start at the source, so a release without crossing into another row
    // inserts nothing.
    m_dropRow = row;
    m_lastRow = row;
    // Cleared here so that the owner, told of the drag's end, does not read the rows of an earlier
    // drop.
    m_droppedFrom = -1;
    m_droppedAt = -1;
    m_dragging = 1;
    if (tree && row < GetItemCount()) {
        // The image of the dragged row follows the pointer over the rows, half a row above the
        // row under it.
        const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
        // At least 1, since a QPixmap with a zero side is null and cannot be painted on.
        m_rowPitch = std::max(1, rect.height());
        QPixmap picture(std::max(1, tree->viewport()->width()), m_rowPitch);
        {
            // The inner block ends the painter before the pixmap is handed to the label. DrawRow
            // fills the whole rectangle, which matters because a new QPixmap has undefined
            // content.
            QPainter painter(&picture);
            DrawRow(painter, row, QRect(0, 0, picture.width(), picture.height()), true, false);
        }
        auto* image = new QLabel(tree->viewport());
        image->setPixmap(picture);
        // The label lies over the rows, and without this it could take mouse events meant for the
        // viewport, where the drag filter listens.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* fade = new QGraphicsOpacityEffect(image);
        fade->setOpacity(0.6);
        image->setGraphicsEffect(fade);
        image->resize(picture.size());
        image->move(0, rect.top());
        image->show();
        m_dragImage = image;
    }
}

bool CCustomList::HasDragImage() const {
    return m_dragImage != nullptr;
}

QPoint CCustomList::DragImagePosition() const {
    return m_dragImage ? m_dragImage->pos() : QPoint();
}

// Follows the pointer to another row. A row of -1 is ignored, so the drop row stays at the last
// one crossed and a release over the empty area drops there.
void CCustomList::OnDragOver(int row) {
    if (!m_dragging || GetItemCount() < 2 || row < 0 || row == m_lastRow) {
        return;
    }
    m_dropRow = row;
    m_lastRow = row;
    if (QTreeWidget* tree = custom_lists::TreeOf(m_hWnd)) {
        if (m_dragImage && row < GetItemCount()) {
            const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
            // With rows 32 high and the row under the pointer at y = 64, the picture goes to y =
            // 48.
            m_dragImage->move(0, rect.top() - m_rowPitch / 2);
        }
        tree->viewport()->update();
    }
}

// Ends a drag by inserting a copy of the dragged text at the drop row. Dragging row 3 to row 1
// puts the copy at 1 and pushes the source down to 4, while DroppedFromRow still says 3, the
// number before the insertion.
void CCustomList::OnLButtonUp() {
    if (!m_dragging) {
        return;
    }
    // Cleared before anything else, so IsDragging is already false when the list is changed and
    // when the owner is told.
    m_dragging = 0;
    delete m_dragImage.data();
    // The source row stays: the owner tidies up when told that the drag ended.
    if (m_dropRow != m_dragRow && m_dragRow >= 0 && m_dragRow < GetItemCount()) {
        InsertItem(m_dropRow, GetItemText(m_dragRow, 0));
        m_droppedFrom = m_dragRow;
        m_droppedAt = m_dropRow;
        FitColumnWidth();
    }
    if (m_hWnd) {
        // The window may be destroyed before the posted work runs; the QPointer then reads as null
        // and nothing is sent.
        QPointer<QWidget> list(m_hWnd);
        // Posted work, not a queued call: a wait of the window's thread that comes first holds
        // it until it is over, as it holds the rest.
        ui::PostToGui([list] {
            if (list) {
                if (CDialog* owner = CWnd(list).GetOwnerDialog()) {
                    // Sent after each drag, also one that inserted nothing; the owner can tell by
                    // DroppedFromRow being -1.
                    owner->SendCommand(kDragEndCommand, 0);
                }
            }
        });
        m_hWnd->update();
    }
}

// Draws the whole row: background, text, then the marker picture. The delegate uses it for the
// rows on screen and OnBeginDrag for the picture that follows the pointer.
void CCustomList::DrawRow(QPainter& painter, int row, const QRect& rect, bool selected,
                          bool disabled) const {
    const QColor fill = ui::ToQColor(selected ? ui::kSelectionColor : ui::kFieldColor);
    // Selection wins over disabled here: a selected disabled row has white text.
    const QColor text = selected   ? ui::ToQColor(ui::kWhite)
                        : disabled ? ui::ToQColor(ui::kDisabledTextColor)
                                   : ui::ToQColor(ui::kBlack);
    painter.fillRect(rect, fill);
    painter.setFont(m_font);
    painter.setPen(text);
    // Both sides move by the indent, so the text area keeps its width and starts right of the
    // picture.
    painter.drawText(rect.adjusted(kTextIndent, 0, kTextIndent, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(GetItemText(row, 0)));
    if (m_images) {
        const std::size_t image = IsMarked(row) ? 1 : 0;
        // With a one-picture vector, marked rows get no picture instead of reading past the end.
        if (image < m_images->size()) {
            painter.drawPixmap(rect.left(), rect.top(), (*m_images)[image]);
        }
    }
}

// ---- CCustomListCtrl -------------------------------------------------------------------------

class LogModel : public QAbstractTableModel {
public:
    explicit LogModel(CCustomListCtrl* list) : m_list(list) {}
    // A valid parent means a cell; answering 0 for it keeps the table flat, without child rows.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(headings.size());
    }
    // Nothing is cached: texts and colours are read from the list at each request, so a changed
    // colour needs only a repaint.
    QVariant data(const QModelIndex& index, int role) const override {
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(m_list->CellText(index.row(), index.column()));
        case Qt::TextAlignmentRole: {
            const std::size_t column = static_cast<std::size_t>(index.column());
            const bool centred =
                column < formats.size() && formats[column] == CCustomListCtrl::kColumnCentre;
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (centred ? Qt::AlignHCenter : Qt::AlignLeft));
        }
        case Qt::BackgroundRole:
            return ui::ToQColor(m_list->GetTextBkColor());
        case Qt::ForegroundRole:
            return ui::ToQColor(m_list->GetTextColor());
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= static_cast<int>(headings.size())) {
            return {};
        }
        return QString::fromStdString(headings[static_cast<std::size_t>(section)]);
    }
    // Grows or shrinks at the end and tells the view which rows are affected. From 3 to 5 rows
    // announces 3 to 4 as inserted; back to 3 announces the same two as removed. An equal count
    // sends no signal, so changed texts need Refresh.
    void SetRows(int count) {
        if (count > rows) {
            beginInsertRows({}, rows, count - 1);
            rows = count;
            endInsertRows();
        } else if (count < rows) {
            beginRemoveRows({}, count, rows - 1);
            rows = count;
            endRemoveRows();
        }
    }
    // Keeps headings and formats parallel, one entry per column. The position must lie between 0
    // and the column count, which InsertColumn ensures.
    void AddColumn(int at, const std::string& heading, int format) {
        beginInsertColumns({}, at, at);
        headings.insert(headings.begin() + at, heading);
        formats.insert(formats.begin() + at, format);
        endInsertColumns();
    }
    void Refresh(int first, int last) {
        // With no rows or no columns there is no valid index to report, so nothing is sent.
        if (rows > 0 && !headings.empty()) {
            emit dataChanged(
                index(std::max(first, 0), 0),
                index(std::min(last, rows - 1), static_cast<int>(headings.size()) - 1));
        }
    }

    int rows = 0;
    std::vector<std::string> headings;
    std::vector<int> formats;

private:
    CCustomListCtrl* m_list;
};

// The cells of the log list with their grid: each cell drawn as usual, then its right and
// bottom edges when the list shows grid lines.
class LogGridDelegate : public QStyledItemDelegate {
public:
    LogGridDelegate(const CCustomListCtrl* list, QObject* parent)
        : QStyledItemDelegate(parent), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class paints first, as its cell background would otherwise cover the lines.
        QStyledItemDelegate::paint(painter, option, index);
        if ((m_list->GetExtendedStyle() & CCustomListCtrl::kGridLines) == 0) {
            return;
        }
        painter->save();
        painter->setPen(QColor(128, 128, 128));
        const QRect cell = option.rect;
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }

private:
    const CCustomListCtrl* m_list;
};

CCustomListCtrl::CCustomListCtrl() = default;

CCustomListCtrl::~CCustomListCtrl() {
    // The view goes before the model it reads from. The model has no parent, so it is deleted here
    // by hand; the view may already be gone with its parent window, and its QPointer is then null.
    delete m_view.data();
    delete m_model;
}

BOOL CCustomListCtrl::Create(const RECT& rect, CWnd* parent, UINT) {
    if (m_view) {
        return FALSE;
    }
    m_model = new LogModel(this);
    m_view = new QTreeView(parent ? parent->Widget() : nullptr);
    m_view->setRootIsDecorated(false);
    // One height for all rows lets the view measure a single row instead of asking the log for
    // thousands.
    m_view->setUniformRowHeights(true);
    // Each column keeps the width it is given, the last one too.
    m_view->header()->setStretchLastSection(false);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new LogGridDelegate(this, m_view));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    m_hWnd = m_view;
    m_view->show();
    return TRUE;
}

// Returns the position really used, or -1 before Create or for a negative column. A position past
// the end is cut to it: asking for 7 with 3 columns present gives 3.
int CCustomListCtrl::InsertColumn(int column, const std::string& heading, int width, int format) {
    if (!m_model || column < 0) {
        return -1;
    }
    const int at = std::min(column, static_cast<int>(m_model->headings.size()));
    m_model->AddColumn(at, heading, format);
    // The model must have announced the column first, as the header has no section to size until
    // then.
    m_view->setColumnWidth(at, width);
    return at;
}

void CCustomListCtrl::SetBkColor(COLORREF colour) {
    m_bkColour = colour;
    if (m_view) {
        QPalette palette = m_view->palette();
        // The area without rows is painted from the palette, not from the model, so this colour
        // has to go there.
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase}) {
            palette.setColor(role, ui::ToQColor(colour));
        }
        m_view->setPalette(palette);
    }
}

void CCustomListCtrl::SetTextBkColor(COLORREF colour) {
    m_textBkColour = colour;
    if (m_view) {
        m_view->viewport()->update();
    }
}

void CCustomListCtrl::SetTextColor(COLORREF colour) {
    m_textColour = colour;
    if (m_view) {
        QPalette palette = m_view->palette();
        palette.setColor(QPalette::Text, ui::ToQColor(colour));
        m_view->setPalette(palette);
    }
}

void CCustomListCtrl::SetExtendedStyle(DWORD style) {
    m_extendedStyle = style;
    if (m_view) {
        m_view->setSelectionBehavior((style & kFullRowSelect) != 0
                                         ? QAbstractItemView::SelectRows
                                         : QAbstractItemView::SelectItems);
        m_view->setAllColumnsShowFocus((style & kFullRowSelect) != 0);
        // LogGridDelegate looks at the style while painting, so a changed grid flag shows after a
        // repaint.
        m_view->viewport()->update();
    }
}

int CCustomListCtrl::TopRow() const {
    if (!m_view || m_count == 0) {
        return 0;
    }
    // Looks up the row just inside the viewport's top left corner; 0 stands in when no row is
    // there.
    const QModelIndex top = m_view->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

// The one place that changes m_count, so that it and the model's row count stay in step.
void CCustomListCtrl::SetCount(int count) {
    m_count = count;
    if (m_model) {
        m_model->SetRows(count);
    }
}

void CCustomListCtrl::ScrollToLast() {
    if (m_view && m_model && m_count > 0) {
        m_view->scrollTo(m_model->index(m_count - 1, 0), QAbstractItemView::PositionAtBottom);
    }
}

void CCustomListCtrl::DeleteAllItems() {
    // The offset goes back to 0 along with the rows, and the next ShowUpToEntry takes its branch
    // for an empty list.
    m_first = 0;
    SetCount(0);
}

// Makes entry e the last row, with row r showing entry m_first + r. From empty with a window of
// 5000, e = 6000 gives m_first = 1000 and 5001 rows, entries 1000 to 6000. Then e = 6001 moves
// m_first to 1001 and leaves the row count as it is.
void CCustomListCtrl::ShowUpToEntry(int e) {
    if (e < 0) {
        return;
    }
    // The count before the update, needed below to judge whether the user was at the old end.
    const int n = m_count;
    const int w = m_windowSize;
    if (n > 0) {
        if (e - m_first > w) {
            m_first = e - w;
            SetCount(w + 1);
        } else {
            SetCount(e - m_first + 1);
        }
        // Follow the newest entry only when the view is at the end already.
        if (TopRow() + 16 >= n) {
            // With 100 rows before the update, a top row of 84 or more follows the new entry; at
            // 83 or less the view stays where the user scrolled it.
            ScrollToLast();
        }
    } else if (e > 0) {
        m_first = w < e ? e - w : 0;
        SetCount(e - m_first + 1);
        ScrollToLast();
    } else {
        m_first = 0;
        SetCount(1);
    }
    if (m_model) {
        const int top = TopRow();
        // When the offset moves but the row count does not, the rows now stand for other entries,
        // and the view repaints them only when told.
        m_model->Refresh(top, top + 15);
    }
}

std::string CCustomListCtrl::CellText(int row, int column) const {
    if (!m_source || row < 0 || column < 0) {
        return {};
    }
    LoggerEntry entry;
    // Rows are turned into log entries by adding the window's offset; an entry the source does not
    // report as present shows as an empty cell.
    if (m_source->GetLoggerEntry(m_logger, row + m_first, entry) != kEntryPresent) {
        return {};
    }
    // The time column is formatted by the source and does not come from the entry's own column
    // texts.
    if (column == m_timeColumn) {
        return m_source->FormatTime(entry);
    }
    return static_cast<std::size_t>(column) < entry.columns.size()
               ? entry.columns[static_cast<std::size_t>(column)]
               : std::string();
}

// Copies bytes, so a size of 8 and a text of 10 bytes gives 7 bytes and the terminator. A null
// buffer or a size of 0 or less is left untouched.
void CCustomListCtrl::GetCellText(int row, int column, char* buffer, int size) const {
    if (!buffer || size <= 0) {
        return;
    }
    const std::string text = CellText(row, column);
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// ---- CCustomMenu -----------------------------------------------------------------------------

namespace custom_lists {
// Numbers menus in order of construction, 0xC0000000 and then 0xC0000001. A handle also serves as
// the item id of a sub-menu, so it shares one number range with the ids of ordinary items.
UINT NextMenuHandle() {
    static UINT next = 0xC0000000u;
    return next++;
}

constexpr const char* kMenuProperty = "suiCustomMenu";

// Reads back the pointer that MenuWidget stored. It has to be stored as a CCustomMenu pointer
// turned into void*, since the cast back cannot check the type. Widgets without the property give
// null and keep the default look.
CCustomMenu* MenuOf(const QWidget* widget) {
    return widget != nullptr
               ? static_cast<CCustomMenu*>(widget->property(kMenuProperty).value<void*>())
               : nullptr;
}

// Hands the items of every custom menu window to its menu: the menu measures them and draws
// them, as an owner-drawn menu does.
class CustomMenuStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const CCustomMenu* menu = MenuOf(widget);
        if (type == CT_MenuItem && item != nullptr && menu != nullptr &&
            item->menuItemType != QStyleOptionMenuItem::Separator) {
            int width = 0;
            int height = 0;
            QString text = item->text;
            // Undoes the doubling done by Populate, so "R&&D" is measured as "R&D", the text that
            // DrawItem paints.
            text.replace("&&", "&");
            if (menu->MeasureText(text.toStdString(), width, height)) {
                return {width, height};
            }
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* window = qobject_cast<const QMenu*>(widget);
        const CCustomMenu* menu = MenuOf(widget);
        if (element != CE_MenuItem || item == nullptr || window == nullptr || menu == nullptr ||
            item->menuItemType == QStyleOptionMenuItem::Separator) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The style option carries no item id, so the action is found by the middle of its
        // rectangle and the id read from its data.
        const QAction* action = window->actionAt(option->rect.center());
        const UINT id = action != nullptr ? action->data().toUInt() : 0;
        // DrawItem changes the painter's font and pen, which must not leak into the next item.
        painter->save();
        menu->DrawItem(*painter, id, option->rect, (option->state & State_Selected) != 0,
                       (option->state & State_Enabled) == 0);
        painter->restore();
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            QStyleOption arrow(*option);
            // In an item 27 high the arrow is 10 by 10, starts 10 pixels left of the right edge
            // and is centred on the row.
            const int side = std::min(option->rect.height(), 10);
            arrow.rect = QRect(option->rect.right() - side, option->rect.center().y() - side / 2,
                               side, side);
            QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
        }
    }
};

QStyle* MenuStyle() {
    // One style serves all menu windows, because setStyle does not take ownership. The application
    // is its parent, and the QPointer makes a new one if that application object has been
    // destroyed.
    static QPointer<CustomMenuStyle> style;
    if (!style) {
        style = new CustomMenuStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace custom_lists

// The system's menu colours, until the owner sets its own.
CCustomMenu::CCustomMenu()
    : m_background(ui::GetSysColor(ui::COLOR_MENU)), m_text(ui::GetSysColor(ui::COLOR_MENUTEXT)),
      m_highlight(ui::GetSysColor(ui::COLOR_HIGHLIGHT)),
      m_highlightText(ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT)),
      m_handle(custom_lists::NextMenuHandle()) {}

// A virtual call from a destructor runs this class's DestroyMenu, not an override in a derived
// class.
CCustomMenu::~CCustomMenu() {
    // The records go with the menu; DestroyMenu may already have taken them.
    DestroyMenu();
}

// Clearing the items deletes the sub-menus, and each deletes its own window first; those windows
// are children of this one, so they leave it before it is deleted. The menu can be filled and
// shown again afterwards.
void CCustomMenu::DestroyMenu() {
    m_items.clear();
    delete m_widget.data();
    m_populated = false;
}

// Add items before the menu is first shown: Populate fills a window once, and later items do not
// reach it.
void CCustomMenu::AppendItem(const std::string& text, UINT flags, UINT id) {
    m_items.push_back(Item{text, id, flags, nullptr});
}

// Takes ownership, so the sub-menu must come from new and be appended once. Null adds nothing.
void CCustomMenu::AppendPopup(const std::string& text, UINT flags, CCustomMenu* subMenu) {
    if (!subMenu) {
        return;
    }
    const UINT id = subMenu->Handle();
    m_items.push_back(Item{text, id, flags, std::unique_ptr<CCustomMenu>(subMenu)});
}

const CCustomMenu::Item* CCustomMenu::FindOwn(UINT id) const {
    for (const Item& item : m_items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// Searches this menu's items first, then each sub-menu in order, going down as deep as needed.
// With duplicate ids the nearest level wins, and within one level the first item.
const CCustomMenu::Item* CCustomMenu::Find(UINT id) const {
    if (const Item* own = FindOwn(id)) {
        return own;
    }
    for (const Item& item : m_items) {
        if (item.subMenu) {
            if (const Item* found = item.subMenu->Find(id)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool CCustomMenu::MeasureItem(UINT id, int& width, int& height) const {
    const Item* item = Find(id);
    return item != nullptr && MeasureText(item->text, width, height);
}

bool CCustomMenu::MeasureText(const std::string& text, int& width, int& height) const {
    // For an empty text the width and height are left as they were.
    if (text.empty()) {
        return false;
    }
    // A text 100 pixels wide gives an item 110 wide and, at the default item height, 27 high.
    width = QFontMetrics(ui::StandardFont()).horizontalAdvance(QString::fromStdString(text)) + 10;
    height = m_itemHeight;
    return true;
}

void CCustomMenu::DrawItem(QPainter& painter, UINT id, const QRect& rect, bool selected,
                           bool grayed) const {
    // Looks only among this menu's own items, as a sub-menu's window draws its items through its
    // own menu. An unknown id still gets its background, with no text.
    const Item* item = FindOwn(id);
    const QRect r = rect.translated(1, 1);
    painter.fillRect(r, ui::ToQColor(selected ? m_highlight : m_background));
    painter.setFont(ui::MakeFont("Tahoma", 11, true));
    // Grayed wins over selected for the text, while the background still shows the highlight.
    const QColor text = ui::ToQColor(grayed     ? ui::GetSysColor(ui::COLOR_GRAYTEXT)
                                     : selected ? m_highlightText
                                                : m_text);
    painter.setPen(text);
    painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     item ? QString::fromStdString(item->text) : QString());
}

// Copies the item tree into a plain CMenu, one level per call. The grayed flag is passed on for
// ordinary items.
void CCustomMenu::BuildInto(CMenu& menu) const {
    for (const Item& item : m_items) {
        if (item.subMenu) {
            item.subMenu->BuildInto(menu.AppendSubMenu(item.text));
        } else {
            menu.AppendItem(item.id, item.text, (item.flags & kGrayed) == 0);
        }
    }
}

// Makes the window empty and leaves the items to Populate. The parent counts only on the call that
// makes the window; later calls return the same one.
QMenu* CCustomMenu::MenuWidget(QWidget* parent) {
    if (m_widget) {
        return m_widget;
    }
    if (!m_chosen) {
        // A sub-menu already has its parent's value here, so only a menu opened on its own makes
        // one.
        m_chosen = std::make_shared<UINT>(0);
    }
    m_widget = new QMenu(parent);
    m_widget->setProperty(custom_lists::kMenuProperty, QVariant::fromValue<void*>(this));
    m_widget->setStyle(custom_lists::MenuStyle());
    m_widget->setFont(ui::MakeFont("Tahoma", 11, true));
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(m_background));
    m_widget->setPalette(palette);
    // The window is also the connection's context, so the link to this menu ends when the window
    // is deleted.
    QObject::connect(m_widget, &QMenu::aboutToShow, m_widget, [this] { Populate(); });
    // A parent widget may have deleted the old window without DestroyMenu being called, leaving
    // the flag set; the new window would then stay empty.
    m_populated = false;
    return m_widget;
}

QMenu* CCustomMenu::ShownWidget() const {
    return m_widget;
}

void CCustomMenu::Populate() {
    if (m_populated || !m_widget) {
        return;
    }
    m_populated = true;
    for (Item& item : m_items) {
        // Captions show "&" as itself.
        QString caption = QString::fromStdString(item.text);
        // Qt reads a single "&" as a shortcut mark, so "R&D" is passed as "R&&D".
        caption.replace("&", "&&");
        if (item.subMenu) {
            // Sharing the value lets a choice at any depth reach the TrackPopupMenu call at the
            // top. The sub-menu captures it when its own window is filled, so it must be set by
            // then.
            item.subMenu->m_chosen = m_chosen;
            QMenu* sub = item.subMenu->MenuWidget(m_widget);
            sub->setTitle(caption);
            // The handle stored as data is the id by which drawControl finds this item's record.
            sub->menuAction()->setData(item.id);
            sub->menuAction()->setEnabled((item.flags & kGrayed) == 0);
            m_widget->addMenu(sub);
        } else {
            QAction* action = m_widget->addAction(caption);
            action->setData(item.id);
            action->setEnabled((item.flags & kGrayed) == 0);
            // The id and the shared value are captured by copy, so the handler does not depend on
            // the item record.
            QObject::connect(action, &QAction::triggered, m_widget,
                             [chosen = m_chosen, id = item.id] { *chosen = id; });
        }
    }
}

UINT CCustomMenu::TrackPopupMenu(int x, int y, CWnd* owner) {
    // In this case the items go into a plain CMenu, whose answer is returned, and no window of
    // this class is made.
    if (ui::MenuAnswered()) {
        CMenu menu;
        BuildInto(menu);
        return menu.TrackPopupMenu(x, y, owner);
    }
    // Must come before the choice is reset, because it creates m_chosen on first use. The reset
    // makes a menu closed without a choice answer 0 and not the id of an earlier one.
    QMenu* widget = MenuWidget(owner != nullptr ? owner->Widget() : nullptr);
    *m_chosen = 0;
    widget->exec(QPoint(x, y));
    return *m_chosen;
}
