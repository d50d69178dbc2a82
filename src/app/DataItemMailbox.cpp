#include "src/app/DataItemMailbox.h"

#include "src/core/Trace.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace data_item_mailbox {

constexpr DWORD kConnectorActivity = 39;
constexpr DWORD kPrmInfo = 100;
constexpr DWORD kPmData = 179;

bool IsSmartMode(DWORD id) {
    return id == 165 || id == 166 || id == 167 || id == 168 || id == 170 || id == 171;
}

// Found paths come as entries of the Smart Mode result queue, shared with it.
bool IsQueueEntry(DWORD id) {
    return id == 167 || id == 168;
}

template <class T> T Read(const BYTE* bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace data_item_mailbox

DataItemMailbox::DataItemMailbox(RecordSize recordSize) : m_recordSize(std::move(recordSize)) {}

std::shared_ptr<const void> DataItemMailbox::Copy(DWORD itemId, const void* record) const {
    const DWORD size = m_recordSize ? m_recordSize(itemId) : 0;
    if (record == nullptr || size == 0) {
        return {};
    }
    auto copy = std::make_shared<std::vector<BYTE>>(size);
    std::memcpy(copy->data(), record, size);
    return copy;
}

namespace data_item_mailbox {
void* DataOf(const std::shared_ptr<const void>& keep) {
    if (!keep) {
        return nullptr;
    }
    auto* bytes = static_cast<const std::vector<BYTE>*>(keep.get());
    return const_cast<BYTE*>(bytes->data());
}
} // namespace data_item_mailbox

// Every queued entry counts (Smart Mode results, PM data): none is ever dropped.
void DataItemMailbox::Append(std::deque<PendingEvent>& queue, PendingEvent entry) {
    queue.push_back(std::move(entry));
}

DataItemMailbox::TimerStart DataItemMailbox::StoreDataItem(DWORD itemId, const void* record,
                                                           std::shared_ptr<const void> keep) {
    using namespace data_item_mailbox;
    if (itemId >= kSlotCount && !IsSmartMode(itemId)) {
        return TimerStart::None;
    }
    if (itemId == kConnectorActivity) {
        const bool first = !m_timer400Started.exchange(true);
        std::lock_guard lock(m_lock);
        m_slots[itemId].pending = 1;
        m_slots[itemId].record = nullptr;
        m_slots[itemId].keep.reset();
        return first ? TimerStart::Timer400 : TimerStart::None;
    }
    if (IsSmartMode(itemId)) {
        PendingEvent entry;
        entry.itemId = static_cast<int>(itemId);
        entry.valid = 1;
        if (IsQueueEntry(itemId)) {
            entry.data = const_cast<void*>(record);
            entry.keep = std::move(keep);
        } else {
            entry.keep = Copy(itemId, record);
            entry.data = DataOf(entry.keep);
        }
        std::lock_guard lock(m_lock);
        Append(m_events, std::move(entry));
        return TimerStart::None;
    }
    keep = Copy(itemId, record);
    void* copy = DataOf(keep);
    if (itemId == kPrmInfo) {
        QueueTestEvent({copy, static_cast<int>(itemId), 1, keep}, 0);
        SetSlot(static_cast<int>(itemId), copy, keep);
        return TimerStart::None;
    }
    if (QueuesOneByOne(itemId)) {
        const bool first = !m_timer200Started.exchange(true);
        std::lock_guard lock(m_lock);
        m_oneByOne.push_back({copy, static_cast<int>(itemId), 1, keep});
        m_slots[itemId].pending = 1;
        m_slots[itemId].record = copy;
        m_slots[itemId].keep = std::move(keep);
        return first ? TimerStart::Timer200 : TimerStart::None;
    }
    if (itemId == kPmData) {
        const auto* bytes = static_cast<const BYTE*>(copy);
        const int test = bytes != nullptr ? bytes[6] : 2;
        if (bytes != nullptr && test <= 1) {
            const bool allZero = Read<DWORD>(bytes, 49) == 0 && Read<DWORD>(bytes, 57) == 0 &&
                                 Read<DWORD>(bytes, 61) == 0 && Read<DWORD>(bytes, 65) == 0 &&
                                 Read<DWORD>(bytes, 73) == 0 && Read<DWORD>(bytes, 77) == 0 &&
                                 Read<double>(bytes, 97) == 0.0;
            if (allZero) {
                ClearTestEvents(test);
            }
        }
        QueueTestEvent({copy, static_cast<int>(itemId), 1, keep}, test);
        SetSlot(static_cast<int>(itemId), copy, keep);
        return TimerStart::None;
    }
    const bool first = !m_timer200Started.exchange(true);
    SetSlot(static_cast<int>(itemId), copy, keep);
    return first ? TimerStart::Timer200 : TimerStart::None;
}

DataItemMailbox::TimerStart DataItemMailbox::StoreConnectionState(DWORD state) {
    const bool first = !m_timer200Started.exchange(true);
    std::lock_guard lock(m_lock);
    m_connectionStateFlag = 1;
    m_connectionState = static_cast<int>(state & 0xFF);
    return first ? TimerStart::Timer200 : TimerStart::None;
}

void DataItemMailbox::StoreSmartModeEvent(DWORD itemId, void* data,
                                          std::shared_ptr<const void> keep) {
    PushEvent(data, static_cast<int>(itemId), 1, std::move(keep));
}

void DataItemMailbox::PushEvent(void* data, int id, BYTE valid, std::shared_ptr<const void> keep) {
    std::lock_guard lock(m_lock);
    Append(m_events, {data, id, valid, std::move(keep)});
}

PendingEvent DataItemMailbox::PopEvent() {
    std::lock_guard lock(m_lock);
    if (m_events.empty()) {
        return {};
    }
    PendingEvent entry = std::move(m_events.front());
    m_events.pop_front();
    return entry;
}

void DataItemMailbox::QueueTestEvent(PendingEvent entry, int test) {
    if (test < 0 || test > 1) {
        return;
    }
    std::lock_guard lock(m_lock);
    Append(m_tests[test], std::move(entry));
}

PendingEvent DataItemMailbox::PopTestEvent(int test) {
    if (test < 0 || test > 1) {
        return {};
    }
    std::lock_guard lock(m_lock);
    if (m_tests[test].empty()) {
        return {};
    }
    PendingEvent entry = std::move(m_tests[test].front());
    m_tests[test].pop_front();
    return entry;
}

void DataItemMailbox::ClearEvents() {
    std::lock_guard lock(m_lock);
    m_events.clear();
}

void DataItemMailbox::ClearTestEvents(int test) {
    if (test < 0 || test > 1) {
        return;
    }
    std::lock_guard lock(m_lock);
    m_tests[test].clear();
}

// One slot per item holds the newest of a record's updates, so a burst of them costs one
// dispatch. These items are no updates of one record: each answering test set, each message of
// the master, each step and result row of a link test comes as a record of its own, and a
// newer one taking an undelivered one's place would lose what the unit said (the sets that
// answered a detection, with Select then aiming at another set; a row's last step or result).
bool DataItemMailbox::QueuesOneByOne(DWORD itemId) {
    switch (itemId) {
    case 44:  // REMOTE_RUDIVUV_INFO: one answering test set
    case 50:  // LINK_MSG: one step of one row
    case 51:  // LINK_SUMMARY: one line of the slave log
    case 53:  // LINK_RATE_STATUS: the port counters of one frame size
    case 106: // the five link result records: one row each
    case 107:
    case 108:
    case 109:
    case 110:
        return true;
    default:
        return false;
    }
}

// The oldest record of the one-by-one items, whatever its id: a link test's steps, counters and
// results are handed on in the order the unit sent them. A slot stops pending with its last one.
PendingEvent DataItemMailbox::PopItemEvent() {
    std::lock_guard lock(m_lock);
    if (m_oneByOne.empty()) {
        return {};
    }
    PendingEvent entry = std::move(m_oneByOne.front());
    m_oneByOne.pop_front();
    const int id = entry.itemId;
    const bool more = std::any_of(m_oneByOne.begin(), m_oneByOne.end(),
                                  [id](const PendingEvent& e) { return e.itemId == id; });
    if (!more && id >= 0 && id < kSlotCount) {
        m_slots[id].pending = 0;
    }
    return entry;
}

void DataItemMailbox::DrainSlots(const Dispatch& dispatch) {
    for (int id = 0; id < kSlotCount; ++id) {
        if (!IsPending(id)) {
            continue;
        }
        if (id == static_cast<int>(data_item_mailbox::kPrmInfo) ||
            id == static_cast<int>(data_item_mailbox::kPmData)) {
            for (int test = 0; test < 2; ++test) {
                PendingEvent entry = PopTestEvent(test);
                if (entry.valid == 1) {
                    dispatch(static_cast<DWORD>(entry.itemId), entry.data);
                }
            }
        } else if (QueuesOneByOne(static_cast<DWORD>(id))) {
            // The first of them met hands on all of them, in arrival order.
            for (PendingEvent entry = PopItemEvent(); entry.valid == 1; entry = PopItemEvent()) {
                dispatch(static_cast<DWORD>(entry.itemId), entry.data);
            }
        } else {
            std::shared_ptr<const void> keep;
            void* record = TakeSlot(id, keep);
            dispatch(static_cast<DWORD>(id), record);
        }
    }
}

void DataItemMailbox::SetSlot(int id, void* record, std::shared_ptr<const void> keep) {
    if (id < 0 || id >= kSlotCount) {
        return;
    }
    std::lock_guard lock(m_lock);
    m_slots[id].pending = 1;
    m_slots[id].record = record;
    m_slots[id].keep = std::move(keep);
}

bool DataItemMailbox::TakeConnectionState(int& state) {
    std::lock_guard lock(m_lock);
    if (m_connectionStateFlag != 1) {
        return false;
    }
    m_connectionStateFlag = 0;
    state = m_connectionState;
    return true;
}

void DataItemMailbox::MarkConnectionState() {
    std::lock_guard lock(m_lock);
    m_connectionStateFlag = 1;
}

void DataItemMailbox::ClearConnectionState() {
    std::lock_guard lock(m_lock);
    m_connectionStateFlag = 0;
    m_connectionState = 0;
}

bool DataItemMailbox::IsPending(int id) const {
    if (id < 0 || id >= kSlotCount) {
        return false;
    }
    std::lock_guard lock(m_lock);
    return m_slots[id].pending == 1;
}

void* DataItemMailbox::TakeSlot(int id, std::shared_ptr<const void>& keep) {
    if (id < 0 || id >= kSlotCount) {
        return nullptr;
    }
    std::lock_guard lock(m_lock);
    m_slots[id].pending = 0;
    keep = m_slots[id].keep;
    return m_slots[id].record;
}

void* DataItemMailbox::PeekSlot(int id, std::shared_ptr<const void>& keep) const {
    if (id < 0 || id >= kSlotCount) {
        return nullptr;
    }
    std::lock_guard lock(m_lock);
    keep = m_slots[id].keep;
    return m_slots[id].record;
}

std::size_t DataItemMailbox::EventCount() const {
    std::lock_guard lock(m_lock);
    return m_events.size();
}

std::size_t DataItemMailbox::TestEventCount(int test) const {
    if (test < 0 || test > 1) {
        return 0;
    }
    std::lock_guard lock(m_lock);
    return m_tests[test].size();
}
