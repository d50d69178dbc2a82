#include "src/opcodes/CDS1Opcode.h"

namespace cds1_opcode {

using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<DS1_CONNECTOR_CONFIG>(), 25, Status::Zero},
    {4, &DescOf<DS1_GENERATOR_CONFIG>(), 1, Status::Zero},
    {7, &DescOf<DS1_ANALYSER_CONFIG>(), 2, Status::OneWhenTaken},
    {11, &DescOf<DS1_SIGNAL_ANALYZER_CONFIG>(), 57, Status::Zero},
    {17, &DescOf<DS1_SEND_PRM_INFO>(), 100, Status::Zero},
    {18, &DescOf<DS1_PRM_CONFIG>(), 101, Status::Zero},
    {19, &DescOf<PRM_INFO>(), 103, Status::OneWhenTaken},
    {20, &DescOf<DS1_PRM_STATUS>(), 104, Status::OneWhenTaken},
    {21, &DescOf<DS1_BIT_ORIENTED_MESSAGE>(), 102, Status::Zero},
    {22, &DescOf<DS1_BIT_ORIENTED_MESSAGE>(), 105, Status::OneWhenTaken},
};

} // namespace cds1_opcode

std::span<const CMeasurementOpcode::EventEntry> CDS1Opcode::Events() {
    return cds1_opcode::kEvents;
}

CDS1Opcode::CDS1Opcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, cds1_opcode::kEvents, owner, callback) {}

BYTE CDS1Opcode::GetDS1ConnectorConfig(SessionHandle* s, DS1_CONNECTOR_CONFIG* dest, BYTE wait) {
    return Get(s, kGetConnector, Desc<DS1_CONNECTOR_CONFIG>(), dest, wait);
}
BYTE CDS1Opcode::SendToTargetDS1ConnectorConfig(SessionHandle* s,
                                                const DS1_CONNECTOR_CONFIG* source) {
    return Set(s, kSetConnector, Desc<DS1_CONNECTOR_CONFIG>(), source);
}
BYTE CDS1Opcode::RestoreDefaultDS1ConnectorConfig(SessionHandle* s) {
    return Command(s, kDefaultConnector);
}
BYTE CDS1Opcode::GetDS1GeneratorConfig(SessionHandle* s, DS1_GENERATOR_CONFIG* dest, BYTE wait) {
    return Get(s, kGetGenerator, Desc<DS1_GENERATOR_CONFIG>(), dest, wait);
}
BYTE CDS1Opcode::SendToTargetDS1GeneratorConfig(SessionHandle* s,
                                                const DS1_GENERATOR_CONFIG* source) {
    return Set(s, kSetGenerator, Desc<DS1_GENERATOR_CONFIG>(), source);
}
BYTE CDS1Opcode::RestoreDefaultDS1GeneratorConfig(SessionHandle* s) {
    return Command(s, kDefaultGenerator);
}
BYTE CDS1Opcode::GetDS1AnalyserConfig(SessionHandle* s, DS1_ANALYSER_CONFIG* dest, BYTE wait) {
    return Get(s, kGetAnalyser, Desc<DS1_ANALYSER_CONFIG>(), dest, wait);
}
BYTE CDS1Opcode::ResetResults(SessionHandle* s) {
    return Command(s, kResetResults);
}
BYTE CDS1Opcode::ResetHistory(SessionHandle* s) {
    return Command(s, kResetHistory);
}
BYTE CDS1Opcode::GetFromTargetDS1SignalAnalyserConfig(SessionHandle* s,
                                                      DS1_SIGNAL_ANALYZER_CONFIG* dest, BYTE wait) {
    return Get(s, kGetSignalAnalyser, Desc<DS1_SIGNAL_ANALYZER_CONFIG>(), dest, wait);
}
BYTE CDS1Opcode::SendToTargetDS1SignalAnalyserConfig(SessionHandle* s,
                                                     const DS1_SIGNAL_ANALYZER_CONFIG* source) {
    return Set(s, kSetSignalAnalyser, Desc<DS1_SIGNAL_ANALYZER_CONFIG>(), source);
}
BYTE CDS1Opcode::SendToTargetSendPRMInfo(SessionHandle* s, const DS1_SEND_PRM_INFO* source) {
    return Set(s, kSetSendPrmInfo, Desc<DS1_SEND_PRM_INFO>(), source);
}
BYTE CDS1Opcode::SendToTargetPRMSetting(SessionHandle* s, const DS1_PRM_CONFIG* source) {
    return Set(s, kSetPrmSetting, Desc<DS1_PRM_CONFIG>(), source);
}
BYTE CDS1Opcode::SendToTargetLastBOMSent(SessionHandle* s, const DS1_BIT_ORIENTED_MESSAGE* source) {
    return Set(s, kSetLastBomSent, Desc<DS1_BIT_ORIENTED_MESSAGE>(), source);
}
BYTE CDS1Opcode::RequestPRMInfo(SessionHandle* s) {
    return Command(s, kRequestPrmInfo);
}
BYTE CDS1Opcode::GetFromTargetPRMInfo(SessionHandle* s, PRM_INFO* dest, BYTE wait) {
    return Get(s, kGetPrmInfo, Desc<PRM_INFO>(), dest, wait);
}
BYTE CDS1Opcode::GetFromTargetPRMSetting(SessionHandle* s, DS1_PRM_CONFIG* dest, BYTE wait) {
    return Get(s, kGetPrmSetting, Desc<DS1_PRM_CONFIG>(), dest, wait);
}
BYTE CDS1Opcode::RequestLastBOMReceived(SessionHandle* s) {
    return Command(s, kRequestLastBomReceived);
}
BYTE CDS1Opcode::GetFromTargetSendPRMInfo(SessionHandle* s, DS1_SEND_PRM_INFO* dest, BYTE wait) {
    return Get(s, kGetSendPrmInfo, Desc<DS1_SEND_PRM_INFO>(), dest, wait);
}
BYTE CDS1Opcode::GetFromTargetLastBOMSent(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest,
                                          BYTE wait) {
    return Get(s, kGetLastBomSent, Desc<DS1_BIT_ORIENTED_MESSAGE>(), dest, wait);
}
BYTE CDS1Opcode::GetFromTargetLastBOMReceived(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest,
                                              BYTE wait) {
    return Get(s, kGetLastBomReceived, Desc<DS1_BIT_ORIENTED_MESSAGE>(), dest, wait);
}
BYTE CDS1Opcode::ResetSignalAnalyserResults(SessionHandle* s) {
    return Command(s, kResetSignalAnalyser);
}
BYTE CDS1Opcode::RestoreDefaultPRMConfig(SessionHandle* s) {
    return Command(s, kDefaultPrmConfig);
}
