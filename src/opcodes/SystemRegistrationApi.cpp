// Registration functions of the system families.

#include "src/opcodes/OpcodeRegistrationApi.h"

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CCommLoggerOpcode.h"
#include "src/opcodes/CDebugMsgOpcode.h"
#include "src/opcodes/CDigitizerOpcode.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CMaintenanceCommandOpcode.h"
#include "src/opcodes/CNetManageInfoOpcode.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CSDSOpcode.h"
#include "src/opcodes/CSMBusOpcode.h"
#include "src/opcodes/CSmartModeOpcode.h"
#include "src/opcodes/CSysLogOpcode.h"
#include "src/opcodes/CSystemManagerOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "src/opcodes/CTargetSettingsOpcode.h"
#include "src/opcodes/CTargetStatsOpcode.h"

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
WORD RegisterDigitizerOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CDigitizerOpcode>(owner, callback);
}
WORD RegisterFMSOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CFMSOpcode>(owner, callback);
}
WORD RegisterSysLogOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CSysLogOpcode>(owner, callback);
}
WORD RegisterMaintenanceCommandOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CMaintenanceCommandOpcode>(owner, callback);
}
WORD RegisterCommLoggerOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return system_registration_api::Register<CCommLoggerOpcode>(owner, callback);
}
WORD RegisterCommLoggerOpcodeAPI() {
    return system_registration_api::Register<CCommLoggerOpcode>(nullptr, nullptr);
}
WORD RegisterSMBusOpcodeAPI() {
    return system_registration_api::Register<CSMBusOpcode>();
}
WORD RegisterTargetStatsOpcodeAPI() {
    return system_registration_api::Register<CTargetStatsOpcode>();
}
WORD RegisterDebugMsgOpcodeAPI() {
    return system_registration_api::Register<CDebugMsgOpcode>();
}
int AddDebugMsgListenerAPI(DebugMsgListener listener, void* context) {
    auto* family = dynamic_cast<CDebugMsgOpcode*>(
        COpcodeManager::Instance().GetOpcode(CDebugMsgOpcode::kOpcode));
    return family != nullptr ? family->AddListener(listener, context) : opstatus::kNotRegistered;
}
int RemoveDebugMsgListenerAPI(int slot) {
    auto* family = dynamic_cast<CDebugMsgOpcode*>(
        COpcodeManager::Instance().GetOpcode(CDebugMsgOpcode::kOpcode));
    if (family == nullptr) {
        return opstatus::kNotRegistered;
    }
    family->RemoveListener(slot);
    return 1;
}
