// The self-diagnostic tab: choosing, starting and stopping a self-diagnostic and showing its
// report.

#include "src/system/TabToolsSelfDiagnostic.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/system/TabTools.h"
#include "src/text/ToolsPageTexts.h"

#include <QFont>

#include <cstdio>
#include <cstring>

namespace system_pages {

// Each row pairs a signal id with the mask bit that offers it. The row number also picks the name
// in the interface text tables, so rows must stay in the order of those texts, even though the ids
// do not ascend (24 comes before 13). Some bits serve two rows: 0x10000 offers both 18 and 20, and
// 0x200000 both 24 and 25.
const SelfDiagSignal kSelfDiagSignals[24] = {
    {2, 0x1},      {3, 0x2},       {4, 0x4},      {5, 0x8},      {6, 0x10},     {7, 0x20},
    {8, 0x40},     {9, 0x80},      {10, 0x100},   {11, 0x200},   {12, 0x400},   {24, 0x200000},
    {13, 0x800},   {25, 0x200000}, {14, 0x1000},  {15, 0x2000},  {16, 0x4000},  {17, 0x8000},
    {18, 0x10000}, {19, 0x40000},  {20, 0x10000}, {21, 0x40000}, {22, 0x80000}, {23, 0x100000},
};

// Turns the mask into (id, name) pairs in table order. A zero mask gives an empty list; any other
// mask puts id 1, all interfaces, first. Mask 0x5, for example, gives ids 1, 2 and 4.
std::vector<std::pair<DWORD, std::string>> SelfDiagSignalChoices(std::uint64_t mask, bool sdh) {
    std::vector<std::pair<DWORD, std::string>> choices;
    if (mask == 0) {
        return choices;
    }
    choices.emplace_back(1, g_astrAllInterfaces.Text(0));
    const TextTable& names = sdh ? g_astrSelfDiagInterfacesSdh : g_astrSelfDiagInterfacesSonet;
    for (std::size_t row = 0; row < std::size(kSelfDiagSignals); ++row) {
        // The test is for a shared bit, so mask bits without a row are ignored. The name comes
        // from the row number and not from the id.
        if ((kSelfDiagSignals[row].mask & mask) != 0) {
            choices.emplace_back(kSelfDiagSignals[row].id, names.Text(row));
        }
    }
    return choices;
}

} // namespace system_pages

namespace tab_tools_self_diagnostic {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using D = CTabToolsSelfDiagnostic;

// A COLORREF holds red in its low byte and blue in its high one, hence FF in front.
constexpr COLORREF kValueColour = 0xFF0000; // blue

// The label texts here are placeholders that SetCaptions replaces from the text tables. The On/Off
// button is a toggle, and OnOnOff relies on that by reading its new position to tell a start from
// a stop.
constexpr ControlTemplate kControls[] = {
    {D::IDC_TYPE_LABEL, Ctl::TvkLabel, "Test Type", 0, false, {20, 22, 80, 10}},
    {D::IDC_TYPE, Ctl::Combo, "", 0, false, {105, 20, 130, 13}},
    {D::IDC_SIGNAL_LABEL, Ctl::TvkLabel, "Signal", 0, false, {20, 42, 80, 10}},
    {D::IDC_SIGNAL, Ctl::Combo, "", 0, false, {105, 40, 130, 13}},
    {D::IDC_START_LABEL, Ctl::TvkLabel, "Start Test", 0, false, {20, 64, 80, 10}},
    {D::IDC_ON_OFF, Ctl::TvkButton, "On/Off", st::kTvkToggle, false, {105, 60, 60, 18}},
    {D::IDC_STATUS_LABEL, Ctl::TvkLabel, "Status", 0, false, {270, 22, 110, 10}},
    {D::IDC_STATUS, Ctl::Static, "Inactive", 0, false, {385, 22, 110, 10}},
    {D::IDC_RESULT_LABEL, Ctl::TvkLabel, "Result", 0, false, {270, 38, 110, 10}},
    {D::IDC_RESULT, Ctl::Static, "n/a", 0, false, {385, 38, 110, 10}},
    {D::IDC_COMPLETION_LABEL, Ctl::TvkLabel, "Completion %", 0, false, {270, 54, 110, 10}},
    {D::IDC_COMPLETION, Ctl::Static, "0", 0, false, {385, 54, 110, 10}},
    {D::IDC_ELAPSED_LABEL, Ctl::TvkLabel, "Time Elapsed (secs)", 0, false, {270, 70, 110, 10}},
    {D::IDC_ELAPSED, Ctl::Static, "0", 0, false, {385, 70, 110, 10}},
    {D::IDC_LIST_TITLE, Ctl::TvkLabel, "Self-Diagnostic Results", 0, false, {20, 96, 474, 10}},
    {D::IDC_LIST, Ctl::ListView, "", 0, false, {20, 110, 474, 178}},
};
constexpr ui::DialogTemplate kTemplate{D::IDD, 514, 307, kControls, ui::DlgKind::Child, 0, ""};

// Label captions: control, item of the self-diagnostic labels.
constexpr std::pair<int, int> kCaptions[] = {
    {D::IDC_TYPE_LABEL, 0},    {D::IDC_SIGNAL_LABEL, 1}, {D::IDC_START_LABEL, 2},
    {D::IDC_STATUS_LABEL, 3},  {D::IDC_RESULT_LABEL, 4}, {D::IDC_COMPLETION_LABEL, 5},
    {D::IDC_ELAPSED_LABEL, 6}, {D::IDC_LIST_TITLE, 7},
};

constexpr ui::HelpRow kHelp[] = {
    {4364, 0x88001}, {4367, 0x88002}, {4365, 0x88003}, {4368, 0x88004},
    {4366, 0x88005}, {4369, 0x88006}, {4370, 0x88007}, {4371, 0x88008},
    {4373, 0x88009}, {4372, 0x8800A}, {4380, 0x8800B}, {4374, 0x8800C},
    {4381, 0x8800D}, {4376, 0x8800E}, {4382, 0x8800F}, {4378, 0x88010},
};

// The highest test type, and the one type that takes a signal: the signal combo is enabled for it
// alone.
constexpr int kInterfaceTest = 3;
// The bytes used here are 6 (type), 7, 8 to 11 (signal), 12 and 17 to 24 (signal mask). The mask
// ends at 17 + 8 = 25, so a smaller buffer would be read past its end.
constexpr std::size_t kConfigSize = 25;
constexpr const char* kNotAvailable = "n/a";

// Pads to at least four digits but never cuts: 0x1F becomes "0x001F" and 0x12345 becomes
// "0x12345". Eight digits with prefix and terminator take 11 characters, which fits the buffer.
std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
    return text;
}

} // namespace tab_tools_self_diagnostic

CTabToolsSelfDiagnostic::CTabToolsSelfDiagnostic(CTabTools& page, system_pages::ToolsPageHost& host,
                                                 CUpdateDataStruct* data)
    : ToolsTab(tab_tools_self_diagnostic::kTemplate, &page), m_page(page), m_host(host),
      m_pUDS(data), m_config(tab_tools_self_diagnostic::kConfigSize, 0) {
    MapCommand(IDC_TYPE, CBN_SELCHANGE, [this] { OnTypeChanged(); });
    MapCommand(IDC_SIGNAL, CBN_SELCHANGE, [this] { OnSignalChanged(); });
    MapClick(IDC_ON_OFF, [this] { OnOnOff(); });
    // Comes last because creating the window leads to OnInitDialog, which uses the members set
    // above and the configuration buffer.
    Create(&page);
}

CTabToolsSelfDiagnostic::~CTabToolsSelfDiagnostic() {
    // The window goes while this class's members still exist, since its handlers capture this
    // object.
    DestroyWindow();
}

BOOL CTabToolsSelfDiagnostic::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace tab_tools_self_diagnostic;
    const QFont bold = ui::MakeFont("Tahoma", -11, true);
    for (int id :
         {IDC_STATUS, IDC_RESULT, IDC_COMPLETION, IDC_ELAPSED, IDC_LIST, IDC_TYPE, IDC_SIGNAL}) {
        GetDlgItem(id)->SetFont(bold);
    }
    // The values stand out in blue from their black labels, over the page colour.
    for (int id : {IDC_STATUS, IDC_RESULT, IDC_COMPLETION, IDC_ELAPSED}) {
        Control<CStatic>(id).SetTextColor(kValueColour);
    }
    for (int id : {IDC_TYPE, IDC_SIGNAL}) {
        auto& combo = Control<CCustomComboBox>(id);
        combo.SetItemPainter(&CCustomComboBox::DrawItem);
        // Index -1 sets the height of the closed combo's selection field; index 0 sets that of the
        // list items.
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
    auto& types = Control<CCustomComboBox>(IDC_TYPE);
    for (int type = 0; type <= kInterfaceTest; ++type) {
        // The item data holds the type number itself, so SelectedType and SelectByItemData work
        // with types and not with list positions.
        types.SetItemData(
            types.AddString(g_astrSelfDiagTestTypes.Text(static_cast<std::size_t>(type))),
            static_cast<std::uintptr_t>(type));
    }
    FillSignals();
    auto& list = Control<CListCtrl>(IDC_LIST);
    list.InsertColumn(0, "Error #", 80, CListCtrl::kColumnCentre);
    list.InsertColumn(1, "Test Id", 140, CListCtrl::kColumnCentre);
    list.InsertColumn(2, "Error Code", 140, CListCtrl::kColumnCentre);
    list.InsertColumn(3, "Value", 140, CListCtrl::kColumnCentre);
    list.SetGridLines(true);
    // Black text on the page colour.
    list.SetColours(RGB(0, 0, 0), ui::kPageColor);
    // The rows are inserted empty up front because ClearResults and RefreshReport only set the
    // text of existing rows.
    for (int row = 0; row < kRows; ++row) {
        list.InsertItem(row, "");
    }
    // Type 0 starts no test, so the signal combo and the button begin disabled, in line with
    // ApplyStartRule.
    types.SetCurSel(0);
    m_shownType = 0;
    GetDlgItem(IDC_SIGNAL)->EnableWindow(FALSE);
    GetDlgItem(IDC_ON_OFF)->EnableWindow(FALSE);
    // No signal choice has id 255, so no selection counts as the configured signal until
    // RefreshConfiguration stores a real one.
    m_configSignal = 255;
    SetCaptions();
    SetHelpTable(kHelp, kHelpDefault);
    // Needs the type selection and the list rows made above: the report is requested for the
    // selected type and written into those rows.
    RefreshReport(1);
    return TRUE;
}

void CTabToolsSelfDiagnostic::SetCaptions() {
    for (const auto& [id, item] : tab_tools_self_diagnostic::kCaptions) {
        SetDlgItemText(id, g_astrSelfDiagLabels.Text(static_cast<std::size_t>(item)));
    }
}

// Rebuilds the signal list from the mask in the configuration, with SDH or SONET names. With no
// data source the buffer keeps its zeros, so the mask is 0 and the list stays empty.
void CTabToolsSelfDiagnostic::FillSignals() {
    auto& signals = Control<CCustomComboBox>(IDC_SIGNAL);
    signals.ResetContent();
    if (m_pUDS != nullptr) {
        m_pUDS->GetSDSConfig(reinterpret_cast<SDS_CONFIG&>(*m_config.data()), 1);
    }
    std::uint64_t mask = 0;
    // Copied bytewise because offset 17 is not aligned for a 64-bit read.
    std::memcpy(&mask, m_config.data() + 17, 8);
    if (mask == 0) {
        signals.EnableWindow(FALSE);
        return;
    }
    const bool sdh = m_pUDS != nullptr && m_pUDS->IsSdhNaming();
    for (const auto& [id, name] : system_pages::SelfDiagSignalChoices(mask, sdh)) {
        signals.SetItemData(signals.AddString(name), id);
    }
}

int CTabToolsSelfDiagnostic::SelectedType() {
    const std::int32_t type = Control<CCustomComboBox>(IDC_TYPE).GetSelectedItemData();
    // A negative value means there is no selection; it is treated as type 0, which cannot be
    // started.
    return type < 0 ? 0 : type;
}

DWORD CTabToolsSelfDiagnostic::SelectedSignal() {
    const std::int32_t signal = Control<CCustomComboBox>(IDC_SIGNAL).GetSelectedItemData();
    // No selection becomes 0, which is no signal's id, since the choices start at 1.
    return signal < 0 ? 0 : static_cast<DWORD>(signal);
}

// True when both test types in the test case record are 0. The record starts zeroed, so without a
// data source the answer is also true.
bool CTabToolsSelfDiagnostic::TestCaseCleared() {
    TEST_CASE_CONFIG record{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(record, 0);
    }
    return record.test1Type == 0 && record.test2Type == 0;
}

// A self-diagnostic may start only with a type other than 0 and no test case set. This rule knows
// nothing of a running test, so callers that must keep the button usable for stopping enable it
// afterwards.
void CTabToolsSelfDiagnostic::ApplyStartRule() {
    GetDlgItem(IDC_ON_OFF)->EnableWindow(TestCaseCleared() && SelectedType() != 0);
}

void CTabToolsSelfDiagnostic::SetOnOff(bool down) {
    Control<CTvkBttn>(IDC_ON_OFF).SetValue(down ? 1 : 0);
}

// Blanks the rows and puts the value fields back to their idle texts, without touching the
// selections, the button or m_resultsShown.
void CTabToolsSelfDiagnostic::ClearResults() {
    auto& list = Control<CListCtrl>(IDC_LIST);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 4; ++column) {
            list.SetItemText(row, column, "");
        }
    }
    SetDlgItemText(IDC_ELAPSED, "0");
    SetDlgItemText(IDC_COMPLETION, "0");
    SetDlgItemText(IDC_STATUS, g_astrSelfDiagStates.Text(0));
    SetDlgItemText(IDC_RESULT, g_astrSelfDiagResults.Text(0));
}

// Fetches the report for the selected type and brings fields, locks and list in line with its
// state. State 0 is idle, 1 and 2 leave the button available for stopping, and 3 or more disables
// it.
void CTabToolsSelfDiagnostic::RefreshReport(BYTE force) {
    using namespace tab_tools_self_diagnostic;
    SDS_REPORT report{};
    // The selected type goes into the record before the call, as part of the request.
    report.byte7 = static_cast<BYTE>(SelectedType());
    if (m_pUDS != nullptr) {
        m_pUDS->GetSDSReport(report, force);
    }
    const int type = SelectedType();
    // 1
    if (!m_resultsShown) {
        // Runs on the first report after an idle one, so rows of the previous run do not linger
        // under a shorter new list. While a test runs the flag stays set and rows are overwritten
        // in place. The combos enabled here are disabled again below if the state is not 0, so
        // this step must come first.
        ClearResults();
        m_resultsShown = true;
        GetDlgItem(IDC_TYPE)->EnableWindow(TRUE);
        GetDlgItem(IDC_SIGNAL)->EnableWindow(type == kInterfaceTest);
        ApplyStartRule();
    }
    // 2
    SetDlgItemText(IDC_ELAPSED, std::to_string(static_cast<int>(report.counter2)));
    SetDlgItemText(IDC_COMPLETION, std::to_string(static_cast<int>(report.counter1)));
    // 3
    const BYTE status = report.state;
    if (status == 0) {
        SetDlgItemText(IDC_RESULT, g_astrSelfDiagResults.Text(report.result));
        GetDlgItem(IDC_TYPE)->EnableWindow(TRUE);
        GetDlgItem(IDC_SIGNAL)->EnableWindow(type == kInterfaceTest);
        ApplyStartRule();
        SetOnOff(false);
        // Releases the tab and page locks that OnOnOff set at the start. They are lifted here,
        // once a report shows state 0, and not when the stop is requested.
        m_page.EnableTabSwitching(TRUE);
        m_host.SetPagesEnabled(TRUE);
        // Makes the next report clear the list before it writes.
        m_resultsShown = false;
    } else {
        SetDlgItemText(IDC_RESULT, kNotAvailable);
        GetDlgItem(IDC_TYPE)->EnableWindow(FALSE);
        GetDlgItem(IDC_SIGNAL)->EnableWindow(FALSE);
        // The button stays down while a test can be stopped, and comes up in state 3.
        SetOnOff(status != 3);
    }
    // 4
    if (status >= 3) {
        GetDlgItem(IDC_ON_OFF)->EnableWindow(FALSE);
    } else {
        if (type != 0) {
            GetDlgItem(IDC_ON_OFF)->EnableWindow(TRUE);
        }
        if (m_bVisible) {
            // A test case that is set takes precedence over the report: the button is disabled and
            // raised even in states 1 and 2.
            if (!TestCaseCleared()) {
                GetDlgItem(IDC_ON_OFF)->EnableWindow(FALSE);
                SetOnOff(false);
            } else {
                ApplyStartRule();
            }
        }
    }
    // 5
    SetDlgItemText(IDC_STATUS, g_astrSelfDiagStates.Text(status));
    // 6
    auto& list = Control<CListCtrl>(IDC_LIST);
    // Limits the count to the rows that exist in the list.
    const DWORD count = std::min<DWORD>(report.field17, kRows);
    for (DWORD i = 0; i < count; ++i) {
        const std::uint64_t entry = report.values[i];
        const int row = static_cast<int>(i);
        list.SetItemText(row, 0, std::to_string(i + 1));
        // An entry packs the test id in bits 48 to 63, the error code in bits 32 to 47 and the
        // value in the low 32 bits. Thus 0x0012000300000000 shows "0x0012", "0x0003" and "n/a",
        // since a zero value is shown as not available.
        list.SetItemText(row, 1, Hex(static_cast<DWORD>((entry >> 48) & 0xFFFF)));
        list.SetItemText(row, 2, Hex(static_cast<DWORD>((entry >> 32) & 0xFFFF)));
        const auto value = static_cast<DWORD>(entry & 0xFFFFFFFFu);
        list.SetItemText(row, 3, value == 0 ? std::string(kNotAvailable) : Hex(value));
    }
}

// Brings the selections and the button in line with the stored configuration and the running
// state. It does nothing while the tab is hidden; OnShowWindow calls it again when the tab
// appears.
void CTabToolsSelfDiagnostic::RefreshConfiguration() {
    using namespace tab_tools_self_diagnostic;
    if (!m_bVisible || m_pUDS == nullptr) {
        return;
    }
    SDS_STATUS status{};
    m_pUDS->GetSDSStatus(status, 0);
    m_pUDS->GetSDSConfig(reinterpret_cast<SDS_CONFIG&>(*m_config.data()), 1);
    const int type = m_config[6];
    auto& types = Control<CCustomComboBox>(IDC_TYPE);
    auto& signals = Control<CCustomComboBox>(IDC_SIGNAL);
    types.SelectByItemData(type);
    if (type == kInterfaceTest) {
        DWORD signal = 0;
        std::memcpy(&signal, m_config.data() + 8, 4);
        signals.SelectByItemData(static_cast<std::int32_t>(signal));
        // Both are set together: m_lastSignal follows the user's later choices, while
        // m_configSignal keeps the configured signal they are compared with.
        m_lastSignal = signal;
        m_configSignal = signal;
    } else {
        signals.SetCurSel(0);
    }
    const bool running = status.state[0] != 0;
    SetOnOff(running);
    types.EnableWindow(!running);
    signals.EnableWindow(!running && SelectedType() == kInterfaceTest);
    // The start rule is for an idle test only; a running one has to stay stoppable, which the next
    // step ensures for states 1 and 2.
    if (!running) {
        ApplyStartRule();
    }
    if (status.state[0] == 1 || status.state[0] == 2) {
        GetDlgItem(IDC_ON_OFF)->EnableWindow(TRUE);
    }
    // Clears and reloads only when the type differs from the one shown, so repeated configuration
    // updates during a test do not wipe its results.
    if (type != m_shownType) {
        m_shownType = type;
        ClearResults();
        RefreshReport(1);
    }
}

void CTabToolsSelfDiagnostic::OnTestCaseChanged() {
    if (!m_bVisible) {
        return;
    }
    if (TestCaseCleared()) {
        GetDlgItem(IDC_ON_OFF)->EnableWindow(SelectedType() != 0);
    } else {
        // Disabled and raised together, so the button does not look pressed while a test case
        // blocks it.
        GetDlgItem(IDC_ON_OFF)->EnableWindow(FALSE);
        SetOnOff(false);
    }
}

void CTabToolsSelfDiagnostic::OnToolsItem(DWORD itemId) {
    switch (itemId) {
    case 38:
        OnTestCaseChanged();
        break;
    case 173:
        RefreshConfiguration();
        break;
    case 174:
        // Passes 0 for this item, whereas a change of type or signal passes 1.
        RefreshReport(0);
        break;
    default:
        break;
    }
}

void CTabToolsSelfDiagnostic::OnTypeChanged() {
    using namespace tab_tools_self_diagnostic;
    const int type = SelectedType();
    // Recorded at once so that the next RefreshConfiguration with the same type does not clear the
    // results again.
    m_shownType = type;
    GetDlgItem(IDC_TYPE)->EnableWindow(TRUE);
    GetDlgItem(IDC_SIGNAL)->EnableWindow(type == kInterfaceTest);
    ApplyStartRule();
    auto& signals = Control<CCustomComboBox>(IDC_SIGNAL);
    if (type == kInterfaceTest) {
        // Restores the signal last used with the interface test; the other types leave
        // m_lastSignal alone. It is then read back, so the member matches what the combo really
        // holds.
        signals.SelectByItemData(static_cast<std::int32_t>(m_lastSignal));
        m_lastSignal = SelectedSignal();
        if (m_lastSignal == m_configSignal) {
            ClearResults();
            RefreshReport(1);
        }
        return;
    }
    signals.SetCurSel(0);
    ClearResults();
    RefreshReport(1);
}

void CTabToolsSelfDiagnostic::OnSignalChanged() {
    m_lastSignal = SelectedSignal();
    ClearResults();
    // The report request carries the type but not the signal, so a report is fetched only for the
    // configured signal. For any other the list stays empty.
    if (m_lastSignal == m_configSignal) {
        RefreshReport(1);
    }
}

void CTabToolsSelfDiagnostic::OnOnOff() {
    using namespace tab_tools_self_diagnostic;
    // The toggle has already changed when the click arrives: down asks for a start, up for a stop.
    const bool down = Control<CTvkBttn>(IDC_ON_OFF).GetValue() != 0;
    if (!down) {
        if (m_pUDS != nullptr && m_pUDS->StopSelfDiagnostic() == 1) {
            // Blocks a second stop request. A later report or configuration update decides when
            // the button is usable again.
            GetDlgItem(IDC_ON_OFF)->EnableWindow(FALSE);
        }
        return;
    }
    // 1
    const int type = SelectedType();
    // The edits go into the buffer last read from the data source, so bytes not set here, such as
    // the signal mask, are sent back as they were read.
    m_config[12] = 0;
    m_config[7] = 1;
    m_config[6] = static_cast<BYTE>(type);
    if (type == kInterfaceTest) {
        const DWORD signal = SelectedSignal();
        std::memcpy(m_config.data() + 8, &signal, 4);
        m_config[12] = 5;
        // 2: the interface test loops the signal back on itself.
        CPopupMessageErrorDlg question(this, std::string("\n") + g_astrLoopbackPrompt.Text(0), 0x22,
                                       CPopupMessageErrorDlg::kDefaultTimeoutMs);
        // The dialog lives on this stack frame, so the pointer is valid only during DoModal.
        // CloseChildDialogs uses it to end the question from outside; that gives IDCANCEL, which
        // counts as a refusal below.
        m_pMessageDlg = &question;
        const INT_PTR answer = question.DoModal();
        m_pMessageDlg = nullptr;
        if (answer != IDYES) {
            SetOnOff(false);
            return;
        }
    } else {
        m_config[12] = 3;
    }
    // 3
    const BYTE result =
        m_pUDS != nullptr
            ? m_pUDS->SetSelfDiagnostic(reinterpret_cast<const SDS_CONFIG&>(*m_config.data()))
            : 0;
    // Without a data source the result is 0, which also ends here: the button comes up again and
    // nothing is locked.
    if (result != 1) {
        SetOnOff(false);
        return;
    }
    // 4
    m_host.SetPagesEnabled(FALSE);
    m_page.EnableTabSwitching(FALSE);
    ClearResults();
    GetDlgItem(IDC_TYPE)->EnableWindow(FALSE);
    GetDlgItem(IDC_SIGNAL)->EnableWindow(FALSE);
}

void CTabToolsSelfDiagnostic::CloseChildDialogs() {
    if (m_pMessageDlg != nullptr) {
        m_pMessageDlg->EndDialog(IDCANCEL);
        // Cleared here as well, so a second call before DoModal returns does not end the dialog
        // twice.
        m_pMessageDlg = nullptr;
    }
}

void CTabToolsSelfDiagnostic::OnShowWindow(BOOL show) {
    // Must be set before RefreshConfiguration, which returns at once while the tab counts as
    // hidden.
    m_bVisible = show;
    if (show) {
        SetFocus();
        SetCaptions();
        RefreshConfiguration();
    }
}

void CTabToolsSelfDiagnostic::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(FindHelpId(cursor));
}
