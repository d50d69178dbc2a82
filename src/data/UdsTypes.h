#pragma once
// The types the data layer shares with its callers: the notification callback, the subscription
// entries, one record channel, and the small interfaces through which the update callback reaches
// the services built on top of the data layer.

#include "platform/base/Types.h"

#include <mutex>

struct SessionHandle;

// Called with (user data, struct id, record); the record is null when a setter reports a change
// offline and for records kept without a copy for the pages. A page passes itself as user data.
using UDSCallback = int (*)(void* userData, DWORD structId, void* record);

struct UDSClientPage {
    UDSCallback callback = nullptr;
    void* page = nullptr;
    BYTE callbackEnabled = 0;
    BYTE pollingEnabled = 0;
    UDSClientPage* next = nullptr;
};

struct UDSClient {
    DWORD clientId = 0;
    UDSClientPage* pages = nullptr;
    DWORD period = 0; // ms, rounded; 0 on a target-pushed channel
    BYTE notifyMode = 0;
    DWORD elapsed = 0; // ms since the client was last due
    UDSClient* next = nullptr;
};

// One per struct id. The lock guards the client list, the counters and the cached record.
struct UDSChannel {
    mutable std::mutex lock;
    UDSClient* clients = nullptr;
    DWORD period = 0;
    BYTE pollingClients = 0;
    BYTE callbackClients = 0;
    BYTE targetPushed = 1;
    WORD pollAccumulator = 0;
    BYTE clientCount = 0;
    DWORD requestCounter = 0;
    DWORD updateCounter = 0;
    BYTE valid = 0;
};

namespace uds {

// What the data layer needs of the connection: the session handle every request takes, and
// whether a live unit is connected (offline the data layer answers from its cache).
class Link {
public:
    virtual ~Link() = default;
    virtual SessionHandle* Session() const = 0;
    virtual bool Online() const = 0;
};

// The services that stand on the data layer and that its update callback calls. Every hook does
// nothing here; the services override what they own.
class Services {
public:
    virtual ~Services() = default;
    // A test's test-type word changed (test 0 or 1): its resource ownership is recomputed.
    virtual void TestTypeChanged(int /*test*/) {}
    // The event-logger clients follow a new test case.
    virtual void TestCaseChanged(const BYTE* /*record*/, DWORD /*length*/) {}
    // Logger n takes its status word or its entries (struct ids 217 and 218); answers whether
    // logger n exists.
    virtual bool LoggerStatus(DWORD /*logger*/, DWORD /*status*/) { return false; }
    virtual bool LoggerEntries(DWORD /*logger*/, const BYTE* /*record*/, DWORD /*length*/) {
        return false;
    }
    // The scan state asks for a restart of the Smart Mode discovery tasks.
    virtual void RestartDiscovery() {}
    // A copy of a found path for the Smart Mode result queue (167 high order, 168 low order);
    // answers the queue entry handed to the callbacks, or null.
    virtual void* QueuePath(DWORD /*structId*/, const BYTE* /*record*/, DWORD /*length*/) {
        return nullptr;
    }
    // System-log lines that follow a SYS_LOG header.
    virtual void AppendSysLogEntries(const BYTE* /*lines*/, DWORD /*length*/) {}
    // Event-type and active-alarm entries (the lists' formats are their families').
    virtual void EventTypes(const BYTE* /*record*/, DWORD /*length*/) {}
    virtual void ActiveAlarms(const BYTE* /*entries*/, DWORD /*length*/, DWORD /*count*/) {}
    // The E4 defaults derived from the generator (offline setters of the E4 generator).
    virtual void DeriveE4Defaults() {}
};

} // namespace uds
