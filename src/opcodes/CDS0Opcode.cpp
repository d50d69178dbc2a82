#include "src/opcodes/CDS0Opcode.h"

namespace ds0_opcode {

using Status = CMeasurementOpcode::EventStatus;
using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using records::DescOf;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<DS0_GENERATOR_CONFIG>(), 12, Status::Zero},
    {4, &DescOf<DS0_ANALYSER_CONFIG>(), 13, Status::Zero},
    {8, &DescOf<DS0_TX_SIGNALING>(), 15, Status::Zero},
    {10, &DescOf<DS0_RX_SIGNALING>(), 14, Status::OneWhenTaken},
    {12, &DescOf<DS0_RX_DATA>(), 16, Status::OneWhenTaken},
};

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<DS0_GENERATOR_CONFIG>(), 12, 1, 5, Wait::Flag},
    {1, Shape::Set, &DescOf<DS0_GENERATOR_CONFIG>(), 12, 1, 66, Wait::Always},
    {2, Shape::Restore, &DescOf<DS0_GENERATOR_CONFIG>(), 12, 1, 5, Wait::Always},
    {3, Shape::Get, &DescOf<DS0_ANALYSER_CONFIG>(), 13, 4, 5, Wait::Flag},
    {4, Shape::Set, &DescOf<DS0_ANALYSER_CONFIG>(), 13, 4, 42, Wait::Always},
    {7, Shape::Get, &DescOf<DS0_TX_SIGNALING>(), 15, 8, 5, Wait::Flag},
    {8, Shape::Set, &DescOf<DS0_TX_SIGNALING>(), 15, 8, 59, Wait::Always},
    {9, Shape::Get, &DescOf<DS0_RX_SIGNALING>(), 14, 10, 5, Wait::Flag},
    {11, Shape::Get, &DescOf<DS0_RX_DATA>(), 16, 12, 5, Wait::Flag},
};

} // namespace ds0_opcode

std::span<const CMeasurementOpcode::EventEntry> CDS0Opcode::Events() {
    return ds0_opcode::kEvents;
}
std::span<const CMeasurementOpcode::CommandEntry> CDS0Opcode::Commands() {
    return ds0_opcode::kCommands;
}

CDS0Opcode::CDS0Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, ds0_opcode::kEvents, owner, callback) {}

BYTE CDS0Opcode::GetFromTargetDS0GeneratorConfig(SessionHandle* s, DS0_GENERATOR_CONFIG* dest,
                                                 BYTE wait) {
    return Get(s, kGetGenerator, Desc<DS0_GENERATOR_CONFIG>(), dest, wait);
}
BYTE CDS0Opcode::SendToTargetDS0GeneratorConfig(SessionHandle* s,
                                                const DS0_GENERATOR_CONFIG* source) {
    return Set(s, kSetGenerator, Desc<DS0_GENERATOR_CONFIG>(), source);
}
BYTE CDS0Opcode::RestoreDefaultDS0GeneratorConfig(SessionHandle* s) {
    return Command(s, kDefaultGenerator);
}
BYTE CDS0Opcode::GetFromTargetDS0AnalyzerConfig(SessionHandle* s, DS0_ANALYSER_CONFIG* dest,
                                                BYTE wait) {
    return Get(s, kGetAnalyser, Desc<DS0_ANALYSER_CONFIG>(), dest, wait);
}
BYTE CDS0Opcode::SendToTargetDS0AnalyzerConfig(SessionHandle* s,
                                               const DS0_ANALYSER_CONFIG* source) {
    return Set(s, kSetAnalyser, Desc<DS0_ANALYSER_CONFIG>(), source);
}
BYTE CDS0Opcode::GetFromTargetSignaling(SessionHandle* s, DS0_TX_SIGNALING* dest, BYTE selector,
                                        BYTE wait) {
    return Get(s, selector == 1 ? kGetTxSignaling : kGetRxSignaling, Desc<DS0_TX_SIGNALING>(), dest,
               wait);
}
BYTE CDS0Opcode::SendToTargetDS0TxSignaling(SessionHandle* s, const DS0_TX_SIGNALING* source) {
    return Set(s, kSetTxSignaling, Desc<DS0_TX_SIGNALING>(), source);
}
BYTE CDS0Opcode::GetFromTargetDS0RxData(SessionHandle* s, DS0_RX_DATA* dest, BYTE wait) {
    return Get(s, kGetRxData, Desc<DS0_RX_DATA>(), dest, wait);
}
