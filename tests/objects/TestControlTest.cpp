// Text forms of the test configuration and statistic.

#include "tests/objects/TextTestSupport.h"

#include "src/objects/TestControlObjects.h"

#include <gtest/gtest.h>

namespace test_control_test {

using namespace sui::test;

TEST(TestConfigTextTest, NewObjectNamesTheDefaults) {
    RkTestConfig config;
    const std::string text = TextOf(config, " ");
    const auto lines = Lines(text);
    ASSERT_GE(lines.size(), 6U);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Vurn PROTOCOL SETTING AND SUMMARY TEST REPORT ");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4].rfind(" Report Creation: ", 0), 0U);
    EXPECT_TRUE(Contains(text, " Ethernet Analyzer: " + std::string(10, ' ') + "Bert Analyzer \n"));
    EXPECT_TRUE(Contains(text, " Test Type: " + std::string(18, ' ') + "Single-port Loopback \n"));
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST(TestConfigTextTest, UnknownCodesLeaveTheirLineOut) {
    RkTestConfig config;
    config.M_un8Application.SetValue(7);
    config.M_un8TestType.SetValue(2);
    std::string text = TextOf(config);
    EXPECT_FALSE(Contains(text, "Ethernet Analyzer:"));
    EXPECT_TRUE(Contains(text, "Dual Ports"));
    config.M_un8Application.SetValue(2);
    config.M_un8TestType.SetValue(3);
    text = TextOf(config);
    EXPECT_TRUE(Contains(text, "Frame Analyzer"));
    EXPECT_FALSE(Contains(text, "Test Type:"));
}

TEST(TestStatisticTextTest, TimerAndStartTime) {
    RkTestStatistic statistic;
    std::string text = TextOf(statistic);
    EXPECT_EQ(text, kBannerLine + "\n" + " Test Statistic\n\n" +
                        " Test Timer:" + std::string(18, ' ') + "0d:00:00:00\n" +
                        " Test Started At:" + std::string(13, ' ') + "00-00-00 00:00:00\n\n");

    statistic.m_n64TestTimer.SetRequested((86400 + 3600 + 60 + 1) * 1000LL + 999);
    statistic.m_n64TestStartTime.SetRequested(86400);
    text = TextOf(statistic);
    EXPECT_TRUE(Contains(text, "1d:01:01:01\n"));
    EXPECT_TRUE(Contains(text, "02-01-1970 00:00:00\n"));

    // A start time that a 32-bit calendar time cannot hold prints as the zero date.
    statistic.m_n64TestStartTime.SetRequested(0x80000000LL);
    EXPECT_TRUE(Contains(TextOf(statistic), "00-00-00 00:00:00\n"));
    // Only the low 32 bits count.
    statistic.m_n64TestStartTime.SetRequested((1LL << 32) + 86400);
    EXPECT_TRUE(Contains(TextOf(statistic), "02-01-1970 00:00:00\n"));
}

} // namespace test_control_test
