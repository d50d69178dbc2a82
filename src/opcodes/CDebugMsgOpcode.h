#pragma once
// The debug message family (opcode 3): the target's debug level, and its debug messages passed to
// up to two listeners. This program never registers it.

#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/SystemOpcode.h"

#include <array>
#include <mutex>

class CDebugMsgOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 3;
    static constexpr const char* kName = "DebugMsgOpcode";
    static constexpr DWORD kSetTimeoutMs = 1000;
    static constexpr DWORD kGetTimeoutMs = 5000;
    enum : DWORD { kSetLevel = 0, kGetLevel = 1, kEventMessage = 2 };

    CDebugMsgOpcode();

    BYTE SetTargetDebugLevel(SessionHandle* s, DWORD level);
    BYTE GetTargetDebugLevel(SessionHandle* s, DWORD* level);

    // The two listener slots: Add answers the slot taken, -1 when both are full.
    int AddListener(DebugMsgListener listener, void* context);
    void RemoveListener(int slot);

    // Commands 0 and 2 reach every filled slot with the payload (head and body in host order)
    // and its length; every message is then released.
    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

private:
    struct Slot {
        DebugMsgListener listener = nullptr;
        void* context = nullptr;
    };
    std::mutex m_slotLock;
    std::array<Slot, 2> m_slots{};
};
