#include "src/core/objmodel/RkStream.h"
#include "tests/core/objmodel/ReportCapture.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <fstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace rk_stream_test {

using sui::test::ReportCapture;

std::vector<BYTE> Written(const RkStream& stream) {
    return {stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition()};
}

TEST(RkStreamTest, StartsDetachedWithSelectorOne) {
    RkStream stream;
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetSelector(), 1);
    EXPECT_EQ(stream.GetBuffer(), nullptr);
    EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(RkStreamTest, PutsAreBigEndian) {
    std::array<BYTE, 64> buffer{};
    RkStream stream;
    stream.Attach(buffer.data(), buffer.size());
    struct Case {
        const char* name;
        void (*put)(RkStream&);
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"u8", [](RkStream& s) { s.Put(BYTE{0xAB}); }, {0xAB}},
        {"i8", [](RkStream& s) { s.Put(static_cast<signed char>(-1)); }, {0xFF}},
        {"u16", [](RkStream& s) { s.Put(WORD{0x1234}); }, {0x12, 0x34}},
        {"i16", [](RkStream& s) { s.Put(static_cast<short>(-2)); }, {0xFF, 0xFE}},
        {"u32", [](RkStream& s) { s.Put(DWORD{0x01020304}); }, {1, 2, 3, 4}},
        {"i64", [](RkStream& s) { s.Put(std::int64_t{1}); }, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"double", [](RkStream& s) { s.Put(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        stream.Reset();
        c.put(stream);
        EXPECT_EQ(Written(stream), c.bytes) << c.name;
    }
}

TEST(RkStreamTest, GetsReadWhatPutsWrote) {
    std::array<BYTE, 64> buffer{};
    RkStream stream;
    stream.Attach(buffer.data(), buffer.size());
    stream << BYTE{7} << static_cast<short>(-300) << DWORD{0xDEADBEEF} << std::uint64_t{1} << -2.5;
    stream.Reset();
    BYTE a = 0;
    short b = 0;
    DWORD c = 0;
    std::uint64_t d = 0;
    double e = 0;
    stream >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, -300);
    EXPECT_EQ(c, 0xDEADBEEF);
    EXPECT_EQ(d, 1u);
    EXPECT_EQ(e, -2.5);
    EXPECT_FALSE(stream.IsBad());
}

TEST(RkStreamTest, LastByteOfTheSizeIsNeverWritten) {
    ReportCapture reports;
    std::array<BYTE, 10> buffer{};
    RkStream stream;
    stream.Attach(buffer.data(), 10);
    for (int i = 0; i < 9; ++i) {
        stream.Put(BYTE{1});
    }
    EXPECT_FALSE(stream.IsOverflowed());
    stream.Put(BYTE{1});
    EXPECT_TRUE(stream.IsOverflowed());
    EXPECT_EQ(stream.GetPosition(), 9);
    EXPECT_EQ(reports.CountWarnings("Overflow in the buffer of serialization"), 1);

    stream.Reset();
    stream.Attach(buffer.data(), 10);
    for (int i = 0; i < 8; ++i) {
        stream.Put(BYTE{2});
    }
    stream.Put(WORD{0x1111}); // 8 + 2 is not below 10
    EXPECT_TRUE(stream.IsOverflowed());
    EXPECT_EQ(stream.GetPosition(), 8);
    // A later, smaller put may still fit, but the message stays marked.
    stream.Put(BYTE{3});
    EXPECT_EQ(stream.GetPosition(), 9);
    EXPECT_TRUE(stream.IsOverflowed());

    stream.Reset();
    for (int i = 0; i < 7; ++i) {
        stream.Put(BYTE{2});
    }
    stream.Put(WORD{0x1111});
    EXPECT_FALSE(stream.IsOverflowed());
    EXPECT_EQ(stream.GetPosition(), 9);
}

TEST(RkStreamTest, SizeZeroRefusesEveryPut) {
    ReportCapture reports;
    std::array<BYTE, 4> buffer{};
    RkStream stream;
    stream.Attach(buffer.data(), 0);
    stream.Put(BYTE{1});
    stream.Put(WORD{2});
    stream.Put(DWORD{3});
    EXPECT_TRUE(stream.IsOverflowed());
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_EQ(buffer[0], 0);
    // Each refused put is reported.
    EXPECT_EQ(reports.CountWarnings("Overflow in the buffer of serialization"), 3);
}

TEST(RkStreamTest, PutWithoutBufferIsFatal) {
    ReportCapture reports;
    RkStream stream;
    stream.Put(WORD{1});
    ASSERT_EQ(reports.Fatals().size(), 1u);
    EXPECT_NE(reports.Fatals()[0].find("Pointer to buffer in serilization is NULL"),
              std::string::npos);
    EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(RkStreamTest, GetStopsAtTheAttachedSize) {
    std::array<BYTE, 8> buffer{0x12, 0x34, 0x56, 0x78, 0x9A};
    RkStream stream;
    stream.Attach(buffer.data(), 3);
    WORD word = 0;
    DWORD dword = 5;
    stream >> word;
    EXPECT_EQ(word, 0x1234);
    stream >> word; // one byte left
    EXPECT_EQ(word, 0);
    EXPECT_TRUE(stream.IsBad());
    EXPECT_EQ(stream.GetPosition(), 2);
    stream >> dword;
    EXPECT_EQ(dword, 0u);
}

TEST(RkStreamTest, GetWithoutBufferLeavesTheVariable) {
    RkStream stream;
    DWORD value = 77;
    stream >> value;
    EXPECT_EQ(value, 77u);
}

TEST(RkStreamTest, ResetAndAttachKeepWhatTheyShould) {
    std::array<BYTE, 16> buffer{};
    RkStream stream;
    stream.Attach(buffer.data(), 16);
    stream.SetSelector(7);
    stream.Put(DWORD{1});
    std::array<BYTE, 16> other{};
    stream.Attach(other.data(), 12);
    EXPECT_EQ(stream.GetPosition(), 4);
    EXPECT_EQ(stream.GetSelector(), 7);
    stream.Reset();
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_EQ(stream.GetSelector(), 1);
    EXPECT_EQ(stream.GetBuffer(), other.data());
    EXPECT_EQ(stream.GetSize(), 12);
    stream.Attach(nullptr, 0);
    EXPECT_EQ(stream.GetBuffer(), nullptr);
}

TEST(RkReportTest, LineForm) {
    EXPECT_EQ(FormatReportLine(false, "a.cpp", 12, "why"),
              "Warning at line: 12,  in file: a.cpp,  reason: why");
    EXPECT_EQ(FormatReportLine(true, nullptr, 70000, nullptr),
              "Fatal error at line: 4464,  in file: not specify,  reason: not specify");
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs the enclosed code in a fresh folder of the temporary home, then goes back.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& folder) {
        EXPECT_NE(getcwd(m_before, sizeof m_before), nullptr);
        EXPECT_EQ(mkdir(folder.c_str(), 0700), 0);
        EXPECT_EQ(chdir(folder.c_str()), 0);
    }
    ~ScopedCurrentDir() { EXPECT_EQ(chdir(m_before), 0); }
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    char m_before[PATH_MAX] = {};
};

TEST(RkReportTest, WarningsAreAppendedInTheCurrentDirectory) {
    sui::test::TempHome home;
    const std::string folder = home.Path() + "/current";
    {
        ScopedCurrentDir here(folder);
        ReportWarning("x.cpp", 1, "first");
        ReportWarning("x.cpp", 2, nullptr);
    }
    const auto lines = ReadLines(folder + "/warning.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Warning at line: 1,  in file: x.cpp,  reason: first");
    EXPECT_EQ(lines[1], "Warning at line: 2,  in file: x.cpp,  reason: not specify");
    EXPECT_TRUE(ReadLines(home.Path() + "/log/warning.log").empty());
}

// The current directory may be a shared one: a warning.log there that is a link to another file
// is not followed, and that file keeps what it held.
TEST(RkReportTest, AWarningLogThatIsALinkIsNotFollowed) {
    sui::test::TempHome home;
    const std::string folder = home.Path() + "/current";
    const std::string target = home.Path() + "/profile";
    {
        std::ofstream out(target);
        out << "mine\n";
    }
    {
        ScopedCurrentDir here(folder);
        ASSERT_EQ(symlink(target.c_str(), "warning.log"), 0);
        ReportWarning("x.cpp", 1, "planted");
    }
    EXPECT_EQ(ReadLines(target), (std::vector<std::string>{"mine"}));
}

TEST(RkReportDeathTest, FatalErrorIsLoggedAndEndsWithFailure) {
    sui::test::TempHome home;
    const std::string folder = home.Path() + "/current";
    {
        ScopedCurrentDir here(folder);
        EXPECT_EXIT(ReportFatalError("y.cpp", 9, "gone"),
                    ::testing::ExitedWithCode(kFatalErrorExitCode), "");
    }
    const auto lines = ReadLines(folder + "/fatalerror.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Fatal error at line: 9,  in file: y.cpp,  reason: gone");
}

} // namespace rk_stream_test
