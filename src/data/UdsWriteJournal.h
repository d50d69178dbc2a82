#pragma once
// The data layer's write journal: one observer told, after each member that stores or sends a
// record or a command, the member's name, the record's struct id (0 for a command) and the bytes
// stored or sent. Script plays and the recorder compare runs with it; unset, it costs one load.

#include "platform/base/Types.h"
#include "src/data/UdsTypes.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>

namespace uds {

class WriteJournal {
public:
    void SetObserver(WriteObserver observer);
    bool Active() const { return m_active.load(std::memory_order_acquire); }
    // Calls the observer (if any) under the journal's lock, so lines never interleave.
    void Record(std::string_view member, WORD structId, std::span<const BYTE> bytes) const;

private:
    mutable std::mutex m_lock;
    WriteObserver m_observer;
    std::atomic<bool> m_active{false};
};

// Records one member's write when the member returns, whichever way it returns; the bytes are
// read then, so a member that changes its record before storing it is journalled as stored.
class JournalScope {
public:
    JournalScope(const WriteJournal& journal, std::string_view member, WORD structId,
                 const void* bytes = nullptr, std::size_t size = 0)
        : m_journal(journal), m_member(member), m_structId(structId),
          m_bytes(static_cast<const BYTE*>(bytes)), m_size(bytes != nullptr ? size : 0) {}
    ~JournalScope();
    JournalScope(const JournalScope&) = delete;
    JournalScope& operator=(const JournalScope&) = delete;

private:
    const WriteJournal& m_journal;
    std::string_view m_member;
    WORD m_structId;
    const BYTE* m_bytes;
    std::size_t m_size;
};

} // namespace uds
