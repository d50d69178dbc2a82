// Text forms of the RFC 2544 configurations and results.

#include "tests/objects/TextTestSupport.h"

#include "src/objects/RfcBack2BackObjects.h"
#include "src/objects/RfcFrameLossObjects.h"
#include "src/objects/RfcLatencyObjects.h"
#include "src/objects/RfcThroughputObjects.h"

#include <gtest/gtest.h>

namespace rfc_text_test {

using namespace sui::test;

std::string Frame(const std::string& title, const std::string& body, const std::string& results) {
    return kBannerLine + "\n " + title + "\n\n" + body + "\n " + results + "\n\n";
}

TEST(RfcConfigTextTest, NewConfigurationsYieldTheFrame) {
    RkRfcThroughputConfig throughput;
    EXPECT_EQ(TextOf(throughput), Frame("Troughput Test Configuration", "", "Throughput Results"));
    RkRfcFrameLossConfig frameLoss;
    EXPECT_EQ(TextOf(frameLoss), Frame("Frame Loss Test Configuration", "", "Frame Loss Results"));
    RkRfcLatencyConfig latency;
    EXPECT_EQ(TextOf(latency), Frame("Latency Test Configuration", "\n", "Latency Results"));
    RkRfcBack2BackConfig back2back;
    EXPECT_EQ(TextOf(back2back),
              Frame("Back-To-Back Test Configuration", "", "Back-To-Back Results"));
}

TEST(RfcConfigTextTest, ThroughputMemberLines) {
    RkRfcThroughputConfig config;
    config.ApplyDefaults();
    Show({&config.M_un32TestTime, &config.M_un32Per3Accuracy});
    std::string text = TextOf(config);
    EXPECT_TRUE(Contains(text, "   Test Time:" + std::string(17, ' ') + "5 Seconds\n"));
    EXPECT_TRUE(Contains(text, "   Accuracy:" + std::string(18, ' ') + "0.100 %Util\n"));
    EXPECT_FALSE(Contains(text, "Nb of trials"));

    text = TextOf(config, ",");
    EXPECT_TRUE(Contains(text, "Troughput Test Configuration,\n"));
    EXPECT_TRUE(Contains(text, "Test Time:,5,Seconds,\n"));

    Show({&config.M_un32Threshold, &config.M_un8NbTrial, &config.M_un8NbValidation,
          &config.M_un32Per3MaxRate});
    const auto lines = Lines(TextOf(config, ","));
    const std::vector<std::string> members(lines.begin() + 4, lines.begin() + 9);
    EXPECT_EQ(members, (std::vector<std::string>{"Test Time:,5,Seconds,", "Accuracy:,0.100,%Util,",
                                                 "Nb of acceptable errors:,0,",
                                                 "Nb of trials to average:,1,",
                                                 "Number Of Validation:,1,"}));
}

TEST(RfcResultTextTest, HeaderNeedsAReadableFrameSize) {
    RkRfcThroughputResult result;
    EXPECT_EQ(TextOf(result), "\n");

    Show({&result.M_un16PacketSize});
    result.M_un16PacketSize.SetValue(64);
    result.M_un32MessageId.SetValue(6);
    PlaceAt(result, 1); // indexes 0, 0, 1
    EXPECT_EQ(TextOf(result), " Frame Size 64\n Port B\n Status: Test completed\n\n\n");
    PlaceAt(result, 14); // indexes 1, 0, 0
    EXPECT_TRUE(Contains(TextOf(result), " Port A\n"));

    for (DWORD id : {0U, 8U, 99U, 103U}) {
        result.M_un32MessageId.SetValue(id);
        EXPECT_TRUE(Contains(TextOf(result), " Status: n/a\n")) << id;
    }
    const std::pair<DWORD, const char*> statuses[] = {{1, "Sending learning frame"},
                                                      {5, "Sending test frames"},
                                                      {7, "Test not measurable"},
                                                      {100, "Test aborted by user"},
                                                      {101, "No more connected (link is down)"},
                                                      {102, "Communication loss with remote"}};
    for (const auto& [id, status] : statuses) {
        result.M_un32MessageId.SetValue(id);
        EXPECT_TRUE(Contains(TextOf(result), std::string(" Status: ") + status + "\n")) << id;
    }
}

TEST(RfcResultTextTest, ThroughputLayerTable) {
    RkRfcThroughputResult result;
    const DWORD utilization[3] = {100000, 50000, 123};
    result.M_aun32Per3Avg.SetArray(utilization);
    result.M_an64BpsAvg.SetElement(8000, 0);
    Show({&result.M_aun32Per3Avg, &result.M_an64BpsAvg});
    const std::string sep = ",";
    EXPECT_EQ(TextOf(result, sep), "Layer,1.2.3...,2.3...,3...,\n"
                                   "Bytes/s,1000,0,0,\n"
                                   "%Util,100.00%,50.00%,0.12%,\n"
                                   "\n");
    result.M_dFpsAvg.SetValue(1488095.2);
    Show({&result.M_dFpsAvg});
    EXPECT_TRUE(Contains(TextOf(result, sep), "Bytes/s,1000,0,0,\nfps,1488095,,,\n%Util"));
}

TEST(RfcConfigTextTest, LatencyUtilizationRows) {
    RkRfcLatencyConfig config;
    config.ApplyDefaults();
    Show({&config.M_aun32Per3Utilization});
    const auto lines = Lines(TextOf(config));
    const std::vector<std::string> rows(lines.begin() + 5, lines.begin() + 12);
    const int sizes[] = {64, 128, 256, 512, 1024, 1280, 1518};
    for (int i = 0; i < 7; ++i) {
        std::string expected = "   Frame Size" + std::string(17, ' ') + std::to_string(sizes[i]);
        expected += std::string(50 - expected.size(), ' ') + "% Util";
        expected += std::string(70 - expected.size(), ' ') + "100.00%";
        EXPECT_EQ(rows[i], expected);
    }
}

TEST(RfcResultTextTest, LatencyDelayTable) {
    RkRfcLatencyResult result;
    EXPECT_EQ(TextOf(result), "");
    result.M_dSecondsSFAvg.SetValue(0.0021);
    result.M_dSecondsCTAvg.SetValue(0.5);
    Show({&result.M_dSecondsSFAvg});
    EXPECT_EQ(TextOf(result), "");
    Show({&result.M_dSecondsCTAvg});
    EXPECT_EQ(TextOf(result, ","), "Mode,S.F.,C.T.,\n"
                                   "s,0,0,\n"
                                   "ms,2,500,\n"
                                   "us,2100,500000,\n"
                                   "ns,2100000,500000000,\n"
                                   "\n");

    RkRfcLatencyResult utilization;
    Show({&utilization.M_un32Per3Utilization});
    utilization.M_un32Per3Utilization.SetValue(99999);
    EXPECT_EQ(TextOf(utilization, ","), "%Util,100.00%,\n");
    utilization.M_un32Per3Utilization.SetValue(5);
    EXPECT_EQ(TextOf(utilization, ","), "%Util,0.01%,\n");
}

TEST(RfcConfigTextTest, FrameLossGranularityInWholePercent) {
    RkRfcFrameLossConfig config;
    Show({&config.M_un32Per3Granularity});
    for (const auto& [granularity, shown] :
         {std::pair<DWORD, const char*>{10000, "10%"}, {2500, "2%"}, {999, "0%"}}) {
        config.M_un32Per3Granularity.SetValue(granularity);
        EXPECT_TRUE(
            Contains(TextOf(config, ","), std::string("Test Granularity:,") + shown + ",\n"))
            << granularity;
    }
}

TEST(RfcResultTextTest, FrameLossTable) {
    RkRfcFrameLossResult result;
    result.M_un32Per3Granularity.SetValue(10000);
    result.M_aun16Per2FrameLoss.SetList({12, 0});
    Show({&result.M_un32Per3Granularity});
    EXPECT_EQ(TextOf(result), ""); // the list is not readable yet
    Show({&result.M_aun16Per2FrameLoss});
    auto lines = Lines(TextOf(result, ","));
    ASSERT_EQ(lines.size(), 13U);
    EXPECT_EQ(lines[0], "%Util,% Loss,");
    EXPECT_EQ(lines[1], "100.00%,0.12%,");
    EXPECT_EQ(lines[2], "90.00%,0.00%,");
    EXPECT_EQ(lines[3], "80.00%,0.00%,");
    EXPECT_EQ(lines[11], "0.00%,0.00%,");
    EXPECT_EQ(lines[12], "");

    result.M_un32Per3Granularity.SetValue(2500);
    result.M_aun16Per2FrameLoss.SetList({0});
    result.M_aun16Per2FrameLoss.SetPart(0, kPartCurrent, 0);
    RkRfcFrameLossResult empty;
    empty.M_un32Per3Granularity.SetValue(2500);
    Show({&empty.M_un32Per3Granularity, &empty.M_aun16Per2FrameLoss});
    lines = Lines(TextOf(empty, ","));
    ASSERT_EQ(lines.size(), 43U);
    EXPECT_EQ(lines[1], "100.00%,0.00%,");
    EXPECT_EQ(lines[2], "97.50%,0.00%,");
    EXPECT_EQ(lines[40], "2.50%,0.00%,");
    EXPECT_EQ(lines[41], "0.00%,0.00%,");

    empty.M_un32Per3Granularity.SetValue(9);
    EXPECT_EQ(TextOf(empty, ","), "%Util,% Loss,\n\n");
}

TEST(RfcResultTextTest, FrameLossListLongerThanTheStepsStopsAtZero) {
    RkRfcFrameLossResult result;
    result.M_un32Per3Granularity.SetValue(50000); // two steps: 100 % and 50 %, then 0 %
    result.M_aun16Per2FrameLoss.SetList({1, 2, 3, 4, 5});
    Show({&result.M_un32Per3Granularity, &result.M_aun16Per2FrameLoss});
    EXPECT_EQ(TextOf(result, ","), "%Util,% Loss,\n"
                                   "100.00%,0.01%,\n"
                                   "50.00%,0.02%,\n"
                                   "0.00%,0.03%,\n"
                                   "\n");
}

TEST(RfcConfigTextTest, Back2BackAccuracyComesFirst) {
    RkRfcBack2BackConfig config;
    config.ApplyDefaults();
    Show({&config.M_un32TestTime, &config.M_un32PacketAccuracy, &config.M_un32Threshold,
          &config.M_un8NbTrial, &config.M_un32NbBurst});
    const auto lines = Lines(TextOf(config, ","));
    const std::vector<std::string> members(lines.begin() + 4, lines.begin() + 9);
    EXPECT_EQ(members, (std::vector<std::string>{
                           "Accuracy:,1,Nb of Frame,", "Max time worth of frame:,1,Seconds,",
                           "Nb of acceptable errors:,0,", "Nb of trials to average:,1,",
                           "Number of Burst:,1,"}));
}

TEST(RfcResultTextTest, Back2BackLayerTable) {
    RkRfcBack2BackResult result;
    EXPECT_EQ(TextOf(result), "");

    result.M_n64Avg.SetValue(1500);
    Show({&result.M_n64Avg});
    std::string frames = "   Frames/Burst";
    frames += std::string(30 - frames.size(), ' ') + "1500";
    frames += std::string(50 - frames.size(), ' ');
    frames += std::string(70 - frames.size(), ' ') + "\n";
    std::string heading = "   Layer";
    heading += std::string(30 - heading.size(), ' ') + "1.2.3...";
    heading += std::string(50 - heading.size(), ' ') + "2.3...";
    heading += std::string(70 - heading.size(), ' ') + "3...\n";
    EXPECT_EQ(TextOf(result), heading + frames + "\n");

    result.M_an64OpbAvg.SetElement(-1, 0);
    result.M_an64BpsAvg.SetElement(8, 2);
    Show({&result.M_an64OpbAvg, &result.M_an64BpsAvg});
    EXPECT_EQ(TextOf(result, ","), "Layer,1.2.3...,2.3...,3...,\n"
                                   "Bytes/s,0,0,1,\n"
                                   "Frames/Burst,1500,,,\n"
                                   "Bytes/Burst,-1,0,0,\n"
                                   "\n");
}

} // namespace rfc_text_test
