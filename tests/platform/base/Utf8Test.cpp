// Cutting and counting UTF-8 by its characters: a cut never falls inside a character, whatever
// the limit, and malformed text is cut and counted as it comes.

#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8_test {

TEST(Utf8Test, ACutNeverFallsInsideACharacter) {
    struct Case {
        const char* text;
        std::size_t maxBytes;
        const char* expected;
    };
    const Case cases[] = {
        {"Générateur", 2, "G"},
        {"Générateur", 3, "Gé"},
        {"Générateur", 0, ""},
        {"€", 2, ""},
        {"a€", 3, "a"},
        {"a€", 4, "a€"},
        {"\xF0\x9F\x98\x80x", 3, ""},
        {"\xF0\x9F\x98\x80x", 4, "\xF0\x9F\x98\x80"},
        {"abc", 10, "abc"},
        {"abc", 3, "abc"},
        {"", 0, ""},
        // A run of stray continuation bytes belongs to the character before it, so a cut inside
        // the run goes back to that character's start.
        {"a\x80\x80\x80\x80\x80", 5, ""},
        {"a\x80\x80"
         "b",
         3, "a\x80\x80"},
        {"\x80\x80\x80", 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::TruncateUtf8(c.text, c.maxBytes), c.expected)
            << c.text << " at " << c.maxBytes;
    }
}

TEST(Utf8Test, CharactersAreCountedAndFoundByTheirLeadBytes) {
    EXPECT_EQ(platform::CountUtf8Characters(""), 0u);
    EXPECT_EQ(platform::CountUtf8Characters("abc"), 3u);
    EXPECT_EQ(platform::CountUtf8Characters("Générateur"), 10u);
    EXPECT_EQ(platform::CountUtf8Characters("€\xF0\x9F\x98\x80"), 2u);
    EXPECT_EQ(platform::CountUtf8Characters("a\x80\x80"), 1u);
    const std::string text = "é€a";
    EXPECT_EQ(platform::Utf8CharactersEnd(text, 0, 1), 2u);
    EXPECT_EQ(platform::Utf8CharactersEnd(text, 0, 2), 5u);
    EXPECT_EQ(platform::Utf8CharactersEnd(text, 2, 1), 5u);
    EXPECT_EQ(platform::Utf8CharactersEnd(text, 0, 9), text.size());
    EXPECT_EQ(platform::Utf8CharactersEnd(text, 0, 0), 0u);
    EXPECT_EQ(platform::Utf8CharactersEnd(text, 9, 1), text.size());
}

} // namespace utf8_test
