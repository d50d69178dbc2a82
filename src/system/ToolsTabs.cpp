/*
 * Maps dialog ids to tab makers in one process-wide registry and supplies the placeholder tab.
 * Registering stores or erases a maker, and lookup hands back a pointer into the same map. A
 * placeholder creates its window while being constructed and destroys it in its destructor.
 */
#include "src/system/ToolsTabs.h"

#include <map>
#include <string>

namespace tools_tabs {

std::map<int, system_pages::ToolsTabMaker>& Registry() {
    // Built on first call, so registrations made during static initialization find a live map.
    static std::map<int, system_pages::ToolsTabMaker> registry;
    return registry;
}

constexpr int kTitle = 5001;
constexpr ui::ControlTemplate kControls[] = {
    {kTitle, ui::Ctl::Static, "", ui::style::kAlignCenter, false, {20, 120, 470, 16}},
};

} // namespace tools_tabs

void system_pages::RegisterToolsTab(int dialogId, ToolsTabMaker maker) {
    // An empty maker is never stored, so a non-null lookup result can be called.
    if (maker) {
        tools_tabs::Registry()[dialogId] = std::move(maker);
    } else {
        tools_tabs::Registry().erase(dialogId);
    }
}

const system_pages::ToolsTabMaker* system_pages::ToolsTabClassOf(int dialogId) {
    const auto& registry = tools_tabs::Registry();
    const auto found = registry.find(dialogId);
    // The pointer survives other registrations but dangles once this id is erased.
    return found == registry.end() ? nullptr : &found->second;
}

system_pages::PlaceholderTabTemplate::PlaceholderTabTemplate(int dialogId)
    : m_tabTemplate{dialogId, 515, 307, tools_tabs::kControls, ui::DlgKind::Child, 0, ""} {}

system_pages::CPlaceholderTab::CPlaceholderTab(const ToolsTabRow& row, CWnd* page,
                                               CUpdateDataStruct* data, CMacro* macro)
    : PlaceholderTabTemplate(row.dialogId), ToolsTab(m_tabTemplate, page), m_row(row), m_data(data),
      m_macro(macro) {
    // Must follow the initializers: OnInitDialog reads m_row.
    Create(page);
}

system_pages::CPlaceholderTab::~CPlaceholderTab() {
    DestroyWindow();
}

BOOL system_pages::CPlaceholderTab::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(tools_tabs::kTitle, std::string(m_row.className) + " (dialog " +
                                           std::to_string(m_row.dialogId) + "): not available yet");
    return TRUE;
}

void system_pages::CPlaceholderTab::EnableTab(BOOL enable) {
    // Any nonzero value becomes 1, keeping -1 for "not yet called".
    m_lastEnable = enable ? 1 : 0;
    EnableWindow(enable);
}
