#pragma once
// Pop-up menus with command ids and nested sub-menus. A menu owns its sub-menus.

#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;

namespace ui {
// Colours of an owner-drawn menu (COLORREF); the defaults are the system's menu colours.
struct MenuColors {
    COLORREF background;
    COLORREF text;
    COLORREF highlight;
    COLORREF highlightText;
    COLORREF grayText;
};
MenuColors SystemMenuColors();
} // namespace ui

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    void AppendItem(UINT id, const std::string& text, bool enabled = true);
    void AppendSeparator();
    // A sub-menu owned by this menu; the reference lives as long as the menu.
    CMenu& AppendSubMenu(const std::string& text);

    int GetMenuItemCount() const;
    // Command id of item `index` (0 for a separator or a sub-menu, -1 out of range).
    int GetMenuItemID(int index) const;
    std::string GetMenuString(int index) const;
    CMenu* GetSubMenu(int index) const;
    bool IsItemEnabled(int index) const;
    // Text width in pixels of the widest item plus 10, in the standard font.
    int MeasureWidth() const;

    // Owner drawing: the menu and its sub-menus are drawn in these colours, each item of text
    // `itemHeight` pixels high (0: the default height).
    void SetOwnerDraw(const ui::MenuColors& colors, int itemHeight);
    bool IsOwnerDraw() const { return m_ownerDraw; }
    ui::MenuColors GetColors() const { return m_colors; }
    int GetItemHeight() const { return m_itemHeight; }

    // Shows the menu at (x, y) in screen coordinates and returns the chosen id, 0 when none.
    UINT TrackPopupMenu(int x, int y, CWnd* owner);

private:
    struct Item {
        UINT id;
        std::string text;
        bool enabled;
        bool separator;
        std::unique_ptr<CMenu> subMenu;
    };
    std::vector<Item> m_items;
    bool m_ownerDraw = false;
    ui::MenuColors m_colors = ui::SystemMenuColors();
    int m_itemHeight = 0;
};

namespace ui {
// Answers pop-up menus instead of showing them (tests); null restores the real menu.
using MenuAnswerer = std::function<UINT(const CMenu& menu)>;
void SetMenuAnswerer(MenuAnswerer answerer);
// Whether an answerer stands in for the real menus.
bool MenuAnswered();
// The Qt menu a CMenu shows (tests look at it); an owner-drawn menu passes its colours and item
// height on to its sub-menus.
std::unique_ptr<QMenu> BuildMenuWidget(const CMenu& menu, QWidget* parent = nullptr);
} // namespace ui
