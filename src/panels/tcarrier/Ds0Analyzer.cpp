/*
 * Supplies the tables that turn the shared channel analyzer base into the DS0 page, and writes the
 * page's texts. The constructor hands the base a dialog template, the panel parameters, a profile
 * of control ids and record facts, and a set of access functions, then creates the window. The
 * base reaches the records through those functions, and the code here keeps no state of its own.
 * Channel choice and audio settings belong to DS0_ANALYSER_CONFIG, the expected pattern to
 * DS1_GENERATOR_CONFIG, and the results to DS1_ANALYSER_CONFIG. Destruction closes the window
 * while this class is still whole.
 */
#include "src/panels/tcarrier/Ds0Analyzer.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PdhControls.h"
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

// Left edge of the middle column. The grid ends at 2 + 222 = 224, which leaves a gap of 8 units.
constexpr int kM = 232;
// Left edge of the right column. Its widest row, the pattern combo, ends at 360 + 56 + 92 = 508,
// just inside the dialog width of 511.
constexpr int kR = 360;
constexpr UINT kToggle = ui::style::kTvkToggle;
// IDC_GRID_PLACE and IDC_GRID share one rectangle, so move or resize them together. The texts
// given here are starting values; ApplyCaptions replaces many of them.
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
// The ids follow neither numeric order nor the order of the control table (2366 stands before
// 2364), so treat a position as data: do not sort the list or drop entries.
constexpr auto kHelp = panels::NumberedHelp(kHelpControls, kHelpBase);
constexpr DWORD kChannels2[] = {2};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtDS0Analyzer::kPanelId;
    // The DS0 generator page names the same slot; both pages write DS1_GENERATOR_CONFIG.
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

// Indexed by channel state: 0 is off and 1 is on, the same order as the texts in g_strDs0OffOn. A
// change of order here has to be made there too.
constexpr panels::GridState kStates[] = {{0xE7B899, 0}, {0xE08B46, 0}};
constexpr int kCombos[] = {IDC_DROP, IDC_PATTERN};
// IDC_PATTERN is left out of this list although its label is in kGatedLabels; only the lock list
// below covers the combo itself.
constexpr int kGatedWindows[] = {IDC_VOLUME, IDC_DROP, IDC_GRID};
constexpr int kGatedButtons[] = {IDC_AUDIO_ON, IDC_ALL_ON, IDC_ALL_OFF, IDC_SYNC, IDC_RECEIVE_LIVE};
constexpr int kGatedLabels[] = {
    IDC_BIT_ERROR_LABEL, IDC_LOSS_LABEL,    IDC_H_LABEL,       IDC_C_LABEL,    IDC_RATE_LABEL,
    IDC_AUDIO_LABEL,     IDC_VOLUME_LABEL,  IDC_DROP_LABEL,    IDC_DROP_TITLE, IDC_COUNT_LABEL,
    IDC_SECONDS_LABEL,   IDC_PATTERN_LABEL, IDC_SELECTED_TITLE};
constexpr int kValues[] = {IDC_BIT_ERROR_SECONDS, IDC_BIT_ERROR_COUNT, IDC_BIT_ERROR_RATE,
                           IDC_LOSS_SECONDS};
// The gated windows plus IDC_PATTERN. In the same way kLockedButtons is kGatedButtons plus
// IDC_INVERT_RX, so a control added to a gated list usually belongs here as well.
constexpr int kLockedWindows[] = {IDC_VOLUME, IDC_DROP, IDC_GRID, IDC_PATTERN};
constexpr int kLockedButtons[] = {IDC_AUDIO_ON, IDC_ALL_ON,       IDC_ALL_OFF,
                                  IDC_SYNC,     IDC_RECEIVE_LIVE, IDC_INVERT_RX};
// DS1_ANALYSER_CONFIG.
constexpr int kLossCurrent = 6;
// The base handles the result record as plain bytes, so these positions are its only knowledge of
// the layout and must follow any change to DS1_ANALYSER_CONFIG. Each history flag lies 14 after
// its current flag: 6 + 14 = 20 for pattern loss, 11 + 14 = 25 for bit errors.
constexpr int kBitErrorCurrent = 11;
constexpr int kLossHistory = 20;
constexpr int kBitErrorHistory = 25;
constexpr int kBitErrorCount = 36;
constexpr int kBitErrorSeconds = 56;
constexpr int kLossSeconds = 96;
constexpr int kBitErrorRate = 112;

using Access = panels::CzvtChannelAnalyzerBase<DS0_ANALYSER_CONFIG, DS1_GENERATOR_CONFIG,
                                               DS0_GENERATOR_CONFIG>::Access;
// The entries are matched by position: read and write the analyzer record, read and write the DS1
// generator record, read the DS0 generator record. The last has no writer, so this page can look
// at the generator's channels but not change them through this table.
constexpr Access kAccess{
    [](CUpdateDataStruct& data, DS0_ANALYSER_CONFIG& record) {
        data.GetDS0AnalyzerConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const DS0_ANALYSER_CONFIG& record) {
        data.SetDS0AnalyzerConfig(record);
    },
    [](CUpdateDataStruct& data, DS1_GENERATOR_CONFIG& record) {
        data.GetDS1GeneratorConfig(record, 0);
    },
    [](CUpdateDataStruct& data, const DS1_GENERATOR_CONFIG& record) {
        data.SetDS1GeneratorConfig(record);
    },
    [](CUpdateDataStruct& data, DS0_GENERATOR_CONFIG& record) {
        data.GetDS0GeneratorConfig(record, 0);
    },
};

// 24 channels numbered from 1, none reserved; results from DS1_ANALYSER_CONFIG.
panels::ChannelAnalyzerProfile Profile() {
    // Fields not assigned below keep the defaults of ChannelAnalyzerProfile.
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
    p.channels = kChannels;
    p.firstChannel = 0;
    // Channels are counted from 0 inside and shown from 1, so index 0 appears as 1 and index 23 as
    // 24.
    p.numberOffset = 1;
    // Rows times columns must cover kChannels: 4 * 6 = 24.
    p.gridRows = 4;
    p.gridColumns = 6;
    p.gridFirst = 1;
    p.states = kStates;
    p.stateNames = &g_strDs0OffOn;
    // Codes and names both come from the DS1 side and must stay parallel, or the combo would show
    // one pattern and store another.
    p.patternCodes = ds1_generator::PatternCodes();
    p.patternNames = &g_strDs1TestPatterns;
    p.volumeMax = kVolumeMax;
    p.audioBoardType = kAudioBoardType;
    p.carrierItem = 1;
    p.resultsItem = 2;
    p.channelItem = 13;
    // These three bits mark fields of DS1_GENERATOR_CONFIG, not of the DS0 record.
    p.patternBit = kPatternBit;
    p.receiveLiveBit = kReceiveLiveBit;
    p.invertRxBit = kInvertRxBit;
    // Positional: current flags, history flags, bit error count and seconds, loss seconds, rate.
    // Pattern loss comes first in each pair of flags.
    p.results = {kLossCurrent,   kBitErrorCurrent, kLossHistory, kBitErrorHistory,
                 kBitErrorCount, kBitErrorSeconds, kLossSeconds, kBitErrorRate};
    p.resultsSize = sizeof(DS1_ANALYSER_CONFIG);
    // The buffer must hold at least resultsSize bytes and be aligned for DS1_ANALYSER_CONFIG,
    // because the getter fills it through the cast pointer.
    p.readResults = [](CUpdateDataStruct& data, BYTE* record) {
        data.GetDS1AnalyserConfig(*reinterpret_cast<DS1_ANALYSER_CONFIG*>(record), 0);
    };
    // Both resets act on the DS1 measurement, which is where the figures on this page come from.
    p.resetHistory = [](CUpdateDataStruct& data) { data.ResetDS1History(); };
    p.resetResults = [](CUpdateDataStruct& data) { data.ResetDS1Results(); };
    p.gatedWindows = kGatedWindows;
    p.gatedButtons = kGatedButtons;
    p.gatedLabels = kGatedLabels;
    p.values = kValues;
    p.lockedWindows = kLockedWindows;
    p.lockedButtons = kLockedButtons;
    p.combos = kCombos;
    return p;
}

} // namespace ds0_analyzer_page

namespace ds0_analyzer {

// The span points at a constant array with static storage, so callers may keep it.
std::span<const panels::GridState> ChannelStates() {
    return ds0_analyzer_page::kStates;
}

} // namespace ds0_analyzer

CzvtDS0Analyzer::CzvtDS0Analyzer(CWnd* host, CUpdateDataStruct* data)
    : CzvtChannelAnalyzerBase(ds0_analyzer_page::kTemplate, host, data, ds0_analyzer_page::Params(),
                              ds0_analyzer_page::Profile(), ds0_analyzer_page::kAccess) {
    // Called here and not from a base constructor, because virtual calls made during creation
    // reach the ApplyCaptions of this class only once its own constructor body is running.
    Create(host);
}

CzvtDS0Analyzer::~CzvtDS0Analyzer() {
    // Has to happen here: once the base destructor runs, virtual calls no longer reach this class.
    DestroyWindow();
}

// Sets texts only, so it can be repeated. H, C, Bit Error, Pattern Loss, On/Off, Receive Live and
// the two reset buttons are not touched here.
void CzvtDS0Analyzer::ApplyCaptions() {
    using namespace ds0_analyzer;
    const auto label = [this](int id, const std::string& text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& analyzer = g_strAnalyzerPanelCaptions;
    const TextTable& ds0 = g_strDs0AnalyzerCaptions;
    // Both title tables are indexed by panel id, so entry 20 must be this page in each of them.
    label(IDC_TITLE, (IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles).Text(kPanelId));
    label(IDC_DROP_TITLE, g_strDs0AudioOutCaptions.Text(IsSdh() ? 1 : 0));
    label(IDC_SELECTED_TITLE, g_strDs0SelectedChannelCaptions.Text(IsSdh() ? 1 : 0));
    label(IDC_PATTERN_LABEL, analyzer.Text(7));
    label(IDC_SECONDS_LABEL, analyzer.Text(16));
    label(IDC_COUNT_LABEL, analyzer.Text(17));
    label(IDC_RATE_LABEL, analyzer.Text(18));
    // This 20 is a position in the caption table and only happens to equal kPanelId; the DS0
    // generator page, panel 19, uses the same entry.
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
