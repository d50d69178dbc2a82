#pragma once
// What every measurement family shares: the payload head (body offset, command, and in the 9-byte
// form a 32-bit parameter), the Get, Set and Command request shapes with the record version rule,
// and the handling of unsolicited records through the family's event table. A family derives from
// CMeasurementOpcode, gives its opcode number, head size, permission right and event table, and
// writes its request methods as one-line calls of Get, Set and Command.

#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/opcodes/records/Record.h"

#include <span>

struct SessionHandle;

// Called on the receive thread with a host-order record that lives only for the call; answers
// non-zero when the record was taken.
using OpcodeEventCallback = int (*)(SessionHandle* session, void* owner, DWORD structId,
                                    void* record);

// Struct ids of the data layer run from 0 to this.
inline constexpr DWORD kMaxStructId = 222;

class CMeasurementOpcode : public CBaseOpcode {
public:
    static constexpr DWORD kShortHead = 5;
    static constexpr DWORD kLongHead = 9;

    // What the status byte of a handled unsolicited message becomes after the callback.
    enum class EventStatus : BYTE { Zero, One, OneWhenTaken };

    struct EventEntry {
        BYTE command;
        const records::RecordDesc* record;
        WORD structId; // with the 9-byte head: the head's parameter names the struct id instead
        EventStatus status;
    };

    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

    void* OwnerContext() const { return m_owner; }
    OpcodeEventCallback EventCallback() const { return m_callback; }

protected:
    CMeasurementOpcode(DWORD opcodeNumber, DWORD headSize, int right,
                       std::span<const EventEntry> events, void* owner,
                       OpcodeEventCallback callback);

    // A read. With `wait` 1 it waits and applies the version rule into `dest`; otherwise it only
    // sends the request (the record comes back as an unsolicited message) and answers 1 once
    // the request went out. `args` are body bytes some reads carry.
    BYTE Get(SessionHandle* session, BYTE command, const records::RecordDesc& record, void* dest,
             BYTE wait, DWORD parameter = 0, std::span<const BYTE> args = {});
    // A write of the whole record, stamped with its full size and current version.
    BYTE Set(SessionHandle* session, BYTE command, const records::RecordDesc& record,
             const void* source, DWORD parameter = 0);
    // A command without a record; `args` are its body bytes, if any.
    BYTE Command(SessionHandle* session, BYTE command, DWORD parameter = 0,
                 std::span<const BYTE> args = {});

    template <typename T> static const records::RecordDesc& Desc() { return records::DescOf<T>(); }

private:
    // A new request with its head (host order) and room for `bodyLength` body bytes; null when no
    // buffer is free or the body does not fit.
    OpcodeHeader* NewRequest(BYTE command, DWORD parameter, DWORD bodyLength);
    BYTE* Body(OpcodeHeader* header) const;
    void SwapHead(BYTE* payload) const;
    const EventEntry* FindEvent(BYTE command) const;

    const DWORD m_headSize;
    const int m_right;
    const std::span<const EventEntry> m_events;
    void* const m_owner;
    const OpcodeEventCallback m_callback;
};
