#include "src/opcodes/MeasurementOpcode.h"

#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"

#include <algorithm>
#include <cstring>

namespace measurement_opcode {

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

} // namespace measurement_opcode

CMeasurementOpcode::CMeasurementOpcode(DWORD opcodeNumber, DWORD headSize, int right,
                                       std::span<const EventEntry> events, void* owner,
                                       OpcodeEventCallback callback)
    : CBaseOpcode(opcodeNumber), m_headSize(headSize), m_right(right), m_events(events),
      m_owner(owner), m_callback(callback) {}

BYTE* CMeasurementOpcode::Body(OpcodeHeader* header) const {
    return OpcodePayload(header) + m_headSize;
}

void CMeasurementOpcode::SwapHead(BYTE* payload) const {
    measurement_opcode::Reverse32(payload);
    if (m_headSize == kLongHead) {
        measurement_opcode::Reverse32(payload + 5);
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
    measurement_opcode::Store32(payload, m_headSize);
    payload[4] = command;
    if (m_headSize == kLongHead) {
        measurement_opcode::Store32(payload + 5, parameter);
    }
    return header;
}

BYTE CMeasurementOpcode::Get(SessionHandle* session, BYTE command,
                             const records::RecordDesc& record, void* dest, BYTE wait,
                             DWORD parameter, std::span<const BYTE> args) {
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
        const DWORD bodyOffset = measurement_opcode::Load32(payload);
        if (bodyOffset >= m_headSize && bodyOffset <= payloadBytes && dest != nullptr) {
            BYTE* received = payload + bodyOffset;
            const std::size_t present =
                std::min<std::size_t>(payloadBytes - bodyOffset, record.size);
            records::SwapRecord(record, received, present, records::Direction::ToHost);
            status =
                records::CopyWithVersionRule(record, received, present, static_cast<BYTE*>(dest));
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
                             const records::RecordDesc& record, const void* source,
                             DWORD parameter) {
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
    OpcodeHeader* reply = COpcodeManager::Instance().SendAndWaitForResponse(
        session, request, m_headSize + record.size, 0, nullptr, &failure);
    if (reply == nullptr) {
        return failure;
    }
    const BYTE status = reply->status;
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
    if (!CPermission::IsGranted(permission, m_right, measurement_opcode::kAccessKind)) {
        header->status = opstatus::kPermissionDenied;
        ReleaseMessageBuffer(header);
        return 1;
    }
    DWORD structId = entry->structId;
    if (m_headSize == kLongHead) {
        structId = measurement_opcode::Load32(payload + 5);
    }
    const DWORD bodyOffset = measurement_opcode::Load32(payload);
    const records::RecordDesc& record = *entry->record;
    // The record must lie within the message buffer; bytes that did not arrive read as zero.
    const DWORD room = PayloadRoom() + kOpcodeHeaderLength - header->length;
    if (structId > kMaxStructId || bodyOffset < m_headSize || bodyOffset > payloadBytes ||
        bodyOffset + record.size > room) {
        TraceMsg("Opcode %u: event %d dropped (struct id %u, body at %u of %u bytes)",
                 OpcodeNumber(), command, structId, bodyOffset, payloadBytes);
        header->status = opstatus::kUnknownCommand;
        ReleaseMessageBuffer(header);
        return 1;
    }
    BYTE* body = payload + bodyOffset;
    const DWORD present = payloadBytes - bodyOffset;
    if (present < record.size) {
        std::memset(body + present, 0, record.size - present);
    }
    records::SwapRecord(record, body, record.size, records::Direction::ToHost);
    const int taken = m_callback != nullptr ? m_callback(session, m_owner, structId, body) : 0;
    switch (entry->status) {
    case EventStatus::Zero:
        break;
    case EventStatus::One:
        header->status = 1;
        break;
    case EventStatus::OneWhenTaken:
        header->status = taken != 0 ? 1 : 0;
        break;
    }
    ReleaseMessageBuffer(header);
    return 1;
}
