#pragma once
// The real-time clock family (opcode 52): reads and sets the target's clock.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CRTSOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 52;
    static constexpr int kRight = 45;
    static constexpr const char* kName = "RTSOpcode";
    enum : BYTE { kSet = 0, kGet = 1 };

    CRTSOpcode(void* owner, OpcodeEventCallback callback);

    BYTE SendToTargetRealTime(SessionHandle* s, REAL_TIME record);
    // Only the caller's field word at 13 travels in the request.
    BYTE GetFromTargetRealTime(SessionHandle* s, REAL_TIME* dest);
};
