#pragma once
// The result dialogs of the link tests. One base holds the frame the five share: the test's
// rows of frame size and step status, the port summary, Abort and the ACTIVE label, Back, the
// unit lists kept in the report writer, and the items the setup dialog passes on. Each kind
// keeps its row routine, lists and summary; "how the frame differs" is the kind table.

#include "platform/ui/Dialog.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CEthernetLinkPerformDlg;
class CUpdateDataStruct;

namespace ethernet_link {

class CLinkSetupDlgBase;

// Throughput in the chosen unit (0 bps, 1 Kbps, 2 Mbps, 3 Bytes/s, 4 KBytes/s, 5 MBytes/s,
// 6 % Util., 7 PPS) at the chosen layer (0 "1,2,3...", 1 "2,3...", 2 "3..."). A value that is not
// finite or beyond 32 bits is held within 0 to 4,294,967,295; "% Util." on line rate 0 gives 0.
DWORD ConvertThroughputRate(DWORD rate, DWORD frameRate, DWORD frameSize, DWORD lineRate,
                            DWORD unit, DWORD layer, DWORD vlan);

// How one kind's dialog differs from the others.
struct ResultKind {
    int dialogId;
    const char* title;
    DWORD resultItem;
    BYTE kind;
    BYTE runCode;
    DWORD helpBase;  // 0: none
    bool ownerGuard; // the link test is looked up and the direction columns follow the mode
    bool twoDirections;
    bool graph; // the Graph button is offered
};
inline constexpr ResultKind kThroughputResult{253,     "Throughput", 106,  0x10, 1,
                                              0x3C000, true,         true, true};
inline constexpr ResultKind kBurstResult{255, "Burst", 107, 0x20, 2, 0x39000, true, true, true};
inline constexpr ResultKind kFrameLossResult{256,     "Frame Loss", 108,  0x30, 3,
                                             0x3A000, true,         true, true};
inline constexpr ResultKind kLatencyResult{254,     "Latency", 109,   0x40, 4,
                                           0x3B000, false,     false, true};
inline constexpr ResultKind kBertResult{260, "EtherBERT", 110, 0x60, 6, 0, false, false, false};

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
    void UpdateAbortButton();
    int LinkTestIndex() const { return m_linkTestIndex; }
    const INTERFACE_SETUP& InterfaceCopy() const { return m_interface; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

    virtual void ShowResultRow(std::size_t index) = 0;
    virtual void FillLists() {}
    virtual void OnUnitOrLayerChanged() {}
    void ShowLinkSummary(const LINK_RESULT_ENTRY& status);
    void ShowDirectionColumns();
    void UpdateCaptions();
    CUpdateDataStruct* DataLayer() const;
    LINK_PERFORM& Record();
    CEthernetLinkPerformDlg& Panel();
    DWORD SelectedData(int listId);

private:
    static const ui::DialogTemplate& TemplateOf(const ResultKind& kind);

    const ResultKind& m_kind;
    CLinkSetupDlgBase& m_setup;
    INTERFACE_SETUP m_interface{};
    int m_linkTestIndex = -1;
};

class CEthernetLinkResultThruputDlg : public CLinkResultDlgBase {
public:
    static constexpr int IDD = 253;
    explicit CEthernetLinkResultThruputDlg(CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultThruputDlg() override;

protected:
    void ShowResultRow(std::size_t index) override;
    void FillLists() override;
    void OnUnitOrLayerChanged() override;
};

// A kind whose rows show the frame size and step status; its values wait for their routine.
class CEthernetLinkResultStatusDlg : public CLinkResultDlgBase {
public:
    CEthernetLinkResultStatusDlg(const ResultKind& kind, CLinkSetupDlgBase& setup);
    ~CEthernetLinkResultStatusDlg() override;

protected:
    void ShowResultRow(std::size_t index) override;
};

std::unique_ptr<CLinkResultDlgBase> MakeResultDialog(CLinkSetupDlgBase& setup);

} // namespace ethernet_link
