#pragma once
// The optical SDH connector family (opcode 37): STM-1 89, STM-4 90, STM-16 91, STM-64 118.

#include "src/opcodes/COpticalConnectorFamily.h"
#include "src/opcodes/records/ConnectorRecords.h"

class CSTMConnectorOpcode : public COpticalConnectorFamily<STM_CONNECTOR_CONFIG, 37, 28> {
public:
    static constexpr const char* kName = "STMConnectorOpcode";
    CSTMConnectorOpcode(void* owner, OpcodeEventCallback callback);
};
