#include "src/opcodes/firmware/FlashExchange.h"

#include "src/link/CBaseOpcode.h"
#include "src/link/COpcodeManager.h"

namespace flash {

FlashExchange::FlashExchange(CBaseOpcode& family, SessionHandle* session,
                             std::span<const BYTE> head, std::span<const BYTE> tail,
                             DWORD extraTimeoutMs) {
    const std::size_t length = head.size() + tail.size();
    if (length > CBaseOpcode::PayloadRoom()) {
        return;
    }
    OpcodeHeader* request = family.NewMessage();
    if (request == nullptr) {
        return;
    }
    BYTE* payload = OpcodePayload(request);
    std::memcpy(payload, head.data(), head.size());
    if (!tail.empty()) {
        std::memcpy(payload + head.size(), tail.data(), tail.size());
    }
    DWORD replyLength = 0;
    m_reply = COpcodeManager::Instance().SendAndWaitForResponse(
        session, request, static_cast<DWORD>(length), extraTimeoutMs, &replyLength);
    if (m_reply != nullptr) {
        m_payloadBytes = replyLength > m_reply->length ? replyLength - m_reply->length : 0;
    }
}

FlashExchange::~FlashExchange() {
    if (m_reply != nullptr) {
        ReleaseMessageBuffer(m_reply);
    }
}

BYTE FlashExchange::Status() const {
    return m_reply != nullptr ? m_reply->status : opstatus::kNoResponse;
}

const BYTE* FlashExchange::Payload() const {
    return m_reply != nullptr ? OpcodePayload(m_reply) : nullptr;
}

} // namespace flash
