#pragma once
// One program per data folder. The program (and each headless tool that writes there) holds an
// advisory lock on the file "sui.lock" of its folder for as long as it runs; the system drops it
// when the process ends, however it ends, so a crash leaves nothing stale behind. A second start
// on the same folder finds the lock taken and ends before it writes anything. Within one process
// the objects that take the same folder share its lock; it goes with the last of them.

#include <string>

namespace platform {

// The folder the lock guards: $SUI_HOME when it is set, else the configuration folder (where
// the registry lives). Empty when no home folder can be found.
std::string LockedFolderPath();

class FolderLock {
public:
    enum class State {
        Held,   // this process holds the folder
        Busy,   // another process holds it
        Failed, // the folder or its lock file cannot be used: nothing is held
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of LockedFolderPath(), creating the folder (mode 0700) and its lock file
    // (0600) when missing; never waits. A lock file that cannot be opened (or something not a
    // plain file in its place) is removed and made again when the folder is the user's own.
    // `folder` takes the folder's path; `cause`, on Failed, what went wrong in words. Taking it
    // again while held answers Held.
    State Take(std::string& folder, std::string& cause);
    // Drops the lock (also done by the destructor).
    void Release();
    bool IsHeld() const { return !m_folder.empty(); }

private:
    std::string m_folder; // the folder held, empty when none
};

} // namespace platform
