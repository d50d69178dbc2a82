/*
 * Draws one port's disruption panel and keeps it in step with two target items. An event for item
 * m_channel - 1 rereads the configuration into m_config and redraws the switch and the criteria
 * list; an event for m_channel rereads the results and redraws the four read-only fields. User
 * input runs the other way: a click or a new selection changes m_config, sets its change word and
 * sends the whole record. The fields the user did not touch therefore go out as the last
 * RefreshConfig left them. Showing the panel runs captions, test case, both refreshes and the lock
 * in that order.
 */
#include "src/panels/measure/ApsMeasure.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/panels/measure/ApsMeasureResource.h"
#include "src/text/ErrorAnalysisTexts.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <cstdio>
#include <string>

namespace aps_measure_dlg {

using namespace aps_measure;
using ui::ControlTemplate;
using ui::Ctl;

// The 10-unit text sits one unit below y, which centres it on a 12-unit field in the same row: y
// 56 gives 57 to 67 inside 56 to 68.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::Static, text, 0, false, {x, y + 1, cx, 10}};
}
constexpr ControlTemplate Field(int id, int y) {
    return {id,    Ctl::Edit,       "", ui::style::kEditReadOnly | ui::style::kAlignRight,
            false, {150, y, 70, 12}};
}

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config", 0, false, {440, 2, 72, 12}},
    Label(IDC_GROUP, "Service disruption measurement", 4, 18, 200),
    Label(IDC_CRITERIA_LABEL, "Criteria", 10, 34, 60),
    {IDC_CRITERIA, Ctl::Combo, "", 0, false, {74, 34, 110, 12}},
    {IDC_ON_OFF, Ctl::TvkButton, "On/Off", ui::style::kTvkToggle, false, {196, 33, 60, 14}},
    Label(IDC_LAST_LABEL, "Last  disruption", 10, 56, 136),
    Field(IDC_LAST, 56),
    Label(IDC_LAST_UNIT, "msec", 224, 56, 30),
    Label(IDC_SHORTEST_LABEL, "Shortest disruption", 10, 72, 136),
    Field(IDC_SHORTEST, 72),
    Label(IDC_SHORTEST_UNIT, "msec", 224, 72, 30),
    Label(IDC_LONGEST_LABEL, "Longest disruption", 10, 88, 136),
    Field(IDC_LONGEST, 88),
    Label(IDC_LONGEST_UNIT, "msec", 224, 88, 30),
    Label(IDC_COUNT_LABEL, "Service disruption count", 10, 104, 136),
    Field(IDC_COUNT, 104),
    {IDC_RESET, Ctl::TvkButton, "Reset", 0, true, {10, 126, 50, 14}},
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// Puts the same id in both help columns, so the column in use makes no difference for these rows.
constexpr ui::HelpRow Help(int id, DWORD help) {
    return {id, help, help};
}
// A label, its value and its unit share one help id, such as 0x82004 for the three controls of the
// last disruption.
constexpr ui::HelpRow kHelp[] = {
    Help(IDC_TITLE, 0x82000),          Help(IDC_CRITERIA_LABEL, 0x82001),
    Help(IDC_CRITERIA, 0x82001),       Help(IDC_ON_OFF, 0x82002),
    Help(IDC_GROUP, 0x82003),          Help(IDC_LAST_LABEL, 0x82004),
    Help(IDC_LAST, 0x82004),           Help(IDC_LAST_UNIT, 0x82004),
    Help(IDC_SHORTEST_LABEL, 0x82005), Help(IDC_SHORTEST, 0x82005),
    Help(IDC_SHORTEST_UNIT, 0x82005),  Help(IDC_LONGEST_LABEL, 0x82006),
    Help(IDC_LONGEST, 0x82006),        Help(IDC_LONGEST_UNIT, 0x82006),
    Help(IDC_COUNT_LABEL, 0x82007),    Help(IDC_COUNT, 0x82007),
    Help(IDC_RESET, 0x8700A),          Help(IDC_PANEL_CONFIG, 0x8700C),
};

// The criteria in list order (code = text item = item data; mask bit = code - 1).
constexpr TextIdMaskEntry Criterion(std::int32_t code) {
    // Code 14 gives the mask 1 << 13 = 0x2000. Codes must start at 1, because code 0 would shift
    // by -1.
    return {code, 1u << (code - 1), 0};
}
// Codes 14 and 12 have changed places in the list. Each entry carries its own mask, so its
// position does not affect which criteria are offered.
constexpr TextIdMaskEntry kCriteria[] = {
    Criterion(1),  Criterion(2),  Criterion(3),  Criterion(4),  Criterion(5),
    Criterion(6),  Criterion(7),  Criterion(8),  Criterion(9),  Criterion(10),
    Criterion(11), Criterion(14), Criterion(13), Criterion(12), Criterion(15),
    Criterion(16), Criterion(17), Criterion(18), {-1, 0, 0},
};

// The constructor repeats 210 and 212 for m_channel, so a change here has to be made there too.
constexpr DWORD kChannelPort1[] = {210};
constexpr DWORD kChannelPort2[] = {212};

// Window help ids by the port's interface kind; 0 leaves the id.
DWORD WindowHelpIdOf(int kind) {
    switch (kind) {
    case 3:
        return 97015;
    case 5:
        return 97016;
    case 6:
        return 97017;
    case 7:
        return 97018;
    case 8:
        return 97019;
    case 9:
        return 97020;
    case 11:
        return 97021;
    case 12:
    case 20:
        return 97023;
    case 13:
        return 97025;
    case 14:
        return 97026;
    case 15:
        return 97027;
    default:
        // Also reached with kind -1, which ApplyCaptions passes for a panel without a test, and
        // for gaps such as 4 and 10.
        return 0;
    }
}

// Only this exact value gets the mark: 8191875 becomes ">8191.875", while 8191874 becomes
// "8191.874".
constexpr DWORD kMarkedDuration = 8191875;

// Converts to the milliseconds announced by the "msec" labels. Three decimals keep every
// microsecond: 50125 gives "50.125".
std::string Duration(DWORD microseconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%.3f", microseconds == kMarkedDuration ? ">" : "",
                  microseconds * 0.001);
    return text;
}

panels::PanelParams Params(int port) {
    panels::PanelParams params;
    params.pageId = CzvtAPSMeasure::kFirstPanelId + (port == 1 ? 1 : 0);
    // The spans point at namespace-scope arrays, so they stay valid after this function has
    // returned.
    params.channels =
        port == 1 ? std::span<const DWORD>(kChannelPort2) : std::span<const DWORD>(kChannelPort1);
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = 0x82000;
    params.helpDefaultSdh = 0x82000;
    params.helpShiftHalves = true;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

} // namespace aps_measure_dlg

CzvtAPSMeasure::CzvtAPSMeasure(CWnd* host, CUpdateDataStruct* data, int port)
    : CzvtPanelBase(aps_measure_dlg::kTemplate, host, data, aps_measure_dlg::Params(port)),
      m_channel(port == 1 ? 212 : 210) {
    namespace ids = aps_measure;
    // A port other than 0 or 1 leaves the panel without a test, and Send then returns without a
    // request.
    m_nTestIndex = port == 0 || port == 1 ? static_cast<BYTE>(port) : panels::kNoTest;
    MapClick(ids::IDC_ON_OFF, [this] { OnOnOff(); });
    MapCommand(ids::IDC_CRITERIA, CBN_SELCHANGE, [this] { OnCriterionChanged(); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Comes last, so that the test index and the handlers are in place by the time the window
    // exists.
    Create(host);
}

CzvtAPSMeasure::~CzvtAPSMeasure() {
    // Done here because virtual calls no longer reach this class's overrides once the base
    // destructor runs.
    DestroyWindow();
}

BOOL CzvtAPSMeasure::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    SetWindowContextHelpId(aps_measure::IDD);
    auto& combo = Control<CCustomComboBox>(aps_measure::IDC_CRITERIA);
    constexpr int kFontControls[] = {aps_measure::IDC_CRITERIA};
    ApplyPageFont(kFontControls);
    // Index -1 sets the height of the closed box, index 0 that of the rows in the open list.
    combo.SetItemHeight(-1, 16);
    combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    // The first test-case update is then always taken.
    SetCopyStartedFlag(255);
    m_config.criteriaOffered = 0;
    SubscribeChannels();
    return TRUE;
}

// Derives a state from both capability masks. RefreshConfig takes 0 as hidden, 1 as shown but
// disabled, 2 as disabled without updating from the stored value, and 3 as enabled.
int CzvtAPSMeasure::ControlStateOf(unsigned bit) const {
    // The first mask is the word at 19, the second the word at 15.
    return static_cast<int>(
        panels::ControlStateOf(m_config.capabilityMask2, m_config.capabilityMask, bit));
}

void CzvtAPSMeasure::OnShowWindow(BOOL show) {
    // The subscription follows the shown flag, whatever the lock.
    SetSubscriptionsActive(show != FALSE);
    // Stored before the calls below, so that whatever they ask about the shown state gets the new
    // answer.
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    UpdateTestCase();
    RefreshConfig();
    RefreshResults();
    // Has to follow RefreshConfig, which enables the switch by its capability state alone and
    // would undo a disabling done earlier.
    ApplyRoundTripDelayLock();
    // The lock does not touch the subscription.
    SetSubscriptionsActive(true);
}

// For port 0 item 209 announces a configuration and 210 results; for port 1 it is 211 and 212. The
// data pointer is not read, because the refreshes fetch their records from m_pUDS.
void CzvtAPSMeasure::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == m_channel - 1) {
        RefreshConfig();
    } else if (itemId == m_channel) {
        RefreshResults();
    } else if (itemId == kTestCaseItem) {
        UpdateTestCase();
    } else if (itemId == kRoundTripDelayItem) {
        ApplyRoundTripDelayLock();
        // States the subscription again from the shown flag, so that it does not depend on the
        // outcome of the lock.
        SetSubscriptionsActive(IsShown());
    }
    (void)data;
}

void CzvtAPSMeasure::ApplyCaptions() {
    uds::ResourceOwnership table{};
    // Without m_pUDS all slots stay -1, which leads to an empty rate name and an unchanged help
    // id.
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    const int kind = HasTest() ? table[static_cast<std::size_t>(uds::kSlotKind) + TestIndex()] : -1;
    if (const DWORD help = aps_measure_dlg::WindowHelpIdOf(kind); help != 0) {
        SetWindowContextHelpId(help);
    }
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const std::string name = kind >= 0 && kind <= 20
                                 ? NamingTwin(g_strRateNames, g_strRateNamesSdh, sdh)
                                       .Text(static_cast<std::size_t>(kind))
                                 : "";
    // Both ports use the title text of kFirstPanelId, so only the rate name in front can tell the
    // two titles apart.
    Control<CTvkStatic>(aps_measure::IDC_TITLE)
        .SetCaption(name + " " + g_strPanelTitles.Text(static_cast<std::size_t>(kFirstPanelId)));
}

void CzvtAPSMeasure::RefreshFromRecord() {
    RefreshConfig();
    RefreshResults();
}

void CzvtAPSMeasure::RefreshConfig() {
    namespace ids = aps_measure;
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetSDTConfigStruct(TestIndex(), m_config, 0);
    auto& combo = Control<CCustomComboBox>(ids::IDC_CRITERIA);
    // The list is filled before anything is selected, because the selection below searches the
    // entries by item data.
    combo.FillFromMaskedTable(
        aps_measure_dlg::kCriteria,
        NamingTwin(g_strApsTriggers, g_strApsTriggersSdh, m_pUDS->IsSdhNaming()),
        std::uint64_t{m_config.criteriaOffered});
    const int onOff = ControlStateOf(0);
    auto& button = Control<CTvkBttn>(ids::IDC_ON_OFF);
    button.ShowWindow(onOff == 0 ? SW_HIDE : SW_SHOW);
    button.EnableWindow(onOff == 3);
    button.Enable(onOff == 3);
    // In state 2 the button keeps the position it had, as the stored value is not to be shown.
    if (onOff != 2) {
        button.SetValue(m_config.on != 0 ? 1 : 0);
    }
    const int criterion = ControlStateOf(1);
    for (int id : {ids::IDC_CRITERIA, ids::IDC_CRITERIA_LABEL}) {
        GetDlgItem(id)->ShowWindow(criterion == 0 ? SW_HIDE : SW_SHOW);
    }
    GetDlgItem(ids::IDC_CRITERIA_LABEL)->EnableWindow(criterion == 3 ? TRUE : FALSE);
    // Only the disabling is explicit: in state 3 the list keeps the enabled state it has at this
    // point.
    if (criterion != 3) {
        combo.EnableWindow(FALSE);
    }
    if (criterion == 2) {
        combo.SetCurSel(-1);
    } else {
        combo.SelectByItemData(static_cast<std::int32_t>(m_config.criterion));
    }
}

void CzvtAPSMeasure::RefreshResults() {
    namespace ids = aps_measure;
    if (!CanRefresh() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetSDTStatsStruct(TestIndex(), m_results, 0);
    // Without valid results all four fields change to "n/a", the count included, so that no
    // earlier numbers stay on show.
    if (m_results.valid == 0) {
        for (int id : {ids::IDC_LAST, ids::IDC_SHORTEST, ids::IDC_LONGEST, ids::IDC_COUNT}) {
            SetDlgItemText(id, "n/a");
        }
        return;
    }
    SetDlgItemText(ids::IDC_LAST, aps_measure_dlg::Duration(m_results.lastUs));
    SetDlgItemText(ids::IDC_SHORTEST, aps_measure_dlg::Duration(m_results.shortestUs));
    SetDlgItemText(ids::IDC_LONGEST, aps_measure_dlg::Duration(m_results.longestUs));
    SetDlgItemText(ids::IDC_COUNT, std::to_string(static_cast<int>(m_results.count)));
}

// The panel configuration button is in neither list, so the lock leaves it as it is.
void CzvtAPSMeasure::SetDataControlsEnabled(bool enable) {
    namespace ids = aps_measure;
    for (int id :
         {ids::IDC_LAST, ids::IDC_SHORTEST, ids::IDC_LONGEST, ids::IDC_COUNT, ids::IDC_CRITERIA}) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : {ids::IDC_ON_OFF, ids::IDC_RESET}) {
        Control<CTvkBttn>(id).Enable(enable);
    }
}

void CzvtAPSMeasure::OnStartedFlagChanged(std::uint8_t started) {
    // RefreshConfig writes this enabled state as well, so the later of the two calls decides.
    GetDlgItem(aps_measure::IDC_ON_OFF)->EnableWindow(started != 0);
}

// Callers set changeWord before this call, 1 for the switch and 2 for the criterion, because the
// record goes out as a whole.
void CzvtAPSMeasure::Send() {
    if (!HasTest() || m_pUDS == nullptr) {
        return;
    }
    RunRequest([this] { m_pUDS->SetSDTConfig(TestIndex(), m_config); });
}

void CzvtAPSMeasure::OnOnOff() {
    m_config.on = Control<CTvkBttn>(aps_measure::IDC_ON_OFF).GetValue() != 0 ? 1 : 0;
    // The criterion travels with the switch; without a selection the copy's stays.
    const std::int32_t criterion =
        Control<CCustomComboBox>(aps_measure::IDC_CRITERIA).GetSelectedItemData();
    // The codes in kCriteria start at 1, so 0 is turned down together with the negative answer.
    if (criterion > 0) {
        m_config.criterion = static_cast<DWORD>(criterion);
    }
    m_config.changeWord = 1;
    Send();
}

void CzvtAPSMeasure::OnCriterionChanged() {
    const std::int32_t criterion =
        Control<CCustomComboBox>(aps_measure::IDC_CRITERIA).GetSelectedItemData();
    // A negative answer stands for no selection; m_config stays unchanged and nothing is sent.
    if (criterion < 0) {
        return;
    }
    m_config.criterion = static_cast<DWORD>(criterion);
    m_config.changeWord = 2;
    Send();
}
