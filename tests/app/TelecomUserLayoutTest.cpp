#include "src/app/TelecomUserLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>

namespace telecom_user_layout_test {

const char* kGoodFile = "[TIME_STAMP]\n"
                        "-5\n"
                        "[OTHER]\n"
                        "x\n"
                        "[TELECOM_PAGE_DISPLAY]\n"
                        "DS1 TX/RX\n15\n16\n"
                        "0\n19\n20\n"
                        "Bad\n71\n3\n"
                        "Sign\n-1\n2\n"
                        "Hex\n0x5\n6\n"
                        "Last\r\n56\r\n64\r\n"
                        "Ignored\n1\n2\n";

TEST(TelecomUserLayoutFile, ReadsTitlesAndPairs) {
    std::istringstream file(kGoodFile);
    const auto layout = telecom::ReadStoredLayout(file, -5);
    ASSERT_TRUE(layout.has_value());
    struct Expect {
        const char* title;
        bool valid;
        int upper;
        int lower;
    };
    const Expect expect[6] = {{"DS1 TX/RX", true, 15, 16}, {"", true, 19, 20},
                              {"Bad", false, 0, 0},        {"Sign", false, 0, 0},
                              {"Hex", false, 0, 0},        {"Last", true, 56, 64}};
    for (int p = 0; p < 6; ++p) {
        const telecom::StoredPage& page = (*layout)[static_cast<std::size_t>(p)];
        EXPECT_EQ(page.title, expect[p].title) << p;
        EXPECT_EQ(page.pairValid, expect[p].valid) << p;
        if (expect[p].valid) {
            EXPECT_EQ(page.pair.upper, expect[p].upper) << p;
            EXPECT_EQ(page.pair.lower, expect[p].lower) << p;
        }
    }
}

TEST(TelecomUserLayoutFile, IgnoredWhenTheHeadDoesNotMatch) {
    struct Case {
        const char* text;
        std::int32_t stamp;
    };
    const Case cases[] = {
        {"[TIME_STAMP]\n7\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 8},   // another setting
        {"[TIMESTAMP]\n7\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 7},    // not the head line
        {"\n[TIME_STAMP]\n7\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 7}, // head not first
        {"[TIME_STAMP]\n7x\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 7},  // stamp not a number
        {"[TIME_STAMP]\n7\n[OTHER]\nA\n1\n2\n", 7},                  // no section
        {"", 0},
    };
    for (const Case& c : cases) {
        std::istringstream file(c.text);
        EXPECT_FALSE(telecom::ReadStoredLayout(file, c.stamp).has_value()) << c.text;
    }
}

TEST(TelecomUserLayoutFile, LongLinesAreCutAndTheFileNameFollowsTheUser) {
    std::string text = "[TIME_STAMP]\n4294967295\n[TELECOM_PAGE_DISPLAY]\n";
    text += std::string(5000, 'T') + "\n1\n2\n";
    std::istringstream wrongSign(text);
    // The target's stamp is sign-extended: -1 is not 4294967295.
    EXPECT_FALSE(telecom::ReadStoredLayout(wrongSign, -1).has_value());
    text.replace(text.find("4294967295"), 10, "-1");
    std::istringstream file(text);
    const auto layout = telecom::ReadStoredLayout(file, -1);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ((*layout)[0].title.size(), telecom::kMaxSettingsLine);
    EXPECT_TRUE((*layout)[0].pairValid);
    EXPECT_EQ(telecom::UserSettingsPath("/data", 0), "/data/Configuration/User_0.set");
}

// The sections after the layout are looked for beyond its eighteen lines: a page named like a
// section header is a title, and a header swallowed by a short layout block is no header.
TEST(TelecomUserLayoutFile, TheLayoutsLinesAreNeverTakenForSections) {
    telecom::UserFileContent content;
    content.timeStamp = 9;
    content.language = 1;
    content.titles = {"[TEST_TIMER_OPTION]", "", "[TIMESLOT_DISPLAY_OPTION]", " ", "", "x"};
    content.pairs = {{{1, 0}, {0, 1}, {2, 0}, {0, 0}, {0, 0}, {0, 0}}};
    content.timeOptions = {0, 1, 2};
    content.timeslotOption = 1;
    std::istringstream written(telecom::UserFileText(content));
    const telecom::UserFile back = telecom::ReadUserFile(written);
    ASSERT_TRUE(back.layout.has_value());
    EXPECT_EQ((*back.layout)[0].title, "[TEST_TIMER_OPTION]");
    EXPECT_EQ((*back.layout)[2].title, "[TIMESLOT_DISPLAY_OPTION]");
    EXPECT_EQ((*back.layout)[3].title, " ");
    EXPECT_EQ(back.timeOptions, (std::array<std::optional<int>, 3>{0, 1, 2}));
    EXPECT_EQ(back.timeslotOption, 1);

    // Fourteen layout lines: the timer header falls within the block and is a title there.
    std::string shortBlock = "[TIME_STAMP]\r\n1\r\n[LANGUAGE]\r\n1\r\n \r\n"
                             "[TELECOM_PAGE_DISPLAY]\r\n";
    for (int line = 0; line < 14; ++line) {
        shortBlock += "0\r\n";
    }
    shortBlock += " \r\n[TEST_TIMER_OPTION]\r\n1\r\n0\r\n2\r\n \r\n"
                  "[TIMESLOT_DISPLAY_OPTION]\r\n1\r\n";
    std::istringstream file(shortBlock);
    const telecom::UserFile read = telecom::ReadUserFile(file);
    ASSERT_TRUE(read.layout.has_value());
    EXPECT_EQ((*read.layout)[5].title, "[TEST_TIMER_OPTION]");
    EXPECT_FALSE(read.timeOptions[0].has_value());
    EXPECT_EQ(read.timeslotOption, 1);
}

TEST(TelecomTitles, LoneAmpersandsAreDoubledOnce) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"A&B", "A&&B"}, {"A&&B", "A&&B"}, {"&", "&&"}, {"A&&&B", "A&&&&B"}, {"PM/SDT", "PM/SDT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(telecom::EscapeTitle(c.in), c.out) << c.in;
        EXPECT_EQ(telecom::EscapeTitle(telecom::EscapeTitle(c.in)), c.out) << c.in;
    }
}

} // namespace telecom_user_layout_test
