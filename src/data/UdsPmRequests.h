#pragma once
// The PM request list: one entry per PM selection that one or more pages watch (a PM_DATA record
// and its reference count), polled with the records and updated as PM data arrives. Owns the
// entries and their lock; offline it answers a new selection at once, as the target would.

#include "src/data/UdsRequests.h"

#include <functional>
#include <list>
#include <mutex>

namespace uds {

class PmRequests {
public:
    static constexpr DWORD kRecordSize = 169;
    struct Needs {
        std::function<BYTE(Request request, Call& call)> ask;
        std::function<bool()> connected;
        std::function<void(Request request, BYTE status)> traceFailure;
        // Offline: the answer to a new selection, stored and told as arrived data.
        std::function<void(BYTE* record)> answer;
        // Stores arrived bytes over a cached record; true when they changed it.
        std::function<bool(BYTE* cache, DWORD full, const BYTE* record, DWORD length, DWORD size)>
            compareAndStore;
    };
    explicit PmRequests(Needs needs);

    bool Select(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    bool Release(DWORD test, DWORD selection0, DWORD selection1, DWORD interval);
    BYTE Read(BYTE* record, BYTE wait);
    DWORD Count() const;
    BYTE References(const BYTE* pmRecord) const;
    // Arrived PM data (at least 41 bytes): stored into its entry; `isLast` tells whether the
    // entry is the last of the list.
    bool Store(const BYTE* record, DWORD length, bool& isLast);
    // Asks the target for every entry, without waiting.
    void Poll();
    void Clear();

private:
    struct Entry {
        BYTE record[kRecordSize] = {};
        BYTE references = 0;
        bool Matches(DWORD test, DWORD selection0, DWORD selection1, DWORD interval) const;
        bool Matches(const BYTE* pmRecord) const;
    };

    Needs m_needs;
    mutable std::mutex m_lock;
    std::list<Entry> m_entries;
};

} // namespace uds
