#pragma once
// The datacom (Ethernet) page: a strip of five tabs over the children that the Ethernet tests of
// the test case call for. A link test (types 61 to 63) on an Ethernet port brings the
// link-performance panel, the slave panel, the tools, traffic and statistics tabs; a gigabit BERT
// test (64 to 66) the statistics tab alone. The page follows the port owners of the data layer,
// keeps the statistics tab's page table, switches tabs on clicks and hands every data item to
// its children.

#include "src/app/HalfPageBase.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/DatacomChild.h"

#include <array>
#include <memory>

class QFont;

class CTabDatacom : public CTravikPageBase {
public:
    static constexpr int IDD = 200;
    static constexpr std::array<int, 5> IDC_CLICK_AREAS = {1000, 1001, 1002, 1003, 1017};
    static constexpr int IDC_STRIP = 1733;
    static constexpr int IDC_LEFT_BORDER = 1189;
    static constexpr int IDC_RIGHT_BORDER = 1198;
    static constexpr int IDC_BOTTOM_BORDER = 1194;
    static constexpr int kStartStrip = 204;
    // Tab n shows strip 368 + n.
    static constexpr std::array<int, 5> kStripBitmaps = {369, 370, 371, 372, 373};
    // The children by tab.
    static constexpr std::array<int, 5> kChildIds = {172, 241, 267, 355, 357};

    CTabDatacom(CWnd* mainWindow, ethernet::EthernetHost& host, CUpdateDataStruct* data);
    ~CTabDatacom() override;

    // --- CTravikPageBase ------------------------------------------------------------------------
    void EnablePage(BOOL enable) override;
    void CloseChildDialogs() override {}
    void RefreshPage() override {}
    void OnTargetEvent(DWORD itemId, void* record) override;

    void RebuildTabs();
    void SetPageAvailability(int test, int flag);
    void OnPerformanceTab();
    void OnSlaveTab();
    void OnToolsTab();
    void OnTrafficTab();
    void OnAnalysisTab();
    void ShowSelectedTab();

    ethernet::EthernetHost& Host() { return m_host; }
    int CurrentTab() const { return m_nCurrentTab; }
    // The child of tab 1 to 5, or null.
    ethernet_page::CDatacomChild* Child(int tab) const;
    CTabOneDlg* TabLabel(int tab) const;
    const ethernet_page::EthernetPageTable& PageTable() const { return m_pageTable; }
    void CopyPageTable(ethernet_page::EthernetPageTable& out) const { out = m_pageTable; }
    int PortOwner(int port) const { return m_portOwner[static_cast<std::size_t>(port)]; }
    int StripBitmap();
    // The page's bold "Tahoma" font for its tabs' lists and edits; null before initialisation.
    const QFont* GetPageFont() const { return m_font.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    DWORD TypeOf(const TEST_CASE_CONFIG& config, int test) const;
    bool TypesDiffer(const TEST_CASE_CONFIG& fresh) const;
    void CreateChild(std::size_t slot);
    void CloseChild(std::size_t slot);
    // Makes `tab` current when its condition holds; a refused condition shows `refusal`, when
    // given.
    void SelectTab(int tab, bool condition);
    void ShowTabWindow(int tab, int command);

    ethernet::EthernetHost& m_host;
    // Declared before the children: it outlives them.
    std::unique_ptr<QFont> m_font;
    std::array<std::unique_ptr<ethernet_page::CDatacomChild>, 5> m_children;
    std::array<std::unique_ptr<CTabOneDlg>, 5> m_labels;
    BYTE m_nCurrentTab = 1;
    BYTE m_bShown = 0;
    TEST_CASE_CONFIG m_testCase{};
    INTERFACE_SETUP m_interfaceSetup{};
    std::array<int, 2> m_portOwner = {-1, -1};
    ethernet_page::EthernetPageTable m_pageTable{};
};
