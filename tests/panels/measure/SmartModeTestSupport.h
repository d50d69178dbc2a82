/*
 * Lets a test drive a CTabSmartMode page without a main window around it. The data layer's
 * callbacks copy each notification into a locked queue, and none of those items reaches the page
 * until the test drains it, so the page handles them on the draining thread at a moment the test
 * picks. What the page asks in the other direction lands in the recording host's vectors. The
 * record builders give bytes in the target's layout for a test to feed in. MakePage must run
 * before Drain, Deliver or Status, which use the page pointer unchecked.
 */
#pragma once
// What the Smart Mode page tests share: a data layer whose notifications are queued as the main
// window's mailbox queues them and handed to the page on the GUI thread, a host that records
// what the page asks of the main window, and record builders.

#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/panels/measure/TabSmartMode.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace smart_mode_test_support {

class RecordingHost : public smart_mode::PageHost {
public:
    void SetPagesEnabled(BOOL enable) override {
        pagesEnabled.push_back(enable);
        waitCursorAtPagesEnabled.push_back(ui::WaitCursorDepth());
    }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.push_back({dialogId, window});
        waitCursorAtRegister.push_back(ui::WaitCursorDepth());
    }
    bool UnregisterChildWindow(CWnd* window) override {
        // Erases the first match alone, so a window registered twice stays listed once. The return
        // straight after the erase matters, because the erase invalidates the iterator the loop
        // would advance.
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (it->second == window) {
                children.erase(it);
                return true;
            }
        }
        return false;
    }
    // Types other than 1 are absent whatever sonetBoard says; clearing the flag makes type 1
    // absent too.
    bool BoardPresent(int type) override { return type == 1 && sonetBoard; }
    void ShowContextHelp(DWORD helpId) override { helpIds.push_back(helpId); }

    std::vector<BOOL> pagesEnabled;
    // The wait cursor's depth at each call above.
    std::vector<int> waitCursorAtPagesEnabled;
    // Grows with each registration and does not shrink on unregistering, so its indexes match
    // those of children only until the first window is removed.
    std::vector<int> waitCursorAtRegister;
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<DWORD> helpIds;
    bool sonetBoard = true;
};

// A delivered item: the record's bytes (165, 166, 170, 171) or a share of the result-queue entry
// (167, 168), as the mailbox keeps them.
struct Queued {
    DWORD itemId;
    std::vector<BYTE> bytes;
    std::shared_ptr<const uds::PathEntry> entry;
    // True when the callback got a non-null record. It decides whether DeliverTo uses the item's
    // own status bytes or reads the data layer for 165.
    bool withRecord;
};

class ItemQueue {
public:
    static int Callback(void* self, DWORD itemId, void* record) {
        auto* queue = static_cast<ItemQueue*>(self);
        Queued item{itemId, {}, {}, record != nullptr};
        if (itemId == 167 || itemId == 168) {
            item.entry = uds::HoldPathEntry(record);
        } else if (record != nullptr) {
            // The record comes without a length, so its size follows from the item id. An id
            // outside the list, such as 169, is queued with no bytes though withRecord is true.
            const std::size_t size = itemId == 165   ? uds::kScanStatusSize
                                     : itemId == 166 ? uds::kInterfacePortSize
                                     : itemId == 170 ? uds::kPathSelectionSize
                                     : itemId == 171 ? uds::kScanConfigSize
                                                     : 0;
            const auto* bytes = static_cast<const BYTE*>(record);
            item.bytes.assign(bytes, bytes + size);
        }
        // The bytes are copied before the lock is taken, so the mutex covers just the push.
        std::lock_guard<std::mutex> guard(queue->m_lock);
        queue->m_items.push_back(std::move(item));
        return 1;
    }
    // The lock is released before the caller delivers the item. A page handler that sets off
    // another notification can therefore queue it without deadlocking on this non-recursive mutex.
    bool Pop(Queued& item) {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_items.empty()) {
            return false;
        }
        item = std::move(m_items.front());
        m_items.pop_front();
        return true;
    }

private:
    std::mutex m_lock;
    std::deque<Queued> m_items;
};

// Hands one queued item to the page as the main window does: 165 with the four status words
// (read from the data layer when the item has none), 167 and 168 with the result-queue entry.
inline void DeliverTo(CTabSmartMode& page, CUpdateDataStruct& uds, const Queued& item) {
    if (item.itemId < 165 || item.itemId > 171) {
        return;
    }
    if (item.itemId == 165) {
        std::array<BYTE, 16> status{};
        if (item.withRecord) {
            // Copies 16 bytes unchecked, so a hand-built 165 item with withRecord set must carry
            // at least that many.
            std::memcpy(status.data(), item.bytes.data(), status.size());
        } else {
            uds.GetScanStatusInfo(reinterpret_cast<SCAN_STATUS_INFO&>(status), 0);
        }
        page.OnTargetEvent(165, status.data());
        return;
    }
    void* record = nullptr;
    // The entry is tested first because 167 and 168 also have withRecord set while their bytes are
    // empty.
    if (item.entry) {
        record = const_cast<uds::PathEntry*>(item.entry.get());
    } else if (item.withRecord) {
        record = const_cast<BYTE*>(item.bytes.data());
    }
    page.OnTargetEvent(item.itemId, record);
}

class SmartModeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        g_nLanguage = 0;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.InitRecordDefaults();
        // Both callbacks feed one queue, so the two kinds of notification keep a single order of
        // arrival.
        uds.SetUpdateCallback(&ItemQueue::Callback, &queue);
        uds.SetSmartModeCallback(&ItemQueue::Callback, &queue);
    }
    void TearDown() override {
        // The page goes first, while the host and data layer it was given still exist.
        page.reset();
        uds.StopSmartModeTasks();
        g_nLanguage = 0;
    }

    CTabSmartMode& MakePage() {
        page = std::make_unique<CTabSmartMode>(nullptr, host, &uds);
        page->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return *page;
    }

    // Hands the queued items to the page as the main window does; answers how many.
    int Drain() {
        int n = 0;
        Queued item;
        // Items queued during a delivery are popped by the same loop and counted too.
        while (queue.Pop(item)) {
            ++n;
            Deliver(item);
        }
        return n;
    }
    void Deliver(const Queued& item) { DeliverTo(*page, uds, item); }

    // The four status words of these bytes.
    void Status(int state, int result = 0, int interfaceIndex = 8, int progress = 0, int event = 0,
                int busy = 0, DWORD mask = 0x1F) {
        // Goes straight to the page, past the queue and the data layer, whose stored status stays
        // as it was. Status(5) sets byte 6 to 5, byte 8 to 8 and the last word to 0x1F.
        std::array<BYTE, 16> status{};
        uds::PutWord32(status.data(), 0, 16);
        uds::PutWord16(status.data(), 4, 4);
        status[6] = static_cast<BYTE>(state);
        status[7] = static_cast<BYTE>(result);
        status[8] = static_cast<BYTE>(interfaceIndex);
        status[9] = static_cast<BYTE>(progress);
        status[10] = static_cast<BYTE>(event);
        status[11] = static_cast<BYTE>(busy);
        uds::PutWord32(status.data(), 12, mask);
        page->OnTargetEvent(165, status.data());
    }

    // Members are destroyed bottom up: the page, then the host and uds, then the queue, requests
    // and link that uds was given. Keep uds below those three, or it would outlive what it points
    // to.
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    ItemQueue queue;
    CUpdateDataStruct uds;
    RecordingHost host;
    std::unique_ptr<CTabSmartMode> page;
};

// Records as the target sends them (host byte order).
inline std::vector<BYTE> Hop(int position, int span, int type, BYTE structured = 0) {
    // Defaults are laid down first and then overwritten, so fields not given here keep what
    // InitHighOrderPathInfo leaves.
    std::vector<BYTE> record(uds::kHighOrderPathSize);
    InitHighOrderPathInfo(record.data());
    uds::PutWord32(record.data(), 0, uds::kHighOrderPathSize);
    uds::PutWord16(record.data(), uds::hop::kPosition, static_cast<WORD>(position));
    uds::PutWord16(record.data(), uds::hop::kSize, static_cast<WORD>(span));
    record[uds::hop::kType] = static_cast<BYTE>(type);
    record[uds::hop::kStructured] = structured;
    return record;
}

// Three 16-bit numbers lie in a row from kNumber. Lop(1, 2, 3, t) writes kNoNumber, 2 and 3 there,
// and puts the parent 1 into the hop position.
inline std::vector<BYTE> Lop(int parent, int group, int member, int type) {
    std::vector<BYTE> record(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(record.data());
    uds::PutWord32(record.data(), 0, uds::kLowOrderPathSize);
    uds::PutWord16(record.data(), uds::lop::kNumber, uds::kNoNumber);
    uds::PutWord16(record.data(), uds::lop::kNumber + 2, static_cast<WORD>(group));
    uds::PutWord16(record.data(), uds::lop::kNumber + 4, static_cast<WORD>(member));
    uds::PutWord16(record.data(), uds::lop::kHopPosition, static_cast<WORD>(parent));
    record[uds::lop::kType] = static_cast<BYTE>(type);
    return record;
}

inline std::vector<BYTE> Port(int interfaceIndex, int rate) {
    std::vector<BYTE> record(uds::kInterfacePortSize);
    InitInterfacePortInfo(record.data());
    uds::PutWord32(record.data(), 0, uds::kInterfacePortSize);
    record[6] = static_cast<BYTE>(interfaceIndex);
    record[7] = static_cast<BYTE>(rate);
    return record;
}

} // namespace smart_mode_test_support
