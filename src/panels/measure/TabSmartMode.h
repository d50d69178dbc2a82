#pragma once
// The Smart Mode page (392): the scan controls and status, the interface indicator, the two path
// grids with the selected paths' overhead, the alarm LED table, the legend and the scan report.
// Split by concern: TabSmartMode.cpp (page, controls, legend, report, help),
// TabSmartMode_Status.cpp (scan status, interface, wording, LED groups), TabSmartMode_Paths.cpp
// (path grids, selection, path details).

#include "platform/ui/Color.h"
#include "src/app/HalfPageBase.h"
#include "src/controls/CustomButtonSM.h"
#include "src/data/SMLinkedList.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

class CCustomComboBox;
class CPopUpSmartModeLegend;
class CPrintReportSmasDlg;
class CTvkBttn;
class CTvkStatic;
class CUpdateDataStruct;

namespace smart_mode {

// What the page asks of the main window.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void SetPagesEnabled(BOOL enable) = 0;
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    // The application's board-present flag of a board type.
    virtual bool BoardPresent(int type) = 0;
    virtual void ShowContextHelp(DWORD helpId) = 0;
};

// One rate of the scanned interface: its name, its name in SDH naming mode, its signal family
// (1 SONET, 2 SDH, 4 DSn, 8 PDH) and the caption that picks the high-order grid's layout.
struct Rate {
    const char* name;
    const char* sdhName;
    int family;
    const char* gridCaption;
};
inline constexpr int kRateCount = 15;
extern const Rate kRates[kRateCount];

// Interface entry i of the "Interface" list: its SONET-side and SDH-side names.
struct ScanInterface {
    const char* sonet;
    const char* sdh;
};
inline constexpr int kInterfaceCount = 9;
extern const ScanInterface kInterfaces[kInterfaceCount];
// The name of a scan interface index as the list and the status show it: "All Interfaces", the
// two names joined by "/", or "n/a" beyond the list (the index comes from the target).
std::string InterfaceName(int index);

// The latched and plain scan buttons: control, allowed-actions mask bit, the scan states in which
// a latched button shows pressed (a bit per state; 0 for a button that is not latched).
struct ScanButton {
    int controlId;
    int maskBit;
    unsigned pressedStates;
};
inline constexpr int kScanButtonCount = 5;
extern const ScanButton kScanButtons[kScanButtonCount];

// The LED groups: the first alarm of the group in the table, its count.
enum LedGroup { kSectionGroup, kHighOrderGroup, kLowOrderGroup, kGroupCount };

inline constexpr int kHelpRowCount = 64;
inline constexpr DWORD kHelpSonet = 0x31000;
inline constexpr DWORD kHelpSdh = 0x31080;

} // namespace smart_mode

class CTabSmartMode : public CTravikPageBase {
public:
    static constexpr int IDD = 392;

    CTabSmartMode(CTravik200Dlg* mainWindow, smart_mode::PageHost& host, CUpdateDataStruct* data,
                  int pageNumber = 0);
    ~CTabSmartMode() override;

    // --- CTravikPageBase ------------------------------------------------------------------------
    void EnablePage(BOOL enable) override;
    void CloseChildDialogs() override;
    void RefreshPage() override {}
    // Items 165 to 171 as the main window hands them over (165: the four status words).
    void OnTargetEvent(DWORD itemId, void* record) override;

    // --- Data items -----------------------------------------------------------------------------
    void OnScanStatus(DWORD word0, DWORD word1, DWORD word2, DWORD word3);
    void OnInterfacePortInfo();
    // `entry`: the result-queue entry delivered with the item (a `uds::PathEntry`), or null.
    void OnHighOrderPathInfo(const void* entry);
    void OnLowOrderPathInfo(const void* entry);
    // 170 with the selection record or null; 167 and 168 as above.
    void OnPathEvent(DWORD itemId, const void* record);
    void OnScanConfig();

    // --- Controls -------------------------------------------------------------------------------
    void OnInterfaceChanged();
    void OnModeChanged();
    void OnScanButton();
    void OnTributaryScanButton();
    void OnAlarmScanButton();
    void OnTestStart();
    void OnPrint();
    void OpenLegend();
    void CloseLegend();
    void OnSequential();
    // A click in a grid at `point` (the grid's client coordinates).
    void OnGridClick(int gridId, POINT point);

    // --- Steps ----------------------------------------------------------------------------------
    void FillInterfaceCombo();
    void FillModeCombo(int interfaceIndex);
    void UpdateSelectionCombos();
    void UpdateScanButtons();
    void ApplyLabelWording();
    // The alarm labels and detail captions of one wording.
    void SetWordingCaptions(bool sdh);
    // The J2 and V5 captions of the low-order path shown: a TU-3 in SDH wording carries J1 and C2.
    void FollowLowOrderCaptions();
    void ResetScanView();
    void ClearAlarmIndications();
    void ShowInterfaceDetails(bool full);
    void ShowHighOrderDetails(bool full);
    void ShowLowOrderDetails(bool full);
    void UpdateSectionGroup();
    void UpdateHighOrderGroups();
    void UpdateLowOrderGroups();
    void RestoreSelection();
    void RebuildLegendCaption();
    void ShowHelp(DWORD helpId) { m_host.ShowContextHelp(helpId); }
    // The help id at a point in screen coordinates.
    DWORD HelpIdAt(POINT cursor) const;

    // --- State ----------------------------------------------------------------------------------
    CCustomButtonSM* HighOrderGrid() const { return m_highGrid; }
    CCustomButtonSM* LowOrderGrid() const { return m_lowGrid; }
    CPopUpSmartModeLegend* Legend() const { return m_legend.get(); }
    CPrintReportSmasDlg* ReportDialog() const { return m_report.get(); }
    COLORREF InterfaceColour() const { return m_interfaceColour; }
    const std::string& InterfaceCaption() const { return m_interfaceCaption; }
    int LabelWording() const { return m_labelWording; }
    int PathListWording() const { return m_pathList.Wording(); }
    int ScanPhase() const { return m_scanPhase; }
    int RateIndex() const { return m_rateIndex; }
    int CurrentHighOrder() const { return m_currentHighOrder; }
    const smgrid::HighOrderRecord& HighOrderRecord() const { return m_highOrder; }
    const smgrid::LowOrderRecord& LowOrderRecord() const { return m_lowOrder; }
    const std::array<WORD, 3>& SelectedLowOrder() const { return m_selectedLowOrder; }
    const std::array<BYTE, 16>& ScanStatus() const { return m_scanStatus; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;
    bool OnCommand(int id, int code) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CCustomComboBox& InterfaceCombo();
    CCustomComboBox& ModeCombo();
    CTvkBttn& Button(int id);
    CTvkStatic& Label(int id);
    void SetIndicator(const std::string& caption);
    void RepaintIndicator();
    void SendScan(BYTE kind, bool checkResult);
    bool ScanButtonAllowed(int controlId);
    void EndOfScan(int previousState);
    void DestroyHighOrderGrid();
    void DestroyLowOrderGrid();
    CCustomButtonSM* CreateGrid(int gridId, int areaId, const std::string& caption);
    void ClearLowOrderView(bool hideAgain);
    bool ListsIdle() const;
    // Group parts: 3 per group (current LEDs, history LEDs, labels) and LOM and RFI-V's own three.
    void FollowGroup(int group, bool on, const BYTE* current, const BYTE* history);
    void SetPart(int part, bool on, int first, int count, int kind);
    void SetLed(int id, bool lit);
    // The enabled state of a detail group: written when it changed since the last call, or
    // always with `full`.
    void FollowDetail(int slot, bool full, std::initializer_list<int> ids, bool on);
    bool ShowHighOrder() const;

    smart_mode::PageHost& m_host;
    int m_pageNumber;
    SMLinkedList m_pathList;
    std::array<BYTE, 10> m_scanConfig{};
    std::array<BYTE, 16> m_scanStatus{};
    std::array<BYTE, 14> m_pathSelection{};
    std::array<BYTE, 107> m_interfacePort{};
    smgrid::HighOrderRecord m_highOrder{};
    smgrid::LowOrderRecord m_lowOrder{};
    int m_rateIndex = 255;
    int m_labelWording = 1;
    // The detail captions are the template's until a label wording sets them.
    bool m_wordingCaptions = false;
    int m_scanPhase = 0;
    int m_currentHighOrder = -1;
    std::array<WORD, 3> m_selectedLowOrder{0xFFFF, 0xFFFF, 0xFFFF};
    bool m_sequential = false;
    COLORREF m_interfaceColour = ui::kPageColor;
    std::string m_interfaceCaption;
    std::unique_ptr<CPopUpSmartModeLegend> m_legend;
    std::unique_ptr<CPrintReportSmasDlg> m_report;
    CCustomButtonSM* m_highGrid = nullptr;
    CCustomButtonSM* m_lowGrid = nullptr;
    std::array<bool, 15> m_groupStates{};
    std::array<int, 16> m_detailStates{};
};
