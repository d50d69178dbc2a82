// The main window's construction, its start-up and the opening of the connection.

#include "src/app/MainWindow.h"

#include "platform/base/Clock.h"
#include "platform/base/WallClock.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/FirmwareUpdate.h"
#include "src/app/ShellLink.h"
#include "src/app/ShutsDownWindows.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/ToolsPageHooks.h"
#include "src/app/Travik200App.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/UserIdentification.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/RkConnection.h"
#include "src/macro/MacroApi.h"
#include "src/text/DialogTexts.h"
#include "src/text/TextTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <future>
#include <string>

namespace main_window {

constexpr const char* kConnectingTitle = "Connecting to the unit";

using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate kControls[] = {
    // First, so the selectors and their labels lie above the picture of the page tabs.
    {CTravik200Dlg::IDC_SELECTOR_BITMAP,
     Ctl::Picture,
     "",
     0,
     true,
     {0, 2, CTravik200Dlg::kSelectorBitmapCx, CTravik200Dlg::kSelectorBitmapCy}},
    {1000, Ctl::TvkLabel, "", 0, false, {29, 5, 60, 12}},
    {1001, Ctl::TvkLabel, "", 0, false, {110, 5, 60, 12}},
    {1002, Ctl::TvkLabel, "", 0, false, {192, 5, 60, 12}},
    {1003, Ctl::TvkLabel, "", 0, false, {276, 5, 60, 12}},
    {1017, Ctl::TvkLabel, "", 0, true, {358, 5, 60, 12}},
    {1022, Ctl::TvkLabel, "", 0, true, {441, 5, 60, 12}},
    // The status lines, then the unit's caption and the buttons beside them, share the band
    // below the pages (the pages reach 562 pixels down; the window fits an 800 x 600 screen).
    // The status lines double a test name's "&": their labels draw the pair as one.
    {CTravik200Dlg::IDC_TEST1,
     Ctl::Static,
     " Test 1:",
     ui::style::kStaticPrefix,
     false,
     {2, 350, 346, 9}},
    {CTravik200Dlg::IDC_TEST2,
     Ctl::Static,
     " Test 2:",
     ui::style::kStaticPrefix,
     false,
     {2, 360, 346, 9}},
    {CTravik200Dlg::IDC_CAPTION, Ctl::TvkLabel, "", 0, true, {350, 351, 78, 12}},
    {CTravik200Dlg::IDC_MINIMIZE, Ctl::TvkButton, "_", 0, false, {430, 350, 22, 15}},
    {CTravik200Dlg::IDC_HELP, Ctl::TvkButton, "?", 0, false, {454, 350, 22, 15}},
    {CTravik200Dlg::IDC_QUIT, Ctl::TvkButton, "", 0, false, {478, 350, 52, 15}},
};

constexpr ui::DialogTemplate kTemplate{CTravik200Dlg::IDD,
                                       CTravik200Dlg::kSelectorBitmapCx,
                                       369,
                                       kControls,
                                       ui::DlgKind::Caption,
                                       0,
                                       "Vurn "};

void Wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

std::string NoBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

} // namespace main_window

CTravik200Dlg::CTravik200Dlg(CWnd* parent, CMacro* macro,
                             std::unique_ptr<app::MainWindowDataLayer> data)
    : CDialog(main_window::kTemplate, parent), m_uds(std::make_unique<CUpdateDataStruct>()),
      m_data(std::move(data)), m_hMacro(macro),
      m_mailbox([this](DWORD id) { return m_data ? m_data->RecordSize(id) : 0; }) {
    if (!m_data) {
        CTravik200App* app = AfxGetTravikApp();
        static BYTE noLiveUnit = 0;
        m_data = app::MakeUdsDataLayer(*m_uds, app != nullptr ? app->LiveUnitRef() : noLiveUnit);
    }
    m_reconnectStep = [] { return BYTE{0}; };
    m_endProgram = [this] { EndDialog(IDOK); };
    MapClick(IDC_QUIT, [this] { Quit(1); });
    MapClick(IDC_HELP, [] {
        if (CTravik200App* app = AfxGetTravikApp()) {
            app->OnHelp();
        }
    });
    MapClick(IDC_MINIMIZE, [this] {
        if (QWidget* widget = Widget()) {
            widget->showMinimized();
        }
    });
    for (int slot = 0; slot < kPageCount; ++slot) {
        MapClick(IDC_SELECTORS[slot], [this, slot] { ShowPage(slot + 1); });
        MapCommand(IDC_SELECTORS[slot], BN_CLICKED, [this, slot] { ShowPage(slot + 1); });
    }
}

CTravik200Dlg::~CTravik200Dlg() {
    m_firstPaintWatch.reset();
    m_popup.CloseChildDialog();
    m_data->SetUpdateCallback(nullptr, nullptr);
    m_data->SetDialogCallback(nullptr, nullptr);
    m_data->SetSmartModeCallback(nullptr, nullptr);
    m_pConnectionMessage.reset();
    m_autoDetectionOpen = false;
    for (auto& label : m_selectorLabels) {
        label.reset();
    }
    // The pages go before the data layer they hold.
    for (PageKind kind : {kSmartMode, kEthernet, kTelecom, kTools, kLogger, kConnection}) {
        m_pages[kind].reset();
    }
    m_childWindows.clear();
    if (!m_connectionClosed) {
        m_data->CloseConnection();
        m_connectionClosed = true;
    }
    main_window::Wipe(m_userName);
    main_window::Wipe(m_password);
}

CTravik200App& CTravik200Dlg::App() const {
    return *AfxGetTravikApp();
}

void CTravik200Dlg::CancelWindow() {
    CloseOpeningDialog();
    m_bCancelled = true;
    EndDialog(IDCANCEL);
}

BOOL CTravik200Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CTravik200App& app = App();
    // 1-2
    SetTimer(kTimerEvents, 50);
    m_mailbox.ClearConnectionState();
    m_autoDetectionOpen = false;
    m_nCurrentPage = 0;
    m_nPageCount = 5;
    m_nPageSwitching = m_nSavedPageSwitching = 1;
    // 3-4
    GetDlgItem(IDC_QUIT)->ShowWindow(SW_SHOW);
    const QFont testFont = ui::MakeLogicalFont("Courier New", -12, 6);
    GetDlgItem(IDC_TEST1)->SetFont(testFont);
    GetDlgItem(IDC_TEST2)->SetFont(testFont);
    // One line each: a long path title is cut at the label's end rather than wrapped out of
    // sight.
    for (int id : {IDC_TEST1, IDC_TEST2}) {
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id)->Widget())) {
            label->setWordWrap(false);
        }
        Control<CStatic>(id).SetTextColor(0x050751);
    }
    GetDlgItem(IDC_MINIMIZE)->ShowWindow(SW_HIDE);
    if (QWidget* widget = Widget()) {
        // The pages and the band below them are placed for this one size: equal least and
        // greatest sizes give no resize grip, and no maximise button is asked for. A window
        // system that resizes it all the same is undone by the dialog's window.
        widget->setFixedSize(widget->size());
        widget->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
    }
    if (app.m_bTopmost != 0 && Widget() != nullptr) {
        Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    if (app.Remote() != 0 && app.ModuleType() != 1 && app.ModuleType() != 2) {
        GetDlgItem(IDC_MINIMIZE)->ShowWindow(SW_SHOW);
    }
    // 5
    SetWindowContextHelpId(102);
    m_childWindows.clear();
    RegisterChildWindow(IDD, this);
    SetWindowText("Vurn ");
    ui::CWaitCursor wait;
    // 6
    app::StoreWindowHandle(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(Widget())));
    m_shellWindow =
        app.Shell().FindShellWindow(app.m_nRunAppId, reinterpret_cast<std::uintptr_t>(Widget()));
    // The progress dialog follows the watchdog's re-opening steps.
    if (RkUDSConnection* connection = app.Connection()) {
        m_reconnectStep = [connection] { return connection->LinkState(); };
    }
    // 7-8
    app.m_dwClientId = m_data->GetClientID();
    if (!OpenConnection()) {
        return TRUE;
    }
    // 9
    m_data->ReadModuleBlock(m_moduleBlock.data());
    if (app.LiveUnit() == 0) {
        m_bOffline = 1;
        std::copy_n(app.ModuleBlock(), m_moduleBlock.size(), m_moduleBlock.begin());
        m_data->SetModuleBlock(m_moduleBlock.data());
    } else {
        m_bOffline = 0;
        if (app.m_bCommLogger) {
            m_data->SetSystemManagerTimeout(1000);
        }
        if (app.m_bPowerManagement == 0) {
            m_data->DisableSystemManagerOption();
        }
    }
    // 10
    // A unit of both terms keeps a mode of its own (2): SONET wording, but the report's test-setup
    // line takes SONET names only on a SONET unit.
    m_data->SetNamingMode(app.Settings().sdhNaming ? 1 : app.Settings().bothNamings ? 2 : 0);
    m_data->SetNamingValue(CUpdateDataStruct::kNamingBoth, app.Settings().bothNamings ? 1 : 0);
    // 11
    auto read = [this](DWORD id, std::vector<BYTE>& copy) {
        const DWORD size = m_data->RecordSize(id);
        copy.assign(std::max<DWORD>(size, 32), 0);
        m_data->ReadRecord(id, copy.data(), size, true);
    };
    read(178, m_sdsStatus);
    read(174, m_sdsReport);
    read(165, m_scanStatus);
    // 12-13
    app.SetPlatformFlag(m_moduleBlock[5] == 1 ? 1 : 0);
    m_data->SetSmartModeCallback(&CTravik200Dlg::EventCallback, this);
    CreatePageSelectors();
    CreatePages();
    m_data->SetUpdateCallback(&CTravik200Dlg::DataItemCallback, this);
    m_data->SetDialogCallback(&CTravik200Dlg::ConnectionStateCallback, this);
    SetMacroTargetFlagAPI(m_hMacro, app.LiveUnit());
    // 14
    if (app.Remote() == 0 && m_moduleBlock[5] == 0) {
        SetTargetClock();
    }
    // 15
    const bool remote = app.Remote() != 0;
    auto& quit = Control<CTvkBttn>(IDC_QUIT);
    quit.SetCaption(remote ? (g_nLanguage == 1 ? "Quitter" : "Exit")
                           : (g_nLanguage == 1 ? "Fermer" : "Shutdown"));
    // 16-17
    BuildTestStatusText(0);
    ui::SetHelpFolder(app::HelpFolder());
    GetHelpFileName();
    auto& caption = Control<CTvkStatic>(IDC_CAPTION);
    if (!app.m_strCaption.empty()) {
        caption.SetCaption(app.m_strCaption);
        SetWindowText(app.m_strCaption);
        caption.ShowWindow(SW_SHOW);
    } else {
        caption.ShowWindow(SW_HIDE);
    }
    // 18
    StartPage();
    // 19
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        std::vector<BYTE> delay(std::max<DWORD>(m_data->RecordSize(202), 30), 0);
        std::memcpy(delay.data() + 18, &analyzer, 4);
        if (m_data->ReadRecord(202, delay.data(), m_data->RecordSize(202), false) == 1) {
            DWORD on = 0;
            std::memcpy(&on, delay.data() + 6, 4);
            if (on != 0 && delay[22] == 1) {
                ForwardEventToPages(202, delay.data());
            }
        }
    }
    // 20-21
    if (app::ToolsPageHooks* hooks = ToolsHooks()) {
        hooks->RefreshLockState();
    }
    m_bShown = true;
    SendToShell("Application Ready");
    // 22
    m_networkInfo.assign(std::max<DWORD>(m_data->RecordSize(139), 31), 0);
    // Through its getter, which asks the unit while nothing of it was read: the window's copy is
    // the old address that a change of the network settings names.
    m_data->ReadNetworkInfo(m_networkInfo.data(), static_cast<DWORD>(m_networkInfo.size()));
    // 23
    const DWORD product = app.Connection()->GetLinkStatus();
    const auto& codes = app.Settings().singleTestProductCodes;
    if (product != 0 && std::find(codes.begin(), codes.end(), product) != codes.end()) {
        HideTest2Label();
    }
    // 24
    if (app.LiveUnit() != 0) {
        m_data->RequestAutoDetectionResult();
    }
    WatchFirstPaint();
    CloseOpeningDialogOnShow();
    return TRUE;
}

void CTravik200Dlg::SetTargetClock() {
    std::vector<BYTE> realTime(std::max<DWORD>(m_data->RecordSize(176), 15), 0);
    m_data->ReadRecord(176, realTime.data(), m_data->RecordSize(176), false);
    std::int16_t zone = 0;
    std::memcpy(&zone, realTime.data() + 10, 2);
    const BYTE daylight = realTime[12];
    // The unit's clock counts UTC seconds and stamps its tests and events with them; this host's
    // clock is UTC too, so its time is sent as it is. Taking the unit's zone and daylight
    // offsets off it set the unit's clock hours wrong for a unit outside UTC, and every start
    // time and event it stamped showed hours off.
    const std::int64_t seconds = platform::WallClockSeconds();
    // The time alone: the unit keeps its own zone and daylight saving, also when they could not
    // be read here.
    const BYTE status = m_data->SetTargetTime(static_cast<DWORD>(seconds), zone, daylight, 1);
    // Sent once, as every Set: a set whose answer was lost may have been taken. A failure is
    // shown, so results stamped by the unit's own clock are not taken for the host's time.
    const bool wasNotSet = m_unitTimeNotSet;
    m_unitTimeNotSet = status != 1;
    if (m_unitTimeNotSet) {
        TraceMsg("The unit's clock could not be set (status %d)", status);
    }
    if (wasNotSet != m_unitTimeNotSet && m_bShown) {
        BuildTestStatusText(0);
    }
}

void CTravik200Dlg::SetTargetClockAnew() {
    if (App().Remote() == 0 && m_moduleBlock[5] == 0) {
        SetTargetClock();
    }
}

void CTravik200Dlg::StartPage() {
    auto slotOf = [this](PageKind kind) {
        for (int slot = 0; slot < m_nPageCount; ++slot) {
            if (m_slots[slot] == kind + 1) {
                return slot + 1;
            }
        }
        return 0;
    };
    int wanted = 1;
    bool freeze = false;
    if (m_sdsReport.size() > 7 && m_sdsReport[6] != 0 && m_sdsStatus.size() > 7 &&
        m_sdsStatus[7] != 0) {
        wanted = slotOf(kTools);
        freeze = true;
    } else if (ScanHoldsWindow()) {
        wanted = slotOf(kSmartMode);
        freeze = true;
    }
    if (wanted == 0) {
        m_nPageSwitching = 0;
        return;
    }
    ShowPage(wanted);
    if (freeze && wanted == slotOf(kTools)) {
        if (app::ToolsPageHooks* hooks = ToolsHooks()) {
            hooks->EnableTabSwitching(FALSE);
        }
    }
    if (freeze) {
        m_nSavedPageSwitching = m_nPageSwitching;
        m_nPageSwitching = 0;
    }
}

bool CTravik200Dlg::OpenConnection() {
    CTravik200App& app = App();
    RkUDSConnection& connection = *app.Connection();
    BYTE result = 1;
    if (app.LiveUnit() != 0 && app.m_bLogin != 0) {
        bool cancelled = false;
        result = LoginIfRequested(cancelled);
        if (cancelled) {
            CancelWindow();
            return false;
        }
    } else if (app.LiveUnit() != 0) {
        if (connection.m_userName.empty() && connection.m_password.empty()) {
            connection.m_userName = app.Settings().defaultAccount;
            connection.m_password = app.Settings().defaultAccount;
        }
        m_userName = connection.m_userName;
        m_password = connection.m_password;
        m_data->SetReceiveBuffer(&connection);
        result = OpenShowingProgress();
    } else {
        m_data->SetReceiveBuffer(&connection);
        m_data->InitRecordDefaults();
        result = 1;
    }
    app::VersionBlock block{};
    std::string exeVersion;
    auto firmwareText = [&block] {
        return std::string(
            reinterpret_cast<const char*>(block.data()) + app::kFirmwareVersionOffset,
            strnlen(reinterpret_cast<const char*>(block.data()) + app::kFirmwareVersionOffset,
                    app::kVersionBlockSize - app::kFirmwareVersionOffset));
    };
    auto message = [this](const std::string& text, UINT icon) {
        CloseOpeningDialog();
        RokentaMessageBox(this, text, "", MB_OK | icon);
    };
    const bool shellModule = app.ModuleType() == 1 || app.ModuleType() == 2;
    auto newerText = [&] {
        char text[512];
        std::snprintf(text, sizeof text,
                      shellModule
                          ? "\n\r Error! Firmware version ( %s ) of the Module is newer than the "
                            "SUI version ( %s) you are using.\nPlease correct the software "
                            "version.\n\r"
                          : "\n\r Error! Firmware API version ( %s ) of the module does not "
                            "match the SUI API version ( %s) you are using.\nPlease correct the "
                            "version mismatch.",
                      firmwareText().c_str(), exeVersion.c_str());
        return std::string(text);
    };
    switch (result) {
    case 1:
        if (!CheckModuleKind()) {
            return false;
        }
        if (app.LiveUnit() != 0) {
            GetExeVersion(block, exeVersion);
        }
        break;
    case 8:
        if (!CheckModuleKind()) {
            return false;
        }
        GetExeVersion(block, exeVersion);
        message(newerText(), MB_ICONINFORMATION);
        CancelWindow();
        return false;
    case 9:
        if (!CheckModuleKind()) {
            return false;
        }
        GetExeVersion(block, exeVersion);
        if (!shellModule) {
            message(newerText(), MB_ICONINFORMATION);
            CancelWindow();
            return false;
        }
        break;
    case 10:
        message("\n\r Encryption Key Mismatch.", MB_ICONSTOP);
        CancelWindow();
        return false;
    case 11:
        message("\n\r Encryption Mode Mismatch.", MB_ICONSTOP);
        CancelWindow();
        return false;
    case 12:
    case 14:
        ShowConnectionNotEstablished();
        CancelWindow();
        return false;
    case 15:
        message("\n\r Unable to allocate enough power to start the application.", MB_ICONSTOP);
        CancelWindow();
        return false;
    case 16:
        message("\n\r Unexpected error while opening the connection, please check your "
                "configuration.",
                MB_ICONSTOP);
        CancelWindow();
        return false;
    default:
        if (app.LiveUnit() != 0) {
            if (!CheckModuleKind()) {
                return false;
            }
            GetExeVersion(block, exeVersion);
            message("\n\r Error while Opening Connection: " + std::to_string(result) + ".",
                    MB_ICONEXCLAMATION);
            // Nothing of the half-opened link may stay up when going on offline.
            m_data->CloseConnection();
            app.SetLiveUnit(0);
        }
        break;
    }
    app::SetUpDataFolder();
    const std::string localFolder = app::LocalFolder("Telvano");
    if (app.LiveUnit() != 0 && CheckVersions(block, exeVersion, localFolder) == 1) {
        return false;
    }
    return true;
}

BYTE CTravik200Dlg::LoginIfRequested(bool& cancelled) {
    CTravik200App& app = App();
    RkUDSConnection& connection = *app.Connection();
    app.GetConnectionSettings().ipAddress = connection.m_ipAddress;
    app.GetConnectionSettings().remote = connection.m_remote;
    CUserIdentification login(nullptr, this, 0, app);
    login.m_bShowIpAddress = 1;
    if (login.DoModal() != IDOK) {
        cancelled = true;
        return 12;
    }
    cancelled = false;
    // The login section was offered: its "Remember Settings" keeps or forgets what was typed,
    // once the unit has taken it. Written before the opening, a mistyped password would replace
    // the good one kept in the secret service.
    const bool offered = app.GetLoginFormFlag() == 1;
    LoginProfile accepted = offered ? login.Accepted() : LoginProfile{};
    std::string user = login.m_strUserName;
    std::string password = login.m_strPassword;
    // With the login section shown the typed identity is used; the default account stands in
    // only when nothing was typed.
    if (app.GetLoginFormFlag() == 0 || (user.empty() && password.empty())) {
        user = app.Settings().defaultAccount;
        password = app.Settings().defaultAccount;
    }
    connection.m_userName = user.substr(0, app::kAccountFieldSize - 1);
    connection.m_password = password.substr(0, app::kAccountFieldSize - 1);
    main_window::Wipe(password);
    if (!app.GetConnectionSettings().ipAddress.empty()) {
        connection.m_ipAddress = app.GetConnectionSettings().ipAddress;
    }
    m_userName = connection.m_userName;
    m_password = connection.m_password;
    if (app::HasOption(app.CommandLine(), "-SILENT")) {
        connection.m_silent = 1;
    }
    m_data->SetReceiveBuffer(&connection);
    const BYTE result = OpenShowingProgress();
    if (offered && result == 1) {
        app.WriteLoginProfile(accepted);
    }
    main_window::Wipe(accepted.password);
    main_window::Wipe(accepted.encryptionKey);
    return result;
}

BYTE CTravik200Dlg::OpenShowingProgress() {
    // The first step (the link) is shown under way until the opening ends. The window stays up
    // through the reads and the pages that follow an opening (on a slow unit they take minutes,
    // and with nothing on screen the program would look gone); it goes when the main window
    // shows, or before any message about the opening.
    m_pOpening = std::make_unique<CConnectionMessageDlg>(this, *m_data, [] { return BYTE{1}; });
    m_pOpening->SetWindowText(main_window::kConnectingTitle);
    m_pOpening->SetTitle(main_window::kConnectingTitle);
    m_pOpening->ShowWindow(SW_SHOW);
    auto opening = std::async(std::launch::async, [this] { return m_data->OpenConnection(); });
    while (opening.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return opening.get();
}

void CTravik200Dlg::CloseOpeningDialog() {
    m_openingShowWatch.reset();
    if (!m_pOpening) {
        return;
    }
    std::unique_ptr<CConnectionMessageDlg> opening = std::move(m_pOpening);
    opening->StopTimer();
    opening->DestroyWindow();
}

void CTravik200Dlg::CloseOpeningDialogOnShow() {
    QWidget* widget = Widget();
    if (!m_pOpening || widget == nullptr) {
        CloseOpeningDialog();
        return;
    }
    // Shown at the end of the initialisation: the connecting window goes as this one comes.
    class ShowWatch final : public QObject {
    public:
        explicit ShowWatch(CTravik200Dlg& window) : m_window(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                watched->removeEventFilter(this);
                ui::PostToGui([window = &m_window, watch = QPointer<QObject>(this)] {
                    if (watch) {
                        window->CloseOpeningDialog();
                    }
                });
            }
            return false;
        }

    private:
        CTravik200Dlg& m_window;
    };
    auto watch = std::make_unique<ShowWatch>(*this);
    widget->installEventFilter(watch.get());
    m_openingShowWatch = std::move(watch);
}

void CTravik200Dlg::ShowConnectionNotEstablished() {
    CloseOpeningDialog();
    CTravik200App& app = App();
    const RkUDSConnection& connection = *app.Connection();
    if (app.Remote() != 0 && app.LiveUnit() != 0 && app.ModuleType() != 1) {
        RokentaMessageBox(this,
                          "Unable to establish connection with remote unit.\nPlease check "
                          "connection (IP = " +
                              connection.m_ipAddress + ")",
                          "", MB_OK | MB_ICONSTOP);
    } else {
        RokentaMessageBox(this, "\n\r Unable to establish connection.", "", MB_OK | MB_ICONSTOP);
    }
}

bool CTravik200Dlg::CheckModuleKind() {
    if (App().LiveUnit() == 0) {
        return true;
    }
    const std::optional<DWORD> kind = m_data->ModuleKind();
    if (!kind) {
        // The unit answered no read of its kind: the opening could not be completed, which says
        // nothing of the module.
        ShowConnectionNotEstablished();
        CancelWindow();
        return false;
    }
    if (*kind == 3) {
        return true;
    }
    CloseOpeningDialog();
    RokentaMessageBox(this,
                      "\n\r Error! Trying to connect to an invalid module.\n\r Please use the "
                      "right application",
                      "", MB_OK | MB_ICONEXCLAMATION);
    CancelWindow();
    return false;
}

void CTravik200Dlg::GetExeVersion(app::VersionBlock& block, std::string& exeVersion) {
    m_versionsRead = m_data->GetVersionBlock(block);
    exeVersion = SUI_VERSION_TEXT;
}

int CTravik200Dlg::CompareVersions(const std::string& a, const std::string& b) {
    long pa[4] = {};
    long pb[4] = {};
    std::sscanf(a.c_str(), "%ld.%ld.%ld.%ld", &pa[0], &pa[1], &pa[2], &pa[3]);
    std::sscanf(b.c_str(), "%ld.%ld.%ld.%ld", &pb[0], &pb[1], &pb[2], &pb[3]);
    for (int i = 0; i < 4; ++i) {
        if (pb[i] < pa[i]) {
            return 9;
        }
        if (pb[i] > pa[i]) {
            return 8;
        }
    }
    return 1;
}

int CTravik200Dlg::CheckVersions(const app::VersionBlock& block, const std::string& exeVersion,
                                 const std::string& firmwareFolder) {
    // Versions are checked for the shell's module types only; others never get the check.
    const BYTE moduleType = App().ModuleType();
    if (moduleType != 1 && moduleType != 2) {
        return 0;
    }
    if (!m_versionsRead) {
        // Versions that cannot be read say nothing of the module's firmware: no reason to stop
        // the start, and none to offer an upgrade.
        TraceMsg("The module's versions cannot be read: the firmware and FPGA versions are not "
                 "checked");
        return 0;
    }
    auto end = [this](const std::string& text, UINT icon) {
        CloseOpeningDialog();
        RokentaMessageBox(this, text, "", MB_OK | icon);
        CancelWindow();
        return 1;
    };
    const char* start = reinterpret_cast<const char*>(block.data()) + app::kFirmwareVersionOffset;
    std::string firmware(start,
                         strnlen(start, app::kVersionBlockSize - app::kFirmwareVersionOffset));
    // A version read as 0.0.0.0 comes as the inventory's "n/a": zero all the same.
    if (firmware.empty() || firmware == "n/a") {
        return end("\n\r Error! Firmware version is ZERO.\n\r", MB_ICONSTOP);
    }
    firmware = main_window::NoBlanks(firmware);
    if (exeVersion.empty()) {
        return end("\n\r Error! SUI version is ZERO.\n\r", MB_ICONSTOP);
    }
    const std::string application = main_window::NoBlanks(exeVersion);
    std::string fpga = m_data->FpgaVersion();
    if (fpga.empty()) {
        return end("\n\r Error! FPGA version is ZERO.\n\r", MB_ICONSTOP);
    }
    fpga = main_window::NoBlanks(fpga);
    const int firmwareOrder = CompareVersions(application, firmware);
    const bool older = firmwareOrder == 9;
    const bool newer = firmwareOrder == 8;
    const bool fpgaDiffers = CompareVersions(application, fpga) != 1;
    char text[640];
    auto ask = [this, &text] {
        CloseOpeningDialog();
        return RokentaMessageBox(this, text, "", MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    if ((older || fpgaDiffers) && !newer) {
        if (older) {
            std::snprintf(text, sizeof text,
                          "\n\r Warning! Firmware version ( %s ) is older than the SUI version ( "
                          "%s ) you are using.\nDo you want to upgrade the Firmware and FPGA "
                          "Versions?",
                          firmware.c_str(), application.c_str());
            if (!ask()) {
                CancelWindow();
                return 1;
            }
            std::snprintf(text, sizeof text,
                          "Warning! Only Upgrade of VQT and KLD Modules are supported. You won't "
                          "be able to revert back to version ( %s ).\nPlease do not turn off the "
                          "unit while the upgrade is in progress.\nDo you want to Continue the "
                          "Firmware and FPGA upgrade?",
                          firmware.c_str());
        } else {
            std::snprintf(text, sizeof text,
                          "\n\r Warning! FPGA version ( %s ) does not match the SUI version  ( "
                          "%s) you are using.\nDo you want to upgrade the FPGA Version?",
                          fpga.c_str(), application.c_str());
            if (!ask()) {
                CancelWindow();
                return 1;
            }
            std::snprintf(text, sizeof text,
                          "Warning!  Only Upgrade of VQT and KLD Modules are supported. You "
                          "won't be able to revert back to FPGA version ( %s ).\nPlease do not "
                          "turn off the unit while the upgrade is in progress.\nDo you want to "
                          "continue the FPGA upgrade?",
                          fpga.c_str());
        }
        if (!ask()) {
            CancelWindow();
            return 1;
        }
        // The shell's quit request waits while the upgrade runs.
        m_bBusy = true;
        CzvtFirmwareUpdate update(nullptr);
        update.SetDetailText(g_strFirmwareUpdateCaptions.Text(1));
        update.SetPercentText(g_strFirmwareUpdateCaptions.Text(2));
        update.SetStateText(g_strFirmwareUpdateCaptions.Text(0));
        update.m_nMinRange = 0;
        update.m_nMaxRange = 100;
        update.SetFirmwareFile(firmwareFolder);
        update.SetDownloadType(older ? 2 : 1);
        update.SetUpdateDataStruct(m_data.get());
        const INT_PTR result = update.DoModal();
        m_bBusy = false;
        if (result != CzvtFirmwareUpdate::kFailed) {
            RokentaMessageBox(this, "\n\r The SUI will be closed. Please restart again", "",
                              MB_OK | MB_ICONINFORMATION);
            m_data->RebootTarget();
        }
        CancelWindow();
        return 1;
    }
    if (newer) {
        std::snprintf(text, sizeof text,
                      "\n\r Error! Firmware version ( %s ) of the Module is newer than the SUI "
                      "version ( %s) you are using.\nPlease correct the software version.\n\r",
                      firmware.c_str(), application.c_str());
        return end(text, MB_ICONINFORMATION);
    }
    return 0;
}
