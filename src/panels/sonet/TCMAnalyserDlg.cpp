/*
 * Builds the panel's control and help tables at compile time and keeps its rows in step with byte
 * records read from CUpdateDataStruct. OnInitDialog binds the row structures to their controls and
 * subscribes to the results; after that, target events and showing the page bring in fresh data.
 * m_copy holds the last record shown, so a row's states are applied again only when its two
 * availability bytes differ, and the test case copy serves the started flag of the "C" indicators
 * in the same way. ResetCopy and a started flag of 255 make both comparisons see a change.
 */
#include "src/panels/sonet/TCMAnalyserDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelConventions.h"
#include "src/panel_base/TcmActivation.h"
#include "src/panels/sonet/TcmAnalyserResource.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <array>
#include <cstring>
#include <span>
#include <string>

namespace tcm_analyser_dlg {

using namespace tcm_rx;
using ui::ControlTemplate;
using ui::Ctl;

// Offsets in SONET_SDH_TCM_STATS.
constexpr std::size_t kAlarmEntries = 7;
// Six entries of 8 bytes from 7 end at 55, where the error entries begin, and six of 20 from 55
// end at 175, the record size. Rows use entry numbers from 1, so alarm entry 1 starts at 7 + 8 =
// 15 and error entry 1 at 55 + 20 = 75; entry 0 has no row.
constexpr std::size_t kAlarmEntrySize = 8;
constexpr std::size_t kErrorEntries = 55;
constexpr std::size_t kErrorEntrySize = 20;
// Within an alarm entry, and within an error entry.
constexpr std::size_t kCurrent = 0;
constexpr std::size_t kHistory = 1;
constexpr std::size_t kSeconds = 2;
// Availability takes two adjacent bytes, this one and the next, in both kinds of entry. The
// seconds word fills bytes 2 to 5, which puts an alarm's pair at 6 and 7; an error's count at 6 to
// 9 and its 8-byte rate at 10 to 17 move the pair to 18 and 19.
constexpr std::size_t kAlarmCapability = 6;
constexpr std::size_t kCount = 6;
constexpr std::size_t kRate = 10;
constexpr std::size_t kErrorCapability = 18;
// The bit looked up in both availability bytes of an error entry; EnableErrorRowsByCount lets it
// decide for the whole row.
constexpr unsigned kCountBit = 3;

constexpr int kAlarmRows = 4;
constexpr int kErrorRows = 5;
// The two entries treated apart: the current indicator of kBipEntry also depends on its count, and
// the row of kViolEntry has no indicators.
constexpr int kBipEntry = 2;
constexpr int kViolEntry = 5;

// In the receive overhead record: the capability mask and the received APId.
constexpr std::size_t kOverheadSize = 343;
constexpr std::size_t kOverheadCapability = 297;
constexpr unsigned kApIdBit = 14;
// The APId fills bytes 310 to 325 of the 343; kApIdBit counts from the low end of the mask word at
// 297.
constexpr std::size_t kApIdOffset = 310;
constexpr std::size_t kApIdBytes = 16;

constexpr DWORD kResultsItem = 213;
constexpr DWORD kRxOverheadItem = 6;

// The panel is 516 x 153 dialog units (774 x 249 pixels): it fits both halves.
constexpr ControlTemplate Label(int id, const char* text, int x, int y, int cx) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, 10}};
}
constexpr ControlTemplate Indicator(int id, int x, int y) {
    return {id, Ctl::TvkButton, "", 0, false, {x, y, 10, 10}};
}
constexpr ControlTemplate Field(int id, int x, int y, int cx) {
    return {id,    Ctl::TvkLabel, "", ui::style::kSunken | ui::style::kAlignRight,
            false, {x, y, cx, 10}};
}

constexpr int kRowY0 = 32;
constexpr int kRowStep = 13;
constexpr int kAlarmLabelX = 10;
constexpr int kAlarmH = 68;
constexpr int kAlarmC = 80;
constexpr int kAlarmSeconds = 94;
// The error columns are measured from kErrorX, and heads and fields share them, so they move
// together. With 172, seconds start at 262, count at 318 and rate at 374, each 52 wide with 4
// units between.
constexpr int kErrorX = 172;
constexpr int kErrorLabelX = kErrorX + 6;
constexpr int kErrorH = kErrorX + 64;
constexpr int kErrorC = kErrorX + 76;
constexpr int kErrorSeconds = kErrorX + 90;
constexpr int kErrorCount = kErrorX + 146;
constexpr int kErrorRate = kErrorX + 202;
constexpr int kValueWidth = 52;

// Error entries in screen order.
constexpr int kErrorScreenOrder[] = {1, 3, 4, 2, 5};

// Heads and buttons, alarm rows, error rows (TC-VIOL without indicators), the APId.
constexpr std::size_t kControlCount = 16 + 4 * 4 + (5 * 6 - 2) + 3;

constexpr std::array<ControlTemplate, kControlCount> MakeControls() {
    std::array<ControlTemplate, kControlCount> c{};
    // n has to end on kControlCount. One control too many would index past the array, which a
    // constant expression rejects, so the build stops; one too few is caught after the table is
    // made.
    std::size_t n = 0;
    c[n++] = Label(IDC_TITLE, "TCM Analyzer", 4, 2, 200);
    c[n++] = {IDC_HISTORY_RESET, Ctl::TvkButton, "Hist R", 0, false, {324, 2, 56, 13}};
    c[n++] = {IDC_RESET, Ctl::TvkButton, "Reset", 0, false, {384, 2, 56, 13}};
    c[n++] = {IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {444, 2, 68, 13}};
    c[n++] = {-1, Ctl::Frame, "", 0, false, {4, 17, 160, 84}};
    c[n++] = Label(IDC_ALARMS_LABEL, "Alarms", 8, 20, 56);
    c[n++] = Label(IDC_ALARMS_HEAD_H, "H", kAlarmH, 20, 10);
    c[n++] = Label(IDC_ALARMS_HEAD_C, "C", kAlarmC, 20, 10);
    c[n++] = Label(IDC_ALARMS_HEAD_SECONDS, "Seconds", kAlarmSeconds, 20, kValueWidth);
    c[n++] = {-1, Ctl::Frame, "", 0, false, {kErrorX - 4, 17, 348, 84}};
    c[n++] = Label(IDC_ERRORS_LABEL, "Errors", kErrorX, 20, 56);
    c[n++] = Label(IDC_ERRORS_HEAD_H, "H", kErrorH, 20, 10);
    c[n++] = Label(IDC_ERRORS_HEAD_C, "C", kErrorC, 20, 10);
    c[n++] = Label(IDC_ERRORS_HEAD_SECONDS, "Seconds", kErrorSeconds, 20, kValueWidth);
    c[n++] = Label(IDC_ERRORS_HEAD_COUNT, "Count", kErrorCount, 20, kValueWidth);
    c[n++] = Label(IDC_ERRORS_HEAD_RATE, "Rate", kErrorRate, 20, kValueWidth);
    for (int k = 1; k <= kAlarmRows; ++k) {
        const int row = AlarmRow(k);
        // Alarm rows stand in entry order: entry 3 has ids from 1850 and y = 32 + 2 * 13 = 58.
        const int y = kRowY0 + (k - 1) * kRowStep;
        c[n++] = Label(row + kRowLabel, kTcmAnalyzerAlarmNames[k - 1], kAlarmLabelX, y, 54);
        c[n++] = Indicator(row + kRowHistory, kAlarmH, y);
        c[n++] = Indicator(row + kRowCurrent, kAlarmC, y);
        c[n++] = Field(row + kRowSeconds, kAlarmSeconds, y, kValueWidth);
    }
    for (int line = 0; line < kErrorRows; ++line) {
        const int entry = kErrorScreenOrder[line];
        const int row = ErrorRow(entry);
        const int y = kRowY0 + line * kRowStep;
        c[n++] = Label(row + kRowLabel, kTcmAnalyzerErrorNames[entry - 1], kErrorLabelX, y, 54);
        // The two controls left out here are the "- 2" in kControlCount. BindRows skips the same
        // entry, as no control carries those ids.
        if (entry != kViolEntry) {
            c[n++] = Indicator(row + kRowHistory, kErrorH, y);
            c[n++] = Indicator(row + kRowCurrent, kErrorC, y);
        }
        c[n++] = Field(row + kRowSeconds, kErrorSeconds, y, kValueWidth);
        c[n++] = Field(row + kRowCount, kErrorCount, y, kValueWidth);
        c[n++] = Field(row + kRowRate, kErrorRate, y, kValueWidth);
    }
    c[n++] = {-1, Ctl::Frame, "", 0, false, {4, 106, 508, 22}};
    c[n++] = Label(IDC_APID_LABEL, "APId", 10, 112, 30);
    c[n++] = {IDC_APID, Ctl::Edit, "", ui::style::kEditReadOnly, false, {44, 110, 240, 13}};
    // Every slot filled: an empty one would be laid out on the grid.
    return n == kControlCount ? c : std::array<ControlTemplate, kControlCount>{};
}
constexpr std::array<ControlTemplate, kControlCount> kControls = MakeControls();
// Turns a short count into a build error: MakeControls then answers blank entries, and the last of
// them is not the APId. A control added after the APId needs this line changed too.
static_assert(kControls.back().id == IDC_APID);
constexpr ui::DialogTemplate kTemplate{IDD, 516, 153, kControls, ui::DlgKind::Child, 0, ""};

constexpr DWORD kIndicatorHelp = 0x87008;
constexpr DWORD kValueHelp = 0x87009;
// For controls whose help is the same in SONET and SDH.
constexpr ui::HelpRow Same(int id, DWORD help) {
    return {id, help, help};
}

// Labels and the APId, indicators, heads, seconds, error values, buttons.
constexpr std::size_t kHelpCount = 13 + 16 + 8 + 4 + 15 + 3;
constexpr std::array<ui::HelpRow, kHelpCount> MakeHelp() {
    std::array<ui::HelpRow, kHelpCount> h{};
    std::size_t n = 0;
    // The two help ids of a text row are 13 apart, like helpDefault and helpDefaultSdh in
    // Params(): 0x8E023 and 0x8E030.
    h[n++] = {IDC_ALARMS_LABEL, 0x8E023, 0x8E030};
    h[n++] = {IDC_ERRORS_LABEL, 0x8E024, 0x8E031};
    h[n++] = {IDC_APID_LABEL, 0x8E025, 0x8E032};
    h[n++] = {IDC_APID, 0x8E025, 0x8E032};
    for (int k = 1; k <= kAlarmRows; ++k) {
        const DWORD offset = static_cast<DWORD>(k - 1);
        h[n++] = {AlarmRow(k) + kRowLabel, 0x8E026 + offset, 0x8E033 + offset};
    }
    for (int k = 1; k <= kErrorRows; ++k) {
        const DWORD offset = static_cast<DWORD>(k - 1);
        // Error ids go on where the alarm ids stop: entry 1 gets 0x8E02A, right after alarm entry
        // 4 with 0x8E029, and entry 5 gets 0x8E02E, right before the SDH default 0x8E02F. There is
        // no room for a tenth row between them.
        h[n++] = {ErrorRow(k) + kRowLabel, 0x8E02A + offset, 0x8E037 + offset};
    }
    for (int k = 1; k <= kAlarmRows; ++k) {
        h[n++] = Same(AlarmRow(k) + kRowHistory, kIndicatorHelp);
        h[n++] = Same(AlarmRow(k) + kRowCurrent, kIndicatorHelp);
    }
    // Stops before kViolEntry, which has no indicators. Four alarms and four errors with two each
    // make the 16 in kHelpCount.
    for (int k = 1; k < kViolEntry; ++k) {
        h[n++] = Same(ErrorRow(k) + kRowHistory, kIndicatorHelp);
        h[n++] = Same(ErrorRow(k) + kRowCurrent, kIndicatorHelp);
    }
    for (int id : {IDC_ALARMS_HEAD_H, IDC_ALARMS_HEAD_C, IDC_ALARMS_HEAD_SECONDS, IDC_ERRORS_HEAD_H,
                   IDC_ERRORS_HEAD_C, IDC_ERRORS_HEAD_SECONDS, IDC_ERRORS_HEAD_COUNT,
                   IDC_ERRORS_HEAD_RATE}) {
        h[n++] = Same(id, kValueHelp);
    }
    for (int k = 1; k <= kAlarmRows; ++k) {
        h[n++] = Same(AlarmRow(k) + kRowSeconds, kValueHelp);
    }
    for (int k = 1; k <= kErrorRows; ++k) {
        h[n++] = Same(ErrorRow(k) + kRowSeconds, kValueHelp);
        h[n++] = Same(ErrorRow(k) + kRowCount, kValueHelp);
        h[n++] = Same(ErrorRow(k) + kRowRate, kValueHelp);
    }
    h[n++] = Same(IDC_RESET, 0x8700A);
    h[n++] = Same(IDC_HISTORY_RESET, 0x8700B);
    h[n++] = Same(IDC_PANEL_CONFIG, 0x8700C);
    return n == kHelpCount ? h : std::array<ui::HelpRow, kHelpCount>{};
}
constexpr std::array<ui::HelpRow, kHelpCount> kHelp = MakeHelp();
// As with the controls, a short count leaves a blank last entry and fails here.
static_assert(kHelp.back().controlId == IDC_PANEL_CONFIG);

constexpr DWORD kChannels[] = {kResultsItem};
constexpr DWORD kRecordItems[] = {kRxOverheadItem, kResultsItem};

panels::PanelParams Params() {
    panels::PanelParams params;
    params.pageId = CzvtTCMAnalyserDlg::kPanelId;
    params.channels = kChannels;
    params.recordItems = kRecordItems;
    // The page keeps its own test-case rule (the enabled flag is not consulted).
    params.rule = panels::TestCaseRule::Once;
    params.windowHelpId = 417;
    params.help = kHelp;
    params.helpDefault = 0x8E022;
    params.helpDefaultSdh = 0x8E02F;
    params.helpShiftHalves = true;
    return params;
}

// k is not checked here; 0 to 5 stay inside the record. The pointer leads into the caller's record
// and is valid only as long as that is.
const BYTE* AlarmEntry(const CzvtTCMAnalyserDlg::Record& record, int k) {
    return record.data() + kAlarmEntries + kAlarmEntrySize * static_cast<std::size_t>(k);
}
const BYTE* ErrorEntry(const CzvtTCMAnalyserDlg::Record& record, int k) {
    return record.data() + kErrorEntries + kErrorEntrySize * static_cast<std::size_t>(k);
}
// Copies the bytes because the words are not aligned: the seconds of alarm entry 1 start at 15 + 2
// = 17. The value is taken in host byte order.
DWORD WordAt(const BYTE* bytes) {
    DWORD value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
std::string CountText(DWORD value) {
    std::string text;
    CzvtHalfPageBase::FormatCount(static_cast<std::int32_t>(value), text);
    return text;
}
std::string RateText(const BYTE* bytes) {
    double value = 0;
    // Also unaligned: the rate of error entry 1 starts at 75 + 10 = 85.
    std::memcpy(&value, bytes, sizeof value);
    std::string text;
    CzvtHalfPageBase::FormatRate(value, text);
    return text;
}
// A field shows its value in states 1 and 3, "n/a" in state 2, and is left alone in state 0.
void ShowValue(CTvkStatic* field, BYTE state, const std::string& value) {
    if (field == nullptr || state == 0) {
        return;
    }
    field->SetCaption(state == 2 ? std::string("n/a") : value);
}
bool CountAvailable(const BYTE* errorEntry) {
    return panels::IsAvailableInBoth(errorEntry[kErrorCapability], errorEntry[kErrorCapability + 1],
                                     kCountBit);
}

} // namespace tcm_analyser_dlg

CzvtTCMAnalyserDlg::CzvtTCMAnalyserDlg(CWnd* host, CUpdateDataStruct* data)
    : CzvtPanelBase(tcm_analyser_dlg::kTemplate, host, data, tcm_analyser_dlg::Params()) {
    ResetCopy();
    MapClick(tcm_rx::IDC_RESET, [this] {
        // The handlers are mapped with or without a data source; without one a click does nothing.
        if (m_pUDS != nullptr) {
            m_pUDS->ResetSonetResults();
        }
    });
    MapClick(tcm_rx::IDC_HISTORY_RESET, [this] {
        if (m_pUDS != nullptr) {
            m_pUDS->ResetSonetHistory();
        }
    });
    MapClick(tcm_rx::IDC_PANEL_CONFIG, [this] { OpenPanelConfig(); });
    // Comes last and in this class's own constructor: virtual calls made while the window is
    // created then reach the overrides here, and the cleared copy and the click handlers are
    // already in place.
    Create(host);
}

CzvtTCMAnalyserDlg::~CzvtTCMAnalyserDlg() {
    // Done here and not left to a base destructor, so the window goes while this class's members
    // and overrides still exist.
    DestroyWindow();
}

// Cleared, with every availability byte 255 so the next record re-applies every row state.
void CzvtTCMAnalyserDlg::ResetCopy() {
    // The fill has to come first, or it would wipe the 255 marks. The loop marks all six entries
    // of each kind, including those without a row.
    m_copy.fill(0);
    for (int k = 0; k < 6; ++k) {
        const std::size_t alarm = tcm_analyser_dlg::kAlarmEntries +
                                  tcm_analyser_dlg::kAlarmEntrySize * static_cast<std::size_t>(k);
        m_copy[alarm + tcm_analyser_dlg::kAlarmCapability] = 255;
        m_copy[alarm + tcm_analyser_dlg::kAlarmCapability + 1] = 255;
        const std::size_t error = tcm_analyser_dlg::kErrorEntries +
                                  tcm_analyser_dlg::kErrorEntrySize * static_cast<std::size_t>(k);
        m_copy[error + tcm_analyser_dlg::kErrorCapability] = 255;
        m_copy[error + tcm_analyser_dlg::kErrorCapability + 1] = 255;
    }
}

// Elements are 0 current, 1 history and 2 seconds. An entry or element out of range answers 0, the
// same as an element in state 0, so a caller cannot tell the two apart.
BYTE CzvtTCMAnalyserDlg::AlarmState(int entry, int element) const {
    if (entry < 1 || entry > 4) {
        return 0;
    }
    const LedGroup3& row = m_alarms[static_cast<std::size_t>(entry - 1)];
    const BYTE states[] = {row.state1, row.state2, row.state3};
    return element >= 0 && element < 3 ? states[element] : 0;
}

BYTE CzvtTCMAnalyserDlg::ErrorState(int entry, int element) const {
    if (entry < 1 || entry > 5) {
        return 0;
    }
    const LedGroup5& row = m_errors[static_cast<std::size_t>(entry - 1)];
    // Elements 0 and 1 are the indicators, 2 to 4 the seconds, count and rate: ErrorState(2, 3) is
    // the state of the TC-BIP count.
    const BYTE states[] = {row.state1, row.state2, row.fieldStates[0], row.fieldStates[1],
                           row.fieldStates[2]};
    return element >= 0 && element < 5 ? states[element] : 0;
}

void CzvtTCMAnalyserDlg::BindRows() {
    const auto led = [this](int id) { return &Control<CTvkBttn>(id); };
    const auto label = [this](int id) { return &Control<CTvkStatic>(id); };
    for (int k = 1; k <= 4; ++k) {
        LedGroup3& row = m_alarms[static_cast<std::size_t>(k - 1)];
        const int first = tcm_rx::AlarmRow(k);
        // led1 is the "C" indicator and led2 the "H" one, the reverse of their id order.
        // RefreshFromRecord relies on this when it pairs state1 with the current byte and state2
        // with the history byte.
        row.led1 = led(first + tcm_rx::kRowCurrent);
        row.led2 = led(first + tcm_rx::kRowHistory);
        row.field3 = label(first + tcm_rx::kRowSeconds);
        row.summary = label(first + tcm_rx::kRowLabel);
    }
    for (int k = 1; k <= 5; ++k) {
        LedGroup5& row = m_errors[static_cast<std::size_t>(k - 1)];
        const int first = tcm_rx::ErrorRow(k);
        // For TC-VIOL led1 and led2 stay null, so code that walks m_errors has to allow for null
        // indicators; the alarm rows have both.
        if (k != tcm_analyser_dlg::kViolEntry) {
            row.led1 = led(first + tcm_rx::kRowCurrent);
            row.led2 = led(first + tcm_rx::kRowHistory);
        }
        row.fields = {label(first + tcm_rx::kRowSeconds), label(first + tcm_rx::kRowCount),
                      label(first + tcm_rx::kRowRate)};
        row.summary = label(first + tcm_rx::kRowLabel);
    }
}

BOOL CzvtTCMAnalyserDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestCaseCopy();
    ReadTestAndWording();
    if (HasTest()) {
        // 255 differs from a started flag of 0 or 1, so the first UpdateTestCase on the shown page
        // gates the "C" indicators.
        SetCopyStartedFlag(255);
    } else {
        // Without a test the help speaks SONET.
        SetHelpTable(tcm_analyser_dlg::kHelp, 0x8E022, 0x8E02F, {.halfShift = kLowerTop});
    }
    ResetCopy();
    // Has to run before EnableErrorRowsByCount, which would otherwise find null pointers and
    // change nothing.
    BindRows();
    const int apIdField[] = {tcm_rx::IDC_APID};
    ApplyEditFont(apIdField);
    ComputeActivation();
    EnableErrorRowsByCount();
    ApplyActivation();
    // The results flow from the start, before the page is first shown.
    SubscribeChannels();
    SetSubscriptionsActive(true);
    return TRUE;
}

// Without a test or a data source the previous m_tcmActivated stays; if no activation can be read
// for the test type it becomes 0. No control is touched here, so callers follow up with
// ApplyActivation.
void CzvtTCMAnalyserDlg::ComputeActivation() {
    if (!HasTest() || m_pUDS == nullptr) {
        return;
    }
    const int type = static_cast<int>(panels::TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    m_tcmActivated = panels::ReadTcmActivation(*m_pUDS, type, 1).value_or(0);
}

void CzvtTCMAnalyserDlg::ApplyActivation() {
    const bool on = m_tcmActivated != 0;
    EnableControl(GetDlgItem(tcm_rx::IDC_HISTORY_RESET), on);
    EnableControl(GetDlgItem(tcm_rx::IDC_RESET), on);
}

// The availability of the count decides for the whole row, its indicators, seconds and rate
// included, but not its label. Only enabling changes here; texts and states are left to
// RefreshFromRecord. Without a data source the record stays all zero.
void CzvtTCMAnalyserDlg::EnableErrorRowsByCount() {
    Record record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetSdhTCMStats(0, reinterpret_cast<SONET_SDH_TCM_STATS&>(record), 0);
    }
    for (int k = 1; k <= tcm_analyser_dlg::kErrorRows; ++k) {
        const bool on = tcm_analyser_dlg::CountAvailable(tcm_analyser_dlg::ErrorEntry(record, k));
        LedGroup5& row = m_errors[static_cast<std::size_t>(k - 1)];
        EnableControl(row.led1, on);
        EnableControl(row.led2, on);
        for (CTvkStatic* field : row.fields) {
            EnableControl(field, on);
        }
    }
}

void CzvtTCMAnalyserDlg::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == kTestCaseItem) {
        UpdateTestCase();
        return;
    }
    // An activation item affects the reset buttons and the error rows only. Like the test case
    // item above, it is not passed on to the base class.
    if (panels::TcmActivationOffsetOf(itemId).has_value()) {
        ComputeActivation();
        EnableErrorRowsByCount();
        ApplyActivation();
        return;
    }
    CzvtPanelBase::OnTargetEvent(itemId, data);
    // The APId comes from the overhead record but is read again with each results item, once the
    // base class has handled that.
    if (itemId == tcm_analyser_dlg::kResultsItem) {
        RefreshApId();
    }
}

void CzvtTCMAnalyserDlg::OnShowWindow(BOOL show) {
    if (!show) {
        CzvtPanelBase::OnShowWindow(FALSE);
        SetSubscriptionsActive(false);
        return;
    }
    // Set before the refreshes below, since UpdateTestCase and RefreshFromRecord return early
    // while IsShown() is false. Unlike hiding, showing does not go through the base handler.
    m_bShown = 1;
    SetFocus();
    UpdateTestCase();
    if (HasTest()) {
        ComputeActivation();
        EnableErrorRowsByCount();
        ApplyActivation();
    }
    RefreshApId();
    RefreshFromRecord();
    ApplyRoundTripDelayLock();
    SetSubscriptionsActive(true);
}

void CzvtTCMAnalyserDlg::UpdateTestCase() {
    if (m_pUDS == nullptr) {
        return;
    }
    std::array<std::uint8_t, panels::kTestCaseSize> fresh{};
    m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    // A hidden page keeps its old copy here, so a start or stop in the meantime still counts as a
    // change when UpdateTestCase runs at the next show.
    if (!IsShown() || !HasTest()) {
        return;
    }
    const std::uint8_t started = panels::StartedFlag(fresh, TestIndex());
    if (started != panels::StartedFlag(TestCaseCopy(), TestIndex())) {
        GateCurrentIndicators(started);
    }
    // Has to follow the comparison: copied earlier, the new flag would be compared with itself and
    // no change would be seen.
    ReadTestCaseCopy();
}

// Enables the "C" indicators in state 3 while the test runs and disables them when it stops; "H"
// indicators, seconds, counts and rates are not affected.
void CzvtTCMAnalyserDlg::GateCurrentIndicators(std::uint8_t started) {
    const bool on = started != 0;
    for (LedGroup3& row : m_alarms) {
        if (row.state1 == 3) {
            EnableControl(row.led1, on);
        }
    }
    for (LedGroup5& row : m_errors) {
        if (row.state1 == 3) {
            EnableControl(row.led1, on);
        }
    }
    Record record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetSdhTCMStats(0, reinterpret_cast<SONET_SDH_TCM_STATS&>(record), 0);
    }
    // TC-BIP needs its count as well, and this has to come after the loop, which may just have
    // enabled it. With the test started, state1 at 3 and no count available, the loop turns the
    // indicator on and this line turns it off.
    EnableControl(m_errors[tcm_analyser_dlg::kBipEntry - 1].led1,
                  on && tcm_analyser_dlg::CountAvailable(
                            tcm_analyser_dlg::ErrorEntry(record, tcm_analyser_dlg::kBipEntry)));
}

void CzvtTCMAnalyserDlg::RefreshFromRecord() {
    if (m_pUDS == nullptr) {
        return;
    }
    Record record{};
    m_pUDS->GetSonetSdhTCMStats(0, reinterpret_cast<SONET_SDH_TCM_STATS&>(record), 0);
    // A record whose first word is 0 is not shown. As m_copy is left alone on this path, an
    // availability change is still found by the next call.
    if (tcm_analyser_dlg::WordAt(record.data()) == 0 || !IsShown() || !IsPanelEnabled()) {
        return;
    }
    bool changed = false;
    for (int k = 1; k <= tcm_analyser_dlg::kAlarmRows; ++k) {
        const BYTE* entry = tcm_analyser_dlg::AlarmEntry(record, k);
        const BYTE* old = tcm_analyser_dlg::AlarmEntry(m_copy, k);
        LedGroup3& row = m_alarms[static_cast<std::size_t>(k - 1)];
        if (entry[tcm_analyser_dlg::kAlarmCapability] != old[tcm_analyser_dlg::kAlarmCapability] ||
            entry[tcm_analyser_dlg::kAlarmCapability + 1] !=
                old[tcm_analyser_dlg::kAlarmCapability + 1]) {
            // The second availability byte is passed first. This runs before the values are
            // written because the tests below go by the row's states.
            ShowLedGroup3(row, entry[tcm_analyser_dlg::kAlarmCapability + 1],
                          entry[tcm_analyser_dlg::kAlarmCapability]);
            changed = true;
        }
        if (row.state1 == 3) {
            // Any nonzero byte lights the indicator. In states other than 3 its value is not
            // touched.
            row.led1->SetValue(entry[tcm_analyser_dlg::kCurrent] != 0 ? 1 : 0);
        }
        if (row.state2 == 3) {
            row.led2->SetValue(entry[tcm_analyser_dlg::kHistory] != 0 ? 1 : 0);
        }
        tcm_analyser_dlg::ShowValue(row.field3, row.state3,
                                    tcm_analyser_dlg::CountText(tcm_analyser_dlg::WordAt(
                                        entry + tcm_analyser_dlg::kSeconds)));
    }
    for (int k = 1; k <= tcm_analyser_dlg::kErrorRows; ++k) {
        const BYTE* entry = tcm_analyser_dlg::ErrorEntry(record, k);
        const BYTE* old = tcm_analyser_dlg::ErrorEntry(m_copy, k);
        LedGroup5& row = m_errors[static_cast<std::size_t>(k - 1)];
        if (entry[tcm_analyser_dlg::kErrorCapability] != old[tcm_analyser_dlg::kErrorCapability] ||
            entry[tcm_analyser_dlg::kErrorCapability + 1] !=
                old[tcm_analyser_dlg::kErrorCapability + 1]) {
            ShowLedGroup5(row, entry[tcm_analyser_dlg::kErrorCapability + 1],
                          entry[tcm_analyser_dlg::kErrorCapability]);
            changed = true;
        }
        if (row.led1 != nullptr && row.state1 == 3) {
            row.led1->SetValue(entry[tcm_analyser_dlg::kCurrent] != 0 ? 1 : 0);
        }
        if (row.led2 != nullptr && row.state2 == 3) {
            row.led2->SetValue(entry[tcm_analyser_dlg::kHistory] != 0 ? 1 : 0);
        }
        tcm_analyser_dlg::ShowValue(row.fields[0], row.fieldStates[0],
                                    tcm_analyser_dlg::CountText(tcm_analyser_dlg::WordAt(
                                        entry + tcm_analyser_dlg::kSeconds)));
        tcm_analyser_dlg::ShowValue(row.fields[1], row.fieldStates[1],
                                    tcm_analyser_dlg::CountText(tcm_analyser_dlg::WordAt(
                                        entry + tcm_analyser_dlg::kCount)));
        tcm_analyser_dlg::ShowValue(row.fields[2], row.fieldStates[2],
                                    tcm_analyser_dlg::RateText(entry + tcm_analyser_dlg::kRate));
    }
    // Only now, as both loops compare against the previous record.
    m_copy = record;
    // Without a test there is no started flag to gate with.
    if (changed && HasTest()) {
        // Rows whose states were just applied need their "C" indicators gated again, even if the
        // started flag itself has not changed.
        GateCurrentIndicators(panels::StartedFlag(TestCaseCopy(), TestIndex()));
    }
}

void CzvtTCMAnalyserDlg::RefreshApId() {
    std::array<BYTE, tcm_analyser_dlg::kOverheadSize> rx{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetSonetRxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(rx), 0);
    }
    DWORD capability = 0;
    std::memcpy(&capability, rx.data() + tcm_analyser_dlg::kOverheadCapability, sizeof capability);
    // The shift binds tighter than the mask: a capability of 0x4000 gives 0x4000 >> 14 = 1.
    // Without a data source rx is all zero and the APId counts as unavailable.
    const bool available = (capability >> tcm_analyser_dlg::kApIdBit & 1U) != 0;
    for (int id : {tcm_rx::IDC_APID, tcm_rx::IDC_APID_LABEL}) {
        GetDlgItem(id)->ShowWindow(SW_SHOW);
        EnableControl(GetDlgItem(id), available);
    }
    // Both conditions are needed for a trace. With the bit set but no test the field is enabled
    // and still reads "n/a".
    const std::string text =
        available && HasTest()
            ? panels::ReceivedTraceText(
                  std::span<const BYTE>(rx.data() + tcm_analyser_dlg::kApIdOffset,
                                        tcm_analyser_dlg::kApIdBytes),
                  1)
            : std::string("n/a");
    SetDlgItemText(tcm_rx::IDC_APID, text);
}

// Fields in state 0 are skipped, so enabling does not bring back elements the target does not
// offer. The indicators are not touched here.
void CzvtTCMAnalyserDlg::SetDataControlsEnabled(bool enable) {
    for (LedGroup3& row : m_alarms) {
        if (row.state3 != 0) {
            EnableControl(row.field3, enable);
        }
    }
    for (LedGroup5& row : m_errors) {
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            if (row.fieldStates[i] != 0) {
                EnableControl(row.fields[i], enable);
            }
        }
    }
    for (int id : {tcm_rx::IDC_HISTORY_RESET, tcm_rx::IDC_RESET, tcm_rx::IDC_APID}) {
        EnableControl(GetDlgItem(id), enable);
    }
}

void CzvtTCMAnalyserDlg::OnLockReleased() {
    ResetCopy();
    ComputeActivation();
    EnableErrorRowsByCount();
    ApplyActivation();
    ReadTestCaseCopy();
    // Has to follow ReadTestCaseCopy, which would overwrite it. The 255 makes UpdateTestCase see a
    // changed flag, gate the indicators and then store the real one.
    SetCopyStartedFlag(255);
    UpdateTestCase();
    RefreshApId();
}

// Null is accepted so that callers can pass the missing TC-VIOL indicators. Labels and buttons of
// the Tvk classes have an Enable of their own, called in addition to EnableWindow; other controls,
// such as the APId edit, get EnableWindow only.
void CzvtTCMAnalyserDlg::EnableControl(CWnd* control, bool enable) {
    if (control == nullptr) {
        return;
    }
    control->EnableWindow(enable);
    if (auto* label = dynamic_cast<CTvkStatic*>(control)) {
        label->Enable(enable);
    } else if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
        button->Enable(enable);
    }
}
