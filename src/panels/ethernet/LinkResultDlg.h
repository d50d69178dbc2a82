#pragma once
// The result dialogs of the link tests. One base holds the frame the five share: the test's
// rows of frame size and step status, the port summary, Abort and the ACTIVE label, Back, the
// unit lists kept in the report writer, and the items the setup dialog passes on. Each kind
// keeps its row routine, lists and summary; "how the frame differs" is the kind table.

#include "platform/ui/Dialog.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TextTable;

class CEthernetLinkPerformDlg;
class CUpdateDataStruct;
class SaveReportToFile;

namespace ethernet_link {

class CLinkSetupDlgBase;

// Throughput in the chosen unit (0 bps, 1 Kbps, 2 Mbps, 3 Bytes/s, 4 KBytes/s, 5 MBytes/s,
// 6 % Util., 7 PPS) at the chosen layer (0 "1,2,3...", 1 "2,3...", 2 "3..."). A value that is not
// finite or beyond 32 bits is held within 0 to 4,294,967,295; "% Util." on line rate 0 gives 0.
DWORD ConvertThroughputRate(DWORD rate, DWORD frameRate, DWORD frameSize, DWORD lineRate,
                            DWORD unit, DWORD layer, DWORD vlan);

// A back-to-back burst in the chosen unit: units 0 to 7 as for throughput, 9 the bytes of the
// burst at the layer; layer 0 counts 20 more bytes a frame, layer 2 only the payload. Held within
// 32 bits like the throughput; a frame rate that is not above 0 gives 0.
DWORD ConvertBurstValue(double bitRate, double frameRate, double length, DWORD frameSize,
                        DWORD lineRate, DWORD unit, DWORD layer, DWORD vlan);

// The time a frame takes on the line, in seconds, added in store-and-forward mode (mode non-zero):
// frame size x 8 / (line rate x 1,000,000); 0 with line rate 0 or cut-through.
long double StoreForwardDelay(DWORD frameSize, DWORD lineRate, DWORD mode);
// A latency in the chosen unit: "%.1f", or "%G" above 999999999.9.
std::string FormatLatency(long double value);
// A latency of `ticks` counts of 40 ns in the unit `factor` (1 s, 1000 ms, ...), the frame time
// added in store-and-forward mode.
long double LatencyValue(DWORD ticks, DWORD factor, DWORD frameSize, DWORD lineRate, DWORD mode);

// How one kind's dialog differs from the others.
enum class SummaryForm { Ports, PortsSigned, Latency, Bert };
struct ResultKind {
    int dialogId;
    const char* title;
    DWORD resultItem;
    BYTE kind;
    BYTE runCode;
    DWORD helpBase;  // 0: none
    bool ownerGuard; // the link test is looked up and the direction columns follow the mode
    bool twoDirections;
    bool graph;    // the Graph button is offered
    int chartKind; // -1: none
    int progressId;
    int titleA; // direction titles (0: none)
    int titleB;
    SummaryForm summary;
};
inline constexpr ResultKind kThroughputResult{
    253,  "Throughput", 106, 0x10, 1,    0x3C000, true,
    true, true,         0,   1137, 1938, 1939,    SummaryForm::Ports};
inline constexpr ResultKind kBurstResult{
    255,  "Burst", 107, 0x20, 2,    0x39000, true,
    true, true,    1,   1043, 1724, 1726,    SummaryForm::PortsSigned};
inline constexpr ResultKind kFrameLossResult{
    256,  "Frame Loss", 108, 0x30, 3,    0x3A000, true,
    true, true,         2,   1043, 1724, 1726,    SummaryForm::Ports};
inline constexpr ResultKind kLatencyResult{
    254, "Latency", 109, 0x40, 4, 0x3B000, false, false, true, 3, 1137, 0, 0, SummaryForm::Latency};
inline constexpr ResultKind kBertResult{260,   "EtherBERT", 110, 0x60, 6, 0, false,
                                        false, false,       -1,  1043, 0, 0, SummaryForm::Bert};

class CChartDlg;

class CLinkResultDlgBase : public CDialog {
public:
    static constexpr int IDC_ABORT = 1697;
    static constexpr int IDC_ACTIVE = 1840;
    static constexpr int IDC_GRAPH = 1760;
    static constexpr int IDC_BACK = 1769;
    static constexpr int IDC_UNIT = 1846;
    static constexpr int IDC_LAYER = 1847;
    static constexpr int IDC_TITLE_A = 1938;
    static constexpr std::array<int, 7> IDC_VALUES_A = {1728, 1737, 1742, 1747, 1751, 1754, 1773};
    static constexpr std::array<int, 7> IDC_VALUES_B = {1735, 1776, 1779, 1781, 1782, 1783, 1784};
    static constexpr std::array<int, 3> IDC_PORT1 = {4228, 4227, 4226};
    static constexpr std::array<int, 3> IDC_PORT2 = {4231, 4230, 4229};

    CLinkResultDlgBase(const ResultKind& kind, CLinkSetupDlgBase& setup);
    ~CLinkResultDlgBase() override;

    const ResultKind& Kind() const { return m_kind; }
    void RefreshResults();
    void OnLinkEvent(DWORD itemId, void* record);
    void EnableDialog(BOOL enable);
    void OnAbort();
    void OnBack();
    void OnGraph();
    // The chart's Back: unregisters, destroys and deletes it and enables this dialog again.
    void OnChartClosed();
    void UpdateAbortButton();
    int LinkTestIndex() const { return m_linkTestIndex; }
    const INTERFACE_SETUP& InterfaceCopy() const { return m_interface; }
    CChartDlg* Chart() const { return m_chart.get(); }
    CUpdateDataStruct* DataLayer() const;
    CEthernetLinkPerformDlg& Panel();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

    virtual void ShowResultRow(std::size_t index) = 0;
    // The delivered result of this kind; the default shows its row and redraws the chart.
    virtual void OnResultItem(const BYTE* record, std::size_t index);
    virtual void FillLists() {}
    // The unit or layer (or step, mode) list changed: rows again, the choice kept.
    virtual void OnListChanged(int listId) { (void)listId; }
    // The chart's arguments: unit and layer (or granularity for frame loss).
    virtual void ChartArguments(int& unit, int& layer, int& granularity) const;
    virtual void UpdateCaptions();
    void ShowLinkSummary(const LINK_RESULT_ENTRY& status);
    void ShowDirectionColumns();
    void ShowAllRows();
    LINK_PERFORM& Record();
    DWORD SelectedData(int listId);
    int SelectedIndex(int listId);
    // Fills a list with the given items of a text table and their item data; the choice selects
    // by position (kept choices are list positions) or, with `byData`, by item data; an unknown
    // choice selects the first item.
    void FillList(int listId, const TextTable& texts, std::span<const int> items,
                  std::span<const int> data, int choice, bool byData);
    // The report writer's display choices, or null.
    SaveReportToFile* Writer() const;
    // Tells an open chart its new unit and layer and redraws it.
    void RedrawChartWith(int unit, int layer);

private:
    static const ui::DialogTemplate& TemplateOf(const ResultKind& kind);
    // The kind's context help, the colour rule of the result dialogs and the bold blue values.
    void InstallLook();

    const ResultKind& m_kind;
    CLinkSetupDlgBase& m_setup;
    INTERFACE_SETUP m_interface{};
    int m_linkTestIndex = -1;
    std::unique_ptr<CChartDlg> m_chart;
};

class CEthernetLinkResultThruputDlg : public CLinkResultDlgBase {
public:
    static constexpr int IDD = 253;
    explicit CEthernetLinkResultThruputDlg(CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultThruputDlg() override;

protected:
    void ShowResultRow(std::size_t index) override;
    void FillLists() override;
    void OnListChanged(int listId) override;
    void ChartArguments(int& unit, int& layer, int& granularity) const override;
};

class CEthernetLinkResultBurstDlg : public CLinkResultDlgBase {
public:
    static constexpr int IDD = 255;
    static constexpr int IDC_LAYER_LIST = 3069;
    explicit CEthernetLinkResultBurstDlg(CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultBurstDlg() override;

protected:
    void ShowResultRow(std::size_t index) override;
    void FillLists() override;
    void OnListChanged(int listId) override;
    void ChartArguments(int& unit, int& layer, int& granularity) const override;
};

class CEthernetLinkResultFrameLossDlg : public CLinkResultDlgBase {
public:
    static constexpr int IDD = 256;
    static constexpr int IDC_STEP = 1848;
    explicit CEthernetLinkResultFrameLossDlg(CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultFrameLossDlg() override;

    int Granularity() const { return m_granularity; }
    // Rebuilds the load steps from the granularity, keeping the selected position.
    void FillStepList();

protected:
    void ShowResultRow(std::size_t index) override;
    void OnResultItem(const BYTE* record, std::size_t index) override;
    void FillLists() override;
    void OnListChanged(int listId) override;
    void ChartArguments(int& unit, int& layer, int& granularity) const override;

private:
    // Takes a result's granularity when it is 1 to 100; 0 (a division) or more is not taken.
    void TakeGranularity(BYTE value);
    int m_granularity = 10;
};

class CEthernetLinkResultLatencyDlg : public CLinkResultDlgBase {
public:
    static constexpr int IDD = 254;
    static constexpr int IDC_UNIT_LIST = 2199;
    static constexpr int IDC_MODE = 2200;
    static constexpr int IDC_PORT_NAME = 1927;
    static constexpr std::array<int, 7> IDC_UTILISATION = {1738, 1743, 1748, 1752,
                                                           1755, 1774, 1777};
    static constexpr std::array<int, 7> IDC_MINIMUM = {1731, 1786, 1787, 1789, 1791, 1793, 1795};
    static constexpr std::array<int, 7> IDC_AVERAGE = {1901, 1903, 1905, 1906, 1907, 1908, 1909};
    static constexpr std::array<int, 7> IDC_MAXIMUM = {1910, 1911, 1912, 1913, 1914, 1915, 1916};
    explicit CEthernetLinkResultLatencyDlg(CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultLatencyDlg() override;

protected:
    void ShowResultRow(std::size_t index) override;
    void FillLists() override;
    void OnListChanged(int listId) override;
    void ChartArguments(int& unit, int& layer, int& granularity) const override;
    void UpdateCaptions() override;

private:
    void ShowPortName();
    BYTE m_mode = 0;
};

class CEthernetLinkResultEtherbertDlg : public CLinkResultDlgBase {
public:
    static constexpr int IDD = 260;
    static constexpr int IDC_ERROR_COUNT = 2417;
    static constexpr int IDC_SEND_ERROR = 2418;
    static constexpr int IDC_DISPLAY = 2452;
    static constexpr int IDC_CLEAR = 1331;
    static constexpr std::array<int, 7> IDC_DATA = {2430, 2431, 2432, 2433, 2434, 2435, 2436};
    static constexpr std::array<int, 7> IDC_HEADER = {2437, 2438, 2439, 2440, 2441, 2442, 2443};
    static constexpr std::array<int, 7> IDC_PATTERN = {2423, 2424, 2425, 2426, 2427, 2428, 2429};
    explicit CEthernetLinkResultEtherbertDlg(CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultEtherbertDlg() override;

    void OnSendError();
    // One row from an entry (the cached one, or the one delivered with item 110).
    void ShowBertRow(const ETHERBERT_LINK_RESULT& entry, std::size_t index);

protected:
    void ShowResultRow(std::size_t index) override;
    void OnResultItem(const BYTE* record, std::size_t index) override;
    void FillLists() override;
    void OnListChanged(int listId) override;
    void UpdateCaptions() override;
};

std::unique_ptr<CLinkResultDlgBase> MakeResultDialog(CLinkSetupDlgBase& setup);

} // namespace ethernet_link
