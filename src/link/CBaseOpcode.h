#pragma once
// The base of every opcode family: the opcode number, the handling of unsolicited messages, and
// the start of new messages and acknowledgements in pool buffers.

#include "platform/base/Types.h"
#include "src/link/OpcodeHeader.h"

class CPermission;
struct SessionHandle;

class CBaseOpcode {
public:
    explicit CBaseOpcode(DWORD opcodeNumber) : m_opcodeNumber(opcodeNumber) {}
    virtual ~CBaseOpcode() = default;
    CBaseOpcode(const CBaseOpcode&) = delete;
    CBaseOpcode& operator=(const CBaseOpcode&) = delete;

    // An unsolicited message of this opcode (header in host order, payload in wire order); the
    // callee owns the message. The base does nothing and answers 0.
    // `length` is the bytes of the message as received, header included.
    virtual int HandleEvent(SessionHandle* session, OpcodeHeader* header,
                            const CPermission* permission, DWORD length);
    // A zeroed header for this opcode in a new pool buffer, behind the room for the lower
    // layers' headers; null when the pool has no buffer.
    virtual OpcodeHeader* NewMessage();
    // A new message whose header copies the received one's (length set to 18); null when the
    // pool has no buffer.
    virtual OpcodeHeader* NewAcknowledge(const OpcodeHeader* received);

    DWORD OpcodeNumber() const { return m_opcodeNumber; }

    // Bytes a pool buffer offers behind an opcode header.
    static DWORD PayloadRoom();

private:
    const DWORD m_opcodeNumber;
};

// Gives the buffer holding the header back to the pool; answers 1.
int ReleaseMessageBuffer(const void* header);
// The payload of a host-order header, at the length it states.
inline BYTE* OpcodePayload(OpcodeHeader* header) {
    return reinterpret_cast<BYTE*>(header) + header->length;
}
