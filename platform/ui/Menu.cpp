#include "platform/ui/Menu.h"

#include "platform/ui/Font.h"
#include "platform/ui/Internal.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>

namespace ui {
namespace {
MenuAnswerer& Answerer() {
    static MenuAnswerer answerer;
    return answerer;
}
} // namespace

void SetMenuAnswerer(MenuAnswerer answerer) {
    Answerer() = std::move(answerer);
}
} // namespace ui

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

void CMenu::AppendItem(UINT id, const std::string& text, bool enabled) {
    m_items.push_back(Item{id, text, enabled, false, nullptr});
}

void CMenu::AppendSeparator() {
    m_items.push_back(Item{0, {}, true, true, nullptr});
}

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

CMenu* CMenu::GetSubMenu(int index) const {
    if (index < 0 || index >= GetMenuItemCount()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)].subMenu.get();
}

int CMenu::MeasureWidth() const {
    const QFontMetrics metrics(ui::StandardFont());
    int widest = 0;
    for (const Item& item : m_items) {
        widest = std::max(widest, metrics.horizontalAdvance(ui::ToQ(item.text)));
    }
    return widest + 10;
}

namespace {
void Fill(QMenu& target, const CMenu& source) {
    for (int i = 0; i < source.GetMenuItemCount(); ++i) {
        if (CMenu* sub = source.GetSubMenu(i)) {
            QMenu* child = target.addMenu(ui::ToQ(source.GetMenuString(i)));
            Fill(*child, *sub);
        } else if (source.GetMenuItemID(i) == 0 && source.GetMenuString(i).empty()) {
            target.addSeparator();
        } else {
            QAction* action = target.addAction(ui::ToQ(source.GetMenuString(i)));
            action->setData(source.GetMenuItemID(i));
        }
    }
}
} // namespace

UINT CMenu::TrackPopupMenu(int x, int y, CWnd* owner) {
    if (ui::Answerer()) {
        return ui::Answerer()(*this);
    }
    QMenu menu(owner ? owner->Widget() : nullptr);
    Fill(menu, *this);
    for (int i = 0; i < GetMenuItemCount(); ++i) {
        if (!m_items[static_cast<std::size_t>(i)].enabled) {
            menu.actions().at(i)->setEnabled(false);
        }
    }
    QAction* chosen = menu.exec(QPoint(x, y));
    return chosen ? static_cast<UINT>(chosen->data().toUInt()) : 0;
}
