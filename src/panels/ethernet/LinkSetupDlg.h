#pragma once
// The RFC 2544 and BERT setup dialogs of the link-performance panel: one base holds what the
// five share (the result-dialog slot, the Start button and run rule, Start, Results, the items
// passed on to the result dialog, closing and enabling it, help and captions); each class keeps
// its lists, sliders, refresh, edits and estimate. The family table says how they differ.

#include "platform/ui/Dialog.h"

#include <array>
#include <memory>
#include <span>
#include <string>

class CEthernetLinkPerformDlg;
class CUpdateDataStruct;
struct LINK_PERFORM;
struct INTERFACE_SETUP;
class TextTable;

namespace ethernet_link {

class CLinkResultDlgBase;

// One member of the family.
struct SetupFamily {
    int dialogId;
    BYTE runCode;
    DWORD resultItem;
    BYTE resultKind; // high nibble of the key of items 50 and 53
    bool forwardsItem40;
    int resultDialogId;
    bool refreshBeforeShow; // Results refreshes the result dialog before showing it
    bool collectsSettings;  // Start validates the panel's entries first
    DWORD helpBase;         // 0: none
};
inline constexpr SetupFamily kThroughputFamily{238, 1, 106, 0x10, true, 253, false, true, 0x3D000};
inline constexpr SetupFamily kLatencyFamily{239, 4, 109, 0x40, false, 254, true, true, 0x38000};
inline constexpr SetupFamily kBurstFamily{240, 2, 107, 0x20, true, 255, true, true, 0x36000};
inline constexpr SetupFamily kFrameLossFamily{242, 3, 108, 0x30, true, 256, true, true, 0x37000};
inline constexpr SetupFamily kBertFamily{258, 6, 110, 0x60, true, 260, true, false, 0};

// The estimate text: "%d sec(s)" below a minute, "%d min(s)" below an hour, else "%d hour(s)".
std::string FormatEstimate(DWORD seconds);
// The trial time in seconds: minutes (unit 1) and hours (unit 0) converted.
double TrialSeconds(DWORD time, DWORD unit);

class CLinkSetupDlgBase : public CDialog {
public:
    static constexpr int IDC_TITLE = 1302;
    static constexpr int IDC_START = 1588;
    static constexpr int IDC_ACTIVE = 1840;
    static constexpr int IDC_RESULTS = 1876;
    static constexpr int IDC_APPLY = 1323;

    CLinkSetupDlgBase(const ui::DialogTemplate& dialogTemplate, const SetupFamily& family,
                      CEthernetLinkPerformDlg& panel, CUpdateDataStruct* data,
                      LINK_PERFORM& linkPerform, INTERFACE_SETUP& interfaceSetup);
    ~CLinkSetupDlgBase() override;

    const SetupFamily& Family() const { return m_family; }
    void OnLinkEvent(DWORD itemId, void* record);
    virtual void RefreshFromRecord() = 0;
    void CloseResultDialog();
    void EnableResultDialog(BOOL enable);
    CLinkResultDlgBase* ResultDialog() const { return m_result.get(); }
    CEthernetLinkPerformDlg& Panel() { return m_panel; }
    LINK_PERFORM& Record() { return m_link; }
    INTERFACE_SETUP& Interface() { return m_interface; }
    CUpdateDataStruct* DataLayer() const { return m_data; }

    void OnStart();
    void OnResults();
    void OnApply();
    void UpdateStartButton();
    void UpdateEnabling();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The captions: `ids` from the table's items 0, 1, ...
    void SetCaptionsFrom(const TextTable& table, std::span<const int> ids);
    virtual void SetCaptions() = 0;
    // The controls the run rule enables (lists, sliders, fields) and the Tvk buttons it makes
    // inactive.
    virtual std::span<const int> RunRuleControls() const = 0;
    virtual std::span<const int> RunRuleButtons() const { return {}; }
    virtual std::span<const int> HelpIds() const { return {}; }
    // A list's item data selected by a record value; false when no item carries it.
    bool SelectData(int listId, DWORD value);
    DWORD SelectedData(int listId);

private:
    const SetupFamily& m_family;
    CEthernetLinkPerformDlg& m_panel;
    CUpdateDataStruct* m_data;
    LINK_PERFORM& m_link;
    INTERFACE_SETUP& m_interface;
    std::unique_ptr<CLinkResultDlgBase> m_result;
};

// The five, in the panel's order of creation: throughput, back-to-back, latency, frame loss, BERT.
std::array<std::unique_ptr<CLinkSetupDlgBase>, 5> MakeSetupDialogs(CEthernetLinkPerformDlg& panel,
                                                                   CUpdateDataStruct* data,
                                                                   LINK_PERFORM& linkPerform,
                                                                   INTERFACE_SETUP& interfaceSetup);

} // namespace ethernet_link
