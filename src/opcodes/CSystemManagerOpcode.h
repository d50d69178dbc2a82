#pragma once
// The system manager family (opcode 55): shutdown, reboot and power management of the target,
// and the target's reboot question and notice. Its payload is the 12-byte command word, whose
// result word (1 = done) decides a request's answer.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CSystemManagerOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 55;
    static constexpr int kRight = 48;
    static constexpr const char* kName = "SystemManagerOpcode";
    static constexpr DWORD kTimeoutMs = 5000;
    enum : DWORD {
        kShutdown = 0,
        kReboot = 1,
        kEventRebootQuestion = 2,
        kEventRebooting = 3,
        kPowerManagementOn = 4,
        kPowerManagementOff = 5,
    };

    CSystemManagerOpcode(void* owner, OpcodeEventCallback callback);

    // Each answers 1 when the target's result word is 1, 0 for any other, 2 without answer.
    BYTE ShutdownTarget(SessionHandle* s);
    BYTE RebootTarget(SessionHandle* s);
    // Non-zero: on (command 4); zero: off (command 5).
    BYTE SetPowerManagement(SessionHandle* s, BYTE on);

private:
    BYTE Command(SessionHandle* s, DWORD command);
};
