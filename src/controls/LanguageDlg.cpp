/*
 * Lets the user switch the program between English and French while the windows behind the dialog
 * are disabled. A click goes through SelectLanguage, which sets the global g_nLanguage, tells the
 * options tab and reloads the dialog's own captions. The two buttons always take their values from
 * g_nLanguage. EnableOwners disables the owners when the dialog opens and enables them again when
 * it is destroyed.
 */
#include "src/controls/LanguageDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/DialogHosts.h"
#include "src/text/DialogTexts.h"

#include <QWidget>

namespace language_dlg {

using D = CLanguageDlg;
using ui::Ctl;

constexpr UINT kLine = ui::style::kFrameHorizontal;

// The French label starts blank and gets its text from ShowCaptions. The frames have id -1 because
// no code here looks them up.
constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Language Setup", 0, false, {7, 7, 175, 13}},
    {-1, Ctl::Frame, "", kLine, false, {7, 27, 175, 1}},
    {D::IDC_ENGLISH, Ctl::TvkButton, "", 0, false, {54, 66, 14, 12}},
    {D::IDC_ENGLISH_LABEL, Ctl::TvkLabel, "English", 0, false, {75, 67, 99, 11}},
    {D::IDC_FRENCH, Ctl::TvkButton, "", 0, false, {54, 97, 14, 12}},
    {D::IDC_FRENCH_LABEL, Ctl::TvkLabel, "", 0, false, {75, 98, 100, 11}},
    {-1, Ctl::Frame, "", kLine, false, {7, 143, 175, 1}},
    {D::IDC_OK, Ctl::TvkButton, "OK", 0, false, {65, 152, 60, 27}},
};

constexpr ui::DialogTemplate kTemplate{D::IDD, 189, 186, kControls, ui::DlgKind::Popup};

const char* Caption(int item) {
    return g_strLanguageDialogCaptions.Text(static_cast<std::size_t>(item));
}

} // namespace language_dlg

CLanguageDlg::CLanguageDlg(CWnd* parent, OptionsTabHost& optionsTab, PageSwitchHost& mainWindow)
    : CDialog(language_dlg::kTemplate, parent), m_optionsTab(optionsTab), m_mainWindow(mainWindow) {
    // The buttons act as a pair of radio buttons: the handler sets both values itself.
    MapClick(IDC_ENGLISH, [this] {
        SelectLanguage(0);
        // Needed even when SelectLanguage returns early for the language already in use, so that
        // both buttons match g_nLanguage after the click.
        ShowSelection();
    });
    MapClick(IDC_FRENCH, [this] {
        SelectLanguage(1);
        ShowSelection();
    });
    MapClick(IDC_OK, [this] { DestroyWindow(); });
    Create(parent);
}

CLanguageDlg::~CLanguageDlg() {
    // Covers destruction without a prior OnDestroy; after one, EnableOwners finds nothing left to
    // do.
    EnableOwners(TRUE);
}

BOOL CLanguageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LoadCaptions();
    EnableOwners(FALSE);
    ShowSelection();
    ShowCaptions();
    return TRUE;
}

void CLanguageDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
}

void CLanguageDlg::OnDestroy() {
    EnableOwners(TRUE);
}

// Ignores values other than 0 and 1, and the current language. g_nLanguage is set first so that
// the options tab and the caption lookup run with the new value. The controls are touched only
// while the window exists.
void CLanguageDlg::SelectLanguage(int language) {
    if ((language != 0 && language != 1) || language == g_nLanguage) {
        return;
    }
    g_nLanguage = language;
    if (IsWindow()) {
        ShowSelection();
    }
    m_optionsTab.OnLanguageChanged();
    LoadCaptions();
    if (IsWindow()) {
        ShowCaptions();
    }
}

// The indices must match the order of the caption table: title, English, French, OK.
void CLanguageDlg::LoadCaptions() {
    m_strTitle = language_dlg::Caption(0);
    m_strEnglish = language_dlg::Caption(1);
    m_strFrench = language_dlg::Caption(2);
    m_strOk = language_dlg::Caption(3);
}

void CLanguageDlg::ShowCaptions() {
    Control<CTvkStatic>(IDC_TITLE).SetCaption(m_strTitle);
    Control<CTvkStatic>(IDC_ENGLISH_LABEL).SetCaption(m_strEnglish);
    Control<CTvkStatic>(IDC_FRENCH_LABEL).SetCaption(m_strFrench);
    Control<CTvkBttn>(IDC_OK).SetCaption(m_strOk);
}

void CLanguageDlg::ShowSelection() {
    Control<CTvkBttn>(IDC_ENGLISH).SetValue(g_nLanguage == 0 ? 1 : 0);
    Control<CTvkBttn>(IDC_FRENCH).SetValue(g_nLanguage == 1 ? 1 : 0);
}

void CLanguageDlg::EnableOwners(BOOL enable) {
    // Repeated calls with the same state return here: TRUE while m_ownersDisabled is false
    // compares false with false. The owners are thus enabled once for each time they were
    // disabled.
    if ((enable == FALSE) == m_ownersDisabled) {
        return;
    }
    m_ownersDisabled = enable == FALSE;
    m_mainWindow.SetPagesEnabled(enable);
    if (CWnd* parent = GetParentWnd(); parent && parent->Widget()) {
        // The parent's own parent widget, if there is one, is switched along with it.
        if (QWidget* grandParent = parent->Widget()->parentWidget()) {
            grandParent->setEnabled(enable != FALSE);
        }
        parent->EnableWindow(enable);
    }
    // Disabling an owner disables its owned windows too on this platform; this one stays usable.
    if (m_hWnd) {
        m_hWnd->setEnabled(true);
    }
}
