#pragma once
// The slave panel (the datacom page's "Slave" tab): the switch that lets the module answer the
// link tests of another test set, and the log of what the module reports while it serves them.

#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/DatacomChild.h"

#include <string>

class CEthernetLinkSlaveDlg : public ethernet_page::CDatacomChild {
public:
    static constexpr int IDD = 241;
    static constexpr int IDC_SWITCH = 1844;
    static constexpr int IDC_LOG = 1843;
    static constexpr int IDC_AUTO_SCROLL = 1845;
    static constexpr int IDC_CLEAR = 1331;
    static constexpr int IDC_CLOSE = 1325;
    static constexpr int kMaxLines = 200;
    static constexpr int kVisibleLines = 18;

    CEthernetLinkSlaveDlg(CWnd& page, ethernet::EthernetHost& host, CUpdateDataStruct* data);
    ~CEthernetLinkSlaveDlg() override;

    void OnTargetEvent(DWORD itemId, void* record) override;
    void UpdateSwitch();
    void OnSwitch();
    void OnClear();
    // The log line of a link summary (kind 3 with another test kind: an empty line).
    static std::string SummaryLine(const LINK_SUMMARY& summary);
    void AppendSummary(const LINK_SUMMARY& summary);

    int TestIndex() const { return m_testIndex; }
    DWORD ActiveType() const { return m_activeType; }
    int TopIndex() const { return m_topIndex; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void SetCaptions();
    void AppendLine(const std::string& line);
    DWORD ComputeActiveType() const;

    ethernet::EthernetHost& m_host;
    CUpdateDataStruct* m_data;
    INTERFACE_SETUP m_interface{};
    TEST_CASE_CONFIG m_testCase{};
    LINK_PERFORM m_link{};
    DWORD m_activeType = 0;
    int m_testIndex = -1;
    int m_topIndex = 0;
};
