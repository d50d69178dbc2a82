#include "sim/LoggerModel.h"

#include "sim/OpcodeHeaders.h"
#include "src/opcodes/CLoggerOpcode.h"

#include <algorithm>
#include <cstring>

namespace sim {

const RecordFamilySpec& LoggerSpec() {
    static const RecordFamilySpec spec{"Logger", CLoggerOpcode::kOpcode,
                                       5,        records::kLoggerRecords,
                                       {},       CLoggerOpcode::Commands()};
    return spec;
}

LoggerModel::LoggerModel() : RecordFamilyModel(LoggerSpec()) {}

std::vector<BYTE> LoggerModel::StatusPayload(BYTE command, DWORD logger, DWORD first, DWORD last,
                                             bool withEntries) const {
    const std::vector<LOGGER_ENTRY>& entries = log[logger == 0 ? 0 : 1];
    const DWORD count = static_cast<DWORD>(entries.size());
    std::vector<BYTE> records;
    LOGGER_STATUS status{};
    status.loggerIndex = logger;
    status.count = count;
    if (withEntries) {
        const DWORD end = last == CLoggerOpcode::kToTheEnd || last >= count ? count : last + 1;
        status.first = first;
        status.last = end > first ? end - 1 : first;
        std::size_t carried = end > first ? end - first : 0;
        carried = std::min(carried, entriesCarried.value_or(carried));
        for (std::size_t i = 0; i < carried; ++i) {
            LOGGER_ENTRY entry = entries[first + i];
            const BYTE* p = reinterpret_cast<const BYTE*>(&entry);
            std::vector<BYTE> bytes(p, p + sizeof entry);
            records::SwapRecord(records::DescOf<LOGGER_ENTRY>(), bytes.data(), bytes.size(),
                                records::Direction::ToWire);
            records.insert(records.end(), bytes.begin(), bytes.end());
        }
    }
    records::StampRecord(records::DescOf<LOGGER_STATUS>(), reinterpret_cast<BYTE*>(&status));
    if (statusSizeWord) {
        status.size = *statusSizeWord;
    }
    std::vector<BYTE> head(reinterpret_cast<const BYTE*>(&status),
                           reinterpret_cast<const BYTE*>(&status) + sizeof status);
    records::SwapRecord(records::DescOf<LOGGER_STATUS>(), head.data(), head.size(),
                        records::Direction::ToWire);
    std::vector<BYTE> payload = Head(command, 0);
    payload.insert(payload.end(), head.begin(), head.end());
    payload.insert(payload.end(), records.begin(), records.end());
    return payload;
}

void LoggerModel::LogTestRun(int test, bool started, DWORD seconds) {
    // The system events of the logger's layer 0: 0 the test's start, 1 its stop; they count
    // nothing.
    constexpr DWORD kNotApplicable = static_cast<DWORD>(-2);
    const std::size_t index = test == 0 ? 0 : 1;
    std::vector<LOGGER_ENTRY>& entries = log[index];
    if (started) {
        entries.clear();
        m_startedAt[index] = seconds;
    }
    LOGGER_ENTRY entry{};
    entry.field0 = static_cast<WORD>(entries.size());
    entry.eventType = 0;
    entry.field3 = started ? 0 : 1;
    entry.fields4[0] = seconds;
    entry.fields4[1] = seconds - m_startedAt[index];
    entry.fields4[2] = kNotApplicable;
    entry.fields4[3] = kNotApplicable;
    entry.value = -2.0;
    entries.push_back(entry);
}

void LoggerModel::LogAnalyserEvent(int test, BYTE layer, const LoopEvent& event, DWORD seconds) {
    // An entry's count, seconds and rate: -1 still pending, -2 not applicable.
    constexpr DWORD kPending = static_cast<DWORD>(-1);
    constexpr DWORD kNotApplicable = static_cast<DWORD>(-2);
    const std::size_t index = test == 0 ? 0 : 1;
    std::vector<LOGGER_ENTRY>& entries = log[index];
    if (event.kind == LoopEvent::Kind::AlarmOff) {
        // The alarm's own entry gets its seconds: the newest one of that alarm still pending.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->eventType == layer && entry->field3 == event.event &&
                entry->fields4[3] == kPending) {
                entry->fields4[3] = seconds - entry->fields4[0];
                return;
            }
        }
        return;
    }
    LOGGER_ENTRY entry{};
    entry.field0 = static_cast<WORD>(entries.size());
    entry.eventType = layer;
    entry.field3 = event.event;
    entry.fields4[0] = seconds;
    entry.fields4[1] = seconds - m_startedAt[index];
    const bool errors = event.kind == LoopEvent::Kind::Errors;
    entry.fields4[2] = errors ? event.count : kNotApplicable;
    entry.fields4[3] = errors ? 1 : kPending;
    entry.value = -2.0;
    entries.push_back(entry);
}

bool LoggerModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    const bool waits = request.header.hostWaiting == 1;
    const DWORD logger = lastBody.size() >= 8 ? Be32At(lastBody, 4) : 0;
    const WORD configId = logger == 0 ? 55 : 56;
    switch (command) {
    case CLoggerOpcode::kGetEntries:
    case CLoggerOpcode::kGetStatus: {
        const bool entries = command == CLoggerOpcode::kGetEntries;
        const DWORD first = lastBody.size() >= 16 ? Be32At(lastBody, 8) : 0;
        const DWORD last = lastBody.size() >= 16 ? Be32At(lastBody, 12) : 0;
        if (waits) {
            out.push_back(
                Reply(request, replyStatus, StatusPayload(command, logger, first, last, entries)));
        } else {
            const BYTE event = entries ? CLoggerOpcode::kEventEntries : CLoggerOpcode::kEventStatus;
            // The status is the logger's record as it now is (a newer one may take its place
            // while it waits); the entries are never replaced.
            constexpr WORD kStatusId = 217;
            out.push_back({EventHeaderOf(CLoggerOpcode::kOpcode),
                           StatusPayload(event, logger, first, last, entries),
                           entries ? 0
                                   : KeptRecordOf(CLoggerOpcode::kOpcode, event, kStatusId,
                                                  static_cast<BYTE>(logger))});
        }
        return true;
    }
    case CLoggerOpcode::kGetConfig:
        // Each logger's record names its own index.
        std::memcpy(Record(configId).data() + 4, &logger, 4);
        if (waits) {
            out.push_back(RecordReply(request, replyStatus, command, configId));
        } else {
            out.push_back(Event(CLoggerOpcode::kEventConfig, configId));
        }
        return true;
    case CLoggerOpcode::kSetConfig:
        Store(configId, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(CLoggerOpcode::kEventConfig, configId));
        return true;
    default:
        return false;
    }
}

} // namespace sim
