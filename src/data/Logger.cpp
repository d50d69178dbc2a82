#include "src/data/Logger.h"

#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/RecordWords.h"

#include <algorithm>
#include <cstring>

namespace logger_client {

inline constexpr WORD kLoggerNotice = 54;
inline constexpr DWORD kRoundMs = 1000;
inline constexpr DWORD kBatchGapMs = 50;
inline constexpr DWORD kGapSpan = 12;

using uds::Word32;

} // namespace logger_client

Logger::Logger(CUpdateDataStruct& uds, int test)
    : m_uds(uds), m_test(test), m_testWord(static_cast<DWORD>(test)) {
    if (!m_thread.Start([this](platform::Thread& thread) { Run(thread); }, "Logger")) {
        TraceMsg("Cannot start Logger task!");
        m_ended.store(true);
    }
}

Logger::~Logger() {
    StopNotice(1);
    m_thread.StopAndJoin();
}

void Logger::NotifyChange() {
    m_uds.NotifyPages(logger_client::kLoggerNotice, &m_testWord);
}

void Logger::Status(DWORD total) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_total = total;
    // Numbers older than the last 10,000 can no longer be held: they are not asked for again.
    m_pending.erase(m_pending.begin(), m_pending.lower_bound(FirstKept(total)));
}

DWORD Logger::Total() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_total;
}

bool Logger::Active() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_active;
}

std::size_t Logger::PendingCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pending.size();
}

bool Logger::Store(DWORD number, const BYTE* entry) {
    if (number < FirstKept(m_total)) {
        // A late answer for a number older than the last 10,000 would take the place of the
        // newer entry kept there.
        m_pending.erase(number);
        return false;
    }
    const DWORD place = number % kKept;
    std::unique_ptr<Block>& block = m_blocks[place / kBlockEntries];
    if (!block) {
        block = std::make_unique<Block>();
        block->entries.assign(kBlockEntries * kEntrySize, 0);
        block->state.assign(kBlockEntries, 0);
        block->numbers.assign(kBlockEntries, 0);
    }
    // Entry n + 10,000 takes the place of entry n: the client keeps the last 10,000, each with
    // its own number, so that a reader of entry n never gets entry n + 10,000.
    const DWORD at = place % kBlockEntries;
    std::memcpy(block->entries.data() + at * kEntrySize, entry, kEntrySize);
    block->state[at] = 2;
    block->numbers[at] = number;
    if (logger_client::Word32(entry, 16) == 0xFFFFFFFF) {
        if (!m_pending.insert(number).second) {
            return false;
        }
        // A unit that keeps sending unfinished entries cannot grow the list past what the host
        // holds: the oldest number goes first.
        if (m_pending.size() > kMaxPending) {
            m_pending.erase(m_pending.begin());
        }
        return true;
    }
    m_pending.erase(number);
    return true;
}

bool Logger::Entries(const BYTE* record, DWORD length) {
    if (record == nullptr || length < 22) {
        return false;
    }
    const DWORD first = logger_client::Word32(record, 8);
    const DWORD last = logger_client::Word32(record, 12);
    if (last < first) {
        return false;
    }
    // The numbers say where each entry goes; the bytes received and the batch asked bound how
    // many there are. The size word is the status record's own: the entries lie behind it.
    const DWORD count =
        std::min({last - first + 1, length >= 22 ? (length - 22) / kEntrySize : 0, kBatch});
    bool lastAnswered = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (DWORD i = 0; i < count; ++i) {
            lastAnswered = Store(first + i, record + 22 + i * kEntrySize);
        }
    }
    if (count > 0 && lastAnswered) {
        NotifyChange();
    }
    return true;
}

void Logger::Empty() {
    for (auto& block : m_blocks) {
        block.reset();
    }
    m_total = 0;
    m_restart = true;
    m_gap = false;
    m_pending.clear();
    m_pendingNext = 0;
}

void Logger::Start() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Empty();
        m_active = true;
    }
    NotifyChange();
}

void Logger::Reconnected() {
    {
        // The unit may have restarted its test meanwhile, its log numbered from 0 again: an entry
        // kept from before would stand under the number of another event.
        std::lock_guard<std::mutex> guard(m_lock);
        Empty();
    }
    NotifyChange();
}

void Logger::StopNotice(BYTE flag) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_active = false;
        if (flag == 1) {
            m_total = 0;
        }
    }
    if (flag == 1) {
        NotifyChange();
    }
}

bool Logger::Received(DWORD number) const {
    const DWORD place = number % kKept;
    const std::unique_ptr<Block>& block = m_blocks[place / kBlockEntries];
    return block && block->state[place % kBlockEntries] == 2 &&
           block->numbers[place % kBlockEntries] == number;
}

BYTE Logger::ReadEntry(DWORD number, BYTE* entry) {
    TraceMsg("===============Requested #%d=======================", static_cast<int>(number));
    std::lock_guard<std::mutex> guard(m_lock);
    const DWORD firstKept = FirstKept(m_total);
    if (number == 0xFFFFFFFF || number > m_total || number < firstKept) {
        return 0;
    }
    if (Received(number)) {
        const DWORD place = number % kKept;
        std::memcpy(entry,
                    m_blocks[place / kBlockEntries]->entries.data() +
                        (place % kBlockEntries) * kEntrySize,
                    kEntrySize);
        return 2;
    }
    if (number >= m_total) {
        return 0;
    }
    // The numbers around it that are still missing, up to twelve each way, within the numbers
    // the host can hold (so the search never runs past 10,000 places).
    DWORD last = number;
    DWORD found = 0;
    for (DWORD n = number + 1; n < m_total && found < logger_client::kGapSpan; ++n) {
        if (!Received(n)) {
            last = n;
            ++found;
        }
    }
    DWORD first = number;
    found = 0;
    for (DWORD n = number; n > firstKept && found < logger_client::kGapSpan; --n) {
        if (!Received(n - 1)) {
            first = n - 1;
            ++found;
        }
    }
    m_gapFirst = first;
    m_gapLast = last;
    m_gap = true;
    return 1;
}

std::vector<DWORD> Logger::PendingRound() {
    std::vector<DWORD> ranges;
    using Iterator = std::set<DWORD>::const_iterator;
    const auto take = [&](Iterator it, Iterator end) {
        while (it != end && ranges.size() < 2 * std::size_t{kPendingBatches}) {
            const DWORD first = *it;
            DWORD last = first;
            ++it;
            while (it != end && *it == last + 1 && last - first + 1 < kBatch) {
                last = *it;
                ++it;
            }
            ranges.push_back(first);
            ranges.push_back(last);
        }
    };
    // The round goes on where the last one stopped, then from the lowest number: entries the unit
    // keeps unfinished at the low end never keep the later ones from being asked for again.
    const Iterator start = m_pending.lower_bound(m_pendingNext);
    take(start, m_pending.cend());
    take(m_pending.cbegin(), start);
    if (!ranges.empty()) {
        m_pendingNext = ranges.back() + 1;
    }
    return ranges;
}

void Logger::Fetch(DWORD first, DWORD last) {
    uds::Call call;
    call.index = static_cast<DWORD>(m_test);
    call.extra = first;
    call.third = last;
    call.wait = 0;
    m_uds.SendRequest(uds::Request::GetFromTargetLoggerEntriesAPI, call);
}

void Logger::Run(platform::Thread& thread) {
    TraceMsg("Logger is started");
    platform::Event& stop = thread.StopEvent();
    // Whether the unit has answered once: an offline data layer has no log to fetch, while a
    // lost link comes back (the rounds wait for it).
    bool reached = false;
    while (!thread.StopRequested()) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_restart) {
                m_lastFetched = 0;
                m_restart = false;
            }
        }
        TraceMsg("IIIIIIIIINNNNNNNNNNNNNNNNN Logger connection %d TTTTTTTTTAAAAAASSSSSSSSKKKKKKK",
                 m_test);
        if (!m_uds.IsConnected()) {
            if (!reached) {
                break;
            }
            stop.Wait(logger_client::kRoundMs);
            continue;
        }
        reached = true;
        BYTE testCase[98] = {};
        m_uds.ReadCache(38, 0, testCase, sizeof testCase);
        if (logger_client::Word32(testCase + 4 + 17 * m_test) != 0) {
            uds::Call status;
            status.index = static_cast<DWORD>(m_test);
            status.wait = 0;
            m_uds.SendRequest(uds::Request::TargetLoggerCmd6API, status);

            DWORD total = 0;
            DWORD from = 0;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                total = m_total;
                from = m_lastFetched;
            }
            if (total != from && total != 0) {
                // The status may raise the total while the batches go out: only what this round
                // asked for counts as fetched, the rest is the next round's.
                const DWORD roundTotal = total;
                if (from == 0 && total > kFirstFetch) {
                    from = total - kFirstFetch;
                }
                // A total that jumps never makes the client ask for more than the host holds.
                from = std::max(from, FirstKept(total));
                while (total > from && !thread.StopRequested() && m_uds.IsConnected()) {
                    const DWORD n = std::min(total - from, kBatch);
                    TraceMsg("===============Main Requesting from target #d "
                             "request=======================");
                    Fetch(total - n, total - 1);
                    stop.Wait(logger_client::kBatchGapMs);
                    total -= n;
                }
                std::lock_guard<std::mutex> guard(m_lock);
                // A restart asked meanwhile (a new test, a reconnection) fetches anew; a round
                // cut short is asked again (a read, safe to repeat).
                if (!m_restart && total <= from) {
                    m_lastFetched = roundTotal;
                }
            }

            std::vector<DWORD> pending;
            bool gap = false;
            DWORD gapFirst = 0;
            DWORD gapLast = 0;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (m_active) {
                    pending = PendingRound();
                }
                // A range a reader asked for is fetched after the test's stop too: an answer lost
                // on the way (a stopped test's Test Stop) would otherwise leave its rows blank for
                // good. Only a read of what the unit holds, safe to ask again.
                gap = m_gap;
                gapFirst = m_gapFirst;
                gapLast = m_gapLast;
                m_gap = false;
            }
            // Runs of consecutive numbers go as one batch, spaced as the round's own batches;
            // what does not fit in one round waits for the next.
            for (std::size_t i = 0; i + 1 < pending.size() && !thread.StopRequested(); i += 2) {
                TraceMsg("===============Pending Request from target=======================");
                Fetch(pending[i], pending[i + 1]);
                stop.Wait(logger_client::kBatchGapMs);
            }
            if (gap) {
                TraceMsg("===============SUI Request from target=======================");
                Fetch(gapFirst, gapLast);
            }
        }
        stop.Wait(logger_client::kRoundMs);
    }
    m_ended.store(true);
    TraceMsg("***************** Logger connection %d has ended**************", m_test);
}
