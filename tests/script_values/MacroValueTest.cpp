/*
 * Checks how CMacroValue takes in, keeps, prints and compares the values that scripts work with.
 * The conversion cases go in through SetFromText and come back through GetKind and Format, while
 * the comparison cases put one pair of values through the four comparison functions. Small helpers
 * build a value of one kind, so the case tables can hold finished values. The tests share no state
 * and may run in any order.
 */
#include "src/script_values/MacroValue.h"

#include "src/script_values/MessageSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace macro_value_test {

// Format and GetText differ here: an unset value prints as nothing, yet its text field holds the
// word "Empty". The comparison tests further down rely on that word.
TEST(MacroValueTest, NewValueIsUnsetAndReadsEmpty) {
    const CMacroValue v;
    EXPECT_EQ(v.GetKind(), MVK_NONE);
    EXPECT_FALSE(v.IsSet());
    EXPECT_EQ(v.Format(), "");
    EXPECT_EQ(v.GetText(), "Empty");
    EXPECT_STREQ(MacroValueKindName(v.GetKind()), "Not Set");
    EXPECT_EQ(v.GetScope(), 0);
}

struct FromTextCase {
    const char* text;
    // The kind as a number: 1 is INT64, 2 is INT32, 3 is long double and 4 is text.
    std::int32_t kind;
    MacroValueKind expectKind;
    const char* expectFormat;
};

// A number is read from the front of the text and the rest is dropped, so "12abc" gives 12 and
// "abc" gives 0. Out-of-range integers stop at the limit of their kind: 4294967296 as INT32 gives
// 2147483647, where keeping the low 32 bits would give 0. "1e400" prints inf, so the long double
// kind is held to the range of a double.
TEST(MacroValueTest, SetFromTextReadsAsTheCLibraryDoes) {
    const FromTextCase cases[] = {
        {"12abc", 2, MVK_INT32, "12"},
        {"abc", 1, MVK_INT64, "0"},
        {"3.5", 3, MVK_LONG_DOUBLE, "3.500000"},
        {"  -5", 1, MVK_INT64, "-5"},
        {"+7x", 2, MVK_INT32, "7"},
        {"99999999999999999999", 1, MVK_INT64, "9223372036854775807"},
        {"-99999999999999999999", 1, MVK_INT64, "-9223372036854775808"},
        {"4294967296", 2, MVK_INT32, "2147483647"},
        {"-4294967296", 2, MVK_INT32, "-2147483648"},
        {"1e400", 3, MVK_LONG_DOUBLE, "inf"},
        {"1e-400", 3, MVK_LONG_DOUBLE, "0.000000"},
        {"-2.25e1", 3, MVK_LONG_DOUBLE, "-22.500000"},
        {"x", 3, MVK_LONG_DOUBLE, "0.000000"},
        {"hello", 4, MVK_CSTRING, "hello"},
    };
    for (const auto& c : cases) {
        CMacroValue v;
        v.SetFromText(c.text, c.kind);
        EXPECT_EQ(v.GetKind(), c.expectKind) << c.text;
        EXPECT_EQ(v.Format(), c.expectFormat) << c.text;
    }
}

TEST(MacroValueTest, SetFromTextOfAnUnknownKindChangesNothing) {
    CMacroValue v;
    // Starting from a set value makes an unwanted change visible. Kind 0 is the number of the
    // unset kind, but passing it does not clear the value.
    v.SetInt32(4);
    v.SetFromText("9", 5);
    v.SetFromText("9", 0);
    EXPECT_EQ(v.GetKind(), MVK_INT32);
    EXPECT_EQ(v.GetInt32(), 4);
}

// Each number setter zeroes the other number fields and leaves the text alone, so a value can
// carry a text that its kind does not use.
TEST(MacroValueTest, SettingAKindClearsTheOtherNumbersButNotTheText) {
    CMacroValue v;
    v.SetText("abc");
    v.SetInt64(5);
    v.SetInt32(6);
    EXPECT_EQ(v.GetInt64(), 0);
    EXPECT_EQ(v.GetInt32(), 6);
    EXPECT_EQ(v.GetText(), "abc");
    v.SetLongDouble(1.5);
    EXPECT_EQ(v.GetInt32(), 0);
    EXPECT_EQ(v.Format(), "1.500000");
}

TEST(MacroValueTest, SetTextKeepsTheOldTextForAnEmptyOneAndCutsLongOnes) {
    CMacroValue v;
    v.SetText("abc");
    v.SetInt32(3);
    // The empty text still switches the kind to text and zeroes the 3; just the stored characters
    // stay.
    v.SetText("");
    EXPECT_EQ(v.GetText(), "abc");
    EXPECT_EQ(v.GetKind(), MVK_CSTRING);
    EXPECT_EQ(v.GetInt32(), 0);

    // At most 1999 characters are kept, so 501 of these 2500 are dropped.
    v.SetText(std::string(2500, 'x'));
    EXPECT_EQ(v.GetText(), std::string(1999, 'x'));
}

TEST(MacroValueTest, KindNames) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Not Set"}, {1, "INT64"},   {2, "INT32"},   {3, "Long Double"},
        {4, "CString"}, {5, "Not Set"}, {-1, "Not Set"}};
    for (const auto& [kind, name] : cases) {
        EXPECT_STREQ(MacroValueKindName(kind), name) << kind;
    }
}

class RecordingSink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view title) override {
        // The parameters hide the members of the same name, so this-> is needed. Assigning to a
        // std::string copies the characters, which the views need not keep alive after the call.
        this->text = text;
        this->title = title;
    }
    std::string text;
    std::string title;
};

TEST(MacroValueTest, ShowTypeNamesKindAndValue) {
    CMacroValue v;
    v.SetInt64(-5);
    RecordingSink sink;
    v.ShowType(sink);
    EXPECT_EQ(sink.text, "Type is: INT64 Value is: -5");
    EXPECT_EQ(sink.title, sink.text);
}

CMacroValue Int64(std::int64_t v) {
    CMacroValue out;
    out.SetInt64(v);
    return out;
}
CMacroValue Int32(std::int32_t v) {
    CMacroValue out;
    out.SetInt32(v);
    return out;
}
CMacroValue Double(double v) {
    CMacroValue out;
    out.SetLongDouble(v);
    return out;
}
CMacroValue Text(const char* v) {
    CMacroValue out;
    out.SetText(v);
    return out;
}

// The three results are written out separately because none follows from the others: with a NaN
// all three are false.
struct CompareCase {
    const char* what;
    CMacroValue a;
    CMacroValue b;
    bool equal;
    bool greater;
    bool less;
};

// The first value's kind picks the field that is read from both sides, and the second value is not
// converted. Int32(7) against Text("7") compares 7 with the text value's number 0, so it is
// greater. Text("Empty") equals Int32(3) because the integer's text field still says "Empty".
TEST(MacroValueTest, ComparisonsTakeTheFirstValuesKind) {
    const CompareCase cases[] = {
        {"-1 > 1 is false", Int64(-1), Int64(1), false, false, true},
        {"4294967296 > 1", Int64(4294967296LL), Int64(1), false, true, false},
        {"int64 equal", Int64(7), Int64(7), true, false, false},
        {"32-bit 7 vs text 7 reads its 0", Int32(7), Text("7"), false, true, false},
        {"text B before a", Text("B"), Text("a"), false, false, true},
        {"texts by bytes: 10 before 9", Text("10"), Text("9"), false, false, true},
        {"unset values compare Empty with Empty", CMacroValue(), CMacroValue(), true, false, false},
        {"doubles", Double(2.5), Double(2.25), false, true, false},
        {"text vs int keeps the texts", Text("Empty"), Int32(3), true, false, false},
        {"int32 negatives", Int32(-3), Int32(2), false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEqualMacroValue(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(IsNotEqualMacroValue(c.a, c.b), !c.equal) << c.what;
        EXPECT_EQ(IsGreaterMacroValue(c.a, c.b), c.greater) << c.what;
        EXPECT_EQ(IsLessMacroValue(c.a, c.b), c.less) << c.what;
    }
}

// "Neither greater nor less" must not be taken for equal, as each pair here would then pass as
// equal.
TEST(MacroValueTest, ANotANumberEqualsNothingAndDiffersFromEverything) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CompareCase cases[] = {
        {"NaN against 1", Double(nan), Double(1.0), false, false, false},
        {"1 against NaN", Double(1.0), Double(nan), false, false, false},
        {"NaN against NaN", Double(nan), Double(nan), false, false, false},
        {"NaN against an unset value", Double(nan), CMacroValue(), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEqualMacroValue(c.a, c.b), c.equal) << c.what;
        EXPECT_TRUE(IsNotEqualMacroValue(c.a, c.b)) << c.what;
        EXPECT_EQ(IsGreaterMacroValue(c.a, c.b), c.greater) << c.what;
        EXPECT_EQ(IsLessMacroValue(c.a, c.b), c.less) << c.what;
    }
}

// Bytes have to be compared as unsigned: 0xe9 is 233 and follows "z" at 122, but as a signed char
// it is -23 and would come first.
TEST(MacroValueTest, TextWithHighBytesSortsAfterAscii) {
    EXPECT_TRUE(IsLessMacroValue(Text("z"), Text("\xe9")));
}

} // namespace macro_value_test
