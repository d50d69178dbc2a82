#pragma once
// A harness's own temporary folder: made once per process under $TMPDIR (else /tmp), emptied by
// the harness after each input so that what one input made never reaches the next (nor piles
// up), and removed with everything in it when the process ends.

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_temp_dir {

class TempDir {
public:
    // `tag` names the folder: "<tmp>/<tag>-XXXXXX".
    static TempDir& Of(const char* tag) {
        static TempDir dir(tag);
        return dir;
    }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Removes everything in the folder, the folder itself staying. (Plain directory calls: this
    // runs once per input.)
    void Clear() const {
        DIR* folder = ::opendir(m_path.c_str());
        if (folder == nullptr) {
            return;
        }
        const int fd = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder)) {
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
                continue;
            }
            if (::unlinkat(fd, name, 0) != 0) {
                std::error_code error;
                std::filesystem::remove_all(File(name), error); // a folder
            }
        }
        ::closedir(folder);
    }

private:
    explicit TempDir(const char* tag) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + tag + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    // At the process's end (libFuzzer ends a timed run with exit()).
    ~TempDir() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string m_path;
};

// Empties the folder when the input's run ends, on every way out of it.
class Sweep {
public:
    explicit Sweep(const TempDir& dir) : m_dir(dir) {}
    ~Sweep() { m_dir.Clear(); }
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;

private:
    const TempDir& m_dir;
};

} // namespace fuzz_temp_dir
