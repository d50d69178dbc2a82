#pragma once
// What the Ethernet page tests against the simulator share: the items the data layer reports on
// its receive thread, queued with a copy of each record for the GUI thread.

#include "src/data/UdsCatalogue.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace ethernet_test_support {

// The items the data layer reports on its receive thread, with a copy of each record, handed to
// the page on the GUI thread as the main window would.
class ItemQueue {
public:
    static int Callback(void* self, DWORD id, void* record) {
        auto* queue = static_cast<ItemQueue*>(self);
        std::vector<BYTE> bytes;
        if (record != nullptr && id < uds::kChannelCount) {
            const auto place = uds::ChannelOf(static_cast<WORD>(id)).place;
            if (place != uds::Place::None) {
                const BYTE* start = static_cast<const BYTE*>(record);
                bytes.assign(start, start + uds::PlaceOf(place).SlotSize());
            }
        }
        std::lock_guard<std::mutex> guard(queue->m_lock);
        queue->m_items.emplace_back(id, std::move(bytes));
        return 1;
    }
    std::vector<std::pair<DWORD, std::vector<BYTE>>> Take() {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::pair<DWORD, std::vector<BYTE>>> taken(m_items.begin(), m_items.end());
        m_items.clear();
        return taken;
    }

private:
    std::mutex m_lock;
    std::deque<std::pair<DWORD, std::vector<BYTE>>> m_items;
};

} // namespace ethernet_test_support
