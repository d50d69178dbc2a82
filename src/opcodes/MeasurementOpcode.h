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

// In an event or command table: the head's parameter names the struct id, which must be one of
// the record's own ids (any other would file one layout under another record's id).
inline constexpr WORD kIdFromParameter = 0xFFFF;

class CMeasurementOpcode : public CBaseOpcode {
public:
    static constexpr DWORD kShortHead = 5;
    static constexpr DWORD kLongHead = 9; // and longer heads, whose further bytes are arguments

    // What the status byte of a handled unsolicited message becomes after the callback.
    // AsReceived: the status byte is not cleared and keeps what the target sent.
    enum class EventStatus : BYTE { Zero, One, OneWhenTaken, AsReceived };

    struct EventEntry {
        BYTE command;
        const records::RecordDesc* record;
        WORD structId; // or kIdFromParameter
        EventStatus status;
    };

    // What a request command is: its shape, the record it carries or reads, the parameter of a
    // 9-byte head, and the event with which the target pushes that record (the simulator's side
    // and the tests read the same table).
    enum class Shape : BYTE { Get, Set, Command };
    static constexpr DWORD kCallerParameter = 0xFFFFFFFF; // the caller names the parameter
    struct CommandEntry {
        BYTE command;
        Shape shape;
        const records::RecordDesc* record; // null for a command
        DWORD parameter;                   // kCallerParameter, or the fixed value (0: unfilled)
        WORD structId;                     // the record's struct id, or kIdFromParameter
        BYTE event;                        // the event that pushes the record
        DWORD extraTimeout = 0;
    };

    // How the answer of a read reaches the caller's record: (record, host-order answer, bytes
    // present, destination) -> request status.
    using CopyRule = BYTE (*)(const records::RecordDesc& record, const BYTE* received,
                              std::size_t length, BYTE* dest);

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
             BYTE wait, DWORD parameter = 0, std::span<const BYTE> args = {},
             CopyRule copy = records::CopyWithVersionRule);
    // A write of the whole record, stamped with its full size and current version. With
    // `deliverAs`, an answer of status 1 carries the record in force, which is handed to the
    // event callback as that event would be.
    BYTE Set(SessionHandle* session, BYTE command, const records::RecordDesc& record,
             const void* source, DWORD parameter = 0, DWORD extraTimeout = 0,
             const EventEntry* deliverAs = nullptr);
    // A command without a record; `args` are its body bytes, if any.
    BYTE Command(SessionHandle* session, BYTE command, DWORD parameter = 0,
                 std::span<const BYTE> args = {});

    template <typename T> static const records::RecordDesc& Desc() { return records::DescOf<T>(); }

    // Runs `command` as its entry in `table` describes it: a read fills `record`, a write sends
    // it; `parameter` serves entries whose parameter the caller names. A command missing from
    // the table answers 3.
    BYTE Run(SessionHandle* session, std::span<const CommandEntry> table, BYTE command,
             const void* record, BYTE wait = 1, DWORD parameter = 0);

    // The struct id under which the event's host-order record goes to the callback; false drops
    // the event. The table's id, or the head's parameter when it is one of the record's ids.
    virtual bool EventStructId(const EventEntry& entry, DWORD parameter, const BYTE* record,
                               DWORD* structId) const;
    // Last touch of a host-order event record before the callback.
    virtual void CompleteEventRecord(const EventEntry& entry, BYTE* record) const;
    // A refused right leaves the status byte as it was instead of 6.
    void KeepStatusOnRefusal() { m_keepStatusOnRefusal = true; }

    // A new request with its head (host order) and room for `bodyLength` body bytes; null when no
    // buffer is free or the body does not fit. Bytes of a head longer than 9 stay zero.
    OpcodeHeader* NewRequest(BYTE command, DWORD parameter, DWORD bodyLength);
    BYTE* Body(OpcodeHeader* header) const;
    // Converts the head between host and wire order (the same operation both ways).
    void SwapHead(BYTE* payload) const;

private:
    // Converts, completes and hands the record at the payload's body offset to the callback,
    // then sets the status byte; false when the record was dropped.
    bool Deliver(SessionHandle* session, OpcodeHeader* header, DWORD payloadBytes,
                 const EventEntry& entry, BYTE receivedStatus);
    const EventEntry* FindEvent(BYTE command) const;

    const DWORD m_headSize;
    const int m_right;
    const std::span<const EventEntry> m_events;
    void* const m_owner;
    const OpcodeEventCallback m_callback;
    bool m_keepStatusOnRefusal = false;
};
