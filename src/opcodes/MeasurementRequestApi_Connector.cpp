#include "src/opcodes/MeasurementRequestApi_Connector.h"

#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_connector {

// CBitsOpcode, opcode 15.
constexpr auto BitsFamily = opcodes::NotBuiltRequest<15>;
// CConnectorOpcode, opcode 18.
constexpr auto ConnectorFamily = opcodes::NotBuiltRequest<18>;
// COCConnectorOpcode, opcode 66.
constexpr auto OCConnectorFamily = opcodes::NotBuiltRequest<66>;
// CSTMConnectorOpcode, opcode 37.
constexpr auto STMConnectorFamily = opcodes::NotBuiltRequest<37>;

} // namespace measurement_request_api_connector

// Bits
BYTE GetFromTargetBitsConnectorConfigAPI(SessionHandle*, BITS_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::BitsFamily();
}
BYTE RestoreDefaultBitsConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::BitsFamily();
}
BYTE SendToTargetBitsConnectorConfigAPI(SessionHandle*, const BITS_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::BitsFamily();
}

// Connector
BYTE GetFromTargetConnectorActivityAPI(SessionHandle*, CONNECTOR_ACTIVITY*, BYTE) {
    return measurement_request_api_connector::ConnectorFamily();
}

// OCConnector
BYTE GetFromTargetOC3ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE SendToTargetOC3ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE RestoreDefaultOC3ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE GetFromTargetOC12ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE SendToTargetOC12ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE RestoreDefaultOC12ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE GetFromTargetOC48ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE SendToTargetOC48ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE RestoreDefaultOC48ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE GetFromTargetOC192ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE SendToTargetOC192ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::OCConnectorFamily();
}
BYTE RestoreDefaultOC192ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::OCConnectorFamily();
}

// STMConnector
BYTE GetFromTargetSTM1ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE SendToTargetSTM1ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE RestoreDefaultSTM1ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE GetFromTargetSTM4ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE SendToTargetSTM4ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE RestoreDefaultSTM4ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE GetFromTargetSTM16ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE SendToTargetSTM16ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE RestoreDefaultSTM16ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE GetFromTargetSTM64ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE SendToTargetSTM64ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
BYTE RestoreDefaultSTM64ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_connector::STMConnectorFamily();
}
