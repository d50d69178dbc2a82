#include "src/opcodes/firmware/ElfImageReader.h"

#include "tests/opcodes/firmware/FirmwareImages.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <sstream>

namespace elf_image_reader_test {

using firmware_images::MakeElf;
using firmware_images::Pattern;
using firmware_images::Section;
using firmware_images::WriteFile;

class ElfImageReaderTest : public sui::test::TempHomeTest {
protected:
    std::string Write(const std::vector<BYTE>& bytes, const std::string& name = "image.out") {
        const std::string path = m_home.Path() + "/" + name;
        WriteFile(path, bytes);
        return path;
    }
};

TEST_F(ElfImageReaderTest, KeepsFlashSectionsInFileOrderWithNamesAndBytes) {
    const std::vector<Section> sections = {
        {".text", 1, 6, 0x100, Pattern(300, 1)},  {".bss", 8, 3, 0x400, {}, 64},
        {"appinfo", 12, 1, 0x0, Pattern(256, 9)}, {".comment", 1, 0, 0x0, Pattern(10, 3)},
        {".data", 1, 3, 0x800, Pattern(5, 4)},
    };
    ElfImageReader reader(Write(MakeElf(sections)), 1);
    ASSERT_TRUE(reader.IsOpen());
    ASSERT_EQ(reader.Load(0), 0);
    ASSERT_EQ(reader.SectionCount(), 3u);
    const auto& kept = reader.Sections();
    EXPECT_EQ(kept[0].name, ".text");
    EXPECT_EQ(kept[1].name, "appinfo");
    EXPECT_EQ(kept[2].name, ".data");
    for (DWORD i = 0; i < 3; ++i) {
        EXPECT_EQ(kept[i].position, i + 1);
    }
    EXPECT_EQ(kept[0].address, 0x100u);
    EXPECT_EQ(kept[0].data, Pattern(300, 1));
    EXPECT_EQ(kept[2].data, Pattern(5, 4));
}

TEST_F(ElfImageReaderTest, AllSectionsFlagKeepsEverySectionWithBytesButNeverAnEmptyOne) {
    const std::vector<Section> sections = {
        {".text", 1, 6, 0x100, Pattern(16, 1)},
        {".comment", 1, 0, 0, Pattern(10, 3)},
        {".empty", 1, 6, 0, {}},
    };
    ElfImageReader reader(Write(MakeElf(sections)), 1);
    ASSERT_EQ(reader.Load(1), 0);
    // The null section 0 and the empty one are never kept; the name table is.
    ASSERT_EQ(reader.SectionCount(), 3u);
    EXPECT_EQ(reader.Sections()[1].name, ".comment");
    EXPECT_EQ(reader.Sections()[2].name, ".shstrtab");
}

TEST_F(ElfImageReaderTest, NoBitsSectionIsKeptOnlyWithAllSectionsAndItsBytesMustBeInTheFile) {
    // A type 8 section whose "bytes" would lie beyond the file: kept only with the flag, and then
    // the load fails as truncated.
    std::vector<Section> sections = {{".text", 1, 6, 0, Pattern(8, 1)},
                                     {".bss", 8, 3, 0, {}, 4096}};
    const std::string path = Write(MakeElf(sections));
    ElfImageReader lax(path, 1);
    EXPECT_EQ(lax.Load(0), 0);
    EXPECT_EQ(lax.SectionCount(), 1u);
    ElfImageReader all(path, 1);
    EXPECT_EQ(all.Load(1), 1);
    EXPECT_EQ(all.SectionCount(), 1u) << "sections kept before the failure stay";
}

TEST_F(ElfImageReaderTest, MagicCheckLooksOnlyAtBytesOneToThree) {
    auto bytes = MakeElf({{".text", 1, 6, 0, Pattern(8, 1)}});
    bytes[0] = 0x00;
    {
        ElfImageReader reader(Write(bytes), 1);
        EXPECT_EQ(reader.Load(0), 0);
    }
    bytes[2] = 'X';
    ElfImageReader reader(Write(bytes, "bad.out"), 1);
    EXPECT_EQ(reader.Load(0), 1);
}

struct Malformed {
    const char* what;
    std::size_t at;
    std::vector<BYTE> value;
};

TEST_F(ElfImageReaderTest, MalformedOrTruncatedFilesFailWithoutReadingPastTheEnd) {
    const auto good = MakeElf({{".text", 1, 6, 0, Pattern(100, 1)}});
    const std::vector<Malformed> cases = {
        {"section header size below 40", 46, {0, 39}},
        {"name table index not below the count", 50, {0, 3}},
        {"section headers beyond the file", 32, {0x7F, 0, 0, 0}},
        {"section bytes beyond the file", 0, {}},
        {"file shorter than the header", 0, {}},
    };
    for (const Malformed& c : cases) {
        auto bytes = good;
        if (std::string(c.what) == "section bytes beyond the file") {
            const DWORD shoff = firmware_images::GetBig32(&bytes[32]);
            firmware_images::PutBig32(&bytes[shoff + 40 + 20], 0x10000); // .text size
        } else if (std::string(c.what) == "file shorter than the header") {
            bytes.resize(40);
        } else {
            std::copy(c.value.begin(), c.value.end(), bytes.begin() + c.at);
        }
        ElfImageReader reader(Write(bytes, "case.out"), 1);
        EXPECT_EQ(reader.Load(0), 1) << c.what;
    }
}

TEST_F(ElfImageReaderTest, NameOffsetOutsideTheTableGivesAnEmptyName) {
    auto bytes = MakeElf({{".text", 1, 6, 0, Pattern(4, 1)}});
    const DWORD shoff = firmware_images::GetBig32(&bytes[32]);
    firmware_images::PutBig32(&bytes[shoff + 40], 5000);
    ElfImageReader reader(Write(bytes), 1);
    ASSERT_EQ(reader.Load(0), 0);
    EXPECT_EQ(reader.Sections()[0].name, "");
}

TEST_F(ElfImageReaderTest, MissingFileIsNotOpenedAndNotCreated) {
    const std::string path = m_home.Path() + "/missing.out";
    ElfImageReader reader(path, 0);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Load(0), 1);
    EXPECT_FALSE(std::ifstream(path).good());
}

TEST_F(ElfImageReaderTest, WrittenElfLoadsBackWithRunningOffsetsAsAddresses) {
    ElfImageReader reader(Write(MakeElf({{".text", 1, 6, 0x100, Pattern(30, 1)},
                                         {"appinfo", 12, 1, 0x900, Pattern(256, 2)}})),
                          1);
    ASSERT_EQ(reader.Load(0), 0);
    std::ostringstream out;
    const std::string copy = m_home.Path() + "/copy.out";
    ASSERT_EQ(reader.WriteElfImage(copy, out), 1);
    EXPECT_EQ(out.str(), "Writing ELF output file: " + copy + "\n");
    ElfImageReader back(copy, 1);
    ASSERT_EQ(back.Load(0), 0);
    ASSERT_EQ(back.SectionCount(), 2u);
    EXPECT_EQ(back.Sections()[0].address, 0u);
    EXPECT_EQ(back.Sections()[1].address, 30u);
    EXPECT_EQ(back.Sections()[1].name, "appinfo");
    EXPECT_EQ(back.Sections()[1].data, Pattern(256, 2));

    Elf32Header header{};
    std::ifstream raw(copy, std::ios::binary);
    raw.read(reinterpret_cast<char*>(&header), sizeof header);
    ConvertElfHeader(header);
    EXPECT_EQ(header.e_type, 2);
    EXPECT_EQ(header.e_machine, 20);
    EXPECT_EQ(header.e_flags, 0x80000000u);
    EXPECT_EQ(header.e_shnum, 3);
    EXPECT_EQ(header.e_shstrndx, 2);

    EXPECT_EQ(reader.WriteElfImage(m_home.Path() + "/no/such/folder/x.out", out), 0);
}

TEST_F(ElfImageReaderTest, RawImageHoldsSizeAddressAndBytesPerSection) {
    ElfImageReader reader(Write(MakeElf({{".text", 1, 6, 0x100, Pattern(3, 1)}})), 1);
    ASSERT_EQ(reader.Load(0), 0);
    std::ostringstream out;
    const std::string path = m_home.Path() + "/raw.bin";
    ASSERT_EQ(reader.WriteRawImage(path, out), 1);
    std::ifstream raw(path, std::ios::binary);
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(raw)), {});
    std::vector<BYTE> expected = {3, 0, 0, 0, 0, 1, 0, 0};
    const auto data = Pattern(3, 1);
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(bytes, expected);
}

TEST_F(ElfImageReaderTest, WriteSectionPatchesTheFileInPlace) {
    const std::string path = Write(MakeElf({{".text", 1, 6, 0, Pattern(8, 1)}}));
    {
        ElfImageReader reader(path, 0);
        ASSERT_EQ(reader.Load(0), 0);
        reader.Sections()[0].data.assign(8, 0xAB);
        EXPECT_TRUE(reader.WriteSection(reader.Sections()[0]));
    }
    ElfImageReader back(path, 1);
    ASSERT_EQ(back.Load(0), 0);
    EXPECT_EQ(back.Sections()[0].data, std::vector<BYTE>(8, 0xAB));
}

TEST_F(ElfImageReaderTest, DumpsPrintPaddedHexWithNames) {
    Elf32Header header{};
    header.ident[4] = 1;
    header.ident[5] = 2;
    header.e_type = 2;
    header.e_machine = 20;
    std::ostringstream out;
    ElfImageReader::DumpHeader(header, out);
    const std::string text = out.str();
    EXPECT_NE(text.find("ELF encoding  : 02h big-endian\n"), std::string::npos);
    EXPECT_NE(text.find("ELF type      : 0002h executable\n"), std::string::npos);
    EXPECT_NE(text.find("ELF machine   : 0014h\n"), std::string::npos);
    Elf32SectionHeader section{};
    section.sh_size = 0x1234;
    std::ostringstream sectionOut;
    ElfImageReader::DumpSectionHeader(section, sectionOut);
    EXPECT_NE(sectionOut.str().find("Section size      : 00001234h\n"), std::string::npos);
    Elf32ProgramHeader program{};
    program.p_align = 0xA;
    std::ostringstream programOut;
    ElfImageReader::DumpProgramHeader(program, programOut);
    EXPECT_NE(programOut.str().find("Program align    : 0000000Ah\n"), std::string::npos);
}

} // namespace elf_image_reader_test
