// Feeds arbitrary bytes to the registry store as its file, then walks whatever was read.

#include "platform/base/Errors.h"
#include "platform/base/RegistryStore.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        char folder[] = "/tmp/sui-fuzz-registry-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            std::abort();
        }
        return std::string(folder) + "/registry";
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::RegistryStore store(path);
    Walk(store, platform::kRegCurrentUser, 0);
    Walk(store, platform::kRegLocalMachine, 0);
    return 0;
}
