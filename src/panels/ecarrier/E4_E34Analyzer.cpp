/*
 * Drives an analyser page that serves two panels, 59 and 61, chosen by a profile. Results come
 * from the E4 analyser record and are read by byte offset; the settings live in the E4 generator
 * record, which the handlers change and send back. Each result block carries mask bytes, and a
 * block's controls are restyled only when its masks differ from those in m_previous, while values
 * are written on every refresh. OnInitDialog therefore fills m_previous and m_settings with
 * impossible values, and the refreshes called when the page is shown then draw everything once.
 */
#include "src/panels/ecarrier/E4_E34Analyzer.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/PdhControls.h"
#include "src/text/E4E0Texts.h"
#include "src/text/PanelTitleTexts.h"

#include <cstring>
#include <string>

namespace e4_analyzer_dlg {

using namespace e4_analyzer;
using namespace pdh_controls;
using ui::ControlTemplate;
using ui::Ctl;

// Alarm rows have no count or rate field, which the two -1 entries express; code that walks these
// ids has to skip negative ones. The row's position is also the number of its block in the record.
constexpr RowIds kAlarms[kAlarmRows] = {
    {"LOS", 1816, 1357, 1224, 1257, -1, -1}, {"LOC", 1825, 1358, 1225, 1258, -1, -1},
    {"LOF", 1817, 1235, 1249, 1259, -1, -1}, {"RAI", 1818, 1317, 1349, 1255, -1, -1},
    {"AIS", 1820, 1333, 1355, 1261, -1, -1}, {"Pattern Loss", 1821, 1287, 1309, 1263, -1, -1},
};
constexpr RowIds kErrors[kErrorRows] = {
    {"Bit Error", 1824, 1324, 1353, 1247, 1238, 1270},
    {"CV ", 1631, 1329, 1371, 1242, 1237, 1268},
    {"FAS", 3274, 2595, 2596, 3275, 3276, 3277},
    {"OOF", 1632, 1345, 1383, 1245, 1239, 1269},
};
// Positions in the two tables above, used to keep these LEDs greyed during live traffic. They have
// to follow if rows are reordered.
constexpr int kPatternLoss = 5;
constexpr int kBitError = 0;

// Record offsets.
constexpr int AlarmAt(int i) {
    // An alarm block is 8 bytes: current at +0, history at +1, seconds as a 32-bit value at +2,
    // mask bytes at +6 and +7. AIS, row 4, starts at 4 + 32 = 36 and has its masks at 42 and 43.
    return 4 + 8 * i;
}
constexpr int ErrorAt(int j) {
    // An error block is 20 bytes: current at +0, history at +1, seconds at +2, count at +6, the
    // rate as a double at +10, masks at +18 and +19. FAS, row 2, starts at 108, so its rate is at
    // 118 and its masks are at 126 and 127.
    return 68 + 20 * j;
}
// The frequency is a 64-bit integer in bytes 192 to 199. The values that follow are packed without
// padding, so several sit at odd or unaligned offsets and have to be copied out, not read through
// a typed pointer.
constexpr int kFrequencyValue = 192;
constexpr int kFrequencyCurrent = 200;
constexpr int kFrequencyHistory = 201;
constexpr int kOffsetMax = 202;
constexpr int kOffsetMin = 206;
constexpr int kFrequencyMaskLow = 213;
constexpr int kFrequencyMaskHigh = 217;

constexpr ControlTemplate Field(int id, int x, int y, int cx) {
    return {id,    Ctl::TvkLabel, "", ui::style::kSunken | ui::style::kAlignRight,
            false, {x, y, cx, 10}};
}

// Alarm rows on the left, error rows and the frequency in the middle, settings on the right.
constexpr int kRow = 12;
// Rows start at y 26 and are 12 apart, so the sixth alarm is at 86. Across, the alarm columns end
// at 134 before the errors begin at 140, and the error columns end at 350 before the settings at
// 356.
constexpr int kAy = 26;
constexpr int kE = 140;
constexpr int kS = 356;
constexpr int kFy = 88;
constexpr UINT kToggle = ui::style::kTvkToggle;

// Expands to the four controls of one alarm row, separated by commas and without a final one, so
// that it can stand as an element of the array below.
#define E4A_ALARM(n)                                                                               \
    Label(kAlarms[n].label, kAlarms[n].name, 2, kAy + kRow * (n), 62),                             \
        Led(kAlarms[n].history, 66, kAy + kRow * (n)),                                             \
        Led(kAlarms[n].current, 78, kAy + kRow * (n)),                                             \
        Field(kAlarms[n].seconds, 90, kAy + kRow * (n), 44)
// The six controls of an error row, at offsets from the left edge kE; the column heads in the
// array use the same offsets and must move with them.
#define E4A_ERROR(n)                                                                               \
    Label(kErrors[n].label, kErrors[n].name, kE, kAy + kRow * (n), 44),                            \
        Led(kErrors[n].history, kE + 46, kAy + kRow * (n)),                                        \
        Led(kErrors[n].current, kE + 58, kAy + kRow * (n)),                                        \
        Field(kErrors[n].seconds, kE + 70, kAy + kRow * (n), 44),                                  \
        Field(kErrors[n].count, kE + 116, kAy + kRow * (n), 46),                                   \
        Field(kErrors[n].rate, kE + 164, kAy + kRow * (n), 46)

// Captions left empty here are set by ApplyCaptions, which also replaces some of those given.
constexpr ControlTemplate kControls[] = {
    {IDC_TITLE, Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
    Button(IDC_PANEL_CONFIG, "", kS + 80, 0, 76),
    Label(IDC_ALARMS_HEAD, "", 2, 14, 62),
    Label(IDC_ALARM_H, "H", 66, 14, 10),
    Label(IDC_ALARM_C, "C", 78, 14, 10),
    Label(IDC_ALARM_SECONDS, "", 90, 14, 44),
    Label(IDC_ERRORS_HEAD, "", kE, 14, 44),
    Label(IDC_ERROR_H, "H", kE + 46, 14, 10),
    Label(IDC_ERROR_C, "C", kE + 58, 14, 10),
    Label(IDC_ERROR_SECONDS, "", kE + 70, 14, 44),
    Label(IDC_COUNT_HEAD, "", kE + 116, 14, 46),
    Label(IDC_RATE_HEAD, "", kE + 164, 14, 46),
    E4A_ALARM(0),
    E4A_ALARM(1),
    E4A_ALARM(2),
    E4A_ALARM(3),
    E4A_ALARM(4),
    E4A_ALARM(5),
    E4A_ERROR(0),
    E4A_ERROR(1),
    E4A_ERROR(2),
    E4A_ERROR(3),
    Label(IDC_FREQUENCY_H_HEAD, "H", kE + 46, kFy - 12, 10),
    Label(IDC_FREQUENCY_C_HEAD, "C", kE + 58, kFy - 12, 10),
    Label(IDC_FREQUENCY_LABEL, "Frequency", kE, kFy, 44),
    Led(IDC_FREQUENCY_H, kE + 46, kFy),
    Led(IDC_FREQUENCY_C, kE + 58, kFy),
    Field(IDC_FREQUENCY, kE + 70, kFy, 60),
    Label(IDC_BPS1, "bps", kE + 132, kFy, 16),
    Label(IDC_OFFSET_MIN_LABEL, "Offset Min", kE, kFy + 13, 66),
    Field(IDC_OFFSET_MIN, kE + 70, kFy + 13, 60),
    Label(IDC_BPS2, "bps", kE + 132, kFy + 13, 16),
    Label(IDC_OFFSET_MAX_LABEL, "Offset Max", kE, kFy + 26, 66),
    Field(IDC_OFFSET_MAX, kE + 70, kFy + 26, 60),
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
#undef E4A_ALARM
#undef E4A_ERROR
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

// ProfileOf picks a row by position, 1 for panel 61 and 0 otherwise, so the order matters.
constexpr PanelProfile kProfiles[] = {
    {59, panels::kSlotE4Owner, false, 97009, 0, true},
    {61, panels::kSlotE3InE4Owner, true, 407, 1, false},
};

// (control, help id of panel 59, of panel 61).
struct HelpEntry {
    int id;
    DWORD ids[2];
};
constexpr DWORD kLedHelp = 0x87008;
constexpr DWORD kValueHelp = 0x87009;
// The first row has to stay the title's: Params takes its value as the default help of the panel.
constexpr HelpEntry kHelpEntries[] = {
    {IDC_TITLE, {0x6C03A, 0x6C04A}},
    {1816, {0x6C03B, 0x6C04B}},
    {IDC_ALARMS_HEAD, {0x6C03B, 0x6C04B}},
    {1825, {0x6C03C, 0x6C04C}},
    {1817, {0x6C03D, 0x6C04D}},
    {1818, {0x6C03E, 0x6C04E}},
    {1820, {0x6C03F, 0x6C04F}},
    {1821, {0x6C040, 0x6C050}},
    {1824, {0x6C041, 0x6C051}},
    {IDC_ERRORS_HEAD, {0x6C041, 0x6C051}},
    {1631, {0x6C042, 0x6C052}},
    {3274, {0x6C043, 0x6C053}},
    {IDC_FRAMING_LABEL, {0x6C044, 0x6C054}},
    {IDC_FRAMING, {0x6C044, 0x6C054}},
    {IDC_INVERT_RX, {0x6C045, 0x6C055}},
    {IDC_RECEIVE_LIVE, {0x6C046, 0x6C056}},
    {IDC_PATTERN_LABEL, {0x6C047, 0x6C057}},
    {IDC_PATTERN, {0x6C047, 0x6C057}},
    {IDC_FREQUENCY, {0x6C048, 0x6C058}},
    {IDC_OFFSET_MIN, {0x6C048, 0x6C058}},
    {IDC_OFFSET_MAX, {0x6C048, 0x6C058}},
    {IDC_FREQUENCY_LABEL, {0x6C048, 0x6C058}},
    {IDC_OFFSET_MIN_LABEL, {0x6C048, 0x6C058}},
    {IDC_OFFSET_MAX_LABEL, {0x6C048, 0x6C058}},
    {IDC_BPS1, {0x6C048, 0x6C058}},
    {IDC_BPS2, {0x6C048, 0x6C058}},
    {IDC_BPS3, {0x6C048, 0x6C058}},
    {IDC_AUTO_DETECTION, {0x6C049, 0x6C059}},
    // Every LED but OOF's, and the LED column heads.
    {1357, {kLedHelp, kLedHelp}},
    {1358, {kLedHelp, kLedHelp}},
    {1235, {kLedHelp, kLedHelp}},
    {1317, {kLedHelp, kLedHelp}},
    {1333, {kLedHelp, kLedHelp}},
    {1287, {kLedHelp, kLedHelp}},
    {1224, {kLedHelp, kLedHelp}},
    {1225, {kLedHelp, kLedHelp}},
    {1249, {kLedHelp, kLedHelp}},
    {1349, {kLedHelp, kLedHelp}},
    {1355, {kLedHelp, kLedHelp}},
    {1309, {kLedHelp, kLedHelp}},
    {1324, {kLedHelp, kLedHelp}},
    {1329, {kLedHelp, kLedHelp}},
    {2595, {kLedHelp, kLedHelp}},
    {1353, {kLedHelp, kLedHelp}},
    {1371, {kLedHelp, kLedHelp}},
    {2596, {kLedHelp, kLedHelp}},
    {IDC_FREQUENCY_H, {kLedHelp, kLedHelp}},
    {IDC_FREQUENCY_C, {kLedHelp, kLedHelp}},
    {IDC_ALARM_H, {kLedHelp, kLedHelp}},
    {IDC_ALARM_C, {kLedHelp, kLedHelp}},
    {IDC_ERROR_H, {kLedHelp, kLedHelp}},
    {IDC_ERROR_C, {kLedHelp, kLedHelp}},
    {IDC_FREQUENCY_H_HEAD, {kLedHelp, kLedHelp}},
    {IDC_FREQUENCY_C_HEAD, {kLedHelp, kLedHelp}},
    // The value column heads and every value field but OOF's.
    {IDC_ALARM_SECONDS, {kValueHelp, kValueHelp}},
    {IDC_ERROR_SECONDS, {kValueHelp, kValueHelp}},
    {IDC_COUNT_HEAD, {kValueHelp, kValueHelp}},
    {IDC_RATE_HEAD, {kValueHelp, kValueHelp}},
    {1257, {kValueHelp, kValueHelp}},
    {1258, {kValueHelp, kValueHelp}},
    {1259, {kValueHelp, kValueHelp}},
    {1255, {kValueHelp, kValueHelp}},
    {1261, {kValueHelp, kValueHelp}},
    {1263, {kValueHelp, kValueHelp}},
    {1247, {kValueHelp, kValueHelp}},
    {1242, {kValueHelp, kValueHelp}},
    {3275, {kValueHelp, kValueHelp}},
    {1238, {kValueHelp, kValueHelp}},
    {1237, {kValueHelp, kValueHelp}},
    {3276, {kValueHelp, kValueHelp}},
    {1270, {kValueHelp, kValueHelp}},
    {1268, {kValueHelp, kValueHelp}},
    {3277, {kValueHelp, kValueHelp}},
    {IDC_RESET, {0x8700A, 0x8700A}},
    {IDC_HISTORY_RESET, {0x8700B, 0x8700B}},
    {IDC_PANEL_CONFIG, {0x8700C, 0x8700C}},
};
constexpr std::size_t kHelpCount = std::size(kHelpEntries);
// Cuts one panel's column out of the table at compile time, giving rows in the form the base class
// takes. Column 1 turns the IDC_FRAMING entry into that id with 0x6C054 twice.
constexpr std::array<ui::HelpRow, kHelpCount> HelpColumn(int column) {
    std::array<ui::HelpRow, kHelpCount> rows{};
    for (std::size_t i = 0; i < kHelpCount; ++i) {
        const DWORD id = kHelpEntries[i].ids[column];
        rows[i] = {kHelpEntries[i].id, id, id};
    }
    return rows;
}
constexpr std::array<ui::HelpRow, kHelpCount> kHelp[] = {HelpColumn(0), HelpColumn(1)};
constexpr DWORD kChannels[] = {CzvtE4_E34Analyzer::kResultsItem};

// Runs before m_profile is initialised, so the profile comes in as an argument. The help table it
// refers to is static and outlives the panel.
panels::PanelParams Params(const PanelProfile& profile) {
    panels::PanelParams params;
    params.pageId = profile.panelId;
    params.ownershipSlot = profile.ownershipSlot;
    params.channels = kChannels;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = profile.windowHelpId;
    params.help = kHelp[profile.helpColumn];
    params.helpDefault = kHelpEntries[0].ids[profile.helpColumn];
    params.helpDefaultSdh = params.helpDefault;
    params.helpShiftHalves = true;
    return params;
}

constexpr int kPatternCodes = 14;
constexpr int kFrequencyLabels[] = {
    IDC_FREQUENCY_H_HEAD, IDC_FREQUENCY_C_HEAD, IDC_BPS1,           IDC_BPS2, IDC_BPS3,
    IDC_OFFSET_MIN_LABEL, IDC_OFFSET_MAX_LABEL, IDC_FREQUENCY_LABEL};

// Bilingual captions (English, French) set once.
struct Caption {
    int id;
    const char* text[2];
};
constexpr Caption kCaptions[] = {
    {IDC_FRAMING_LABEL, {"Framing", "Trames"}},
    {IDC_PATTERN_LABEL, {"Test Pattern", "Test Pattern"}},
    {IDC_ALARMS_HEAD, {"Alarms", "Alarmes"}},
    {IDC_ERRORS_HEAD, {"Errors", "Erreurs"}},
    {IDC_ALARM_SECONDS, {"Seconds", "Secondes"}},
    {IDC_ERROR_SECONDS, {"Seconds", "Secondes"}},
    {IDC_COUNT_HEAD, {"Count", "Count"}},
    {IDC_RATE_HEAD, {"Rate", "Débit"}},
};

// A value field by its display state: "n/a" in state 2, the value in states 1 and 3, untouched
// while hidden.
template <class Value> void ShowField(CTvkStatic* field, BYTE state, Value&& value) {
    // In state 0 the text stays as it is, and the value function isn't called, so no formatting is
    // done for a hidden field.
    if (field == nullptr || state == 0) {
        return;
    }
    field->SetCaption(state == 2 ? std::string(panels::kNotApplicable) : value());
}

// The offsets above are valid only as long as the layout of E4_ANALYSER_CONFIG is unchanged; a
// member added or resized there shifts everything behind it.
const BYTE* Bytes(const E4_ANALYSER_CONFIG& record) {
    return reinterpret_cast<const BYTE*>(&record);
}

} // namespace e4_analyzer_dlg

namespace e4_analyzer {

// An index out of range gets row 0, so the returned reference is valid for any argument. ErrorRow
// does the same.
const RowIds& AlarmRow(int i) {
    return e4_analyzer_dlg::kAlarms[i >= 0 && i < kAlarmRows ? i : 0];
}

const RowIds& ErrorRow(int j) {
    return e4_analyzer_dlg::kErrors[j >= 0 && j < kErrorRows ? j : 0];
}

const PanelProfile& ProfileOf(int panelId) {
    return panelId == 61 ? e4_analyzer_dlg::kProfiles[1] : e4_analyzer_dlg::kProfiles[0];
}

} // namespace e4_analyzer

// The profile is looked up twice because base classes are initialised before members: m_profile
// doesn't exist yet when Params needs it.
CzvtE4_E34Analyzer::CzvtE4_E34Analyzer(CWnd* host, CUpdateDataStruct* data, int panelId)
    : CzvtPanelBase(e4_analyzer_dlg::kTemplate, host, data,
                    e4_analyzer_dlg::Params(e4_analyzer::ProfileOf(panelId))),
      m_profile(e4_analyzer::ProfileOf(panelId)) {
    using namespace e4_analyzer;
    MapCommand(IDC_FRAMING, CBN_SELCHANGE, [this] { OnFraming(); });
    MapCommand(IDC_PATTERN, CBN_SELCHANGE, [this] { OnPattern(); });
    MapClick(IDC_RECEIVE_LIVE, [this] { OnReceiveLive(); });
    MapClick(IDC_INVERT_RX, [this] { OnInvertRx(); });
    // The two resets are passed as member function pointers of the data structure and the
    // detection as a word, so these three buttons need no handlers in this class.
    MapResultButtons({IDC_RESET, IDC_HISTORY_RESET, IDC_AUTO_DETECTION,
                      &CUpdateDataStruct::ResetE4Results, &CUpdateDataStruct::ResetE4History,
                      kDetectionWord});
    MapClick(IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Last, so that the window finds its handlers mapped and m_profile set.
    Create(host);
}

CzvtE4_E34Analyzer::~CzvtE4_E34Analyzer() {
    // The window is destroyed before the members that hold pointers to its controls.
    DestroyWindow();
}

BOOL CzvtE4_E34Analyzer::OnInitDialog() {
    using namespace e4_analyzer;
    CDialog::OnInitDialog();
    ApplyColourScheme();
    m_bShown = 0;
    ReadTestCaseCopy();
    ReadTestAndWording();
    // The button is only hidden; the constructor has mapped it for both panels.
    if (!m_profile.autoDetection) {
        GetDlgItem(IDC_AUTO_DETECTION)->ShowWindow(SW_HIDE);
    }
    if (HasTest()) {
        // With 255 in the copy, a started flag of 0 or 1 differs from it and counts as a change
        // under the StartedFlagChange rule.
        SetCopyStartedFlag(255);
    }
    const int combos[] = {IDC_FRAMING, IDC_PATTERN};
    ApplyPageFont(combos);
    pdh_controls::StyleCombos(*this, combos);
    // The record is needed right away for the patterns it allows; ForceFirstDraws overwrites that
    // field further down, so the pattern list is filled before it.
    if (m_pUDS != nullptr) {
        m_pUDS->GetE4GeneratorConfig(m_settings, 0);
    }
    Control<CCustomComboBox>(IDC_FRAMING)
        .FillFromTextIds(E4FramingIds(m_profile.e3InE4), g_strE4Framing);
    pdh_controls::FillOfferedCodes(Control<CCustomComboBox>(IDC_PATTERN),
                                   m_settings.allowedPatterns, e4_analyzer_dlg::kPatternCodes,
                                   g_strE4Patterns);
    // State 3 marks a control as in use; it holds until the first settings record brings its own
    // masks.
    m_states.fill(3);
    ForceFirstDraws();
    // Needs the controls to exist, and has to come before the first ShowRunningState, which goes
    // through the pointers stored here.
    BuildGroups();
    UpdateCaptions();
    if (HasTest()) {
        ShowRunningState(panels::StartedFlag(TestCaseCopy(), TestIndex()) != 0);
    }
    SubscribeChannels();
    return TRUE;
}

// The previous records hold values no record has: the first ones draw everything.
void CzvtE4_E34Analyzer::ForceFirstDraws() {
    auto* previous = reinterpret_cast<BYTE*>(&m_previous);
    for (int i = 0; i < e4_analyzer::kAlarmBlocks; ++i) {
        // One differing mask byte is enough, since RefreshResults redraws a block when either of
        // its two bytes has changed.
        previous[e4_analyzer_dlg::AlarmAt(i) + 7] = 0xFF;
    }
    for (int j = 0; j < e4_analyzer::kErrorRows; ++j) {
        previous[e4_analyzer_dlg::ErrorAt(j) + 19] = 0xFF;
    }
    // Eight bytes from offset 213 cover both 32-bit frequency masks, 213 to 216 and 217 to 220.
    std::memset(previous + e4_analyzer_dlg::kFrequencyMaskLow, 0xFF, 8);
    // The settings get the same treatment: RefreshSettings then sees a changed framing, refills
    // the pattern list and works out the control states anew. ShowRunningState knows the 0xFF in
    // receiveLive and doesn't take it for live traffic.
    m_settings.framing = 0xFF;
    m_settings.testPattern = 0xFF;
    m_settings.receiveLive = 0xFF;
    m_settings.allowedPatterns = 0xFFFFFFFF;
    m_settings.controlMaskLow = 0xFFFFFFFF;
    m_settings.controlMaskHigh = 0xFFFFFFFF;
}

// Stores the controls of each row in a group so that the refresh can restyle and fill them without
// looking up ids. In every group led1 is the current LED and led2 the history LED.
void CzvtE4_E34Analyzer::BuildGroups() {
    using namespace e4_analyzer;
    const auto led = [this](int id) { return &Control<CTvkBttn>(id); };
    const auto field = [this](int id) { return &Control<CTvkStatic>(id); };
    for (int i = 0; i < kAlarmRows; ++i) {
        const RowIds& row = AlarmRow(i);
        LedGroup3& group = m_alarms[static_cast<std::size_t>(i)];
        group.led1 = led(row.current);
        group.led2 = led(row.history);
        group.field3 = field(row.seconds);
        group.summary = field(row.label);
    }
    for (int j = 0; j < kErrorRows; ++j) {
        const RowIds& row = ErrorRow(j);
        LedGroup5& group = m_errors[static_cast<std::size_t>(j)];
        group.led1 = led(row.current);
        group.led2 = led(row.history);
        group.fields = {field(row.seconds), field(row.count), field(row.rate)};
        group.summary = field(row.label);
    }
    // The order of these pairs is what ShowFrequency relies on: item 0 is the current LED, 1 the
    // history LED, 2 the frequency, 3 the minimum and 4 the maximum offset. The number beside an
    // id is stored with the item and follows another order.
    const std::pair<int, BYTE> items[] = {{IDC_FREQUENCY_C, 3},
                                          {IDC_FREQUENCY_H, 2},
                                          {IDC_FREQUENCY, 1},
                                          {IDC_OFFSET_MIN, 5},
                                          {IDC_OFFSET_MAX, 4}};
    for (std::size_t k = 0; k < m_frequency.items.size(); ++k) {
        m_frequency.items[k] = {GetDlgItem(items[k].first), 0, items[k].second};
    }
}

void CzvtE4_E34Analyzer::ApplyCaptions() {
    using namespace e4_analyzer;
    const TextTable& titles = IsSdh() ? g_strPanelTitlesSdh : g_strPanelTitles;
    Control<CTvkStatic>(IDC_TITLE).SetCaption(titles.Text(static_cast<std::size_t>(PanelId())));
    // Any language other than 1 falls back to the English column.
    const int language = g_nLanguage == 1 ? 1 : 0;
    for (const auto& caption : e4_analyzer_dlg::kCaptions) {
        Control<CTvkStatic>(caption.id).SetCaption(caption.text[language]);
    }
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(g_strE4E34AnalyzerCaptions.Text(15));
    Control<CTvkBttn>(IDC_INVERT_RX).SetCaption(g_strGeneratorPanelCaptions.Text(16));
}

void CzvtE4_E34Analyzer::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    // An event only says which record is new; the refresh methods fetch the content themselves,
    // and items not listed are ignored.
    switch (itemId) {
    case kTestCaseItem:
        RefreshTestCase();
        break;
    case kSettingsItem:
        RefreshSettings();
        break;
    case kResultsItem:
        RefreshResults();
        break;
    case kRoundTripDelayItem:
        ApplyRoundTripDelayLock();
        break;
    default:
        break;
    }
}

// Draws the results in two steps per block: changed masks first restyle the controls and set their
// states, then the values go into those whose state allows it. The order matters, because the
// value step reads the states left by the first.
void CzvtE4_E34Analyzer::RefreshResults() {
    using namespace e4_analyzer;
    using e4_analyzer_dlg::AlarmAt;
    using e4_analyzer_dlg::ErrorAt;
    E4_ANALYSER_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetE4AnalyserConfig(record, 0);
    }
    // m_previous stays untouched on this path, so mask changes that arrive while the page is
    // hidden or locked are still found at the next refresh that draws.
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    const BYTE* now = e4_analyzer_dlg::Bytes(record);
    const BYTE* before = e4_analyzer_dlg::Bytes(m_previous);
    using e4_analyzer_dlg::ShowField;
    bool redrawn = false;
    std::string text;
    // The record may hold more alarm blocks than the page has rows. A mask change in such a block
    // counts towards the redraw, but there is nothing to draw for it, and m_alarms must not be
    // indexed with its number.
    for (int i = 0; i < kAlarmBlocks; ++i) {
        const int at = AlarmAt(i);
        const BYTE low = now[at + 6];
        const BYTE high = now[at + 7];
        if (low != before[at + 6] || high != before[at + 7]) {
            redrawn = true;
            if (i < kAlarmRows) {
                ShowLedGroup3(m_alarms[static_cast<std::size_t>(i)], high, low);
                ++m_redraws;
            }
        }
        if (i >= kAlarmRows) {
            continue;
        }
        LedGroup3& group = m_alarms[static_cast<std::size_t>(i)];
        // Only a state of 3 lets the LED follow the record; in other states it keeps the look that
        // ShowLedGroup3 gave it.
        if (group.state1 == 3) {
            group.led1->SetValue(now[at] != 0 ? 1 : 0);
        }
        if (group.state2 == 3) {
            group.led2->SetValue(now[at + 1] != 0 ? 1 : 0);
        }
        ShowField(group.field3, group.state3, [&] {
            FormatCount(pdh_controls::Int32At(now, at + 2), text);
            return text;
        });
    }
    for (int j = 0; j < kErrorRows; ++j) {
        const int at = ErrorAt(j);
        const BYTE low = now[at + 18];
        const BYTE high = now[at + 19];
        LedGroup5& group = m_errors[static_cast<std::size_t>(j)];
        if (low != before[at + 18] || high != before[at + 19]) {
            redrawn = true;
            ShowLedGroup5(group, high, low);
            ++m_redraws;
        }
        if (group.state1 == 3) {
            group.led1->SetValue(now[at] != 0 ? 1 : 0);
        }
        if (group.state2 == 3) {
            group.led2->SetValue(now[at + 1] != 0 ? 1 : 0);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            ShowField(group.fields[k], group.fieldStates[k], [&] {
                // The fields are seconds, count and rate. The first two are 32-bit values at +2
                // and +6, the third is a double at +10. For CV, whose block starts at 88, that
                // makes 90, 94 and 98.
                if (k == 2) {
                    FormatRate(pdh_controls::DoubleAt(now, at + 10), text);
                } else {
                    FormatCount(pdh_controls::Int32At(now, at + 2 + 4 * static_cast<int>(k)), text);
                }
                return text;
            });
        }
    }
    // The |= always makes the call; a short-circuiting || would leave the frequency undrawn once a
    // row had changed.
    redrawn |= ShowFrequency(record);
    // Restyling may have altered which LEDs are in use, so the run look is applied again on top of
    // it.
    if (redrawn) {
        ShowRunningState(panels::StartedFlag(TestCaseCopy(), TestIndex()) != 0);
    }
    // Has to be last, as both the loops and ShowFrequency compare with the previous record.
    m_previous = record;
}

// Same scheme as the rows, but with two 32-bit masks for the whole group. Returns whether the
// masks had changed, so that the caller knows to renew the run look.
bool CzvtE4_E34Analyzer::ShowFrequency(const E4_ANALYSER_CONFIG& record) {
    using namespace e4_analyzer;
    using namespace e4_analyzer_dlg;
    const BYTE* now = Bytes(record);
    const auto low = static_cast<DWORD>(Int32At(now, kFrequencyMaskLow));
    const auto high = static_cast<DWORD>(Int32At(now, kFrequencyMaskHigh));
    const BYTE* before = Bytes(m_previous);
    const bool redraw = low != static_cast<DWORD>(Int32At(before, kFrequencyMaskLow)) ||
                        high != static_cast<DWORD>(Int32At(before, kFrequencyMaskHigh));
    if (redraw) {
        ShowLedGroupMixed(m_frequency, high, low);
        ++m_redraws;
        // The headings and units are greyed only when both frequency LEDs are in state 1; one LED
        // in another state keeps them enabled.
        const bool labels = m_frequency.items[0].state != 1 || m_frequency.items[1].state != 1;
        for (int id : kFrequencyLabels) {
            Control<CTvkStatic>(id).Enable(labels);
        }
    }
    const auto& items = m_frequency.items;
    if (items[0].state == 3) {
        Control<CTvkBttn>(IDC_FREQUENCY_C).SetValue(now[kFrequencyCurrent] != 0 ? 1 : 0);
    }
    if (items[1].state == 3) {
        Control<CTvkBttn>(IDC_FREQUENCY_H).SetValue(now[kFrequencyHistory] != 0 ? 1 : 0);
    }
    if (items[2].state == 3) {
        // Copied bytewise into a 64-bit variable because the value lies at a raw offset in the
        // record.
        std::int64_t frequency = 0;
        std::memcpy(&frequency, now + kFrequencyValue, sizeof frequency);
        SetDlgItemText(IDC_FREQUENCY, std::to_string(frequency));
    }
    if (items[3].state == 3) {
        SetDlgItemText(IDC_OFFSET_MIN, std::to_string(Int32At(now, kOffsetMin)));
    }
    if (items[4].state == 3) {
        SetDlgItemText(IDC_OFFSET_MAX, std::to_string(Int32At(now, kOffsetMax)));
    }
    return redraw;
}

// The current LEDs in use take the run look; Bit Error's and Pattern Loss's stay greyed while
// live traffic is received.
void CzvtE4_E34Analyzer::ShowRunningState(bool running) {
    using namespace e4_analyzer;
    // The value 0xFF is the marker set by ForceFirstDraws, not a setting, so it doesn't count as
    // live.
    const bool live = m_settings.receiveLive != 0 && m_settings.receiveLive != 0xFF;
    for (int i = 0; i < kAlarmRows; ++i) {
        const LedGroup3& group = m_alarms[static_cast<std::size_t>(i)];
        // LEDs in other states keep the look their masks gave them; enabling them here would undo
        // it.
        if (group.state1 == 3) {
            group.led1->Enable(running && !(i == e4_analyzer_dlg::kPatternLoss && live));
        }
    }
    for (int j = 0; j < kErrorRows; ++j) {
        const LedGroup5& group = m_errors[static_cast<std::size_t>(j)];
        if (group.state1 == 3) {
            group.led1->Enable(running && !(j == e4_analyzer_dlg::kBitError && live));
        }
    }
    if (m_frequency.items[0].state == 3) {
        Control<CTvkBttn>(IDC_FREQUENCY_C).Enable(running);
    }
}

void CzvtE4_E34Analyzer::OnStartedFlagChanged(std::uint8_t started) {
    ShowRunningState(started != 0);
}

// A setting is open only if the panel is unlocked and its own control state permits it. The
// arguments 0, 1, 13 and 15 are the positions of the four controls in the state table that
// RefreshSettings fills.
void CzvtE4_E34Analyzer::ApplySettingStates() {
    using namespace e4_analyzer;
    const bool unlocked = IsPanelEnabled();
    EnableControl(IDC_FRAMING, unlocked && Usable(0));
    EnableControl(IDC_PATTERN, unlocked && Usable(1));
    EnableControl(IDC_RECEIVE_LIVE, unlocked && Usable(13));
    EnableControl(IDC_INVERT_RX, unlocked && Usable(15));
}

// Brings the generator record into the setting controls. Everything that depends on a difference
// is compared with m_settings before the new record overwrites it.
void CzvtE4_E34Analyzer::RefreshSettings() {
    using namespace e4_analyzer;
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    E4_GENERATOR_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetE4GeneratorConfig(record, 0);
    }
    // Refilled only when the allowed set differs, and before the pattern is selected below, since
    // the selection needs the new items.
    if (record.allowedPatterns != m_settings.allowedPatterns) {
        pdh_controls::FillOfferedCodes(Control<CCustomComboBox>(IDC_PATTERN),
                                       record.allowedPatterns, e4_analyzer_dlg::kPatternCodes,
                                       g_strE4Patterns);
    }
    if (record.controlMaskHigh != m_settings.controlMaskHigh ||
        record.controlMaskLow != m_settings.controlMaskLow) {
        for (unsigned i = 0; i < m_states.size(); ++i) {
            m_states[i] = static_cast<int>(
                panels::ControlStateOf(record.controlMaskHigh, record.controlMaskLow, i));
        }
    }
    ApplySettingStates();
    // Remembered now because the next statement makes both records equal.
    const bool framingChanged = record.framing != m_settings.framing;
    m_settings = record;
    // A code the list lacks shows its first item; nothing is sent back.
    Control<CCustomComboBox>(IDC_FRAMING).SelectByItemData(record.framing);
    Control<CCustomComboBox>(IDC_PATTERN).SelectByItemData(record.testPattern);
    if (framingChanged) {
        ShowRunningState(panels::StartedFlag(TestCaseCopy(), TestIndex()) != 0);
    }
    Control<CTvkBttn>(IDC_RECEIVE_LIVE).SetValue(record.receiveLive != 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_INVERT_RX).SetValue(record.invertReceive != 0 ? 1 : 0);
}

// The pause check comes before UpdateTestCase. When it reports that updates are paused, the
// results are drawn here once from the cache.
void CzvtE4_E34Analyzer::RefreshTestCase() {
    if (!CanRefresh()) {
        return;
    }
    if (ApplyDetectionPause(e4_analyzer::kDetectionWord, kResultsItem) ==
        panels::DetectionPause::Paused) {
        RefreshResults();
    }
    UpdateTestCase();
}

void CzvtE4_E34Analyzer::OnShowWindow(BOOL show) {
    // Set first: the refreshes below return at once for a page that is not shown.
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    // Settings go before results, so that the run look drawn with the results already knows
    // whether live traffic is received.
    RefreshSettings();
    RefreshResults();
    RefreshTestCase();
    ApplyRoundTripDelayLock();
}

// The lock's end draws every group again.
void CzvtE4_E34Analyzer::OnLockReleased() {
    // Clears the previous record and marks it again, so that the masks of the next record differ
    // and no group keeps the look it had under the lock.
    m_previous = E4_ANALYSER_CONFIG{};
    ForceFirstDraws();
}

void CzvtE4_E34Analyzer::RefreshFromRecord() {
    RefreshSettings();
    RefreshResults();
}

void CzvtE4_E34Analyzer::SetDataControlsEnabled(bool enable) {
    using namespace e4_analyzer;
    const auto fields = [this, enable](const RowIds& row) {
        // Negative ids stand for fields a row doesn't have; GetDlgItem would find no control for
        // them.
        for (int id : {row.seconds, row.count, row.rate}) {
            if (id >= 0) {
                GetDlgItem(id)->EnableWindow(enable);
            }
        }
    };
    for (int i = 0; i < kAlarmRows; ++i) {
        fields(AlarmRow(i));
    }
    for (int j = 0; j < kErrorRows; ++j) {
        fields(ErrorRow(j));
    }
    for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : {IDC_HISTORY_RESET, IDC_RESET, IDC_AUTO_DETECTION}) {
        EnableControl(id, enable);
    }
    // Unlocking can't simply enable the four settings, as the record's masks may still close some
    // of them. Locking closes them whatever their state.
    if (enable) {
        ApplySettingStates();
    } else {
        for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_INVERT_RX}) {
            EnableControl(id, false);
        }
    }
}

// Sends nothing while the panel is locked or has no data structure. The mask names the changed
// field; the rest of m_settings goes along in the same record.
void CzvtE4_E34Analyzer::Send(std::uint32_t mask) {
    if (!IsPanelEnabled() || m_pUDS == nullptr) {
        return;
    }
    m_settings.changeWord = mask;
    RunRequest([this] { m_pUDS->SetE4GeneratorConfig(m_settings); });
}

// A negative code means that no item is selected, and a cast to BYTE would turn -1 into 255, so it
// is turned away before the field is written.
void CzvtE4_E34Analyzer::OnFraming() {
    const int code = Control<CCustomComboBox>(e4_analyzer::IDC_FRAMING).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_settings.framing = static_cast<BYTE>(code);
    Send(e4_analyzer::kFramingBit);
}

void CzvtE4_E34Analyzer::OnPattern() {
    const int code = Control<CCustomComboBox>(e4_analyzer::IDC_PATTERN).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_settings.testPattern = static_cast<BYTE>(code);
    Send(e4_analyzer::kPatternBit);
}

// The button latches, so its state after the click is the new setting; it is read back instead of
// inverting the stored value.
void CzvtE4_E34Analyzer::OnReceiveLive() {
    m_settings.receiveLive = pdh_controls::LatchedOf(*this, e4_analyzer::IDC_RECEIVE_LIVE);
    Send(e4_analyzer::kReceiveLiveBit);
}

void CzvtE4_E34Analyzer::OnInvertRx() {
    m_settings.invertReceive = pdh_controls::LatchedOf(*this, e4_analyzer::IDC_INVERT_RX);
    Send(e4_analyzer::kInvertRxBit);
}
