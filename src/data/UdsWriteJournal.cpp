// The write journal and the data layer's calls into it for the generated accessors and commands.

#include "src/data/UdsWriteJournal.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsRecordCache.h"

#include <utility>
#include <vector>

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

namespace uds_write_journal {

// The accessor rows that store or send: the set, host-only, connected-only, environment,
// restore-default and field rules, and the hand-made rows shaped as setters or commands.
bool Writes(const uds::AccessorRow& row) {
    switch (row.rule) {
    case uds::Rule::S:
    case uds::Rule::H:
    case uds::Rule::O:
    case uds::Rule::V:
    case uds::Rule::D:
    case uds::Rule::Dc:
    case uds::Rule::Da:
    case uds::Rule::F:
        return true;
    case uds::Rule::X:
        return row.shape == uds::Shape::SetIdx || row.shape == uds::Shape::Flag ||
               row.shape == uds::Shape::None;
    default:
        return false;
    }
}

} // namespace uds_write_journal

void CUpdateDataStruct::SetWriteObserver(uds::WriteObserver observer) {
    m_writeJournal->SetObserver(std::move(observer));
}

void CUpdateDataStruct::JournalAccessor(const uds::AccessorRow& row, const uds::Args& args) {
    if (!m_writeJournal->Active() || !uds_write_journal::Writes(row)) {
        return;
    }
    const WORD structId = row.id0 > 0 ? static_cast<WORD>(row.id0) : 0;
    const Target target = TargetOfRow(row, 0);
    std::vector<BYTE> bytes;
    if (args.source != nullptr && row.rule != uds::Rule::F) {
        // The caller's record, as the set rule stores and sends it.
        const auto* source = static_cast<const BYTE*>(args.source);
        bytes.assign(source, source + target.size);
    } else if (row.shape == uds::Shape::Pair) {
        bytes = {static_cast<BYTE>(args.index), args.value};
    } else if (row.shape == uds::Shape::Flag) {
        bytes = {args.value};
    } else if (row.rule == uds::Rule::F || !IsConnected()) {
        // A field setter sends the cached record; offline a restore leaves the defaults there.
        bytes.resize(target.size);
        m_cache->CopyOut(target, bytes.data());
    }
    m_writeJournal->Record(row.name, structId, bytes);
}
