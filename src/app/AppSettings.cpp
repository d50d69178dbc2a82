/*
 * Turns the values under the settings key into an AppSettings, with a default for each, and writes
 * single values back for the command-line tool. The two loaders without arguments choose a
 * registry and pass it to the one that does the work, where the raw texts come from ReadText and
 * the lists are split by ParseModels, ParseCodes or a string stream. RunSettingsTool checks the
 * folder, takes its lock and then calls WriteAppSetting; that order keeps the write from happening
 * beside a running program.
 */
#include "src/app/AppSettings.h"

#include "platform/base/Errors.h"
#include "platform/base/FolderLock.h"
#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"

#include <cctype>
#include <ostream>
#include <sstream>

namespace app_settings {

std::string ReadText(platform::RegistryStore& registry, platform::RegKey key, const char* name,
                     const char* fallback) {
    std::string text;
    // The fallback stands in for a key that was not opened or a read that failed. A value read as
    // empty text is returned empty, so storing "" is not the same as having no value.
    if (key == platform::kRegNoKey || registry.GetString(key, name, text) != 0) {
        return fallback;
    }
    return text;
}

// "WORD=KEYWORD:TYPE;..." -> shell models; malformed entries are skipped.
std::vector<app::ShellModel> ParseModels(const std::string& text) {
    std::vector<app::ShellModel> models;
    std::stringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ';')) {
        const auto eq = entry.find('=');
        // The colon is looked for after the '=', so a colon inside the word does no harm.
        // "TLV-200E=TORVEXALIMUN:1" has eq 8 and colon 21, which makes the keyword the 12
        // characters from 9.
        const auto colon = entry.find(':', eq == std::string::npos ? 0 : eq);
        // An empty word is refused because a search for empty text succeeds in any command line.
        if (eq == std::string::npos || colon == std::string::npos || eq == 0) {
            continue;
        }
        app::ShellModel model;
        model.word = entry.substr(0, eq);
        model.keyword = entry.substr(eq + 1, colon - eq - 1);
        // The text after the colon must be exactly "2" to give type 2; "02", "2 " or nothing at
        // all gives 1.
        model.moduleType = entry.substr(colon + 1) == "2" ? 2 : 1;
        for (auto& c : model.word) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        models.push_back(model);
    }
    return models;
}

std::vector<DWORD> ParseCodes(const std::string& text) {
    std::vector<DWORD> codes;
    std::stringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ';')) {
        // At most nine digits pass, so the largest code is 999999999: it fits a DWORD and
        // std::stoul cannot throw. Blanks and signs drop the entry: "12; 34" gives 12 alone.
        if (!entry.empty() && entry.find_first_not_of("0123456789") == std::string::npos &&
            entry.size() < 10) {
            codes.push_back(static_cast<DWORD>(std::stoul(entry)));
        }
    }
    return codes;
}

} // namespace app_settings

namespace app {

AppSettings LoadAppSettings() {
    return LoadAppSettings(platform::CurrentRegistry());
}

AppSettings LookAtAppSettings() {
    return LoadAppSettings(*platform::LookAtRegistry());
}

AppSettings LoadAppSettings(platform::RegistryStore& registry) {
    // Binds the registry and hides the namespace's function of the same name, so the calls below
    // need the key, name and fallback.
    const auto ReadText = [&registry](platform::RegKey key, const char* name,
                                      const char* fallback) {
        return app_settings::ReadText(registry, key, name, fallback);
    };
    platform::RegKey key = platform::kRegNoKey;
    // The status is not looked at: while the key stays kRegNoKey, each ReadText below answers its
    // fallback and the closing step is skipped.
    registry.OpenKey(platform::kRegCurrentUser, kSettingsKey, platform::kRegRead, &key);
    AppSettings settings;
    settings.demoKeyword = ReadText(key, "DemoKeyword", "-DEMO");
    for (auto& c : settings.demoKeyword) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    settings.demoModel = ReadText(key, "DemoModel", "TLV-200");
    settings.demoRates = ReadText(key, "DemoRates", "Demo mode: TLV-200, SONET/SDH and PDH rates.");
    // Ethernet words first: a telecom word may be a prefix of one.
    settings.shellModels = app_settings::ParseModels(ReadText(
        key, "ShellModels", "TLV-200E=TORVEXALIMUN:1;TRX-100=TORVEXALIMUN:2;TLV-200=TELVANO:1"));
    settings.defaultAccount = ReadText(key, "DefaultAccount", "");
    settings.remoteProductFolder = ReadText(key, "RemoteProductFolder", "Remote Monitor");
    settings.singleTestProductCodes =
        app_settings::ParseCodes(ReadText(key, "SingleTestProductCodes", ""));
    settings.pointerProgram = ReadText(key, "PointerProgram", "");
    std::stringstream arguments(ReadText(key, "PointerArguments", ""));
    // Splits at white space with no regard for quotes: -t "My Pad" becomes three arguments, and
    // the quote marks stay in them.
    for (std::string argument; arguments >> argument;) {
        settings.pointerArguments.push_back(argument);
    }
    settings.installerProgram = ReadText(key, "InstallerProgram", "");
    settings.installerArgument = ReadText(key, "InstallerArgument", "");
    settings.printTarget = ReadText(key, "PrintTarget", "");
    settings.printFolder = ReadText(key, "PrintFolder", "");
    std::stringstream tasks(ReadText(key, "ScriptTasks", ""));
    for (std::string task; std::getline(tasks, task, ';');) {
        // The slash must be the very first character, so a blank after the separator loses the
        // entry: "/bin/a; /bin/b" keeps "/bin/a" alone.
        if (!task.empty() && task.front() == '/') {
            settings.scriptTasks.push_back(task);
        }
    }
    std::string naming = ReadText(key, "NamingMode", "SONET");
    for (auto& c : naming) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The whole upper-cased text is compared, so at most one of the two flags is set, and "sdh"
    // works like "SDH".
    settings.sdhNaming = naming == "SDH";
    settings.bothNamings = naming == "SONET/SDH";
    if (key != platform::kRegNoKey) {
        registry.CloseKey(key);
    }
    return settings;
}

bool WriteAppSetting(const std::string& name, const std::string& value, std::string& error) {
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    DWORD status =
        registry.CreateKey(platform::kRegCurrentUser, kSettingsKey,
                           platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key);
    if (status == 0) {
        // The key is closed whether or not the value was accepted; the status judged below is the
        // one from SetString.
        status = registry.SetString(key, name, value);
        registry.CloseKey(key);
    }
    if (status != 0) {
        // The system's reason where the file could not be written, as the program names it.
        const std::string reason = registry.LastSaveFailure();
        error = reason.empty() ? platform::ErrorText(status) : reason;
        return false;
    }
    return true;
}

int RunSettingsTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // The count is tested first, so argv[1] is not read when it is absent. A leading '-' is taken
    // for an option, so "--help x" also ends here; an empty VALUE is accepted.
    if (argc != 3 || argv[1][0] == '\0' || argv[1][0] == '-') {
        err << "usage: sui-settings NAME VALUE   (for example: sui-settings NamingMode SDH)\n";
        return 2;
    }
    std::string folder;
    std::string cause;
    // Runs before the lock because the lock is taken on the folder named here.
    if (!platform::CheckFolderOwners(folder, cause)) {
        err << "sui-settings: the folder " << folder << " cannot be used: " << cause << "; "
            << argv[1] << " was not written\n";
        return 1;
    }
    // A running program keeps the whole registry in memory and writes it back on its next
    // change: a setting written under it would be lost, so the tool waits its turn.
    platform::FolderLock lock;
    switch (lock.Take(folder, cause)) {
    case platform::FolderLock::State::Busy:
        err << "sui-settings: another SUI uses the data folder " << folder << "; " << argv[1]
            << " was not written\n";
        return 1;
    case platform::FolderLock::State::Failed:
        // Without the lock a running program could write its settings over this one.
        err << "sui-settings: the data folder " << folder << " cannot be locked (" << cause << "); "
            << argv[1] << " was not written\n";
        return 1;
    case platform::FolderLock::State::Held:
        break;
    }
    std::string error;
    // The lock is still in scope here, so the write takes place while it is held.
    if (!WriteAppSetting(argv[1], argv[2], error)) {
        err << "sui-settings: " << argv[1] << " was not written: " << error << '\n';
        return 1;
    }
    out << argv[1] << " = " << argv[2] << '\n';
    return 0;
}

} // namespace app
