/*
 * Rewrites plain decimal text with a locale's separators and reads such text back into a double.
 * The style comes from the caller or from SystemNumberStyle, which asks the system once and keeps
 * the answer unless a test style is set. Formatting works on the characters alone, so no digit is
 * rounded or lost, while parsing goes through strtod.
 */
#include "platform/base/NumberFormat.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// Guards both styles below. SystemNumberStyle holds it while it calls ReadSystemStyle, which
// therefore must not ask for the style itself.
std::mutex g_lock;
std::optional<NumberStyle> g_system;
std::optional<NumberStyle> g_test;

NumberStyle ReadSystemStyle() {
    NumberStyle style;
    locale_t wanted = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (wanted == static_cast<locale_t>(nullptr)) {
        return style;
    }
    // Only this thread switches, and only for the read.
    const locale_t previous = uselocale(wanted);
    // The strings belong to the locale in force, so they are read before the previous one is
    // restored and `wanted` is freed.
    const lconv* conv = localeconv();
    if (conv != nullptr) {
        if (conv->decimal_point != nullptr && conv->decimal_point[0] != '\0') {
            style.decimal = conv->decimal_point;
        }
        style.thousands = conv->thousands_sep != nullptr ? conv->thousands_sep : "";
        style.grouping = conv->grouping != nullptr ? conv->grouping : "";
    }
    uselocale(previous);
    freelocale(wanted);
    return style;
}

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The integer digits with the thousands separator put in by the grouping.
std::string Grouped(std::string_view digits, const NumberStyle& style) {
    if (style.thousands.empty() || style.grouping.empty()) {
        return std::string(digits);
    }
    // Each grouping byte sizes one group, starting at the right, and the last size repeats once
    // the bytes run out. With sizes 3 and 2, "1234567" is cut into "567", "34" and "12", giving
    // "12,34,567" with a comma.
    std::vector<std::string_view> groups; // from the right
    std::size_t end = digits.size();
    std::size_t index = 0;
    int size = 0;
    while (end > 0) {
        if (index < style.grouping.size()) {
            const int next = static_cast<unsigned char>(style.grouping[index]);
            // CHAR_MAX ends the grouping, so the digits left over stay in one piece. A zero byte
            // keeps the size before it.
            if (next == CHAR_MAX) {
                size = 0; // no further grouping
            } else if (next > 0) {
                size = next;
            }
            ++index;
        }
        if (size <= 0) {
            groups.push_back(digits.substr(0, end));
            break;
        }
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(size), end);
        groups.push_back(digits.substr(end - take, take));
        end -= take;
    }
    std::string out;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (!out.empty()) {
            out += style.thousands;
        }
        out += *it;
    }
    return out;
}

std::optional<double> ParseC(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text has to be used up, and "inf", "nan" or a value too large for a double is
    // refused.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// A later change of the system's locale is not noticed once the style has been read. The test
// style takes precedence without replacing the kept one.
NumberStyle SystemNumberStyle() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_test) {
        return *g_test;
    }
    if (!g_system) {
        g_system = ReadSystemStyle();
    }
    return *g_system;
}

void SetNumberStyleForTest(std::optional<NumberStyle> style) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_test = std::move(style);
}

std::string FormatNumber(std::string_view number, const NumberStyle& style) {
    std::string_view rest = number;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) {
        rest.remove_prefix(1);
    }
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    // Anything but digits with an optional minus and a complete fraction comes back unchanged,
    // such as "1e5", ".5" or "5.". With '.' for thousands and ',' for decimals, "-1234567.50"
    // becomes "-1.234.567,50".
    if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction) ||
        (point != std::string_view::npos && fraction.empty())) {
        return std::string(number);
    }
    std::string out = negative ? "-" : "";
    out += Grouped(whole, style);
    if (point != std::string_view::npos) {
        out += style.decimal;
        out += fraction;
    }
    return out;
}

std::string FormatNumber(std::string_view number) {
    return FormatNumber(number, SystemNumberStyle());
}

// Plain text is tried first, so "12.5" is read under any style. "1.234,5" fails there at the
// comma; with '.' for thousands and ',' for decimals it is then rewritten to "1234.5".
std::optional<double> ParseNumber(std::string_view text, const NumberStyle& style) {
    if (auto plain = ParseC(std::string(text))) {
        return plain;
    }
    // The style's separators: thousands dropped, the decimal one read as '.'.
    std::string c;
    for (std::size_t i = 0; i < text.size();) {
        // Separators may be several bytes long, so whole substrings are compared and skipped. A
        // thousands separator is dropped wherever it stands; the group sizes are not checked.
        if (!style.thousands.empty() && text.substr(i, style.thousands.size()) == style.thousands) {
            i += style.thousands.size();
        } else if (!style.decimal.empty() &&
                   text.substr(i, style.decimal.size()) == style.decimal) {
            c += '.';
            i += style.decimal.size();
        } else {
            c += text[i];
            ++i;
        }
    }
    return ParseC(c);
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseNumber(text, SystemNumberStyle());
}

} // namespace platform
