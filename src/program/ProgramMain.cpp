#include "src/program/ProgramMain.h"

#include "platform/base/InteractiveThread.h"
#include "platform/base/SecretService.h"
#include "platform/ui/Color.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WaitPump.h"
#include "src/app/DataLayerMessages.h"
#include "src/app/LinkErrorBoxes.h"
#include "src/app/LoginProfile.h"
#include "src/app/ReportPrinting.h"
#include "src/app/TabLogger.h"
#include "src/app/Travik200App.h"
#include "src/controls/DownloadDlg.h"
#include "src/core/Trace.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/tcarrier/TcarrierPanels.h"
#include "src/reports/SaveReportToFile.h"
#include "src/scripting/ScriptPages.h"
#include "src/setup/SetupPages.h"
#include "src/system/SystemPages.h"

#include <QApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace program {

namespace program_main {
// The window's thread is the caller and its event loop stands still meanwhile: the cursor is set
// (and sent to the display) before the wait starts.
void ShowWaitCursor(bool waiting) {
    // Balanced by the caller: the outermost long wait of the window's thread puts it on and takes
    // off only this one.
    static ui::CursorToken shown = 0;
    if (waiting) {
        ui::TakeOffCursor(shown);
        shown = ui::PutOnCursor(ui::CursorShape::Wait);
    } else {
        ui::TakeOffCursor(std::exchange(shown, 0));
    }
}
} // namespace program_main

void RegisterProgramParts() {
    // A request that makes the window wait long for the unit shows the wait cursor meanwhile.
    platform::SetLongWaitHook(&program_main::ShowWaitCursor);
    // The window is drawn while its thread waits for the unit; what the operator does meanwhile
    // waits for the end of the wait.
    ui::InstallWaitPump();
    // The firmware operations show their dialog, boxes and chooser through the GUI.
    InstallFirmwareUi();
    // The panel and page classes this program has; the others show placeholders.
    RegisterSetupPages();
    RegisterLoggerPage();
    RegisterSystemPages();
    RegisterSonetPanels();
    RegisterEcarrierPanels();
    RegisterMeasurementPanels();
    RegisterTcarrierPanels();
    RegisterEthernetPages();
    // The macro recorder sees every user action on a control from here on.
    RegisterScriptPages();
    // The data layer's refusals and questions (power not allocated, firmware files) are shown.
    app::InstallDataLayerMessages();
    // The link's send failures and unanswered requests show one box each (none with -SILENT).
    app::InstallLinkErrorBoxes();
    // The data layer makes its one report writer when it writes its host defaults.
    SetReportWriterFactory(&MakeSaveReportToFile);
    // Reports print to the host's print queue or to PDF files (settings PrintTarget, PrintFolder).
    app::InstallReportPrinting();
}

int RunProgram(int argc, char** argv, const ProgramOptions& options) {
    // The password and the key leave the process's arguments before anything else runs, as other
    // users can read those in the process list; the application parses its own copy and wipes it.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::BlankSecretArguments(argc - 1, argv + 1);
    // A session bus that takes connections and never answers would stop the start before the
    // window shows (the toolkit's accessibility bridge connects on the window's thread) and hold
    // every keyring call: such a bus is set aside for this run, and the login goes on without
    // the remembered values (the secret store says so once).
    if (platform::ProbeSessionBus() == platform::SessionBus::kSilent) {
        TraceMsg("start-up: the session bus does not answer; it is not used in this run");
        platform::ForgetSessionBus();
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    ui::ApplyAppPalette(application);
    ui::InitGuiServices();
    // The message boxes' standard buttons and Qt's own dialogs (the file chooser) speak the
    // desktop's language.
    ui::InstallQtTranslations();
    RegisterProgramParts();
    // The line is joined from the arguments by the application itself, which reads the account
    // and the label by their place among them and wipes them once parsed.
    CTravik200App app{std::string()};
    app.SetSecretStore(std::make_unique<app::DesktopSecretStore>(
        [](const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }));
    app.SetArguments(std::move(arguments));
    app.UseDictionaryBuilder(options.dictionaryBuilder);
    app.InitInstance();
    return app.ExitInstance();
}

} // namespace program
