#pragma once
// The setting and summary report's sequence of sections by test type: an interface block, a
// payload block and the service disruption section, as data. The writer plays the steps; the
// steps whose choice depends on a record (the chosen STS and AU-4 paths) are resolved as they are
// played.

#include "platform/base/Types.h"

#include <cstddef>
#include <vector>

// One section the setting report writes. The ordinal order is not significant.
enum class SettingSection : BYTE {
    Header,
    EnvironmentAlarms,
    RoundTripDelay,
    Ds1Connector,
    Ds3Connector,
    E1Connector,
    E3Connector,
    E4Connector,
    ElectricalConnector, // argument: rate code 2, 3 or 4
    Oc3Section,
    Oc12Section,
    Oc48Section,
    Oc192Section,
    StmConnector, // argument: rate code 5 to 8
    Au3Mux,       // argument: rate code 5 to 8
    Au4Mux,       // argument: rate code 5 to 8
    VtMux,        // argument: the SettingMuxRecord read (VT1.5, VT2, VC-12 or VC-11)
    M13Mux,       // argument: M13 mode 0 or 2
    E13Mux,
    E34Mux,
    Epms,          // signal: the signal type of the block
    ChosenStsPath, // argument: rate code of the OC-n line (1 OC-3, 2 OC-12, 3 OC-48, 4 OC-192)
    ChosenAu4Path, // argument: rate code 6 to 8
    SonetSummary,
    SdhSummary,
    Ds1Signal,
    Ds3Signal,
    Ds3M13Signal,
    E1Signal,
    E3Signal,
    E4Signal,
    PdhSpareBits,
    Throughput,
    Burst,
    FrameLoss,
    Latency,
    Bert,
    ServiceDisruption,
};

struct SettingStep {
    SettingSection section = SettingSection::Header;
    DWORD argument = 0;
    ULONGLONG signal = 0;

    friend bool operator==(const SettingStep&, const SettingStep&) = default;
};

// The multiplex record a payload hands to its multiplex section, read before the interface block.
enum class SettingMuxRecord : BYTE { None, M13, M13E1, Vt15, Vt2, Vc12, Vc11 };

// The steps after the round-trip delay section for a test type (0 to 255): empty for 0, for 226
// and above and for the types the report does not describe.
std::vector<SettingStep> SettingSequence(DWORD testType);
// The multiplex record the type's payload reads first.
SettingMuxRecord SettingMuxRecordOf(DWORD testType);

// Signal-type masks (one bit each) that the EPMS blocks name.
namespace setting_signal {
inline constexpr ULONGLONG Bit(unsigned bit) {
    return ULONGLONG{1} << bit;
}
inline constexpr ULONGLONG kDs1 = Bit(0), kE1 = Bit(1), kDs3 = Bit(2), kE3 = Bit(3), kE4 = Bit(4);
inline constexpr ULONGLONG kSts1Section = Bit(8), kSts1Line = Bit(14), kSts1Path = Bit(20);
// OC-3, OC-12, OC-48, OC-192 by line index 1 to 4.
inline constexpr ULONGLONG OcSection(unsigned line) {
    return Bit(8 + line);
}
inline constexpr ULONGLONG OcLine(unsigned line) {
    return Bit(14 + line);
}
// STS-1, STS-3c, STS-12c, STS-48c, STS-192c paths by concatenation index 0 to 4.
inline constexpr ULONGLONG StsPath(unsigned concatenation) {
    return Bit(20 + concatenation);
}
inline constexpr ULONGLONG kVt15Path = Bit(26), kVt2Path = Bit(27);
// STM-0, STM-1, STM-4, STM-16, STM-64 by STM index 0 to 4.
inline constexpr ULONGLONG StmRegen(unsigned stm) {
    return Bit(32 + stm);
}
inline constexpr ULONGLONG StmMux(unsigned stm) {
    return Bit(38 + stm);
}
inline constexpr ULONGLONG StmPath(unsigned stm) {
    return Bit(44 + stm);
}
inline constexpr ULONGLONG kAu3Path = Bit(50), kAu4Path = Bit(51), kAu44cPath = Bit(52),
                           kAu416cPath = Bit(53), kAu464cPath = Bit(54), kTu11Path = Bit(56),
                           kTu12Path = Bit(57), kTu3Path = Bit(59);
} // namespace setting_signal
