/*
 * Connects the Ethernet pages and setup steps to the program by registering, under their dialog
 * ids, functions that build them. RegisterEthernetPages starts with the setup steps, goes on to
 * the tabs and sub-pages, and ends with the datacom page that holds them. Those pages reach the
 * main window through EthernetHost, implemented here by an adapter that forwards to the window and
 * the application object. The datacom page carries its own adapter, while the setup dialogs ask
 * MainWindowServices for a shared one. Registering builds no dialog, so it needs neither a main
 * window nor a data object.
 */
#include "src/panels/ethernet/EthernetPages.h"

#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/Travik200App.h"
#include "src/panels/ethernet/DatacomPage.h"
#include "src/panels/ethernet/EthernetPacketPages.h"
#include "src/panels/ethernet/EthernetPortSetup.h"
#include "src/panels/ethernet/EthernetRateStep.h"
#include "src/panels/ethernet/EthernetStatAnalyzer.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "src/panels/ethernet/EthernetToolsTab.h"
#include "src/panels/ethernet/EthernetTrafficTab.h"
#include "src/panels/ethernet/GigaBertPages.h"
#include "src/setup/SetupStepFactory.h"

#include <memory>

namespace ethernet_pages_wiring {

// The main window as the Ethernet pages see it.
class MainWindowEthernetHost : public ethernet::EthernetHost {
public:
    // The window is held by reference and not owned, so an adapter must not be used after its
    // window is gone.
    explicit MainWindowEthernetHost(CTravik200Dlg& window) : m_window(window) {}
    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }
    int PageSwitching() override { return m_window.PageSwitching(); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    int ShowMessage(const std::string& text, UINT style) override {
        return m_window.ShowMessage(text, style);
    }
    void ShowContextHelp(DWORD contextId) override { CTravik200App::ShowContextHelp(contextId); }
    // Without an application object this answers 0, and the two keyboard calls below do nothing,
    // so callers need no test of their own.
    int DisplayedKeyboard() override {
        CTravik200App* app = AfxGetTravikApp();
        return app != nullptr ? app->GetDisplayedKeyboard() : 0;
    }
    void CreateKeyboard(int kind, int x, int y) override {
        if (CTravik200App* app = AfxGetTravikApp()) {
            app->CreateKeyboard(kind, x, y, 1);
        }
    }
    void DestroyKeyboard(int kinds) override {
        if (CTravik200App* app = AfxGetTravikApp()) {
            app->DestroyKeyboard(kinds);
        }
    }
    // Takes the top left corner of the window rectangle; rect starts zeroed, so a call that fills
    // nothing in gives 0, 0.
    POINT MainWindowOrigin() override {
        RECT rect{};
        m_window.GetWindowRect(&rect);
        return {rect.left, rect.top};
    }

private:
    CTravik200Dlg& m_window;
};

// The page with its host, the host made first.
struct HostHolder {
    explicit HostHolder(CTravik200Dlg& window) : host(window) {}
    MainWindowEthernetHost host;
};

// The order of the bases matters: C++ builds them as listed, so the adapter exists before
// CTabDatacom receives a reference to it, and it is destroyed after the page. Held as an ordinary
// member, it would be built after the page base and destroyed before it.
class CMainWindowTabDatacom : private HostHolder, public CTabDatacom {
public:
    CMainWindowTabDatacom(CTravik200Dlg& window, CUpdateDataStruct* data)
        : HostHolder(window), CTabDatacom(&window, host, data) {}
};

// The main window's services for the port setup dialogs, made again when the window changes.
ethernet::EthernetHost* MainWindowServices() {
    // The window is looked up at every call. Callers should fetch the pointer again for each use,
    // because a change of window destroys the adapter returned earlier.
    CTravik200App* app = AfxGetTravikApp();
    CTravik200Dlg* window = app != nullptr ? app->MainWindow() : nullptr;
    // This pointer is compared but not dereferenced, so it may outlive the window it names.
    static CTravik200Dlg* last = nullptr;
    static std::unique_ptr<MainWindowEthernetHost> host;
    // With no window the answer is null and the cached adapter stays as it is; the port setup
    // dialogs then leave the keyboard alone.
    if (window == nullptr) {
        return nullptr;
    }
    if (window != last || !host) {
        host = std::make_unique<MainWindowEthernetHost>(*window);
        last = window;
    }
    return host.get();
}

} // namespace ethernet_pages_wiring

void RegisterEthernetSetupSteps() {
    // Handing over the function instead of an adapter lets this run before there is a main window.
    ethernet_setup::SetServicesFinder(&ethernet_pages_wiring::MainWindowServices);
    setup::RegisterStepClass(CzvtEthernetInterfaceSetup::IDD,
                             [](const setup::StepArgs& args) -> std::unique_ptr<CDialog> {
                                 return std::make_unique<CzvtEthernetInterfaceSetup>(args);
                             });
    setup::RegisterStepClass(CEthernetInterfaceWizardSetup::IDD,
                             [](const setup::StepArgs& args) -> std::unique_ptr<CDialog> {
                                 return std::make_unique<CEthernetInterfaceWizardSetup>(args);
                             });
    setup::RegisterStepClass(CEthernetRateConfig::IDD,
                             [](const setup::StepArgs& args) -> std::unique_ptr<CDialog> {
                                 return std::make_unique<CEthernetRateConfig>(args);
                             });
}

// Has to run before one of these dialog ids is looked up. It already includes the setup steps, so
// a caller needs one of the two functions, not both.
void RegisterEthernetPages() {
    RegisterEthernetSetupSteps();
    ethernet_page::RegisterDatacomTabClass(
        CTabEthernetStat::IDD,
        [](CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
            return std::make_unique<CTabEthernetStat>(page, host, data);
        });
    ethernet_page::RegisterDatacomTabClass(
        CTabEthernetTools::IDD,
        [](CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
            return std::make_unique<CTabEthernetTools>(page, host, data);
        });
    ethernet_page::RegisterDatacomTabClass(
        CTabEthernetTraffic::IDD,
        [](CTabDatacom& page, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
            return std::make_unique<CTabEthernetTraffic>(page, host, data);
        });
    // Sub-pages are built from the tab, the data and a port, without the host that the tabs above
    // receive.
    ethernet_stat::RegisterSubPageClass(
        CzvtEthernetStatAnalyzer::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
            return std::make_unique<CzvtEthernetStatAnalyzer>(tab, data, port);
        });
    ethernet_stat::RegisterSubPageClass(
        CzvtEthernetPacketSize::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
            return std::make_unique<CzvtEthernetPacketSize>(tab, data, port);
        });
    ethernet_stat::RegisterSubPageClass(
        CzvtEthernetPacketGraph::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
            return std::make_unique<CzvtEthernetPacketGraph>(tab, data, port);
        });
    ethernet_stat::RegisterSubPageClass(
        CzvtEthernetGIGGenerator::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
            return std::make_unique<CzvtEthernetGIGGenerator>(tab, data, port);
        });
    ethernet_stat::RegisterSubPageClass(
        CzvtEthernetGIGAnalyzer::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
            return std::make_unique<CzvtEthernetGIGAnalyzer>(tab, data, port);
        });
    // The page is built as the derived class that brings its own adapter, since CTabDatacom alone
    // needs a host passed in.
    app::RegisterPageClass(CTabDatacom::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::make_unique<ethernet_pages_wiring::CMainWindowTabDatacom>(window, data);
    });
}
