/*
 * Fills a tree of pop-up menus through the IMenuBuilder interface, then shows it and answers the
 * chosen command. The root builder owns its menu; a sub-menu goes to its parent menu, while the
 * parent's builder keeps the builder made for it.
 */
#include "src/scripting/ScriptMenuBuilder.h"

#include "platform/ui/Wnd.h"
#include "src/controls/CustomLists.h"

#include <algorithm>

ScriptMenuBuilder::ScriptMenuBuilder(CWnd* owner)
    : m_owner(owner), m_own(std::make_unique<CCustomMenu>()), m_menu(m_own.get()) {}

// m_own stays null here, so this builder never deletes the menu it fills.
ScriptMenuBuilder::ScriptMenuBuilder(CCustomMenu& menu) : m_menu(&menu) {}

ScriptMenuBuilder::~ScriptMenuBuilder() = default;

IMenuBuilder* ScriptMenuBuilder::AddPopup(const std::string& caption) {
    auto* sub = new CCustomMenu;
    // The name tree's keys end in the dot that joins them to the next part; the caption has none.
    std::string shown = caption;
    // Removes every dot, not just the last: "connection1." is shown as "connection1".
    shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
    m_menu->AppendPopup(shown, 0, sub);
    m_popups.push_back(std::unique_ptr<ScriptMenuBuilder>(new ScriptMenuBuilder(*sub)));
    // The vector holds pointers, so this one stays valid while more pop-ups are added.
    return m_popups.back().get();
}

bool ScriptMenuBuilder::AddItem(const std::string& caption, std::int32_t commandId) {
    m_menu->AppendItem(caption, 0, static_cast<UINT>(commandId));
    return true;
}

void ScriptMenuBuilder::SetColours(std::uint32_t background, std::uint32_t highlight,
                                   std::uint32_t highlightText) {
    m_menu->SetBackgroundColor(background);
    m_menu->SetHighlightColor(highlight);
    m_menu->SetHighlightTextColor(highlightText);
}

QMenu* ScriptMenuBuilder::Root() const {
    return m_menu->MenuWidget(m_owner != nullptr ? m_owner->Widget() : nullptr);
}

std::int32_t ScriptMenuBuilder::Exec(const QPoint& at) {
    return static_cast<std::int32_t>(m_menu->TrackPopupMenu(at.x(), at.y(), m_owner));
}
