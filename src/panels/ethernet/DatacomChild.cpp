/*
 * Finds which test holds an Ethernet port and keeps the makers from which the datacom page builds
 * its tabs. The owner lookups read ownership and test case from the data layer at each call and
 * store nothing. The page asks for a maker by dialog id when it creates a child; without one it
 * builds the placeholder.
 */
#include "src/panels/ethernet/DatacomChild.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <map>

namespace datacom_child {

// The map is created on first use, so a maker can be registered even during static initialization.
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

int PortTestOwner(CUpdateDataStruct* data, int port, DWORD first, DWORD last,
                  TEST_CASE_CONFIG* testCase) {
    if (data == nullptr) {
        return -1;
    }
    uds::ResourceOwnership ownership{};
    ownership.fill(-1);
    data->GetResourceOwnership(ownership);
    TEST_CASE_CONFIG config{};
    data->GetTestCaseConfig(config, 0);
    // The test case is handed out even when the result is -1, but stays untouched without a data
    // layer.
    if (testCase != nullptr) {
        *testCase = config;
    }
    const int owner = ownership[port == 2 ? 12u : 11u];
    const DWORD type = owner == 0 ? config.test1Type : owner == 1 ? config.test2Type : 0;
    // Example: owner 1 with test2Type 64 and the range 61 to 63 gives -1.
    return type >= first && type <= last ? owner : -1;
}

int EthernetTestOwner(CUpdateDataStruct* data, DWORD first, DWORD last,
                      TEST_CASE_CONFIG* testCase) {
    const int first1 = PortTestOwner(data, 1, first, last, testCase);
    const int second = PortTestOwner(data, 2, first, last);
    return second != -1 ? second : first1;
}

void RegisterDatacomTabClass(int dialogId, DatacomTabMaker maker) {
    if (maker) {
        datacom_child::Makers()[dialogId] = std::move(maker);
    } else {
        datacom_child::Makers().erase(dialogId);
    }
}

// The pointer leads into the map and is valid until that id is removed.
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
