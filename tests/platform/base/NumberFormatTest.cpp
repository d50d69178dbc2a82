// Numbers in the system's number format: grouping, separators, texts that are no number, the
// "C" format the tests run in, and reading a formatted text back.

#include "platform/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using platform::FormatNumber;
using platform::NumberStyle;
using platform::ParseNumber;

const NumberStyle kC{};
// The fields are the decimal mark, the group separator and the grouping. Each char of the grouping
// is a group's size, counted from the right, and the last one repeats: "\3" turns 1234567 into
// 1.234.567, and "\3\2" turns 123456789 into 12,34,56,789.
const NumberStyle kGerman{",", ".", "\3"};
const NumberStyle kEnglish{".", ",", "\3\3"};
const NumberStyle kIndian{".", ",", "\3\2"};
// CHAR_MAX ends the grouping instead of repeating it, so only the last three digits are split off:
// 123456 789.
const NumberStyle kOnce{".", " ", std::string("\3") + static_cast<char>(CHAR_MAX)};

TEST(NumberFormatTest, FormatsInTheStylesSeparatorsAndGrouping) {
    struct Case {
        const char* number;
        const NumberStyle& style;
        const char* shown;
    };
    const Case cases[] = {
        {"10.400000", kC, "10.400000"},
        {"1234567.500000", kC, "1234567.500000"},
        {"1234567.500000", kGerman, "1.234.567,500000"},
        {"1234567.500000", kEnglish, "1,234,567.500000"},
        {"123.000000", kGerman, "123,000000"},
        {"1234", kGerman, "1.234"},
        {"-1234567.25", kEnglish, "-1,234,567.25"},
        {"123456789", kIndian, "12,34,56,789"},
        {"123456789", kOnce, "123456 789"},
        {"0.000040", kGerman, "0,000040"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.number, c.style), c.shown) << c.number;
    }
}

TEST(NumberFormatTest, TextsThatAreNoNumberComeBackUnchanged) {
    // A number needs digits on both sides of its one point, so "12." and ".5" are refused;
    // exponents, leading blanks and "nan" are too.
    for (const char* text : {"", "-", "n/a", "1.2.3", "12.", ".5", "1e5", " 12", "nan"}) {
        EXPECT_EQ(FormatNumber(text, kGerman), text) << text;
    }
}

TEST(NumberFormatTest, AFormattedTextReadsBackAsItsValue) {
    // Comparing doubles exactly is fine here: 1234567.5 has an exact binary form, and 10.4 rounds
    // to the same double in the test and in a correct parse.
    EXPECT_EQ(ParseNumber("1.234.567,500000", kGerman), 1234567.5);
    EXPECT_EQ(ParseNumber("10,400000", kGerman), 10.4);
    EXPECT_EQ(ParseNumber("1,234,567.25", kEnglish), 1234567.25);
    EXPECT_EQ(ParseNumber("10.4", kC), 10.4);
    EXPECT_EQ(ParseNumber("", kGerman), std::nullopt);
    EXPECT_EQ(ParseNumber("n/a", kGerman), std::nullopt);
    EXPECT_EQ(ParseNumber("12 apples", kC), std::nullopt);
}

TEST(NumberFormatTest, TheTestsRunInTheCFormatAndMaySetTheirOwn) {
    const NumberStyle system = platform::SystemNumberStyle();
    EXPECT_EQ(FormatNumber("1234567.500000"), FormatNumber("1234567.500000", system));
    // The style set here holds for the whole process. The checks up to the reset are EXPECTs, so a
    // failing one still reaches it and later tests do not format in kGerman.
    platform::SetNumberStyleForTest(kGerman);
    EXPECT_EQ(FormatNumber("1234567.500000"), "1.234.567,500000");
    EXPECT_EQ(ParseNumber("1.234.567,500000"), 1234567.5);
    platform::SetNumberStyleForTest(std::nullopt);
    EXPECT_EQ(platform::SystemNumberStyle().decimal, system.decimal);
}

} // namespace
