// The ATM transmit view: streams, cell settings, bandwidth, Update TX and Start/Stop.

#include "src/atm/TabATMTxView.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <cstdio>

namespace tab_atm_tx_view {

// These are the combo boxes that ApplyStyle styles and ClearStreams blanks; one left out of the
// list would keep its old selection after the test is gone.
constexpr int kCombos[] = {CTabATMTxView::IDC_CELL_FORMAT,  CTabATMTxView::IDC_CELL_MAPPING,
                           CTabATMTxView::IDC_SCRAMBLING,   CTabATMTxView::IDC_FILL_UP,
                           CTabATMTxView::IDC_ENABLED_UNIT, CTabATMTxView::IDC_AVAILABLE_UNIT};

// An initializer_list does not own its strings' array, so entries belong in a table of static
// lifetime such as kItems.
struct ComboItems {
    int id;
    std::initializer_list<const char*> items;
};
// The order of the items matters: the list index itself is stored in ATM_CONFIG by OnUpdateTx and
// selected again by RefreshConfig, and the unit index is what FormatCellRate receives. Reordering
// a list changes what gets stored.
const ComboItems kItems[] = {
    {CTabATMTxView::IDC_CELL_FORMAT, {"UNI", "NNI"}},
    {CTabATMTxView::IDC_CELL_MAPPING, {"HEC/ADM", "PLCP"}},
    {CTabATMTxView::IDC_SCRAMBLING, {"OFF", "ON"}},
    {CTabATMTxView::IDC_FILL_UP, {"Idle", "Unassign"}},
    {CTabATMTxView::IDC_ENABLED_UNIT, {"Cell/s", "% Bandwidth", "Mbps"}},
    {CTabATMTxView::IDC_AVAILABLE_UNIT, {"Cell/s", "% Bandwidth", "Mbps"}},
};

const ui::DialogTemplate& Template() {
    // Built once, on the first call, and kept for the life of the program, so the reference handed
    // to the base class stays valid for each page created.
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        for (int column = 0; column < 2; ++column) {
            const int x = column * 188;
            c.push_back(Label(column == 0 ? 3359 : 3393, "Stream Name", x + 17, 0, 50, 15));
            c.push_back(Label(column == 0 ? 3360 : 3394, "VPI.VCI", x + 69, 0, 50, 15));
            c.push_back(Label(column == 0 ? 3361 : 3395, "Traffic Type", x + 121, 0, 36, 15));
            c.push_back(Label(column == 0 ? 2914 : 2915, "Enable Transmit", x + 159, 0, 27, 15));
        }
        // Static storage keeps the captions alive after the lambda returns, even if a label holds
        // only the pointer. Five bytes hold the longest caption, "32:", with its terminator.
        static char numbers[32][5];
        for (int k = 1; k <= 32; ++k) {
            // Streams 1 to 16 fill the left column and 17 to 32 the right one. Stream 18, for
            // instance, gets column 1 and row 1, so it is placed at x = 188, y = 16 + 13 = 29.
            const int column = k <= 16 ? 0 : 1;
            const int row = (k - 1) % 16;
            const int x = column * 188;
            const int y = 16 + row * 13;
            std::snprintf(numbers[k - 1], sizeof numbers[k - 1], k < 10 ? " %d:" : "%d:", k);
            c.push_back(Label(column == 0 ? 3279 + row : 3373 + row, numbers[k - 1], x, y + 1, 15));
            c.push_back(Field(CTabATMTxView::NameId(k), x + 17, y, 50));
            c.push_back(Field(CTabATMTxView::VpiVciId(k), x + 69, y, 50));
            c.push_back(Field(CTabATMTxView::TrafficId(k), x + 121, y, 36));
            c.push_back(Latch(CTabATMTxView::ButtonId(k), "", x + 162, y, 20, 12));
        }
        c.push_back(Label(3372, "Cell Format", 376, 16, 70));
        c.push_back(Combo(CTabATMTxView::IDC_CELL_FORMAT, 448, 14, 62));
        c.push_back(Label(3370, "Cell Mapping", 376, 33, 70));
        c.push_back(Combo(CTabATMTxView::IDC_CELL_MAPPING, 448, 31, 62));
        c.push_back(Label(3368, "Cell Scrambling", 376, 50, 70));
        c.push_back(Combo(CTabATMTxView::IDC_SCRAMBLING, 448, 48, 62));
        c.push_back(Label(3365, "Fill Up Cells", 376, 67, 70));
        c.push_back(Combo(CTabATMTxView::IDC_FILL_UP, 448, 65, 62));
        c.push_back(Label(3362, "Set All Transmit ", 380, 88, 70));
        c.push_back(Button(CTabATMTxView::IDC_ENABLE_ALL, "Enable", 380, 100, 60));
        c.push_back(Button(CTabATMTxView::IDC_DISABLE_ALL, "Disable", 448, 100, 60));
        c.push_back(Label(3464, "Sync with ATM RX View", 380, 122, 128));
        c.push_back(Button(CTabATMTxView::IDC_SYNC, "Sync.", 380, 134, 60));
        c.push_back(
            Button(CTabATMTxView::IDC_STREAM_CONFIG, " Stream   Config.", 380, 156, 60, 18));
        c.push_back(Button(CTabATMTxView::IDC_DEFAULT, "Default", 448, 156, 60, 18));
        c.push_back(Label(3459, "Total Enabled TX Bandwidth", 2, 234, 130));
        c.push_back(Field(CTabATMTxView::IDC_ENABLED, 135, 233, 70));
        c.push_back(Combo(CTabATMTxView::IDC_ENABLED_UNIT, 210, 232, 70));
        c.push_back(Label(3457, "Total Available TX Bandwidth", 2, 252, 130));
        c.push_back(Field(CTabATMTxView::IDC_AVAILABLE, 135, 251, 70));
        c.push_back(Combo(CTabATMTxView::IDC_AVAILABLE_UNIT, 210, 250, 70));
        c.push_back(Button(CTabATMTxView::IDC_UPDATE_TX, "Update TX", 380, 240, 70, 16));
        c.push_back(Label(1196, "Test Timer", 2, 284, 50));
        c.push_back(Text(CTabATMTxView::IDC_TIMER, 55, 283, 80, 12));
        c.push_back(Latch(CTabATMTxView::IDC_START_STOP, "Start/Stop", 380, 280, 70, 16));
        // The dialog is described last, once all controls have been pushed, so that it covers the
        // complete list.
        t.dialog = {CTabATMTxView::IDD, 514, 307, t.controls, ui::DlgKind::Child, 0, ""};
        return t;
    }();
    return built.dialog;
}

} // namespace tab_atm_tx_view

// Ids advance by four per stream, but streams 1 and 17 break the pattern and need their own
// values. Stream 2 gives 3300, stream 16 gives 3300 + 4 * 14 = 3356, stream 17 gives 3390 and
// stream 18 gives 3397. Stream numbers here start at 1, while the data records are indexed from 0.
int CTabATMTxView::NameId(int k) {
    return k == 1 ? 3295 : k <= 16 ? 3300 + 4 * (k - 2) : k == 17 ? 3390 : 3397 + 4 * (k - 18);
}
int CTabATMTxView::VpiVciId(int k) {
    return NameId(k) + 1;
}
int CTabATMTxView::TrafficId(int k) {
    return NameId(k) + 2;
}
// The button id comes just before the name id, except for stream 1, where it follows the three
// fields: 3298 after 3295 to 3297. Stream 2 has button 3299 and name 3300.
int CTabATMTxView::ButtonId(int k) {
    return k == 1 ? 3298 : k <= 16 ? 3299 + 4 * (k - 2) : k == 17 ? 3389 : 3396 + 4 * (k - 18);
}

// The handlers are mapped and m_config is allocated before Create, so whatever Create triggers
// finds them ready, and its virtual calls already reach this class's overrides.
CTabATMTxView::CTabATMTxView(CTabATMMain& owner, CUpdateDataStruct* data)
    : AtmTabBase(tab_atm_tx_view::Template(), owner, data, IDC_START_STOP),
      m_config(std::make_unique<ATM_CONFIG>()) {
    MapCommand(IDC_CELL_FORMAT, CBN_SELCHANGE, [this] { OnSelChangeCellFormat(); });
    MapCommand(IDC_CELL_MAPPING, CBN_SELCHANGE, [this] { OnSelChangeCellMapping(); });
    MapCommand(IDC_ENABLED_UNIT, CBN_SELCHANGE, [this] { OnSelChangeEnabledUnit(); });
    MapCommand(IDC_AVAILABLE_UNIT, CBN_SELCHANGE, [this] { OnSelChangeAvailableUnit(); });
    MapClick(IDC_ENABLE_ALL, [this] { OnEnableAll(); });
    MapClick(IDC_DISABLE_ALL, [this] { OnDisableAll(); });
    // The format is read when the button is clicked, and it is the one held in m_config, not a
    // combo selection that has yet to be applied with Update TX.
    MapClick(IDC_STREAM_CONFIG,
             [this] { m_owner.OpenCellStreamConfig(0, 0, m_config->cellFormat); });
    MapClick(IDC_UPDATE_TX, [this] { OnUpdateTx(); });
    MapClick(IDC_START_STOP, [this] { StoreRunningFlag(IDC_START_STOP); });
    MapClick(IDC_DEFAULT, [this] {
        if (m_pUDS != nullptr) {
            m_pUDS->RestoreDefaultATMConfig();
        }
    });
    // The control ids count from 1 and the handler's stream index from 0, hence k - 1; k is
    // captured by value so each button keeps its own number.
    for (int k = 1; k <= 32; ++k) {
        MapClick(ButtonId(k), [this, k] { OnStreamToggled(k - 1); });
    }
    Create(&owner);
    PlaceUnderStrip();
}

// The window is destroyed here, while this class's members and overrides still exist, rather than
// later in a base destructor.
CTabATMTxView::~CTabATMTxView() {
    DestroyWindow();
}

// The combos are filled before InitStreams, because selecting entry 0 needs a filled list. A
// binding result of -1 means there is no test to follow: the page is then disabled, and m_unbound
// makes RefreshConfig return early.
BOOL CTabATMTxView::OnInitDialog() {
    CDialog::OnInitDialog();
    m_refreshArmed = true;
    m_shown = false;
    m_enabled = 0;
    for (const auto& items : tab_atm_tx_view::kItems) {
        atm::AddItems(*this, items.id, items.items);
    }
    ReadTestCase();
    m_unbound = false;
    ApplyStyle(tab_atm_tx_view::kCombos);
    m_bound = ApplyBindingRule();
    if (m_bound != -1) {
        InitStreams();
    } else {
        m_unbound = true;
        EnableWindow(FALSE);
    }
    return TRUE;
}

// UpdateData(FALSE) writes all three texts at once, so a handler that changes one of them also
// rewrites the other two from their members.
void CTabATMTxView::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TIMER, m_timerText);
    DDX_Text(pDX, IDC_AVAILABLE, m_availableText);
    DDX_Text(pDX, IDC_ENABLED, m_enabledText);
}

// GetCurSel gives -1 when nothing is selected, which is the state ClearStreams leaves behind.
int CTabATMTxView::Selection(int comboId) {
    return Control<CComboBox>(comboId).GetCurSel();
}

void CTabATMTxView::InitStreams() {
    SetButtonEnabled(IDC_START_STOP, true);
    Control<CComboBox>(IDC_ENABLED_UNIT).SetCurSel(0);
    Control<CComboBox>(IDC_AVAILABLE_UNIT).SetCurSel(0);
    char name[16];
    for (int k = 1; k <= 32; ++k) {
        std::snprintf(name, sizeof name, "Chan %d", k);
        SetDlgItemText(NameId(k), name);
    }
}

// The three bandwidth and timer texts are changed in their members only; the controls take them at
// the next UpdateData(FALSE).
void CTabATMTxView::ClearStreams() {
    for (int k = 1; k <= 32; ++k) {
        SetDlgItemText(NameId(k), "");
        SetDlgItemText(VpiVciId(k), "");
        SetDlgItemText(TrafficId(k), "");
        SetLatched(ButtonId(k), false);
    }
    for (int id : tab_atm_tx_view::kCombos) {
        Control<CComboBox>(id).SetCurSel(-1);
    }
    m_timerText.clear();
    m_availableText = " ";
    m_enabledText = " ";
}

void CTabATMTxView::OnShowWindow(BOOL show) {
    if (ShowAndFollow(show)) {
        // RefreshConfig goes first because RefreshStreams formats the VPI.VCI texts with the cell
        // format it loads into m_config.
        RefreshConfig();
        RefreshStreams();
    }
}

void CTabATMTxView::OnBound() {
    InitStreams();
}

void CTabATMTxView::OnTestGone() {
    ClearStreams();
}

void CTabATMTxView::OnNewlyBound() {
    // The units are selected before the refresh, since RewriteBandwidth reads both combos to
    // format its figures.
    Control<CComboBox>(IDC_ENABLED_UNIT).SetCurSel(0);
    Control<CComboBox>(IDC_AVAILABLE_UNIT).SetCurSel(0);
    RefreshConfig();
    RefreshStreams();
}

DWORD CTabATMTxView::MaxRate(int mapping) const {
    return atm::AtmMaxCellRate(m_owner.AtmInterfaceKind(), mapping);
}

// The link's maximum is passed along because a share of the bandwidth can only be worked out
// against it; it follows from the mapping held in m_config.
std::string CTabATMTxView::FormatCellRate(int unit, DWORD cellsPerSecond) const {
    return atm::FormatCellRate(unit, cellsPerSecond, MaxRate(m_config->cellMapping), 6);
}

void CTabATMTxView::RefreshConfig() {
    if (!m_shown || !m_refreshArmed || m_unbound) {
        // The first refresh after Update TX is its own echo: it only arms the next one.
        m_refreshArmed = true;
        return;
    }
    // The total is rebuilt from nothing, which discards whatever sum the stream buttons had built
    // up since the last refresh.
    m_enabled = 0;
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMConfig(*m_config);
    }
    Control<CComboBox>(IDC_CELL_FORMAT).SetCurSel(m_config->cellFormat);
    Control<CComboBox>(IDC_CELL_MAPPING).SetCurSel(m_config->cellMapping);
    Control<CComboBox>(IDC_SCRAMBLING).SetCurSel(m_config->cellScrambling);
    Control<CComboBox>(IDC_FILL_UP).SetCurSel(m_config->fillUpCells);
    for (int i = 0; i < atm::kStreamCount; ++i) {
        const BYTE on = m_config->streamOn[i];
        SetLatched(ButtonId(i + 1), on != 0);
        // The record starts zeroed, so without a data object each stream counts as category 0 with
        // a rate of 0 and adds nothing.
        ATM_CELL_STREAM_CONFIG entry{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetATMCellStreamConfig(static_cast<DWORD>(i), entry);
        }
        // Categories 0 and 2 count with pcr, category 1 with scr, and others add nothing. The on
        // flag works as a 0 or 1 factor: an enabled category 0 stream with pcr 1000 and an enabled
        // category 1 stream with pcr 900 and scr 400 make 1400. OnStreamToggled must choose rates
        // the same way, or the running total drifts from this one.
        if (entry.serviceCategory == 0 || entry.serviceCategory == 2) {
            m_enabled += on * entry.pcr;
        } else if (entry.serviceCategory == 1) {
            m_enabled += on * entry.scr;
        }
    }
    RewriteBandwidth(MaxRate(m_config->cellMapping));
}

void CTabATMTxView::RewriteBandwidth(DWORD maxRate) {
    m_enabledText = FormatCellRate(Selection(IDC_ENABLED_UNIT), m_enabled);
    // The total must stay strictly below the maximum. With a maximum of 1000, a total of 999
    // leaves 1 available, while 1000 already shows "Overflow" and blocks Update TX. The test also
    // keeps the unsigned subtraction from wrapping.
    if (m_enabled < maxRate) {
        m_availableText = FormatCellRate(Selection(IDC_AVAILABLE_UNIT), maxRate - m_enabled);
        SetButtonEnabled(IDC_UPDATE_TX, true);
    } else {
        m_availableText = "Overflow";
        SetButtonEnabled(IDC_UPDATE_TX, false);
    }
    UpdateData(FALSE);
}

// The format is a parameter so that a selection can be previewed without touching m_config. The
// same header reads differently in each, as NNI gives the VPI 12 bits and UNI 8.
void CTabATMTxView::WriteStreamTexts(BYTE cellFormat) {
    for (int i = 0; i < atm::kStreamCount; ++i) {
        ATM_CELL_STREAM_CONFIG entry{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetATMCellStreamConfig(static_cast<DWORD>(i), entry);
        }
        SetDlgItemText(VpiVciId(i + 1), atm::VpiVciText(entry.cellHeader, cellFormat));
        SetDlgItemText(TrafficId(i + 1), atm::TrafficTypeText(entry.serviceCategory));
    }
}

void CTabATMTxView::RefreshStreams() {
    if (!m_shown || m_bound == -1) {
        return;
    }
    ATM_CONFIG config{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMConfig(config);
    }
    WriteStreamTexts(m_config->cellFormat);
}

void CTabATMTxView::OnSelChangeCellFormat() {
    // Only the texts change here; the new format is stored by OnUpdateTx.
    WriteStreamTexts(Selection(IDC_CELL_FORMAT) == 0 ? 0 : 1);
}

void CTabATMTxView::OnSelChangeEnabledUnit() {
    m_enabledText = FormatCellRate(Selection(IDC_ENABLED_UNIT), m_enabled);
    UpdateData(FALSE);
}

void CTabATMTxView::OnSelChangeAvailableUnit() {
    RewriteBandwidth(MaxRate(m_config->cellMapping));
}

void CTabATMTxView::OnSelChangeCellMapping() {
    // The ceiling comes from the combo, so the user sees whether the streams fit the new mapping
    // before applying it.
    RewriteBandwidth(MaxRate(Selection(IDC_CELL_MAPPING)));
}

// Adjusts the running total by one stream's rate, going by the state the button has already taken.
// It must run exactly once per change of a button, since it cannot tell a repeated call from a new
// change.
void CTabATMTxView::OnStreamToggled(int stream) {
    const bool on = Latched(ButtonId(stream + 1));
    ATM_CELL_STREAM_CONFIG entry{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMCellStreamConfig(static_cast<DWORD>(stream), entry);
    }
    if (entry.serviceCategory <= 2) {
        const DWORD rate = entry.serviceCategory == 1 ? entry.scr : entry.pcr;
        if (on) {
            m_enabled += rate;
        } else if (m_enabled != 0) {
            // The stream's rate may have changed since it was added, so the result stops at 0:
            // taking 700 from 500 gives 0 instead of a huge unsigned number.
            m_enabled = rate < m_enabled ? m_enabled - rate : 0;
        }
    }
    RewriteBandwidth(MaxRate(m_config->cellMapping));
}

void CTabATMTxView::OnEnableAll() {
    // Streams that are already on are added again below, so the total must start at 0 or they
    // would count twice.
    m_enabled = 0;
    for (int i = 0; i < atm::kStreamCount; ++i) {
        m_config->streamOn[i] = 1;
        // The button is latched before the call because OnStreamToggled reads its state to decide
        // between adding and subtracting.
        SetLatched(ButtonId(i + 1), true);
        OnStreamToggled(i);
    }
}

void CTabATMTxView::OnDisableAll() {
    for (int i = 0; i < atm::kStreamCount; ++i) {
        // Streams that are already off are skipped, as subtracting their rate would take away
        // bandwidth that was never counted.
        if (Latched(ButtonId(i + 1))) {
            m_config->streamOn[i] = 0;
            SetLatched(ButtonId(i + 1), false);
            OnStreamToggled(i);
        }
    }
}

void CTabATMTxView::OnUpdateTx() {
    // Disarmed before the configuration is stored, so that a refresh arriving during SetATMConfig
    // is already recognised as the echo.
    m_refreshArmed = false;
    m_config->cellFormat = static_cast<BYTE>(Selection(IDC_CELL_FORMAT));
    m_config->cellMapping = static_cast<BYTE>(Selection(IDC_CELL_MAPPING));
    m_config->cellScrambling = static_cast<BYTE>(Selection(IDC_SCRAMBLING));
    m_config->fillUpCells = static_cast<BYTE>(Selection(IDC_FILL_UP));
    for (int i = 0; i < atm::kStreamCount; ++i) {
        // The buttons are the authority for the on flags, because a click on a single stream
        // changes only its button and the total, not m_config.
        m_config->streamOn[i] = Latched(ButtonId(i + 1)) ? 1 : 0;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->SetATMConfig(*m_config);
        // The notice follows the store, so whoever reacts to it by reading the configuration finds
        // the new values.
        atm::TellStored(m_pUDS, 113);
    }
}
