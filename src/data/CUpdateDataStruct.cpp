#include "src/data/CUpdateDataStruct.h"

#include "src/data/UdsAtmService.h"
#include "src/data/UdsCommandService.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsFacadeState.h"

#include "src/data/ReportWriterHook.h"

#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/Logger.h"
#include "src/data/UdsConnectionService.h"
#include "src/data/UdsFirmwareService.h"
#include "src/data/UdsInventoryService.h"
#include "src/data/UdsLoggerService.h"
#include "src/data/UdsPmRequests.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsReportService.h"
#include "src/data/UdsSmartModeService.h"
#include "src/data/UdsSubscriptions.h"
#include "src/data/UdsTestCaseService.h"
#include "src/data/UdsWriteJournal.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/records/SystemRecords.h"

#include <cstring>

CUpdateDataStruct::CUpdateDataStruct(DWORD constructionWord)
    : m_state(std::make_unique<uds::FacadeState>(constructionWord)),
      m_writeJournal(std::make_unique<uds::WriteJournal>()),
      m_cache(std::make_unique<uds::RecordCache>()),
      m_subscriptions(std::make_unique<uds::Subscriptions>(
          *m_cache, [this](DWORD structId) { return RequestRecord(structId); })),
      m_testCase(std::make_unique<uds::TestCaseService>(
          *m_cache, *m_writeJournal,
          uds::TestCaseService::Needs{
              [this] { return IsConnected(); },
              [this](uds::Request request, uds::Call& call) { return Ask(request, call); },
              [this](uds::Request request, BYTE status) { TraceFailure(request, status); },
              [this](DWORD structId, void* record) { Notify(structId, record); },
              [this](const char* text, uds::MessageStyle style) {
                  return ShowMessage(text, style);
              },
              [this] { return m_smartMode->SmartModeScan(); },
              [this](DWORD structId, void* record, DWORD length) {
                  UpdateCallback(nullptr, this, structId, record, length);
              }})),
      m_commands(std::make_unique<uds::CommandService>(
          *m_cache, *m_writeJournal,
          uds::CommandService::Needs{
              [this] { return IsConnected(); },
              [this](uds::Request request, uds::Call& call) { return Ask(request, call); },
              [this](uds::Request request, BYTE status) { TraceFailure(request, status); },
              [this](DWORD structId, void* record) { Notify(structId, record); },
              [this](uds::ResourceOwnership& owners) { GetResourceOwnership(owners); },
              [this] { return m_state->link.load(); },
              [this] {
                  std::lock_guard<std::mutex> guard(m_cache->FreeLock());
                  m_state->alarmTotal = 0;
              }})),
      m_smartMode(std::make_unique<uds::SmartModeService>(
          *m_cache, *m_writeJournal,
          uds::SmartModeService::Needs{
              [this] { return IsConnected(); }, [this] { return m_state->closing.load(); },
              [this](uds::Request request, uds::Call& call) {
                  return m_commands->Forward(request, call);
              },
              [this](DWORD structId, void* record, DWORD length) {
                  UpdateCallback(nullptr, this, structId, record, length);
              },
              [this](WORD structId, BYTE* record) {
                  return uds::FacadeRules(*this).ReadSmartRecord(structId, record);
              }})),
      // Made once: pages keep the pointer and the display settings written into it, so a new
      // opening of the connection keeps the same writer.
      m_reports(std::make_unique<uds::ReportService>([this]() -> std::unique_ptr<IReportWriter> {
          const ReportWriterFactory factory = GetReportWriterFactory();
          return factory != nullptr ? factory(*this) : nullptr;
      })),
      // Offline the target clock reads in the connected form (date and time, no zone), so that
      // the test case's start times show offline as a unit's do.
      m_connectionService(
          // The clock formats times inside paints and waits: it takes the clock record as last
          // read and never asks the unit (pages and reports read the record when they refresh).
          std::make_unique<uds::ConnectionService>([this](RealTimeOffsets& offsets, BYTE) {
              REAL_TIME record{};
              m_cache->Read(176, 0, &record, sizeof record);
              offsets.zoneOffset = static_cast<std::int16_t>(record.zoneOffset);
              offsets.dstOffset = record.dstOffset;
              return IsConnected() ? BYTE{1} : opstatus::kNotConnected;
          })),
      m_inventoryService(std::make_unique<uds::InventoryService>()),
      m_firmwareService(std::make_unique<uds::FirmwareService>(uds::FirmwareService::Needs{
          [this](uds::Request request, uds::Call& call) { return Ask(request, call); },
          [this](DWORD code) { return m_inventoryService->HasVersionCode(code); },
          [this](const char* text, uds::MessageStyle style) { return ShowMessage(text, style); }})),
      m_pmRequests(std::make_unique<uds::PmRequests>(uds::PmRequests::Needs{
          [this](uds::Request request, uds::Call& call) { return Ask(request, call); },
          [this] { return IsConnected(); },
          [this](uds::Request request, BYTE status) { TraceFailure(request, status); },
          [this](BYTE* record) {
              m_cache->CopyIn(m_cache->TargetOf(179, 0), record);
              UpdateCallback(nullptr, this, 179, record, uds::PmRequests::kRecordSize);
          },
          [this](BYTE* cache, DWORD full, const BYTE* record, DWORD length, DWORD size) {
              return uds::RecordCache::CompareAndStore(cache, full, record, length, size);
          }})),
      m_loggerService(std::make_unique<uds::LoggerService>(
          [this](int test) { return std::make_shared<Logger>(*this, test); },
          [this] { return m_state->closing.load(); })),
      m_atm(std::make_unique<uds::AtmService>(
          uds::AtmService::Needs{[this] { return IsConnected(); },
                                 [this](DWORD structId) { Notify(structId, nullptr); }})) {}

CUpdateDataStruct::~CUpdateDataStruct() {
    m_state->closing.store(true);
    StopSmartModeTasks();
    // The writer reads through this object: it goes while everything it reads is still here.
    m_reports->Delete();
    DeleteLoggers();
    m_subscriptions->EndPolling();
    uds::FacadeRules(*this).DeleteObjectManager();
    m_subscriptions->DeleteAllClients();
    m_pmRequests->Clear();
}

// The connection the requests go through (null: offline).
void CUpdateDataStruct::SetLink(uds::Link* link) {
    m_state->link.store(link);
}

// The request functions (null: the real ones).
void CUpdateDataStruct::SetRequestTable(const uds::RequestTable* table) {
    m_state->requests.store(table != nullptr ? table : &uds::DefaultRequests());
}

void CUpdateDataStruct::SetServices(uds::Services* services) {
    m_state->services.store(services != nullptr ? services : &m_state->noServices);
}

bool CUpdateDataStruct::IsConnected() const {
    const uds::Link* link = m_state->link.load();
    return link != nullptr && link->Online();
}

SessionHandle* CUpdateDataStruct::Session() const {
    const uds::Link* link = m_state->link.load();
    return link != nullptr ? link->Session() : nullptr;
}

BYTE CUpdateDataStruct::Ask(uds::Request request, uds::Call& call) const {
    const auto index = static_cast<std::size_t>(request);
    if (request == uds::Request::None || index >= uds::kRequestCount) {
        return opstatus::kNotRegistered;
    }
    return (*m_state->requests.load())[index](Session(), request, call);
}

void CUpdateDataStruct::TraceFailure(uds::Request request, BYTE status) const {
    TraceMsg("Error with %s, rokentaapi code: %d", uds::RequestName(request), status);
}

void CUpdateDataStruct::Notify(DWORD structId, void* record) const {
    const UDSCallback callback = m_state->updateCallback.load();
    if (callback != nullptr) {
        callback(m_state->updateUserData.load(), structId, record);
    }
}

void CUpdateDataStruct::SetUpdateCallback(UDSCallback callback, void* userData) {
    m_state->updateUserData.store(userData);
    m_state->updateCallback.store(callback);
}

void CUpdateDataStruct::SetDialogCallback(UDSCallback callback, void* userData) {
    std::lock_guard<std::mutex> guard(m_state->dialogLock);
    m_state->dialogCallback = callback;
    m_state->dialogUserData = userData;
}

// The single listener of Smart Mode and automatic-detection records: stored only while none
// is stored, cleared only for the same pair.
bool CUpdateDataStruct::RegisterPathListener(UDSCallback callback, void* userData) {
    std::lock_guard<std::mutex> guard(m_state->listenerLock);
    if (callback == nullptr || userData == nullptr || m_state->pathListener != nullptr ||
        m_state->pathListenerData != nullptr) {
        return false;
    }
    m_state->pathListener = callback;
    m_state->pathListenerData = userData;
    return true;
}

bool CUpdateDataStruct::UnregisterPathListener(UDSCallback callback, void* userData) {
    std::lock_guard<std::mutex> guard(m_state->listenerLock);
    if (m_state->pathListener != callback || m_state->pathListenerData != userData) {
        return false;
    }
    m_state->pathListener = nullptr;
    m_state->pathListenerData = nullptr;
    return true;
}

void CUpdateDataStruct::CallPathListener(DWORD structId, void* record) {
    UDSCallback callback = nullptr;
    void* data = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_state->listenerLock);
        callback = m_state->pathListener;
        data = m_state->pathListenerData;
    }
    if (callback != nullptr && data != nullptr) {
        callback(data, structId, record);
    }
}

void CUpdateDataStruct::GetAPIVersion(WORD& major, WORD& minor) const {
    major = m_state->apiMajor.load();
    minor = m_state->apiMinor.load();
}

void CUpdateDataStruct::SetAPIVersion(WORD major, WORD minor) {
    m_state->apiMajor.store(major);
    m_state->apiMinor.store(minor);
}

BYTE CUpdateDataStruct::AllPushed() const {
    return m_cache->AllPushed();
}

const UDSChannel& CUpdateDataStruct::Channel(WORD structId) const {
    return m_cache->Channel(structId);
}

// Copies the cached record of a channel: slot 0 is the id's own record, `slot` counts on from
// it for the ids that keep one record per index or port; answers the bytes copied.
DWORD CUpdateDataStruct::ReadCache(WORD structId, BYTE slot, void* out, DWORD size) const {
    return m_cache->Read(structId, slot, out, size);
}
// The target names a record that must be polled (connection opening).
void CUpdateDataStruct::SetTargetPolled(WORD structId) {
    m_cache->SetTargetPolled(structId);
}

void CUpdateDataStruct::InvalidateAllRecords() {
    m_cache->InvalidateAll();
}

void CUpdateDataStruct::InitRecordDefaults() {
    // Every cached record to zero, then the telling values.
    m_cache->InitDefaults();
    {
        std::lock_guard<std::mutex> guard(m_cache->FreeLock());
        m_state->eventTypeCount = 0;
        m_state->alarmTotal = 0;
        m_state->eventTypeRecords.clear();
        m_state->alarmRecords.clear();
        m_state->sysLogRecords.clear();
    }
    m_testCase->ResetOwnership();
    m_atm->Reset();
    m_reports->Create();
}

// The target clock: UTC seconds, zone offset in minutes, daylight-saving byte.
BYTE CUpdateDataStruct::SetTargetTime(DWORD seconds, int zoneOffset, BYTE daylightSaving,
                                      WORD setFlags) {
    if (!IsConnected()) {
        return 1;
    }
    // The 15-byte clock record: size, version, seconds, zone offset, daylight saving, and the
    // flag word naming which of them the unit takes.
    BYTE record[15] = {};
    const DWORD size = sizeof record;
    const WORD zone = static_cast<WORD>(zoneOffset);
    const WORD flags = setFlags;
    std::memcpy(record, &size, 4);
    std::memcpy(record + 6, &seconds, 4);
    std::memcpy(record + 10, &zone, 2);
    record[12] = daylightSaving;
    std::memcpy(record + 13, &flags, 2);
    uds::Call call;
    call.record = record;
    const BYTE status = Ask(uds::Request::SendToTargetRealTimeAPI, call);
    if (status != 1) {
        TraceFailure(uds::Request::SendToTargetRealTimeAPI, status);
    }
    return status;
}

BYTE CUpdateDataStruct::ShutdownTarget() {
    uds::Call call;
    return Ask(uds::Request::ShutdownTargetAPI, call);
}

BYTE CUpdateDataStruct::RebootTarget() {
    uds::Call call;
    return Ask(uds::Request::RebootTargetAPI, call);
}

// Relay n's mode (1 Automatic, 2 Manual). No family carries a mode command: connected, relay
// n's cached entry goes with the new mode through the relay set; offline the entry's mode
// byte changes and 142 is told.
BYTE CUpdateDataStruct::SetOutputRelayMode(BYTE relay, BYTE mode) {
    if (relay < 1 || relay > 4) {
        return 0;
    }
    constexpr DWORD kModeAt = 8;
    const uds::CacheTarget target = m_cache->TargetOf(142, static_cast<BYTE>(relay - 1));
    if (!target || kModeAt >= target.size) {
        return 0;
    }
    std::vector<BYTE> entry(target.size);
    {
        std::lock_guard<std::mutex> guard(*target.lock);
        if (!IsConnected()) {
            target.cache[kModeAt] = mode;
        }
        std::memcpy(entry.data(), target.cache, target.size);
    }
    if (!IsConnected()) {
        Notify(142, nullptr);
        return 1;
    }
    entry[6] = relay;
    entry[kModeAt] = mode;
    return SetOutputRelay(reinterpret_cast<const OUTPUT_RELAY&>(*entry.data()));
}
