/*
 * Hooks the measurement panels into the program and adapts the main window to the interface the
 * Smart Mode page works through. Page requests go to the host object, which passes them to the
 * window or the application. The registered factory builds a page together with its own host.
 */
#include "src/panels/measure/MeasurementPanels.h"

#include "src/app/HalfPageFactory.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/Travik200App.h"
#include "src/panels/measure/BitsConfig.h"
#include "src/panels/measure/PulseMask.h"
#include "src/panels/measure/TabSmartMode.h"
#include "src/panels/measure/TelecomMeasurementPanels.h"

#include <memory>

namespace measurement_panels {

// The main window and the application as the Smart Mode page sees them.
class MainWindowSmartModeHost : public smart_mode::PageHost {
public:
    explicit MainWindowSmartModeHost(CTravik200Dlg& window) : m_window(window) {}
    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    bool BoardPresent(int type) override {
        const CTravik200App* app = AfxGetTravikApp();
        // Without an application object the board counts as absent.
        return app != nullptr && app->IsBoardPresent(type);
    }
    void ShowContextHelp(DWORD helpId) override { CTravik200App::ShowContextHelp(helpId); }

private:
    // Held by reference, so the window must outlive the page and its host.
    CTravik200Dlg& m_window;
};

// The page with its host, the host made first.
struct SmartModeHostHolder {
    explicit SmartModeHostHolder(CTravik200Dlg& window) : host(window) {}
    MainWindowSmartModeHost host;
};

// Bases are constructed in the order listed, so the holder must stay first: CTabSmartMode's
// constructor receives a reference to host. A data member would be constructed only after both
// bases. Destruction runs in reverse, so host also outlives the page part.
class CMainWindowTabSmartMode : private SmartModeHostHolder, public CTabSmartMode {
public:
    CMainWindowTabSmartMode(CTravik200Dlg& window, CUpdateDataStruct* data)
        : SmartModeHostHolder(window), CTabSmartMode(&window, host, data) {}
};

} // namespace measurement_panels

void RegisterMeasurementPanels() {
    // One line per panel family; each installs its panel ids.
    RegisterPulseMaskPanel();
    RegisterTelecomMeasurementPanels();
    RegisterBitsConfigStep();
    // Each call makes a new page, owned by the caller through the unique_ptr.
    app::RegisterPageClass(CTabSmartMode::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::make_unique<measurement_panels::CMainWindowTabSmartMode>(window, data);
    });
}
