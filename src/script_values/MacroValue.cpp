#include "src/script_values/MacroValue.h"

#include "src/script_values/MessageSink.h"

#include <charconv>
#include <cmath>
#include <compare>
#include <limits>

namespace macro_value {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}

// Sign and magnitude of the leading integer, the magnitude saturated just past the int64 range.
struct IntegerPrefix {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

IntegerPrefix ReadIntegerPrefix(std::string_view text) {
    IntegerPrefix out;
    text = SkipBlanks(text);
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        out.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    constexpr std::uint64_t kCap = std::uint64_t{1} << 63;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        out.magnitude = out.magnitude > (kCap - digit) / 10 ? kCap : out.magnitude * 10 + digit;
    }
    return out;
}

// A text compared as bytes.
std::partial_ordering CompareBytes(const std::string& a, const std::string& b) {
    return a.compare(b) <=> 0;
}

// A NaN is unordered: equal to nothing, not greater or less, different from everything, as the
// long doubles compare themselves.
std::partial_ordering Compare(const CMacroValue& a, const CMacroValue& b) {
    switch (a.GetKind()) {
    case MVK_INT64:
        return a.GetInt64() <=> b.GetInt64();
    case MVK_INT32:
        return a.GetInt32() <=> b.GetInt32();
    case MVK_LONG_DOUBLE:
        return a.GetLongDouble() <=> b.GetLongDouble();
    default:
        return CompareBytes(a.GetText(), b.GetText());
    }
}

} // namespace macro_value

std::int64_t ParseInt64Prefix(std::string_view text) {
    const auto prefix = macro_value::ReadIntegerPrefix(text);
    constexpr std::uint64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (prefix.negative) {
        return prefix.magnitude > kMax ? std::numeric_limits<std::int64_t>::min()
                                       : -static_cast<std::int64_t>(prefix.magnitude);
    }
    return prefix.magnitude > kMax ? std::numeric_limits<std::int64_t>::max()
                                   : static_cast<std::int64_t>(prefix.magnitude);
}

std::int32_t ParseInt32Prefix(std::string_view text) {
    const std::int64_t v = ParseInt64Prefix(text);
    if (v > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(v);
}

double ParseDoublePrefix(std::string_view text) {
    text = macro_value::SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large saturates to infinity; too small underflows to zero.
        const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        const auto e = number.find_first_of("eE");
        const bool tiny =
            (e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-') ||
            number.find_first_of("123456789") > number.find('.');
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

const char* MacroValueKindName(std::int32_t kind) {
    switch (kind) {
    case MVK_INT64:
        return "INT64";
    case MVK_INT32:
        return "INT32";
    case MVK_LONG_DOUBLE:
        return "Long Double";
    case MVK_CSTRING:
        return "CString";
    default:
        return "Not Set";
    }
}

CMacroValue::CMacroValue() : m_text("Empty") {}

void CMacroValue::SetFromText(std::string_view text, std::int32_t kind) {
    switch (kind) {
    case MVK_INT64:
        SetInt64(ParseInt64Prefix(text));
        break;
    case MVK_INT32:
        SetInt32(ParseInt32Prefix(text));
        break;
    case MVK_LONG_DOUBLE:
        SetLongDouble(ParseDoublePrefix(text));
        break;
    case MVK_CSTRING:
        SetText(text);
        break;
    default:
        break;
    }
}

void CMacroValue::ClearNumbers() {
    m_int64 = 0;
    m_int32 = 0;
    m_longDouble = 0;
}

void CMacroValue::SetInt64(std::int64_t v) {
    ClearNumbers();
    m_int64 = v;
    m_kind = MVK_INT64;
}

void CMacroValue::SetInt32(std::int32_t v) {
    ClearNumbers();
    m_int32 = v;
    m_kind = MVK_INT32;
}

void CMacroValue::SetLongDouble(double v) {
    ClearNumbers();
    m_longDouble = v;
    m_kind = MVK_LONG_DOUBLE;
}

void CMacroValue::SetText(std::string_view text) {
    ClearNumbers();
    // A text ends at its first zero byte, as the stored zero-terminated text does.
    text = text.substr(0, text.find('\0'));
    if (!text.empty()) {
        m_text.assign(text.substr(0, kMaxText));
    }
    m_kind = MVK_CSTRING;
}

std::string CMacroValue::Format() const {
    char buffer[400];
    switch (m_kind) {
    case MVK_INT64:
        return std::to_string(m_int64);
    case MVK_INT32:
        return std::to_string(m_int32);
    case MVK_LONG_DOUBLE: {
        // Six decimals whatever the program's locale.
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, m_longDouble,
                                                std::chars_format::fixed, 6);
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    case MVK_CSTRING:
        return m_text;
    default:
        return {};
    }
}

void CMacroValue::ShowType(IMessageSink& sink) const {
    const std::string text =
        std::string("Type is: ") + MacroValueKindName(m_kind) + " Value is: " + Format();
    sink.Show(text, text);
}

bool IsEqualMacroValue(const CMacroValue& a, const CMacroValue& b) {
    return macro_value::Compare(a, b) == 0;
}

bool IsNotEqualMacroValue(const CMacroValue& a, const CMacroValue& b) {
    return macro_value::Compare(a, b) != 0;
}

bool IsGreaterMacroValue(const CMacroValue& a, const CMacroValue& b) {
    return macro_value::Compare(a, b) > 0;
}

bool IsLessMacroValue(const CMacroValue& a, const CMacroValue& b) {
    return macro_value::Compare(a, b) < 0;
}
