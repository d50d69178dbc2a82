#pragma once
// The datacom page's traffic tab: the background traffic of an Ethernet link test. It edits each
// port's generator record (stream, packet type and size, continuous or burst transfer, share of
// the bandwidth, burst time) and the destination of the shown port and stream, starts and stops
// the test through the test case and shows its elapsed time.

#include "src/ethernet/EthernetHost.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/DatacomChild.h"

#include <array>

class CTabDatacom;

class CTabEthernetTraffic : public ethernet_page::CDatacomChild {
public:
    static constexpr int IDD = 355;
    static constexpr int IDC_STREAM = 4020;
    static constexpr int IDC_PORT = 4022;
    static constexpr int IDC_PACKET_TYPE = 4024;
    static constexpr int IDC_PACKET_SIZE = 4026;
    static constexpr int IDC_TRANSFER_MODE = 4028;
    static constexpr int IDC_BANDWIDTH = 4030;
    static constexpr int IDC_BURST_LABEL = 4033;
    static constexpr int IDC_BURST_TIME = 4032;
    static constexpr int IDC_MAC = 1542;
    static constexpr int IDC_IP = 1580;
    static constexpr int IDC_LEARNING = 4034;
    static constexpr int IDC_APPLY = 4035;
    static constexpr int IDC_START_STOP = 2490;
    static constexpr int IDC_TIMER = 1393;

    CTabEthernetTraffic(CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data);
    ~CTabEthernetTraffic() override;

    void OnTargetEvent(DWORD itemId, void* record) override;

    void BuildPortList();
    void ShowTrafficGen();
    void ShowProtocolIpConfig();
    void UpdateStartButton();
    void ShowTestTimer(ULONGLONG elapsedMs);
    void ClearPacketGraphs();

    int ServedTest() const { return m_servedTest; }
    int PortIndex() const { return m_portIndex; }
    const TRAFFIC_GEN& Generator(int port) const { return m_generators[port == 1 ? 1u : 0u]; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    TRAFFIC_GEN& Shown() { return m_generators[m_portIndex == 1 ? 1u : 0u]; }
    DWORD ServedType(const TEST_CASE_CONFIG& config) const;
    void ReadGenerators();
    int SelectedStream();
    void ShowBurstTime(bool show);
    void OnStream();
    void OnPort();
    void OnTransferMode();
    void OnBandwidth();
    void OnPacketSize();
    void OnBurstTime();
    void OnApply();
    void OnStartStop();

    CTabDatacom& m_page;
    ethernet::EthernetHost& m_host;
    CUpdateDataStruct* m_data;
    int m_servedTest = -1;
    int m_portIndex = 0;
    BYTE m_shown = 0;
    DWORD m_activeType = 0;
    std::array<TRAFFIC_GEN, 2> m_generators{};
    TRAFFIC_PROTOCOL_IP_CONFIG m_protocol{};
    INTERFACE_SETUP m_interface{};
    LINK_PERFORM m_link{};
    TEST_CASE_CONFIG m_testCase{};
};
