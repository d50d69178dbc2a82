// Text forms of the performance, IPv4 and MAC configuration objects.

#include "tests/objects/TextTestSupport.h"

#include "src/objects/Ipv4Objects.h"
#include "src/objects/MacObjects.h"
#include "src/objects/PacketObjects.h"

#include <gtest/gtest.h>

namespace port_text_test {

using namespace sui::test;

TEST(PerformanceConfigTextTest, FrameSizeDistribution) {
    RkPerformanceConfig config;
    // The current value is 0 although the default is 2.
    EXPECT_EQ(config.M_un8PacketSizeSelect.GetDefault(), 2);
    EXPECT_EQ(TextOf(config), kBannerLine + "\n Performance Configuration\n\n" +
                                  "   Frame Size Distribution:" + std::string(3, ' ') +
                                  "Single Constant Value\n\n");
    EXPECT_EQ(TextOf(config, ","), kBannerLine + "\nPerformance Configuration,\n\n" +
                                       "Frame Size Distribution:,Single Constant Value,\n\n");

    const std::pair<BYTE, const char*> choices[] = {
        {1, "User Defined"}, {2, "RFC 2544"}, {3, "n/a"}, {255, "n/a"}};
    for (const auto& [code, choice] : choices) {
        config.M_un8PacketSizeSelect.SetValue(code); // printed whatever its access kind
        EXPECT_TRUE(Contains(TextOf(config, ","),
                             std::string("Frame Size Distribution:,") + choice + ",\n"))
            << int(code);
    }
}

TEST(PerformanceConfigTextTest, PacketObjectsHoldTheirDefaults) {
    RkPacketInject inject;
    EXPECT_EQ(inject.M_un16PacketSize.GetValue(), 64);
    EXPECT_EQ(inject.M_un8UserPattern.GetValue(), 204);
    RkPacketConfig config;
    EXPECT_EQ(config.GetMemberCount(), 4); // the base members only
}

TEST(Ipv4ConfigTextTest, AddressesAndPort) {
    RkIpv4Config config;
    PlaceAt(config, 0);
    const std::string text = TextOf(config);
    EXPECT_EQ(text, kBannerLine + "\n Interface Setup --Port #1--\n\n" + "   IP Address" +
                        std::string(17, ' ') + "000.000.000.000\n" + "   Subnet Mask" +
                        std::string(16, ' ') + "000.000.000.000\n\n");

    config.M_un32Subnet.SetValue(0xFFFF0000U);
    config.M_un32IPAddress.SetValue(0x0A000001U);
    PlaceAt(config, 1);
    EXPECT_EQ(TextOf(config, ","), kBannerLine + "\nInterface Setup,--Port #2--,\n\n" +
                                       "IP Address,010.000.000.001,\n" +
                                       "Subnet Mask,255.255.000.000,\n\n");
}

TEST(Ipv4ConfigTextTest, GatewayAndRoutingNeedReadableSwitchesOfValueOne) {
    RkIpv4Config config;
    PlaceAt(config, 0);
    config.M_un32GateWay.SetValue(0xC0A80001U);
    config.M_bGateWay.SetValue(1);
    EXPECT_FALSE(Contains(TextOf(config), "Default Gateway"));
    Show({&config.M_bGateWay});
    config.M_bGateWay.SetValue(2);
    EXPECT_FALSE(Contains(TextOf(config), "Default Gateway"));
    config.M_bGateWay.SetValue(1);
    EXPECT_TRUE(Contains(TextOf(config, ","), "Default Gateway,192.168.000.001,\n"));

    config.M_bRoutingEnable.SetValue(1);
    Show({&config.M_bRoutingEnable});
    config.M_un8RoutingType.SetValue(5);
    config.M_un32RoutingFrequency.SetValue(4000000000U);
    EXPECT_TRUE(
        Contains(TextOf(config, ","), "Routing Type,n/a,\nRouting Frequency,4000000000,\n\n"));
    config.M_un8RoutingType.SetValue(2);
    EXPECT_TRUE(Contains(TextOf(config, ","), "Routing Type,OSPF,\n"));
}

TEST(MacConfigTextTest, NewObjectShowsOnlyTheFrame) {
    RkMacConfig config;
    PlaceAt(config, 0);
    EXPECT_EQ(TextOf(config), kBannerLine + "\n MAC Configuration --Port #1--\n\n\n");
    // The list indexes that the target sends take the place of the computed ones.
    SendListIndexes(config, {2});
    EXPECT_EQ(TextOf(config, ","), kBannerLine + "\nMAC Configuration,--Port 3--,\n\n\n");
    SendListIndexes(config, {4});
    EXPECT_EQ(TextOf(config, ","), kBannerLine + "\nMAC Configuration,n/a,\n\n\n");
}

TEST(MacConfigTextTest, ReadableMembers) {
    RkMacConfig config;
    PlaceAt(config, 0);
    const BYTE address[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    config.M_aun8MACAdress.SetArray(address);
    config.M_bDuplex.SetValue(1);
    // Access kind 1 counts as readable here.
    Show({&config.M_un8MacStandard, &config.M_bDuplex, &config.M_aun8MACAdress,
          &config.M_aun8MACDestinationAddress},
         1);
    EXPECT_EQ(TextOf(config, ","), kBannerLine + "\nMAC Configuration,--Port #1--,\n\n" +
                                       "Port Standard:,802.3 Ethernet Committee,\n" +
                                       "Duplex:,Full Duplex,\n" +
                                       "MAC Address:,00:1A:2B:3C:4D:5E,\n" +
                                       "Destination Mac Address:,00:00:00:00:00:00,\n\n");
    config.M_un8MacStandard.SetValue(1);
    config.M_bDuplex.SetValue(2);
    std::string text = TextOf(config, ",");
    EXPECT_TRUE(Contains(text, "Port Standard:,IEEE Committee 802.1Q,\n"));
    EXPECT_TRUE(Contains(text, "Duplex:,Half Duplex,\n"));
    config.M_un8MacStandard.SetValue(2);
    EXPECT_TRUE(Contains(TextOf(config, ","), "Port Standard:,Unavailable,\n"));
    Show({&config.M_un8MacStandard}, 0);
    EXPECT_FALSE(Contains(TextOf(config, ","), "Port Standard:"));
}

TEST(MacConfigTextTest, VlanLinesFollowTheSwitch) {
    RkMacConfig config;
    PlaceAt(config, 0);
    Show({&config.M_bVlanActive});
    config.M_un8VlanUserPriority.SetValue(3);
    config.M_un16VlanIdentifier.SetValue(7);
    EXPECT_FALSE(Contains(TextOf(config), "VLAN"));
    config.M_bVlanActive.SetValue(2);
    EXPECT_FALSE(Contains(TextOf(config), "VLAN"));
    config.M_bVlanActive.SetValue(1);
    // Members 5 and 6 keep access kind 2 and are printed all the same.
    EXPECT_TRUE(
        Contains(TextOf(config, ","), "VLAN User Priority:,3 (Low Priority),\nVLAN ID:,0007,\n"));
    config.M_un8VlanUserPriority.SetValue(4);
    config.M_un16VlanIdentifier.SetValue(4095);
    EXPECT_TRUE(
        Contains(TextOf(config, ","), "VLAN User Priority:,4 (High Priority),\nVLAN ID:,4095,\n"));
}

TEST(MacConfigTextTest, InjectObjectsStartAtTheirDefaults) {
    RkMacInject inject;
    EXPECT_EQ(inject.M_un16PauseQuanta.GetValue(), 100);
    EXPECT_EQ(objtext::MacText(inject.M_aun8PauseAddress.GetArray()), "01:80:C2:00:00:01");
    RkMacStreamInject stream;
    EXPECT_EQ(objtext::MacText(stream.M_aun8MACDestinationAddress.GetArray()), "FE:FE:FE:FE:FE:FE");
    EXPECT_EQ(RegisteredNames(stream).at(1), "M_bVlanActive" + std::string(14, ' '));
    RkMacConfig config;
    PlaceAt(config, 0);
    EXPECT_EQ(RegisteredNames(config).at(4), "M_bVlanActive");
}

} // namespace port_text_test
