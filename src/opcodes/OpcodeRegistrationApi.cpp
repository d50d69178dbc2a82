#include "src/opcodes/OpcodeRegistrationApi.h"

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CAppInfoOpcode.h"
#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CBitsOpcode.h"
#include "src/opcodes/CConnectorOpcode.h"
#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CDatacomOpcode.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/CE4Opcode.h"
#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/CFlashInfoOpcode.h"
#include "src/opcodes/CFlashOpcode.h"
#include "src/opcodes/CFreqOffsetOpcode.h"
#include "src/opcodes/CLoggerOpcode.h"
#include "src/opcodes/CM13MuxOpcode.h"
#include "src/opcodes/CMuxOpcodes.h"
#include "src/opcodes/COCConnectorOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CSDTOpcode.h"
#include "src/opcodes/CSTMConnectorOpcode.h"
#include "src/opcodes/CSonetOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"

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

// The flash families carry no owner and no event callback.
template <typename Family> WORD RegisterPlainFamily() {
    auto* family = new Family();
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

WORD RegisterDS3OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CDS3Opcode>(owner, callback);
}
WORD RegisterDatacomOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CDatacomOpcode>(owner, callback);
}
WORD RegisterSTS3MuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSTS3MuxOpcode>(owner, callback);
}
WORD RegisterM13MuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CM13MuxOpcode>(owner, callback);
}
WORD RegisterTestcaseOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CTestcaseOpcode>(owner, callback);
}
WORD RegisterSonetOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSonetOpcode>(owner, callback);
}
WORD RegisterBitsOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CBitsOpcode>(owner, callback);
}
WORD RegisterConnectorOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CConnectorOpcode>(owner, callback);
}
WORD RegisterLoggerOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CLoggerOpcode>(owner, callback);
}
WORD RegisterDS0OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CDS0Opcode>(owner, callback);
}
WORD RegisterSTS12MuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSTS12MuxOpcode>(owner, callback);
}
WORD RegisterE1OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CE1Opcode>(owner, callback);
}
WORD RegisterE3OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CE3Opcode>(owner, callback);
}
WORD RegisterE123OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CE123Opcode>(owner, callback);
}
WORD RegisterPDHMuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CPDHMuxOpcode>(owner, callback);
}
WORD RegisterSDHMuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSDHMuxOpcode>(owner, callback);
}
WORD RegisterSTMConnectorOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSTMConnectorOpcode>(owner, callback);
}
WORD RegisterSTS48MuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSTS48MuxOpcode>(owner, callback);
}
WORD RegisterE0OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CE0Opcode>(owner, callback);
}
WORD RegisterSTS192MuxOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSTS192MuxOpcode>(owner, callback);
}
WORD RegisterEPMSOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CEPMSOpcode>(owner, callback);
}
WORD RegisterE4OpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CE4Opcode>(owner, callback);
}
WORD RegisterAutoDetectionOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CAutoDetectionOpcode>(owner, callback);
}
WORD RegisterOCConnectorOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<COCConnectorOpcode>(owner, callback);
}
WORD RegisterRoundTripDelayOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CRoundTripDelayOpcode>(owner, callback);
}
WORD RegisterFreqOffsetOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CFreqOffsetOpcode>(owner, callback);
}
WORD RegisterSDTOpcodeAPI(void* owner, OpcodeEventCallback callback) {
    return opcode_registration_api::RegisterFamily<CSDTOpcode>(owner, callback);
}
WORD RegisterFlashOpcodeAPI() {
    return opcode_registration_api::RegisterPlainFamily<CFlashOpcode>();
}
WORD RegisterAppInfoOpcodeAPI() {
    return opcode_registration_api::RegisterPlainFamily<CAppInfoOpcode>();
}
WORD RegisterFlashInfoOpcodeAPI() {
    return opcode_registration_api::RegisterPlainFamily<CFlashInfoOpcode>();
}
