// Arbitrary bytes as an installation package: the header, every entry and the CRC check are read
// as the install dialog and the extraction read them. The engine must answer, never read or
// allocate beyond what the bytes can hold; nothing is extracted (no root is given).

#include "fuzz/support/FuzzTempDir.h"
#include "src/system/pack/Pack.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz_temp_dir::TempDir& dir = fuzz_temp_dir::TempDir::Of("sui-fuzz-pack");
    static const std::string path = dir.File("input.pkg");
    const fuzz_temp_dir::Sweep sweep(dir);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        return 0;
    }
    system_pack::Pack pack;
    if (pack.Open(path, size > 0 && (data[0] & 1) ? "ALL" : "BASE", 2) != 0) {
        return 0;
    }
    std::string name;
    DWORD count = 0;
    if (pack.GetHeader(nullptr, nullptr, nullptr, nullptr, &name, nullptr, nullptr, &count) == 0) {
        for (DWORD i = 0; i < count && pack.ReadEntry() == 0; ++i) {
        }
    }
    pack.VerifyCrc();
    pack.ExtractAll();
    pack.Close();
    return 0;
}
