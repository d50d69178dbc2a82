#include "src/opcodes/CM13MuxOpcode.h"

namespace m13_mux_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;
constexpr DWORD kCaller = CMeasurementOpcode::kCallerParameter;

// The parameter of the requests that name no record is left unfilled (zero).
const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<M13MUX_CONNECTOR_CONFIG>(), kIdFromParameter, 1, 9, Wait::Flag, 0,
     false, kCaller},
    {1, Shape::Set, &DescOf<M13MUX_CONNECTOR_CONFIG>(), kIdFromParameter, 1, 45, Wait::Always, 0,
     false, kCaller},
    {2, Shape::Restore, &DescOf<M13MUX_CONNECTOR_CONFIG>(), kIdFromParameter, kNone, 9,
     Wait::Always, 0, false, kCaller},
    {3, Shape::Get, &DescOf<DS3_M13_GENERATOR_CONFIG>(), 19, 4, 9, Wait::Flag},
    {4, Shape::Set, &DescOf<DS3_M13_GENERATOR_CONFIG>(), 19, 4, 60, Wait::Always},
    {5, Shape::Restore, &DescOf<DS3_M13_GENERATOR_CONFIG>(), 19, kNone, 9, Wait::Always},
    {6, Shape::Get, &DescOf<M13_MUX_ANALYSER_CONFIG>(), 20, 7, 9, Wait::Flag},
    {8, Shape::Command, nullptr, 0, kNone, 9, Wait::Always},
    {9, Shape::Command, nullptr, 0, kNone, 9, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<M13MUX_CONNECTOR_CONFIG>(), kIdFromParameter, Status::Zero},
    {4, &DescOf<DS3_M13_GENERATOR_CONFIG>(), 19, Status::Zero},
    {7, &DescOf<M13_MUX_ANALYSER_CONFIG>(), 20, Status::OneWhenTaken},
};

} // namespace m13_mux_opcode

std::span<const CMeasurementOpcode::CommandEntry> CM13MuxOpcode::Commands() {
    return m13_mux_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CM13MuxOpcode::Events() {
    return m13_mux_opcode::kEvents;
}

CM13MuxOpcode::CM13MuxOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kLongHead, kRight, m13_mux_opcode::kEvents, owner, callback) {}

BYTE CM13MuxOpcode::GetFromTargetMuxConfig(SessionHandle* s, M13MUX_CONNECTOR_CONFIG* dest,
                                           DWORD structId, BYTE wait) {
    return Run(s, Commands(), 0, dest, wait, structId);
}
BYTE CM13MuxOpcode::SendToTargetMuxConfig(SessionHandle* s, const M13MUX_CONNECTOR_CONFIG* source,
                                          DWORD structId) {
    return Run(s, Commands(), 1, source, 1, structId);
}
BYTE CM13MuxOpcode::RestoreDefaultMuxConfig(SessionHandle* s, DWORD structId) {
    return Run(s, Commands(), 2, nullptr, 1, structId);
}
BYTE CM13MuxOpcode::GetFromTargetM13GeneratorConfig(SessionHandle* s,
                                                    DS3_M13_GENERATOR_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 3, dest, wait);
}
BYTE CM13MuxOpcode::SendToTargetM13GeneratorConfig(SessionHandle* s,
                                                   const DS3_M13_GENERATOR_CONFIG* source) {
    return Run(s, Commands(), 4, source);
}
BYTE CM13MuxOpcode::RestoreDefaultM13GeneratorConfig(SessionHandle* s) {
    return Run(s, Commands(), 5, nullptr);
}
BYTE CM13MuxOpcode::GetFromTargetM13MuxAnalyserConfig(SessionHandle* s,
                                                      M13_MUX_ANALYSER_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 6, dest, wait);
}
BYTE CM13MuxOpcode::ResetResults(SessionHandle* s) {
    return Run(s, Commands(), 8, nullptr);
}
BYTE CM13MuxOpcode::ResetHistory(SessionHandle* s) {
    return Run(s, Commands(), 9, nullptr);
}
