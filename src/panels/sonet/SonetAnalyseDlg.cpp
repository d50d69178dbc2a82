/*
 * Shows analyser results in SONET or SDH wording: history and current indicators, seconds, counts
 * and rates of alarms and errors, and the frequency. Two row tables give each row its record
 * offsets, its labels and the rule for when it applies; the dialog template and the refresh both
 * walk them. OnInitDialog works out flags from the mapping and the interface, and the Apply
 * functions use them to grey rows or mark them "n/a". RefreshFromRecord then loads the record into
 * m_pBuffer and draws only the rows that apply.
 */
#include "src/panels/sonet/SonetAnalyseDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetAnalyseResource.h"
#include "src/panels/sonet/SonetSdhLabels.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace sonet_analyse {

// clang-format off
constexpr AlarmRowSpec kAlarmRows[] = {
    {kLos,     0, "LOS",      0,   5,  10,  18, RowRule::Always},
    {kLof,     0, "LOF",      1,   6,  11,  22, RowRule::Always},
    {kSef,     0, "SEF",      2,   4,   9,  14, RowRule::Always},
    {kAisL,    1, "AIS-L",    2,  43,  52,  64, RowRule::Always},
    {kRdiL,    1, "RDI-L",    3,  44,  53,  68, RowRule::Always},
    {kLocL,    1, "LOC-L",    4,  50,  59,  92, RowRule::Always},
    {kAisP,    2, "AIS-P",    2, 104, 112, 120, RowRule::Always},
    {kLopP,    2, "LOP-P",    3,  42,  51,  60, RowRule::Always},
    {kLom,     2, "LOM",      4, 111, 119, 148, RowRule::VtArea},
    {kRdiP,    2, "RDI-P",    5, 105, 113, 124, RowRule::Always},
    {kErdiPsd, 2, "ERDI-PSD", 6, 106, 114, 128, RowRule::Always},
    {kErdiPcd, 2, "ERDI-PCD", 7, 107, 115, 132, RowRule::Always},
    {kErdiPpd, 2, "ERDI-PPD", 8, 108, 116, 136, RowRule::Always},
    {kAisV,    3, "AIS-V",    2, 161, 172, 183, RowRule::VtArea},
    {kLopV,    3, "LOP-V",    3, 160, 171, 179, RowRule::VtArea},
    {kRfiV,    3, "RFI-V",    4, 163, 174, 191, RowRule::VtAreaRfi},
    {kRdiV,    3, "RDI-V",    5, 162, 173, 187, RowRule::VtArea},
};
// This checks only the number of rows. The grid places are looked up by the row number in the
// first field, not by the position here, so a new row needs a place there too.
static_assert(std::size(kAlarmRows) == kAlarmRowCount);

// The last five numbers of a row are byte offsets into the analyser record, ending with the rate.
// A rate of 0 means the row has none: BuildControls makes no field and RefreshFromRecord reads
// nothing. The rates at 307, 315 and 323 lie eight bytes apart, the size of the double SetRate
// reads.
constexpr ErrorRowSpec kErrorRows[] = {
    {kB1,   0, "B1 (BIP)", 3,   7,  12,  26,  34, 307, RowRule::Always},
    {kBpv,  0, "BPV",      4,   8,  13,  30,  38,   0, RowRule::BpvRow},
    {kB2,   1, "B2 (BIP)", 0,  48,  57,  84, 100, 315, RowRule::Always},
    {kReiL, 1, "REI-L",    1,  47,  56,  80,  96,   0, RowRule::Always},
    {kB3,   2, "B3 (BIP)", 0, 110, 118, 144, 156, 323, RowRule::Always},
    {kReiP, 2, "REI-P",    1, 109, 117, 140, 152,   0, RowRule::Always},
    {kBip2, 3, "BIP-2",    0, 167, 178, 207, 227,   0, RowRule::VtArea},
    {kReiV, 3, "REI-V",    1, 164, 175, 195, 223,   0, RowRule::VtArea},
};
// clang-format on
static_assert(std::size(kErrorRows) == kErrorRowCount);

} // namespace sonet_analyse

namespace sonet_analyse_dlg {

using namespace sonet_analyse;
using ui::ControlTemplate;
using ui::Ctl;

// The grid, in dialog units: fourteen rows under the title; the panel fits the upper half.
constexpr int kTop = 13;
constexpr int kPitch = 10;
constexpr int kHeight = 9;
constexpr int Y(int line) {
    return kTop + kPitch * line;
}

// Two alarm columns, one error column and the frequency block.
struct AlarmColumn {
    int label, h, c, seconds;
};
constexpr AlarmColumn kAlarmColumns[] = {{2, 44, 55, 67}, {107, 149, 160, 172}};
constexpr int kAlarmLabelWidth = 40;
constexpr int kNumberWidth = 38;
constexpr int kErrLabel = 214;
constexpr int kErrH = 256;
constexpr int kErrC = 267;
constexpr int kErrSeconds = 279;
constexpr int kErrCount = 319;
constexpr int kErrRate = 359;
constexpr int kRateWidth = 30;
// The rate column ends at 359 + 30 = 389, before this block, whose widest row ends at 394 + 104 +
// 16 = 514 of the template's 516 units.
constexpr int kFreq = 394;

// Where each alarm row sits: column and grid line.
struct Place {
    int column, line;
};
// Indexed by the row number, so the order has to follow the row constants. Only the Path rows use
// the second column, beside Section and Line.
constexpr Place kAlarmPlaces[] = {
    {0, 2},  {0, 3},  {0, 4},                                   // Section
    {0, 6},  {0, 7},  {0, 8},                                   // Line
    {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6}, {1, 7}, {1, 8}, // Path
    {0, 10}, {0, 11}, {0, 12}, {0, 13},                         // VT
};
static_assert(std::size(kAlarmPlaces) == kAlarmRowCount);
// Layer heads: alarm side (column, line), error side line.
constexpr Place kAlarmLayerPlaces[] = {{0, 1}, {0, 5}, {1, 1}, {0, 9}};
constexpr int kErrorLayerLines[] = {1, 4, 7, 10};
constexpr int kErrorLines[] = {2, 3, 5, 6, 8, 9, 11, 12};

constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, kHeight}};
}
constexpr ControlTemplate Field(int id, int x, int y, int cx) {
    return {id, Ctl::Edit, "", ui::style::kEditReadOnly, false, {x, y, cx, kHeight}};
}
constexpr ControlTemplate Indicator(int id, int x, int y) {
    return {id, Ctl::TvkButton, "", 0, false, {x, y, 10, kHeight}};
}
constexpr ControlTemplate Button(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkButton, text, 0, false, {x, y, cx, 11}};
}

// Empty captions are filled in later by ApplyCaptions, while the row labels start with the SONET
// text and keep it unless the wording is SDH. Each table row yields a label, two indicators and a
// seconds field; an error row adds a count and, if it has one, a rate.
std::vector<ControlTemplate> BuildControls() {
    std::vector<ControlTemplate> controls = {
        Label(IDC_TITLE, "", 2, 1, 200),
        Button(IDC_PANEL_CONFIG, "", 440, 0, 72),
        Label(IDC_ALARMS_HEAD, "", 2, Y(0), kAlarmLabelWidth),
        Label(IDC_ERRORS_HEAD, "", kErrLabel, Y(0), 40),
    };
    const int alarmHeads[2][3] = {{IDC_ALARM_H_HEAD, IDC_ALARM_C_HEAD, IDC_ALARM_SECONDS_HEAD},
                                  {IDC_ALARM2_H_HEAD, IDC_ALARM2_C_HEAD, IDC_ALARM2_SECONDS_HEAD}};
    for (int column = 0; column < 2; ++column) {
        const AlarmColumn& at = kAlarmColumns[column];
        controls.push_back(Label(alarmHeads[column][0], "H", at.h, Y(0), 10));
        controls.push_back(Label(alarmHeads[column][1], "C", at.c, Y(0), 10));
        controls.push_back(Label(alarmHeads[column][2], "", at.seconds, Y(0), kNumberWidth));
    }
    controls.push_back(Label(IDC_ERROR_H_HEAD, "H", kErrH, Y(0), 10));
    controls.push_back(Label(IDC_ERROR_C_HEAD, "C", kErrC, Y(0), 10));
    controls.push_back(Label(IDC_ERROR_SECONDS_HEAD, "", kErrSeconds, Y(0), kNumberWidth));
    controls.push_back(Label(IDC_ERROR_COUNT_HEAD, "", kErrCount, Y(0), kNumberWidth));
    controls.push_back(Label(IDC_ERROR_RATE_HEAD, "Rate", kErrRate, Y(0), kRateWidth));
    for (int layer = 0; layer < 4; ++layer) {
        const Place& place = kAlarmLayerPlaces[layer];
        controls.push_back(Label(IDC_ALARM_LAYER_0 + layer, "", kAlarmColumns[place.column].label,
                                 Y(place.line), 100));
        controls.push_back(
            Label(IDC_ERROR_LAYER_0 + layer, "", kErrLabel, Y(kErrorLayerLines[layer]), 160));
    }
    for (const AlarmRowSpec& row : kAlarmRows) {
        const Place& place = kAlarmPlaces[row.row];
        const AlarmColumn& at = kAlarmColumns[place.column];
        const int y = Y(place.line);
        controls.push_back(
            Label(AlarmLabel(row.row), row.sonetLabel, at.label, y, kAlarmLabelWidth));
        controls.push_back(Indicator(AlarmHistory(row.row), at.h, y));
        controls.push_back(Indicator(AlarmCurrent(row.row), at.c, y));
        controls.push_back(Field(AlarmSeconds(row.row), at.seconds, y, kNumberWidth));
    }
    for (const ErrorRowSpec& row : kErrorRows) {
        const int y = Y(kErrorLines[row.row]);
        controls.push_back(Label(ErrorLabel(row.row), row.sonetLabel, kErrLabel, y, 40));
        controls.push_back(Indicator(ErrorHistory(row.row), kErrH, y));
        controls.push_back(Indicator(ErrorCurrent(row.row), kErrC, y));
        controls.push_back(Field(ErrorSeconds(row.row), kErrSeconds, y, kNumberWidth));
        controls.push_back(Field(ErrorCount(row.row), kErrCount, y, kNumberWidth));
        if (row.rate != 0) {
            controls.push_back(Field(ErrorRate(row.row), kErrRate, y, kRateWidth));
        }
    }
    const ControlTemplate frequency[] = {
        Label(IDC_FREQUENCY_LABEL, "Frequency ", kFreq, Y(1), 44),
        Indicator(IDC_FREQUENCY_H, kFreq + 46, Y(1)),
        Indicator(IDC_FREQUENCY_C, kFreq + 57, Y(1)),
        Field(IDC_FREQUENCY, kFreq, Y(2), 80),
        Label(IDC_FREQUENCY_UNIT, "bps", kFreq + 82, Y(2), 16),
        Label(IDC_OFFSET_MIN_LABEL, "Offset Min", kFreq, Y(3), 44),
        Field(IDC_OFFSET_MIN, kFreq + 46, Y(3), 56),
        Label(IDC_OFFSET_MIN_UNIT, "bps", kFreq + 104, Y(3), 16),
        Label(IDC_OFFSET_MAX_LABEL, "Offset Max", kFreq, Y(4), 44),
        Field(IDC_OFFSET_MAX, kFreq + 46, Y(4), 56),
        Label(IDC_OFFSET_MAX_UNIT, "bps", kFreq + 104, Y(4), 16),
        Button(IDC_RESET, "Reset", kFreq, Y(6), 40),
        Button(IDC_HISTORY_RESET, "Hist R", kFreq + 44, Y(6), 40),
    };
    controls.insert(controls.end(), std::begin(frequency), std::end(frequency));
    return controls;
}

const std::vector<ControlTemplate>& Controls() {
    static const std::vector<ControlTemplate> controls = BuildControls();
    return controls;
}

const ui::DialogTemplate& AnalyseTemplate() {
    static const ui::DialogTemplate dialog{IDD, 516, 153, Controls(), ui::DlgKind::Child, 0, ""};
    return dialog;
}

// The help table: 121 rows, row k with ids 0x28000 + k and 0x5A000 + k.
constexpr DWORD kHelpSonet = 0x28000;
constexpr DWORD kHelpSdh = 0x5A000;

// The order matters: HelpTable numbers the ids by position, so adding, removing or moving an entry
// shifts the help ids of those after it. The total is 17 alarm rows times 4, 8 error rows times 5
// and 13 single controls: 68 + 40 + 13 = 121.
std::vector<int> HelpControls() {
    std::vector<int> ids;
    // Four blocks of alarm rows: history, current, label, seconds of each row in turn.
    const std::vector<std::vector<int>> alarmBlocks = {
        {kLos, kLof, kSef},
        {kAisL, kRdiL, kLocL},
        {kAisP, kLopP, kLom, kRdiP, kErdiPsd, kErdiPcd, kErdiPpd},
        {kAisV, kLopV, kRfiV, kRdiV}};
    for (const auto& block : alarmBlocks) {
        // The kind of control is the outer loop, so one kind stays together: the first block gives
        // the history indicators of LOS, LOF and SEF as rows 1 to 3, the current ones as 4 to 6,
        // the labels as 7 to 9 and the seconds as 10 to 12.
        for (int (*id)(int) : {&AlarmHistory, &AlarmCurrent, &AlarmLabel, &AlarmSeconds}) {
            for (int row : block) {
                ids.push_back(id(row));
            }
        }
    }
    // Pairs of error rows: history, current, label, count, seconds.
    const int errorPairs[4][2] = {{kB1, kBpv}, {kB3, kReiP}, {kB2, kReiL}, {kBip2, kReiV}};
    // B3 comes before B2 in these pairs, unlike on the panel, and the help ids depend on that. The
    // first pair takes rows 69 to 78, two for each kind of control.
    for (const auto& pair : errorPairs) {
        for (int (*id)(int) :
             {&ErrorHistory, &ErrorCurrent, &ErrorLabel, &ErrorCount, &ErrorSeconds}) {
            ids.push_back(id(pair[0]));
            ids.push_back(id(pair[1]));
        }
    }
    // The two IDC_UNUSED_HELP ids have no control in the template. They hold rows 116 and 117, so
    // that the configuration button falls on row 118 and the three rates on 119 to 121.
    for (int id : {IDC_FREQUENCY_H, IDC_FREQUENCY_C, IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX,
                   IDC_HISTORY_RESET, IDC_RESET, IDC_UNUSED_HELP_1, IDC_UNUSED_HELP_2,
                   IDC_PANEL_CONFIG, ErrorRate(kB1), ErrorRate(kB2), ErrorRate(kB3)}) {
        ids.push_back(id);
    }
    return ids;
}

const std::vector<ui::HelpRow>& HelpTable() {
    static const std::vector<ui::HelpRow> table = [] {
        std::vector<ui::HelpRow> rows;
        // Counting starts at 1, as the bare bases serve as the default ids in Params. LOS history
        // gets 0x28001 and 0x5A001; the last row, the B3 rate, gets 0x28079 and 0x5A079.
        DWORD k = 1;
        for (int id : HelpControls()) {
            rows.push_back({id, kHelpSonet + k, kHelpSdh + k});
            ++k;
        }
        return rows;
    }();
    return table;
}

constexpr DWORD kChannel[] = {10};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtSonetAnalyseDlg::kPanelId;
    params.channels = kChannel;
    params.recordItems = kChannel;
    params.rule = panels::TestCaseRule::StartedFlagChange;
    params.windowHelpId = 153;
    params.windowHelpIdSdh = 99998;
    params.help = HelpTable();
    params.helpDefault = kHelpSonet;
    params.helpDefaultSdh = kHelpSdh;
    return params;
}

// Payload code words (tributary words) with a low-order path, and those where RFI-V means
// nothing (VC-12, VT2).
bool CarriesVtArea(int word) {
    return word == 4 || word == 5 || word == 6 || word == 9;
}
// Both words also pass CarriesVtArea, so with them the other VT rows stay live and only RFI-V
// drops out.
bool ExcludesRfi(int word) {
    return word == 5 || word == 9;
}
// STS-1 and STM-0e, the 51.84 Mbit/s electrical interfaces.
bool HasBpv(int kind) {
    return kind == 5 || kind == 11;
}

} // namespace sonet_analyse_dlg

namespace sonet_analyse {

std::span<const AlarmRowSpec> AlarmRows() {
    return kAlarmRows;
}
std::span<const ErrorRowSpec> ErrorRows() {
    return kErrorRows;
}

} // namespace sonet_analyse

// Without a buffer from the caller the panel works on its own m_fallback, so the refresh can use
// m_pBuffer unchecked. A caller's buffer is used in place and must stay valid while the panel uses
// it. Create comes after the click handlers are mapped; virtual calls made during it reach this
// class's overrides, which they would not from the base constructor.
CzvtSonetAnalyseDlg::CzvtSonetAnalyseDlg(CWnd* host, BYTE* analyserBuffer, CUpdateDataStruct* data)
    : CzvtPanelBase(sonet_analyse_dlg::AnalyseTemplate(), host, data, sonet_analyse_dlg::Params()),
      m_pBuffer(analyserBuffer != nullptr ? analyserBuffer : m_fallback.data()) {
    MapClick(sonet_analyse::IDC_RESET, [this] { OnReset(); });
    MapClick(sonet_analyse::IDC_HISTORY_RESET, [this] { OnHistoryReset(); });
    MapClick(sonet_analyse::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    Create(host);
}

// The window goes while this class's members and overrides still exist; by the time the base
// destructor runs they are gone.
CzvtSonetAnalyseDlg::~CzvtSonetAnalyseDlg() {
    DestroyWindow();
}

// The three row flags are worked out before the rules that read them. ApplyStartedFlagRule has to
// follow ApplyVtAreaRule, which sets the VT current indicators without regard to the started flag.
// Without a test that last step is left out and the indicators keep the look they have.
BOOL CzvtSonetAnalyseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    ReadTestAndWording();
    uds::ResourceOwnership table{};
    // -1 matches none of the payload words, so without a data object the VT rows come up as "n/a".
    table.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(table);
    }
    const int word = table[uds::kSlotMapping];
    m_bVtArea = sonet_analyse_dlg::CarriesVtArea(word);
    m_bRfiExcluded = sonet_analyse_dlg::ExcludesRfi(word);
    m_bBpvRow = HasTest() && sonet_analyse_dlg::HasBpv(InterfaceKind());
    std::vector<int> fields;
    for (const ui::ControlTemplate& control : Template().controls) {
        if (control.kind == ui::Ctl::Edit) {
            fields.push_back(control.id);
        }
    }
    ApplyEditFont(fields);
    UpdateCaptions();
    ApplyVtAreaRule();
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetAnalyserConfig(*reinterpret_cast<SONET_ANALYSER_CONFIG*>(m_pBuffer), 0);
    }
    ApplyBpvRule();
    if (HasTest()) {
        ApplyStartedFlagRule(panels::StartedFlag(TestCaseCopy(), TestIndex()) != 0);
    }
    SubscribeChannels();
    return TRUE;
}

// Captions are set once, in the language of the moment: a later language change reaches the
// panel only when the sub-page makes a new one.
void CzvtSonetAnalyseDlg::OnShowWindow(BOOL show) {
    // Set before the refresh, which does nothing while the panel is not shown. For the same reason
    // results that arrive while it is hidden are not drawn, and the refresh on showing catches up.
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    UpdateTestCase();
    RefreshFromRecord();
    ApplyRoundTripDelayLock();
}

void CzvtSonetAnalyseDlg::ApplyCaptions() {
    using namespace sonet_analyse;
    const auto label = [this](int id, const char* text) {
        Control<CTvkStatic>(id).SetCaption(text);
    };
    const TextTable& captions = g_strAnalyzerPanelCaptions;
    label(IDC_TITLE, IsSdh() ? g_strSdhAnalyzerTitles.Text(0) : g_strPanelTitles.Text(kPanelId));
    label(IDC_ALARMS_HEAD, captions.Text(3));
    label(IDC_ERRORS_HEAD, captions.Text(4));
    for (int id : {IDC_ALARM_SECONDS_HEAD, IDC_ALARM2_SECONDS_HEAD, IDC_ERROR_SECONDS_HEAD}) {
        label(id, captions.Text(16));
    }
    label(IDC_ERROR_COUNT_HEAD, captions.Text(17));
    Control<CTvkBttn>(IDC_PANEL_CONFIG).SetCaption(captions.Text(20));
    for (int layer = 0; layer < 4; ++layer) {
        const auto item = static_cast<std::size_t>(layer);
        const char* head = IsSdh() ? g_strSdhLayerNames.Text(item) : captions.Text(8 + item);
        label(IDC_ALARM_LAYER_0 + layer, head);
        label(IDC_ERROR_LAYER_0 + layer, head);
    }
    // The row labels are not written back in SONET wording, so this relies on controls that still
    // carry the template's text.
    if (!IsSdh()) {
        return; // the SONET labels are the template's
    }
    // Alarms and errors share one item numbering within a layer: in layer 2, items 0 and 1 are B3
    // and REI-P, and the alarms start at 2 with AIS-P.
    for (const AlarmRowSpec& row : AlarmRows()) {
        label(AlarmLabel(row.row), SdhLayerLabel(row.layer, row.sdhItem));
    }
    for (const ErrorRowSpec& row : ErrorRows()) {
        label(ErrorLabel(row.row), SdhLayerLabel(row.layer, row.sdhItem));
    }
}

bool CzvtSonetAnalyseDlg::IsRowLive(sonet_analyse::RowRule rule) const {
    switch (rule) {
    case sonet_analyse::RowRule::Always:
        return true;
    case sonet_analyse::RowRule::VtArea:
        return m_bVtArea;
    case sonet_analyse::RowRule::VtAreaRfi:
        return m_bVtArea && !m_bRfiExcluded;
    case sonet_analyse::RowRule::BpvRow:
        return m_bBpvRow;
    }
    return false;
}

void CzvtSonetAnalyseDlg::RefreshFromRecord() {
    using namespace sonet_analyse;
    // The test plays no part: a panel without one still draws the cached record.
    if (!IsShown() || !IsPanelEnabled()) {
        return;
    }
    // Without a data object the fetch is skipped and the buffer is drawn as it stands.
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetAnalyserConfig(*reinterpret_cast<SONET_ANALYSER_CONFIG*>(m_pBuffer), 0);
    }
    for (const AlarmRowSpec& row : AlarmRows()) {
        // A row that does not apply must keep the "n/a" from ApplyVtAreaRule or ApplyBpvRule;
        // drawing it would put a number there.
        if (!IsRowLive(row.rule)) {
            continue; // keeps what it showed
        }
        SetIndicator(AlarmCurrent(row.row), row.current);
        SetIndicator(AlarmHistory(row.row), row.history);
        SetCount(AlarmSeconds(row.row), row.seconds);
    }
    for (const ErrorRowSpec& row : ErrorRows()) {
        if (!IsRowLive(row.rule)) {
            continue;
        }
        SetIndicator(ErrorCurrent(row.row), row.current);
        SetIndicator(ErrorHistory(row.row), row.history);
        SetCount(ErrorSeconds(row.row), row.seconds);
        SetCount(ErrorCount(row.row), row.count);
        if (row.rate != 0) {
            SetRate(ErrorRate(row.row), row.rate);
        }
    }
    SetIndicator(IDC_FREQUENCY_C, kFrequencyCurrent);
    SetIndicator(IDC_FREQUENCY_H, kFrequencyHistory);
    // While LOS is current the frequency reads "n/a" whatever the record holds; the minimum and
    // maximum offsets are still drawn.
    if (m_pBuffer[kLosCurrent] != 0) {
        SetDlgItemText(IDC_FREQUENCY, "n/a");
    } else {
        SetFrequency(IDC_FREQUENCY, kFrequencyOffset);
    }
    SetFrequency(IDC_OFFSET_MIN, kOffsetMinOffset);
    SetFrequency(IDC_OFFSET_MAX, kOffsetMaxOffset);
}

void CzvtSonetAnalyseDlg::SetIndicator(int id, std::uint16_t offset) {
    Control<CTvkBttn>(id).SetValue(m_pBuffer[offset] != 0 ? 1 : 0);
}

// The bytes are copied out with memcpy because offsets such as 14 or 195 are not multiples of
// four; reading through a cast pointer would break the alignment and aliasing rules. They are
// taken in the host's byte order.
void CzvtSonetAnalyseDlg::SetCount(int id, std::uint16_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, m_pBuffer + offset, sizeof value);
    std::string text;
    FormatCount(value, text);
    SetDlgItemText(id, text);
}

void CzvtSonetAnalyseDlg::SetRate(int id, std::uint16_t offset) {
    double value = 0;
    std::memcpy(&value, m_pBuffer + offset, sizeof value);
    std::string text;
    FormatRate(value, text);
    SetDlgItemText(id, text);
}

void CzvtSonetAnalyseDlg::SetFrequency(int id, std::uint16_t offset) {
    std::int64_t value = 0;
    std::memcpy(&value, m_pBuffer + offset, sizeof value);
    SetDlgItemText(id, std::to_string(value));
}

// The VT part of the started-flag rule, with `flag` as the started flag.
void CzvtSonetAnalyseDlg::ApplyVtIndicators(bool flag) {
    using namespace sonet_analyse;
    // RFI-V is handled apart below because it also depends on m_bRfiExcluded. LOM is in the list
    // although it stands among the Path rows.
    const int alarms[] = {kLom, kAisV, kLopV, kRdiV};
    const int errors[] = {kBip2, kReiV};
    for (int row : alarms) {
        SetLook(AlarmHistory(row), m_bVtArea);
        // A current indicator needs both the area and the flag, a history indicator only the area,
        // so history keeps its look when the flag goes off.
        SetLook(AlarmCurrent(row), m_bVtArea && flag);
    }
    for (int row : errors) {
        SetLook(ErrorHistory(row), m_bVtArea);
        SetLook(ErrorCurrent(row), m_bVtArea && flag);
    }
    const bool rfi = m_bVtArea && !m_bRfiExcluded;
    SetLook(AlarmHistory(kRfiV), rfi);
    SetLook(AlarmCurrent(kRfiV), rfi && flag);
}

void CzvtSonetAnalyseDlg::ApplyStartedFlagRule(bool started) {
    using namespace sonet_analyse;
    for (const AlarmRowSpec& row : AlarmRows()) {
        if (row.rule == RowRule::Always) {
            SetLook(AlarmCurrent(row.row), started);
        }
    }
    // These are the error rows with RowRule::Always, listed by hand: another such row has to be
    // added here too, whereas the alarm loop above finds its rows by the rule.
    for (int row : {kB1, kB2, kB3, kReiL, kReiP}) {
        SetLook(ErrorCurrent(row), started);
    }
    SetLook(IDC_FREQUENCY_C, started);
    SetLook(ErrorCurrent(kBpv), m_bBpvRow && started);
    ApplyVtIndicators(started);
}

void CzvtSonetAnalyseDlg::ApplyVtAreaRule() {
    using namespace sonet_analyse;
    // With the area passed as the flag, the current indicators look the same as the history ones
    // until ApplyStartedFlagRule runs with the real flag.
    ApplyVtIndicators(m_bVtArea);
    for (int row : {kLom, kAisV, kLopV, kRdiV}) {
        SetLook(AlarmLabel(row), m_bVtArea);
    }
    for (int row : {kBip2, kReiV}) {
        SetLook(ErrorLabel(row), m_bVtArea);
    }
    SetLook(IDC_ALARM_LAYER_0 + 3, m_bVtArea);
    SetLook(IDC_ERROR_LAYER_0 + 3, m_bVtArea);
    std::vector<int> fields = {AlarmSeconds(kLom), AlarmSeconds(kAisV), AlarmSeconds(kLopV),
                               AlarmSeconds(kRdiV)};
    for (int row : {kBip2, kReiV}) {
        fields.push_back(ErrorSeconds(row));
        fields.push_back(ErrorCount(row));
    }
    // Fields that apply keep their text, so a repeat call from OnLockReleased does not wipe
    // results.
    for (int id : fields) {
        EnableField(id, m_bVtArea);
        if (!m_bVtArea) {
            SetDlgItemText(id, "n/a");
        }
    }
    const bool rfi = m_bVtArea && !m_bRfiExcluded;
    SetLook(AlarmLabel(kRfiV), rfi);
    EnableField(AlarmSeconds(kRfiV), rfi);
    if (!rfi) {
        SetDlgItemText(AlarmSeconds(kRfiV), "n/a");
    }
}

void CzvtSonetAnalyseDlg::ApplyBpvRule() {
    using namespace sonet_analyse;
    // "n/a" is written even when the row applies, and the next refresh replaces it with the
    // record's values. OnLockReleased therefore changes only the enabled state of these fields and
    // leaves their text alone.
    for (int id : {ErrorSeconds(kBpv), ErrorCount(kBpv)}) {
        EnableField(id, m_bBpvRow);
        SetDlgItemText(id, "n/a");
    }
    for (int id : {ErrorLabel(kBpv), ErrorHistory(kBpv), ErrorCurrent(kBpv)}) {
        SetLook(id, m_bBpvRow);
    }
}

// Switches every Edit field without asking the row rules, so after enabling, OnLockReleased has to
// disable those that do not apply. The indicators and the configuration button are left out.
void CzvtSonetAnalyseDlg::SetDataControlsEnabled(bool enable) {
    for (const ui::ControlTemplate& control : Template().controls) {
        if (control.kind == ui::Ctl::Edit) {
            EnableField(control.id, enable);
        }
    }
    EnableField(sonet_analyse::IDC_RESET, enable);
    EnableField(sonet_analyse::IDC_HISTORY_RESET, enable);
}

void CzvtSonetAnalyseDlg::OnLockReleased() {
    using namespace sonet_analyse;
    if (!m_bBpvRow) {
        EnableField(ErrorSeconds(kBpv), false);
        EnableField(ErrorCount(kBpv), false);
    }
    ApplyVtAreaRule();
}

void CzvtSonetAnalyseDlg::OnStartedFlagChanged(std::uint8_t started) {
    ApplyStartedFlagRule(started != 0);
}

// Goes through the control's own Enable, not EnableWindow as EnableField does. For an id without a
// control both casts yield null, so it is ignored, as are controls that are neither label nor
// button.
void CzvtSonetAnalyseDlg::SetLook(int id, bool enabled) {
    CWnd* control = GetDlgItem(id);
    if (auto* label = dynamic_cast<CTvkStatic*>(control)) {
        label->Enable(enabled);
    } else if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
        button->Enable(enabled);
    }
}

void CzvtSonetAnalyseDlg::EnableField(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) {
        control->EnableWindow(enable);
        // The two reset buttons come through here along with the edit fields and get both calls.
        if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
            button->Enable(enable);
        }
    }
}

void CzvtSonetAnalyseDlg::OnReset() {
    // The request dereferences m_pUDS, so without a data object the click does nothing.
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetSonetResults(); });
    }
}

void CzvtSonetAnalyseDlg::OnHistoryReset() {
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_pUDS->ResetSonetHistory(); });
    }
}
