#pragma once
// The statistics tab's frame-statistics sub-page of one port (359): receive errors with their
// current and history lamps and counts, frames by address kind received and transmitted, pause
// frames, the owning test's timer, Start/Stop, and the counter and history resets.

#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/EthernetPacketPages.h"

#include <array>
#include <string>

class CzvtEthernetStatAnalyzer : public ethernet_stat::CEthernetSubPageBase {
public:
    static constexpr int IDD = 359;
    static constexpr int IDC_PANEL = 3997;
    static constexpr int IDC_START_STOP = 2490;
    static constexpr int IDC_RESET = 4208;
    static constexpr int IDC_HISTORY_RESET = 4209;
    static constexpr int IDC_TIMER = 1393;
    // Lamps: history, then current, for error, frame too long, runt frame.
    static constexpr std::array<int, 3> IDC_HISTORY_LAMPS = {3966, 3968, 3970};
    static constexpr std::array<int, 3> IDC_CURRENT_LAMPS = {3967, 3969, 3971};
    static constexpr int IDC_ERRORS = 3973;
    static constexpr int IDC_TOO_LONG = 3974;
    static constexpr int IDC_RUNTS = 3976;
    static constexpr int IDC_PAUSE_RX = 3998;
    static constexpr int IDC_UNICAST_RX = 3983;
    static constexpr int IDC_MULTICAST_RX = 3979;
    static constexpr int IDC_BROADCAST_RX = 3981;
    static constexpr int IDC_NON_UNICAST_RX = 3985;
    static constexpr int IDC_PAUSE_TX = 4000;
    static constexpr int IDC_UNICAST_TX = 3991;
    static constexpr int IDC_MULTICAST_TX = 3987;
    static constexpr int IDC_BROADCAST_TX = 3989;
    static constexpr int IDC_NON_UNICAST_TX = 3993;

    CzvtEthernetStatAnalyzer(CWnd& tab, CUpdateDataStruct* data, int port);
    ~CzvtEthernetStatAnalyzer() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void RefreshFromCache();
    void OnTestCaseChanged(const TEST_CASE_CONFIG& testCase);
    void OnStartStop();
    void OnReset();
    void OnHistoryReset();
    int OwningTest() const { return m_owningTest; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void SetCaptions() override;

private:
    void SetRun(bool started);
    void EnableCurrentLamps(bool enable);
    void ClearGraphs();

    STAT_ANALYZER m_record{};
    INTERFACE_SETUP m_interface{};
    LINK_PERFORM m_link{};
};
