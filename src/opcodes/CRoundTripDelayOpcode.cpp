#include "src/opcodes/CRoundTripDelayOpcode.h"

#include <array>
#include <cstddef>

namespace round_trip_delay_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Set, &DescOf<ROUND_TRIP_DELAY_CONFIG>(), 202, 0, 35, Wait::Always},
    {2, Shape::Get, &DescOf<ROUND_TRIP_DELAY_CONFIG>(), 202, 0, 35, Wait::Always},
    {3, Shape::Get, &DescOf<ROUND_TRIP_DELAY_ANALYZER>(), 201, 1, 44, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {0, &DescOf<ROUND_TRIP_DELAY_CONFIG>(), 202, Status::One},
    {1, &DescOf<ROUND_TRIP_DELAY_ANALYZER>(), 201, Status::One},
};

// A request record of `size` bytes, zero but for the big-endian connection id at `at`.
template <std::size_t Size> std::array<BYTE, Size> ConnectionOnly(DWORD connectionId, int at) {
    std::array<BYTE, Size> body{};
    for (int i = 0; i < 4; ++i) {
        body[at + i] = static_cast<BYTE>(connectionId >> (24 - 8 * i));
    }
    return body;
}

} // namespace round_trip_delay_opcode

std::span<const CMeasurementOpcode::CommandEntry> CRoundTripDelayOpcode::Commands() {
    return round_trip_delay_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CRoundTripDelayOpcode::Events() {
    return round_trip_delay_opcode::kEvents;
}

CRoundTripDelayOpcode::CRoundTripDelayOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, round_trip_delay_opcode::kEvents, owner,
                         callback) {}

BYTE CRoundTripDelayOpcode::SendToTargetRoundTripDelayConfig(SessionHandle* s,
                                                             ROUND_TRIP_DELAY_CONFIG record) {
    return Run(s, Commands(), 0, &record);
}

BYTE CRoundTripDelayOpcode::GetFromTargetRoundTripDelayConfig(SessionHandle* s,
                                                              ROUND_TRIP_DELAY_CONFIG* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    const auto body = round_trip_delay_opcode::ConnectionOnly<sizeof(ROUND_TRIP_DELAY_CONFIG)>(
        record->connectionId, offsetof(ROUND_TRIP_DELAY_CONFIG, connectionId));
    return Get(s, 2, Desc<ROUND_TRIP_DELAY_CONFIG>(), record, 1, 0, body);
}

BYTE CRoundTripDelayOpcode::GetFromTargetRoundTripDelayAnalyzer(SessionHandle* s,
                                                                ROUND_TRIP_DELAY_ANALYZER* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    const auto body = round_trip_delay_opcode::ConnectionOnly<sizeof(ROUND_TRIP_DELAY_ANALYZER)>(
        record->connectionId, offsetof(ROUND_TRIP_DELAY_ANALYZER, connectionId));
    return Get(s, 3, Desc<ROUND_TRIP_DELAY_ANALYZER>(), record, 1, 0, body);
}
