#pragma once
// What the small dialogs ask of the windows that open them: the main window's page switching,
// the options tab, the environment alarms tab, the Connection page, the data layer and the
// application object. Each owner implements the part it plays; the dialogs know only these.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class QFont;

// The main window: page switching off while a child dialog is open.
class PageSwitchHost {
public:
    virtual ~PageSwitchHost() = default;
    virtual void SetPagesEnabled(BOOL enable) = 0;
};

// The options tab (language and lock dialogs).
class OptionsTabHost {
public:
    virtual ~OptionsTabHost() = default;
    // Relabels the tools page's tabs and the options tab in the new language.
    virtual void OnLanguageChanged() = 0;
    // The next unit lock also locks the screen.
    virtual void SetScreenLockFlag(int flag) = 0;
};

// The environment alarms tab, owner of the output relay severity pop-up.
class RelaySeverityHost {
public:
    virtual ~RelaySeverityHost() = default;
    // Stores the mask of relay 0 to 3 and sends the relay configuration to the target.
    virtual void SetRelaySeverity(int relay, BYTE mask) = 0;
    // Enables the tab and page switching again, and closes and deletes the pop-up.
    virtual void CloseSeverityPopup() = 0;
};

// The lock-source texts the data layer remembers between two locks: contact name, company,
// phone and message, each 60 bytes and zero-terminated.
inline constexpr std::size_t kLockTextSize = 60;
using CachedTargetInfo = std::array<char, 4 * kLockTextSize>;

// The data layer, as the lock-source dialog uses it.
class LockSourceData {
public:
    virtual ~LockSourceData() = default;
    virtual void GetComputerName(std::string& name) = 0;
    // The host's IP address text.
    virtual void GetUserName(std::string& address) = 0;
    virtual void GetCachedTargetInfo(CachedTargetInfo& block) = 0;
    virtual void SetCachedTargetInfo(const CachedTargetInfo& block) = 0;
};

// TEST_CASE_CONFIG as the test name dialog reads and writes it: the record's bytes in host order.
inline constexpr std::size_t kTestCaseConfigSize = 98;
inline constexpr std::size_t kTestNameOffset[2] = {56, 77};
inline constexpr std::size_t kTestNameFieldSize = 21;
using TestCaseConfigRecord = std::array<std::uint8_t, kTestCaseConfigSize>;

class TestCaseData {
public:
    virtual ~TestCaseData() = default;
    // Request statuses: 1 ok.
    virtual int GetTestCaseConfig(TestCaseConfigRecord& record, int force) = 0;
    virtual int SetTestCaseConfig(const TestCaseConfigRecord& record) = 0;
};

class CTestName;

// The Connection page, as the test name dialog uses it.
class TestNameHost {
public:
    virtual ~TestNameHost() = default;
    virtual std::string GetPendingTestName() = 0;
    virtual void SetPendingTestName(const std::string& name) = 0;
    virtual void WizardNext(int step) = 0;
    // Opens a wizard step: the step's dialog id and its step code or step id.
    virtual void OpenConfigDialog(int dialogId, int step) = 0;
    virtual int GetEthernetAnalyzerKind(int test) = 0;
    virtual void SetWizardMode(int mode) = 0;
    virtual void ResetDiagramHighlight() = 0;
    // Unregisters the dialog from the main window, destroys its window and deletes it.
    virtual void CloseTestNameDialog(CTestName* dialog) = 0;
    // Enables or disables the page itself.
    virtual void EnablePage(BOOL enable) = 0;
    // The page's font, or null.
    virtual const QFont* GetPageFont() = 0;
};

// The application's connection settings that the command line fills.
struct ConnectionSettings {
    std::string userName; // at most 25 characters
    std::string password; // at most 25 characters
    std::string ipAddress;
    int slotId = 0;
    BYTE remote = 0; // the program runs on a PC rather than on the instrument
};

struct LoginProfile {
    std::string userName;
    std::string password;
    std::string encryptionKey;
    int remember = 0;
};

// The application object, as the user identification dialog uses it.
class LoginHost {
public:
    virtual ~LoginHost() = default;
    virtual ConnectionSettings& GetConnectionSettings() = 0;
    virtual int GetLoginFormFlag() = 0;
    virtual std::string GetEncryptionKey() = 0;
    virtual void ReadLoginProfile(LoginProfile& profile) = 0;
    // The login the operator accepted: the owner of the dialog writes it, so that "Remember
    // Settings" keeps it for the next start.
    virtual void WriteLoginProfile(const LoginProfile& profile) = 0;
};
