/*
 * Lets the user pick a report type and destination and edit the profile's user field, then has the
 * logger page make the report. The dialog creates its window in the constructor, and each showing
 * reloads the user field and presets the type from the test's configuration. OK stores the profile
 * before it starts the report; Cancel stores nothing. Both enable the page again and end with the
 * page's ClosePrintDialog.
 */
#include "src/app/PrintReportDlg.h"

#include "platform/base/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/PrintReportControls.h"
#include "src/app/ReportPrinting.h"
#include "src/app/TabLogger.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/RecordText.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <cstring>

namespace print_report_dlg {

constexpr ui::DialogTemplate kTemplate{CPrintReportDlg::IDD, 206, 182,
                                       print_report::kControls<false>};
constexpr ui::HelpRow kHelp[] = {
    {print_report::IDC_USER_FIELD, 0x47001},  {print_report::IDC_DESTINATION, 0x47002},
    {print_report::IDC_SIGNAL_TEST, 0x47003}, {print_report::IDC_SETTING, 0x47004},
    {print_report::IDC_LOGGER, 0x47005},      {print_report::IDC_OK, 0x47006},
    {print_report::IDC_CANCEL, 0x47007},
};
constexpr DWORD kDialogHelp = 0x47000;
constexpr int kTextKeyboard = 4;
// The user field: 70 bytes at 404 of the profile, the last one its terminator.
constexpr std::size_t kUserFieldSize = print_report::kUserFieldChars + 1;

} // namespace print_report_dlg

CPrintReportDlg::CPrintReportDlg(CTabLogger* page, CUpdateDataStruct* data)
    : CDialog(print_report_dlg::kTemplate, page), m_page(page), m_data(data) {
    using namespace print_report;
    // The numbers 3, 2 and 1 are the values OnOkClick casts to ReportKind, so they must match that
    // enumeration.
    MapClick(IDC_SIGNAL_TEST, [this] { OnTypeClick(IDC_SIGNAL_TEST, 3); });
    MapClick(IDC_SETTING, [this] { OnTypeClick(IDC_SETTING, 2); });
    MapClick(IDC_LOGGER, [this] { OnTypeClick(IDC_LOGGER, 1); });
    MapCommand(IDC_OK, BN_CLICKED, [this] { OnOkClick(); });
    MapCommand(IDC_CANCEL, BN_CLICKED, [this] { OnCancelClick(); });
    Create(page);
}

// A message box still open as a child is closed before the members go.
CPrintReportDlg::~CPrintReportDlg() {
    EndChildMessageBox();
}

BOOL CPrintReportDlg::OnInitDialog() {
    using namespace print_report;
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    SetHelpTable(print_report_dlg::kHelp, print_report_dlg::kDialogHelp);
    // The limit of 69 leaves room for the terminator in the 70-byte profile field.
    Control<CEdit>(IDC_USER_FIELD).SetLimitText(kUserFieldChars);
    CCustomComboBox& list = Control<CCustomComboBox>(IDC_DESTINATION);
    list.SetItemHeight(-1, kEditHeight);
    list.SetItemHeight(0, kItemHeight);
    app::FillReportDestinations(list, m_page != nullptr && m_page->PrinterFound());
    ShowUserField();
    // 0 means no type chosen, which OnOkClick refuses; PresetReportType sets a real one when the
    // dialog is shown.
    m_nReportType = 0;
    return TRUE;
}

// Without a data object the edit keeps its text.
void CPrintReportDlg::ShowUserField() {
    if (m_data == nullptr) {
        return;
    }
    PROFILE_INFO profile{};
    m_data->GetProfileInfo(profile, 0);
    // The whole profile is kept, not just the text, so that OnOkClick can write the record back
    // with its other fields as they were read.
    std::memcpy(m_profile.data(), &profile, sizeof profile);
    SetDlgItemText(
        print_report::IDC_USER_FIELD,
        platform::Cp1252FieldToUtf8(profile.profileText6, print_report_dlg::kUserFieldSize));
}

void CPrintReportDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
        ShowUserField();
        PresetReportType();
        return;
    }
    CTravik200App* app = AfxGetTravikApp();
    // The focus leaves the edit first. That may already close the keyboard through OnFocusChange,
    // so the displayed kind is asked for again instead of being kept from the test.
    if (app != nullptr && app->GetDisplayedKeyboard() != 0) {
        SetFocus();
        app->DestroyKeyboard(app->GetDisplayedKeyboard());
    }
}

// Chooses which report buttons can be used and which one is lit from the type of the test being
// reported. Any test number other than 2 reads test 1's type.
void CPrintReportDlg::PresetReportType() {
    using namespace print_report;
    DWORD type = 0;
    if (m_data != nullptr) {
        TEST_CASE_CONFIG config{};
        m_data->GetTestCaseConfig(config, 0);
        type = m_nTest == 2 ? config.test2Type : config.test1Type;
    }
    struct Preset {
        bool signalEnabled;
        bool settingEnabled;
        bool loggerEnabled;
        int pressed;
        int reportType;
    };
    // Holds for types outside the two ranges below, such as 57 to 60, and for type 0 when there is
    // no data: setting and logger reports are offered, with setting lit.
    Preset preset{false, true, true, IDC_SETTING, 2};
    // Types 50 to 56 allow the signal test report alone, and 61 to 65 the setting report alone.
    // With test 2 of type 61, only the setting button is enabled and the report type becomes 2.
    if (type >= 50 && type <= 56) {
        preset = {true, false, false, IDC_SIGNAL_TEST, 3};
    } else if (type >= 61 && type <= 65) {
        preset = {false, true, false, IDC_SETTING, 2};
    }
    const std::pair<int, bool> buttons[] = {{IDC_SIGNAL_TEST, preset.signalEnabled},
                                            {IDC_SETTING, preset.settingEnabled},
                                            {IDC_LOGGER, preset.loggerEnabled}};
    // The value is set on all three buttons, so one lit at an earlier showing is released even if
    // it is now disabled.
    for (const auto& [id, enabled] : buttons) {
        GetDlgItem(id)->EnableWindow(enabled);
        Control<CTvkBttn>(id).SetValue(id == preset.pressed ? 1 : 0);
    }
    m_nReportType = preset.reportType;
}

void CPrintReportDlg::OnTypeClick(int controlId, int type) {
    using namespace print_report;
    // One report is printed: the lit button is the one, so a press releases the other two and a
    // click on the lit button leaves it lit.
    Control<CTvkBttn>(controlId).SetValue(1);
    for (int id : {IDC_SIGNAL_TEST, IDC_SETTING, IDC_LOGGER}) {
        if (id != controlId) {
            Control<CTvkBttn>(id).SetValue(0);
        }
    }
    m_nReportType = type;
}

void CPrintReportDlg::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    CTravik200App* app = AfxGetTravikApp();
    if (controlId == print_report::IDC_USER_FIELD && app != nullptr) {
        const int displayed = app->GetDisplayedKeyboard();
        // The displayed kinds are tested as bits, so the text keyboard is not created twice. It
        // opens only when the application is online or remote.
        if (gained && (displayed & print_report_dlg::kTextKeyboard) == 0 &&
            app->IsOnlineOrRemote()) {
            RECT self{};
            GetWindowRect(&self);
            // Closes when the focus goes to another dialog of this thread or, in the next branch,
            // to another control of this one. A loss to another thread's window matches neither
            // and leaves it up.
            app->CreateKeyboard(print_report_dlg::kTextKeyboard, self.left + 16, self.top + 251, 1);
        } else if (!gained && other.sameThread && !other.sameDialog && displayed != 0) {
            app->DestroyKeyboard(displayed);
        } else if (!gained && other.sameDialog && other.controlId != controlId && displayed != 0) {
            app->DestroyKeyboard(displayed);
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}

bool CPrintReportDlg::PreTranslateKey(int virtualKey) {
    if (virtualKey == VK_RETURN) {
        // Enter is used up here: it takes the focus out of the user field, which also closes its
        // keyboard, and goes no further to press a button.
        SetFocus();
        return true;
    }
    return false;
}

// Both checks come before anything is changed, so a missing type or a refused user field leaves
// the dialog open with its input.
void CPrintReportDlg::OnOkClick() {
    using namespace print_report;
    if (m_nReportType == 0) {
        m_message.ShowMessage(this, kNoTypeMessage, 0x30);
        return;
    }
    if (!record_text::AcceptForRecord(this, GetDlgItemText(IDC_USER_FIELD))) {
        return;
    }
    {
        ui::CWaitCursor wait;
        EndDialog(IDOK);
        if (m_data != nullptr) {
            PROFILE_INFO profile{};
            // Starts from the profile as last shown and replaces only the user field. Clearing all
            // 70 bytes first leaves no rest of a longer old text behind a shorter one.
            std::memcpy(&profile, m_profile.data(), sizeof profile);
            std::memset(profile.profileText6, 0, print_report_dlg::kUserFieldSize);
            // The target's code page, at most 69 bytes and the terminator.
            platform::Utf8ToCp1252Field(GetDlgItemText(IDC_USER_FIELD), profile.profileText6,
                                        print_report_dlg::kUserFieldSize);
            m_data->SetProfileInfo(profile);
        }
    }
    CTabLogger* page = m_page;
    if (page == nullptr) {
        return;
    }
    page->Host().SetPagesEnabled(TRUE);
    page->EnableWindow(TRUE);
    // Destination, kind and test are copied to locals before the page is called, so no member of
    // this dialog is read once the report starts.
    const int destination =
        static_cast<int>(Control<CCustomComboBox>(IDC_DESTINATION).GetSelectedItemData());
    const ReportKind kind = static_cast<ReportKind>(m_nReportType);
    const int test = m_nTest;
    // Back to no choice, so another OK needs a fresh preset or click.
    m_nReportType = 0;
    page->DoReportAction(destination, kind, test);
    page->ClosePrintDialog(0);
}

void CPrintReportDlg::OnCancelClick() {
    // Without a page there is nothing to enable again or to notify, so the dialog just ends.
    if (m_page == nullptr) {
        EndDialog(IDCANCEL);
        return;
    }
    m_page->Host().SetPagesEnabled(TRUE);
    m_page->EnableWindow(TRUE);
    EndDialog(IDCANCEL);
    m_page->ClosePrintDialog(0);
}

void CPrintReportDlg::EndChildMessageBox() {
    m_message.CloseChildDialog();
}
