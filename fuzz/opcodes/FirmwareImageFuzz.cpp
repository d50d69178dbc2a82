// Loads arbitrary bytes as a firmware image file, then builds and validates an application header
// over every kept section that can hold one: nothing may be read or allocated beyond the file.

#include "fuzz/support/FuzzTempDir.h"
#include "src/opcodes/firmware/AppImageHeader.h"
#include "src/opcodes/firmware/ElfImageReader.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz_temp_dir::TempDir& dir = fuzz_temp_dir::TempDir::Of("sui-fuzz-firmware");
    static const std::string path = dir.File("image.out");
    const fuzz_temp_dir::Sweep sweep(dir);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ElfImageReader reader(path, 1);
    reader.Load(size > 0 && (data[0] & 1) != 0 ? 1 : 0);
    for (ElfSection& section : reader.Sections()) {
        if (AppImageHeader::Fits(section.data.data(), section.data.size())) {
            AppImageHeader header(section.data.data(), 0);
            if (header.Validate()) {
                header.SetAppType(header.GetAppType());
            }
        }
    }
    // The same bytes as a bare header.
    std::vector<BYTE> bytes(data, data + size);
    if (AppImageHeader::Fits(bytes.data(), bytes.size())) {
        AppImageHeader header(bytes.data(), size % 2 == 0 ? AppImageHeader::kHostOrder : 0);
        header.Validate();
        header.GetErrorText();
        header.SetText1("fuzz");
    }
    return 0;
}
