#include "src/opcodes/SystemRequestApi_Firmware.h"

#include "src/opcodes/CAppInfoOpcode.h"
#include "src/opcodes/CFlashInfoOpcode.h"
#include "src/opcodes/CFlashOpcode.h"
#include "src/opcodes/FamilyCall.h"

using opcodes::WithFamily;

BYTE EraseFlashAPI(SessionHandle* s) {
    return WithFamily<CFlashOpcode>([&](CFlashOpcode& f) { return f.EraseFlash(s); });
}
BYTE EraseFlashSectorAPI(SessionHandle* s, DWORD address) {
    return WithFamily<CFlashOpcode>(
        [&](CFlashOpcode& f) { return f.EraseFlashSector(s, address); });
}
BYTE CheckFlashSectorAPI(SessionHandle* s, DWORD address, BYTE* blank) {
    return WithFamily<CFlashOpcode>(
        [&](CFlashOpcode& f) { return f.CheckFlashSector(s, address, blank); });
}
BYTE GetFlashInformationAPI(SessionHandle* s, FLASH_INFORMATION* record) {
    return WithFamily<CFlashOpcode>(
        [&](CFlashOpcode& f) { return f.GetFlashInformation(s, record); });
}
BYTE TargetFlashCmd5API(SessionHandle* s) {
    return WithFamily<CFlashOpcode>(
        [&](CFlashOpcode& f) { return static_cast<BYTE>(f.TargetFlashCmd5(s) ? 1 : 0); });
}
BYTE FirmwareCopyAPI(SessionHandle* s, void* parent, BYTE interactive, DWORD destinationOffset,
                     BYTE sourceType, BYTE copyType, FirmwareProgress* progress) {
    return WithFamily<CFlashOpcode>([&](CFlashOpcode& f) {
        return f.FirmwareCopy(s, parent, interactive, destinationOffset, sourceType, copyType,
                              progress);
    });
}
BYTE EraseApplicationAPI(SessionHandle* s, DWORD ignored, BYTE type, DWORD ignoredToo) {
    return WithFamily<CFlashOpcode>([&](CFlashOpcode& f) {
        return static_cast<BYTE>(f.EraseApplication(s, ignored, type, ignoredToo) ? 1 : 0);
    });
}
BYTE FirmwareDownloadAPI(SessionHandle* s, void* parent, const char* path, BYTE interactive,
                         const BYTE* type, const DWORD* loadOffset, FirmwareProgress* progress) {
    return WithFamily<CFlashOpcode>([&](CFlashOpcode& f) {
        return f.FirmwareDownload(s, parent, path, interactive, type, loadOffset, progress);
    });
}
BYTE CheckFirmwareImageAPI(SessionHandle* s, const char* path, BYTE type, std::string& refusal) {
    return WithFamily<CFlashOpcode>(
        [&](CFlashOpcode& f) { return f.CheckFirmwareImage(s, path, type, refusal); });
}
BYTE GetFromTargetAppInfoTableAPI(SessionHandle* s, BYTE type, BYTE* table, BYTE* found) {
    return WithFamily<CAppInfoOpcode>(
        [&](CAppInfoOpcode& f) { return f.GetFromTargetAppInfoTable(s, type, table, found); });
}
BYTE SendToTargetAppInfoTableAPI(SessionHandle* s, BYTE type) {
    return WithFamily<CAppInfoOpcode>(
        [&](CAppInfoOpcode& f) { return f.SendToTargetAppInfoTable(s, type); });
}
BYTE GetFromTargetFlashInfoAPI(SessionHandle* s) {
    return WithFamily<CFlashInfoOpcode>(
        [&](CFlashInfoOpcode& f) { return f.GetFromTargetFlashInfo(s); });
}
BYTE TargetFlashInfoCmd1API(SessionHandle* s, DWORD address, DWORD* type, DWORD* second) {
    return WithFamily<CFlashInfoOpcode>(
        [&](CFlashInfoOpcode& f) { return f.TargetFlashInfoCmd1(s, address, type, second); });
}
BYTE TargetFlashInfoCmd2API(SessionHandle* s, char* text, DWORD* number) {
    return WithFamily<CFlashInfoOpcode>(
        [&](CFlashInfoOpcode& f) { return f.TargetFlashInfoCmd2(s, text, number); });
}
