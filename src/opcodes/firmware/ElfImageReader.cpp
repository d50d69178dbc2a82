#include "src/opcodes/firmware/ElfImageReader.h"

#include "platform/base/SafeFile.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string_view>

namespace elf_image_reader {

constexpr std::uint64_t kHeaderSize = 52;
constexpr std::uint64_t kSectionHeaderSize = 40;
constexpr char kNameTableName[] = ".shstrtab";

void Swap(WORD& value) {
    value = static_cast<WORD>((value >> 8) | (value << 8));
}

void Swap(DWORD& value) {
    value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

void Hex(std::ostream& out, const char* label, DWORD value, int digits) {
    out << label << std::hex << std::uppercase << std::setw(digits) << std::setfill('0') << value
        << std::dec << "h\n";
}

void PutBig32(std::vector<BYTE>& out, DWORD value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<BYTE>(value >> shift));
    }
}

void PutBig16(std::vector<BYTE>& out, WORD value) {
    out.push_back(static_cast<BYTE>(value >> 8));
    out.push_back(static_cast<BYTE>(value));
}

} // namespace elf_image_reader

void ConvertElfHeader(Elf32Header& h) {
    using elf_image_reader::Swap;
    Swap(h.e_type);
    Swap(h.e_machine);
    Swap(h.e_version);
    Swap(h.e_entry);
    Swap(h.e_phoff);
    Swap(h.e_shoff);
    Swap(h.e_flags);
    Swap(h.e_ehsize);
    Swap(h.e_phentsize);
    Swap(h.e_phnum);
    Swap(h.e_shentsize);
    Swap(h.e_shnum);
    Swap(h.e_shstrndx);
}

void ConvertElfProgramHeader(Elf32ProgramHeader& h) {
    using elf_image_reader::Swap;
    for (DWORD* word : {&h.p_type, &h.p_offset, &h.p_vaddr, &h.p_paddr, &h.p_filesz, &h.p_memsz,
                        &h.p_flags, &h.p_align}) {
        Swap(*word);
    }
}

void ConvertElfSectionHeader(Elf32SectionHeader& h) {
    using elf_image_reader::Swap;
    for (DWORD* word : {&h.sh_name, &h.sh_type, &h.sh_flags, &h.sh_addr, &h.sh_offset, &h.sh_size,
                        &h.sh_link, &h.sh_info, &h.sh_addralign, &h.sh_entsize}) {
        Swap(*word);
    }
}

ElfImageReader::ElfImageReader(const std::string& path, int readOnly) {
    const auto mode = readOnly != 0 ? std::ios::in | std::ios::binary
                                    : std::ios::in | std::ios::out | std::ios::binary;
    m_file.open(path, mode);
    m_opened = m_file.is_open() && !m_file.fail() && !m_file.bad();
    if (m_opened) {
        m_file.seekg(0, std::ios::end);
        const auto end = m_file.tellg();
        m_length = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        m_file.seekg(0, std::ios::beg);
    }
}

bool ElfImageReader::ReadAt(std::uint64_t offset, void* dest, std::uint64_t size) {
    if (offset > m_length || size > m_length - offset) {
        return false;
    }
    m_file.clear();
    m_file.seekg(static_cast<std::streamoff>(offset));
    m_file.read(static_cast<char*>(dest), static_cast<std::streamsize>(size));
    return static_cast<std::uint64_t>(m_file.gcount()) == size;
}

bool ElfImageReader::ReadHeader(Elf32Header* header) {
    Elf32Header read{};
    m_file.read(reinterpret_cast<char*>(&read), sizeof read);
    if (m_file.gcount() != static_cast<std::streamsize>(sizeof read)) {
        return false;
    }
    ConvertElfHeader(read);
    *header = read;
    return true;
}

int ElfImageReader::Load(int allSections) {
    using namespace elf_image_reader;
    if (!m_opened) {
        return 1;
    }
    Elf32Header header{};
    m_file.clear();
    m_file.seekg(0);
    if (m_length < kHeaderSize || !ReadHeader(&header)) {
        return 1;
    }
    if (header.ident[1] != 'E' || header.ident[2] != 'L' || header.ident[3] != 'F') {
        return 1;
    }
    // Section headers shorter than the standard's, or a name table outside the list, cannot be
    // read safely.
    if (header.e_shentsize < kSectionHeaderSize || header.e_shstrndx >= header.e_shnum) {
        return 1;
    }
    const auto headerAt = [&](DWORD index) {
        return std::uint64_t{header.e_shoff} + std::uint64_t{index} * header.e_shentsize;
    };
    Elf32SectionHeader names{};
    if (!ReadAt(headerAt(header.e_shstrndx), &names, sizeof names)) {
        return 1;
    }
    ConvertElfSectionHeader(names);
    if (std::uint64_t{names.sh_offset} + names.sh_size > m_length) {
        return 1;
    }
    m_names.assign(names.sh_size, 0);
    if (!ReadAt(names.sh_offset, m_names.data(), names.sh_size)) {
        return 1;
    }
    for (DWORD i = 0; i < header.e_shnum; ++i) {
        Elf32SectionHeader section{};
        if (!ReadAt(headerAt(i), &section, sizeof section)) {
            return 1;
        }
        ConvertElfSectionHeader(section);
        const bool flash = (section.sh_type == kProgBits || section.sh_type == kFlashSection) &&
                           section.sh_flags != 0;
        if (section.sh_size == 0 || !(flash || allSections != 0)) {
            continue;
        }
        if (std::uint64_t{section.sh_offset} + section.sh_size > m_length) {
            return 1;
        }
        ElfSection kept;
        kept.position = SectionCount() + 1;
        kept.size = section.sh_size;
        kept.address = section.sh_addr;
        kept.fileOffset = section.sh_offset;
        if (section.sh_name < m_names.size()) {
            const char* start = reinterpret_cast<const char*>(m_names.data()) + section.sh_name;
            kept.name.assign(start, strnlen(start, m_names.size() - section.sh_name));
        }
        kept.data.resize(section.sh_size);
        if (!ReadAt(section.sh_offset, kept.data.data(), section.sh_size)) {
            return 1;
        }
        m_sections.push_back(std::move(kept));
    }
    return 0;
}

bool ElfImageReader::WriteSection(const ElfSection& section) {
    if (!m_opened) {
        return false;
    }
    m_file.clear();
    m_file.seekp(section.fileOffset);
    m_file.write(reinterpret_cast<const char*>(section.data.data()),
                 static_cast<std::streamsize>(section.data.size()));
    m_file.flush();
    return !m_file.fail();
}

int ElfImageReader::WriteRawImage(const std::string& path, std::ostream& out) {
    platform::SafeFileWriter file(path);
    if (file.Failed()) {
        return 0;
    }
    out << "Writing output file: " << path << "\n";
    for (const ElfSection& section : m_sections) {
        const DWORD words[2] = {section.size, section.address};
        // Host order, as the flat image format has always been written.
        file.Write(std::string_view(reinterpret_cast<const char*>(words), sizeof words));
        file.Write(std::string_view(reinterpret_cast<const char*>(section.data.data()),
                                    section.data.size()));
    }
    return file.Commit() ? 1 : 0;
}

int ElfImageReader::WriteRawImage(const std::string& path) {
    return WriteRawImage(path, std::cout);
}

int ElfImageReader::WriteElfImage(const std::string& path, std::ostream& out) {
    using namespace elf_image_reader;
    platform::SafeFileWriter file(path);
    if (file.Failed()) {
        return 0;
    }
    out << "Writing ELF output file: " << path << "\n";
    std::vector<BYTE> bytes(kHeaderSize, 0);
    std::uint64_t total = 0;
    for (const ElfSection& section : m_sections) {
        bytes.insert(bytes.end(), section.data.begin(), section.data.end());
        total += section.data.size();
    }
    std::vector<BYTE> table{0};
    std::vector<DWORD> nameOffsets;
    for (const ElfSection& section : m_sections) {
        nameOffsets.push_back(static_cast<DWORD>(table.size()));
        table.insert(table.end(), section.name.begin(), section.name.end());
        table.push_back(0);
    }
    const auto tableName = static_cast<DWORD>(table.size());
    table.insert(table.end(), kNameTableName, kNameTableName + sizeof kNameTableName);
    bytes.insert(bytes.end(), table.begin(), table.end());
    const auto put = [&bytes](DWORD name, DWORD type, DWORD address, DWORD size) {
        for (DWORD word : {name, type, DWORD{1}, address, static_cast<DWORD>(kHeaderSize) + address,
                           size, DWORD{0}, DWORD{0}, DWORD{1}, DWORD{0}}) {
            PutBig32(bytes, word);
        }
    };
    DWORD running = 0;
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        put(nameOffsets[i], kFlashSection, running, m_sections[i].size);
        running += m_sections[i].size;
    }
    put(tableName, kStringTable, static_cast<DWORD>(total), static_cast<DWORD>(table.size()));

    std::vector<BYTE> head = {0x7F, 'E', 'L', 'F', 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutBig16(head, 2);
    PutBig16(head, 20);
    PutBig32(head, 1);
    PutBig32(head, 0);
    PutBig32(head, 0);
    PutBig32(head, static_cast<DWORD>(kHeaderSize + total + table.size()));
    PutBig32(head, 0x80000000u);
    PutBig16(head, static_cast<WORD>(kHeaderSize));
    PutBig16(head, 0);
    PutBig16(head, 0);
    PutBig16(head, static_cast<WORD>(kSectionHeaderSize));
    PutBig16(head, static_cast<WORD>(m_sections.size() + 1));
    PutBig16(head, static_cast<WORD>(m_sections.size()));
    std::copy(head.begin(), head.end(), bytes.begin());

    file.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return file.Commit() ? 1 : 0;
}

int ElfImageReader::WriteElfImage(const std::string& path) {
    return WriteElfImage(path, std::cout);
}

void ElfImageReader::DumpHeader(const Elf32Header& h, std::ostream& out) {
    using elf_image_reader::Hex;
    out << "Header " << std::string(reinterpret_cast<const char*>(h.ident), sizeof h.ident) << "\n";
    Hex(out, "ELF class     : ", h.ident[4], 2);
    out << "ELF encoding  : " << std::hex << std::uppercase << std::setw(2) << std::setfill('0')
        << int{h.ident[5]} << std::dec << "h";
    out << (h.ident[5] == 1 ? " little-endian" : h.ident[5] == 2 ? " big-endian" : "") << "\n";
    Hex(out, "ELF version   : ", h.ident[6], 2);
    out << "ELF type      : " << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
        << h.e_type << std::dec << "h";
    out << (h.e_type == 1 ? " relocatable" : h.e_type == 2 ? " executable" : "") << "\n";
    Hex(out, "ELF machine   : ", h.e_machine, 4);
    Hex(out, "ELF entry     : ", h.e_entry, 8);
    Hex(out, "ELF phoff     : ", h.e_phoff, 8);
    Hex(out, "ELF shoff     : ", h.e_shoff, 8);
    Hex(out, "ELF flags     : ", h.e_flags, 8);
    Hex(out, "ELF ehsize    : ", h.e_ehsize, 4);
    Hex(out, "ELF phentsize : ", h.e_phentsize, 4);
    Hex(out, "ELF phnum     : ", h.e_phnum, 4);
    Hex(out, "ELF shentsize : ", h.e_shentsize, 4);
    Hex(out, "ELF shnum     : ", h.e_shnum, 4);
    Hex(out, "ELF shstrndx  : ", h.e_shstrndx, 4);
}

void ElfImageReader::DumpProgramHeader(const Elf32ProgramHeader& h, std::ostream& out) {
    using elf_image_reader::Hex;
    Hex(out, "Program type     : ", h.p_type, 8);
    Hex(out, "Program offset   : ", h.p_offset, 8);
    Hex(out, "Program vaddr    : ", h.p_vaddr, 8);
    Hex(out, "Program paddr    : ", h.p_paddr, 8);
    Hex(out, "Program filesz   : ", h.p_filesz, 8);
    Hex(out, "Program memsz    : ", h.p_memsz, 8);
    Hex(out, "Program flags    : ", h.p_flags, 8);
    Hex(out, "Program align    : ", h.p_align, 8);
}

void ElfImageReader::DumpSectionHeader(const Elf32SectionHeader& h, std::ostream& out) {
    using elf_image_reader::Hex;
    Hex(out, "Section name      : ", h.sh_name, 8);
    Hex(out, "Section type      : ", h.sh_type, 8);
    Hex(out, "Section flags     : ", h.sh_flags, 8);
    Hex(out, "Section addr      : ", h.sh_addr, 8);
    Hex(out, "Section offset    : ", h.sh_offset, 8);
    Hex(out, "Section size      : ", h.sh_size, 8);
    Hex(out, "Section link      : ", h.sh_link, 8);
    Hex(out, "Section info      : ", h.sh_info, 8);
    Hex(out, "Section addralign : ", h.sh_addralign, 8);
    Hex(out, "Section entsize   : ", h.sh_entsize, 8);
}
