#include "src/panels/ecarrier/E1Analyser.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/text/E1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <bit>
#include <cstdio>
#include <string>

namespace e1_analyser_dlg {

using namespace e1_analyser;
using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, 9}};
}
constexpr ControlTemplate Led(int id, int x, int y, bool hidden = false) {
    return {id, Ctl::TvkButton, "", 0, hidden, {x, y, 8, 8}};
}
constexpr ControlTemplate Value(int id, int x, int y, int cx, bool hidden = false) {
    return {id,     Ctl::Static,  "", ui::style::kAlignRight | ui::style::kSunken,
            hidden, {x, y, cx, 9}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx, UINT style = 0) {
    return {id, Ctl::TvkButton, text, style, false, {x, y, cx, 12}};
}
constexpr ControlTemplate Combo(int id, int x, int y, int cx) {
    return {id, Ctl::Combo, "", 0, false, {x, y, cx, 12}};
}

// Alarm rows on the left, error rows and the frequency in the middle, settings on the right.
constexpr int kRow = 10;
constexpr int kAy = 24; // first alarm row
constexpr int kE = 132; // error column
constexpr int kS = 342; // settings column
constexpr int kFy = 96; // frequency group
constexpr UINT kToggle = ui::style::kTvkToggle;

constexpr ResultRow kRows[] = {
    {"LOS", 0, -1, {1816, 1357, 1224, 1257, -1, -1}, Applies::LineTest},
    {"LOS MFrame", 2, -1, {2589, 2587, 2588, 2590, -1, -1}, Applies::Pcm30},
    {"LOS CRC MFrame", 3, -1, {2593, 2591, 2592, 2594, -1, -1}, Applies::Crc4},
    {"LOC", 1, -1, {1825, 1358, 1225, 1258, -1, -1}, Applies::LineTest},
    {"LOF", 4, -1, {1817, 1235, 1249, 1259, -1, -1}, Applies::Framed},
    {"AIS", 5, -1, {1820, 1333, 1355, 1261, -1, -1}, Applies::Always},
    {"TS16 AIS", 6, -1, {1826, 1288, 1310, 1264, -1, -1}, Applies::Pcm30},
    {"RAI", 7, -1, {1818, 1317, 1349, 1255, -1, -1}, Applies::Framed},
    {"RAI MFrame", 8, -1, {1823, 1334, 1356, 1262, -1, -1}, Applies::Pcm30},
    {"Pattern Loss", 9, -1, {1821, 1287, 1309, 1263, -1, -1}, Applies::Pattern},
    {"Bit Error", 10, 0, {1824, 1324, 1353, 1247, 1238, 1270}, Applies::Pattern},
    {"CV ", 11, 1, {2606, 2604, 2605, 2607, 2608, 2609}, Applies::LineTest},
    {"FAS", 12, 2, {2597, 2595, 2596, 2598, 2599, 2600}, Applies::Framed},
    {"CRC-4", 13, 3, {1827, 1325, 1354, 1248, 1240, 1271}, Applies::Crc4},
    {"OOF", 14, 4, {1632, 1345, 1383, 1243, 1239, -1}, Applies::Framed},
    {"E-bit", 15, 5, {1828, 1326, 1359, 1250, 1241, 1272}, Applies::Crc4},
};
constexpr int kOofRow = 14;
constexpr int kAisFlag = 5;

#define E1A_ALARM(n)                                                                               \
    Label(kRows[n].ids.label, kRows[n].name, 2, kAy + kRow * (n), 66),                             \
        Led(kRows[n].ids.history, 70, kAy + kRow * (n)),                                           \
        Led(kRows[n].ids.current, 80, kAy + kRow * (n)),                                           \
        Value(kRows[n].ids.seconds, 90, kAy + kRow * (n), 38)
#define E1A_ERROR(n, hidden)                                                                       \
    Label(kRows[n].ids.label, kRows[n].name, kE, kAy + kRow * ((n)-10), 48),                       \
        Led(kRows[n].ids.history, kE + 50, kAy + kRow * ((n)-10), hidden),                         \
        Led(kRows[n].ids.current, kE + 60, kAy + kRow * ((n)-10), hidden),                         \
        Value(kRows[n].ids.seconds, kE + 70, kAy + kRow * ((n)-10), 38, hidden),                   \
        Value(kRows[n].ids.count, kE + 110, kAy + kRow * ((n)-10), 44, hidden)
#define E1A_RATE(n) Value(kRows[n].ids.rate, kE + 156, kAy + kRow * ((n)-10), 46)

constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
    Label(IDC_ALARMS_HEAD, "", 2, 13, 66),
    Label(IDC_H_HEAD, "H", 70, 13, 8),
    Label(IDC_C_HEAD, "C", 80, 13, 8),
    Label(IDC_SECONDS_HEAD, "", 90, 13, 38),
    Label(IDC_ERRORS_HEAD, "", kE, 13, 48),
    Label(IDC_H_HEAD2, "H", kE + 50, 13, 8),
    Label(IDC_C_HEAD2, "C", kE + 60, 13, 8),
    Label(IDC_SECONDS_HEAD2, "", kE + 70, 13, 38),
    Label(IDC_COUNT_HEAD, "", kE + 110, 13, 44),
    Label(IDC_RATE_HEAD, "", kE + 156, 13, 46),
    E1A_ALARM(0),
    E1A_ALARM(1),
    E1A_ALARM(2),
    E1A_ALARM(3),
    E1A_ALARM(4),
    E1A_ALARM(5),
    E1A_ALARM(6),
    E1A_ALARM(7),
    E1A_ALARM(8),
    E1A_ALARM(9),
    E1A_ERROR(10, false),
    E1A_RATE(10),
    E1A_ERROR(11, false),
    E1A_RATE(11),
    E1A_ERROR(12, false),
    E1A_RATE(12),
    E1A_ERROR(13, false),
    E1A_RATE(13),
    E1A_ERROR(15, false),
    E1A_RATE(15),
    // OOF: every control of the row hidden (below the others, off the grid).
    {kRows[kOofRow].ids.label, Ctl::TvkLabel, "OOF", 0, true, {kE, 138, 48, 9}},
    Led(kRows[kOofRow].ids.history, kE + 50, 138, true),
    Led(kRows[kOofRow].ids.current, kE + 60, 138, true),
    Value(kRows[kOofRow].ids.seconds, kE + 70, 138, 38, true),
    Value(kRows[kOofRow].ids.count, kE + 110, 138, 44, true),
    Label(IDC_H_HEAD3, "H", kE + 50, kFy - 11, 8),
    Label(IDC_C_HEAD3, "C", kE + 60, kFy - 11, 8),
    Label(IDC_FREQUENCY_LABEL, "Frequency", kE, kFy, 48),
    Led(IDC_FREQUENCY_H, kE + 50, kFy),
    Led(IDC_FREQUENCY_C, kE + 60, kFy),
    Value(IDC_FREQUENCY, kE + 70, kFy, 60),
    Label(IDC_BPS1, "bps", kE + 132, kFy, 16),
    Label(IDC_OFFSET_MIN_LABEL, "Offset Min", kE, kFy + 12, 66),
    Value(IDC_OFFSET_MIN, kE + 70, kFy + 12, 60),
    Label(IDC_BPS2, "bps", kE + 132, kFy + 12, 16),
    Label(IDC_OFFSET_MAX_LABEL, "Offset Max", kE, kFy + 24, 66),
    Value(IDC_OFFSET_MAX, kE + 70, kFy + 24, 60),
    Label(IDC_BPS3, "bps", kE + 132, kFy + 24, 16),
    Label(IDC_FRAMING_LABEL, "", kS, 14, 70),
    Combo(IDC_FRAMING, kS + 72, 13, 98),
    Label(IDC_LINE_CODING_LABEL, "", kS, 29, 70),
    Combo(IDC_LINE_CODING, kS + 72, 28, 98),
    Label(IDC_PATTERN_LABEL, "", kS, 44, 70),
    Combo(IDC_PATTERN, kS + 72, 43, 98),
    Button(IDC_FRACTIONAL, "", kS, 60, 62, kToggle),
    Button(IDC_RECEIVE_LIVE, "Receive Live", kS + 64, 60, 56, kToggle),
    Button(IDC_INVERT_RX, "", kS + 122, 60, 48, kToggle),
    Button(IDC_HISTORY_RESET, "Hist R", kS, 76, 40),
    Button(IDC_RESET, "", kS + 42, 76, 40),
    Button(IDC_AUTO_DETECTION, "Auto Detection", kS + 84, 76, 86),
    Button(IDC_PANEL_CONFIG, "", kS + 94, 0, 76),
};
#undef E1A_ALARM
#undef E1A_ERROR
#undef E1A_RATE
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// Help ids 0x64001 upward in this order; 2573 and 1393 are not on the page.
constexpr int kHelpIds[] = {
    1357, 2587, 2591, 1358, 1235, 1333, 1288, 1317, 1334, 1287, 1224, 2588, 2592, 1225, 1249,
    1355, 1310, 1349, 1356, 1309, 1816, 2589, 2593, 1825, 1817, 1820, 1826, 1818, 1823, 1821,
    1257, 2590, 2594, 1258, 1259, 1261, 1264, 1255, 1262, 1263, 1324, 2604, 2595, 1325, 1326,
    1353, 2605, 2596, 1354, 1359, 1824, 2606, 2597, 1827, 1828, 1247, 2607, 2598, 1248, 1250,
    1238, 2608, 2599, 1240, 1241, 1270, 2609, 2600, 1271, 1272, 2571, 2572, 2573, 2521, 2524,
    2522, 2601, 2576, 2603, 1226, 2579, 2583, 2585, 1393, 2577, 4215, 4844};
constexpr DWORD kHelpBase = 0x64000;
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
constexpr DWORD kChannels[] = {CzvtE1Analyser::kResultsItem};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE1Analyser::kPanelId;
    params.ownershipSlot = panels::kSlotE1Owner;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = 297;
    params.help = kHelp.rows;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    return params;
}

constexpr int kLineTestType = 70;
constexpr int kFramingCount = 5;
constexpr int kPatternCount = 16;

const int kFrequencyLabels[] = {
    IDC_FREQUENCY_LABEL,  IDC_H_HEAD3,         IDC_C_HEAD3, IDC_BPS1, IDC_BPS2, IDC_BPS3,
    IDC_OFFSET_MIN_LABEL, IDC_OFFSET_MAX_LABEL};
const int kFrequencyTexts[] = {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX};

std::string Decimal(long long value) {
    return std::to_string(value);
}

BYTE Latched(CzvtE1Analyser& page, int id) {
    return page.Control<CTvkBttn>(id).GetValue() != 0 ? 1 : 0;
}

} // namespace e1_analyser_dlg

namespace e1_analyser {

std::span<const ResultRow> ResultRows() {
    return e1_analyser_dlg::kRows;
}

bool RowApplies(Applies applies, bool lineTest, int framing, bool live, bool fractional) {
    const bool framed = framing >= 1 && framing <= 4;
    switch (applies) {
    case Applies::Always:
        return true;
    case Applies::LineTest:
        return lineTest;
    case Applies::Framed:
        return framed;
    case Applies::Pcm30:
        return framing == 1 || framing == 3;
    case Applies::Crc4:
        return framing == 3 || framing == 4;
    case Applies::Pattern:
        return !live && !fractional;
    }
    return false;
}

} // namespace e1_analyser

CzvtE1Analyser::CzvtE1Analyser(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(e1_analyser_dlg::kTemplate, host, data, e1_analyser_dlg::Params()) {
    using namespace e1_analyser;
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_LINE_CODING, CBN_SELCHANGE, [this] { OnLineCoding(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_FRACTIONAL, [this] { OnFractional(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    MapResultButtons({IDC_RESET, IDC_HISTORY_RESET, IDC_AUTO_DETECTION,
                      &CUpdateDataStruct::ResetE1Results, &CUpdateDataStruct::ResetE1History,
                      kDetectionWord});
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtE1Analyser::~CzvtE1Analyser() {
    DestroyWindow();
}

BOOL CzvtE1Analyser::OnInitDialog() {
    using namespace e1_analyser;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    std::array<std::uint8_t, panels::kTestCaseSize> testCase{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(testCase), 0);
    }
    ReadTestCaseCopy();
    m_bShown = 0;
    ReadTestAndWording();
    if (HasTest()) {
        SetCopyStartedFlag(255);
        m_bLineTest =
            panels::TestTypeCodeOf(testCase, TestIndex()) == e1_analyser_dlg::kLineTestType;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetE1GeneratorConfig(m_config, 0);
    }
    const int combos[] = {IDC_FRAMING, IDC_LINE_CODING, IDC_PATTERN};
    ApplyPageFont(combos);
    for (int id : combos) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    for (int code = 0; code < e1_analyser_dlg::kFramingCount; ++code) {
        const int item = framing.AddString(g_strE1Framing.Text(static_cast<std::size_t>(code)));
        framing.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    for (int code = 0; code < e1_analyser_dlg::kPatternCount; ++code) {
        const int item =
            pattern.AddString(g_strE1TestPatterns.Text(static_cast<std::size_t>(code)));
        pattern.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    auto& lineCoding = Control<CCustomComboBox>(IDC_LINE_CODING);
    for (int code = 0; code < 2; ++code) {
        const int item =
            lineCoding.AddString(g_strE1LineCoding.Text(static_cast<std::size_t>(code)));
        lineCoding.SetItemData(item, static_cast<std::uintptr_t>(code));
    }
    EnableControl(IDC_LINE_CODING, m_bLineTest);
    Control<CTvkStatic>(IDC_LINE_CODING_LABEL).Enable(m_bLineTest);
    UpdateCaptions();
    m_bRunning = HasTest() && panels::StartedFlag(testCase, TestIndex()) != 0;
    ApplyRows();
    SubscribeChannels();
    return TRUE;
}

void CzvtE1Analyser::ApplyCaptions() {
    using namespace e1_analyser;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& captions = g_strE1AnalyzerCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_FRAMING_LABEL, captions.Text(1));
    label(IDC_LINE_CODING_LABEL, captions.Text(2));
    label(IDC_PATTERN_LABEL, captions.Text(3));
    label(IDC_ALARMS_HEAD, captions.Text(4));
    label(IDC_ERRORS_HEAD, captions.Text(5));
    label(IDC_SECONDS_HEAD, captions.Text(6));
    label(IDC_SECONDS_HEAD2, captions.Text(6));
    label(IDC_COUNT_HEAD, captions.Text(7));
    label(IDC_RATE_HEAD, captions.Text(8));
    Control<CTvkBttn>(IDC_RESET).SetCaption(captions.Text(16));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(captions.Text(17));
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
    Control<CTvkBttn>(IDC_FRACTIONAL).SetCaption(g_strFractionalE1Names.Text(IsSdh() ? 0 : 1));
}

bool CzvtE1Analyser::Applicable(const e1_analyser::ResultRow& row) const {
    return e1_analyser::RowApplies(row.applies, m_bLineTest, m_config.framing,
                                   m_config.receiveLive != 0, m_config.fractional2M != 0);
}

// The row rules: what applies for the test, the framing and the pattern settings.
void CzvtE1Analyser::ApplyRows() {
    using namespace e1_analyser;
    for (const ResultRow& row : ResultRows()) {
        panels::ShowLedRowApplies(*this, row.ids, Applicable(row), m_bRunning);
    }
    for (int id : e1_analyser_dlg::kFrequencyLabels) {
        Control<CTvkStatic>(id).Enable(m_bLineTest);
    }
    Control<CTvkBttn>(IDC_FREQUENCY_H).Enable(m_bLineTest);
    Control<CTvkBttn>(IDC_FREQUENCY_C).Enable(m_bLineTest && m_bRunning);
    for (int id : e1_analyser_dlg::kFrequencyTexts) {
        GetDlgItem(id)->EnableWindow(m_bLineTest && IsPanelEnabled());
        if (!m_bLineTest) {
            SetDlgItemText(id, "------");
        }
    }
    const bool pattern = m_config.receiveLive == 0 && m_config.fractional2M == 0;
    EnableControl(IDC_INVERT_RX, pattern && IsPanelEnabled());
    if (pattern) {
        // The last values read, as the pattern rows come back.
        RefreshStatus();
    }
}

void CzvtE1Analyser::ApplyRunning() {
    for (const e1_analyser::ResultRow& row : e1_analyser::ResultRows()) {
        panels::ShowLedRowRunning(*this, row.ids, Applicable(row), m_bRunning);
    }
    Control<CTvkBttn>(e1_analyser::IDC_FREQUENCY_C).Enable(m_bLineTest && m_bRunning);
}

void CzvtE1Analyser::OnStartedFlagChanged(std::uint8_t started) {
    m_bRunning = started != 0;
    ApplyRunning();
}

void CzvtE1Analyser::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    switch (itemId) {
    case kTestCaseItem:
        RefreshTestCase();
        break;
    case kSettingsItem: {
        E1_GENERATOR_CONFIG record{};
        if (m_pUDS != nullptr) {
            m_pUDS->GetE1GeneratorConfig(record, 0);
        }
        RefreshSettings(record);
        break;
    }
    case kResultsItem:
        RefreshStatus();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

void CzvtE1Analyser::RefreshTestCase() {
    if (!CanRefresh()) {
        return;
    }
    if (ApplyDetectionPause(e1_analyser::kDetectionWord, kResultsItem) ==
        panels::DetectionPause::Paused) {
        RefreshStatus();
    }
    UpdateTestCase();
}

void CzvtE1Analyser::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    RefreshTestCase();
    OnTargetEvent(kSettingsItem, nullptr);
    RefreshStatus();
    ApplyRoundTripDelayLock();
}

void CzvtE1Analyser::OnLockReleased() {
    EnableControl(e1_analyser::IDC_LINE_CODING, m_bLineTest);
    Control<CTvkStatic>(e1_analyser::IDC_LINE_CODING_LABEL).Enable(m_bLineTest);
    m_config.framing = 255;
}

// On leaving the lock: the settings, then the results.
void CzvtE1Analyser::RefreshFromRecord() {
    OnTargetEvent(kSettingsItem, nullptr);
    RefreshStatus();
}

void CzvtE1Analyser::RefreshSettings(const E1_GENERATOR_CONFIG& record) {
    using namespace e1_analyser;
    if (!PassEchoSkip()) {
        return;
    }
    // A framing the list lacks only shows the first item here: the generator page repairs the
    // framing of the record both pages share.
    Control<CCustomComboBox>(IDC_FRAMING).SelectByItemData(record.framing);
    bool correction =
        Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(record.testPattern) != 1;
    const bool fractionalOff = record.fractional2M == 0;
    EnableControl(IDC_PATTERN, fractionalOff);
    Control<CTvkStatic>(IDC_PATTERN_LABEL).Enable(fractionalOff);
    EnableControl(IDC_RECEIVE_LIVE, fractionalOff);
    if (m_bLineTest) {
        correction |=
            Control<CCustomComboBox>(IDC_LINE_CODING).SelectByItemData(record.lineCoding) != 1;
    }
    Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(record.fractional2M != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(record.receiveLive != 0 ? 1 : 0);
    m_config = record;
    bool fractionalCorrection = false;
    if (m_config.framing == 0) {
        fractionalCorrection = m_config.fractional2M != 0;
        m_config.fractional2M = 0;
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(0);
        EnableControl(IDC_FRACTIONAL, false);
    } else {
        EnableControl(IDC_FRACTIONAL, true);
    }
    ApplyRows();
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(m_config.invertReceive != 0 ? 1 : 0);
    if (fractionalCorrection) {
        Send(0x4000);
    }
    if (correction) {
        const auto selected = [this](int id) {
            const int code = Control<CCustomComboBox>(id).GetSelectedItemData();
            return static_cast<BYTE>(code < 0 ? 255 : code);
        };
        m_config.framing = selected(IDC_FRAMING);
        // An E1 carried in another signal has no line coding: its combo shows no selection, and
        // taking that would send 0xFF. The record's own line coding goes back instead.
        if (m_bLineTest) {
            m_config.lineCoding = selected(IDC_LINE_CODING);
        }
        m_config.testPattern = selected(IDC_PATTERN);
        Send(0x7);
    }
}

void CzvtE1Analyser::RefreshStatus() {
    using namespace e1_analyser;
    if (!CanRefresh()) {
        return;
    }
    if (m_pUDS != nullptr) {
        m_pUDS->GetE1AnalyserConfig(m_results, 0);
    }
    for (const ResultRow& row : ResultRows()) {
        if (!Applicable(row)) {
            continue;
        }
        const std::size_t flag = static_cast<std::size_t>(row.flag);
        panels::ShowLedRowState(*this, row.ids, m_results.bytes4[16 + flag],
                                m_results.bytes4[flag]);
        std::string seconds;
        const auto secondsValue = m_results.counters36[6 + flag];
        if (row.flag == e1_analyser_dlg::kAisFlag) {
            seconds = e1_analyser_dlg::Decimal(secondsValue);
        } else {
            FormatCount(static_cast<std::int32_t>(secondsValue), seconds);
        }
        std::string count;
        std::string rate;
        if (row.error >= 0) {
            const std::size_t error = static_cast<std::size_t>(row.error);
            FormatCount(static_cast<std::int32_t>(m_results.counters36[error]), count);
            FormatRate(std::bit_cast<double>(m_results.counters124[error]), rate);
        }
        panels::ShowLedRowValues(*this, row.ids, seconds, count, rate);
    }
    if (m_bLineTest) {
        Control<CTvkBttn>(IDC_FREQUENCY_H).SetValue(m_results.bytes184[1] != 0 ? 1 : 0);
        Control<CTvkBttn>(IDC_FREQUENCY_C).SetValue(m_results.bytes184[0] != 0 ? 1 : 0);
        const bool los = m_results.bytes4[0] != 0;
        SetDlgItemText(IDC_FREQUENCY, los ? std::string(panels::kNotApplicable)
                                          : e1_analyser_dlg::Decimal(
                                                static_cast<std::int32_t>(m_results.counter180)));
        SetDlgItemText(IDC_OFFSET_MIN, e1_analyser_dlg::Decimal(
                                           static_cast<std::int32_t>(m_results.counters186[1])));
        SetDlgItemText(IDC_OFFSET_MAX, e1_analyser_dlg::Decimal(
                                           static_cast<std::int32_t>(m_results.counters186[0])));
    }
}

void CzvtE1Analyser::SetDataControlsEnabled(bool enable) {
    using namespace e1_analyser;
    for (const ResultRow& row : ResultRows()) {
        for (int id : {row.ids.seconds, row.ids.count, row.ids.rate}) {
            if (id >= 0) {
                GetDlgItem(id)->EnableWindow(enable);
            }
        }
    }
    for (int id : e1_analyser_dlg::kFrequencyTexts) {
        GetDlgItem(id)->EnableWindow(enable && m_bLineTest);
    }
    for (int id : {IDC_FRAMING, IDC_LINE_CODING, IDC_PATTERN, IDC_FRACTIONAL, IDC_RECEIVE_LIVE,
                   IDC_INVERT_RX, IDC_HISTORY_RESET, IDC_RESET, IDC_AUTO_DETECTION}) {
        EnableControl(id, enable);
    }
}

void CzvtE1Analyser::Send(std::uint32_t mask) {
    if (m_pUDS == nullptr) {
        return;
    }
    // The send-error byte fires a burst whenever its field group is named; never from here.
    m_config.manualError = 0;
    m_config.changeWord = mask;
    ClearEchoSkip();
    RunRequest([this] { m_pUDS->SetE1GeneratorConfig(m_config); });
}

void CzvtE1Analyser::OnFraming() {
    using namespace e1_analyser;
    const int code = Control<CCustomComboBox>(IDC_FRAMING).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.framing = static_cast<BYTE>(code);
    std::uint32_t mask = 0x2;
    if (code == 0) {
        m_config.fractional2M = 0;
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(0);
        EnableControl(IDC_FRACTIONAL, false);
        mask = 0x4002;
    } else {
        EnableControl(IDC_FRACTIONAL, true);
    }
    EnableControl(IDC_PATTERN, m_config.fractional2M == 0);
    ApplyRows();
    Send(mask);
}

void CzvtE1Analyser::OnLineCoding() {
    const int code = Control<CCustomComboBox>(e1_analyser::IDC_LINE_CODING).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.lineCoding = static_cast<BYTE>(code);
    Send(0x1);
}

void CzvtE1Analyser::OnPattern() {
    const int code = Control<CCustomComboBox>(e1_analyser::IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_config.testPattern = static_cast<BYTE>(code);
    Send(0x4);
}

void CzvtE1Analyser::OnFractional() {
    using namespace e1_analyser;
    m_config.fractional2M = e1_analyser_dlg::Latched(*this, IDC_FRACTIONAL);
    const bool off = m_config.fractional2M == 0;
    ApplyRows();
    EnableControl(IDC_PATTERN, off);
    Control<CTvkStatic>(IDC_PATTERN_LABEL).Enable(off);
    EnableControl(IDC_INVERT_RX, off && m_config.receiveLive == 0);
    EnableControl(IDC_RECEIVE_LIVE, off);
    Send(0x4000);
}

void CzvtE1Analyser::OnReceiveLive() {
    m_config.receiveLive = e1_analyser_dlg::Latched(*this, e1_analyser::IDC_RECEIVE_LIVE);
    ApplyRows();
    Send(e1_analyser::kReceiveLiveBit);
}

void CzvtE1Analyser::OnInvertRx() {
    m_config.invertReceive = e1_analyser_dlg::Latched(*this, e1_analyser::IDC_INVERT_RX);
    Send(e1_analyser::kInvertRxBit);
}
