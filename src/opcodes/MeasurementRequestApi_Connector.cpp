#include "src/opcodes/MeasurementRequestApi_Connector.h"

#include "src/opcodes/CBitsOpcode.h"
#include "src/opcodes/CConnectorOpcode.h"
#include "src/opcodes/COCConnectorOpcode.h"
#include "src/opcodes/CSTMConnectorOpcode.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_connector {

template <typename Call> BYTE Bits(Call call) {
    return opcodes::WithFamily<CBitsOpcode>(call);
}
template <typename Call> BYTE Activity(Call call) {
    return opcodes::WithFamily<CConnectorOpcode>(call);
}
template <typename Call> BYTE Oc(Call call) {
    return opcodes::WithFamily<COCConnectorOpcode>(call);
}
template <typename Call> BYTE Stm(Call call) {
    return opcodes::WithFamily<CSTMConnectorOpcode>(call);
}

} // namespace measurement_request_api_connector

BYTE GetFromTargetBitsConnectorConfigAPI(SessionHandle* s, BITS_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Bits(
        [&](CBitsOpcode& f) { return f.GetFromTargetBitsConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultBitsConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Bits(
        [&](CBitsOpcode& f) { return f.RestoreDefaultBitsConnectorConfig(s); });
}
BYTE SendToTargetBitsConnectorConfigAPI(SessionHandle* s, const BITS_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Bits(
        [&](CBitsOpcode& f) { return f.SendToTargetBitsConnectorConfig(s, source); });
}

BYTE GetFromTargetConnectorActivityAPI(SessionHandle* s, CONNECTOR_ACTIVITY* dest, BYTE wait) {
    return measurement_request_api_connector::Activity(
        [&](CConnectorOpcode& f) { return f.GetFromTargetConnectorActivity(s, dest, wait); });
}

BYTE GetFromTargetOC3ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 28, wait); });
}
BYTE SendToTargetOC3ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 28); });
}
BYTE RestoreDefaultOC3ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 28); });
}
BYTE GetFromTargetOC12ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 29, wait); });
}
BYTE SendToTargetOC12ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 29); });
}
BYTE RestoreDefaultOC12ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 29); });
}
BYTE GetFromTargetOC48ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 30, wait); });
}
BYTE SendToTargetOC48ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 30); });
}
BYTE RestoreDefaultOC48ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 30); });
}
BYTE GetFromTargetOC192ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 31, wait); });
}
BYTE SendToTargetOC192ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 31); });
}
BYTE RestoreDefaultOC192ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Oc(
        [&](COCConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 31); });
}

BYTE GetFromTargetSTM1ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 89, wait); });
}
BYTE SendToTargetSTM1ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 89); });
}
BYTE RestoreDefaultSTM1ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 89); });
}
BYTE GetFromTargetSTM4ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 90, wait); });
}
BYTE SendToTargetSTM4ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 90); });
}
BYTE RestoreDefaultSTM4ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 90); });
}
BYTE GetFromTargetSTM16ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 91, wait); });
}
BYTE SendToTargetSTM16ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 91); });
}
BYTE RestoreDefaultSTM16ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 91); });
}
BYTE GetFromTargetSTM64ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 118, wait); });
}
BYTE SendToTargetSTM64ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 118); });
}
BYTE RestoreDefaultSTM64ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_connector::Stm(
        [&](CSTMConnectorOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 118); });
}
