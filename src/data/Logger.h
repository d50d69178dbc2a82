#pragma once
// The event-logger client of one test: a thread that learns from the target how many entries
// the test's log holds, fetches the missing ones in small batches and keeps the last 10,000
// entry numbers in memory for the logger page and the report writer. A link loss does not end it:
// its rounds ask nothing until the unit answers again, and the next round fetches anew.

#include "platform/base/Thread.h"
#include "platform/base/Types.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class CUpdateDataStruct;

class Logger {
public:
    static constexpr DWORD kEntrySize = 40;
    static constexpr DWORD kBlocks = 10;
    static constexpr DWORD kBlockEntries = 1000;
    static constexpr DWORD kKept = kBlocks * kBlockEntries;
    static constexpr DWORD kFirstFetch = 5000; // at most this many at start
    static constexpr DWORD kBatch = 25;
    // The pending list never holds more numbers than the host can keep.
    static constexpr DWORD kMaxPending = kKept;
    // Pending batches asked in one round: as many as the round's 50 ms spacing fits in its second.
    static constexpr DWORD kPendingBatches = 20;

    // The first entry number the host can hold of a log of `total` entries: the last 10,000.
    static constexpr DWORD FirstKept(DWORD total) { return total > kKept ? total - kKept : 0; }

    // Starts the client thread of test `test` (0 or 1).
    Logger(CUpdateDataStruct& uds, int test);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // The logger status record: the number of entries the target's log holds.
    void Status(DWORD total);
    // A logger entries record; answers false when it is malformed.
    bool Entries(const BYTE* record, DWORD length);
    // The test was started: everything kept is dropped and the next round fetches anew.
    void Start();
    // The test stopped; with `flag` 1 the log is gone too.
    void StopNotice(BYTE flag);
    // The link came back: the entries kept are dropped (the unit's log may have begun anew) and
    // the next round fetches the log anew.
    void Reconnected();

    DWORD Total() const;
    bool Active() const;
    bool Ended() const { return m_ended.load(); }
    // 2 with the entry's 40 bytes, 1 when it is not here yet (the next round fetches the
    // numbers around it), 0 when it cannot be had (beyond the total, or older than the last
    // 10,000, whose places newer entries take).
    BYTE ReadEntry(DWORD number, BYTE* entry);
    std::size_t PendingCount() const;

private:
    struct Block {
        std::vector<BYTE> entries;
        std::vector<BYTE> state;    // 0 not received, 2 received
        std::vector<DWORD> numbers; // the number of the entry each place holds
    };
    void Run(platform::Thread& thread);
    // Drops the kept entries and the pending numbers; the next round fetches from the start.
    // Called with m_lock held.
    void Empty();
    void Fetch(DWORD first, DWORD last);
    // The first and last number of each batch of pending entries this round asks for: runs of
    // consecutive numbers of at most one batch each, at most kPendingBatches of them, going on
    // from where the last round stopped. Called with m_lock held.
    std::vector<DWORD> PendingRound();
    // Stores one entry (under the lock); answers 0 when it was already pending.
    bool Store(DWORD number, const BYTE* entry);
    bool Received(DWORD number) const;
    void NotifyChange();

    CUpdateDataStruct& m_uds;
    const int m_test;
    DWORD m_testWord;
    mutable std::mutex m_lock;
    std::array<std::unique_ptr<Block>, kBlocks> m_blocks;
    DWORD m_total = 0;
    DWORD m_lastFetched = 0;
    bool m_active = false;
    bool m_restart = true;
    std::set<DWORD> m_pending;
    // The number the next round's pending batches begin at (the one after the last asked).
    DWORD m_pendingNext = 0;
    bool m_gap = false;
    DWORD m_gapFirst = 0;
    DWORD m_gapLast = 0;
    std::atomic<bool> m_ended{false};
    platform::Thread m_thread;
};
