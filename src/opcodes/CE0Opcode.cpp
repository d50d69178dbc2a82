#include "src/opcodes/CE0Opcode.h"

namespace e0_opcode {

using Status = CMeasurementOpcode::EventStatus;
using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using records::DescOf;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<E0_GENERATOR_CONFIG>(), 82, Status::Zero},
    {4, &DescOf<E0_ANALYSER_CONFIG>(), 83, Status::Zero},
    {8, &DescOf<E0_TX_SIGNALING>(), 85, Status::Zero},
    {10, &DescOf<E0_RX_SIGNALING>(), 84, Status::OneWhenTaken},
    {12, &DescOf<E0_RX_DATA>(), 86, Status::OneWhenTaken},
};

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<E0_GENERATOR_CONFIG>(), 82, 1, 5, Wait::Flag},
    {1, Shape::Set, &DescOf<E0_GENERATOR_CONFIG>(), 82, 1, 82, Wait::Always},
    {2, Shape::Restore, &DescOf<E0_GENERATOR_CONFIG>(), 82, 1, 5, Wait::Always},
    {3, Shape::Get, &DescOf<E0_ANALYSER_CONFIG>(), 83, 4, 5, Wait::Flag},
    {4, Shape::Set, &DescOf<E0_ANALYSER_CONFIG>(), 83, 4, 50, Wait::Always},
    {7, Shape::Get, &DescOf<E0_TX_SIGNALING>(), 85, 8, 5, Wait::Flag},
    {8, Shape::Set, &DescOf<E0_TX_SIGNALING>(), 85, 8, 75, Wait::Always},
    {9, Shape::Get, &DescOf<E0_RX_SIGNALING>(), 84, 10, 5, Wait::Flag},
    {11, Shape::Get, &DescOf<E0_RX_DATA>(), 86, 12, 5, Wait::Flag},
};

} // namespace e0_opcode

std::span<const CMeasurementOpcode::EventEntry> CE0Opcode::Events() {
    return e0_opcode::kEvents;
}
std::span<const CMeasurementOpcode::CommandEntry> CE0Opcode::Commands() {
    return e0_opcode::kCommands;
}

CE0Opcode::CE0Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, e0_opcode::kEvents, owner, callback) {}

BYTE CE0Opcode::GetFromTargetE0GeneratorConfig(SessionHandle* s, E0_GENERATOR_CONFIG* dest,
                                               BYTE wait) {
    return Get(s, kGetGenerator, Desc<E0_GENERATOR_CONFIG>(), dest, wait);
}
BYTE CE0Opcode::SendToTargetE0GeneratorConfig(SessionHandle* s, const E0_GENERATOR_CONFIG* source) {
    return Set(s, kSetGenerator, Desc<E0_GENERATOR_CONFIG>(), source);
}
BYTE CE0Opcode::RestoreDefaultE0GeneratorConfig(SessionHandle* s) {
    return Command(s, kDefaultGenerator);
}
BYTE CE0Opcode::GetFromTargetE0AnalyzerConfig(SessionHandle* s, E0_ANALYSER_CONFIG* dest,
                                              BYTE wait) {
    return Get(s, kGetAnalyser, Desc<E0_ANALYSER_CONFIG>(), dest, wait);
}
BYTE CE0Opcode::SendToTargetE0AnalyzerConfig(SessionHandle* s, const E0_ANALYSER_CONFIG* source) {
    return Set(s, kSetAnalyser, Desc<E0_ANALYSER_CONFIG>(), source);
}
BYTE CE0Opcode::GetFromTargetSignaling(SessionHandle* s, E0_TX_SIGNALING* dest, BYTE selector,
                                       BYTE wait) {
    return Get(s, selector == 1 ? kGetTxSignaling : kGetRxSignaling, Desc<E0_TX_SIGNALING>(), dest,
               wait);
}
BYTE CE0Opcode::SendToTargetE0TxSignaling(SessionHandle* s, const E0_TX_SIGNALING* source) {
    return Set(s, kSetTxSignaling, Desc<E0_TX_SIGNALING>(), source);
}
BYTE CE0Opcode::GetFromTargetE0RxData(SessionHandle* s, E0_RX_DATA* dest, BYTE wait) {
    return Get(s, kGetRxData, Desc<E0_RX_DATA>(), dest, wait);
}
