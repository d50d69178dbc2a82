#include "src/text/EthernetLabelTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ethernet_label_texts_test {

struct GoldenCase {
    std::size_t entry;
    const char* text;
};

const GoldenCase kGolden[] = {
    {0, "Test Setup"},
    {10, "Bert Analyzer"},
    {22, "Bert Analyzer"},
    {54, "Test Pattern "},
    {56, "Framing "},
    {75, "Global Alarms"},
    {92, "Global Alarms"},
    {151, "Ethernet Interface Configuration  Port 2"},
    {152, "Connection Loss"},
    {154, "Tools"},
    {172, "Test Setup"},
    {231, "Verify result 1 time  "},
    {232, "Verify result 5 times  "},
    {233, "Verify result 10 times  "},
    {234, "Verify result 25 times  "},
    {235, "Verify result 50 time  "},
    {306, ":  "},
    {310, "0064"},
    {317, ""},
    {328, "Copy From Throuput  Test"},
    {329, "Minimum test time:  4 hour(s)"},
    {367, "< 64"},
    {368, "  64"},
    {411, "Hardware Option"},
    {416, "Reboot"},
    {439, "Make sure that the selected signal's output and input ports are connected together "
          "(Loopback). Do you want to continue?"},
    {487, "1.2.3..."},
    {530, "\n"},
    {538, "VURN SETTING AND SUMMARY TEST REPORT"},
    {540, "-==================================================================================-\n"},
    {541, "Sending learning frame"},
    {560, "VURN LOGGER REPORT"},
    {562, "Test Statistic"},
};

TEST(EthernetLabelTexts, ItemCounts) {
    const texttest::TableCount counts[] = {
        {"g_astrEthernetLabels", &g_astrEthernetLabels, 563},
        {"g_astrRfcTrialCounts", &g_astrRfcTrialCounts, 5},
        {"g_astrRfcBurstDurations", &g_astrRfcBurstDurations, 6},
    };
    texttest::ExpectCounts(counts);
    EXPECT_EQ(g_astrEthernetLabels.EntryCount(), kEthernetLabelCount);
}

TEST(EthernetLabelTexts, GoldenEntriesWhateverTheLanguage) {
    texttest::LanguageScope guard;
    for (int language : {0, 1}) {
        g_nLanguage = language;
        EXPECT_EQ(g_astrEthernetLabels.ItemCount(), 563u);
        for (const GoldenCase& c : kGolden) {
            EXPECT_STREQ(g_astrEthernetLabels.Text(c.entry), c.text) << c.entry;
            EXPECT_STREQ(g_astrEthernetLabels[c.entry], c.text) << c.entry;
        }
    }
}

TEST(EthernetLabelTexts, LengthsThatCarryBlanksAndLineEnds) {
    EXPECT_EQ(std::strlen(g_astrEthernetLabels[368]), 4u);
    EXPECT_EQ(std::strlen(g_astrEthernetLabels[306]), 3u);
    EXPECT_EQ(std::strlen(g_astrEthernetLabels[540]), 85u);
    EXPECT_STREQ(g_astrEthernetLabels[kEthernetLabelLineBreak], "\n");
    EXPECT_EQ(std::string(g_astrEthernetLabels[kEthernetLabelSeparator]),
              "-" + std::string(82, '=') + "-\n");
    EXPECT_STREQ(g_astrEthernetLabels[kEthernetLabelReportTitle],
                 "VURN SETTING AND SUMMARY TEST REPORT");
    EXPECT_STREQ(g_astrEthernetLabels[563], "");
}

TEST(EthernetLabelTexts, RfcTextsByConfiguredValue) {
    const struct {
        int trials;
        int item;
        const char* text;
    } trials[] = {
        {1, 0, "Average result over 1 trial"},
        {5, 1, "Average result over 5 trials"},
        {10, 2, "Average result over 10 trials"},
        {20, 3, "Average result over 20 trials (RFC)"},
        {50, 4, "Average result over 50 trials"},
        {0, -1, ""},
        {2, -1, ""},
        {-20, -1, ""},
    };
    for (const auto& c : trials) {
        EXPECT_EQ(RfcTrialCountItem(c.trials), c.item) << c.trials;
        EXPECT_STREQ(RfcTrialCountText(c.trials), c.text) << c.trials;
    }
    const struct {
        int seconds;
        int item;
        const char* text;
    } bursts[] = {
        {1, 0, "1 second burst           "},
        {5, 1, "5 second burst           "},
        {10, 2, "10 second burst          "},
        {30, 3, "30 second burst          "},
        {60, 4, "60 second burst          "},
        {120, 5, "120 second burst (RFC)   "},
        {0, -1, ""},
        {121, -1, ""},
    };
    for (const auto& c : bursts) {
        EXPECT_EQ(RfcBurstDurationItem(c.seconds), c.item) << c.seconds;
        EXPECT_STREQ(RfcBurstDurationText(c.seconds), c.text) << c.seconds;
    }
    for (std::size_t entry = 0; entry < g_astrRfcBurstDurations.EntryCount(); ++entry) {
        EXPECT_EQ(std::strlen(g_astrRfcBurstDurations[entry]), 25u) << entry;
    }
}

TEST(EthernetLabelTexts, LatencySectionStaysEnglishWithFrenchSelected) {
    texttest::LanguageScope guard;
    g_nLanguage = 1;
    EXPECT_STREQ(RfcTrialCountText(20), "Average result over 20 trials (RFC)");
    EXPECT_STREQ(RfcBurstDurationText(120), "120 second burst (RFC)   ");
    EXPECT_STREQ(g_astrRfcTrialCounts.Text(3), g_astrRfcTrialCounts.TextIn(3, 0));
}

} // namespace ethernet_label_texts_test
