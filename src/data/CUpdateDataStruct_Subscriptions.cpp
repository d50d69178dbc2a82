// Subscriptions of pages to record channels, the polling thread and the PM request list.

#include "platform/base/Clock.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsPmRequests.h"
#include "src/data/UdsRecordCache.h"
#include "src/link/OpcodeHeader.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace update_data_struct_subscriptions {

DWORD Word(const BYTE* at) {
    DWORD value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

} // namespace update_data_struct_subscriptions

DWORD CUpdateDataStruct::RoundPeriod(DWORD period) {
    if (period == 0) {
        return 0;
    }
    DWORD halvings = 0;
    while (period >= 500) {
        period /= 2;
        ++halvings;
    }
    return halvings <= 1 ? 500 : 500u << (halvings - 1);
}

DWORD CUpdateDataStruct::GetClientID() {
    const DWORD id = m_clientIdCounter.fetch_add(1);
    if (id == 0) {
        TraceMsg("UDS has run out of clientID");
    }
    return id;
}

UDSClient* CUpdateDataStruct::FindClient(UDSChannel& channel, DWORD clientId) {
    for (UDSClient* client = channel.clients; client != nullptr; client = client->next) {
        if (client->clientId == clientId) {
            return client;
        }
    }
    return nullptr;
}

UDSClientPage* CUpdateDataStruct::FindPage(UDSClient& client, void* page) {
    for (UDSClientPage* entry = client.pages; entry != nullptr; entry = entry->next) {
        if (entry->page == page) {
            return entry;
        }
    }
    return nullptr;
}

void CUpdateDataStruct::RecomputePeriod(UDSChannel& channel) {
    DWORD period = 0;
    BYTE callbacks = 0;
    BYTE polling = 0;
    for (UDSClient* client = channel.clients; client != nullptr; client = client->next) {
        if (client->period != 0 && (period == 0 || client->period < period)) {
            period = client->period;
        }
        for (UDSClientPage* page = client->pages; page != nullptr; page = page->next) {
            callbacks += (page->callback != nullptr && page->callbackEnabled != 0) ? 1 : 0;
            polling += page->pollingEnabled != 0 ? 1 : 0;
        }
    }
    channel.period = period;
    channel.callbackClients = callbacks;
    channel.pollingClients = polling;
}

void CUpdateDataStruct::RestartElapsed(UDSClient& client) const {
    // Unsigned on purpose: a period below the refresh period wraps, so the client is due at once.
    client.elapsed = m_objectManager.load() ? client.period - m_refreshPeriod.load() : 0;
}

bool CUpdateDataStruct::Subscribe(DWORD clientId, DWORD structId, void* page, UDSCallback callback,
                                  DWORD period, BYTE callbackOn, BYTE pollingOn, BYTE notifyMode) {
    if (structId >= uds::kChannelCount || clientId == 0 || page == nullptr) {
        return false;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    if (client == nullptr) {
        if (channel.clientCount >= 10) {
            return false;
        }
        client = new UDSClient;
        client->clientId = clientId;
        client->next = channel.clients;
        channel.clients = client;
        ++channel.clientCount;
    }
    UDSClientPage* entry = FindPage(*client, page);
    if (entry == nullptr) {
        entry = new UDSClientPage;
        entry->next = client->pages;
        client->pages = entry;
    }
    entry->page = page;
    entry->callback = callback;
    if (channel.targetPushed == 0) {
        entry->pollingEnabled = pollingOn;
        client->period = RoundPeriod(period);
    }
    entry->callbackEnabled = callbackOn;
    client->notifyMode = notifyMode;
    RecomputePeriod(channel);
    RestartElapsed(*client);
    return true;
}

bool CUpdateDataStruct::UnsubscribeClient(DWORD clientId, DWORD structId) {
    if (clientId == 0 || structId > uds::kChannelCount) {
        return false;
    }
    if (structId == uds::kChannelCount) {
        bool any = false;
        for (DWORD id = 0; id < uds::kChannelCount; ++id) {
            any = UnsubscribeClient(clientId, id) || any;
        }
        return any;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    for (UDSClient** link = &channel.clients; *link != nullptr; link = &(*link)->next) {
        UDSClient* client = *link;
        if (client->clientId != clientId) {
            continue;
        }
        *link = client->next;
        while (client->pages != nullptr) {
            UDSClientPage* page = client->pages;
            client->pages = page->next;
            delete page;
        }
        delete client;
        --channel.clientCount;
        RecomputePeriod(channel);
        return true;
    }
    return false;
}

bool CUpdateDataStruct::UnsubscribePage(DWORD clientId, DWORD structId, void* page) {
    if (clientId == 0 || structId >= uds::kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    if (client == nullptr) {
        return false;
    }
    for (UDSClientPage** link = &client->pages; *link != nullptr; link = &(*link)->next) {
        if ((*link)->page == page) {
            UDSClientPage* gone = *link;
            *link = gone->next;
            delete gone;
            RecomputePeriod(channel);
            return true;
        }
    }
    return false;
}

bool CUpdateDataStruct::SetSubscriptionPeriod(DWORD clientId, DWORD structId, DWORD period) {
    if (clientId == 0 || structId >= uds::kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    if (client == nullptr || channel.targetPushed != 0) {
        return false;
    }
    client->period = RoundPeriod(period);
    RecomputePeriod(channel);
    RestartElapsed(*client);
    return true;
}

bool CUpdateDataStruct::SetSubscriptionCallback(DWORD clientId, DWORD structId,
                                                UDSCallback callback, void* page) {
    if (clientId == 0 || structId >= uds::kChannelCount || page == nullptr) {
        return false;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    if (client == nullptr) {
        return false;
    }
    UDSClientPage* entry = FindPage(*client, page);
    if (entry == nullptr) {
        entry = new UDSClientPage;
        entry->next = client->pages;
        client->pages = entry;
    }
    entry->page = page;
    entry->callback = callback;
    RecomputePeriod(channel);
    return true;
}

bool CUpdateDataStruct::EnableSubscriptionCallback(DWORD clientId, DWORD structId, BYTE enable,
                                                   void* page) {
    if (clientId == 0 || structId >= uds::kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    UDSClientPage* entry = client != nullptr ? FindPage(*client, page) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    entry->callbackEnabled = enable;
    RecomputePeriod(channel);
    RestartElapsed(*client);
    return true;
}

bool CUpdateDataStruct::EnableSubscriptionPolling(DWORD clientId, DWORD structId, BYTE enable,
                                                  void* page) {
    if (clientId == 0 || structId >= uds::kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache->Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    UDSClientPage* entry = client != nullptr ? FindPage(*client, page) : nullptr;
    if (entry == nullptr || channel.targetPushed != 0) {
        return false;
    }
    entry->pollingEnabled = enable;
    RecomputePeriod(channel);
    RestartElapsed(*client);
    return true;
}

void CUpdateDataStruct::AttachObjectManager(std::function<void()> pollObjects,
                                            DWORD refreshPeriodMs) {
    {
        std::lock_guard<std::mutex> guard(m_objectPollLock);
        m_pollObjects = std::move(pollObjects);
    }
    m_refreshPeriod.store(refreshPeriodMs);
    m_objectManager.store(true);
}

void CUpdateDataStruct::DetachObjectManager() {
    std::lock_guard<std::mutex> guard(m_objectPollLock);
    m_pollObjects = nullptr;
    m_objectManager.store(false);
}

bool CUpdateDataStruct::StartPolling() {
    if (m_cache->AllPushed() != 0) {
        return false;
    }
    if (m_pollingThread.IsRunning()) {
        return true;
    }
    if (m_refreshPeriod.load() == 0) {
        m_refreshPeriod.store(500);
    }
    if (!m_pollingThread.Start([this](platform::Thread& thread) { PollingThread(thread); },
                               "uds-polling")) {
        TraceMsg("Cannot start polling task!");
        return false;
    }
    while (m_pollingRunning.load() == 0 && m_pollingThread.IsRunning()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool CUpdateDataStruct::StopPolling() {
    if (m_cache->AllPushed() != 0) {
        return false;
    }
    if (!m_pollingThread.IsRunning()) {
        return true;
    }
    for (UDSChannel& channel : m_cache->Channels()) {
        std::lock_guard<std::mutex> guard(channel.lock);
        if (channel.pollingClients != 0) {
            return false;
        }
    }
    m_taskStop.Reset();
    m_pollingThread.RequestStop();
    if (m_taskStop.Wait(2 * m_refreshPeriod.load()) != platform::WaitResult::Signaled) {
        TraceMsg("Polling task did not terminate!");
        return false;
    }
    // The thread sets the event as its last step; joining it is then prompt.
    m_pollingThread.Join();
    return true;
}

void CUpdateDataStruct::PollingThread(platform::Thread& thread) {
    m_pollingRunning.store(1);
    while (!thread.StopRequested()) {
        const std::uint32_t start = platform::GetTickCount();
        PollPass();
        {
            std::lock_guard<std::mutex> guard(m_objectPollLock);
            if (m_pollObjects) {
                m_pollObjects();
            }
        }
        const std::uint32_t took = platform::TicksSince(start, platform::GetTickCount());
        const DWORD period = m_refreshPeriod.load();
        if (took < period) {
            thread.StopEvent().Wait(period - took);
        }
    }
    m_pollingRunning.store(0);
    m_taskStop.Set();
}

void CUpdateDataStruct::PollPass() {
    const DWORD refresh = m_refreshPeriod.load();
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        bool due = false;
        {
            UDSChannel& channel = m_cache->Channel(id);
            std::lock_guard<std::mutex> guard(channel.lock);
            if (channel.pollingClients == 0) {
                continue;
            }
            if (channel.pollAccumulator == 0) {
                due = true;
                ++channel.requestCounter;
                for (UDSClient* client = channel.clients; client != nullptr;
                     client = client->next) {
                    client->elapsed += channel.period;
                }
            }
            channel.pollAccumulator += refresh;
            if (channel.pollAccumulator >= channel.period) {
                channel.pollAccumulator = 0;
            }
        }
        // Sent outside the channel lock: a request never waits while holding one.
        if (due) {
            RequestRecord(id);
        }
    }
}

BYTE CUpdateDataStruct::RequestRecord(DWORD structId) {
    if (structId >= uds::kChannelCount) {
        return opstatus::kSuccess;
    }
    if (!IsConnected()) {
        return opstatus::kNotConnected;
    }
    const auto id = static_cast<WORD>(structId);
    const uds::ChannelRow& row = uds::ChannelOf(id);
    if (row.poll == uds::Request::None) {
        TraceMsg("%s", row.trace);
        return opstatus::kSuccess;
    }
    if (id == 179) {
        m_pmRequests->Poll();
        return opstatus::kSuccess;
    }
    if (id == 198) {
        BYTE detection[15] = {};
        ReadCache(203, 0, detection, sizeof detection);
        if (detection[14] != 1) {
            return opstatus::kSuccess;
        }
    }
    // The request only sends (no wait); it reads a copy of the record, never the live cache.
    const Target target = m_cache->TargetOf(id, row.slot);
    std::vector<BYTE> scratch(target.size);
    m_cache->CopyOut(target, scratch.data());
    uds::Call call;
    call.record = scratch.data();
    call.size = static_cast<DWORD>(scratch.size());
    call.index = row.pollIndex;
    call.wait = 0;
    return Ask(row.poll, call);
}

bool CUpdateDataStruct::SelectPMData(DWORD test, DWORD selection0, DWORD selection1,
                                     DWORD interval) {
    return m_pmRequests->Select(test, selection0, selection1, interval);
}

bool CUpdateDataStruct::SelectPMData(DWORD test, const void* record, DWORD kind) {
    using update_data_struct_subscriptions::Word;
    const auto* bytes = static_cast<const BYTE*>(record);
    return bytes != nullptr && SelectPMData(test, Word(bytes + 10), Word(bytes + 14), kind);
}

bool CUpdateDataStruct::GetPMData(DWORD test, const void* record, DWORD kind) {
    using update_data_struct_subscriptions::Word;
    const auto* bytes = static_cast<const BYTE*>(record);
    return bytes != nullptr && GetPMData(test, Word(bytes + 10), Word(bytes + 14), kind);
}

bool CUpdateDataStruct::GetPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval) {
    return m_pmRequests->Release(test, selection0, selection1, interval);
}

BYTE CUpdateDataStruct::RequestPMData(PM_DATA& record, BYTE wait) {
    return m_pmRequests->Read(reinterpret_cast<BYTE*>(&record), wait);
}

DWORD CUpdateDataStruct::PMRequestCount() const {
    return m_pmRequests->Count();
}

BYTE CUpdateDataStruct::PMReferenceCount(const BYTE* pmRecord) const {
    return m_pmRequests->References(pmRecord);
}

bool CUpdateDataStruct::PmStore(const BYTE* record, DWORD length, bool& isLast) {
    isLast = false;
    if (length < 41) {
        Malformed(179, "too short for its selection");
        return false;
    }
    return m_pmRequests->Store(record, length, isLast);
}
