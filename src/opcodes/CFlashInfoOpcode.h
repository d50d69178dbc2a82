#pragma once
// The FlashInfo family (opcode 23): which application occupies an address, and the target's
// refresh of its flash bookkeeping.

#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/opcodes/records/FlashRecords.h"

class CFlashInfoOpcode : public CBaseOpcode {
public:
    static constexpr DWORD kOpcode = 23;
    static constexpr const char* kName = "FlashInfoOpcode";
    enum : DWORD { kRefresh = 0, kTypeAtAddress = 1, kText = 2 };
    static constexpr DWORD kNoApplication = 0xFFFFFFFFu;

    CFlashInfoOpcode();

    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

    BYTE GetFromTargetFlashInfo(SessionHandle* s);
    BYTE TargetFlashInfoCmd1(SessionHandle* s, DWORD address, DWORD* type, DWORD* second);
    // `text` has room for at least 10 bytes; a text of 10 characters is not terminated.
    BYTE TargetFlashInfoCmd2(SessionHandle* s, char* text, DWORD* number);
};
