// The package engine: a package written by the engine reads and extracts byte for byte; the CRC
// covers every byte before the trailer; filters, empty files, environment references and other
// drives install as the packages expect; broken or hostile packages are refused without large
// allocations, without leaving the root and without running anything.

#include "src/system/pack/Pack.h"
#include "src/core/Crc32.h"
#include "src/core/GzipDecoder.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pack_test {

namespace fs = std::filesystem;
using system_pack::Pack;

// A file that cannot be opened yields an empty vector, the same as an empty file, so a test that
// must tell the two apart also asks fs::exists.
std::vector<BYTE> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed before the
// function returns and the file can be opened at once.
void WriteAll(const std::string& path, const std::vector<BYTE>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Appends the value lowest byte first, whatever the byte order of the host: 496 (0x1F0) becomes F0
// 01 00 00.
void Put32(std::vector<BYTE>& out, DWORD value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
    }
}

// Used both for the trailer of a gzip member and for the trailer of a whole package.
DWORD Crc(const std::vector<BYTE>& bytes) {
    return Crc32Final(Crc32Update(Crc32Init(), bytes.data(), bytes.size()));
}

// One gzip member holding `data` in a stored deflate block.
std::vector<BYTE> Gzip(const std::string& data) {
    // Ten header bytes: the magic, method 8 (deflate), no flags, no time, and 0xff for an unknown
    // system. The final 0x01 opens a stored block and marks it as the last one.
    std::vector<BYTE> out = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 0xff, 0x01};
    // A stored block has a 16-bit length, so the content must not exceed 65535 bytes.
    const auto n = static_cast<WORD>(data.size());
    out.push_back(static_cast<BYTE>(n));
    out.push_back(static_cast<BYTE>(n >> 8));
    // The length is followed by its complement, which an inflater compares with it. One byte of
    // content gives 01 00 FE FF.
    out.push_back(static_cast<BYTE>(~n));
    out.push_back(static_cast<BYTE>(~n >> 8));
    out.insert(out.end(), data.begin(), data.end());
    const std::vector<BYTE> bytes(data.begin(), data.end());
    // The member ends with the CRC and then the size of the uncompressed data, four bytes each, so
    // the CRC starts eight bytes before the end.
    Put32(out, Crc(bytes));
    Put32(out, static_cast<DWORD>(data.size()));
    return out;
}

// Tests fill this by position, so the order of the fields matters. The first three are written to
// the package as zero-terminated texts in this same order.
struct Entry {
    std::string destination;
    std::string key;
    std::string command;
    std::string content;      // uncompressed
    bool corrupt = false;     // the member's stored CRC is wrong
    DWORD sizeOverride = ~0u; // the uncompressed size field, when not the content's
};

// A package as bytes: header, entries, CRC trailer.
std::vector<BYTE> MakePackage(const std::vector<Entry>& entries, DWORD headerLength = 496,
                              DWORD count = ~0u) {
    // The header is 4 + 4 + 480 + 4 + 4 = 496 bytes: two numbers, the text area, and two more
    // numbers of which the last is the entry count.
    std::vector<BYTE> out;
    Put32(out, 2);
    Put32(out, headerLength);
    std::vector<BYTE> fields(480, 0);
    // Offsets here are relative to the text area, which starts at byte 8 of the package, so this
    // text lands at byte 88 and the next one at 248.
    std::strcpy(reinterpret_cast<char*>(fields.data()) + 80, "1.2.3");
    std::strcpy(reinterpret_cast<char*>(fields.data()) + 240, "suite.pkg");
    out.insert(out.end(), fields.begin(), fields.end());
    Put32(out, 0);
    // The default ~0u means the true number of entries; another value lets a test claim entries
    // that are not there.
    Put32(out, count == ~0u ? static_cast<DWORD>(entries.size()) : count);
    // Cuts or zero-fills the header to the length it declares. With 8 only the first two numbers
    // remain.
    out.resize(headerLength);
    for (const Entry& e : entries) {
        std::vector<BYTE> texts;
        // An empty text still adds its terminator, so an entry has three terminated texts even
        // without a command.
        for (const std::string* t : {&e.destination, &e.key, &e.command}) {
            texts.insert(texts.end(), t->begin(), t->end());
            texts.push_back(0);
        }
        std::vector<BYTE> data = Gzip(e.content);
        if (e.corrupt) {
            // Flips the lowest byte of the stored CRC. The deflate data stays intact, so the
            // damage shows only when the check value is compared.
            data[data.size() - 8] ^= 0xFF;
        }
        // The entry header is three 32-bit fields and the texts. For "c:\a", "K" and no command
        // that is 12 + 5 + 2 + 1 = 20.
        Put32(out, static_cast<DWORD>(12 + texts.size()));
        Put32(out, static_cast<DWORD>(data.size()));
        Put32(out, e.sizeOverride != ~0u ? e.sizeOverride : static_cast<DWORD>(e.content.size()));
        out.insert(out.end(), texts.begin(), texts.end());
        out.insert(out.end(), data.begin(), data.end());
    }
    // The CRC is computed before Put32 appends anything, so it covers the header and the entries
    // but not itself.
    Put32(out, Crc(out));
    return out;
}

// Gives each test its own temporary folder, an install root inside it, and an engine whose
// messages collect in log. Helpers save a package, extract it and read back what was installed.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/sui-pack-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        // The root lies one level below the temporary folder, so a file that climbs out of the
        // root lands where a test can look for it and TearDown still removes it.
        root = dir + "/root";
        fs::create_directories(root);
        pack.SetLogging(true);
        // The callback is a plain function pointer, so the lambda captures nothing and gets the
        // fixture back through the self argument.
        pack.SetLogCallback(
            this, [](void* self, const char* text) { static_cast<PackTest*>(self)->log += text; });
        ::unsetenv("RUDIVUV_ROOT");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Without a name the same p.pkg is overwritten each time, so only the package saved last is on
    // disk.
    std::string Save(const std::vector<BYTE>& bytes, const std::string& name = "p.pkg") {
        WriteAll(dir + "/" + name, bytes);
        return dir + "/" + name;
    }
    // Runs one full cycle on the shared engine: set the root, open for reading, extract, close.
    // The result is that of ExtractAll; a failed Open is reported but does not end the cycle.
    // Tests still query the commands and the working folder after the Close.
    int Extract(const std::vector<BYTE>& bytes, const char* filter = "ALL") {
        pack.SetRoot(root);
        EXPECT_EQ(pack.Open(Save(bytes), filter, 2), 0);
        const int result = pack.ExtractAll();
        pack.Close();
        return result;
    }
    // Takes a path relative to the root with forward slashes. A missing file gives an empty
    // string.
    std::string Installed(const std::string& path) {
        const std::vector<BYTE> bytes = ReadAll(root + "/" + path);
        return {bytes.begin(), bytes.end()};
    }

    std::string dir;
    std::string root;
    Pack pack;
    // Grows over all calls in a test, so a test that compares the whole text clears it first.
    std::string log;
};

TEST_F(PackTest, APackageWrittenByTheEngineExtractsByteForByte) {
    const std::string source = dir + "/tool.bin";
    std::vector<BYTE> content;
    for (int i = 0; i < 5000; ++i) {
        // The i / 13 term shifts the sequence slowly, so the bytes do not simply repeat every 256
        // positions and a misplaced block would be noticed.
        content.push_back(static_cast<BYTE>(i * 7 + i / 13));
    }
    WriteAll(source, content);
    Pack writer;
    // Mode 1 opens for writing and mode 2 for reading.
    ASSERT_EQ(writer.Open(dir + "/w.pkg", nullptr, 1), 0);
    // The header goes first and already states the number of entries. The last argument, 2, must
    // match the two AddFile calls below and is read back as count.
    writer.WriteHeader("x", "4.5.6", "The tools", "2026-12-17", "tools.pkg", "c:\\bin\\go.exe", 9,
                       2);
    writer.SetEntry("c:\\Rudivuv\\bin\\tool.bin", "", "BASE");
    ASSERT_EQ(writer.AddFile(source.c_str()), 0);
    writer.SetEntry("c:\\Rudivuv\\bin\\none", "", "BASE");
    // An empty source name still makes an entry that counts towards the two, but extraction
    // installs nothing for it.
    ASSERT_EQ(writer.AddFile(""), 0);
    // The writer must be closed before the readers open the same file.
    writer.Close();
    EXPECT_FALSE(fs::exists(source + ".gz")) << "the compressed copy is removed";

    Pack reader;
    ASSERT_EQ(reader.Open(dir + "/w.pkg", nullptr, 2), 0);
    std::string version, description, date, name;
    DWORD count = 0;
    // Fields the caller does not want are passed as null.
    ASSERT_EQ(
        reader.GetHeader(nullptr, &version, &description, &date, &name, nullptr, nullptr, &count),
        0);
    EXPECT_EQ(version, "4.5.6");
    EXPECT_EQ(description, "The tools");
    EXPECT_EQ(date, "2026-12-17");
    EXPECT_EQ(name, "tools.pkg");
    EXPECT_EQ(count, 2u);
    reader.Close();

    pack.SetRoot(root);
    ASSERT_EQ(pack.Open(dir + "/w.pkg", "ALL", 2), 0);
    // Verification and extraction share one Open, so checking the CRC must not disturb the
    // extraction that follows.
    EXPECT_EQ(pack.VerifyCrc(), 0);
    EXPECT_EQ(pack.ExtractAll(), 0) << log;
    EXPECT_EQ(ReadAll(root + "/Rudivuv/bin/tool.bin"), content);
    EXPECT_FALSE(fs::exists(root + "/Rudivuv/bin/none"));
    EXPECT_NE(log.find("Uncompressing file tool.bin ...Success\r\n"), std::string::npos) << log;
}

// The member an added file gets: one gzip member that both zlib and the program's own decoder
// inflate to the source, written without touching a "<source>.gz" the operator keeps beside it.
TEST_F(PackTest, AnAddedFileIsOneGzipMemberAndAFileBesideItIsKept) {
    struct Case {
        const char* what;
        std::vector<BYTE> content;
    };
    std::vector<BYTE> text;
    for (int i = 0; i < 70000; ++i) {
        // The phrase is 17 characters long with its last blank, so the index never reaches the
        // terminator.
        text.push_back(static_cast<BYTE>("the unit answers "[i % 17]));
    }
    std::vector<BYTE> noise;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 30000; ++i) {
        // A generator with a fixed seed gives the same noise on every run. The top byte is taken
        // because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<BYTE>(seed >> 24));
    }
    // The empty case runs first, while the root holds no tool.bin. ReadAll returns nothing for a
    // missing file as well, so the last check of the loop holds whether or not an empty file is
    // installed.
    const Case cases[] = {{"an empty file", {}},
                          {"text over several buffers", text},
                          {"bytes that do not compress", noise}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = dir + "/tool.bin";
        WriteAll(source, c.content);
        // Stands for a file of the user's own, under the very name a compressed copy of the source
        // would take.
        const std::vector<BYTE> kept = {'m', 'i', 'n', 'e'};
        WriteAll(source + ".gz", kept);
        Pack writer;
        ASSERT_EQ(writer.Open(dir + "/w.pkg", nullptr, 1), 0);
        writer.WriteHeader("", "1", "", "", "w.pkg", "", 0, 1);
        writer.SetEntry("c:\\bin\\tool.bin", "", "BASE");
        ASSERT_EQ(writer.AddFile(source.c_str()), 0);
        ASSERT_EQ(writer.Close(), 0);
        EXPECT_EQ(ReadAll(source + ".gz"), kept) << "the file beside the source is untouched";

        const std::vector<BYTE> package = ReadAll(dir + "/w.pkg");
        // Header, fixed part of one entry and trailer. Stopping here on a shorter file keeps the
        // reads below inside the buffer.
        ASSERT_GE(package.size(), 496u + 12u + 4u);
        const BYTE* entry = package.data() + 496;
        // Each byte is widened to DWORD before the shift; as a signed int, a top byte of 0x80 or
        // more would not fit after a shift by 24.
        const auto le32 = [](const BYTE* at) {
            return DWORD{at[0]} | DWORD{at[1]} << 8 | DWORD{at[2]} << 16 | DWORD{at[3]} << 24;
        };
        const DWORD entryLength = le32(entry);
        const DWORD dataLength = le32(entry + 4);
        EXPECT_EQ(le32(entry + 8), c.content.size());
        // Header, entry header, member and CRC must add up to the whole file. This also proves
        // that the member range handed to both decoders lies inside the package.
        ASSERT_EQ(496u + entryLength + dataLength + 4u, package.size())
            << "the member runs to the trailer";
        const BYTE* member = entry + entryLength;
        EXPECT_EQ(member[0], 0x1f);
        EXPECT_EQ(member[1], 0x8b);

        // zlib, as a gzip member, with nothing after it.
        std::vector<BYTE> inflated(c.content.size() + 1);
        z_stream z{};
        // 15 is the largest window; adding 16 makes zlib expect a gzip wrapper and check its CRC
        // and length.
        ASSERT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
        z.next_in = const_cast<BYTE*>(member);
        z.avail_in = dataLength;
        z.next_out = inflated.data();
        z.avail_out = static_cast<uInt>(inflated.size());
        // The output has one byte more than the content, so a single call can finish, and a member
        // that inflates to too much is caught by the comparison below.
        EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
        EXPECT_EQ(z.avail_in, 0u);
        inflated.resize(z.total_out);
        inflateEnd(&z);
        EXPECT_EQ(inflated, c.content);

        // The program's own decoder, which checks the member's CRC and size.
        std::vector<BYTE> decoded(c.content.size() + 1);
        // A writable copy of the member alone, so the decoder sees neither the entry header before
        // it nor the package CRC after it.
        std::vector<BYTE> input(member, member + dataLength);
        GzipContext* gz = nullptr;
        std::uint16_t rc =
            GzipDecoder::Open(&gz, nullptr, nullptr, input.data(), input.size(), nullptr, nullptr,
                              decoded.data(), decoded.size(), nullptr, nullptr);
        // Run is reached only after a successful Open; otherwise rc keeps the error of Open for
        // the check below.
        if (rc == GzipDecoder::kOk) {
            rc = GzipDecoder::Run(gz, 0);
        }
        EXPECT_EQ(rc, GzipDecoder::kOk);
        GzipDecoder::Free(gz);
        // Drops the spare byte. The decoder reports no length here, so a wrong size has to show up
        // in rc.
        decoded.resize(c.content.size());
        EXPECT_EQ(decoded, c.content);

        // And the engine extracts it.
        log.clear();
        EXPECT_EQ(Extract(package), 0) << log;
        EXPECT_EQ(ReadAll(root + "/bin/tool.bin"), c.content);
    }
}

TEST_F(PackTest, TheCrcCoversEveryByteBeforeTheTrailer) {
    struct Case {
        const char* what;
        std::size_t body;
    };
    // The lengths move the four CRC bytes across a 512-byte boundary. After 1024 bytes they start
    // a new block; after 1023, 1022 and 1021 bytes one, two or three of them fall before offset
    // 1024 and the rest after it.
    const Case cases[] = {{"a trailer over nothing", 0}, {"a multiple of 512", 1024},
                          {"one short", 1023},           {"two short", 1022},
                          {"three short", 1021},         {"an odd length", 777}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> bytes(c.body);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The body is a pattern and no valid header, so opening and verifying must work
            // without reading one.
            bytes[i] = static_cast<BYTE>(i * 31);
        }
        Put32(bytes, Crc(bytes));
        ASSERT_EQ(pack.Open(Save(bytes), nullptr, 2), 0);
        EXPECT_EQ(pack.GetSize(), c.body + 4);
        EXPECT_EQ(pack.VerifyCrc(), 0);
        pack.Close();
        // An empty body has no byte to damage.
        if (c.body > 0) {
            // Changes the last byte before the trailer, the one a range that ends too early would
            // miss.
            bytes[c.body - 1] ^= 1;
            log.clear();
            ASSERT_EQ(pack.Open(Save(bytes), nullptr, 2), 0);
            EXPECT_EQ(pack.VerifyCrc(), 1);
            EXPECT_EQ(log, "Crc check failed\r\n");
            pack.Close();
        }
    }
    // A trailer over nothing extracts as an empty package.
    std::vector<BYTE> empty;
    // The file is just the four CRC bytes. There is no header to read, yet extraction reports
    // success.
    Put32(empty, Crc(empty));
    EXPECT_EQ(Extract(empty), 0);
}

TEST_F(PackTest, FiltersEmptyFilesReferencesAndDrivesInstallAsPackagesExpect) {
    ::setenv("SUI_PACK_TEST_DIR", "tools", 1);
    const std::vector<Entry> entries = {
        {"c:\\base\\a.txt", "BASE", "", "alpha"},
        {"c:\\opt\\b.txt", "OPTION", "", "beta"},
        {"c:\\base\\empty.txt", "BASE", "run.bat", ""},
        {"d:\\other\\c.txt", "BASE", "", "gamma"},
        {"$(RUDIVUV_ROOT)\\bin\\d.txt", "BASE", "", "delta"},
        {"c:\\$(SUI_PACK_TEST_DIR)\\e.txt", "BASE", "", "epsilon"},
    };
    struct Case {
        const char* filter;
        bool optionInstalled;
    };
    // Filters compare case: "base" matches no key, so nothing is installed, and the extraction
    // still succeeds.
    for (const Case c : {Case{"ALL", true}, Case{"BASE", false}, Case{"base", false}}) {
        SCOPED_TRACE(c.filter);
        // Files installed under the previous filter would otherwise satisfy or break the checks of
        // the next one.
        fs::remove_all(root);
        fs::create_directories(root);
        log.clear();
        ASSERT_EQ(Extract(MakePackage(entries), c.filter), 0) << log;
        const bool baseInstalled = std::string(c.filter) != "base";
        EXPECT_EQ(fs::exists(root + "/base/a.txt"), baseInstalled);
        EXPECT_EQ(fs::exists(root + "/opt/b.txt"), c.optionInstalled);
        // A skipped entry is still written to the working folder.
        EXPECT_EQ(fs::exists(pack.WorkingFolder() + "/b.txt.gz"), !c.optionInstalled);
        // An empty file is listed with its command but nothing is installed for it.
        EXPECT_FALSE(fs::exists(root + "/base/empty.txt"));
        // The command is listed under all three filters, even the one that matches nothing. The
        // list holds it once although the same engine extracts three times, so it does not carry
        // over between packages.
        EXPECT_EQ(pack.Commands(), std::vector<std::string>{"run.bat"});
        if (baseInstalled) {
            EXPECT_EQ(Installed("other/c.txt"), "gamma") << "another drive lands on the root";
            // SetUp removed RUDIVUV_ROOT from the environment, so the reference falls back to
            // c:\Rudivuv, and the drive is then replaced by the root.
            EXPECT_EQ(Installed("Rudivuv/bin/d.txt"), "delta");
            EXPECT_EQ(Installed("tools/e.txt"), "epsilon");
        }
    }
    ::unsetenv("SUI_PACK_TEST_DIR");
}

TEST_F(PackTest, EnvironmentReferencesExpand) {
    ::setenv("SUI_PACK_SET", "value", 1);
    ::unsetenv("SUI_PACK_UNSET");
    struct Case {
        const char* text;
        const char* expanded;
    };
    // An unset variable expands to nothing, except RUDIVUV_ROOT, which has a default. Quotes are
    // dropped, and a reference without its closing bracket runs to the end of the text.
    const Case cases[] = {
        {"$(RUDIVUV_ROOT)\\bin", "c:\\Rudivuv\\bin"},
        {"a$(SUI_PACK_SET)b", "avalueb"},
        {"a$(SUI_PACK_UNSET)b", "ab"},
        {"\"quoted\" text", "quoted text"},
        {"tail $(SUI_PACK_SET", "tail value"},
        {"no references", "no references"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(system_pack::ExpandVariables(c.text), c.expanded) << c.text;
    }
    // In place, within the room given.
    char text[32] = "$(SUI_PACK_SET)!";
    // This overload rewrites the caller's buffer; the size passed is the whole array, terminator
    // included.
    system_pack::ExpandVariables(text, sizeof text);
    EXPECT_STREQ(text, "value!");
    // A longer result is cut to the room.
    ::setenv("SUI_PACK_SET", std::string(40, 'v').c_str(), 1);
    std::strcpy(text, "$(SUI_PACK_SET)!");
    system_pack::ExpandVariables(text, sizeof text);
    // The full result would be 40 letters and "!", 41 characters. In 32 bytes there is room for 31
    // and the terminator.
    EXPECT_EQ(std::string(text), std::string(31, 'v'));
    ::unsetenv("SUI_PACK_SET");
}

TEST_F(PackTest, ADecompressionErrorStopsWithoutReplacingTheTarget) {
    fs::create_directories(root + "/base");
    // An existing target, so the test can see whether a failed entry touches it.
    WriteAll(root + "/base/a.txt", {'o', 'l', 'd'});
    const std::vector<Entry> entries = {{"c:\\base\\a.txt", "BASE", "", "new!", true},
                                        {"c:\\base\\b.txt", "BASE", "", "next"}};
    EXPECT_EQ(Extract(MakePackage(entries)), 1);
    EXPECT_EQ(Installed("base/a.txt"), "old");
    // The second entry is intact, so its absence shows that extraction stopped at the first error.
    EXPECT_FALSE(fs::exists(root + "/base/b.txt"));
    EXPECT_NE(log.find("Uncompressing file a.txt ...FAILLED\r\n"), std::string::npos) << log;
}

TEST_F(PackTest, BrokenHeadersAndEntriesAreUnreadable) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // Claims a billion entries but holds none. The resize then pads the 500 bytes with zeros, so
    // there is something to read where the first entry would be.
    std::vector<BYTE> hugeCount = MakePackage({}, 496, 1000000000u);
    hugeCount.resize(596);
    std::vector<BYTE> shortEntry = MakePackage({{"c:\\a", "K", "", "x"}});
    // The true length is 20 and its upper bytes are zero, so changing the low byte is enough to
    // make it 11, one below the fixed 12.
    shortEntry[496] = 11; // entry header length below its fixed part
    std::vector<BYTE> longEntry = MakePackage({{"c:\\a", "K", "", "x"}});
    longEntry[496] = 0x0D; // 525: a text area above 512 bytes
    longEntry[497] = 0x02;
    const Case cases[] = {
        {"header length 7", MakePackage({}, 8)},
        {"header length 497", MakePackage({}, 496)},
        {"a count of a billion in a 600-byte file", hugeCount},
        {"an entry shorter than its fixed part", shortEntry},
        {"an entry with a text area of 513 bytes", longEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> bytes = c.bytes;
        // MakePackage sizes the header by the length it writes, so these two are built with a
        // valid length and patched afterwards. The field is at byte 4, lowest byte first: 497 is
        // F1 01.
        if (std::string(c.what) == "header length 7") {
            bytes[4] = 7;
        } else if (std::string(c.what) == "header length 497") {
            bytes[4] = 0xF1;
            bytes[5] = 0x01;
        }
        Pack reader;
        // Open accepts these files; the damage is reported only when the header or an entry is
        // read.
        ASSERT_EQ(reader.Open(Save(bytes), nullptr, 2), 0);
        const int header = reader.ReadHeader();
        // A package may be refused at the header or at its first entry. Either counts, as long as
        // the result is 1.
        if (header == 0) {
            EXPECT_EQ(reader.ReadEntry(), 1);
        } else {
            EXPECT_EQ(header, 1);
        }
    }
}

TEST_F(PackTest, DestinationsStayBelowTheRootAndNothingRuns) {
    fs::create_directories(dir + "/outside");
    // A link inside the root that leads out of it: a path can look harmless as text and still end
    // up elsewhere on disk.
    fs::create_directory_symlink(dir + "/outside", root + "/link");
    struct Case {
        const char* what;
        Entry entry;
    };
    // From root/base two parent steps lead to the temporary folder, where escape.txt is looked for
    // afterwards. The last case has ".." as its file name.
    const Case cases[] = {
        {"a parent step", {"c:\\base\\..\\..\\escape.txt", "K", "", "x"}},
        {"a host absolute path", {"/tmp/escape.txt", "K", "", "x"}},
        {"a link out", {"c:\\link\\escape.txt", "K", "", "x"}},
        {"a base name with a host separator", {"c:\\base\\..", "K", "", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Extract(MakePackage({c.entry})), 1);
    }
    EXPECT_TRUE(fs::is_empty(dir + "/outside"));
    EXPECT_FALSE(fs::exists(dir + "/escape.txt"));

    // With the execute flag an entry with a command fails, and nothing is run.
    const std::string marker = dir + "/ran";
    // The flag stays set on the shared engine, so the earlier destination cases had to run before
    // this line.
    pack.SetExecute(1);
    log.clear();
    // The command would create the marker file, so a missing marker proves that it did not run.
    EXPECT_EQ(Extract(MakePackage({{"c:\\base\\a.txt", "K", "/usr/bin/touch " + marker, "x"}})), 1);
    // The file is installed although the result is 1: the command is handled after its entry is
    // extracted.
    EXPECT_EQ(Installed("base/a.txt"), "x");
    EXPECT_NE(log.find("Executing /usr/bin/touch " + marker + " ...FAILLED\r\n"), std::string::npos)
        << log;
    // Running the collected commands and calling Execute directly are further ways to a command,
    // and both report failure.
    EXPECT_EQ(pack.RunAll(), 1);
    EXPECT_EQ(pack.Execute("/usr/bin/touch " + marker, 2), 1);
    EXPECT_FALSE(fs::exists(marker));

    // No root: nothing is extracted.
    Pack rootless;
    // A new engine is needed because the shared one already has a root.
    ASSERT_EQ(rootless.Open(Save(MakePackage({{"c:\\base\\z.txt", "K", "", "z"}})), "ALL", 2), 0);
    EXPECT_EQ(rootless.ExtractAll(), 1);
    EXPECT_FALSE(fs::exists(root + "/base/z.txt"));
}

TEST_F(PackTest, TheApplicationIsNeverStarted) {
    std::vector<BYTE> bytes = MakePackage({});
    // Byte 328 of the package is offset 320 of the text area, the field that names the
    // application.
    std::strcpy(reinterpret_cast<char*>(bytes.data()) + 328, "c:\\bin\\go.exe");
    // The edit made the CRC stale, so the old trailer is cut off and a new one is computed.
    bytes.resize(bytes.size() - 4);
    Put32(bytes, Crc(bytes));
    ASSERT_EQ(pack.Open(Save(bytes), nullptr, 2), 0);
    // Reading the header is what gives the engine the application name used by the next call.
    ASSERT_EQ(pack.ReadHeader(), 0);
    EXPECT_EQ(pack.StartApplication(), 1);
    EXPECT_EQ(log, "Starting c:\\bin\\go.exe ...FAILLED\r\n");
    Pack none;
    none.SetLogging(true);
    // Without a header there is no application to start, and that counts as success, unlike the
    // refusal above.
    EXPECT_EQ(none.StartApplication(), 0);
}

} // namespace pack_test
