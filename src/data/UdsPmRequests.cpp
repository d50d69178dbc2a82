/*
 * Keeps a reference-counted list of PM selections, each with a cached record whose test, two
 * selection words and interval form its key. Select adds an entry or counts it up, Release counts
 * it down and removes it at zero, Poll asks for each entry, and Store puts arriving data into the
 * matching one for Read to copy out. One non-recursive mutex guards the list, and some callbacks
 * run while it is held.
 */
#include "src/data/UdsPmRequests.h"

#include "src/core/Trace.h"
#include "src/data/RecordWords.h"

#include <algorithm>
#include <cstring>

namespace uds_pm_requests {

// The record's 32-bit words, as the Smart Mode records read theirs.
DWORD Word(const BYTE* at) {
    return uds::Word32(at, 0);
}

void PutWord(BYTE* at, DWORD value) {
    uds::PutWord32(at, 0, value);
}

// A PM selection is valid for test 0 or 1, a non-empty selection and an interval.
bool ValidSelection(DWORD test, DWORD selection0, DWORD selection1, DWORD interval) {
    // Only the masked bits count: a selection with nothing but bit 5 of selection0 set is refused,
    // because 0x20 lies outside 0x3FFFFF1F.
    return test < 2 && ((selection0 & 0x3FFFFF1F) != 0 || (selection1 & 0x0FFFFFFF) != 0) &&
           (interval & 0x7FF) != 0;
}

// Intervals are matched as whole values, so a combination such as 9 yields 0.
DWORD IntervalMask(DWORD interval) {
    switch (interval) {
    case 1:
        return 0x3FFF;
    case 8:
        return 0xFDFFF;
    case 32:
        return 0x3DFFF;
    case 64:
        return 0xC63F;
    case 512:
        return 0x3DE66;
    default:
        return 0;
    }
}

} // namespace uds_pm_requests

namespace uds {

bool PmRequests::Entry::Matches(DWORD test, DWORD selection0, DWORD selection1,
                                DWORD interval) const {
    using uds_pm_requests::Word;
    // The key sits at byte offsets 6, 10, 14 and 37, so a record passed for matching needs at
    // least 41 bytes.
    return Word(record + 6) == test && Word(record + 10) == selection0 &&
           Word(record + 14) == selection1 && Word(record + 37) == interval;
}

bool PmRequests::Entry::Matches(const BYTE* pmRecord) const {
    using uds_pm_requests::Word;
    return Matches(Word(pmRecord + 6), Word(pmRecord + 10), Word(pmRecord + 14),
                   Word(pmRecord + 37));
}

PmRequests::PmRequests(Needs needs) : m_needs(std::move(needs)) {}

bool PmRequests::Select(DWORD test, DWORD selection0, DWORD selection1, DWORD interval) {
    using namespace uds_pm_requests;
    if (!ValidSelection(test, selection0, selection1, interval)) {
        return false;
    }
    BYTE record[kRecordSize] = {};
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (Entry& entry : m_entries) {
            if (entry.Matches(test, selection0, selection1, interval)) {
                // A repeated selection shares the entry, and offline it gets no second answer.
                ++entry.references;
                return true;
            }
        }
        Entry& entry = m_entries.emplace_back();
        PutWord(entry.record, kRecordSize);
        PutWord(entry.record + 6, test);
        PutWord(entry.record + 10, selection0);
        PutWord(entry.record + 14, selection1);
        PutWord(entry.record + 37, interval);
        entry.references = 1;
        std::memcpy(record, entry.record, kRecordSize);
    }
    // The lock is released by now and the answer works on a copy, so a callback that leads back
    // into Store can take the lock.
    if (!m_needs.connected()) {
        // The demonstration answers at once: version 1, zero counters and the interval's
        // availability mask in both mask words (the record's last two).
        const DWORD mask = IntervalMask(interval);
        record[4] = 1;
        PutWord(record + 161, mask);
        PutWord(record + 165, mask);
        m_needs.answer(record);
    }
    return true;
}

bool PmRequests::Release(DWORD test, DWORD selection0, DWORD selection1, DWORD interval) {
    using namespace uds_pm_requests;
    if (!ValidSelection(test, selection0, selection1, interval)) {
        return false;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (!entry->Matches(test, selection0, selection1, interval)) {
            continue;
        }
        if (entry->references == 0) {
            TraceMsg("PM DATA counter is ZERO. Impossible!");
            return false;
        }
        // Erasing invalidates the iterator, which is harmless only because the function returns
        // right after.
        if (--entry->references == 0) {
            m_entries.erase(entry);
        }
        return true;
    }
    return false;
}

BYTE PmRequests::Read(BYTE* record, BYTE wait) {
    // The waiting path goes to the target without holding the lock or consulting the cache.
    if (wait == 1) {
        Call call;
        call.record = record;
        call.wait = 1;
        const BYTE status = m_needs.ask(Request::TargetEPMSCmd3API, call);
        if (status != 1) {
            m_needs.traceFailure(Request::TargetEPMSCmd3API, status);
        }
        return status;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    for (const Entry& entry : m_entries) {
        // The caller's record is input and output: its key fields pick the entry, then all 169
        // bytes are overwritten, so the buffer must have that size.
        if (entry.Matches(record)) {
            std::memcpy(record, entry.record, sizeof entry.record);
            return 1;
        }
    }
    return 0;
}

DWORD PmRequests::Count() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<DWORD>(m_entries.size());
}

BYTE PmRequests::References(const BYTE* pmRecord) const {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const Entry& entry : m_entries) {
        if (entry.Matches(pmRecord)) {
            return entry.references;
        }
    }
    return 0;
}

bool PmRequests::Store(const BYTE* record, DWORD length, bool& isLast) {
    isLast = false;
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->Matches(record)) {
            // Set for a match even if the data did not change. A false result alone therefore does
            // not tell an unchanged entry from a missing one.
            isLast = std::next(entry) == m_entries.end();
            // Runs under m_lock, so the callback must not call back into this object.
            return m_needs.compareAndStore(entry->record, kRecordSize, record, length,
                                           uds_pm_requests::Word(record));
        }
    }
    return false;
}

void PmRequests::Poll() {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const Entry& entry : m_entries) {
        BYTE copy[kRecordSize];
        // The request gets a copy, so nothing written to its record reaches the cached entry. The
        // copy ends with this pass of the loop, and the lock is held during ask.
        std::memcpy(copy, entry.record, sizeof copy);
        Call call;
        call.record = copy;
        call.size = sizeof copy;
        call.wait = 0;
        m_needs.ask(Request::TargetEPMSCmd3API, call);
    }
}

void PmRequests::Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    // Entries go whatever their reference count; a later Release of one finds nothing and returns
    // false.
    m_entries.clear();
}

} // namespace uds
