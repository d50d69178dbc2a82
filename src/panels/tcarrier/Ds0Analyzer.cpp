#include "src/panels/tcarrier/Ds0Analyzer.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/common/PdhControls.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/text/Ds0Texts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <string>

namespace ds0_analyzer_page {

using namespace ds0_analyzer;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr int kM = 232;
constexpr int kR = 360;
constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS0 Analyzer", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    Label(IDC_ANALYZER_LABEL, "Pattern Analyzer", 2, 14, 120),
    {IDC_GRID_PLACE, Ctl::Static, "", 0, true, {2, 26, 222, 64}},
    {IDC_GRID, Ctl::OwnerDraw, "", 0, false, {2, 26, 222, 64}},
    FieldLabel(IDC_SET_ALL_LABEL, "Set All Pattern", 2, 96, 66),
    Button(IDC_ALL_ON, "On", 70, 96, 40),
    Button(IDC_ALL_OFF, "Off", 112, 96, 40),
    FieldLabel(IDC_SYNC_LABEL, "Sync. with Generator", 2, 112, 90),
    Button(IDC_SYNC, "Sync.", 94, 112, 58),
    Label(IDC_DROP_TITLE, "Dropped DS0 to Audio Out", kM, 14, 124),
    FieldLabel(IDC_DROP_LABEL, "Drop #", kM, 28, 46),
    Combo(IDC_DROP, kM + 48, 28, 36),
    FieldLabel(IDC_VOLUME_LABEL, "Volume", kM, 44, 46),
    {IDC_VOLUME, Ctl::Slider, "", 0, false, {kM + 48, 44, 76, 12}},
    FieldLabel(IDC_AUDIO_LABEL, "Audio Out", kM, 60, 46),
    Button(IDC_AUDIO_ON, "On/Off", kM + 48, 60, 40, kToggle),
    Label(IDC_SELECTED_TITLE, "Selected DS0", kR, 14, 140),
    FieldLabel(IDC_PATTERN_LABEL, "Test Pattern", kR, 28, 54),
    Combo(IDC_PATTERN, kR + 56, 28, 92),
    Button(IDC_INVERT_RX, "Invert RX", kR, 44, 62, kToggle),
    Button(IDC_RECEIVE_LIVE, "Receive Live", kR + 66, 44, 66, kToggle),
    Label(IDC_H_LABEL, "H", kM + 58, 80, 10),
    Label(IDC_C_LABEL, "C", kM + 70, 80, 10),
    Label(IDC_SECONDS_LABEL, "Seconds", kM + 82, 80, 50),
    Label(IDC_COUNT_LABEL, "Count", kM + 134, 80, 50),
    Label(IDC_RATE_LABEL, "Rate", kM + 186, 80, 60),
    Label(IDC_BIT_ERROR_LABEL, "Bit Error", kM, 92, 56),
    Led(IDC_BIT_ERROR_H, kM + 58, 92),
    Led(IDC_BIT_ERROR_C, kM + 70, 92),
    Value(IDC_BIT_ERROR_SECONDS, kM + 82, 92, 50),
    Value(IDC_BIT_ERROR_COUNT, kM + 134, 92, 50),
    Value(IDC_BIT_ERROR_RATE, kM + 186, 92, 60),
    Label(IDC_LOSS_LABEL, "Pattern Loss", kM, 104, 56),
    Led(IDC_LOSS_H, kM + 58, 104),
    Led(IDC_LOSS_C, kM + 70, 104),
    Value(IDC_LOSS_SECONDS, kM + 82, 104, 50),
    Button(IDC_HISTORY_RESET, "Hist R", kM, 122, 54),
    Button(IDC_RESET, "Reset", kM + 58, 122, 54),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x4F000;
// Positions 14, 19 and 20 name controls the page does not show.
constexpr int kHelpControls[] = {2357, 2358, 2359, 2360, 2361, 2362, 2363, 2366,
                                 2364, 2365, 2353, 2387, 1124, 2381, 2368, 2369,
                                 2376, 2377, 2378, 2380, 2370, 4212, 2372, 2373};
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);
constexpr DWORD kChannels2[] = {2};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0Analyzer::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.channels = kChannels2;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

constexpr panels::GridState kStates[] = {{0xE7B899, 0}, {0xE08B46, 0}};
constexpr int kCombos[] = {IDC_DROP, IDC_PATTERN};
constexpr int kGatedWindows[] = {IDC_VOLUME, IDC_DROP, IDC_GRID};
constexpr int kGatedButtons[] = {IDC_AUDIO_ON, IDC_ALL_ON, IDC_ALL_OFF, IDC_SYNC, IDC_RECEIVE_LIVE};
constexpr int kGatedLabels[] = {
    IDC_BIT_ERROR_LABEL, IDC_LOSS_LABEL,    IDC_H_LABEL,       IDC_C_LABEL,    IDC_RATE_LABEL,
    IDC_AUDIO_LABEL,     IDC_VOLUME_LABEL,  IDC_DROP_LABEL,    IDC_DROP_TITLE, IDC_COUNT_LABEL,
    IDC_SECONDS_LABEL,   IDC_PATTERN_LABEL, IDC_SELECTED_TITLE};
constexpr int kValues[] = {IDC_BIT_ERROR_SECONDS, IDC_BIT_ERROR_COUNT, IDC_BIT_ERROR_RATE,
                           IDC_LOSS_SECONDS};
constexpr int kLockedWindows[] = {IDC_VOLUME, IDC_DROP, IDC_GRID, IDC_PATTERN};
constexpr int kLockedButtons[] = {IDC_AUDIO_ON, IDC_ALL_ON,       IDC_ALL_OFF,
                                  IDC_SYNC,     IDC_RECEIVE_LIVE, IDC_INVERT_RX};
// DS1_ANALYSER_CONFIG.
constexpr int kLossCurrent = 6;
constexpr int kBitErrorCurrent = 11;
constexpr int kLossHistory = 20;
constexpr int kBitErrorHistory = 25;
constexpr int kBitErrorCount = 36;
constexpr int kBitErrorSeconds = 56;
constexpr int kLossSeconds = 96;
constexpr int kBitErrorRate = 112;

} // namespace ds0_analyzer_page

namespace ds0_analyzer {

std::span<const panels::GridState> ChannelStates() {
    return ds0_analyzer_page::kStates;
}

} // namespace ds0_analyzer

CzvtDS0Analyzer::CzvtDS0Analyzer(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(ds0_analyzer_page::kTemplate, host, data, ds0_analyzer_page::Params()) {
    using namespace ds0_analyzer;
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapCommand(IDC_DROP, CBN_SELCHANGE, [this] { OnDrop(); });
    MapCommand(IDC_VOLUME, SLN_POSCHANGE, [this] { OnVolume(); });
    MapClick(IDC_AUDIO_ON, [this] { OnAudioOn(); });
    MapClick(IDC_ALL_ON, [this] { OnAll(1); });
    MapClick(IDC_ALL_OFF, [this] { OnAll(0); });
    MapClick(IDC_SYNC, [this] { OnSync(); });
    MapCommand(IDC_GRID, BN_CLICKED, [this] { OnGridClick(); });
    MapClick(IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS0Analyzer::~CzvtDS0Analyzer() {
    DestroyWindow();
}

CCustomFlexgrid& CzvtDS0Analyzer::Grid() {
    using namespace ds0_analyzer;
    return Control<CCustomFlexgrid>(IDC_GRID);
}

BOOL CzvtDS0Analyzer::OnInitDialog() {
    using namespace ds0_analyzer;
    using namespace ds0_analyzer_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    m_ds0Refresh = true;
    m_ds1Refresh = true;
    ReadTestAndWording();
    // The working copies start from the cache, so an action before the first refresh sends the
    // target's records.
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(m_ds1, 0);
        m_pUDS->GetDS0AnalyzerConfig(m_channels, 0);
        m_pUDS->GetDS1AnalyserConfig(m_results, 0);
    }
    m_ds1.manualInjection = 0;
    ApplyPageFont(kCombos);
    pdh_controls::StyleCombos(*this, kCombos);
    Control<CCustomComboBox>(IDC_PATTERN)
        .FillFromTextIds(pdh_controls::Terminated(ds1_generator::PatternCodes()).data(),
                         g_strDs1TestPatterns);
    auto& drop = Control<CCustomComboBox>(IDC_DROP);
    for (int c = 1; c <= kChannels; ++c) {
        drop.SetItemData(drop.AddString(std::to_string(c)), static_cast<std::uintptr_t>(c));
    }
    Control<CSliderCtrl>(IDC_VOLUME).SetRange(0, kVolumeMax);
    panels::CreateChannelGrid(*this, IDC_GRID_PLACE, IDC_GRID, 4, 6, 0, 1, kStates, g_strDs0OffOn);
    SubscribeChannels();
    const CTravik200App* app = AfxGetTravikApp();
    if (app != nullptr && app->IsBoardPresent(kAudioBoardType)) {
        GetDlgItem(IDC_VOLUME)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_VOLUME_LABEL)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CzvtDS0Analyzer::ApplyCaptions() {
    using namespace ds0_analyzer;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    const TextTable& ds0 = g_strDs0AnalyzerCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_DROP_TITLE, g_strDs0AudioOutCaptions.Text(IsSdh() ? 1 : 0));
    label(IDC_SELECTED_TITLE, g_strDs0SelectedChannelCaptions.Text(IsSdh() ? 1 : 0));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    label(IDC_SECONDS_LABEL, analyzer.Text(16));
    label(IDC_COUNT_LABEL, analyzer.Text(17));
    label(IDC_RATE_LABEL, analyzer.Text(18));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
    Control<CTvkBttn>(IDC_ALL_ON).SetCaption(g_strDs0OffOn.Text(1));
    Control<CTvkBttn>(IDC_ALL_OFF).SetCaption(g_strDs0OffOn.Text(0));
    label(IDC_DROP_LABEL, ds0.Text(0));
    label(IDC_VOLUME_LABEL, ds0.Text(1));
    label(IDC_AUDIO_LABEL, ds0.Text(2));
    label(IDC_ANALYZER_LABEL, ds0.Text(3));
    label(IDC_SET_ALL_LABEL, ds0.Text(4));
    label(IDC_SYNC_LABEL, ds0.Text(5));
    Control<CTvkBttn>(IDC_SYNC).SetCaption(ds0.Text(6));
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
}

bool CzvtDS0Analyzer::Running() const {
    using namespace ds0_analyzer;
    return panels::StartedFlag(TestCaseCopy(), TestIndex()) != 0;
}

void CzvtDS0Analyzer::OnShowWindow(BOOL show) {
    using namespace ds0_analyzer;
    SetSubscriptionsActive(show != 0);
    m_bShown = show ? 1 : 0;
    if (!show) {
        return;
    }
    SetFocus();
    UpdateCaptions();
    UpdateTestCase();
    DS1_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(record, 0);
    }
    RefreshPatternSettings(record);
    RefreshFromRecord();
    RefreshResults();
    ApplyRoundTripDelayLock();
}

void CzvtDS0Analyzer::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds0_analyzer;
    switch (itemId) {
    case 1: {
        DS1_GENERATOR_CONFIG record{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetDS1GeneratorConfig(record, 0);
        }
        RefreshPatternSettings(record);
        break;
    }
    case 2:
        RefreshResults();
        break;
    case 13:
        RefreshFromRecord();
        break;
    case kTestCaseItem:
    case kRoundTripDelayItem:
        CzvtPanelBase::OnTargetEvent(itemId, data);
        break;
    default:
        break;
    }
}

// The current LEDs follow a change of the test's run byte.
void CzvtDS0Analyzer::OnStartedFlagChanged(std::uint8_t started) {
    using namespace ds0_analyzer;
    const bool on = Fractional() && !Live() && started != 0;
    EnableControl(IDC_BIT_ERROR_C, on);
    EnableControl(IDC_LOSS_C, on);
}

void CzvtDS0Analyzer::ShowValues() {
    using namespace ds0_analyzer;
    using namespace ds0_analyzer_page;
    const auto* r = reinterpret_cast<const BYTE*>(&m_results);
    std::string text;
    CzvtHalfPageBase::FormatCount(pdh_controls::Int32At(r, kBitErrorCount), text);
    SetDlgItemText(IDC_BIT_ERROR_COUNT, text);
    CzvtHalfPageBase::FormatRate(pdh_controls::DoubleAt(r, kBitErrorRate), text);
    SetDlgItemText(IDC_BIT_ERROR_RATE, text);
    CzvtHalfPageBase::FormatCount(pdh_controls::Int32At(r, kBitErrorSeconds), text);
    SetDlgItemText(IDC_BIT_ERROR_SECONDS, text);
    CzvtHalfPageBase::FormatCount(pdh_controls::Int32At(r, kLossSeconds), text);
    SetDlgItemText(IDC_LOSS_SECONDS, text);
}

void CzvtDS0Analyzer::ShowNotApplicable() {
    using namespace ds0_analyzer;
    for (int id : ds0_analyzer_page::kValues) {
        SetDlgItemText(id, panels::kNotApplicable);
    }
}

void CzvtDS0Analyzer::RefreshResults() {
    using namespace ds0_analyzer;
    using namespace ds0_analyzer_page;
    if (!IsShown() || !HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetDS1AnalyserConfig(m_results, 0);
    if (!Fractional() || Live()) {
        return;
    }
    const auto* r = reinterpret_cast<const BYTE*>(&m_results);
    const auto latch = [this](int id, BYTE value) {
        Control<CTvkBttn>(id).SetValue(value != 0 ? 1 : 0);
    };
    latch(IDC_LOSS_C, r[kLossCurrent]);
    latch(IDC_BIT_ERROR_C, r[kBitErrorCurrent]);
    latch(IDC_LOSS_H, r[kLossHistory]);
    latch(IDC_BIT_ERROR_H, r[kBitErrorHistory]);
    ShowValues();
}

void CzvtDS0Analyzer::RefreshPatternSettings(const DS1_GENERATOR_CONFIG& record) {
    using namespace ds0_analyzer;
    if (!IsShown() || !m_ds1Refresh || !HasTest() || !IsPanelEnabled()) {
        m_ds1Refresh = true;
        return;
    }
    m_ds1 = record;
    m_ds1.manualInjection = 0;
    Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(m_ds1.testPattern);
    EnableControl(IDC_PATTERN, Fractional());
    ApplyFractionalMode();
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(m_ds1.setting8 != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(m_ds1.setting75 != 0 ? 1 : 0);
    ApplyReceiveLive();
}

void CzvtDS0Analyzer::ApplyFractionalMode() {
    using namespace ds0_analyzer;
    using namespace ds0_analyzer_page;
    if (!HasTest()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(m_ds1, 0);
        m_ds1.manualInjection = 0;
    }
    const bool gate = Fractional();
    for (int id : kGatedWindows) {
        EnableControl(id, gate);
    }
    for (int id : kGatedButtons) {
        EnableControl(id, gate);
    }
    for (int id : kGatedLabels) {
        EnableControl(id, gate, true);
    }
    const bool b = gate && !Live();
    EnableControl(IDC_BIT_ERROR_C, b && Running());
    EnableControl(IDC_LOSS_C, b && Running());
    EnableControl(IDC_BIT_ERROR_H, b);
    EnableControl(IDC_LOSS_H, b);
    EnableControl(IDC_INVERT_RX, b);
    for (int id : kValues) {
        EnableControl(id, b);
    }
    if (!gate) {
        ShowNotApplicable();
    }
}

void CzvtDS0Analyzer::ApplyReceiveLive() {
    using namespace ds0_analyzer;
    if (!Fractional() || !HasTest()) {
        return;
    }
    const bool a = !Live();
    EnableControl(IDC_BIT_ERROR_H, a);
    EnableControl(IDC_LOSS_H, a);
    EnableControl(IDC_INVERT_RX, a);
    for (int id : ds0_analyzer_page::kValues) {
        EnableControl(id, a);
    }
    EnableControl(IDC_BIT_ERROR_C, a && Running());
    EnableControl(IDC_LOSS_C, a && Running());
    if (a) {
        ShowValues();
    } else {
        ShowNotApplicable();
    }
}

void CzvtDS0Analyzer::ShowGrid() {
    using namespace ds0_analyzer;
    CCustomFlexgrid& grid = Grid();
    for (int c = 0; c < kChannels; ++c) {
        grid.SetCellState(c, m_channels.timeslots[static_cast<std::size_t>(c)]);
    }
    grid.Redraw();
}

void CzvtDS0Analyzer::RefreshFromRecord() {
    using namespace ds0_analyzer;
    if (!IsShown() || !m_ds0Refresh || !HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        m_ds0Refresh = true;
        return;
    }
    m_pUDS->GetDS0AnalyzerConfig(m_channels, 0);
    Control<CCustomComboBox>(IDC_DROP).SelectByItemData(m_channels.droppedChannel);
    Control<CTvkBttn>(IDC_AUDIO_ON).SetValue(m_channels.audioOn != 0 ? 1 : 0);
    Control<CSliderCtrl>(IDC_VOLUME).SetPos(m_channels.audioVolume);
    ShowGrid();
}

void CzvtDS0Analyzer::SetDataControlsEnabled(bool enable) {
    using namespace ds0_analyzer;
    using namespace ds0_analyzer_page;
    if (enable) {
        ApplyFractionalMode();
        ApplyReceiveLive();
        EnableControl(IDC_PATTERN, Fractional());
    } else {
        for (int id : kLockedWindows) {
            EnableControl(id, false);
        }
        for (int id : kValues) {
            EnableControl(id, false);
        }
        for (int id : kLockedButtons) {
            EnableControl(id, false);
        }
    }
    EnableControl(IDC_HISTORY_RESET, enable);
    EnableControl(IDC_RESET, enable);
}

void CzvtDS0Analyzer::SendChannels(std::uint32_t bits) {
    using namespace ds0_analyzer;
    if (m_pUDS == nullptr) {
        return;
    }
    m_ds0Refresh = false;
    m_channels.changedMask = bits;
    RunRequest([this] { m_pUDS->SetDS0AnalyzerConfig(m_channels); });
}

void CzvtDS0Analyzer::SendPattern(std::uint32_t bits) {
    using namespace ds0_analyzer;
    if (m_pUDS == nullptr) {
        return;
    }
    m_ds1Refresh = false;
    m_ds1.manualInjection = 0;
    m_ds1.changedMask = bits;
    RunRequest([this] { m_pUDS->SetDS1GeneratorConfig(m_ds1); });
}

void CzvtDS0Analyzer::OnPattern() {
    using namespace ds0_analyzer;
    const int pattern = Control<CCustomComboBox>(IDC_PATTERN).GetSelectedItemData();
    if (pattern < 0) {
        return;
    }
    m_ds1.testPattern = static_cast<BYTE>(pattern);
    SendPattern(kPatternBit);
}

void CzvtDS0Analyzer::OnInvertRx() {
    using namespace ds0_analyzer;
    m_ds1.setting75 = pdh_controls::LatchedOf(*this, IDC_INVERT_RX);
    SendPattern(kInvertRxBit);
}

void CzvtDS0Analyzer::OnReceiveLive() {
    using namespace ds0_analyzer;
    m_ds1.setting8 = pdh_controls::LatchedOf(*this, IDC_RECEIVE_LIVE);
    ApplyReceiveLive();
    SendPattern(kReceiveLiveBit);
}

void CzvtDS0Analyzer::OnDrop() {
    using namespace ds0_analyzer;
    const int drop = Control<CCustomComboBox>(IDC_DROP).GetSelectedItemData();
    if (drop < 0) {
        return;
    }
    m_channels.droppedChannel = static_cast<BYTE>(drop);
    SendChannels(kDropBit);
}

void CzvtDS0Analyzer::OnVolume() {
    using namespace ds0_analyzer;
    m_channels.audioVolume = static_cast<BYTE>(Control<CSliderCtrl>(IDC_VOLUME).GetPos());
    SendChannels(kVolumeBit);
}

void CzvtDS0Analyzer::OnAudioOn() {
    using namespace ds0_analyzer;
    m_channels.audioOn = pdh_controls::LatchedOf(*this, IDC_AUDIO_ON);
    SendChannels(kAudioOnBit);
}

void CzvtDS0Analyzer::OnAll(BYTE on) {
    using namespace ds0_analyzer;
    for (BYTE& channel : m_channels.timeslots) {
        channel = on;
    }
    Grid().SetAllCellsState(on);
    SendChannels(kChannelsBit);
}

void CzvtDS0Analyzer::OnSync() {
    using namespace ds0_analyzer;
    DS0_GENERATOR_CONFIG generator{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS0GeneratorConfig(generator, 0);
    }
    for (std::size_t c = 0; c < kChannels; ++c) {
        m_channels.timeslots[c] = generator.timeslotContent[c] == 0 ? 1 : 0;
    }
    ShowGrid();
    SendChannels(kChannelsBit);
}

void CzvtDS0Analyzer::OnGridClick() {
    using namespace ds0_analyzer;
    const POINT p = Grid().GetLastClickPoint();
    int number = -1;
    int state = 0;
    Grid().CycleCellAt(p.x, p.y, number, state);
    if (number >= 0 && number < kChannels) {
        m_channels.timeslots[static_cast<std::size_t>(number)] = static_cast<BYTE>(state);
        SendChannels(kChannelsBit);
    }
    SetFocus();
}

void CzvtDS0Analyzer::OnHistoryReset() {
    using namespace ds0_analyzer;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetDS1History(); });
    }
}

void CzvtDS0Analyzer::OnReset() {
    using namespace ds0_analyzer;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetDS1Results(); });
    }
}
