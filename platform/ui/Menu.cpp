/*
 * Keeps a pop-up menu as a list of items and turns it into a Qt menu only when one is asked for.
 * Items are appended first; BuildMenuWidget then walks the list and its sub-menus recursively,
 * copying text, state and colours into a QMenu. Each command's id travels as the data of its Qt
 * action, which is how TrackPopupMenu gets from the chosen action back to an id. An installed
 * answerer is asked first and takes the place of the whole Qt path.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Internal.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QPalette>

namespace ui {
namespace menu_hook {
// The static is built on the first call, so the answerer can be set or tested even while other
// globals are still being initialised.
MenuAnswerer& Answerer() {
    static MenuAnswerer answerer;
    return answerer;
}
} // namespace menu_hook

void SetMenuAnswerer(MenuAnswerer answerer) {
    menu_hook::Answerer() = std::move(answerer);
}

bool MenuAnswered() {
    return static_cast<bool>(menu_hook::Answerer());
}

MenuColors SystemMenuColors() {
    return MenuColors{GetSysColor(COLOR_MENU), GetSysColor(COLOR_MENUTEXT),
                      GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT),
                      GetSysColor(COLOR_GRAYTEXT)};
}
} // namespace ui

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

void CMenu::AppendItem(UINT id, const std::string& text, bool enabled) {
    m_items.push_back(Item{id, text, enabled, false, nullptr});
}

// A negative height becomes 0, which ApplyLook takes as no height rule.
void CMenu::SetOwnerDraw(const ui::MenuColors& colors, int itemHeight) {
    m_ownerDraw = true;
    m_colors = colors;
    m_itemHeight = std::max(0, itemHeight);
}

void CMenu::AppendSeparator() {
    m_items.push_back(Item{0, {}, true, true, nullptr});
}

// The reference is to the sub-menu's own heap object, not to its Item, so it stays valid when
// later appends make m_items reallocate.
CMenu& CMenu::AppendSubMenu(const std::string& text) {
    m_items.push_back(Item{0, text, true, false, std::make_unique<CMenu>()});
    return *m_items.back().subMenu;
}

int CMenu::GetMenuItemCount() const {
    return static_cast<int>(m_items.size());
}

int CMenu::GetMenuItemID(int index) const {
    if (index < 0 || index >= GetMenuItemCount()) {
        return -1;
    }
    const Item& item = m_items[static_cast<std::size_t>(index)];
    return item.separator || item.subMenu ? 0 : static_cast<int>(item.id);
}

std::string CMenu::GetMenuString(int index) const {
    if (index < 0 || index >= GetMenuItemCount()) {
        return {};
    }
    return m_items[static_cast<std::size_t>(index)].text;
}

bool CMenu::IsItemEnabled(int index) const {
    return index >= 0 && index < GetMenuItemCount() &&
           m_items[static_cast<std::size_t>(index)].enabled;
}

CMenu* CMenu::GetSubMenu(int index) const {
    if (index < 0 || index >= GetMenuItemCount()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)].subMenu.get();
}

// Sub-menu titles count, but not the items inside them. A widest text of 80 pixels gives 90, and
// an empty menu gives 10.
int CMenu::MeasureWidth() const {
    const QFontMetrics metrics(ui::StandardFont());
    int widest = 0;
    for (const Item& item : m_items) {
        widest = std::max(widest, metrics.horizontalAdvance(ui::ToQ(item.text)));
    }
    return widest + 10;
}

namespace menu {
QString Hex(COLORREF colour) {
    return ui::ToQColor(colour).name();
}

// The item rule is added only for a positive height: 20 gives "min-height: 20px", while 0 leaves
// the height to Qt.
void ApplyLook(QMenu& target, const CMenu& look) {
    const ui::MenuColors c = look.GetColors();
    QPalette palette = target.palette();
    palette.setColor(QPalette::Window, ui::ToQColor(c.background));
    palette.setColor(QPalette::WindowText, ui::ToQColor(c.text));
    palette.setColor(QPalette::Highlight, ui::ToQColor(c.highlight));
    palette.setColor(QPalette::HighlightedText, ui::ToQColor(c.highlightText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ui::ToQColor(c.grayText));
    palette.setColor(QPalette::Disabled, QPalette::Text, ui::ToQColor(c.grayText));
    target.setPalette(palette);
    target.setFont(ui::MakeFont("Tahoma", 11, true));
    QString sheet = QString("QMenu { background: %1; color: %2; }"
                            " QMenu::item:selected { background: %3; color: %4; }"
                            " QMenu::item:disabled { color: %5; }")
                        .arg(Hex(c.background), Hex(c.text), Hex(c.highlight), Hex(c.highlightText),
                             Hex(c.grayText));
    if (look.GetItemHeight() > 0) {
        sheet += QString(" QMenu::item { min-height: %1px; padding: 0px 10px 0px 4px; }")
                     .arg(look.GetItemHeight());
    }
    target.setStyleSheet(sheet);
}

// `look` is the nearest owner-drawn menu on the way down, or null while there is none. A sub-menu
// with its own owner drawing replaces it for itself and everything below.
void Fill(QMenu& target, const CMenu& source, const CMenu* look) {
    if (source.IsOwnerDraw()) {
        look = &source;
    }
    if (look) {
        ApplyLook(target, *look);
    }
    for (int i = 0; i < source.GetMenuItemCount(); ++i) {
        // Tested before the separator case: a sub-menu also reports id 0, so one with an empty
        // title would otherwise become a separator.
        if (CMenu* sub = source.GetSubMenu(i)) {
            QMenu* child = target.addMenu(ui::ToQ(source.GetMenuString(i)));
            Fill(*child, *sub, look);
        } else if (source.GetMenuItemID(i) == 0 && source.GetMenuString(i).empty()) {
            target.addSeparator();
        } else {
            QAction* action = target.addAction(ui::ToQ(source.GetMenuString(i)));
            action->setData(source.GetMenuItemID(i));
            action->setEnabled(source.IsItemEnabled(i));
        }
    }
}
} // namespace menu

std::unique_ptr<QMenu> ui::BuildMenuWidget(const CMenu& menu, QWidget* parent) {
    auto widget = std::make_unique<QMenu>(parent);
    menu::Fill(*widget, menu, nullptr);
    return widget;
}

UINT CMenu::TrackPopupMenu(int x, int y, CWnd* owner) {
    if (ui::menu_hook::Answerer()) {
        return ui::menu_hook::Answerer()(*this);
    }
    std::unique_ptr<QMenu> menu = ui::BuildMenuWidget(*this, owner ? owner->Widget() : nullptr);
    // exec blocks until the menu closes and gives null when it is dismissed. The action belongs to
    // the menu, so its id is read before `menu` is destroyed on return.
    QAction* chosen = menu->exec(QPoint(x, y));
    return chosen ? static_cast<UINT>(chosen->data().toUInt()) : 0;
}
