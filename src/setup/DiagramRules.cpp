/*
 * Works out the button states as a pure function of the inputs, keeping nothing between calls.
 * SignalMeasurementLock is tried first, and an answer from it replaces the whole rule set.
 * Otherwise each rule computes one condition and stores it through Set as a flag and an enable
 * state. Slots that are not written stay empty, which differs from false. Order matters around the
 * electrical rule, which can change the interface value that the high-rate rule reads later.
 */
#include "src/setup/DiagramRules.h"

namespace diagram {

namespace diagram_rules {

bool InT(const std::array<TestTypeCode, 2>& tests, TestTypeCode code) {
    return tests[0] == code || tests[1] == code;
}

// The slot indexes both arrays unchecked, so it must lie in 0-19.
void Set(RuleOutputs& out, int slot, bool flag, bool enabled) {
    out.flags[static_cast<std::size_t>(slot)] = flag ? 1 : 0;
    out.enabled[static_cast<std::size_t>(slot)] = enabled;
}

} // namespace diagram_rules

// The first test with a code in 50-56 decides. With code 54, slots 1 and 16 are enabled and the
// others disabled, except slot 6, which stays empty.
std::optional<RuleOutputs> SignalMeasurementLock(const std::array<TestTypeCode, 2>& tests) {
    for (TestTypeCode code : tests) {
        if (code < 50 || code > 56)
            continue;
        RuleOutputs out;
        out.signalMeasurementLock = true;
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (slot != kSlotBits)
                out.enabled[static_cast<std::size_t>(slot)] = false;
        const int interfaceSlot = (code == 50 || code == 53)   ? kSlotDs1E1
                                  : (code == 51 || code == 54) ? kSlotDs3E3
                                                               : kSlotElectrical;
        out.enabled[static_cast<std::size_t>(interfaceSlot)] = true;
        out.enabled[kSlotSignalMeasurement] = true;
        return out;
    }
    return std::nullopt;
}

RuleOutputs UpdateButtonStates(const RuleInputs& in) {
    if (std::optional<RuleOutputs> locked = SignalMeasurementLock(in.tests))
        return *locked;
    using diagram_rules::InT;
    using diagram_rules::Set;
    RuleOutputs out;
    const auto U = [&](int slot) { return in.slots.InUse(slot); };
    const auto D = [&](int slot) { return in.slots.Down(slot); };
    const auto T = [&](TestTypeCode code) { return InT(in.tests, code); };
    const int N = in.testsInUse;
    const int C = in.column;
    // A local copy, because the electrical rule may replace it with 5.
    int E = in.electrical;
    const int S = in.sharedConnector;

    // 1 signal measurement
    Set(out, kSlotSignalMeasurement, N == 0 && C >= 0 && C <= 2, U(16));
    // 2 DS1/E1 interface
    bool v = !(!T(1) && !T(70) && U(11) && !T(50) && !T(53) && U(16)) && !U(8) && !U(9) &&
             (N < 2 || D(0));
    // With two tests in use, an interface is offered only if its button is already down.
    Set(out, kSlotDs1E1, v, v);
    // 3 DS3/E3 interface
    v = !(!T(2) && U(12) && !T(3) && U(11) && !T(51) && U(16) && !T(54)) && (N < 2 || D(1)) &&
        (!U(8) || D(1)) && (in.ds3e3Owner == -1 || T(2) || T(71) || T(51) || T(54)) &&
        (D(1) || !U(12));
    Set(out, kSlotDs3E3, v, v);
    // 4, 5 E3-in-E4 and STS/AU multiplexes
    Set(out, kSlotE34, U(10), U(10));
    Set(out, kSlotStsAu, U(7), U(7));
    // 6 PDH multiplex
    v = U(8) || (!U(11) && !T(50) && !T(51) && !T(53) && !T(54) && !U(12) && !D(1) &&
                 (C == 1 || (C == 2 && !D(2)) || (C == 3 && !D(3))));
    // Flag and enable can differ: with column 1 selected, slot 1 up and slots 8, 11 and 12 unused,
    // the flag is 1 but the button stays disabled.
    Set(out, kSlotPdhMux, v, U(8));
    // 7 tributary
    v = U(9) || (!U(11) && !T(50) && !T(53) && ((C == 2 && !D(2)) || (C == 3 && !D(3))));
    Set(out, kSlotTributary, v, U(9));
    // 8 low-rate generator
    Set(out, kSlotLowRate, U(11) || (C == 0 && !D(0)), U(11));
    // 9 DS3/E3 analyzer
    v = (U(12) || (C == 1 && !D(1)) || (C == 2 && !D(2) && E >= 2 && E <= 4) ||
         (C == 3 && !D(3))) &&
        !T(51) && !T(54) && !U(8);
    Set(out, kSlotDs3E3Analyzer, v, U(12));
    // 10 overhead processor
    v = U(13) || (C == 2 && !D(2) && E != 5) || (C == 3 && !D(3)) ||
        ((D(2) || D(3)) && !T(52) && !T(55) && U(16));
    Set(out, kSlotOverhead, v, U(13));
    // 11 optical interface
    v = (!D(2) || E == 0 || E == 1 || E == 5) && (N < 2 || D(3));
    Set(out, kSlotOptical, v, v);
    // 12 electrical interface
    v = (N < 2 || D(2)) && (D(2) || (!D(10) && !U(19))) && S == 0;
    // From here on E is 5 for the high-rate rule, while the analyzer, overhead and optical rules
    // above have already used the caller's value.
    if (D(3) && in.e4Available && S == 0) {
        E = 5;
        out.switchedToE4 = true;
    } else if (D(3)) {
        v = false;
    }
    // Must come last: a shared connector overrides both the two-test limit and the optical button
    // being down.
    if (S == 1)
        v = true;
    Set(out, kSlotElectrical, v, v);
    // 13-16 Ethernet ports and packet buttons
    // A port with no capability is absent: like port 2, port 1 is then not offered.
    v = (N < 2 || D(4)) && !T(62) && in.port1Capable;
    Set(out, kSlotPort1, v, v);
    v = U(17) || C == 4;
    Set(out, kSlotPacketEngine1, v, v);
    v = (N < 2 || D(5)) && in.port2Capable;
    Set(out, kSlotPort2, v, v);
    v = U(14) || C == 5;
    Set(out, kSlotPacketAnalyzer, v, v);
    // 17 high-rate analyzer
    v = U(19) || (C == 2 && !D(2) && (E == 4 || E == 5)) ||
        (C == 3 && !D(3) && in.opticalRate >= 5);
    // E may be the switched value here. The optical case needs rate index 5 or more, the STM
    // rates.
    Set(out, kSlotHighRate, v, U(19));
    return out;
}

} // namespace diagram
