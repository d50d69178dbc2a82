#pragma once
// The optical SONET connector family (opcode 66): OC-3 28, OC-12 29, OC-48 30, OC-192 31.

#include "src/opcodes/COpticalConnectorFamily.h"
#include "src/opcodes/records/ConnectorRecords.h"

class COCConnectorOpcode : public COpticalConnectorFamily<OC_CONNECTOR_CONFIG, 66, 58> {
public:
    static constexpr const char* kName = "OCConnectorOpcode";
    COCConnectorOpcode(void* owner, OpcodeEventCallback callback);
};
