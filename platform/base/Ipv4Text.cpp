/*
 * Reads a dotted address from left to right and reports how far it got instead of only passing or
 * failing it. ReadIpv4Numbers turns the form into three settings (blanks, sign, width) and walks
 * one shared position through the text, which the helpers advance only past what they accept. The
 * result keeps the numbers read before the first misfit, and IsAddress and InRange judge it
 * afterwards.
 */
#include "platform/base/Ipv4Text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace platform {

namespace ipv4_text {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
}

enum class Number { kRead, kMissing, kOverflow };

// One number at `pos`, of at most `width` characters (0: any length), with or without a sign.
Number ReadNumber(std::string_view text, std::size_t& pos, std::size_t width, bool sign,
                  int& value) {
    // The width counts the sign too: with width 3, "-123" gives -12 and leaves the "3" unread.
    const std::size_t limit = width == 0 ? text.size() : std::min(text.size(), pos + width);
    std::size_t at = pos;
    bool negative = false;
    if (sign && at < limit && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::size_t end = at;
    while (end < limit && IsDigit(text[end])) {
        ++end;
    }
    // A lone sign counts as missing. The position stays where it was, since it moves only on
    // kRead.
    if (end == at) {
        return Number::kMissing;
    }
    // from_chars takes a minus sign but no plus: read the magnitude and apply the sign, so that
    // the most negative int is read as well.
    long long magnitude = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, magnitude);
    if (ec == std::errc::result_out_of_range || ptr != text.data() + end) {
        return Number::kOverflow;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() ||
        signedValue > std::numeric_limits<int>::max()) {
        return Number::kOverflow;
    }
    value = static_cast<int>(signedValue);
    pos = end;
    return Number::kRead;
}

} // namespace ipv4_text

// The overflow flag has to be asked separately, because a number that overflowed is left as 0 and
// would pass the range test.
bool Ipv4Numbers::InRange() const {
    return !overflow &&
           std::all_of(number.begin(), number.end(), [](int n) { return n >= 0 && n <= 255; });
}

bool Ipv4Numbers::IsAddress() const {
    return read == 4 && !rest && InRange();
}

Ipv4Numbers ReadIpv4Numbers(std::string_view text, Ipv4Form form) {
    using ipv4_text::Number;
    const bool blanks = form != Ipv4Form::kPlain;
    const bool sign = form != Ipv4Form::kPlain;
    // Three characters cannot overflow an int, so only kDotted can report overflow.
    const std::size_t width = form == Ipv4Form::kDotted ? 0 : 3;
    Ipv4Numbers out;
    std::size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (form == Ipv4Form::kFields) {
                ipv4_text::SkipBlanks(text, pos);
            }
            // For "10.20" this returns at i = 2 with read 2 and the numbers 10, 20, 0, 0.
            if (pos >= text.size() || text[pos] != '.') {
                return out;
            }
            ++pos;
        }
        if (blanks) {
            ipv4_text::SkipBlanks(text, pos);
        }
        int value = 0;
        const Number got = ipv4_text::ReadNumber(text, pos, width, sign, value);
        if (got == Number::kOverflow) {
            out.overflow = true;
        }
        if (got != Number::kRead) {
            return out;
        }
        out.number[static_cast<std::size_t>(i)] = value;
        out.read = i + 1;
    }
    // Blanks after the fourth number count as rest too, even in kFields.
    out.rest = pos < text.size();
    return out;
}

} // namespace platform
