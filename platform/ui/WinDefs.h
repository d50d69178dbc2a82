#pragma once
// The window-system names that dialogs and pages are written against: results, show commands,
// notification codes, event ids, message-box styles, keys, points and rectangles. No Qt here.

#include "platform/base/Types.h"

#include <cstdint>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
};

// The platform's point-in-rectangle test: the right and bottom edges lie outside.
inline bool PtInRect(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
// The test most help tables use: all four edges inside.
inline bool PtInRectInclusive(const RECT& r, POINT p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Dialog results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Command notification codes (the high word of a command's wParam).
inline constexpr int BN_CLICKED = 0;
inline constexpr int BN_DBLCLK = 5; // also sent by the maker's button and label controls
inline constexpr int STN_CLICKED = 0;
inline constexpr int STN_DBLCLK = 1;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_EDITCHANGE = 5; // the user changed the text of a drop-down's edit
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_MAXTEXT = 0x0501;
// Notifications of sliders, list views and tree views, carried as commands here.
inline constexpr int SLN_POSCHANGE = 0x0600;
inline constexpr int LVN_SELCHANGE = 0x0601;
inline constexpr int LVN_DBLCLK = 0x0602;
inline constexpr int TVN_SELCHANGED = 0x0603;
inline constexpr int TVN_ITEMEXPANDED = 0x0604; // the item: CTreeCtrl::GetNotifyItem
inline constexpr int LVN_BEGINDRAG = 0x0605;    // the row: CListCtrl::GetNotifyRow
inline constexpr int LVN_CLICK = 0x0606; // a left click; the row hit (-1: none): GetNotifyRow

// Events of the maker's ActiveX button and label controls (event-sink dispatch ids).
inline constexpr int DISPID_CLICK = -600;
inline constexpr int DISPID_DBLCLICK = -601;
// The caption property of the maker's controls.
inline constexpr int DISPID_CAPTION = -518;

// Check states of check boxes and radio buttons.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

inline constexpr int CB_ERR = -1;
inline constexpr int LB_ERR = -1;

// Message-box styles: button set in bits 0-3, icon in bits 4-7.
inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_OKCANCEL = 0x01;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
inline constexpr UINT MB_YESNOCANCEL = 0x03;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_RETRYCANCEL = 0x05;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;

// Messages a window can post to itself or receive; application messages start at WM_APP.
inline constexpr UINT WM_CLOSE = 0x0010;   // runs the dialog's OnClose
inline constexpr UINT WM_HELP = 0x0053;    // runs the dialog's OnHelp at the mouse cursor
inline constexpr UINT WM_COMMAND = 0x0111; // wParam: control id, notification code << 16
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;

// Virtual keys seen by key filters.
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_F1 = 0x70;

constexpr WPARAM MAKEWPARAM(int low, int high) {
    return static_cast<WPARAM>((static_cast<unsigned>(low) & 0xFFFF) |
                               ((static_cast<unsigned>(high) & 0xFFFF) << 16));
}
constexpr int LOWORD(WPARAM value) {
    return static_cast<int>(value & 0xFFFF);
}
constexpr int HIWORD(WPARAM value) {
    return static_cast<int>((value >> 16) & 0xFFFF);
}

// COLORREF is 0x00BBGGRR.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
