#pragma once
// What each test type code means: the signal path a test measures (interface or line rate, the
// channel under test and the generator that sends its payload). The codes come in regular groups;
// the path titles, the telecom page layouts and the ownership checks all read this one table.

#include <array>
#include <cstdint>

using TestTypeCode = std::int32_t;

inline constexpr TestTypeCode kFirstTestType = 1;
inline constexpr TestTypeCode kLastTestType = 226;

// The group a code belongs to; the position of a code inside its group is its offset from the
// group's first code (the SDH groups have nine positions, the E4 groups twelve).
enum class TestGroup : std::uint8_t {
    None,              // no signal path
    Ds1,               // 1
    Ds3,               // 2
    Ds3M13,            // 3
    Sts1,              // 4, 5, 6 and 11
    Oc3,               // 7 to 10
    Oc12,              // 12 to 15
    Oc48,              // 16 to 19
    Oc192,             // 20 to 23
    E1OverVt2,         // 28 to 33
    E1OverM13,         // 34 to 39
    SignalMeasurement, // 50 to 56
    PacketAnalyzer,    // 61 to 63
    EthernetBert,      // 64 to 66
    E1,                // 70
    E3,                // 71
    E3E13,             // 72
    Ds3M13E1,          // 73
    Stm0e,             // 74 to 82
    SdhAu3,            // the AU-3 halves of STM-1, -4, -16, -64 and STM-1e
    SdhAu4,            // the AU-4 halves
    E4,                // 191 to 202
    E34,               // 203 to 214
    E134,              // 215 to 226
};

enum class TestRate : std::uint8_t {
    None,
    Ds1,
    Ds3,
    E1,
    E3,
    E4,
    Sts1,
    Oc3,
    Oc12,
    Oc48,
    Oc192,
    Stm0e,
    Stm1e,
    Stm1,
    Stm4,
    Stm16,
    Stm64,
    Ethernet,
};

// The channel that carries the payload.
enum class TestChannel : std::uint8_t {
    None,    // the interface itself
    Ds3,     // DS3 of a SONET channel or of a VC-3
    E3,      // E3 of a VC-3
    M13Ds1,  // DS1 of a DS3
    M13E1,   // E1 of a DS3 (E1 tributaries)
    E13,     // E1 of an E3
    Vt15,    // DS1 in a VT1.5
    Vt2,     // E1 in a VT2
    Vc12,    // in a VC-12 of a TUG-2
    Vc11,    // DS1 in a VC-11 of a TUG-2
    Bulk,    // the STS, VC-3 or AU-4 channel itself
    E4,      // E4 in a VC-4
    E34,     // E3 of an E4
    E134,    // E1 of an E3 of an E4
    Ethernet // an Ethernet port (or both)
};

enum class TestPayload : std::uint8_t { None, Ds1, Ds3, E1, E3, E4, Pattern, Ethernet };

enum class TestImplementation : std::uint8_t { Unused, NotImplemented, Implemented };

struct TestTypeInfo {
    TestGroup group = TestGroup::None;
    std::uint8_t position = 0; // offset inside the group
    TestRate rate = TestRate::None;
    TestChannel channel = TestChannel::None;
    TestPayload payload = TestPayload::None;
    TestImplementation implementation = TestImplementation::Unused;
    // The SDH rate whose multiplex records the code reads: STM-1e reads the STM-1 records.
    TestRate muxRecordRate = TestRate::None;
};

namespace test_type_detail {

inline constexpr TestTypeInfo
Make(TestGroup group, int position, TestRate rate, TestChannel channel, TestPayload payload,
     TestImplementation implementation = TestImplementation::Implemented) {
    TestTypeInfo info;
    info.group = group;
    info.position = static_cast<std::uint8_t>(position);
    info.rate = rate;
    info.channel = channel;
    info.payload = payload;
    info.implementation = implementation;
    info.muxRecordRate = rate == TestRate::Stm1e ? TestRate::Stm1 : rate;
    return info;
}

// The nine SDH positions: channel and payload by offset.
inline constexpr TestTypeInfo SdhPosition(TestGroup group, int offset, TestRate rate) {
    constexpr TestChannel channels[9] = {TestChannel::Ds3,   TestChannel::E3,   TestChannel::M13Ds1,
                                         TestChannel::M13E1, TestChannel::E13,  TestChannel::Vc12,
                                         TestChannel::Vc12,  TestChannel::Vc11, TestChannel::Bulk};
    constexpr TestPayload payloads[9] = {TestPayload::Ds3, TestPayload::E3,  TestPayload::Ds1,
                                         TestPayload::E1,  TestPayload::E1,  TestPayload::Ds1,
                                         TestPayload::E1,  TestPayload::Ds1, TestPayload::Pattern};
    return Make(group, offset, rate, channels[offset], payloads[offset]);
}

// The twelve positions of an E4 group: 0 the E4 interface, 1 STM-1e, 2 to 6 SONET positions not
// built, 7 to 10 STM-1 to STM-64, 11 a fifth SDH position without a rate.
inline constexpr TestTypeInfo E4Position(TestGroup group, int offset) {
    const TestChannel channel = group == TestGroup::E4    ? TestChannel::E4
                                : group == TestGroup::E34 ? TestChannel::E34
                                                          : TestChannel::E134;
    const TestPayload payload = group == TestGroup::E4    ? TestPayload::E4
                                : group == TestGroup::E34 ? TestPayload::E3
                                                          : TestPayload::E1;
    constexpr TestRate sdhRates[4] = {TestRate::Stm1, TestRate::Stm4, TestRate::Stm16,
                                      TestRate::Stm64};
    if (offset == 0)
        return Make(group, offset, TestRate::E4, channel, payload);
    if (offset == 1)
        return Make(group, offset, TestRate::Stm1e, channel, payload);
    if (offset >= 7 && offset <= 10)
        return Make(group, offset, sdhRates[offset - 7], channel, payload);
    return Make(group, offset, TestRate::None, channel, payload,
                TestImplementation::NotImplemented);
}

inline constexpr std::array<TestTypeInfo, kLastTestType + 1> BuildTable() {
    using C = TestChannel;
    using G = TestGroup;
    using P = TestPayload;
    using R = TestRate;
    std::array<TestTypeInfo, kLastTestType + 1> t{};
    t[1] = Make(G::Ds1, 0, R::Ds1, C::None, P::Ds1);
    t[2] = Make(G::Ds3, 0, R::Ds3, C::None, P::Ds3);
    t[3] = Make(G::Ds3M13, 0, R::Ds3, C::M13Ds1, P::Ds1);
    t[4] = Make(G::Sts1, 0, R::Sts1, C::Ds3, P::Ds3);
    t[5] = Make(G::Sts1, 1, R::Sts1, C::M13Ds1, P::Ds1);
    t[6] = Make(G::Sts1, 2, R::Sts1, C::Vt15, P::Ds1);
    t[11] = Make(G::Sts1, 3, R::Sts1, C::Bulk, P::Pattern);
    // OC-n: DS3, DS1 in a VT1.5, DS1 in DS3, bulk STS channel.
    constexpr G ocGroups[4] = {G::Oc3, G::Oc12, G::Oc48, G::Oc192};
    constexpr R ocRates[4] = {R::Oc3, R::Oc12, R::Oc48, R::Oc192};
    constexpr int ocFirst[4] = {7, 12, 16, 20};
    constexpr C ocChannels[4] = {C::Ds3, C::Vt15, C::M13Ds1, C::Bulk};
    constexpr P ocPayloads[4] = {P::Ds3, P::Ds1, P::Ds1, P::Pattern};
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 4; ++k)
            t[ocFirst[g] + k] = Make(ocGroups[g], k, ocRates[g], ocChannels[k], ocPayloads[k]);
    // E1 over SONET: STS-1, OC-3, OC-12, OC-48, OC-192, a sixth position not built.
    constexpr R sonetRates[5] = {R::Sts1, R::Oc3, R::Oc12, R::Oc48, R::Oc192};
    for (int k = 0; k < 6; ++k) {
        const bool built = k < 5;
        const R rate = built ? sonetRates[k] : R::None;
        const TestImplementation impl =
            built ? TestImplementation::Implemented : TestImplementation::NotImplemented;
        t[28 + k] = Make(G::E1OverVt2, k, rate, C::Vt2, P::E1, impl);
        t[34 + k] = Make(G::E1OverM13, k, rate, C::M13E1, P::E1, impl);
    }
    constexpr R measured[7] = {R::Ds1, R::Ds3, R::Sts1, R::E1, R::E3, R::Stm0e, R::E4};
    for (int k = 0; k < 7; ++k)
        t[50 + k] = Make(G::SignalMeasurement, k, measured[k], C::None, P::None);
    for (int k = 0; k < 3; ++k) {
        t[61 + k] = Make(G::PacketAnalyzer, k, R::Ethernet, C::Ethernet, P::Ethernet);
        t[64 + k] = Make(G::EthernetBert, k, R::Ethernet, C::Ethernet, P::Ethernet);
    }
    t[70] = Make(G::E1, 0, R::E1, C::None, P::E1);
    t[71] = Make(G::E3, 0, R::E3, C::None, P::E3);
    t[72] = Make(G::E3E13, 0, R::E3, C::E13, P::E1);
    t[73] = Make(G::Ds3M13E1, 0, R::Ds3, C::M13E1, P::E1);
    for (int k = 0; k < 9; ++k) {
        t[74 + k] = SdhPosition(G::Stm0e, k, R::Stm0e);
        t[83 + k] = SdhPosition(G::SdhAu3, k, R::Stm1);
        t[92 + k] = SdhPosition(G::SdhAu4, k, R::Stm1);
        t[101 + k] = SdhPosition(G::SdhAu3, k, R::Stm4);
        t[110 + k] = SdhPosition(G::SdhAu4, k, R::Stm4);
        t[119 + k] = SdhPosition(G::SdhAu3, k, R::Stm16);
        t[128 + k] = SdhPosition(G::SdhAu4, k, R::Stm16);
        t[137 + k] = SdhPosition(G::SdhAu3, k, R::Stm64);
        t[146 + k] = SdhPosition(G::SdhAu4, k, R::Stm64);
        t[173 + k] = SdhPosition(G::SdhAu3, k, R::Stm1e);
        t[182 + k] = SdhPosition(G::SdhAu4, k, R::Stm1e);
    }
    for (int k = 0; k < 12; ++k) {
        t[191 + k] = E4Position(G::E4, k);
        t[203 + k] = E4Position(G::E34, k);
        t[215 + k] = E4Position(G::E134, k);
    }
    return t;
}

} // namespace test_type_detail

inline constexpr std::array<TestTypeInfo, kLastTestType + 1> kTestTypes =
    test_type_detail::BuildTable();

// The meaning of a code; a code outside 1 to 226 names no path.
inline constexpr const TestTypeInfo& TestTypeOf(TestTypeCode code) {
    return code >= kFirstTestType && code <= kLastTestType ? kTestTypes[code] : kTestTypes[0];
}

inline constexpr bool IsUnusedTestType(TestTypeCode code) {
    return TestTypeOf(code).implementation == TestImplementation::Unused;
}

inline constexpr bool IsImplementedTestType(TestTypeCode code) {
    return TestTypeOf(code).implementation == TestImplementation::Implemented;
}
