#include "platform/base/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace safe_file

FileWriteResult FileWriteFailure(int error) {
    FileWriteResult result;
    result.ok = false;
    result.error = error != 0 ? error : EIO;
    result.reason = std::strerror(result.error);
    return result;
}

SafeFileWriter::SafeFileWriter(std::string path, int mode) : m_path(std::move(path)) {
    if (m_path.empty() || m_path.back() == '/') {
        Fail(EINVAL);
        return;
    }
    const std::size_t slash = m_path.rfind('/');
    const std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    const std::string folder =
        slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1);
    // A hidden name in the same folder, so the rename never crosses a file system.
    m_tempPath = folder + "." + name + ".tmp-XXXXXX";
    m_fd = ::mkostemp(m_tempPath.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        m_tempPath.clear();
        Fail(error);
        return;
    }
    if (mode < 0) {
        struct stat existing {};
        mode = ::stat(m_path.c_str(), &existing) == 0 ? static_cast<int>(existing.st_mode & 07777)
                                                      : 0644;
    }
    if (::fchmod(m_fd, static_cast<mode_t>(mode)) != 0) {
        Fail(errno);
    }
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
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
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

FileWriteResult SafeFileWriter::Commit() {
    if (m_done) {
        return FileWriteFailure(m_error != 0 ? m_error : EINVAL);
    }
    if (m_error == 0 && ::fsync(m_fd) != 0) {
        Fail(errno);
    }
    if (m_fd >= 0) {
        if (::close(m_fd) != 0) {
            Fail(errno);
        }
        m_fd = -1;
    }
    if (m_error == 0 && ::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        Fail(errno);
    }
    if (m_error != 0) {
        Discard();
        return FileWriteFailure(m_error);
    }
    m_done = true;
    safe_file::SyncFolder(safe_file::FolderOf(m_path));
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

FileWriteResult WriteFileSafely(const std::string& path, std::string_view contents) {
    SafeFileWriter writer(path);
    writer.Write(contents);
    return writer.Commit();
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
