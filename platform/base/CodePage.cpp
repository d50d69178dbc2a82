#include "platform/base/CodePage.h"

#include <cstring>

namespace platform {

namespace code_page {

// Characters of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves unassigned map to the
// control characters of the same number, as the system's own conversion does, so they survive a
// round trip.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : static_cast<char32_t>(byte);
}

unsigned char FromCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (kHigh[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

// Reads one character at `pos`, moving past it; malformed input answers U+FFFD and moves one
// byte on.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (text.size() - pos < length) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += length;
    return c;
}

std::size_t EncodeUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
}

} // namespace code_page

std::string FirstCharacterOutsideCp1252(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = code_page::DecodeUtf8(utf8, pos);
        if (c != U'?' && code_page::FromCodePoint(c) == '?') {
            return std::string(utf8.substr(start, pos - start));
        }
    }
    return {};
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        out.push_back(
            static_cast<char>(code_page::FromCodePoint(code_page::DecodeUtf8(utf8, pos))));
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    char bytes[4];
    for (const char c : cp1252) {
        out.append(bytes, code_page::EncodeUtf8(
                              code_page::ToCodePoint(static_cast<unsigned char>(c)), bytes));
    }
    return out;
}

std::size_t Utf8ToCp1252Field(std::string_view utf8, char* field, std::size_t size,
                              bool terminate) {
    if (field == nullptr || size == 0) {
        return 0;
    }
    const std::size_t room = terminate ? size - 1 : size;
    std::size_t written = 0;
    std::size_t pos = 0;
    while (pos < utf8.size() && written < room) {
        field[written++] =
            static_cast<char>(code_page::FromCodePoint(code_page::DecodeUtf8(utf8, pos)));
    }
    std::memset(field + written, 0, size - written);
    return written;
}

std::string Cp1252FieldToUtf8(const char* field, std::size_t size) {
    if (field == nullptr) {
        return {};
    }
    const void* zero = std::memchr(field, 0, size);
    const std::size_t length =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : size;
    return Cp1252ToUtf8(std::string_view(field, length));
}

std::size_t Cp1252ToUtf8Field(std::string_view cp1252, char* out, std::size_t size,
                              bool terminate) {
    if (out == nullptr || size == 0) {
        return 0;
    }
    const std::size_t room = terminate ? size - 1 : size;
    std::size_t written = 0;
    char bytes[4];
    for (const char c : cp1252) {
        const std::size_t length =
            code_page::EncodeUtf8(code_page::ToCodePoint(static_cast<unsigned char>(c)), bytes);
        if (written + length > room) {
            break;
        }
        std::memcpy(out + written, bytes, length);
        written += length;
    }
    std::memset(out + written, 0, size - written);
    return written;
}

} // namespace platform
