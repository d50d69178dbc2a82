/*
 * Checks the conversion between UTF-8 and Windows-1252, first on whole strings and then on
 * fixed-size fields. The string tests pin the mapping in both directions and the question marks
 * that stand in for what has no byte. The field tests build on that mapping and check where text
 * is cut, how it ends and that nothing past the given size is touched. Most are tables run by one
 * loop, so a new case is usually one more row.
 */
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace code_page_test {

using namespace platform;

TEST(CodePage, FrenchTextAndTheEuroSign) {
    struct Case {
        const char* utf8;
        std::string cp1252;
    };
    // A hex escape takes in every hex digit after it, so in a new row a byte followed by a digit
    // or a letter from a to f needs its literal split there.
    const Case cases[] = {
        {"Générateur", "G\xE9n\xE9rateur"},
        {"Arrêt", "Arr\xEAt"},
        {"€ 5", "\x80 5"},
        {"œuvre “ok” — Š™", "\x9Cuvre \x93ok\x94 \x97 \x8A\x99"},
        {"plain ASCII", "plain ASCII"},
        {"ÿ", "\xFF"},
        {"\xC2\xA0", "\xA0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    // Starts at 1, so the zero byte is not covered here.
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    }
    // The unassigned bytes map to the control characters of the same number.
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");
}

TEST(CodePage, UnmappableAndMalformedBecomeQuestionMarks) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string cp1252;
    };
    // A well-formed character without a byte gives one mark however long it is: the emoji's four
    // bytes become one. The overlong, surrogate and out-of-range sequences give one for each byte.
    // U+0080 has no byte because 0x80 is the euro sign.
    const Case cases[] = {
        {"CJK", "a漢b", "a?b"},
        {"emoji", "x\xF0\x9F\x98\x80y", "x?y"},
        {"C1 control without a byte", "\xC2\x80", "?"},
        {"lone continuation", "a\x80z", "a?z"},
        {"cut sequence at the end", "ab\xC3", "ab?"},
        {"overlong", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.what;
    }
}

TEST(CodePage, FieldsNeverOverflowAndEndInZero) {
    struct Case {
        const char* utf8;
        std::size_t size;
        bool terminate;
        const char* expected;
        std::size_t written;
    };
    // The size counts bytes of the converted text, not of the UTF-8: a euro sign fills one. With a
    // terminator, size 5 leaves room for four characters; without one, all five fit.
    const Case cases[] = {
        {"Arrêt", 8, true, "Arr\xEAt", 5},
        {"Arrêt", 6, true, "Arr\xEAt", 5},
        {"Arrêt", 5, true, "Arr\xEA", 4},
        {"Arrêt", 5, false, "Arr\xEAt", 5},
        {"Générateur", 3, true, "G\xE9", 2},
        {"€€€", 2, true, "\x80", 1},
        {"abc", 1, true, "", 0},
    };
    for (const Case& c : cases) {
        // Larger than any size in the table, so the guard byte at the index of the size is still
        // inside the array.
        char field[16];
        std::memset(field, '#', sizeof field);
        EXPECT_EQ(Utf8ToCp1252Field(c.utf8, field, c.size, c.terminate), c.written) << c.utf8;
        EXPECT_EQ(std::string(field, c.written), c.expected) << c.utf8;
        // The whole remainder must be zero, not just one terminator: five characters in a field of
        // 8 leave bytes 5 to 7 cleared.
        for (std::size_t i = c.written; i < c.size; ++i) {
            EXPECT_EQ(field[i], '\0') << c.utf8 << " byte " << i;
        }
        EXPECT_EQ(field[c.size], '#') << c.utf8 << ": wrote past the field";
    }
    char none = '#';
    EXPECT_EQ(Utf8ToCp1252Field("abc", &none, 0), 0u);
    EXPECT_EQ(none, '#');
}

TEST(CodePage, ReadingAFieldStopsAtZeroOrItsEnd) {
    const char withZero[8] = {'G', '\xE9', 'n', '\0', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(Cp1252FieldToUtf8(withZero, sizeof withZero), "Gén");
    // No zero in this one, so only the size passed in ends the reading.
    const char full[4] = {'\x80', 'a', 'b', 'c'};
    EXPECT_EQ(Cp1252FieldToUtf8(full, sizeof full), "€abc");
}

TEST(CodePage, Utf8OutputKeepsCharactersWhole) {
    struct Case {
        std::string cp1252;
        std::size_t size;
        const char* expected;
    };
    // Here too the size includes the zero: 7 holds two euro signs of three bytes each, while 6
    // leaves five bytes for text and the second sign is dropped whole.
    const Case cases[] = {
        {"Arr\xEAt", 4, "Arr"},  // ê needs two bytes, only one is left
        {"Arr\xEAt", 6, "Arrê"}, // five bytes and the zero
        {"\x80\x80", 6, "€"},    // the euro sign takes three
        {"\x80\x80", 7, "€€"},
    };
    for (const Case& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        const std::size_t written = Cp1252ToUtf8Field(c.cp1252, out, c.size);
        EXPECT_EQ(std::string(out, written), c.expected);
        EXPECT_EQ(out[written], '\0');
        EXPECT_EQ(out[c.size], '#');
    }
}

} // namespace code_page_test
