// Throughput, bursts and latencies in the operator's unit and layer.

#include "src/panels/ethernet/LinkResultDlg.h"

#include <gtest/gtest.h>

#include <limits>

namespace link_conversion_test {

// The expected values scale the rate by the bytes that count over the size plus 20. At layer 1
// that is 1000000000 x 64 / 84 = 761904762; at layer 2 it is 840000 x 46 / 84 = 460000, or 840000
// x 42 / 84 = 420000 with a VLAN. The frame rate takes no part in the scaling: it is the answer
// for PPS, and a frame rate of 0 gives 0. Halves round up, so 1500 bit/s is 2 Kbps.
TEST(LinkConversionTest, ThroughputByUnitAndLayer) {
    struct Case {
        const char* what;
        DWORD rate;
        DWORD frameRate;
        DWORD size;
        // In Mbit/s, while the rate is in bit/s. The utilisation rows divide by it: 655000000 over
        // 1000 Mbit/s is 65.5 %, expected as 66, and a line rate of 0 must give 0 instead of a
        // division by zero.
        DWORD lineRate;
        DWORD unit;
        DWORD layer;
        DWORD vlan;
        DWORD expected;
    };
    // A frame shorter than its headers must come out as 0: 21 bytes less 22 is -1, which would
    // wrap to a huge number in a DWORD. Without the VLAN 3 bytes are left, so 1000 x 3 / 41 = 73.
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

// One tick is 40 ns, so 250 ticks are 10 us. Store-and-forward adds the time to send the frame
// once: 64 x 8 bits at 1000 Mbit/s take 0.512 us, which makes 10.512 and prints as "10.5".
TEST(LinkConversionTest, LatencyInTicksOf40NanosecondsByUnitAndMode) {
    struct Case {
        const char* what;
        DWORD ticks;
        DWORD size;
        DWORD lineRate;
        DWORD mode;
        // Units in one second: 1000 for ms, 1000000 for us, 1000000000 for ns.
        long double factor;
        const char* text;
    };
    const Case cases[] = {
        {"250 ticks cut-through in us", 250, 64, 1000, 0, 1000000.0L, "10.0"},
        {"250 ticks store-and-forward, 64 B at 1000 Mbit/s", 250, 64, 1000, 1, 1000000.0L, "10.5"},
        {"store-and-forward on line rate 0 adds nothing", 250, 64, 0, 1, 1000000.0L, "10.0"},
        {"25 ticks in ms", 25, 64, 1000, 0, 1000.0L, "0.0"},
        {"a long latency in ns", 4000000000u, 64, 1000, 0, 1000000000.0L, "1.6E+11"},
    };
    for (const Case& c : cases) {
        // The ticks are turned into seconds here, so that the delay and the text are tested apart
        // from LatencyValue. The delay is in seconds too, and is added before the factor is
        // applied.
        const long double value =
            c.factor * (static_cast<long double>(c.ticks) * 0.00000004L +
                        ethernet_link::StoreForwardDelay(c.size, c.lineRate, c.mode));
        EXPECT_EQ(ethernet_link::FormatLatency(value), c.text) << c.what;
    }
    // The largest value with one decimal that still prints in fixed form; the 1.6E+11 case above
    // lies past the switch to an exponent.
    EXPECT_EQ(ethernet_link::FormatLatency(999999999.9L), "999999999.9");
}

// Here the measured bit rate belongs to layer 1 and passes unchanged, while the throughput
// conversion takes its rate at layer 0. The other layers are rebuilt from the frame rate: 1000000
// x 84 x 8 = 672000000 at layer 0 and 1000000 x 46 x 8 = 368 Mbps at layer 2. Unit 9 multiplies
// the burst length by the same byte counts.
TEST(LinkConversionTest, BurstByUnitAndLayer) {
    struct Case {
        const char* what;
        double bitRate;
        double frameRate;
        double length;
        DWORD size;
        DWORD lineRate;
        DWORD unit;
        DWORD layer;
        DWORD vlan;
        DWORD expected;
    };
    // Comparisons with NaN are false, so a plain test for "0 or less" lets it through. Converting
    // NaN or a too large double to an integer is undefined in C++, hence the cases for both and
    // for the 32-bit limit.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"Bytes/Burst at layer 1: length x size", 5e8, 1e6, 1000.4, 64, 1000, 9, 1, 0, 64026},
        {"Bytes/Burst at layer 0: 20 more bytes a frame", 5e8, 1e6, 1000, 64, 1000, 9, 0, 0, 84000},
        {"Bytes/Burst at layer 2 without VLAN", 5e8, 1e6, 1000, 64, 1000, 9, 2, 0, 46000},
        {"Bytes/Burst at layer 2 with VLAN", 5e8, 1e6, 1000, 64, 1000, 9, 2, 1, 42000},
        {"bit/s at layer 0 from the frame rate", 5e8, 1e6, 1000, 64, 1000, 0, 0, 0, 672000000},
        {"bit/s at layer 1 is the measured bit rate", 5e8, 1e6, 1000, 64, 1000, 0, 1, 0, 500000000},
        {"Mbps at layer 2", 5e8, 1e6, 1000, 64, 1000, 2, 2, 0, 368},
        {"PPS whatever the layer", 5e8, 1488095.4, 1000, 64, 1000, 7, 2, 0, 1488095},
        {"PPS rounds half up", 5e8, 10.5, 1000, 64, 1000, 7, 0, 0, 11},
        {"% Util. of the line rate", 5e8, 1e6, 1000, 64, 1000, 6, 1, 0, 50},
        {"% Util. on line rate 0", 5e8, 1e6, 1000, 64, 0, 6, 1, 0, 0},
        {"Kbps", 5e8, 1e6, 1000, 64, 1000, 1, 1, 0, 500000},
        {"Bytes/s", 5e8, 1e6, 1000, 64, 1000, 3, 1, 0, 62500000},
        {"KBytes/s", 5e8, 1e6, 1000, 64, 1000, 4, 1, 0, 62500},
        {"MBytes/s", 5e8, 1e6, 1000, 64, 1000, 5, 1, 0, 63},
        {"unit 8 has no value", 5e8, 1e6, 1000, 64, 1000, 8, 1, 0, 0},
        {"frame rate 0", 5e8, 0, 1000, 64, 1000, 9, 1, 0, 0},
        {"a frame rate that is not a number", 5e8, nan, 1000, 64, 1000, 9, 1, 0, 0},
        {"a negative frame rate", 5e8, -1, 1000, 64, 1000, 9, 1, 0, 0},
        {"frame size 20", 5e8, 1e6, 1000, 20, 1000, 9, 1, 0, 0},
        {"an unknown layer keeps the bit rate", 5e8, 1e6, 1000, 64, 1000, 0, 7, 0, 500000000},
        {"an unknown layer keeps the length", 5e8, 1e6, 1000, 64, 1000, 9, 7, 0, 1000},
        {"a bit rate that is not a number gives 0", nan, 1e6, 1000, 64, 1000, 0, 1, 0, 0},
        {"10 Gbit/s in bit/s is held to 32 bits", 1e10, 1e7, 1000, 1518, 10000, 0, 1, 0,
         0xFFFFFFFF},
        {"a burst beyond 32 bits of bytes is held", 5e8, 1e6, 1e12, 1518, 1000, 9, 1, 0,
         0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ethernet_link::ConvertBurstValue(c.bitRate, c.frameRate, c.length, c.size,
                                                   c.lineRate, c.unit, c.layer, c.vlan),
                  c.expected)
            << c.what;
    }
}

// LatencyValue does the whole calculation that the latency test above puts together by hand: 25
// ticks x 40 ns = 1 us, plus 0.512 us in store-and-forward mode. A factor of 1 leaves seconds, so
// 25000000 ticks give 1.
TEST(LinkConversionTest, LatencyValuesFromTicks) {
    struct Case {
        const char* what;
        DWORD ticks;
        DWORD factor;
        DWORD size;
        DWORD lineRate;
        DWORD mode;
        long double expected;
    };
    const Case cases[] = {
        {"25 ticks in us", 25, 1000000, 64, 1000, 0, 1.0L},
        {"25 ticks in ns", 25, 1000000000, 64, 1000, 0, 1000.0L},
        {"store-and-forward adds 64 B at 1000 Mbit/s", 25, 1000000, 64, 1000, 1, 1.512L},
        {"store-and-forward on line rate 0", 25, 1000000, 64, 0, 1, 1.0L},
        {"seconds", 25000000, 1, 64, 1000, 0, 1.0L},
    };
    for (const Case& c : cases) {
        // EXPECT_NEAR works on doubles, hence the casts; the tolerance absorbs the binary rounding
        // of the 40 ns step.
        EXPECT_NEAR(static_cast<double>(
                        ethernet_link::LatencyValue(c.ticks, c.factor, c.size, c.lineRate, c.mode)),
                    static_cast<double>(c.expected), 1e-9)
            << c.what;
    }
}

} // namespace link_conversion_test
