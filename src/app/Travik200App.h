#pragma once
// The application object: owns what lives longer than the main window (the connection, the
// macro object, the parsed command line, the demo module block, the shell link state) and runs
// the program from InitInstance.

#include "platform/base/FolderLock.h"
#include "platform/base/Types.h"
#include "src/app/AppSettings.h"
#include "src/app/LoginProfile.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/app/ShellLink.h"
#include "src/controls/DialogHosts.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class CMacro;
class CVariableDictionary;
class ScriptMessageSink;
class CTravik200Dlg;
class CWnd;
class QWidget;
class RkUDSConnection;

// The macro object's dictionary builder (src/macro/Macro.h).
using DictionaryBuilder = std::shared_ptr<const CVariableDictionary> (*)(int language);

namespace app {
inline constexpr std::size_t kModuleBlockSize = 76;
inline constexpr std::size_t kAccountFieldSize = 128; // the connection's fields, terminator in
} // namespace app

class CTravik200App : public LoginHost {
public:
    // `commandLine` is the one-line command line (see BuildCommandLine).
    explicit CTravik200App(std::string commandLine);
    // The arguments the line was joined from (main's, after the program's name), where the
    // program has them: the account's values are then taken by their position, whole, whatever
    // characters they hold, and the kept lines are joined again without the secrets. Wiped once
    // the line is parsed.
    void SetArguments(std::vector<std::string> arguments);
    ~CTravik200App() override;
    CTravik200App(const CTravik200App&) = delete;
    CTravik200App& operator=(const CTravik200App&) = delete;

    // The whole run; always FALSE (the program ends when it returns).
    BOOL InitInstance();
    // The steps before the main window: connection and macro objects, the command line. False
    // when the program ends here.
    bool Prepare();
    // The script dictionary the macro object takes in Prepare (null, the default: the whole
    // dictionary).
    void UseDictionaryBuilder(DictionaryBuilder builder) { m_dictionaryBuilder = builder; }
    // Builds the main window (on `data`, null: the shipped data layer) and runs it modally.
    void RunMainWindow(std::unique_ptr<app::MainWindowDataLayer> data = nullptr);
    int ExitInstance();
    // The exit status of the run: 0 after a normal quit.
    int ExitCode() const { return m_exitCode; }

    // Command line.
    int IsPlainCommandLine();
    int ParseShellCommandLine();
    // False when the command line is refused after its message (a bad -IP value).
    bool ParseConnectionOptions();
    // The command-line help dialog (-ANC), run modally.
    void ShowOptionList();
    void ParseUserOptions();
    void ParseRunAppId();
    int ParsePollingPeriod();
    void ParseLabel();
    // The password and the key leave every copy of the command line the run keeps.
    void ForgetSecrets();

    // LoginHost and the profile.
    ConnectionSettings& GetConnectionSettings() override { return m_loginSettings; }
    int GetLoginFormFlag() override { return m_bLogin; }
    std::string GetEncryptionKey() override { return m_strEncryptionKey; }
    void ReadLoginProfile(LoginProfile& profile) override;
    void WriteLoginProfile(const LoginProfile& profile) override;
    void ReadLoginProfile(std::string& userName, std::string& password, std::string& key,
                          int& remember);
    void WriteLoginProfile(const std::string& userName, const std::string& password,
                           const std::string& key, int remember);
    void SetSecretStore(std::unique_ptr<app::SecretStore> store);

    // The callback pages subscribe with: whatever page is handed back, the item goes to the
    // main window's mailbox (dropped while there is no main window).
    static UDSCallback GetDataItemCallback();
    // The application's subscription client id and period, as the pages subscribe with them (0
    // and 1000 ms while there is no application).
    static DWORD CurrentClientId();
    static DWORD CurrentClientPeriod();

    // Keyboard wrappers: 0 without calling the keyboard when no local keyboard is used. A
    // keyboard is named by its kind (1 binary, 2 hexadecimal, 4 text, 8 numeric) and placed by
    // its top-left corner in screen coordinates.
    int CreateKeyboard(int kind, int x, int y, int flag);
    int DestroyKeyboard(int kinds);
    int GetDisplayedKeyboard();
    BOOL IsKeyboard(const QWidget* window);
    bool UseLocalKeyboard() const;
    bool IsOnlineOrRemote() const;
    static void ShowContextHelp(DWORD contextId);
    void OnHelp();
    bool CheckControlsRegistered() const { return true; }
    void SetBoardPresent(int type);
    bool IsBoardPresent(int type) const;

    // Accessors of the main window and the pages.
    RkUDSConnection* Connection() const { return m_pConnection.get(); }
    CMacro* Macro() const { return m_hMacro; }
    CTravik200Dlg* MainWindow() const { return m_pMainWnd; }
    const app::AppSettings& Settings() const { return m_settings; }
    const std::string& CommandLine() const { return m_cmdLine; }
    const BYTE* ModuleBlock() const { return m_moduleBlock.data(); }
    app::ShellLink& Shell() { return *m_shell; }
    void SetShellLink(std::unique_ptr<app::ShellLink> shell);

    // The connection marks that this host keeps beside the connection object.
    BYTE LiveUnit() const { return m_liveUnit; }
    void SetLiveUnit(BYTE live) { m_liveUnit = live; }
    BYTE& LiveUnitRef() { return m_liveUnit; }
    BYTE ModuleType() const { return m_moduleType; }
    BYTE Remote() const;
    BYTE PlatformFlag() const { return m_platformFlag; }
    void SetPlatformFlag(BYTE flag) { m_platformFlag = flag; }

    // Fields (names as the pages use them).
    int m_nVersion = 0;
    int m_bEncryptionOn = 0;
    std::string m_strCaption; // empty: none
    int m_bShellMode = 1;
    int m_nRunAppId = 0;
    int m_nAppId = 9999;
    std::string m_strEncryptionKey;
    DWORD m_dwClientId = 0;
    int m_nClientPeriod = 1000;
    std::array<int, 9> m_boardPresent{};
    int m_bCommLogger = 0;
    int m_bMove = 0;
    int m_bTopmost = 0;
    int m_bLogin = 0;
    int m_bPowerManagement = 1;
    // -RC and -RT as given (-1: not given); the link takes them once its layers exist.
    int m_nRetries = -1;
    int m_nRetryTimeout = -1;
    bool m_bHelpMode = false;
    // The help file of the module in use (set by the main window); the help pages themselves
    // are opened by id from the help folder.
    std::string m_strHelpFilePath;

private:
    void SetDemoMode();
    void SetUserField(const char* option, std::string& field);
    void ApplyKey();
    void PrepareCommunicationSetup();

    std::string m_cmdLine;                // upper-cased
    std::string m_privateCmdLine;         // as typed
    std::vector<std::string> m_arguments; // until parsed
    app::AppSettings m_settings;
    std::unique_ptr<RkUDSConnection> m_pConnection;
    CMacro* m_hMacro = nullptr;
    DictionaryBuilder m_dictionaryBuilder = nullptr;
    std::unique_ptr<ScriptMessageSink> m_scriptMessages;
    CTravik200Dlg* m_pMainWnd = nullptr;
    std::array<BYTE, app::kModuleBlockSize> m_moduleBlock{};
    ConnectionSettings m_loginSettings;
    std::unique_ptr<app::SecretStore> m_secrets;
    std::unique_ptr<app::ShellLink> m_shell;
    BYTE m_liveUnit = 0;
    BYTE m_moduleType = 0;
    BYTE m_platformFlag = 0;
    int m_exitCode = 0;
    // Held from the acceptance of the command line to the end of the run.
    platform::FolderLock m_folderLock;
    // When this run took the folder (seconds since 1970).
    std::time_t m_folderLockTime = 0;
};

// The one application object (null before it is constructed and after it is gone).
CTravik200App* AfxGetTravikApp();

namespace app {
// One command line from the program's arguments (without the program name): joined by blanks;
// an argument holding a blank, or following -USER, -PWD or -LABEL, in double quotes unless it
// already has them.
std::string BuildCommandLine(int argc, const char* const* argv);
// Overwrites, in the process's argument memory, the values given after -PWD and -K: an argument
// that starts with the option (the rest of it), or the argument after the option alone. The value
// of -USER or -LABEL is never taken for an option.
void BlankSecretArguments(int argc, char** argv);
// True when `option` stands in the command line `line` where an option can stand: at its start
// or after a blank, outside double quotes (never inside a quoted label or user name).
bool HasOption(const std::string& line, const char* option);
// Overwrites with blanks, in a command line read by the parsers, the -PWD value (its quoted text,
// or the text glued to the option) and the -K key text (glued to the option, or the next word
// when the option stands alone), wherever those options stand.
void BlankSecretValues(std::string& line);
} // namespace app
