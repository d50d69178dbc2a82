#include "src/opcodes/CFMSOpcode.h"

#include "src/core/Trace.h"

#include <algorithm>

namespace fms_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CFMSOpcode::kSetDryContact, &DescOf<DRY_CONTACT>(), 141, Status::One},
    {CFMSOpcode::kSetOutputRelay, &DescOf<OUTPUT_RELAY>(), 142, Status::One},
    {CFMSOpcode::kEventEventTypes, &DescOf<EVENT_TYPE>(), 144, Status::One},
    {CFMSOpcode::kEventActiveAlarms, &DescOf<ACTIVE_ALARM>(), 145, Status::One},
};

// The smallest entry a list may hold: its size and version words.
constexpr DWORD kSmallestEntry = 6;

// Converts `count` entries that follow one another from `offset`, each at the previous one's
// size; false when one does not lie wholly within `length` bytes.
bool ConvertEntries(const records::RecordDesc& desc, BYTE* bytes, DWORD offset, DWORD length,
                    DWORD count) {
    for (DWORD i = 0; i < count; ++i) {
        if (offset > length || length - offset < kSmallestEntry) {
            return false;
        }
        const DWORD size = platform::LoadBe32(bytes + offset);
        if (size < kSmallestEntry || size > length - offset) {
            return false;
        }
        records::SwapRecord(desc, bytes + offset, std::min<DWORD>(size, desc.size),
                            records::Direction::ToHost);
        offset += size;
    }
    return true;
}

} // namespace fms_opcode

CFMSOpcode::CFMSOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kRight, fms_opcode::kEvents, owner, callback) {}

BYTE CFMSOpcode::GetFromTargetDryContact(SessionHandle* s, DRY_CONTACT* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGetDryContact, sizeof(DRY_CONTACT));
    payload.Byte(BodyAt() + 6, record->contact);
    return GetRecord(s, payload, 0, records::DescOf<DRY_CONTACT>(), record);
}

BYTE CFMSOpcode::SendToTargetDryContact(SessionHandle* s, const DRY_CONTACT* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetDryContact, sizeof(DRY_CONTACT));
    payload.Record(BodyAt(), records::DescOf<DRY_CONTACT>(), source, true);
    return Exchange(s, payload, 0);
}

BYTE CFMSOpcode::GetFromTargetOutputRelay(SessionHandle* s, OUTPUT_RELAY* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGetOutputRelay, sizeof(OUTPUT_RELAY));
    payload.Byte(BodyAt() + 6, record->relay);
    return GetRecord(s, payload, 0, records::DescOf<OUTPUT_RELAY>(), record);
}

BYTE CFMSOpcode::SendToTargetOutputRelay(SessionHandle* s, const OUTPUT_RELAY* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetOutputRelay, sizeof(OUTPUT_RELAY));
    payload.Record(BodyAt(), records::DescOf<OUTPUT_RELAY>(), source, true);
    return Exchange(s, payload, 0);
}

template <typename Record, typename Count>
BYTE CFMSOpcode::ReadList(SessionHandle* s, BYTE command, const records::RecordDesc& head,
                          ListNode<Record>* first, Count* count, BYTE* byteA, BYTE* byteB) {
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(command, 0), 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || present < head.size) {
        TraceMsg("FMS: list of command %d refused: no head", command);
        return 0;
    }
    records::SwapRecord(head, body, head.size, records::Direction::ToHost);
    const WORD headVersion = sysop::ReadHost16(body + head.versionOffset);
    if (headVersion == 0) {
        return opstatus::kShortAnswer;
    }
    const DWORD headSize = sysop::ReadHost32(body);
    const DWORD entries = head.size == 7 ? DWORD{body[6]} : DWORD{sysop::ReadHost16(body + 6)};
    if (headSize < head.size || headSize > present) {
        TraceMsg("FMS: list of command %d refused: head size %u", command, headSize);
        return 0;
    }
    const records::RecordDesc& desc = records::DescOf<Record>();
    const BYTE rule = BuildList<Record>({&desc, fms_opcode::kSmallestEntry, true}, body + headSize,
                                        present - headSize, entries, first);
    if (rule == 0) {
        TraceMsg("FMS: list of command %d refused: %u entries do not fit %u bytes", command,
                 entries, present - headSize);
        return 0;
    }
    if (count != nullptr) {
        *count = static_cast<Count>(entries);
    }
    if (byteA != nullptr && byteB != nullptr) {
        *byteA = body[8];
        *byteB = body[9];
    }
    return headVersion > 1 ? opstatus::kTargetError : rule;
}

BYTE CFMSOpcode::GetFromTargetEventType(SessionHandle* s, EVENT_TYPE_ENTRY_NODE* first,
                                        BYTE* count) {
    return ReadList<EVENT_TYPE_ENTRY, BYTE>(s, kGetEventTypes, records::DescOf<EVENT_TYPE>(), first,
                                            count, nullptr, nullptr);
}

BYTE CFMSOpcode::TargetFMSCmd5(SessionHandle* s, const EVENT_TYPE_ENTRY* entry) {
    if (entry == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetEventType, sizeof(EVENT_TYPE_ENTRY));
    payload.Record(BodyAt(), records::DescOf<EVENT_TYPE_ENTRY>(), entry, true);
    return Exchange(s, payload, 0);
}

BYTE CFMSOpcode::TargetFMSCmd6(SessionHandle* s, const char* name) {
    EVENT_TYPE_ENTRY entry{};
    if (name != nullptr) {
        std::memcpy(entry.name, name, std::min(std::strlen(name), sizeof entry.name - 1));
    }
    SystemPayload payload = Request(kEventTypeByName, sizeof entry);
    payload.Record(BodyAt(), records::DescOf<EVENT_TYPE_ENTRY>(), &entry, true);
    return Exchange(s, payload, 0);
}

BYTE CFMSOpcode::GetFromTargetEventTypeList(SessionHandle* s, EVENT_TYPE_LIST_ENTRY_NODE* first,
                                            BYTE* count) {
    return ReadList<EVENT_TYPE_LIST_ENTRY, BYTE>(
        s, kGetEventTypeList, records::DescOf<EVENT_TYPE>(), first, count, nullptr, nullptr);
}

BYTE CFMSOpcode::GetFromTargetActiveAlarm(SessionHandle* s, ACTIVE_ALARM_ENTRY_NODE* first,
                                          BYTE* byteA, BYTE* byteB, WORD* count) {
    BYTE a = 0;
    BYTE b = 0;
    const BYTE status = ReadList<ACTIVE_ALARM_ENTRY, WORD>(
        s, kGetActiveAlarms, records::DescOf<ACTIVE_ALARM>(), first, count, &a, &b);
    if (status == 1 || status == 8 || status == 9) {
        if (byteA != nullptr) {
            *byteA = a;
        }
        if (byteB != nullptr) {
            *byteB = b;
        }
    }
    return status;
}

BYTE CFMSOpcode::TargetFMSCmd10(SessionHandle* s) {
    SystemPayload payload = Request(kCommand10, sizeof(RECORD_HEAD));
    payload.Record(BodyAt(), records::DescOf<RECORD_HEAD>(), nullptr, true);
    return Exchange(s, payload, 0);
}

bool CFMSOpcode::ConvertEvent(const EventEntry& entry, BYTE* body, DWORD present) {
    const records::RecordDesc& head = *entry.record;
    if (entry.command != kEventEventTypes && entry.command != kEventActiveAlarms) {
        return CSystemOpcode::ConvertEvent(entry, body, present);
    }
    if (present < head.size) {
        return false;
    }
    records::SwapRecord(head, body, head.size, records::Direction::ToHost);
    const bool eventTypes = entry.command == kEventEventTypes;
    const DWORD count = eventTypes ? DWORD{body[6]} : DWORD{sysop::ReadHost16(body + 6)};
    const DWORD firstAt = eventTypes ? sysop::ReadHost32(body) : kFirstAlarmAt;
    const records::RecordDesc& desc =
        eventTypes ? records::DescOf<EVENT_TYPE_ENTRY>() : records::DescOf<ACTIVE_ALARM_ENTRY>();
    if (firstAt < head.size || !fms_opcode::ConvertEntries(desc, body, firstAt, present, count)) {
        TraceMsg("FMS: event %u with %u entries beyond its %u bytes dropped", entry.command, count,
                 present);
        return false;
    }
    return true;
}
