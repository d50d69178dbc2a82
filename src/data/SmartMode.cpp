/*
 * Reads and fills the packed Smart Mode records and queues copies of the path records. Each queued
 * entry is shared between the queue and whoever received it, and one mutex guards both lists. The
 * Init functions set a record to its size, its struct id and "undefined" values, so they come
 * before a caller fills in the fields of a request.
 */
#include "src/data/SmartMode.h"

#include <algorithm>
#include <cstring>

namespace uds {

// Copied byte by byte because a field may stand at an odd offset, such as hop::kNumber at 11. The
// caller makes sure that two bytes exist there.
WORD Word16(const BYTE* record, DWORD at) {
    WORD value = 0;
    std::memcpy(&value, record + at, 2);
    return value;
}

void PutWord16(BYTE* record, DWORD at, WORD value) {
    std::memcpy(record + at, &value, 2);
}

// The pointer must be the address of a PathEntry that a shared_ptr still owns, not of its record
// bytes; shared_from_this throws std::bad_weak_ptr for an entry without an owner.
std::shared_ptr<const PathEntry> HoldPathEntry(const void* delivered) {
    if (delivered == nullptr) {
        return {};
    }
    return static_cast<const PathEntry*>(delivered)->shared_from_this();
}

std::shared_ptr<PathEntry> SmartModeResultQueue::AddHop(const BYTE* record, DWORD length) {
    auto entry = std::make_shared<PathEntry>();
    entry->record.assign(kHighOrderPathSize, 0);
    // The entry has the full record size whatever the length: a shorter input leaves zeros at the
    // end, a longer one is cut. Readers can thus use every field offset without checking the
    // length.
    std::memcpy(entry->record.data(), record, std::min(length, kHighOrderPathSize));
    // The lock is taken only once the copy is complete, so it covers no more than the append.
    std::lock_guard<std::mutex> guard(m_lock);
    m_hops.push_back(entry);
    return entry;
}

std::shared_ptr<PathEntry> SmartModeResultQueue::AddLop(const BYTE* record, DWORD length) {
    auto entry = std::make_shared<PathEntry>();
    entry->record.assign(kLowOrderPathSize, 0);
    std::memcpy(entry->record.data(), record, std::min(length, kLowOrderPathSize));
    std::lock_guard<std::mutex> guard(m_lock);
    m_lops.push_back(entry);
    return entry;
}

bool SmartModeResultQueue::RemoveHop(const BYTE* record) {
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = std::find_if(m_hops.begin(), m_hops.end(), [&](const auto& entry) {
        // Only the position is compared, so the caller's record may differ in its other fields.
        return Word16(entry->record.data(), hop::kPosition) == Word16(record, hop::kPosition);
    });
    if (found == m_hops.end()) {
        return false;
    }
    m_hops.erase(found);
    return true;
}

bool SmartModeResultQueue::RemoveLop(const BYTE* record) {
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = std::find_if(m_lops.begin(), m_lops.end(), [&](const auto& entry) {
        // Six bytes cover the three 16-bit numbers, from offset 6 up to the HOP position at 12.
        return std::memcmp(entry->record.data() + lop::kNumber, record + lop::kNumber, 6) == 0;
    });
    if (found == m_lops.end()) {
        return false;
    }
    m_lops.erase(found);
    return true;
}

std::size_t SmartModeResultQueue::HopCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_hops.size();
}

std::size_t SmartModeResultQueue::LopCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lops.size();
}

void SmartModeResultQueue::Clear() {
    // One lock for both lists, so no other call sees the HOPs gone and the LOPs still there.
    std::lock_guard<std::mutex> guard(m_lock);
    m_hops.clear();
    m_lops.clear();
}

} // namespace uds

extern "C" {

void InitScanConfig(BYTE* record) {
    std::memset(record, 0, uds::kScanConfigSize);
    uds::PutWord32(record, 0, uds::kScanConfigSize);
    uds::PutWord16(record, 4, 2);
}

void InitInterfacePortInfo(BYTE* record) {
    // The zero fill comes first, since the lines after it overwrite single fields.
    std::memset(record, 0, uds::kInterfacePortSize);
    uds::PutWord32(record, 0, uds::kInterfacePortSize);
    uds::PutWord16(record, 4, 3);
    record[6] = 255;
    record[7] = 255;
    std::memset(record + 17, ' ', 64);
    record[82] = 3;
}

// Position, numbers and TUG-3 number start as kNoNumber, because 0 would count as a defined
// number: FormatPathName leaves out 0xFFFF but prints a 0 among the five numbers.
void InitHighOrderPathInfo(BYTE* record) {
    std::memset(record, 0, uds::kHighOrderPathSize);
    uds::PutWord32(record, 0, uds::kHighOrderPathSize);
    uds::PutWord16(record, 4, 3);
    uds::PutWord16(record, uds::hop::kPosition, uds::kNoNumber);
    record[uds::hop::kType] = 255;
    for (DWORD i = 0; i < 5; ++i) {
        uds::PutWord16(record, uds::hop::kNumber + 2 * i, uds::kNoNumber);
    }
    uds::PutWord16(record, uds::hop::kTug3, uds::kNoNumber);
    std::memset(record + uds::hop::kTrace, ' ', 64);
    record[uds::hop::kTraceFormat] = 3;
    record[uds::hop::kPayload] = 255;
}

// The HOP position is also undefined here, so a request has to set it after this call, as
// LoadLopList does.
void InitLowOrderPathInfo(BYTE* record) {
    std::memset(record, 0, uds::kLowOrderPathSize);
    uds::PutWord32(record, 0, uds::kLowOrderPathSize);
    uds::PutWord16(record, 4, 3);
    for (DWORD i = 0; i < 3; ++i) {
        uds::PutWord16(record, uds::lop::kNumber + 2 * i, uds::kNoNumber);
    }
    uds::PutWord16(record, uds::lop::kHopPosition, uds::kNoNumber);
    record[uds::lop::kType] = 255;
    std::memset(record + 16, ' ', 64);
    record[81] = 3;
}

void InitPathId(WORD* id) {
    id[0] = id[1] = id[2] = uds::kNoNumber;
}

// Only a byte of exactly 1 counts: 0, 2, 1 answers 1, while 0, 2 answers 0, as does an empty
// range.
BYTE HasAlarmSet(const BYTE* bytes, DWORD n) {
    return std::find(bytes, bytes + n, BYTE{1}) != bytes + n ? 1 : 0;
}

void ClearBuffer(BYTE* buffer, DWORD n) {
    std::memset(buffer, 0, n);
}

} // extern "C"
