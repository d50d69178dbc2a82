#include "src/opcodes/CE4Opcode.h"

namespace e4_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;
constexpr DWORD kCaller = CMeasurementOpcode::kCallerParameter;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<E4_CONNECTOR_CONFIG>(), 186, 1, 9, Wait::Flag},
    {1, Shape::Set, &DescOf<E4_CONNECTOR_CONFIG>(), 186, 1, 48, Wait::Always},
    {2, Shape::Restore, &DescOf<E4_CONNECTOR_CONFIG>(), 186, kNone, 9, Wait::Always},
    {3, Shape::Get, &DescOf<E4_GENERATOR_CONFIG>(), 184, 4, 9, Wait::Flag, 0, false, kCaller},
    {4, Shape::Set, &DescOf<E4_GENERATOR_CONFIG>(), 184, 4, 124, Wait::Always, 0, false, kCaller},
    {5, Shape::Restore, &DescOf<E4_GENERATOR_CONFIG>(), 184, kNone, 9, Wait::Always, 0, false,
     kCaller},
    {6, Shape::Get, &DescOf<E4_ANALYSER_CONFIG>(), 185, 7, 9, Wait::Flag, 0, false, kCaller},
    {8, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kCaller},
    {9, Shape::Command, nullptr, 0, kNone, 9, Wait::Always},
    {10, Shape::Get, &DescOf<E4_SIGNAL_ANALYSER_CONFIG>(), 187, 11, 9, Wait::Flag},
    {11, Shape::Set, &DescOf<E4_SIGNAL_ANALYSER_CONFIG>(), 187, 11, 56, Wait::Always},
    {12, Shape::Command, nullptr, 0, kNone, 9, Wait::Always},
    {13, Shape::Command, nullptr, 0, kNone, 9, Wait::Always},
    {14, Shape::Get, &DescOf<E34_MUX_CONFIG>(), 190, 15, 9, Wait::Flag},
    {15, Shape::Set, &DescOf<E34_MUX_CONFIG>(), 190, 15, 38, Wait::Always},
    {16, Shape::Restore, &DescOf<E34_MUX_CONFIG>(), 190, kNone, 9, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<E4_CONNECTOR_CONFIG>(), 186, Status::Zero},
    {4, &DescOf<E4_GENERATOR_CONFIG>(), 184, Status::Zero},
    {7, &DescOf<E4_ANALYSER_CONFIG>(), 185, Status::OneWhenTaken},
    {11, &DescOf<E4_SIGNAL_ANALYSER_CONFIG>(), 187, Status::Zero},
    {15, &DescOf<E34_MUX_CONFIG>(), 190, Status::Zero},
};

} // namespace e4_opcode

std::span<const CMeasurementOpcode::CommandEntry> CE4Opcode::Commands() {
    return e4_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CE4Opcode::Events() {
    return e4_opcode::kEvents;
}

CE4Opcode::CE4Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kLongHead, kRight, e4_opcode::kEvents, owner, callback) {}

BYTE CE4Opcode::GetFromTargetE4ConnectorConfig(SessionHandle* s, E4_CONNECTOR_CONFIG* dest,
                                               BYTE wait) {
    return Run(s, Commands(), 0, dest, wait, 0);
}
BYTE CE4Opcode::SendToTargetE4ConnectorConfig(SessionHandle* s, const E4_CONNECTOR_CONFIG* source) {
    return Run(s, Commands(), 1, source, 1, 0);
}
BYTE CE4Opcode::RestoreDefaultE4ConnectorConfig(SessionHandle* s) {
    return Run(s, Commands(), 2, nullptr, 1, 0);
}
BYTE CE4Opcode::GetFromTargetGeneratorConfig(SessionHandle* s, E4_GENERATOR_CONFIG* dest,
                                             DWORD structId, BYTE wait) {
    return Run(s, Commands(), 3, dest, wait, structId);
}
BYTE CE4Opcode::SendToTargetGeneratorConfig(SessionHandle* s, const E4_GENERATOR_CONFIG* source,
                                            DWORD structId) {
    return Run(s, Commands(), 4, source, 1, structId);
}
BYTE CE4Opcode::RestoreDefaultGeneratorConfig(SessionHandle* s, DWORD structId) {
    return Run(s, Commands(), 5, nullptr, 1, structId);
}
BYTE CE4Opcode::GetFromTargetE4AnalyserConfig(SessionHandle* s, E4_ANALYSER_CONFIG* dest,
                                              DWORD structId, BYTE wait) {
    return Run(s, Commands(), 6, dest, wait, structId);
}
BYTE CE4Opcode::ResetResults(SessionHandle* s, DWORD structId) {
    return Run(s, Commands(), 8, nullptr, 1, structId);
}
BYTE CE4Opcode::ResetHistory(SessionHandle* s) {
    return Run(s, Commands(), 9, nullptr, 1, 0);
}
BYTE CE4Opcode::GetFromTargetE4SignalAnalyserConfig(SessionHandle* s,
                                                    E4_SIGNAL_ANALYSER_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 10, dest, wait, 0);
}
BYTE CE4Opcode::SendToTargetE4SignalAnalyserConfig(SessionHandle* s,
                                                   const E4_SIGNAL_ANALYSER_CONFIG* source) {
    return Run(s, Commands(), 11, source, 1, 0);
}
BYTE CE4Opcode::RestoreDefaultSpareBits(SessionHandle* s) {
    return Run(s, Commands(), 12, nullptr, 1, 0);
}
BYTE CE4Opcode::ResetSignalAnalyserResults(SessionHandle* s) {
    return Run(s, Commands(), 13, nullptr, 1, 0);
}
BYTE CE4Opcode::GetFromTargetE34MuxConfig(SessionHandle* s, E34_MUX_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 14, dest, wait, 0);
}
BYTE CE4Opcode::SendToTargetE34MuxConfig(SessionHandle* s, const E34_MUX_CONFIG* source) {
    return Run(s, Commands(), 15, source, 1, 0);
}
BYTE CE4Opcode::RestoreDefaultE34MuxConfig(SessionHandle* s) {
    return Run(s, Commands(), 16, nullptr, 1, 0);
}
