#include "src/opcodes/CDebugMsgOpcode.h"

CDebugMsgOpcode::CDebugMsgOpcode()
    : CSystemOpcode(kOpcode, Head::CommandLong, kNoRight, {}, nullptr, nullptr) {}

BYTE CDebugMsgOpcode::SetTargetDebugLevel(SessionHandle* s, DWORD level) {
    SystemPayload payload = Request(kSetLevel, 4);
    payload.U32(BodyAt(), level);
    return Exchange(s, payload, kSetTimeoutMs);
}

BYTE CDebugMsgOpcode::GetTargetDebugLevel(SessionHandle* s, DWORD* level) {
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(kGetLevel, 0), kGetTimeoutMs, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    const BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || present < 4) {
        return 0;
    }
    if (level != nullptr) {
        *level = platform::LoadBe32(body);
    }
    return status;
}

int CDebugMsgOpcode::AddListener(DebugMsgListener listener, void* context) {
    std::lock_guard<std::mutex> guard(m_slotLock);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].listener == nullptr) {
            m_slots[i] = {listener, context};
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CDebugMsgOpcode::RemoveListener(int slot) {
    std::lock_guard<std::mutex> guard(m_slotLock);
    if (slot >= 0 && static_cast<std::size_t>(slot) < m_slots.size()) {
        m_slots[static_cast<std::size_t>(slot)] = Slot{};
    }
}

int CDebugMsgOpcode::HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*,
                                 DWORD length) {
    if (header == nullptr) {
        return 1;
    }
    const DWORD payloadBytes = length > header->length ? length - header->length : 0;
    BYTE* payload = OpcodePayload(header);
    if (payloadBytes >= BodyAt()) {
        const DWORD bodyOffset = platform::LoadBe32(payload);
        const DWORD command = platform::LoadBe32(payload + 4);
        std::memcpy(payload, &bodyOffset, 4);
        std::memcpy(payload + 4, &command, 4);
        if ((command == kSetLevel || command == kEventMessage) && bodyOffset >= BodyAt() &&
            bodyOffset <= payloadBytes) {
            if (payloadBytes - bodyOffset >= 4) {
                const DWORD value = platform::LoadBe32(payload + bodyOffset);
                std::memcpy(payload + bodyOffset, &value, 4);
            }
            std::array<Slot, 2> slots;
            {
                std::lock_guard<std::mutex> guard(m_slotLock);
                slots = m_slots;
            }
            for (const Slot& slot : slots) {
                if (slot.listener != nullptr) {
                    slot.listener(slot.context, payload, payloadBytes);
                }
            }
        }
    }
    ReleaseMessageBuffer(header);
    return 1;
}
