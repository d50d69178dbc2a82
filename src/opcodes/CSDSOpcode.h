#pragma once
// The self-diagnostic family (opcode 53): starts and stops the target's self tests and reads
// their configuration, state and report.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CSDSOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 53;
    static constexpr int kRight = 46;
    static constexpr const char* kName = "SDSOpcode";
    static constexpr DWORD kTimeoutMs = 1000;
    enum : WORD {
        kSet = 0,
        kStop = 1,
        kGetConfig = 2,
        kGetStatus = 3,
        kGetReport = 4,
        kEventConfig = 5,
        kEventReport = 6,
        kEventStatus = 7,
    };

    CSDSOpcode(void* owner, OpcodeEventCallback callback);

    BYTE SetSelfDiagnostic(SessionHandle* s, const SDS_CONFIG* configuration);
    BYTE StopSelfDiagnostic(SessionHandle* s);
    // A newer configuration fills only its first 8 bytes (status 8).
    BYTE GetFromTargetSDSConfig(SessionHandle* s, SDS_CONFIG* dest);
    BYTE GetFromTargetSDSStatus(SessionHandle* s, SDS_STATUS* dest);
    // The request carries the caller's record as it stands.
    BYTE GetFromTargetSDSReport(SessionHandle* s, SDS_REPORT* record);
};
