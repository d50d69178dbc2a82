// The accessors whose rows add to their rule or replace it (the hooks of the accessor table).

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/RecordWords.h"
#include "src/data/UdsAtmService.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/UdsRecordCache.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"

#include <cstring>
#include <vector>

namespace update_data_struct_hooks {

using uds::Accessor;

using uds::PutWord32;
using uds::Word32;

// The interface word of the automatic detection for each analyser's channel.
DWORD DetectionCode(int structId) {
    // The caller passes the row's id0, and ids other than 2, 4 and 73 share 256. An analyser
    // accessor added to the detection case in RunHook needs its own entry here if its word
    // differs, else it would be compared with 256.
    switch (structId) {
    case 2:
        return 0x4000;
    case 4:
        return 1024;
    case 73:
        return 4096;
    default:
        return 256;
    }
}

// The LINK_MSG slot of a packed index: seven entries for each of the test kinds 0x10, 0x20,
// 0x30, 0x40 and 0x60; -1 for any other kind or entry.
int LinkMsgSlot(DWORD packed) {
    // The position in this table, not the high nibble, gives the block of seven slots, so the gap
    // at 0x50 takes no room. 0x42 is at position 3 and gives 3 * 7 + 2 = 23; 0x60 gives 28; 0x47
    // gives -1 because entry 7 is outside its block. Channel 50 is also addressed through
    // uds::ConnectionService::LinkSlot, so the two mappings have to agree.
    static constexpr BYTE kKinds[] = {0x10, 0x20, 0x30, 0x40, 0x60};
    const DWORD entry = packed & 0x0F;
    for (int k = 0; k < 5; ++k) {
        if ((packed & 0xF0) == kKinds[k] && entry < 7) {
            return k * 7 + static_cast<int>(entry);
        }
    }
    return -1;
}

} // namespace update_data_struct_hooks

// With read false the list kept from the last read is handed out; with read true the unit is asked
// and its answer replaces that list. The pointer put in args.head aims into kept and must not be
// used after the next read. Record is copied as raw bytes, so it has to be a plain structure, and
// the count is a byte, exact up to 255 records.
template <typename Record>
BYTE uds::FacadeRules::GetTargetList(const uds::AccessorRow& row, uds::Args& args,
                                     std::vector<BYTE>& kept, bool read, uds::Call* answered) {
    // The family hands out a node list; the callers get the records one behind the other, kept
    // here until the next read of the same list.
    if (!read) {
        std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
        if (args.head != nullptr) {
            *args.head = kept.empty() ? nullptr : kept.data();
        }
        if (args.count != nullptr) {
            *args.count = static_cast<BYTE>(kept.size() / sizeof(Record));
        }
        return 1;
    }
    std::vector<BYTE> records;
    BYTE result = 1;
    // Offline nothing is asked: records stays empty and the status stays 1, so the caller gets a
    // null head and a count of 0.
    if (m_uds.IsConnected()) {
        ListNode<Record> first;
        uds::Call call;
        call.record = &first;
        result = m_uds.Ask(row.request, call);
        if (result == 1) {
            // The first node exists even when the unit lists nothing, so call.extra decides how
            // many records are taken; the null check ends the walk if the chain is shorter than
            // that. The copy is made here because the chain hangs from the local first node.
            const ListNode<Record>* node = &first;
            for (DWORD i = 0; i < call.extra && node != nullptr; ++i) {
                const auto* bytes = reinterpret_cast<const BYTE*>(&node->record);
                records.insert(records.end(), bytes, bytes + sizeof(Record));
                node = node->next.get();
            }
        } else {
            TraceMsg("Error with %s", uds::RequestName(row.request));
        }
        // The copy's record pointer still aims at the local first node, so a caller may use the
        // numbers in it but not that pointer. Offline the caller's call is left as it was.
        if (answered != nullptr) {
            *answered = call;
        }
    }
    // Taken after the request has returned, so nobody waits for this lock while the unit is slow
    // to answer.
    std::lock_guard<std::mutex> guard(m_uds.m_cache->FreeLock());
    // A failed read also lands here, with an empty vector: the former list is dropped rather than
    // shown as current.
    kept = std::move(records);
    if (args.head != nullptr) {
        *args.head = kept.empty() ? nullptr : kept.data();
    }
    if (args.count != nullptr) {
        *args.count = static_cast<BYTE>(kept.size() / sizeof(Record));
    }
    return result;
}

// Each case adapts the shared rules to one accessor: it picks the slot, patches a byte, or answers
// alone, and an accessor without a case goes to RunRule at the end. The status is 1 for success, 0
// for most refused arguments and opstatus::kNotRegistered where a case finds no cache; otherwise
// it is what the request or the rule answered. Locks on a record are released before Notify or
// Ask, since a std::mutex cannot be taken again by a callback on the same thread.
BYTE uds::FacadeRules::RunHook(uds::Accessor accessor, const uds::AccessorRow& row,
                               uds::Args& args) {
    using uds::Word32;
    using A = uds::Accessor;
    // This is slot 0 of the row and may be empty; cases that touch its bytes directly test it
    // first.
    const Target self = TargetOfRow(row, 0);
    uds::Call call;
    switch (accessor) {
    case A::GetSonetAnalyserConfig:
    case A::GetBitsConnectorConfig: {
        // Older targets leave this byte undefined.
        const DWORD at = accessor == A::GetSonetAnalyserConfig ? 304 : 13;
        // The clearing applies while the stored minor API version is 0; the size check keeps the
        // write inside a shorter record.
        return GetChannelRule(row, self, args, call, {}, [this, at](BYTE* cache, DWORD size) {
            if (m_uds.m_state->apiMinor.load() == 0 && at < size) {
                cache[at] = 0;
            }
        });
    }
    case A::GetSonetSdhTCMStats:
    case A::GetSonetSdhTCMInject: {
        const DWORD at = accessor == A::GetSonetSdhTCMStats ? 6 : 11;
        // An index past the two records still leaves the caller with defined contents: its record
        // is zeroed to the size of the first one before 0 is returned.
        if (args.index > 1) {
            const Target target = m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0), 0);
            if (args.record != nullptr && target) {
                std::memset(args.record, 0, target.size);
            }
            return 0;
        }
        // The index selects both the id and the slot: index 1 means id1 with slot 1, not slot 1 of
        // id0.
        const auto id = static_cast<WORD>(args.index == 0 ? row.id0 : row.id1);
        const BYTE index = static_cast<BYTE>(args.index);
        // The record carries its own index, so it is written into the cached bytes: for the inject
        // record of index 1, byte 11 becomes 1.
        return GetChannelRule(row, m_uds.m_cache->TargetOf(id, index), args, call,
                              [at, index](BYTE* cache, DWORD size) {
                                  if (at < size) {
                                      cache[at] = index;
                                  }
                              });
    }
    case A::SetSonetSdhTCMInject: {
        if (args.index > 1) {
            return 0;
        }
        const Target target = m_uds.m_cache->TargetOf(
            static_cast<WORD>(args.index == 0 ? 214 : 216), static_cast<BYTE>(args.index));
        if (!target || args.source == nullptr) {
            return opstatus::kNotRegistered;
        }
        // The cached record is saved before SetRecord runs, so that it can be put back if the unit
        // refuses the new one.
        std::vector<BYTE> previous(target.size);
        // The caller's source must hold target.size bytes, since the whole record is copied
        // whatever part of it was changed.
        std::vector<BYTE> record(static_cast<const BYTE*>(args.source),
                                 static_cast<const BYTE*>(args.source) + target.size);
        if (target.size > 11) {
            // The index argument wins over whatever the caller's record says in this byte.
            record[11] = static_cast<BYTE>(args.index);
        }
        m_uds.m_cache->CopyOut(target, previous.data());
        const BYTE status = SetRecord(row, target, record.data(), 214, call);
        // While connected any status but 1 brings the old record back, so the cache does not show
        // a setting the unit did not confirm. Offline the new record stays.
        if (m_uds.IsConnected() && status != 1) {
            m_uds.m_cache->CopyIn(target, previous.data());
        }
        return status;
    }
    case A::GetDS1AnalyserConfig:
    case A::GetDS3AnalyserConfig:
    case A::GetE1AnalyserConfig:
    case A::GetE3AnalyserConfig: {
        // The rule runs without a caller's record, so nothing is handed out until the detection
        // state has been looked at; the copy follows below.
        uds::Args none;
        none.force = args.force;
        const BYTE result = GetChannelRule(row, self, none, call);
        // The detection state is read after the analyser, so a result pushed while the read
        // waited decides: a page shows an empty analyser while detection runs.
        const DWORD code = update_data_struct_hooks::DetectionCode(row.id0);
        BYTE detection[15] = {};
        m_uds.ReadCache(203, 0, detection, sizeof detection);
        // Both tests are needed: byte 14 says that detection runs and the word at 6 says on which
        // interface. For row id 2 the word must be 0x4000; detection on another interface leaves
        // this analyser's record alone.
        const bool running = detection[14] == 1 && Word32(detection, 6) == code;
        if (running && self) {
            std::lock_guard<std::mutex> guard(*self.lock);
            // The cache itself is emptied, not just the caller's copy, so later readers of the
            // cache see the empty analyser too.
            std::memset(self.cache, 0, self.size);
        }
        m_uds.m_cache->CopyOut(self, args.record);
        return result;
    }
    case A::GetLoggerConfig: {
        // Any index other than 1 means logger 0. The loggers have separate ids as well as slots:
        // 55 with slot 0, and 56 with slot 1.
        const DWORD logger = args.index == 1 ? 1 : 0;
        call.index = logger;
        return GetChannelRule(row, m_uds.m_cache->TargetOf(static_cast<WORD>(55 + logger), logger),
                              args, call);
    }
    case A::SetLoggerConfig: {
        const DWORD logger = args.index == 1 ? 1 : 0;
        call.index = logger;
        return SetRecord(row, m_uds.m_cache->TargetOf(static_cast<WORD>(55 + logger), logger),
                         args.source, 55 + logger, call);
    }
    case A::SetSendPRMInfo: {
        const BYTE status = SetRecord(row, self, args.source, 100, call);
        // Offline no unit will fill record 103, so eight bytes from offset 4 are set here, which
        // is why 12 bytes are required. The lock ends with the inner block, before Notify, so a
        // listener may read the record at once.
        if (!m_uds.IsConnected()) {
            const Target info = m_uds.m_cache->TargetOf(103, 0);
            static constexpr BYTE kPattern[] = {170, 85, 255, 136, 170, 85, 255, 136};
            if (info && info.size >= 12) {
                std::lock_guard<std::mutex> guard(*info.lock);
                std::memcpy(info.cache + 4, kPattern, sizeof kPattern);
            }
            m_uds.Notify(103, nullptr);
        }
        return status;
    }
    case A::GetUserProfileInfo:
        // The word is written before the rule runs, so the copy the caller receives already holds
        // it.
        if (!m_uds.IsConnected() && self && self.size >= 4) {
            std::lock_guard<std::mutex> guard(*self.lock);
            update_data_struct_hooks::PutWord32(self.cache, 0, 32);
        }
        return GetChannelRule(row, self, args, call);
    // The ATM accessors pass the caller's pointers straight to the ATM service; the row, self and
    // call play no part in them.
    case A::SetATMConfig:
        return m_uds.m_atm->SetConfig(args.source);
    case A::SetATMCellStreamConfig:
        return m_uds.m_atm->SetCellStream(args.source);
    case A::SetATMRxCellStreamConfig:
        return m_uds.m_atm->SetRxCellStream(args.source);
    case A::GetATMConfig:
        return m_uds.m_atm->GetConfig(args.record);
    case A::GetATMCellStreamConfig:
        return m_uds.m_atm->GetCellStream(args.index, args.record);
    case A::GetATMRxCellStreamConfig:
        return m_uds.m_atm->GetRxCellStream(args.index, args.record);
    case A::GetATMRxView:
        return m_uds.m_atm->GetRxView(args.record);
    case A::GetATMAlarmAnalysis:
        return m_uds.m_atm->GetAlarmAnalysis(args.record);
    case A::GetPingStat:
    case A::GetPingConfig: {
        // The ten entries form one list in the cache; a count beyond them is cut to ten.
        const Target first = m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0), 0);
        if (!first) {
            return opstatus::kNotRegistered;
        }
        // Here args.index is a number of entries, not a slot: 12 becomes 10, and 0 copies nothing
        // to the caller.
        const DWORD entries = std::min<DWORD>(args.index, 10);
        // The slots must lie one behind the other in the cache, because all ten are read and
        // written as one block starting at slot 0.
        const DWORD total = first.size * 10;
        BYTE result = 1;
        // A first word other than zero counts as a filled list and is served from the cache;
        // args.force is not looked at. For the statistics, ClearPingStat zeroes that word, so the
        // next read asks the unit again.
        if (m_uds.IsConnected() && Word32(first.cache) == 0) {
            // The request works on a copy, so the lock is not held while the unit answers and a
            // failed read leaves the cache untouched.
            std::vector<BYTE> scratch(total);
            {
                std::lock_guard<std::mutex> guard(*first.lock);
                std::memcpy(scratch.data(), first.cache, total);
            }
            call.record = scratch.data();
            call.size = static_cast<DWORD>(scratch.size());
            call.extra = accessor == A::GetPingStat ? entries : 10;
            call.index = 0;
            result = m_uds.Ask(row.request, call);
            // Statuses 8 and 9 also bring a usable record and are stored, yet they are traced and
            // returned to the caller like other results that are not 1.
            if (result == 1 || result == 8 || result == 9) {
                std::lock_guard<std::mutex> guard(*first.lock);
                std::memcpy(first.cache, scratch.data(), total);
            }
            if (result != 1) {
                m_uds.TraceFailure(row.request, result);
            }
        }
        if (args.record != nullptr) {
            std::lock_guard<std::mutex> guard(*first.lock);
            // The caller's buffer needs room for the cut number of entries; after a failed read it
            // receives what the cache held before.
            std::memcpy(args.record, first.cache, entries * first.size);
        }
        return result;
    }
    case A::ClearPingStat: {
        // Only the host's copy is emptied; no request goes to the unit, and the answer is 1 even
        // without a cache.
        const Target first = m_uds.m_cache->TargetOf(125, 0);
        if (first) {
            std::lock_guard<std::mutex> guard(*first.lock);
            std::memset(first.cache, 0, first.size * 10);
        }
        return 1;
    }
    case A::SetPingConfig: {
        const Target target = m_uds.m_cache->TargetOf(126, args.index);
        if (!target || args.source == nullptr) {
            return 0;
        }
        // The cache takes the entry before the unit is asked and keeps it whatever the unit
        // answers.
        m_uds.m_cache->CopyIn(target, args.source);
        if (!m_uds.IsConnected()) {
            return 1;
        }
        std::vector<BYTE> entry(target.size);
        m_uds.m_cache->CopyOut(target, entry.data());
        call.record = entry.data();
        call.size = static_cast<DWORD>(entry.size());
        // The unit is given the index held in byte 7 of the record, while the cache slot came from
        // args.index, so a caller has to keep the two in step.
        call.index = target.size > 7 ? entry[7] : 0;
        const BYTE status = m_uds.Ask(row.request, call);
        if (status != 1) {
            m_uds.TraceFailure(row.request, status);
        }
        return status;
    }
    case A::GetTrafficGen: {
        const Target target = m_uds.m_cache->TargetOf(128, args.index);
        if (!target) {
            return 0;
        }
        call.index = args.index;
        return GetEmptyCache(row, target, args, call);
    }
    case A::SetTrafficGen: {
        if (args.source == nullptr) {
            return 0;
        }
        // The slot comes from byte 7 of the caller's record, not from args.index as in the getter,
        // so the record must be filled at least that far.
        const Target target =
            m_uds.m_cache->TargetOf(128, static_cast<const BYTE*>(args.source)[7]);
        if (!target) {
            return 0;
        }
        return SetRecord(row, target, args.source, 128, call);
    }
    case A::GetGigaBertGeneratorConfig:
    case A::GetGigaBertAnalyzer: {
        // Each of these records has two slots, one per port; a larger index is refused before the
        // cache is addressed.
        if (args.index > 1) {
            return 0;
        }
        call.index = args.index;
        return GetEmptyCache(row, m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0), args.index),
                             args, call, false);
    }
    case A::SetGigaBertGeneratorConfig:
    case A::SetGigaBertAnalyzer: {
        // A port past the two slots would write beyond the cache: refused.
        if (args.index > 1) {
            return 0;
        }
        call.index = args.index;
        return SetRecord(row, m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0), args.index),
                         args.source, static_cast<DWORD>(row.id0) + args.index, call);
    }
    case A::GetTrafficProtocolIpConfig:
    case A::SetTrafficProtocolIpConfig: {
        // Getter and setter both find the port in byte 6 and the entry in byte 7, so a caller of
        // the getter must fill these two bytes in the record it wants read.
        const BYTE* caller =
            static_cast<const BYTE*>(args.record != nullptr ? args.record : args.source);
        if (caller == nullptr) {
            return 0;
        }
        const DWORD port = caller[6];
        // Seven entries for each port: port 1 with entry 3 gives slot 10, and the last slot is 13.
        const DWORD slot = port * 7 + caller[7];
        // The entry needs its own check: port 0 with entry 7 would otherwise give slot 7, which
        // belongs to port 1.
        if (port > 1 || caller[7] >= 7) {
            return 0;
        }
        const Target target = m_uds.m_cache->TargetOf(136, slot);
        call.index = port;
        call.extra = slot;
        if (accessor == A::GetTrafficProtocolIpConfig) {
            return GetEmptyCache(row, target, args, call);
        }
        return SetRecord(row, target, args.source, 136 + port, call);
    }
    case A::GetDryContact:
    case A::GetOutputRelay:
    case A::GetDryContactStatus: {
        // The caller's buffer must hold four records, as all four are copied in one block at the
        // end.
        if (args.record == nullptr) {
            return 0;
        }
        const auto id = static_cast<WORD>(row.id0);
        const Target first = m_uds.m_cache->TargetOf(id, 0);
        if (!first) {
            return opstatus::kNotRegistered;
        }
        BYTE result = 1;
        bool ask = false;
        if (m_uds.IsConnected()) {
            std::lock_guard<std::mutex> guard(m_uds.m_cache->Channel(id).lock);
            // The cache is enough when the record is valid, is pushed by the unit or polled for a
            // client, and is not forced. A valid record that nobody pushes or polls is read again
            // on each call. The channel lock ends with this block, before the requests wait.
            ask = (m_uds.m_cache->Channel(id).targetPushed == 0 &&
                   m_uds.m_cache->Channel(id).pollingClients == 0) ||
                  m_uds.m_cache->Channel(id).valid == 0 || args.force == 1;
        }
        if (ask) {
            bool all = true;
            // One slot's failure does not stop the others: the slots that answer are stored, the
            // rest keep their former contents.
            for (BYTE slot = 0; slot < 4; ++slot) {
                const Target target = m_uds.m_cache->TargetOf(id, slot);
                std::vector<BYTE> scratch(target.size);
                m_uds.m_cache->CopyOut(target, scratch.data());
                if (target.size > 6) {
                    // The request names the contact or relay by its number, which starts at 1,
                    // while the slots start at 0.
                    scratch[6] = static_cast<BYTE>(slot + 1);
                }
                call.record = scratch.data();
                call.size = static_cast<DWORD>(scratch.size());
                const BYTE status = m_uds.Ask(row.request, call);
                if (status == 1) {
                    m_uds.m_cache->CopyIn(target, scratch.data());
                } else {
                    all = false;
                    TraceMsg("Error with %s", uds::RequestName(row.request));
                }
            }
            // The four statuses are folded into one: a single failed slot makes the result 0,
            // whatever status the unit gave.
            result = all ? 1 : 0;
            // All four read: the record is the unit's now, read again only when forced.
            if (all) {
                std::lock_guard<std::mutex> guard(m_uds.m_cache->Channel(id).lock);
                m_uds.m_cache->Channel(id).valid = 1;
            }
        }
        std::lock_guard<std::mutex> guard(*first.lock);
        std::memcpy(args.record, first.cache, first.size * 4);
        return result;
    }
    case A::SetDryContact:
    case A::SetOutputRelay: {
        if (args.source == nullptr) {
            return 0;
        }
        const BYTE number = static_cast<const BYTE*>(args.source)[6];
        // The check has to come before the subtraction below: number 0 would wrap to a huge slot.
        // Number 4 gives slot 3, the last one.
        if (number < 1 || number > 4) {
            return 0;
        }
        return SetEnvironment(row, m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0), number - 1u),
                              args.source);
    }
    case A::SetOutputRelayState:
    case A::SetOutputRelaySeverity: {
        // Connected, the relay number and the value go to the unit unchecked and the cached relay
        // record is not touched here; the range check below serves the offline change.
        if (m_uds.IsConnected()) {
            call.index = args.index;
            call.extra = args.value;
            const BYTE status = m_uds.Ask(row.request, call);
            if (status != 1) {
                m_uds.TraceFailure(row.request, status);
            }
            return status;
        }
        if (args.index < 1 || args.index > 4) {
            return 0;
        }
        // The relay record: number at 6, severity flags at 7, mode at 8, state at 9.
        const Target target = m_uds.m_cache->TargetOf(142, args.index - 1);
        // Offline only one byte of the cached relay record changes: setting the severity of relay
        // 3 writes byte 7 of slot 2.
        const DWORD at = accessor == A::SetOutputRelayState ? 9 : 7;
        if (target && at < target.size) {
            std::lock_guard<std::mutex> guard(*target.lock);
            target.cache[at] = args.value;
        }
        m_uds.Notify(142, nullptr);
        return 1;
    }
    case A::GetEventTypeList:
    case A::GetEventType:
        return GetEventTypes(row, args, accessor == A::GetEventTypeList);
    case A::GetActiveAlarm:
        return GetActiveAlarms(row, args);
    case A::GetTargetBoardInfo:
        // The vectors live in the facade's state, not in this call, so the pointer handed out
        // stays usable after the return.
        return GetTargetList<TARGET_BOARD_INFO>(row, args, m_uds.m_state->boardRecords);
    case A::GetTargetFPGAInfo:
        return GetTargetList<TARGET_FPGA_INFO>(row, args, m_uds.m_state->fpgaRecords);
    case A::GetSysLog:
        return GetSysLogList(row, args);
    case A::ClearSysLog:
        return ClearSysLogList(row);
    case A::GetUserSettingTimestamp:
        // Offline the answer is 1, but the caller's record is left as it was passed in.
        if (!m_uds.IsConnected()) {
            return 1;
        }
        call.index = args.index;
        call.record = args.record;
        return m_uds.Ask(row.request, call);
    case A::GetSDSReport: {
        // The caller chooses the report through byte 7 of its own record. It is read before the
        // rule runs and captured by value, so the choice reaches the cached record; a null record
        // chooses 0.
        const BYTE selector = args.record != nullptr ? static_cast<BYTE*>(args.record)[7] : 0;
        return GetChannelRule(row, self, args, call, [selector](BYTE* cache, DWORD size) {
            if (size > 7) {
                cache[7] = selector;
            }
        });
    }
    case A::GetRealTime:
        return GetChannelRule(row, self, args, call, [](BYTE* cache, DWORD size) {
            // Bytes 13 and 14 are overwritten with this word, hence the size check for 15; the
            // bytes before them stay as they were.
            const WORD flags = 7;
            if (size >= 15) {
                std::memcpy(cache + 13, &flags, 2);
            }
        });
    case A::SetE4GeneratorConfig: {
        const BYTE status = SetRecord(row, self, args.source, 184, call);
        // Offline the values that depend on the generator are derived here, after SetRecord has
        // handled the new configuration.
        if (!m_uds.IsConnected()) {
            m_uds.DeriveE4Defaults();
            m_uds.Notify(185, nullptr);
        }
        return status;
    }
    case A::RestoreDefaultE4GeneratorConfig:
        // Connected, the unit restores its own defaults, and nothing is written to the cache here.
        if (m_uds.IsConnected()) {
            return Command(row.request);
        }
        // The defaults are written and announced first, then the dependent values are derived and
        // announced in turn.
        WriteRestoreDefault(accessor, self);
        m_uds.Notify(184, nullptr);
        m_uds.DeriveE4Defaults();
        m_uds.Notify(186, nullptr);
        return 1;
    case A::RestoreDefaultPRMSetting: {
        if (m_uds.IsConnected()) {
            return Command(row.request);
        }
        const Target config = m_uds.m_cache->TargetOf(101, 0);
        if (config) {
            std::lock_guard<std::mutex> guard(*config.lock);
            // The record is emptied before its two set bytes are written; the size check for 10
            // covers byte 6 as well.
            std::memset(config.cache, 0, config.size);
            if (config.size > 10) {
                config.cache[6] = 1;
                config.cache[10] = 1;
            }
        }
        m_uds.Notify(101, nullptr);
        // These two records have no default but zero. The slot is taken from the channel table
        // rather than assumed to be 0.
        for (WORD id : {WORD{102}, WORD{100}}) {
            const Target target = m_uds.m_cache->TargetOf(id, uds::ChannelOf(id).slot);
            if (target) {
                std::lock_guard<std::mutex> guard(*target.lock);
                std::memset(target.cache, 0, target.size);
            }
            m_uds.Notify(id, nullptr);
        }
        return 1;
    }
    case A::GetFreqOffsetResult: {
        // Only the first 18 bytes are handed out.
        std::vector<BYTE> whole(self.size);
        // The rule gets a buffer of the full record size, because the caller may have room for
        // just the 18 bytes copied below.
        uds::Args inner;
        inner.record = whole.data();
        inner.force = args.force;
        const BYTE status = GetChannelRule(row, self, inner, call);
        if (args.record != nullptr) {
            std::memcpy(args.record, whole.data(), std::min<DWORD>(18, self.size));
        }
        return status;
    }
    case A::GetSDTConfigStruct:
    case A::GetSDTStatsStruct: {
        // Any index other than 1 means the first record. Index 1 changes the id and the slot
        // together: id1 with slot 1.
        const DWORD index = args.index == 1 ? 1 : 0;
        call.index = index;
        return GetChannelRule(
            row, m_uds.m_cache->TargetOf(static_cast<WORD>(index == 1 ? row.id1 : row.id0), index),
            args, call);
    }
    case A::GetThruLinkResult:
    case A::GetBurstLinkResult:
    case A::GetFrameLossLinkResult:
    case A::GetLatencyLinkResult:
    case A::GetEtherbertLinkResult: {
        // The unit gets the packed index whole, while the slot is its low four bits: 0x13 asks for
        // 0x13 and uses slot 3, as each test kind has its own id.
        call.index = args.index;
        return GetEmptyCache(row,
                             m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0), args.index & 0x0F),
                             args, call);
    }
    case A::GetLinkMsg: {
        // All test kinds share id 50, so the slot must take the kind into account: 0x13 gives slot
        // 3 and 0x23 gives slot 10.
        const int slot = update_data_struct_hooks::LinkMsgSlot(args.index);
        if (slot < 0) {
            return 0;
        }
        call.index = args.index;
        return GetEmptyCache(row, m_uds.m_cache->TargetOf(50, static_cast<DWORD>(slot)), args,
                             call);
    }
    case A::StoreThruLinkResult:
    case A::StoreBurstLinkResult:
    case A::StoreFrameLossLinkResult:
    case A::StoreLatencyLinkResult:
    case A::StoreEtherbertLinkResult:
    case A::StoreLinkMsg: {
        // Storing writes the cache alone, with no request and no notification. Messages use the
        // slot that spans all kinds, results the low four bits; a message index without a slot
        // becomes an empty target and is refused with 0.
        const int slot = accessor == A::StoreLinkMsg
                             ? update_data_struct_hooks::LinkMsgSlot(args.index)
                             : static_cast<int>(args.index & 0x0F);
        const Target target = slot < 0 ? Target{}
                                       : m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0),
                                                                 static_cast<DWORD>(slot));
        if (!target) {
            return 0;
        }
        m_uds.m_cache->CopyIn(target, args.source);
        return 1;
    }
    case A::GetCachedThruLinkResult: {
        const Target first = m_uds.m_cache->TargetOf(106, 0);
        if (first && args.record != nullptr) {
            std::lock_guard<std::mutex> guard(*first.lock);
            // The copy runs on from slot 0 across the following records, up to 108 bytes or
            // sixteen records, whichever is less, so the caller needs room for 108 bytes.
            std::memcpy(args.record, first.cache, std::min<DWORD>(108, first.size * 16));
        }
        return 1;
    }
    case A::GetTestCaseConfig:
        return GetTestCaseRule(row, self, args);
    case A::SetInterfaceSetupAutoNegotiation: {
        if (!self) {
            return opstatus::kNotRegistered;
        }
        // The setting is one byte of a larger record, so the cached record is copied, byte 5
        // changed to 2 for on or 0 for off, and the whole sent. The other fields go out as the
        // cache holds them.
        std::vector<BYTE> record(self.size);
        m_uds.m_cache->CopyOut(self, record.data());
        if (self.size > 5) {
            record[5] = args.value != 0 ? 2 : 0;
        }
        return SetRecord(row, self, record.data(), 40, call);
    }
    case A::GetVelkoraHardwareInfo: {
        // The answer comes from the cache without a request, and without a cache it is all zeros.
        // The 13 bytes reach just far enough for the last field, at offset 12; callers pass null
        // for the values they do not want.
        BYTE header[13] = {};
        if (self) {
            m_uds.m_cache->CopyOut(self, header, sizeof header);
        }
        if (args.count32 != nullptr) {
            *args.count32 = Word32(header, 6);
        }
        if (args.shortWord != nullptr) {
            std::memcpy(args.shortWord, header + 10, 2);
        }
        if (args.count != nullptr) {
            *args.count = header[12];
        }
        return 1;
    }
    case A::GetTargetAppVersion:
        // The version is not cached: the unit's answer goes straight into the caller's record, and
        // offline a fixed one of 12 bytes is made up, zero except for the last byte.
        if (m_uds.IsConnected()) {
            call.record = args.record;
            const BYTE status = m_uds.Ask(row.request, call);
            if (status != 1) {
                m_uds.TraceFailure(row.request, status);
            }
            return status;
        }
        if (args.record != nullptr) {
            std::memset(args.record, 0, 12);
            static_cast<BYTE*>(args.record)[11] = 3;
        }
        return 1;
    case A::GetSignalTypeInfo:
    case A::GetSignalDescrInfo:
    case A::GetPMDataStandardInfo:
        return GetPmInformation(accessor, row, args);
    case A::GetSTM1eSignalAnalyserConfig: {
        // No request is made here: while connected the record is just marked valid, and the caller
        // gets what the cache holds.
        if (m_uds.IsConnected() && self.channel != nullptr) {
            std::lock_guard<std::mutex> guard(self.channel->lock);
            self.channel->valid = 1;
        }
        m_uds.m_cache->CopyOut(self, args.record);
        return 1;
    }
    default:
        break;
    }
    // Accessors without a case above follow the row's plain rule.
    return RunRule(accessor, row, args);
}

// The offline answers of the per-test PM information getters.
void CUpdateDataStruct::SetTestSlot(uds::Place place, BYTE test, const void* record, DWORD size) {
    // This writes the test's slot in the cache and nothing else: no request goes out and no
    // listener is told.
    m_cache->CopyIn(m_cache->TargetOf(place, test), record, size);
}

// The list reads of the pushed lists' accessors (CUpdateDataStruct_Lists.cpp).
template BYTE uds::FacadeRules::GetTargetList<EVENT_TYPE_ENTRY>(const uds::AccessorRow&, uds::Args&,
                                                                std::vector<BYTE>&, bool,
                                                                uds::Call*);
// The template's body is in this file, so the other source file can link only to the record types
// instantiated here; a new list type used there needs its own line. The board and FPGA lists need
// none, since RunHook uses them itself.
template BYTE uds::FacadeRules::GetTargetList<EVENT_TYPE_LIST_ENTRY>(const uds::AccessorRow&,
                                                                     uds::Args&, std::vector<BYTE>&,
                                                                     bool, uds::Call*);
template BYTE uds::FacadeRules::GetTargetList<ACTIVE_ALARM_ENTRY>(const uds::AccessorRow&,
                                                                  uds::Args&, std::vector<BYTE>&,
                                                                  bool, uds::Call*);
