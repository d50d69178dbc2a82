#pragma once
// Text conversion between UTF-8, which the program uses, and Windows-1252, the 8-bit code page
// of the target's records. Record texts live in fixed-size byte fields: the conversions into a
// field never write past it, never cut a character in two, zero-fill what the text leaves free
// and, when asked, always end the field with a zero byte. A character that Windows-1252 does not
// have becomes '?', as does every byte of malformed UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

// Writes `utf8` as Windows-1252 into `field` of `size` bytes. With `terminate` the text takes at
// most size - 1 bytes and a zero byte always follows it; without, it may fill the whole field.
// Answers the number of text bytes written.
std::size_t Utf8ToCp1252Field(std::string_view utf8, char* field, std::size_t size,
                              bool terminate = true);

// Reads a Windows-1252 field of `size` bytes, up to its first zero byte, as UTF-8.
std::string Cp1252FieldToUtf8(const char* field, std::size_t size);

// Writes `cp1252` as UTF-8 into `out` of `size` bytes, dropping whole characters that do not
// fit; `terminate` as for Utf8ToCp1252Field. Answers the number of text bytes written.
std::size_t Cp1252ToUtf8Field(std::string_view cp1252, char* out, std::size_t size,
                              bool terminate = true);

// The first character of `utf8` that Windows-1252 does not have (as its UTF-8 bytes; a malformed
// byte as itself), or empty when the whole text converts without a '?'. What a person types goes
// into a record's field only when this is empty: a text the field cannot hold is refused at entry,
// never stored changed.
std::string FirstCharacterOutsideCp1252(std::string_view utf8);

} // namespace platform
