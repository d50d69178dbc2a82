#pragma once
// The dialog in which the user switches the program between English and French: it writes the
// language index every text lookup reads. While it is open the options tab, its parent and the
// main window's page switching are disabled.

#include "platform/ui/Dialog.h"

#include <string>

class OptionsTabHost;
class PageSwitchHost;

class CLanguageDlg : public CDialog {
public:
    static constexpr int IDD = 262;
    static constexpr int IDC_TITLE = 1934;
    static constexpr int IDC_ENGLISH = 1937;
    static constexpr int IDC_ENGLISH_LABEL = 1935;
    static constexpr int IDC_FRENCH = 1928;
    static constexpr int IDC_FRENCH_LABEL = 1936;
    static constexpr int IDC_OK = 1766;

    // Creates the window (hidden) at once with the options tab as parent; the caller shows it.
    CLanguageDlg(CWnd* parent, OptionsTabHost& optionsTab, PageSwitchHost& mainWindow);
    ~CLanguageDlg() override;

    // 0 English, 1 French; another value or the language already selected changes nothing.
    void SelectLanguage(int language);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}

private:
    void LoadCaptions();
    void ShowCaptions();
    void ShowSelection();
    void EnableOwners(BOOL enable);

    OptionsTabHost& m_optionsTab;
    PageSwitchHost& m_mainWindow;
    bool m_ownersDisabled = false;
    std::string m_strTitle;
    std::string m_strEnglish;
    std::string m_strFrench;
    std::string m_strOk;
};
