#pragma once
// The children of the datacom page, one per tab: the page hands each every data item, enables and
// disables them with itself, and tells the statistics tab when its page table changed. Tabs 3 to
// 5 are installed by dialog id; an id without a class gets a placeholder that says so.

#include "platform/ui/Dialog.h"
#include "src/ethernet/EthernetHost.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTabDatacom;
class CUpdateDataStruct;
struct TEST_CASE_CONFIG;

namespace ethernet_page {

// The test (0 or 1) that owns an Ethernet port with a test type in [first, last]: port 1's
// owner, then port 2's (which wins when both qualify); -1 when none. `testCase`, when given,
// receives the test case read.
int EthernetTestOwner(CUpdateDataStruct* data, DWORD first, DWORD last,
                      TEST_CASE_CONFIG* testCase = nullptr);
// The test (0 or 1) that owns Ethernet port `port` (1 or 2) with a test type in [first, last];
// -1 when none. `testCase`, when given, receives the test case read.
int PortTestOwner(CUpdateDataStruct* data, int port, DWORD first, DWORD last,
                  TEST_CASE_CONFIG* testCase = nullptr);

// The statistics tab's table of its eleven sub-pages: four words each, the first the available
// flag.
using EthernetPageTable = std::array<std::array<int, 4>, 11>;

class CDatacomChild : public CDialog {
public:
    using CDialog::CDialog;
    virtual void OnTargetEvent(DWORD itemId, void* record) = 0;
    // The page's EnablePage reaches the link-performance panel and the statistics tab.
    virtual void EnableChild(BOOL enable) { (void)enable; }
    // The statistics tab re-reads the page table.
    virtual void SyncWithPageTable() {}
};

using DatacomTabMaker = std::function<std::unique_ptr<CDatacomChild>(
    CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data)>;

// Installs (or, with an empty maker, removes) the class of tab 267, 355 or 357.
void RegisterDatacomTabClass(int dialogId, DatacomTabMaker maker);
const DatacomTabMaker* DatacomTabClassOf(int dialogId);

// A tab whose class is not in the program yet: it says so and keeps what it was handed.
class CDatacomPlaceholderTab : public CDatacomChild {
public:
    CDatacomPlaceholderTab(int dialogId, CWnd* page);
    ~CDatacomPlaceholderTab() override;
    void OnTargetEvent(DWORD itemId, void* record) override;
    const std::vector<DWORD>& Items() const { return m_items; }

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    ui::DialogTemplate m_template;
    std::vector<DWORD> m_items;
};

} // namespace ethernet_page
