#pragma once
// Flat request functions of the firmware families: Flash (opcode 2), AppInfo (20) and FlashInfo
// (23). Each answers 4 when its family is not registered, else what the family's method answers.

#include "platform/base/Types.h"

#include <string>

struct SessionHandle;
struct FLASH_INFORMATION;
struct FirmwareProgress;

// Flash, opcode 2.
BYTE EraseFlashAPI(SessionHandle* s);
BYTE EraseFlashSectorAPI(SessionHandle* s, DWORD address);
BYTE CheckFlashSectorAPI(SessionHandle* s, DWORD address, BYTE* blank);
BYTE GetFlashInformationAPI(SessionHandle* s, FLASH_INFORMATION* record);
BYTE TargetFlashCmd5API(SessionHandle* s);
BYTE FirmwareCopyAPI(SessionHandle* s, void* parent, BYTE interactive, DWORD destinationOffset,
                     BYTE sourceType, BYTE copyType, FirmwareProgress* progress);
BYTE EraseApplicationAPI(SessionHandle* s, DWORD ignored, BYTE type, DWORD ignoredToo);
BYTE FirmwareDownloadAPI(SessionHandle* s, void* parent, const char* path, BYTE interactive,
                         const BYTE* type, const DWORD* loadOffset, FirmwareProgress* progress);
// 1 when a firmware update step of application type `type` may write the image at `path`
// (nothing is changed); else 0 or a request's status, `refusal` saying why.
BYTE CheckFirmwareImageAPI(SessionHandle* s, const char* path, BYTE type, std::string& refusal);

// AppInfo, opcode 20.
BYTE GetFromTargetAppInfoTableAPI(SessionHandle* s, BYTE type, BYTE* table, BYTE* found);
BYTE SendToTargetAppInfoTableAPI(SessionHandle* s, BYTE type);

// FlashInfo, opcode 23.
BYTE GetFromTargetFlashInfoAPI(SessionHandle* s);
BYTE TargetFlashInfoCmd1API(SessionHandle* s, DWORD address, DWORD* type, DWORD* second);
BYTE TargetFlashInfoCmd2API(SessionHandle* s, char* text, DWORD* number);
