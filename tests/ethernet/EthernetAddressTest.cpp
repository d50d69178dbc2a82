// Address texts of the Ethernet pages: the three IPv4 forms, the MAC form, checked parsing and
// the directed broadcast.

#include "src/ethernet/EthernetAddress.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ethernet_address_test {

TEST(EthernetAddressTest, AddressesShowInTheirThreeForms) {
    struct Case {
        DWORD address;
        const char* fields;
        const char* padded;
        const char* plain;
    };
    // The first number is the top byte: 0xC0A80114 splits into C0, A8, 01 and 14, that is 192,
    // 168, 1 and 20. The forms differ in their padding to three places: zeros, spaces or none.
    const Case cases[] = {
        {0xC0A80114, "192 . 168 . 001 . 020", "192.168.  1. 20", "192.168.1.20"},
        {0x00000000, "000 . 000 . 000 . 000", "  0.  0.  0.  0", "0.0.0.0"},
        {0xFFFFFF00, "255 . 255 . 255 . 000", "255.255.255.  0", "255.255.255.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ethernet::FormatIpFields(c.address), c.fields);
        EXPECT_EQ(ethernet::FormatIpPadded(c.address), c.padded);
        EXPECT_EQ(ethernet::FormatIpPlain(c.address), c.plain);
    }
    // Bytes below 0x10 keep their leading zero, and the letters are upper case.
    const BYTE mac[6] = {0x00, 0x1A, 0x2B, 0xC3, 0xD4, 0xFF};
    EXPECT_EQ(ethernet::FormatMac(mac), "00:1A:2B:C3:D4:FF");
}

TEST(EthernetAddressTest, AnAddressIsFourNumbersOfAtMost255) {
    struct Case {
        const char* text;
        bool accepted;
        DWORD address;
    };
    // 4294967297 is 2^32 + 1 and would pass as 1 if the sum wrapped at 32 bits. "0001" is refused
    // for its four digits although its value is in range. Trailing spaces are accepted, other
    // trailing text is not.
    const Case cases[] = {
        {"192 . 168 . 001 . 255", true, 0xC0A801FF},
        {"255.255.255.255", true, 0xFFFFFFFF},
        {"000 . 000 . 000 . 000", true, 0},
        {"256 . 000 . 000 . 001", false, 0},
        {"010 . 000 . 999 . 001", false, 0},
        {"10 . 0 . 1", false, 0},
        {"1.2.3.4.5", false, 0},
        {"", false, 0},
        {"1.2.3.4  ", true, 0x01020304},
        {"1-2-3-4", false, 0},
        {"1.2.3.4x", false, 0},
        {"4294967297 . 1 . 1 . 1", false, 0},
        {"0001 . 2 . 3 . 4", false, 0},
    };
    for (const Case& c : cases) {
        // The preset shows that a refused text leaves the caller's address untouched: it must
        // still be 0x12345678 afterwards.
        DWORD address = 0x12345678;
        EXPECT_EQ(ethernet::ParseIp(c.text, address), c.accepted) << c.text;
        EXPECT_EQ(address, c.accepted ? c.address : 0x12345678u) << c.text;
    }
}

TEST(EthernetAddressTest, AMacIsSixHexadecimalPairs) {
    struct Case {
        const char* text;
        bool accepted;
        std::array<BYTE, 6> mac;
    };
    // Colons and dots both separate the pairs, and lower case is read too. Five pairs, seven pairs
    // or a pair of three digits are refused.
    const Case cases[] = {
        {"00:1A:2B:3C:4D:5E", true, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}},
        {"ff.ee.dd.cc.bb.aa", true, {0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA}},
        {"00:1A:2B:3C:4D", false, {}},
        {"00:1A:2B:3C:4D:5E:6F", false, {}},
        {"001:1A:2B:3C:4D:5E", false, {}},
    };
    for (const Case& c : cases) {
        std::array<BYTE, 6> mac = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(ethernet::ParseMac(c.text, mac.data()), c.accepted) << c.text;
        // As with addresses, a refused text must leave all six bytes as they were.
        const std::array<BYTE, 6> kept = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(mac, c.accepted ? c.mac : kept) << c.text;
    }
}

// The result is the address with the bits outside the mask set: 0x0A000001 under 0xFF000000 gains
// 0x00FFFFFF and becomes 0x0AFFFFFF. A full mask has no host bits, so the address comes back
// unchanged.
TEST(EthernetAddressTest, TheBroadcastSetsTheHostBits) {
    EXPECT_EQ(ethernet::FormatIpFields(ethernet::BroadcastOf(0xC0A80114, 0xFFFFFF00)),
              "192 . 168 . 001 . 255");
    EXPECT_EQ(ethernet::BroadcastOf(0x0A000001, 0xFF000000), 0x0AFFFFFFu);
    EXPECT_EQ(ethernet::BroadcastOf(0x0A000001, 0xFFFFFFFF), 0x0A000001u);
}

} // namespace ethernet_address_test
