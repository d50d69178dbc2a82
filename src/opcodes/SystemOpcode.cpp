#include "src/opcodes/SystemOpcode.h"

#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"

#include <algorithm>

namespace system_opcode {

constexpr int kAccessKind = 2;

} // namespace system_opcode

void SystemPayload::Record(std::size_t at, const records::RecordDesc& desc, const void* source,
                           bool stamp, std::size_t length) {
    const std::size_t n = length != 0 ? length : desc.size;
    BYTE* dest = &m_bytes.at(at + desc.size - 1) - (desc.size - 1);
    if (source != nullptr) {
        std::memcpy(dest, source, std::min<std::size_t>(n, desc.size));
    }
    if (stamp) {
        records::StampRecord(desc, dest);
    }
    records::SwapRecord(desc, dest, desc.size, records::Direction::ToWire);
}

SystemAnswer::~SystemAnswer() {
    if (m_header != nullptr) {
        ReleaseMessageBuffer(m_header);
    }
}

void SystemAnswer::Take(OpcodeHeader* header, DWORD messageLength) {
    if (m_header != nullptr) {
        ReleaseMessageBuffer(m_header);
    }
    m_header = header;
    m_payload = header != nullptr ? OpcodePayload(header) : nullptr;
    m_payloadBytes =
        header != nullptr && messageLength > header->length ? messageLength - header->length : 0;
}

BYTE* SystemAnswer::Body(DWORD headSize, DWORD& present) const {
    present = 0;
    if (m_payload == nullptr || m_payloadBytes < 4 || m_payloadBytes < headSize) {
        return nullptr;
    }
    const DWORD bodyOffset = platform::LoadBe32(m_payload);
    if (bodyOffset < headSize || bodyOffset > m_payloadBytes) {
        return nullptr;
    }
    present = m_payloadBytes - bodyOffset;
    return m_payload + bodyOffset;
}

BYTE BuildNodeList(const ListShape& shape, BYTE* bytes, std::size_t length, DWORD count,
                   void* firstRecord, const std::function<void*()>& appendNode) {
    const records::RecordDesc& desc = *shape.record;
    const std::size_t sizeAt = desc.form.sizeOffset;
    if (count == 0) {
        return opstatus::kSuccess;
    }
    if (bytes == nullptr || firstRecord == nullptr) {
        return 0;
    }
    auto sizeOf = [&](std::size_t offset) {
        const BYTE* p = bytes + offset + sizeAt;
        return shape.swap ? platform::LoadBe32(p) : sysop::ReadHost32(p);
    };
    // Every record must lie wholly within the bytes before anything is written.
    std::size_t offset = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (offset > length || length - offset < sizeAt + 4) {
            return 0;
        }
        const DWORD size = sizeOf(offset);
        if (size < shape.minimumSize || size > length - offset) {
            return 0;
        }
        offset += size;
    }
    BYTE status = 0;
    offset = 0;
    for (DWORD i = 0; i < count; ++i) {
        BYTE* record = bytes + offset;
        const DWORD size = sizeOf(offset);
        const std::size_t within = std::min<std::size_t>(size, desc.size);
        if (shape.swap) {
            records::SwapRecord(desc, record, within, records::Direction::ToHost);
        }
        if (i == 0) {
            if (desc.olderSize != 0 && size == desc.olderSize) {
                status = 9;
            } else if (desc.versionOffset == records::kNoVersion ||
                       std::size_t{desc.versionOffset} + 2 > within) {
                status = 9;
            } else {
                const WORD version = sysop::ReadHost16(record + desc.versionOffset);
                status = version == desc.version ? 1 : version > desc.version ? 8 : 9;
            }
        }
        void* dest = i == 0 ? firstRecord : appendNode();
        const std::size_t copy = std::min<std::size_t>(
            status == 9 ? size : desc.size, std::min<std::size_t>(desc.size, length - offset));
        std::memcpy(dest, record, copy);
        offset += size;
    }
    return status;
}

DWORD CSystemOpcode::HeadSize(Head head) {
    switch (head) {
    case Head::CommandByte:
        return 5;
    case Head::CommandAndKind:
    case Head::Command16:
        return 6;
    case Head::Digitizer:
        return 7;
    case Head::CommandLong:
        return 8;
    case Head::Statistics:
        return 11;
    case Head::CommandWord:
    case Head::None:
        return 0;
    }
    return 0;
}

CSystemOpcode::CSystemOpcode(DWORD opcodeNumber, Head head, int right,
                             std::span<const EventEntry> events, void* owner,
                             OpcodeEventCallback callback)
    : CBaseOpcode(opcodeNumber), m_head(head), m_right(right), m_events(events), m_owner(owner),
      m_callback(callback) {}

SystemPayload CSystemOpcode::Request(DWORD command, std::size_t bodyLength, BYTE kind, BYTE index,
                                     DWORD parameter) const {
    const DWORD headSize = HeadSize(m_head);
    SystemPayload payload(headSize + bodyLength);
    if (headSize == 0) {
        return payload;
    }
    payload.U32(0, headSize);
    switch (m_head) {
    case Head::CommandByte:
    case Head::Digitizer:
        payload.Byte(4, static_cast<BYTE>(command));
        if (m_head == Head::Digitizer) {
            payload.Byte(5, kind);
        }
        break;
    case Head::CommandAndKind:
        payload.Byte(4, static_cast<BYTE>(command));
        payload.Byte(5, kind);
        break;
    case Head::Command16:
        payload.U16(4, static_cast<WORD>(command));
        break;
    case Head::CommandLong:
        payload.U32(4, command);
        break;
    case Head::Statistics:
        payload.Byte(4, static_cast<BYTE>(command));
        payload.Byte(5, kind);
        payload.Byte(6, index);
        payload.U32(7, parameter);
        break;
    case Head::CommandWord:
    case Head::None:
        break;
    }
    return payload;
}

BYTE CSystemOpcode::Exchange(SessionHandle* session, const SystemPayload& payload,
                             DWORD extraTimeoutMs, SystemAnswer* answer, bool anyStatus) {
    if (payload.Size() > PayloadRoom()) {
        return opstatus::kNoResponse;
    }
    OpcodeHeader* request = NewMessage();
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    std::memcpy(OpcodePayload(request), payload.Data(), payload.Size());
    DWORD replyLength = 0;
    BYTE failure = opstatus::kNoResponse;
    OpcodeHeader* reply = COpcodeManager::Instance().SendAndWaitForResponse(
        session, request, payload.Size(), extraTimeoutMs, &replyLength, &failure);
    if (reply == nullptr) {
        return failure;
    }
    const BYTE status = reply->status;
    if (answer != nullptr && (status == opstatus::kSuccess || anyStatus)) {
        answer->Take(reply, replyLength);
    } else {
        ReleaseMessageBuffer(reply);
    }
    return status;
}

BYTE CSystemOpcode::Post(SessionHandle* session, const SystemPayload& payload) {
    if (payload.Size() > PayloadRoom()) {
        return opstatus::kNoResponse;
    }
    OpcodeHeader* request = NewMessage();
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    std::memcpy(OpcodePayload(request), payload.Data(), payload.Size());
    return COpcodeManager::Instance().Send(session, request, payload.Size(), false) == 1
               ? opstatus::kSuccess
               : opstatus::kNoResponse;
}

BYTE CSystemOpcode::ReadRecord(const SystemAnswer& answer, const records::RecordDesc& record,
                               void* dest) {
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || dest == nullptr) {
        TraceMsg("Opcode %u: an answer without a valid %s refused", OpcodeNumber(), record.name);
        return 0;
    }
    const std::size_t within = std::min<std::size_t>(present, record.size);
    records::SwapRecord(record, body, within, records::Direction::ToHost);
    return records::CopyWithVersionRule(record, body, within, static_cast<BYTE*>(dest));
}

BYTE CSystemOpcode::GetRecord(SessionHandle* session, const SystemPayload& payload,
                              DWORD extraTimeoutMs, const records::RecordDesc& record, void* dest) {
    SystemAnswer answer;
    const BYTE status = Exchange(session, payload, extraTimeoutMs, &answer, false);
    if (status != opstatus::kSuccess) {
        return status;
    }
    return ReadRecord(answer, record, dest);
}

BYTE CSystemOpcode::GetOrPost(SessionHandle* session, const SystemPayload& payload, BYTE wait,
                              const records::RecordDesc& record, void* dest) {
    if (wait != 1) {
        return Post(session, payload);
    }
    return GetRecord(session, payload, 0, record, dest);
}

DWORD CSystemOpcode::EventCommand(const BYTE* payload) const {
    switch (m_head) {
    case Head::CommandAndKind:
        return payload[5];
    case Head::Command16:
        return platform::LoadBe16(payload + 4);
    case Head::CommandLong:
    case Head::CommandWord:
        return platform::LoadBe32(payload + 4);
    case Head::CommandByte:
    case Head::Digitizer:
    case Head::Statistics:
    case Head::None:
        break;
    }
    return payload[4];
}

void CSystemOpcode::OnUnknownEvent(SessionHandle*, OpcodeHeader* header) {
    header->status = opstatus::kUnknownCommand;
}

bool CSystemOpcode::ConvertEvent(const EventEntry& entry, BYTE* body, DWORD) {
    records::SwapRecord(*entry.record, body, entry.record->size, records::Direction::ToHost);
    return true;
}

const CSystemOpcode::EventEntry* CSystemOpcode::FindEvent(DWORD command) const {
    for (const EventEntry& entry : m_events) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

int CSystemOpcode::HandleEvent(SessionHandle* session, OpcodeHeader* header,
                               const CPermission* permission, DWORD length) {
    if (header == nullptr) {
        return 1;
    }
    const DWORD payloadBytes = length > header->length ? length - header->length : 0;
    const DWORD headSize = m_head == Head::CommandWord ? 8 : std::max<DWORD>(HeadSize(m_head), 5);
    BYTE* payload = OpcodePayload(header);
    if (m_events.empty() || payloadBytes < headSize) {
        if (!m_events.empty()) {
            header->status = opstatus::kUnknownCommand;
        }
        ReleaseMessageBuffer(header);
        return 1;
    }
    const EventEntry* entry = FindEvent(EventCommand(payload));
    if (entry == nullptr) {
        OnUnknownEvent(session, header);
        ReleaseMessageBuffer(header);
        return 1;
    }
    if (m_right != kNoRight &&
        !CPermission::IsGranted(permission, m_right, system_opcode::kAccessKind)) {
        header->status = opstatus::kPermissionDenied;
        ReleaseMessageBuffer(header);
        return 1;
    }
    const DWORD bodyOffset = m_head == Head::CommandWord ? 0 : platform::LoadBe32(payload);
    const records::RecordDesc& record = *entry->record;
    // The record must lie within the message buffer; bytes that did not arrive read as zero.
    const DWORD room = PayloadRoom() + kOpcodeHeaderLength - header->length;
    if ((m_head != Head::CommandWord && bodyOffset < HeadSize(m_head)) ||
        bodyOffset > payloadBytes || bodyOffset + record.size > room) {
        TraceMsg("Opcode %u: event %u dropped (body at %u of %u bytes)", OpcodeNumber(),
                 entry->command, bodyOffset, payloadBytes);
        header->status = opstatus::kUnknownCommand;
        ReleaseMessageBuffer(header);
        return 1;
    }
    BYTE* body = payload + bodyOffset;
    const DWORD present = payloadBytes - bodyOffset;
    if (present < record.size) {
        std::memset(body + present, 0, record.size - present);
    }
    if (!ConvertEvent(*entry, body, present)) {
        ReleaseMessageBuffer(header);
        return 1;
    }
    const bool hasCallback = m_callback != nullptr;
    const int taken = hasCallback ? m_callback(session, m_owner, entry->structId, body) : 0;
    switch (entry->status) {
    case EventStatus::One:
        header->status = opstatus::kSuccess;
        break;
    case EventStatus::FromCallback:
        if (taken != 0) {
            header->status = opstatus::kSuccess;
        }
        break;
    case EventStatus::LeftZero:
        break;
    case EventStatus::FourWithoutCallback:
        if (!hasCallback) {
            header->status = opstatus::kNotRegistered;
        } else if (taken != 0) {
            header->status = opstatus::kSuccess;
        }
        break;
    }
    ReleaseMessageBuffer(header);
    return 1;
}
