#pragma once
// Flat request functions of the connector families: each answers 4 while its family is not
// registered, otherwise what the family method of its name answers.

#include "platform/base/Types.h"
#include "src/opcodes/records/ConnectorRecords.h"

struct SessionHandle;

// Bits, opcode 15, CBitsOpcode.
BYTE GetFromTargetBitsConnectorConfigAPI(SessionHandle* s, BITS_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultBitsConnectorConfigAPI(SessionHandle* s);
BYTE SendToTargetBitsConnectorConfigAPI(SessionHandle* s, const BITS_CONNECTOR_CONFIG* source);

// Connector, opcode 18, CConnectorOpcode.
BYTE GetFromTargetConnectorActivityAPI(SessionHandle* s, CONNECTOR_ACTIVITY* dest, BYTE wait);

// OCConnector, opcode 66, COCConnectorOpcode.
// Struct ids passed to the shared connector methods: OC-3 28, OC-12 29, OC-48 30, OC-192 31.
BYTE GetFromTargetOC3ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetOC3ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultOC3ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetOC12ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetOC12ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultOC12ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetOC48ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetOC48ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultOC48ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetOC192ConnectorConfigAPI(SessionHandle* s, OC_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetOC192ConnectorConfigAPI(SessionHandle* s, const OC_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultOC192ConnectorConfigAPI(SessionHandle* s);

// STMConnector, opcode 37, CSTMConnectorOpcode.
// Struct ids passed to the shared connector methods: STM-1 89, STM-4 90, STM-16 91,
// STM-64 118.
BYTE GetFromTargetSTM1ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetSTM1ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultSTM1ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetSTM4ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetSTM4ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultSTM4ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetSTM16ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetSTM16ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultSTM16ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetSTM64ConnectorConfigAPI(SessionHandle* s, STM_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE SendToTargetSTM64ConnectorConfigAPI(SessionHandle* s, const STM_CONNECTOR_CONFIG* source);
BYTE RestoreDefaultSTM64ConnectorConfigAPI(SessionHandle* s);
