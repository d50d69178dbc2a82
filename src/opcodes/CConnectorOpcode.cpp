#include "src/opcodes/CConnectorOpcode.h"

namespace connector_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &records::DescOf<CONNECTOR_ACTIVITY>(), 39, 1, 5, Wait::Flag},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &records::DescOf<CONNECTOR_ACTIVITY>(), 39, CMeasurementOpcode::EventStatus::AsReceived},
};

} // namespace connector_opcode

std::span<const CMeasurementOpcode::CommandEntry> CConnectorOpcode::Commands() {
    return connector_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CConnectorOpcode::Events() {
    return connector_opcode::kEvents;
}

CConnectorOpcode::CConnectorOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, connector_opcode::kEvents, owner, callback) {
    KeepStatusAsReceived();
    KeepStatusOnRefusal();
}

BYTE CConnectorOpcode::GetFromTargetConnectorActivity(SessionHandle* s, CONNECTOR_ACTIVITY* dest,
                                                      BYTE wait) {
    return Run(s, Commands(), 0, dest, wait);
}
