#pragma once
// Smart Mode: the record helpers the page and the report writer use, and the queue of the path
// records found by a scan, which the Smart Mode page empties entry by entry.

#include "platform/base/Types.h"
#include "src/data/RecordWords.h"

#include <memory>
#include <mutex>
#include <vector>

namespace uds {

inline constexpr DWORD kScanConfigSize = 10;
inline constexpr DWORD kScanStatusSize = 16;
// SCAN_STATUS_INFO's struct id and its scan-state byte (1 idle or ended, 2 to 5 scanning).
inline constexpr WORD kScanStatusId = 165;
inline constexpr DWORD kScanStateAt = 6;
inline constexpr DWORD kPathSelectionSize = 14;
inline constexpr DWORD kInterfacePortSize = 107;
inline constexpr DWORD kHighOrderPathSize = 115;
inline constexpr DWORD kLowOrderPathSize = 103;
inline constexpr WORD kNoNumber = 0xFFFF;

// The record fields the data layer reads and writes (byte offsets).
namespace hop {
inline constexpr DWORD kPosition = 6;
inline constexpr DWORD kSize = 8;
inline constexpr DWORD kType = 10;
inline constexpr DWORD kNumber = 11; // five 16-bit numbers
inline constexpr DWORD kTug3 = 21;
inline constexpr DWORD kStructured = 23;
inline constexpr DWORD kTrace = 24;
inline constexpr DWORD kTraceFormat = 89;
inline constexpr DWORD kPayload = 90;
inline constexpr DWORD kLopCount = 104;
inline constexpr DWORD kSupport = 107;
inline constexpr DWORD kApplicability = 111;
} // namespace hop

namespace lop {
inline constexpr DWORD kNumber = 6; // TUG-3, group, member
inline constexpr DWORD kHopPosition = 12;
inline constexpr DWORD kType = 14;
} // namespace lop

WORD Word16(const BYTE* record, DWORD at);
void PutWord16(BYTE* record, DWORD at, WORD value);

// A found path as queued: a copy of its record. The queue and every consumer that still has to
// deliver it share it, so removing it from the queue never frees an entry a consumer holds.
struct PathEntry : std::enable_shared_from_this<PathEntry> {
    std::vector<BYTE> record;
};

// A share of an entry the data layer hands to a callback (null for null). Taken inside the
// callback, while the data layer keeps the entry; the consumer releases it when it is done.
std::shared_ptr<const PathEntry> HoldPathEntry(const void* delivered);

class SmartModeResultQueue {
public:
    // Appends a copy and answers the entry, shared with the queue.
    std::shared_ptr<PathEntry> AddHop(const BYTE* record, DWORD length);
    std::shared_ptr<PathEntry> AddLop(const BYTE* record, DWORD length);
    // The first entry with the same HOP position (HOP) or the same three numbers (LOP).
    bool RemoveHop(const BYTE* record);
    bool RemoveLop(const BYTE* record);
    std::size_t HopCount() const;
    std::size_t LopCount() const;
    void Clear();

private:
    mutable std::mutex m_lock;
    std::vector<std::shared_ptr<PathEntry>> m_hops;
    std::vector<std::shared_ptr<PathEntry>> m_lops;
};

} // namespace uds

extern "C" {
void InitScanConfig(BYTE* record);
void InitInterfacePortInfo(BYTE* record);
void InitHighOrderPathInfo(BYTE* record);
void InitLowOrderPathInfo(BYTE* record);
// The three numbers of a LOP path id to -1.
void InitPathId(WORD* id);
BYTE HasAlarmSet(const BYTE* bytes, DWORD n);
void ClearBuffer(BYTE* buffer, DWORD n);
}
