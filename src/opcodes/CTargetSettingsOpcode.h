#pragma once
// The target settings family (opcode 56): the user-profile record through which the user settings
// page loads and saves configurations stored on the target, and a stored configuration's time
// stamp.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CTargetSettingsOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 56;
    static constexpr int kRight = 49;
    static constexpr const char* kName = "TargetSettingsOpcode";
    static constexpr DWORD kSetTimeoutMs = 20000;
    enum : BYTE { kGetProfile = 0, kSetProfile = 1, kGetTimestamp = 2 };
    // The time-stamp request travels with this payload length, its record padded with zeros.
    static constexpr DWORD kTimestampPayload = 37;

    CTargetSettingsOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetUserProfileInfo(SessionHandle* s, USER_PROFILE_INFO* dest);
    BYTE SendToTargetUserProfileInfo(SessionHandle* s, const USER_PROFILE_INFO* source);
    // Status 1: the slot's time stamp into `timeStamp`, without a version test.
    BYTE GetFromTargetUserSettingTimestamp(SessionHandle* s, DWORD slot, ULONGLONG* timeStamp);
};
