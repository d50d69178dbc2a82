/*
 * Works out which speeds two ports may use and plans how a received 70-byte setup record is to be
 * changed, touching no device or window itself. PlanEthernetSync drives the rest: it takes the
 * speeds from the record, has UpdateEthernetSpeedFlags derive the allowed words, passes those to
 * CorrectPortSpeeds, and patches a copy of the record. The functions keep no state; CorrectionOnce
 * alone remembers something between calls, the last pair it approved.
 */
#include "src/setup/EthernetPorts.h"

#include "src/core/Trace.h"

#include <cstring>
#include <utility>

namespace diagram {

// A port whose button is down gets the word 0. For the others a bit needs both its condition and
// the capability bit. With capability 0x707, kind 1, test 64 held and the other port at 100, the
// result is 0x300.
std::array<std::uint32_t, 2> UpdateEthernetSpeedFlags(const EthernetPortsState& state) {
    std::array<std::uint32_t, 2> allowed{};
    const auto inTests = [&](TestTypeCode first, TestTypeCode last) {
        for (TestTypeCode code : state.tests)
            if (code >= first && code <= last)
                return true;
        return false;
    };
    const bool ethernet = inTests(61, 65);
    const bool noBert = !inTests(64, 65);
    for (int port = 0; port < 2; ++port) {
        if (state.down[static_cast<std::size_t>(port)])
            continue;
        const std::uint32_t cap = state.capability[static_cast<std::size_t>(port)];
        const std::uint32_t other = state.speed[static_cast<std::size_t>(1 - port)];
        const int kind = state.kind[static_cast<std::size_t>(port)];
        std::uint32_t bits = 0;
        const auto offer = [&](std::uint32_t bit, bool condition) {
            if (condition && (cap & bit) != 0)
                bits |= bit;
        };
        // A held code of 64 or 65 rules out the first-mode bits and ties the second-mode bits to
        // the other port's speed. With no code from 61 to 65 both modes are offered.
        const bool secondLow = !ethernet || (!noBert && (other == 10 || other == 100));
        const bool secondGig = !ethernet || (!noBert && other == 1000);
        if (kind == 0 || kind == 1) {
            offer(1u << 0, noBert);
            offer(1u << 1, noBert);
            offer(1u << 8, secondLow);
            offer(1u << 9, secondLow);
        }
        if (kind == 1 || kind == 2) {
            offer(1u << 2, noBert);
            offer(1u << 10, secondGig);
        }
        allowed[static_cast<std::size_t>(port)] = bits;
    }
    return allowed;
}

std::uint32_t PortSpeedOf(const std::uint8_t* interfaceSetup, int port) {
    if (interfaceSetup == nullptr || (port != 0 && port != 1))
        return 0;
    std::uint32_t speed = 0;
    // The speed starts at byte 21 or 41 of the record, which is not aligned for a 32-bit read,
    // hence the copy.
    std::memcpy(&speed,
                interfaceSetup + kInterfaceSetupPortEntry[static_cast<std::size_t>(port)] +
                    kPortSpeedOffset,
                4);
    return speed;
}

void SetPortSpeed(std::uint8_t* interfaceSetup, int port, std::uint32_t speed) {
    if (interfaceSetup == nullptr || (port != 0 && port != 1))
        return;
    std::memcpy(interfaceSetup + kInterfaceSetupPortEntry[static_cast<std::size_t>(port)] +
                    kPortSpeedOffset,
                &speed, 4);
}

SpeedCorrection CorrectPortSpeeds(const EthernetPortsState& state,
                                  const std::array<std::uint32_t, 2>& allowed) {
    SpeedCorrection out;
    out.speed = state.speed;
    for (std::size_t port = 0; port < 2; ++port) {
        if (state.capability[port] == 0 || state.down[port])
            continue;
        const std::uint32_t speed = state.speed[port];
        // 0x303 tests 10 and 100 as a pair, so a speed of 10 stays even when just the 100 bit is
        // allowed. Speeds other than 10, 100 and 1000 pass unchanged.
        if ((speed == 10 || speed == 100) && (allowed[port] & 0x303u) == 0) {
            out.speed[port] = 1000;
            out.changed = true;
        } else if (speed == 1000 && (allowed[port] & 0x404u) == 0) {
            out.speed[port] = 100;
            out.clearKindByte[port] = true;
            out.changed = true;
        }
    }
    return out;
}

EthernetSyncPlan PlanEthernetSync(const std::uint8_t* received, std::size_t size, int copyMode,
                                  EthernetPortsState state,
                                  const std::array<std::uint32_t, 2>& currentAllowed) {
    EthernetSyncPlan plan;
    plan.allowed = currentAllowed;
    constexpr std::size_t kRecordSize = 70;
    if (received == nullptr || size < kRecordSize) {
        TraceMsg("Connection page: interface setup of %zu bytes ignored\n", size);
        return plan;
    }
    // Must precede the flag derivation, which looks at the other port's speed.
    state.speed = {PortSpeedOf(received, 0), PortSpeedOf(received, 1)};
    const int mode = received[kInterfaceSetupModeOffset];
    if (mode == 2 && copyMode != 2)
        plan.allowed = {state.capability[0] & 0xFu, state.capability[1] & 0xFu};
    else if (!state.down[0] && !state.down[1])
        plan.allowed = UpdateEthernetSpeedFlags(state);

    // Bytes beyond the first 70 are dropped.
    plan.corrected.assign(received, received + kRecordSize);
    const SpeedCorrection correction = CorrectPortSpeeds(state, plan.allowed);
    if (correction.changed) {
        plan.writeCorrection = true;
        for (int port = 0; port < 2; ++port) {
            SetPortSpeed(plan.corrected.data(), port,
                         correction.speed[static_cast<std::size_t>(port)]);
            if (correction.clearKindByte[static_cast<std::size_t>(port)])
                plan.corrected[kInterfaceSetupPortEntry[static_cast<std::size_t>(port)]] = 0;
        }
    }
    for (std::size_t port = 0; port < 2; ++port) {
        if (state.kind[port] != 1 && state.kind[port] != 2)
            continue;
        // Read from the corrected copy, after the patching: a kind byte of 2 that was cleared
        // because 1000 was refused gives 1 here, not 2.
        const std::uint8_t* entry = plan.corrected.data() + kInterfaceSetupPortEntry[port];
        plan.reapplyKind[port] = entry[0] == 2 ? 2 : 1;
    }
    return plan;
}

bool CorrectionOnce::ShouldWrite(const void* received, std::size_t size, const void* correction,
                                 std::size_t correctionSize) {
    std::vector<std::uint8_t> key(size + correctionSize);
    if (size != 0)
        std::memcpy(key.data(), received, size);
    if (correctionSize != 0)
        std::memcpy(key.data() + size, correction, correctionSize);
    // Just the latest pair is kept, so the sequence A, B, A returns true three times. Two empty
    // inputs match the initial empty key and return false.
    if (key == m_last) {
        TraceMsg("Connection page: the target kept its value; the same correction is not "
                 "written again\n");
        return false;
    }
    m_last = std::move(key);
    return true;
}

// After this the same non-empty pair is approved again.
void CorrectionOnce::Reset() {
    m_last.clear();
}

} // namespace diagram
