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

bool MakeFolder(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return true;
    }
    return platform::EnsureFolder(path.string()) == 0;
}

} // namespace shell_link

namespace app {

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
    const bool ok = registry.SetDword(key, "SUI_HANDLE", handle) == 0;
    registry.CloseKey(key);
    return ok;
}

const DataFolder& GetDataFolder() {
    std::lock_guard lock(shell_link::g_folderLock);
    return shell_link::g_folder;
}

bool SetUpDataFolder(const std::string& productFolder) {
    const std::filesystem::path base = platform::FolderPath(platform::Folder::Data);
    const std::filesystem::path folder = base / productFolder;
    {
        std::lock_guard lock(shell_link::g_folderLock);
        shell_link::g_folder = {folder.string(), base.string(), productFolder};
    }
    bool ok = !base.empty() && shell_link::MakeFolder(folder);
    for (const char* sub : {"Scripts", "PrintOut", "Configuration"}) {
        ok = ok && shell_link::MakeFolder(folder / sub);
    }
    if (!ok) {
        TraceMsg("The data folder %s cannot be set up", folder.string().c_str());
        if (!shell_link::g_failureTold.exchange(true)) {
            RokentaMessageBox(nullptr,
                              "The data folder " + folder.string() +
                                  " cannot be created. Settings, scripts and printouts will not "
                                  "be saved.",
                              "Error", MB_OK | MB_ICONEXCLAMATION);
        }
    }
    return ok;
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
