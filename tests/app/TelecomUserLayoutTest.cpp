#include "src/app/TelecomUserLayout.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace telecom_user_layout_test {

class TelecomUserLayoutFile : public UiTest {
protected:
    // The bytes as a user file in the test's own folder; its path.
    std::string Write(const std::string& bytes) {
        const std::string path = m_home.Path() + "/User_0.set";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    sui::test::TempHome m_home;
};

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

TEST_F(TelecomUserLayoutFile, ReadsTitlesAndPairs) {
    const auto layout = telecom::ReadStoredLayout(Write(kGoodFile), -5);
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

TEST_F(TelecomUserLayoutFile, IgnoredWhenTheHeadDoesNotMatch) {
    struct Case {
        const char* text;
        std::int32_t stamp;
    };
    const Case cases[] = {
        {"[TIME_STAMP]\n7\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 8},    // another setting
        {"[TIMESTAMP]\n7\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 7},     // not the head line
        {"x\n[TIME_STAMP]\n7\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 7}, // head not first
        {"[TIME_STAMP]\n7x\n[TELECOM_PAGE_DISPLAY]\nA\n1\n2\n", 7},   // stamp not a number
        {"[TIME_STAMP]\n7\n[OTHER]\nA\n1\n2\n", 7},                   // no section
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(telecom::ReadStoredLayout(Write(c.text), c.stamp).has_value()) << c.text;
    }
    EXPECT_FALSE(telecom::ReadStoredLayout(m_home.Path() + "/none.set", 0).has_value());
    EXPECT_FALSE(telecom::ReadUserFile(m_home.Path() + "/none.set").has_value());
    EXPECT_FALSE(telecom::ReadUserFile("").has_value());
}

// Empty lines and every kind of line end are read as the settings files are: a CR or an LF ends
// a line and empty lines are skipped, so an edited file with blank lines or CR-only ends keeps
// its layout.
TEST_F(TelecomUserLayoutFile, BlankLinesAndCrOnlyEndsAreSkipped) {
    const char* texts[] = {
        "\n\n[TIME_STAMP]\n\n3\n[TELECOM_PAGE_DISPLAY]\n\nA\n1\n\n2\nB\n3\n4\n",
        "[TIME_STAMP]\r3\r[TELECOM_PAGE_DISPLAY]\rA\r1\r2\rB\r3\r4\r",
        "[TIME_STAMP]\n\r3\r\n\r\n[TELECOM_PAGE_DISPLAY]\r\rA\n\n1\r\n2\r\nB\r\n3\r\n4",
    };
    for (const char* text : texts) {
        const auto layout = telecom::ReadStoredLayout(Write(text), 3);
        ASSERT_TRUE(layout.has_value()) << text;
        EXPECT_EQ((*layout)[0].title, "A") << text;
        EXPECT_EQ((*layout)[0].pair, (telecom::PanelPair{1, 2})) << text;
        EXPECT_EQ((*layout)[1].title, "B") << text;
        EXPECT_EQ((*layout)[1].pair, (telecom::PanelPair{3, 4})) << text;
    }
}

// A line over 2047 characters is told in a warning box and read on: its rest is the next line.
TEST_F(TelecomUserLayoutFile, ALongLineIsToldAndReadOnAndTheFileNameFollowsTheUser) {
    std::vector<std::string> boxes;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& r) {
        EXPECT_EQ(r.caption, "Warning !");
        boxes.push_back(r.text);
        return IDOK;
    });
    std::string text = "[TIME_STAMP]\n4294967295\n[TELECOM_PAGE_DISPLAY]\n";
    text += std::string(2047, 'T') + "12\n1\n2\n";
    // The target's stamp is sign-extended: -1 is not 4294967295.
    EXPECT_FALSE(telecom::ReadStoredLayout(Write(text), -1).has_value());
    text.replace(text.find("4294967295"), 10, "-1");
    boxes.clear();
    const auto layout = telecom::ReadStoredLayout(Write(text), -1);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "m_pBuffer overflow in line 4 (line length over 2048 chars)"}));
    EXPECT_EQ((*layout)[0].title, std::string(2047, 'T'));
    EXPECT_EQ((*layout)[0].pair, (telecom::PanelPair{12, 1}));
    EXPECT_EQ((*layout)[1].title, "2");
    EXPECT_EQ(telecom::UserSettingsPath("/data", 0), "/data/Configuration/User_0.set");
}

// The sections after the layout are looked for beyond its eighteen lines: a page named like a
// section header is a title, and a header swallowed by a short layout block is no header.
TEST_F(TelecomUserLayoutFile, TheLayoutsLinesAreNeverTakenForSections) {
    telecom::UserFileContent content;
    content.timeStamp = 9;
    content.language = 1;
    content.titles = {"[TEST_TIMER_OPTION]", "", "[TIMESLOT_DISPLAY_OPTION]", " ", "", "x"};
    content.pairs = {{{1, 0}, {0, 1}, {2, 0}, {0, 0}, {0, 0}, {0, 0}}};
    content.timeOptions = {0, 1, 2};
    content.timeslotOption = 1;
    const std::optional<telecom::UserFile> read =
        telecom::ReadUserFile(Write(telecom::UserFileText(content)));
    ASSERT_TRUE(read.has_value());
    const telecom::UserFile& back = *read;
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
    const telecom::UserFile shortRead = telecom::ReadUserFile(Write(shortBlock)).value();
    ASSERT_TRUE(shortRead.layout.has_value());
    EXPECT_EQ((*shortRead.layout)[5].title, "[TEST_TIMER_OPTION]");
    EXPECT_FALSE(shortRead.timeOptions[0].has_value());
    EXPECT_EQ(shortRead.timeslotOption, 1);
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
