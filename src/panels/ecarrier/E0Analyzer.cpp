/*
 * Describes the page that checks the 64 kbit/s timeslots of an E1 as constant tables and leaves
 * the running of it to the shared channel analyzer base class. The constructor hands the base four
 * things: the control template, the general panel settings from Params(), the channel settings
 * from Profile(), and kAccess, through which records are read and written. The page has no
 * measurement of its own, since results and both resets go to the E1 analyzer. The expected
 * pattern lives in the E1 generator's record, so a change made here also reaches the E1 pages.
 * Only the captions are set by code in this class.
 */
#include "src/panels/ecarrier/E0Analyzer.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
#include "src/panels/ecarrier/E0Pages.h"
#include "src/text/E1Texts.h"
#include "src/text/E4E0Texts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <string>

namespace e0_analyzer_page {

using namespace e0_analyzer;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// Left edges of the middle and right columns. The widest rows of both end at 508, inside the
// template's 511: kM + 174 + 56 and kR + 112. Keep that sum in mind when widening or moving a
// control.
constexpr int kM = 278;
constexpr int kR = 396;
constexpr UINT kToggle = ui::style::kTvkToggle;
// The grid and its place holder share one rectangle, so move or resize them together.
// ApplyCaptions leaves "H", "C", "Bit Error", "Pattern Loss", "On/Off", "Receive Live", "Hist R"
// and "Reset" alone, so for these the text given here is the one this code supplies; most of the
// others are replaced there.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "E0 Analyzer", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "Panel Config.", 416, 0, 94),
    Label(IDC_ANALYZER_LABEL, "Pattern Analyzer", 2, 14, 120),
    {IDC_GRID_PLACE, Ctl::Static, "", 0, true, {2, 26, 264, 64}},
    {IDC_GRID, Ctl::OwnerDraw, "", 0, false, {2, 26, 264, 64}},
    FieldLabel(IDC_SET_ALL_LABEL, "Set All Pattern", 2, 96, 104),
    Button(IDC_ALL_ON, "On", 108, 96, 40),
    Button(IDC_ALL_OFF, "Off", 150, 96, 40),
    FieldLabel(IDC_SYNC_LABEL, "Sync. with Generator", 2, 112, 104),
    Button(IDC_SYNC, "Sync.", 108, 112, 58),
    Label(IDC_DROP_TITLE, "Dropped E0 to Audio Out", kM, 14, 116),
    FieldLabel(IDC_DROP_LABEL, "Drop #", kM, 28, 46),
    Combo(IDC_DROP, kM + 48, 28, 36),
    FieldLabel(IDC_VOLUME_LABEL, "Volume", kM, 44, 46),
    {IDC_VOLUME, Ctl::Slider, "", 0, false, {kM + 48, 44, 64, 12}},
    FieldLabel(IDC_AUDIO_LABEL, "Audio Out", kM, 60, 46),
    Button(IDC_AUDIO_ON, "On/Off", kM + 48, 60, 40, kToggle),
    Label(IDC_SELECTED_TITLE, "Selected E0", kR, 14, 112),
    Label(IDC_PATTERN_LABEL, "Test Pattern", kR, 26, 112),
    Combo(IDC_PATTERN, kR, 37, 112),
    Button(IDC_INVERT_RX, "Invert RX", kR, 54, 54, kToggle),
    Button(IDC_RECEIVE_LIVE, "Receive Live", kR + 56, 54, 58, kToggle),
    Label(IDC_H_LABEL, "H", kM + 58, 80, 10),
    Label(IDC_C_LABEL, "C", kM + 70, 80, 10),
    Label(IDC_SECONDS_LABEL, "Seconds", kM + 82, 80, 44),
    Label(IDC_COUNT_LABEL, "Count", kM + 128, 80, 44),
    Label(IDC_RATE_LABEL, "Rate", kM + 174, 80, 56),
    Label(IDC_BIT_ERROR_LABEL, "Bit Error", kM, 92, 56),
    Led(IDC_BIT_ERROR_H, kM + 58, 92),
    Led(IDC_BIT_ERROR_C, kM + 70, 92),
    Value(IDC_BIT_ERROR_SECONDS, kM + 82, 92, 44),
    Value(IDC_BIT_ERROR_COUNT, kM + 128, 92, 44),
    Value(IDC_BIT_ERROR_RATE, kM + 174, 92, 56),
    Label(IDC_LOSS_LABEL, "Pattern Loss", kM, 104, 56),
    Led(IDC_LOSS_H, kM + 58, 104),
    Led(IDC_LOSS_C, kM + 70, 104),
    Value(IDC_LOSS_SECONDS, kM + 82, 104, 44),
    Button(IDC_HISTORY_RESET, "Hist R", kM, 122, 54),
    Button(IDC_RESET, "Reset", kM + 58, 122, 54),
};
constexpr ui::DialogTemplate kTemplate{IDD, 511, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kHelpBase = 0x67000;
// Positions 18, 23 and 24 name controls the page does not have.
constexpr int kHelpControls[] = {IDC_GRID,
                                 IDC_ALL_ON,
                                 IDC_ALL_OFF,
                                 IDC_SYNC,
                                 IDC_BIT_ERROR_H,
                                 IDC_LOSS_H,
                                 IDC_BIT_ERROR_C,
                                 IDC_LOSS_C,
                                 IDC_BIT_ERROR_LABEL,
                                 IDC_LOSS_LABEL,
                                 IDC_BIT_ERROR_SECONDS,
                                 IDC_LOSS_SECONDS,
                                 IDC_BIT_ERROR_COUNT,
                                 IDC_BIT_ERROR_RATE,
                                 IDC_PATTERN,
                                 IDC_RECEIVE_LIVE,
                                 IDC_DROP,
                                 2756,
                                 IDC_VOLUME,
                                 IDC_AUDIO_ON,
                                 IDC_HISTORY_RESET,
                                 IDC_RESET,
                                 2762,
                                 2764,
                                 IDC_PANEL_CONFIG,
                                 IDC_INVERT_RX};
// The list carries no help numbers, only an order and a base, so a control's help depends on its
// position. Append new controls at the end: an insertion would shift the help of those after it.
// This is also why the ids without a control keep their places.
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);
// The same item that Profile() names as resultsItem; change both together.
constexpr DWORD kChannels73[] = {73};

// The ownership slot is the one the E0 generator page uses too, so both pages stand under the same
// E1 owner. The page id doubles as the row of the title text in ApplyCaptions.
panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtE0Analyzer::kPanelId;
    params.ownershipSlot = panels::kSlotE1Owner;
    params.channels = kChannels73;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = IDD;
    params.help = kHelp;
    params.helpDefault = kHelpBase;
    params.helpDefaultSdh = kHelpBase;
    params.colours = panels::ColourScheme::Reduced;
    return params;
}

// Off, On, and the reserved state.
constexpr panels::GridState kStates[] = {{0xE7B899, 0}, {0xE08B46, 0}, {0xD4D4D4, 0, 0}};
// The E1 test patterns 0 to 15.
constexpr int kPatternCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kCombos[] = {IDC_DROP, IDC_PATTERN};
// The gate lists leave out the pattern combo and "Invert RX", which appear only in the lock lists
// further down. "Panel Config.", "Hist R" and "Reset" are in neither kind of list. A new control
// that must follow the gate or the lock has to be entered here by hand.
constexpr int kGatedWindows[] = {IDC_VOLUME, IDC_DROP, IDC_GRID};
constexpr int kGatedButtons[] = {IDC_AUDIO_ON, IDC_ALL_ON, IDC_ALL_OFF, IDC_SYNC, IDC_RECEIVE_LIVE};
constexpr int kGatedLabels[] = {
    IDC_BIT_ERROR_LABEL, IDC_LOSS_LABEL,    IDC_H_LABEL,       IDC_C_LABEL,    IDC_RATE_LABEL,
    IDC_AUDIO_LABEL,     IDC_VOLUME_LABEL,  IDC_DROP_LABEL,    IDC_DROP_TITLE, IDC_COUNT_LABEL,
    IDC_SECONDS_LABEL,   IDC_PATTERN_LABEL, IDC_SELECTED_TITLE};
// Text results only; the four H and C lamps are not part of this list. Pattern loss has just a
// seconds field, while bit errors also have a count and a rate.
constexpr int kValues[] = {IDC_BIT_ERROR_SECONDS, IDC_BIT_ERROR_COUNT, IDC_BIT_ERROR_RATE,
                           IDC_LOSS_SECONDS};
// The gated windows plus the pattern combo. The button list below likewise is the gated one plus
// "Invert RX".
constexpr int kLockedWindows[] = {IDC_VOLUME, IDC_DROP, IDC_GRID, IDC_PATTERN};
constexpr int kLockedButtons[] = {IDC_AUDIO_ON, IDC_ALL_ON,       IDC_ALL_OFF,
                                  IDC_SYNC,     IDC_RECEIVE_LIVE, IDC_INVERT_RX};

using Access = panels::CzvtChannelAnalyzerBase<E0_ANALYSER_CONFIG, E1_GENERATOR_CONFIG,
                                               E0_GENERATOR_CONFIG>::Access;
// The entries are matched by position: get and set for the analyzer record, get and set for the E1
// generator record, then a get for the E0 generator record. The lambdas capture nothing, so they
// can be kept as plain function pointers in a constant and receive the data object on each call.
constexpr Access kAccess{
    [](CUpdateDataStruct& data, E0_ANALYSER_CONFIG& record) {
        data.GetE0AnalyzerConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const E0_ANALYSER_CONFIG& record) {
        data.SetE0AnalyzerConfig(record);
    },
    [](CUpdateDataStruct& data, E1_GENERATOR_CONFIG& record) {
        data.GetE1GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const E1_GENERATOR_CONFIG& record) {
        // Writes the record the E1 pages share; this is the way a pattern, live or invert change
        // leaves the page.
        data.SetE1GeneratorConfig(record);
    },
    [](CUpdateDataStruct& data, E0_GENERATOR_CONFIG& record) {
        // Read access only: the page can look at what the generator sends per timeslot but is
        // given no means to change it.
        data.GetE0GeneratorConfig(record, 0);
    },
};

// 32 timeslots numbered from 0, 1 to 31 listed; the drop list and grid built by the E1
// framing; the refreshes also without a test; the lock decides the subscription on a show.
panels::ChannelAnalyzerProfile Profile() {
    panels::ChannelAnalyzerProfile p;
    p.ids.grid = IDC_GRID;
    p.ids.gridPlace = IDC_GRID_PLACE;
    p.ids.allOn = IDC_ALL_ON;
    p.ids.allOff = IDC_ALL_OFF;
    p.ids.sync = IDC_SYNC;
    p.ids.drop = IDC_DROP;
    p.ids.volume = IDC_VOLUME;
    p.ids.volumeLabel = IDC_VOLUME_LABEL;
    p.ids.audioOn = IDC_AUDIO_ON;
    p.ids.pattern = IDC_PATTERN;
    p.ids.invertRx = IDC_INVERT_RX;
    p.ids.receiveLive = IDC_RECEIVE_LIVE;
    p.ids.bitErrorH = IDC_BIT_ERROR_H;
    p.ids.bitErrorC = IDC_BIT_ERROR_C;
    p.ids.lossH = IDC_LOSS_H;
    p.ids.lossC = IDC_LOSS_C;
    p.ids.bitErrorSeconds = IDC_BIT_ERROR_SECONDS;
    p.ids.bitErrorCount = IDC_BIT_ERROR_COUNT;
    p.ids.bitErrorRate = IDC_BIT_ERROR_RATE;
    p.ids.lossSeconds = IDC_LOSS_SECONDS;
    p.ids.historyReset = IDC_HISTORY_RESET;
    p.ids.reset = IDC_RESET;
    p.ids.panelConfig = IDC_PANEL_CONFIG;
    // The grid below must have a cell for each timeslot: 4 rows of 8 columns make 32. Starting the
    // list at 1 leaves out timeslot 0, and the zero offset makes the shown number equal the index,
    // so index 17 is timeslot 17.
    p.channels = kTimeslots;
    p.firstChannel = 1;
    p.numberOffset = 0;
    p.gridRows = 4;
    p.gridColumns = 8;
    p.gridFirst = 0;
    p.states = kStates;
    p.stateNames = &g_strE0AnalysedStates;
    // An index into kStates: 2 is its third and last entry. A state added to the table before it
    // would need this constant moved as well.
    p.reservedState = kReservedState;
    // The generator page uses the same function, so both pages agree on which timeslots are
    // reserved.
    p.reserved = e0_pages::ReservedTimeslot;
    p.patternCodes = kPatternCodes;
    p.patternNames = &g_strE1TestPatterns;
    p.volumeMax = kVolumeMax;
    p.audioBoardType = kAudioBoardType;
    // The carrier item is also the generator page's. The channel item differs: 83 here, 82 there.
    p.carrierItem = 72;
    p.resultsItem = 73;
    p.channelItem = 83;
    // Three separate bits of the E1 generator record's changed-field mask, so they can be combined
    // without clashing: 0x4, 0x8000 and 0x20000 together give 0x28004.
    p.patternBit = kPatternBit;
    p.receiveLiveBit = kReceiveLiveBit;
    p.invertRxBit = kInvertRxBit;
    // E1_ANALYSER_CONFIG: loss and bit error current, history, count, seconds, rate.
    p.results = {13, 14, 29, 30, 36, 100, 96, 124};
    // The base handles the results as raw bytes and learns the record's length only from here.
    p.resultsSize = sizeof(E1_ANALYSER_CONFIG);
    p.readResults = [](CUpdateDataStruct& data, BYTE* record) {
        // The cast requires a buffer of at least resultsSize bytes, aligned for
        // E1_ANALYSER_CONFIG, because the call fills the whole structure.
        data.GetE1AnalyserConfig(*reinterpret_cast<E1_ANALYSER_CONFIG*>(record), 0);
    };
    p.resetHistory = [](CUpdateDataStruct& data) { data.ResetE1History(); };
    p.resetResults = [](CUpdateDataStruct& data) { data.ResetE1Results(); };
    p.listFollowsFraming = true;
    p.refreshWithoutTest = true;
    p.fractionalReadsWholeCarrier = false;
    p.subscriptionFollowsShow = false;
    p.lockReleaseReadsCarrier = true;
    p.gatedWindows = kGatedWindows;
    p.gatedButtons = kGatedButtons;
    p.gatedLabels = kGatedLabels;
    p.values = kValues;
    p.lockedWindows = kLockedWindows;
    p.lockedButtons = kLockedButtons;
    p.combos = kCombos;
    return p;
}

} // namespace e0_analyzer_page

namespace e0_analyzer {

// Gives code outside this page the same colour table. The span views a constant with static
// lifetime, so it stays valid, and it is indexed by state number up to kReservedState.
std::span<const panels::GridState> TimeslotStates() {
    return e0_analyzer_page::kStates;
}

} // namespace e0_analyzer

CzvtE0Analyzer::CzvtE0Analyzer(CWnd* host, CUpdateDataStruct* data)
    : CzvtChannelAnalyzerBase(e0_analyzer_page::kTemplate, host, data, e0_analyzer_page::Params(),
                              e0_analyzer_page::Profile(), e0_analyzer_page::kAccess) {
    // Called in this body and not from the base constructor, because virtual calls reach this
    // class's ApplyCaptions only once the base part is complete.
    Create(host);
}

CzvtE0Analyzer::~CzvtE0Analyzer() {
    // The window goes while the object is still a full CzvtE0Analyzer. In a base destructor,
    // virtual calls made during the teardown would no longer reach this class.
    DestroyWindow();
}

// Texts are picked by row number, so the rows of the tables and the numbers here must change
// together.
void CzvtE0Analyzer::ApplyCaptions() {
    using namespace e0_analyzer;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    const TextTable& e0 = g_strE0AnalyzerCaptions;
    // IsSdh() picks the table and the panel id, 22, picks the row. The next two captions work the
    // other way round: one table each, with row 1 for SDH and row 0 otherwise.
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_DROP_TITLE, g_strE0AudioOutCaptions.Text(IsSdh() ? 1 : 0));
    label(IDC_SELECTED_TITLE, g_strE0SelectedChannelCaptions.Text(IsSdh() ? 1 : 0));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    label(IDC_SECONDS_LABEL, analyzer.Text(16));
    label(IDC_COUNT_LABEL, analyzer.Text(17));
    label(IDC_RATE_LABEL, analyzer.Text(18));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(analyzer.Text(20));
    // The table is ordered off, on, so the "On" button takes row 1 and "Off" row 0.
    Control<CTvkBttn>(IDC_ALL_ON).SetCaption(g_strE0OffOn.Text(1));
    Control<CTvkBttn>(IDC_ALL_OFF).SetCaption(g_strE0OffOn.Text(0));
    label(IDC_DROP_LABEL, e0.Text(0));
    label(IDC_VOLUME_LABEL, e0.Text(1));
    label(IDC_AUDIO_LABEL, e0.Text(2));
    label(IDC_ANALYZER_LABEL, e0.Text(3));
    label(IDC_SET_ALL_LABEL, e0.Text(4));
    label(IDC_SYNC_LABEL, e0.Text(5));
    Control<CTvkBttn>(IDC_SYNC).SetCaption(e0.Text(6));
    // This caption comes from the generator's table, not from the analyzer tables used above.
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
}
