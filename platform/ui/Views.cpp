#include "platform/ui/Views.h"

#include "platform/ui/Internal.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int kDataRole = Qt::UserRole + 1;

QTreeWidget* Tree(QWidget* widget) {
    return dynamic_cast<QTreeWidget*>(widget);
}

QTreeWidgetItem* ItemOf(HTREEITEM item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

} // namespace

int CListCtrl::InsertColumn(int column, const std::string& heading, int width) {
    auto* t = Tree(m_hWnd);
    if (!t || column < 0) {
        return -1;
    }
    const int count = t->columnCount();
    const int at = std::min(column, count);
    QStringList headings;
    for (int i = 0; i < count; ++i) {
        headings << t->headerItem()->text(i);
    }
    headings.insert(at, ui::ToQ(heading));
    t->setColumnCount(count + 1);
    t->setHeaderLabels(headings);
    t->setColumnWidth(at, width);
    return at;
}

int CListCtrl::GetColumnCount() const {
    auto* t = Tree(m_hWnd);
    return t ? t->columnCount() : 0;
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    auto* t = Tree(m_hWnd);
    if (!t) {
        return -1;
    }
    const int count = t->topLevelItemCount();
    const int at = index < 0 || index > count ? count : index;
    auto* item = new QTreeWidgetItem();
    item->setText(0, ui::ToQ(text));
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    const QSignalBlocker block(t);
    t->insertTopLevelItem(at, item);
    return at;
}

BOOL CListCtrl::SetItemText(int row, int column, const std::string& text) {
    auto* t = Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0 ||
        column >= std::max(1, t->columnCount())) {
        return FALSE;
    }
    t->topLevelItem(row)->setText(column, ui::ToQ(text));
    return TRUE;
}

std::string CListCtrl::GetItemText(int row, int column) const {
    auto* t = Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0) {
        return {};
    }
    return ui::FromQ(t->topLevelItem(row)->text(column));
}

int CListCtrl::GetItemCount() const {
    auto* t = Tree(m_hWnd);
    return t ? t->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteItem(int row) {
    auto* t = Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount()) {
        return FALSE;
    }
    const QSignalBlocker block(t);
    delete t->takeTopLevelItem(row);
    return TRUE;
}

void CListCtrl::DeleteAllItems() {
    if (auto* t = Tree(m_hWnd)) {
        const QSignalBlocker block(t);
        t->clear();
    }
}

BOOL CListCtrl::SetItemData(int row, std::uintptr_t data) {
    auto* t = Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount()) {
        return FALSE;
    }
    t->topLevelItem(row)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

std::uintptr_t CListCtrl::GetItemData(int row) const {
    auto* t = Tree(m_hWnd);
    if (!t || row < 0 || row >= t->topLevelItemCount()) {
        return 0;
    }
    return static_cast<std::uintptr_t>(t->topLevelItem(row)->data(0, kDataRole).toULongLong());
}

int CListCtrl::GetSelectionMark() const {
    auto* t = Tree(m_hWnd);
    if (!t || !t->currentItem()) {
        return -1;
    }
    return t->indexOfTopLevelItem(t->currentItem());
}

void CListCtrl::SetSelectionMark(int row) {
    auto* t = Tree(m_hWnd);
    if (!t) {
        return;
    }
    const QSignalBlocker block(t);
    t->setCurrentItem(row >= 0 && row < t->topLevelItemCount() ? t->topLevelItem(row) : nullptr);
}

void CListCtrl::EnsureVisible(int row) {
    auto* t = Tree(m_hWnd);
    if (t && row >= 0 && row < t->topLevelItemCount()) {
        t->scrollToItem(t->topLevelItem(row));
    }
}

void CListCtrl::SetCheck(int row, bool checked) {
    auto* t = Tree(m_hWnd);
    if (t && row >= 0 && row < t->topLevelItemCount()) {
        t->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool CListCtrl::GetCheck(int row) const {
    auto* t = Tree(m_hWnd);
    return t && row >= 0 && row < t->topLevelItemCount() &&
           t->topLevelItem(row)->checkState(0) == Qt::Checked;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, std::uintptr_t data) {
    auto* t = Tree(m_hWnd);
    if (!t) {
        return nullptr;
    }
    auto* item = new QTreeWidgetItem();
    item->setText(0, ui::ToQ(text));
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    const QSignalBlocker block(t);
    if (parent) {
        ItemOf(parent)->addChild(item);
    } else {
        t->addTopLevelItem(item);
    }
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    auto* t = Tree(m_hWnd);
    if (!t || !item) {
        return FALSE;
    }
    const QSignalBlocker block(t);
    delete ItemOf(item);
    return TRUE;
}

void CTreeCtrl::DeleteAllItems() {
    if (auto* t = Tree(m_hWnd)) {
        const QSignalBlocker block(t);
        t->clear();
    }
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item ? ui::FromQ(ItemOf(item)->text(0)) : std::string();
}

std::uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item ? static_cast<std::uintptr_t>(ItemOf(item)->data(0, kDataRole).toULongLong()) : 0;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return item ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    auto* t = Tree(m_hWnd);
    if (!t) {
        return nullptr;
    }
    if (!item) {
        return t->topLevelItemCount() > 0 ? HandleOf(t->topLevelItem(0)) : nullptr;
    }
    QTreeWidgetItem* node = ItemOf(item);
    return node->childCount() > 0 ? HandleOf(node->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* t = Tree(m_hWnd);
    if (!t || !item) {
        return nullptr;
    }
    QTreeWidgetItem* node = ItemOf(item);
    if (QTreeWidgetItem* parent = node->parent()) {
        const int next = parent->indexOfChild(node) + 1;
        return next < parent->childCount() ? HandleOf(parent->child(next)) : nullptr;
    }
    const int next = t->indexOfTopLevelItem(node) + 1;
    return next < t->topLevelItemCount() ? HandleOf(t->topLevelItem(next)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* t = Tree(m_hWnd);
    return t ? HandleOf(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* t = Tree(m_hWnd);
    if (!t) {
        return FALSE;
    }
    const QSignalBlocker block(t);
    t->setCurrentItem(ItemOf(item));
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, bool expand) {
    if (!item) {
        return FALSE;
    }
    ItemOf(item)->setExpanded(expand);
    return TRUE;
}

bool CTreeCtrl::IsExpanded(HTREEITEM item) const {
    return item && ItemOf(item)->isExpanded();
}

int CTreeCtrl::GetCount() const {
    auto* t = Tree(m_hWnd);
    if (!t) {
        return 0;
    }
    int count = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
        ++count;
    }
    return count;
}
