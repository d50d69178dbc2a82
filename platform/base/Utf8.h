#pragma once
// Cutting and counting UTF-8 text by its characters: a character is a lead byte with the
// continuation bytes (10xxxxxx) that follow it, so a cut never falls inside one. Malformed text
// is taken as it comes: a stray continuation byte belongs to the character before it.

#include <cstddef>
#include <string_view>

namespace platform {

constexpr bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The longest start of `utf8` of at most `maxBytes` bytes that does not end inside a character.
std::string_view TruncateUtf8(std::string_view utf8, std::size_t maxBytes);

// The number of characters of `utf8`.
std::size_t CountUtf8Characters(std::string_view utf8);

// Where the first `count` characters from byte `at` end (at most the end of the text).
std::size_t Utf8CharactersEnd(std::string_view utf8, std::size_t at, std::size_t count);

} // namespace platform
