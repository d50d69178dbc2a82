#include "src/controls/MessageBoxDlg.h"

#include "platform/ui/DataExchange.h"
#include "src/text/DialogTexts.h"

namespace message_box_dlg {

using ui::Ctl;
using CM = CMessageBox;

constexpr ui::ControlTemplate kControls[] = {
    {CM::IDC_TITLE, Ctl::TvkLabel, "Message", 0, false, {4, 7, 153, 13}},
    {-1, Ctl::Frame, "", ui::style::kFrameHorizontal, false, {4, 25, 153, 2}},
    {CM::IDC_QUESTION,
     Ctl::TvkLabel,
     "Do you want to save the modification ?",
     0,
     false,
     {4, 34, 153, 12}},
    {CM::IDC_NOTICE, Ctl::TvkLabel, "No Such File", 0, false, {4, 34, 153, 12}},
    {CM::IDC_YES, Ctl::TvkButton, "Yes", 0, false, {27, 55, 50, 24}},
    {CM::IDC_NO, Ctl::TvkButton, "No", 0, false, {84, 55, 50, 24}},
    {CM::IDC_OK, Ctl::TvkButton, "c", 0, false, {53, 55, 50, 24}},
};

constexpr ui::DialogTemplate kTemplate{
    CM::IDD, 161, 82, kControls, ui::DlgKind::Popup, ui::dlgstyle::kDragByBody};

// Question item of each message number (1 to 4).
int QuestionItem(int message) {
    switch (message) {
    case 1:
        return 1;
    case 2:
        return 6;
    case 3:
        return 7;
    case 4:
        return 8;
    default:
        return -1;
    }
}

} // namespace message_box_dlg

CMessageBox::CMessageBox(CWnd* parent, int kind, int message)
    : CDialog(message_box_dlg::kTemplate, parent), m_kind(kind), m_message(message) {
    MapClick(IDC_YES, [this] {
        m_nAnswer = 1;
        EndDialog(IDCANCEL);
    });
    MapClick(IDC_NO, [this] {
        m_nAnswer = 0;
        EndDialog(IDCANCEL);
    });
    // The notice's OK closes the box and leaves the answer as it was.
    MapClick(IDC_OK, [this] { EndDialog(IDOK); });
}

BOOL CMessageBox::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strTitle = g_strMessageBoxTexts.Text(0);
    const int question = message_box_dlg::QuestionItem(m_message);
    m_strQuestion =
        question >= 0 ? g_strMessageBoxTexts.Text(static_cast<std::size_t>(question)) : "";
    m_strYes = g_strMessageBoxTexts.Text(2);
    m_strNo = g_strMessageBoxTexts.Text(3);
    m_strNotice = g_strMessageBoxTexts.Text(4);
    m_strOk = g_strMessageBoxTexts.Text(5);
    UpdateData(FALSE);

    const bool asking = m_kind == 1;
    GetDlgItem(IDC_QUESTION)->ShowWindow(asking ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_YES)->ShowWindow(asking ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NO)->ShowWindow(asking ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NOTICE)->ShowWindow(asking ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_OK)->ShowWindow(asking ? SW_HIDE : SW_SHOW);
    return TRUE;
}

void CMessageBox::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_OCText(pDX, IDC_TITLE, DISPID_CAPTION, m_strTitle);
    DDX_OCText(pDX, IDC_QUESTION, DISPID_CAPTION, m_strQuestion);
    DDX_OCText(pDX, IDC_NOTICE, DISPID_CAPTION, m_strNotice);
    DDX_OCText(pDX, IDC_YES, DISPID_CAPTION, m_strYes);
    DDX_OCText(pDX, IDC_NO, DISPID_CAPTION, m_strNo);
    DDX_OCText(pDX, IDC_OK, DISPID_CAPTION, m_strOk);
}
