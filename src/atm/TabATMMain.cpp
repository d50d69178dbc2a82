// The ATM main tab: binding, child tabs, tab strip, data items and pop-ups.

#include "src/atm/TabATMMain.h"

#include "platform/ui/Controls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/PopUpATMCellStreamConfig.h"
#include "src/atm/PopUpATMRxCellStreamConfig.h"
#include "src/atm/PopUpATMRxFilterConfig.h"
#include "src/atm/TabATMAlarmAnalysis.h"
#include "src/atm/TabATMQualityOfService.h"
#include "src/atm/TabATMRxView.h"
#include "src/atm/TabATMTxView.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/text/PanelTitleTexts.h"

#include <QPixmap>
#include <QWidget>

#include <mutex>

namespace tab_atm_main {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

// Binds the ATM page to a running test and manages what hangs on that: four child pages, the tab
// strip with its labels, and three pop-ups. Test-case records arrive through DispatchDataItem; the
// first one that yields a test creates the child pages, and one that shows its type as 0 destroys
// them. In between, data items are passed to the pages that use them, with m_interfaceKind
// guarding against calls to pages that don't exist. The host keeps plain pointers to pages and
// pop-ups, so each is unregistered before it is deleted.
constexpr UINT kClickArea = st::kStaticNotify;
constexpr ControlTemplate kControls[] = {
    {CTabATMMain::IDC_STRIP, Ctl::Picture, "", 0, true, {0, 2, 523, 16}, CTabATMMain::kStripStart},
    {1000, Ctl::Static, "", kClickArea, false, {24, 5, 65, 12}},
    {1001, Ctl::Static, "", kClickArea, false, {108, 5, 65, 12}},
    {1002, Ctl::Static, "", kClickArea, false, {189, 5, 65, 12}},
    {1003, Ctl::Static, "", kClickArea, false, {274, 5, 65, 12}},
    {1017, Ctl::Static, "", kClickArea, false, {356, 5, 65, 12}},
    {1022, Ctl::Static, "", kClickArea, false, {435, 5, 65, 12}},
    {1189, Ctl::Picture, "", 0, false, {0, 18, 3, 310}, 218},
    {1194, Ctl::Picture, "", 0, false, {3, 328, 517, 4}, 220},
    {1198, Ctl::Picture, "", 0, false, {520, 18, 3, 310}, 219},
};
constexpr ui::DialogTemplate kTemplate{CTabATMMain::IDD,   523, 332, kControls,
                                       ui::DlgKind::Child, 0,   ""};

// Caption label rectangles (left, top, right, bottom, pixels) of tabs 1 to 4.
constexpr int kLabelRects[4][4] = {
    {35, 7, 126, 24}, {165, 7, 256, 24}, {288, 7, 379, 24}, {410, 7, 501, 24}};
constexpr int kStripWidth = 784;
constexpr int kStripHeight = 26;

// The resource id carries the tab to draw in front: the start picture passes 0, and other ids pass
// their distance from 358, so 359 gives 1. Renumbering the strip bitmaps means changing this
// offset.
QPixmap Strip(int resourceId) {
    const int front = resourceId == CTabATMMain::kStripStart ? 0 : resourceId - 358;
    return page_style::TabStrip(kLabelRects, 4, front, kStripWidth, kStripHeight);
}

void RegisterBitmaps() {
    page_style::RegisterFrameBorders();
    static std::once_flag once;
    // The registrations last for the whole program, so a second page object must not repeat them.
    std::call_once(once, [] {
        ui::RegisterBitmap(CTabATMMain::kStripStart, &Strip);
        for (int id : CTabATMMain::kStripBitmaps) {
            ui::RegisterBitmap(id, &Strip);
        }
    });
}

} // namespace tab_atm_main

CTabATMMain::CTabATMMain(CWnd* mainWindow, atm::AtmHost& host, CUpdateDataStruct* data)
    : CTravikPageBase(tab_atm_main::kTemplate, nullptr, data), m_host(host),
      m_testCase(std::make_unique<TEST_CASE_CONFIG>()) {
    // Comes before Create, because the template already names the start strip's bitmap.
    tab_atm_main::RegisterBitmaps();
    for (int tab = 1; tab <= 4; ++tab) {
        // The click areas need consecutive ids from IDC_TAB1. The tab number is captured by value,
        // since the loop variable is gone when the click arrives.
        MapCommand(IDC_TAB1 + tab - 1, STN_CLICKED, [this, tab] { OnTabClick(tab); });
    }
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

CTabATMMain::~CTabATMMain() {
    // An open pop-up points at this tab: it goes first.
    CloseChildDialogs();
    for (auto& label : m_labels) {
        label.reset();
    }
    // Needs m_host and the live pages, as it unregisters them before deleting them; the window
    // they belong to is destroyed afterwards.
    DestroyChildTabs();
    DestroyWindow();
}

void CTabATMMain::CloseChildDialogs() {
    ClosePopUp(m_cellStream);
    ClosePopUp(m_rxCellStream);
    ClosePopUp(m_rxFilter);
}

BOOL CTabATMMain::OnInitDialog() {
    CDialog::OnInitDialog();
    m_currentTab = 1;
    m_bound = -1;
    // -1 also means that no child pages exist, which DispatchDataItem relies on.
    m_interfaceKind = -1;
    // The strip and the borders lie under the click areas and labels and take no clicks.
    for (int id : {IDC_STRIP, 1189, 1194, 1198}) {
        if (QWidget* widget = GetDlgItem(id)->Widget()) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->lower();
        }
    }
    CreateTabLabels();
    return TRUE;
}

bool CTabATMMain::PreTranslateKey(int virtualKey) {
    return page_style::IsClosingKey(virtualKey);
}

// Labels are made once and don't depend on a bound test. Their selected state is set later, in
// ShowCurrentTab.
void CTabATMMain::CreateTabLabels() {
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        auto label = std::make_unique<CTabOneDlg>(this);
        label->SetText(g_strAtmTabNames.Text(i));
        const int* r = tab_atm_main::kLabelRects[i];
        label->MoveToRect(r[0], r[1], r[2], r[3]);
        m_labels[i] = std::move(label);
    }
}

// Takes an index from 0 to 3, whereas tabs are numbered from 1 to 4 elsewhere. Any other index
// gives null.
CTabOneDlg* CTabATMMain::TabLabel(int index) const {
    return index >= 0 && index < 4 ? m_labels[static_cast<std::size_t>(index)].get() : nullptr;
}

void CTabATMMain::OnTargetEvent(DWORD itemId, void* record) {
    (void)record;
    // The record passed in is ignored; the handlers read current data from the data object
    // instead.
    DispatchDataItem(itemId);
}

void CTabATMMain::DispatchDataItem(DWORD itemId) {
    switch (itemId) {
    case 38: {
        TEST_CASE_CONFIG record{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetTestCaseConfig(record, 0);
        }
        // Runs before the check below because it can create or destroy the pages. Newly created
        // pages thus get this same record, and destroyed ones are not called.
        OnTestCaseChanged(record);
        if (m_interfaceKind != -1) {
            m_txView->OnTestCaseChanged(record);
            m_rxView->OnTestCaseChanged(record);
            m_alarms->OnTestCaseChanged(record);
            m_qos->OnTestCaseChanged(record);
        }
        return;
    }
    case 113:
        if (m_interfaceKind != -1) {
            m_txView->RefreshConfig();
            m_rxView->OnATMConfigChanged();
            m_alarms->OnATMConfigChanged();
            m_qos->OnATMConfigChanged();
        }
        return;
    case 114:
        // The receive page is left out here, as the transmit page is for item 116.
        if (m_interfaceKind != -1) {
            m_txView->RefreshStreams();
            m_alarms->OnCellStreamConfigChanged();
            m_qos->OnCellStreamsChanged();
        }
        return;
    case 116:
        if (m_interfaceKind != -1) {
            m_rxView->RefreshReceiveView();
            m_alarms->RefreshAlarms();
            m_qos->OnRxCellStreamsChanged();
        }
        return;
    default:
        return;
    }
}

void CTabATMMain::OnTestCaseChanged(const TEST_CASE_CONFIG& record) {
    *m_testCase = record;
    if (m_bound == -1) {
        uds::ResourceOwnership ownership{};
        // Set to -1 beforehand, so that without a data object the binding rule sees that value in
        // every entry.
        ownership.fill(-1);
        if (m_pUDS != nullptr) {
            m_pUDS->GetResourceOwnership(ownership);
        }
        const int test = atm::BindAtmTest(record, ownership);
        if (test != -1) {
            m_bound = test;
            CreateChildTabs();
        }
        return;
    }
    // Only type 0 ends the binding; a change between two other types keeps the test and its pages.
    // Binding to another test waits for the next record, as this call does one step at a time.
    if (atm::TestType(record, m_bound) == 0) {
        m_bound = -1;
        m_interfaceKind = -1;
        DestroyChildTabs();
    }
}

void CTabATMMain::CreateChildTabs() {
    // Uses m_testCase and m_bound, so both must be set before this method is called.
    m_interfaceKind = atm::AtmInterfaceKind(atm::TestType(*m_testCase, m_bound), m_interfaceKind);
    m_txView = std::make_unique<CTabATMTxView>(*this, m_pUDS);
    m_rxView = std::make_unique<CTabATMRxView>(*this, m_pUDS);
    m_alarms = std::make_unique<CTabATMAlarmAnalysis>(*this, m_pUDS);
    m_qos = std::make_unique<CTabATMQualityOfService>(*this, m_pUDS);
    m_host.RegisterChildWindow(CTabATMTxView::IDD, m_txView.get());
    m_host.RegisterChildWindow(CTabATMRxView::IDD, m_rxView.get());
    m_host.RegisterChildWindow(CTabATMAlarmAnalysis::IDD, m_alarms.get());
    m_host.RegisterChildWindow(CTabATMQualityOfService::IDD, m_qos.get());
}

void CTabATMMain::DestroyChildTabs() {
    // Unregistering comes first, while the pointers are still valid. Null pages are skipped, so
    // the method can run when none were created.
    for (CWnd* page : {static_cast<CWnd*>(m_txView.get()), static_cast<CWnd*>(m_rxView.get()),
                       static_cast<CWnd*>(m_alarms.get()), static_cast<CWnd*>(m_qos.get())}) {
        if (page != nullptr) {
            m_host.UnregisterChildWindow(page);
        }
    }
    m_txView.reset();
    m_rxView.reset();
    m_alarms.reset();
    m_qos.reset();
}

// Gives null for a number outside 1 to 4 and also while no test is bound, so callers must check
// the result.
CWnd* CTabATMMain::PageOfTab(int tab) const {
    switch (tab) {
    case 1:
        return m_txView.get();
    case 2:
        return m_rxView.get();
    case 3:
        return m_alarms.get();
    case 4:
        return m_qos.get();
    default:
        return nullptr;
    }
}

void CTabATMMain::OnTabClick(int tab) {
    if (tab == m_currentTab) {
        return;
    }
    m_currentTab = tab;
    ShowCurrentTab();
}

// Hides all pages before showing one, so two are never visible together. It also works without
// pages: the strip and labels still follow m_currentTab.
void CTabATMMain::ShowCurrentTab() {
    for (int tab = 1; tab <= 4; ++tab) {
        if (CWnd* page = PageOfTab(tab)) {
            page->ShowWindow(SW_HIDE);
        }
    }
    if (CWnd* page = PageOfTab(m_currentTab)) {
        page->ShowWindow(SW_SHOW);
    }
    // Tabs count from 1 and the array from 0, so tab 3 takes entry 2. m_currentTab must therefore
    // stay within 1 to 4.
    Control<CStatic>(IDC_STRIP).SetBitmapId(kStripBitmaps[m_currentTab - 1]);
    GetDlgItem(IDC_STRIP)->ShowWindow(SW_SHOW);
    for (auto& label : m_labels) {
        if (label) {
            label->ShowWindow(SW_HIDE);
            label->ShowWindow(SW_SHOW);
            label->SetSelected(label.get() ==
                               m_labels[static_cast<std::size_t>(m_currentTab - 1)].get());
        }
    }
}

// Hides labels and pages in both directions, then builds the view up again if shown. m_currentTab
// is kept, so the tab that was open returns.
void CTabATMMain::OnShowWindow(BOOL show) {
    for (auto& label : m_labels) {
        if (label) {
            label->ShowWindow(SW_HIDE);
        }
    }
    for (int tab = 1; tab <= 4; ++tab) {
        if (CWnd* page = PageOfTab(tab)) {
            page->ShowWindow(SW_HIDE);
        }
    }
    if (show) {
        SetFocus();
        ShowCurrentTab();
    }
}

void CTabATMMain::AfterOpen(CWnd& popUp, int dialogId) {
    m_host.RegisterChildWindow(dialogId, &popUp);
    popUp.ShowWindow(SW_SHOW);
    EnableWindow(FALSE);
    // The pop-up is a window of this tab's: disabling the tab must not disable it.
    popUp.EnableWindow(TRUE);
    // Together with disabling this tab, this makes the pop-up act as modal. ClosePopUp doesn't
    // undo it; the filter pop-up calls ReleaseOwner before asking to be closed.
    m_host.SetPagesEnabled(FALSE);
}

// Does nothing for a pop-up that isn't open, which lets CloseChildDialogs call it for all three.
template <class PopUp> void CTabATMMain::ClosePopUp(std::unique_ptr<PopUp>& popUp) {
    if (!popUp) {
        return;
    }
    m_host.UnregisterChildWindow(popUp.get());
    popUp.reset();
}

void CTabATMMain::OpenCellStreamConfig(BYTE spare1, BYTE spare2, BYTE cellFormat) {
    // One pop-up of this kind at a time: a second request is dropped along with its arguments.
    if (m_cellStream) {
        return;
    }
    m_cellStream =
        std::make_unique<CPopUpATMCellStreamConfig>(*this, m_pUDS, spare1, spare2, cellFormat);
    AfterOpen(*m_cellStream, CPopUpATMCellStreamConfig::IDD);
}

void CTabATMMain::CloseCellStreamConfig() {
    ClosePopUp(m_cellStream);
}

void CTabATMMain::OpenRxCellStreamConfig(BYTE spare, BYTE cellFormat) {
    if (m_rxCellStream) {
        return;
    }
    m_rxCellStream =
        std::make_unique<CPopUpATMRxCellStreamConfig>(*this, m_pUDS, spare, cellFormat);
    AfterOpen(*m_rxCellStream, CPopUpATMRxCellStreamConfig::IDD);
}

void CTabATMMain::CloseRxCellStreamConfig() {
    ClosePopUp(m_rxCellStream);
}

void CTabATMMain::OpenRxFilterConfig(BYTE first, BYTE second) {
    if (m_rxFilter) {
        return;
    }
    m_rxFilter = std::make_unique<CPopUpATMRxFilterConfig>(*this, m_pUDS, first, second);
    AfterOpen(*m_rxFilter, CPopUpATMRxFilterConfig::IDD);
}

// Called from the pop-up's own Close handler, so the object is deleted while that handler is still
// running.
void CTabATMMain::CloseRxFilterConfig() {
    ClosePopUp(m_rxFilter);
}
