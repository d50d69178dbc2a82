#include "src/controls/UserIdentification.h"

#include "platform/base/Ipv4Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/EditFields.h"
#include "src/controls/PopupKeyboard.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace user_identification {

using D = CUserIdentification;
using ui::Ctl;

constexpr UINT kPassword = ui::style::kEditPassword;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_USER_LABEL, Ctl::TvkLabel, "User Name", 0, false, {19, 19, 60, 12}},
    {D::IDC_USER, Ctl::Edit, "", 0, false, {93, 17, 141, 14}},
    {D::IDC_PASSWORD_LABEL, Ctl::TvkLabel, "Password", 0, false, {19, 40, 60, 12}},
    {D::IDC_PASSWORD, Ctl::Edit, "", kPassword, false, {93, 38, 141, 14}},
    {D::IDC_KEY_LABEL, Ctl::TvkLabel, "Encryption Key", 0, false, {19, 62, 60, 12}},
    {D::IDC_KEY, Ctl::Edit, "", kPassword, false, {93, 59, 141, 14}},
    {D::IDC_REMEMBER,
     Ctl::TvkButton,
     "Remember Settings",
     ui::style::kTvkToggle,
     false,
     {125, 78, 108, 18}},
    {D::IDC_IP_LABEL, Ctl::TvkLabel, "IP Address", 0, true, {43, 99, 60, 12}},
    {D::IDC_IP, Ctl::Edit, "", 0, true, {25, 112, 94, 12}},
    {D::IDC_SLOT_LABEL, Ctl::TvkLabel, "Slot Number", 0, true, {178, 99, 60, 12}},
    {D::IDC_SLOT, Ctl::Combo, "", 0, true, {178, 112, 61, 84}},
    {D::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {90, 130, 41, 21}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {136, 130, 41, 21}},
};

constexpr ui::DialogTemplate kTemplate{
    D::IDD, 268, 151, kControls, ui::DlgKind::Popup, ui::dlgstyle::kTopmost};

constexpr int kLoginSection[] = {D::IDC_USER_LABEL, D::IDC_USER,      D::IDC_PASSWORD_LABEL,
                                 D::IDC_PASSWORD,   D::IDC_KEY_LABEL, D::IDC_KEY,
                                 D::IDC_REMEMBER};
constexpr int kLoginFields[] = {D::IDC_USER, D::IDC_PASSWORD, D::IDC_KEY};

// The four numbers of "a.b.c.d"; false unless all four are there, nothing follows them and they
// lie within 0 to 255.
bool ParseAddress(const std::string& text, int (&parts)[4]) {
    const platform::Ipv4Numbers read = platform::ReadIpv4Numbers(text, platform::Ipv4Form::kDotted);
    std::copy(read.number.begin(), read.number.end(), parts);
    return read.IsAddress();
}

std::string FormatAddress(const char* format, const int (&parts)[4]) {
    char text[32];
    std::snprintf(text, sizeof text, format, parts[0], parts[1], parts[2], parts[3]);
    return text;
}

} // namespace user_identification

CUserIdentification::CUserIdentification(void* data, CWnd* parent, int mode, LoginHost& app)
    : CDialog(user_identification::kTemplate, parent), m_pData(data), m_nMode(mode), m_app(app) {
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
}

void CUserIdentification::MoveBy(int id, int dx, int dy) {
    CWnd* control = GetDlgItem(id);
    const QWidget* w = control->Widget();
    control->MoveWindow(w->x() + dx, w->y() + dy, w->width(), w->height());
}

void CUserIdentification::CentreHorizontally(int id) {
    CWnd* control = GetDlgItem(id);
    const QWidget* w = control->Widget();
    RECT client;
    GetClientRect(&client);
    control->MoveWindow((client.Width() - w->width()) / 2, w->y(), w->width(), w->height());
}

void CUserIdentification::Layout(bool loginSection) {
    if (m_bShowIpAddress) {
        GetDlgItem(IDC_IP)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_IP_LABEL)->ShowWindow(SW_SHOW);
        int parts[4] = {0, 0, 0, 0};
        if (!user_identification::ParseAddress(m_pSettings->ipAddress, parts)) {
            std::fill(std::begin(parts), std::end(parts), 0);
        }
        m_strIpAddress = user_identification::FormatAddress("%03d . %03d . %03d . %03d", parts);
    }
    if (m_bShowSlot) {
        GetDlgItem(IDC_SLOT)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_SLOT_LABEL)->ShowWindow(SW_SHOW);
        CCustomComboBox& slotList = Control<CCustomComboBox>(IDC_SLOT);
        // The template's rectangle holds the open list; the closed box is one field high.
        const QWidget* box = slotList.Widget();
        slotList.MoveWindow(box->x(), box->y(), box->width(), 24);
        slotList.ResetContent();
        for (int slot = 0; slot <= 6; ++slot) {
            slotList.AddString(std::to_string(slot));
        }
        const int slot = m_pSettings->slotId - kSlotBase;
        slotList.SetCurSel(slot >= 0 && slot <= 6 ? slot : 0);
    }
    if (loginSection) {
        if (!m_bShowSlot) {
            CentreHorizontally(IDC_IP);
            CentreHorizontally(IDC_IP_LABEL);
        }
        return;
    }
    for (int id : user_identification::kLoginSection) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    RECT rect;
    GetWindowRect(&rect);
    MoveWindow(rect.left, rect.top + kLoginShrink, rect.Width(), rect.Height() - kLoginShrink);
    for (int id : {IDC_IP, IDC_IP_LABEL, IDC_SLOT, IDC_SLOT_LABEL}) {
        MoveBy(id, 0, -kIpRaise);
    }
    if (!m_bShowSlot) {
        CentreHorizontally(IDC_IP);
        CentreHorizontally(IDC_IP_LABEL);
    }
    MoveBy(IDC_OK, 0, -kLoginShrink);
    MoveBy(IDC_CANCEL, 0, -kLoginShrink);
}

BOOL CUserIdentification::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pSettings = &m_app.GetConnectionSettings();
    const QFont bold = ui::StandardFont();
    Control<CEdit>(IDC_USER).SetFont(bold);
    Control<CEdit>(IDC_PASSWORD).SetFont(bold);
    Control<CEdit>(IDC_KEY).SetFont(bold);
    Control<CCustomComboBox>(IDC_SLOT).SetFont(bold);
    Control<CEdit>(IDC_USER).SetLimitText(25);
    Control<CEdit>(IDC_PASSWORD).SetLimitText(25);
    Control<CEdit>(IDC_KEY).SetLimitText(34);
    CMaskEdit& ip = Control<CMaskEdit>(IDC_IP);
    ip.SetFont(ui::MakeFont("Ms Sans Serif", 11));
    ip.SetMask("### . ### . ### . ###", '0', CMaskEdit::kAddress, "255 . 255 . 255 . 255");

    const bool loginSection = m_app.GetLoginFormFlag() == 1 || m_nMode == 1;
    Layout(loginSection);
    if (loginSection) {
        LoginProfile profile;
        m_app.ReadLoginProfile(profile);
        m_nRemember = profile.remember;
        Control<CTvkBttn>(IDC_REMEMBER).SetValue(m_nRemember != 0 ? 1 : 0);
        if (m_nRemember != 0) {
            m_strUserName = profile.userName;
            m_strPassword = profile.password;
            m_strEncryptionKey = profile.encryptionKey;
        } else {
            m_strUserName = m_pSettings->userName;
            m_strPassword = m_pSettings->password;
            m_strEncryptionKey = m_app.GetEncryptionKey();
        }
        // At start-up only a PC may leave the login; the unlock can always be given up.
        GetDlgItem(IDC_CANCEL)->EnableWindow(m_pSettings->remote != 0 || m_nMode == 1);
        if (m_nMode == 1) {
            GetDlgItem(IDC_KEY)->ShowWindow(SW_HIDE);
            GetDlgItem(IDC_KEY_LABEL)->ShowWindow(SW_HIDE);
        }
    }
    CenterWindow();
    SetDlgItemText(IDC_USER, m_strUserName);
    SetDlgItemText(IDC_PASSWORD, m_strPassword);
    SetDlgItemText(IDC_KEY, m_strEncryptionKey);
    SetDlgItemText(IDC_IP, m_strIpAddress);
    return TRUE;
}

LoginProfile CUserIdentification::Accepted() const {
    return {m_strUserName, m_strPassword, m_strEncryptionKey, m_nRemember};
}

void CUserIdentification::OnOK() {
    SetFocus();
}

void CUserIdentification::OnOkButton() {
    m_strUserName = GetDlgItemText(IDC_USER);
    m_strPassword = GetDlgItemText(IDC_PASSWORD);
    m_strEncryptionKey = GetDlgItemText(IDC_KEY);
    m_strIpAddress = GetDlgItemText(IDC_IP);
    m_nRemember = Control<CTvkBttn>(IDC_REMEMBER).GetValue() != 0 ? 1 : 0;
    if (m_bShowIpAddress) {
        std::string compact;
        for (char c : m_strIpAddress) {
            if (c != ' ') {
                compact += c;
            }
        }
        const platform::Ipv4Numbers read =
            platform::ReadIpv4Numbers(compact, platform::Ipv4Form::kDotted);
        int parts[4] = {0, 0, 0, 0};
        // The entry's maximum is 255 in every part.
        for (std::size_t i = 0; i < 4; ++i) {
            parts[i] = std::clamp(read.number[i], 0, 255);
        }
        if (read.read == 4) {
            m_pSettings->ipAddress = user_identification::FormatAddress("%d.%d.%d.%d", parts);
        }
    }
    if (m_pSettings->slotId == 0) {
        m_pSettings->slotId = kDefaultSlotId;
    }
    EndDialog(IDOK);
}

bool CUserIdentification::IsLoginField(int controlId) {
    return std::find(std::begin(user_identification::kLoginFields),
                     std::end(user_identification::kLoginFields),
                     controlId) != std::end(user_identification::kLoginFields);
}

void CUserIdentification::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (IsLoginField(controlId)) {
        if (gained) {
            DestroyKeyboardKinds(1 | 2);
            if (!IsKeyboardShown(4)) {
                CreateAppKeyboard(4, 150, 400, 1);
            }
        } else if (other.sameThread && !(other.sameDialog && IsLoginField(other.controlId))) {
            DestroyDisplayedKeyboard();
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
