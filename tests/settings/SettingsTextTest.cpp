/*
 * Tests the text layer of the settings files, from single numbers up to whole files. The number
 * tests pin the exact output of FormatDouble and the wrapping arithmetic of ParseInteger, and
 * repeat a double conversion under a locale with a decimal comma. The file tests write through
 * SettingsWriter or Spill into a temporary folder, then compare raw bytes or the list that
 * SettingsLines returns.
 */
#include "src/settings/SettingsText.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace settings_text_test {

using namespace settings;

// Binary mode keeps each CR and LF as stored, which the line-ending checks rely on. A file that
// cannot be opened yields an empty string, just as an empty file does.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Spill(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SettingsNumberForms, DoublesAsTheOlderUnitsPrintThem) {
    // Six significant digits are kept and an exponent has at least three digits. 100000 still
    // prints plainly, while 1000000 has exponent 6 and switches to 1e+006.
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
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // not a digit, so " 12 34" gives 12. Values wrap modulo 2^64: 18446744073709551616 is exactly
    // 2^64 and becomes 0.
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
    // The parsed value is 0xFFFFFFFF80000000, whose low 32 bits are the smallest signed integer.
    EXPECT_EQ(static_cast<std::int32_t>(ParseInteger("-2147483648")), INT32_MIN);
}

// Switches the process to a locale with a decimal comma for its lifetime: an installed one, or
// one compiled into a temporary folder when the system has the locale sources.
class CommaLocale {
public:
    explicit CommaLocale(const std::string& folder) {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        // Copied at once, because later setlocale calls may overwrite the string behind the
        // pointer.
        m_saved = previous != nullptr ? previous : "C";
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "de_DE.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                m_active = true;
                return;
            }
        }
        // An output name with a slash makes localedef write to that folder instead of the system's
        // locale archive.
        const std::string command =
            "localedef -i fr_FR -f UTF-8 '" + folder + "/fr_FR.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return;
        }
        const char* locpath = std::getenv("LOCPATH");
        // The value is copied before setenv changes the variable, since the pointer from getenv
        // may not survive that.
        m_savedLocpath = locpath != nullptr ? std::optional<std::string>(locpath) : std::nullopt;
        // Must come before the setlocale call, which finds the newly compiled locale through this
        // variable.
        setenv("LOCPATH", folder.c_str(), 1);
        m_active = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, m_saved.c_str());
        if (m_savedLocpath) {
            setenv("LOCPATH", m_savedLocpath->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
    }
    // A locale that loads is not enough: the decimal point in force must really be a comma, or the
    // test would prove nothing.
    bool Active() const { return m_active && std::localeconv()->decimal_point[0] == ','; }

private:
    std::string m_saved;
    std::optional<std::string> m_savedLocpath;
    bool m_active = false;
};

TEST(SettingsNumberForms, DoublesIgnoreTheProcessLocale) {
    sui::test::TempHome home;
    std::string written;
    double read = 0;
    {
        // Declared after the temporary folder and in an inner scope, so the old locale is back
        // before the folder goes and before the results are compared. The skip below also leaves
        // through the destructor.
        CommaLocale comma(home.Path());
        if (!comma.Active()) {
            GTEST_SKIP() << "no locale with a decimal comma can be set up here";
        }
        written = FormatDouble(1.5);
        read = ParseDouble("1.5");
        EXPECT_EQ(std::strtod("1.5", nullptr), 1.0); // what a locale-bound reader would get
    }
    EXPECT_EQ(written, "1.5");
    EXPECT_EQ(read, 1.5);
}

class SettingsFileTest : public ::testing::Test {
protected:
    // The fault hook is set apart from any writer object, so it is cleared after each test, even a
    // failed one, to keep it from reaching the next.
    void TearDown() override { SetWriteFault(nullptr); }
    std::string Dir() const { return home.Path(); }
    // Counts direct entries only; a subfolder counts as one.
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
    // EmptyLine adds a bare CR LF and EndSection adds no bytes of its own.
    EXPECT_EQ(Slurp(path), "[LANGUAGE]\r\n0\r\n\r\n");
    // Besides the file itself only a data folder may be present, so a leftover temporary file
    // would raise the count.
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
    // With eight sections, a fault at 4 strikes midway, when there is content both before and
    // after it.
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
    // The input mixes CR LF, a lone LF, a lone CR and a last line with no ending. Trailing blanks
    // are kept, so a line holding one space is not empty.
    Spill(path, "[A] \r\n\r\n[a]\r\n[A]\r\n1\n\r \r\n[A]\r\n2");
    SettingsLines lines;
    ASSERT_TRUE(lines.Read(path));
    EXPECT_EQ(lines.Lines(),
              (std::vector<std::string>{"[A] ", "[a]", "[A]", "1", " ", "[A]", "2"}));
    // Entry 0 has a trailing space and entry 1 differs in case, so entry 2 is the first exact
    // match; the repeat at 5 is not reached.
    EXPECT_EQ(lines.Find("[A]"), 2);
    EXPECT_EQ(lines.Find("[B]"), -1);
    EXPECT_FALSE(lines.Read(Dir() + "/none.set"));
}

} // namespace settings_text_test
