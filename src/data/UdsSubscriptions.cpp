#include "src/data/UdsSubscriptions.h"

#include "platform/base/Clock.h"
#include "src/core/Trace.h"
#include "src/data/UdsRecordCache.h"

#include <chrono>
#include <thread>

namespace uds {

Subscriptions::Subscriptions(RecordCache& cache, std::function<BYTE(DWORD structId)> request)
    : m_cache(cache), m_request(std::move(request)) {}

Subscriptions::~Subscriptions() {
    m_pollingThread.StopAndJoin();
}

DWORD Subscriptions::RoundPeriod(DWORD period) {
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

DWORD Subscriptions::GetClientID() {
    const DWORD id = m_clientIdCounter.fetch_add(1);
    if (id == 0) {
        TraceMsg("UDS has run out of clientID");
    }
    return id;
}

UDSClient* Subscriptions::FindClient(UDSChannel& channel, DWORD clientId) {
    for (UDSClient* client = channel.clients; client != nullptr; client = client->next) {
        if (client->clientId == clientId) {
            return client;
        }
    }
    return nullptr;
}

UDSClientPage* Subscriptions::FindPage(UDSClient& client, void* page) {
    for (UDSClientPage* entry = client.pages; entry != nullptr; entry = entry->next) {
        if (entry->page == page) {
            return entry;
        }
    }
    return nullptr;
}

void Subscriptions::RecomputePeriod(UDSChannel& channel) {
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

void Subscriptions::RestartElapsed(UDSClient& client) const {
    // Unsigned on purpose: a period below the refresh period wraps, so the client is due at once.
    client.elapsed = m_objectManager.load() ? client.period - m_refreshPeriod.load() : 0;
}

bool Subscriptions::Subscribe(DWORD clientId, DWORD structId, void* page, UDSCallback callback,
                              DWORD period, BYTE callbackOn, BYTE pollingOn, BYTE notifyMode) {
    if (structId >= kChannelCount || clientId == 0 || page == nullptr) {
        return false;
    }
    UDSChannel& channel = m_cache.Channel(structId);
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

bool Subscriptions::UnsubscribeClient(DWORD clientId, DWORD structId) {
    if (clientId == 0 || structId > kChannelCount) {
        return false;
    }
    if (structId == kChannelCount) {
        bool any = false;
        for (DWORD id = 0; id < kChannelCount; ++id) {
            any = UnsubscribeClient(clientId, id) || any;
        }
        return any;
    }
    UDSChannel& channel = m_cache.Channel(structId);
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

bool Subscriptions::UnsubscribePage(DWORD clientId, DWORD structId, void* page) {
    if (clientId == 0 || structId >= kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache.Channel(structId);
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

bool Subscriptions::SetPeriod(DWORD clientId, DWORD structId, DWORD period) {
    if (clientId == 0 || structId >= kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache.Channel(structId);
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

bool Subscriptions::SetCallback(DWORD clientId, DWORD structId, UDSCallback callback, void* page) {
    if (clientId == 0 || structId >= kChannelCount || page == nullptr) {
        return false;
    }
    UDSChannel& channel = m_cache.Channel(structId);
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

bool Subscriptions::SetPageFlag(DWORD clientId, DWORD structId, void* page, bool polling,
                                BYTE enable) {
    if (clientId == 0 || structId >= kChannelCount) {
        return false;
    }
    UDSChannel& channel = m_cache.Channel(structId);
    std::lock_guard<std::mutex> guard(channel.lock);
    UDSClient* client = FindClient(channel, clientId);
    UDSClientPage* entry = client != nullptr ? FindPage(*client, page) : nullptr;
    // A record the target pushes is never polled.
    if (entry == nullptr || (polling && channel.targetPushed != 0)) {
        return false;
    }
    (polling ? entry->pollingEnabled : entry->callbackEnabled) = enable;
    RecomputePeriod(channel);
    RestartElapsed(*client);
    return true;
}

bool Subscriptions::EnableCallback(DWORD clientId, DWORD structId, BYTE enable, void* page) {
    return SetPageFlag(clientId, structId, page, false, enable);
}

bool Subscriptions::EnablePolling(DWORD clientId, DWORD structId, BYTE enable, void* page) {
    return SetPageFlag(clientId, structId, page, true, enable);
}

void Subscriptions::AttachObjectManager(std::function<void()> pollObjects, DWORD refreshPeriodMs) {
    {
        std::lock_guard<std::mutex> guard(m_objectPollLock);
        m_pollObjects = std::move(pollObjects);
    }
    m_refreshPeriod.store(refreshPeriodMs);
    m_objectManager.store(true);
}

void Subscriptions::DetachObjectManager() {
    std::lock_guard<std::mutex> guard(m_objectPollLock);
    m_pollObjects = nullptr;
    m_objectManager.store(false);
}

bool Subscriptions::StartPolling() {
    if (m_cache.AllPushed() != 0) {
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

bool Subscriptions::StopPolling() {
    if (m_cache.AllPushed() != 0) {
        return false;
    }
    if (!m_pollingThread.IsRunning()) {
        return true;
    }
    for (UDSChannel& channel : m_cache.Channels()) {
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

void Subscriptions::PollingThread(platform::Thread& thread) {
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

void Subscriptions::PollPass() {
    const DWORD refresh = m_refreshPeriod.load();
    for (WORD id = 0; id < kChannelCount; ++id) {
        bool due = false;
        {
            UDSChannel& channel = m_cache.Channel(id);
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
            m_request(id);
        }
    }
}

void Subscriptions::EndPolling() {
    m_pollingThread.StopAndJoin();
    m_pollingRunning.store(0);
}

void Subscriptions::DeleteAllClients() {
    for (UDSChannel& channel : m_cache.Channels()) {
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
}

} // namespace uds
