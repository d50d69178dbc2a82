// The write journal: one observer, told under its lock.

#include "src/data/UdsWriteJournal.h"

#include <utility>

namespace uds {

void WriteJournal::SetObserver(WriteObserver observer) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_observer = std::move(observer);
    m_active.store(static_cast<bool>(m_observer), std::memory_order_release);
}

void WriteJournal::Record(std::string_view member, WORD structId,
                          std::span<const BYTE> bytes) const {
    if (!Active()) {
        return;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_observer) {
        m_observer(member, structId, bytes);
    }
}

JournalScope::~JournalScope() {
    if (m_journal.Active()) {
        m_journal.Record(m_member, m_structId, std::span<const BYTE>(m_bytes, m_size));
    }
}

} // namespace uds
