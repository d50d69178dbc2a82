#include "src/opcodes/CSystemManagerOpcode.h"

namespace system_manager_opcode {

using Status = CSystemOpcode::EventStatus;

const CSystemOpcode::EventEntry kEvents[] = {
    {CSystemManagerOpcode::kEventRebootQuestion, &records::DescOf<SYSTEM_MANAGER_COMMAND>(), 181,
     Status::FourWithoutCallback},
    {CSystemManagerOpcode::kEventRebooting, &records::DescOf<SYSTEM_MANAGER_COMMAND>(), 182,
     Status::FourWithoutCallback},
};

constexpr DWORD kLength = 12;
constexpr DWORD kResultAt = 8;

} // namespace system_manager_opcode

CSystemManagerOpcode::CSystemManagerOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandWord, kRight, system_manager_opcode::kEvents, owner,
                    callback) {}

BYTE CSystemManagerOpcode::Command(SessionHandle* s, DWORD command) {
    SystemPayload payload(system_manager_opcode::kLength);
    payload.U32(0, system_manager_opcode::kLength);
    payload.U32(4, command);
    SystemAnswer answer;
    const BYTE status = Exchange(s, payload, kTimeoutMs, &answer, true);
    if (answer.Payload() == nullptr) {
        return status;
    }
    // The header's status is not consulted; only a whole command word carries a result.
    if (answer.PayloadBytes() < system_manager_opcode::kLength) {
        return 0;
    }
    return platform::LoadBe32(answer.Payload() + system_manager_opcode::kResultAt) == 1 ? 1 : 0;
}

BYTE CSystemManagerOpcode::ShutdownTarget(SessionHandle* s) {
    return Command(s, kShutdown);
}

BYTE CSystemManagerOpcode::RebootTarget(SessionHandle* s) {
    return Command(s, kReboot);
}

BYTE CSystemManagerOpcode::SetPowerManagement(SessionHandle* s, BYTE on) {
    return Command(s, on != 0 ? kPowerManagementOn : kPowerManagementOff);
}
