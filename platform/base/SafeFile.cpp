#include "platform/base/SafeFile.h"

#include "platform/base/Utf8.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace safe_file {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::atomic<FolderSyncObserver> g_folderSyncObserver{nullptr};

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (const FolderSyncObserver observer = g_folderSyncObserver.load(); observer && synced) {
            observer(folder);
        }
    }
}

std::string TemporaryName(const std::string& name, long nameMax) {
    static constexpr const char kSuffix[] = ".tmp-XXXXXX";
    const std::size_t room = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
    const std::size_t fixed = 1 + sizeof kSuffix - 1;
    std::string stem = name;
    if (fixed + stem.size() > room) {
        // A long name keeps its start, so the leftover of a crash still tells whose it was; a
        // character of several bytes is never cut in two.
        stem = std::string(TruncateUtf8(stem, room > fixed ? room - fixed : 0));
    }
    return "." + stem + kSuffix;
}

// A write to a pipe whose reader has gone answers EPIPE, and the system raises the broken-pipe
// signal with it, which would end the whole program over one lost file. The signal is held back
// for the writing thread while the bytes go, and one raised by these writes is taken away
// again, so the failure is told like any other.
class BrokenPipeHold {
public:
    BrokenPipeHold() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        m_wasPending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        m_held = ::pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous) == 0;
    }
    ~BrokenPipeHold() {
        if (!m_held) {
            return;
        }
        const int saved = errno;
        if (m_broken && !m_wasPending) {
            const timespec none{};
            while (::sigtimedwait(&m_pipe, nullptr, &none) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
        errno = saved;
    }
    BrokenPipeHold(const BrokenPipeHold&) = delete;
    BrokenPipeHold& operator=(const BrokenPipeHold&) = delete;
    void Broken() { m_broken = true; }

private:
    sigset_t m_pipe{};
    sigset_t m_previous{};
    bool m_wasPending = false;
    bool m_held = false;
    bool m_broken = false;
};

} // namespace safe_file

FileWriteResult FileWriteFailure(int error) {
    FileWriteResult result;
    result.ok = false;
    result.error = error != 0 ? error : EIO;
    result.reason = std::strerror(result.error);
    return result;
}

SafeFileWriter::SafeFileWriter(std::string path, int mode)
    : m_path(std::move(path)), m_target(m_path) {
    if (m_path.empty() || m_path.back() == '/') {
        Fail(EINVAL);
        return;
    }
    // Renaming over a symbolic link would put a plain file in its place: the file it points to is
    // the one replaced.
    struct stat link {};
    if (::lstat(m_path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(m_path.c_str(), nullptr)) {
            m_target = resolved;
            std::free(resolved);
        }
    }
    struct stat standing {};
    if (::stat(m_target.c_str(), &standing) == 0) {
        if (!S_ISREG(standing.st_mode) && OpenInPlace(standing)) {
            return;
        }
        // A file the user may not write is not replaced behind its back either, nor one that
        // carries no write permission at all: it was made read-only on purpose, even for an
        // account the system lets write anything.
        if ((standing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            Fail(EACCES);
            return;
        }
        if (::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
            Fail(errno);
            return;
        }
    }
    const std::size_t slash = m_target.rfind('/');
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    const std::string folder =
        slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    // A hidden name in the same folder, so the rename never crosses a file system; shortened
    // where the name and the suffix together pass what the file system takes.
    const long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    m_tempPath = folder + safe_file::TemporaryName(name, nameMax);
    m_fd = ::mkostemp(m_tempPath.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        m_tempPath.clear();
        Fail(error);
        return;
    }
    if (mode < 0) {
        // A replaced file keeps its permissions but never a set-id or sticky bit; a new one is
        // the operator's alone whatever his umask: his scripts, reports and settings are nobody
        // else's to read.
        struct stat existing {};
        mode = ::stat(m_target.c_str(), &existing) == 0 ? static_cast<int>(existing.st_mode & 0777)
                                                        : 0600;
    }
    if (::fchmod(m_fd, static_cast<mode_t>(mode)) != 0) {
        Fail(errno);
    }
}

bool SafeFileWriter::OpenInPlace(const struct stat& existing) {
    // A device, a pipe or a socket is no file to replace: a file renamed over it would take its
    // place for every later user of the name. It is written where it stands, or refused.
    if (S_ISDIR(existing.st_mode)) {
        Fail(EISDIR);
        return true;
    }
    // Non-blocking so that a pipe nobody reads is refused rather than waited on for ever.
    m_fd = ::open(m_target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        Fail(errno);
        return true;
    }
    // The name may have become a plain file since it was looked at: that one is replaced whole
    // as any plain file is, never written over in place.
    struct stat opened {};
    if (::fstat(m_fd, &opened) != 0 || S_ISREG(opened.st_mode)) {
        const int error = S_ISREG(opened.st_mode) ? 0 : errno;
        ::close(m_fd);
        m_fd = -1;
        if (error != 0) {
            Fail(error);
            return true;
        }
        return false;
    }
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail(errno);
    }
    m_inPlace = true;
    return true;
}

SafeFileWriter::~SafeFileWriter() {
    if (!m_done) {
        Discard();
    }
}

void SafeFileWriter::Fail(int error) {
    if (m_error == 0) {
        m_error = error != 0 ? error : EIO;
    }
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (m_error != 0 || m_done || m_fd < 0) {
        return false;
    }
    std::optional<safe_file::BrokenPipeHold> hold;
    if (m_inPlace) {
        hold.emplace();
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EPIPE && hold) {
                hold->Broken();
            }
            Fail(errno);
            return false;
        }
        if (written == 0) {
            Fail(EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

FileWriteResult SafeFileWriter::Sync() {
    if (m_done) {
        return FileWriteFailure(m_error != 0 ? m_error : EINVAL);
    }
    if (m_error == 0 && !m_inPlace && ::fsync(m_fd) != 0) {
        Fail(errno);
    }
    if (m_error != 0) {
        return FileWriteFailure(m_error);
    }
    FileWriteResult result;
    result.ok = true;
    return result;
}

FileWriteResult SafeFileWriter::Commit() {
    if (m_done) {
        return FileWriteFailure(m_error != 0 ? m_error : EINVAL);
    }
    // A pipe, a socket or a character device has nothing to sync (EINVAL): its bytes are gone.
    if (m_error == 0 && ::fsync(m_fd) != 0 && !(m_inPlace && (errno == EINVAL || errno == EROFS))) {
        Fail(errno);
    }
    if (m_fd >= 0) {
        if (::close(m_fd) != 0) {
            Fail(errno);
        }
        m_fd = -1;
    }
    if (m_error == 0 && !m_inPlace && ::rename(m_tempPath.c_str(), m_target.c_str()) != 0) {
        Fail(errno);
    }
    if (m_error != 0) {
        Discard();
        return FileWriteFailure(m_error);
    }
    m_done = true;
    if (!m_inPlace) {
        safe_file::SyncFolder(safe_file::FolderOf(m_target));
    }
    FileWriteResult result;
    result.ok = true;
    return result;
}

void SafeFileWriter::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty() && !m_done) {
        ::unlink(m_tempPath.c_str());
    }
    m_done = true;
}

void SetFolderSyncObserver(FolderSyncObserver observer) {
    safe_file::g_folderSyncObserver.store(observer);
}

FileWriteResult RenameDurably(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileWriteFailure(errno);
    }
    safe_file::SyncFolder(safe_file::FolderOf(to));
    FileWriteResult result;
    result.ok = true;
    return result;
}

FileWriteResult WriteFileSafely(const std::string& path, std::string_view contents) {
    SafeFileWriter writer(path);
    writer.Write(contents);
    return writer.Commit();
}

FileWriteResult AppendFileSafely(const std::string& path, std::string_view contents, int newMode,
                                 bool followLinks) {
    // Non-blocking so that a pipe nobody reads is refused rather than waited on; a plain file is
    // written the same either way.
    const int flags =
        O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno != ENOENT) {
            return FileWriteFailure(errno);
        }
        if (!followLinks) {
            struct stat link {};
            if (::lstat(path.c_str(), &link) == 0) {
                // A link pointing nowhere.
                return FileWriteFailure(ELOOP);
            }
        }
        SafeFileWriter writer(path, newMode);
        writer.Write(contents);
        return writer.Commit();
    }
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        // A pipe or a device takes the bytes where it stands; the writes wait for its reader.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            error = errno;
        }
    }
    std::optional<safe_file::BrokenPipeHold> hold;
    if (error == 0 && !S_ISREG(info.st_mode)) {
        hold.emplace();
    }
    while (error == 0 && !contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            if (error == EPIPE && hold) {
                hold->Broken();
            }
            break;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    if (error == 0 && ::fsync(fd) != 0 && (S_ISREG(info.st_mode) || errno != EINVAL)) {
        error = errno;
    }
    if (error != 0 && S_ISREG(info.st_mode)) {
        // Whatever part of the new bytes got in is cut off: the file holds its old bytes only.
        if (::ftruncate(fd, info.st_size) == 0) {
            ::fsync(fd);
        }
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return FileWriteFailure(error);
    }
    FileWriteResult result;
    result.ok = true;
    return result;
}

int OpenRegularFile(const std::string& path, bool& notRegular) {
    notRegular = false;
    // Looked at first, so that a device is never opened (an open may act on it); then opened
    // without waiting and looked at again, for a name that changed in between.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return -1;
    }
    if (!S_ISREG(named.st_mode)) {
        notRegular = true;
        errno = S_ISDIR(named.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const int error = errno;
        notRegular = opened.st_mode != 0 && !S_ISREG(opened.st_mode);
        ::close(fd);
        errno = notRegular ? EINVAL : error;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::vector<WriteLeftover> FindWriteLeftovers(const std::string& folder, std::time_t before) {
    std::vector<WriteLeftover> found;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return found;
    }
    static constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kRandom = 6;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        // "." + name + ".tmp-" + six characters, the name not empty.
        if (name.size() < 1 + 1 + kMark.size() + kRandom || name[0] != '.' ||
            name.substr(name.size() - kRandom - kMark.size(), kMark.size()) != kMark) {
            continue;
        }
        const std::string path = folder + "/" + std::string(name);
        struct stat info {};
        // Only plain files of this user's: never a link followed, nor another's file removed.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || info.st_mtime >= before) {
            continue;
        }
        WriteLeftover leftover;
        leftover.path = path;
        leftover.realPath =
            folder + "/" + std::string(name.substr(1, name.size() - 1 - kMark.size() - kRandom));
        leftover.size = static_cast<long long>(info.st_size);
        found.push_back(std::move(leftover));
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end(),
              [](const WriteLeftover& a, const WriteLeftover& b) { return a.path < b.path; });
    return found;
}

std::string SaveFailedText(std::string_view what, const FileWriteResult& result) {
    std::string text(what);
    text += " could not be saved";
    if (!result.reason.empty()) {
        text += ": ";
        text += result.reason;
    }
    return text;
}

} // namespace platform
