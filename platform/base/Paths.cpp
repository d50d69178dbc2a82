#include "platform/base/Paths.h"

#include "platform/base/Errors.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
    case ENOTDIR:
        return kErrorAlreadyExists;
    case ENOENT:
        return kErrorPathNotFound;
    default:
        return kErrorWriteFault;
    }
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

DWORD EnsureFolder(const std::string& path) {
    if (path.empty() || path.front() != '/') {
        return kErrorInvalidParameter;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? kErrorSuccess : kErrorAlreadyExists;
    }
    // Create each missing part from the top down.
    std::size_t pos = 1;
    for (;;) {
        pos = path.find('/', pos);
        const std::string part = path.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return paths::ErrnoToCode(errno);
        }
        if (pos == std::string::npos) {
            break;
        }
        ++pos;
    }
    if (stat(path.c_str(), &info) != 0) {
        return paths::ErrnoToCode(errno);
    }
    return S_ISDIR(info.st_mode) ? kErrorSuccess : kErrorAlreadyExists;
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
