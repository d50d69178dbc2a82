#pragma once
// What the Ethernet page tests against the simulator share: the items the data layer reports on
// its receive thread, queued with a copy of each record for the GUI thread.

#include "platform/ui/TestSeam.h"
#include "sim/DatacomModel.h"
#include "src/app/DataItemMailbox.h"
#include "src/data/UdsCatalogue.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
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

// The main window's own mailbox between the data layer and the page: what the receive thread
// stores waits there for a drain tick of timer 200, which hands it on as the window does.
class WindowMailbox {
public:
    static int Callback(void* self, DWORD id, void* record) {
        auto* relay = static_cast<WindowMailbox*>(self);
        relay->m_mailbox.StoreDataItem(id, record);
        relay->m_stored[id < uds::kChannelCount ? id : 0].fetch_add(1);
        return 1;
    }
    // How many items of `id` the mailbox was given.
    int Stored(DWORD id) const { return m_stored[id].load(); }
    // One tick of the 500 ms drain.
    void Drain(const DataItemMailbox::Dispatch& dispatch) { m_mailbox.DrainSlots(dispatch); }

private:
    static DWORD SizeOf(DWORD id) {
        if (id >= uds::kChannelCount) {
            return 0;
        }
        const auto place = uds::ChannelOf(static_cast<WORD>(id)).place;
        return place == uds::Place::None ? 0 : uds::PlaceOf(place).SlotSize();
    }
    DataItemMailbox m_mailbox{&WindowMailbox::SizeOf};
    std::array<std::atomic<int>, uds::kChannelCount> m_stored{};
};

// A data layer connected to the simulator (every family model), whose reports queue up for the
// GUI thread, with the simulator's Datacom model at hand.
class EthernetLinkTest : public test_support::SimulatorLinkTest {
protected:
    static constexpr DWORD kDatacomOpcode = 7;

    void OpenQueuedLink() {
        ui::test::EnsureApp();
        g_nLanguage = 0;
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        uds.SetUpdateCallback(&ItemQueue::Callback, &queue);
    }
    void CloseQueuedLink() {
        uds.SetUpdateCallback(nullptr, nullptr);
        uds.StopPolling();
        CloseLink();
    }
    template <typename F> void WithModel(F change) {
        target.WithModel<sim::DatacomModel>(kDatacomOpcode, change);
    }

    ItemQueue queue;
};

// The datacom page on a data layer connected to the simulator, with a test of a chosen type in
// the test case and the datacom tab classes the test installs.
class DatacomSimFixture : public EthernetLinkTest {
protected:
    // Connects, lets `prepare` set up the module, sets test 1 to `type` (started or not) and
    // waits until it owns the Ethernet port(s) `ownerEntries` name, then makes and shows the page.
    void OpenPage(DWORD type, bool started, std::initializer_list<std::size_t> ownerEntries,
                  const std::function<void(sim::DatacomModel&)>& prepare = {}) {
        ASSERT_NO_FATAL_FAILURE(OpenQueuedLink());
        if (prepare) {
            WithModel(prepare);
        }
        TEST_CASE_CONFIG config{};
        config.size = 98;
        config.test1Type = type;
        config.test1Running = started ? 1 : 0;
        ASSERT_EQ(uds.SetTestCaseConfig(config), 1);
        ASSERT_TRUE(sui::test::Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            for (std::size_t entry : ownerEntries) {
                if (table[entry] != 0) {
                    return false;
                }
            }
            return true;
        }));
        page = std::make_unique<CTabDatacom>(&window, window, &uds);
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        Pump();
    }
    void ClosePage() {
        page.reset();
        CloseQueuedLink();
    }
    // Hands what arrived to the page.
    void Pump() {
        for (auto& [id, bytes] : queue.Take()) {
            page->OnTargetEvent(id, bytes.empty() ? nullptr : bytes.data());
        }
        ui::test::PumpEvents();
    }
    // Hands what arrives to the page until `done` holds.
    bool PumpUntil(const std::function<bool()>& done) {
        return sui::test::Eventually([&] {
            Pump();
            return done();
        });
    }

    FakeMainWindow window;
    std::unique_ptr<CTabDatacom> page;
};

} // namespace ethernet_test_support
