/*
 * Describes the E3 (E13) analyser page as tables and hands them to the multiplex analyser base
 * class, which works the page from them. The same numeric control ids tie together the control
 * template, the help rows, the indicator rows and the captions, so an id changed in one place has
 * to change in the others. The profile also carries callbacks that read the results and reset them
 * or their history. On initialisation the page sets up its line rows, running state and captions
 * before it subscribes to its channel.
 */
#include "src/panels/ecarrier/E13Analyser.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/ecarrier/E13Generator.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"

#include <string>

namespace e13_analyser_page {

using namespace e13_analyser;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// Left edges of the alarm and the error block; the columns are offsets from them. The alarm block
// ends at 136 + 96 + 44 = 276, just short of 282, and the error block at 282 + 180 + 46 = 508,
// inside the width of 511.
constexpr int kA = 136;
constexpr int kE = 282;
// Rows are 12 units apart in both blocks, and each LED stands under its H or C heading: the LOS
// LEDs 1357 and 1224 are at kA + 72 and kA + 84. The captions given here are starting values;
// ApplyCaptions replaces most of them, but the H and C headings, the "bps" units and "LOS" keep
// theirs.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "E3 (E13) Analyzer", 0, false, {2, 1, 130, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 416, 0, 94),
    Button(IDC_HISTORY_RESET, "Hist R.", 2, 34, 62),
    Button(IDC_RESET, "Reset", 68, 34, 62),
    Label(2632, "Alarms", kA, 14, 70),
    Label(2655, "H", kA + 72, 14, 10),
    Label(2656, "C", kA + 84, 14, 10),
    Label(2633, "Seconds", kA + 96, 14, 44),
    Label(1816, "LOS", kA, 26, 70),
    Led(1357, kA + 72, 26),
    Led(1224, kA + 84, 26),
    Value(1257, kA + 96, 26, 44),
    Label(1825, "LOC", kA, 38, 70),
    Led(1358, kA + 72, 38),
    Led(1225, kA + 84, 38),
    Value(1258, kA + 96, 38, 44),
    Label(1817, "LOF (E3)", kA, 50, 70),
    Led(1235, kA + 72, 50),
    Led(1249, kA + 84, 50),
    Value(1259, kA + 96, 50, 44),
    Label(1819, "LOF (E2)", kA, 62, 70),
    Led(1236, kA + 72, 62),
    Led(1250, kA + 84, 62),
    Value(1260, kA + 96, 62, 44),
    Label(1820, "AIS (E3)", kA, 74, 70),
    Led(1333, kA + 72, 74),
    Led(1355, kA + 84, 74),
    Value(1261, kA + 96, 74, 44),
    Label(1821, "AIS (E2)", kA, 86, 70),
    Led(1334, kA + 72, 86),
    Led(1356, kA + 84, 86),
    Value(1262, kA + 96, 86, 44),
    Label(1818, "RAI (E3)", kA, 98, 70),
    Led(1317, kA + 72, 98),
    Led(1349, kA + 84, 98),
    Value(1255, kA + 96, 98, 44),
    Label(1822, "RAI (E2)", kA, 110, 70),
    Led(1318, kA + 72, 110),
    Led(1350, kA + 84, 110),
    Value(1256, kA + 96, 110, 44),
    Label(2634, "Errors", kE, 14, 60),
    Label(2657, "H", kE + 62, 14, 10),
    Label(2658, "C", kE + 74, 14, 10),
    Label(2635, "Seconds", kE + 86, 14, 44),
    Label(2636, "Count", kE + 132, 14, 46),
    Label(2637, "Rate", kE + 180, 14, 46),
    Label(1633, "CV", kE, 26, 60),
    Led(1329, kE + 62, 26),
    Led(1371, kE + 74, 26),
    Value(1242, kE + 86, 26, 44),
    Value(1237, kE + 132, 26, 46),
    Value(1268, kE + 180, 26, 46),
    Label(2597, "FAS (E3)", kE, 38, 60),
    Led(2595, kE + 62, 38),
    Led(2596, kE + 74, 38),
    Value(2598, kE + 86, 38, 44),
    Value(2599, kE + 132, 38, 46),
    Value(2600, kE + 180, 38, 46),
    Label(1635, "FAS (E2)", kE, 50, 60),
    Led(1331, kE + 62, 50),
    Led(1373, kE + 74, 50),
    Value(1244, kE + 86, 50, 44),
    Value(1239, kE + 132, 50, 46),
    Value(1270, kE + 180, 50, 46),
    // The OOF row is filled like the others but never shown.
    Label(1632, "OOF", kE, 62, 60, true),
    Led(1345, kE + 62, 62, true),
    Led(1383, kE + 74, 62, true),
    Value(1245, kE + 86, 62, 44, true),
    Value(1240, kE + 132, 62, 46, true),
    Label(1208, "H", kE + 62, 92, 10),
    Label(1210, "C", kE + 74, 92, 10),
    Label(2638, "Frequency", kE, 104, 60),
    Led(2653, kE + 62, 104),
    Led(2654, kE + 74, 104),
    Value(IDC_FREQUENCY, kE + 86, 104, 60),
    Label(2641, "bps", kE + 148, 104, 18),
    Label(2639, "Offset Min.", kE, 118, 60),
    Value(IDC_OFFSET_MIN, kE + 86, 118, 60),
    Label(2642, "bps", kE + 148, 118, 18),
    Label(2640, "Offset Max.", kE, 132, 60),
    Value(IDC_OFFSET_MAX, kE + 86, 132, 60),
    Label(2643, "bps", kE + 148, 132, 18),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x6E000;
// The same help number is stored twice, so the page's wording makes no difference to it.
constexpr ui::HelpRow Help(int id, DWORD n) {
    return {id, kHelpBase + n, kHelpBase + n};
}
// Numbers are written out because they do not follow the row position throughout: 0x34, 0x3F and
// 0x40 are skipped. They run by kind of control, not by display row: the alarm H LEDs come first,
// then their C LEDs, names and seconds, and after that the error block in the same order.
constexpr ui::HelpRow kHelp[] = {
    Help(1357, 0x01), Help(1358, 0x02), Help(1235, 0x03), Help(1236, 0x04), Help(1333, 0x05),
    Help(1334, 0x06), Help(1317, 0x07), Help(1318, 0x08), Help(1224, 0x09), Help(1225, 0x0A),
    Help(1249, 0x0B), Help(1250, 0x0C), Help(1355, 0x0D), Help(1356, 0x0E), Help(1349, 0x0F),
    Help(1350, 0x10), Help(1816, 0x11), Help(1825, 0x12), Help(1817, 0x13), Help(1819, 0x14),
    Help(1820, 0x15), Help(1821, 0x16), Help(1818, 0x17), Help(1822, 0x18), Help(1257, 0x19),
    Help(1258, 0x1A), Help(1259, 0x1B), Help(1260, 0x1C), Help(1261, 0x1D), Help(1262, 0x1E),
    Help(1255, 0x1F), Help(1256, 0x20), Help(1329, 0x21), Help(2595, 0x22), Help(1331, 0x23),
    Help(1345, 0x24), Help(1371, 0x25), Help(2596, 0x26), Help(1373, 0x27), Help(1383, 0x28),
    Help(1633, 0x29), Help(2597, 0x2A), Help(1635, 0x2B), Help(1632, 0x2C), Help(1242, 0x2D),
    Help(2598, 0x2E), Help(1244, 0x2F), Help(1245, 0x30), Help(1237, 0x31), Help(2599, 0x32),
    Help(1239, 0x33), Help(1268, 0x35), Help(2600, 0x36), Help(1270, 0x37), Help(2653, 0x38),
    Help(2654, 0x39), Help(2650, 0x3A), Help(2651, 0x3B), Help(2652, 0x3C), Help(2645, 0x3D),
    Help(2646, 0x3E), Help(2648, 0x41),
};

// The same item number as resultsItem in Profile; the two have to change together, or the page
// would subscribe to one item and name another as its results.
constexpr DWORD kChannels[] = {77};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE13Analyser::kPanelId;
    params.ownershipSlot = panels::kSlotE1InE3Owner;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = e13_generator::IDD;
    params.help = kHelp;
    // Both wordings fall back to the same default help.
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

using A = panels::MuxRowApplies;
// The ids are the name, H LED, C LED, seconds, count and rate of a row, with -1 where the page has
// no such control. Alarms have neither count nor rate, and OOF has no rate. The second group of
// numbers has -1 in its last two places for exactly the same rows, so both groups have to be
// edited together. For CV the ids end in 1242, 1237 and 1268, the edits under "Seconds", "Count"
// and "Rate".
constexpr panels::MuxIndicatorRow kRows[] = {
    {{1816, 1357, 1224, 1257, -1, -1}, A::Line, {4, 44, -1, -1}},
    {{1825, 1358, 1225, 1258, -1, -1}, A::Line, {12, 76, -1, -1}},
    {{1817, 1235, 1249, 1259, -1, -1}, A::Always, {6, 52, -1, -1}},
    {{1819, 1236, 1250, 1260, -1, -1}, A::Always, {7, 56, -1, -1}},
    {{1820, 1333, 1355, 1261, -1, -1}, A::Always, {8, 60, -1, -1}},
    {{1821, 1334, 1356, 1262, -1, -1}, A::Always, {9, 64, -1, -1}},
    {{1818, 1317, 1349, 1255, -1, -1}, A::Always, {10, 68, -1, -1}},
    {{1822, 1318, 1350, 1256, -1, -1}, A::Always, {11, 72, -1, -1}},
    {{1633, 1329, 1371, 1242, 1237, 1268}, A::Line, {5, 48, 28, 92}},
    {{2597, 2595, 2596, 2598, 2599, 2600}, A::Always, {13, 80, 32, 100}},
    {{1635, 1331, 1373, 1244, 1239, 1270}, A::Always, {14, 84, 36, 108}},
    {{1632, 1345, 1383, 1245, 1240, -1}, A::Always, {15, 88, 40, -1}},
};
// These are positions in kRows, where the rows marked A::Line are LOS, LOC and CV at 0, 1 and 8.
// Inserting or moving a row shifts them.
constexpr int kLineRows[] = {kLos, kLoc, kCv};
// The texts that belong to the frequency part: its three names, its own H and C headings and the
// three units. The LEDs and value edits are passed separately in the profile.
constexpr int kFrequencyLabels[] = {2638, 1208, 1210, 2641, 2639, 2640, 2642, 2643};

panels::MuxAnalyserProfile Profile() {
    panels::MuxAnalyserProfile p;
    p.rows = kRows;
    p.lineRows = kLineRows;
    p.historyDistance = kHistoryDistance;
    // Laid out like the ids in kRows, but seconds, count and rate are -1, because the values of
    // this row go to the three edits in frequencyFields.
    p.frequencyRow = {2638, 2653, 2654, -1, -1, -1};
    p.frequencyAt = kFrequencyAt;
    p.frequencyFields = {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX};
    p.frequencyLabels = kFrequencyLabels;
    p.resetId = IDC_RESET;
    p.historyResetId = IDC_HISTORY_RESET;
    p.panelConfigId = IDC_PANEL_CONFIG;
    p.lineType = e13_generator::IsE3LineType;
    p.resultsItem = 77;
    // The size goes with the cast in readResults: the callback treats the raw bytes as this
    // structure, so the buffer passed to it must be at least this long and suitably aligned.
    // Changing the record type means changing both.
    p.resultsSize = sizeof(E123_ANALYSER_CONFIG);
    p.readResults = [](CUpdateDataStruct& data, BYTE* record) {
        data.GetE123AnalyserConfig(*reinterpret_cast<E123_ANALYSER_CONFIG*>(record), 0);
    };
    // The two resets are separate requests on the data object, matching the separate "Reset" and
    // "Hist R." buttons.
    p.reset = [](CUpdateDataStruct& data) { data.ResetE123Results(); };
    p.historyReset = [](CUpdateDataStruct& data) { data.ResetE123History(); };
    p.frequencyFieldsRule = panels::MuxFrequencyFields::KeepEnabled;
    p.showOrder = panels::MuxShowOrder::SubscribeThenStatus;
    p.initialRunning = 255;
    return p;
}

} // namespace e13_analyser_page

namespace e13_analyser {

// Gives code outside this page a view of the indicator table. The table has static storage, so the
// view stays valid and the caller owns nothing.
std::span<const panels::MuxIndicatorRow> Rows() {
    return e13_analyser_page::kRows;
}

} // namespace e13_analyser

CzvtE13Analyser::CzvtE13Analyser(CWnd* host, CUpdateDataStruct* data)
    : CzvtMuxAnalyserBase(e13_analyser_page::kTemplate, host, data, e13_analyser_page::Params(),
                          e13_analyser_page::Profile()) {
    // Called from this constructor so that OnInitDialog below is the version that runs; during the
    // base constructor the override would not be reached yet.
    Create(host);
}

CzvtE13Analyser::~CzvtE13Analyser() {
    // The window goes while this class's part of the object still exists, so messages sent during
    // destruction can still use its overrides.
    DestroyWindow();
}

BOOL CzvtE13Analyser::OnInitDialog() {
    // The base part comes first, since the steps after it work on a page that is already
    // initialised.
    CzvtMuxAnalyserBase::OnInitDialog();
    SetupLineRows();
    // The started flag is looked up by test index in the test case copy, so it is read only when
    // there is a test; otherwise the running state is left as it was.
    if (HasTest()) {
        ApplyRunningState(panels::StartedFlag(TestCaseCopy(), TestIndex()));
    }
    UpdateCaptions();
    // Subscribing comes last, so that the rows, running state and captions are in place before
    // channel data is asked for.
    SubscribeChannels();
    return TRUE;
}

// The LED labels: items 1 to 11 of the result names (LOS is item 0 and keeps its caption).
void CzvtE13Analyser::ApplyCaptions() {
    using namespace e13_analyser;
    // Two helpers are needed because the control class differs: an id passed to this one must be a
    // static control, and one passed to the next a button.
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const auto button = [this](int id, const std::string& text) {
        Control<CTvkBttn>(id).SetCaption(text);
    };
    // Headings and buttons come from this one table in either wording; only the title and the
    // result names depend on IsSdh.
    const TextTable& captions = g_strE13AnalyzerCaptions;
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(2632, captions.Text(1));
    label(2634, captions.Text(2));
    // Item 3 serves both "Seconds" headings, one in the alarm block and one in the error block.
    label(2633, captions.Text(3));
    label(2635, captions.Text(3));
    label(2636, captions.Text(4));
    label(2637, captions.Text(5));
    label(2638, captions.Text(6));
    label(2639, captions.Text(7));
    label(2640, captions.Text(8));
    button(IDC_HISTORY_RESET, captions.Text(11));
    button(IDC_RESET, captions.Text(12));
    button(IDC_PANEL_CONFIG, captions.Text(13));
    const TextTable& names = IsSdh() ? g_strE13AnalyzerResultsSdh : g_strE13AnalyzerResults;
    // Pairs with items by position, so both arrays must keep the same length and order. The order
    // is that of the result names, not of kRows: at i = 7 label 1825, the LOC row, gets item 8,
    // although LOC is the second row on the page.
    const int labels[] = {1633, 1817, 1819, 1820, 1821, 1818, 1822, 1825, 2597, 1635, 1632};
    const int items[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        label(labels[i], names.Text(items[i]));
    }
}
