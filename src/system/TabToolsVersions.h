#pragma once
// The "About" tab of the tools page: the module's boot and application versions, this program's
// version, the assembly serial number, the installed packages, the boards with their devices, the
// digitizer's calibration date, and the permission to accept downloads from a remote host (a
// registry value shared with the package installation dialog). With the -VERSION switch it also
// offers "Update", which opens the package installation dialog. It only reads: nothing is sent.

#include "src/system/ToolsPageHost.h"
#include "src/system/ToolsTabs.h"

#include <array>
#include <memory>
#include <string>

class CInstguiDlg;
class CTabTools;
class CUpdateDataStruct;

namespace system_pages {
// The registry key and value of the remote download permission.
inline constexpr const char* kRemoteAuthorisationKey =
    "Software\\Rokenta\\Installer\\RemoteAutorisation";
inline constexpr const char* kRemoteAuthorisationValue = "Autorisation";
// Reads the permission (1 when the key cannot be opened), writes it back (creating the key) and
// answers whether it is given (non-zero, or no key).
bool NormaliseRemoteAuthorisation();
void StoreRemoteAuthorisation(bool given);
// "%02d/%02d/%4d %02d:%02d %s" of a calibration stamp (state 0), or the state's message.
std::string CalibrationText(const BYTE stamp[6]);
} // namespace system_pages

class CTabToolsVersions : public system_pages::ToolsTab {
public:
    static constexpr int IDD = 386;
    static constexpr int IDC_TITLE = 1045;
    static constexpr int IDC_BOOT_CAPTION = 1919;
    static constexpr int IDC_BOOT = 1918;
    static constexpr int IDC_APPLICATION_CAPTION = 1921;
    static constexpr int IDC_APPLICATION = 1920;
    static constexpr int IDC_PROGRAM_CAPTION = 1917;
    static constexpr int IDC_PROGRAM = 1922;
    static constexpr int IDC_SERIAL_CAPTION = 1929;
    static constexpr int IDC_SERIAL = 1928;
    static constexpr int IDC_REMOTE_DOWNLOAD = 3;
    static constexpr int IDC_PACKAGES = 1924;
    static constexpr int IDC_BOARDS = 1923;
    static constexpr int IDC_DEVICES = 1925;
    static constexpr int IDC_BOARD_HEADING = 1049;
    static constexpr int IDC_SERIAL_HEADING = 1046;
    static constexpr int IDC_VERSION_HEADING = 1047;
    static constexpr int IDC_DEVICE_BOARD_HEADING = 1050;
    static constexpr int IDC_DEVICE_HEADING = 1051;
    static constexpr int IDC_DEVICE_VERSION_HEADING = 1048;
    static constexpr int IDC_CALIBRATION_CAPTION = 4219;
    static constexpr int IDC_CALIBRATION = 4220;
    static constexpr int IDC_STAT1 = 4054;
    static constexpr int IDC_STAT2 = 4055;
    static constexpr int IDC_STAT3 = 4056;
    static constexpr int IDC_UPDATE = 1646;
    static constexpr int kPackageDialogId = 263;
    static constexpr DWORD kHelpDefault = 0x7A000;

    CTabToolsVersions(CTabTools& page, system_pages::ToolsPageHost& host, CUpdateDataStruct* data);
    ~CTabToolsVersions() override;

    // Data item 38: the test case changed.
    void OnToolsItem(DWORD itemId) override;
    void OnTestCaseChanged();
    // The tools page never enables or disables this tab.
    void EnableTab(BOOL) override {}
    void CloseChildDialogs() override;

    CInstguiDlg* PackageDialog() const { return m_pInstallDlg.get(); }
    // The package dialog ended by its own buttons: it is removed from the main window's list.
    void PackageDialogEnded();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    bool PreTranslateKey(int virtualKey) override;
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;

private:
    void SetCaptions();
    void FillBoards(bool boardList);
    void FillPackages();
    void ShowVersions();
    void OnRemoteDownload();
    void OnUpdate();
    void DestroyPackageDialog();

    CTabTools& m_page;
    system_pages::ToolsPageHost& m_host;
    CUpdateDataStruct* m_pUDS;
    std::unique_ptr<CInstguiDlg> m_pInstallDlg;
    BOOL m_bShown = FALSE;
    std::array<DWORD, 2> m_testTypes{};
};
