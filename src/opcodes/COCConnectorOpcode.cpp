#include "src/opcodes/COCConnectorOpcode.h"

COCConnectorOpcode::COCConnectorOpcode(void* owner, OpcodeEventCallback callback)
    : COpticalConnectorFamily(owner, callback) {}
