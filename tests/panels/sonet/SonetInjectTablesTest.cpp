// The injection panel's tables by test type, written from the requirements: the manual list, the
// generation row and list, the alarms a type cannot generate, low-rate lines, and the texts of
// the injection error codes in both wordings.

#include "src/panels/sonet/SonetInjectTables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace sonet_inject_tables_test {

using namespace sonet_inject;

// The table functions return spans, and std::span has no operator==. Copying the elements into a
// vector lets one EXPECT_EQ compare length, content and order with an expected list.
std::vector<int> Codes(std::span<const int> list) {
    return {list.begin(), list.end()};
}

// Builds an expected mask with the alarm code itself as the bit position. LOP-V is set before the
// loop, so Bits({}) is a mask with that one bit and not 0, and Bits({kLom}) has two bits.
std::uint32_t Bits(std::initializer_list<int> alarms) {
    std::uint32_t bits = 1u << kLopV; // LOP-V on every type
    for (int alarm : alarms) {
        bits |= 1u << alarm;
    }
    return bits;
}

TEST(SonetInjectTablesTest, ManualListByTestType) {
    const std::vector<int> none;
    const std::vector<int> b3 = {kB3};
    const std::vector<int> five = {kB1, kB2, kReiL, kB3, kReiP};
    const std::vector<int> other = {kBpv, kB1, kB2, kB3};
    struct Case {
        std::uint32_t type;
        // A reference, so the four vectors above must be declared before the table and outlive it.
        // Many types can then share one list without copying it.
        const std::vector<int>& list;
    };
    const Case cases[] = {
        {8, none},    {29, none},   {88, none},  {90, none},  {97, none},  {99, none},  {178, none},
        {180, none},  {187, none},  {189, none}, {7, b3},     {9, b3},     {10, b3},    {35, b3},
        {83, b3},     {87, b3},     {91, b3},    {96, b3},    {100, b3},   {173, b3},   {177, b3},
        {181, b3},    {186, b3},    {190, b3},   {192, b3},   {198, b3},   {204, b3},   {210, b3},
        {216, b3},    {222, b3},    {12, five},  {23, five},  {30, five},  {32, five},  {36, five},
        {38, five},   {101, five},  {154, five}, {199, five}, {201, five}, {211, five}, {213, five},
        {223, five},  {225, five},  {4, other},  {6, other},  {11, other}, {28, other}, {74, other},
        {191, other}, {226, other}, {0, other},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed type tells which entry failed.
    // Type 8 is in the table with an empty list, so getting the four-code list for it below shows
    // that a false second argument overrides the type.
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(ManualList(c.type, true)), c.list) << c.type;
    }
    // Without a test: the last row.
    EXPECT_EQ(Codes(ManualList(8, false)), other);
}

TEST(SonetInjectTablesTest, GenerationRowAndListByTestType) {
    struct Case {
        std::uint32_t type;
        int row;
    };
    // Type 1000 stands for a number no other table here uses and must fall back to row 0. No entry
    // expects row 6, so the numbers run from 5 straight to 7.
    const Case cases[] = {
        {0, 0},   {3, 0},   {24, 0},  {27, 0},   {33, 0},  {39, 0},  {73, 0},  {155, 0}, {172, 0},
        {191, 0}, {193, 0}, {197, 0}, {202, 0},  {203, 0}, {205, 0}, {209, 0}, {214, 0}, {215, 0},
        {217, 0}, {221, 0}, {226, 0}, {1000, 0}, {6, 1},   {28, 1},  {79, 1},  {81, 1},  {7, 2},
        {9, 2},   {10, 2},  {35, 2},  {83, 2},   {87, 2},  {91, 2},  {96, 2},  {100, 2}, {173, 2},
        {186, 2}, {190, 2}, {192, 2}, {198, 2},  {204, 2}, {210, 2}, {216, 2}, {222, 2}, {8, 3},
        {29, 3},  {88, 3},  {90, 3},  {97, 3},   {178, 3}, {180, 3}, {187, 3}, {12, 4},  {14, 4},
        {16, 4},  {18, 4},  {19, 4},  {36, 4},   {37, 4},  {101, 4}, {105, 4}, {109, 4}, {114, 4},
        {118, 4}, {123, 4}, {127, 4}, {132, 4},  {136, 4}, {199, 4}, {200, 4}, {211, 4}, {212, 4},
        {223, 4}, {224, 4}, {13, 5},  {17, 5},   {30, 5},  {31, 5},  {98, 5},  {99, 5},  {106, 5},
        {108, 5}, {115, 5}, {117, 5}, {124, 5},  {126, 5}, {133, 5}, {135, 5}, {188, 5}, {189, 5},
        {4, 7},   {5, 7},   {11, 7},  {34, 7},   {74, 7},  {78, 7},  {82, 7},  {20, 8},  {22, 8},
        {23, 8},  {38, 8},  {137, 8}, {141, 8},  {145, 8}, {150, 8}, {154, 8}, {201, 8}, {213, 8},
        {225, 8}, {21, 9},  {32, 9},  {142, 9},  {144, 9}, {151, 9}, {153, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GenerationRow(c.type, true), c.row) << c.type;
    }
    // With the flag true, type 12 gives row 4 in the table above. Row 0 here therefore comes from
    // the flag alone.
    EXPECT_EQ(GenerationRow(12, false), 0);
    // Holds five codes, not just the two in its name. Rows 2, 4 and 8 share it, and rows 5 and 9
    // expect the same five followed by kBip2.
    const std::vector<int> b1b2 = {kB1, kB2, kReiL, kB3, kReiP};
    struct List {
        int row;
        std::vector<int> codes;
    };
    const List lists[] = {
        {0, {}},
        {1, {kReiL, kReiP, kBip2}},
        {2, b1b2},
        {3, {kB1, kB2, kReiL, kB3, kBip2}},
        {4, b1b2},
        {5, {kB1, kB2, kReiL, kB3, kReiP, kBip2}},
        {7, {kReiL, kReiP}},
        {8, b1b2},
        {9, {kB1, kB2, kReiL, kB3, kReiP, kBip2}},
    };
    // The order of the codes counts too, because whole vectors are compared. Row 6 is left out
    // here as well.
    for (const List& list : lists) {
        EXPECT_EQ(Codes(GenerationList(list.row)), list.codes) << list.row;
    }
}

TEST(SonetInjectTablesTest, UnavailableAlarmsByTestType) {
    // The three ERDI-V alarms appear in the expectations only as a group, so they are combined
    // once and OR-ed onto the masks that need them.
    const std::uint32_t erdiV = (1u << kErdiVsd) | (1u << kErdiVcd) | (1u << kErdiVpd);
    struct Case {
        std::uint32_t type;
        std::uint32_t bits;
    };
    // The masks must match exactly, so an extra alarm fails as surely as a missing one. Types 13
    // and 153 lack only LOP-V. The entries from 173 down all include kLos: 187, 188 and 189 expect
    // the masks of 97, 98 and 99 plus that bit.
    const Case cases[] = {
        {0, Bits({kLopP})},
        {6, Bits({kLopP})},
        {81, Bits({kLopP})},
        {226, Bits({kLopP})},
        {4, Bits({kLopP, kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {77, Bits({kLopP, kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {74, Bits({kLopP, kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {82, Bits({kLopP, kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {7, Bits({kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {20, Bits({kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {225, Bits({kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {8, Bits({kLom})},
        {79, Bits({kLom})},
        {90, Bits({kLom})},
        {13, Bits({})},
        {153, Bits({})},
        {28, Bits({kLopP, kRfiV})},
        {80, Bits({kLopP, kRfiV})},
        {29, Bits({kLom, kRfiV})},
        {89, Bits({kLom, kRfiV})},
        {30, Bits({kRfiV})},
        {152, Bits({kRfiV})},
        {97, Bits({kLopP, kAisP, kLom, kErdiPsd, kErdiPcd, kErdiPpd})},
        {98, Bits({kLopP, kLom, kErdiPsd, kErdiPcd, kErdiPpd, kRfiV})},
        {99, Bits({kLopP, kLom, kErdiPsd, kErdiPcd, kErdiPpd})},
        {173, Bits({kLos, kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {216, Bits({kLos, kLom, kAisV, kRfiV, kRdiV}) | erdiV},
        {178, Bits({kLos, kLom})},
        {180, Bits({kLos, kLom})},
        {179, Bits({kLos, kLom, kRfiV})},
        {187, Bits({kLos, kLopP, kAisP, kLom, kErdiPsd, kErdiPcd, kErdiPpd})},
        {188, Bits({kLos, kLopP, kLom, kErdiPsd, kErdiPcd, kErdiPpd, kRfiV})},
        {189, Bits({kLos, kLopP, kLom, kErdiPsd, kErdiPcd, kErdiPpd})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnavailableAlarms(c.type), c.bits) << c.type;
    }
}

TEST(SonetInjectTablesTest, LowRateAndContinuousOnlyB3) {
    // The two lists sit on both sides of each limit: 27 is not low-rate but 28 is, 29 is but 30 is
    // not, 193 is but 194 is not. A range that is off by one fails on the neighbouring type.
    for (std::uint32_t type : {4u, 11u, 28u, 29u, 34u, 35u, 74u, 100u, 173u, 190u, 192u, 193u, 198u,
                               204u, 205u, 210u, 216u, 217u, 222u}) {
        EXPECT_TRUE(IsLowRate(type)) << type;
    }
    for (std::uint32_t type : {0u, 3u, 12u, 27u, 30u, 33u, 36u, 73u, 101u, 172u, 191u, 194u, 199u,
                               206u, 211u, 218u, 223u}) {
        EXPECT_FALSE(IsLowRate(type)) << type;
    }
    // Again the limits are probed from both sides: 79 and 81 are continuous only while 78 and 82
    // are not, and 88 and 90 are while 87 and 91 are not.
    for (std::uint32_t type : {8u, 29u, 79u, 81u, 88u, 90u, 97u, 99u, 178u, 180u, 187u, 189u}) {
        EXPECT_TRUE(IsB3ContinuousOnly(type)) << type;
    }
    for (std::uint32_t type : {7u, 28u, 78u, 82u, 87u, 91u, 100u, 177u, 181u, 186u, 190u}) {
        EXPECT_FALSE(IsB3ContinuousOnly(type)) << type;
    }
}

TEST(SonetInjectTablesTest, AlarmBytesBitsAndErrorTexts) {
    struct Bit {
        int alarm;
        int offset;
        std::uint32_t bit;
    };
    // In every row the bit equals 1 << (offset - 8): kSef at offset 8 gives 0x1, kLom at 20 gives
    // 0x1000, kRfiV at 29 gives 0x200000. Offsets 21 and 22 have no alarm, so 0x2000 and 0x4000
    // are skipped and kLopV continues at 0x8000.
    const Bit bits[] = {
        {kSef, 8, 0x1},           {kLos, 9, 0x2},          {kLof, 10, 0x4},
        {kLopP, 11, 0x8},         {kAisL, 12, 0x10},       {kRdiL, 13, 0x20},
        {kAps, 14, 0x40},         {kAisP, 15, 0x80},       {kRdiP, 16, 0x100},
        {kErdiPsd, 17, 0x200},    {kErdiPcd, 18, 0x400},   {kErdiPpd, 19, 0x800},
        {kLom, 20, 0x1000},       {kLopV, 23, 0x8000},     {kAisV, 24, 0x10000},
        {kRdiV, 25, 0x20000},     {kErdiVsd, 26, 0x40000}, {kErdiVcd, 27, 0x80000},
        {kErdiVpd, 28, 0x100000}, {kRfiV, 29, 0x200000},
    };
    for (const Bit& b : bits) {
        EXPECT_EQ(AlarmOf(b.alarm).offset, b.offset) << b.alarm;
        EXPECT_EQ(AlarmBit(AlarmOf(b.alarm)), b.bit) << b.alarm;
    }
    // OneAlarmOrder() is called once for each end of the range, so both calls must refer to the
    // same storage for the iterators to form a valid pair.
    const std::vector<int> order(OneAlarmOrder().begin(), OneAlarmOrder().end());
    // The same 20 alarms as in the table above, each once, but not in offset order: kLos comes
    // first although kSef has the lowest offset.
    const std::vector<int> expected = {kLos,  kLof,  kSef,  kAisL,    kAps,     kRdiL,    kLopP,
                                       kAisP, kLom,  kRdiP, kErdiPcd, kErdiPpd, kErdiPsd, kAisV,
                                       kLopV, kRfiV, kRdiV, kErdiVcd, kErdiVpd, kErdiVsd};
    EXPECT_EQ(order, expected);
    struct Text {
        int code;
        const char* sonet;
        const char* sdh;
    };
    const Text texts[] = {
        {kB1, "Section B1 (BIP)", "RS B1 (BIP)"}, {kBpv, "BPV", "CV"},
        {kB2, "Line B2 (BIP)", "MS B2 (BIP)"},    {kReiL, "Line REI-L", "MS REI"},
        {kB3, "Path B3 (BIP)", "HP B3 (BIP)"},    {kReiP, "Path REI-P", "HP REI"},
        {kBip2, "VT BIP-2", "LP BIP-2"},
    };
    // The texts are wrapped in std::string so that characters are compared and not pointers. The
    // second argument selects the SDH wording, which also changes kBpv from "BPV" to "CV".
    for (const Text& t : texts) {
        EXPECT_EQ(std::string(ErrorCodeText(t.code, false)), t.sonet);
        EXPECT_EQ(std::string(ErrorCodeText(t.code, true)), t.sdh);
    }
}

} // namespace sonet_inject_tables_test
