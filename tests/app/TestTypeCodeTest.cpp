/*
 * Checks the lookup from an integer test code to its record of group, position, rate, channel,
 * payload and implementation state. The first test sorts the codes from -2 to 230 into three
 * states, with two hand-written sets as the reference. The next two reach codes by arithmetic, a
 * block's first code plus an offset or a fixed distance between blocks, and the last compares
 * single codes field by field. The expected values are written out here, so a change to the lookup
 * must be matched by hand.
 */
#include "src/app/TestTypeCode.h"

#include <gtest/gtest.h>

#include <set>

namespace test_type_code_test {

// The set is filled by a lambda that runs on the first call only. Later calls return the same
// object, so the reference stays valid between calls. Both ends of each range belong to the set.
const std::set<int>& UnusedCodes() {
    static const std::set<int> codes = [] {
        std::set<int> s{0};
        for (int c = 24; c <= 27; ++c)
            s.insert(c);
        for (int c = 40; c <= 49; ++c)
            s.insert(c);
        for (int c = 57; c <= 60; ++c)
            s.insert(c);
        for (int c = 67; c <= 69; ++c)
            s.insert(c);
        // These 18 codes are the gap between two SDH blocks: the one starting at 146 ends at 154,
        // and the next starts at 173.
        for (int c = 155; c <= 172; ++c)
            s.insert(c);
        return s;
    }();
    return codes;
}

// Codes that have a group but no implementation. They must not also appear in UnusedCodes, because
// the table test looks there first and would then expect Unused.
const std::set<int>& NotImplementedCodes() {
    static const std::set<int> codes = [] {
        std::set<int> s{33, 39, 202, 214, 226};
        // Each start adds five codes, so 193 gives 193 to 197. The starts are 12 apart, as are
        // 202, 214 and 226 above, so the same pattern repeats three times.
        for (int first : {193, 205, 217})
            for (int c = first; c <= first + 4; ++c)
                s.insert(c);
        return s;
    }();
    return codes;
}

TEST(TestTypeCodeTable, UnusedAndNotImplementedCodesAreExactlyTheListedOnes) {
    // Runs past both ends of the valid range 1 to 226, so the lookup must also answer for negative
    // and too large codes.
    for (int code = -2; code <= 230; ++code) {
        const bool outside = code < 1 || code > 226;
        // The order of the choice matters: out of range or listed as unused wins, then not
        // implemented, and whatever is left must be implemented. Code 33 gives NotImplemented, 34
        // is in neither set and gives Implemented, and 227 gives Unused by range alone.
        const TestImplementation want =
            outside || UnusedCodes().count(code) != 0 ? TestImplementation::Unused
            : NotImplementedCodes().count(code) != 0  ? TestImplementation::NotImplemented
                                                      : TestImplementation::Implemented;
        EXPECT_EQ(TestTypeOf(code).implementation, want) << "code " << code;
        EXPECT_EQ(IsUnusedTestType(code), want == TestImplementation::Unused) << "code " << code;
        // The group has to agree with the state: None marks an unused code, while a code that is
        // merely not implemented still belongs to a group.
        if (want == TestImplementation::Unused)
            EXPECT_EQ(TestTypeOf(code).group, TestGroup::None) << "code " << code;
        else
            EXPECT_NE(TestTypeOf(code).group, TestGroup::None) << "code " << code;
    }
}

TEST(TestTypeCodeTable, EverySdhGroupHasTheNineOffsetsInOrder) {
    struct Group {
        int first;
        TestGroup group;
        TestRate rate;
    };
    // Each block covers nine codes from its first one. The blocks from 74 to 146 follow each other
    // without a gap, and the two Stm1e blocks start at 173 and 182.
    const Group groups[] = {
        {74, TestGroup::Stm0e, TestRate::Stm0e},   {83, TestGroup::SdhAu3, TestRate::Stm1},
        {92, TestGroup::SdhAu4, TestRate::Stm1},   {101, TestGroup::SdhAu3, TestRate::Stm4},
        {110, TestGroup::SdhAu4, TestRate::Stm4},  {119, TestGroup::SdhAu3, TestRate::Stm16},
        {128, TestGroup::SdhAu4, TestRate::Stm16}, {137, TestGroup::SdhAu3, TestRate::Stm64},
        {146, TestGroup::SdhAu4, TestRate::Stm64}, {173, TestGroup::SdhAu3, TestRate::Stm1e},
        {182, TestGroup::SdhAu4, TestRate::Stm1e},
    };
    struct Offset {
        TestChannel channel;
        TestPayload payload;
    };
    // The index in this array is the expected position, so the order of the entries is part of the
    // check. Vc12 stands at both 5 and 6, and only the payload tells these apart.
    const Offset offsets[9] = {
        {TestChannel::Ds3, TestPayload::Ds3},      {TestChannel::E3, TestPayload::E3},
        {TestChannel::M13Ds1, TestPayload::Ds1},   {TestChannel::M13E1, TestPayload::E1},
        {TestChannel::E13, TestPayload::E1},       {TestChannel::Vc12, TestPayload::Ds1},
        {TestChannel::Vc12, TestPayload::E1},      {TestChannel::Vc11, TestPayload::Ds1},
        {TestChannel::Bulk, TestPayload::Pattern},
    };
    for (const Group& g : groups) {
        for (int k = 0; k < 9; ++k) {
            const TestTypeInfo& info = TestTypeOf(g.first + k);
            // Adds the code to any failure message below. For example, first code 110 with k = 8
            // reports 118, which must be the Bulk entry of SdhAu4 at Stm4.
            SCOPED_TRACE(g.first + k);
            EXPECT_EQ(info.group, g.group);
            EXPECT_EQ(info.position, k);
            EXPECT_EQ(info.rate, g.rate);
            EXPECT_EQ(info.channel, offsets[k].channel);
            EXPECT_EQ(info.payload, offsets[k].payload);
            EXPECT_EQ(info.implementation, TestImplementation::Implemented);
        }
    }
}

TEST(TestTypeCodeTable, Stm1eReadsTheStm1MultiplexRecords) {
    for (int code = 173; code <= 190; ++code) {
        EXPECT_EQ(TestTypeOf(code).rate, TestRate::Stm1e) << code;
        EXPECT_EQ(TestTypeOf(code).muxRecordRate, TestRate::Stm1) << code;
        // Subtracting 90 maps 173 to 190 onto 83 to 100, the two Stm1 blocks, so both rates must
        // list their channels in the same order.
        EXPECT_EQ(TestTypeOf(code).channel, TestTypeOf(code - 90).channel) << code;
    }
    // An E4 code at Stm1e follows the same rule, while an Stm4 code keeps its own rate for the
    // multiplex records.
    EXPECT_EQ(TestTypeOf(192).muxRecordRate, TestRate::Stm1);
    EXPECT_EQ(TestTypeOf(110).muxRecordRate, TestRate::Stm4);
}

TEST(TestTypeCodeTable, NamedCodesCarryTheirPaths) {
    struct Case {
        int code;
        TestGroup group;
        int position;
        TestRate rate;
        TestChannel channel;
        TestPayload payload;
    };
    // Positions count within a group and need not follow from neighbouring codes: Sts1 has
    // position 2 at code 6 and position 3 at code 11. In the E4 group they do run on, as 191 is
    // position 0 and 201 is position 10.
    const Case cases[] = {
        {1, TestGroup::Ds1, 0, TestRate::Ds1, TestChannel::None, TestPayload::Ds1},
        {3, TestGroup::Ds3M13, 0, TestRate::Ds3, TestChannel::M13Ds1, TestPayload::Ds1},
        {6, TestGroup::Sts1, 2, TestRate::Sts1, TestChannel::Vt15, TestPayload::Ds1},
        {11, TestGroup::Sts1, 3, TestRate::Sts1, TestChannel::Bulk, TestPayload::Pattern},
        {8, TestGroup::Oc3, 1, TestRate::Oc3, TestChannel::Vt15, TestPayload::Ds1},
        {14, TestGroup::Oc12, 2, TestRate::Oc12, TestChannel::M13Ds1, TestPayload::Ds1},
        {19, TestGroup::Oc48, 3, TestRate::Oc48, TestChannel::Bulk, TestPayload::Pattern},
        {20, TestGroup::Oc192, 0, TestRate::Oc192, TestChannel::Ds3, TestPayload::Ds3},
        {29, TestGroup::E1OverVt2, 1, TestRate::Oc3, TestChannel::Vt2, TestPayload::E1},
        {38, TestGroup::E1OverM13, 4, TestRate::Oc192, TestChannel::M13E1, TestPayload::E1},
        {55, TestGroup::SignalMeasurement, 5, TestRate::Stm0e, TestChannel::None,
         TestPayload::None},
        {63, TestGroup::PacketAnalyzer, 2, TestRate::Ethernet, TestChannel::Ethernet,
         TestPayload::Ethernet},
        {65, TestGroup::EthernetBert, 1, TestRate::Ethernet, TestChannel::Ethernet,
         TestPayload::Ethernet},
        {72, TestGroup::E3E13, 0, TestRate::E3, TestChannel::E13, TestPayload::E1},
        {73, TestGroup::Ds3M13E1, 0, TestRate::Ds3, TestChannel::M13E1, TestPayload::E1},
        {191, TestGroup::E4, 0, TestRate::E4, TestChannel::E4, TestPayload::E4},
        {192, TestGroup::E4, 1, TestRate::Stm1e, TestChannel::E4, TestPayload::E4},
        {201, TestGroup::E4, 10, TestRate::Stm64, TestChannel::E4, TestPayload::E4},
        {210, TestGroup::E34, 7, TestRate::Stm1, TestChannel::E34, TestPayload::E3},
        {223, TestGroup::E134, 8, TestRate::Stm4, TestChannel::E134, TestPayload::E1},
    };
    for (const Case& c : cases) {
        const TestTypeInfo& info = TestTypeOf(c.code);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(info.group, c.group);
        EXPECT_EQ(info.position, c.position);
        EXPECT_EQ(info.rate, c.rate);
        EXPECT_EQ(info.channel, c.channel);
        EXPECT_EQ(info.payload, c.payload);
    }
}

} // namespace test_type_code_test
