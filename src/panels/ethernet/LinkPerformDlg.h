#pragma once
// The link-performance panel (the datacom page's "Performance" tab): the setup summary, the
// direction, the far end's addresses and the frame sizes of the RFC 2544 tests, the choice of the
// test whose setup dialog it shows, the remote test-set detection, and the lock while a test runs
// or the unit answers another set's tests. It owns the working LINK_PERFORM that its five setup
// dialogs edit.

#include "src/ethernet/PopupSlot.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/DatacomChild.h"
#include "src/panels/ethernet/LinkSetupDlg.h"

#include <array>
#include <memory>
#include <string>

class CDetectRemote;

class CEthernetLinkPerformDlg : public ethernet_page::CDatacomChild {
public:
    static constexpr int IDD = 172;
    static constexpr int IDC_DIRECTION = 1015;
    static constexpr int IDC_DISTRIBUTION = 1557;
    static constexpr int IDC_PICTURE = 1619;
    static constexpr int IDC_CONSTANT_LABEL = 1563;
    static constexpr int IDC_RFC_LABEL = 1630;
    static constexpr std::array<int, 7> IDC_SIZES = {1827, 1828, 1829, 1830, 1831, 1832, 1833};
    static constexpr int IDC_CONSTANT = 1831;
    static constexpr int IDC_MAC = 1542;
    static constexpr int IDC_IP = 1580;
    static constexpr int IDC_SUBNET = 1582;
    static constexpr int IDC_GATEWAY = 1606;
    static constexpr int IDC_DETECT = 1592;
    static constexpr int IDC_TYPE_VALUE = 1899;
    static constexpr int IDC_PORT_VALUE = 1900;
    static constexpr int IDC_SPEED_VALUE = 1902;
    static constexpr int IDC_DUPLEX_VALUE = 1904;
    // By selected test: Throughput 0, Burst 1, Frame Loss 2, Latency 3, EtherBert 4, Multipacket 6.
    static constexpr int IDC_THROUGHPUT = 1826;
    static constexpr int IDC_BURST = 1596;
    static constexpr int IDC_FRAME_LOSS = 1600;
    static constexpr int IDC_LATENCY = 1598;
    static constexpr int IDC_ETHERBERT = 1602;
    static constexpr int IDC_MULTIPACKET = 1604;
    static constexpr int IDC_SETUP_FRAME = 1837;

    CEthernetLinkPerformDlg(CDialog& page, ethernet::EthernetHost& host, CUpdateDataStruct* data);
    ~CEthernetLinkPerformDlg() override;

    void OnTargetEvent(DWORD itemId, void* record) override;
    void EnableChild(BOOL enable) override { EnablePanel(enable); }

    void EnablePanel(BOOL enable);
    BOOL CollectSettings();
    void SetIdle(BOOL idle);
    void ApplyRemote(const std::string& mac, const std::string& ip, const std::string& subnet);
    void OnDetectRemoteClosed();
    void OnDetectRemote();
    void SelectTest(int test);

    ethernet::EthernetHost& Host() { return m_host; }
    CDialog& Page() { return m_page; }
    // The owner of the panel's pop-ups: the window that holds the page.
    CWnd* PopupOwner() const;
    CUpdateDataStruct* DataLayer() const { return m_data; }
    LINK_PERFORM& LinkPerform() { return m_link; }
    INTERFACE_SETUP& InterfaceSetup() { return m_interface; }
    int TestIndex() const { return m_testIndex; }
    int SelectedTest() const { return m_selectedTest; }
    DWORD ActiveLinkType() const { return m_activeType; }
    BYTE RunningFlag() const { return m_running; }
    // The setup dialog of a selected test (0 to 4), null when none exists.
    ethernet_link::CLinkSetupDlgBase* SetupDialog(int test) const;
    CDetectRemote* DetectDialog() const { return m_detect.Get(); }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void SetCaptions();
    void UpdatePanelState(bool refresh);
    void RefreshControls();
    void FillDirectionList();
    void OnDirectionChanged();
    void ShowSetupSummary();
    void UpdateTestButtons();
    void UpdateEditability();
    void OnFrameSizeModeChanged();
    bool ValidateFrameSizes();
    bool ParseAddresses();
    void EnableAddressEntries(bool enable);
    DWORD ComputeActiveType() const;
    void ReadTestCase();

    CDialog& m_page;
    ethernet::EthernetHost& m_host;
    CUpdateDataStruct* m_data;
    INTERFACE_SETUP m_interface{};
    LINK_PERFORM m_link{};
    TEST_CASE_CONFIG m_testCase{};
    int m_testIndex = -1;
    DWORD m_activeType = 0;
    int m_selectedTest = 0;
    BYTE m_bShown = 1;
    BYTE m_running = 0;
    std::array<std::unique_ptr<ethernet_link::CLinkSetupDlgBase>, 5> m_setup;
    ethernet::PopupSlot<CDetectRemote> m_detect;
};
