/*
 * Builds list and tree controls on Qt's item views and lets dialog code work with them by row
 * number or item handle. A list is either a ListViewWidget, which stores its rows as items, or a
 * VirtualListWidget, which holds only a row count and asks the owner's handler for each text. User
 * gestures store the row or item concerned in the widget and then send a command, whose handler
 * reads it back through GetNotifyRow or GetNotifyItem. Insertions, deletions and selection changes
 * made by the program run under signal blockers, so they do not look like user actions. Drawing
 * options of both lists live in a ListViewState that the row delegate shares with the widget.
 */
#include "platform/ui/Views.h"

#include "platform/ui/Color.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Internal.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace views {
// Kept on column 0 of an item, above the range Qt reserves for itself. An unset kImageRole means
// that the item has no image.
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;
} // namespace views

namespace ui {

// The view becomes the delegate's parent and deletes it. The state is borrowed: it is a member of
// the same widget, so both live equally long.
ListRowDelegate::ListRowDelegate(QAbstractItemView* view, ListViewState* state)
    : QStyledItemDelegate(view), m_view(view), m_state(state) {}

// Describes a whole row: text and data come from column 0 whatever column the index names. The
// virtual model answers no kDataRole, so its rows carry item data 0.
DrawItemInfo ListRowDelegate::Info(const QModelIndex& index, const QRect& rect, bool selected,
                                   bool focus) const {
    DrawItemInfo info;
    info.itemId = index.row();
    info.left = rect.left();
    info.top = rect.top();
    info.width = rect.width();
    info.height = rect.height();
    info.selected = selected;
    info.focus = focus;
    info.disabled = !m_view->isEnabled();
    const QModelIndex first = index.siblingAtColumn(0);
    info.text = FromQ(first.data(Qt::DisplayRole).toString());
    info.itemData = static_cast<std::uintptr_t>(first.data(views::kDataRole).toULongLong());
    return info;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // Without an owner's painter Qt draws cell by cell and each cell gets its own grid lines.
    if (!m_state->painter) {
        QStyledItemDelegate::paint(painter, option, index);
        if (m_state->gridLines) {
            DrawGridLines(*painter, option.rect);
        }
        return;
    }
    if (index.column() != 0) {
        return; // the owner paints the whole row with column 0
    }
    // Spans the viewport's width from x 0, so the owner draws a full row however wide column 0 is.
    const QRect row(0, option.rect.top(), m_view->viewport()->width(), option.rect.height());
    // The owner's painter may leave another pen, font or clip behind; restoring keeps that out of
    // the grid lines and the next rows.
    painter->save();
    m_state->painter(*painter, Info(index, row, (option.state & QStyle::State_Selected) != 0,
                                    (option.state & QStyle::State_HasFocus) != 0));
    painter->restore();
    // Drawn after the owner's painter, whose background would otherwise cover the lines.
    if (m_state->gridLines) {
        DrawGridLines(*painter, row);
    }
}

// Only the right and bottom edges are drawn; the left and top ones come from the neighbouring
// cells, so no line is doubled.
void DrawGridLines(QPainter& painter, const QRect& cell) {
    painter.save();
    painter.setPen(ToQColor(kGridLineColor));
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.restore();
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A rowHeight of 0 keeps the height the style and font ask for.
    if (m_state->rowHeight > 0) {
        size.setHeight(m_state->rowHeight);
    }
    return size;
}

namespace views {
void SetupReportView(QTreeView* view) {
    view->setRootIsDecorated(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAllColumnsShowFocus(true);
    // Qt then measures one row and uses its height for all. That makes long lists cheap, but a
    // changed height has to be forced in, as SetRowHeight does.
    view->setUniformRowHeights(true);
}
} // namespace views

ListViewWidget::ListViewWidget(QWidget* parent) : QTreeWidget(parent) {
    views::SetupReportView(this);
    // A QTreeWidget starts with one column. InsertColumn counts the columns present, so without
    // this the first heading would land beside an empty one.
    setColumnCount(0);
    delegate = new ListRowDelegate(this, &state);
    setItemDelegate(delegate);
}

// Remembers where a left press hit and on which row, as the possible start of a drag. A m_pressRow
// of -1, for blank space or another mouse button, keeps mouseMoveEvent from starting one.
void ListViewWidget::mousePressEvent(QMouseEvent* e) {
    m_dragStarted = false;
    m_pressRow = -1;
    if (e->button() == Qt::LeftButton) {
        m_pressAt = e->position().toPoint();
        const QModelIndex index = indexAt(m_pressAt);
        m_pressRow = index.isValid() ? index.row() : -1;
    }
    QTreeWidget::mousePressEvent(e);
}

// A double click on the space below the rows is reported too, with no row: like the click on
// blank space before it, it leaves no row selected.
void ListViewWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // Worked out before the base class runs, since the slots it triggers may change the rows under
    // the pointer.
    const bool blank = e->button() == Qt::LeftButton && !indexAt(e->position().toPoint()).isValid();
    QTreeWidget::mouseDoubleClickEvent(e);
    if (blank) {
        clearSelection();
        // Removing the current item as well makes GetSelectionMark answer -1.
        setCurrentItem(nullptr);
        // Set before the command goes out, because the handler reads it through GetNotifyRow.
        notifyRow = -1;
        NotifyCommand(this, LVN_DBLCLK);
    }
}

void ListViewWidget::mouseMoveEvent(QMouseEvent* e) {
    // A drag starts once per press, after the pointer has moved far enough. The distance is the
    // sum of both directions: with a limit of 10, 6 across and 4 down is enough.
    if ((e->buttons() & Qt::LeftButton) && m_pressRow >= 0 && !m_dragStarted &&
        (e->position().toPoint() - m_pressAt).manhattanLength() >=
            QApplication::startDragDistance()) {
        m_dragStarted = true;
        // The row that was pressed, not the one the pointer has reached by now.
        notifyRow = m_pressRow;
        NotifyCommand(this, LVN_BEGINDRAG);
        // The base class does not see this move, as it would carry the selection along with the
        // pointer.
        return;
    }
    if (m_dragStarted) {
        return; // the owner drags; the selection stays
    }
    QTreeWidget::mouseMoveEvent(e);
}

void ListViewWidget::mouseReleaseEvent(QMouseEvent* e) {
    // Read before the flags are reset below: the release that ends a drag is no click.
    const bool click = e->button() == Qt::LeftButton && !m_dragStarted;
    // Reset before the notification, so a handler that runs its own event loop meets no
    // half-finished drag.
    m_pressRow = -1;
    m_dragStarted = false;
    QTreeWidget::mouseReleaseEvent(e);
    if (click) {
        const QModelIndex index = indexAt(e->position().toPoint());
        // Taken from the point of release; -1 reports a click on blank space.
        notifyRow = index.isValid() ? index.row() : -1;
        NotifyCommand(this, LVN_CLICK);
    }
}

// Rows have no children: Qt asks with a valid parent for those, and any answer but 0 would turn
// the list into a tree.
int VirtualListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int VirtualListModel::columnCount(const QModelIndex& parent) const {
    // One column exists even without headings, so rows can show their text.
    return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(m_headings.size()));
}

// Asks the owner's handler on every call and caches nothing, so a repaint always shows the owner's
// current data. The handler must therefore be quick and must cope with any row below the count.
std::string VirtualListModel::Cell(int row, int column) const {
    if (!handler || row < 0 || row >= m_count) {
        return {};
    }
    ListDisplayInfo info;
    info.row = row;
    info.column = column;
    handler(info);
    if (info.textMax == 0) {
        return {};
    }
    // The owner's limit counts the terminator: with textMax 5, "Hello" is cut to "Hell" while four
    // bytes pass whole. The cut is made in bytes, before the conversion to QString.
    if (info.text.size() >= info.textMax) {
        info.text.resize(info.textMax - 1); // what fits the owner's buffer, terminator included
    }
    return info.text;
}

QVariant VirtualListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // Answered from the stored columns, so only the text itself costs a call to the owner.
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Alignment(index.column()) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return ToQ(Cell(index.row(), index.column()));
}

Qt::Alignment VirtualListModel::Alignment(int column) const {
    // A column without a stored alignment is left-aligned.
    return column >= 0 && column < m_aligns.size() ? m_aligns.at(column) : Qt::AlignLeft;
}

QVariant VirtualListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headings.size()) {
        return m_headings.at(section);
    }
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Alignment(section) | Qt::AlignVCenter);
    }
    return {};
}

void VirtualListModel::SetCount(int count) {
    count = std::max(0, count);
    // A current row that goes with the removed rows moves without a notification.
    auto* view = qobject_cast<QAbstractItemView*>(QObject::parent());
    const QSignalBlocker block(view ? view->selectionModel() : nullptr);
    // Reporting just the rows that come or go keeps the selection and scroll position of the
    // others, which a model reset would lose. From 10 to 12 rows inserts 10 to 11; from 10 to 7
    // removes 7 to 9.
    if (count > m_count) {
        beginInsertRows({}, m_count, count - 1);
        // Must change between begin and end: Qt expects the old count before and the new one
        // after.
        m_count = count;
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows({}, count, m_count - 1);
        m_count = count;
        endRemoveRows();
    }
}

void VirtualListModel::InsertColumn(int at, const QString& heading, Qt::Alignment align) {
    // Expects `at` within 0 and the number of headings, as CListCtrl::InsertColumn makes sure.
    // Headings and alignments are inserted at the same place, since both are looked up by column
    // number.
    beginResetModel();
    m_headings.insert(at, heading);
    m_aligns.insert(at, align);
    endResetModel();
}

void VirtualListModel::Changed(int first, int last) {
    if (m_count == 0 || last < first) {
        return;
    }
    // With 10 rows, a range of 8 to 20 repaints rows 8 and 9. The empty list has returned above,
    // because clamping needs an upper bound of at least 0.
    first = std::clamp(first, 0, m_count - 1);
    last = std::clamp(last, 0, m_count - 1);
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

VirtualListWidget::VirtualListWidget(QWidget* parent) : QTreeView(parent) {
    views::SetupReportView(this);
    // SetCount relies on the view being the model's parent to find its selection model.
    model = new VirtualListModel(this);
    setModel(model);
    delegate = new ListRowDelegate(this, &state);
    setItemDelegate(delegate);
    header()->setSectionsClickable(false);
}

VirtualListWidget::~VirtualListWidget() {
    // The model goes with the children, before this object's connections: nothing may reach
    // the owner's handler or the dialog any more.
    QObject::disconnect(selectionModel(), nullptr, this, nullptr);
    model->handler = nullptr;
}

TreeViewWidget::TreeViewWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    // Opening and closing send the same command; the handler tells them apart by asking IsExpanded
    // for the item in notifyItem.
    const auto expanded = [this](QTreeWidgetItem* item) {
        notifyItem = item;
        NotifyCommand(this, TVN_ITEMEXPANDED);
    };
    QObject::connect(this, &QTreeWidget::itemExpanded, this, expanded);
    QObject::connect(this, &QTreeWidget::itemCollapsed, this, expanded);
}

// Picks the icon by whether the item is the current one, so a change of the current item calls for
// a refresh of both the old and the new one.
void TreeViewWidget::RefreshIcon(QTreeWidgetItem* item) {
    if (!item) {
        return;
    }
    const QVariant image = item->data(0, ::views::kImageRole);
    // The image numbers stay in the item while no image list is set, and a later SetImageList
    // brings the icons back.
    if (!images || !image.isValid()) {
        item->setIcon(0, QIcon());
        return;
    }
    const int shown =
        item == currentItem() ? item->data(0, ::views::kSelectedImageRole).toInt() : image.toInt();
    item->setIcon(0, QIcon(images->GetImage(shown)));
}

} // namespace ui

namespace views {

// Matches ListViewWidget and TreeViewWidget but not VirtualListWidget, which is a plain QTreeView.
// List methods that serve both forms therefore try Virtual() first; those using only Tree() fail
// or do nothing on a virtual list.
QTreeWidget* Tree(QWidget* widget) {
    return dynamic_cast<QTreeWidget*>(widget);
}

ui::ListViewWidget* List(QWidget* widget) {
    return dynamic_cast<ui::ListViewWidget*>(widget);
}

ui::VirtualListWidget* Virtual(QWidget* widget) {
    return dynamic_cast<ui::VirtualListWidget*>(widget);
}

// Points into the widget, so it must not be kept beyond the widget's life. Tree controls have no
// such state and give null.
ui::ListViewState* StateOf(QWidget* widget) {
    if (auto* list = List(widget)) {
        return &list->state;
    }
    if (auto* list = Virtual(widget)) {
        return &list->state;
    }
    return nullptr;
}

ui::TreeViewWidget* TreeView(QWidget* widget) {
    return dynamic_cast<ui::TreeViewWidget*>(widget);
}

// Items keep a ready icon, not a reference to the list, so this must run again whenever the image
// number or the list changes.
void ShowListImage(ui::ListViewWidget* list, QTreeWidgetItem* item) {
    const QVariant image = item->data(0, kImageRole);
    if (list->state.images && image.isValid()) {
        item->setIcon(0, QIcon(list->state.images->GetImage(image.toInt())));
    } else {
        item->setIcon(0, QIcon());
    }
}

// A handle is the item's address, without any lookup or check. It is good only until that item is
// deleted.
QTreeWidgetItem* ItemOf(HTREEITEM item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

Qt::Alignment AlignmentOf(CListCtrl::ColumnFormat format) {
    switch (format) {
    case CListCtrl::kColumnCentre:
        return Qt::AlignHCenter;
    case CListCtrl::kColumnRight:
        return Qt::AlignRight;
    case CListCtrl::kColumnLeft:
        break;
    }
    return Qt::AlignLeft;
}

Qt::Alignment ColumnAlignment(QTreeWidget* t, int column) {
    // Headings are stored with AlignVCenter added; the mask leaves the horizontal part.
    return Qt::Alignment(t->headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
}

// Qt aligns each cell on its own, so the headings' alignment has to be copied into every row.
void AlignRow(QTreeWidget* t, QTreeWidgetItem* item) {
    for (int column = 0; column < t->columnCount(); ++column) {
        item->setTextAlignment(column, ColumnAlignment(t, column) | Qt::AlignVCenter);
    }
}

} // namespace views

// A column number past the end appends, and the returned number is the place really taken: with
// two columns, 7 gives 2. Negative numbers are refused with -1.
int CListCtrl::InsertColumn(int column, const std::string& heading, int width,
                            ColumnFormat format) {
    const Qt::Alignment align = views::AlignmentOf(format);
    if (auto* v = views::Virtual(m_hWnd)) {
        if (column < 0) {
            return -1;
        }
        const int at = std::min(column, GetColumnCount());
        v->model->InsertColumn(at, ui::ToQ(heading), align);
        // The width can be set only now, when the view knows the new column.
        v->setColumnWidth(at, width);
        return at;
    }
    auto* t = views::Tree(m_hWnd);
    if (!t || column < 0) {
        return -1;
    }
    const int count = t->columnCount();
    const int at = std::min(column, count);
    QStringList headings;
    QList<Qt::Alignment> aligns;
    // QTreeWidget grows only at its right end, so headings and alignments are copied out, the new
    // one is put in, and all are written back. With A and B, inserting at 1 writes A, new, B.
    for (int i = 0; i < count; ++i) {
        headings << t->headerItem()->text(i);
        aligns << views::ColumnAlignment(t, i);
    }
    headings.insert(at, ui::ToQ(heading));
    aligns.insert(at, align);
    t->setColumnCount(count + 1);
    t->setHeaderLabels(headings);
    // The heading carries the column's alignment; rows take it as their cells are written.
    for (int i = 0; i <= count; ++i) {
        t->headerItem()->setTextAlignment(i, aligns.at(i) | Qt::AlignVCenter);
    }
    // The columns behind the new one have moved up by one, so the cells of rows already present
    // take their alignment afresh.
    for (int row = 0; row < t->topLevelItemCount(); ++row) {
        views::AlignRow(t, t->topLevelItem(row));
    }
    t->setColumnWidth(at, width);
    return at;
}

CListCtrl::ColumnFormat CListCtrl::GetColumnFormat(int column) const {
    // Stays left for a missing control or a column out of range.
    Qt::Alignment align = Qt::AlignLeft;
    if (auto* v = views::Virtual(m_hWnd)) {
        align = v->model->Alignment(column);
    } else if (auto* t = views::Tree(m_hWnd); t && column >= 0 && column < t->columnCount()) {
        align = views::ColumnAlignment(t, column);
    }
    if (align & Qt::AlignHCenter) {
        return kColumnCentre;
    }
    return align & Qt::AlignRight ? kColumnRight : kColumnLeft;
}

// For a virtual list this counts real headings and can be 0, while the model itself then still
// reports one column to Qt.
int CListCtrl::GetColumnCount() const {
    if (auto* v = views::Virtual(m_hWnd)) {
        return v->model->Headings();
    }
    auto* t = views::Tree(m_hWnd);
    return t ? t->columnCount() : 0;
}

BOOL CListCtrl::SetColumnHeading(int column, const std::string& heading) {
    auto* t = views::Tree(m_hWnd);
    if (!t || column < 0 || column >= t->columnCount()) {
        return FALSE;
    }
    t->headerItem()->setText(column, ui::ToQ(heading));
    return TRUE;
}

std::string CListCtrl::GetColumnHeading(int column) const {
    auto* t = views::Tree(m_hWnd);
    if (!t || column < 0 || column >= t->columnCount()) {
        return {};
    }
    return ui::FromQ(t->headerItem()->text(column));
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    return InsertItem(index, text, -1);
}

int CListCtrl::InsertItem(int index, const std::string& text, int image) {
    auto* t = views::Tree(m_hWnd);
    if (!t) {
        return -1;
    }
    const int count = t->topLevelItemCount();
    // An index that is negative or past the end appends: with 3 rows, 9 gives 3. The place taken
    // is returned.
    const int at = index < 0 || index > count ? count : index;
    // The item is filled while still outside the tree, so writing its text, data and icon emits no
    // itemChanged.
    auto* item = new QTreeWidgetItem();
    item->setText(0, ui::ToQ(text));
    item->setData(0, views::kDataRole, QVariant::fromValue<qulonglong>(0));
    if (image >= 0) {
        item->setData(0, ::views::kImageRole, image);
    }
    if (auto* list = views::List(t)) {
        views::ShowListImage(list, item);
    }
    views::AlignRow(t, item);
    // Silences the widget's own signals, such as a change of the current item. The internal model
    // still signals, so the view shows the new row.
    const QSignalBlocker block(t);
    t->insertTopLevelItem(at, item);
    return at;
}

// Adds all rows in one insertion, so the view lays itself out for the batch instead of once for
// each row.
void CListCtrl::AppendItems(const std::vector<std::string>& texts, int image) {
    auto* t = views::Tree(m_hWnd);
    if (!t || texts.empty()) {
        return;
    }
    auto* list = views::List(t);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        auto* item = new QTreeWidgetItem();
        item->setText(0, ui::ToQ(text));
        item->setData(0, views::kDataRole, QVariant::fromValue<qulonglong>(0));
        if (image >= 0) {
            item->setData(0, ::views::kImageRole, image);
        }
        if (list) {
            views::ShowListImage(list, item);
        }
        views::AlignRow(t, item);
        items.append(item);
    }
    const QSignalBlocker block(t);
    t->addTopLevelItems(items);
}

BOOL CListCtrl::SetItemText(int row, int column, const std::string& text) {
    auto* t = views::Tree(m_hWnd);
    // Column 0 is accepted even while the list has no columns, as it holds the row's own text.
    if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0 ||
        column >= std::max(1, t->columnCount())) {
        return FALSE;
    }
    t->topLevelItem(row)->setText(column, ui::ToQ(text));
    t->topLevelItem(row)->setTextAlignment(column,
                                           views::ColumnAlignment(t, column) | Qt::AlignVCenter);
    return TRUE;
}

std::string CListCtrl::GetItemText(int row, int column) const {
    if (auto* v = views::Virtual(m_hWnd)) {
        // Runs the owner's handler, so the text is cut to the owner's limit just as on screen.
        return v->model->Cell(row, column);
    }
    auto* t = views::Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0) {
        return {};
    }
    return ui::FromQ(t->topLevelItem(row)->text(column));
}

int CListCtrl::GetItemCount() const {
    if (auto* v = views::Virtual(m_hWnd)) {
        return v->model->rowCount();
    }
    auto* t = views::Tree(m_hWnd);
    return t ? t->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteItem(int row) {
    auto* t = views::Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount()) {
        return FALSE;
    }
    const QSignalBlocker block(t);
    // takeTopLevelItem only detaches the row and hands it over, so it must be deleted here. The
    // blocker hides the move of the current row that this can cause.
    delete t->takeTopLevelItem(row);
    return TRUE;
}

void CListCtrl::DeleteAllItems() {
    if (auto* t = views::Tree(m_hWnd)) {
        const QSignalBlocker block(t);
        // Removes the rows but keeps the headings and column settings.
        t->clear();
    }
}

BOOL CListCtrl::SetItemData(int row, std::uintptr_t data) {
    auto* t = views::Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount()) {
        return FALSE;
    }
    // Stored as a 64-bit number, which is wide enough for a pointer.
    t->topLevelItem(row)->setData(0, views::kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

std::uintptr_t CListCtrl::GetItemData(int row) const {
    auto* t = views::Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount()) {
        // 0 is also what a new row holds, so it does not prove that the row is missing.
        return 0;
    }
    return static_cast<std::uintptr_t>(
        t->topLevelItem(row)->data(0, views::kDataRole).toULongLong());
}

// Reports the current row, which is the one SetSelectionMark sets, or -1 without one.
int CListCtrl::GetSelectionMark() const {
    if (auto* v = views::Virtual(m_hWnd)) {
        const QModelIndex current = v->currentIndex();
        return current.isValid() ? current.row() : -1;
    }
    auto* t = views::Tree(m_hWnd);
    if (!t || !t->currentItem()) {
        return -1;
    }
    return t->indexOfTopLevelItem(t->currentItem());
}

void CListCtrl::SetSelectionMark(int row) {
    if (auto* v = views::Virtual(m_hWnd)) {
        const QSignalBlocker block(v->selectionModel());
        const QModelIndex index = v->model->index(row, 0);
        v->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        // The blocked selection model does not tell the view that anything changed, so the repaint
        // is requested by hand.
        v->viewport()->update();
        return;
    }
    auto* t = views::Tree(m_hWnd);
    if (!t) {
        return;
    }
    const QSignalBlocker block(t);
    // A row out of range, -1 for example, leaves no current row.
    t->setCurrentItem(row >= 0 && row < t->topLevelItemCount() ? t->topLevelItem(row) : nullptr);
}

void CListCtrl::ClearSelection() {
    // The common base class covers both list forms. Clearing the selection model drops the current
    // row along with the selection, and both blockers keep that from reaching the dialog.
    auto* view = dynamic_cast<QAbstractItemView*>(m_hWnd);
    if (!view || !view->selectionModel()) {
        return;
    }
    const QSignalBlocker block(view->selectionModel());
    const QSignalBlocker blockView(view);
    view->selectionModel()->clear();
    view->viewport()->update();
}

void CListCtrl::EnsureVisible(int row) {
    if (auto* v = views::Virtual(m_hWnd)) {
        if (row >= 0 && row < v->model->rowCount()) {
            v->scrollTo(v->model->index(row, 0));
        }
        return;
    }
    auto* t = views::Tree(m_hWnd);
    if (t && row >= 0 && row < t->topLevelItemCount()) {
        t->scrollToItem(t->topLevelItem(row));
    }
}

void CListCtrl::SetCheck(int row, bool checked) {
    auto* t = views::Tree(m_hWnd);
    if (t && row >= 0 && row < t->topLevelItemCount()) {
        // Setting a state is also what makes the check box appear: a row that was never set shows
        // none, and GetCheck answers false for it.
        t->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool CListCtrl::GetCheck(int row) const {
    auto* t = views::Tree(m_hWnd);
    return t && row >= 0 && row < t->topLevelItemCount() &&
           t->topLevelItem(row)->checkState(0) == Qt::Checked;
}

bool CListCtrl::IsOwnerData() const {
    return views::Virtual(m_hWnd) != nullptr;
}

BOOL CListCtrl::SetItemCountEx(int count, DWORD flags) {
    auto* v = views::Virtual(m_hWnd);
    if (!v || count < 0) {
        return FALSE;
    }
    v->model->SetCount(count);
    // The flag leaves out only the full repaint. Added and removed rows still show, because
    // SetCount reports them to the view.
    if (!(flags & LVSICF_NOINVALIDATEALL)) {
        v->viewport()->update();
    }
    return TRUE;
}

void CListCtrl::SetDisplayInfoHandler(ui::ListDisplayHandler handler) {
    if (auto* v = views::Virtual(m_hWnd)) {
        v->model->handler = std::move(handler);
        // A new handler can give other texts for the same rows, so all of them are asked for
        // again.
        v->viewport()->update();
    }
}

BOOL CListCtrl::RedrawItems(int first, int last) {
    if (auto* v = views::Virtual(m_hWnd)) {
        v->model->Changed(first, last);
        return TRUE;
    }
    // An item-based list repaints as a whole and ignores the range.
    if (m_hWnd) {
        m_hWnd->update();
        return TRUE;
    }
    return FALSE;
}

int CListCtrl::GetTopIndex() const {
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    if (!view) {
        return 0;
    }
    // Looks a pixel inside the corner of the viewport. An empty list also gives 0, so check the
    // row count first where the difference matters.
    const QModelIndex top = view->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CListCtrl::GetCountPerPage() const {
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    if (!view) {
        return 0;
    }
    const ui::ListViewState* state = views::StateOf(m_hWnd);
    // Takes the set row height, else the measured height of the first row, else a guess from the
    // font for an empty list. Each of them is at least 1, so the division below cannot be by zero.
    int pitch = state && state->rowHeight > 0 ? state->rowHeight : 0;
    if (pitch == 0) {
        pitch = view->fontMetrics().height() + 4;
        if (view->model() && view->model()->rowCount() > 0) {
            pitch = std::max(1, view->sizeHintForRow(0));
        }
    }
    // Counts whole rows: a viewport of 205 pixels with rows of 20 gives 10.
    return std::max(0, view->viewport()->height() / pitch);
}

int CListCtrl::HitTest(POINT point) const {
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    if (!view) {
        return -1;
    }
    // The caller's point counts from the control's corner, heading included, while indexAt wants
    // viewport coordinates. Without a frame and with a heading of 24 pixels, y 30 becomes 6, which
    // is in the first visible row.
    const QPoint inViewport = view->viewport()->mapFrom(view, QPoint(point.x, point.y));
    const QModelIndex index = view->indexAt(inViewport);
    return index.isValid() ? index.row() : -1;
}

BOOL CListCtrl::GetItemRect(int row, RECT* rect) const {
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    if (!view || !rect || !view->model()) {
        return FALSE;
    }
    const QModelIndex index = view->model()->index(row, 0);
    if (!index.isValid()) {
        return FALSE;
    }
    QRect r = view->visualRect(index);
    // visualRect covers only the cell of column 0, so it is widened to the full row.
    r.setLeft(0);
    r.setWidth(view->viewport()->width());
    // Goes back to the control's coordinates, as HitTest takes them. RECT's right and bottom lie
    // one past the last pixel, hence the sums below instead of r.right() and r.bottom(): a row 100
    // wide from 0 ends at 100.
    r.moveTopLeft(view->viewport()->mapTo(view, r.topLeft()));
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

int CListCtrl::GetNotifyRow() const {
    auto* list = views::List(m_hWnd);
    // A virtual list keeps no such row and answers -1.
    return list ? list->notifyRow : -1;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int which) {
    (void)which; // one image list is shown: before column 0
    ui::ListViewState* state = views::StateOf(m_hWnd);
    if (!state) {
        return nullptr;
    }
    // The former list is handed back, not deleted; the widget only borrows image lists, so a list
    // must outlive its use here.
    CImageList* former = state->images;
    state->images = images;
    // Stored rows hold finished icons of the former list, so each is rebuilt. Virtual rows store
    // none.
    if (auto* list = views::List(m_hWnd)) {
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            views::ShowListImage(list, list->topLevelItem(row));
        }
    }
    m_hWnd->update();
    return former;
}

CImageList* CListCtrl::GetImageList(int which) const {
    (void)which;
    const ui::ListViewState* state = views::StateOf(m_hWnd);
    return state ? state->images : nullptr;
}

BOOL CListCtrl::SetItemImage(int row, int image) {
    auto* list = views::List(m_hWnd);
    if (!list || row < 0 || row >= list->topLevelItemCount()) {
        return FALSE;
    }
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (image >= 0) {
        item->setData(0, ::views::kImageRole, image);
    } else {
        // Clearing the role, rather than storing -1, makes the row count as having no image, and
        // GetItemImage then gives -1.
        item->setData(0, ::views::kImageRole, QVariant());
    }
    views::ShowListImage(list, item);
    return TRUE;
}

int CListCtrl::GetItemImage(int row) const {
    auto* list = views::List(m_hWnd);
    if (!list || row < 0 || row >= list->topLevelItemCount()) {
        return -1;
    }
    const QVariant image = list->topLevelItem(row)->data(0, ::views::kImageRole);
    return image.isValid() ? image.toInt() : -1;
}

void CListCtrl::SetItemPainter(ui::ItemPainter painter) {
    if (ui::ListViewState* state = views::StateOf(m_hWnd)) {
        // An empty painter brings back Qt's own drawing, since the delegate tests for it at each
        // paint.
        state->painter = std::move(painter);
        m_hWnd->update();
    }
}

void CListCtrl::SetRowHeight(int height) {
    ui::ListViewState* state = views::StateOf(m_hWnd);
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    if (!state || !view) {
        return;
    }
    // A negative height counts as 0, which returns to the style's height.
    state->rowHeight = std::max(0, height);
    // The view caches row heights: make it measure again.
    view->setUniformRowHeights(false);
    view->setUniformRowHeights(true);
    view->doItemsLayout();
}

void CListCtrl::SetGridLines(bool show) {
    if (ui::ListViewState* state = views::StateOf(m_hWnd)) {
        state->gridLines = show;
        if (auto* view = dynamic_cast<QAbstractItemView*>(m_hWnd)) {
            view->viewport()->update();
        }
    }
}

void CListCtrl::SetColours(COLORREF text, COLORREF background) {
    if (m_hWnd == nullptr) {
        return;
    }
    QPalette palette = m_hWnd->palette();
    // Base is what item views fill their rows with; Window is set too so that the areas around
    // them match.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        palette.setColor(role, ui::ToQColor(background));
    }
    palette.setColor(QPalette::Text, ui::ToQColor(text));
    m_hWnd->setPalette(palette);
}

bool CListCtrl::GetGridLines() const {
    const ui::ListViewState* state = views::StateOf(m_hWnd);
    return state != nullptr && state->gridLines;
}

int CListCtrl::GetRowHeight() const {
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    // With rows present the height is measured; an empty list can only give the height set before,
    // 0 if there was none.
    if (!view || !view->model() || view->model()->rowCount() == 0) {
        const ui::ListViewState* state = views::StateOf(m_hWnd);
        return state ? state->rowHeight : 0;
    }
    return view->sizeHintForRow(0);
}

// Gives the same description that an owner's painter receives, but with the rectangle at the
// origin and `selected` taken from the current row.
ui::DrawItemInfo CListCtrl::ItemInfo(int row) const {
    auto* view = dynamic_cast<QTreeView*>(m_hWnd);
    const ui::ListViewState* state = views::StateOf(m_hWnd);
    if (!view || !state || !view->model()) {
        return {};
    }
    const QModelIndex index = view->model()->index(row, 0);
    if (!index.isValid()) {
        return {};
    }
    // The static cast holds because a non-null state proves that the widget is one of the two
    // lists, and both install a ListRowDelegate when built.
    auto* delegate = static_cast<ui::ListRowDelegate*>(view->itemDelegate());
    const QRect rect(0, 0, view->viewport()->width(), std::max(1, GetRowHeight()));
    return delegate->Info(index, rect, view->currentIndex().row() == row, view->hasFocus());
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, std::uintptr_t data) {
    return InsertItem(text, -1, -1, parent, data);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage,
                                HTREEITEM parent, std::uintptr_t data) {
    auto* t = views::Tree(m_hWnd);
    if (!t) {
        return nullptr;
    }
    auto* item = new QTreeWidgetItem();
    item->setText(0, ui::ToQ(text));
    item->setData(0, views::kDataRole, QVariant::fromValue<qulonglong>(data));
    if (image >= 0) {
        item->setData(0, ::views::kImageRole, image);
        // Without a selected image the normal one serves for both: 3 and -1 store 3 and 3. If the
        // normal image is negative too, neither is stored and the item has no icon.
        item->setData(0, ::views::kSelectedImageRole, selectedImage >= 0 ? selectedImage : image);
    }
    const QSignalBlocker block(t);
    if (parent) {
        // Goes in as the last child. The parent handle is used without a check, so it must belong
        // to a living item of this tree.
        views::ItemOf(parent)->addChild(item);
    } else {
        t->addTopLevelItem(item);
    }
    if (auto* tree = views::TreeView(t)) {
        // Still under the blocker, because setting an icon on an item inside the tree would emit
        // itemChanged.
        tree->RefreshIcon(item);
    }
    return views::HandleOf(item);
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int which) {
    (void)which; // the normal image list; trees here have no state images
    auto* tree = views::TreeView(m_hWnd);
    if (!tree) {
        return nullptr;
    }
    CImageList* former = tree->images;
    tree->images = images;
    if (images) {
        int cx = 0;
        int cy = 0;
        images->GetImageSize(cx, cy);
        // Sets the view's icon size to that of the images, so that they are not scaled to the
        // style's default. A null list leaves the size as it was.
        tree->setIconSize(QSize(cx, cy));
    }
    // The iterator visits items at every depth, closed branches included.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        tree->RefreshIcon(*it);
    }
    return former;
}

CImageList* CTreeCtrl::GetImageList(int which) const {
    (void)which;
    auto* tree = views::TreeView(m_hWnd);
    return tree ? tree->images : nullptr;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    if (!item || !views::Tree(m_hWnd)) {
        return FALSE;
    }
    QTreeWidgetItem* node = views::ItemOf(item);
    node->setData(0, ::views::kImageRole, image);
    node->setData(0, ::views::kSelectedImageRole, selectedImage);
    if (auto* tree = views::TreeView(m_hWnd)) {
        tree->RefreshIcon(node);
    }
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    // Set before any return, so the caller gets defined values even on FALSE. TRUE with -1 means
    // an item without an image.
    image = selectedImage = -1;
    if (!item) {
        return FALSE;
    }
    const QVariant normal = views::ItemOf(item)->data(0, ::views::kImageRole);
    if (normal.isValid()) {
        image = normal.toInt();
        selectedImage = views::ItemOf(item)->data(0, ::views::kSelectedImageRole).toInt();
    }
    return TRUE;
}

// Follows the same rule as RefreshIcon, so it tells which image is on screen without looking at
// the icon.
int CTreeCtrl::GetShownImage(HTREEITEM item) const {
    auto* tree = views::TreeView(m_hWnd);
    if (!tree || !item || !tree->images) {
        return -1;
    }
    int image = -1;
    int selected = -1;
    GetItemImage(item, image, selected);
    return views::ItemOf(item) == tree->currentItem() ? selected : image;
}

void CTreeCtrl::SetItemHeight(int height) {
    if (auto* tree = views::TreeView(m_hWnd)) {
        tree->itemHeight = std::max(0, height);
        // QTreeView has no setter for a row height, so a style sheet carries it: 20 gives "height:
        // 20px". A height of 0 or less empties the sheet, and the style decides again.
        tree->setStyleSheet(height > 0 ? QString("QTreeView::item { height: %1px; }").arg(height)
                                       : QString());
    }
}

int CTreeCtrl::GetItemHeight() const {
    auto* tree = views::TreeView(m_hWnd);
    return tree ? tree->itemHeight : 0;
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    if (!item) {
        return FALSE;
    }
    views::ItemOf(item)->setText(0, ui::ToQ(text));
    return TRUE;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    auto* t = views::Tree(m_hWnd);
    if (!t || !item) {
        return FALSE;
    }
    const QSignalBlocker block(t);
    // The item's destructor takes it out of the tree and deletes its children, so the handles of
    // the whole branch become invalid.
    delete views::ItemOf(item);
    return TRUE;
}

void CTreeCtrl::DeleteAllItems() {
    if (auto* t = views::Tree(m_hWnd)) {
        const QSignalBlocker block(t);
        t->clear();
    }
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item ? ui::FromQ(views::ItemOf(item)->text(0)) : std::string();
}

std::uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item ? static_cast<std::uintptr_t>(
                      views::ItemOf(item)->data(0, views::kDataRole).toULongLong())
                : 0;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    // A top-level item has no parent item, which gives a null handle.
    return item ? views::HandleOf(views::ItemOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    auto* t = views::Tree(m_hWnd);
    if (!t) {
        return nullptr;
    }
    // A null item stands for the root, so a walk through the tree can begin with
    // GetChildItem(nullptr) and go on with GetNextSiblingItem.
    if (!item) {
        return t->topLevelItemCount() > 0 ? views::HandleOf(t->topLevelItem(0)) : nullptr;
    }
    QTreeWidgetItem* node = views::ItemOf(item);
    return node->childCount() > 0 ? views::HandleOf(node->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* t = views::Tree(m_hWnd);
    if (!t || !item) {
        return nullptr;
    }
    QTreeWidgetItem* node = views::ItemOf(item);
    // Top-level items have no parent to ask, so their position comes from the tree itself below.
    // The search for the position is linear, which makes a walk over very many siblings slow.
    if (QTreeWidgetItem* parent = node->parent()) {
        const int next = parent->indexOfChild(node) + 1;
        return next < parent->childCount() ? views::HandleOf(parent->child(next)) : nullptr;
    }
    const int next = t->indexOfTopLevelItem(node) + 1;
    return next < t->topLevelItemCount() ? views::HandleOf(t->topLevelItem(next)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* t = views::Tree(m_hWnd);
    return t ? views::HandleOf(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* t = views::Tree(m_hWnd);
    if (!t) {
        return FALSE;
    }
    // Read before the change, as this item must lose its selected image afterwards.
    QTreeWidgetItem* previous = t->currentItem();
    {
        // Keeps the program's own selection from being reported. That also silences anything that
        // would refresh the icons, so both are refreshed by hand below, once currentItem() gives
        // the new item.
        const QSignalBlocker block(t);
        t->setCurrentItem(views::ItemOf(item));
    }
    if (auto* tree = views::TreeView(t)) {
        tree->RefreshIcon(previous);
        tree->RefreshIcon(views::ItemOf(item));
    }
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, bool expand) {
    if (!item) {
        return FALSE;
    }
    // Stops itemExpanded and itemCollapsed, so TVN_ITEMEXPANDED is sent for the user's clicks but
    // not for this call.
    const QSignalBlocker block(m_hWnd);
    views::ItemOf(item)->setExpanded(expand);
    return TRUE;
}

// Meant to be read while TVN_ITEMEXPANDED is handled; it names the item last opened or closed by
// the user.
HTREEITEM CTreeCtrl::GetNotifyItem() const {
    auto* tree = views::TreeView(m_hWnd);
    return tree ? views::HandleOf(tree->notifyItem) : nullptr;
}

bool CTreeCtrl::IsExpanded(HTREEITEM item) const {
    return item && views::ItemOf(item)->isExpanded();
}

int CTreeCtrl::GetCount() const {
    auto* t = views::Tree(m_hWnd);
    if (!t) {
        return 0;
    }
    int count = 0;
    // Counts the items of all levels by walking the tree, so the cost grows with its size.
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
        ++count;
    }
    return count;
}
