/*
 * Connects the Connection page to the main window and makes it available under its dialog id.
 * RegisterSetupPages registers the setup steps first, then a maker that builds the page together
 * with an adapter. The adapter passes the page's calls on to the main window and answers link
 * questions from the application's connection. It holds the window by reference only, so the
 * window has to outlive the page.
 */
#include "src/setup/SetupPages.h"

#include "platform/ui/ContextHelp.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/Travik200App.h"
#include "src/link/RkConnection.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupSteps.h"

#include <memory>

namespace setup_pages {

// The main window as the Connection page sees it.
class MainWindowConnectHost : public ConnectPageHost {
public:
    explicit MainWindowConnectHost(CTravik200Dlg& window) : m_window(window) {}
    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    void BuildTestStatusText(int full) override { m_window.BuildTestStatusText(full); }
    void ShowLoggerPage() override { m_window.ShowLoggerPage(); }
    void ShowContextHelp(DWORD contextId) override { CTravik200App::ShowContextHelp(contextId); }
    // With no application object or no connection the answer is 0, and KnownLinkStatus follows the
    // same rule, so the page needs no null test of its own.
    WORD GetLinkStatus() override {
        CTravik200App* app = AfxGetTravikApp();
        return app != nullptr && app->Connection() != nullptr ? app->Connection()->GetLinkStatus()
                                                              : 0;
    }
    WORD KnownLinkStatus() override {
        CTravik200App* app = AfxGetTravikApp();
        return app != nullptr && app->Connection() != nullptr ? app->Connection()->KnownLinkStatus()
                                                              : 0;
    }
    bool IsOnlineOrRemote() override {
        CTravik200App* app = AfxGetTravikApp();
        return app != nullptr && app->IsOnlineOrRemote();
    }
    std::array<std::uint32_t, 2> EthernetCapability() override {
        // A telecom-only module (the demo's among them) has no Ethernet port. The inventory
        // names no port capability yet: the other models have both ports as the demo words say.
        if (m_window.ModelKind() == 1) {
            return {0, 0};
        }
        return {diagram::kDemoEthernetCapability, diagram::kDemoEthernetCapability};
    }

private:
    CTravik200Dlg& m_window;
};

// The page with its host, the host made first.
struct HostHolder {
    explicit HostHolder(CTravik200Dlg& window) : host(window) {}
    MainWindowConnectHost host;
};

// Bases are built in the order they are listed and destroyed in reverse, so the host exists before
// the page's constructor receives it and is still there in the page's destructor. With the bases
// swapped, or the host as a plain member, the page would be handed an object not yet constructed.
class CMainWindowConnectDlg : private HostHolder, public CConnectDlg {
public:
    CMainWindowConnectDlg(CTravik200Dlg& window, CUpdateDataStruct* data)
        : HostHolder(window), CConnectDlg(&window, host, data) {}
};

} // namespace setup_pages

void RegisterSetupPages() {
    setup::RegisterSetupSteps();
    app::RegisterPageClass(CConnectDlg::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::make_unique<setup_pages::CMainWindowConnectDlg>(window, data);
    });
}
