// Registration functions of the system families.

#include "src/opcodes/OpcodeRegistrationApi.h"

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CNetManageInfoOpcode.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CSDSOpcode.h"
#include "src/opcodes/CSmartModeOpcode.h"
#include "src/opcodes/CSystemManagerOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "src/opcodes/CTargetSettingsOpcode.h"

namespace system_registration_api {

// 1 registered, 2 already registered, 0 refused: the new object is then destroyed.
template <typename Family, typename... Args> WORD Register(Args... args) {
    auto* family = new Family(args...);
    const WORD answer = COpcodeManager::Instance().registerOpcode(
        static_cast<WORD>(Family::kOpcode), family, Family::kName);
    if (answer == 0) {
        delete family;
    }
    return answer;
}

} // namespace system_registration_api

WORD RegisterTargetInfoOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CTargetInfoOpcode>(owner, callback);
}
WORD RegisterNetManageInfoOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CNetManageInfoOpcode>(owner, callback);
}
WORD RegisterRTSOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CRTSOpcode>(owner, callback);
}
WORD RegisterSDSOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CSDSOpcode>(owner, callback);
}
WORD RegisterSmartModeOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CSmartModeOpcode>(owner, callback);
}
WORD RegisterSystemManagerOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CSystemManagerOpcode>(owner, callback);
}
WORD RegisterTargetSettingsOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CTargetSettingsOpcode>(owner, callback);
}
WORD RegisterDigitizerOpcodeAPI(void*, OpcodeEventCallback) {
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
WORD RegisterCommLoggerOpcodeAPI(void*, OpcodeEventCallback) {
    return 0;
}
WORD RegisterCommLoggerOpcodeAPI() {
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
int AddDebugMsgListenerAPI(DebugMsgListener, void*) {
    return opstatus::kNotRegistered;
}
int RemoveDebugMsgListenerAPI(int) {
    return opstatus::kNotRegistered;
}
