#pragma once
// Numbers shown in the system's number format: the decimal separator, the thousands separator
// and the digit grouping of the locale the program was started in (LC_ALL, LC_NUMERIC, LANG),
// the "C" format when none is set or it is not installed. Tests set a format of their own.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct NumberStyle {
    std::string decimal = ".";
    std::string thousands;
    // Group sizes from the decimal separator leftwards, as the C library gives them: each byte
    // one group, the last repeated; a byte of 0 or none at all repeats the last, CHAR_MAX (or
    // an empty text) means no grouping.
    std::string grouping;
};

// The system's format (read once), or the one a test set.
NumberStyle SystemNumberStyle();
// A test's format in place of the system's; nullopt gives the system's back.
void SetNumberStyleForTest(std::optional<NumberStyle> style);

// `number` in "C" notation (an optional '-', digits, optionally '.' and digits, as "%f" and
// "%d" write them) in `style`'s format. Any other text comes back unchanged.
std::string FormatNumber(std::string_view number, const NumberStyle& style);
std::string FormatNumber(std::string_view number);

// The value of a text in `style`'s format, or in "C" notation; nullopt for any other text.
std::optional<double> ParseNumber(std::string_view text, const NumberStyle& style);
std::optional<double> ParseNumber(std::string_view text);

} // namespace platform
