#pragma once
// Sub-pages of the statistics tab over one port's frame-size record: the received frames by size
// with their bars, the total and the current bandwidth (378), and a strip chart of the bandwidth
// in percent of the line rate (379). Both stand on the small base the Ethernet sub-pages share.

#include "src/app/HalfPageBase.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <array>
#include <memory>
#include <string>

class CGraphCtrl;

namespace ethernet_stat {

// What the Ethernet sub-pages share: their port, the tab that offers the panel choice ("Panel
// Config."), half codes 3 and 4 taken as 1 and 2, and captions set when the language changed.
class CEthernetSubPageBase : public CzvtHalfPageBase {
public:
    static constexpr int IDC_TITLE = 3978;
    static constexpr int IDC_PANEL_CONFIG = 3999;

    // `panelButton`: the "Panel Config." button (3999, or 3997 on the analyzer).
    CEthernetSubPageBase(const ui::DialogTemplate& dialogTemplate, CWnd& tab,
                         CUpdateDataStruct* data, int port, int panelButton = IDC_PANEL_CONFIG);
    int Port() const { return m_port; }

protected:
    void OnOK() override {}
    void OnCancel() override {}
    // Sets the captions when the language changed since the last time.
    void UpdateCaptions();
    virtual void SetCaptions() = 0;
    // The owning test's run flag and run state in the page's test-case copy.
    BYTE RunFlag() const;
    DWORD RunState() const;
    void SetRunFlag(BYTE flag);
    void SetRunState(DWORD state);
    // The owning test's elapsed time in the page's copy.
    ULONGLONG ElapsedMs() const;

    int m_port;
    HalfPageHost* m_tab;
    // The test that owns the page's port (0 or 1), -1 none; the page's copy of the test case.
    int m_owningTest = -1;
    TEST_CASE_CONFIG m_testCase{};
};

// The packet-size figures of a record: the eight bars in percent of the total and the current
// frame rate, bandwidth and utilisation of the latest sample (each "not computable" when its
// divisor is 0). Ratios take halved counts, in 64 bits.
struct PacketSizeFigures {
    std::array<int, 8> bars{};
    bool rateKnown = false;
    double frameRate = 0; // frames per second
    double bandwidth = 0; // Mbit/s
    bool utilisationKnown = false;
    double utilisation = 0; // percent of the line rate
};
PacketSizeFigures ComputePacketSizeFigures(const STAT_PACKET_SIZE& record);
// A sample's bandwidth in percent of the line rate (0 when its length or the line rate is 0).
double SampleBandwidthPercent(const STAT_PACKET_SIZE& record, int sample);

} // namespace ethernet_stat

class CzvtEthernetPacketSize : public ethernet_stat::CEthernetSubPageBase {
public:
    static constexpr int IDD = 378;
    static constexpr std::array<int, 9> IDC_COUNTS = {4004, 4005, 4006, 4007, 4008,
                                                      4010, 4012, 4014, 4016};
    static constexpr std::array<int, 9> IDC_BARS = {4036, 4037, 4038, 4039, 4040,
                                                    4041, 4042, 4043, 4044};
    static constexpr int IDC_BANDWIDTH = 4020;
    static constexpr int IDC_UTILISATION = 4021;
    static constexpr int IDC_FRAME_RATE = 4022;

    CzvtEthernetPacketSize(CWnd& tab, CUpdateDataStruct* data, int port);
    ~CzvtEthernetPacketSize() override;
    void OnTargetEvent(DWORD itemId, void* data) override;
    void RefreshFromCache();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void SetCaptions() override;
};

class CzvtEthernetPacketGraph : public ethernet_stat::CEthernetSubPageBase {
public:
    static constexpr int IDD = 379;
    static constexpr int IDC_FRAME = 1760;
    static constexpr int IDC_ADD_POINT = 4000;
    static constexpr int IDC_GRAPH = 4001;

    CzvtEthernetPacketGraph(CWnd& tab, CUpdateDataStruct* data, int port);
    ~CzvtEthernetPacketGraph() override;
    void OnTargetEvent(DWORD itemId, void* data) override;
    // Appends the record's ten samples, oldest first.
    void AppendSamples();
    void ResetGraph();
    CGraphCtrl& Graph() { return *m_graph; }
    int PointsAppended() const { return m_points; }
    int Resets() const { return m_resets; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void SetCaptions() override;

private:
    std::unique_ptr<CGraphCtrl> m_graph;
    int m_points = 0;
    int m_resets = 0;
};
