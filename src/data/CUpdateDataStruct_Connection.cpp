// Opening and closing the target connection, following the link when it drops and comes back,
// and the slots the data layer hands out.

#include "platform/base/Thread.h"
#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/data/UdsConnectionService.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/UdsLoggerService.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsSubscriptions.h"
#include "src/link/OpcodeHeader.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/Record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace update_data_struct_connection {

inline constexpr DWORD kTargetInfoSize = 229;
inline constexpr DWORD kTargetInfoIds = 223;
// Status 3 from the encryption check: the target does not know the check.
inline constexpr BYTE kUnknownCommand = 3;
// How often a close ends the waits of the threads it joins.
inline constexpr DWORD kWaitEndingMs = 50;
inline constexpr BYTE kModeMismatch = 11;

int Receive(SessionHandle* session, void* owner, DWORD structId, void* record) {
    return CUpdateDataStruct::UpdateCallback(session, static_cast<CUpdateDataStruct*>(owner),
                                             structId, record);
}

// The families in the order the data layer registers itself with them.
using Registration = WORD (*)(void* owner, OpcodeEventCallback callback);
constexpr Registration kFamilies[] = {
    &RegisterDS0OpcodeAPI,
    &RegisterDS1OpcodeAPI,
    &RegisterDS3OpcodeAPI,
    &RegisterE3OpcodeAPI,
    &RegisterE4OpcodeAPI,
    &RegisterDatacomOpcodeAPI,
    &RegisterSTS3MuxOpcodeAPI,
    &RegisterSTS12MuxOpcodeAPI,
    &RegisterSTS48MuxOpcodeAPI,
    &RegisterSTS192MuxOpcodeAPI,
    &RegisterM13MuxOpcodeAPI,
    &RegisterTestcaseOpcodeAPI,
    &RegisterBitsOpcodeAPI,
    &RegisterSonetOpcodeAPI,
    &RegisterConnectorOpcodeAPI,
    &RegisterOCConnectorOpcodeAPI,
    &RegisterLoggerOpcodeAPI,
    &RegisterTargetInfoOpcodeAPI,
    &RegisterNetManageInfoOpcodeAPI,
    &RegisterDigitizerOpcodeAPI,
    &RegisterE1OpcodeAPI,
    &RegisterE123OpcodeAPI,
    &RegisterE0OpcodeAPI,
    &RegisterPDHMuxOpcodeAPI,
    &RegisterSDHMuxOpcodeAPI,
    &RegisterSTMConnectorOpcodeAPI,
    &RegisterFMSOpcodeAPI,
    &RegisterMaintenanceCommandOpcodeAPI,
    &RegisterSysLogOpcodeAPI,
    &RegisterRTSOpcodeAPI,
    &RegisterSDSOpcodeAPI,
    &RegisterSmartModeOpcodeAPI,
    &RegisterEPMSOpcodeAPI,
    &RegisterSystemManagerOpcodeAPI,
    &RegisterTargetSettingsOpcodeAPI,
    &RegisterCommLoggerOpcodeAPI,
    &RegisterAutoDetectionOpcodeAPI,
    &RegisterRoundTripDelayOpcodeAPI,
    &RegisterFreqOffsetOpcodeAPI,
    &RegisterSDTOpcodeAPI,
};
static_assert(std::size(kFamilies) == 40);

// The analysers' timing-slip words: the host default marks them unset until a target runs.
constexpr struct {
    uds::Place place;
    DWORD offset;
} kSlipWords[] = {
    {uds::Place::DS1Analyser, 160},
    {uds::Place::E1Analyser, 203},
    {uds::Place::DS3Analyser, 180},
    {uds::Place::E3Analyser, 133},
};

void StatusCallback(void* context, BYTE up) {
    CUpdateDataStruct::OnConnectionState(context, up);
}

} // namespace update_data_struct_connection

// Attaches the connection and follows its state (the main window calls it before opening).
void CUpdateDataStruct::SetReceiveBuffer(uds::Connection* connection) {
    // The link first: a status call that comes at once finds it.
    SetLink(connection);
    m_connectionService->Attach(connection, &update_data_struct_connection::StatusCallback, this);
}

// Detaches it; answers whether one was attached.
bool CUpdateDataStruct::DetachConnection() {
    if (m_connectionService->Detach() == nullptr) {
        return false;
    }
    SetLink(nullptr);
    return true;
}

uds::Connection* CUpdateDataStruct::GetConnection() const {
    return m_connectionService->Get();
}

BYTE CUpdateDataStruct::IsValid() const {
    return m_connectionService->SameTarget();
}

void CUpdateDataStruct::SetValid(BYTE valid) {
    m_connectionService->SetSameTarget(valid);
}

TimeStampValue* CUpdateDataStruct::GetTargetClock() {
    return m_connectionService->Clock();
}

BYTE CUpdateDataStruct::ClearDialogCallback() {
    std::lock_guard<std::mutex> guard(m_state->dialogLock);
    m_state->dialogCallback = nullptr;
    m_state->dialogUserData = nullptr;
    return 0;
}

// The connection's status callback (the connection's notifier thread).
int CUpdateDataStruct::OnConnectionState(void* context, BYTE up) {
    auto* self = static_cast<CUpdateDataStruct*>(context);
    if (self == nullptr) {
        return 0;
    }
    if (up == 1) {
        self->SetValid(self->IsSameTarget());
        self->ReestablishAfterReconnect();
    } else {
        self->SetValid(0);
    }
    // Held through the call: once the window has cleared its callback no call to it runs.
    std::lock_guard<std::mutex> guard(self->m_state->dialogLock);
    if (self->m_state->dialogCallback != nullptr) {
        return self->m_state->dialogCallback(self->m_state->dialogUserData, up, nullptr);
    }
    return 1;
}

// After the link came back (also after every new session): binds again and reads again what
// the cache holds; a read that fails while the link is up is read again at the end of the pass,
// and only a link gone again ends the reading.
bool CUpdateDataStruct::ReestablishAfterReconnect() {
    // What the cache holds is read again below: events the target had queued for the host may
    // have gone with the old session, so a held record may be stale.
    std::vector<WORD> held;
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        std::lock_guard<std::mutex> guard(m_cache->Channel(id).lock);
        if (m_cache->Channel(id).valid != 0) {
            held.push_back(id);
        }
    }
    InvalidateAllRecords();
    // Only a data layer that an opening bound is bound again.
    m_connectionService->Rebind(this, Session());
    // A request the target does not answer ends the requests of this pass once the link is gone
    // again (its next return starts a new pass; each would otherwise wait out its whole
    // time-out). While the link is up a failure is a datagram lost on the way, not a lost unit:
    // the pass goes on, and a record whose read failed is read again at its end.
    bool answering = IsConnected();
    const auto answered = [](BYTE status) {
        return status != opstatus::kNoResponse && status != opstatus::kNotConnected;
    };
    if (SystemManagerOption() == 0 && answering) {
        uds::Call call;
        call.index = 0;
        answering = answered(Ask(uds::Request::SetRemoteControlAPI, call));
    }
    // The unit's clock as the opening reads it: a restarted unit may come back with another
    // zone or daylight setting than the session before, which a clock that follows the unit
    // takes.
    if (answering) {
        BYTE realTime[32] = {};
        const BYTE status = GetRealTime(reinterpret_cast<REAL_TIME&>(realTime), 1);
        answering = answered(status);
        if (status == 1) {
            std::int16_t zone = 0;
            std::memcpy(&zone, realTime + 10, 2);
            m_connectionService->FollowUnitClock(zone, realTime[12]);
        }
    }
    // What the pages show first; the answers arrive as updates and reach the pages as any update
    // does.
    const bool notifying = m_state->updateCallback.load() != nullptr;
    std::vector<WORD> readAgain;
    for (auto id = held.begin(); answering && id != held.end(); ++id) {
        // The scan status is read below, waiting for the answer, before the window hears it.
        if ((*id != uds::kScanStatusId || !notifying) && !answered(RequestRecord(*id))) {
            answering = IsConnected();
            readAgain.push_back(*id);
        }
    }
    for (auto id = readAgain.begin(); answering && id != readAgain.end(); ++id) {
        answering = answered(RequestRecord(*id)) || IsConnected();
    }
    // The loggers fetch their logs anew; one whose client ended meanwhile is replaced.
    m_loggerService->Reconnected();
    if (notifying) {
        // A scan the link cut holds the window while its state says it runs: the state is the
        // unit's as read now, or, when the unit does not answer, the scan is taken as ended.
        BYTE status[uds::kScanStatusSize] = {};
        const BYTE read =
            answering ? GetScanStatusInfo(reinterpret_cast<SCAN_STATUS_INFO&>(status), 1) : 0;
        answering = answering && answered(read);
        if (read != 1) {
            const uds::CacheTarget scan = m_cache->TargetOf(uds::kScanStatusId, 0);
            if (scan && scan.size > uds::kScanStateAt) {
                std::lock_guard<std::mutex> guard(*scan.lock);
                if (scan.cache[uds::kScanStateAt] >= 2 && scan.cache[uds::kScanStateAt] <= 5) {
                    scan.cache[uds::kScanStateAt] = 1;
                }
            }
            ReadCache(uds::kScanStatusId, 0, status, sizeof status);
        }
        status[10] = 2;
        Notify(165, status);
        // The scan kind of before the loss (a test case, 5) would close every pop-up again.
        const uds::CacheTarget config = m_cache->TargetOf(171, 0);
        if (config && config.size >= uds::kScanConfigSize) {
            std::lock_guard<std::mutex> guard(*config.lock);
            InitScanConfig(config.cache);
        }
        Notify(171, config.cache);
        const uds::CacheTarget port = m_cache->TargetOf(166, 0);
        if (port && port.size >= uds::kInterfacePortSize) {
            std::lock_guard<std::mutex> guard(*port.lock);
            InitInterfacePortInfo(port.cache);
        }
        Notify(166, port.cache);
        RequestDiscoveryRestart();
    }
    std::array<std::array<BYTE, 30>, 2> delays{};
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        std::memcpy(delays[analyzer].data() + 18, &analyzer, 4);
        if (answering) {
            answering = answered(GetRoundTripDelayConfig(
                reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(delays[analyzer]), 1));
        }
    }
    if (m_state->updateCallback.load() == nullptr) {
        return false;
    }
    for (auto& delay : delays) {
        Notify(202, delay.data());
    }
    if (answering) {
        BYTE detection[15] = {};
        uds::Call call;
        call.record = detection;
        call.size = sizeof detection;
        call.wait = 0;
        Ask(uds::Request::GetFromTargetAutoDetectionResultAPI, call);
    }
    Notify(38, nullptr);
    return true;
}

// Opens the connection and brings the data layer up; the request status (1 also offline).
BYTE CUpdateDataStruct::OpenConnection() {
    namespace cn = update_data_struct_connection;
    InitRecordDefaults();
    m_state->closing.store(false);
    uds::Connection* connection = m_connectionService->Get();
    if (connection == nullptr || connection->OnlineByte() == 0) {
        return 1;
    }
    const BYTE failed = connection->LinkByte() == 1 || connection->LinkByte() == 2 ? 14 : 12;
    if (connection->Session() == nullptr) {
        connection->ApplySettings();
        if (connection->NeedsLinkLayer()) {
            const int opened = connection->Open(uds::kUnitLayers);
            if (opened != 0) {
                return opened == -1 ? 16 : 12;
            }
            const int power = connection->RequestPower();
            if (power <= 0) {
                connection->Close(uds::kUnitLayers, true);
                return power < 0 ? 16 : 15;
            }
        }
        const int opened = connection->Open(uds::kSessionLayers);
        if (opened == 2) {
            return failed;
        }
        if (opened != 0) {
            return 12;
        }
    }
    SessionHandle* session = connection->Session();
    if (session == nullptr) {
        connection->ClearSession();
        return failed;
    }
    m_connectionService->Bind(this, session);

    uds::Call check;
    BYTE result = Ask(uds::Request::ValidateTargetEncryptionAPI, check);
    if (result == cn::kUnknownCommand && connection->EncryptionOn()) {
        // A target that cannot check the key would talk in clear to a host that encrypts.
        TraceMsg("Error with ValidateTargetEncryptionAPI, rokentaapi code: %d", result);
        result = cn::kModeMismatch;
    } else if (result == 1 || result == 3 || result == 8 || result == 9) {
        WORD version[2] = {0, 0};
        uds::Call call;
        call.record = version;
        call.size = sizeof version;
        result = Ask(uds::Request::GetAPIVersionAPI, call);
        if (result == 1) {
            SetAPIVersion(version[0], version[1]);
            BYTE detection[15] = {};
            uds::Call read;
            read.record = detection;
            read.size = sizeof detection;
            read.wait = 0;
            Ask(uds::Request::GetFromTargetAutoDetectionResultAPI, read);
        } else {
            TraceMsg("Error with GetAPIVersionAPI, rokentaapi code: %d", result);
        }
    } else {
        TraceMsg("Error with ValidateTargetEncryptionAPI, rokentaapi code: %d", result);
    }

    CreateInventory();
    BYTE info[cn::kTargetInfoSize] = {};
    uds::Call infoCall;
    infoCall.record = info;
    infoCall.size = sizeof info;
    // The flags count whatever the read answers: a newer record (8) is copied whole, and an
    // unanswered read leaves the cleared record, which names nothing.
    Ask(uds::Request::TargetTargetInfoCmd0bAPI, infoCall);
    for (WORD id = 0; id < cn::kTargetInfoIds; ++id) {
        if (info[6 + id] == 1) {
            SetTargetPolled(id);
        }
    }
    BYTE realTime[32] = {};
    GetRealTime(reinterpret_cast<REAL_TIME&>(realTime), 1);
    std::int16_t zone = 0;
    std::memcpy(&zone, realTime + 10, 2);
    m_connectionService->ResetClock(zone, realTime[12]);
    BYTE sds[64] = {};
    GetSDSStatus(reinterpret_cast<SDS_STATUS&>(sds), 1);
    BYTE scan[uds::kScanStatusSize] = {};
    GetScanStatusInfo(reinterpret_cast<SCAN_STATUS_INFO&>(scan), 1);
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        std::array<BYTE, 30> delay{};
        std::memcpy(delay.data() + 18, &analyzer, 4);
        GetRoundTripDelayConfig(reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(delay), 1);
    }
    StoreInstalledVersions();
    uds::FacadeRules(*this).ClearSlipWords();
    uds::FacadeRules(*this).CreateObjectManager();
    StartPolling();
    // The synchronizer lists the target's objects only once polling can refresh them.
    m_connectionService->Synchronize(connection->ObjectConnection());
    return result;
}

void uds::FacadeRules::ClearSlipWords() {
    for (const auto& word : update_data_struct_connection::kSlipWords) {
        m_uds.m_cache->ClearWord(word.place, word.offset);
    }
}

void uds::FacadeRules::CreateObjectManager() {
    DeleteObjectManager();
    ObjectManagerH* manager = m_uds.m_connectionService->CreateObjectManager();
    m_uds.AttachObjectManager([manager] { manager->PollObjects(); }, manager->GetRefreshPeriod());
}

void uds::FacadeRules::DeleteObjectManager() {
    // Nothing polls the objects from here on; the manager stops receiving as it goes.
    m_uds.DetachObjectManager();
    m_uds.m_connectionService->TakeObjectManager().reset();
}

// The connection's session settings (acknowledgement default, retry count, retry time-out
// in ms); false without a session layer.
bool CUpdateDataStruct::GetConnectionInfo(BYTE& ackDefault, DWORD& retries,
                                          DWORD& timeoutMs) const {
    return m_connectionService->SessionSettings(ackDefault, retries, timeoutMs);
}

// The connection's state word; 0 without a connection.
DWORD CUpdateDataStruct::GetConnectionStateWord() const {
    return m_connectionService->StateWord();
}

// The connection's outage list (three words each); false without a connection or room.
bool CUpdateDataStruct::GetPendingRequests(DWORD* words, DWORD capacity) const {
    return m_connectionService->PendingRequests(words, capacity);
}

// Kept blocks that neither send nor notify: the 76-byte target identification and the
// 240-byte texts of the lock dialog.
void CUpdateDataStruct::SetCachedVersionWords(const BYTE* block) {
    m_connectionService->SetVersionWords(block);
}

void CUpdateDataStruct::GetCachedVersionWords(BYTE* block) const {
    m_connectionService->GetVersionWords(block);
}

void CUpdateDataStruct::SetCachedTargetInfo(const BYTE* block) {
    m_connectionService->SetTargetInfo(block);
}

void CUpdateDataStruct::GetCachedTargetInfo(BYTE* block) const {
    m_connectionService->GetTargetInfo(block);
}

// The object manager an opening made (null while closed or offline).
ObjectManagerH* CUpdateDataStruct::GetObjectManager() const {
    return m_connectionService->ObjectManager();
}

// Undoes the opening in reverse; always true.
bool CUpdateDataStruct::CloseConnection() {
    m_state->closing.store(true);
    // The threads joined below may be waiting on a unit gone silent (an acknowledgement waits
    // 12 s and more): their waits are ended, again and again, until they have left, so that the
    // operator quitting never waits for the link's time-outs.
    platform::Thread waitEnder;
    if (uds::Connection* connection = m_connectionService->Get()) {
        waitEnder.Start(
            [connection](platform::Thread& thread) {
                do {
                    connection->EndWaits(true);
                } while (thread.StopEvent().Wait(update_data_struct_connection::kWaitEndingMs) !=
                         platform::WaitResult::Signaled);
            },
            "uds-close");
    }
    // Polling ends first, whatever the pages still poll: it uses what is deleted below.
    m_subscriptions->EndPolling();
    StopSmartModeTasks();
    DeleteLoggers();
    DeleteInventory();
    m_connectionService->ResetClockClosed();
    uds::FacadeRules(*this).DeleteObjectManager();
    waitEnder.StopAndJoin();
    if (uds::Connection* connection = m_connectionService->Get()) {
        connection->EndWaits(false);
        connection->ClearStatusCallback();
        if (connection->NeedsLinkLayer()) {
            connection->Close(uds::kUnitLayers, true);
        }
        connection->Close(uds::kSessionLayers, true);
    }
    m_connectionService->Unbind(this);
    m_state->closing.store(false);
    return true;
}

// Registers the update callback with every opcode family (this data layer as the owner).
bool CUpdateDataStruct::RegisterAllOpcodeFamilies() {
    for (const auto registration : update_data_struct_connection::kFamilies) {
        registration(this, &update_data_struct_connection::Receive);
    }
    return true;
}

// Shuts the opcode manager down.
bool CUpdateDataStruct::ShutdownOpcodes() {
    ShutdownOpcodeManager();
    return true;
}

// The link-result slots (null for no slot).
BYTE* CUpdateDataStruct::GetLinkMsgEntry(DWORD packed) {
    const int slot = uds::ConnectionService::LinkSlot(packed);
    return slot < 0 ? nullptr : m_cache->TargetOf(WORD{50}, static_cast<DWORD>(slot)).cache;
}

BYTE* CUpdateDataStruct::GetLinkResultEntry(DWORD packed) {
    const int slot = uds::ConnectionService::LinkSlot(packed);
    return slot < 0 ? nullptr : m_cache->TargetOf(WORD{53}, static_cast<DWORD>(slot)).cache;
}

// The records of the last run stay in the cache until the unit pushes this run's, one frame size
// after the other: a result dialog refreshed or opened meanwhile would show the sizes not yet
// run as done ("Test completed" with the last run's figures) while the new run is under way.
// Each slot of the kind is left as an entry that holds nothing (stamped, so that reading it asks
// nothing of the unit): its row shows "--" and a blank status until this run reports the size.
// Answers what it emptied, so that a start the unit refused can put the last run back
// (RestoreLinkRun).
std::vector<std::vector<BYTE>> CUpdateDataStruct::ClearLinkRun(BYTE kind) {
    struct Kind {
        BYTE kind;
        WORD resultId;
        const records::RecordDesc& desc;
    };
    const Kind kinds[] = {{0x10, 106, records::DescOf<THRU_LINK_RESULT>()},
                          {0x20, 107, records::DescOf<BURST_LINK_RESULT>()},
                          {0x30, 108, records::DescOf<FRAME_LOSS_LINK_RESULT>()},
                          {0x40, 109, records::DescOf<LATENCY_LINK_RESULT>()},
                          {0x60, 110, records::DescOf<ETHERBERT_LINK_RESULT>()}};
    const Kind* found = nullptr;
    for (const Kind& k : kinds) {
        if (k.kind == kind) {
            found = &k;
        }
    }
    std::vector<std::vector<BYTE>> emptied;
    if (found == nullptr) {
        return emptied;
    }
    const auto clear = [this, &emptied](const uds::CacheTarget& target,
                                        const records::RecordDesc& desc, std::size_t keyOffset,
                                        BYTE key) {
        if (!target) {
            emptied.emplace_back();
            return;
        }
        std::vector<BYTE> before(target.size);
        m_cache->CopyOut(target, before.data(), target.size);
        emptied.push_back(std::move(before));
        std::vector<BYTE> empty(std::max<std::size_t>(target.size, desc.size), 0);
        records::StampRecord(desc, empty.data());
        empty[keyOffset] = key;
        m_cache->CopyIn(target, empty.data(), target.size);
    };
    for (BYTE index = 0; index < 7; ++index) {
        const BYTE packed = static_cast<BYTE>(kind | index);
        clear(m_cache->TargetOf(found->resultId, index), found->desc, 17, index);
        const int slot = uds::ConnectionService::LinkSlot(packed);
        if (slot >= 0) {
            clear(m_cache->TargetOf(WORD{50}, static_cast<DWORD>(slot)),
                  records::DescOf<LINK_MSG>(), 4, packed);
            clear(m_cache->TargetOf(WORD{53}, static_cast<DWORD>(slot)),
                  records::DescOf<LINK_RESULT_ENTRY>(), 4, packed);
        }
    }
    return emptied;
}

void CUpdateDataStruct::RestoreLinkRun(BYTE kind, const std::vector<std::vector<BYTE>>& emptied) {
    const WORD resultId = kind == 0x10   ? 106
                          : kind == 0x20 ? 107
                          : kind == 0x30 ? 108
                          : kind == 0x40 ? 109
                          : kind == 0x60 ? 110
                                         : 0;
    if (resultId == 0) {
        return;
    }
    std::size_t next = 0;
    const auto restore = [&](const uds::CacheTarget& target) {
        if (next < emptied.size() && target && emptied[next].size() == target.size) {
            m_cache->CopyIn(target, emptied[next].data(), target.size);
        }
        ++next;
    };
    // In the order ClearLinkRun emptied them.
    for (BYTE index = 0; index < 7; ++index) {
        restore(m_cache->TargetOf(resultId, index));
        const int slot = uds::ConnectionService::LinkSlot(static_cast<BYTE>(kind | index));
        if (slot >= 0) {
            restore(m_cache->TargetOf(WORD{50}, static_cast<DWORD>(slot)));
            restore(m_cache->TargetOf(WORD{53}, static_cast<DWORD>(slot)));
        }
    }
}

BYTE* CUpdateDataStruct::GetThruLinkResultEntry(DWORD packed) {
    return m_cache->TargetOf(WORD{106}, packed & 0x0F).cache;
}

BYTE* CUpdateDataStruct::GetBurstLinkResultEntry(DWORD packed) {
    return m_cache->TargetOf(WORD{107}, packed & 0x0F).cache;
}

BYTE* CUpdateDataStruct::GetFrameLossLinkResultEntry(DWORD packed) {
    return m_cache->TargetOf(WORD{108}, packed & 0x0F).cache;
}

BYTE* CUpdateDataStruct::GetLatencyLinkResultEntry(DWORD packed) {
    return m_cache->TargetOf(WORD{109}, packed & 0x0F).cache;
}

BYTE* CUpdateDataStruct::GetEtherbertLinkResultEntry(DWORD packed) {
    return m_cache->TargetOf(WORD{110}, packed & 0x0F).cache;
}

static_assert(CUpdateDataStruct::kVersionWordsSize == uds::ConnectionService::kVersionWordsSize);
static_assert(CUpdateDataStruct::kTargetInfoTextSize ==
              uds::ConnectionService::kTargetInfoTextSize);
