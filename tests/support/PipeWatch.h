#pragma once
// A pipe in place of a file, watched: a writer thread waits on its writing end, which only opens
// once someone opens the reading end. Code that opens the pipe to read it (and would wait there
// for good were nobody writing) is thereby let through instead of hanging the test, and seen:
// OpenedByCode() tells whether the pipe was opened before the test itself let the writer go.

#include <atomic>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sui::test {

class PipeWatch {
public:
    explicit PipeWatch(std::string path) : m_path(std::move(path)) {
        m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
        // A second name of the pipe in a folder of its own: the code under test may move the pipe
        // aside and put a file in its place, and the writer is let go through this one.
        char folder[] = "/tmp/sui-pipe-watch-XXXXXX";
        if (m_made && ::mkdtemp(folder) != nullptr) {
            m_folder = folder;
            m_release = m_folder + "/pipe";
            m_made = ::link(m_path.c_str(), m_release.c_str()) == 0;
        }
        if (m_made) {
            m_writer = std::thread([this] {
                // Through the second name: the same pipe wherever the first name has gone.
                const int fd = ::open(m_release.c_str(), O_WRONLY | O_CLOEXEC);
                if (fd >= 0 && !m_releasing.load()) {
                    m_openedByCode = true;
                }
                if (fd >= 0) {
                    ::close(fd);
                }
            });
        }
    }
    ~PipeWatch() {
        Release();
        if (!m_release.empty()) {
            ::unlink(m_release.c_str());
        }
        if (!m_folder.empty()) {
            ::rmdir(m_folder.c_str());
        }
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool Made() const { return m_made; }
    // Lets the writer go (a reader of the test's own) and waits for it: true when the code under
    // test opened the pipe first.
    bool OpenedByCode() {
        Release();
        return m_openedByCode.load();
    }

private:
    void Release() {
        if (!m_writer.joinable()) {
            return;
        }
        m_releasing = true;
        // The writer's open waits until some reader opens the pipe: this one, if nobody else has.
        const int reader = ::open(m_release.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_writer.join();
        if (reader >= 0) {
            ::close(reader);
        }
    }

    std::string m_path;
    std::string m_folder;
    std::string m_release;
    bool m_made = false;
    std::atomic<bool> m_releasing{false};
    std::atomic<bool> m_openedByCode{false};
    std::thread m_writer;
};

} // namespace sui::test
