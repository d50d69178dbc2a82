#pragma once
// Builds big-endian ELF firmware images and application headers for the firmware tests.

#include "platform/base/Types.h"
#include "src/core/Crc32.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace firmware_images {

struct Section {
    std::string name;
    DWORD type = 12;
    DWORD flags = 1;
    DWORD address = 0;
    std::vector<BYTE> data;
    DWORD size = 0; // 0: the data's size
};

inline void PutBig32(BYTE* p, DWORD v) {
    p[0] = static_cast<BYTE>(v >> 24);
    p[1] = static_cast<BYTE>(v >> 16);
    p[2] = static_cast<BYTE>(v >> 8);
    p[3] = static_cast<BYTE>(v);
}

inline DWORD GetBig32(const BYTE* p) {
    return (DWORD{p[0]} << 24) | (DWORD{p[1]} << 16) | (DWORD{p[2]} << 8) | p[3];
}

inline void PutBig16(BYTE* p, WORD v) {
    p[0] = static_cast<BYTE>(v >> 8);
    p[1] = static_cast<BYTE>(v);
}

// A sound big-endian application header; `extension` adds the 68 extension bytes.
inline std::vector<BYTE> MakeHeader(DWORD type, DWORD loadOffset, DWORD size,
                                    bool extension = false) {
    std::vector<BYTE> h(extension ? 324 : 256, 0);
    PutBig32(&h[0], 0xF0A1F0A1u);
    PutBig32(&h[4], 0xF0A1F051u);
    PutBig32(&h[8], 240);
    PutBig32(&h[12], type);
    PutBig32(&h[16], loadOffset);
    PutBig32(&h[20], size);
    std::memcpy(&h[44], "image", 5);
    h[248] = extension ? 2 : 0;
    if (extension) {
        PutBig32(&h[256], 0x11223344u);
    }
    PutBig32(&h[252], Crc32Final(Crc32Update(Crc32Init(), h.data(), 240)));
    return h;
}

inline std::vector<BYTE> Pattern(std::size_t n, BYTE seed) {
    std::vector<BYTE> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<BYTE>(seed + i * 7 + i / 251);
    }
    return bytes;
}

// ELF32 big-endian: header, section bytes, name table, section headers (a null section 0 first
// when `nullSection`), as the usual tools lay them out.
inline std::vector<BYTE> MakeElf(const std::vector<Section>& sections, bool nullSection = true) {
    std::vector<BYTE> file(52, 0);
    std::vector<DWORD> offsets;
    for (const Section& s : sections) {
        offsets.push_back(static_cast<DWORD>(file.size()));
        file.insert(file.end(), s.data.begin(), s.data.end());
    }
    std::vector<BYTE> names{0};
    std::vector<DWORD> nameAt;
    for (const Section& s : sections) {
        nameAt.push_back(static_cast<DWORD>(names.size()));
        names.insert(names.end(), s.name.begin(), s.name.end());
        names.push_back(0);
    }
    const auto tableName = static_cast<DWORD>(names.size());
    const std::string shstrtab = ".shstrtab";
    names.insert(names.end(), shstrtab.begin(), shstrtab.end());
    names.push_back(0);
    const auto namesOffset = static_cast<DWORD>(file.size());
    file.insert(file.end(), names.begin(), names.end());
    const auto shoff = static_cast<DWORD>(file.size());
    const auto putHeader = [&file](const DWORD(&w)[10]) {
        const std::size_t at = file.size();
        file.resize(at + 40);
        for (int i = 0; i < 10; ++i) {
            PutBig32(&file[at + 4 * i], w[i]);
        }
    };
    if (nullSection) {
        putHeader({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        const DWORD size = s.size != 0 ? s.size : static_cast<DWORD>(s.data.size());
        putHeader({nameAt[i], s.type, s.flags, s.address, offsets[i], size, 0, 0, 4, 0});
    }
    putHeader({tableName, 3, 0, 0, namesOffset, static_cast<DWORD>(names.size()), 0, 0, 1, 0});
    const WORD count = static_cast<WORD>(sections.size() + 1 + (nullSection ? 1 : 0));
    const BYTE ident[16] = {0x7F, 'E', 'L', 'F', 1, 2, 1};
    std::memcpy(&file[0], ident, 16);
    PutBig16(&file[16], 2);
    PutBig16(&file[18], 20);
    PutBig32(&file[20], 1);
    PutBig32(&file[32], shoff);
    PutBig16(&file[40], 52);
    PutBig16(&file[46], 40);
    PutBig16(&file[48], count);
    PutBig16(&file[50], static_cast<WORD>(count - 1));
    return file;
}

inline void WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace firmware_images
