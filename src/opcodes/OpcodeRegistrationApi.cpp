#include "src/opcodes/OpcodeRegistrationApi.h"

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CDS1Opcode.h"

namespace opcode_registration_api {

template <typename Family> WORD RegisterFamily(void* owner, OpcodeEventCallback callback) {
    auto* family = new Family(owner, callback);
    const WORD answer = COpcodeManager::Instance().registerOpcode(
        static_cast<WORD>(Family::kOpcode), family, Family::kName);
    if (answer == 0) {
        delete family;
    }
    return answer;
}

} // namespace opcode_registration_api

WORD RegisterDS1OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CDS1Opcode>(owner, callback);
}

WORD RegisterDS3OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterDatacomOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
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
WORD RegisterDigitizerOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterLoggerOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterDS0OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSTS12MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterTargetInfoOpcodeAPI(void*, OpcodeEventCallback) {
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
WORD RegisterNetManageInfoOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterE0OpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSTS192MuxOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterFMSOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSysLogOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterMaintenanceCommandOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterRTSOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSDSOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSmartModeOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterSystemManagerOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterTargetSettingsOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterEPMSOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterCommLoggerOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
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
WORD RegisterSMBusOpcodeAPI() {
    return 0;
}
WORD RegisterTargetStatsOpcodeAPI() {
    return 0;
}
WORD RegisterDebugMsgOpcodeAPI() {
    return 0;
}

int AddDebugMsgListenerAPI(void (*)(void*, const char*), void*) {
    return opstatus::kNotRegistered;
}

int RemoveDebugMsgListenerAPI(int) {
    return opstatus::kNotRegistered;
}
