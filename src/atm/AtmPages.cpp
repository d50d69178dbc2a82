/*
 * Connects the ATM main tab to the main window by registering a factory for its dialog id. The
 * page it makes reaches the window through a host object that forwards child window registration
 * and page enabling.
 */
#include "src/atm/AtmPages.h"

#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/atm/TabATMMain.h"

namespace atm_pages_wiring {

// The ATM pages' host on the main window.
class MainWindowAtmHost final : public atm::AtmHost {
public:
    explicit MainWindowAtmHost(CTravik200Dlg& window) : m_window(window) {}
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }

private:
    CTravik200Dlg& m_window;
};

// The host lives as long as the page: it is made first.
struct HostHolder {
    explicit HostHolder(CTravik200Dlg& window) : host(window) {}
    MainWindowAtmHost host;
};

// Bases are built in the order listed, so the host exists before CTabATMMain receives a reference
// to it, and is destroyed after it. Swapping the two bases would pass on a host not yet
// constructed.
class CMainWindowTabATMMain : private HostHolder, public CTabATMMain {
public:
    CMainWindowTabATMMain(CTravik200Dlg& window, CUpdateDataStruct* data)
        : HostHolder(window), CTabATMMain(&window, host, data) {}
};

} // namespace atm_pages_wiring

void RegisterAtmPages() {
    app::RegisterPageClass(CTabATMMain::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::make_unique<atm_pages_wiring::CMainWindowTabATMMain>(window, data);
    });
}
