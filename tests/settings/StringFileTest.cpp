#include "src/settings/StringFile.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/PipeWatch.h"
#include "tests/support/TempHome.h"

#include "platform/base/Errors.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace string_file_test {

class StringFileTest : public UiTest {
protected:
    std::string Write(const std::string& bytes) {
        const std::string path = m_home.Path() + "/lines.txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Every (line, count) until the end, with the given buffer size.
    // A file buffer other than 2048 is read through a 64-byte caller buffer.
    std::vector<std::pair<std::string, int>> ReadAll(const std::string& bytes, int size = 2048) {
        CStringFile file(size);
        EXPECT_EQ(file.Open(Write(bytes).c_str()), TRUE);
        std::vector<std::pair<std::string, int>> lines;
        std::string line;
        char out[64];
        for (int guard = 0; guard < 100; ++guard) {
            int count = 0;
            if (size == 2048) {
                count = file.GetNextLine(line);
            } else {
                count = file.ReadLine(out, 64);
                line = out;
            }
            if (count == 0) {
                EXPECT_EQ(line, "");
                break;
            }
            lines.emplace_back(line, count);
        }
        return lines;
    }

    sui::test::TempHome m_home;
};

using Lines = std::vector<std::pair<std::string, int>>;

TEST_F(StringFileTest, LineEndsEmptyLinesAndCounts) {
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"crlf", "AB\r\nCD\r\n", {{"AB", 1}, {"CD", 2}}},
        {"empty line counted", "AB\r\n\r\nCD\r\n", {{"AB", 1}, {"CD", 3}}},
        {"one line without end", "ABC", {{"ABC", 1}}},
        {"last line without end", "AB\nCD\nEF", {{"AB", 1}, {"CD", 2}, {"EF", 3}}},
        {"lf cr counts as one end", "AB\n\rCD", {{"AB", 1}, {"CD", 2}}},
        {"cr cr and lf lf", "AB\r\rCD\n\nEF", {{"AB", 1}, {"CD", 2}, {"EF", 3}}},
        {"leading empty lines", "\n\nAB", {{"AB", 2}}},
        {"empty file", "", {}},
        {"line ends only", "\r\n\r\n\n", {}},
        {"bytes kept as stored", "caf\xe9\t x\n", {{"caf\xe9\t x", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.bytes), c.lines);
    }
}

TEST_F(StringFileTest, LinesRunAcrossBufferFills) {
    // A 4-byte read buffer: lines and line ends fall across fills. A CR at the end of one fill
    // and an LF at the start of the next end the line at the CR; the LF reads as an empty line.
    EXPECT_EQ(ReadAll("ABCDEFG\nHI\r\nJK", 4), (Lines{{"ABCDEFG", 1}, {"HI", 2}, {"JK", 3}}));
    EXPECT_EQ(ReadAll("ABC\r\nDE", 4), (Lines{{"ABC", 1}, {"DE", 2}}));
}

TEST_F(StringFileTest, ResetStartsAgainAtTheFirstLine) {
    CStringFile file(2048);
    ASSERT_EQ(file.Open(Write("one\ntwo\n").c_str()), TRUE);
    std::string line;
    EXPECT_EQ(file.GetNextLine(line), 1);
    EXPECT_EQ(file.GetNextLine(line), 2);
    EXPECT_EQ(file.GetNextLine(line), 0);
    file.Reset();
    EXPECT_EQ(file.GetNextLine(line), 1);
    EXPECT_EQ(line, "one");
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(file.GetNextLine(line), 0);
}

TEST_F(StringFileTest, OverlongLineWarnsAndComesBackInPieces) {
    std::vector<ui::MessageBoxRequest> boxes;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& r) {
        boxes.push_back(r);
        return IDOK;
    });
    const std::string longLine(2047, 'x');
    CStringFile file(2048);
    ASSERT_EQ(file.Open(Write(longLine + "\r\nnext\r\n").c_str()), TRUE);
    std::string line;
    EXPECT_EQ(file.GetNextLine(line), 1);
    EXPECT_EQ(line, longLine);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "m_pBuffer overflow in line 1 (line length over 2048 chars)");
    EXPECT_EQ(boxes[0].caption, "Warning !");
    EXPECT_EQ(boxes[0].style, MB_ICONEXCLAMATION | MB_OK);
    // The line end left over reads as an empty line, which is counted.
    EXPECT_GT(file.GetNextLine(line), 1);
    EXPECT_EQ(line, "next");
    EXPECT_EQ(file.GetNextLine(line), 0);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(StringFileTest, ShortCallerBufferCutsTheLine) {
    ui::SetMessageBoxAnswerer([](const ui::MessageBoxRequest&) { return IDOK; });
    CStringFile file(2048);
    ASSERT_EQ(file.Open(Write("ABCDEFG\n").c_str()), TRUE);
    char out[4];
    EXPECT_EQ(file.ReadLine(out, 4), 1);
    EXPECT_STREQ(out, "ABC");
    EXPECT_EQ(file.LastWarning(), "m_pBuffer overflow in line 1 (line length over 4 chars)");
    EXPECT_EQ(file.ReadLine(out, 4), 2);
    EXPECT_STREQ(out, "DEF");
    EXPECT_EQ(file.ReadLine(out, 4), 3);
    EXPECT_STREQ(out, "G");
    EXPECT_EQ(file.ReadLine(out, 4), 0);
    // A buffer without room for a character gives nothing rather than looping for ever.
    file.Reset();
    EXPECT_EQ(file.ReadLine(out, 1), 0);
    EXPECT_STREQ(out, "");
}

TEST_F(StringFileTest, MissingFileDoesNotOpen) {
    CStringFile file(2048);
    DWORD error = 0;
    EXPECT_EQ(file.Open((m_home.Path() + "/none.set").c_str(), &error), FALSE);
    EXPECT_NE(error, 0u);
    std::string line = "x";
    EXPECT_EQ(file.GetNextLine(line), 0);
    EXPECT_EQ(line, "");
}

// A pipe under a settings file's name is not opened (nobody writes it: the window would wait for
// good), a folder neither; both are told as no file to read. A plain file says how large it is.
TEST_F(StringFileTest, APipeOrAFolderIsNotOpenedAndAFileTellsItsSize) {
    const std::string pipe = m_home.Path() + "/User_0.set";
    sui::test::PipeWatch watch(pipe);
    ASSERT_TRUE(watch.Made());
    const std::string folder = m_home.Path() + "/folder.set";
    std::filesystem::create_directories(folder);
    for (const std::string& path : {pipe, folder}) {
        SCOPED_TRACE(path);
        CStringFile file(2048);
        DWORD error = 0;
        EXPECT_EQ(file.Open(path.c_str(), &error), FALSE);
        EXPECT_EQ(error, platform::kErrorInvalidHandle);
        EXPECT_EQ(file.Size(), 0);
    }
    EXPECT_FALSE(watch.OpenedByCode());
    CStringFile file(2048);
    ASSERT_EQ(file.Open(Write("line\r\n").c_str()), TRUE);
    EXPECT_EQ(file.Size(), 6);
}

} // namespace string_file_test
