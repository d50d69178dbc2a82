#pragma once
// The link to the instrument's shell. No shell exists on this host and no other process may find,
// steer or end the program, so the shipped link finds no shell; tests use a recording one. The
// record the shell would receive, the window handle note and the program's folders live here.

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <string>

namespace app {

inline constexpr DWORD kShellRecordId = 1472;
inline constexpr std::size_t kShellRecordSize = 56;
inline constexpr std::size_t kShellTextField = 50;
using ShellRecord = std::array<BYTE, kShellRecordSize>;

// The state record: the text, always terminated (at most 49 characters), and the application
// id little-endian at byte 52.
ShellRecord BuildShellRecord(const std::string& text, int applicationId);

class ShellLink {
public:
    virtual ~ShellLink() = default;
    // The shell's window (0: none) for a run application id and the main window's handle.
    virtual std::uintptr_t FindShellWindow(int runAppId, std::uintptr_t mainWindow) = 0;
    // Sends one state record to the shell window.
    virtual void SendRecord(std::uintptr_t shellWindow, std::uintptr_t mainWindow, DWORD id,
                            const ShellRecord& record) = 0;
    // Moves the shell's companion window (its handle from the shell info).
    virtual void MoveCompanion(std::uintptr_t companion, int x, int y) = 0;
};

class NoShellLink final : public ShellLink {
public:
    std::uintptr_t FindShellWindow(int, std::uintptr_t) override { return 0; }
    void SendRecord(std::uintptr_t, std::uintptr_t, DWORD, const ShellRecord&) override {}
    void MoveCompanion(std::uintptr_t, int, int) override {}
};

// SUI_HANDLE under HKEY_CURRENT_USER "SOFTWARE\Rokenta\TASOptions".
inline constexpr const char* kTasOptionsKey = "SOFTWARE\\Rokenta\\TASOptions";
bool StoreWindowHandle(DWORD handle);

// The process-wide data folder with its parent and last component.
struct DataFolder {
    std::string path;
    std::string parent;
    std::string last;
};
const DataFolder& GetDataFolder();

// Sets up the data folder (the program's data folder, platform::Folder::Data) with "Scripts",
// "PrintOut" and "Configuration"; a failure is traced and told to the operator once, with its
// cause. False on failure.
bool SetUpDataFolder();
// Whether the folders' problem has been told (the start-up tells it first): the data folder then
// does not tell it again.
void SetFolderProblemTold(bool told);
// The local folder (firmware images), ending in "/".
std::string LocalFolder(const std::string& productFolder);
// The help folder, ending in "/".
std::string HelpFolder();

} // namespace app
