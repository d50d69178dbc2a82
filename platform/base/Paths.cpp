#include "platform/base/Paths.h"

#include "platform/base/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace paths {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path, else $HOME + fallback.
std::string XdgBase(const char* variable, const char* fallback) {
    std::string value = Env(variable);
    if (!value.empty() && value.front() == '/') {
        return value;
    }
    std::string home = Env("HOME");
    if (home.empty() || home.front() != '/') {
        if (const passwd* entry = getpwuid(getuid());
            entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
            home = entry->pw_dir;
        } else {
            return {};
        }
    }
    return home + fallback;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

DWORD ErrnoToCode(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrorAccessDenied;
    case EEXIST:
        return kErrorAlreadyExists;
    // A file where a folder of the path should be: the path cannot be found.
    case ENOTDIR:
    case ENOENT:
        return kErrorPathNotFound;
    default:
        return kErrorWriteFault;
    }
}

// The first part of `path` that is there but is not a folder, empty when none is.
std::string FileInPath(const std::string& path) {
    std::size_t pos = 1;
    for (;;) {
        pos = path.find('/', pos);
        const std::string part = path.substr(0, pos);
        struct stat info {};
        if (stat(part.c_str(), &info) != 0) {
            return {};
        }
        if (!S_ISDIR(info.st_mode)) {
            return part;
        }
        if (pos == std::string::npos) {
            return {};
        }
        ++pos;
    }
}

DWORD Fail(DWORD code, const std::string& path, int error, std::string* cause) {
    if (cause != nullptr) {
        const std::string file = FileInPath(path);
        *cause = !file.empty() ? file + " is a file, not a folder" : std::strerror(error);
    }
    return code;
}

// True when `gid` is the user's own private group: the user's primary group, of the user's
// name, listing no other member and no other user's primary group. Where every user has one (umask
// 002 then being the usual default), a folder made by hand is group-writable, yet nobody else can
// write in it.
bool IsPrivateGroupOfUser(gid_t gid) {
    const passwd* user = getpwuid(geteuid());
    if (user == nullptr || user->pw_name == nullptr || user->pw_gid != gid) {
        return false;
    }
    const std::string name = user->pw_name;
    const struct group* entry = getgrgid(gid);
    if (entry == nullptr || entry->gr_name == nullptr || name != entry->gr_name) {
        return false;
    }
    for (char* const* member = entry->gr_mem; member != nullptr && *member != nullptr; ++member) {
        if (name != *member) {
            return false;
        }
    }
    // Nor the primary group of another user.
    bool shared = false;
    setpwent();
    for (const passwd* other = getpwent(); other != nullptr && !shared; other = getpwent()) {
        shared = other->pw_gid == gid && other->pw_name != nullptr && name != other->pw_name;
    }
    endpwent();
    return !shared;
}

std::string ModeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Not there (or below a file): the program makes it itself, or says why it cannot.
bool NotThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// False, with the cause, when `path` exists and belongs to another user or others can write in
// it, or cannot be looked at; true when it is fine or is not there.
bool OwnedByUser(const std::string& path, std::string& cause) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (NotThere(errno)) {
            return true;
        }
        cause = std::string("it cannot be looked at: ") + std::strerror(errno);
        return false;
    }
    if (info.st_uid != geteuid()) {
        cause = "it belongs to another user (user id " + std::to_string(info.st_uid) + ")";
        return false;
    }
    const bool othersWrite = (info.st_mode & S_IWOTH) != 0 ||
                             ((info.st_mode & S_IWGRP) != 0 && !IsPrivateGroupOfUser(info.st_gid));
    if (othersWrite) {
        cause = "other users can write in it (mode " + ModeText(info.st_mode) + ")";
        return false;
    }
    return true;
}

// The folders above a data folder, as OpenSSH asks of those above ~/.ssh: each one that is there
// belongs to the user or to root, and others may write in it only when it is sticky (they then
// cannot rename or remove what is the user's). Else another user could move the folder away and
// put one of his own under its name. A symbolic link on the way is followed, and the folders of
// where it leads are checked the same way. False, with the folder and the cause, for the first
// that fails; a folder that cannot be looked at for a reason other than not being there fails.
bool ParentsSafe(const std::string& path, std::string& failed, std::string& cause, int depth = 0) {
    if (depth > 8) {
        failed = path;
        cause = std::string("it cannot be looked at: ") + std::strerror(ELOOP);
        return false;
    }
    if (path.empty() || path.front() != '/') {
        // Refused as not absolute where the folders are made.
        return true;
    }
    std::string current;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t next = path.find('/', pos + 1);
        const std::string part =
            path.substr(pos + 1, next == std::string::npos ? next : next - pos - 1);
        const bool leaf = next == std::string::npos;
        const std::string folder = current.empty() ? std::string("/") : current;
        struct stat info {};
        if (lstat(folder.c_str(), &info) != 0) {
            if (NotThere(errno)) {
                return true;
            }
            failed = folder;
            cause = std::string("it cannot be looked at: ") + std::strerror(errno);
            return false;
        }
        if (S_ISLNK(info.st_mode)) {
            char* resolved = ::realpath(folder.c_str(), nullptr);
            if (resolved == nullptr) {
                if (NotThere(errno)) {
                    return true;
                }
                failed = folder;
                cause = std::string("it cannot be looked at: ") + std::strerror(errno);
                return false;
            }
            const std::string target = resolved;
            std::free(resolved);
            // The link's own folder is checked above; where it leads, with its folders, now.
            if (!ParentsSafe(target + "/.", failed, cause, depth + 1)) {
                return false;
            }
            current = target == "/" ? std::string() : target;
        } else {
            if (info.st_uid != geteuid() && info.st_uid != 0) {
                failed = folder;
                cause = "it belongs to another user (user id " + std::to_string(info.st_uid) + ")";
                return false;
            }
            const bool othersWrite =
                (info.st_mode & S_IWOTH) != 0 ||
                ((info.st_mode & S_IWGRP) != 0 && !IsPrivateGroupOfUser(info.st_gid));
            if (othersWrite && (info.st_mode & S_ISVTX) == 0) {
                failed = folder;
                cause = "other users can write in it and it is not sticky (mode " +
                        ModeText(info.st_mode) + ")";
                return false;
            }
        }
        if (leaf) {
            return true;
        }
        if (!part.empty() && part != ".") {
            current += "/" + part;
        }
        pos = next;
    }
}

// The folder `path` itself: a symbolic link there is resolved, and where it leads checked with
// its folders.
bool LeafLinkSafe(const std::string& path, std::string& failed, std::string& cause) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return true;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        if (NotThere(errno)) {
            return true;
        }
        failed = path;
        cause = std::string("it cannot be looked at: ") + std::strerror(errno);
        return false;
    }
    const std::string target = resolved;
    std::free(resolved);
    return ParentsSafe(target, failed, cause);
}

} // namespace paths

std::string FolderPathNoCreate(Folder folder) {
    const std::string suiHome = paths::Env("SUI_HOME");
    if (!suiHome.empty()) {
        const std::string root = paths::WithoutTrailingSlashes(suiHome);
        switch (folder) {
        case Folder::Data:
            return root + "/data";
        case Folder::Help:
            return root + "/help";
        case Folder::Temp:
            return root + "/temp";
        case Folder::Log:
            return root + "/log";
        case Folder::Config:
            return root + "/config";
        }
        return {};
    }
    std::string base;
    std::string tail;
    switch (folder) {
    case Folder::Data:
        base = paths::XdgBase("XDG_DATA_HOME", "/.local/share");
        tail = "/sui";
        break;
    case Folder::Help:
        base = paths::XdgBase("XDG_DATA_HOME", "/.local/share");
        tail = "/sui/help";
        break;
    case Folder::Temp:
        base = paths::XdgBase("XDG_CACHE_HOME", "/.cache");
        tail = "/sui/temp";
        break;
    case Folder::Log:
        base = paths::XdgBase("XDG_STATE_HOME", "/.local/state");
        tail = "/sui/log";
        break;
    case Folder::Config:
        base = paths::XdgBase("XDG_CONFIG_HOME", "/.config");
        tail = "/sui";
        break;
    }
    if (base.empty()) {
        return {};
    }
    return paths::WithoutTrailingSlashes(base) + tail;
}

DWORD EnsureFolder(const std::string& path, std::string* cause) {
    if (path.empty() || path.front() != '/') {
        if (cause != nullptr) {
            *cause = "the path " + path + " is not absolute";
        }
        return kErrorInvalidParameter;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? kErrorSuccess
                                     : paths::Fail(kErrorAlreadyExists, path, ENOTDIR, cause);
    }
    // Create each missing part from the top down.
    std::size_t pos = 1;
    for (;;) {
        pos = path.find('/', pos);
        const std::string part = path.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const int error = errno;
            return paths::Fail(paths::ErrnoToCode(error), path, error, cause);
        }
        if (pos == std::string::npos) {
            break;
        }
        ++pos;
    }
    if (stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return paths::Fail(paths::ErrnoToCode(error), path, error, cause);
    }
    return S_ISDIR(info.st_mode) ? kErrorSuccess
                                 : paths::Fail(kErrorAlreadyExists, path, ENOTDIR, cause);
}

bool CheckFolders(std::string& folder, std::string& cause) {
    const std::string suiHome = paths::Env("SUI_HOME");
    if (!suiHome.empty()) {
        const std::string root = paths::WithoutTrailingSlashes(suiHome);
        if (EnsureFolder(root, &cause) != kErrorSuccess) {
            folder = root;
            return false;
        }
    }
    for (const Folder each : {Folder::Config, Folder::Data, Folder::Log, Folder::Temp}) {
        const std::string path = FolderPathNoCreate(each);
        if (path.empty()) {
            folder = "$HOME";
            cause = "no home folder could be found (an absolute $SUI_HOME or $HOME is needed)";
            return false;
        }
        if (EnsureFolder(path, &cause) != kErrorSuccess) {
            folder = path;
            return false;
        }
    }
    return true;
}

bool CheckFolderOwners(std::string& path, std::string& cause) {
    std::vector<std::string> candidates;
    const std::string suiHome = paths::Env("SUI_HOME");
    if (!suiHome.empty()) {
        candidates.push_back(paths::WithoutTrailingSlashes(suiHome));
    }
    const std::string config = FolderPathNoCreate(Folder::Config);
    if (!config.empty()) {
        candidates.push_back(config);
        candidates.push_back(config + "/registry");
    }
    if (const std::string data = FolderPathNoCreate(Folder::Data); !data.empty()) {
        candidates.push_back(data);
    }
    for (const std::string& each : candidates) {
        // The folders above it first: whoever may swap one of them swaps everything below.
        if (!paths::ParentsSafe(each, path, cause) || !paths::LeafLinkSafe(each, path, cause)) {
            return false;
        }
        if (!paths::OwnedByUser(each, cause)) {
            path = each;
            return false;
        }
    }
    return true;
}

DWORD GetFolder(Folder folder, std::string& path) {
    std::string candidate = FolderPathNoCreate(folder);
    if (candidate.empty() || candidate.front() != '/') {
        return kErrorPathNotFound;
    }
    const DWORD status = EnsureFolder(candidate);
    if (status == kErrorSuccess) {
        path = std::move(candidate);
    }
    return status;
}

std::string FolderPath(Folder folder) {
    std::string path;
    return GetFolder(folder, path) == kErrorSuccess ? path : std::string();
}

} // namespace platform
