#pragma once
// "Install Software": the installation packages of the test set's builds folder, one row each with
// its header's name, version, date, file count and description, the last installed one checked;
// "Update" (or a double click on a row) starts the test set's installer on the chosen package.
// While it is shown, page switching, the tools page and the versions tab are disabled.

#include "platform/ui/Dialog.h"
#include "src/system/ToolsPageHost.h"

#include <string>

class CTabToolsVersions;

namespace system_pages {
// The registry key and value of the package the installer last installed.
inline constexpr const char* kActiveBuildKey = "Software\\Rokenta\\Installer\\Active Build";
inline constexpr const char* kActiveBuildValue = "File";
// The host folder of the builds ("\rudivuv\data\builds": the data folder's "builds").
std::string BuildsFolder();
} // namespace system_pages

class CInstguiDlg : public CDialog {
public:
    static constexpr int IDD = 263;
    static constexpr int IDC_TITLE = 1969;
    static constexpr int IDC_LIST = 1003;
    static constexpr int IDC_UPDATE = 1;
    static constexpr int IDC_CANCEL = 2;
    static constexpr int IDC_REMOTE_DOWNLOAD = 3;
    static constexpr const char* kNoInstaller = "\n\n The installer is not available on this host.";

    // Created hidden as a modeless child of the versions tab; the tab shows it.
    CInstguiDlg(CTabToolsVersions& tab, system_pages::ToolsPageHost& host, CWnd* toolsPage);
    ~CInstguiDlg() override;

    // Lists the packages of the builds folder again.
    void ListPackages();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;

private:
    void SetCaptions();
    void OnListClick();
    void Install();
    void End();

    CTabToolsVersions& m_tab;
    system_pages::ToolsPageHost& m_host;
    CWnd* m_toolsPage;
};
