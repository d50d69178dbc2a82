#include "src/opcodes/CLoggerOpcode.h"

#include "src/core/Trace.h"

#include <algorithm>
#include <cstring>

namespace logger_opcode {

using Status = CMeasurementOpcode::EventStatus;
using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using records::DescOf;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<LOGGER_STATUS>(), 217, Status::AsReceived},
    {4, &DescOf<LOGGER_CONFIG>(), 55, Status::AsReceived},
    {5, &DescOf<LOGGER_STATUS>(), 218, Status::AsReceived},
};

// The entry and status reads push their answers as events 5 and 1; the target's side keeps the
// configuration per logger index.
const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<LOGGER_STATUS>(), 218, 5, 27, Wait::Flag, 3000},
    {2, Shape::Set, &DescOf<LOGGER_CONFIG>(), 55, 4, 24, Wait::Always},
    {3, Shape::Get, &DescOf<LOGGER_CONFIG>(), 55, 4, 24, Wait::Flag},
    {6, Shape::Get, &DescOf<LOGGER_STATUS>(), 217, 1, 27, Wait::Flag, 3000},
};

constexpr DWORD kStatusHead = 20; // the status fields before the version word
constexpr DWORD kEntrySize = 40;

void Store32(BYTE* p, DWORD value) {
    std::memcpy(p, &value, 4);
}

DWORD Load32(const BYTE* p) {
    DWORD value;
    std::memcpy(&value, p, 4);
    return value;
}

// Entries a range names: last below first names none, else last - first + 1 (no wrap-around).
std::uint64_t RangeCount(DWORD first, DWORD last) {
    return last < first ? 0 : std::uint64_t{last} - first + 1;
}

} // namespace logger_opcode

std::span<const CMeasurementOpcode::EventEntry> CLoggerOpcode::Events() {
    return logger_opcode::kEvents;
}
std::span<const CMeasurementOpcode::CommandEntry> CLoggerOpcode::Commands() {
    return logger_opcode::kCommands;
}

CLoggerOpcode::CLoggerOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, logger_opcode::kEvents, owner, callback) {
    KeepStatusAsReceived();
}

CLoggerOpcode::CLoggerOpcode() : CLoggerOpcode(nullptr, nullptr) {}

BYTE CLoggerOpcode::SendStatusRequest(SessionHandle* s, BYTE command, DWORD loggerIndex,
                                      DWORD first, DWORD last, BYTE wait, LOGGER_ENTRY* entries,
                                      DWORD capacity, LOGGER_STATUS* status) {
    const records::RecordDesc& desc = Desc<LOGGER_STATUS>();
    return Request(
        s, command, 0, desc.size,
        [&](BYTE* body) {
            logger_opcode::Store32(body + 4, loggerIndex);
            logger_opcode::Store32(body + 8, first);
            logger_opcode::Store32(body + 12, last);
            records::StampRecord(desc, body);
            records::SwapRecord(desc, body, desc.size, records::Direction::ToWire);
        },
        wait, kEntryTimeout,
        [&](BYTE* received, DWORD bytes) -> BYTE {
            if (bytes < logger_opcode::kStatusHead) {
                return opstatus::kNoResponse;
            }
            records::SwapRecord(desc, received, std::min<DWORD>(bytes, desc.size),
                                records::Direction::ToHost);
            if (status != nullptr) {
                status->count = logger_opcode::Load32(received + 16);
                return opstatus::kSuccess;
            }
            // The size word places the entries: it must cover the status fields and lie inside
            // the answer.
            const DWORD sizeWord = logger_opcode::Load32(received);
            if (sizeWord < logger_opcode::kStatusHead || sizeWord > bytes) {
                TraceMsg("CLoggerOpcode: entry answer with status size %u of %u bytes", sizeWord,
                         bytes);
                return opstatus::kNoResponse;
            }
            const std::uint64_t carried = (bytes - sizeWord) / logger_opcode::kEntrySize;
            std::uint64_t count =
                last == kToTheEnd ? carried : logger_opcode::RangeCount(first, last);
            count = std::min<std::uint64_t>({count, carried, capacity});
            if (count > 0) {
                std::memcpy(entries, received + sizeWord, count * logger_opcode::kEntrySize);
                records::SwapLoggerEntries(reinterpret_cast<BYTE*>(entries), count,
                                           records::Direction::ToHost);
            }
            return opstatus::kSuccess;
        });
}

BYTE CLoggerOpcode::GetFromTargetLoggerEntries(SessionHandle* s, DWORD loggerIndex, DWORD first,
                                               DWORD last, LOGGER_ENTRY* dest, DWORD capacity,
                                               BYTE wait) {
    if (last < first && last != kToTheEnd) {
        return 0;
    }
    if (wait == 1 && dest == nullptr && capacity > 0) {
        return opstatus::kNoResponse;
    }
    return SendStatusRequest(s, kGetEntries, loggerIndex, first, last, wait, dest, capacity,
                             nullptr);
}

BYTE CLoggerOpcode::TargetLoggerCmd6(SessionHandle* s, DWORD loggerIndex, LOGGER_STATUS* dest,
                                     BYTE wait) {
    if (wait == 1 && dest == nullptr) {
        return opstatus::kNoResponse;
    }
    return SendStatusRequest(s, kGetStatus, loggerIndex, 0, 0, wait, nullptr, 0, dest);
}

BYTE CLoggerOpcode::SendToTargetLoggerConfig(SessionHandle* s, DWORD loggerIndex,
                                             const LOGGER_CONFIG* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    LOGGER_CONFIG record{};
    record.loggerIndex = loggerIndex;
    record.config8 = source->config8;
    record.config12 = source->config12;
    return Set(s, kSetConfig, Desc<LOGGER_CONFIG>(), &record);
}

BYTE CLoggerOpcode::GetFromTargetLoggerConfig(SessionHandle* s, DWORD loggerIndex,
                                              LOGGER_CONFIG* dest, BYTE wait) {
    if (wait == 1 && dest == nullptr) {
        return opstatus::kNoResponse;
    }
    const records::RecordDesc& desc = Desc<LOGGER_CONFIG>();
    return RequestAs(
        false, s, kGetConfig, 0, desc.size,
        [&](BYTE* body) {
            logger_opcode::Store32(body + 4, loggerIndex);
            records::StampRecord(desc, body);
            records::SwapRecord(desc, body, desc.size, records::Direction::ToWire);
        },
        wait, 0,
        [&](BYTE* received, DWORD bytes) -> BYTE {
            // Copied without a version test; an answer cut short keeps what arrived only.
            const DWORD present = std::min<DWORD>(bytes, desc.size);
            records::SwapRecord(desc, received, present, records::Direction::ToHost);
            std::memcpy(dest, received, present);
            return present == desc.size ? opstatus::kSuccess : BYTE{9};
        });
}

DWORD CLoggerOpcode::EventStructId(const EventContext& event, const BYTE* record) {
    if (event.entry.command == kEventConfig && record != nullptr) {
        return logger_opcode::Load32(record + 4) == 0 ? 55 : 56;
    }
    return CMeasurementOpcode::EventStructId(event, record);
}

bool CLoggerOpcode::DeliverEvent(const EventContext& event, int& taken) {
    if (event.entry.command != kEventEntries) {
        return CMeasurementOpcode::DeliverEvent(event, taken);
    }
    // The status record, then the entries of its own range, placed by its size word.
    const DWORD bodyOffset = logger_opcode::Load32(event.payload);
    if (bodyOffset < HeadSize() || bodyOffset > event.payloadBytes ||
        event.payloadBytes - bodyOffset < logger_opcode::kStatusHead) {
        TraceMsg("CLoggerOpcode: entries event dropped (body at %u of %u bytes)", bodyOffset,
                 event.payloadBytes);
        return false;
    }
    BYTE* status = event.payload + bodyOffset;
    const DWORD present = event.payloadBytes - bodyOffset;
    const records::RecordDesc& desc = Desc<LOGGER_STATUS>();
    records::SwapRecord(desc, status, std::min<DWORD>(present, desc.size),
                        records::Direction::ToHost);
    const DWORD sizeWord = logger_opcode::Load32(status);
    const std::uint64_t count = logger_opcode::RangeCount(logger_opcode::Load32(status + 8),
                                                          logger_opcode::Load32(status + 12));
    if (sizeWord < logger_opcode::kStatusHead || sizeWord > present ||
        count * logger_opcode::kEntrySize > present - sizeWord) {
        TraceMsg("CLoggerOpcode: entries event dropped (status size %u, %llu entries, %u bytes)",
                 sizeWord, static_cast<unsigned long long>(count), present);
        return false;
    }
    records::SwapLoggerEntries(status + sizeWord, count, records::Direction::ToHost);
    taken = Callback(event.session, 218, status);
    return true;
}
