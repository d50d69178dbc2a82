// Feeds arbitrary bytes to the registry store as its file, then walks whatever was read. A
// damaged file is moved aside by the store; the harness empties its folder after each input, so
// no kept copy piles up (the store would otherwise look for a free name past all of them).

#include "fuzz/support/FuzzTempDir.h"
#include "platform/base/Errors.h"
#include "platform/base/RegistryStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace registry_file_fuzz {

void Walk(platform::RegistryStore& store, platform::RegKey key, int depth) {
    if (depth > 64) {
        return;
    }
    std::vector<std::string> names;
    store.ValueNames(key, names);
    for (const std::string& name : names) {
        char data[64];
        DWORD size = sizeof data;
        DWORD type = 0;
        store.QueryValue(key, name, &type, data, &size);
    }
    store.SubKeyNames(key, names);
    for (const std::string& name : names) {
        platform::RegKey child = platform::kRegNoKey;
        if (store.OpenKey(key, name, platform::kRegRead, &child) == platform::kErrorSuccess) {
            Walk(store, child, depth + 1);
            store.CloseKey(child);
        }
    }
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::abort();
    }
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) {
            std::abort();
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    ::close(fd);
}

} // namespace registry_file_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fuzz = registry_file_fuzz;
    static const fuzz_temp_dir::TempDir& dir = []() -> const fuzz_temp_dir::TempDir& {
        // A damaged file is the usual case here: telling each one on standard error would cost
        // more than reading it.
        platform::SetRegistryProblemSink([](const std::string&) {});
        return fuzz_temp_dir::TempDir::Of("sui-fuzz-registry");
    }();
    static const std::string path = dir.File("registry");
    const fuzz_temp_dir::Sweep sweep(dir);
    fuzz::WriteFile(path, data, size);
    platform::RegistryStore store(path);
    fuzz::Walk(store, platform::kRegCurrentUser, 0);
    fuzz::Walk(store, platform::kRegLocalMachine, 0);
    return 0;
}
