/*
 * Draws the receiver page of a DS3 test from two cached records, one with the settings and one
 * with the results, and sends setting changes back. Target events lead to RefreshReceiveSettings,
 * RefreshResults or ApplyTestCase. Becoming visible runs the settings refresh before the results,
 * because the rows drawn depend on the framing and the live flag. kRows ties a row of controls to
 * its offsets in the results and to the rule in RowApplies. An operator's change goes into
 * m_settings and out through Send, which makes the next settings refresh do nothing.
 */
#include "src/panels/tcarrier/Ds3Analyser.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/Ds3Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <cstring>
#include <string>

namespace ds3_analyser_page {

using namespace ds3_analyser;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;
// Left edges of the alarm block (kA) and the error block (kE); column offsets are added to them.
// The rate column starts at 282 + 180 = 462 and is 46 wide, so it ends at 508, inside the 511
// units of kTemplate.
constexpr int kA = 136;
constexpr int kE = 282;
// kRows, kHelpControls and the label lists below refer to these ids by number, so a changed id has
// to change there too.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS3 Analyzer", 0, false, {2, 1, 130, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    Label(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 70),
    Label(IDC_PATTERN_LABEL, "Test Pattern", 2, 31, 56),
    Combo(IDC_PATTERN, 60, 31, 70),
    Button(IDC_RECEIVE_LIVE, "Receive Live", 2, 47, 62, kToggle),
    Button(IDC_INVERT_RX, "Invert RX", 68, 47, 62, kToggle),
    Button(IDC_AUTO_DETECTION, "Auto Detection", 2, 62, 128),
    Button(IDC_HISTORY_RESET, "Hist R", 2, 77, 62),
    Button(IDC_RESET, "Reset", 68, 77, 62),
    Label(1495, "Alarms", kA, 14, 70),
    Label(1207, "H", kA + 72, 14, 10),
    Label(1209, "C", kA + 84, 14, 10),
    Label(1497, "Seconds", kA + 96, 14, 44),
    Label(1816, "LOS", kA, 26, 70),
    Led(1357, kA + 72, 26),
    Led(1224, kA + 84, 26),
    Value(1257, kA + 96, 26, 44),
    Label(1825, "LOC", kA, 38, 70),
    Led(1358, kA + 72, 38),
    Led(1225, kA + 84, 38),
    Value(1258, kA + 96, 38, 44),
    Label(1817, "LOF", kA, 50, 70),
    Led(1235, kA + 72, 50),
    Led(1249, kA + 84, 50),
    Value(1259, kA + 96, 50, 44),
    Label(1818, "RAI", kA, 62, 70),
    Led(1317, kA + 72, 62),
    Led(1349, kA + 84, 62),
    Value(1255, kA + 96, 62, 44),
    Label(1820, "AIS", kA, 74, 70),
    Led(1333, kA + 72, 74),
    Led(1355, kA + 84, 74),
    Value(1261, kA + 96, 74, 44),
    Label(1821, "Pattern Loss", kA, 86, 70),
    Led(1287, kA + 72, 86),
    Led(1309, kA + 84, 86),
    Value(1263, kA + 96, 86, 44),
    Label(1822, "DS3 Idle", kA, 98, 70),
    Led(1359, kA + 72, 98),
    Led(1361, kA + 84, 98),
    Value(1264, kA + 96, 98, 44),
    Label(1819, "Blue Alarm", kA, 110, 70, true),
    Led(IDC_BLUE_H, kA + 72, 110, true),
    Led(IDC_BLUE_C, kA + 84, 110, true),
    Label(1815, "Out Of Frame", kA, 122, 70, true),
    Label(1814, "Frame Loss", kA, 134, 70, true),
    Value(1244, kA + 96, 110, 44, true),
    Value(1291, kA + 96, 122, 44, true),
    Value(1298, kA + 96, 134, 44, true),
    Label(1499, "Errors", kE, 14, 60),
    Label(1216, "H", kE + 62, 14, 10),
    Label(1213, "C", kE + 74, 14, 10),
    Label(1501, "Seconds", kE + 86, 14, 44),
    Label(1503, "Count", kE + 132, 14, 46),
    Label(1505, "Rate", kE + 180, 14, 46),
    Label(1824, "Bit Error", kE, 26, 60),
    Led(1324, kE + 62, 26),
    Led(1353, kE + 74, 26),
    Value(1247, kE + 86, 26, 44),
    Value(1238, kE + 132, 26, 46),
    Value(1270, kE + 180, 26, 46),
    Label(1631, "BPV ", kE, 38, 60),
    Led(1329, kE + 62, 38),
    Led(1371, kE + 74, 38),
    Value(1242, kE + 86, 38, 44),
    Value(1237, kE + 132, 38, 46),
    Value(1268, kE + 180, 38, 46),
    Label(1811, "C-Bit", kE, 50, 60),
    Led(1337, kE + 62, 50),
    Led(1376, kE + 74, 50),
    Value(1302, kE + 86, 50, 44),
    Value(1279, kE + 132, 50, 46),
    Value(1304, kE + 180, 50, 46),
    Label(1812, "P-Bit", kE, 62, 60),
    Led(1339, kE + 62, 62),
    Led(1379, kE + 74, 62),
    Value(1306, kE + 86, 62, 44),
    Value(1282, kE + 132, 62, 46),
    Value(1311, kE + 180, 62, 46),
    Label(1813, "F-Bit", kE, 74, 60),
    Led(1341, kE + 62, 74),
    Led(1384, kE + 74, 74),
    Value(1313, kE + 86, 74, 44),
    Value(1285, kE + 132, 74, 46),
    Value(1321, kE + 180, 74, 46),
    Label(1823, "FEBE", kE, 86, 60),
    Led(1367, kE + 62, 86),
    Led(1369, kE + 74, 86),
    Value(1295, kE + 86, 86, 44),
    Value(1276, kE + 132, 86, 46),
    Label(1208, "H", kE + 62, 102, 10),
    Label(1210, "C", kE + 74, 102, 10),
    Label(2074, "Frequency", kE, 114, 60),
    Led(1424, kE + 62, 114),
    Led(1226, kE + 74, 114),
    Value(IDC_FREQUENCY, kE + 86, 114, 60),
    Label(2073, "bps", kE + 148, 114, 18),
    Label(2071, "Offset Min", kE, 128, 44),
    Value(IDC_OFFSET_MIN, kE + 46, 128, 56),
    Label(2075, "bps", kE + 104, 128, 16),
    Label(2072, "Offset Max", kE + 122, 128, 44),
    Value(IDC_OFFSET_MAX, kE + 168, 128, 40),
    Label(2076, "bps", kE + 210, 128, 16),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x26000;
// The position decides the help id: entry i gets kHelpBase + 1 + i. 1207 gets 0x26001, 1357 gets
// 0x26002 and the 81st and last entry, 3014, gets 0x26051. An id put in or taken out shifts the
// help of those behind it.
constexpr int kHelpControls[] = {
    1207, 1357, 1358, 1235, 1317, 1333, 1287, 1359, 1209, 1224, 1225, 1249, 1349, 1355,
    1309, 1361, 1816, 1825, 1817, 1818, 1820, 1821, 1822, 1257, 1258, 1259, 1255, 1261,
    1263, 1216, 1324, 1329, 1337, 1339, 1341, 1367, 1213, 1353, 1371, 1376, 1379, 1384,
    1369, 1824, 1631, 1811, 1812, 1813, 1823, 1247, 1242, 1302, 1306, 1313, 1295, 1238,
    1237, 1279, 1282, 1285, 1276, 1270, 1268, 1304, 1311, 1321, 1115, 1120, 2388, 1424,
    1226, 2069, 2070, 2077, 1373, 1381, 1730, 1393, 1441, 4214, 3014};
constexpr std::size_t kHelpCount = sizeof kHelpControls / sizeof kHelpControls[0];
constexpr std::array<ui::HelpRow, kHelpCount> MakeHelp() {
    std::array<ui::HelpRow, kHelpCount> rows{};
    for (std::size_t i = 0; i < kHelpCount; ++i) {
        // Both help columns carry the same number, just as helpDefault and helpDefaultSdh share
        // kHelpBase in Params.
        rows[i] = {kHelpControls[i], kHelpBase + 1 + static_cast<DWORD>(i),
                   kHelpBase + 1 + static_cast<DWORD>(i)};
    }
    return rows;
}
constexpr std::array<ui::HelpRow, kHelpCount> kHelp = MakeHelp();

// OnTargetEvent answers item 4 with RefreshResults, and ApplyTestCase hands the same number to
// ApplyDetectionPause.
constexpr DWORD kChannels[] = {4};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS3Analyser::kPanelId;
    params.ownershipSlot = panels::kSlotDs3Owner;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = 128;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

using A = Applies;
// Indexed by Row, so the order must follow that enum. The ids are label, history LED, current LED,
// seconds, count and rate; the last four numbers are the offsets of the current flag, seconds,
// count and rate. Bit Error, for example, has its flag at byte 12, seconds at 64, count at 36 and
// rate at 128.
constexpr IndicatorRow kRows[] = {
    {{1816, 1357, 1224, 1257, -1, -1}, A::Line, {4, 96, -1, -1}},
    {{1825, 1358, 1225, 1258, -1, -1}, A::Line, {17, 116, -1, -1}},
    {{1817, 1235, 1249, 1259, -1, -1}, A::Framed, {5, 100, -1, -1}},
    {{1818, 1317, 1349, 1255, -1, -1}, A::Framed, {7, 88, -1, -1}},
    {{1820, 1333, 1355, 1261, -1, -1}, A::Framed, {10, 104, -1, -1}},
    {{1821, 1287, 1309, 1263, -1, -1}, A::NotLive, {6, 112, -1, -1}},
    {{1822, 1359, 1361, 1264, -1, -1}, A::Framed, {9, 92, -1, -1}},
    {{1824, 1324, 1353, 1247, 1238, 1270}, A::NotLive, {12, 64, 36, 128}},
    {{1631, 1329, 1371, 1242, 1237, 1268}, A::Line, {13, 60, 32, 120}},
    {{1811, 1337, 1376, 1302, 1279, 1304}, A::CbitParity, {14, 72, 48, 136}},
    {{1812, 1339, 1379, 1306, 1282, 1311}, A::Framed, {15, 76, 52, 144}},
    {{1813, 1341, 1384, 1313, 1285, 1321}, A::Framed, {16, 80, 56, 152}},
    {{1823, 1367, 1369, 1295, 1276, -1}, A::CbitParity, {11, 68, 40, -1}},
    {{2074, 1424, 1226, -1, -1, -1}, A::Line, {-1, -1, -1, -1}},
};
// Bytes 4 to 17 hold the current flags, Blue Alarm's among them, and the history flags follow in
// the same order: LOS is current at 4 and history at 4 + 14 = 18.
constexpr int kHistoryDistance = 14;
// Blue Alarm has LEDs but no entry in kRows, so RefreshResults and EnableCurrentLeds treat it
// separately. Its history flag is byte 8 + 14 = 22.
constexpr int kBlueCurrent = 8;
constexpr pdh_controls::FrequencyOffsets kFrequency{164, 168, 169, 170, 174, 4};
// Captions around the frequency fields that no LedRow names; ApplyLineRule turns them on or off
// with the line.
constexpr int kFrequencyLabels[] = {1208, 1210, 2073, 2075, 2076, 2071, 2072};
constexpr int kHiddenFramingLabels[] = {1819, 1815, 1814};
constexpr int kHiddenFields[] = {1244, 1291, 1298};

} // namespace ds3_analyser_page

namespace ds3_analyser {

// An index outside 0 to kRowCount - 1 yields the AIS row instead of a read past kRows.
const IndicatorRow& RowOf(int row) {
    return ds3_analyser_page::kRows[row >= 0 && row < kRowCount ? row : kAis];
}

// Framing 0 leaves out both framed kinds, 1 brings in LOF, RAI, AIS, DS3 Idle, P-Bit and F-Bit,
// and 2 adds C-Bit and FEBE. The 255 that stands for no layout yet counts like 0.
bool RowApplies(Applies applies, bool line, int framing, bool receiveLive) {
    switch (applies) {
    case Applies::Line:
        return line;
    case Applies::Framed:
        return framing == 1 || framing == 2;
    case Applies::CbitParity:
        return framing == 2;
    case Applies::NotLive:
        return !receiveLive;
    }
    return false;
}

} // namespace ds3_analyser

CzvtDS3Analyser::CzvtDS3Analyser(CWnd* host, const BYTE* results, CUpdateDataStruct* data)
    : CzvtPanelBase(ds3_analyser_page::kTemplate, host, data, ds3_analyser_page::Params()) {
    using namespace ds3_analyser;
    // The pointer must be null or lead to at least sizeof m_results bytes. With null the copy
    // stays zeroed until the first fetch.
    if (results != nullptr) {
        std::memcpy(&m_results, results, sizeof m_results);
    }
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    MapClick(IDC_RESET, [this] { OnReset(); });
    MapClick(IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    MapClick(IDC_AUTO_DETECTION, [this] { OnAutoDetection(); });
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Create comes last: it leads to OnInitDialog, and by then the results copy and the handlers
    // have to be in place.
    Create(host);
}

CzvtDS3Analyser::~CzvtDS3Analyser() {
    // Destroyed here and not in a base destructor, where virtual calls would no longer reach this
    // class's overrides.
    DestroyWindow();
}

BOOL CzvtDS3Analyser::OnInitDialog() {
    using namespace ds3_analyser;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_skip = false;
    // The test index and the test case copy are both needed for m_line below, so they are read
    // first.
    ReadTestAndWording();
    ReadTestCaseCopy();
    // Running() takes 255 as stopped, and a first real flag of 0 or 1 differs from it, so
    // ApplyTestCase sets the LEDs at least once.
    m_run = 255;
    const int combos[] = {IDC_FRAMING, IDC_PATTERN};
    ApplyPageFont(combos);
    pdh_controls::StyleCombos(*this, combos);
    // Decided once: a DS3 inside another signal keeps its line rows out for the page's life.
    m_line = HasTest() && panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()) == 2;
    auto& framing = Control<CCustomComboBox>(IDC_FRAMING);
    // The list position is the framing code: what GetCurSel returns goes straight into the record.
    // Entries added out of code order would send the wrong framing.
    for (std::size_t code = 0; code < 3; ++code) {
        framing.AddString(g_strDs3Framing.Text(code));
    }
    auto& pattern = Control<CCustomComboBox>(IDC_PATTERN);
    // Eleven patterns, codes 0 to 10, again stored by position; RefreshReceiveSettings tests
    // against the same upper bound.
    for (std::size_t code = 0; code <= 10; ++code) {
        pattern.AddString(g_strDs3TestPatterns.Text(code));
    }
    // The receive settings start from the cache; the first refresh still redraws everything.
    if (m_pUDS != nullptr) {
        m_pUDS->GetDS3GeneratorConfig(m_settings, 0);
    }
    // No framing of 0 to 2 equals 255, so the first refresh fails its comparison even though
    // m_settings already matches the cache.
    m_shownFraming = 255;
    ApplyLineRule();
    UpdateCaptions();
    SubscribeChannels();
    return TRUE;
}

void CzvtDS3Analyser::ApplyCaptions() {
    using namespace ds3_analyser;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    if (IsSdh()) {
        label(1822, "45M Idle");
    }
    label(1495, analyzer.Text(3));
    label(1499, analyzer.Text(4));
    label(1497, analyzer.Text(16));
    label(1501, analyzer.Text(16));
    label(1503, analyzer.Text(17));
    label(1505, analyzer.Text(18));
    label(IDC_FRAMING_LABEL, analyzer.Text(5));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
}

int CzvtDS3Analyser::Framing() const {
    using namespace ds3_analyser;
    return m_shownFraming;
}

bool CzvtDS3Analyser::Running() const {
    using namespace ds3_analyser;
    // Both 0 and the 255 of a flag not read yet count as stopped.
    return m_run != 0 && m_run != 255;
}

// Runs once, from OnInitDialog, as m_line does not change later. The fields get dashes here
// because RefreshResults leaves out ShowFrequency without a line and would not overwrite them.
void CzvtDS3Analyser::ApplyLineRule() {
    using namespace ds3_analyser;
    using namespace ds3_analyser_page;
    for (int row : {kLos, kLoc, kBpv, kFrequencyRow}) {
        panels::ShowLedRowApplies(*this, RowOf(row).leds, m_line, Running());
    }
    for (int id : kFrequencyLabels) {
        Control<CTvkStatic>(id).Enable(m_line);
    }
    for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        GetDlgItem(id)->EnableWindow(m_line);
        if (!m_line) {
            SetDlgItemText(id, "------");
        }
    }
}

// Shared by the operator's choice and the settings refresh. A framing outside 0 to 2 leaves the
// layout and m_shownFraming alone, so RefreshReceiveSettings keeps treating such a record as
// changed.
void CzvtDS3Analyser::ApplyFramingLayout(int framing) {
    using namespace ds3_analyser;
    using namespace ds3_analyser_page;
    if (!HasTest() || framing < 0 || framing > 2) {
        return;
    }
    m_shownFraming = framing;
    // Only the looks change here: a row that comes back keeps its "n/a" until the next results
    // refresh, which the subscription's polling brings while the page is shown.
    for (int row : {kLof, kRai, kAis, kIdle, kCbit, kPbit, kFbit, kFebe}) {
        const IndicatorRow& r = RowOf(row);
        // The live flag can be passed as false because these eight rows are of the Framed and
        // CbitParity kinds, which do not look at it.
        panels::ShowLedRowApplies(*this, r.leds, RowApplies(r.applies, m_line, framing, false),
                                  Running());
    }
    for (int id : kHiddenFramingLabels) {
        Control<CTvkStatic>(id).Enable(framing != 0);
    }
    for (int id : kHiddenFields) {
        GetDlgItem(id)->EnableWindow(framing != 0);
    }
}

// Reads the flag from m_settings, so callers store the new value first. When live reception ends,
// ShowRow puts the last results back into both rows at once instead of leaving "n/a" there.
void CzvtDS3Analyser::ApplyReceiveLive() {
    using namespace ds3_analyser;
    if (!HasTest()) {
        return;
    }
    const bool live = m_settings.setting81 != 0;
    for (int row : {kPatternLoss, kBitError}) {
        panels::ShowLedRowApplies(*this, RowOf(row).leds, !live, Running());
        if (!live) {
            ShowRow(row);
        }
    }
    EnableControl(IDC_INVERT_RX, !live);
}

void CzvtDS3Analyser::EnableCurrentLeds(bool running) {
    using namespace ds3_analyser;
    Control<CTvkBttn>(IDC_BLUE_C).Enable(running);
    const bool live = m_settings.setting81 != 0;
    for (int row = 0; row < kRowCount; ++row) {
        // The rule is evaluated again with the framing last drawn and the current live flag, so a
        // row that does not apply is not treated as active just because the test starts.
        const IndicatorRow& r = RowOf(row);
        panels::ShowLedRowRunning(*this, r.leds, RowApplies(r.applies, m_line, Framing(), live),
                                  running);
    }
}

// The LEDs and fields of one row from the results copy.
void CzvtDS3Analyser::ShowRow(int row) {
    using namespace ds3_analyser;
    using namespace ds3_analyser_page;
    // The offsets count bytes from the start of the record. A change to the layout of
    // DS3_ANALYSER_CONFIG must be followed in kRows, kBlueCurrent, kHistoryDistance and
    // kFrequency.
    const auto* r = reinterpret_cast<const BYTE*>(&m_results);
    const IndicatorRow& ind = RowOf(row);
    pdh_controls::ShowRowFromRecord(*this, ind.leds, ind.at, kHistoryDistance, r);
}

void CzvtDS3Analyser::RefreshResults() {
    using namespace ds3_analyser;
    using namespace ds3_analyser_page;
    if (m_pUDS != nullptr) {
        // Fetched before the visibility test, so the copy stays current while the page is hidden
        // and ApplyReceiveLive can draw from it later.
        m_pUDS->GetDS3AnalyserConfig(m_results, 0);
    }
    if (!IsShown() || !HasTest() || !IsPanelEnabled()) {
        return;
    }
    const auto* r = reinterpret_cast<const BYTE*>(&m_results);
    const bool live = m_settings.setting81 != 0;
    // Stops before the frequency row, whose offsets are -1; ShowFrequency draws that one from
    // kFrequency. Rows that do not apply keep the look ShowLedRowApplies gave them.
    for (int row = 0; row < kFrequencyRow; ++row) {
        if (RowApplies(RowOf(row).applies, m_line, Framing(), live)) {
            ShowRow(row);
        }
    }
    Control<CTvkBttn>(IDC_BLUE_H).SetValue(r[kBlueCurrent + kHistoryDistance] != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_BLUE_C).SetValue(r[kBlueCurrent] != 0 ? 1 : 0);
    if (m_line) {
        pdh_controls::ShowFrequency(*this, RowOf(kFrequencyRow).leds, kFrequency,
                                    {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}, r);
    }
}

void CzvtDS3Analyser::RefreshReceiveSettings() {
    using namespace ds3_analyser;
    // A skipped call uses up the mark: after a Send one refresh is dropped, so a cache still
    // holding the old value cannot undo the operator's choice. A call while the page is hidden or
    // without a test clears the mark as well.
    if (m_skip || !IsShown() || !HasTest() || m_pUDS == nullptr) {
        m_skip = false;
        return;
    }
    DS3_GENERATOR_CONFIG record{};
    m_pUDS->GetDS3GeneratorConfig(record, 0);
    const bool same =
        record.framing == m_settings.framing && record.testPattern == m_settings.testPattern &&
        record.setting81 == m_settings.setting81 && record.setting88 == m_settings.setting88 &&
        static_cast<int>(record.framing) == m_shownFraming;
    // Stored even when nothing shown has changed, so the next Send carries the record's other
    // fields as last read. It precedes the redraw because ApplyReceiveLive looks at m_settings.
    m_settings = record;
    if (same) {
        return;
    }
    // A code the list does not have selects nothing: framing 3 gives -1, as does pattern 11 below.
    Control<CCustomComboBox>(IDC_FRAMING)
        .SetCurSel(record.framing <= 2 ? static_cast<int>(record.framing) : -1);
    Control<CCustomComboBox>(IDC_PATTERN)
        .SetCurSel(record.testPattern <= 10 ? static_cast<int>(record.testPattern) : -1);
    ApplyFramingLayout(static_cast<int>(record.framing));
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(record.setting81 != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(record.setting88 != 0 ? 1 : 0);
    ApplyReceiveLive();
}

void CzvtDS3Analyser::ApplyTestCase() {
    using namespace ds3_analyser;
    if (!IsShown() || !HasTest() || m_pUDS == nullptr) {
        return;
    }
    if (ApplyDetectionPause(kInterfaceWord, ds3_analyser_page::kChannels[0]) ==
        panels::DetectionPause::Paused) {
        RefreshResults();
    }
    // Read into a local buffer, as the page needs nothing but the started flag from it.
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    const std::uint8_t run = panels::StartedFlag(fresh, TestIndex());
    // The LEDs are touched on a change alone, so repeated events with the same flag redraw
    // nothing.
    if (run != m_run) {
        m_run = run;
        EnableCurrentLeds(Running());
    }
}

void CzvtDS3Analyser::OnShowWindow(BOOL show) {
    using namespace ds3_analyser;
    // Set first, because the three refreshes below return early while IsShown() is false.
    m_bShown = show ? 1 : 0;
    SetSubscriptionsActive(show != 0);
    if (!show) {
        return;
    }
    SetFocus();
    RefreshReceiveSettings();
    ApplyTestCase();
    RefreshResults();
}

void CzvtDS3Analyser::OnTargetEvent(DWORD itemId, void* data) {
    using namespace ds3_analyser;
    (void)data;
    // The event's data is not used; the handlers read the records again from the store.
    switch (itemId) {
    case 3:
        RefreshReceiveSettings();
        break;
    case 4:
        RefreshResults();
        break;
    case kTestCaseItem:
    case 203:
        ApplyTestCase();
        break;
    default:
        break;
    }
}

// Sends the whole record with a mask for the changed field: 0x1 framing, 0x2 pattern, 0x4000
// receive live, 0x8000 inversion. Callers write the field into m_settings before the call.
void CzvtDS3Analyser::Send(std::uint32_t mask) {
    using namespace ds3_analyser;
    if (m_pUDS == nullptr) {
        return;
    }
    m_skip = true;
    // The record belongs to the generator, so an injection value that was read along with it is
    // cleared before it goes back.
    m_settings.manualInjection = 0;
    m_settings.changedMask = mask;
    RunRequest([this] { m_pUDS->SetDS3GeneratorConfig(m_settings); });
}

void CzvtDS3Analyser::OnFraming() {
    using namespace ds3_analyser;
    const int framing = Control<CCustomComboBox>(IDC_FRAMING).GetCurSel();
    if (framing < 0 || framing > 2) {
        return;
    }
    m_settings.framing = static_cast<DWORD>(framing);
    // Drawn at once because the refresh after Send is skipped. It also brings m_shownFraming into
    // step, so a later refresh with the same framing finds nothing to redraw.
    ApplyFramingLayout(framing);
    Send(0x1);
}

void CzvtDS3Analyser::OnPattern() {
    using namespace ds3_analyser;
    const int pattern = Control<CCustomComboBox>(IDC_PATTERN).GetCurSel();
    // Without a selection -1 would turn into a huge DWORD; the upper end is limited by the list's
    // eleven entries.
    if (pattern < 0) {
        return;
    }
    m_settings.testPattern = static_cast<DWORD>(pattern);
    Send(0x2);
}

void CzvtDS3Analyser::OnReceiveLive() {
    using namespace ds3_analyser;
    m_settings.setting81 = Control<CTvkBttn>(IDC_RECEIVE_LIVE).GetValue() != 0 ? 1 : 0;
    ApplyReceiveLive();
    Send(0x4000);
}

void CzvtDS3Analyser::OnInvertRx() {
    using namespace ds3_analyser;
    m_settings.setting88 = Control<CTvkBttn>(IDC_INVERT_RX).GetValue() != 0 ? 1 : 0;
    Send(0x8000);
}

void CzvtDS3Analyser::OnReset() {
    using namespace ds3_analyser;
    if (m_pUDS != nullptr) {
        // The local copy is not cleared here; the fields change when RefreshResults next reads the
        // store.
        RunRequest([this] { m_pUDS->ResetDS3Results(); });
    }
}

void CzvtDS3Analyser::OnHistoryReset() {
    using namespace ds3_analyser;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetDS3History(); });
    }
}

void CzvtDS3Analyser::OnAutoDetection() {
    using namespace ds3_analyser;
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->StartAutoDetection(kInterfaceWord, 0, TestIndex()); });
    }
}
