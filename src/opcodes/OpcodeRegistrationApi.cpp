#include "src/opcodes/OpcodeRegistrationApi.h"

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CDatacomOpcode.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/CLoggerOpcode.h"

namespace {

template <typename Family> WORD RegisterFamily(void* owner, OpcodeEventCallback callback) {
    auto* family = new Family(owner, callback);
    const WORD answer = COpcodeManager::Instance().registerOpcode(
        static_cast<WORD>(Family::kOpcode), family, Family::kName);
    if (answer == 0) {
        delete family;
    }
    return answer;
}

} // namespace

WORD RegisterDS1OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CDS1Opcode>(owner, callback);
}

WORD RegisterDS3OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CDS3Opcode>(owner, callback);
}
WORD RegisterDatacomOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CDatacomOpcode>(owner, callback);
}
WORD RegisterSTS3MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterM13MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterTestcaseOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSonetOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterBitsOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterConnectorOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterLoggerOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CLoggerOpcode>(owner, callback);
}
WORD RegisterDS0OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CDS0Opcode>(owner, callback);
}
WORD RegisterSTS12MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterE1OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterE3OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterE123OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterPDHMuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSDHMuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSTMConnectorOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSTS48MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterE0OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CE0Opcode>(owner, callback);
}
WORD RegisterSTS192MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterEPMSOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return RegisterFamily<CEPMSOpcode>(owner, callback);
}
WORD RegisterE4OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterAutoDetectionOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterOCConnectorOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterRoundTripDelayOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterFreqOffsetOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSDTOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterFlashOpcodeAPI() {
    return 0;
}
WORD RegisterAppInfoOpcodeAPI() {
    return 0;
}
WORD RegisterFlashInfoOpcodeAPI() {
    return 0;
}
