// The ATM alarm analysis: results on the left, generation on the right.

#include "src/atm/TabATMAlarmAnalysis.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/TabATMMain.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <QFont>

#include <cstdio>

namespace tab_atm_alarm_analysis {

using T = CTabATMAlarmAnalysis;

// Shows the ATM error and alarm results and lets the user generate errors, alarms and loopback
// cells. Constant tables hold the control ids of each result row; the layout, the enable and clear
// lists and the refresh code all work from them. Refreshes copy records from the data object into
// m_config, m_view and m_analysis and write them to the controls, but only while the page is shown
// and bound. User actions go the other way: a handler changes fields of m_config, and Store sends
// the whole copy with a change code and announces it. That announcement can come back as a
// refresh, which is why the channel lists clear m_acceptConfig before storing.
constexpr int kCombos[] = {T::IDC_ANALYZED,     T::IDC_GENERATION,   T::IDC_ERROR_TYPE,
                           T::IDC_RATE_TYPE,    T::IDC_ERROR_AMOUNT, T::IDC_ALARM_KIND,
                           T::IDC_LOOPBACK_KIND};

// A result row: label, history and current indicators, seconds, count and rate texts (0: none).
struct Row {
    // The ids follow no regular pattern, so each row spells out all of them. A count of 0 makes
    // AddRow leave out both the count and the rate text.
    int label;
    const char* name;
    int history;
    int current;
    int seconds;
    int count;
    int rate;
};
// RefreshChannelAlarms pairs these rows with its value arrays by position, so a row moved here
// must be moved in those arrays too.
constexpr Row kChannelRows[5] = {
    {3651, "HEC", 3649, 3650, 3652, 3653, 3654},
    {3657, "HEC Correctable", 3655, 3656, 3658, 3659, 3660},
    {3663, "HEC No-Correctable", 3661, 3662, 3664, 3665, 3666},
    {3669, "Payload Bit Error", 3667, 3668, 3670, 3671, 3672},
    {3675, "SCNR", 3673, 3674, 3676, 3677, 3678},
};
// The order OCD, framing, BIP, FEBE is repeated in the four local arrays of RefreshAlarms. In
// these rows the current indicator often has a lower id than the history one, so ids can't be
// derived from each other.
constexpr Row kPhysicalRows[4] = {
    {3683, "OCD", 3687, 3686, 3696, 3692, 3689},
    {3682, "PLCP Framing", 3694, 3685, 3695, 3691, 3688},
    {3684, "PLCP BIP", 3699, 3698, 3697, 3693, 3690},
    {3680, "PLCP FEBE", 3681, 3679, 3700, 3701, 3702},
};
// The first row is VC-LOC here but VP-LOC in kSegmentRows; the arrays in RefreshChannelAlarms make
// the same distinction.
constexpr Row kEndToEndRows[5] = {
    {3738, "VC-LOC", 3736, 3737, 3739, 0, 0}, {3706, "VP-AIS", 3704, 3705, 3707, 0, 0},
    {3710, "VP-RDI", 3708, 3709, 3711, 0, 0}, {3722, "VC-AIS", 3720, 3721, 3723, 0, 0},
    {3733, "VC-RDI", 3735, 3734, 3732, 0, 0},
};
constexpr Row kSegmentRows[5] = {
    {3742, "VP-LOC", 3740, 3741, 3743, 0, 0}, {3718, "VP-AIS", 3716, 3717, 3719, 0, 0},
    {3714, "VP-RDI", 3712, 3713, 3715, 0, 0}, {3726, "VC-AIS", 3724, 3725, 3727, 0, 0},
    {3729, "VC-RDI", 3731, 3730, 3728, 0, 0},
};
constexpr Row kPatternLoss{3751, "Pattern Loss", 3749, 3750, 3752, 0, 0};
// RefreshAlarms addresses these by literal index: 0 is PLCP RAI and 1 is LCD.
constexpr Row kAlarmRows[2] = {
    {3755, "PLCP RAI (Yellow)", 3753, 3754, 3756, 0, 0},
    {3759, "LCD", 3757, 3758, 3760, 0, 0},
};
struct Loopback {
    int label;
    const char* name;
    int count;
};
// The order matters twice: the layout puts the first two counts in the left column and the last
// two in the right one, and RefreshAlarms writes the four counts by index.
constexpr Loopback kLoopbacks[4] = {
    {3761, "End-to-End VP-LB", 3767},
    {3762, "End-to-End VC-LB", 3765},
    {3763, "Segment VP-LB", 3768},
    {3764, "Segment VC-LB", 3766},
};

struct ComboItems {
    int id;
    std::initializer_list<const char*> items;
};
// The position of a text in its list is the value stored in m_config, so inserting or reordering
// entries changes what is sent and how a stored value is shown. The three rate types also index
// errorRate. The two channel lists and the error amounts are filled elsewhere.
const ComboItems kItems[] = {
    {T::IDC_ERROR_TYPE,
     {"Payload Bit", "HEC Correctable", "HEC No-Correctable", "PLCP BIP", "PLCP Framing A1A2",
      "PLCP Framing POI", "PLCP FEBE"}},
    {T::IDC_RATE_TYPE, {"Payload Bit", "HEC Correctable", "HEC No-Correctable"}},
    {T::IDC_ALARM_KIND,
     {"PLCP RAI", "Segment VP-AIS", "End-to-End  VP-AIS", "Segment VC-AIS", "End-to-End  VC-AIS",
      "Segment VP-RDI", "End-to-End  VP-RDI", "Segment VC-RDI", "End-to-End  VC-RDI", "LCD"}},
    {T::IDC_LOOPBACK_KIND,
     {"End-to-End VP-LB", "End-to-End VC-LB", "Segment VP-LB", "Segment VC-LB"}},
};

// Places one row's controls at fixed offsets after the label. With x = 2 and a label width of 80,
// the history indicator is at 84, the current one at 96, the seconds at 108, the count at 146 and
// the rate at 188.
void AddRow(std::vector<ui::ControlTemplate>& c, const Row& row, int x, int y, int labelWidth) {
    using namespace atm;
    c.push_back(Label(row.label, row.name, x, y + 1, labelWidth));
    c.push_back(Latch(row.history, "", x + labelWidth + 2, y, 10, 10));
    c.push_back(Latch(row.current, "", x + labelWidth + 14, y, 10, 10));
    c.push_back(Text(row.seconds, x + labelWidth + 26, y, 36, 10));
    if (row.count != 0) {
        c.push_back(Text(row.count, x + labelWidth + 64, y, 40, 10));
        c.push_back(Text(row.rate, x + labelWidth + 106, y, 40, 10));
    }
}

// Captions are taken in the fixed order of names, so three ids give H, C and Seconds and five give
// the full set. More than five would read past the arrays. The offsets must match those in AddRow,
// or the headings no longer stand over their columns.
void AddCaptions(std::vector<ui::ControlTemplate>& c, int x, int y, int labelWidth,
                 std::initializer_list<int> ids) {
    using namespace atm;
    const char* names[] = {"H", "C", "Seconds", "Count", "Rate"};
    const int offsets[] = {2, 14, 26, 64, 106};
    const int widths[] = {10, 10, 36, 40, 40};
    int i = 0;
    for (int id : ids) {
        c.push_back(Label(id, names[i], x + labelWidth + offsets[i], y, widths[i]));
        ++i;
    }
}

const ui::DialogTemplate& Template() {
    // Built on first use and kept for the life of the program, because callers receive a reference
    // into it.
    static const atm::BuiltTemplate built = [] {
        using namespace atm;
        atm::BuiltTemplate t;
        auto& c = t.controls;
        c.push_back(Label(2567, "VPI.VCI Errors", 2, 2, 80));
        AddCaptions(c, 2, 14, 80, {1216, 1213, 2568, 2569, 2570});
        for (int i = 0; i < 5; ++i) {
            AddRow(c, kChannelRows[i], 2, 26 + i * 12, 80);
        }
        c.push_back(Label(2571, "Errors", 2, 88, 80));
        AddCaptions(c, 2, 100, 80, {1217, 1214, 2572, 2573, 2574});
        for (int i = 0; i < 4; ++i) {
            AddRow(c, kPhysicalRows[i], 2, 112 + i * 12, 80);
        }
        c.push_back(Label(2579, "OAM Alarms", 2, 162, 80));
        c.push_back(Label(3703, "End-to-End", 2, 174, 50));
        AddCaptions(c, 2, 174, 50, {2564, 2565, 2566});
        c.push_back(Label(2575, "Segment", 148, 174, 50));
        AddCaptions(c, 148, 174, 50, {2578, 2577, 2576});
        // The two OAM groups share their row heights. The left seconds text starts at 2 + 50 + 26
        // = 78 and is 36 wide, so it ends at 114, clear of the right group at 148.
        for (int i = 0; i < 5; ++i) {
            AddRow(c, kEndToEndRows[i], 2, 186 + i * 12, 50);
            AddRow(c, kSegmentRows[i], 148, 186 + i * 12, 50);
        }
        c.push_back(Label(3744, "VPI.VCI Alarms", 2, 248, 60));
        AddCaptions(c, 2, 248, 60, {2582, 2581, 2580});
        AddRow(c, kPatternLoss, 2, 260, 60);
        c.push_back(Label(2583, "Alarms", 148, 248, 80));
        for (int i = 0; i < 2; ++i) {
            AddRow(c, kAlarmRows[i], 148, 260 + i * 12, 80);
        }
        c.push_back(Label(3769, "RX Cell Loopback", 308, 202, 90));
        c.push_back(Label(2584, "Count", 400, 202, 44));
        c.push_back(Label(2585, "Count", 452, 202, 44));
        for (int i = 0; i < 4; ++i) {
            const int y = 214 + i * 11;
            c.push_back(Label(kLoopbacks[i].label, kLoopbacks[i].name, 308, y + 1, 90));
            // End-to-end counts (i = 0 and 1) go under the caption at 400, segment counts under
            // the one at 452.
            c.push_back(Text(kLoopbacks[i].count, i < 2 ? 400 : 452, y, 44, 10));
        }
        c.push_back(Label(3645, "Analyzed VCI.VPI", 308, 4, 100));
        c.push_back(Combo(T::IDC_ANALYZED, 410, 2, 100));
        c.push_back(Label(3647, "Alarm/Error Generation VCI.VPI", 308, 18, 100, 18));
        c.push_back(Combo(T::IDC_GENERATION, 410, 20, 100));
        c.push_back(Label(3770, "Manual Error Generation", 308, 42, 150));
        c.push_back(Label(3771, "Error Type:", 308, 56, 58));
        c.push_back(Combo(T::IDC_ERROR_TYPE, 370, 54, 140));
        c.push_back(Label(3773, "Amount of Consecutive Errors:", 308, 70, 100, 18));
        c.push_back(Combo(T::IDC_ERROR_AMOUNT, 410, 72, 46));
        c.push_back(Button(T::IDC_SEND_ERROR, "Send Error", 460, 72, 50));
        c.push_back(Label(3776, "Error Rate Generation", 308, 96, 150));
        c.push_back(Combo(T::IDC_RATE_TYPE, 308, 110, 100));
        // Written out in full because this static text needs the notify style: its click opens the
        // rate dialog through the STN_CLICKED mapping in the constructor.
        c.push_back({T::IDC_RATE,
                     ui::Ctl::Static,
                     "",
                     ui::style::kAlignCenter | ui::style::kSunken | ui::style::kStaticNotify,
                     false,
                     {412, 112, 60, 12}});
        c.push_back(Latch(T::IDC_RATE_ON, "On/Off ", 476, 110, 34));
        c.push_back(Label(3780, "Alarm Generation", 308, 132, 150));
        c.push_back(Combo(T::IDC_ALARM_KIND, 308, 146, 140));
        c.push_back(Latch(T::IDC_ALARM_ON, "On/Off ", 476, 146, 34));
        c.push_back(Label(2544, "TX Cell Loopback", 308, 168, 150));
        c.push_back(Combo(T::IDC_LOOPBACK_KIND, 308, 182, 140));
        c.push_back(Latch(T::IDC_LOOPBACK_ON, "On/Off ", 476, 182, 34));
        c.push_back(Label(3786, "Test Timer", 308, 264, 50));
        c.push_back(Text(T::IDC_TIMER, 360, 263, 80, 12));
        c.push_back(Latch(T::IDC_START_STOP, "Start/Stop", 308, 282, 60, 16));
        c.push_back(Button(T::IDC_RESET, "Reset", 378, 282, 60, 16));
        c.push_back(Button(T::IDC_HISTORY_RESET, "Hist R", 448, 282, 60, 16));
        t.dialog = {T::IDD, 514, 307, t.controls, ui::DlgKind::Child, 0, ""};
        return t;
    }();
    return built.dialog;
}

// Every indicator of the page, the driven and the merely enabled ones.
std::vector<int> Indicators() {
    std::vector<int> ids;
    auto add = [&ids](const Row& row) {
        ids.push_back(row.history);
        ids.push_back(row.current);
    };
    for (const Row& row : kChannelRows) {
        add(row);
    }
    for (const Row& row : kPhysicalRows) {
        add(row);
    }
    for (const Row& row : kEndToEndRows) {
        add(row);
    }
    for (const Row& row : kSegmentRows) {
        add(row);
    }
    add(kPatternLoss);
    for (const Row& row : kAlarmRows) {
        add(row);
    }
    return ids;
}

// Every result text of the page.
std::vector<int> ResultTexts() {
    std::vector<int> ids;
    auto add = [&ids](const Row& row) {
        for (int id : {row.seconds, row.count, row.rate}) {
            if (id != 0) {
                ids.push_back(id);
            }
        }
    };
    for (const Row& row : kChannelRows) {
        add(row);
    }
    for (const Row& row : kPhysicalRows) {
        add(row);
    }
    for (const Row& row : kEndToEndRows) {
        add(row);
    }
    for (const Row& row : kSegmentRows) {
        add(row);
    }
    add(kPatternLoss);
    for (const Row& row : kAlarmRows) {
        add(row);
    }
    for (const Loopback& loopback : kLoopbacks) {
        ids.push_back(loopback.count);
    }
    return ids;
}

// Record counters are unsigned but are handed to the formatter as signed 32-bit values; those up
// to 2147483647 pass unchanged.
std::string Count(DWORD value) {
    return atm::FormatCount(static_cast<std::int32_t>(value));
}

} // namespace tab_atm_alarm_analysis

CTabATMAlarmAnalysis::CTabATMAlarmAnalysis(CTabATMMain& owner, CUpdateDataStruct* data)
    : AtmTabBase(tab_atm_alarm_analysis::Template(), owner, data, IDC_START_STOP),
      m_config(std::make_unique<ATM_CONFIG>()), m_view(std::make_unique<ATM_RX_VIEW>()),
      m_analysis(std::make_unique<ATM_ALARM_ANALYSIS>()) {
    MapCommand(IDC_ANALYZED, CBN_SELCHANGE, [this] {
        // Cleared before Store, because the announcement of the change may lead straight back to
        // OnATMConfigChanged. That refresh is then skipped and sets the flag again.
        m_acceptConfig = false;
        m_config->analysedChannel = static_cast<WORD>(Selection(IDC_ANALYZED));
        Store(2);
    });
    MapCommand(IDC_GENERATION, CBN_SELCHANGE, [this] {
        m_acceptConfig = false;
        m_config->generationChannel = static_cast<WORD>(Selection(IDC_GENERATION));
        Store(1);
    });
    MapCommand(IDC_RATE, STN_CLICKED, [this] { OnErrorRateClicked(); });
    MapClick(IDC_SEND_ERROR, [this] {
        m_config->errorType = static_cast<BYTE>(Selection(IDC_ERROR_TYPE));
        // The amount is stored as a list index, not as the number shown: choosing "5" stores 4.
        // OnATMConfigChanged selects by the same index, so both sides have to agree.
        m_config->errorAmount = static_cast<BYTE>(Selection(IDC_ERROR_AMOUNT));
        m_config->sendError = 1;
        Store(0x380);
    });
    MapClick(IDC_RATE_ON, [this] { OnRateOnOff(); });
    MapClick(IDC_ALARM_ON, [this] {
        m_config->alarmKind = static_cast<BYTE>(Selection(IDC_ALARM_KIND));
        // The click handler stores the latch's state together with the selected kind, so a kind
        // chosen while the latch is on is sent with the next click, not on selection.
        m_config->alarmOn = Latched(IDC_ALARM_ON) ? 1 : 0;
        Store(0x6000);
    });
    MapClick(IDC_LOOPBACK_ON, [this] {
        m_config->loopbackKind = static_cast<BYTE>(Selection(IDC_LOOPBACK_KIND));
        m_config->loopbackOn = Latched(IDC_LOOPBACK_ON) ? 1 : 0;
        Store(0x18000);
    });
    MapClick(IDC_START_STOP, [this] { StoreRunningFlag(IDC_START_STOP); });
    // Asks the data object to reset its results and leaves the page's texts alone; they change
    // with the next refresh.
    MapClick(IDC_RESET, [this] {
        if (m_pUDS != nullptr) {
            m_pUDS->ResetATMResults();
        }
    });
    MapClick(IDC_HISTORY_RESET, [this] {
        if (m_pUDS != nullptr) {
            m_pUDS->ResetATMHistory();
        }
    });
    // The window is created after all handlers are mapped, and placed once it exists.
    Create(&owner);
    PlaceUnderStrip();
}

CTabATMAlarmAnalysis::~CTabATMAlarmAnalysis() {
    DestroyWindow();
}

BOOL CTabATMAlarmAnalysis::OnInitDialog() {
    CDialog::OnInitDialog();
    // While m_shown is false the refresh methods return early, so the page is first filled by
    // OnShowWindow.
    m_shown = false;
    m_acceptConfig = true;
    for (const auto& items : tab_atm_alarm_analysis::kItems) {
        atm::AddItems(*this, items.id, items.items);
    }
    ApplyStyle(tab_atm_alarm_analysis::kCombos);
    Control<CStatic>(IDC_RATE).SetFont(ui::MakeFont("Tahoma", -11, true));
    // Neither UNI nor NNI: the first configuration refresh rebuilds both stream lists.
    m_config->cellFormat = 0xFF;
    // Room for the two digits of the largest amount, 50, and the terminating zero, with one byte
    // to spare.
    char amount[4];
    for (int i = 1; i <= 50; ++i) {
        std::snprintf(amount, sizeof amount, "%d", i);
        Control<CComboBox>(IDC_ERROR_AMOUNT).AddString(amount);
    }
    ReadTestCase();
    m_bound = ApplyBindingRule();
    // Without a test to bind to, the page is disabled as a whole and emptied. Otherwise it is made
    // usable now, but its values still wait for the first show.
    if (m_bound == -1) {
        m_unbound = true;
        EnableWindow(FALSE);
        ClearPage();
    } else {
        m_unbound = false;
        EnableIndicators(true);
        SetButtonEnabled(IDC_START_STOP, true);
    }
    return TRUE;
}

// The rate and timer texts live in members and reach the screen only through UpdateData(FALSE).
// Code that changes either member needs that call afterwards; the other results are written
// directly.
void CTabATMAlarmAnalysis::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_RATE, m_rateText);
    DDX_Text(pDX, IDC_TIMER, m_timerText);
}

// Returns -1 when nothing is selected, as after ClearPage. A cast to BYTE turns that into 255, so
// a caller that uses the result as an index must check it first.
int CTabATMAlarmAnalysis::Selection(int comboId) {
    return Control<CComboBox>(comboId).GetCurSel();
}

// Sends the whole local copy, with changeCode naming the change for the receiver. Without a data
// object only the local copy is altered.
void CTabATMAlarmAnalysis::Store(DWORD changeCode) {
    m_config->changeCode = changeCode;
    if (m_pUDS != nullptr) {
        m_pUDS->SetATMConfig(*m_config);
        // Told after SetATMConfig, so that pages which react to item 113 by reading the
        // configuration get the new values.
        atm::TellStored(m_pUDS, 113);
    }
}

void CTabATMAlarmAnalysis::EnableIndicators(bool enable) {
    for (int id : tab_atm_alarm_analysis::Indicators()) {
        SetButtonEnabled(id, enable);
    }
}

// Drops the selections but keeps the list entries, so a later refresh only has to select again.
// The indicators are disabled as well.
void CTabATMAlarmAnalysis::ClearPage() {
    for (int id : tab_atm_alarm_analysis::kCombos) {
        Control<CComboBox>(id).SetCurSel(-1);
    }
    for (int id : tab_atm_alarm_analysis::ResultTexts()) {
        SetDlgItemText(id, "");
    }
    // The error-rate text is no result: it keeps the rate last shown.
    m_timerText.clear();
    EnableIndicators(false);
    // Pushes the emptied timer text, along with the unchanged rate text, to the controls.
    UpdateData(FALSE);
}

void CTabATMAlarmAnalysis::OnBound() {
    EnableIndicators(true);
    SetButtonEnabled(IDC_START_STOP, true);
}

void CTabATMAlarmAnalysis::OnTestGone() {
    ClearPage();
}

void CTabATMAlarmAnalysis::OnNewlyBound() {
    OnBound();
    // Returns without reading anything if the page is hidden; OnShowWindow then loads the
    // configuration later.
    OnATMConfigChanged();
}

void CTabATMAlarmAnalysis::OnShowWindow(BOOL show) {
    if (!ShowAndFollow(show)) {
        return;
    }
    // The configuration comes first because both channel lists are formatted with its cell format
    // and select its channels. It also sets the rate text, which the UpdateData call in
    // RefreshAlarms then displays.
    OnATMConfigChanged();
    RefreshAlarms();
    RefreshChannelAlarms();
    OnCellStreamConfigChanged();
}

// Also the place where m_view is read, which RefreshAlarms relies on for its own values. Without a
// data object the list is built from the view last held. ResetContent loses the selection, so it
// is restored from m_config.
void CTabATMAlarmAnalysis::RefillAnalyzedChannelList() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMRxView(*m_view);
    }
    auto& combo = Control<CComboBox>(IDC_ANALYZED);
    combo.ResetContent();
    for (int s = 0; s < atm::kStreamCount; ++s) {
        combo.AddString(atm::VpiVciText(m_view->cellHeader[s], m_config->cellFormat));
    }
    combo.SetCurSel(m_config->analysedChannel);
}

void CTabATMAlarmAnalysis::RefillGenerationChannelList() {
    auto& combo = Control<CComboBox>(IDC_GENERATION);
    combo.ResetContent();
    for (int s = 0; s < atm::kStreamCount; ++s) {
        ATM_CELL_STREAM_CONFIG entry{};
        // The index tells the data object which stream to fill in. The entry is fresh for each
        // stream, so without a data object the label is made from a zero header instead of the
        // previous stream's.
        entry.streamIndex = static_cast<WORD>(s);
        if (m_pUDS != nullptr) {
            m_pUDS->GetATMCellStreamConfig(entry);
        }
        combo.AddString(atm::VpiVciText(entry.cellHeader, m_config->cellFormat));
    }
    combo.SetCurSel(m_config->generationChannel);
}

void CTabATMAlarmAnalysis::OnATMConfigChanged() {
    if (!m_shown || !m_acceptConfig || m_unbound) {
        // The refresh that follows the page's own channel choice is skipped once.
        m_acceptConfig = true;
        return;
    }
    // Kept before GetATMConfig overwrites it. The list labels depend on the cell format, so they
    // are rebuilt only when it differs; otherwise changing the selection is enough.
    const BYTE oldFormat = m_config->cellFormat;
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMConfig(*m_config);
    }
    if (m_config->cellFormat != oldFormat) {
        RefillAnalyzedChannelList();
        RefillGenerationChannelList();
    }
    Control<CComboBox>(IDC_ANALYZED).SetCurSel(m_config->analysedChannel);
    Control<CComboBox>(IDC_GENERATION).SetCurSel(m_config->generationChannel);
    Control<CComboBox>(IDC_ERROR_TYPE).SetCurSel(m_config->errorType);
    Control<CComboBox>(IDC_ERROR_AMOUNT).SetCurSel(m_config->errorAmount);
    Control<CComboBox>(IDC_RATE_TYPE).SetCurSel(m_config->errorRateType);
    SetLatched(IDC_RATE_ON, m_config->errorRateOn != 0);
    // The type indexes the three rates: one outside them is never used as an index.
    if (m_config->errorRateType <= 2) {
        // Replaces the rate being edited with the stored one for this type: type 1 loads
        // errorRate[1]. For a type above 2 the page keeps the rate and text it had.
        m_rate = atm::UnpackErrorRate(m_config->errorRate[m_config->errorRateType]);
        m_rateText = atm::ErrorRateText(m_rate);
    }
    Control<CComboBox>(IDC_ALARM_KIND).SetCurSel(m_config->alarmKind);
    SetLatched(IDC_ALARM_ON, m_config->alarmOn != 0);
    Control<CComboBox>(IDC_LOOPBACK_KIND).SetCurSel(m_config->loopbackKind);
    SetLatched(IDC_LOOPBACK_ON, m_config->loopbackOn != 0);
}

void CTabATMAlarmAnalysis::OnCellStreamConfigChanged() {
    if (!m_shown || m_unbound) {
        return;
    }
    if (m_pUDS != nullptr) {
        // The refill takes the cell format and the selected channel from m_config, so the copy is
        // brought up to date first.
        m_pUDS->GetATMConfig(*m_config);
    }
    RefillGenerationChannelList();
}

void CTabATMAlarmAnalysis::RefreshAlarms() {
    if (!m_shown || m_unbound) {
        return;
    }
    using namespace tab_atm_alarm_analysis;
    // Must run before the values below are used, since it reads the receive view into m_view. It
    // also renews the channel labels, as the received cell headers may have changed.
    RefillAnalyzedChannelList();
    const ATM_RX_VIEW& v = *m_view;
    const BYTE history[4] = {v.ocdHistory, v.plcpFramingHistory, v.plcpBipHistory,
                             v.plcpFebeHistory};
    const BYTE current[4] = {v.ocdCurrent, v.plcpFramingCurrent, v.plcpBipCurrent,
                             v.plcpFebeCurrent};
    const DWORD seconds[4] = {v.ocdSeconds, v.plcpFramingSeconds, v.plcpBipSeconds,
                              v.plcpFebeSeconds};
    const DWORD counts[4] = {v.ocdCount, v.plcpFramingCount, v.plcpBipCount, v.plcpFebeCount};
    // Index i means the same row in kPhysicalRows and in all the arrays above.
    for (int i = 0; i < 4; ++i) {
        const Row& row = kPhysicalRows[i];
        SetLatched(row.history, history[i] != 0);
        SetLatched(row.current, current[i] != 0);
        SetDlgItemText(row.seconds, Count(seconds[i]));
        SetDlgItemText(row.count, Count(counts[i]));
        SetDlgItemText(row.rate, atm::FormatErrorRate(0.0));
    }
    SetDlgItemText(kAlarmRows[0].seconds, "0");
    SetDlgItemText(kAlarmRows[1].seconds, "0");
    SetLatched(kAlarmRows[0].history, v.plcpRaiHistory != 0);
    SetLatched(kAlarmRows[0].current, v.plcpRaiCurrent != 0);
    SetLatched(kAlarmRows[1].history, v.lcdHistory != 0);
    SetLatched(kAlarmRows[1].current, v.lcdCurrent != 0);
    SetDlgItemText(kLoopbacks[0].count, Count(v.loopbackEndToEndVp));
    SetDlgItemText(kLoopbacks[1].count, Count(v.loopbackEndToEndVc));
    SetDlgItemText(kLoopbacks[2].count, Count(v.loopbackSegmentVp));
    SetDlgItemText(kLoopbacks[3].count, Count(v.loopbackSegmentVc));
    UpdateData(FALSE);
}

void CTabATMAlarmAnalysis::RefreshChannelAlarms() {
    if (!m_shown || m_unbound) {
        return;
    }
    using namespace tab_atm_alarm_analysis;
    if (m_pUDS != nullptr) {
        m_pUDS->GetATMAlarmAnalysis(*m_analysis);
    }
    const ATM_ALARM_ANALYSIS& a = *m_analysis;
    // The array orders follow kEndToEndRows and kSegmentRows. For the OAM rows this method writes
    // the seconds and leaves the indicators untouched.
    const DWORD endToEnd[5] = {a.endToEndVcLocSeconds, a.endToEndVpAisSeconds,
                               a.endToEndVpRdiSeconds, a.endToEndVcAisSeconds,
                               a.endToEndVcRdiSeconds};
    const DWORD segment[5] = {a.segmentVpLocSeconds, a.segmentVpAisSeconds, a.segmentVpRdiSeconds,
                              a.segmentVcAisSeconds, a.segmentVcRdiSeconds};
    for (int i = 0; i < 5; ++i) {
        SetDlgItemText(kEndToEndRows[i].seconds, Count(endToEnd[i]));
        SetDlgItemText(kSegmentRows[i].seconds, Count(segment[i]));
    }
    const DWORD seconds[5] = {a.hecSeconds, a.hecCorrectableSeconds, a.hecUncorrectableSeconds,
                              a.payloadBitSeconds, a.scnrSeconds};
    const DWORD counts[5] = {a.hecCount, a.hecCorrectableCount, a.hecUncorrectableCount,
                             a.payloadBitCount, a.scnrCount};
    for (int i = 0; i < 5; ++i) {
        SetDlgItemText(kChannelRows[i].seconds, Count(seconds[i]));
        SetDlgItemText(kChannelRows[i].count, Count(counts[i]));
        SetDlgItemText(kChannelRows[i].rate, i < 4 ? "0" : atm::FormatErrorRate(0.0));
    }
    SetDlgItemText(kPatternLoss.seconds, "0");
    UpdateData(FALSE);
}

// Stores the switch, the type and the edited rate together, both when turning on and when turning
// off. The rate goes to the type now selected: if the copy held type 0 and the list shows type 2,
// errorRate[2] is written and errorRate[0] stays as it was.
void CTabATMAlarmAnalysis::OnRateOnOff() {
    m_config->errorRateOn = Latched(IDC_RATE_ON) ? 1 : 0;
    const int selection = Selection(IDC_RATE_TYPE);
    // After a clear the combo has no selection: the copy's type stays; a type outside the three
    // rates is never used as an index.
    if (selection >= 0 && selection <= 2) {
        m_config->errorRateType = static_cast<BYTE>(selection);
    }
    if (m_config->errorRateType <= 2) {
        m_config->errorRate[m_config->errorRateType] = atm::PackErrorRate(m_rate);
    }
    Store(0x1C00);
}

void CTabATMAlarmAnalysis::OnErrorRateClicked() {
    // The dialog edits unsigned values through pointers while m_rate holds ints, so the parts pass
    // through locals. They are copied back however the dialog was closed, since the result of
    // DoModal is not looked at.
    unsigned digit = static_cast<unsigned>(m_rate.digit);
    unsigned tenths = static_cast<unsigned>(m_rate.tenths);
    unsigned exponent = static_cast<unsigned>(m_rate.exponent);
    CChangeRateDlg dialog(this, &digit, &tenths, &exponent, nullptr);
    dialog.DoModal();
    m_rate.digit = static_cast<int>(digit);
    m_rate.tenths = static_cast<int>(tenths);
    m_rate.exponent = static_cast<int>(exponent);
    m_rateText = atm::ErrorRateText(m_rate);
    // While generation is on, a new rate is sent at once, for the type in m_config and not the one
    // shown in the list. While it is off, the rate stays in m_rate until OnRateOnOff stores it.
    if (m_config->errorRateOn != 0 && m_config->errorRateType <= 2) {
        m_config->errorRate[m_config->errorRateType] = atm::PackErrorRate(m_rate);
        Store(0x1000);
    }
    UpdateData(FALSE);
}
