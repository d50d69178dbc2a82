#include "src/opcodes/CE1Opcode.h"

namespace e1_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<E1_CONNECTOR_CONFIG>(), 74, 1, 5, Wait::Flag},
    {1, Shape::Set, &DescOf<E1_CONNECTOR_CONFIG>(), 74, 1, 21, Wait::Always},
    {2, Shape::Restore, &DescOf<E1_CONNECTOR_CONFIG>(), 74, kNone, 5, Wait::Always},
    {3, Shape::Get, &DescOf<E1_GENERATOR_CONFIG>(), 72, 4, 5, Wait::Flag},
    {4, Shape::Set, &DescOf<E1_GENERATOR_CONFIG>(), 72, 4, 100, Wait::Always},
    {5, Shape::Restore, &DescOf<E1_GENERATOR_CONFIG>(), 72, kNone, 5, Wait::Always},
    {6, Shape::Get, &DescOf<E1_ANALYSER_CONFIG>(), 73, 7, 5, Wait::Flag},
    {8, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {9, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {10, Shape::Get, &DescOf<E1_SIGNAL_ANALYZER_CONFIG>(), 75, 11, 5, Wait::Flag},
    {11, Shape::Set, &DescOf<E1_SIGNAL_ANALYZER_CONFIG>(), 75, 11, 44, Wait::Always},
    {12, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {13, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<E1_CONNECTOR_CONFIG>(), 74, Status::Zero},
    {4, &DescOf<E1_GENERATOR_CONFIG>(), 72, Status::Zero},
    {7, &DescOf<E1_ANALYSER_CONFIG>(), 73, Status::OneWhenTaken},
    {11, &DescOf<E1_SIGNAL_ANALYZER_CONFIG>(), 75, Status::Zero},
};

} // namespace e1_opcode

std::span<const CMeasurementOpcode::CommandEntry> CE1Opcode::Commands() {
    return e1_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CE1Opcode::Events() {
    return e1_opcode::kEvents;
}

CE1Opcode::CE1Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, e1_opcode::kEvents, owner, callback) {}

BYTE CE1Opcode::GetFromTargetE1ConnectorConfig(SessionHandle* s, E1_CONNECTOR_CONFIG* dest,
                                               BYTE wait) {
    return Run(s, Commands(), 0, dest, wait, 0);
}
BYTE CE1Opcode::SendToTargetE1ConnectorConfig(SessionHandle* s, const E1_CONNECTOR_CONFIG* source) {
    return Run(s, Commands(), 1, source, 1, 0);
}
BYTE CE1Opcode::RestoreDefaultE1ConnectorConfig(SessionHandle* s) {
    return Run(s, Commands(), 2, nullptr, 1, 0);
}
BYTE CE1Opcode::GetFromTargetE1GeneratorConfig(SessionHandle* s, E1_GENERATOR_CONFIG* dest,
                                               BYTE wait) {
    return Run(s, Commands(), 3, dest, wait, 0);
}
BYTE CE1Opcode::SendToTargetE1GeneratorConfig(SessionHandle* s, const E1_GENERATOR_CONFIG* source) {
    return Run(s, Commands(), 4, source, 1, 0);
}
BYTE CE1Opcode::RestoreDefaultE1GeneratorConfig(SessionHandle* s) {
    return Run(s, Commands(), 5, nullptr, 1, 0);
}
BYTE CE1Opcode::GetFromTargetE1AnalyserConfig(SessionHandle* s, E1_ANALYSER_CONFIG* dest,
                                              BYTE wait) {
    return Run(s, Commands(), 6, dest, wait, 0);
}
BYTE CE1Opcode::ResetResults(SessionHandle* s) {
    return Run(s, Commands(), 8, nullptr, 1, 0);
}
BYTE CE1Opcode::ResetHistory(SessionHandle* s) {
    return Run(s, Commands(), 9, nullptr, 1, 0);
}
BYTE CE1Opcode::GetFromTargetE1SignalAnalyserConfig(SessionHandle* s,
                                                    E1_SIGNAL_ANALYZER_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 10, dest, wait, 0);
}
BYTE CE1Opcode::SendToTargetE1SignalAnalyserConfig(SessionHandle* s,
                                                   const E1_SIGNAL_ANALYZER_CONFIG* source) {
    return Run(s, Commands(), 11, source, 1, 0);
}
BYTE CE1Opcode::RestoreDefaultSpareBits(SessionHandle* s) {
    return Run(s, Commands(), 12, nullptr, 1, 0);
}
BYTE CE1Opcode::ResetSignalAnalyserResults(SessionHandle* s) {
    return Run(s, Commands(), 13, nullptr, 1, 0);
}
