#pragma once
// The ATM main tab: a strip of four tabs (transmit view, receive view, alarm analysis, QoS) over
// the child tab shown. It decides which test the ATM pages serve and its interface kind, creates
// the child tabs when a test is bound and destroys them when it goes, hands the data items on,
// and opens and closes the three ATM pop-ups.

#include "src/app/HalfPageBase.h"

#include <array>
#include <memory>

class CTabOneDlg;
class CTabATMTxView;
class CTabATMRxView;
class CTabATMAlarmAnalysis;
class CTabATMQualityOfService;
class CPopUpATMCellStreamConfig;
class CPopUpATMRxCellStreamConfig;
class CPopUpATMRxFilterConfig;
struct TEST_CASE_CONFIG;

namespace atm {

// What the ATM pages ask of the window they are made under: the child-window list and page
// switching of the main window. Tests put a recording host there.
class AtmHost {
public:
    virtual ~AtmHost() = default;
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    // FALSE switches page switching off while a pop-up is open, TRUE on again.
    virtual void SetPagesEnabled(BOOL enable) = 0;
};

} // namespace atm

class CTabATMMain : public CTravikPageBase {
public:
    static constexpr int IDD = 341;
    static constexpr int IDC_STRIP = 3278;
    static constexpr int IDC_TAB1 = 1000; // 1000 to 1003: tabs 1 to 4
    static constexpr int kStripStart = 313;
    static constexpr int kStripBitmaps[4] = {359, 360, 361, 362};

    // Made with the main window as its parent window; the host stands for the main window.
    CTabATMMain(CWnd* mainWindow, atm::AtmHost& host, CUpdateDataStruct* data);
    ~CTabATMMain() override;

    // The data layer's notifications, on the GUI thread: 38, 113, 114 and 116.
    void DispatchDataItem(DWORD itemId);
    void OnTargetEvent(DWORD itemId, void* record) override;
    void RefreshPage() override {}
    void CloseChildDialogs() override;

    void OpenCellStreamConfig(BYTE spare1, BYTE spare2, BYTE cellFormat);
    void CloseCellStreamConfig();
    void OpenRxCellStreamConfig(BYTE spare, BYTE cellFormat);
    void CloseRxCellStreamConfig();
    void OpenRxFilterConfig(BYTE first, BYTE second);
    void CloseRxFilterConfig();

    int AtmInterfaceKind() const { return m_interfaceKind; }
    int BoundTest() const { return m_bound; }
    int CurrentTab() const { return m_currentTab; }
    atm::AtmHost& Host() const { return m_host; }

    CTabATMTxView* TxView() const { return m_txView.get(); }
    CTabATMRxView* RxView() const { return m_rxView.get(); }
    CTabATMAlarmAnalysis* AlarmAnalysis() const { return m_alarms.get(); }
    CTabATMQualityOfService* QualityOfService() const { return m_qos.get(); }
    CPopUpATMCellStreamConfig* CellStreamPopUp() const { return m_cellStream.get(); }
    CPopUpATMRxCellStreamConfig* RxCellStreamPopUp() const { return m_rxCellStream.get(); }
    CPopUpATMRxFilterConfig* RxFilterPopUp() const { return m_rxFilter.get(); }
    CTabOneDlg* TabLabel(int index) const;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    bool PreTranslateKey(int virtualKey) override;

private:
    void CreateTabLabels();
    void OnTestCaseChanged(const TEST_CASE_CONFIG& record);
    void CreateChildTabs();
    void DestroyChildTabs();
    void OnTabClick(int tab);
    // Steps 3 to 7 of a tab selection: the current tab's page and picture, the labels on top.
    void ShowCurrentTab();
    CWnd* PageOfTab(int tab) const;
    void AfterOpen(CWnd& popUp, int dialogId);
    template <class PopUp> void ClosePopUp(std::unique_ptr<PopUp>& popUp);

    atm::AtmHost& m_host;
    std::unique_ptr<TEST_CASE_CONFIG> m_testCase;
    std::unique_ptr<CTabATMTxView> m_txView;
    std::unique_ptr<CTabATMRxView> m_rxView;
    std::unique_ptr<CTabATMAlarmAnalysis> m_alarms;
    std::unique_ptr<CTabATMQualityOfService> m_qos;
    std::unique_ptr<CPopUpATMCellStreamConfig> m_cellStream;
    std::unique_ptr<CPopUpATMRxCellStreamConfig> m_rxCellStream;
    std::unique_ptr<CPopUpATMRxFilterConfig> m_rxFilter;
    std::array<std::unique_ptr<CTabOneDlg>, 4> m_labels;
    int m_currentTab = 1;
    int m_bound = -1;
    int m_interfaceKind = -1;
};
