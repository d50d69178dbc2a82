#pragma once
// Test helpers that play the target's side of opcode messages: copy what the manager hands down,
// and build wire-order messages in pool buffers to feed back into it. Reply and event headers
// come from the target's own builders (sim/OpcodeHeaders.h).

#include "sim/OpcodeHeaders.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/COpcodeManager.h"
#include "src/link/OpcodeHeader.h"
#include "src/link/PayloadCipher.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace opwire {

class FakeConnection : public OpcodeConnectionView {
public:
    bool IsConnected() const override { return connected; }
    std::string IpAddressText() const override { return ip; }
    bool CanSendNow() const override { return canSend; }
    bool connected = true;
    bool canSend = true;
    std::string ip = "0.0.0.0";
};

// A message as the target sees it: host-order header and deciphered payload.
struct Message {
    OpcodeHeader header{};
    std::vector<BYTE> payload;
    bool checksumOk = true;
};

// Decodes `count` wire bytes (the low 30 bits of what the manager handed down).
inline Message Decode(const BYTE* bytes, DWORD count, const cipher::Key* key = nullptr) {
    Message m;
    std::memcpy(&m.header, bytes, sizeof(OpcodeHeader));
    SwapOpcodeHeader(&m.header);
    m.payload.assign(bytes + m.header.length, bytes + count);
    if (m.header.bEncrypted != 0 && key != nullptr) {
        m.checksumOk = cipher::DecipherPayload(m.payload.data(), m.payload.size(), *key);
    }
    return m;
}

// A wire-order message in a new pool buffer, placed as the link's receive path places it.
// Answers the header pointer and sets `length` to the bytes of the message.
inline OpcodeHeader* Build(const OpcodeHeader& hostHeader, const std::vector<BYTE>& payload,
                           DWORD& length, const cipher::Key* encipherWith = nullptr) {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return nullptr;
    }
    auto* header =
        reinterpret_cast<OpcodeHeader*>(buffer + COpcodeManager::kDefaultLowerHeaderRoom);
    *header = hostHeader;
    BYTE* body = reinterpret_cast<BYTE*>(header) + hostHeader.length;
    if (!payload.empty()) {
        std::memcpy(body, payload.data(), payload.size());
    }
    length = static_cast<DWORD>(hostHeader.length + payload.size());
    if (encipherWith != nullptr) {
        header->bEncrypted = 1;
        const std::size_t padded = cipher::PadPayload(body, payload.size());
        cipher::EncipherBlocks(body, padded, *encipherWith);
        length = static_cast<DWORD>(hostHeader.length + padded + cipher::kChecksumSize);
    }
    SwapOpcodeHeader(header);
    return header;
}

inline DWORD Be32(const BYTE* p) {
    return (DWORD{p[0]} << 24) | (DWORD{p[1]} << 16) | (DWORD{p[2]} << 8) | p[3];
}

} // namespace opwire
