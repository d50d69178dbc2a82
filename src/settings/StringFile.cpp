/*
 * Splits a file into lines through one block buffer that is refilled as it runs out. Open resets
 * the position, ReadLine copies characters out of the buffer and calls Fill for more, and
 * GetNextLine wraps ReadLine for a std::string. The index, the valid length and the line count
 * carry over between calls, and a line count of 0 also means that the buffer holds nothing usable
 * yet.
 */
#include "src/settings/StringFile.h"

#include "platform/base/Errors.h"
#include "platform/base/SafeFile.h"
#include "platform/ui/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace string_file {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace string_file

CStringFile::CStringFile(int bufferSize)
    : m_nBufferSize(bufferSize > 0 ? bufferSize : 1),
      m_pBuffer(std::make_unique<char[]>(static_cast<std::size_t>(m_nBufferSize))),
      m_nValid(m_nBufferSize) {}

CStringFile::~CStringFile() {
    if (m_file) {
        std::fclose(m_file);
    }
}

BOOL CStringFile::Open(const char* path, DWORD* error) {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    bool notRegular = false;
    // Preset so that a null path, which never reaches the open call, is reported as file not
    // found.
    errno = ENOENT;
    if (path) {
        // Never waited on: a pipe nobody writes under a settings file's name would hold the
        // window for good.
        const int fd = platform::OpenRegularFile(path, notRegular);
        if (fd >= 0) {
            m_file = ::fdopen(fd, "rb");
            if (!m_file) {
                const int saved = errno;
                ::close(fd);
                // close may overwrite errno, and the error code below is chosen from it.
                errno = saved;
            }
        }
    }
    if (!m_file) {
        if (error) {
            *error = notRegular        ? platform::kErrorInvalidHandle
                     : errno == ENOENT ? platform::kErrorFileNotFound
                     : errno == EACCES ? platform::kErrorAccessDenied
                                       : platform::kErrorPathNotFound;
        }
        return FALSE;
    }
    // The zero line count makes the next ReadLine fill the buffer first; without it, index 0 below
    // a full m_nValid would pass for unread data.
    m_nIndex = 0;
    m_nLineCount = 0;
    m_nValid = m_nBufferSize;
    return TRUE;
}

long long CStringFile::Size() const {
    struct stat info {};
    return m_file && ::fstat(::fileno(m_file), &info) == 0 ? static_cast<long long>(info.st_size)
                                                           : 0;
}

bool CStringFile::Fill(bool& lastBlock) {
    const std::size_t got =
        m_file ? std::fread(m_pBuffer.get(), 1, static_cast<std::size_t>(m_nBufferSize), m_file)
               : 0;
    m_nValid = static_cast<int>(got);
    m_nIndex = 0;
    // A short read marks the last block, which lets ReadLine stop without another read.
    if (got < static_cast<std::size_t>(m_nBufferSize)) {
        lastBlock = true;
    }
    return got > 0;
}

int CStringFile::ReadLine(char* out, int length) {
    if (!out || length <= 0) {
        return 0;
    }
    out[0] = '\0';
    // A buffer without room for one character could never move on.
    if (length < 2) {
        return 0;
    }
    int taken = 0;
    bool lastBlock = false;
    auto finish = [&] {
        out[taken] = '\0';
        return ++m_nLineCount;
    };
    for (;;) {
        if (m_nLineCount == 0 || m_nIndex >= m_nValid) {
            if (!Fill(lastBlock)) {
                if (taken > 0) {
                    return finish();
                }
                m_nLineCount = 0;
                return 0;
            }
        }
        while (m_nIndex < m_nValid) {
            // Tested before the next character is taken, so that character stays in the buffer and
            // starts the next piece: with length 5, "abcdef" comes back as "abcd" and then "ef".
            if (taken >= length - 1) {
                const int count = finish();
                m_strWarning = "m_pBuffer overflow in line " + std::to_string(count) +
                               " (line length over " + std::to_string(length) + " chars)";
                MessageBox(nullptr, m_strWarning, "Warning !", MB_ICONEXCLAMATION | MB_OK);
                return count;
            }
            const char c = m_pBuffer[static_cast<std::size_t>(m_nIndex)];
            if (!string_file::IsLineEnd(c)) {
                out[taken++] = c;
                ++m_nIndex;
                continue;
            }
            if (m_nIndex + 1 < m_nValid &&
                string_file::IsLineEnd(m_pBuffer[static_cast<std::size_t>(m_nIndex + 1)])) {
                if (taken == 0) {
                    ++m_nLineCount; // an empty line
                }
                ++m_nIndex;
            }
            if (taken > 0) {
                return finish(); // the index stays on the line end: the next call skips it
            }
            ++m_nIndex;
        }
        if (lastBlock) {
            // The final line may lack a line end; its text is still returned, and the following
            // call reports the end.
            if (taken > 0) {
                return finish();
            }
            m_nLineCount = 0;
            return 0;
        }
    }
}

int CStringFile::GetNextLine(std::string& line) {
    std::vector<char> buffer(static_cast<std::size_t>(m_nBufferSize));
    const int count = ReadLine(buffer.data(), m_nBufferSize);
    line = buffer.data();
    return count;
}

// The line count must go back to 0 along with the file position, or ReadLine would serve the old
// block again from its start.
void CStringFile::Reset() {
    m_nIndex = 0;
    m_nLineCount = 0;
    if (m_file) {
        std::rewind(m_file);
    }
}

int CStringFile::Close() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_nIndex = 0;
    m_nLineCount = 0;
    return 0;
}
