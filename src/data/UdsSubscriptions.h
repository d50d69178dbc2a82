#pragma once
// The subscriptions of pages to record channels and the polling thread. The clients live in the
// cache's channels, under each channel's lock; this service owns the client ids, the refresh
// period, the object manager's poll (and its lock) and the polling thread.

#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/Types.h"
#include "src/data/UdsTypes.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace uds {

class RecordCache;

class Subscriptions {
public:
    // `request` asks the target for a due record without waiting.
    Subscriptions(RecordCache& cache, std::function<BYTE(DWORD structId)> request);
    ~Subscriptions();
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    DWORD GetClientID();
    bool Subscribe(DWORD clientId, DWORD structId, void* page, UDSCallback callback, DWORD period,
                   BYTE callbackOn, BYTE pollingOn, BYTE notifyMode);
    bool UnsubscribeClient(DWORD clientId, DWORD structId);
    bool UnsubscribePage(DWORD clientId, DWORD structId, void* page);
    bool SetPeriod(DWORD clientId, DWORD structId, DWORD period);
    bool SetCallback(DWORD clientId, DWORD structId, UDSCallback callback, void* page);
    bool EnableCallback(DWORD clientId, DWORD structId, BYTE enable, void* page);
    bool EnablePolling(DWORD clientId, DWORD structId, BYTE enable, void* page);
    // Every client of every channel goes (the data layer's end).
    void DeleteAllClients();
    static DWORD RoundPeriod(DWORD period);

    void AttachObjectManager(std::function<void()> pollObjects, DWORD refreshPeriodMs);
    void DetachObjectManager();
    DWORD RefreshPeriod() const { return m_refreshPeriod.load(); }
    bool StartPolling();
    bool StopPolling();
    // Ends polling whatever the pages still poll.
    void EndPolling();
    bool PollingRunning() const { return m_pollingRunning.load() != 0; }
    void PollPass();

private:
    // Sets a page's callback or polling flag (polling is refused for a pushed record).
    bool SetPageFlag(DWORD clientId, DWORD structId, void* page, bool polling, BYTE enable);
    UDSClient* FindClient(UDSChannel& channel, DWORD clientId);
    static UDSClientPage* FindPage(UDSClient& client, void* page);
    static void RecomputePeriod(UDSChannel& channel);
    void RestartElapsed(UDSClient& client) const;
    void PollingThread(platform::Thread& thread);

    RecordCache& m_cache;
    std::function<BYTE(DWORD structId)> m_request;
    std::atomic<DWORD> m_clientIdCounter{1};
    std::atomic<BYTE> m_pollingRunning{0};
    std::atomic<DWORD> m_refreshPeriod{1000};
    std::atomic<bool> m_objectManager{false};
    std::mutex m_objectPollLock; // held while the object manager polls
    std::function<void()> m_pollObjects;
    platform::Event m_taskStop{true, false};
    platform::Thread m_pollingThread;
};

} // namespace uds
