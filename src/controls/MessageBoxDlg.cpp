#include "src/controls/MessageBoxDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/text/TextTable.h"

namespace {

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

// Item n: English at 2n, French at 2n + 1.
constexpr const char* kMessageEntries[] = {
    "Message",
    "Message",
    "Save modifications?",
    "Sauvegarder les changements ?",
    "Yes",
    "Oui",
    "No",
    "Non",
    "No Such File !",
    "Fichier inexistant !",
    "OK",
    "OK",
    "Do you want to reboot the Rudivuv?",
    "Voulez-vous redémarrer le Rudivuv ?",
    "Load configuration?",
    "Charger une configuration ?",
    "Save configuration?",
    "Sauvegarder une configuration ?",
};
constinit const TextTable g_messageTexts{"g_astrMessage", kMessageEntries, TextLayout::Bilingual};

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

} // namespace

const TextTable& CMessageBox::MessageTexts() {
    return g_messageTexts;
}

CMessageBox::CMessageBox(CWnd* parent, int kind, int message)
    : CMessageBox(parent, kind, message, g_messageTexts) {}

CMessageBox::CMessageBox(CWnd* parent, int kind, int message, const TextTable& texts)
    : CDialog(kTemplate, parent), m_kind(kind), m_message(message), m_texts(texts) {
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
    m_strTitle = m_texts.Text(0);
    const int question = QuestionItem(m_message);
    m_strQuestion = question >= 0 ? m_texts.Text(static_cast<std::size_t>(question)) : "";
    m_strYes = m_texts.Text(2);
    m_strNo = m_texts.Text(3);
    m_strNotice = m_texts.Text(4);
    m_strOk = m_texts.Text(5);

    Control<CTvkStatic>(IDC_TITLE).SetCaption(m_strTitle);
    Control<CTvkStatic>(IDC_QUESTION).SetCaption(m_strQuestion);
    Control<CTvkStatic>(IDC_NOTICE).SetCaption(m_strNotice);
    Control<CTvkBttn>(IDC_YES).SetCaption(m_strYes);
    Control<CTvkBttn>(IDC_NO).SetCaption(m_strNo);
    Control<CTvkBttn>(IDC_OK).SetCaption(m_strOk);

    const bool asking = m_kind == 1;
    GetDlgItem(IDC_QUESTION)->ShowWindow(asking ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_YES)->ShowWindow(asking ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NO)->ShowWindow(asking ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NOTICE)->ShowWindow(asking ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_OK)->ShowWindow(asking ? SW_HIDE : SW_SHOW);
    return TRUE;
}
