#pragma once
// One request of the flash families and its answer: builds the message from wire-order bytes,
// sends it and waits, and releases the answer with the object on every path.

#include "platform/base/Types.h"
#include "src/opcodes/records/Record.h"

#include <cstring>
#include <span>

class CBaseOpcode;
struct OpcodeHeader;
struct SessionHandle;

namespace flash {

class FlashExchange {
public:
    // `head` and `tail` (wire order) make the payload; `extraTimeoutMs` is added to the
    // manager's default time-out.
    FlashExchange(CBaseOpcode& family, SessionHandle* session, std::span<const BYTE> head,
                  std::span<const BYTE> tail, DWORD extraTimeoutMs);
    ~FlashExchange();
    FlashExchange(const FlashExchange&) = delete;
    FlashExchange& operator=(const FlashExchange&) = delete;

    bool Answered() const { return m_reply != nullptr; }
    BYTE Status() const;
    // The answer's payload as received (wire order) and its length.
    const BYTE* Payload() const;
    DWORD PayloadBytes() const { return m_payloadBytes; }

    // Copies the record at `offset` of the answer into `record` in host order; false when the
    // answer does not hold all of it.
    template <typename T> bool Read(T& record, DWORD offset = 0) const {
        if (!Answered() || offset > m_payloadBytes || m_payloadBytes - offset < sizeof(T)) {
            return false;
        }
        std::memcpy(&record, Payload() + offset, sizeof(T));
        records::SwapRecord(records::DescOf<T>(), reinterpret_cast<BYTE*>(&record), sizeof(T),
                            records::Direction::ToHost);
        return true;
    }

private:
    OpcodeHeader* m_reply = nullptr;
    DWORD m_payloadBytes = 0;
};

// A host-order record in wire order.
template <typename T> T ToWire(T record) {
    records::SwapRecord(records::DescOf<T>(), reinterpret_cast<BYTE*>(&record), sizeof(T),
                        records::Direction::ToWire);
    return record;
}

template <typename T> std::span<const BYTE> BytesOf(const T& record) {
    return {reinterpret_cast<const BYTE*>(&record), sizeof(T)};
}

} // namespace flash
