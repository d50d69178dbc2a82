/*
 * Checks the host name, the list of IPv4 interfaces, the choice of the LAN interface, MAC
 * formatting and the decision whether an address is leased. The interface tests read the real
 * machine and skip where it has no loopback or LAN interface, so a bare container passes too. The
 * lease decision runs on a scratch folder of made-up lease files instead. The last test puts a
 * given interface in place of the system's and checks that the real list is back afterwards.
 */
#include "platform/base/NetInfo.h"

#include "platform/base/Errors.h"
#include "platform/base/UdpSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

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
    // The iterator is dereferenced below, so a host without a loopback has to leave here;
    // GTEST_SKIP returns from the test body.
    if (loopback == interfaces.end()) {
        GTEST_SKIP() << "this host has no IPv4 loopback interface";
    }
    EXPECT_EQ(loopback->address, kIpv4Loopback);
    EXPECT_EQ(FormatIpv4(loopback->netmask), "255.0.0.0");
    EXPECT_TRUE(loopback->up);
    EXPECT_FALSE(loopback->name.empty());
    // Interfaces without an IPv4 address have no place in the list, so a zero address is a failure
    // for the loopback and the others alike.
    for (const Ipv4Interface& i : interfaces) {
        EXPECT_NE(i.address, 0u) << i.name;
    }
}

TEST(NetInfo, TheLanPortIsAnInterfaceUpAndNotTheLoopback) {
    Ipv4Interface lan;
    if (!FirstLanInterface(lan)) {
        // A search that finds nothing leaves the address at zero.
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

// A lease file of networkd's for the link, or an address with a lifetime, is a leased address;
// an empty lease file or another link's is not.
TEST(NetInfo, AnAddressIsLeasedByALeaseFileOrItsLifetime) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("sui-net-info-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(folder);
    // A lease file is named by the link's index, so this one belongs to link 3 and the empty one
    // to link 4.
    std::ofstream(folder / "3") << "ADDRESS=192.0.2.7\n";
    std::ofstream(folder / "4").flush(); // empty
    struct Case {
        const char* what;
        unsigned link;
        bool permanent;
        bool leased;
    };
    const Case cases[] = {
        {"lease file, permanent address", 3, true, true},
        {"lease file, address with a lifetime", 3, false, true},
        {"empty lease file, permanent address", 4, true, false},
        {"no lease file, permanent address", 5, true, false},
        {"no lease file, address with a lifetime", 5, false, true},
        {"no link index, permanent", 0, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeasedByDhcp(folder.string(), c.link, c.permanent), c.leased) << c.what;
    }
    // Link 3 has a lease file in the real folder; in a folder that does not exist the answer is
    // plainly false, not an error.
    EXPECT_FALSE(LeasedByDhcp((folder / "missing").string(), 3, true));
    std::filesystem::remove_all(folder);
}

// The loopback's address is never taken as leased; given interfaces replace the system's while
// the scope lives.
TEST(NetInfo, TheLoopbackIsNotLeasedAndTestsMayGiveTheInterfaces) {
    std::vector<Ipv4Interface> interfaces;
    ASSERT_EQ(GetIpv4Interfaces(interfaces), kErrorSuccess);
    for (const Ipv4Interface& i : interfaces) {
        if (i.loopback) {
            EXPECT_FALSE(i.dhcp) << i.name;
        }
    }
    Ipv4Interface given;
    given.name = "lan9";
    given.address = 0x0102A8C0;
    given.up = true;
    given.dhcp = true;
    {
        // The inner block ends the scope before the interfaces are listed again, which is what the
        // last check depends on.
        ScopedIpv4Interfaces scope({given});
        Ipv4Interface lan;
        ASSERT_TRUE(FirstLanInterface(lan));
        EXPECT_EQ(lan.name, "lan9");
        EXPECT_TRUE(lan.dhcp);
    }
    std::vector<Ipv4Interface> after;
    ASSERT_EQ(GetIpv4Interfaces(after), kErrorSuccess);
    // Only the count is compared, so the check relies on the host's interfaces staying the same
    // during the test.
    EXPECT_EQ(after.size(), interfaces.size());
}

} // namespace net_info_test
