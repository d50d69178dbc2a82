#include "src/link/CBaseOpcode.h"

#include "src/core/MessageBufferPool.h"
#include "src/link/COpcodeManager.h"

#include <cstring>

int CBaseOpcode::HandleEvent(SessionHandle*, OpcodeHeader* header, const CPermission*, DWORD) {
    ReleaseMessageBuffer(header);
    return 0;
}

OpcodeHeader* CBaseOpcode::NewMessage() {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return nullptr;
    }
    auto* header =
        reinterpret_cast<OpcodeHeader*>(buffer + COpcodeManager::Instance().LowerHeaderRoom());
    std::memset(header, 0, sizeof(OpcodeHeader));
    header->index = kNoWaitSlot;
    header->opc_n = m_opcodeNumber;
    header->length = kOpcodeHeaderLength;
    return header;
}

OpcodeHeader* CBaseOpcode::NewAcknowledge(const OpcodeHeader* received) {
    if (received == nullptr) {
        return nullptr;
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return nullptr;
    }
    auto* header =
        reinterpret_cast<OpcodeHeader*>(buffer + COpcodeManager::Instance().LowerHeaderRoom());
    std::memcpy(header, received, sizeof(OpcodeHeader));
    header->length = kOpcodeHeaderLength;
    return header;
}

DWORD CBaseOpcode::PayloadRoom() {
    return MessageBufferPool::kBufferSize - COpcodeManager::Instance().LowerHeaderRoom() -
           kOpcodeHeaderLength;
}

int ReleaseMessageBuffer(const void* header) {
    if (header != nullptr) {
        MessageBufferPool::Release(header);
    }
    return 1;
}
