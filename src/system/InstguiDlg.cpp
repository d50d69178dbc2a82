// The package installation dialog: listing the builds folder's packages through the package
// engine, and starting the installer on the chosen one.

#include "src/system/InstguiDlg.h"

#include "platform/base/Errors.h"
#include "platform/base/Paths.h"
#include "platform/base/Process.h"
#include "platform/base/RegistryStore.h"
#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/core/Trace.h"
#include "src/system/TabToolsVersions.h"
#include "src/system/pack/Pack.h"
#include "src/text/DialogTexts.h"
#include "src/variables/core/ScriptEnvironment.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace instgui_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

// The list's text background: the dialog colour.
constexpr COLORREF kTextBackground = 0xDAC9BE;
using I = CInstguiDlg;

constexpr ControlTemplate kControls[] = {
    {I::IDC_TITLE, Ctl::TvkLabel, "Install Software", 0, false, {103, 7, 175, 13}},
    {-1, Ctl::Frame, "", st::kFrameHorizontal, false, {0, 27, 380, 1}},
    {I::IDC_LIST, Ctl::ListView, "", st::kListCheckBoxes, false, {3, 38, 374, 61}},
    {-1, Ctl::Frame, "", st::kFrameHorizontal, false, {0, 106, 380, 1}},
    {I::IDC_UPDATE, Ctl::TvkButton, "Update", 0, false, {127, 110, 60, 27}},
    {I::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {221, 110, 60, 27}},
    {I::IDC_REMOTE_DOWNLOAD,
     Ctl::TvkButton,
     "Accept Remote Download",
     st::kTvkToggle,
     true,
     {4, 115, 103, 15}},
};
constexpr ui::DialogTemplate kTemplate{
    I::IDD, 381, 142, kControls, ui::DlgKind::Popup, 0, "Install Software"};

struct Column {
    const char* title;
    double width;
};
constexpr Column kColumns[] = {
    {"Package", 0.4}, {"Version", 0.1}, {"Date", 0.16}, {"NbFiles", 0.1}, {"Description", 0.4}};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The package the installer last installed, as a host path ("" when none).
std::string ActiveBuild() {
    platform::RegistryStore& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.OpenKey(platform::kRegCurrentUser, system_pages::kActiveBuildKey,
                         platform::kRegRead, &key) != 0) {
        return {};
    }
    std::string stored;
    registry.GetString(key, system_pages::kActiveBuildValue, stored);
    registry.CloseKey(key);
    if (stored.size() > 80) {
        stored.resize(80);
    }
    if (stored.empty()) {
        return {};
    }
    const auto mapped = MapIntoDataRoot(platform::FolderPath(platform::Folder::Data), stored);
    return mapped ? *mapped : std::string();
}

// The file name and extension of a package name taken as a path (its folders dropped).
std::string FileNameOf(const std::string& packageName) {
    const std::size_t cut = packageName.find_last_of("\\/");
    return cut == std::string::npos ? packageName : packageName.substr(cut + 1);
}

} // namespace instgui_dlg

namespace system_pages {

std::string BuildsFolder() {
    const std::string data = platform::FolderPath(platform::Folder::Data);
    return data.empty() ? std::string() : data + "/builds";
}

} // namespace system_pages

CInstguiDlg::CInstguiDlg(CTabToolsVersions& tab, system_pages::ToolsPageHost& host, CWnd* toolsPage)
    : CDialog(instgui_dlg::kTemplate, &tab), m_tab(tab), m_host(host), m_toolsPage(toolsPage) {
    MapClick(IDC_UPDATE, [this] { Install(); });
    MapClick(IDC_CANCEL, [this] { OnCancel(); });
    MapCommand(IDC_LIST, LVN_CLICK, [this] { OnListClick(); });
    MapCommand(IDC_LIST, LVN_DBLCLK, [this] { Install(); });
    Create(&tab);
}

CInstguiDlg::~CInstguiDlg() {
    DestroyWindow();
}

BOOL CInstguiDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetCaptions();
    Control<CTvkBttn>(IDC_REMOTE_DOWNLOAD)
        .SetValue(system_pages::NormaliseRemoteAuthorisation() ? 1 : 0);
    GetDlgItem(IDC_UPDATE)->EnableWindow(FALSE);
    auto& list = Control<CListCtrl>(IDC_LIST);
    // Black text on the dialog colour, with grid lines.
    list.SetColours(RGB(0, 0, 0), instgui_dlg::kTextBackground);
    list.SetGridLines(true);
    RECT area{};
    list.GetClientRect(&area);
    const int width = area.right - area.left;
    for (std::size_t i = 0; i < std::size(instgui_dlg::kColumns); ++i) {
        list.InsertColumn(static_cast<int>(i), instgui_dlg::kColumns[i].title,
                          static_cast<int>(width * instgui_dlg::kColumns[i].width));
    }
    return TRUE;
}

void CInstguiDlg::SetCaptions() {
    SetDlgItemText(IDC_TITLE, g_strInstallDialogCaptions.Text(0));
    SetDlgItemText(IDC_REMOTE_DOWNLOAD, g_strInstallDialogCaptions.Text(1));
    SetDlgItemText(IDC_UPDATE, g_strInstallDialogCaptions.Text(2));
    SetDlgItemText(IDC_CANCEL, g_strInstallDialogCaptions.Text(3));
}

void CInstguiDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
        ListPackages();
        m_host.SetPagesEnabled(FALSE);
        if (m_toolsPage != nullptr) {
            m_toolsPage->EnableWindow(FALSE);
        }
        m_tab.EnableWindow(FALSE);
    }
    SetCaptions();
}

void CInstguiDlg::ListPackages() {
    const std::string active = instgui_dlg::Lower(instgui_dlg::ActiveBuild());
    auto& list = Control<CListCtrl>(IDC_LIST);
    list.DeleteAllItems();
    const std::string folder = system_pages::BuildsFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.size() > 4 &&
            instgui_dlg::Lower(name.substr(name.size() - 4)) == ".pkg" &&
            entry.file_size(error) != 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    int row = 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        std::string packageName, version, date, description;
        DWORD files = 0;
        system_pack::Pack pack;
        if (pack.Open(path, nullptr, 2) == 0) {
            if (pack.GetHeader(nullptr, &version, &description, &date, &packageName, nullptr,
                               nullptr, &files) != 0) {
                packageName.clear();
                version.clear();
                date.clear();
                description.clear();
                files = 0;
            }
            pack.Close();
        }
        list.InsertItem(row, packageName);
        list.SetItemText(row, 1, version);
        list.SetItemText(row, 2, date);
        list.SetItemText(row, 3, std::to_string(files));
        list.SetItemText(row, 4, description);
        list.SetCheck(row, !active.empty() && instgui_dlg::Lower(path) == active);
        ++row;
    }
}

void CInstguiDlg::OnListClick() {
    GetDlgItem(IDC_UPDATE)->EnableWindow(Control<CListCtrl>(IDC_LIST).GetNotifyRow() >= 0);
}

void CInstguiDlg::Install() {
    auto& list = Control<CListCtrl>(IDC_LIST);
    const int row = list.GetSelectionMark();
    if (row < 0) {
        return;
    }
    const std::string fileName = instgui_dlg::FileNameOf(list.GetItemText(row, 0));
    if (RokentaMessageBox(this, "Update Firmware?", "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    std::string argument;
    const std::string installer = m_host.InstallerProgram(argument);
    const bool plain = !fileName.empty() && fileName != "." && fileName != "..";
    DWORD status = platform::kErrorFileNotFound;
    if (!installer.empty() && plain) {
        platform::Process process;
        status = process.Start(
            installer, {"-a", "-u", system_pages::BuildsFolder() + "/" + fileName, argument});
    }
    if (status != platform::kErrorSuccess) {
        TraceMsg("package dialog: the installer could not be started: %s",
                 platform::ErrorText(status));
        RokentaMessageBox(this, kNoInstaller, "", MB_ICONSTOP);
        return;
    }
    End();
}

void CInstguiDlg::OnCancel() {
    End();
}

void CInstguiDlg::End() {
    m_host.SetPagesEnabled(TRUE);
    if (m_toolsPage != nullptr) {
        m_toolsPage->EnableWindow(TRUE);
    }
    m_tab.EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    m_tab.PackageDialogEnded();
}

void CInstguiDlg::OnHelp(POINT cursor) {
    RECT button{};
    CWnd* remote = GetDlgItem(IDC_REMOTE_DOWNLOAD);
    remote->GetWindowRect(&button);
    const bool over = remote->IsWindowVisible() && cursor.x >= button.left &&
                      cursor.x <= button.right && cursor.y >= button.top &&
                      cursor.y <= button.bottom;
    m_host.ShowContextHelp(over ? 0x45001 : 0x45000);
}
