// The texts of one event-log entry: golden values per column.

#include "src/data/LoggerItem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace logger_item_test {

// Builds 40-byte log entries from named fields and checks the exact texts that LoggerItem makes of
// them, padding included. Each test fills a Fields, packs it with Entry, hands the bytes to a
// LoggerItem and compares one of its texts. Channel addresses are composed by OR-ing the shift
// helpers below, with the lowest three bits given as a plain number. Fields left unset stay zero,
// so a case names just the values that matter to it.
struct Fields {
    BYTE layer = 0;
    BYTE event = 0;
    int count = 0;
    int seconds = 0;
    double rate = 0.0;
    DWORD address = 0;
    BYTE mapping = 0;
    BYTE structure = 0;
    BYTE tributary = 0;
    BYTE kind = 0;
    DWORD frame = 0;
};

// Places each field at its fixed byte offset, in the host's byte order. Bytes 4 to 11 have no
// field here and stay zero. The copies use memcpy because an offset such as 20 need not be aligned
// for a double.
std::array<BYTE, 40> Entry(const Fields& f) {
    std::array<BYTE, 40> entry{};
    // The same number goes into every entry, which is why the tests can expect "1234" without
    // setting it.
    const WORD number = 1234;
    std::memcpy(entry.data(), &number, 2);
    entry[2] = f.layer;
    entry[3] = f.event;
    std::memcpy(entry.data() + 12, &f.count, 4);
    std::memcpy(entry.data() + 16, &f.seconds, 4);
    std::memcpy(entry.data() + 20, &f.rate, 8);
    std::memcpy(entry.data() + 28, &f.address, 4);
    entry[32] = f.mapping;
    entry[33] = f.structure;
    entry[34] = f.tributary;
    entry[35] = f.kind;
    std::memcpy(entry.data() + 36, &f.frame, 4);
    return entry;
}

// None of these helpers masks its argument, so a value too large for its field runs into the next
// one: Group(8) is 64, the same bits as Tug3(1).
constexpr DWORD Au(DWORD n) {
    return n << 12;
}
constexpr DWORD K(DWORD k) {
    return k << 9;
}
constexpr DWORD Tug3(DWORD t) {
    return t << 6;
}
constexpr DWORD Group(DWORD g) {
    return g << 3;
}
// Starts at bit 23, which leaves bits 12 to 22 for Au.
constexpr DWORD Aug1(DWORD a) {
    return a << 23;
}

TEST(LoggerItemTest, CountsSecondsAndNumber) {
    struct Case {
        int value;
        const char* text;
    };
    // The values -1 and -2 are markers shown as words, not as counts. All texts are centred in ten
    // characters: "42" gets four spaces on each side.
    for (const Case& c : {Case{-1, "  Pending "}, Case{-2, "    N/A   "}, Case{42, "    42    "}}) {
        Fields f;
        f.count = c.value;
        f.seconds = c.value;
        const auto entry = Entry(f);
        const LoggerItem item(entry.data(), 1, true, false);
        EXPECT_EQ(item.Count(), c.text);
        EXPECT_EQ(item.Seconds(), c.text);
        EXPECT_EQ(item.Number(), "1234");
    }
}

TEST(LoggerItemTest, ErrorRates) {
    struct Case {
        double rate;
        const char* text;
    };
    // Texts are eight characters wide. Zero and the subnormal 1e-310 read as Nan just like
    // infinity, while -1 and -2 keep their marker meaning.
    const Case cases[] = {
        {2.5e-7, " 2.5 E-7"},
        {-1.0, " Pending"},
        {-2.0, "   N/A  "},
        {std::numeric_limits<double>::quiet_NaN(), "   Nan  "},
        {std::numeric_limits<double>::infinity(), "   Nan  "},
        {0.0, "   Nan  "},
        {1e-310, "   Nan  "},
        {3.0, " 3.0 E0 "},
        {12.0, " 1.2 E1 "},
        {0.5, " 5.0 E-1"},
    };
    for (const Case& c : cases) {
        Fields f;
        f.rate = c.rate;
        const auto entry = Entry(f);
        EXPECT_EQ(LoggerItem(entry.data(), 1, true, false).ErrorRate(), c.text) << c.rate;
    }
}

TEST(LoggerItemTest, CentringPutsTheLargerHalfLeft) {
    // Three spaces are left over: two go left and one right. A text longer than the width comes
    // back whole, not cut.
    EXPECT_EQ(LoggerItem::Centre("ab", 5), "  ab ");
    EXPECT_EQ(LoggerItem::Centre("abcdef", 4), "abcdef");
}

TEST(LoggerItemTest, EventNames) {
    struct Case {
        BYTE layer;
        BYTE event;
        const char* text;
    };
    // A pair without a name of its own falls back to its two numbers, layer first: 3 and 40 give
    // "Event 3.40".
    for (const Case& c : {Case{1, 0, "LOS"}, Case{0, 1, "Test Stop"}, Case{3, 40, "Event 3.40"},
                          Case{12, 0, "Event 12.0"}, Case{2, 57, "Event 2.57"}}) {
        Fields f;
        f.layer = c.layer;
        f.event = c.event;
        const auto entry = Entry(f);
        EXPECT_EQ(LoggerItem(entry.data(), 1, true, false).EventName(), c.text);
    }
}

TEST(LoggerItemTest, ChannelAddresses) {
    struct Case {
        const char* name;
        Fields fields;
        // Chooses between naming each level and one running number: group 3, channel 2 reads "VTG
        // #3 VT1.5 #2" or, at four per group, (3 - 1) * 4 + 2 = "VT1.5 #10".
        bool structureStyle;
        // Switches the signal names, for example DS1 to 1.5M and E1 to 2M.
        bool sdh;
        const char* text;
    };
    // The running numbers differ by structure. VC-12 counts across the seven groups first: (3 - 1)
    // * 7 + 4 = 18. An E1 in a DS2 counts three per group: (2 - 1) * 3 + 1 = 4. STS-1 #13 is (5 -
    // 1) * 3 + 1, and AUG-1 #2 with AU 1 gives (2 - 1) * 4 + 1 = 5.
    const Case cases[] = {
        {"event", {.layer = 0}, true, false, "Event"},
        {"ethernet", {.layer = 10}, true, true, "Ethernet"},
        {"system layer", {.layer = 11}, true, false, ""},
        {"DS1 without channel", {.layer = 1, .address = Au(3)}, true, false, "DS1"},
        {"DS1 without channel, SDH", {.layer = 1}, false, true, "1.5M"},
        {"VT1.5 structure style",
         {.layer = 1, .address = Au(2) | Group(3) | 2, .mapping = 3, .tributary = 1, .kind = 1},
         true,
         false,
         "  VTG #3 VT1.5 #2 DS1"},
        {"VT1.5 tributary style",
         {.layer = 1, .address = Au(2) | Group(3) | 2, .mapping = 3, .tributary = 1, .kind = 1},
         false,
         false,
         "  VT1.5 #10 DS1"},
        {"VC-12 in TUG-3, SDH",
         {.layer = 4, .address = Au(1) | Tug3(2) | Group(4) | 3, .kind = 8},
         false,
         true,
         "  AU-4 #1 TUG-3 #2 VC-12 #18 2M"},
        {"DS1 in DS3 M13, SDH",
         {.layer = 1, .address = Au(1) | Group(2) | 3, .mapping = 2, .kind = 5},
         false,
         true,
         "  AU-4 #1 VC-4 45M-M13 1.5M #7"},
        {"DS1 in DS3 M13, structure style",
         {.layer = 1, .address = Au(1) | Group(2) | 3, .mapping = 2, .tributary = 2, .kind = 5},
         true,
         false,
         "  AU-4 #1 VC-4 DS3-M13 DS2 #2 DS1 #3"},
        {"E1 in E3 in E4, structure style",
         {.layer = 4,
          .address = Au(1) | K(2) | Group(1) | 1,
          .structure = 3,
          .tributary = 3,
          .kind = 6},
         true,
         false,
         "  AU-4 #1 TUG-3 #0 E4-E34 E3 #2 E13 E2 #1 E1 #1"},
        {"E1 in E3, tributary style, SDH",
         {.layer = 4, .address = Au(1) | Group(2) | 1, .mapping = 2, .tributary = 3, .kind = 6},
         false,
         true,
         "  AU-4 #1 VC-4 34M-E13 2M #5"},
        {"E1 in DS2 in DS3",
         {.layer = 4, .address = Au(1) | Group(2) | 1, .mapping = 2, .tributary = 2, .kind = 6},
         false,
         false,
         "  AU-4 #1 VC-4 DS3-M13 E1 #4"},
        {"unknown tributary kind",
         {.layer = 1, .address = Au(1) | 1, .mapping = 2, .kind = 9},
         false,
         false,
         "  AU-4 #1 VC-4 Unknown"},
        {"DS3 in STS-1",
         {.layer = 2, .address = Au(5) | K(1), .mapping = 3, .structure = 2},
         true,
         false,
         "  STS-1 #13 DS3"},
        {"E4 in AUG-1 #2",
         {.layer = 9, .address = Aug1(2) | Au(1)},
         true,
         true,
         "  AU-4 #5 VC-4 140M"},
        {"STS-1", {.layer = 7, .address = Au(7)}, true, false, "  STS-1 #7"},
        {"STM-1 AU-4", {.layer = 8, .address = Aug1(3) | Au(1)}, true, true, "  AU-4 #9"},
    };
    for (const Case& c : cases) {
        const auto entry = Entry(c.fields);
        EXPECT_EQ(LoggerItem(entry.data(), 1, c.structureStyle, c.sdh).Address(), c.text) << c.name;
    }
}

TEST(LoggerItemTest, FrameBitsAreGroupedByEight) {
    Fields t1;
    t1.layer = 1;
    // The DS1 text shows the low 24 bits, so the leading 0x12 must not appear.
    t1.frame = 0x12A5F00F;
    const auto first = Entry(t1);
    EXPECT_EQ(LoggerItem(first.data(), 1, true, false).Address(),
              "DS1 FT1: 10100101 11110000 00001111 ");
    Fields e1;
    e1.layer = 4;
    // An E1 frame shows all 32 bits, highest first; the set bits at both ends would expose a
    // dropped or reversed group.
    e1.frame = 0x80000001;
    const auto second = Entry(e1);
    EXPECT_EQ(LoggerItem(second.data(), 1, true, true).Address(),
              "2M F-2M: 10000000 00000000 00000000 00000001 ");
}

} // namespace logger_item_test
