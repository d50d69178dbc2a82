#pragma once
// Settings of the application kept in the registry store: the demo keyword and model, the model
// words of the shell form, the configured default account and a few names of the maker's
// products. Each value is read when asked for; a missing value gives its default.

#include "platform/base/Types.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {
class RegistryStore;
}

namespace app {

// One model word of the shell form: the application keyword and module type it selects.
struct ShellModel {
    std::string word;    // upper case, as searched in the upper-cased command line
    std::string keyword; // "TELVANO" or "TORVEXALIMUN"
    BYTE moduleType = 1;
};

struct AppSettings {
    std::string demoKeyword; // upper case, e.g. "-DEMO"
    std::string demoModel;   // the demo caption is this followed by " DEMO"
    std::string demoRates;   // the help list's description of the demo keyword
    std::vector<ShellModel> shellModels;
    std::string defaultAccount; // user name and password of the default account (secret)
    std::string remoteProductFolder;
    std::vector<DWORD> singleTestProductCodes;
    // The wording of the unit's texts: "NamingMode" = "SDH" gives SDH wording ("1.5M", "140M"),
    // anything else SONET wording. The module does not report it, so the program keeps it.
    // "SONET/SDH" names a unit that uses both terms: SONET wording (SDH names in the report's
    // test-setup line), and scripts of both families.
    bool sdhNaming = false;
    bool bothNamings = false;
    // The pointer and touch-screen settings program of the options tab: its absolute path
    // ("PointerProgram") and its arguments ("PointerArguments", separated by blanks). Empty by
    // default: the tab then offers no "Configuration" button.
    std::string pointerProgram;
    std::vector<std::string> pointerArguments;
    // The test set's installer of packages: its absolute path ("InstallerProgram") and the
    // argument it expects ("InstallerArgument"; never traced, logged or shown). Empty by default:
    // the package dialog then says the installer is not available.
    std::string installerProgram;
    std::string installerArgument;
    // Where reports are printed: "PrintTarget" = "Queue" (the host's default print queue), "PDF"
    // (a PDF file per print in "PrintFolder"), anything else the queue when the host has one,
    // else PDF. "PrintFolder" empty: the report folder's "Printed".
    std::string printTarget;
    std::string printFolder;
    // The programs a script's RunTask may start: absolute paths separated by ";"
    // ("ScriptTasks"). Empty by default: a script starts no program.
    std::vector<std::string> scriptTasks;
};

// The registry key under HKEY_CURRENT_USER that holds the values below.
inline constexpr const char* kSettingsKey = "Software\\Rokenta\\SUI\\Settings";

// The settings from the program's registry (CurrentRegistry).
AppSettings LoadAppSettings();
// The same from `registry`.
AppSettings LoadAppSettings(platform::RegistryStore& registry);
// The same from a look at the registry that writes nothing (LookAtRegistry): for the start-up's
// reading of its command line, before the program may write.
AppSettings LookAtAppSettings();

// Writes one setting as text under the settings key; false (with the reason in `error`) when the
// registry refused it.
bool WriteAppSetting(const std::string& name, const std::string& value, std::string& error);

// The settings tool: "sui-settings NAME VALUE" writes the setting. Answers the exit status (0 when
// written, 1 when refused, 2 for a wrong command line). While a program uses the data folder
// (FolderLock), or when the folder belongs to another user or others can write in it, nothing is
// written and the tool says why (status 1).
int RunSettingsTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace app
