#include "src/panels/ecarrier/E3Analyzer.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/E3Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <string>

namespace e3_analyzer_dlg {

using namespace e3_analyzer;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// Alarm rows on the left, error rows and the frequency in the middle, settings on the right.
constexpr int kRow = 12;
constexpr int kAy = 26; // first row
constexpr int kE = 140; // error column
constexpr int kS = 356; // settings column
constexpr int kFy = 84; // frequency group
constexpr UINT kToggle = ui::style::kTvkToggle;

using A = Applies;
// Offsets: current state (history 10 further), seconds, count, rate.
constexpr ResultRow kRows[] = {
    {"LOS", {1816, 1357, 1224, 1257, -1, -1}, {4, 56, -1, -1}, A::PlainE3, false},
    {"LOC", {1825, 1358, 1225, 1258, -1, -1}, {11, 76, -1, -1}, A::PlainE3, false},
    {"LOF", {1817, 1235, 1249, 1259, -1, -1}, {5, 60, -1, -1}, A::Framed, false},
    {"RAI", {1818, 1317, 1349, 1255, -1, -1}, {8, 68, -1, -1}, A::Framed, false},
    {"AIS", {1820, 1333, 1355, 1261, -1, -1}, {7, 64, -1, -1}, A::Always, false},
    {"Pattern Loss", {1821, 1287, 1309, 1263, -1, -1}, {6, 72, -1, -1}, A::Pattern, false},
    {"Bit Error", {1824, 1324, 1353, 1247, 1238, 1270}, {9, 44, 28, 88}, A::Pattern, false},
    {"CV ", {1631, 1329, 1371, 1242, 1237, 1268}, {10, 40, 24, 80}, A::PlainE3, false},
    {"FAS", {3274, 2595, 2596, 3275, 3276, 3277}, {12, 48, 32, 96}, A::Framed, false},
    {"OOF", {1632, 1345, 1383, 1245, 1239, 1269}, {13, 52, 36, 104}, A::Framed, true},
};
constexpr int kHistoryDistance = 10;
constexpr FrequencyOffsets kFrequency{116, 120, 121, 122, 126, 4};
constexpr panels::LedRow kFrequencyLeds{
    IDC_FREQUENCY_LABEL, IDC_FREQUENCY_H, IDC_FREQUENCY_C, -1, -1, -1};

constexpr ControlTemplate AlarmRow(const ResultRow& r, int n) {
    return Label(r.ids.label, r.name, 2, kAy + kRow * n, 62);
}

#define E3A_ALARM(n)                                                                               \
    AlarmRow(kRows[n], n), Led(kRows[n].ids.history, 66, kAy + kRow * (n)),                        \
        Led(kRows[n].ids.current, 78, kAy + kRow * (n)),                                           \
        Value(kRows[n].ids.seconds, 90, kAy + kRow * (n), 44)
#define E3A_ERROR(n, y, hidden)                                                                    \
    Label(kRows[n].ids.label, kRows[n].name, kE, y, 44, hidden),                                   \
        Led(kRows[n].ids.history, kE + 46, y, hidden),                                             \
        Led(kRows[n].ids.current, kE + 58, y, hidden),                                             \
        Value(kRows[n].ids.seconds, kE + 70, y, 44, hidden),                                       \
        Value(kRows[n].ids.count, kE + 116, y, 46, hidden),                                        \
        Value(kRows[n].ids.rate, kE + 164, y, 46, hidden)

constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "", kS + 80, 0, 76),
    Label(IDC_ALARMS_HEAD, "", 2, 14, 62),
    Label(IDC_H_HEAD, "H", 66, 14, 10),
    Label(IDC_C_HEAD, "C", 78, 14, 10),
    Label(IDC_SECONDS_HEAD, "", 90, 14, 44),
    Label(IDC_ERRORS_HEAD, "", kE, 14, 44),
    Label(IDC_H_HEAD2, "H", kE + 46, 14, 10),
    Label(IDC_C_HEAD2, "C", kE + 58, 14, 10),
    Label(IDC_SECONDS_HEAD2, "", kE + 70, 14, 44),
    Label(IDC_COUNT_HEAD, "", kE + 116, 14, 46),
    Label(IDC_RATE_HEAD, "", kE + 164, 14, 46),
    E3A_ALARM(0),
    E3A_ALARM(1),
    E3A_ALARM(2),
    E3A_ALARM(3),
    E3A_ALARM(4),
    E3A_ALARM(5),
    E3A_ERROR(6, kAy, false),
    E3A_ERROR(7, kAy + kRow, false),
    E3A_ERROR(8, kAy + 2 * kRow, false),
    // OOF: every control of the row hidden, below the frequency group.
    E3A_ERROR(9, 140, true),
    Label(IDC_H_HEAD3, "H", kE + 46, kFy - 12, 10),
    Label(IDC_C_HEAD3, "C", kE + 58, kFy - 12, 10),
    Label(IDC_FREQUENCY_LABEL, "Frequency", kE, kFy, 44),
    Led(IDC_FREQUENCY_H, kE + 46, kFy),
    Led(IDC_FREQUENCY_C, kE + 58, kFy),
    Value(IDC_FREQUENCY, kE + 70, kFy, 60),
    Label(IDC_BPS1, "bps", kE + 132, kFy, 16),
    Label(IDC_OFFSET_MIN_LABEL, "Offset Min", kE, kFy + 13, 66),
    Value(IDC_OFFSET_MIN, kE + 70, kFy + 13, 60),
    Label(IDC_BPS2, "bps", kE + 132, kFy + 13, 16),
    Label(IDC_OFFSET_MAX_LABEL, "Offset Max", kE, kFy + 26, 66),
    Value(IDC_OFFSET_MAX, kE + 70, kFy + 26, 60),
    Label(IDC_BPS3, "bps", kE + 132, kFy + 26, 16),
    FieldLabel(IDC_FRAMING_LABEL, "", kS, 16, 64),
    Combo(IDC_FRAMING, kS + 66, 16, 90),
    FieldLabel(IDC_PATTERN_LABEL, "", kS, 32, 64),
    Combo(IDC_PATTERN, kS + 66, 32, 90),
    Button(IDC_RECEIVE_LIVE, "Receive Live", kS, 50, 76, kToggle),
    Button(IDC_INVERT_RX, "", kS + 80, 50, 76, kToggle),
    Button(IDC_HISTORY_RESET, "Hist R", kS, 68, 40),
    Button(IDC_RESET, "Reset", kS + 44, 68, 40),
    Button(IDC_AUTO_DETECTION, "Auto Detection", kS + 88, 68, 68),
};
#undef E3A_ALARM
#undef E3A_ERROR
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// Help ids 0x6C001 upward in this order; 2490 and 1393 are not on the page.
constexpr int kHelpIds[] = {1357, 1358, 1235, 1317, 1333, 1287, 1224, 1225, 1249, 1349, 1355, 1309,
                            1816, 1825, 1817, 1818, 1820, 1821, 1257, 1258, 1259, 1255, 1261, 1263,
                            1324, 1329, 2595, 1353, 1371, 2596, 1824, 1631, 3274, 1247, 1242, 3275,
                            1238, 1237, 3276, 1270, 1268, 3277, 2447, 2449, 2487, 1424, 1226, 2494,
                            2496, 2497, 2489, 2488, 2490, 1393, 2491, 4217, 4843};
constexpr DWORD kHelpBase = 0x6C000;
struct HelpTable {
    ui::HelpRow rows[std::size(kHelpIds)];
};
constexpr HelpTable MakeHelp() {
    HelpTable table{};
    for (std::size_t i = 0; i < std::size(kHelpIds); ++i) {
        const DWORD id = kHelpBase + 1 + static_cast<DWORD>(i);
        table.rows[i] = {kHelpIds[i], id, id};
    }
    return table;
}
constexpr HelpTable kHelp = MakeHelp();
constexpr DWORD kChannels[] = {CzvtE3Analyzer::kResultsItem};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE3Analyzer::kPanelId;
    params.ownershipSlot = panels::kSlotE3Owner;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    // The E3 generator's dialog id.
    params.windowHelpId = 294;
    params.help = kHelp.rows;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    return params;
}

constexpr DWORD kPlainE3Type = 71;
constexpr int kFramingCount = 2;
constexpr int kPatternCount = 11;

constexpr int kFrequencyLabels[] = {
    IDC_FREQUENCY_LABEL,  IDC_H_HEAD3,          IDC_C_HEAD3, IDC_BPS1,
    IDC_OFFSET_MIN_LABEL, IDC_OFFSET_MAX_LABEL, IDC_BPS2,    IDC_BPS3};
constexpr int kFrequencyTexts[] = {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX};

} // namespace e3_analyzer_dlg

namespace e3_analyzer {

std::span<const ResultRow> ResultRows() {
    return e3_analyzer_dlg::kRows;
}

bool RowApplies(Applies applies, bool plainE3, int framing, bool live) {
    switch (applies) {
    case Applies::Always:
        return true;
    case Applies::PlainE3:
        return plainE3;
    case Applies::Framed:
        return framing == 1;
    case Applies::Pattern:
        return !live;
    }
    return false;
}

} // namespace e3_analyzer

CzvtE3Analyzer::CzvtE3Analyzer(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(e3_analyzer_dlg::kTemplate, host, data, e3_analyzer_dlg::Params()) {
    using namespace e3_analyzer;
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    MapResultButtons({IDC_RESET, IDC_HISTORY_RESET, IDC_AUTO_DETECTION,
                      &CUpdateDataStruct::ResetE3Results, &CUpdateDataStruct::ResetE3History,
                      kDetectionWord});
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtE3Analyzer::~CzvtE3Analyzer() {
    DestroyWindow();
}

BOOL CzvtE3Analyzer::OnInitDialog() {
    using namespace e3_analyzer;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_bShown = 0;
    ReadTestCaseCopy();
    ReadTestAndWording();
    m_bPlainE3 = false;
    m_bRunning = false;
    if (HasTest()) {
        m_bPlainE3 =
            panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()) == e3_analyzer_dlg::kPlainE3Type;
        m_bRunning = panels::StartedFlag(TestCaseCopy(), TestIndex()) != 0;
        // The first test-case update is then taken as a change.
        SetCopyStartedFlag(255);
    }
    const int combos[] = {IDC_FRAMING, IDC_PATTERN};
    ApplyPageFont(combos);
    pdh_controls::StyleCombos(*this, combos);
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    for (int code = 0; code < e3_analyzer_dlg::kFramingCount; ++code) {
        const int item = framing.AddString(g_strE3Framing.Text(static_cast<std::size_t>(code)));
        framing.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    for (int code = 0; code < e3_analyzer_dlg::kPatternCount; ++code) {
        const int item =
            pattern.AddString(g_strE3TestPatterns.Text(static_cast<std::size_t>(code)));
        pattern.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    UpdateCaptions();
    if (m_pUDS != nullptr) {
        m_pUDS->GetE3GeneratorConfig(m_config, 0);
    }
    ApplyRows();
    // The first settings update redraws everything.
    m_config.framing = 0xFF;
    m_config.testPattern = 0xFF;
    m_config.receiveLive = 0xFF;
    SubscribeChannels();
    return TRUE;
}

void CzvtE3Analyzer::ApplyCaptions() {
    using namespace e3_analyzer;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& captions = g_strE3AnalyzerCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_FRAMING_LABEL, captions.Text(1));
    label(IDC_PATTERN_LABEL, captions.Text(2));
    label(IDC_ALARMS_HEAD, captions.Text(3));
    label(IDC_ERRORS_HEAD, captions.Text(4));
    label(IDC_SECONDS_HEAD, captions.Text(5));
    label(IDC_SECONDS_HEAD2, captions.Text(5));
    label(IDC_COUNT_HEAD, captions.Text(6));
    label(IDC_RATE_HEAD, captions.Text(7));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(captions.Text(16));
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
}

bool CzvtE3Analyzer::Applicable(const e3_analyzer::ResultRow& row) const {
    return e3_analyzer::RowApplies(row.applies, m_bPlainE3, m_config.framing,
                                   m_config.receiveLive != 0);
}

// The row rules: what applies for the test, the framing and receive live.
void CzvtE3Analyzer::ApplyRows() {
    using namespace e3_analyzer;
    for (const ResultRow& row : ResultRows()) {
        panels::ShowLedRowApplies(*this, row.ids, Applicable(row), m_bRunning);
    }
    panels::ShowLedRowApplies(*this, e3_analyzer_dlg::kFrequencyLeds, m_bPlainE3, m_bRunning);
    for (int id : e3_analyzer_dlg::kFrequencyLabels) {
        Control<CTvkStatic>(id).Enable(m_bPlainE3);
    }
    for (int id : e3_analyzer_dlg::kFrequencyTexts) {
        GetDlgItem(id)->EnableWindow(m_bPlainE3 && IsPanelEnabled());
        if (!m_bPlainE3) {
            SetDlgItemText(id, "------");
        }
    }
    const bool pattern = m_config.receiveLive == 0;
    EnableControl(IDC_INVERT_RX, pattern && IsPanelEnabled());
    if (pattern) {
        // The last values read, as the pattern rows come back.
        RefreshStatus();
    }
}

void CzvtE3Analyzer::ApplyRunning() {
    for (const e3_analyzer::ResultRow& row : e3_analyzer::ResultRows()) {
        panels::ShowLedRowRunning(*this, row.ids, Applicable(row), m_bRunning);
    }
    panels::ShowLedRowRunning(*this, e3_analyzer_dlg::kFrequencyLeds, m_bPlainE3, m_bRunning);
}

void CzvtE3Analyzer::OnStartedFlagChanged(std::uint8_t started) {
    m_bRunning = started != 0;
    ApplyRunning();
}

void CzvtE3Analyzer::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case kTestCaseItem:
        RefreshTestCase();
        break;
    case kSettingsItem:
        RefreshSettings();
        break;
    case kResultsItem:
        RefreshStatus();
        break;
    default:
        // The round-trip delay does not lock this page: its results keep coming.
        break;
    }
}

void CzvtE3Analyzer::RefreshTestCase() {
    if (!CanRefresh()) {
        return;
    }
    if (ApplyDetectionPause(e3_analyzer::kDetectionWord, kResultsItem) ==
        panels::DetectionPause::Paused) {
        RefreshStatus();
    }
    UpdateTestCase();
}

void CzvtE3Analyzer::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    SetSubscriptionsActive(show != FALSE);
    if (!show) {
        return;
    }
    SetFocus();
    RefreshSettings();
    RefreshTestCase();
    RefreshStatus();
}

// Everything is drawn again.
void CzvtE3Analyzer::RefreshFromRecord() {
    m_config.framing = 0xFF;
    RefreshSettings();
    RefreshStatus();
}

void CzvtE3Analyzer::RefreshSettings() {
    using namespace e3_analyzer;
    // Only the echo of the page's own send and a hidden page hold the record back: without a
    // test the page still takes it, so that what it sends carries the unit's settings.
    const bool armed = EchoSkipArmed();
    PassEchoSkip();
    if (!armed || !IsShown()) {
        return;
    }
    E3_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetE3GeneratorConfig(record, 0);
    }
    const bool same = record.framing == m_config.framing &&
                      record.testPattern == m_config.testPattern &&
                      record.receiveLive == m_config.receiveLive &&
                      record.invertReceive == m_config.invertReceive;
    m_config = record;
    if (same) {
        return;
    }
    Control<CCustomComboBox>(IDC_FRAMING).SelectByItemData(record.framing);
    Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(record.testPattern);
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(record.receiveLive != 0 ? 1 : 0);
    if (HasTest()) {
        // The framing and live-traffic states belong to the owner test.
        ApplyRows();
    }
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(record.invertReceive != 0 ? 1 : 0);
}

void CzvtE3Analyzer::RefreshStatus() {
    using namespace e3_analyzer;
    if (m_pUDS != nullptr) {
        m_pUDS->GetE3AnalyserConfig(m_results, 0);
    }
    // Shown, the results are drawn whether or not the page has a test.
    if (!IsShown()) {
        return;
    }
    const auto* record = reinterpret_cast<const BYTE*>(&m_results);
    for (const ResultRow& row : ResultRows()) {
        if (Applicable(row)) {
            pdh_controls::ShowRowFromRecord(*this, row.ids, row.at,
                                            e3_analyzer_dlg::kHistoryDistance, record);
        }
    }
    if (m_bPlainE3) {
        pdh_controls::ShowFrequency(*this, e3_analyzer_dlg::kFrequencyLeds,
                                    e3_analyzer_dlg::kFrequency,
                                    {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}, record);
    }
}

void CzvtE3Analyzer::SetDataControlsEnabled(bool enable) {
    using namespace e3_analyzer;
    for (const ResultRow& row : ResultRows()) {
        for (int id : {row.ids.seconds, row.ids.count, row.ids.rate}) {
            if (id >= 0) {
                GetDlgItem(id)->EnableWindow(enable && Applicable(row));
            }
        }
    }
    for (int id : e3_analyzer_dlg::kFrequencyTexts) {
        GetDlgItem(id)->EnableWindow(enable && m_bPlainE3);
    }
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_HISTORY_RESET, IDC_RESET,
                   IDC_AUTO_DETECTION}) {
        EnableControl(id, enable);
    }
    EnableControl(IDC_INVERT_RX, enable && m_config.receiveLive == 0);
}

void CzvtE3Analyzer::Send(std::uint32_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    m_config.changeWord = mask;
    ClearEchoSkip();
    RunRequest([this] { m_pUDS->SetE3GeneratorConfig(m_config); });
}

void CzvtE3Analyzer::OnFraming() {
    const int code = Control<CCustomComboBox>(e3_analyzer::IDC_FRAMING).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.framing = static_cast<BYTE>(code);
    ApplyRows();
    Send(e3_analyzer::kFramingBit);
}

void CzvtE3Analyzer::OnPattern() {
    const int code = Control<CCustomComboBox>(e3_analyzer::IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.testPattern = static_cast<BYTE>(code);
    Send(e3_analyzer::kPatternBit);
}

void CzvtE3Analyzer::OnReceiveLive() {
    m_config.receiveLive = pdh_controls::LatchedOf(*this, e3_analyzer::IDC_RECEIVE_LIVE);
    ApplyRows();
    Send(e3_analyzer::kReceiveLiveBit);
}

void CzvtE3Analyzer::OnInvertRx() {
    m_config.invertReceive = pdh_controls::LatchedOf(*this, e3_analyzer::IDC_INVERT_RX);
    Send(e3_analyzer::kInvertRxBit);
}
