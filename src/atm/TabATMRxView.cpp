// The ATM receive view: stream list and indicators, link and channel counters, auto scan.

#include "src/atm/TabATMRxView.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <cstdio>

namespace tab_atm_rx_view {

// Shows 32 receive streams with their HEC and CLP latches, the figures of the whole link and those
// of one chosen channel. Data arrives by three reads: OnATMConfigChanged fills m_config,
// RefreshReceiveView fills m_view and RefreshAnalyzedChannel fills m_analysis. On showing they run
// in that order, since the later steps use the format and channel from m_config. Choosing a
// channel or clicking Auto Scan goes the other way: the page changes m_config, stores it and
// announces item 113. m_acceptConfig keeps the page from reloading after its own channel change.
constexpr int kCombos[] = {CTabATMRxView::IDC_CHANNEL, CTabATMRxView::IDC_CHANNEL_UNIT,
                           CTabATMRxView::IDC_LINK_UNIT};
// Row i here names field kLinkEdits[i] and string m_linkTexts[i]; all three must keep the same
// order, which RefreshReceiveView follows when it fills the strings.
constexpr const char* kLinkLabels[10] = {"Utillization Current",
                                         "Mean",
                                         "Max.",
                                         "Congestion",
                                         "Total Receive Cells",
                                         "Busy Cells",
                                         "Idle/Unassign Cells",
                                         "HEC Errors",
                                         "CPL = 1",
                                         "CPL = 0"};
// Tied by index to kChannelEdits and m_channelTexts in the same way. It has nine rows to the
// link's ten: no busy or idle count, but an AAL type at the end.
constexpr const char* kChannelLabels[9] = {
    "Utillization Current", "Mean",    "Max.",    "Congestion", "Received Cells",
    "HEC Errors",           "CPL = 1", "CPL = 0", "AAL Type"};

const ui::DialogTemplate& Template() {
    // Built once on first use and kept for the life of the program, so the returned reference does
    // not dangle.
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        c.push_back(Label(3647, "Selected VPI.VCI", 2, 2, 70));
        c.push_back(Label(1202, "HEC", 74, 2, 15));
        c.push_back(Label(1205, "CLP", 90, 2, 15));
        c.push_back(Label(1203, "HEC", 182, 2, 15));
        c.push_back(Label(1206, "CLP", 198, 2, 15));
        // Static, so the captions live as long as the template even where a control keeps only a
        // pointer. Five characters are enough: the longest captions, such as " 9:" and "32:", take
        // three and the terminator.
        static char numbers[32][5];
        for (int s = 0; s < 32; ++s) {
            // Streams 0 to 15 go in the left column and 16 to 31 in the right one. Stream 17 gets
            // x = 108 and y = 14 + 1 * 13 = 27.
            const int x = s < 16 ? 0 : 108;
            const int y = 14 + (s % 16) * 13;
            // The resource's captions: stream 1 and streams 3 to 9 carry a leading blank,
            // stream 2 none.
            std::snprintf(numbers[s], sizeof numbers[s], s < 9 && s != 1 ? " %d:" : "%d:", s + 1);
            c.push_back(Label(4100 + s, numbers[s], x, y + 1, 15));
            c.push_back(Field(CTabATMRxView::StreamEditId(s), x + 17, y, 55));
            c.push_back(Latch(CTabATMRxView::HecId(s), "", x + 76, y, 12, 12));
            c.push_back(Latch(CTabATMRxView::ClpId(s), "", x + 92, y, 12, 12));
        }
        c.push_back(Label(3638, "ATM RX Analysis", 222, 2, 76));
        c.push_back(Label(3611, "Count", 300, 2, 60));
        for (int i = 0; i < 10; ++i) {
            c.push_back(Label(4200 + i, kLinkLabels[i], 222, 15 + i * 14, 76));
            c.push_back(Field(CTabATMRxView::kLinkEdits[i], 300, 14 + i * 14, 60));
        }
        c.push_back(Label(3614, "Unit", 222, 158, 76));
        c.push_back(Combo(CTabATMRxView::IDC_LINK_UNIT, 300, 156, 60));
        c.push_back(Label(3639, "VPI.VCI Analysis", 370, 2, 76));
        c.push_back(Label(3635, "Count", 450, 2, 60));
        c.push_back(Label(3640, "Analyzed VCI.VPI", 370, 16, 76));
        c.push_back(Combo(CTabATMRxView::IDC_CHANNEL, 450, 14, 60));
        // These rows start at y = 30, 16 lower than the link rows, because the channel list takes
        // the first place in this column. The last one is at 30 + 8 * 14 = 142, just above the
        // unit list at 156.
        for (int i = 0; i < 9; ++i) {
            c.push_back(Label(4220 + i, kChannelLabels[i], 370, 31 + i * 14, 76));
            c.push_back(Field(CTabATMRxView::kChannelEdits[i], 450, 30 + i * 14, 60));
        }
        c.push_back(Label(3637, "Unit", 370, 158, 76));
        c.push_back(Combo(CTabATMRxView::IDC_CHANNEL_UNIT, 450, 156, 60));
        c.push_back(Label(3645, "Auto Scan", 222, 232, 70));
        c.push_back(Latch(CTabATMRxView::IDC_AUTO_SCAN, "On/Off", 300, 230, 50));
        c.push_back(Latch(CTabATMRxView::IDC_AUTO_SCAN_FILTER, "Auto Scan Filter", 360, 230, 70));
        c.push_back(Button(CTabATMRxView::IDC_FILTER_CONFIG, " Filter Config.", 440, 230, 70));
        c.push_back(Label(3628, "Sync with ATM TX View", 222, 252, 100));
        c.push_back(Button(CTabATMRxView::IDC_SYNC, "Sync.", 326, 250, 40));
        c.push_back(Button(CTabATMRxView::IDC_STREAM_CONFIG, " Stream   Config.", 440, 250, 70));
        c.push_back(Label(1196, "Test Timer", 2, 284, 50));
        c.push_back(Text(CTabATMRxView::IDC_TIMER, 55, 283, 80, 12));
        c.push_back(Latch(CTabATMRxView::IDC_START_STOP, "Start/Stop", 300, 280, 60, 16));
        c.push_back(Button(CTabATMRxView::IDC_RESET, "Reset", 370, 280, 60, 16));
        t.dialog = {CTabATMRxView::IDD, 514, 307, t.controls, ui::DlgKind::Child, 0, ""};
        return t;
    }();
    return built.dialog;
}

} // namespace tab_atm_rx_view

// Stream 0 has an id of its own; the others go up in steps of two, with a new start at stream 16.
// Stream 1 gives 3466, stream 15 gives 3494, stream 16 gives 3528 and stream 31 gives 3558. There
// is no range check, so callers must pass 0 to 31.
int CTabATMRxView::StreamEditId(int stream) {
    return stream == 0 ? 3463 : stream < 16 ? 3466 + 2 * (stream - 1) : 3528 + 2 * (stream - 16);
}
// Steps of two leave room for the CLP latch of the same stream: stream 0 gives 3495 and stream 15
// gives 3525, then stream 16 starts again at 3559.
int CTabATMRxView::HecId(int stream) {
    return stream < 16 ? 3495 + 2 * stream : 3559 + 2 * (stream - 16);
}
// The CLP id directly follows the HEC id, so stream 31 gives 3589 + 1 = 3590. A change to HecId
// moves both latches.
int CTabATMRxView::ClpId(int stream) {
    return HecId(stream) + 1;
}

CTabATMRxView::CTabATMRxView(CTabATMMain& owner, CUpdateDataStruct* data)
    : AtmTabBase(tab_atm_rx_view::Template(), owner, data, IDC_START_STOP),
      m_config(std::make_unique<ATM_CONFIG>()), m_view(std::make_unique<ATM_RX_VIEW>()),
      m_analysis(std::make_unique<ATM_ALARM_ANALYSIS>()) {
    // Only the latch for Auto Scan is mapped, not the one for its filter: the filter's state is
    // read when Auto Scan is clicked.
    MapCommand(IDC_CHANNEL, CBN_SELCHANGE, [this] { OnSelChangeAnalyzedChannel(); });
    MapClick(IDC_AUTO_SCAN, [this] { OnAutoScan(); });
    MapClick(IDC_START_STOP, [this] { StoreRunningFlag(IDC_START_STOP); });
    // The format is read from m_config at the moment of the click, so the pop-up gets the one last
    // loaded.
    MapClick(IDC_STREAM_CONFIG,
             [this] { m_owner.OpenRxCellStreamConfig(0, m_config->cellFormat); });
    MapClick(IDC_FILTER_CONFIG, [this] { m_owner.OpenRxFilterConfig(0, m_config->cellFormat); });
    MapClick(IDC_RESET, [this] {
        if (m_pUDS != nullptr) {
            m_pUDS->ResetATMResults();
        }
    });
    // The three records are allocated in the initialiser list, before the window exists, so
    // handlers that run from here on can use them.
    Create(&owner);
    PlaceUnderStrip();
}

CTabATMRxView::~CTabATMRxView() {
    // Closes the window while the records and strings of this class still exist; in the base
    // destructor they would already be destroyed.
    DestroyWindow();
}

BOOL CTabATMRxView::OnInitDialog() {
    CDialog::OnInitDialog();
    m_shown = false;
    // No store of the page's own is pending yet, so the first configuration refresh after showing
    // must not be skipped.
    m_acceptConfig = true;
    for (int id : {IDC_LINK_UNIT, IDC_CHANNEL_UNIT}) {
        atm::AddItems(*this, id, {"Cell/s", "% Bandwidth", "Mbps"});
        Control<CComboBox>(id).SetCurSel(0);
    }
    ApplyStyle(tab_atm_rx_view::kCombos);
    ReadTestCase();
    m_bound = ApplyBindingRule();
    // Without a test the units chosen above are deselected again by ClearPage; their entries stay,
    // and EnableIndicators selects the first one when a test is bound.
    if (m_bound == -1) {
        m_unbound = true;
        EnableWindow(FALSE);
        ClearPage();
        return TRUE;
    }
    m_unbound = false;
    EnableIndicators();
    return TRUE;
}

// Moves the link, channel and timer strings between members and controls. The stream fields and
// latches are not part of it; RefreshReceiveView and ClearPage set them directly.
void CTabATMRxView::DoDataExchange(CDataExchange* pDX) {
    for (std::size_t i = 0; i < m_linkTexts.size(); ++i) {
        DDX_Text(pDX, kLinkEdits[i], m_linkTexts[i]);
    }
    for (std::size_t i = 0; i < m_channelTexts.size(); ++i) {
        DDX_Text(pDX, kChannelEdits[i], m_channelTexts[i]);
    }
    DDX_Text(pDX, IDC_TIMER, m_timerText);
}

// Undoes what ClearPage did to the latches and the two unit lists. The texts stay blank until the
// next read.
void CTabATMRxView::EnableIndicators() {
    SetButtonEnabled(IDC_START_STOP, true);
    for (int s = 0; s < atm::kStreamCount; ++s) {
        SetButtonEnabled(HecId(s), true);
        SetButtonEnabled(ClpId(s), true);
    }
    Control<CComboBox>(IDC_CHANNEL_UNIT).SetCurSel(0);
    Control<CComboBox>(IDC_LINK_UNIT).SetCurSel(0);
}

void CTabATMRxView::ClearPage() {
    for (int s = 0; s < atm::kStreamCount; ++s) {
        SetButtonEnabled(HecId(s), false);
        SetButtonEnabled(ClpId(s), false);
        SetDlgItemText(StreamEditId(s), "");
    }
    for (int id : tab_atm_rx_view::kCombos) {
        Control<CComboBox>(id).SetCurSel(-1);
    }
    // The strings are emptied first and UpdateData(FALSE) then writes them to the controls;
    // without it the old figures would stay on screen.
    m_linkTexts.fill("");
    m_channelTexts.fill("");
    m_timerText.clear();
    UpdateData(FALSE);
}

void CTabATMRxView::OnShowWindow(BOOL show) {
    if (!ShowAndFollow(show)) {
        return;
    }
    // Must come first: the receive view writes its headers in the format held in m_config and
    // selects the channel held there.
    OnATMConfigChanged();
    RefreshReceiveView();
    // RefreshAnalyzedChannel does not check for a bound test itself, unlike the two calls above,
    // so the check is made here.
    if (!m_unbound) {
        RefreshAnalyzedChannel(m_config->analysedChannel);
    }
}

void CTabATMRxView::OnBound() {
    EnableIndicators();
}

void CTabATMRxView::OnTestGone() {
    ClearPage();
}

// Loads the configuration as well as enabling the controls, which OnBound does not do. The stream
// rows and counters are left to RefreshReceiveView.
void CTabATMRxView::OnNewlyBound() {
    EnableIndicators();
    OnATMConfigChanged();
}

// Rewrites the list from the headers already in m_view, without a new read; this is enough when
// only the cell format has changed.
void CTabATMRxView::RefillChannelList() {
    auto& combo = Control<CComboBox>(IDC_CHANNEL);
    combo.ResetContent();
    for (int s = 0; s < atm::kStreamCount; ++s) {
        combo.AddString(atm::VpiVciText(m_view->cellHeader[s], m_config->cellFormat));
    }
    combo.SetCurSel(m_config->analysedChannel);
}

void CTabATMRxView::OnATMConfigChanged() {
    if (!m_shown || m_unbound || !m_acceptConfig) {
        // The refresh that follows the page's own store is skipped once.
        m_acceptConfig = true;
        return;
    }
    // Saved before the read replaces it, so that the list is rebuilt only when the headers would
    // read differently.
    const BYTE oldFormat = m_config->cellFormat;
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMConfig(*m_config);
    }
    if (m_config->cellFormat != oldFormat) {
        RefillChannelList();
    }
    // Set even when the list was not rebuilt, because the analysed channel can change while the
    // format stays the same.
    Control<CComboBox>(IDC_CHANNEL).SetCurSel(m_config->analysedChannel);
    SetLatched(IDC_AUTO_SCAN_FILTER, m_config->autoScanFilter != 0);
    SetLatched(IDC_AUTO_SCAN, m_config->autoScanOn != 0);
    UpdateData(FALSE);
}

void CTabATMRxView::RefreshReceiveView() {
    if (!m_shown || m_unbound) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMRxView(*m_view);
    }
    auto& combo = Control<CComboBox>(IDC_CHANNEL);
    // Emptied before the loop, or each refresh would add another 32 entries and list position
    // would no longer equal the stream number.
    combo.ResetContent();
    for (int s = 0; s < atm::kStreamCount; ++s) {
        const std::string text = atm::VpiVciText(m_view->cellHeader[s], m_config->cellFormat);
        combo.AddString(text);
        SetDlgItemText(StreamEditId(s), text);
        SetLatched(HecId(s), m_view->hec[s] != 0);
        SetLatched(ClpId(s), m_view->clp[s] != 0);
    }
    combo.SetCurSel(m_config->analysedChannel);
    const ATM_RX_VIEW& v = *m_view;
    // Busy cells are those that are not idle, and the last row takes the CLP 1 cells off them.
    // With 1000 cells in total, 600 idle and 100 with CLP 1, busy is 400 and CLP 0 is 300. The
    // values are unsigned, so the results hold only if idle does not exceed the total and CLP 1
    // does not exceed busy.
    const std::uint64_t busy = v.totalCells - v.idleCells;
    m_linkTexts = {atm::FormatCount(static_cast<std::int32_t>(v.utilisationCurrent)),
                   atm::FormatCount(static_cast<std::int32_t>(v.utilisationMean)),
                   atm::FormatCount(static_cast<std::int32_t>(v.utilisationMax)),
                   atm::FormatCount(static_cast<std::int32_t>(v.congestion)),
                   atm::FormatCount64(v.totalCells),
                   atm::FormatCount64(busy),
                   atm::FormatCount64(v.idleCells),
                   atm::FormatCount(static_cast<std::int32_t>(v.hecErrors)),
                   atm::FormatCount64(v.clp1Cells),
                   atm::FormatCount64(busy - v.clp1Cells)};
    UpdateData(FALSE);
}

void CTabATMRxView::RefreshAnalyzedChannel(int channel) {
    // The record is the call's only argument, so the wanted channel has to be in it beforehand.
    m_analysis->channel = static_cast<WORD>(channel);
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMAlarmAnalysis(*m_analysis);
    }
    const ATM_ALARM_ANALYSIS& a = *m_analysis;
    // Filled in the order of kChannelLabels. CLP 0 is worked out from the received cells, with no
    // idle count to take off first: 500 received and 120 with CLP 1 leave 380.
    m_channelTexts = {atm::FormatCount(static_cast<std::int32_t>(a.utilisationCurrent)),
                      atm::FormatCount(static_cast<std::int32_t>(a.utilisationMean)),
                      atm::FormatCount(static_cast<std::int32_t>(a.utilisationMax)),
                      atm::FormatCount(static_cast<std::int32_t>(a.congestion)),
                      atm::FormatCount64(a.receivedCells),
                      atm::FormatCount(static_cast<std::int32_t>(a.hecCount)),
                      atm::FormatCount64(a.clp1Cells),
                      atm::FormatCount64(a.receivedCells - a.clp1Cells),
                      atm::AalTypeText(a.aalType)};
    UpdateData(FALSE);
}

void CTabATMRxView::OnSelChangeAnalyzedChannel() {
    const int selection = Control<CComboBox>(IDC_CHANNEL).GetCurSel();
    RefreshAnalyzedChannel(selection);
    // Cleared before the store is announced, so that the refresh it brings is skipped even if it
    // arrives during the call. The page already shows the new channel at this point.
    m_acceptConfig = false;
    m_config->analysedChannel = static_cast<WORD>(selection);
    m_config->changeCode = 2;
    if (m_pUDS != nullptr) {
        m_pUDS->SetATMConfig(*m_config);
        atm::TellStored(m_pUDS, 113);
    }
}

void CTabATMRxView::OnAutoScan() {
    const bool on = Latched(IDC_AUTO_SCAN);
    // Both latches are stored together, so a change of the filter latch takes effect with the next
    // click on Auto Scan.
    m_config->autoScanFilter = Latched(IDC_AUTO_SCAN_FILTER) ? 1 : 0;
    m_config->autoScanOn = on ? 1 : 0;
    // The filter latch and its pop-up button are locked while scanning is on and released when it
    // goes off, so the filter choice cannot change during a scan from this page.
    SetButtonEnabled(IDC_FILTER_CONFIG, !on);
    SetButtonEnabled(IDC_AUTO_SCAN_FILTER, !on);
    if (m_pUDS != nullptr) {
        // m_acceptConfig is left as it is here, so the refresh that follows may set both latches
        // from the stored configuration.
        m_pUDS->SetATMConfig(*m_config);
        atm::TellStored(m_pUDS, 113);
    }
}
