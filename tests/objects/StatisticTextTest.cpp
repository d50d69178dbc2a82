// Text forms of the MAC statistic, the BERT objects and the 802.3 interface objects.

#include "tests/objects/TextTestSupport.h"

#include "src/objects/Dcom8023Objects.h"
#include "src/objects/Dcom8023Statistic.h"
#include "src/objects/EthBertObjects.h"
#include "src/objects/MacStatistic.h"

#include <gtest/gtest.h>

namespace statistic_text_test {

using namespace sui::test;

const std::string kMacHead = kBannerLine + "\nMAC Error Analysis,--Port #1--,\n\n";
const std::string kFrameHead = kBannerLine + "\nFrame Analysis,--Port #1--,\n\nTraffic Analysis,\n";

TEST(MacStatisticTextTest, NewObjectWritesNoTable) {
    RkMacStatistic statistic;
    PlaceAt(statistic, 0);
    EXPECT_EQ(TextOf(statistic, ","), kMacHead + kFrameHead + "\n");
    EXPECT_EQ(TextOf(statistic), kBannerLine + "\n MAC Error Analysis --Port #1--\n\n" +
                                     kBannerLine + "\n Frame Analysis --Port #1--\n\n" +
                                     "   Traffic Analysis\n\n");
}

TEST(MacStatisticTextTest, ErrorTables) {
    RkMacStatistic statistic;
    PlaceAt(statistic, 0);
    // Frames too long open the tables but have no row.
    Show({&statistic.M_un32SecondRxFrameTooLong});
    EXPECT_EQ(TextOf(statistic, ","), kMacHead + "Alarm/Error Analysis,\n" +
                                          "Error,Seconds,Count,Rate,\n\n" +
                                          "Collision and Alignment Analysis,\n\n" +
                                          "Frame Size Error Analysis,\n\n\n" + kFrameHead + "\n");

    statistic.M_un32SecondRxRuntFrame.SetValue(3);
    statistic.M_un32EcRxRuntFrame.SetValue(40);
    statistic.M_dRerRxRuntFrame.SetValue(0.00125);
    statistic.M_un32SecondsLateCollisionError.SetValue(1);
    Show({&statistic.M_un32SecondRxRuntFrame, &statistic.M_un32SecondsLateCollisionError,
          &statistic.M_un32EcFCSError});
    const std::string text = TextOf(statistic, ",");
    EXPECT_TRUE(
        Contains(text, "Collision and Alignment Analysis,\nLate Collision,1,0,0.00E+00,\n\n"));
    EXPECT_TRUE(Contains(text, "Frame Size Error Analysis,\nRunt,3,40,1.25E-03,\n\n\n"));
    // The count alone does not write its row.
    EXPECT_FALSE(Contains(text, "FCS Error"));
}

TEST(MacStatisticTextTest, TrafficTable) {
    RkMacStatistic statistic;
    PlaceAt(statistic, 0);
    statistic.M_n64EcRxUnitCast.SetValue(5);
    statistic.M_n64EcTxUnitCast.SetValue(6);
    Show({&statistic.M_n64EcRxUnitCast});
    EXPECT_EQ(TextOf(statistic, ","),
              kMacHead + kFrameHead + ",TX Count,RX Count,\nUnicast,6,5,\n\n\n");

    RkMacStatistic broadcast;

    PlaceAt(broadcast, 0);
    broadcast.M_n64EcRxMultiCast.SetValue(1);
    broadcast.M_n64EcRxBoardCast.SetValue(2);
    broadcast.M_n64EcTxMultiCast.SetValue(10);
    broadcast.M_n64EcTxBoardCast.SetValue(20000000000LL);
    Show({&broadcast.M_n64EcRxBoardCast});
    EXPECT_EQ(TextOf(broadcast, ","), kMacHead + kFrameHead + ",TX Count,RX Count,\n" +
                                          "Broadcast,20000000000,2,\n" +
                                          "N-Unicast,20000000010,3,\n\n\n");
}

TEST(MacStatisticTextTest, TotalFrameFollowsTheTransmitTotal) {
    RkMacStatistic statistic;
    PlaceAt(statistic, 0);
    statistic.M_n64EcTxTotalFrame.SetValue(9);
    statistic.M_n64EcRxTotalFrame.SetValue(8);
    Show({&statistic.M_n64EcTxTotalFrame});
    EXPECT_EQ(TextOf(statistic, ","), kMacHead + kFrameHead + "\n");
    Show({&statistic.M_un32EcRxPauseFrame});
    statistic.M_un32EcTxPauseFrame.SetValue(4);
    EXPECT_EQ(TextOf(statistic, ","), kMacHead + kFrameHead + ",TX Count,RX Count,\n" +
                                          "Pause Frame,4,0,\nTotal Frame,9,8,\n\n\n");
    Show({&statistic.M_n64EcTxTotalFrame}, 2);
    Show({&statistic.M_n64EcRxTotalFrame});
    EXPECT_FALSE(Contains(TextOf(statistic, ","), "Total Frame"));
}

TEST(MacStatisticTextTest, FrameSizeShares) {
    RkMacStatistic statistic;
    PlaceAt(statistic, 0);
    statistic.M_un32EcRxFrame64.SetValue(1);
    statistic.M_un32EcRxFrameMore1519.SetValue(2);
    Show({&statistic.M_un32EcRxFrame64, &statistic.M_un32EcRxFrameMore1519});
    EXPECT_EQ(TextOf(statistic, ","), kMacHead + kFrameHead + "Frame Size,Count,\n" +
                                          "  64,1,0.00%,\n> 1522,2,0.00%,\n\n\n");
    statistic.M_n64EcRxTotalFrameSize.SetValue(3);
    Show({&statistic.M_n64EcRxTotalFrameSize});
    EXPECT_EQ(TextOf(statistic, ","), kMacHead + kFrameHead + "Frame Size,Count,\n" +
                                          "  64,1,33.33%,\n> 1522,2,66.66%,\nTotal,3,\n\n\n");
}

TEST(MacStatisticTextTest, RateLines) {
    RkMacStatistic statistic;
    PlaceAt(statistic, 0);
    Show({&statistic.M_n64RxNumberOfByte, &statistic.M_n64RxNumberOfFrame});
    EXPECT_FALSE(Contains(TextOf(statistic), "Total Frame Rate"));
    Show({&statistic.M_un32RxSamplingTime});
    statistic.M_n64RxNumberOfFrame.SetValue(1000000);
    statistic.M_n64RxNumberOfByte.SetValue(125000000);
    EXPECT_TRUE(Contains(TextOf(statistic, ","),
                         "Total Frame Rate,0.0 fps,\nTotal Bandwidth,0.00 Mbps,\n\n\n"));
    statistic.M_un32RxSamplingTime.SetValue(1000);
    EXPECT_TRUE(Contains(TextOf(statistic, ","),
                         "Total Frame Rate,1000000.0 fps,\nTotal Bandwidth,1000.00 Mbps,\n\n\n"));
}

const std::string kBertHead = kBannerLine + "\nBert Configuration,--Port #1--,\n\n";

TEST(EthBertTextTest, NewObjectsShowOnlyTheirTitle) {
    RkEthBertConfig config;
    PlaceAt(config, 0);
    EXPECT_EQ(TextOf(config, ","), kBertHead + "\n\n");
    RkEthBertStatistic statistic;
    PlaceAt(statistic, 0);
    EXPECT_EQ(TextOf(statistic), kBannerLine + "\n Bert Analyzer --Port #1--\n\n");
}

TEST(EthBertTextTest, ConfigurationCodes) {
    RkEthBertConfig config;
    PlaceAt(config, 0);
    Show({&config.M_un8FramingTx, &config.M_un8TestPatternTx, &config.M_bInvertTestPatternTx});
    Show({&config.M_un8FramingRx, &config.M_un8TestPatternRx, &config.M_bInvertTestPatternRx}, 1);
    config.M_un8FramingTx.SetValue(4);
    config.M_un8TestPatternTx.SetValue(3);
    config.M_bInvertTestPatternTx.SetValue(1);
    config.M_un8FramingRx.SetValue(5);
    config.M_un8TestPatternRx.SetValue(4);
    config.M_bInvertTestPatternRx.SetValue(2);
    EXPECT_EQ(TextOf(config, ","),
              kBertHead + "Framing TX:  ,Framed Layer 3,\nTest Pattern TX:  ,User Pattern,\n" +
                  "Invert TX:,Enabled,\n\n" +
                  "Framing RX:  ,n/a,\nTest Pattern RX:  ,n/a,\nInvert RX:,Disabled,\n\n");
    config.M_un8FramingTx.SetValue(0);
    config.M_un8TestPatternTx.SetValue(0);
    const std::string text = TextOf(config);
    EXPECT_TRUE(Contains(text, "   Framing TX:  " + std::string(14, ' ') +
                                   "Unframed (1000Base-X optical only)\n"));
    EXPECT_TRUE(Contains(text, "PRBS 2E31-1\n"));
}

TEST(EthBertTextTest, StatisticGroupsNeedAccessKindThree) {
    RkEthBertStatistic statistic;
    PlaceAt(statistic, 0);
    statistic.M_un32EscPatternLost.SetValue(12);
    statistic.M_un32EscBitError.SetValue(2);
    statistic.M_un32EcBitError.SetValue(30);
    Show({&statistic.M_un32EscPatternLost}, 1);
    Show({&statistic.M_un32EscBitError});
    const std::string head = kBannerLine + "\nBert Analyzer,--Port #1--,\n\n";
    EXPECT_EQ(TextOf(statistic, ","),
              head + "Error,Seconds,Count,Rate,\nBit Error,2,30,0.00E+00,\n\n");
    Show({&statistic.M_un32EscPatternLost});
    EXPECT_EQ(TextOf(statistic, ","),
              head + "Alarm,Seconds,\nPattern Loss,12,\n\n" +
                  "Error,Seconds,Count,Rate,\nBit Error,2,30,0.00E+00,\n\n");
}

TEST(EthBertTextTest, InjectDefaultsAreNotApplied) {
    RkEthBertInject inject;
    for (WORD i = 0; i < 3; ++i) {
        EXPECT_EQ(inject.M_aun8ErrorRateDecimal.GetDefaultElement(i), 1);
        EXPECT_EQ(inject.M_aun8ErrorRateExponential.GetDefaultElement(i), 4);
        EXPECT_EQ(inject.M_aun8ErrorRateDecimal.GetElement(i), 0);
    }
    RkEthBertStatistic statistic;
    PlaceAt(statistic, 0);
    const auto names = RegisteredNames(statistic);
    EXPECT_EQ(names.at(8), "M_un32EscBitError    ");
    EXPECT_EQ(names.at(3), "M_bAlarmPatternLost");
}

const std::string kEthHead = kBannerLine + "\nEthernet Configuration,--Port #1--,\n\n";

TEST(Dcom8023ConfigTextTest, DefaultsAreAppliedButNotShown) {
    RkDCom8023InterfaceConfig config;
    PlaceAt(config, 0);
    EXPECT_EQ(config.M_bAutoNego.GetValue(), 1);
    EXPECT_EQ(config.M_un32Speed.GetValue(), 2U);
    EXPECT_EQ(config.M_un8ListInterface.GetList(), (std::vector<BYTE>{1, 2}));
    EXPECT_EQ(config.M_un8ListSpeedType.GetList(), (std::vector<BYTE>{0, 1, 2}));
    EXPECT_EQ(TextOf(config, ","), kEthHead + "\n");

    Show({&config.M_un8SelectedInterface, &config.M_un8ConnectorType, &config.M_un32Speed});
    EXPECT_EQ(TextOf(config, ","),
              kEthHead + "Interface Connector:,10/100/1K Base-T,\n" + "Speed:,1000Base-X,\n\n");
}

TEST(Dcom8023ConfigTextTest, SpeedAndInterfaceTables) {
    RkDCom8023InterfaceConfig config;
    PlaceAt(config, 0);
    Show({&config.M_un8SelectedInterface, &config.M_un8ConnectorType, &config.M_un32Speed}, 1);
    struct Case {
        BYTE connector;
        DWORD speed;
        const char* text;
    };
    const Case cases[] = {{0, 0, "10Base-T"},    {0, 1, "100Base-T"},   {0, 2, "1000Base-T"},
                          {0, 3, "n/a"},         {1, 0, "n/a"},         {1, 1, "n/a"},
                          {1, 3, "10000Base-X"}, {1, 4, "40000Base-X"}, {1, 5, "850Base-X"},
                          {1, 6, "n/a"},         {2, 2, "n/a"},         {1, 0xFFFFFFFFU, "n/a"}};
    for (const Case& c : cases) {
        config.M_un8ConnectorType.SetValue(c.connector);
        config.M_un32Speed.SetValue(c.speed);
        EXPECT_TRUE(Contains(TextOf(config, ","), std::string("Speed:,") + c.text + ",\n"))
            << int(c.connector) << " " << c.speed;
    }
    for (const auto& [code, text] :
         {std::pair<BYTE, const char*>{0, "10/100 Base-T"}, {2, "Gig-E"}, {3, "n/a"}}) {
        config.M_un8SelectedInterface.SetValue(code);
        EXPECT_TRUE(Contains(TextOf(config, ","), std::string("Interface Connector:,") + text))
            << int(code);
    }
    Show({&config.M_un32Speed}, 2);
    EXPECT_FALSE(Contains(TextOf(config), "Speed:"));
    EXPECT_TRUE(Contains(TextOf(config), "Interface Connector:"));
}

TEST(Dcom8023ConfigTextTest, InjectStartsWithTheLaserOn) {
    RkDCom8023InterfaceInject inject;
    EXPECT_EQ(inject.M_bAlarmLazerOn.GetValue(), 1);
    EXPECT_EQ(inject.M_un8TestPhy.GetValue(), 0);
}

const std::string kAnalysisHead = kBannerLine + "\nEthernet Analysis,--Port #1--,\n\n";

TEST(Dcom8023StatisticTextTest, Groups) {
    RkDCom8023InterfaceStatistic statistic;
    PlaceAt(statistic, 0);
    EXPECT_EQ(statistic.M_un8EncodeMechanism.GetValue(), 1);
    EXPECT_EQ(TextOf(statistic, ","), kAnalysisHead + "Alarm,Seconds,\n\n\n");

    statistic.M_un32EscLOS.SetValue(4);
    Show({&statistic.M_un32EscLOS});
    EXPECT_EQ(TextOf(statistic, ","),
              kAnalysisHead + "Alarm Analysis,\nAlarm,Seconds,\nLOS,4,\n\n\n");

    RkDCom8023InterfaceStatistic idle;

    PlaceAt(idle, 0);
    idle.M_un32EscIdleError.SetValue(1);
    idle.M_un32EcIdleError.SetValue(2);
    idle.M_dRerIdleError.SetValue(3.5e-9);
    Show({&idle.M_un32EscIdleError});
    EXPECT_EQ(TextOf(idle, ","), kAnalysisHead + "Alarm,Seconds,\n\n" +
                                     "Error Analysis,\nError,Seconds,Count,Rate,\n" +
                                     "Idle Error,1,2,3.50E-09,\n\n");
}

TEST(Dcom8023StatisticTextTest, FrequencyGroup) {
    RkDCom8023InterfaceStatistic statistic;
    PlaceAt(statistic, 0);
    statistic.M_un64Frequency.SetValue(-1200);
    Show({&statistic.M_un64Frequency}, 1);
    Show({&statistic.M_un64OffsetMinFrequency});
    EXPECT_FALSE(Contains(TextOf(statistic), "Frequency"));

    Show({&statistic.M_un64Frequency});
    std::string line = "   Frequency";
    line += std::string(30 - line.size(), ' ') + "-1200";
    line += std::string(50 - line.size(), ' ') + "bps\n";
    const std::string text = TextOf(statistic);
    EXPECT_TRUE(Contains(text, "   Frequency Analysis\n" + line));
    EXPECT_TRUE(Contains(text, "   Offset Min"));
    EXPECT_FALSE(Contains(text, "Offset Max"));
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

} // namespace statistic_text_test
