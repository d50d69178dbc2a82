#include "src/opcodes/CE123Opcode.h"

namespace e123_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<E13MUX_CONNECTOR_CONFIG>(), 78, 1, 5, Wait::Flag},
    {1, Shape::Set, &DescOf<E13MUX_CONNECTOR_CONFIG>(), 78, 1, 25, Wait::Always},
    {2, Shape::Restore, &DescOf<E13MUX_CONNECTOR_CONFIG>(), 78, kNone, 5, Wait::Always},
    {3, Shape::Get, &DescOf<E3_E13_GENERATOR_CONFIG>(), 76, 4, 5, Wait::Flag},
    {4, Shape::Set, &DescOf<E3_E13_GENERATOR_CONFIG>(), 76, 4, 46, Wait::Always},
    {5, Shape::Restore, &DescOf<E3_E13_GENERATOR_CONFIG>(), 76, kNone, 5, Wait::Always},
    {6, Shape::Get, &DescOf<E123_ANALYSER_CONFIG>(), 77, 7, 5, Wait::Flag},
    {8, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {9, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {10, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<E13MUX_CONNECTOR_CONFIG>(), 78, Status::Zero},
    {4, &DescOf<E3_E13_GENERATOR_CONFIG>(), 76, Status::Zero},
    {7, &DescOf<E123_ANALYSER_CONFIG>(), 77, Status::OneWhenTaken},
};

} // namespace e123_opcode

std::span<const CMeasurementOpcode::CommandEntry> CE123Opcode::Commands() {
    return e123_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CE123Opcode::Events() {
    return e123_opcode::kEvents;
}

CE123Opcode::CE123Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, e123_opcode::kEvents, owner, callback) {}

BYTE CE123Opcode::GetFromTargetE123MuxConfig(SessionHandle* s, E13MUX_CONNECTOR_CONFIG* dest,
                                             BYTE wait) {
    return Run(s, Commands(), 0, dest, wait, 0);
}
BYTE CE123Opcode::SendToTargetE123MuxConfig(SessionHandle* s,
                                            const E13MUX_CONNECTOR_CONFIG* source) {
    return Run(s, Commands(), 1, source, 1, 0);
}
BYTE CE123Opcode::RestoreDefaultE123MuxConfig(SessionHandle* s) {
    return Run(s, Commands(), 2, nullptr, 1, 0);
}
BYTE CE123Opcode::GetFromTargetE123GeneratorConfig(SessionHandle* s, E3_E13_GENERATOR_CONFIG* dest,
                                                   BYTE wait) {
    return Run(s, Commands(), 3, dest, wait, 0);
}
BYTE CE123Opcode::SendToTargetE123GeneratorConfig(SessionHandle* s,
                                                  const E3_E13_GENERATOR_CONFIG* source) {
    return Run(s, Commands(), 4, source, 1, 0);
}
BYTE CE123Opcode::RestoreDefaultE123GeneratorConfig(SessionHandle* s) {
    return Run(s, Commands(), 5, nullptr, 1, 0);
}
BYTE CE123Opcode::GetFromTargetE123AnalyserConfig(SessionHandle* s, E123_ANALYSER_CONFIG* dest,
                                                  BYTE wait) {
    return Run(s, Commands(), 6, dest, wait, 0);
}
BYTE CE123Opcode::ResetResults(SessionHandle* s) {
    return Run(s, Commands(), 8, nullptr, 1, 0);
}
BYTE CE123Opcode::ResetHistory(SessionHandle* s) {
    return Run(s, Commands(), 9, nullptr, 1, 0);
}
BYTE CE123Opcode::RestoreDefaultSpareBits(SessionHandle* s) {
    return Run(s, Commands(), 10, nullptr, 1, 0);
}
