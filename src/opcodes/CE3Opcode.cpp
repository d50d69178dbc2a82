#include "src/opcodes/CE3Opcode.h"

namespace e3_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<E3_CONNECTOR_CONFIG>(), 70, 1, 5, Wait::Flag},
    {1, Shape::Set, &DescOf<E3_CONNECTOR_CONFIG>(), 70, 1, 20, Wait::Always},
    {2, Shape::Restore, &DescOf<E3_CONNECTOR_CONFIG>(), 70, kNone, 5, Wait::Always},
    {3, Shape::Get, &DescOf<E3_GENERATOR_CONFIG>(), 68, 4, 5, Wait::Flag},
    {4, Shape::Set, &DescOf<E3_GENERATOR_CONFIG>(), 68, 4, 92, Wait::Always},
    {5, Shape::Restore, &DescOf<E3_GENERATOR_CONFIG>(), 68, kNone, 5, Wait::Always},
    {6, Shape::Get, &DescOf<E3_ANALYSER_CONFIG>(), 69, 7, 5, Wait::Flag},
    {8, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {9, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {10, Shape::Get, &DescOf<E3_SIGNAL_ANALYZER_CONFIG>(), 71, 11, 5, Wait::Flag},
    {11, Shape::Set, &DescOf<E3_SIGNAL_ANALYZER_CONFIG>(), 71, 11, 44, Wait::Always},
    {12, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {13, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<E3_CONNECTOR_CONFIG>(), 70, Status::Zero},
    {4, &DescOf<E3_GENERATOR_CONFIG>(), 68, Status::Zero},
    {7, &DescOf<E3_ANALYSER_CONFIG>(), 69, Status::OneWhenTaken},
    {11, &DescOf<E3_SIGNAL_ANALYZER_CONFIG>(), 71, Status::Zero},
};

} // namespace e3_opcode

std::span<const CMeasurementOpcode::CommandEntry> CE3Opcode::Commands() {
    return e3_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CE3Opcode::Events() {
    return e3_opcode::kEvents;
}

CE3Opcode::CE3Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, e3_opcode::kEvents, owner, callback) {}

BYTE CE3Opcode::GetFromTargetE3ConnectorConfig(SessionHandle* s, E3_CONNECTOR_CONFIG* dest,
                                               BYTE wait) {
    return Run(s, Commands(), 0, dest, wait, 0);
}
BYTE CE3Opcode::SendToTargetE3ConnectorConfig(SessionHandle* s, const E3_CONNECTOR_CONFIG* source) {
    return Run(s, Commands(), 1, source, 1, 0);
}
BYTE CE3Opcode::RestoreDefaultE3ConnectorConfig(SessionHandle* s) {
    return Run(s, Commands(), 2, nullptr, 1, 0);
}
BYTE CE3Opcode::GetFromTargetE3GeneratorConfig(SessionHandle* s, E3_GENERATOR_CONFIG* dest,
                                               BYTE wait) {
    return Run(s, Commands(), 3, dest, wait, 0);
}
BYTE CE3Opcode::SendToTargetE3GeneratorConfig(SessionHandle* s, const E3_GENERATOR_CONFIG* source) {
    return Run(s, Commands(), 4, source, 1, 0);
}
BYTE CE3Opcode::RestoreDefaultE3GeneratorConfig(SessionHandle* s) {
    return Run(s, Commands(), 5, nullptr, 1, 0);
}
BYTE CE3Opcode::GetFromTargetE3AnalyserConfig(SessionHandle* s, E3_ANALYSER_CONFIG* dest,
                                              BYTE wait) {
    return Run(s, Commands(), 6, dest, wait, 0);
}
BYTE CE3Opcode::ResetResults(SessionHandle* s) {
    return Run(s, Commands(), 8, nullptr, 1, 0);
}
BYTE CE3Opcode::ResetHistory(SessionHandle* s) {
    return Run(s, Commands(), 9, nullptr, 1, 0);
}
BYTE CE3Opcode::GetFromTargetE3SignalAnalyserConfig(SessionHandle* s,
                                                    E3_SIGNAL_ANALYZER_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 10, dest, wait, 0);
}
BYTE CE3Opcode::SendToTargetE3SignalAnalyserConfig(SessionHandle* s,
                                                   const E3_SIGNAL_ANALYZER_CONFIG* source) {
    return Run(s, Commands(), 11, source, 1, 0);
}
BYTE CE3Opcode::RestoreDefaultSpareBits(SessionHandle* s) {
    return Run(s, Commands(), 12, nullptr, 1, 0);
}
BYTE CE3Opcode::ResetSignalAnalyserResults(SessionHandle* s) {
    return Run(s, Commands(), 13, nullptr, 1, 0);
}
