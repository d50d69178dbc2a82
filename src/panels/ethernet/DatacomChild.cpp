#include "src/panels/ethernet/DatacomChild.h"

#include <map>

namespace datacom_child {

std::map<int, ethernet_page::DatacomTabMaker>& Makers() {
    static std::map<int, ethernet_page::DatacomTabMaker> makers;
    return makers;
}

constexpr ui::ControlTemplate kPlaceholderControls[] = {
    {1450,
     ui::Ctl::Static,
     "This tab is not available yet.",
     ui::style::kAlignCenter,
     false,
     {150, 130, 212, 12}},
};

} // namespace datacom_child

namespace ethernet_page {

void RegisterDatacomTabClass(int dialogId, DatacomTabMaker maker) {
    if (maker) {
        datacom_child::Makers()[dialogId] = std::move(maker);
    } else {
        datacom_child::Makers().erase(dialogId);
    }
}

const DatacomTabMaker* DatacomTabClassOf(int dialogId) {
    const auto found = datacom_child::Makers().find(dialogId);
    return found == datacom_child::Makers().end() ? nullptr : &found->second;
}

CDatacomPlaceholderTab::CDatacomPlaceholderTab(int dialogId, CWnd* page)
    : CDatacomChild(m_template, page),
      m_template{dialogId,           512, 301, datacom_child::kPlaceholderControls,
                 ui::DlgKind::Child, 0,   ""} {
    Create(page);
}

CDatacomPlaceholderTab::~CDatacomPlaceholderTab() {
    DestroyWindow();
}

void CDatacomPlaceholderTab::OnTargetEvent(DWORD itemId, void* record) {
    (void)record;
    m_items.push_back(itemId);
}

} // namespace ethernet_page
