#include "src/core/RotatingFileTraceSink.h"

#include "platform/base/Paths.h"

#include <cstdlib>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

RotatingFileTraceSink::RotatingFileTraceSink(fs::path folder, std::uint64_t maxBytes, int keepFiles)
    : m_folder(std::move(folder)), m_maxBytes(maxBytes > 0 ? maxBytes : kDefaultMaxBytes),
      m_keepFiles(keepFiles >= 0 ? keepFiles : 0) {
    std::lock_guard guard(m_lock);
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    OpenLocked();
}

RotatingFileTraceSink::~RotatingFileTraceSink() {
    std::lock_guard guard(m_lock);
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

bool RotatingFileTraceSink::IsOpen() const {
    std::lock_guard guard(m_lock);
    return m_file != nullptr;
}

void RotatingFileTraceSink::OpenLocked() {
    m_file = nullptr;
    // The operator's own file whatever his umask; never waited on when a pipe or a device stands
    // under the name (no reader would hold the program for good), and such a name is not written.
    const int fd = ::open(FilePath().c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            m_file = ::fdopen(fd, "a");
        }
        if (m_file == nullptr) {
            ::close(fd);
        }
    }
    m_size = 0;
    if (m_file != nullptr) {
        std::error_code ec;
        const auto size = fs::file_size(FilePath(), ec);
        m_size = ec ? 0 : size;
    }
}

void RotatingFileTraceSink::RotateLocked() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    std::error_code ec;
    const fs::path current = FilePath();
    if (m_keepFiles == 0) {
        fs::remove(current, ec);
    } else {
        auto numbered = [&](int n) {
            fs::path p = current;
            p += "." + std::to_string(n);
            return p;
        };
        fs::remove(numbered(m_keepFiles), ec);
        for (int n = m_keepFiles - 1; n >= 1; --n) {
            fs::rename(numbered(n), numbered(n + 1), ec);
        }
        fs::rename(current, numbered(1), ec);
    }
    OpenLocked();
}

void RotatingFileTraceSink::Write(const char* line) {
    if (line == nullptr) {
        return;
    }
    char clean[kTraceLineSize + 1];
    std::size_t n = 0;
    for (; line[n] != '\0' && n < kTraceLineSize - 1; ++n) {
        const unsigned char c = static_cast<unsigned char>(line[n]);
        clean[n] = (c < 0x20 && c != '\t') || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    clean[n++] = '\n';

    std::lock_guard guard(m_lock);
    if (m_file != nullptr && m_size > 0 && m_size + n > m_maxBytes) {
        RotateLocked();
    }
    if (m_file == nullptr) {
        return;
    }
    if (std::fwrite(clean, 1, n, m_file) == n) {
        m_size += n;
    }
    std::fflush(m_file);
}

bool TraceRequestedByEnvironment() {
    const char* value = std::getenv(kTraceEnvironmentVariable);
    if (value == nullptr) {
        return false;
    }
    for (const char* on : {"1", "on", "true", "yes"}) {
        if (strcasecmp(value, on) == 0) {
            return true;
        }
    }
    return false;
}

bool StartFileTrace(const fs::path& folder) {
    auto sink = std::make_shared<RotatingFileTraceSink>(folder);
    if (!sink->IsOpen()) {
        return false;
    }
    SetTraceSink(std::move(sink));
    return true;
}

bool StartTraceFromEnvironment() {
    if (!TraceRequestedByEnvironment()) {
        return false;
    }
    const std::string folder = platform::FolderPath(platform::Folder::Log);
    return !folder.empty() && StartFileTrace(folder);
}
