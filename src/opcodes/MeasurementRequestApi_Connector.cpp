#include "src/opcodes/MeasurementRequestApi_Connector.h"

#include "src/opcodes/FamilyCall.h"

namespace {

// CBitsOpcode, opcode 15.
constexpr auto BitsFamily = opcodes::NotBuiltRequest<15>;
// CConnectorOpcode, opcode 18.
constexpr auto ConnectorFamily = opcodes::NotBuiltRequest<18>;
// COCConnectorOpcode, opcode 66.
constexpr auto OCConnectorFamily = opcodes::NotBuiltRequest<66>;
// CSTMConnectorOpcode, opcode 37.
constexpr auto STMConnectorFamily = opcodes::NotBuiltRequest<37>;

} // namespace

// Bits
BYTE GetFromTargetBitsConnectorConfigAPI(SessionHandle*, BITS_CONNECTOR_CONFIG*, BYTE) {
    return BitsFamily();
}
BYTE RestoreDefaultBitsConnectorConfigAPI(SessionHandle*) {
    return BitsFamily();
}
BYTE SendToTargetBitsConnectorConfigAPI(SessionHandle*, const BITS_CONNECTOR_CONFIG*) {
    return BitsFamily();
}

// Connector
BYTE GetFromTargetConnectorActivityAPI(SessionHandle*, CONNECTOR_ACTIVITY*, BYTE) {
    return ConnectorFamily();
}

// OCConnector
BYTE GetFromTargetOC3ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return OCConnectorFamily();
}
BYTE SendToTargetOC3ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return OCConnectorFamily();
}
BYTE RestoreDefaultOC3ConnectorConfigAPI(SessionHandle*) {
    return OCConnectorFamily();
}
BYTE GetFromTargetOC12ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return OCConnectorFamily();
}
BYTE SendToTargetOC12ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return OCConnectorFamily();
}
BYTE RestoreDefaultOC12ConnectorConfigAPI(SessionHandle*) {
    return OCConnectorFamily();
}
BYTE GetFromTargetOC48ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return OCConnectorFamily();
}
BYTE SendToTargetOC48ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return OCConnectorFamily();
}
BYTE RestoreDefaultOC48ConnectorConfigAPI(SessionHandle*) {
    return OCConnectorFamily();
}
BYTE GetFromTargetOC192ConnectorConfigAPI(SessionHandle*, OC_CONNECTOR_CONFIG*, BYTE) {
    return OCConnectorFamily();
}
BYTE SendToTargetOC192ConnectorConfigAPI(SessionHandle*, const OC_CONNECTOR_CONFIG*) {
    return OCConnectorFamily();
}
BYTE RestoreDefaultOC192ConnectorConfigAPI(SessionHandle*) {
    return OCConnectorFamily();
}

// STMConnector
BYTE GetFromTargetSTM1ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return STMConnectorFamily();
}
BYTE SendToTargetSTM1ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return STMConnectorFamily();
}
BYTE RestoreDefaultSTM1ConnectorConfigAPI(SessionHandle*) {
    return STMConnectorFamily();
}
BYTE GetFromTargetSTM4ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return STMConnectorFamily();
}
BYTE SendToTargetSTM4ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return STMConnectorFamily();
}
BYTE RestoreDefaultSTM4ConnectorConfigAPI(SessionHandle*) {
    return STMConnectorFamily();
}
BYTE GetFromTargetSTM16ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return STMConnectorFamily();
}
BYTE SendToTargetSTM16ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return STMConnectorFamily();
}
BYTE RestoreDefaultSTM16ConnectorConfigAPI(SessionHandle*) {
    return STMConnectorFamily();
}
BYTE GetFromTargetSTM64ConnectorConfigAPI(SessionHandle*, STM_CONNECTOR_CONFIG*, BYTE) {
    return STMConnectorFamily();
}
BYTE SendToTargetSTM64ConnectorConfigAPI(SessionHandle*, const STM_CONNECTOR_CONFIG*) {
    return STMConnectorFamily();
}
BYTE RestoreDefaultSTM64ConnectorConfigAPI(SessionHandle*) {
    return STMConnectorFamily();
}
