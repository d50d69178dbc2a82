#pragma once
// Report-style list view and tree view by their member names.

#include "platform/ui/Wnd.h"

#include <cstdint>
#include <string>

// A tree item handle; null is "none" (and the root as a parent).
struct TreeItemTag;
using HTREEITEM = TreeItemTag*;
inline HTREEITEM const TVI_ROOT = nullptr;

class CListCtrl : public CWnd {
public:
    using CWnd::CWnd;

    int InsertColumn(int column, const std::string& heading, int width);
    int GetColumnCount() const;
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
    void EnsureVisible(int row);
    void SetCheck(int row, bool checked);
    bool GetCheck(int row) const;
};

class CTreeCtrl : public CWnd {
public:
    using CWnd::CWnd;

    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT,
                         std::uintptr_t data = 0);
    BOOL DeleteItem(HTREEITEM item);
    void DeleteAllItems();
    std::string GetItemText(HTREEITEM item) const;
    std::uintptr_t GetItemData(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const; // first child (of the root when null)
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item); // no notification
    BOOL Expand(HTREEITEM item, bool expand);
    bool IsExpanded(HTREEITEM item) const;
    int GetCount() const;
};
