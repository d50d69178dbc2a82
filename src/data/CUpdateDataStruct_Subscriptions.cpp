// Subscriptions of pages to record channels, the polling thread and the PM request list.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/RecordWords.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsPmRequests.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsSubscriptions.h"
#include "src/link/OpcodeHeader.h"

#include <cstring>
#include <vector>

DWORD CUpdateDataStruct::RoundPeriod(DWORD period) {
    return uds::Subscriptions::RoundPeriod(period);
}

DWORD CUpdateDataStruct::GetClientID() {
    return m_subscriptions->GetClientID();
}

bool CUpdateDataStruct::Subscribe(DWORD clientId, DWORD structId, void* page, UDSCallback callback,
                                  DWORD period, BYTE callbackOn, BYTE pollingOn, BYTE notifyMode) {
    return m_subscriptions->Subscribe(clientId, structId, page, callback, period, callbackOn,
                                      pollingOn, notifyMode);
}

bool CUpdateDataStruct::UnsubscribeClient(DWORD clientId, DWORD structId) {
    return m_subscriptions->UnsubscribeClient(clientId, structId);
}

bool CUpdateDataStruct::UnsubscribePage(DWORD clientId, DWORD structId, void* page) {
    return m_subscriptions->UnsubscribePage(clientId, structId, page);
}

bool CUpdateDataStruct::SetSubscriptionPeriod(DWORD clientId, DWORD structId, DWORD period) {
    return m_subscriptions->SetPeriod(clientId, structId, period);
}

bool CUpdateDataStruct::SetSubscriptionCallback(DWORD clientId, DWORD structId,
                                                UDSCallback callback, void* page) {
    return m_subscriptions->SetCallback(clientId, structId, callback, page);
}

bool CUpdateDataStruct::EnableSubscriptionCallback(DWORD clientId, DWORD structId, BYTE enable,
                                                   void* page) {
    return m_subscriptions->EnableCallback(clientId, structId, enable, page);
}

bool CUpdateDataStruct::EnableSubscriptionPolling(DWORD clientId, DWORD structId, BYTE enable,
                                                  void* page) {
    return m_subscriptions->EnablePolling(clientId, structId, enable, page);
}

// The object manager's refresh period and its poll, run once per polling pass; until one is
// attached the period is 1000 ms and a client's elapsed time restarts at 0.
void CUpdateDataStruct::AttachObjectManager(std::function<void()> pollObjects,
                                            DWORD refreshPeriodMs) {
    m_subscriptions->AttachObjectManager(std::move(pollObjects), refreshPeriodMs);
}

void CUpdateDataStruct::DetachObjectManager() {
    m_subscriptions->DetachObjectManager();
}

DWORD CUpdateDataStruct::RefreshPeriod() const {
    return m_subscriptions->RefreshPeriod();
}

bool CUpdateDataStruct::StartPolling() {
    return m_subscriptions->StartPolling();
}

bool CUpdateDataStruct::StopPolling() {
    return m_subscriptions->StopPolling();
}

bool CUpdateDataStruct::PollingRunning() const {
    return m_subscriptions->PollingRunning();
}

// One pass of the polling thread over every channel.
void CUpdateDataStruct::PollPass() {
    m_subscriptions->PollPass();
}

// Asks the target for the record without waiting: the request's status (1 also when the
// record has no request of its own or is not asked now), 12 while not connected.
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
    const uds::CacheTarget target = m_cache->TargetOf(id, row.slot);
    std::vector<BYTE> scratch(target.size);
    m_cache->CopyOut(target, scratch.data());
    uds::Call call;
    call.record = scratch.data();
    call.size = static_cast<DWORD>(scratch.size());
    call.index = row.pollIndex;
    call.wait = 0;
    return Ask(row.poll, call);
}

// A PM selection: the test, the two selection words and the interval word.
// The pages' form: the test, the page's signal record (its selection words at bytes 10 and
// 14) and the standard code.
bool CUpdateDataStruct::SelectPMData(DWORD test, DWORD selection0, DWORD selection1,
                                     DWORD interval) {
    return m_pmRequests->Select(test, selection0, selection1, interval);
}

bool CUpdateDataStruct::SelectPMData(DWORD test, const void* record, DWORD kind) {
    using uds::Word32;
    const auto* bytes = static_cast<const BYTE*>(record);
    return bytes != nullptr && SelectPMData(test, Word32(bytes, 10), Word32(bytes, 14), kind);
}

bool CUpdateDataStruct::GetPMData(DWORD test, const void* record, DWORD kind) {
    using uds::Word32;
    const auto* bytes = static_cast<const BYTE*>(record);
    return bytes != nullptr && GetPMData(test, Word32(bytes, 10), Word32(bytes, 14), kind);
}

bool CUpdateDataStruct::GetPMData(DWORD test, DWORD selection0, DWORD selection1, DWORD interval) {
    return m_pmRequests->Release(test, selection0, selection1, interval);
}

BYTE CUpdateDataStruct::RequestPMData(PM_DATA& record, BYTE wait) {
    return m_pmRequests->Read(reinterpret_cast<BYTE*>(&record), wait);
}

// The number of entries and one entry's reference count (0 when no entry matches).
DWORD CUpdateDataStruct::PMRequestCount() const {
    return m_pmRequests->Count();
}

BYTE CUpdateDataStruct::PMReferenceCount(const BYTE* pmRecord) const {
    return m_pmRequests->References(pmRecord);
}

bool uds::FacadeRules::PmStore(const BYTE* record, DWORD length, bool& isLast) {
    isLast = false;
    if (length < 41) {
        Malformed(179, "too short for its selection");
        return false;
    }
    return m_uds.m_pmRequests->Store(record, length, isLast);
}
