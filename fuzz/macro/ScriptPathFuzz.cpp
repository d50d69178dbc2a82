// A (folder, name) pair as a script gives it to a sub-script or file statement: the name is
// resolved against the folder, then mapped into a data root. The result must lie inside the root
// or be refused.

#include "fuzz/support/FuzzTempDir.h"
#include "src/macro/Macro.h"
#include "src/variables/core/ScriptEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace script_path_fuzz {

const std::string& Root() {
    static const std::string root = [] {
        const std::string path = fuzz_temp_dir::TempDir::Of("sui-fuzz-script-path").File("root");
        std::filesystem::create_directories(path + "/sub");
        return std::filesystem::canonical(path).string();
    }();
    return root;
}

} // namespace script_path_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string folder = split == std::string::npos ? std::string() : input.substr(0, split);
    const std::string name = split == std::string::npos ? input : input.substr(split + 1);
    const std::string& root = script_path_fuzz::Root();
    for (const std::string& candidate : {name, CMacro::ResolveScriptPath(folder, name)}) {
        const auto mapped = MapIntoDataRoot(root, candidate);
        if (mapped && (mapped->compare(0, root.size() + 1, root + "/") != 0 ||
                       mapped->find("/../") != std::string::npos ||
                       mapped->find("/./") != std::string::npos)) {
            std::abort();
        }
    }
    return 0;
}
