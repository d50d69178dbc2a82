/*
 * Pins down the behaviour of a byte string class, above all the difference between an unset
 * string, whose c_str() is null, and an empty one. A helper turns the unset state into visible
 * text, so expected values can tell the two apart. The tests move from construction and assignment
 * through comparison, searching and in-place edits to formatting, UTF-16 conversion and resource
 * loading. Strings are local to each test, but the resource loader is static state, so the test
 * that installs one also removes it.
 */
#include "src/core/RkString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

namespace rk_string_test {

// A typed null selects the const char* overloads. The char16_t overloads need their own cast, as
// used below.
const char* const kNull = nullptr;

// Building a std::string from a null pointer is undefined, so the unset state is mapped to a
// marker first. Returning std::string also makes the checks compare contents, not addresses.
std::string Text(const RkString& s) {
    return s.c_str() != nullptr ? s.c_str() : "<unset>";
}

TEST(RkString, ConstructionForms) {
    EXPECT_EQ(Text(RkString()), "");
    EXPECT_EQ(Text(RkString("abc")), "abc");
    EXPECT_EQ(Text(RkString(kNull)), "<unset>");
    EXPECT_EQ(Text(RkString(RkString(kNull))), "<unset>");
    EXPECT_EQ(Text(RkString(RkString("x"))), "x");
    // The count is an upper limit: 3 cuts "abcdef" to "abc", while 10 stops at the end of "ab". A
    // count of zero gives an unset string, not an empty one, and the fill form below does the same
    // for zero and negative counts.
    EXPECT_EQ(Text(RkString("abcdef", 3)), "abc");
    EXPECT_EQ(Text(RkString("ab", 10)), "ab");
    EXPECT_EQ(Text(RkString("ab", 0)), "<unset>");
    EXPECT_EQ(Text(RkString(kNull, 3)), "<unset>");
    EXPECT_EQ(Text(RkString('z', 3)), "zzz");
    EXPECT_EQ(Text(RkString('z', 0)), "<unset>");
    EXPECT_EQ(Text(RkString('z', -2)), "<unset>");
    EXPECT_EQ(Text(RkString(std::string("std"))), "std");
    EXPECT_EQ(Text(RkString(std::string_view("view"))), "view");
    EXPECT_EQ(Text(RkString(u"wide")), "wide");
    EXPECT_EQ(Text(RkString(u"")), "");
    EXPECT_EQ(Text(RkString(static_cast<const char16_t*>(nullptr))), "<unset>");
}

TEST(RkString, UnsetStringAnswers) {
    const RkString s(kNull);
    EXPECT_EQ(s.c_str(), nullptr);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Find('a'), -1);
    EXPECT_EQ(s.Find('a', 0), -1);
    EXPECT_EQ(s.ReverseFind('a'), -1);
    EXPECT_EQ(s.Find("a"), -1);
    // An empty search text is not found in an unset string, while in a set string it matches at
    // the start position, as the Search test shows.
    EXPECT_EQ(s.Find(""), -1);
    EXPECT_EQ(s.FindOneOf("a"), -1);
    // Compare answers -1 against "" although operator== below treats the two as equal, so the two
    // ways of comparing are not interchangeable for unset strings.
    EXPECT_EQ(s.Compare(""), -1);
    EXPECT_EQ(s.CompareNoCase(""), -1);
    EXPECT_EQ(s.GetAt(0), '\0');
    // Mid and Left turn an unset string into an empty one, while the span functions keep it unset.
    EXPECT_EQ(Text(s.Mid(0, 2)), "");
    EXPECT_EQ(Text(s.Left(2)), "");
    EXPECT_EQ(Text(s.SpanIncluding("a")), "<unset>");
    EXPECT_EQ(Text(s.SpanExcluding("a")), "<unset>");
    EXPECT_TRUE(s.AllocSysString().empty());
    // Behaves as the empty text in comparisons and concatenation.
    EXPECT_TRUE(s == RkString(""));
    EXPECT_TRUE(s == "");
    EXPECT_EQ(Text(s + "x"), "x");
    EXPECT_EQ(Text("x" + s), "x");
}

// In-place edits must not turn an unset string into an empty one; the final null check covers all
// the calls before it.
TEST(RkString, UnsetStringIsLeftAloneByInPlaceChanges) {
    RkString s(kNull);
    s.MakeUpper();
    s.MakeLower();
    s.MakeReverse();
    s.TrimLeft();
    s.TrimRight("x");
    s.SetAt(1, 'x');
    EXPECT_EQ(s.Replace("a", "b"), 0);
    EXPECT_EQ(s.Remove('a'), 0);
    EXPECT_EQ(s.ReleaseBuffer(), nullptr);
    EXPECT_EQ(s.c_str(), nullptr);
}

TEST(RkString, AssignmentKeepsTheTextForNullSources) {
    RkString s("abc");
    // Assigning null keeps the old text, unlike constructing from null, which gives an unset
    // string. An unset RkString as the source is treated the same way.
    s = kNull;
    EXPECT_EQ(Text(s), "abc");
    s = RkString(kNull);
    EXPECT_EQ(Text(s), "abc");
    s = static_cast<const char16_t*>(nullptr);
    EXPECT_EQ(Text(s), "abc");
    s = "def";
    EXPECT_EQ(Text(s), "def");
    s = std::string("ghi");
    EXPECT_EQ(Text(s), "ghi");
    s = 'c';
    EXPECT_EQ(Text(s), "c");
    s = u"\u00e9t\u00e9";
    EXPECT_EQ(Text(s), "\xc3\xa9t\xc3\xa9");
    // Assigning a part of itself.
    s = "hello";
    // The source points into the string's own storage, so the assignment must not lose the old
    // text before it has been copied.
    s = s.c_str() + 2;
    EXPECT_EQ(Text(s), "llo");
    s = s;
    EXPECT_EQ(Text(s), "llo");
}

TEST(RkString, CopiesAreDeep) {
    RkString a("abc");
    RkString b(a);
    // Changing the copy must leave the source alone, so the two cannot share a block.
    b.SetAt(1, 'x');
    EXPECT_EQ(Text(a), "abc");
    EXPECT_EQ(Text(b), "axc");
    EXPECT_NE(a.c_str(), b.c_str());
}

TEST(RkString, Concatenation) {
    RkString s("ab");
    s += RkString("cd");
    s += 'e';
    s += u"f";
    s += "g";
    // Null sources and a zero character add nothing, so the text still ends at "g".
    s += kNull;
    s += static_cast<const char16_t*>(nullptr);
    s += '\0';
    EXPECT_EQ(Text(s), "abcdefg");
    // The string is both source and destination here; its seven characters must be read intact
    // while it grows to fourteen.
    s += s;
    EXPECT_EQ(Text(s), "abcdefgabcdefg");

    const RkString x("x");
    EXPECT_EQ(Text(x + RkString("y")), "xy");
    EXPECT_EQ(Text(x + "y"), "xy");
    EXPECT_EQ(Text("y" + x), "yx");
    EXPECT_EQ(Text(x + 'c'), "xc");
    EXPECT_EQ(Text('c' + x), "cx");
    EXPECT_EQ(Text(x + u"w"), "xw");
    EXPECT_EQ(Text(u"w" + x), "wx");
    EXPECT_EQ(Text(x + kNull), "x");
    EXPECT_EQ(Text(kNull + x), "x");
}

TEST(RkString, Ordering) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Compare is expected to return exactly -1, 0 or 1, not just the right sign. Byte 0xE9 is 233
    // when unsigned and sorts after 'z' (122); as a signed char it would be negative and sort
    // before it.
    const Case cases[] = {
        {"ab", "abc", -1}, {"abc", "abd", -1}, {"b", "abc", 1},
        {"abc", "abc", 0}, {"", "a", -1},      {"\xe9", "z", 1}, // bytes compare unsigned
    };
    for (const Case& c : cases) {
        const RkString a(c.a);
        const RkString b(c.b);
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(a.Compare(c.b), c.order);
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a != b, c.order != 0);
        EXPECT_EQ(a < b, c.order < 0);
        EXPECT_EQ(a > b, c.order > 0);
        EXPECT_EQ(a <= b, c.order <= 0);
        EXPECT_EQ(a >= b, c.order >= 0);
        EXPECT_EQ(a == c.b, c.order == 0);
        EXPECT_EQ(a != c.b, c.order != 0);
        EXPECT_EQ(a < c.b, c.order < 0);
        EXPECT_EQ(a > c.b, c.order > 0);
        EXPECT_EQ(a <= c.b, c.order <= 0);
        EXPECT_EQ(a >= c.b, c.order >= 0);
        // The same relations with the C string on the left, which go through separate operand
        // orders.
        EXPECT_EQ(c.a == b, c.order == 0);
        EXPECT_EQ(c.a != b, c.order != 0);
        EXPECT_EQ(c.a < b, c.order < 0);
        EXPECT_EQ(c.a > b, c.order > 0);
        EXPECT_EQ(c.a <= b, c.order <= 0);
        EXPECT_EQ(c.a >= b, c.order >= 0);
    }
}

TEST(RkString, NullCStringEqualsNothing) {
    const RkString abc("abc");
    const RkString unset(kNull);
    // Against a null C string only != is true; even <= and >= are both false. This holds for the
    // unset string too, so comparing with null is no test for being unset. Compare has no such
    // answer and gives -1.
    for (const RkString* s : {&abc, &unset}) {
        EXPECT_FALSE(*s == kNull);
        EXPECT_TRUE(*s != kNull);
        EXPECT_FALSE(kNull == *s);
        EXPECT_TRUE(kNull != *s);
        EXPECT_FALSE(*s < kNull);
        EXPECT_FALSE(*s > kNull);
        EXPECT_FALSE(*s <= kNull);
        EXPECT_FALSE(*s >= kNull);
        EXPECT_FALSE(kNull < *s);
        EXPECT_FALSE(kNull >= *s);
        EXPECT_EQ(s->Compare(kNull), -1);
        EXPECT_EQ(s->CompareNoCase(kNull), -1);
    }
}

TEST(RkString, CompareNoCaseFoldsAsciiLetters) {
    const RkString s("Hello");
    // Only the sign matters for unequal texts here: 'o' sorts before 'p', and a longer text sorts
    // after its own prefix.
    EXPECT_EQ(s.CompareNoCase("hELLO"), 0);
    EXPECT_LT(s.CompareNoCase("hellp"), 0);
    EXPECT_GT(s.CompareNoCase("HELL"), 0);
}

TEST(RkString, CharacterAccess) {
    RkString s("abc");
    EXPECT_EQ(s.GetAt(0), 'a');
    EXPECT_EQ(s.GetAt(2), 'c');
    EXPECT_EQ(s.GetAt(3), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
    // CharAt uses zero-based positions but answers '\0' for index 0, unlike GetAt. SetAt likewise
    // ignores index 0, so the first change that takes effect below is at index 1.
    EXPECT_EQ(s.CharAt(0), '\0');
    EXPECT_EQ(s.CharAt(1), 'b');
    EXPECT_EQ(s.CharAt(3), '\0');
    s.SetAt(0, 'x');
    EXPECT_EQ(Text(s), "abc");
    s.SetAt(3, 'x');
    s.SetAt(-1, 'x');
    EXPECT_EQ(Text(s), "abc");
    s.SetAt(1, 'x');
    EXPECT_EQ(Text(s), "axc");
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_TRUE(RkString("").IsEmpty());
}

TEST(RkString, Buffer) {
    RkString s("ab");
    // The requested length excludes the terminator: strcpy below writes ten characters and a zero
    // byte. ReleaseBuffer then sets the length, here cutting the text to four.
    char* buffer = s.GetBuffer(10);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "ab");
    std::strcpy(buffer, "0123456789");
    EXPECT_STREQ(s.ReleaseBuffer(4), "0123");
    EXPECT_EQ(s.GetLength(), 4);
    // A long enough text hands out its own block.
    const char* own = s.c_str();
    EXPECT_EQ(s.GetBuffer(2), own);
    // A length of -1, or one beyond the text, leaves the text as it ends at its terminator.
    EXPECT_STREQ(s.ReleaseBuffer(-1), "0123");
    EXPECT_STREQ(s.ReleaseBuffer(99), "0123");

    // Filling every character of the buffer without a terminator, then naming the length.
    RkString filled("ab");
    buffer = filled.GetBuffer(6);
    ASSERT_NE(buffer, nullptr);
    std::memcpy(buffer, "uvwxyz", 6);
    // ReleaseBuffer has to write the terminator itself, since the six copied bytes contain none.
    // This needs a byte of room after the requested six.
    EXPECT_STREQ(filled.ReleaseBuffer(6), "uvwxyz");
    buffer = filled.GetBuffer(9);
    ASSERT_NE(buffer, nullptr);
    std::memcpy(buffer, "012345678", 9);
    EXPECT_STREQ(filled.ReleaseBuffer(3), "012");

    RkString unset(kNull);
    // An unset string still gives a writable buffer that starts as empty text; ReleaseBuffer
    // without an argument then takes the length from the terminator.
    buffer = unset.GetBuffer(3);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "");
    std::strcpy(buffer, "xyz");
    EXPECT_STREQ(unset.ReleaseBuffer(), "xyz");

    s.Empty();
    // Empty leaves the string unset, not holding "".
    EXPECT_EQ(s.c_str(), nullptr);
}

TEST(RkString, Substrings) {
    const RkString s("abcdef");
    struct Case {
        RkString result;
        const char* expected;
    };
    // Out-of-range arguments are clamped. A negative start becomes 0 without shortening the count,
    // so Mid(-2, 2) gives "ab"; a negative count gives an empty text, and an oversized one stops
    // at the end.
    const Case cases[] = {
        {s.Mid(1, 100), "bcdef"},  {s.Mid(10, 2), ""}, {s.Mid(-2, 2), "ab"},
        {s.Mid(2, -1), ""},        {s.Mid(6, 1), ""},  {s.MidFrom(4), "ef"},
        {s.MidFrom(-1), "abcdef"}, {s.Left(2), "ab"},  {s.Left(-3), ""},
        {s.Left(100), "abcdef"},   {s.Right(2), "ef"}, {s.Right(0), ""},
        {s.Right(100), "abcdef"},  {s.Right(-3), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Text(cases[i].result), cases[i].expected) << "case " << i;
    }
}

TEST(RkString, Search) {
    const RkString s("abcabc");
    EXPECT_EQ(s.Find('b'), 1);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Find('\0'), -1);
    EXPECT_EQ(s.Find('b', 2), 4);
    // Position 6 is the end of the text: no character can be found there, but an empty search text
    // still matches, and at 7 it no longer does. A negative start searches from 0.
    EXPECT_EQ(s.Find('b', 6), -1);
    EXPECT_EQ(s.Find('a', -4), 0);
    EXPECT_EQ(s.ReverseFind('a'), 3);
    EXPECT_EQ(s.ReverseFind('z'), -1);
    EXPECT_EQ(s.Find("ca"), 2);
    EXPECT_EQ(s.Find("bc", 2), 4);
    EXPECT_EQ(s.Find("zz"), -1);
    EXPECT_EQ(s.Find(kNull), -1);
    EXPECT_EQ(s.Find("", 3), 3);
    EXPECT_EQ(s.Find("", 6), 6);
    EXPECT_EQ(s.Find("", 7), -1);
    // The result is the position in the searched text of the first character that belongs to the
    // set: 'y' at index 3.
    EXPECT_EQ(RkString("abcy").FindOneOf("xy"), 3);
    EXPECT_EQ(s.FindOneOf("xy"), -1);
    EXPECT_EQ(s.FindOneOf(""), -1);
    EXPECT_EQ(s.FindOneOf(kNull), -1);
}

TEST(RkString, CaseAndReversal) {
    RkString s("Mixed Case 1\xc3\xa9");
    // Only ASCII letters change case; the two bytes of the accented letter must come through
    // untouched.
    s.MakeUpper();
    EXPECT_EQ(Text(s), "MIXED CASE 1\xc3\xa9");
    s.MakeLower();
    EXPECT_EQ(Text(s), "mixed case 1\xc3\xa9");
    // The literal is split because a hex escape takes in every hex digit that follows, and 'c' is
    // one. Reversal works on whole UTF-8 characters, so the two-byte and three-byte sequences keep
    // their inner byte order.
    RkString r("ab\xc3\xa9"
               "c\xe2\x82\xac");
    r.MakeReverse();
    EXPECT_EQ(Text(r), "\xe2\x82\xac"
                       "c\xc3\xa9"
                       "ba");
    // Bytes that form no valid sequence are reversed one at a time.
    RkString invalid("a\xff\x80z");
    invalid.MakeReverse();
    EXPECT_EQ(Text(invalid), "z\x80\xff"
                             "a");
}

TEST(RkString, Replace) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        int count;
        const char* result;
    };
    // Replacing a text by itself counts as 0, as do an empty or null search text and a null
    // replacement. Replacing everything by "" leaves an empty string, not an unset one.
    const Case cases[] = {
        {"aXa", "a", "aa", 2, "aaXaa"}, // the search resumes after each inserted text
        {"hello world", "o", "0", 2, "hell0 w0rld"},
        {"abab", "ab", "", 2, ""},
        {"abc", "abc", "abc", 0, "abc"},
        {"abc", "", "x", 0, "abc"},
        {"abc", nullptr, "x", 0, "abc"},
        {"abc", "a", nullptr, 0, "abc"},
        {"abc", "z", "y", 0, "abc"},
    };
    for (const Case& c : cases) {
        RkString s(c.text);
        EXPECT_EQ(s.Replace(c.oldText, c.newText), c.count) << c.text;
        EXPECT_EQ(Text(s), c.result) << c.text;
    }
    RkString s("a.b.c");
    EXPECT_EQ(s.Replace('.', '/'), 2);
    EXPECT_EQ(Text(s), "a/b/c");
    EXPECT_EQ(s.Replace('/', '/'), 0);
    EXPECT_EQ(s.Remove('/'), 2);
    EXPECT_EQ(Text(s), "abc");
    EXPECT_EQ(s.Remove('\0'), 0);
}

TEST(RkString, Trimming) {
    RkString s("  \tx  ");
    // Without an argument only spaces are trimmed, so the tab stops it.
    s.TrimLeft();
    EXPECT_EQ(Text(s), "\tx  ");
    s.TrimRight();
    EXPECT_EQ(Text(s), "\tx");

    RkString c("--a--");
    c.TrimLeft('-');
    EXPECT_EQ(Text(c), "a--");
    c.TrimRight('-');
    EXPECT_EQ(Text(c), "a");

    RkString set("xyabcyx");
    // The argument is a set of characters in no particular order, and trimming stops at the first
    // character outside it, so the trailing "yx" survives this call.
    set.TrimLeft("xy");
    EXPECT_EQ(Text(set), "abcyx");
    set.TrimRight("yx");
    EXPECT_EQ(Text(set), "abc");
    // An empty or null set removes nothing.
    set.TrimLeft("");
    set.TrimRight("");
    set.TrimLeft(kNull);
    set.TrimRight('\0');
    EXPECT_EQ(Text(set), "abc");

    RkString all("aaa");
    all.TrimLeft('a');
    // Trimming away the whole text leaves an empty string, not an unset one.
    EXPECT_EQ(Text(all), "");
}

TEST(RkString, Spans) {
    const RkString s("123abc");
    EXPECT_EQ(Text(s.SpanIncluding("0123456789")), "123");
    EXPECT_EQ(Text(s.SpanIncluding("")), "");
    EXPECT_EQ(Text(s.SpanIncluding(kNull)), "");
    // The span ends at the first character found in the set, 'b' at index 4, whatever the order of
    // the set. A null set acts like an empty one.
    EXPECT_EQ(Text(s.SpanExcluding("cb")), "123a");
    EXPECT_EQ(Text(s.SpanExcluding("")), "123abc");
    EXPECT_EQ(Text(s.SpanExcluding(kNull)), "123abc");
}

TEST(RkString, FormatStoresResultsBelowTheBufferSize) {
    RkString s("old");
    s.Format("%02X-%s-%d", 0xA, "x", -3);
    EXPECT_EQ(Text(s), "0A-x--3");
    // The longest result that fits is one character less than the buffer size, as the terminator
    // takes the last place.
    s.Format("%s", std::string(RkString::kFormatBufferSize - 1, 'y').c_str());
    EXPECT_EQ(s.GetLength(), RkString::kFormatBufferSize - 1);
    s = "kept";
    s.Format(kNull);
    EXPECT_EQ(Text(s), "kept");
}

TEST(RkString, FormatOverflowKeepsTheOldTextAndReportsIt) {
    RkString s("old");
    // One character more than fits. The old text must stay whole instead of being replaced by a
    // truncated result.
    const std::string big(RkString::kFormatBufferSize, 'y');
    testing::internal::CaptureStderr();
    s.Format("%s", big.c_str());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Text(s), "old");
    EXPECT_EQ(err, "Overflow in FormatV from RkString\n");
}

TEST(RkString, WideConversions) {
    // The last character is a surrogate pair in UTF-16 and four bytes in UTF-8, so the conversion
    // has to join the two units.
    const RkString s(u"a\u00e9\u20ac\U0001F600");
    EXPECT_EQ(Text(s), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(s.AllocSysString(), u"a\u00e9\u20ac\U0001F600");
    // A lone surrogate and a broken byte sequence become U+FFFD.
    const char16_t lone[] = {u'x', 0xD800, u'y', 0};
    EXPECT_EQ(Text(RkString(lone)), "x\xef\xbf\xbdy");
    EXPECT_EQ(RkString("a\xff"
                       "b")
                  .AllocSysString(),
              u"a\uFFFDb");
}

TEST(RkString, LoadStringThroughTheResourceLoader) {
    RkString s("before");
    // The loader is shared by all strings, so it is cleared before the test and again at its end.
    // Without one, loading fails.
    RkString::SetResourceLoader(nullptr);
    EXPECT_FALSE(s.LoadString(1));
    RkString::SetResourceLoader([](UINT id) -> const char* {
        switch (id) {
        case 1:
            return "Connection Error";
        case 2:
            return "";
        default:
            return nullptr;
        }
    });
    // An empty resource counts as a failure just like a missing one, and both leave the old text
    // in place.
    EXPECT_FALSE(s.LoadString(2));
    EXPECT_FALSE(s.LoadString(3));
    EXPECT_EQ(Text(s), "before");
    EXPECT_TRUE(s.LoadString(1));
    EXPECT_EQ(Text(s), "Connection Error");
    RkString::SetResourceLoader(nullptr);
}

} // namespace rk_string_test
