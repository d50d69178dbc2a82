#include "src/app/Travik200App.h"

#include "platform/base/FolderLock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "src/app/DataFolderTidy.h"
#include "src/app/MainWindow.h"
#include "src/app/ShellLink.h"
#include "src/controls/ScriptMessageSink.h"
#include "src/core/RotatingFileTraceSink.h"
#include "src/core/Trace.h"
#include "src/data/CUDSDispatcher.h"
#include "src/link/RkConnection.h"
#include "src/macro/MacroApi.h"
#include "src/objects/ObjectClasses.h"
#include "src/variables/handlers/ScriptDictionary.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string>

namespace travik200_app {

CTravik200App* g_app = nullptr;

void MacroError(std::int32_t code) {
    MessageBox(nullptr, std::to_string(code), "", MB_OK);
}

// A settings problem is told in a message box. The registry may call this with its lock held,
// so the box is posted and opens once the GUI thread runs its loop.
void ShowSettingsProblem(const std::string& text) {
    ui::PostToGui([text] { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); });
}

void TraceSettingsProblem(const std::string& text) {
    TraceMsg("%s", text.c_str());
}

} // namespace travik200_app

CTravik200App* AfxGetTravikApp() {
    return travik200_app::g_app;
}

CTravik200App::CTravik200App(std::string commandLine)
    : m_privateCmdLine(std::move(commandLine)), m_secrets(std::make_unique<app::NoSecretStore>()),
      m_shell(std::make_unique<app::NoShellLink>()) {
    m_cmdLine = m_privateCmdLine;
    std::transform(m_cmdLine.begin(), m_cmdLine.end(), m_cmdLine.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    travik200_app::g_app = this;
}

CTravik200App::~CTravik200App() {
    // A run that ended before its line was parsed still leaves no secret behind.
    ForgetSecrets();
    ExitInstance();
    if (travik200_app::g_app == this) {
        travik200_app::g_app = nullptr;
    }
}

void CTravik200App::SetSecretStore(std::unique_ptr<app::SecretStore> store) {
    m_secrets = std::move(store);
}

void CTravik200App::SetShellLink(std::unique_ptr<app::ShellLink> shell) {
    m_shell = std::move(shell);
}

void CTravik200App::PrepareCommunicationSetup() {
    // The connection's own default is dial-up, which this host lacks: a fresh machine starts
    // with Ethernet.
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.OpenKey(platform::kRegCurrentUser, "Software\\Rokenta\\Communication Setup",
                         platform::kRegRead, &key) == 0) {
        registry.CloseKey(key);
        return;
    }
    if (registry.CreateKey(platform::kRegCurrentUser, "Software\\Rokenta\\Communication Setup",
                           platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key) == 0) {
        registry.SetString(key, "Type", "Ethernet");
        registry.CloseKey(key);
    }
}

BOOL CTravik200App::InitInstance() {
    if (Prepare()) {
        RunMainWindow();
    }
    return FALSE;
}

bool CTravik200App::Prepare() {
    m_exitCode = 1;
    m_nClientPeriod = 1000;
    // A data folder that another user made, or can write in, could hold a planted registry (its
    // installer program runs on Update) or scripts: it is refused before anything is read there.
    std::string folder;
    std::string cause;
    const auto foreignFolder = [&folder, &cause] {
        if (platform::CheckFolderOwners(folder, cause)) {
            return false;
        }
        AfxMessageBox("The folder " + folder + " cannot be used: " + cause +
                          ". The SUI ends without reading or changing anything there.",
                      MB_OK | MB_ICONSTOP);
        return true;
    };
    if (foreignFolder()) {
        return false;
    }
    // The command line is read before anything is written: the list of options asked for alone
    // and a refused line end the run here, with no lock taken and no file made.
    m_settings = app::LookAtAppSettings();
    m_pConnection = std::make_unique<RkUDSConnection>();
    m_pConnection->m_clientName = "HXQ";
    m_pConnection->m_clientByte = 1;
    m_pConnection->m_clientFlag = 1;
    m_pConnection->SetTransportOption(1);
    // The macro object takes the whole script dictionary and shows its messages in the GUI.
    InstallScriptDictionaryBuilder();
    if (m_dictionaryBuilder != nullptr) {
        SetDictionaryBuilder(m_dictionaryBuilder);
    }
    m_scriptMessages = std::make_unique<ScriptMessageSink>();
    SetMacroApiMessageSink(m_scriptMessages.get());
    CreateMacroAPI(&m_hMacro, &travik200_app::MacroError, nullptr, m_scriptMessages.get());
    CUDSDispatcher::Exists();
    // The factory knows every object class before an opening lists the target's objects.
    static const bool classesRegistered = RegisterObjectClasses();
    if (!(IsPlainCommandLine() == 1 || ParseShellCommandLine() == 1)) {
        ForgetSecrets();
        AfxMessageBox("Invalid command line.The SUI must be started with a valid command line.",
                      MB_OK);
        return false;
    }
    const bool accepted = ParseConnectionOptions();
    if (accepted) {
        ParseUserOptions();
    }
    // Parsed: the password and the key leave the copies of the line kept for the run.
    ForgetSecrets();
    if (!accepted) {
        return false;
    }
    m_bShellMode = app::HasOption(m_cmdLine, "/NOSHELL") ? 0 : 1;
    ParseRunAppId();
    // One program per data folder: a second one would write its settings over the first's.
    // Every careful write of an earlier run is older than this.
    m_folderLockTime = std::time(nullptr);
    switch (m_folderLock.Take(folder, cause)) {
    case platform::FolderLock::State::Busy:
        AfxMessageBox("Another SUI uses the data folder " + folder +
                          ". This one ends without changing anything there.",
                      MB_OK | MB_ICONSTOP);
        return false;
    case platform::FolderLock::State::Failed:
        // The folder check below tells what is wrong with a folder that cannot be used; a usable
        // folder without its lock is told once below.
    case platform::FolderLock::State::Held:
        break;
    }
    const std::string lockFolder = folder;
    const std::string lockCause = cause;
    // Looked at again now that the folder is there: another user may have made it meanwhile.
    if (foreignFolder()) {
        m_folderLock.Release();
        return false;
    }
    if (StartTraceFromEnvironment()) {
        TraceMsg("SUI %s starting", SUI_VERSION_TEXT);
    }
    if (!m_folderLock.IsHeld()) {
        TraceMsg("The data folder %s is not locked: %s", folder.c_str(), cause.c_str());
    }
    if (!classesRegistered) {
        TraceMsg("Not every object class could be registered");
    }
    // A home folder that cannot be used is told once, with its cause; what then fails to read or
    // save the settings follows from it and is only traced.
    if (!platform::CheckFolders(folder, cause)) {
        travik200_app::ShowSettingsProblem("The folder " + folder + " cannot be used: " + cause +
                                           ". Settings, scripts and printouts are not saved in "
                                           "this run.");
        app::SetFolderProblemTold(true);
        platform::SetRegistryProblemSink(&travik200_app::TraceSettingsProblem);
    } else {
        if (!m_folderLock.IsHeld()) {
            travik200_app::ShowSettingsProblem(
                "The data folder " + lockFolder + " cannot be locked (" + lockCause +
                "). Another program could overwrite the settings saved there while this one "
                "runs.");
        }
        // Installed before the settings are first read, so a damaged registry is told.
        platform::SetRegistryProblemSink(&travik200_app::ShowSettingsProblem);
        // What a crash of an earlier run left beside the files goes now that the folder is
        // ours; a recording it held is kept under a name Load takes, and said once. Only with
        // the folder held: without the lock another program may run on it, and its careful
        // writes under way (a recording held for minutes) look just like such leftovers.
        if (m_folderLock.IsHeld()) {
            const std::string recovered =
                app::TidyWriteLeftovers({platform::FolderPathNoCreate(platform::Folder::Config),
                                         platform::FolderPathNoCreate(platform::Folder::Data)},
                                        m_folderLockTime);
            if (!recovered.empty()) {
                travik200_app::ShowSettingsProblem(recovered);
            }
        }
    }
    m_settings = app::LoadAppSettings();
    PrepareCommunicationSetup();
    ui::SetLocalKeyboardInUse(UseLocalKeyboard());
    return true;
}

void CTravik200App::RunMainWindow(std::unique_ptr<app::MainWindowDataLayer> data) {
    // The window's requests to the unit are made on this thread: the link keeps it from
    // freezing while the unit is silent.
    platform::MarkInteractiveThread();
    {
        CTravik200Dlg window(nullptr, m_hMacro, std::move(data));
        m_pMainWnd = &window;
        ParsePollingPeriod();
        if (CheckControlsRegistered()) {
            const INT_PTR result = window.DoModal();
            m_exitCode = (result == IDOK && !window.Cancelled()) ? 0 : 1;
        }
        m_pMainWnd = nullptr;
    }
    platform::ClearInteractiveThread();
}

int CTravik200App::ExitInstance() {
    if (m_hMacro != nullptr) {
        DeleteMacroAPI(m_hMacro);
        m_hMacro = nullptr;
    }
    if (m_scriptMessages) {
        SetMacroApiMessageSink(nullptr);
        m_scriptMessages.reset();
    }
    platform::SetRegistryProblemSink(nullptr);
    CUDSDispatcher::Release();
    if (m_pConnection) {
        // The link's threads end before any part of the connection goes.
        m_pConnection->Shutdown();
    }
    m_pConnection.reset();
    // Last: nothing of this run writes in the folder after another program may take it.
    m_folderLock.Release();
    return m_exitCode;
}

BYTE CTravik200App::Remote() const {
    return m_pConnection ? m_pConnection->m_remote : 0;
}

bool CTravik200App::UseLocalKeyboard() const {
    return !(Remote() != 0 && m_moduleType != 1);
}

bool CTravik200App::IsOnlineOrRemote() const {
    return m_liveUnit != 0 || Remote() != 0;
}

int CTravik200App::CreateKeyboard(int kind, int x, int y, int flag) {
    return UseLocalKeyboard() ? KB_CreateKeyboard(kind, x, y, flag, 0, 1) : 0;
}

int CTravik200App::DestroyKeyboard(int kinds) {
    return UseLocalKeyboard() ? KB_DestroyKeyboard(kinds) : 0;
}

int CTravik200App::GetDisplayedKeyboard() {
    return UseLocalKeyboard() ? KB_GetDisplayedKeyboard() : 0;
}

BOOL CTravik200App::IsKeyboard(const QWidget* window) {
    return UseLocalKeyboard() ? KB_IsKeyboard(window) : FALSE;
}

void CTravik200App::ShowContextHelp(DWORD contextId) {
    ui::ShowContextHelp(contextId);
}

void CTravik200App::OnHelp() {
    m_bHelpMode = false;
    // The operator then points at a control and gets its help (the window's help table).
    if (m_pMainWnd != nullptr) {
        ui::BeginContextHelpMode(*m_pMainWnd);
    }
}

void CTravik200App::SetBoardPresent(int type) {
    if (type == 9) {
        type = 1;
    }
    if (type >= 0 && type <= 8) {
        m_boardPresent[static_cast<std::size_t>(type)] = 1;
    }
}

bool CTravik200App::IsBoardPresent(int type) const {
    return type >= 0 && type <= 8 && m_boardPresent[static_cast<std::size_t>(type)] == 1;
}

namespace travik200_app {

// A page's subscription hands the page back as user data: it is only the subscription's key, so
// the item goes to the application's main window, never to the page taken for one.
int PageDataItemCallback(void* page, DWORD itemId, void* record) {
    (void)page;
    CTravik200App* app = AfxGetTravikApp();
    CTravik200Dlg* window = app != nullptr ? app->MainWindow() : nullptr;
    return window != nullptr ? CTravik200Dlg::DataItemCallback(window, itemId, record) : 0;
}

} // namespace travik200_app

UDSCallback CTravik200App::GetDataItemCallback() {
    return &travik200_app::PageDataItemCallback;
}

DWORD CTravik200App::CurrentClientId() {
    const CTravik200App* app = AfxGetTravikApp();
    return app != nullptr ? app->m_dwClientId : 0;
}

DWORD CTravik200App::CurrentClientPeriod() {
    const CTravik200App* app = AfxGetTravikApp();
    return app != nullptr ? static_cast<DWORD>(app->m_nClientPeriod) : 1000;
}
