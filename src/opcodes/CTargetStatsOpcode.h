#pragma once
// The target statistics family (opcode 69): five statistics records and their reset. This
// program never registers it.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/DeviceRecords.h"

class CTargetStatsOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 69;
    static constexpr const char* kName = "TargetStatsOpcode";
    enum : BYTE { kRead = 0, kResetAll = 1, kResetRecord = 2 };

    CTargetStatsOpcode();

    // Reads the record of `kind` into `dest` by the version rules with `expectedVersion` and
    // `sizeToCopy` (at most the record's size); a failed read leaves `dest` untouched.
    BYTE ReadTargetStatsRecord(SessionHandle* s, BYTE kind, DWORD sizeToCopy, WORD expectedVersion,
                               void* dest, BYTE index, DWORD parameter);
    BYTE GetTargetStats0(SessionHandle* s, TARGET_STATS_0* dest);
    BYTE GetTargetStats1(SessionHandle* s, TARGET_STATS_1* dest, BYTE index);
    BYTE GetTargetStats2(SessionHandle* s, TARGET_STATS_2* dest);
    BYTE GetTargetStats3(SessionHandle* s, TARGET_STATS_3* dest);
    BYTE GetTargetStats4(SessionHandle* s, TARGET_STATS_4* dest, DWORD parameter);
    // Kinds 0, 4, 1, 2 and 3 in this order, stopping at the first status other than 1.
    BYTE GetAllTargetStats(SessionHandle* s, TARGET_STATS_ALL* dest);
    BYTE ResetTargetStats(SessionHandle* s);
    BYTE ResetTargetStatsRecord0(SessionHandle* s);
    BYTE ResetTargetStatsRecord1(SessionHandle* s);
    BYTE ResetTargetStatsRecord3(SessionHandle* s);
};
