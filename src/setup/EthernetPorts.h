#pragma once
// The Ethernet ports of the diagram: which speeds each port may be set to (from its capability
// word, its kind and the tests held) and the corrections of a received interface setup.

#include "src/app/TestTypeCode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace diagram {

struct EthernetPortsState {
    // Bits 0-3: 10, 100, 1000, 10000 Mb/s in the first mode; bits 8-11 the same in the second. A
    // port whose word is 0 is absent.
    std::array<std::uint32_t, 2> capability{};
    std::array<int, 2> kind{};            // the ports' kinds on the diagram
    std::array<bool, 2> down{};           // the port buttons' down states
    std::array<std::uint32_t, 2> speed{}; // the configured speeds (Mb/s)
    std::array<TestTypeCode, 2> tests{};
};

// The allowed-speed words of both ports.
std::array<std::uint32_t, 2> UpdateEthernetSpeedFlags(const EthernetPortsState& state);

// The port entry of an interface setup record (70 bytes): entry at 6 + 20 x port; speed u32 at
// entry byte 15, kind byte at entry byte 0, flag byte at entry byte 19.
inline constexpr std::size_t kInterfaceSetupPortEntry[2] = {6, 26};
inline constexpr std::size_t kPortSpeedOffset = 15;
inline constexpr std::size_t kPortFlagOffset = 19;
inline constexpr std::size_t kInterfaceSetupModeOffset = 4;

// The fields of a port entry of an interface setup record (host order); 0 for a port other than
// 0 or 1.
std::uint32_t PortSpeedOf(const std::uint8_t* interfaceSetup, int port);
void SetPortSpeed(std::uint8_t* interfaceSetup, int port, std::uint32_t speed);

struct SpeedCorrection {
    bool changed = false;
    std::array<std::uint32_t, 2> speed{};
    std::array<bool, 2> clearKindByte{}; // 1000 refused: speed 100 and the entry's first byte 0
};
// The speeds a received setup must be corrected to (for each present port whose button is not
// down): 10/100 stays with bit 0, 1, 8 or 9 allowed, else 1000; 1000 stays with bit 2 or 10, else
// 100.
SpeedCorrection CorrectPortSpeeds(const EthernetPortsState& state,
                                  const std::array<std::uint32_t, 2>& allowed);

// What the page does with a received interface setup (70 bytes, host order), step by step:
//  1. the allowed-speed words: entering dual-port mode (received mode 2, the page's copy not)
//     offers every first-mode speed the ports have; otherwise, with neither port button down,
//     they are derived again; else they stay;
//  2. the received record becomes the page's copy;
//  3. a present port whose button is not down and whose speed is not allowed is corrected (the
//     corrected record is written once per received record, see CorrectionOnce, and read again);
//  4. ports of kind 1 or 2 get their kind again: 2 when their entry's first byte is 2, else 1
//     (the page's SetChannel, which also clears a set flag byte 19 of a kind-2 port).
struct EthernetSyncPlan {
    std::array<std::uint32_t, 2> allowed{};
    bool writeCorrection = false;
    std::vector<std::uint8_t> corrected;    // the record with the corrected speeds
    std::array<int, 2> reapplyKind{-1, -1}; // -1: the port keeps its kind
};
// `state` carries the capability words, kinds, button states and tests; its speeds are taken
// from the received record. A record shorter than 70 bytes plans nothing but the allowed words.
EthernetSyncPlan PlanEthernetSync(const std::uint8_t* received, std::size_t size, int copyMode,
                                  EthernetPortsState state,
                                  const std::array<std::uint32_t, 2>& currentAllowed);

// Remembers the last received record a correction was written for, so that a target that keeps
// its value is corrected once, not on every echo.
class CorrectionOnce {
public:
    // True when this (received record, correction) pair was not written before; remembers it.
    bool ShouldWrite(const void* received, std::size_t size, const void* correction,
                     std::size_t correctionSize);
    void Reset();

private:
    std::vector<std::uint8_t> m_last;
};

} // namespace diagram
