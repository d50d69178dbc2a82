#include "src/data/CUpdateDataStruct.h"

#include "src/data/ReportWriterHook.h"

#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/Logger.h"
#include "src/data/UdsFirmwareService.h"
#include "src/data/UdsInventoryService.h"
#include "src/data/UdsLoggerService.h"
#include "src/data/UdsPmRequests.h"
#include "src/link/OpcodeHeader.h"

#include <cstring>

namespace update_data_struct {

using uds::Place;

// One lock per storage place: the lowest id of the place guards every slot of it.
std::array<WORD, uds::kChannelCount> LockOwners() {
    std::array<WORD, uds::kChannelCount> owners{};
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        owners[id] = id;
        const uds::ChannelRow& row = uds::ChannelOf(id);
        if (row.place == Place::None) {
            continue;
        }
        for (WORD other = 0; other < id; ++other) {
            const uds::ChannelRow& earlier = uds::ChannelOf(other);
            if (earlier.place == row.place) {
                owners[id] = owners[other];
                break;
            }
        }
    }
    return owners;
}

void Put(BYTE* at, const uds::HostDefault& value) {
    switch (value.kind) {
    case uds::DefaultKind::U8:
        at[0] = static_cast<BYTE>(value.value);
        break;
    case uds::DefaultKind::U16: {
        const WORD v = static_cast<WORD>(value.value);
        std::memcpy(at, &v, 2);
        break;
    }
    case uds::DefaultKind::U32: {
        const DWORD v = static_cast<DWORD>(static_cast<long long>(value.value));
        std::memcpy(at, &v, 4);
        break;
    }
    case uds::DefaultKind::F64:
        std::memcpy(at, &value.value, 8);
        break;
    case uds::DefaultKind::Text:
        std::memset(at, 0, value.width);
        std::memcpy(at, value.text, std::min<std::size_t>(std::strlen(value.text), value.width));
        break;
    }
}

} // namespace update_data_struct

CUpdateDataStruct::CUpdateDataStruct(DWORD constructionWord)
    : m_requests(&uds::DefaultRequests()), m_constructionWord(constructionWord),
      m_targetClock(std::make_unique<TimeStampValue>(nullptr)),
      m_lockOwner(update_data_struct::LockOwners()),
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
              CopyIn(TargetOf(179, 0), record);
              UpdateCallback(nullptr, this, 179, record, uds::PmRequests::kRecordSize);
          },
          [this](BYTE* cache, DWORD full, const BYTE* record, DWORD length, DWORD size) {
              return CompareAndStore(cache, full, record, length, size);
          }})),
      m_loggerService(std::make_unique<uds::LoggerService>(
          [this](int test) { return std::make_shared<Logger>(*this, test); },
          [this] { return m_closing.load(); })) {
    for (std::size_t i = 0; i < uds::kPlaceCount; ++i) {
        const uds::PlaceRow& row = uds::Places()[i];
        m_storage[i].slotSize = row.SlotSize();
        m_storage[i].slots = row.slots;
        m_storage[i].bytes.assign(static_cast<std::size_t>(row.SlotSize()) * row.slots, 0);
    }
}

CUpdateDataStruct::~CUpdateDataStruct() {
    m_closing.store(true);
    StopSmartModeTasks();
    // The writer reads through this object: it goes while everything it reads is still here.
    {
        std::lock_guard<std::mutex> guard(m_reportWriterLock);
        m_reportWriter.reset();
    }
    DeleteLoggers();
    m_pollingThread.StopAndJoin();
    DeleteObjectManager();
    for (UDSChannel& channel : m_channels) {
        while (channel.clients != nullptr) {
            UDSClient* client = channel.clients;
            channel.clients = client->next;
            while (client->pages != nullptr) {
                UDSClientPage* page = client->pages;
                client->pages = page->next;
                delete page;
            }
            delete client;
        }
    }
    m_pmRequests->Clear();
}

void CUpdateDataStruct::SetLink(uds::Link* link) {
    m_link.store(link);
}

void CUpdateDataStruct::SetRequestTable(const uds::RequestTable* table) {
    m_requests.store(table != nullptr ? table : &uds::DefaultRequests());
}

void CUpdateDataStruct::SetServices(uds::Services* services) {
    m_services.store(services != nullptr ? services : &m_noServices);
}

bool CUpdateDataStruct::IsConnected() const {
    const uds::Link* link = m_link.load();
    return link != nullptr && link->Online();
}

SessionHandle* CUpdateDataStruct::Session() const {
    const uds::Link* link = m_link.load();
    return link != nullptr ? link->Session() : nullptr;
}

BYTE CUpdateDataStruct::Ask(uds::Request request, uds::Call& call) const {
    const auto index = static_cast<std::size_t>(request);
    if (request == uds::Request::None || index >= uds::kRequestCount) {
        return opstatus::kNotRegistered;
    }
    return (*m_requests.load())[index](Session(), request, call);
}

void CUpdateDataStruct::TraceFailure(uds::Request request, BYTE status) const {
    TraceMsg("Error with %s, rokentaapi code: %d", uds::RequestName(request), status);
}

void CUpdateDataStruct::Notify(DWORD structId, void* record) const {
    const UDSCallback callback = m_updateCallback.load();
    if (callback != nullptr) {
        callback(m_updateUserData.load(), structId, record);
    }
}

void CUpdateDataStruct::SetUpdateCallback(UDSCallback callback, void* userData) {
    m_updateUserData.store(userData);
    m_updateCallback.store(callback);
}

void CUpdateDataStruct::SetDialogCallback(UDSCallback callback, void* userData) {
    std::lock_guard<std::mutex> guard(m_dialogLock);
    m_dialogCallback = callback;
    m_dialogUserData = userData;
}

void CUpdateDataStruct::SetSmartModeCallback(UDSCallback callback, void* userData) {
    m_smartModeUserData.store(userData);
    m_smartModeCallback.store(callback);
}

bool CUpdateDataStruct::RegisterPathListener(UDSCallback callback, void* userData) {
    std::lock_guard<std::mutex> guard(m_listenerLock);
    if (callback == nullptr || userData == nullptr || m_pathListener != nullptr ||
        m_pathListenerData != nullptr) {
        return false;
    }
    m_pathListener = callback;
    m_pathListenerData = userData;
    return true;
}

bool CUpdateDataStruct::UnregisterPathListener(UDSCallback callback, void* userData) {
    std::lock_guard<std::mutex> guard(m_listenerLock);
    if (m_pathListener != callback || m_pathListenerData != userData) {
        return false;
    }
    m_pathListener = nullptr;
    m_pathListenerData = nullptr;
    return true;
}

void CUpdateDataStruct::CallPathListener(DWORD structId, void* record) {
    UDSCallback callback = nullptr;
    void* data = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_listenerLock);
        callback = m_pathListener;
        data = m_pathListenerData;
    }
    if (callback != nullptr && data != nullptr) {
        callback(data, structId, record);
    }
}

void CUpdateDataStruct::GetAPIVersion(WORD& major, WORD& minor) const {
    major = m_apiMajor.load();
    minor = m_apiMinor.load();
}

void CUpdateDataStruct::SetAPIVersion(WORD major, WORD minor) {
    m_apiMajor.store(major);
    m_apiMinor.store(minor);
}

BYTE* CUpdateDataStruct::SlotOf(WORD structId, DWORD slot) {
    if (structId >= uds::kChannelCount) {
        return nullptr;
    }
    const uds::ChannelRow& row = uds::ChannelOf(structId);
    if (row.place == uds::Place::None) {
        return nullptr;
    }
    Storage& storage = m_storage[static_cast<std::size_t>(row.place)];
    return storage.slotSize == 0 ? nullptr : storage.Slot(slot);
}

DWORD CUpdateDataStruct::SlotSizeOf(WORD structId) const {
    const uds::ChannelRow& row = uds::ChannelOf(structId);
    return row.place == uds::Place::None ? 0
                                         : m_storage[static_cast<std::size_t>(row.place)].slotSize;
}

BYTE* CUpdateDataStruct::PlaceSlot(uds::Place place, DWORD slot, DWORD& size) {
    Storage& storage = m_storage[static_cast<std::size_t>(place)];
    size = storage.slotSize;
    return size == 0 ? nullptr : storage.Slot(slot);
}

UDSChannel& CUpdateDataStruct::LockOwner(WORD structId) {
    return m_channels[m_lockOwner[structId]];
}

DWORD CUpdateDataStruct::ReadCache(WORD structId, BYTE slot, void* out, DWORD size) const {
    if (structId >= uds::kChannelCount) {
        return 0;
    }
    auto* self = const_cast<CUpdateDataStruct*>(this);
    std::lock_guard<std::mutex> guard(self->LockOwner(structId).lock);
    // Ids of one record type can share a place (5 and 6, 55 and 56): the slot counts from the
    // id's own one, so that slot 0 is always the record the id names.
    const BYTE* cache = self->SlotOf(structId, uds::ChannelOf(structId).slot + DWORD{slot});
    if (cache == nullptr) {
        return 0;
    }
    const DWORD n = std::min(size, SlotSizeOf(structId));
    std::memcpy(out, cache, n);
    return n;
}

void CUpdateDataStruct::SetTargetPolled(WORD structId) {
    if (structId >= uds::kChannelCount) {
        return;
    }
    std::lock_guard<std::mutex> guard(m_channels[structId].lock);
    m_channels[structId].targetPushed = 0;
    m_allPushed.store(0);
}

void CUpdateDataStruct::InvalidateAllRecords() {
    for (UDSChannel& channel : m_channels) {
        std::lock_guard<std::mutex> guard(channel.lock);
        channel.valid = 0;
    }
}

void CUpdateDataStruct::InitRecordDefaults() {
    // Every cached record to zero, then the telling values. The channel locks keep readers from
    // seeing a half-written record; the records cached without a channel take the object lock.
    for (std::size_t i = 0; i < uds::kPlaceCount; ++i) {
        Storage& storage = m_storage[i];
        std::unique_lock<std::mutex> guard = LockPlace(static_cast<uds::Place>(i));
        std::fill(storage.bytes.begin(), storage.bytes.end(), 0);
        for (const uds::HostDefault& value : uds::InitDefaults()) {
            if (value.place != static_cast<uds::Place>(i)) {
                continue;
            }
            for (DWORD slot = 0; slot < storage.slots; ++slot) {
                if (value.slot != uds::kAllSlots && value.slot != slot) {
                    continue;
                }
                if (value.offset + value.width <= storage.slotSize) {
                    update_data_struct::Put(storage.Slot(slot) + value.offset, value);
                }
            }
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_eventTypeCount = 0;
        m_alarmTotal = 0;
        m_ownership.fill(-1);
    }
    CreateReportWriter();
}

std::unique_lock<std::mutex> CUpdateDataStruct::LockPlace(uds::Place place) {
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        if (uds::ChannelOf(id).place == place) {
            return std::unique_lock<std::mutex>(LockOwner(id).lock);
        }
    }
    return std::unique_lock<std::mutex>(m_lock);
}

BYTE CUpdateDataStruct::SetTargetTime(DWORD seconds, int zoneOffset, BYTE daylightSaving) {
    if (!IsConnected()) {
        return 1;
    }
    // The 15-byte clock record: size, version, seconds, zone offset, daylight saving, and the
    // flag word naming all three as set.
    BYTE record[15] = {};
    const DWORD size = sizeof record;
    const WORD zone = static_cast<WORD>(zoneOffset);
    const WORD flags = 7;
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
