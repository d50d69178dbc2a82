#include "src/opcodes/CDS3Opcode.h"

namespace ds3_opcode {

using Status = CMeasurementOpcode::EventStatus;
using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using records::DescOf;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<DS3_CONNECTOR_CONFIG>(), 26, Status::Zero},
    {4, &DescOf<DS3_GENERATOR_CONFIG>(), 3, Status::Zero},
    {7, &DescOf<DS3_ANALYSER_CONFIG>(), 4, Status::OneWhenTaken},
    {11, &DescOf<DS3_SIGNAL_ANALYZER_CONFIG>(), 58, Status::Zero},
    {13, &DescOf<DS3_FEAC_CONFIG>(), 62, Status::Zero},
    {14, &DescOf<DS3_FEAC_RESULT>(), 65, Status::One},
};

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<DS3_CONNECTOR_CONFIG>(), 26, 1, 5, Wait::Flag},
    {1, Shape::Set, &DescOf<DS3_CONNECTOR_CONFIG>(), 26, 1, 26, Wait::Always},
    {2, Shape::Restore, &DescOf<DS3_CONNECTOR_CONFIG>(), 26, 1, 5, Wait::Always},
    {3, Shape::Get, &DescOf<DS3_GENERATOR_CONFIG>(), 3, 4, 5, Wait::Flag},
    {4, Shape::Set, &DescOf<DS3_GENERATOR_CONFIG>(), 3, 4, 116, Wait::Always},
    {5, Shape::Restore, &DescOf<DS3_GENERATOR_CONFIG>(), 3, 4, 5, Wait::Always},
    {6, Shape::Get, &DescOf<DS3_ANALYSER_CONFIG>(), 4, 7, 5, Wait::Flag},
    {8, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {9, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {10, Shape::Get, &DescOf<DS3_SIGNAL_ANALYZER_CONFIG>(), 58, 11, 5, Wait::Flag},
    {11, Shape::Set, &DescOf<DS3_SIGNAL_ANALYZER_CONFIG>(), 58, 11, 44, Wait::Always},
    {12, Shape::Get, &DescOf<DS3_FEAC_CONFIG>(), 62, 13, 5, Wait::Flag},
    {13, Shape::Set, &DescOf<DS3_FEAC_CONFIG>(), 62, 13, 24, Wait::Always},
    {15, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {16, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {22, Shape::Get, &DescOf<DS3_FEAC_RESULT>(), 65, 14, 5, Wait::Flag},
    {23, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
};

} // namespace ds3_opcode

std::span<const CMeasurementOpcode::EventEntry> CDS3Opcode::Events() {
    return ds3_opcode::kEvents;
}
std::span<const CMeasurementOpcode::CommandEntry> CDS3Opcode::Commands() {
    return ds3_opcode::kCommands;
}

CDS3Opcode::CDS3Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, ds3_opcode::kEvents, owner, callback) {}

BYTE CDS3Opcode::GetDS3ConnectorConfig(SessionHandle* s, DS3_CONNECTOR_CONFIG* dest, BYTE wait) {
    return Get(s, kGetConnector, Desc<DS3_CONNECTOR_CONFIG>(), dest, wait);
}
BYTE CDS3Opcode::SendToTargetDS3ConnectorConfig(SessionHandle* s,
                                                const DS3_CONNECTOR_CONFIG* source) {
    return Set(s, kSetConnector, Desc<DS3_CONNECTOR_CONFIG>(), source);
}
BYTE CDS3Opcode::RestoreDefaultDS3ConnectorConfig(SessionHandle* s) {
    return Command(s, kDefaultConnector);
}
BYTE CDS3Opcode::GetFromTargetDS3GeneratorConfig(SessionHandle* s, DS3_GENERATOR_CONFIG* dest,
                                                 BYTE wait) {
    return Get(s, kGetGenerator, Desc<DS3_GENERATOR_CONFIG>(), dest, wait);
}
BYTE CDS3Opcode::SendToTargetDS3GeneratorConfig(SessionHandle* s,
                                                const DS3_GENERATOR_CONFIG* source) {
    return Set(s, kSetGenerator, Desc<DS3_GENERATOR_CONFIG>(), source);
}
BYTE CDS3Opcode::RestoreDefaultDS3GeneratorConfig(SessionHandle* s) {
    return Command(s, kDefaultGenerator);
}
BYTE CDS3Opcode::GetFromTargetDS3AnalyserConfig(SessionHandle* s, DS3_ANALYSER_CONFIG* dest,
                                                BYTE wait) {
    return Get(s, kGetAnalyser, Desc<DS3_ANALYSER_CONFIG>(), dest, wait);
}
BYTE CDS3Opcode::ResetResults(SessionHandle* s) {
    return Command(s, kResetResults);
}
BYTE CDS3Opcode::ResetHistory(SessionHandle* s) {
    return Command(s, kResetHistory);
}
BYTE CDS3Opcode::GetFromTargetDS3SignalAnalyserConfig(SessionHandle* s,
                                                      DS3_SIGNAL_ANALYZER_CONFIG* dest, BYTE wait) {
    return Get(s, kGetSignalAnalyser, Desc<DS3_SIGNAL_ANALYZER_CONFIG>(), dest, wait);
}
BYTE CDS3Opcode::SendToTargetDS3SignalAnalyserConfig(SessionHandle* s,
                                                     const DS3_SIGNAL_ANALYZER_CONFIG* source) {
    return Set(s, kSetSignalAnalyser, Desc<DS3_SIGNAL_ANALYZER_CONFIG>(), source);
}
BYTE CDS3Opcode::GetFromTargetDS3FeacConfig(SessionHandle* s, DS3_FEAC_CONFIG* dest, BYTE wait) {
    return Get(s, kGetFeacConfig, Desc<DS3_FEAC_CONFIG>(), dest, wait);
}
BYTE CDS3Opcode::SendToTargetDS3FeacConfig(SessionHandle* s, const DS3_FEAC_CONFIG* source) {
    return Set(s, kSetFeacConfig, Desc<DS3_FEAC_CONFIG>(), source);
}
BYTE CDS3Opcode::ResetFeacResults(SessionHandle* s) {
    return Command(s, kResetFeacResults);
}
BYTE CDS3Opcode::ResetFeacHistory(SessionHandle* s) {
    return Command(s, kResetFeacHistory);
}
BYTE CDS3Opcode::GetFromTargetDS3FeacResult(SessionHandle* s, DS3_FEAC_RESULT* dest, BYTE wait) {
    return Get(s, kGetFeacResult, Desc<DS3_FEAC_RESULT>(), dest, wait);
}
BYTE CDS3Opcode::ResetSignalAnalyserResults(SessionHandle* s) {
    return Command(s, kResetSignalAnalyser);
}
