#include "src/opcodes/SystemRequestApi_Firmware.h"

#include "src/opcodes/FamilyCall.h"

BYTE EraseFlashAPI(SessionHandle*) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE EraseFlashSectorAPI(SessionHandle*, DWORD) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE CheckFlashSectorAPI(SessionHandle*, DWORD, BYTE*) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE GetFlashInformationAPI(SessionHandle*, FLASH_INFORMATION*) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE TargetFlashCmd5API(SessionHandle*) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE FirmwareCopyAPI(SessionHandle*, void*, BYTE, DWORD, BYTE, BYTE, FirmwareProgress*) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE EraseApplicationAPI(SessionHandle*, DWORD, BYTE, DWORD) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE FirmwareDownloadAPI(SessionHandle*, void*, const char*, BYTE, const BYTE*, const DWORD*,
                         FirmwareProgress*) {
    return opcodes::NotBuiltRequest<2>();
}
BYTE GetFromTargetAppInfoTableAPI(SessionHandle*, BYTE, BYTE*, BYTE*) {
    return opcodes::NotBuiltRequest<20>();
}
BYTE SendToTargetAppInfoTableAPI(SessionHandle*, BYTE) {
    return opcodes::NotBuiltRequest<20>();
}
BYTE GetFromTargetFlashInfoAPI(SessionHandle*) {
    return opcodes::NotBuiltRequest<23>();
}
BYTE TargetFlashInfoCmd1API(SessionHandle*, DWORD, DWORD*, DWORD*) {
    return opcodes::NotBuiltRequest<23>();
}
BYTE TargetFlashInfoCmd2API(SessionHandle*, char*, DWORD*) {
    return opcodes::NotBuiltRequest<23>();
}
