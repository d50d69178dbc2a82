// The update callback: every record the target sends ends here.

#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"
#include "src/data/RecordWords.h"
#include "src/data/UdsConnectionService.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsSmartModeService.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include <vector>

namespace update_data_struct_update {

using uds::Word32;

WORD Short(const BYTE* at) {
    WORD value = 0;
    std::memcpy(&value, at, 2);
    return value;
}

// "%03d . %03d . %03d . %03d" from the most significant byte down.
std::string Address(DWORD value) {
    char text[32];
    std::snprintf(text, sizeof text, "%03d . %03d . %03d . %03d", static_cast<int>(value >> 24),
                  static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>(value & 0xFF));
    return text;
}

// The most a family can deliver: one message buffer.
constexpr DWORD kMaxDelivered = 2048;
constexpr DWORD kLoggerEntries = 218;
constexpr DWORD kLoggerStatusSize = 22;
constexpr DWORD kLoggerEntrySize = 40;

// The bytes of an event logger's status record (its size word) and the entries of its range
// first..last behind it, at most one message buffer.
DWORD LoggerEntriesLength(DWORD sizeWord, DWORD first, DWORD last) {
    const DWORD head = std::max(sizeWord, kLoggerStatusSize);
    if (last < first || head >= kMaxDelivered) {
        return std::min(head, kMaxDelivered);
    }
    const std::uint64_t entries = static_cast<std::uint64_t>(last - first) + 1;
    return static_cast<DWORD>(
        std::min<std::uint64_t>(head + entries * kLoggerEntrySize, kMaxDelivered));
}

// The pushed lists: their heads, the smallest entry and a system-log entry.
constexpr WORD kEventTypes = 144;
constexpr WORD kActiveAlarms = 145;
constexpr WORD kSysLog = 148;
constexpr DWORD kFirstAlarmAt = 10;
constexpr DWORD kSysLogHead = 10;
constexpr DWORD kSysLogEntrySize = 166;
constexpr DWORD kSmallestEntry = 6;

// The bytes of a pushed list: its head and the entries behind it, which its family found whole
// within what arrived (event types and alarms each at the previous one's size word, log entries
// one every entry size); at most one message buffer.
DWORD PushedListLength(WORD id, const BYTE* bytes, DWORD sizeWord) {
    if (id == kSysLog) {
        const std::uint64_t length =
            kSysLogHead + static_cast<std::uint64_t>(Short(bytes + 6)) * kSysLogEntrySize;
        return static_cast<DWORD>(std::min<std::uint64_t>(length, kMaxDelivered));
    }
    const DWORD count = id == kEventTypes ? DWORD{bytes[6]} : DWORD{Short(bytes + 6)};
    DWORD at = id == kEventTypes ? sizeWord : kFirstAlarmAt;
    if (at >= kMaxDelivered) {
        return kMaxDelivered;
    }
    for (DWORD i = 0; i < count && kMaxDelivered - at >= kSmallestEntry; ++i) {
        const DWORD size = Word32(bytes, at);
        if (size < kSmallestEntry || size > kMaxDelivered - at) {
            break;
        }
        at += size;
    }
    return at;
}

} // namespace update_data_struct_update

// `record` holds at least the full size of the id's record (the families zero what did not
// arrive); the second form names the bytes that may be read.
int CUpdateDataStruct::UpdateCallback(SessionHandle* session, CUpdateDataStruct* uds,
                                      DWORD structId, void* record) {
    if (uds == nullptr) {
        return 1;
    }
    if (structId >= uds::kChannelCount || record == nullptr) {
        return UpdateCallback(session, uds, structId, record, 0);
    }
    // The families hand over at least the record's full size, and for the records that carry
    // entries behind their header as many bytes as the size word says (they drop a record whose
    // size word exceeds what arrived), never more than one message buffer. The event logger's
    // entries follow its status record, whose size word counts the status alone: its range
    // gives their number (the family checked that they arrived). So do the entries of the pushed
    // lists behind their heads: their count and sizes give their bytes.
    const auto id = static_cast<WORD>(structId);
    DWORD length = uds->m_cache->SlotSizeOf(id);
    const uds::Storage storage = uds::ChannelOf(id).storage;
    if (structId == update_data_struct_update::kLoggerEntries) {
        const BYTE* bytes = static_cast<const BYTE*>(record);
        length = update_data_struct_update::LoggerEntriesLength(
            update_data_struct_update::Word32(bytes), update_data_struct_update::Word32(bytes, 8),
            update_data_struct_update::Word32(bytes, 12));
    } else if (storage == uds::Storage::None || storage == uds::Storage::List) {
        DWORD sizeWord = 0;
        std::memcpy(&sizeWord, static_cast<const BYTE*>(record) + uds::SizeWordOffset(id), 4);
        length =
            std::max(length, std::min<DWORD>(sizeWord, update_data_struct_update::kMaxDelivered));
        if (id == update_data_struct_update::kEventTypes ||
            id == update_data_struct_update::kActiveAlarms ||
            id == update_data_struct_update::kSysLog) {
            length = std::max(length, update_data_struct_update::PushedListLength(
                                          id, static_cast<const BYTE*>(record), sizeWord));
        }
    }
    return UpdateCallback(session, uds, structId, record, length);
}

int CUpdateDataStruct::UpdateCallback(SessionHandle*, CUpdateDataStruct* uds, DWORD structId,
                                      void* record, DWORD length) {
    if (uds == nullptr || uds->IsValid() == 0 || structId >= uds::kChannelCount) {
        return 1;
    }
    const auto id = static_cast<WORD>(structId);
    if (record == nullptr) {
        length = 0;
    }
    bool changed = false;
    bool tail = true;
    void* notifyRecord = record;
    uds::FacadeRules(*uds).HandleUpdate(id, static_cast<BYTE*>(record), length, changed,
                                        notifyRecord, tail);
    if (tail) {
        uds::FacadeRules(*uds).NotificationTail(id, changed, notifyRecord);
    }
    return 1;
}

void uds::FacadeRules::Malformed(WORD id, const char* what) {
    m_uds.m_state->malformed.fetch_add(1);
    TraceMsg("UDS: record %u dropped: %s", static_cast<unsigned>(id), what);
}

void uds::FacadeRules::HandleUpdate(WORD id, BYTE* record, DWORD length, bool& changed,
                                    void*& notifyRecord, bool& tail) {
    using uds::Word32;
    using update_data_struct_update::Short;
    const uds::ChannelRow& row = uds::ChannelOf(id);
    if (record == nullptr || length == 0) {
        // Only the reboot notices come without a record; the tail still runs for every id.
        if (row.update != uds::Update::Tail && id != 181 && id != 182) {
            Malformed(id, "no record");
        }
        return;
    }
    const DWORD sizeAt = uds::SizeWordOffset(id);
    const DWORD size = length >= sizeAt + 4 ? Word32(record, sizeAt) : length;
    const DWORD full = m_uds.m_cache->SlotSizeOf(id);
    // Stores into a slot under the lock that guards it.
    auto store = [&](DWORD slot, bool compare) {
        const Target target = m_uds.m_cache->TargetOf(id, slot);
        if (!target) {
            return static_cast<BYTE*>(nullptr);
        }
        std::lock_guard<std::mutex> guard(*target.lock);
        if (m_uds.m_cache->OvertakenEcho(target, record, std::min(full, length))) {
            // Pages are told what the cache holds, the later Set's record, as a copy taken under
            // the lock: the cache itself may be written by the next Set while a page reads it.
            std::memcpy(record, target.cache, std::min(full, length));
            return target.cache;
        }
        if (compare) {
            changed = uds::RecordCache::CompareAndStore(target.cache, full, record, length, size) ||
                      changed;
        } else {
            std::memcpy(target.cache, record, std::min({size, full, length}));
        }
        return target.cache;
    };
    // A byte of the record that names a slot; -1 when it is not there or names none.
    auto slotByte = [&](DWORD at, DWORD slots) -> int {
        return (at < length && record[at] < slots) ? record[at] : -1;
    };

    switch (row.update) {
    case uds::Update::Tail:
        return;
    case uds::Update::Generic:
        store(row.slot, true);
        return;
    case uds::Update::NoCompare:
        store(row.slot, false);
        return;
    case uds::Update::NoCompareNull:
        if (id == 157) {
            // Taken whole whatever its size word says, as far as it arrived.
            const Target target = m_uds.m_cache->TargetOf(id, 0);
            if (target) {
                std::lock_guard<std::mutex> guard(*target.lock);
                std::memcpy(target.cache, record, std::min(full, length));
            }
        } else if (id == 136 || id == 137) {
            // The same slot the accessors use: port (byte 6) times seven plus entry (byte 7).
            if (length < 8 || record[6] > 1 || record[7] >= 7) {
                Malformed(id, "port or entry out of range");
            } else {
                store(record[6] * 7u + record[7], false);
            }
        } else {
            store(row.slot, false);
        }
        notifyRecord = nullptr;
        return;
    case uds::Update::ByteSlot: {
        const int slot = slotByte(row.slotByte, uds::PlaceOf(row.place).slots);
        if (slot < 0) {
            Malformed(id, "slot byte out of range");
        } else {
            store(static_cast<DWORD>(slot), false);
        }
        notifyRecord = nullptr;
        return;
    }
    case uds::Update::PortSlot: {
        int slot = -1;
        if (row.slotByte < length) {
            const BYTE port = record[row.slotByte];
            // Step messages and port counters are kept under their whole key (kind and frame
            // size), where their getters look for them.
            const int kindSlot = uds::ConnectionService::LinkSlot(port);
            const DWORD index = id >= 106                ? (port & 0x0Fu)
                                : (id == 50 || id == 53) ? static_cast<DWORD>(kindSlot)
                                                         : port;
            if ((id != 50 && id != 53) || kindSlot >= 0) {
                if (index < uds::PlaceOf(row.place).slots) {
                    slot = static_cast<int>(index);
                }
            }
        }
        if (slot < 0) {
            Malformed(id, "port byte out of range");
            return;
        }
        notifyRecord = store(static_cast<DWORD>(slot), false);
        return;
    }
    case uds::Update::Special:
        break;
    }

    switch (id) {
    case 38: {
        const Target target = m_uds.m_cache->TargetOf(38, 0);
        if (!target || target.size < 38) {
            store(0, true);
            return;
        }
        std::vector<BYTE> old(target.size);
        BYTE detection[15] = {};
        m_uds.ReadCache(203, 0, detection, sizeof detection);
        std::vector<BYTE> now(target.size);
        {
            std::lock_guard<std::mutex> guard(*target.lock);
            std::memcpy(old.data(), target.cache, target.size);
            changed = uds::RecordCache::CompareAndStore(target.cache, full, record, length, size);
            if (detection[14] == 1) {
                // The detection works on this test: its type stays until the detection ends.
                const DWORD test = Word32(detection, 10);
                if (test <= 1) {
                    std::memcpy(target.cache + 4 + 17 * test, old.data() + 4 + 17 * test, 4);
                }
            }
            std::memcpy(now.data(), target.cache, target.size);
        }
        uds::Services* services = m_uds.m_state->services.load();
        for (int test = 0; test < 2; ++test) {
            const DWORD was = Word32(old.data() + 4 + 17 * test);
            const DWORD is = Word32(now.data() + 4 + 17 * test);
            if (was != is) {
                m_uds.UpdateResourceOwnership(is, test, was);
                services->TestTypeChanged(test);
            }
        }
        m_uds.FollowTestCase(old.data(), now.data());
        services->TestCaseChanged(now.data(), static_cast<DWORD>(now.size()));
        return;
    }
    case 139: {
        const Target target = m_uds.m_cache->TargetOf(139, 0);
        if (!target || target.size < 20) {
            return;
        }
        std::vector<BYTE> old(target.size);
        std::vector<BYTE> now(target.size);
        {
            std::lock_guard<std::mutex> guard(*target.lock);
            std::memcpy(old.data(), target.cache, target.size);
            changed = uds::RecordCache::CompareAndStore(target.cache, full, record, length, size);
            const DWORD stored = std::min({size, full, length});
            if (size < full && stored < target.size) {
                target.cache[stored] = 0;
            }
            std::memcpy(now.data(), target.cache, target.size);
        }
        AppendNetworkLog(old.data(), now.data());
        return;
    }
    case 141:
    case 151:
    case 142: {
        const BYTE number = length > 6 ? record[6] : 0;
        if (number < 1 || number > 4) {
            if (id != 142) {
                TraceMsg("Invalid Dry Contact number received");
            } else if (size < full) {
                TraceMsg("Invalid Output Relay number received");
            }
            Malformed(id, "number out of range");
            return;
        }
        store(number - 1u, true);
        return;
    }
    case 144:
        KeepEventTypes(record, length);
        return;
    case 145:
        if (length >= 8 && Short(record + 4) >= 1) {
            // The entries follow at the offset the size word gives, within what arrived.
            if (size > length) {
                Malformed(id, "entries beyond the bytes received");
                return;
            }
            AppendActiveAlarms(record + size, length - size, Short(record + 6));
        }
        return;
    case 148: {
        const Target target = m_uds.m_cache->TargetOf(148, uds::ChannelOf(148).slot);
        if (target) {
            std::lock_guard<std::mutex> guard(*target.lock);
            changed = uds::RecordCache::CompareAndStore(target.cache, target.size, record, length,
                                                        std::min<DWORD>(size, target.size));
        }
        if (length > 10) {
            m_uds.AppendSysLogEntries(record + 10, Short(record + 6), length - 10);
        }
        return;
    }
    case 165:
        store(0, true);
        m_uds.CallPathListener(id, record);
        if (length > 10 && record[10] == 1) {
            m_uds.RequestDiscoveryRestart();
            m_uds.m_state->services.load()->RestartDiscovery();
        }
        return;
    case 166:
    case 171:
        store(0, true);
        m_uds.CallPathListener(id, record);
        return;
    case 167:
    case 168: {
        store(0, true);
        changed = false;
        tail = false;
        m_uds.CallPathListener(id, record);
        m_uds.m_smartMode->PathArrived(id, record, length, m_uds.m_state->updateCallback.load());
        return;
    }
    case 170: {
        store(0, true);
        changed = false;
        tail = false;
        m_uds.CallPathListener(id, record);
        m_uds.m_smartMode->SelectionArrived(id);
        return;
    }
    case 176: {
        const Target target = m_uds.m_cache->TargetOf(176, 0);
        changed = true;
        if (!target || target.size < 15) {
            return;
        }
        std::lock_guard<std::mutex> guard(*target.lock);
        if (size < 15 || length < 15) {
            std::memcpy(target.cache, record, std::min({size, length, target.size}));
            const WORD one = 1;
            std::memcpy(target.cache + 13, &one, 2);
            return;
        }
        const WORD flags = Short(record + 13);
        const WORD cached = static_cast<WORD>(Short(target.cache + 13) | flags);
        std::memcpy(target.cache + 13, &cached, 2);
        if ((flags & 1) != 0) {
            std::memcpy(target.cache + 6, record + 6, 4);
        }
        if ((flags & 2) != 0) {
            std::memcpy(target.cache + 10, record + 10, 2);
        }
        if ((flags & 4) != 0) {
            target.cache[12] = record[12];
        }
        return;
    }
    case 177: {
        store(0, true);
        BYTE head[7] = {};
        // Bit 3 of the first byte after the size and version words.
        if (m_uds.ReadCache(177, 0, head, sizeof head) == sizeof head && (head[6] & 0x08) != 0) {
            m_uds.InvalidateAllRecords();
        }
        return;
    }
    case 179: {
        bool isLast = false;
        changed = PmStore(record, length, isLast);
        if (isLast) {
            UDSChannel& channel = m_uds.m_cache->Channel(179);
            std::lock_guard<std::mutex> guard(channel.lock);
            if (channel.clients != nullptr) {
                channel.clients->elapsed += channel.clients->period;
            }
        }
        return;
    }
    case 181:
    case 182:
        return;
    case 198:
        if (length >= 21 && Word32(record, 17) <= 1) {
            store(0, true);
        } else {
            Malformed(id, "test index out of range");
        }
        return;
    case 201:
    case 202: {
        const DWORD at = id == 201 ? 14 : 18;
        const DWORD analyzer = length >= at + 4 ? Word32(record, at) : 2;
        if (analyzer > 1) {
            Malformed(id, "analyzer index out of range");
            return;
        }
        store(analyzer, true);
        return;
    }
    case 203:
        if (length >= 14 && Word32(record, 10) <= 1) {
            store(0, true);
        } else {
            Malformed(id, "test index out of range");
        }
        m_uds.CallPathListener(id, record);
        return;
    case 217:
    case 218: {
        const DWORD logger = length >= 8 ? Word32(record, 4) : 2;
        uds::Services* services = m_uds.m_state->services.load();
        const std::shared_ptr<Logger> own = logger <= 1 ? m_uds.GetLogger(logger) : nullptr;
        bool taken = false;
        if (own != nullptr) {
            taken = id == 217 ? length >= 20 : own->Entries(record, length);
            if (taken && id == 217) {
                own->Status(Word32(record, 16));
            }
        } else {
            taken =
                logger <= 1 &&
                (id == 217 ? (length >= 20 && services->LoggerStatus(logger, Word32(record, 16)))
                           : services->LoggerEntries(logger, record, length));
        }
        if (!taken) {
            Malformed(id, "no such logger");
        }
        return;
    }
    default:
        return;
    }
}

void uds::FacadeRules::NotificationTail(WORD id, bool changed, void* record) {
    std::vector<std::pair<UDSCallback, void*>> calls;
    {
        UDSChannel& channel = m_uds.m_cache->Channel(id);
        std::lock_guard<std::mutex> guard(channel.lock);
        channel.valid = 1;
        ++channel.updateCounter;
        if (channel.callbackClients > 0) {
            for (UDSClient* client = channel.clients; client != nullptr; client = client->next) {
                for (UDSClientPage* page = client->pages; page != nullptr; page = page->next) {
                    if (page->callbackEnabled != 0 && page->callback != nullptr &&
                        (client->notifyMode == 0 || changed) &&
                        (channel.targetPushed != 0 || page->pollingEnabled == 0 ||
                         client->elapsed >= client->period)) {
                        calls.emplace_back(page->callback, page->page);
                        break;
                    }
                }
                if (client->elapsed >= client->period) {
                    client->elapsed -= client->period;
                }
            }
        } else if (channel.targetPushed != 0 && m_uds.m_state->updateCallback.load() != nullptr) {
            calls.emplace_back(m_uds.m_state->updateCallback.load(),
                               m_uds.m_state->updateUserData.load());
        }
    }
    // Called with no lock held: a callback may read the cache again.
    for (const auto& [callback, userData] : calls) {
        callback(userData, id, record);
    }
}

// Network.set lines go here (null: nowhere).
// Network.set is written in the data folder unless a path is set here.
void CUpdateDataStruct::SetNetworkLogPath(const char* path) {
    std::lock_guard<std::mutex> guard(m_state->networkLogLock);
    m_state->networkLogPath = path != nullptr ? path : "";
}

// The host's wall clock for the Network.set date (tests fix it).
void CUpdateDataStruct::SetWallClock(std::function<std::time_t()> clock) {
    std::lock_guard<std::mutex> guard(m_state->networkLogLock);
    m_state->wallClock = std::move(clock);
}

void uds::FacadeRules::AppendNetworkLog(const BYTE* oldRecord, const BYTE* newRecord) {
    using uds::Word32;
    using update_data_struct_update::Address;
    std::lock_guard<std::mutex> guard(m_uds.m_state->networkLogLock);
    std::string path = m_uds.m_state->networkLogPath;
    if (path.empty()) {
        const std::string data = platform::FolderPath(platform::Folder::Data);
        if (data.empty()) {
            return;
        }
        path = data + "/Network.set";
    }
    const std::time_t now =
        m_uds.m_state->wallClock ? m_uds.m_state->wallClock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string text =
        "                          Network Settings Modification                         \n";
    char line[128];
    std::snprintf(line, sizeof line,
                  "Date and time of last modification is: %02u/%02u/%u  %02u:%02u:%02u\n\n",
                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                  static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec));
    text += line;
    const BYTE* blocks[2] = {oldRecord, newRecord};
    const char* titles[2] = {"   Old Network settings of Management Port",
                             "   New Network settings of Management Port"};
    for (int i = 0; i < 2; ++i) {
        text += std::string(titles[i]) + "\n";
        text += "   ---------------------------------------\n";
        text += "        IP Address: " + Address(Word32(blocks[i] + 8)) + "\n";
        text += "       Subnet Mask: " + Address(Word32(blocks[i] + 12)) + "\n";
        text += "           Gateway: " + Address(Word32(blocks[i] + 16)) + "\n\n";
    }
    text += "================================================================================\n";
    // The entry is added after the old ones, which are never rewritten; a failed write is cut off
    // again and keeps every entry written before.
    const platform::FileWriteResult written = platform::AppendFileSafely(path, text);
    if (!written) {
        TraceMsg("UDS: %s", platform::SaveFailedText(path, written).c_str());
    }
}

DWORD CUpdateDataStruct::MalformedCount() const {
    return m_state->malformed.load();
}
