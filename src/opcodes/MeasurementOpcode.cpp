#include "src/opcodes/MeasurementOpcode.h"

#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kAccessKind = 2;

DWORD Load32(const BYTE* p) {
    DWORD value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

void Store32(BYTE* p, DWORD value) {
    std::memcpy(p, &value, sizeof value);
}

void Reverse32(BYTE* p) {
    std::reverse(p, p + 4);
}

} // namespace

CMeasurementOpcode::CMeasurementOpcode(DWORD opcodeNumber, DWORD headSize, int right,
                                       std::span<const EventEntry> events, void* owner,
                                       OpcodeEventCallback callback)
    : CBaseOpcode(opcodeNumber), m_headSize(headSize), m_right(right), m_events(events),
      m_owner(owner), m_callback(callback) {}

BYTE* CMeasurementOpcode::Body(OpcodeHeader* header) const {
    return OpcodePayload(header) + m_headSize;
}

void CMeasurementOpcode::SwapHead(BYTE* payload) const {
    Reverse32(payload);
    if (m_headSize >= kLongHead) {
        Reverse32(payload + 5);
    }
}

OpcodeHeader* CMeasurementOpcode::NewRequest(BYTE command, DWORD parameter, DWORD bodyLength) {
    if (m_headSize + bodyLength > PayloadRoom()) {
        return nullptr;
    }
    OpcodeHeader* header = NewMessage();
    if (header == nullptr) {
        return nullptr;
    }
    BYTE* payload = OpcodePayload(header);
    Store32(payload, m_headSize);
    payload[4] = command;
    if (m_headSize >= kLongHead) {
        Store32(payload + 5, parameter);
    }
    return header;
}

BYTE CMeasurementOpcode::Get(SessionHandle* session, BYTE command,
                             const records::RecordDesc& record, void* dest, BYTE wait,
                             DWORD parameter, std::span<const BYTE> args, CopyRule copy) {
    OpcodeHeader* request = NewRequest(command, parameter, static_cast<DWORD>(args.size()));
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    if (!args.empty()) {
        std::memcpy(Body(request), args.data(), args.size());
    }
    SwapHead(OpcodePayload(request));
    const DWORD payloadLength = m_headSize + static_cast<DWORD>(args.size());
    COpcodeManager& manager = COpcodeManager::Instance();
    if (wait != 1) {
        // The answer comes back as an unsolicited message; only a request that left counts.
        return manager.Send(session, request, payloadLength, false) == 1 ? opstatus::kSuccess
                                                                         : opstatus::kNoResponse;
    }
    DWORD replyLength = 0;
    BYTE failure = opstatus::kNoResponse;
    OpcodeHeader* reply =
        manager.SendAndWaitForResponse(session, request, payloadLength, 0, &replyLength, &failure);
    if (reply == nullptr) {
        return failure;
    }
    if (reply->status != opstatus::kSuccess) {
        const BYTE status = reply->status;
        ReleaseMessageBuffer(reply);
        return status;
    }
    // Everything read behind the header is checked against the bytes that arrived.
    const DWORD payloadBytes = replyLength > reply->length ? replyLength - reply->length : 0;
    BYTE status = opstatus::kNoResponse;
    if (payloadBytes >= m_headSize) {
        BYTE* payload = OpcodePayload(reply);
        SwapHead(payload);
        const DWORD bodyOffset = Load32(payload);
        if (bodyOffset >= m_headSize && bodyOffset <= payloadBytes && dest != nullptr) {
            BYTE* received = payload + bodyOffset;
            const std::size_t present =
                std::min<std::size_t>(payloadBytes - bodyOffset, record.size);
            records::SwapRecord(record, received, present, records::Direction::ToHost);
            status = copy(record, received, present, static_cast<BYTE*>(dest));
        }
    }
    if (status == opstatus::kNoResponse) {
        TraceMsg("Opcode %u: the answer of command %d holds no %s", OpcodeNumber(), command,
                 record.name);
    }
    ReleaseMessageBuffer(reply);
    return status;
}

BYTE CMeasurementOpcode::Set(SessionHandle* session, BYTE command,
                             const records::RecordDesc& record, const void* source, DWORD parameter,
                             DWORD extraTimeout, const EventEntry* deliverAs) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    OpcodeHeader* request = NewRequest(command, parameter, record.size);
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    BYTE* body = Body(request);
    std::memcpy(body, source, record.size);
    records::StampRecord(record, body);
    records::SwapRecord(record, body, record.size, records::Direction::ToWire);
    SwapHead(OpcodePayload(request));
    BYTE failure = opstatus::kNoResponse;
    DWORD replyLength = 0;
    OpcodeHeader* reply = COpcodeManager::Instance().SendAndWaitForResponse(
        session, request, m_headSize + record.size, extraTimeout, &replyLength, &failure);
    if (reply == nullptr) {
        return failure;
    }
    const BYTE status = reply->status;
    if (deliverAs != nullptr && status == opstatus::kSuccess) {
        const DWORD payloadBytes = replyLength > reply->length ? replyLength - reply->length : 0;
        if (payloadBytes >= m_headSize) {
            SwapHead(OpcodePayload(reply));
            Deliver(session, reply, payloadBytes, *deliverAs, status);
        }
    }
    ReleaseMessageBuffer(reply);
    return status;
}

BYTE CMeasurementOpcode::Command(SessionHandle* session, BYTE command, DWORD parameter,
                                 std::span<const BYTE> args) {
    OpcodeHeader* request = NewRequest(command, parameter, static_cast<DWORD>(args.size()));
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    if (!args.empty()) {
        std::memcpy(Body(request), args.data(), args.size());
    }
    SwapHead(OpcodePayload(request));
    BYTE failure = opstatus::kNoResponse;
    OpcodeHeader* reply = COpcodeManager::Instance().SendAndWaitForResponse(
        session, request, m_headSize + static_cast<DWORD>(args.size()), 0, nullptr, &failure);
    if (reply == nullptr) {
        return failure;
    }
    const BYTE status = reply->status;
    ReleaseMessageBuffer(reply);
    return status;
}

const CMeasurementOpcode::EventEntry* CMeasurementOpcode::FindEvent(BYTE command) const {
    for (const EventEntry& entry : m_events) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

int CMeasurementOpcode::HandleEvent(SessionHandle* session, OpcodeHeader* header,
                                    const CPermission* permission, DWORD length) {
    if (header == nullptr) {
        return 1;
    }
    const BYTE receivedStatus = header->status;
    const DWORD payloadBytes = length > header->length ? length - header->length : 0;
    if (payloadBytes < m_headSize) {
        header->status = opstatus::kUnknownCommand;
        ReleaseMessageBuffer(header);
        return 1;
    }
    BYTE* payload = OpcodePayload(header);
    SwapHead(payload);
    const BYTE command = payload[4];
    header->status = 0;
    const EventEntry* entry = FindEvent(command);
    if (entry == nullptr) {
        header->status = opstatus::kUnknownCommand;
        ReleaseMessageBuffer(header);
        return 1;
    }
    if (!CPermission::IsGranted(permission, m_right, kAccessKind)) {
        header->status = m_keepStatusOnRefusal ? receivedStatus : opstatus::kPermissionDenied;
        ReleaseMessageBuffer(header);
        return 1;
    }
    Deliver(session, header, payloadBytes, *entry, receivedStatus);
    ReleaseMessageBuffer(header);
    return 1;
}

bool CMeasurementOpcode::Deliver(SessionHandle* session, OpcodeHeader* header, DWORD payloadBytes,
                                 const EventEntry& entry, BYTE receivedStatus) {
    BYTE* payload = OpcodePayload(header);
    const DWORD bodyOffset = Load32(payload);
    const DWORD parameter = m_headSize >= kLongHead ? Load32(payload + 5) : 0;
    const records::RecordDesc& record = *entry.record;
    const BYTE keep = entry.status == EventStatus::AsReceived ? receivedStatus : BYTE{0};
    // The record must lie within the message buffer; bytes that did not arrive read as zero.
    const DWORD room = PayloadRoom() + kOpcodeHeaderLength - header->length;
    if (bodyOffset < m_headSize || bodyOffset > payloadBytes || bodyOffset + record.size > room) {
        TraceMsg("Opcode %u: event %d dropped (body at %u of %u bytes)", OpcodeNumber(),
                 entry.command, bodyOffset, payloadBytes);
        header->status =
            entry.status == EventStatus::AsReceived ? receivedStatus : opstatus::kUnknownCommand;
        return false;
    }
    BYTE* body = payload + bodyOffset;
    const DWORD present = payloadBytes - bodyOffset;
    if (present < record.size) {
        std::memset(body + present, 0, record.size - present);
    }
    records::SwapRecord(record, body, record.size, records::Direction::ToHost);
    DWORD structId = 0;
    if (!EventStructId(entry, parameter, body, &structId) || structId > kMaxStructId) {
        TraceMsg("Opcode %u: event %d dropped (no struct id of %s, parameter %u)", OpcodeNumber(),
                 entry.command, record.name, parameter);
        header->status = keep;
        return false;
    }
    CompleteEventRecord(entry, body);
    const int taken = m_callback != nullptr ? m_callback(session, m_owner, structId, body) : 0;
    switch (entry.status) {
    case EventStatus::Zero:
        header->status = 0;
        break;
    case EventStatus::One:
        header->status = 1;
        break;
    case EventStatus::OneWhenTaken:
        header->status = taken != 0 ? 1 : 0;
        break;
    case EventStatus::AsReceived:
        header->status = receivedStatus;
        break;
    }
    return true;
}

bool CMeasurementOpcode::EventStructId(const EventEntry& entry, DWORD parameter, const BYTE*,
                                       DWORD* structId) const {
    if (entry.structId != kIdFromParameter) {
        *structId = entry.structId;
        return true;
    }
    for (WORD id : entry.record->structIds) {
        if (id == parameter) {
            *structId = parameter;
            return true;
        }
    }
    return false;
}

void CMeasurementOpcode::CompleteEventRecord(const EventEntry&, BYTE*) const {}

BYTE CMeasurementOpcode::Run(SessionHandle* session, std::span<const CommandEntry> table,
                             BYTE command, const void* record, BYTE wait, DWORD parameter) {
    for (const CommandEntry& entry : table) {
        if (entry.command != command) {
            continue;
        }
        const DWORD head = entry.parameter == kCallerParameter ? parameter : entry.parameter;
        switch (entry.shape) {
        case Shape::Get:
            // The caller's record of a read is its destination.
            return Get(session, command, *entry.record, const_cast<void*>(record), wait, head);
        case Shape::Set:
            return Set(session, command, *entry.record, record, head, entry.extraTimeout);
        case Shape::Command:
            return Command(session, command, head);
        }
    }
    return opstatus::kUnknownCommand;
}
