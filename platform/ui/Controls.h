#pragma once
// Standard controls by their member names. Programmatic changes (SetCurSel, SetPos,
// SetWindowText, SetCheck) never send a notification; only the user's changes do.

#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Wnd.h"

#include <cstdint>
#include <string>

class QPixmap;

class CButton : public CWnd {
public:
    using CWnd::CWnd;
    void SetCheck(int state); // check boxes: 0 or 1
    int GetCheck() const;
};

class CComboBox : public CWnd {
public:
    using CWnd::CWnd;

    int GetCount() const;
    int AddString(const std::string& text);               // index of the new item
    int InsertString(int index, const std::string& text); // -1 appends
    int DeleteString(int index); // remaining count, CB_ERR when out of range
    void ResetContent();
    int SetItemData(int index, std::uintptr_t data); // CB_ERR when out of range
    std::uintptr_t GetItemData(int index) const;     // CB_ERR (as a word) when out of range
    // Selects without notification; -1 clears. Answers the index, CB_ERR when out of range.
    int SetCurSel(int index);
    int GetCurSel() const; // CB_ERR when nothing is selected
    std::string GetLBText(int index) const;
    int FindStringExact(int startAfter, const std::string& text) const;

    // Owner drawing: item painter, and heights of the selection field (-1) and the items.
    void SetItemPainter(ui::ItemPainter painter);
    void SetItemHeight(int index, int height);
    int GetItemHeight(int index) const;
    // Paints one item through the painter, as the list would (tests and screenshots).
    ui::DrawItemInfo ItemInfo(int index, bool comboEdit) const;
};

class CListBox : public CWnd {
public:
    using CWnd::CWnd;

    int GetCount() const;
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    int SetCurSel(int index);
    int GetCurSel() const;
    std::string GetText(int index) const;
};

class CEdit : public CWnd {
public:
    using CWnd::CWnd;

    void SetLimitText(int maxChars); // 0: no limit
    int GetLimitText() const;
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const;
    void SetDigitsOnly(bool digitsOnly);
    void SetPassword(bool password);
    void SetSel(int start, int end); // -1 end: to the end of the text
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& text);
};

class CStatic : public CWnd {
public:
    using CWnd::CWnd;
    void SetBitmap(const QPixmap& bitmap);
    bool HasBitmap() const;
    int GetBitmapId() const; // resource id shown (0 when none)
    void SetBitmapId(int resourceId);
    // The text colour (what a dialog's colour hook answers for this static); black by default.
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
};

class CSliderCtrl : public CWnd {
public:
    using CWnd::CWnd;
    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int GetPos() const;
    int GetRangeMin() const;
    int GetRangeMax() const;
};

class CProgressCtrl : public CWnd {
public:
    using CWnd::CWnd;
    void SetRange(int lower, int upper);
    int SetPos(int position); // previous position
    int GetPos() const;
};

// A control that paints itself through a hook and reports clicks (BN_CLICKED) with the
// press position, for grids and plots.
class COwnerDrawCtrl : public CWnd {
public:
    using CWnd::CWnd;
    void SetPainter(ui::ControlPainter painter);
    // Position of the last press, in the control's client coordinates.
    POINT GetLastClickPoint() const;
    // The item is selected: the left button went down on it and is still held.
    bool IsPressed() const;
    // Called with the client size whenever it changes, and once when set (the numbers a
    // control derives from its size: cells, scales).
    void SetSizeHandler(ui::SizeHandler handler);
};

namespace ui {

// Bitmap resources by id (pictures, markers). The provider paints one on first use.
using BitmapProvider = QPixmap (*)(int resourceId);
void RegisterBitmap(int resourceId, BitmapProvider provider);
bool LoadBitmap(int resourceId, QPixmap& out);

} // namespace ui
