// Throughput in the operator's unit and layer.

#include "src/panels/ethernet/LinkResultDlg.h"

#include <gtest/gtest.h>

namespace link_conversion_test {

TEST(LinkConversionTest, ThroughputByUnitAndLayer) {
    struct Case {
        const char* what;
        DWORD rate;
        DWORD frameRate;
        DWORD size;
        DWORD lineRate;
        DWORD unit;
        DWORD layer;
        DWORD vlan;
        DWORD expected;
    };
    const Case cases[] = {
        {"layer 1 in bit/s", 1000000000, 1488095, 64, 1000, 0, 1, 0, 761904762},
        {"layer 1 in Mbps", 1000000000, 1488095, 64, 1000, 2, 1, 0, 762},
        {"layer 0 in Mbps", 1000000000, 1488095, 64, 1000, 2, 0, 0, 1000},
        {"layer 2 without VLAN: 18 header bytes", 840000, 1, 64, 1000, 0, 2, 0, 460000},
        {"layer 2 with VLAN: 22 header bytes", 840000, 1, 64, 1000, 0, 2, 1, 420000},
        {"frame rate 0", 1000000000, 0, 64, 1000, 2, 0, 0, 0},
        {"frame size 20", 1000000000, 10, 20, 1000, 2, 0, 0, 0},
        {"PPS at layer 0", 1000000000, 1488095, 64, 1000, 7, 0, 0, 1488095},
        {"PPS at layer 2", 1000000000, 1488095, 64, 1000, 7, 2, 0, 1488095},
        {"Kbps", 1500, 1, 64, 1000, 1, 0, 0, 2},
        {"Bytes/s", 1000, 1, 64, 1000, 3, 0, 0, 125},
        {"KBytes/s", 1000000, 1, 64, 1000, 4, 0, 0, 125},
        {"MBytes/s", 1000000000, 1, 64, 1000, 5, 0, 0, 125},
        {"% Util.", 655000000, 1, 64, 1000, 6, 0, 0, 66},
        {"% Util. on line rate 0", 655000000, 1, 64, 0, 6, 0, 0, 0},
        {"an unknown unit", 655000000, 1, 64, 1000, 8, 0, 0, 0},
        {"an unknown layer keeps the rate", 655000000, 1, 64, 1000, 0, 5, 0, 655000000},
        {"layer 2 on a 21-byte frame with VLAN is not negative", 1000, 1, 21, 1000, 0, 2, 1, 0},
        {"layer 2 on a 21-byte frame without VLAN", 1000, 1, 21, 1000, 0, 2, 0, 73},
        {"10 Gbit/s in bit/s is held to 32 bits", 0xFFFFFFFF, 1, 1518, 10000, 0, 0, 0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ethernet_link::ConvertThroughputRate(c.rate, c.frameRate, c.size, c.lineRate,
                                                       c.unit, c.layer, c.vlan),
                  c.expected)
            << c.what;
    }
}

} // namespace link_conversion_test
