#include "src/opcodes/MeasurementRequestApi.h"

#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api {

template <typename Call> BYTE Ds1(Call call) {
    return opcodes::WithFamily<CDS1Opcode>(call);
}

} // namespace measurement_request_api

BYTE SendToTargetDS1GeneratorConfigAPI(SessionHandle* s, const DS1_GENERATOR_CONFIG* source) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.SendToTargetDS1GeneratorConfig(s, source); });
}
BYTE SendToTargetDS1SignalAnalyserConfigAPI(SessionHandle* s,
                                            const DS1_SIGNAL_ANALYZER_CONFIG* source) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.SendToTargetDS1SignalAnalyserConfig(s, source); });
}
BYTE SendToTargetDS1ConnectorConfigAPI(SessionHandle* s, const DS1_CONNECTOR_CONFIG* source) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.SendToTargetDS1ConnectorConfig(s, source); });
}
BYTE GetDS1ConnectorConfigAPI(SessionHandle* s, DS1_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetDS1ConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS1ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.RestoreDefaultDS1ConnectorConfig(s); });
}
BYTE GetDS1GeneratorConfigAPI(SessionHandle* s, DS1_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetDS1GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS1GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.RestoreDefaultDS1GeneratorConfig(s); });
}
BYTE GetDS1AnalyserConfigAPI(SessionHandle* s, DS1_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetDS1AnalyserConfig(s, dest, wait); });
}
BYTE GetFromTargetDS1SignalAnalyserConfigAPI(SessionHandle* s, DS1_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetFromTargetDS1SignalAnalyserConfig(s, dest, wait); });
}
BYTE ResetDS1ResultsAPI(SessionHandle* s) {
    return measurement_request_api::Ds1([&](CDS1Opcode& f) { return f.ResetResults(s); });
}
BYTE ResetDS1SignalAnalyserResultsAPI(SessionHandle* s) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.ResetSignalAnalyserResults(s); });
}
BYTE ResetDS1HistoryAPI(SessionHandle* s) {
    return measurement_request_api::Ds1([&](CDS1Opcode& f) { return f.ResetHistory(s); });
}
BYTE SendToTargetLastBOMSentAPI(SessionHandle* s, const DS1_BIT_ORIENTED_MESSAGE* source) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.SendToTargetLastBOMSent(s, source); });
}
BYTE SendToTargetSendPRMInfoAPI(SessionHandle* s, const DS1_SEND_PRM_INFO* source) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.SendToTargetSendPRMInfo(s, source); });
}
BYTE SendToTargetPRMSettingAPI(SessionHandle* s, const DS1_PRM_CONFIG* source) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.SendToTargetPRMSetting(s, source); });
}
BYTE GetFromTargetPRMInfoAPI(SessionHandle* s, PRM_INFO* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetFromTargetPRMInfo(s, dest, wait); });
}
BYTE GetFromTargetSendPRMInfoAPI(SessionHandle* s, DS1_SEND_PRM_INFO* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetFromTargetSendPRMInfo(s, dest, wait); });
}
BYTE GetFromTargetLastBOMSentAPI(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetFromTargetLastBOMSent(s, dest, wait); });
}
BYTE GetFromTargetLastBOMReceivedAPI(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetFromTargetLastBOMReceived(s, dest, wait); });
}
BYTE RequestPRMInfoAPI(SessionHandle* s) {
    return measurement_request_api::Ds1([&](CDS1Opcode& f) { return f.RequestPRMInfo(s); });
}
BYTE RequestLastBOMReceivedAPI(SessionHandle* s) {
    return measurement_request_api::Ds1([&](CDS1Opcode& f) { return f.RequestLastBOMReceived(s); });
}
BYTE RestoreDefaultPRMConfigAPI(SessionHandle* s) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.RestoreDefaultPRMConfig(s); });
}
BYTE GetFromTargetPRMSettingAPI(SessionHandle* s, DS1_PRM_CONFIG* dest, BYTE wait) {
    return measurement_request_api::Ds1(
        [&](CDS1Opcode& f) { return f.GetFromTargetPRMSetting(s, dest, wait); });
}
