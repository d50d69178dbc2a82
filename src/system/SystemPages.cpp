/*
 * Connects the tools page and its tabs to the main window and the application. An adapter
 * implements the page's host interface by passing calls on to the main window, or by looking up
 * the application object at the moment of the call, so it keeps no copy of their state. A small
 * holder class builds that adapter before the page that takes a reference to it.
 * RegisterSystemPages hands over one factory per tab and one for the page itself; a tab factory
 * gets the page and takes the host from it, so the page and its tabs share one adapter.
 */
#include "src/system/SystemPages.h"

#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/ShellLink.h"
#include "src/app/Travik200App.h"
#include "src/link/RkConnection.h"
#include "src/system/TabOptions.h"
#include "src/system/TabTools.h"
#include "src/system/TabToolsEnvAlarm.h"
#include "src/system/TabToolsSelfDiagnostic.h"
#include "src/system/TabToolsVersions.h"
#include "src/system/TabUserSettings.h"

#include <memory>

namespace system_pages_wiring {

// The main window and the application as the tools page sees them.
class MainWindowToolsHost : public system_pages::ToolsPageHost {
public:
    explicit MainWindowToolsHost(CTravik200Dlg& window) : m_window(window) {}
    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }
    int PageSwitching() override { return m_window.PageSwitching(); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    void UpdatePageButtonCaptions() override { m_window.UpdatePageButtonCaptions(); }
    void CloseAllChildDialogs() override { m_window.CloseAllChildDialogs(); }
    void ShowToolsPage() override { m_window.ShowToolsPage(); }
    void GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& titles,
                              telecom::PagePairs& pairs) override {
        m_window.GetTelecomPageLayout(titles, pairs);
    }
    void SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& titles,
                              const telecom::PagePairs& pairs,
                              const telecom::TestCaseTypes& testCase) override {
        m_window.SetTelecomPageLayout(titles, pairs, testCase);
    }
    // Read afresh on each call, so a caller that needs several kinds to agree should keep one
    // result, as the options tab does during its set-up. Without an application object the struct
    // goes back with its own defaults; with one but no connection, the transport type is 0.
    system_pages::ConnectionKinds Kinds() override {
        system_pages::ConnectionKinds kinds;
        if (CTravik200App* app = AfxGetTravikApp()) {
            kinds.remote = app->Remote() != 0;
            kinds.platformKind = app->ModuleType();
            kinds.transportType =
                app->Connection() != nullptr ? static_cast<int>(app->Connection()->m_type) : 0;
            kinds.encryptionOn = app->m_bEncryptionOn != 0;
            kinds.liveUnit = app->LiveUnit() != 0;
        }
        return kinds;
    }
    void UseCredentials(const std::function<void(const char*, const char*)>& use) override {
        m_window.UseCredentials(use);
    }
    void ShowContextHelp(DWORD contextId) override { CTravik200App::ShowContextHelp(contextId); }
    std::string ConfigurationFolder() override {
        // Without a data folder there is none: never a folder at the file system's root.
        const std::string& data = app::GetDataFolder().path;
        return data.empty() ? std::string() : data + "/Configuration";
    }
    // An empty result means that there is no program to start. The options tab relies on this
    // twice: to hide its button and to ignore a click. The arguments are cleared on the path
    // without an application, so that a caller's old list does not survive.
    std::string PointerProgram(std::vector<std::string>& arguments) override {
        const CTravik200App* app = AfxGetTravikApp();
        if (app == nullptr) {
            arguments.clear();
            return {};
        }
        arguments = app->Settings().pointerArguments;
        return app->Settings().pointerProgram;
    }
    LoginHost& Login() override { return *AfxGetTravikApp(); }
    bool VersionSwitch() override {
        const CTravik200App* app = AfxGetTravikApp();
        return app != nullptr && app->m_nVersion != 0;
    }
    std::string ProgramVersion(bool fileVersion) override {
        app::VersionBlock block;
        std::string version;
        m_window.GetExeVersion(block, version);
        if (fileVersion || version.empty()) {
            return version;
        }
        // The product version: the first three parts.
        std::size_t cut = version.find('.');
        // The first find gave the first dot, so two more rounds reach the third. The test for npos
        // has to come before the next find: npos + 1 wraps to 0, and the search would start again
        // at the front.
        for (int dot = 0; dot < 2 && cut != std::string::npos; ++dot) {
            cut = version.find('.', cut + 1);
        }
        return cut == std::string::npos ? version : version.substr(0, cut);
    }
    void SetBoardPresent(int boardType) override {
        if (CTravik200App* app = AfxGetTravikApp()) {
            app->SetBoardPresent(boardType);
        }
    }
    // The argument is overwritten on both paths, so without an application the caller gets two
    // empty strings and no leftover from an earlier call.
    std::string InstallerProgram(std::string& argument) override {
        const CTravik200App* app = AfxGetTravikApp();
        argument = app != nullptr ? app->Settings().installerArgument : std::string();
        return app != nullptr ? app->Settings().installerProgram : std::string();
    }

    void BuildTestStatusText() override { m_window.BuildTestStatusText(0); }
    std::string DataFolder() override { return app::GetDataFolder().path; }

private:
    CTravik200Dlg& m_window;
};

// The page with its host, the host made first.
struct HostHolder {
    explicit HostHolder(CTravik200Dlg& window) : host(window) {}
    MainWindowToolsHost host;
};

// The order of the bases matters. Bases are built in the order listed, so the host exists when
// CTabTools receives the reference to it, and it is destroyed after CTabTools, whose destructor
// can still reach it. Listed the other way round, the page would be given a reference to a member
// not yet built.
class CMainWindowTabTools : private HostHolder, public CTabTools {
public:
    CMainWindowTabTools(CTravik200Dlg& window, CUpdateDataStruct* data, CMacro* macro)
        : HostHolder(window), CTabTools(&window, host, data, macro) {}
};

} // namespace system_pages_wiring

void RegisterSystemPages() {
    system_pages::RegisterToolsTab(
        CTabOptions::IDD, [](CTabTools& page, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabOptions>(page, page.Host(), data);
        });
    system_pages::RegisterToolsTab(
        CTabToolsVersions::IDD, [](CTabTools& page, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabToolsVersions>(page, page.Host(), data);
        });
    system_pages::RegisterToolsTab(
        CTabToolsSelfDiagnostic::IDD, [](CTabTools& page, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabToolsSelfDiagnostic>(page, page.Host(), data);
        });
    system_pages::RegisterToolsTab(
        CTabToolsEnvAlarm::IDD, [](CTabTools& page, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabToolsEnvAlarm>(page, page.Host(), data);
        });
    system_pages::RegisterToolsTab(
        CTabUserSettings::IDD, [](CTabTools& page, CUpdateDataStruct* data, CMacro*) {
            return std::make_unique<CTabUserSettings>(page, page.Host(), data);
        });
    // The macro object is fetched when a page is made, not at registration, so the application
    // object may still be absent while the classes are being registered. Without it the page gets
    // a null macro.
    app::RegisterPageClass(CTabTools::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        CTravik200App* app = AfxGetTravikApp();
        return std::make_unique<system_pages_wiring::CMainWindowTabTools>(
            window, data, app != nullptr ? app->Macro() : nullptr);
    });
}
