#pragma once
// A script's own typed value (a counter, a text, a value read from the test set, a defined
// constant) and the four comparisons that the While and Conditional statements test.

#include <cstdint>
#include <string>
#include <string_view>

class IMessageSink;

enum MacroValueKind : std::int32_t {
    MVK_NONE = 0,
    MVK_INT64 = 1,
    MVK_INT32 = 2,
    MVK_LONG_DOUBLE = 3,
    MVK_CSTRING = 4,
};

// The name under which a value of `kind` is shown ("Not Set" for codes outside 1 to 4).
const char* MacroValueKindName(std::int32_t kind);

class CMacroValue {
public:
    // The longest text a value keeps; longer texts are cut.
    static constexpr std::size_t kMaxText = 1999;

    CMacroValue();

    // Reads `text` as the given kind: 1 a 64-bit integer, 2 a 32-bit integer, 3 a double, 4 the
    // text itself. Numbers are read as the C library reads them (leading blanks, a sign, the digits
    // up to the first other character; 0 when there are none) and saturate on overflow. Any other
    // kind leaves the value unchanged.
    void SetFromText(std::string_view text, std::int32_t kind);

    void SetInt64(std::int64_t v);
    void SetInt32(std::int32_t v);
    void SetLongDouble(double v);
    // Clears the numbers and makes the kind 4; an empty text keeps the text as it was.
    void SetText(std::string_view text);

    std::int64_t GetInt64() const { return m_int64; }
    std::int32_t GetInt32() const { return m_int32; }
    double GetLongDouble() const { return m_longDouble; }
    const std::string& GetText() const { return m_text; }
    MacroValueKind GetKind() const { return m_kind; }

    void SetScope(std::int32_t code) { m_scope = code; }
    std::int32_t GetScope() const { return m_scope; }

    bool IsSet() const { return m_kind >= MVK_INT64 && m_kind <= MVK_CSTRING; }
    // The value as text by kind; an empty text for a value of no kind.
    std::string Format() const;
    // A diagnostic box: "Type is: <kind> Value is: <value>" as text and title.
    void ShowType(IMessageSink& sink) const;

private:
    void ClearNumbers();

    MacroValueKind m_kind = MVK_NONE;
    std::int64_t m_int64 = 0;
    std::int32_t m_int32 = 0;
    double m_longDouble = 0;
    std::int32_t m_scope = 0;
    std::string m_text;
};

// The kind of `a` decides which field of both values is compared (b's field of that kind is read
// whatever b's own kind is); texts compare byte by byte, so "B" sorts before "a" and "10" before
// "9".
bool IsEqualMacroValue(const CMacroValue& a, const CMacroValue& b);
bool IsNotEqualMacroValue(const CMacroValue& a, const CMacroValue& b);
bool IsGreaterMacroValue(const CMacroValue& a, const CMacroValue& b);
bool IsLessMacroValue(const CMacroValue& a, const CMacroValue& b);

// The C library's readers, saturating instead of wrapping: leading white space, an optional sign,
// decimal digits up to the first other character.
std::int64_t ParseInt64Prefix(std::string_view text);
std::int32_t ParseInt32Prefix(std::string_view text);
double ParseDoublePrefix(std::string_view text);
