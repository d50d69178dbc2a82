// The lists the target pushes: event types (144), active alarms (145) and the system log (148).
// The update callback keeps what arrives; the accessors read from the target only where their
// rule asks and otherwise hand out what was pushed. A caller's list stays as handed out until
// its next call of the same accessor, whatever arrives meanwhile.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/RecordWords.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/UdsRecordCache.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CSysLogOpcode.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace update_data_struct_lists {

using uds::Word32;

// The smallest entry: its size and version words.
inline constexpr DWORD kSmallestEntry = 6;
// A unit that pushes without end cannot grow a list past this many entries.
inline constexpr DWORD kMostEntries = 0xFFFF;

// Appends at most `count` entries that follow one another in `length` bytes to `into`, each in
// a slot of `slot` bytes (zero past a shorter entry). An entry lies at the previous one's size
// word, or every `slot` bytes when `fixedStep`; one whose size word is below the smallest entry
// or that runs past the bytes ends the walk. Answers the entries kept.
DWORD AppendEntries(std::vector<BYTE>& into, DWORD slot, const BYTE* bytes, DWORD length,
                    DWORD count, bool fixedStep) {
    DWORD kept = 0;
    DWORD at = 0;
    while (kept < count && into.size() / slot < kMostEntries) {
        if (at > length || length - at < kSmallestEntry) {
            break;
        }
        const DWORD size = Word32(bytes, at);
        const DWORD step = fixedStep ? slot : size;
        if (size < kSmallestEntry || step > length - at) {
            break;
        }
        const std::size_t from = into.size();
        into.resize(from + slot, 0);
        std::memcpy(into.data() + from, bytes + at, std::min(size, slot));
        at += step;
        ++kept;
    }
    return kept;
}

// Copies `live` into `answer` and hands `answer` out.
void HandOut(const std::vector<BYTE>& live, std::vector<BYTE>& answer, void** head) {
    answer = live;
    if (head != nullptr) {
        *head = answer.empty() ? nullptr : answer.data();
    }
}

} // namespace update_data_struct_lists

// EVENT_TYPE: the list is replaced; its entries follow the head at the head's size.
void uds::FacadeRules::KeepEventTypes(const BYTE* record, DWORD length) {
    namespace lists = update_data_struct_lists;
    if (length < 7) {
        Malformed(144, "short head");
        return;
    }
    WORD version = 0;
    std::memcpy(&version, record + 4, 2);
    std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
    std::vector<BYTE>& live = m_uds.m_state->eventTypeRecords;
    live.clear();
    if (version < 1) {
        return;
    }
    const BYTE count = record[6];
    m_uds.m_state->eventTypeCount = count;
    const DWORD first = Word32(record, 0);
    if (count == 0 || first < 7 || first > length) {
        return;
    }
    const DWORD kept = lists::AppendEntries(live, sizeof(EVENT_TYPE_ENTRY), record + first,
                                            length - first, count, false);
    if (kept < count) {
        TraceMsg("Event types: %u of %u entries within the %u bytes received", kept, count, length);
    }
}

// ACTIVE_ALARM: the count joins the running total and the entries are added behind those
// already kept.
void uds::FacadeRules::AppendActiveAlarms(const BYTE* entries, DWORD length, DWORD count) {
    std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
    m_uds.m_state->alarmTotal += count;
    update_data_struct_lists::AppendEntries(m_uds.m_state->alarmRecords, sizeof(ACTIVE_ALARM_ENTRY),
                                            entries, length, count, false);
}

DWORD CUpdateDataStruct::AppendSysLogEntries(const BYTE* entries, DWORD count, DWORD length) {
    if (entries == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_cache->FreeLock());
    return update_data_struct_lists::AppendEntries(m_state->sysLogRecords, sizeof(SYS_LOG_ENTRY),
                                                   entries, length, count, true);
}

// The event types are read once, while the target has stated no count of them; a pushed list
// states it, so the list pushed is the one handed out.
BYTE uds::FacadeRules::GetEventTypes(const uds::AccessorRow& row, uds::Args& args, bool list) {
    BYTE stated = 0;
    bool empty = true;
    {
        std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
        stated = m_uds.m_state->eventTypeCount;
        empty = m_uds.m_state->eventTypeRecords.empty();
    }
    if (list) {
        return GetTargetList<EVENT_TYPE_LIST_ENTRY>(row, args, m_uds.m_state->eventTypeListRecords,
                                                    stated == 0);
    }
    std::vector<BYTE>& live = m_uds.m_state->eventTypeRecords;
    const bool read = stated == 0 && (args.force != 0 || empty);
    uds::Args none;
    const BYTE status = GetTargetList<EVENT_TYPE_ENTRY>(row, none, live, read);
    std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
    if (read && status == 1 && m_uds.IsConnected()) {
        m_uds.m_state->eventTypeCount = static_cast<BYTE>(live.size() / sizeof(EVENT_TYPE_ENTRY));
    }
    update_data_struct_lists::HandOut(live, m_uds.m_state->eventTypeAnswer, args.head);
    if (args.count != nullptr) {
        *args.count = static_cast<BYTE>(live.size() / sizeof(EVENT_TYPE_ENTRY));
    }
    return status;
}

// The channel rule: read when the channel is not valid or the caller forces it, else the list as
// read and pushed since. The read replaces the list and its counters. The three counters are
// handed out in the order of the family's read: the head's byte A in the count byte, its byte B
// in the 32-bit word, the number of alarms in the 16-bit word.
BYTE uds::FacadeRules::GetActiveAlarms(const uds::AccessorRow& row, uds::Args& args) {
    UDSChannel& channel = m_uds.m_cache->Channel(145);
    bool read = false;
    if (m_uds.IsConnected()) {
        std::lock_guard<std::mutex> guard(channel.lock);
        read = (channel.targetPushed == 0 && channel.pollingClients == 0) || channel.valid == 0 ||
               args.force == 1;
    }
    BYTE status = 1;
    if (read) {
        {
            std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
            m_uds.m_state->alarmRecords.clear();
            m_uds.m_state->alarmTotal = 0;
            m_uds.m_state->alarmByteA = 0;
            m_uds.m_state->alarmByteB = 0;
        }
        std::vector<BYTE> fresh;
        uds::Args none;
        uds::Call answered;
        status = GetTargetList<ACTIVE_ALARM_ENTRY>(row, none, fresh, true, &answered);
        if (status == 1) {
            {
                std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
                // Alarms pushed while the read ran follow those read.
                fresh.insert(fresh.end(), m_uds.m_state->alarmRecords.begin(),
                             m_uds.m_state->alarmRecords.end());
                m_uds.m_state->alarmRecords = std::move(fresh);
                m_uds.m_state->alarmTotal += answered.extra;
                m_uds.m_state->alarmByteA = static_cast<BYTE>(answered.third);
                m_uds.m_state->alarmByteB = static_cast<BYTE>(answered.third >> 8);
            }
            std::lock_guard<std::mutex> guard(channel.lock);
            channel.valid = 1;
        }
    }
    std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
    const uds::FacadeState& state = *m_uds.m_state;
    update_data_struct_lists::HandOut(state.alarmRecords, m_uds.m_state->alarmAnswer, args.head);
    if (args.count != nullptr) {
        *args.count = state.alarmByteA;
    }
    if (args.count32 != nullptr) {
        *args.count32 = state.alarmByteB;
    }
    if (args.shortWord != nullptr) {
        *args.shortWord = static_cast<WORD>(std::min<DWORD>(state.alarmTotal, 0xFFFF));
    }
    return status;
}

// The log arrives as the update of 148 after the request: a read empties the kept log and asks
// for the whole log; the caller gets the entries that have arrived (the update tells it of more).
BYTE uds::FacadeRules::GetSysLogList(const uds::AccessorRow& row, uds::Args& args) {
    UDSChannel& channel = m_uds.m_cache->Channel(148);
    bool read = false;
    if (m_uds.IsConnected()) {
        std::lock_guard<std::mutex> guard(channel.lock);
        read = channel.valid == 0 || args.force == 1;
    }
    BYTE status = 1;
    if (read) {
        {
            std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
            m_uds.m_state->sysLogRecords.clear();
        }
        uds::Call call;
        call.index = 0;
        call.extra = 0xFFFF;
        status = m_uds.Ask(row.request, call);
        if (status != 1) {
            TraceMsg("Error with %s", uds::RequestName(row.request));
        }
    }
    std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
    const std::vector<BYTE>& live = m_uds.m_state->sysLogRecords;
    update_data_struct_lists::HandOut(live, m_uds.m_state->sysLogAnswer, args.head);
    if (args.count32 != nullptr) {
        *args.count32 = static_cast<DWORD>(live.size() / sizeof(SYS_LOG_ENTRY));
    }
    return status;
}

// Connected: the target's log is cleared, and the log kept of it once the target has done so;
// offline the kept log.
BYTE uds::FacadeRules::ClearSysLogList(const uds::AccessorRow& row) {
    const bool connected = m_uds.IsConnected();
    const BYTE status = connected ? Command(row.request) : 1;
    if (status == 1) {
        std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
        m_uds.m_state->sysLogRecords.clear();
    }
    if (!connected) {
        m_uds.Notify(147, nullptr);
    }
    return status;
}
