#include "src/panels/measure/RoundTripDelayDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/text/MeasurementTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TestDiagramTexts.h"
#include "src/text/TextTable.h"

#include <cstdio>
#include <string>

namespace round_trip_delay_dlg {

using namespace round_trip_delay;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kRightLabel = 220;
constexpr int kRightValue = 314;
constexpr int kUnit = 388;

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::Static, text, 0, false, {x, y + 1, cx, 10}};
}
constexpr ControlTemplate Value(int id, const char* text, int y) {
    return {id,    Ctl::Static,
            text,  ui::style::kAlignRight | ui::style::kSunken,
            false, {kRightValue, y, 70, 12}};
}

// In dialog units; the panel fits the upper half (774 x 249 pixels).
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS1/E1  Round Trip Delay", 0, false, {4, 2, 240, 12}},
    {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {440, 2, 72, 12}},
    Label(IDC_ENABLE_LABEL, "Enable", 10, 24, 60),
    {IDC_ENABLE, Ctl::TvkButton, "On/Off", ui::style::kTvkToggle, false, {74, 22, 60, 14}},
    Label(IDC_TEST_MODE_LABEL, "Test Mode", 10, 44, 60),
    {IDC_TEST_MODE, Ctl::Combo, "", 0, false, {74, 44, 90, 12}},
    Label(IDC_START_STOP_LABEL, "Test", 10, 64, 60),
    {IDC_START_STOP, Ctl::TvkButton, "Start/Stop", ui::style::kTvkToggle, false, {74, 62, 60, 14}},
    {IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {74, 84, 60, 14}},
    Label(IDC_STATUS_LABEL, "Test Status/Result", kRightLabel, 22, 90),
    {IDC_STATUS, Ctl::Static, "Ready", ui::style::kSunken, false, {kRightValue, 22, 90, 12}},
    Label(IDC_LAST_LABEL, "Last", kRightLabel, 40, 90),
    Value(IDC_LAST, "", 40),
    Label(IDC_LAST_UNIT, "msecs", kUnit, 40, 30),
    Label(IDC_MIN_LABEL, "Min.", kRightLabel, 56, 90),
    Value(IDC_MIN, "", 56),
    Label(IDC_MIN_UNIT, "msecs", kUnit, 56, 30),
    Label(IDC_MAX_LABEL, "Max.", kRightLabel, 72, 90),
    Value(IDC_MAX, "", 72),
    Label(IDC_MAX_UNIT, "msecs", kUnit, 72, 30),
    Label(IDC_AVG_LABEL, "Avg.", kRightLabel, 88, 90),
    Value(IDC_AVG, "", 88),
    Label(IDC_AVG_UNIT, "msecs", kUnit, 88, 30),
    Label(IDC_COUNT_LABEL, "Measurements Count", kRightLabel, 104, 90),
    Value(IDC_COUNT, "", 104),
};
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// Row n of the help table has id base + n; the title's row gives the page's own id.
constexpr int kHelpControls[] = {
    IDC_TITLE,
    IDC_LAST,
    IDC_MIN,
    IDC_MAX,
    IDC_AVG,
    IDC_COUNT,
    IDC_TEST_MODE,
    IDC_ENABLE,
    IDC_START_STOP,
    IDC_RESET,
    IDC_PANEL_CONFIG,
    IDC_STATUS,
    IDC_LAST_LABEL,
    IDC_MIN_LABEL,
    IDC_MAX_LABEL,
    IDC_AVG_LABEL,
    IDC_COUNT_LABEL,
    IDC_ENABLE_LABEL,
    IDC_TEST_MODE_LABEL,
    IDC_STATUS_LABEL,
    IDC_START_STOP_LABEL,
    IDC_LAST_UNIT,
    IDC_MIN_UNIT,
    IDC_MAX_UNIT,
    IDC_AVG_UNIT,
};
constexpr DWORD kHelpDs1 = 0x8C000;
constexpr DWORD kHelpE1 = 0x8D000;

// The chosen column fills both columns of the table, so the base's wording choice cannot move it.
constexpr std::array<ui::HelpRow, std::size(kHelpControls)> HelpTable(DWORD base) {
    std::array<ui::HelpRow, std::size(kHelpControls)> rows{};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        rows[n] = {kHelpControls[n], base + static_cast<DWORD>(n), base + static_cast<DWORD>(n)};
    }
    return rows;
}
constexpr auto kHelpRowsDs1 = HelpTable(kHelpDs1);
constexpr auto kHelpRowsE1 = HelpTable(kHelpE1);

constexpr DWORD kResultsChannel[] = {201};

constexpr TextIdMaskEntry kModes[] = {{0, 1, 0}, {1, 2, 0}, {-1, 0, 0}};

constexpr DWORD kChangeEnable = 2;
constexpr DWORD kChangeStartStop = 4;
constexpr DWORD kChangeTestMode = 8;
constexpr DWORD kChangeReset = 16;

int HelpColumnOf(CUpdateDataStruct* data, int test) {
    return panels::CzvtPanelBase::OwnershipOf(data)[2] == test ? 2 : 1;
}

panels::PanelParams Params(int test, int helpColumn) {
    panels::PanelParams params;
    params.pageId = CzvtRoundTripDelayDlg::kFirstPanelId + (test == 1 ? 1 : 0);
    params.channels = kResultsChannel;
    params.recordItems = kResultsChannel;
    params.windowHelpId = IDD;
    params.help = helpColumn == 2 ? std::span<const ui::HelpRow>(kHelpRowsE1)
                                  : std::span<const ui::HelpRow>(kHelpRowsDs1);
    params.helpDefault = helpColumn == 2 ? kHelpE1 : kHelpDs1;
    params.helpDefaultSdh = params.helpDefault;
    params.helpShiftHalves = true;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

std::string Milliseconds(DWORD microseconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", microseconds * 0.001);
    return text;
}

// The controls of each state bit, with the caption that goes and comes with them.
struct StateControl {
    int control;
    int caption; // 0: none
};
constexpr StateControl kStateControls[] = {
    {0, 0},
    {IDC_ENABLE, IDC_ENABLE_LABEL},
    {IDC_START_STOP, IDC_START_STOP_LABEL},
    {IDC_TEST_MODE, IDC_TEST_MODE_LABEL},
    {IDC_RESET, 0},
};

} // namespace round_trip_delay_dlg

CzvtRoundTripDelayDlg::CzvtRoundTripDelayDlg(CWnd* host, CUpdateDataStruct* data, int test)
    : CzvtPanelBase(
          round_trip_delay_dlg::kTemplate, host, data,
          round_trip_delay_dlg::Params(test, round_trip_delay_dlg::HelpColumnOf(data, test))),
      m_helpColumn(round_trip_delay_dlg::HelpColumnOf(data, test)) {
    namespace ids = round_trip_delay;
    m_nTestIndex = test == 0 || test == 1 ? static_cast<BYTE>(test) : panels::kNoTest;
    MapClick(ids::IDC_ENABLE, [this] { OnEnableButton(); });
    MapClick(ids::IDC_START_STOP, [this] { OnStartStopButton(); });
    MapClick(ids::IDC_RESET, [this] { OnResetButton(); });
    MapCommand(ids::IDC_TEST_MODE, CBN_SELCHANGE, [this] { OnTestModeChanged(); });
    MapClick(ids::IDC_PANEL_CONFIG, [this] { OnPanelConfig(); });
    Create(host);
}

CzvtRoundTripDelayDlg::~CzvtRoundTripDelayDlg() {
    DestroyWindow();
}

BOOL CzvtRoundTripDelayDlg::OnInitDialog() {
    namespace ids = round_trip_delay;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    constexpr int kFontControls[] = {ids::IDC_TEST_MODE};
    ApplyPageFont(kFontControls);
    auto& mode = Control<CCustomComboBox>(ids::IDC_TEST_MODE);
    mode.SetItemHeight(-1, 16);
    mode.SetItemHeight(0, CCustomComboBox::kItemHeight);
    // Masks nobody sends, so the first refresh applies what the record holds.
    m_config.capabilityMask = 0xFFFFFFFF;
    m_config.capabilityMask2 = 0xFFFFFFFF;
    m_config.testModesOffered = 0xFFFFFFFF;
    m_states = {3, 3, 3, 3, 3};
    SetWindowContextHelpId(ids::IDD);
    SubscribeChannels();
    return TRUE;
}

void CzvtRoundTripDelayDlg::OnShowWindow(BOOL show) {
    SetSubscriptionsActive(show != FALSE);
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    RefreshResults();
    RefreshConfig();
}

void CzvtRoundTripDelayDlg::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == 201) {
        RefreshResults();
    } else if (itemId == kRoundTripDelayItem) {
        RefreshConfig();
    }
}

void CzvtRoundTripDelayDlg::ApplyCaptions() {
    namespace ids = round_trip_delay;
    const uds::ResourceOwnership owners = panels::CzvtPanelBase::OwnershipOf(m_pUDS);
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    const TextTable& rates = NamingTwin(g_strDs1E1Names, g_strDs1E1NamesSdh, sdh);
    std::string title;
    const int test = m_nTestIndex;
    if (owners[0] == test || owners[2] == test) {
        title = std::string(rates.Text(owners[0] == test ? 0 : 1)) + " " +
                g_strPanelTitles.Text(static_cast<std::size_t>(kFirstPanelId));
    }
    Control<CTvkStatic>(ids::IDC_TITLE).SetCaption(title);
    const auto caption = [this](int id, std::size_t item) {
        SetDlgItemText(id, g_strRoundTripDelayCaptions.Text(item));
    };
    caption(ids::IDC_LAST_LABEL, 0);
    caption(ids::IDC_MIN_LABEL, 1);
    caption(ids::IDC_MAX_LABEL, 2);
    caption(ids::IDC_AVG_LABEL, 3);
    caption(ids::IDC_COUNT_LABEL, 4);
    caption(ids::IDC_ENABLE_LABEL, 5);
    caption(ids::IDC_TEST_MODE_LABEL, 6);
    caption(ids::IDC_STATUS_LABEL, 7);
    caption(ids::IDC_START_STOP_LABEL, 8);
    for (int id : {ids::IDC_LAST_UNIT, ids::IDC_MIN_UNIT, ids::IDC_MAX_UNIT, ids::IDC_AVG_UNIT}) {
        caption(id, 10);
    }
    Control<CTvkBttn>(ids::IDC_PANEL_CONFIG).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

void CzvtRoundTripDelayDlg::RefreshFromRecord() {
    RefreshResults();
}

void CzvtRoundTripDelayDlg::RefreshConfig() {
    namespace ids = round_trip_delay;
    if (!IsShown() || !HasTest() || m_pUDS == nullptr) {
        return;
    }
    ROUND_TRIP_DELAY_CONFIG read{};
    read.connectionId = m_nTestIndex;
    m_pUDS->GetRoundTripDelayConfig(read, 0);
    auto& mode = Control<CCustomComboBox>(ids::IDC_TEST_MODE);
    if (read.testModesOffered != m_config.testModesOffered) {
        mode.FillFromMaskedTable(round_trip_delay_dlg::kModes, g_strRoundTripDelayModes,
                                 std::uint64_t{read.testModesOffered});
    }
    if (read.capabilityMask != m_config.capabilityMask ||
        read.capabilityMask2 != m_config.capabilityMask2) {
        ApplyControlStates(read.capabilityMask, read.capabilityMask2);
    }
    m_config = read;
    if (m_states[1] == 3) {
        Control<CTvkBttn>(ids::IDC_ENABLE).SetValue(m_config.enabled != 0 ? 1 : 0);
    }
    if (m_states[2] == 3) {
        Control<CTvkBttn>(ids::IDC_START_STOP).SetValue(m_config.running != 0 ? 1 : 0);
    }
    // Item 0 when no entry carries the mode.
    mode.SelectByItemData(m_config.testMode);
}

void CzvtRoundTripDelayDlg::ApplyControlStates(DWORD firstMask, DWORD secondMask) {
    for (unsigned i = 1; i <= 4; ++i) {
        const int state = static_cast<int>(panels::ControlStateOf(firstMask, secondMask, i));
        m_states[i] = state;
        const round_trip_delay_dlg::StateControl& entry = round_trip_delay_dlg::kStateControls[i];
        const int show = state == 0 ? SW_HIDE : SW_SHOW;
        GetDlgItem(entry.control)->ShowWindow(show);
        if (entry.caption != 0) {
            GetDlgItem(entry.caption)->ShowWindow(show);
        }
        const bool usable = state == 3;
        GetDlgItem(entry.control)->EnableWindow(usable);
        if (auto* button = dynamic_cast<CTvkBttn*>(GetDlgItem(entry.control))) {
            button->Enable(usable);
        }
    }
}

void CzvtRoundTripDelayDlg::RefreshResults() {
    namespace ids = round_trip_delay;
    if (!IsShown() || !HasTest() || m_pUDS == nullptr) {
        return;
    }
    m_results.connectionId = m_nTestIndex;
    m_pUDS->GetRoundTripDelayAnalyzer(m_results, 0);
    if (m_results.testStatus <= 3) {
        SetDlgItemText(ids::IDC_STATUS, g_strRoundTripDelayStatus.Text(m_results.testStatus));
    }
    SetDlgItemText(ids::IDC_LAST, round_trip_delay_dlg::Milliseconds(m_results.lastUs));
    SetDlgItemText(ids::IDC_MIN, round_trip_delay_dlg::Milliseconds(m_results.smallestUs));
    SetDlgItemText(ids::IDC_MAX, round_trip_delay_dlg::Milliseconds(m_results.largestUs));
    SetDlgItemText(ids::IDC_AVG, round_trip_delay_dlg::Milliseconds(m_results.averageUs));
    SetDlgItemText(ids::IDC_COUNT, std::to_string(static_cast<int>(m_results.count)));
}

void CzvtRoundTripDelayDlg::SetDataControlsEnabled(bool enable) {
    // The panel is never locked by its own measurement.
    (void)enable;
}

BYTE CzvtRoundTripDelayDlg::SendConfig(DWORD changeWord) {
    BYTE status = 0;
    if (!HasTest() || m_pUDS == nullptr) {
        return status;
    }
    m_config.changeWord = changeWord;
    m_config.connectionId = m_nTestIndex;
    RunRequest([&] { status = m_pUDS->SetRoundTripDelayConfig(m_config); });
    return status;
}

void CzvtRoundTripDelayDlg::OnEnableButton() {
    auto& button = Control<CTvkBttn>(round_trip_delay::IDC_ENABLE);
    const bool pressed = button.GetValue() != 0;
    m_config.enabled = pressed ? 1 : 0;
    if (SendConfig(round_trip_delay_dlg::kChangeEnable) != 1) {
        button.SetValue(pressed ? 0 : 1);
    }
}

void CzvtRoundTripDelayDlg::OnStartStopButton() {
    auto& button = Control<CTvkBttn>(round_trip_delay::IDC_START_STOP);
    const bool pressed = button.GetValue() != 0;
    m_config.running = pressed ? 1 : 0;
    if (SendConfig(round_trip_delay_dlg::kChangeStartStop) != 1) {
        button.SetValue(pressed ? 0 : 1);
    }
}

void CzvtRoundTripDelayDlg::OnResetButton() {
    m_config.resetResults = 1;
    SendConfig(round_trip_delay_dlg::kChangeReset);
}

void CzvtRoundTripDelayDlg::OnTestModeChanged() {
    auto& mode = Control<CCustomComboBox>(round_trip_delay::IDC_TEST_MODE);
    const BYTE previous = m_config.testMode;
    const std::int32_t chosen = mode.GetSelectedItemData();
    if (chosen < 0) {
        return;
    }
    m_config.testMode = static_cast<BYTE>(chosen);
    if (SendConfig(round_trip_delay_dlg::kChangeTestMode) != 1) {
        m_config.testMode = previous;
        mode.SelectByItemData(previous);
    }
}

void CzvtRoundTripDelayDlg::OnPanelConfig() {
    if (HasTest()) {
        OpenPanelConfig();
    }
}
