#include "src/controls/LockSourceInfoDlg.h"

#include "platform/base/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/PopupKeyboard.h"
#include "src/controls/RecordText.h"

#include <QFont>

namespace lock_source_info_dlg {

using D = CLockSourceInfoDlg;
using ui::Ctl;

constexpr UINT kLine = ui::style::kFrameHorizontal;
constexpr UINT kDisabled = ui::style::kDisabled;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Lock Source Information", 0, false, {15, 1, 217, 21}},
    {-1, Ctl::Frame, "", kLine, false, {17, 27, 210, 1}},
    {4261, Ctl::TvkLabel, "Contact Name :", 0, false, {17, 44, 66, 8}},
    {D::IDC_CONTACT, Ctl::Edit, "", 0, false, {92, 38, 133, 14}},
    {1096, Ctl::TvkLabel, "Company :", 0, false, {17, 64, 66, 8}},
    {D::IDC_COMPANY, Ctl::Edit, "", 0, false, {92, 58, 133, 14}},
    {4262, Ctl::TvkLabel, "Phone :", 0, false, {17, 84, 66, 8}},
    {D::IDC_PHONE, Ctl::Edit, "", 0, false, {92, 78, 133, 14}},
    {1098, Ctl::TvkLabel, "Host Name :", 0, false, {17, 104, 66, 8}},
    {D::IDC_HOST_NAME, Ctl::Edit, "", kDisabled, false, {92, 98, 133, 14}},
    {4263, Ctl::TvkLabel, "IP Address :", 0, false, {17, 124, 66, 8}},
    {D::IDC_IP_ADDRESS, Ctl::Edit, "", kDisabled, false, {92, 118, 133, 14}},
    {1100, Ctl::TvkLabel, "Message :", 0, false, {17, 144, 66, 8}},
    {D::IDC_MESSAGE, Ctl::Edit, "", 0, false, {92, 138, 133, 14}},
    {-1, Ctl::Frame, "", kLine, false, {19, 166, 210, 1}},
    {D::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {47, 174, 41, 21}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {92, 174, 41, 21}},
    {D::IDC_LOCK_SCREEN,
     Ctl::TvkButton,
     "Lock Screen",
     ui::style::kTvkToggle,
     false,
     {133, 174, 67, 21}},
};

constexpr ui::DialogTemplate kTemplate{D::IDD, 248, 195, kControls, ui::DlgKind::Popup};

constexpr int kTextFields[] = {D::IDC_CONTACT,   D::IDC_COMPANY,    D::IDC_PHONE,
                               D::IDC_HOST_NAME, D::IDC_IP_ADDRESS, D::IDC_MESSAGE};

// The order of the texts in the remembered block.
enum Remembered { kContact, kCompany, kPhone, kMessage };

std::string ReadText(const char* field) {
    return platform::Cp1252FieldToUtf8(field, kLockTextSize);
}

// A text of up to 60 characters fills the field; a shorter one is zero-terminated and
// zero-padded. Readers stop at the field's end.
void WriteText(char* field, const std::string& text) {
    platform::Utf8ToCp1252Field(text, field, kLockTextSize, false);
}

} // namespace lock_source_info_dlg

CLockSourceInfoDlg::CLockSourceInfoDlg(LockSourceData* data, CWnd* parent,
                                       OptionsTabHost* optionsTab)
    : CDialog(lock_source_info_dlg::kTemplate, parent), m_pData(data), m_pOptionsTab(optionsTab) {
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
}

BOOL CLockSourceInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    for (int id : lock_source_info_dlg::kTextFields) {
        CEdit& edit = Control<CEdit>(id);
        edit.SetFont(ui::StandardFont());
        edit.SetLimitText(kTextLimit);
    }
    CachedTargetInfo remembered{};
    if (m_pData) {
        m_pData->GetCachedTargetInfo(remembered);
        m_pData->GetComputerName(m_strHostName);
        m_pData->GetUserName(m_strIpAddress);
    }
    m_strContactName =
        lock_source_info_dlg::ReadText(&remembered[lock_source_info_dlg::kContact * kLockTextSize]);
    m_strCompany =
        lock_source_info_dlg::ReadText(&remembered[lock_source_info_dlg::kCompany * kLockTextSize]);
    m_strPhone =
        lock_source_info_dlg::ReadText(&remembered[lock_source_info_dlg::kPhone * kLockTextSize]);
    m_strMessage =
        lock_source_info_dlg::ReadText(&remembered[lock_source_info_dlg::kMessage * kLockTextSize]);
    CTvkBttn& lockScreen = Control<CTvkBttn>(IDC_LOCK_SCREEN);
    lockScreen.SetValue(0);
    lockScreen.Enable(true);
    SetDlgItemText(IDC_CONTACT, m_strContactName);
    SetDlgItemText(IDC_COMPANY, m_strCompany);
    SetDlgItemText(IDC_PHONE, m_strPhone);
    SetDlgItemText(IDC_HOST_NAME, m_strHostName);
    SetDlgItemText(IDC_IP_ADDRESS, m_strIpAddress);
    SetDlgItemText(IDC_MESSAGE, m_strMessage);
    return TRUE;
}

void CLockSourceInfoDlg::OnOK() {
    SetFocus();
}

void CLockSourceInfoDlg::OnOkButton() {
    // The typed texts go into the unit's record; the host's own name and address are not typed.
    for (int id : {IDC_CONTACT, IDC_COMPANY, IDC_PHONE, IDC_MESSAGE}) {
        if (!record_text::AcceptForRecord(this, GetDlgItemText(id))) {
            return;
        }
    }
    m_strContactName = GetDlgItemText(IDC_CONTACT);
    m_strCompany = GetDlgItemText(IDC_COMPANY);
    m_strPhone = GetDlgItemText(IDC_PHONE);
    m_strHostName = GetDlgItemText(IDC_HOST_NAME);
    m_strIpAddress = GetDlgItemText(IDC_IP_ADDRESS);
    m_strMessage = GetDlgItemText(IDC_MESSAGE);

    CachedTargetInfo remembered{};
    lock_source_info_dlg::WriteText(&remembered[lock_source_info_dlg::kContact * kLockTextSize],
                                    m_strContactName);
    lock_source_info_dlg::WriteText(&remembered[lock_source_info_dlg::kCompany * kLockTextSize],
                                    m_strCompany);
    lock_source_info_dlg::WriteText(&remembered[lock_source_info_dlg::kPhone * kLockTextSize],
                                    m_strPhone);
    lock_source_info_dlg::WriteText(&remembered[lock_source_info_dlg::kMessage * kLockTextSize],
                                    m_strMessage);
    if (m_pData) {
        m_pData->SetCachedTargetInfo(remembered);
    }

    const std::string* texts[] = {&m_strContactName, &m_strCompany,   &m_strPhone,
                                  &m_strHostName,    &m_strIpAddress, &m_strMessage};
    for (int i = 0; i < 6; ++i) {
        lock_source_info_dlg::WriteText(m_block.texts[i], *texts[i]);
    }
    if (Control<CTvkBttn>(IDC_LOCK_SCREEN).GetValue() != 0 && m_pOptionsTab) {
        m_pOptionsTab->SetScreenLockFlag(1);
    }
    EndDialog(IDOK);
}

bool CLockSourceInfoDlg::IsTextField(int controlId) {
    for (int id : lock_source_info_dlg::kTextFields) {
        if (id == controlId) {
            return true;
        }
    }
    return false;
}

void CLockSourceInfoDlg::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (!IsTextField(controlId)) {
        CDialog::OnFocusChange(controlId, gained, other);
        return;
    }
    if (gained) {
        DestroyKeyboardKinds(1 | 2);
        if (!IsKeyboardShown(4)) {
            RECT rect;
            GetWindowRect(&rect);
            CreateAppKeyboard(4, rect.left - 75, rect.bottom - 45, 1);
        }
    } else if (other.sameThread && !(other.sameDialog && IsTextField(other.controlId))) {
        DestroyDisplayedKeyboard();
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
