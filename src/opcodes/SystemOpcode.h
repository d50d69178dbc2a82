#pragma once
// What the system families share: their six payload heads (and the command-word form), the
// request procedure with its extra time-out, the version rule of a read answer, the node lists
// that some answers build, and table-driven handling of unsolicited messages with hooks for the
// families whose messages are not one plain record.

#include "platform/base/ByteOrder.h"
#include "platform/base/Types.h"
#include "src/link/CBaseOpcode.h"
#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Record.h"

#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace sysop {

inline DWORD ReadHost32(const BYTE* p) {
    DWORD v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline WORD ReadHost16(const BYTE* p) {
    WORD v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace sysop

// One node of a list that a system family builds: a record and an owning link to the next node.
// The first node is the caller's; the family allocates the others, and the list release functions
// (or the first node's destruction) free them, one after another rather than recursively.
template <typename Record> struct ListNode {
    Record record{};
    std::unique_ptr<ListNode> next;

    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() { Release(); }
    // Frees every node behind this one and clears the link.
    void Release() {
        std::unique_ptr<ListNode> rest = std::move(next);
        while (rest) {
            rest = std::move(rest->next);
        }
    }
};

// A request payload in wire order; every byte a request does not set is zero.
class SystemPayload {
public:
    explicit SystemPayload(std::size_t length) : m_bytes(length, 0) {}
    BYTE* Data() { return m_bytes.data(); }
    const BYTE* Data() const { return m_bytes.data(); }
    DWORD Size() const { return static_cast<DWORD>(m_bytes.size()); }
    void Byte(std::size_t at, BYTE v) { m_bytes.at(at) = v; }
    void U16(std::size_t at, WORD v) { platform::StoreBe16(&m_bytes.at(at + 1) - 1, v); }
    void U32(std::size_t at, DWORD v) { platform::StoreBe32(&m_bytes.at(at + 3) - 3, v); }
    // Copies `length` bytes of a host-order record to `at` (the caller's bytes, or nothing when
    // `source` is null), stamps its full size and current version when asked, and turns it to
    // wire order.
    void Record(std::size_t at, const records::RecordDesc& desc, const void* source, bool stamp,
                std::size_t length = 0);

private:
    std::vector<BYTE> m_bytes;
};

// The answer to a waited request; gives its pool buffer back when it goes.
class SystemAnswer {
public:
    SystemAnswer() = default;
    SystemAnswer(const SystemAnswer&) = delete;
    SystemAnswer& operator=(const SystemAnswer&) = delete;
    ~SystemAnswer();
    void Take(OpcodeHeader* header, DWORD messageLength);

    BYTE* Payload() const { return m_payload; }
    DWORD PayloadBytes() const { return m_payloadBytes; }
    // The body that the payload's body offset names, when the offset is at least `headSize` and
    // within the bytes received; `present` receives the bytes from there to the end.
    BYTE* Body(DWORD headSize, DWORD& present) const;

private:
    OpcodeHeader* m_header = nullptr;
    BYTE* m_payload = nullptr;
    DWORD m_payloadBytes = 0;
};

// Where the version rule of a list's records comes from, and how its nodes are filled.
struct ListShape {
    const records::RecordDesc* record;
    DWORD minimumSize; // a smaller size field refuses the whole answer
    bool swap;         // the entries are in wire order and are converted in place
};

// Builds a node list from `count` records that lie back to back in `bytes` (`length` of them),
// each at the previous one's size field. Every record must lie wholly within the bytes and have a
// size field of at least the shape's minimum, or nothing is written and 0 is answered. Otherwise
// the first record's version rule decides for all (status 9 copies each record as far as its size
// field says, any other its full size, never beyond a node's record or the bytes); the first
// record goes into `first`, each further one into a new node; the status of the rule is answered.
BYTE BuildNodeList(const ListShape& shape, BYTE* bytes, std::size_t length, DWORD count,
                   void* firstRecord, const std::function<void*()>& appendNode);

template <typename Record>
BYTE BuildList(const ListShape& shape, BYTE* bytes, std::size_t length, DWORD count,
               ListNode<Record>* first) {
    if (first == nullptr) {
        return 0;
    }
    ListNode<Record>* last = first;
    bool started = false;
    const BYTE status = BuildNodeList(shape, bytes, length, count, &first->record, [&]() -> void* {
        if (!started) {
            started = true;
            first->next.reset();
        }
        last->next = std::make_unique<ListNode<Record>>();
        last = last->next.get();
        return &last->record;
    });
    if (status != 0 && count > 0 && !started) {
        first->next.reset();
    }
    return status;
}

class CSystemOpcode : public CBaseOpcode {
public:
    enum class Head : BYTE {
        CommandByte,    // byte command; body at 5
        CommandAndKind, // byte command, byte kind; body at 6
        Command16,      // u16 command; body at 6
        Digitizer,      // byte command, byte parameter, byte answer flag; body at 7
        CommandLong,    // u32 command; body at 8
        Statistics,     // byte command, byte kind, byte index, u32 parameter; body at 11
        CommandWord,    // no body offset: u32 length, u32 command, fixed u32 fields
        None,           // a head of the family's own
    };
    static DWORD HeadSize(Head head);

    // What the status byte of a handled unsolicited message becomes.
    enum class EventStatus : BYTE {
        One,                 // 1 after the callback
        FromCallback,        // 1 when the callback answers non-zero, unchanged otherwise
        LeftZero,            // as received
        FourWithoutCallback, // from the callback; 4 when there is none
    };
    struct EventEntry {
        DWORD command; // or the information kind
        const records::RecordDesc* record;
        WORD structId;
        EventStatus status;
    };
    // A family without a permission test.
    static constexpr int kNoRight = -1;

    int HandleEvent(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                    DWORD length) override;

    void* OwnerContext() const { return m_owner; }
    OpcodeEventCallback EventCallback() const { return m_callback; }
    Head HeadKind() const { return m_head; }

protected:
    CSystemOpcode(DWORD opcodeNumber, Head head, int right, std::span<const EventEntry> events,
                  void* owner, OpcodeEventCallback callback);

    // A payload of `bodyLength` body bytes behind this family's head, carrying `command` (and for
    // the command-and-kind head the kind; for the statistics head kind, index and parameter).
    SystemPayload Request(DWORD command, std::size_t bodyLength, BYTE kind = 0, BYTE index = 0,
                          DWORD parameter = 0) const;
    DWORD BodyAt() const { return HeadSize(m_head); }

    // Sends and waits; answers 2 without an answer (or when nothing could be sent), else the
    // answer's status. `answer`, when given, keeps a status-1 answer (any answer with
    // `anyStatus`) for reading.
    BYTE Exchange(SessionHandle* session, const SystemPayload& payload, DWORD extraTimeoutMs,
                  SystemAnswer* answer = nullptr, bool anyStatus = false);
    // Sends without waiting: 1 once the message was handed to the link, else its failure.
    BYTE Post(SessionHandle* session, const SystemPayload& payload);
    // A read: Exchange, then the version rule of `record` into `dest`.
    BYTE GetRecord(SessionHandle* session, const SystemPayload& payload, DWORD extraTimeoutMs,
                   const records::RecordDesc& record, void* dest);
    // A read that waits only with `wait` 1; otherwise it is posted and answers 1.
    BYTE GetOrPost(SessionHandle* session, const SystemPayload& payload, BYTE wait,
                   const records::RecordDesc& record, void* dest);
    // The record of a status-1 answer by the version rule; 0 when the body offset is invalid.
    BYTE ReadRecord(const SystemAnswer& answer, const records::RecordDesc& record, void* dest);

    // Hooks of HandleEvent.
    // The command (or kind) of an unsolicited payload; its head has been checked to be present.
    virtual DWORD EventCommand(const BYTE* payload) const;
    // A command the family does not handle: by default status 3, nothing sent.
    virtual void OnUnknownEvent(SessionHandle* session, OpcodeHeader* header);
    // Turns the record of a handled event to host order in place; false drops the message
    // without callback. `present` bytes arrived from `body` on. By default the entry's record.
    virtual bool ConvertEvent(const EventEntry& entry, BYTE* body, DWORD present);

private:
    const EventEntry* FindEvent(DWORD command) const;

    const Head m_head;
    const int m_right;
    const std::span<const EventEntry> m_events;
    void* const m_owner;
    const OpcodeEventCallback m_callback;
};
