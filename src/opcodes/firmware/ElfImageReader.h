#pragma once
// Reads 32-bit big-endian ELF firmware images: checks the file, loads the sections that belong in
// flash, and can write them back as a flat image or as a minimal ELF file. The file is untrusted:
// every offset and size is checked against the file's length before anything is read or
// allocated.

#include "platform/base/Types.h"

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

struct Elf32Header {
    BYTE ident[16];
    WORD e_type;
    WORD e_machine;
    DWORD e_version;
    DWORD e_entry;
    DWORD e_phoff;
    DWORD e_shoff;
    DWORD e_flags;
    WORD e_ehsize;
    WORD e_phentsize;
    WORD e_phnum;
    WORD e_shentsize;
    WORD e_shnum;
    WORD e_shstrndx;
};
static_assert(sizeof(Elf32Header) == 52);

struct Elf32ProgramHeader {
    DWORD p_type;
    DWORD p_offset;
    DWORD p_vaddr;
    DWORD p_paddr;
    DWORD p_filesz;
    DWORD p_memsz;
    DWORD p_flags;
    DWORD p_align;
};
static_assert(sizeof(Elf32ProgramHeader) == 32);

struct Elf32SectionHeader {
    DWORD sh_name;
    DWORD sh_type;
    DWORD sh_flags;
    DWORD sh_addr;
    DWORD sh_offset;
    DWORD sh_size;
    DWORD sh_link;
    DWORD sh_info;
    DWORD sh_addralign;
    DWORD sh_entsize;
};
static_assert(sizeof(Elf32SectionHeader) == 40);

// Each turns every multi-byte field between big-endian and host order (both ways).
void ConvertElfHeader(Elf32Header& header);
void ConvertElfProgramHeader(Elf32ProgramHeader& header);
void ConvertElfSectionHeader(Elf32SectionHeader& header);

struct ElfSection {
    DWORD position = 0; // 1-based, in the reader's list
    DWORD size = 0;
    DWORD address = 0;
    DWORD fileOffset = 0;
    std::vector<BYTE> data;
    std::string name;
};

class ElfImageReader {
public:
    static constexpr DWORD kProgBits = 1;
    static constexpr DWORD kStringTable = 3;
    static constexpr DWORD kNoBits = 8;
    static constexpr DWORD kFlashSection = 12;

    // Opens the file (never creates one), read-only when `readOnly` is nonzero.
    ElfImageReader(const std::string& path, int readOnly);
    ElfImageReader(const ElfImageReader&) = delete;
    ElfImageReader& operator=(const ElfImageReader&) = delete;

    bool IsOpen() const { return m_opened; }
    // 0 loaded; 1 not opened, not ELF, malformed or truncated. Sections kept before a failure
    // stay in the list.
    int Load(int allSections);
    // The next 52 bytes, converted; false when the file has fewer.
    bool ReadHeader(Elf32Header* header);
    // Writes the section's bytes back at its file offset (a reader opened for writing).
    bool WriteSection(const ElfSection& section);
    // A flat image: per section its size and address (little-endian words) and its bytes.
    int WriteRawImage(const std::string& path, std::ostream& out);
    int WriteRawImage(const std::string& path);
    // A minimal ELF file of the sections; 1 written, 0 when the file cannot be created or a
    // write fails.
    int WriteElfImage(const std::string& path, std::ostream& out);
    int WriteElfImage(const std::string& path);

    static void DumpHeader(const Elf32Header& header, std::ostream& out);
    static void DumpProgramHeader(const Elf32ProgramHeader& header, std::ostream& out);
    static void DumpSectionHeader(const Elf32SectionHeader& header, std::ostream& out);

    const std::vector<ElfSection>& Sections() const { return m_sections; }
    std::vector<ElfSection>& Sections() { return m_sections; }
    DWORD SectionCount() const { return static_cast<DWORD>(m_sections.size()); }

private:
    bool ReadAt(std::uint64_t offset, void* dest, std::uint64_t size);

    std::vector<ElfSection> m_sections;
    bool m_opened = false;
    std::vector<BYTE> m_names;
    std::fstream m_file;
    std::uint64_t m_length = 0;
};
