// The line layout every report section uses: centring, padding, rates and the results-table lines.

#include "src/reports/SaveReportToFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace report_line_layout_test {

// One row feeds the same text and width to both functions, so a row shows how centring and right
// padding differ for it. Widths count characters.
struct FieldCase {
    const char* text;
    int width;
    const char* centred;
    const char* padded;
};

// The missing width is split in two and the odd blank goes to the left: "ab" in 5 lacks 3, so 2 go
// before it and 1 after. "n/a" in 16 lacks 13 and gets 7 and 6. A text as long as the width or
// longer comes back as it was, and an empty one becomes all blanks.
TEST(ReportLineLayoutTest, CentringPutsTheLargerHalfFirstAndPaddingNeverCuts) {
    const FieldCase cases[] = {
        {"ab", 5, "  ab ", "ab   "},
        {"ab", 6, "  ab  ", "ab    "},
        {"abc", 2, "abc", "abc"},
        {"abc", 3, "abc", "abc"},
        {"", 3, "   ", "   "},
        {"n/a", 16, "       n/a      ", "n/a             "},
        {"1.2 E-5", 16, "     1.2 E-5    ", "1.2 E-5         "},
    };
    for (const FieldCase& c : cases) {
        // Both functions change the string they are given, so each one starts from its own copy of
        // the text.
        RkString centred(c.text);
        SaveReportToFile::CenterText(centred, c.width);
        EXPECT_EQ(std::string(centred.c_str()), c.centred) << c.text << " in " << c.width;
        RkString padded(c.text);
        SaveReportToFile::PadRight(padded, c.width);
        EXPECT_EQ(std::string(padded.c_str()), c.padded) << c.text << " in " << c.width;
    }
}

TEST(ReportLineLayoutTest, RatesPrintOneDecimalAndABareExponent) {
    const struct {
        double rate;
        const char* text;
    } cases[] = {
        {0.000012, "1.2 E-5"}, {1500.0, "1.5 E3"}, {3.0, "3.0 E0"},   {0.0, "0.0 E0"},
        {0.5, "5.0 E-1"},      {1.0, "1.0 E0"},    {9.96, "1.0 E1"},  {1.0e-12, "1.0 E-12"},
        {2.5e10, "2.5 E10"},   {0.95, "9.5 E-1"},  {0.999, "1.0 E0"},
    };
    for (const auto& c : cases) {
        RkString text;
        SaveReportToFile::FormatRate(c.rate, text);
        EXPECT_EQ(std::string(text.c_str()), c.text) << c.rate;
    }
}

// The returned text includes the line end, which the expected strings must add. A nonzero last
// argument appends two "n/a" columns.
std::string CountLine(const char* label, DWORD count, BYTE notApplicable) {
    std::ostringstream stream;
    SaveReportToFile::WriteCountLine(stream, label, count, notApplicable);
    return stream.str();
}

// The rate also steers the last column: -1.0 puts "n/a" there and -3.0 leaves the column out.
std::string ErrorCountLine(const char* label, DWORD first, DWORD second, double rate) {
    std::ostringstream stream;
    SaveReportToFile::WriteErrorCountLine(stream, label, first, second, rate);
    return stream.str();
}

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

// The label column is 7 blanks and 19 characters, 26 together, and each further column is a text
// centred in 16. "LOS" therefore has 16 blanks after it, and "12" has 7 on either side.
TEST(ReportLineLayoutTest, CountLinesFillTheTwentySixAndSixteenColumnGrid) {
    const std::string na = Blanks(7) + "n/a" + Blanks(6);
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {CountLine("LOS", 12, 0), Blanks(7) + "LOS" + Blanks(16) + Blanks(7) + "12" + Blanks(7)},
        {CountLine("LOS", 12, 1),
         Blanks(7) + "LOS" + Blanks(16) + Blanks(7) + "12" + Blanks(7) + na + na},
        // A label of 19 characters fills the label column exactly.
        {CountLine("Nineteen characters", 0, 1),
         Blanks(7) + "Nineteen characters" + Blanks(8) + "0" + Blanks(7) + na + na},
        // The count column prints the count as a signed number.
        {CountLine("LOS", 0xFFFFFFFFu, 0),
         Blanks(7) + "LOS" + Blanks(16) + Blanks(7) + "-1" + Blanks(7)},
        // A label longer than its column pushes the columns right; nothing is cut.
        {CountLine("A label much longer than the label column", 1, 0),
         Blanks(7) + "A label much longer than the label column" + Blanks(8) + "1" + Blanks(7)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected + "\r\n");
    }
    // 26 for the label, three columns of 16 and the two bytes of the line end make 76.
    EXPECT_EQ(CountLine("LOS", 12, 1).size(), 26u + 16u * 3u + 2u);
}

// A count with its top bit set prints as "Overflow": 0x80000000 does, while 0x7FFFFFFF is still
// printed as 2147483647. The same rule holds for the seconds and the count column, unlike the
// plain count line, where 0xFFFFFFFF reads "-1".
TEST(ReportLineLayoutTest, ErrorCountLinesShowOverflowNotApplicableAndNoRateColumn) {
    // "Bit Errors" has 10 characters, so 9 blanks fill the 19 of the label.
    const std::string label = Blanks(7) + "Bit Errors" + Blanks(9);
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {ErrorCountLine("Bit Errors", 3, 45, 0.000012), label + Blanks(8) + "3" + Blanks(7) +
                                                            Blanks(7) + "45" + Blanks(7) +
                                                            Blanks(5) + "1.2 E-5" + Blanks(4)},
        {ErrorCountLine("Bit Errors", 0xFFFFFFFFu, 7, -1.0),
         label + Blanks(4) + "Overflow" + Blanks(4) + Blanks(8) + "7" + Blanks(7) + Blanks(7) +
             "n/a" + Blanks(6)},
        // Rate -3.0: the seconds and count columns only.
        {ErrorCountLine("Bit Errors", 3, 0x80000000u, -3.0),
         label + Blanks(8) + "3" + Blanks(7) + Blanks(4) + "Overflow" + Blanks(4)},
        {ErrorCountLine("Bit Errors", 0, 0x7FFFFFFFu, 0.0),
         label + Blanks(8) + "0" + Blanks(7) + Blanks(3) + "2147483647" + Blanks(3) + Blanks(5) +
             "0.0 E0" + Blanks(5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected + "\r\n");
    }
    // Leaving out the rate column shortens the line by its full 16 characters, from 76 to 60
    // bytes, with no blanks in its place.
    EXPECT_EQ(ErrorCountLine("Bit Errors", 3, 45, 1.0).size(), 26u + 16u * 3u + 2u);
    EXPECT_EQ(ErrorCountLine("Bit Errors", 3, 45, -3.0).size(), 26u + 16u * 2u + 2u);
}

TEST(ReportLineLayoutTest, AnEmptyLineIsALineEndAlone) {
    std::ostringstream stream;
    SaveReportToFile::WriteLine(stream, RkString());
    SaveReportToFile::WriteLine(stream, "");
    EXPECT_EQ(stream.str(), "\r\n\r\n");
}

} // namespace report_line_layout_test
