#pragma once
// The AppInfo family (opcode 20): the table of an application stored in flash, and the target's
// CRC check of a stored application.

#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/opcodes/records/FlashRecords.h"

class CAppInfoOpcode : public CBaseOpcode {
public:
    static constexpr DWORD kOpcode = 20;
    static constexpr const char* kName = "AppInfoOpcode";
    enum : DWORD { kReadTable = 0, kCheckCrc = 1 };

    CAppInfoOpcode();

    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

    // `table` has room for 324 bytes; 256 are written, 324 with the extension flag.
    BYTE GetFromTargetAppInfoTable(SessionHandle* s, BYTE type, BYTE* table, BYTE* found);
    BYTE SendToTargetAppInfoTable(SessionHandle* s, BYTE type);
};
