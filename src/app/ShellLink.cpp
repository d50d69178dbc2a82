/*
 * Sets up and hands out the program's folders, and builds the state record and the window handle
 * note meant for a shell. SetUpDataFolder should run first, because GetDataFolder returns empty
 * strings until it has. The recorded folder and the flag that limits the failure box to one
 * showing are shared by the whole process.
 */
#include "src/app/ShellLink.h"

#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"
#include "platform/ui/MessageBox.h"
#include "src/core/Trace.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace shell_link {

std::mutex g_folderLock;
app::DataFolder g_folder;
std::atomic<bool> g_failureTold{false};

// Returns true for a folder that already exists. The error_code overload keeps is_directory from
// throwing, so a path that cannot be examined goes on to EnsureFolder, which fills cause.
bool MakeFolder(const std::filesystem::path& path, std::string& cause) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return true;
    }
    return platform::EnsureFolder(path.string(), &cause) == 0;
}

} // namespace shell_link

namespace app {

// Text longer than 49 bytes is cut, and the zeroed record supplies the terminator. Bytes 50 and 51
// stay 0. The id is written low byte first: 0x01020304 gives 04 03 02 01 at bytes 52 to 55.
ShellRecord BuildShellRecord(const std::string& text, int applicationId) {
    ShellRecord record{};
    const std::size_t length = std::min(text.size(), kShellTextField - 1);
    std::copy_n(text.begin(), length, record.begin());
    const auto id = static_cast<std::uint32_t>(applicationId);
    for (int i = 0; i < 4; ++i) {
        record[52 + i] = static_cast<BYTE>(id >> (8 * i));
    }
    return record;
}

bool StoreWindowHandle(DWORD handle) {
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.CreateKey(platform::kRegCurrentUser, kTasOptionsKey,
                           platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key) != 0) {
        return false;
    }
    // The result is kept so that the key is closed whether or not the write succeeded.
    const bool ok = registry.SetDword(key, "SUI_HANDLE", handle) == 0;
    registry.CloseKey(key);
    return ok;
}

const DataFolder& GetDataFolder() {
    std::lock_guard lock(shell_link::g_folderLock);
    return shell_link::g_folder;
}

bool SetUpDataFolder() {
    // This host has no instrument shell to name a product folder: the data folder is the
    // program's own data folder, where the script tab, the settings and the printouts all go.
    const std::filesystem::path folder = platform::FolderPathNoCreate(platform::Folder::Data);
    {
        std::lock_guard lock(shell_link::g_folderLock);
        // Recorded before the folders are made, so the path is available even when the set-up
        // fails.
        shell_link::g_folder = {folder.string(), folder.parent_path().string(),
                                folder.filename().string()};
    }
    // This text stands when the folder path is empty, since MakeFolder is then not called.
    std::string cause = "no home folder could be found";
    bool ok = !folder.empty() && shell_link::MakeFolder(folder, cause);
    for (const char* sub : {"Scripts", "PrintOut", "Configuration"}) {
        // The short circuit stops at the first failure, so cause describes that one and the later
        // folders are not tried.
        ok = ok && shell_link::MakeFolder(folder / sub, cause);
    }
    if (!ok) {
        TraceMsg("The data folder %s cannot be set up: %s", folder.string().c_str(), cause.c_str());
        // exchange sets the flag and tells its former value in one step, so the box appears once
        // until SetFolderProblemTold(false).
        if (!shell_link::g_failureTold.exchange(true)) {
            RokentaMessageBox(nullptr,
                              "The data folder " + folder.string() + " cannot be used: " + cause +
                                  ". Settings, scripts and printouts will not be saved.",
                              "Error", MB_OK | MB_ICONEXCLAMATION);
        }
    }
    return ok;
}

void SetFolderProblemTold(bool told) {
    shell_link::g_failureTold = told;
}

std::string LocalFolder(const std::string& productFolder) {
    return (std::filesystem::path(platform::FolderPath(platform::Folder::Data)) / productFolder)
               .string() +
           "/";
}

std::string HelpFolder() {
    return platform::FolderPath(platform::Folder::Help) + "/";
}

} // namespace app
