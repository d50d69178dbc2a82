/*
 * Shows the DS1 receiver's results and edits its settings, with layout and rules held in tables
 * that the methods walk. Results arrive as item 2 and pass through StatusDisplay into m_results
 * and on to the fields; settings arrive as item 1 and pass through RefreshReceiver into
 * m_settings. A control's handler works the other way: it changes m_settings, redraws what depends
 * on it and calls Send with a mask. The line flag, shown framing, run flag and PatternMode
 * together decide how the indicator rows look. While the round-trip-delay lock holds, enabling
 * waits for OnLockReleased.
 */
#include "src/panels/tcarrier/Ds1Analyser.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/text/Ds1Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace ds1_analyser_page {

using namespace ds1_analyser;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr int kA = 136; // alarms
constexpr int kE = 282; // errors
// The ids tie this table to kRows, kHelp and the id lists below: an id changed here alone leaves a
// row pointing at a control that no longer exists. An indicator row holds a label, the LED under
// H, the LED under C and then its value fields, with rows 12 units apart.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS1 Analyzer", 0, false, {2, 1, 130, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    Label(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 70),
    Label(IDC_LINE_CODING_LABEL, "Line Coding", 2, 31, 56),
    Combo(IDC_LINE_CODING, 60, 31, 70),
    Label(IDC_PATTERN_LABEL, "Test Pattern", 2, 46, 56),
    Combo(IDC_PATTERN, 60, 46, 70),
    Button(IDC_INVERT_RX, "Invert RX", 2, 62, 56, kToggle),
    Button(IDC_FRACTIONAL, "Fractional T1", 62, 62, 68, kToggle),
    Button(IDC_RECEIVE_LIVE, "Receive Live", 2, 77, 56, kToggle),
    Button(IDC_AUTO_DETECTION, "Auto Detection", 62, 77, 68),
    Button(IDC_HISTORY_RESET, "Hist R", 2, 92, 56),
    Button(IDC_RESET, "Reset", 62, 92, 68),
    // Alarms.
    Label(1485, "Alarms", kA, 14, 70),
    Label(1185, "H", kA + 72, 14, 10),
    Label(1190, "C", kA + 84, 14, 10),
    Label(1477, "Seconds", kA + 96, 14, 44),
    Label(1095, "LOS", kA, 26, 70),
    Led(1357, kA + 72, 26),
    Led(1224, kA + 84, 26),
    Value(1257, kA + 96, 26, 44),
    Label(1096, "LOC", kA, 38, 70),
    Led(1358, kA + 72, 38),
    Led(1225, kA + 84, 38),
    Value(1258, kA + 96, 38, 44),
    Label(2007, "LOF", kA, 50, 70),
    Led(1235, kA + 72, 50),
    Led(1249, kA + 84, 50),
    Value(1259, kA + 96, 50, 44),
    Label(1965, "RAI (Yellow)", kA, 62, 70),
    Led(1317, kA + 72, 62),
    Led(1349, kA + 84, 62),
    Value(1255, kA + 96, 62, 44),
    Label(1142, "AIS", kA, 74, 70),
    Led(1333, kA + 72, 74),
    Led(1355, kA + 84, 74),
    Value(1261, kA + 96, 74, 44),
    Label(1099, "Pattern Loss", kA, 86, 70),
    Led(1287, kA + 72, 86),
    Led(1309, kA + 84, 86),
    Value(1263, kA + 96, 86, 44),
    // Errors.
    Label(1487, "Errors", kE, 14, 60),
    Label(1202, "H", kE + 62, 14, 10),
    Label(1205, "C", kE + 74, 14, 10),
    Label(1479, "Seconds", kE + 86, 14, 44),
    Label(1481, "Count", kE + 132, 14, 46),
    Label(1483, "Rate", kE + 180, 14, 46),
    Label(2002, "Bit Error", kE, 26, 60),
    Led(1324, kE + 62, 26),
    Led(1353, kE + 74, 26),
    Value(1278, kE + 86, 26, 44),
    Value(1238, kE + 132, 26, 46),
    Value(1270, kE + 180, 26, 46),
    Label(2003, "BPV", kE, 38, 60),
    Led(1329, kE + 62, 38),
    Led(1371, kE + 74, 38),
    Value(1275, kE + 86, 38, 44),
    Value(1237, kE + 132, 38, 46),
    Value(1268, kE + 180, 38, 46),
    Label(2004, "Framing Bit", kE, 50, 60),
    Led(1336, kE + 62, 50),
    Led(1375, kE + 74, 50),
    Value(1290, kE + 86, 50, 44),
    Value(1246, kE + 132, 50, 46),
    Value(1273, kE + 180, 50, 46),
    Label(2005, "CRC-6 ", kE, 62, 60),
    Led(1343, kE + 62, 62),
    Led(1378, kE + 74, 62),
    Value(1281, kE + 86, 62, 44),
    Value(1241, kE + 132, 62, 46),
    Value(1272, kE + 180, 62, 46),
    Label(2006, "OOF", kE, 74, 60),
    Led(1345, kE + 62, 74),
    Led(1383, kE + 74, 74),
    Value(1284, kE + 86, 74, 44),
    Value(1244, kE + 132, 74, 46),
    // Frequency.
    Label(1186, "H", kA + 72, 104, 10),
    Label(1191, "C", kA + 84, 104, 10),
    Label(1183, "Frequency", kA, 116, 70),
    Led(1359, kA + 72, 116),
    Led(1226, kA + 84, 116),
    Value(IDC_FREQUENCY, kA + 96, 116, 60),
    Label(2069, "bps", kA + 158, 116, 18),
    Label(2067, "Offset Min", kE + 40, 104, 44),
    Value(IDC_OFFSET_MIN, kE + 86, 104, 60),
    Label(2070, "bps", kE + 148, 104, 18),
    Label(2068, "Offset Max", kE + 40, 116, 44),
    Value(IDC_OFFSET_MAX, kE + 86, 116, 60),
    Label(2071, "bps", kE + 148, 116, 18),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x24000;
// Both help numbers of a row are equal, as are the two defaults in Params: Help(1357, 0x02) gives
// 0x24002 twice.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
constexpr ui::HelpRow kHelp[] = {
    Help(1185, 0x01), Help(1357, 0x02), Help(1358, 0x03), Help(1235, 0x04), Help(1317, 0x05),
    Help(1333, 0x06), Help(1287, 0x07), Help(1190, 0x08), Help(1224, 0x09), Help(1225, 0x0A),
    Help(1249, 0x0B), Help(1349, 0x0C), Help(1355, 0x0D), Help(1309, 0x0E), Help(1095, 0x0F),
    Help(1096, 0x10), Help(2007, 0x11), Help(1965, 0x12), Help(1142, 0x13), Help(1099, 0x14),
    Help(1257, 0x15), Help(1258, 0x16), Help(1259, 0x17), Help(1255, 0x18), Help(1261, 0x19),
    Help(1263, 0x1A), Help(1202, 0x1B), Help(1324, 0x1C), Help(1329, 0x1D), Help(1336, 0x1E),
    Help(1343, 0x1F), Help(1345, 0x20), Help(1205, 0x21), Help(1353, 0x22), Help(1371, 0x23),
    Help(1375, 0x24), Help(1378, 0x25), Help(1383, 0x26), Help(2002, 0x27), Help(2003, 0x28),
    Help(2004, 0x29), Help(2005, 0x2A), Help(2006, 0x2B), Help(1278, 0x2C), Help(1275, 0x2D),
    Help(1290, 0x2E), Help(1281, 0x2F), Help(1284, 0x30), Help(1238, 0x31), Help(1237, 0x32),
    Help(1246, 0x33), Help(1241, 0x34), Help(1244, 0x35), Help(1270, 0x36), Help(1268, 0x37),
    Help(1273, 0x38), Help(1272, 0x39), Help(1373, 0x3A), Help(1381, 0x3B), Help(1730, 0x3C),
    Help(1115, 0x3D), Help(1106, 0x3E), Help(1120, 0x3F), Help(1184, 0x40), Help(1187, 0x41),
    Help(1226, 0x09), Help(1359, 0x42), Help(2064, 0x43), Help(2065, 0x44), Help(2066, 0x45),
    Help(1340, 0x46), Help(1393, 0x47), Help(1433, 0x48), Help(4213, 0x49), Help(1491, 0x3D),
    Help(1493, 0x3E), Help(1182, 0x3F), Help(1186, 0x01), Help(1191, 0x08), Help(2067, 0x44),
    Help(2068, 0x45), Help(1183, 0x43), Help(2069, 0x43), Help(2070, 0x43), Help(2071, 0x43),
};

constexpr DWORD kChannels[] = {2};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS1Analyser::kPanelId;
    params.ownershipSlot = panels::kSlotDs1Owner;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = 123;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    return params;
}

using A = Applies;
// A row lists its label, the LEDs under H and C, and the seconds, count and rate fields, then the
// rule for when it applies, then byte offsets into the results record. The last three offsets line
// up with the last three fields, and -1 marks an absent one: OOF has no rate, so both lists end in
// -1. The offsets follow the record's layout and must change with it. The frequency row has none,
// because ShowFrequency draws it from kFrequency.
constexpr IndicatorRow kRows[] = {
    {{1095, 1357, 1224, 1257, -1, -1}, A::Line, {4, 84, -1, -1}},
    {{1096, 1358, 1225, 1258, -1, -1}, A::Line, {17, 100, -1, -1}},
    {{2007, 1235, 1249, 1259, -1, -1}, A::Framed, {5, 88, -1, -1}},
    {{1965, 1317, 1349, 1255, -1, -1}, A::Framed, {9, 80, -1, -1}},
    {{1142, 1333, 1355, 1261, -1, -1}, A::Always, {12, 92, -1, -1}},
    {{1099, 1287, 1309, 1263, -1, -1}, A::PatternMode, {6, 96, -1, -1}},
    {{2002, 1324, 1353, 1278, 1238, 1270}, A::PatternMode, {11, 56, 36, 112}},
    {{2003, 1329, 1371, 1275, 1237, 1268}, A::Line, {13, 52, 32, 104}},
    {{2004, 1336, 1375, 1290, 1246, 1273}, A::Framed, {14, 60, 40, 128}},
    {{2005, 1343, 1378, 1281, 1241, 1272}, A::Esf, {15, 64, 44, 120}},
    {{2006, 1345, 1383, 1284, 1244, -1}, A::Framed, {16, 68, 48, -1}},
    {{1183, 1359, 1226, -1, -1, -1}, A::Line, {-1, -1, -1, -1}},
};
constexpr int kHistoryDistance = 14;
constexpr pdh_controls::FrequencyOffsets kFrequency{144, 148, 149, 150, 154, 4};
// Label 1183 is left out, since it belongs to the frequency row of kRows and follows that row's
// rule.
constexpr int kLineLabels[] = {1186, 1191, 2067, 2068, 2069, 2070, 2071};
constexpr int kValueFields[] = {1257, 1258, 1259, 1255, 1261, 1263, 1278, 1238,
                                1270, 1275, 1237, 1268, 1290, 1246, 1273, 1281,
                                1241, 1272, 1284, 1244, 2064, 2065, 2066};
constexpr int kCombos[] = {IDC_FRAMING, IDC_LINE_CODING, IDC_PATTERN};
// "Panel Config." is not listed, so SetDataControlsEnabled leaves it alone.
constexpr int kButtons[] = {IDC_AUTO_DETECTION, IDC_HISTORY_RESET, IDC_RESET,
                            IDC_FRACTIONAL,     IDC_RECEIVE_LIVE,  IDC_INVERT_RX};

} // namespace ds1_analyser_page

namespace ds1_analyser {

const IndicatorRow& RowOf(int row) {
    // An index outside 0 to kRowCount - 1 yields the kAis row. The order of kRows matters, because
    // kAis and kFrequencyRow are positions in it.
    return ds1_analyser_page::kRows[row >= 0 && row < kRowCount ? row : kAis];
}

// Framing 1 and 2 count as framed, and 2 alone as ESF. With framing 2 the Framing Bit and CRC-6
// rows both apply, with 1 only Framing Bit, with 0 neither; the marker 255 from OnLockReleased
// matches neither as well.
bool RowApplies(Applies applies, bool line, int framing, bool patternMode) {
    switch (applies) {
    case Applies::Always:
        return true;
    case Applies::Line:
        return line;
    case Applies::Framed:
        return framing == 1 || framing == 2;
    case Applies::Esf:
        return framing == 2;
    case Applies::PatternMode:
        return patternMode;
    }
    return false;
}

} // namespace ds1_analyser

CzvtDS1Analyser::CzvtDS1Analyser(CWnd* host, const BYTE* results, CUpdateDataStruct* data)
    : CzvtPanelBase(ds1_analyser_page::kTemplate, host, data, ds1_analyser_page::Params()) {
    using namespace ds1_analyser;
    // The copy takes sizeof m_results bytes, so a buffer that is not null must be at least that
    // long. It is made before Create, because OnInitDialog already draws from m_results.
    if (results != nullptr) {
        std::memcpy(&m_results, results, sizeof m_results);
    }
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_LINE_CODING, CBN_SELCHANGE, [this] { OnLineCoding(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_FRACTIONAL, [this] { OnFractional(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    MapClick(IDC_AUTO_DETECTION, [this] { OnAutoDetection(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

CzvtDS1Analyser::~CzvtDS1Analyser() {
    // The mapped handlers hold this, so the window goes first, while the object is still whole.
    DestroyWindow();
}

BOOL CzvtDS1Analyser::OnInitDialog() {
    using namespace ds1_analyser;
    using namespace ds1_analyser_page;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    // This page has sent nothing yet, so the first settings item must be read and not skipped as
    // an answer.
    m_echo = true;
    m_line = false;
    ReadTestCaseCopy();
    ReadTestAndWording();
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS1GeneratorConfig(m_settings, 0);
    }
    m_run = 0;
    if (HasTest()) {
        // True for test type code 1 alone; without a test it stays false. No handler below sets it
        // again, so the line rows keep this answer while the page lives.
        m_line = panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()) == 1;
        m_run = panels::StartedFlag(TestCaseCopy(), TestIndex());
    }
    ApplyPageFont(kCombos);
    pdh_controls::StyleCombos(*this, kCombos);
    UpdateCaptions();
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    // The strings go in by code, so that an entry's position is its framing code; RefreshReceiver
    // and OnFraming use one for the other.
    for (std::size_t code = 0; code < 3; ++code) {
        framing.AddString(g_strDs1Framing.Text(code));
    }
    auto& coding = Control<CCustomComboBox>(IDC_LINE_CODING);
    for (std::size_t code = 0; code < 2; ++code) {
        coding.AddString(g_strDs1LineCoding.Text(code));
    }
    std::vector<std::int32_t> patterns(ds1_generator::PatternCodes().begin(),
                                       ds1_generator::PatternCodes().end());
    // FillFromTextIds gets a bare pointer without a length; the -1 ends the list.
    patterns.push_back(-1);
    Control<CCustomComboBox>(IDC_PATTERN).FillFromTextIds(patterns.data(), g_strDs1TestPatterns);
    // Must be set before ApplyRules, which judges the framing by this field and not by m_settings.
    m_shownFraming = m_settings.framing;
    ApplyRules();
    SubscribeChannels();
    return TRUE;
}

void CzvtDS1Analyser::ApplyCaptions() {
    using namespace ds1_analyser;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    Control<CTvkBttn>(IDC_FRACTIONAL).SetCaption(g_strFractionalDs1Names.Text(IsSdh() ? 0 : 1));
    label(IDC_FRAMING_LABEL, analyzer.Text(5));
    label(IDC_LINE_CODING_LABEL, analyzer.Text(6));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    label(1485, analyzer.Text(3));
    label(1487, analyzer.Text(4));
    label(1477, analyzer.Text(16));
    label(1479, analyzer.Text(16));
    label(1481, analyzer.Text(17));
    label(1483, analyzer.Text(18));
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
}

bool CzvtDS1Analyser::PatternMode() const {
    using namespace ds1_analyser;
    // Both have to be off: with fractionalT1 at 0 but setting8 at 1, which is Receive Live
    // pressed, the Bit Error and Pattern Loss rows do not apply.
    return m_settings.fractionalT1 == 0 && m_settings.setting8 == 0;
}

bool CzvtDS1Analyser::Running() const {
    using namespace ds1_analyser;
    // 255 is the marker OnLockReleased leaves for a run flag not read yet; it counts as stopped
    // until ApplyTestCase fetches the flag.
    return m_run != 0 && m_run != 255;
}

// While a round-trip delay runs, the lock has greyed the receiver's combos and buttons so that
// nothing changes the receiver under the measurement. A settings item that arrives meanwhile (a
// script, the generator page) must not hand back four of them (test pattern, Receive Live,
// Invert RX, fractional) while framing and line coding stay greyed: every enable here waits for
// the lock's end, which applies the rules again.
void CzvtDS1Analyser::Enable(int id, bool on) {
    using namespace ds1_analyser;
    EnableControl(id, on && IsPanelEnabled());
}

// The line, framing, run and pattern rules at once: which indicators apply, which current LEDs
// run, and "n/a" ("------" for the frequency) in what does not apply.
void CzvtDS1Analyser::ApplyRules() {
    using namespace ds1_analyser;
    using namespace ds1_analyser_page;
    const bool pattern = PatternMode();
    const int framing = m_shownFraming;
    for (int row = 0; row < kRowCount; ++row) {
        const IndicatorRow& r = RowOf(row);
        const bool applies = RowApplies(r.applies, m_line, framing, pattern);
        panels::ShowLedRowApplies(*this, r.leds, applies, Running());
    }
    for (int id : kLineLabels) {
        Control<CTvkStatic>(id).Enable(m_line);
    }
    for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        // These three fields are not in the frequency row's id list, so the line rule and the lock
        // are applied to them here.
        GetDlgItem(id)->EnableWindow(m_line && IsPanelEnabled());
        if (!m_line) {
            SetDlgItemText(id, "------");
        }
    }
    Enable(IDC_LINE_CODING, m_line);
    Control<CTvkStatic>(IDC_LINE_CODING_LABEL).Enable(m_line);
    Enable(IDC_INVERT_RX, pattern);
    ShowValues();
}

// A refresh re-applies the pattern rule, and the framing rule only when the framing changed: the
// other rows keep their look (greyed while the round-trip-delay lock holds).
void CzvtDS1Analyser::ApplyRefreshRules(bool framingChanged) {
    using namespace ds1_analyser;
    const bool pattern = PatternMode();
    for (int row = 0; row < kRowCount; ++row) {
        const IndicatorRow& r = RowOf(row);
        const bool framingRow = r.applies == Applies::Framed || r.applies == Applies::Esf;
        // Fractional T1 and Receive Live can change while the framing stays, so the pattern rows
        // are redone at each refresh. When the framing goes from 1 to 2 the framed rows are redone
        // too, and CRC-6 begins to apply.
        if (r.applies == Applies::PatternMode || (framingChanged && framingRow)) {
            panels::ShowLedRowApplies(
                *this, r.leds, RowApplies(r.applies, m_line, m_shownFraming, pattern), Running());
        }
    }
    Enable(IDC_INVERT_RX, pattern);
    ShowValues();
}

// The fields of the indicators that apply, from the results copy.
void CzvtDS1Analyser::ShowValues() {
    using namespace ds1_analyser;
    using namespace ds1_analyser_page;
    // The offsets in kRows and kFrequency count bytes from the start of the record, hence the byte
    // view.
    const auto* r = reinterpret_cast<const BYTE*>(&m_results);
    const bool pattern = PatternMode();
    const int framing = m_shownFraming;
    for (int row = 0; row < kRowCount; ++row) {
        const IndicatorRow& ind = RowOf(row);
        if (!RowApplies(ind.applies, m_line, framing, pattern)) {
            // Skipped rows keep the "n/a" that the rules put there.
            continue;
        }
        pdh_controls::ShowRowFromRecord(*this, ind.leds, ind.at, kHistoryDistance, r);
    }
    if (m_line) {
        pdh_controls::ShowFrequency(*this, RowOf(kFrequencyRow).leds, kFrequency,
                                    {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}, r);
    }
}

// The round-trip-delay lock greys the page but does not stop its drawing: an item that still
// arrives is shown.
void CzvtDS1Analyser::StatusDisplay() {
    using namespace ds1_analyser;
    // A hidden page leaves m_results as it was; OnShowWindow calls this again, so the page catches
    // up when shown.
    if (!IsShown() || !HasTest() || m_pUDS == nullptr) {
        return;
    }
    m_pUDS->GetDS1AnalyserConfig(m_results, 0);
    ShowValues();
}

void CzvtDS1Analyser::OnShowWindow(BOOL show) {
    using namespace ds1_analyser;
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    // The order counts: the settings bring the framing and pattern rules up to date, then come the
    // run flag and the values. The lock is applied last, so that it has the final word on what is
    // greyed.
    RefreshReceiver();
    ApplyTestCase();
    StatusDisplay();
    ApplyRoundTripDelayLock();
}

void CzvtDS1Analyser::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds1_analyser;
    (void)data;
    // The payload is not used: for settings, results and test case the item number only says what
    // changed, and the method called fetches the record from m_pUDS.
    switch (itemId) {
    case 1:
        RefreshReceiver();
        break;
    case 2:
        StatusDisplay();
        break;
    case kTestCaseItem:
    case 203:
        ApplyTestCase();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

void CzvtDS1Analyser::RefreshFromRecord() {
    using namespace ds1_analyser;
    RefreshReceiver();
}

void CzvtDS1Analyser::RefreshReceiver() {
    using namespace ds1_analyser;
    // Send clears m_echo, and the next call here is taken as the answer to this page's own
    // request: it is skipped and m_echo is set again. After OnPattern, then, one settings item
    // passes unread and the following one is read in full. A call on a hidden page sets m_echo
    // too.
    if (!IsShown() || !HasTest() || !m_echo || m_pUDS == nullptr) {
        m_echo = true;
        return;
    }
    DS1_GENERATOR_CONFIG record{};
    m_pUDS->GetDS1GeneratorConfig(record, 0);
    // Has to be compared before m_shownFraming is overwritten below. After a lock's end that field
    // holds 255, which differs from the codes 0 to 2, so the framed rows are redone.
    const bool framingChanged = record.framing != m_shownFraming;
    Control<CCustomComboBox>(IDC_FRAMING).SetCurSel(record.framing < 3 ? record.framing : -1);
    const bool notFractional = record.fractionalT1 == 0;
    Enable(IDC_PATTERN, notFractional);
    Control<CTvkStatic>(IDC_PATTERN_LABEL).Enable(notFractional);
    Enable(IDC_RECEIVE_LIVE, notFractional);
    if (m_line) {
        Control<CCustomComboBox>(IDC_LINE_CODING).SetCurSel(record.lineCoding);
    }
    Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(record.fractionalT1 != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(record.setting8 != 0 ? 1 : 0);
    // The record becomes the working copy first; the corrections below alter that copy, which Send
    // then passes back.
    m_settings = record;
    bool correction = false;
    // Framing 0 and fractional T1 exclude each other: a record with both gets its flag cleared
    // here and sent back.
    if (m_settings.framing == 0) {
        if (m_settings.fractionalT1 != 0) {
            m_settings.fractionalT1 = 0;
            correction = true;
        }
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(0);
        Enable(IDC_FRACTIONAL, false);
    } else {
        Enable(IDC_FRACTIONAL, true);
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(m_settings.fractionalT1 != 0 ? 1 : 0);
    }
    m_shownFraming = m_settings.framing;
    ApplyRefreshRules(framingChanged);
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(m_settings.setting75 != 0 ? 1 : 0);
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    // On any result but 1 the code the combo does show is adopted, so that page and settings
    // agree; a negative code leaves testPattern as it was.
    if (pattern.SelectByItemData(m_settings.testPattern) != 1) {
        const int code = pattern.GetSelectedItemData();
        if (code >= 0) {
            m_settings.testPattern = static_cast<BYTE>(code);
        }
        correction = true;
    }
    if (correction) {
        // 0x8004 joins the fractional bit 0x8000 and the pattern bit 0x4, so one request covers
        // either correction. Send also clears m_echo, so the answer is skipped and does not start
        // another round.
        Send(0x8004);
    }
}

// Items 38 and 203, and on show: a detection of the DS1 pauses the results; the run flag follows
// the test case.
void CzvtDS1Analyser::ApplyTestCase() {
    using namespace ds1_analyser;
    if (!IsShown() || !HasTest() || m_pUDS == nullptr) {
        return;
    }
    if (ApplyDetectionPause(kInterfaceWord, ds1_analyser_page::kChannels[0]) ==
        panels::DetectionPause::Paused) {
        StatusDisplay();
    }
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    const std::uint8_t run = panels::StartedFlag(fresh, TestIndex());
    // An unchanged flag leaves the LEDs alone. After a lock's end m_run is 255, so a flag of 0 or
    // 1 counts as a change and the LEDs are redone.
    if (run != m_run) {
        m_run = run;
        ApplyRunRule();
    }
}

// A start or stop of the test touches the current LEDs alone.
void CzvtDS1Analyser::ApplyRunRule() {
    using namespace ds1_analyser;
    const bool pattern = PatternMode();
    for (int row = 0; row < kRowCount; ++row) {
        const IndicatorRow& r = RowOf(row);
        panels::ShowLedRowRunning(
            *this, r.leds, RowApplies(r.applies, m_line, m_shownFraming, pattern), Running());
    }
}

void CzvtDS1Analyser::SetDataControlsEnabled(bool enable) {
    using namespace ds1_analyser;
    using namespace ds1_analyser_page;
    // No rules are applied here: with enable true, even line coding is enabled on a page whose
    // m_line is false. ApplyRules, called from OnLockReleased, puts the rules back.
    for (int id : kValueFields) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : kCombos) {
        EnableControl(id, enable);
    }
    for (int id : kButtons) {
        EnableControl(id, enable);
    }
}

void CzvtDS1Analyser::OnLockReleased() {
    using namespace ds1_analyser;
    // 255 stands for "not known" in both fields. ApplyRules first treats the page as unframed and
    // stopped; RefreshReceiver and ApplyTestCase then see a difference and bring in the real
    // framing and run flag.
    m_shownFraming = 255;
    m_run = 255;
    ApplyRules();
    // Otherwise a request still waiting for its answer would make the refresh on the next line be
    // skipped.
    m_echo = true;
    RefreshReceiver();
    ApplyTestCase();
    StatusDisplay();
}

void CzvtDS1Analyser::Send(std::uint32_t mask) {
    using namespace ds1_analyser;
    if (m_pUDS == nullptr) {
        return;
    }
    // Cleared only after the null check: with no request made, a settings item from elsewhere
    // would be skipped in place of an answer.
    m_echo = false;
    m_settings.manualInjection = 0;
    // The whole record goes out, and the mask names what changed: 0x1 line coding, 0x2 framing,
    // 0x4 pattern, 0x8000 fractional T1, 0x10000 Receive Live, 0x20000 Invert RX.
    m_settings.changedMask = mask;
    RunRequest([this] { m_pUDS->SetDS1GeneratorConfig(m_settings); });
}

void CzvtDS1Analyser::OnFraming() {
    using namespace ds1_analyser;
    const int framing = Control<CCustomComboBox>(IDC_FRAMING).GetCurSel();
    if (framing < 0 || framing > 2) {
        return;
    }
    m_settings.framing = static_cast<BYTE>(framing);
    std::uint32_t mask = 0x2;
    if (framing == 0) {
        m_settings.fractionalT1 = 0;
        Control<CTvkBttn>(IDC_FRACTIONAL).SetValue(0);
        Enable(IDC_FRACTIONAL, false);
        // Framing 0x2 and fractional 0x8000 together, as both settings are written in this branch.
        mask = 0x8002;
    } else {
        Enable(IDC_FRACTIONAL, true);
    }
    Enable(IDC_PATTERN, m_settings.fractionalT1 == 0);
    // The answer to this request will be skipped by RefreshReceiver, so the new framing has to
    // take effect on the page here, before ApplyRules reads it.
    m_shownFraming = framing;
    ApplyRules();
    Send(mask);
}

void CzvtDS1Analyser::OnLineCoding() {
    using namespace ds1_analyser;
    const int coding = Control<CCustomComboBox>(IDC_LINE_CODING).GetCurSel();
    if (coding < 0) {
        return;
    }
    m_settings.lineCoding = static_cast<BYTE>(coding);
    Send(0x1);
}

void CzvtDS1Analyser::OnPattern() {
    using namespace ds1_analyser;
    const int code = Control<CCustomComboBox>(IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_settings.testPattern = static_cast<BYTE>(code);
    Send(0x4);
}

void CzvtDS1Analyser::OnFractional() {
    using namespace ds1_analyser;
    m_settings.fractionalT1 = Control<CTvkBttn>(IDC_FRACTIONAL).GetValue() != 0 ? 1 : 0;
    const bool off = m_settings.fractionalT1 == 0;
    // The flag just stored feeds PatternMode, so the pattern rows and Invert RX change at once.
    // With fractional T1 on, the pattern combo and Receive Live are greyed as well.
    ApplyRules();
    Enable(IDC_PATTERN, off);
    Control<CTvkStatic>(IDC_PATTERN_LABEL).Enable(off);
    Enable(IDC_RECEIVE_LIVE, off);
    Send(0x8000);
}

void CzvtDS1Analyser::OnReceiveLive() {
    using namespace ds1_analyser;
    m_settings.setting8 = Control<CTvkBttn>(IDC_RECEIVE_LIVE).GetValue() != 0 ? 1 : 0;
    ApplyRules();
    Send(0x10000);
}

void CzvtDS1Analyser::OnInvertRx() {
    using namespace ds1_analyser;
    m_settings.setting75 = Control<CTvkBttn>(IDC_INVERT_RX).GetValue() != 0 ? 1 : 0;
    Send(0x20000);
}

void CzvtDS1Analyser::OnReset() {
    using namespace ds1_analyser;
    if (m_pUDS != nullptr) {
        // A reset changes no setting, so it does not go through Send: m_echo stays as it is and
        // the next settings item is still read.
        RunRequest([this] { m_pUDS->ResetDS1Results(); });
    }
}

void CzvtDS1Analyser::OnHistoryReset() {
    using namespace ds1_analyser;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetDS1History(); });
    }
}

// A page without a test starts the detection as well, with its test index as it stands (255).
void CzvtDS1Analyser::OnAutoDetection() {
    using namespace ds1_analyser;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->StartAutoDetection(kInterfaceWord, 0, TestIndex()); });
    }
}
