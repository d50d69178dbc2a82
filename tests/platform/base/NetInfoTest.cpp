#include "platform/base/NetInfo.h"

#include "platform/base/Errors.h"
#include "platform/base/UdpSocket.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace net_info_test {

using namespace platform;

TEST(NetInfo, HostNameIsKnown) {
    EXPECT_FALSE(HostName().empty());
}

TEST(NetInfo, ListsTheLoopbackInterface) {
    std::vector<Ipv4Interface> interfaces;
    ASSERT_EQ(GetIpv4Interfaces(interfaces), kErrorSuccess);
    const auto loopback = std::find_if(interfaces.begin(), interfaces.end(),
                                       [](const Ipv4Interface& i) { return i.loopback; });
    if (loopback == interfaces.end()) {
        GTEST_SKIP() << "this host has no IPv4 loopback interface";
    }
    EXPECT_EQ(loopback->address, kIpv4Loopback);
    EXPECT_EQ(FormatIpv4(loopback->netmask), "255.0.0.0");
    EXPECT_TRUE(loopback->up);
    EXPECT_FALSE(loopback->name.empty());
    for (const Ipv4Interface& i : interfaces) {
        EXPECT_NE(i.address, 0u) << i.name;
    }
}

TEST(NetInfo, TheLanPortIsAnInterfaceUpAndNotTheLoopback) {
    Ipv4Interface lan;
    if (!FirstLanInterface(lan)) {
        EXPECT_EQ(lan.address, 0u);
        GTEST_SKIP() << "this host has no LAN interface";
    }
    EXPECT_TRUE(lan.up);
    EXPECT_FALSE(lan.loopback);
    EXPECT_NE(lan.address, kIpv4Loopback);
}

TEST(NetInfo, FormatsMacAddresses) {
    EXPECT_EQ(FormatMac({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), "00:1A:2B:3C:4D:5E");
}

} // namespace net_info_test
