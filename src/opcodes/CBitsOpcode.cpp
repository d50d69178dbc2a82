#include "src/opcodes/CBitsOpcode.h"

namespace bits_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using records::DescOf;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<BITS_CONNECTOR_CONFIG>(), 52, 2, 5, Wait::Flag},
    {1, Shape::Restore, &DescOf<BITS_CONNECTOR_CONFIG>(), 52, kNone, 5, Wait::Always},
    {2, Shape::Set, &DescOf<BITS_CONNECTOR_CONFIG>(), 52, 2, 30, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {2, &DescOf<BITS_CONNECTOR_CONFIG>(), 52, CMeasurementOpcode::EventStatus::AsReceived},
};

} // namespace bits_opcode

std::span<const CMeasurementOpcode::CommandEntry> CBitsOpcode::Commands() {
    return bits_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CBitsOpcode::Events() {
    return bits_opcode::kEvents;
}

CBitsOpcode::CBitsOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, bits_opcode::kEvents, owner, callback) {
    KeepStatusAsReceived();
}

BYTE CBitsOpcode::GetFromTargetBitsConnectorConfig(SessionHandle* s, BITS_CONNECTOR_CONFIG* dest,
                                                   BYTE wait) {
    return Run(s, Commands(), 0, dest, wait);
}
BYTE CBitsOpcode::RestoreDefaultBitsConnectorConfig(SessionHandle* s) {
    return Run(s, Commands(), 1, nullptr);
}
BYTE CBitsOpcode::SendToTargetBitsConnectorConfig(SessionHandle* s,
                                                  const BITS_CONNECTOR_CONFIG* source) {
    return Run(s, Commands(), 2, source);
}
