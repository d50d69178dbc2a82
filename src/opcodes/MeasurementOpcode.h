#pragma once
// What every measurement family shares: the payload head (body offset, command, and in the 9-byte
// form a 32-bit parameter), the Get, Set and Command request shapes with the record version rule,
// and the handling of unsolicited records through the family's event table. A family derives from
// CMeasurementOpcode, gives its opcode number, head size, permission right and event table, and
// writes its request methods as one-line calls of Get, Set and Command. Its departures from the
// pattern stay beside the table: a request of another shape goes through Request, an event of
// another shape through DeliverEvent, a struct id picked from a record through EventStructId.

#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/opcodes/records/Record.h"

#include <span>
#include <type_traits>

struct SessionHandle;

// Called on the receive thread with a host-order record that lives only for the call; answers
// non-zero when the record was taken.
using OpcodeEventCallback = int (*)(SessionHandle* session, void* owner, DWORD structId,
                                    void* record);

// Struct ids of the data layer run from 0 to this.
inline constexpr DWORD kMaxStructId = 222;

// In an event or command table of a 9-byte-head family: the head's parameter names the struct id,
// which must be one of the record's own ids.
inline constexpr WORD kIdFromParameter = 0xFFFF;

class CMeasurementOpcode : public CBaseOpcode {
public:
    static constexpr DWORD kShortHead = 5;
    static constexpr DWORD kLongHead = 9; // and longer heads, whose further bytes are arguments
    // EventStructId's answer for an event that must reach nothing.
    static constexpr DWORD kNoStructId = 0xFFFFFFFF;

    // What the status byte of a handled unsolicited message becomes after the callback.
    enum class EventStatus : BYTE { Zero, One, OneWhenTaken, AsReceived };

    struct EventEntry {
        BYTE command;
        const records::RecordDesc* record; // null: the callback gets no record
        WORD structId;                     // kIdFromParameter: the 9-byte head's parameter names it
        EventStatus status;
        const char* trace = nullptr; // traced at level 1 after the callback
    };

    // A family's command table: what each request sends and how it waits, and, for the target's
    // side, the record it concerns and the event command the target pushes that record with.
    enum class Shape : BYTE { Get, Set, Restore, Command };
    enum class WaitRule : BYTE { Flag, Always };
    struct CommandEntry {
        BYTE command;
        Shape shape;
        const records::RecordDesc* record; // Get, Set, Restore: the record; else null
        WORD structId;                     // the record's struct id on the target's side
        BYTE event;                        // event command of the record's push; kNoEvent: none
        DWORD payloadLength;               // head and body, as sent
        WaitRule wait;
        DWORD extraTimeout = 0;
        bool indexed = false; // the body's first byte picks one of several records (port, index)
        DWORD parameter = 0;  // 9-byte head: kCallerParameter, or the value sent (0: unfilled)
    };
    static constexpr DWORD kCallerParameter = 0xFFFFFFFF; // the caller names the parameter
    static constexpr BYTE kNoEvent = 0xFF;

    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

    void* OwnerContext() const { return m_owner; }
    OpcodeEventCallback EventCallback() const { return m_callback; }
    DWORD HeadSize() const { return m_headSize; }
    int Right() const { return m_right; }
    std::span<const EventEntry> EventTable() const { return m_events; }

protected:
    CMeasurementOpcode(DWORD opcodeNumber, DWORD headSize, int right,
                       std::span<const EventEntry> events, void* owner,
                       OpcodeEventCallback callback);

    // A read. With `wait` 1 it waits and applies the version rule into `dest`; otherwise it only
    // sends the request (the record comes back as an unsolicited message) and answers 1 once
    // the request went out. `args` are body bytes some reads carry.
    BYTE Get(SessionHandle* session, BYTE command, const records::RecordDesc& record, void* dest,
             BYTE wait, DWORD parameter = 0, std::span<const BYTE> args = {},
             DWORD extraTimeout = 0);
    // A write of the whole record, stamped with its full size and current version.
    BYTE Set(SessionHandle* session, BYTE command, const records::RecordDesc& record,
             const void* source, DWORD parameter = 0, DWORD extraTimeout = 0);
    // A command without a record; `args` are its body bytes, if any.
    BYTE Command(SessionHandle* session, BYTE command, DWORD parameter = 0,
                 std::span<const BYTE> args = {}, DWORD extraTimeout = 0);

    // The request under every shape. `write(body)` fills the zeroed body of `bodyLength` bytes in
    // wire order. Without waiting (wait other than 1) the request is only sent: 1 when it went
    // out. Waiting: no answer gives the manager's failure, a status other than 1 that status;
    // with status 1, `read(body, bytes)` gets the answer's body (the bytes from its body offset to
    // the end of the message; never called when the offset lies outside) and answers the status.
    template <typename Write, typename Read>
    BYTE Request(SessionHandle* session, BYTE command, DWORD parameter, DWORD bodyLength,
                 Write&& write, BYTE wait, DWORD extraTimeout, Read&& read) {
        return RequestAs(false, session, command, parameter, bodyLength, write, wait, extraTimeout,
                         read);
    }
    // As Request, but `read(payload, bytes)` gets the whole answer payload (head in host order)
    // and judges the body offset itself.
    template <typename Write, typename Read>
    BYTE RequestPayload(SessionHandle* session, BYTE command, DWORD parameter, DWORD bodyLength,
                        Write&& write, BYTE wait, DWORD extraTimeout, Read&& read) {
        return RequestAs(true, session, command, parameter, bodyLength, write, wait, extraTimeout,
                         read);
    }
    template <typename Write, typename Read>
    BYTE RequestAs(bool wholePayload, SessionHandle* session, BYTE command, DWORD parameter,
                   DWORD bodyLength, Write&& write, BYTE wait, DWORD extraTimeout, Read&& read) {
        auto writeThunk = [](void* context, BYTE* body) {
            (*static_cast<std::remove_reference_t<Write>*>(context))(body);
        };
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Read>>) {
            return Exchange(session, command, parameter, bodyLength, writeThunk, &write, wait,
                            extraTimeout, nullptr, nullptr, wholePayload);
        } else {
            auto readThunk = [](void* context, BYTE* body, DWORD bytes) -> BYTE {
                return (*static_cast<std::remove_reference_t<Read>*>(context))(body, bytes);
            };
            return Exchange(session, command, parameter, bodyLength, writeThunk, &write, wait,
                            extraTimeout, readThunk, &read, wholePayload);
        }
    }

    // An unsolicited message found in the event table and granted.
    struct EventContext {
        SessionHandle* session;
        OpcodeHeader* header;
        const EventEntry& entry;
        BYTE* payload;      // host-order head
        DWORD payloadBytes; // bytes that arrived behind the header
        DWORD room;         // bytes the buffer holds behind the header
    };
    // Converts and delivers the event's record; false when it was dropped (nothing delivered).
    // `taken` receives the callback's answer. Families override it for their departures and call
    // it for the rest.
    virtual bool DeliverEvent(const EventContext& event, int& taken);
    // The struct id an event's record goes to (record in host order); kNoStructId drops it.
    virtual DWORD EventStructId(const EventContext& event, const BYTE* record);
    // The standard delivery of `record` found at `bodyOffset` of the payload: it must lie in the
    // payload, its size word must not exceed the bytes that arrived, bytes beyond those are zero.
    bool DeliverRecordAt(const EventContext& event, const records::RecordDesc& record,
                         DWORD bodyOffset, int& taken);
    int Callback(SessionHandle* session, DWORD structId, void* record) const;
    // The status byte of handled events is left as received instead of cleared first.
    void KeepStatusAsReceived() { m_clearStatusFirst = false; }
    // A refused right leaves the status byte as received instead of 6.
    void KeepStatusOnRefusal() { m_markRefusal = false; }

    // Runs `command` as its entry in `table` describes it: a read fills `record`, a write sends
    // it; `parameter` serves entries whose parameter the caller names. A command missing from
    // the table answers 3.
    BYTE Run(SessionHandle* session, std::span<const CommandEntry> table, BYTE command,
             const void* record, BYTE wait = 1, DWORD parameter = 0);

    // A new request with its head (host order) and room for `bodyLength` body bytes; null when no
    // buffer is free or the body does not fit. Head bytes beyond the parameter stay zero.
    OpcodeHeader* NewRequest(BYTE command, DWORD parameter, DWORD bodyLength);
    BYTE* Body(OpcodeHeader* header) const;
    // Converts the head between host and wire order (the same operation both ways).
    void SwapHead(BYTE* payload) const;

    template <typename T> static const records::RecordDesc& Desc() { return records::DescOf<T>(); }

private:
    using WriteThunk = void (*)(void* context, BYTE* body);
    using ReadThunk = BYTE (*)(void* context, BYTE* body, DWORD bytes);
    BYTE Exchange(SessionHandle* session, BYTE command, DWORD parameter, DWORD bodyLength,
                  WriteThunk write, void* writeContext, BYTE wait, DWORD extraTimeout,
                  ReadThunk read, void* readContext, bool wholePayload);
    const EventEntry* FindEvent(BYTE command) const;

    const DWORD m_headSize;
    const int m_right;
    const std::span<const EventEntry> m_events;
    void* const m_owner;
    const OpcodeEventCallback m_callback;
    bool m_clearStatusFirst = true;
    bool m_markRefusal = true;
};
