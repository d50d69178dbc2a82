/*
 * Builds the DS3 (M13) analyser page from constant tables: a dialog template, a help map, a row
 * table tying each indicator's controls to offsets in the results record, and a profile of hooks
 * for the shared base class. Results, item 20, are left to the base. The page itself handles the
 * framing, which belongs to the M13 generator's record: item 19 leads to RefreshFraming and a
 * choice in the combo to OnFraming, and both use ApplyFraming to lay out the C-bit and FEBE rows.
 * m_acceptRefresh lets one refresh pass unread after a write, and m_shownFraming spares a layout
 * already in place.
 */
#include "src/panels/tcarrier/M13Analyser.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/tcarrier/M13Generator.h"
#include "src/text/M13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <array>
#include <string>

namespace m13_analyser_page {

using namespace m13_analyser;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// Left edge of the alarm grid in dialog units. Its columns are offsets from here, the last ending
// at 136 + 96 + 44 = 276, just short of the error grid at 282.
constexpr int kA = 136;
// Left edge of the error grid. Its rate column ends at 282 + 180 + 46 = 508, which leaves 3 units
// of the 511-unit page width.
constexpr int kE = 282;
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "DS3 (M13) Analyzer", 0, false, {2, 1, 130, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 440, 0, 70),
    Label(IDC_FRAMING_LABEL, "Framing", 2, 16, 56),
    Combo(IDC_FRAMING, 60, 16, 70),
    Button(IDC_HISTORY_RESET, "Hist R", 2, 34, 62),
    Button(IDC_RESET, "Reset", 68, 34, 62),
    Label(2124, "Alarms", kA, 14, 70),
    Label(2118, "H", kA + 72, 14, 10),
    Label(2117, "C", kA + 84, 14, 10),
    Label(2119, "Seconds", kA + 96, 14, 44),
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
    Label(1822, "DS3 Idle", kA, 86, 70),
    Led(1359, kA + 72, 86),
    Led(1361, kA + 84, 86),
    Value(1264, kA + 96, 86, 44),
    Label(2123, "Errors", kE, 14, 60),
    Label(2116, "H", kE + 62, 14, 10),
    Label(2115, "C", kE + 74, 14, 10),
    Label(2120, "Seconds", kE + 86, 14, 44),
    Label(2121, "Count", kE + 132, 14, 46),
    Label(2122, "Rate", kE + 180, 14, 46),
    Label(1631, "BPV", kE, 26, 60),
    Led(1329, kE + 62, 26),
    Led(1371, kE + 74, 26),
    Value(1242, kE + 86, 26, 44),
    Value(1237, kE + 132, 26, 46),
    Value(1268, kE + 180, 26, 46),
    Label(1811, "C-Bit ", kE, 38, 60),
    Led(1337, kE + 62, 38),
    Led(1376, kE + 74, 38),
    Value(1302, kE + 86, 38, 44),
    Value(1279, kE + 132, 38, 46),
    Value(1304, kE + 180, 38, 46),
    Label(1812, "P-Bit", kE, 50, 60),
    Led(1339, kE + 62, 50),
    Led(1379, kE + 74, 50),
    Value(1306, kE + 86, 50, 44),
    Value(1282, kE + 132, 50, 46),
    Value(1311, kE + 180, 50, 46),
    Label(1813, "F-Bit ", kE, 62, 60),
    Led(1341, kE + 62, 62),
    Led(1384, kE + 74, 62),
    Value(1313, kE + 86, 62, 44),
    Value(1285, kE + 132, 62, 46),
    Value(1321, kE + 180, 62, 46),
    Label(1823, "FEBE", kE, 74, 60),
    Led(1367, kE + 62, 74),
    Led(1369, kE + 74, 74),
    Value(1295, kE + 86, 74, 44),
    Value(1276, kE + 132, 74, 46),
    Label(1208, "H", kE + 62, 92, 10),
    Label(1210, "C", kE + 74, 92, 10),
    Label(2316, "Frequency", kE, 104, 60),
    Led(2314, kE + 62, 104),
    Led(2315, kE + 74, 104),
    Value(IDC_FREQUENCY, kE + 86, 104, 60),
    Label(2318, "bps", kE + 148, 104, 18),
    Label(2319, "Offset Min", kE, 118, 44),
    Value(IDC_OFFSET_MIN, kE + 46, 118, 56),
    Label(2322, "bps", kE + 104, 118, 16),
    Label(2320, "Offset Max", kE + 122, 118, 44),
    Value(IDC_OFFSET_MAX, kE + 168, 118, 40),
    Label(2324, "bps", kE + 210, 118, 16),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x4A000;
// Puts the same topic in both help columns: Help(1357, 0x01) gives {1357, 0x4A001, 0x4A001}.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
// The topic numbers have gaps (0x36, 0x39 and 0x41 to 0x43), so a row's number cannot be worked
// out from its position.
constexpr ui::HelpRow kHelp[] = {
    Help(1357, 0x01), Help(1358, 0x02), Help(1235, 0x03), Help(1317, 0x04), Help(1333, 0x05),
    Help(1359, 0x06), Help(1224, 0x07), Help(1225, 0x08), Help(1249, 0x09), Help(1349, 0x0A),
    Help(1355, 0x0B), Help(1361, 0x0C), Help(1816, 0x0D), Help(1825, 0x0E), Help(1817, 0x0F),
    Help(1818, 0x10), Help(1820, 0x11), Help(1822, 0x12), Help(1257, 0x13), Help(1258, 0x14),
    Help(1259, 0x15), Help(1255, 0x16), Help(1261, 0x17), Help(1264, 0x18), Help(1329, 0x19),
    Help(1337, 0x1A), Help(1339, 0x1B), Help(1341, 0x1C), Help(1367, 0x1D), Help(1371, 0x1E),
    Help(1376, 0x1F), Help(1379, 0x20), Help(1384, 0x21), Help(1369, 0x22), Help(1631, 0x23),
    Help(1811, 0x24), Help(1812, 0x25), Help(1813, 0x26), Help(1823, 0x27), Help(1242, 0x28),
    Help(1302, 0x29), Help(1306, 0x2A), Help(1313, 0x2B), Help(1295, 0x2C), Help(1237, 0x2D),
    Help(1279, 0x2E), Help(1282, 0x2F), Help(1285, 0x30), Help(1276, 0x31), Help(1268, 0x32),
    Help(1304, 0x33), Help(1311, 0x34), Help(1321, 0x35), Help(2109, 0x37), Help(2108, 0x38),
    Help(2106, 0x3A), Help(2314, 0x3B), Help(2315, 0x3C), Help(2316, 0x3D), Help(2317, 0x3E),
    Help(2321, 0x3F), Help(2323, 0x40), Help(2105, 0x44),
};

// Has to stay equal to resultsItem in Profile(), the item under which the results are read.
constexpr DWORD kChannels[] = {20};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtM13Analyser::kPanelId;
    params.ownershipSlot = panels::kSlotM13Owner;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = m13_generator::IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.helpShiftHalves = true;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

using A = panels::MuxRowApplies;
// Indexed by the Row enum, so the order here must follow it. Each row holds its control ids, when
// it applies, and its record offsets as current byte, seconds, count and rate, with -1 for what it
// lacks. The current bytes fill 4 to 14 and each history byte lies kHistoryDistance further: LOS
// is at 4 and 4 + 11 = 15, LOC at 14 and 25.
constexpr panels::MuxIndicatorRow kRows[] = {
    {{1816, 1357, 1224, 1257, -1, -1}, A::Line, {4, 82, -1, -1}},
    {{1825, 1358, 1225, 1258, -1, -1}, A::Line, {14, 94, -1, -1}},
    {{1817, 1235, 1249, 1259, -1, -1}, A::Always, {5, 86, -1, -1}},
    {{1818, 1317, 1349, 1255, -1, -1}, A::Always, {6, 74, -1, -1}},
    {{1820, 1333, 1355, 1261, -1, -1}, A::Always, {8, 90, -1, -1}},
    {{1822, 1359, 1361, 1264, -1, -1}, A::Always, {7, 78, -1, -1}},
    {{1631, 1329, 1371, 1242, 1237, 1268}, A::Line, {10, 50, 26, 98}},
    {{1811, 1337, 1376, 1302, 1279, 1304}, A::Framing, {11, 58, 38, 106}},
    {{1812, 1339, 1379, 1306, 1282, 1311}, A::Always, {12, 62, 42, 114}},
    {{1813, 1341, 1384, 1313, 1285, 1321}, A::Always, {13, 66, 46, 122}},
    {{1823, 1367, 1369, 1295, 1276, -1}, A::Framing, {9, 54, 30, -1}},
};
// The same three rows that kRows marks A::Line; a change to one list needs the other changed too.
constexpr int kLineRows[] = {kLos, kLoc, kBpv};
constexpr int kFrequencyLabels[] = {1208, 1210, 2318, 2319, 2320, 2322, 2324};
constexpr int kLocked[] = {IDC_FRAMING};

// Hands the base class this page's tables and hooks. The tables are namespace constants, so they
// outlive every page built from them.
panels::MuxAnalyserProfile Profile() {
    panels::MuxAnalyserProfile p;
    p.rows = kRows;
    p.lineRows = kLineRows;
    p.historyDistance = kHistoryDistance;
    // Only the label and the two LEDs are given here; the three value fields go separately into
    // frequencyFields.
    p.frequencyRow = {2316, 2314, 2315, -1, -1, -1};
    p.frequencyAt = kFrequencyAt;
    // The order is value, lowest, highest, whereas kFrequencyAt lists the highest offset (136)
    // before the lowest (140).
    p.frequencyFields = {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX};
    p.frequencyLabels = kFrequencyLabels;
    p.resetId = IDC_RESET;
    p.historyResetId = IDC_HISTORY_RESET;
    p.panelConfigId = IDC_PANEL_CONFIG;
    p.lockedControls = kLocked;
    p.lineType = m13_generator::IsDs3LineType;
    p.resultsItem = 20;
    // Size of the record that readResults fills; the buffer passed to it must hold at least this
    // many bytes, since the cast below treats it as the whole structure.
    p.resultsSize = sizeof(M13_MUX_ANALYSER_CONFIG);
    p.readResults = [](CUpdateDataStruct& data, BYTE* record) {
        data.GetM13MuxAnalyserConfig(*reinterpret_cast<M13_MUX_ANALYSER_CONFIG*>(record), 0);
    };
    p.reset = [](CUpdateDataStruct& data) { data.ResetM13MuxResults(); };
    p.historyReset = [](CUpdateDataStruct& data) { data.ResetM13MuxHistory(); };
    p.frequencyFieldsRule = panels::MuxFrequencyFields::FollowLine;
    p.showOrder = panels::MuxShowOrder::RunningFirst;
    p.initialRunning = 0;
    return p;
}

} // namespace m13_analyser_page

namespace m13_analyser {

// Gives code outside the page namespace a view of the static table. ApplyFraming indexes it with
// Row values.
std::span<const panels::MuxIndicatorRow> Rows() {
    return m13_analyser_page::kRows;
}

} // namespace m13_analyser

// Create runs in this body rather than in the base constructor, so m_generator and the flags are
// already initialised and virtual calls made while the window is built reach this class. The
// framing handler is mapped before the window exists.
CzvtM13Analyser::CzvtM13Analyser(CWnd* host, CUpdateDataStruct* data)
    : CzvtMuxAnalyserBase(m13_analyser_page::kTemplate, host, data, m13_analyser_page::Params(),
                          m13_analyser_page::Profile()) {
    using namespace m13_analyser;
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    Create(host);
}

// Destroys the window while this class's fields and overrides are still alive; in the base
// destructor, virtual calls would no longer reach them.
CzvtM13Analyser::~CzvtM13Analyser() {
    DestroyWindow();
}

// Prepares the combo, takes the framing from the generator's record and lays out the rows for it.
// Without a data object, m_generator keeps its initial values and the page is still built.
BOOL CzvtM13Analyser::OnInitDialog() {
    using namespace m13_analyser;
    CzvtMuxAnalyserBase::OnInitDialog();
    m_acceptRefresh = true;
    const int combos[] = {IDC_FRAMING};
    ApplyPageFont(combos);
    pdh_controls::StyleCombos(*this, combos);
    // The -1 ends the code list and is not an entry; 0 is M13 and 1 is C-bit parity.
    const std::int32_t framings[] = {0, 1, -1};
    Control<CCustomComboBox>(IDC_FRAMING).FillFromTextIds(framings, g_strM13Framing);
    if (m_pUDS != nullptr) {
        m_pUDS->GetM13GeneratorConfig(m_generator, 0);
    }
    // The record is written back later by OnFraming or RefreshFraming, so a manual error read with
    // it is dropped here and not sent again.
    m_generator.manualError = 0;
    Control<CCustomComboBox>(IDC_FRAMING)
        .SelectByItemData(static_cast<std::int32_t>(m_generator.framing));
    SetupLineRows();
    // Comes before the running state because it sets m_shownFraming, from which FramingRowsApply
    // answers. Without a test it changes nothing, and the value stays 255 until a later refresh.
    ApplyFraming(static_cast<int>(m_generator.framing));
    if (HasTest()) {
        ApplyRunningState(panels::StartedFlag(TestCaseCopy(), TestIndex()));
    }
    UpdateCaptions();
    // Left until the combo, rows and captions are ready.
    SubscribeChannels();
    return TRUE;
}

// Replaces the template's English captions with entries of the text tables. The title is looked up
// by panel id 12, in a separate table for SDH; only the idle row's label is a literal in both
// variants.
void CzvtM13Analyser::ApplyCaptions() {
    using namespace m13_analyser;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(1822, IsSdh() ? "45M Idle" : "DS3 Idle");
    label(2124, analyzer.Text(3));
    label(2123, analyzer.Text(4));
    // Both grids have a seconds column, so entry 16 serves 2119 and 2120 alike.
    label(2119, analyzer.Text(16));
    label(2120, analyzer.Text(16));
    label(2121, analyzer.Text(17));
    label(2122, analyzer.Text(18));
    label(IDC_FRAMING_LABEL, analyzer.Text(5));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
}

// Records the framing as shown and sets whether the C-bit and FEBE rows apply: not for framing 0,
// but for framing 1. Without a test it returns before recording, so RefreshFraming still sees a
// difference later.
void CzvtM13Analyser::ApplyFraming(int framing) {
    using namespace m13_analyser;
    if (!HasTest()) {
        return;
    }
    m_shownFraming = framing;
    const bool cbit = framing != 0;
    // Rows that don't apply are never shown as running: with framing 0 this is false even during a
    // test.
    const bool running = cbit && TestRunning();
    for (int row : {kCbit, kFebe}) {
        const panels::LedRow& leds = Rows()[static_cast<std::size_t>(row)].leds;
        panels::ShowLedRowApplies(*this, leds, cbit, running);
    }
}

// Brings combo and rows into line with the generator's record, which the generator page can change
// too. If the combo has no entry for the record's framing, the combo's own selection wins and is
// written back.
void CzvtM13Analyser::RefreshFraming() {
    using namespace m13_analyser;
    // Leaving here sets the flag again, so a write suppresses a single refresh: OnFraming clears
    // the flag, the next call returns without reading, and the one after that reads the record.
    if (!m_acceptRefresh || !IsShown() || !HasTest() || !IsPanelEnabled() || m_pUDS == nullptr) {
        m_acceptRefresh = true;
        return;
    }
    m_pUDS->GetM13GeneratorConfig(m_generator, 0);
    m_generator.manualError = 0;
    const int framing = static_cast<int>(m_generator.framing);
    // After ForgetFraming the shown value is 255, which matches neither 0 nor 1, so the layout is
    // redone.
    if (framing == m_shownFraming) {
        return;
    }
    auto& combo = Control<CCustomComboBox>(IDC_FRAMING);
    // Suppose the record holds 5 and the combo then reports 0: the rows are laid out for 0 and 0
    // is sent. A negative value means no selection, and nothing is written.
    const bool found = combo.SelectByItemData(framing) == 1;
    const int shown = combo.GetSelectedItemData();
    ApplyFraming(found ? framing : shown);
    if (!found && shown >= 0) {
        // Cleared before the request, so that a refresh it causes is already ignored.
        m_acceptRefresh = false;
        m_generator.framing = static_cast<DWORD>(shown);
        m_generator.changeWord = m13_generator::kFramingCode;
        RunRequest([this] { m_pUDS->SetM13GeneratorConfig(m_generator); });
    }
}

void CzvtM13Analyser::OnTargetEvent(DWORD itemId, void* data) {
    // Item 19 is the generator's record, the one the generator page lists in kRecordItems. It is
    // used up here and not passed to the base.
    if (itemId == 19) {
        RefreshFraming();
        return;
    }
    CzvtMuxAnalyserBase::OnTargetEvent(itemId, data);
}

// Sends the user's choice as a framing change. Only the framing and the cleared manual error
// differ from the record as last read.
void CzvtM13Analyser::OnFraming() {
    using namespace m13_analyser;
    const int framing = Control<CCustomComboBox>(IDC_FRAMING).GetSelectedItemData();
    if (framing < 0 || m_pUDS == nullptr) {
        return;
    }
    m_acceptRefresh = false;
    m_generator.framing = static_cast<DWORD>(framing);
    m_generator.manualError = 0;
    ApplyFraming(framing);
    // Code 1 is bit 0 alone, marking framing as the only changed field. The lambda captures this
    // and not a copy, so the record must be complete before RunRequest.
    m_generator.changeWord = m13_generator::kFramingCode;
    RunRequest([this] { m_pUDS->SetM13GeneratorConfig(m_generator); });
}
