#include "src/opcodes/CSTMConnectorOpcode.h"

CSTMConnectorOpcode::CSTMConnectorOpcode(void* owner, OpcodeEventCallback callback)
    : COpticalConnectorFamily(owner, callback) {}
