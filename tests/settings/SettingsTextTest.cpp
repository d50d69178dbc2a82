#include "src/settings/SettingsText.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace settings_text_test {

using namespace settings;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SettingsNumberForms, DoublesAsTheOlderUnitsPrintThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.5, "1.5"},
        {0.0000001, "1e-007"},
        {0.000012345678, "1.23457e-005"},
        {0.0, "0"},
        {100000.0, "100000"},
        {1000000.0, "1e+006"},
        {-2.25, "-2.25"},
        {123456789.0, "1.23457e+008"},
        {1e100, "1e+100"},
        {1.5e-300, "1.5e-300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDouble(c.value), c.text) << c.value;
    }
}

TEST(SettingsNumberForms, IntegersReadLikeTheRuntimeLibraryWithoutOverflow) {
    const struct {
        const char* text;
        std::uint64_t value;
    } cases[] = {
        {"42", 42},
        {"   42", 42},
        {"\t+7x", 7},
        {"abc", 0},
        {"", 0},
        {"-1", UINT64_MAX},
        {"4294967295", 4294967295u},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", 0},
        // 30 digits: accumulated modulo 2^64.
        {"123456789012345678901234567890", 0xC373E0EE4E3F0AD2ull},
        {" 12 34", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
    }
    // An unsigned 32-bit field keeps the low bits: "-1" loads as all ones.
    EXPECT_EQ(static_cast<std::uint32_t>(ParseInteger("-1")), 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<std::int32_t>(ParseInteger("-2147483648")), INT32_MIN);
}

TEST(SettingsNumberForms, DoublesIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    const char* french = nullptr;
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "de_DE.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            french = name;
            break;
        }
    }
    const std::string written = FormatDouble(1.5);
    const double read = ParseDouble("1.5");
    std::setlocale(LC_ALL, saved.c_str());
    if (french == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(written, "1.5");
    EXPECT_EQ(read, 1.5);
}

class SettingsFileTest : public ::testing::Test {
protected:
    void TearDown() override { SetWriteFault(nullptr); }
    std::string Dir() const { return home.Path(); }
    std::size_t FilesIn(const std::string& dir) const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
            ++n;
        }
        return n;
    }
    sui::test::TempHome home;
};

TEST_F(SettingsFileTest, WriterEndsLinesWithCrLfAndReplacesTheFile) {
    const std::string path = Dir() + "/a.set";
    Spill(path, "old content");
    SettingsWriter out;
    out.Line("[LANGUAGE]");
    out.Line("0");
    out.EmptyLine();
    out.EndSection();
    ASSERT_TRUE(out.Commit(path));
    EXPECT_EQ(Slurp(path), "[LANGUAGE]\r\n0\r\n\r\n");
    EXPECT_EQ(FilesIn(Dir()), std::filesystem::exists(Dir() + "/data") ? 2u : 1u);
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string path = Dir() + "/b.set";
    Spill(path, "old\r\ncontent\r\n");
    const std::size_t before = FilesIn(Dir());
    SettingsWriter out;
    for (int s = 0; s < 8; ++s) {
        out.Line("[S" + std::to_string(s) + "]");
        out.EndSection();
    }
    SetWriteFault([](std::size_t section) { return section == 4; });
    EXPECT_FALSE(out.Commit(path));
    EXPECT_EQ(Slurp(path), "old\r\ncontent\r\n");
    EXPECT_EQ(FilesIn(Dir()), before);
}

TEST_F(SettingsFileTest, ACommitIntoAMissingFolderFails) {
    SettingsWriter out;
    out.Line("x");
    EXPECT_FALSE(out.Commit(Dir() + "/missing/c.set"));
}

TEST_F(SettingsFileTest, LinesSkipEmptyOnesAndFindTheFirstWholeHeader) {
    const std::string path = Dir() + "/d.set";
    Spill(path, "[A] \r\n\r\n[a]\r\n[A]\r\n1\n\r \r\n[A]\r\n2");
    SettingsLines lines;
    ASSERT_TRUE(lines.Read(path));
    EXPECT_EQ(lines.Lines(),
              (std::vector<std::string>{"[A] ", "[a]", "[A]", "1", " ", "[A]", "2"}));
    EXPECT_EQ(lines.Find("[A]"), 2);
    EXPECT_EQ(lines.Find("[B]"), -1);
    EXPECT_FALSE(lines.Read(Dir() + "/none.set"));
}

} // namespace settings_text_test
