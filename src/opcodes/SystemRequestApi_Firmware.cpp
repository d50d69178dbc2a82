#include "src/opcodes/SystemRequestApi_Firmware.h"

#include "src/opcodes/FamilyCall.h"

namespace system_request_api_firmware {

// Stands for a firmware family whose class this program does not hold yet: nothing constructs it,
// so the lookup never finds one, whatever the registry holds under the number.
template <DWORD Opcode> class NotBuiltFamily final : public CBaseOpcode {
public:
    static constexpr DWORD kOpcode = Opcode;
    NotBuiltFamily() = delete;
};

template <DWORD Opcode> BYTE NotBuiltRequest() {
    return opcodes::WithFamily<NotBuiltFamily<Opcode>>(
        [](NotBuiltFamily<Opcode>&) { return opstatus::kNotRegistered; });
}

} // namespace system_request_api_firmware

BYTE EraseFlashAPI(SessionHandle*) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE EraseFlashSectorAPI(SessionHandle*, DWORD) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE CheckFlashSectorAPI(SessionHandle*, DWORD, BYTE*) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE GetFlashInformationAPI(SessionHandle*, FLASH_INFORMATION*) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE TargetFlashCmd5API(SessionHandle*) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE FirmwareCopyAPI(SessionHandle*, void*, BYTE, DWORD, BYTE, BYTE, FirmwareProgress*) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE EraseApplicationAPI(SessionHandle*, DWORD, BYTE, DWORD) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE FirmwareDownloadAPI(SessionHandle*, void*, const char*, BYTE, const BYTE*, const DWORD*,
                         FirmwareProgress*) {
    return system_request_api_firmware::NotBuiltRequest<2>();
}
BYTE GetFromTargetAppInfoTableAPI(SessionHandle*, BYTE, BYTE*, BYTE*) {
    return system_request_api_firmware::NotBuiltRequest<20>();
}
BYTE SendToTargetAppInfoTableAPI(SessionHandle*, BYTE) {
    return system_request_api_firmware::NotBuiltRequest<20>();
}
BYTE GetFromTargetFlashInfoAPI(SessionHandle*) {
    return system_request_api_firmware::NotBuiltRequest<23>();
}
BYTE TargetFlashInfoCmd1API(SessionHandle*, DWORD, DWORD*, DWORD*) {
    return system_request_api_firmware::NotBuiltRequest<23>();
}
BYTE TargetFlashInfoCmd2API(SessionHandle*, char*, DWORD*) {
    return system_request_api_firmware::NotBuiltRequest<23>();
}
