#include "platform/base/FolderLock.h"

#include "platform/base/Errors.h"
#include "platform/base/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace folder_lock {

constexpr const char* kLockFileName = "sui.lock";

// The folders this process holds, with the one descriptor each and how many FolderLock objects
// share it: a second object of the same process (a tool's run inside a test, an application
// object made before the last one went) shares the lock rather than finding itself shut out.
struct Held {
    int fd = -1;
    int users = 0;
};

std::mutex& HeldLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, Held>& HeldFolders() {
    static std::map<std::string, Held> folders;
    return folders;
}

// Opens (creating it, 0600) the plain file `path`; -1, with the cause, when it cannot.
int OpenLockFile(const std::string& path, std::string& cause) {
    // Never through a link someone left in its place; the descriptor stays out of the programs
    // this process starts, so they do not keep the folder after it ends.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        cause = path + ": " + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        cause = path + " is not a plain file";
        ::close(fd);
        return -1;
    }
    return fd;
}

bool OwnedByUser(const std::string& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// The folder's own descriptor, locked while its lock file is replaced: two programs that both
// found the lock file unusable then do not each remove the other's new one and both run.
class ReplaceGuard {
public:
    ReplaceGuard() = default;
    ~ReplaceGuard() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ReplaceGuard(const ReplaceGuard&) = delete;
    ReplaceGuard& operator=(const ReplaceGuard&) = delete;
    // False when another program is replacing the lock file right now. A folder that cannot be
    // locked so (a file system without locks) is replaced unguarded, as before.
    bool Take(const std::string& folder) {
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

private:
    int m_fd = -1;
};

} // namespace folder_lock

std::string LockedFolderPath() {
    const char* home = std::getenv("SUI_HOME");
    if (home != nullptr && home[0] != '\0') {
        std::string root = home;
        while (root.size() > 1 && root.back() == '/') {
            root.pop_back();
        }
        return root;
    }
    return FolderPathNoCreate(Folder::Config);
}

FolderLock::~FolderLock() {
    Release();
}

FolderLock::State FolderLock::Take(std::string& folder, std::string& cause) {
    folder = LockedFolderPath();
    if (!m_folder.empty()) {
        return State::Held;
    }
    if (folder.empty()) {
        cause = "no home folder could be found (an absolute $SUI_HOME or $HOME is needed)";
        return State::Failed;
    }
    std::lock_guard guard(folder_lock::HeldLock());
    auto& held = folder_lock::HeldFolders();
    if (const auto it = held.find(folder); it != held.end()) {
        ++it->second.users;
        m_folder = folder;
        return State::Held;
    }
    if (EnsureFolder(folder, &cause) != kErrorSuccess) {
        return State::Failed;
    }
    const std::string path = folder + "/" + folder_lock::kLockFileName;
    int fd = folder_lock::OpenLockFile(path, cause);
    // Held until the new lock file is locked.
    folder_lock::ReplaceGuard replacing;
    if (fd < 0 && folder_lock::OwnedByUser(folder)) {
        // A lock file this user cannot open (left by a run as root, say) or something else in
        // its place: in the user's own folder it is his to replace. Whoever held the old one
        // holds a file that is no longer the folder's lock.
        if (!replacing.Take(folder)) {
            // Another program is replacing it, and takes the new one.
            return State::Busy;
        }
        // One that replaced it meanwhile has made the lock file to take.
        fd = folder_lock::OpenLockFile(path, cause);
        if (fd < 0) {
            if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
                fd = folder_lock::OpenLockFile(path, cause);
            } else {
                cause = path + " cannot be replaced: " + std::strerror(errno);
            }
        }
    }
    if (fd < 0) {
        return State::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return State::Busy;
        }
        cause = path + ": " + std::strerror(error);
        return State::Failed;
    }
    held[folder] = folder_lock::Held{fd, 1};
    m_folder = folder;
    return State::Held;
}

void FolderLock::Release() {
    if (m_folder.empty()) {
        return;
    }
    std::lock_guard guard(folder_lock::HeldLock());
    auto& held = folder_lock::HeldFolders();
    if (const auto it = held.find(m_folder); it != held.end() && --it->second.users == 0) {
        ::close(it->second.fd);
        held.erase(it);
    }
    m_folder.clear();
}

} // namespace platform
