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
    if (m_headSize >= kLongHead) {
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
    std::memset(payload, 0, m_headSize + bodyLength);
    measurement_opcode::Store32(payload, m_headSize);
    payload[4] = command;
    if (m_headSize >= kLongHead) {
        measurement_opcode::Store32(payload + 5, parameter);
    }
    return header;
}

BYTE CMeasurementOpcode::Exchange(SessionHandle* session, BYTE command, DWORD parameter,
                                  DWORD bodyLength, WriteThunk write, void* writeContext, BYTE wait,
                                  DWORD extraTimeout, ReadThunk read, void* readContext,
                                  bool wholePayload) {
    OpcodeHeader* request = NewRequest(command, parameter, bodyLength);
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    write(writeContext, Body(request));
    SwapHead(OpcodePayload(request));
    const DWORD payloadLength = m_headSize + bodyLength;
    COpcodeManager& manager = COpcodeManager::Instance();
    if (wait != 1) {
        // The answer comes back as an unsolicited message; only a request that left counts.
        return manager.Send(session, request, payloadLength, false) == 1 ? opstatus::kSuccess
                                                                         : opstatus::kNoResponse;
    }
    DWORD replyLength = 0;
    BYTE failure = opstatus::kNoResponse;
    OpcodeHeader* reply = manager.SendAndWaitForResponse(session, request, payloadLength,
                                                         extraTimeout, &replyLength, &failure);
    if (reply == nullptr) {
        return failure;
    }
    BYTE status = reply->status;
    if (status == opstatus::kSuccess && read != nullptr) {
        // Everything read behind the header is checked against the bytes that arrived.
        const DWORD payloadBytes = replyLength > reply->length ? replyLength - reply->length : 0;
        status = opstatus::kNoResponse;
        if (payloadBytes >= m_headSize) {
            BYTE* payload = OpcodePayload(reply);
            SwapHead(payload);
            const DWORD bodyOffset = measurement_opcode::Load32(payload);
            if (wholePayload) {
                status = read(readContext, payload, payloadBytes);
            } else if (bodyOffset >= m_headSize && bodyOffset <= payloadBytes) {
                status = read(readContext, payload + bodyOffset, payloadBytes - bodyOffset);
            }
        }
        if (status == opstatus::kNoResponse) {
            TraceMsg("Opcode %u: the answer of command %d holds no record", OpcodeNumber(),
                     command);
        }
    }
    ReleaseMessageBuffer(reply);
    return status;
}

BYTE CMeasurementOpcode::Get(SessionHandle* session, BYTE command,
                             const records::RecordDesc& record, void* dest, BYTE wait,
                             DWORD parameter, std::span<const BYTE> args, DWORD extraTimeout) {
    if (wait == 1 && dest == nullptr) {
        return opstatus::kNoResponse;
    }
    return RequestAs(
        false, session, command, parameter, static_cast<DWORD>(args.size()),
        [&](BYTE* body) {
            if (!args.empty()) {
                std::memcpy(body, args.data(), args.size());
            }
        },
        wait, extraTimeout,
        [&](BYTE* received, DWORD bytes) {
            const std::size_t present = std::min<std::size_t>(bytes, record.size);
            records::SwapRecord(record, received, present, records::Direction::ToHost);
            return records::CopyWithVersionRule(record, received, present,
                                                static_cast<BYTE*>(dest));
        });
}

BYTE CMeasurementOpcode::Set(SessionHandle* session, BYTE command,
                             const records::RecordDesc& record, const void* source, DWORD parameter,
                             DWORD extraTimeout) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    return Request(
        session, command, parameter, record.size,
        [&](BYTE* body) {
            std::memcpy(body, source, record.size);
            records::StampRecord(record, body);
            records::SwapRecord(record, body, record.size, records::Direction::ToWire);
        },
        1, extraTimeout, nullptr);
}

BYTE CMeasurementOpcode::Command(SessionHandle* session, BYTE command, DWORD parameter,
                                 std::span<const BYTE> args, DWORD extraTimeout) {
    return Request(
        session, command, parameter, static_cast<DWORD>(args.size()),
        [&](BYTE* body) {
            if (!args.empty()) {
                std::memcpy(body, args.data(), args.size());
            }
        },
        1, extraTimeout, nullptr);
}

const CMeasurementOpcode::EventEntry* CMeasurementOpcode::FindEvent(BYTE command) const {
    for (const EventEntry& entry : m_events) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

int CMeasurementOpcode::Callback(SessionHandle* session, DWORD structId, void* record) const {
    return m_callback != nullptr ? m_callback(session, m_owner, structId, record) : 0;
}

DWORD CMeasurementOpcode::EventStructId(const EventContext& event, const BYTE*) {
    if (m_headSize < kLongHead || event.entry.structId != kIdFromParameter) {
        return event.entry.structId;
    }
    // Only one of the record's own ids: another would file this layout under another record.
    const DWORD structId = measurement_opcode::Load32(event.payload + 5);
    if (event.entry.record == nullptr || !event.entry.record->HasId(structId)) {
        return kNoStructId;
    }
    return structId;
}

bool CMeasurementOpcode::DeliverRecordAt(const EventContext& event,
                                         const records::RecordDesc& record, DWORD bodyOffset,
                                         int& taken) {
    const BYTE command = event.entry.command;
    if (bodyOffset < m_headSize || bodyOffset > event.payloadBytes ||
        bodyOffset + record.size > event.room) {
        TraceMsg("Opcode %u: event %d dropped (body at %u of %u bytes)", OpcodeNumber(), command,
                 bodyOffset, event.payloadBytes);
        return false;
    }
    BYTE* body = event.payload + bodyOffset;
    const DWORD present = event.payloadBytes - bodyOffset;
    if (present < record.size) {
        std::memset(body + present, 0, record.size - present);
    }
    records::SwapRecord(record, body, record.size, records::Direction::ToHost);
    const DWORD sizeWord = records::SizeWordOf(record, body, record.size);
    if (sizeWord > present) {
        TraceMsg("Opcode %u: event %d dropped (size word %u, %u bytes arrived)", OpcodeNumber(),
                 command, sizeWord, present);
        return false;
    }
    const DWORD structId = EventStructId(event, body);
    if (structId > kMaxStructId) {
        TraceMsg("Opcode %u: event %d dropped (struct id %u)", OpcodeNumber(), command, structId);
        return false;
    }
    taken = Callback(event.session, structId, body);
    return true;
}

bool CMeasurementOpcode::DeliverEvent(const EventContext& event, int& taken) {
    if (event.entry.record == nullptr) {
        const DWORD structId = EventStructId(event, nullptr);
        if (structId > kMaxStructId) {
            return false;
        }
        taken = Callback(event.session, structId, nullptr);
        return true;
    }
    return DeliverRecordAt(event, *event.entry.record, measurement_opcode::Load32(event.payload),
                           taken);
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
    if (m_clearStatusFirst) {
        header->status = 0;
    }
    const EventEntry* entry = FindEvent(command);
    if (entry == nullptr) {
        header->status = opstatus::kUnknownCommand;
        ReleaseMessageBuffer(header);
        return 1;
    }
    if (!CPermission::IsGranted(permission, m_right, measurement_opcode::kAccessKind)) {
        if (m_markRefusal) {
            header->status = opstatus::kPermissionDenied;
        }
        ReleaseMessageBuffer(header);
        return 1;
    }
    const DWORD room = PayloadRoom() + kOpcodeHeaderLength - header->length;
    const EventContext event{session, header, *entry, payload, payloadBytes, room};
    int taken = 0;
    if (DeliverEvent(event, taken)) {
        switch (entry->status) {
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
            break;
        }
        if (entry->trace != nullptr) {
            TraceMsgLevel(1, "%s", entry->trace);
        }
    }
    ReleaseMessageBuffer(header);
    return 1;
}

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
            return Get(session, command, *entry.record, const_cast<void*>(record),
                       entry.wait == WaitRule::Always ? BYTE{1} : wait, head, {},
                       entry.extraTimeout);
        case Shape::Set:
            return Set(session, command, *entry.record, record, head, entry.extraTimeout);
        case Shape::Restore:
        case Shape::Command:
            return Command(session, command, head, {}, entry.extraTimeout);
        }
    }
    return opstatus::kUnknownCommand;
}
