#pragma once
// Pop-up menus with command ids and nested sub-menus. A menu owns its sub-menus.

#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Text width in pixels of the widest item plus 10, in the standard font.
    int MeasureWidth() const;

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
};

namespace ui {
// Answers pop-up menus instead of showing them (tests); null restores the real menu.
using MenuAnswerer = std::function<UINT(const CMenu& menu)>;
void SetMenuAnswerer(MenuAnswerer answerer);
} // namespace ui
