// The dotted address reader: the three forms, and numbers that overflow, are negative, empty or
// too long.

#include "platform/base/Ipv4Text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ipv4_text_test {

using platform::Ipv4Form;

struct Case {
    const char* text;
    Ipv4Form form;
    std::array<int, 4> number;
    int read;
    bool overflow;
    bool rest;
    bool address;
};

TEST(Ipv4TextTest, ReadsTheFourNumbersOfEachForm) {
    constexpr auto D = Ipv4Form::kDotted;
    constexpr auto F = Ipv4Form::kFields;
    constexpr auto P = Ipv4Form::kPlain;
    const Case cases[] = {
        // The dotted form: missing numbers are 0, reading stops at what does not fit.
        {"192.168.1.20", D, {192, 168, 1, 20}, 4, false, false, true},
        {"10.1", D, {10, 1, 0, 0}, 2, false, false, false},
        {"", D, {0, 0, 0, 0}, 0, false, false, false},
        {"1..2.3", D, {1, 0, 0, 0}, 1, false, false, false},
        {".1.2.3", D, {0, 0, 0, 0}, 0, false, false, false},
        {"1.2.3.4.5", D, {1, 2, 3, 4}, 4, false, true, false},
        {"1.2.3.4 ", D, {1, 2, 3, 4}, 4, false, true, false},
        {" 1. 2. 3. 4", D, {1, 2, 3, 4}, 4, false, false, true},
        {"1 .2.3.4", D, {1, 0, 0, 0}, 1, false, false, false},
        {"192.168.001.010", D, {192, 168, 1, 10}, 4, false, false, true},
        {"-1.2.3.4", D, {-1, 2, 3, 4}, 4, false, false, false},
        {"+1.2.3.4", D, {1, 2, 3, 4}, 4, false, false, true},
        {"1.-.3.4", D, {1, 0, 0, 0}, 1, false, false, false},
        {"1.2.3.256", D, {1, 2, 3, 256}, 4, false, false, false},
        // A number beyond an int is reported, never wrapped round to a small one.
        {"4294967306.0.0.1", D, {0, 0, 0, 0}, 0, true, false, false},
        {"4294967297.1.1.1", D, {0, 0, 0, 0}, 0, true, false, false},
        {"1.2.2147483648.4", D, {1, 2, 0, 0}, 2, true, false, false},
        {"1.2.3.99999999999999999999999999", D, {1, 2, 3, 0}, 3, true, false, false},
        {"-2147483649.1.1.1", D, {0, 0, 0, 0}, 0, true, false, false},
        {"2147483647.-2147483648.0.0",
         D,
         {2147483647, -2147483647 - 1, 0, 0},
         4,
         false,
         false,
         false},
        // Leading zeros make a long number, not a big one.
        {"0000000000000000000001.2.3.4", D, {1, 2, 3, 4}, 4, false, false, true},
        // The masked field's form: zero-padded numbers of three characters, blanks at the dots.
        {"192 . 168 . 001 . 010", F, {192, 168, 1, 10}, 4, false, false, true},
        {"000 . 000 . 000 . 000", F, {0, 0, 0, 0}, 4, false, false, true},
        {"255 . 255 . 255 . 255", F, {255, 255, 255, 255}, 4, false, false, true},
        {"1.2.3.4", F, {1, 2, 3, 4}, 4, false, false, true},
        {"256 . 000 . 999 . 001", F, {256, 0, 999, 1}, 4, false, false, false},
        {"10 . 0 . 1", F, {10, 0, 1, 0}, 3, false, false, false},
        {"1234 . 5 . 6 . 7", F, {123, 0, 0, 0}, 1, false, false, false},
        {"1 . 2 . 3 . 4567", F, {1, 2, 3, 456}, 4, false, true, false},
        {" . 2 . 3 . 4", F, {0, 0, 0, 0}, 0, false, false, false},
        {"-12 . 2 . 3 . 4", F, {-12, 2, 3, 4}, 4, false, false, false},
        // The plain form: one to three digits between single dots, nothing else.
        {"127.0.0.1", P, {127, 0, 0, 1}, 4, false, false, true},
        {"1.2.3.0004", P, {1, 2, 3, 0}, 4, false, true, false},
        {"-1.2.3.4", P, {0, 0, 0, 0}, 0, false, false, false},
        {" 1.2.3.4", P, {0, 0, 0, 0}, 0, false, false, false},
        {"1 . 2.3.4", P, {1, 0, 0, 0}, 1, false, false, false},
        {"a.b.c.d", P, {0, 0, 0, 0}, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const platform::Ipv4Numbers got = platform::ReadIpv4Numbers(c.text, c.form);
        EXPECT_EQ(got.number, c.number);
        EXPECT_EQ(got.read, c.read);
        EXPECT_EQ(got.overflow, c.overflow);
        EXPECT_EQ(got.rest, c.rest);
        EXPECT_EQ(got.IsAddress(), c.address);
    }
}

TEST(Ipv4TextTest, MissingNumbersAreInRangeAndAnOverflowIsNot) {
    EXPECT_TRUE(platform::ReadIpv4Numbers("10.1", Ipv4Form::kDotted).InRange());
    EXPECT_TRUE(platform::ReadIpv4Numbers("", Ipv4Form::kDotted).InRange());
    EXPECT_FALSE(platform::ReadIpv4Numbers("1.300", Ipv4Form::kDotted).InRange());
    EXPECT_FALSE(platform::ReadIpv4Numbers("1.-3", Ipv4Form::kDotted).InRange());
    EXPECT_FALSE(platform::ReadIpv4Numbers("4294967306.0.0.1", Ipv4Form::kDotted).InRange());
}

} // namespace ipv4_text_test
