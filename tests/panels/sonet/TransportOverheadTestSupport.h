#pragma once
// What the transport overhead page tests share: a telecom sub-page on an offline data layer whose
// data items are handed to the sub-page's halves when a test delivers them, the test case and
// round-trip-delay records a test sets, and the checks of a page's layout.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsTypes.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/sonet/TransportOverheadLayout.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/FakeTelecomPage.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace toh_test_support {

constexpr ui::DialogTemplate kTelecomTemplate{9301, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class FakeTelecomPage : public test_support::FakeTelecomPage {
public:
    FakeTelecomPage() : test_support::FakeTelecomPage(kTelecomTemplate, false) {}
};

// The data items the data layer reports (offline: after every set).
class ItemLog {
public:
    static int Callback(void* user, DWORD structId, void*) {
        auto* self = static_cast<ItemLog*>(user);
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_ids.push_back(structId);
        return 1;
    }
    void Add(DWORD structId) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_ids.push_back(structId);
    }
    std::vector<DWORD> Take() {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<DWORD> ids;
        ids.swap(m_ids);
        return ids;
    }

private:
    std::mutex m_lock;
    std::vector<DWORD> m_ids;
};

using Record = std::array<BYTE, panels::toh::kRecordSize>;

class OverheadPageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterSonetPanels();
        link.online = false;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        ASSERT_EQ(uds.OpenConnection(), 1);
        app.m_dwClientId = uds.GetClientID();
        uds.SetUpdateCallback(&ItemLog::Callback, &items);
        g_nLanguage = 0;
    }
    void TearDown() override {
        sub.reset();
        uds.SetUpdateCallback(nullptr, nullptr);
        g_nLanguage = 0;
    }

    // Test `test` (0 or 1) of `type`; the other test has none.
    void SetTestCase(DWORD type, BYTE started = 1, int test = 0) {
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4 + 17 * test, &type, 4);
        record[static_cast<std::size_t>(16 + 17 * test)] = started;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
    void SetRoundTripDelay(int test, BYTE enable) {
        std::array<BYTE, 30> record{};
        const DWORD size = 30;
        const DWORD number = static_cast<DWORD>(test);
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 18, &number, 4);
        record[22] = enable;
        ASSERT_EQ(
            uds.SetRoundTripDelayConfig(reinterpret_cast<const ROUND_TRIP_DELAY_CONFIG&>(record)),
            1);
    }

    // The shown sub-page (made on first use) and a panel placed on it.
    CTelecomPageOneDlg& SubPage() {
        if (!sub) {
            telecomPage.ShowWindow(SW_SHOW);
            sub = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
            sub->ShowWindow(SW_SHOW);
        }
        return *sub;
    }
    template <class Page> Page& Place(int panelId, BYTE half = 1) {
        SubPage().CreateHalfPage(panelId, half);
        CzvtHalfPageBase* panel = half == 1 ? sub->UpperPanel() : sub->LowerPanel();
        auto* page = dynamic_cast<Page*>(panel);
        EXPECT_NE(page, nullptr);
        page->ShowWindow(SW_SHOW);
        return *page;
    }
    // Hands every reported item to both halves, as the main window's mailbox would.
    std::vector<DWORD> Deliver() {
        const std::vector<DWORD> ids = items.Take();
        for (DWORD id : ids) {
            SubPage().ForwardEventToHalves(id, nullptr);
        }
        return ids;
    }

    Record CachedTx() {
        Record record{};
        uds.GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record));
        return record;
    }
    // Stores a transmit record as the host's own set does (item 5 follows).
    void StoreTx(const std::function<void(Record&)>& change) {
        Record record = CachedTx();
        change(record);
        ASSERT_EQ(uds.SetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record)),
                  1);
    }
    // Stores a receive record as an update from the target does (item 6 follows).
    void StoreRx(const std::function<void(Record&)>& change) {
        Record record{};
        uds.GetSonetRxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record));
        change(record);
        Push(6, record);
    }
    // A record as the target sends it (full size, current version), and its item as the main
    // window's mailbox would hold it, whether a subscription or the data layer reported it.
    void Push(DWORD structId, Record record) {
        const DWORD size = static_cast<DWORD>(record.size());
        const WORD version = 6;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 221, &version, 2);
        const std::vector<DWORD> before = items.Take();
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, record.data(), size);
        items.Take();
        for (DWORD id : before) {
            items.Add(id);
        }
        items.Add(structId);
    }
    // The callback state of `page`'s entry on channel 6; -1 when there is none.
    int Subscription(const void* page) {
        const UDSChannel& channel = uds.Channel(6);
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (entry->page == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    ItemLog items;
    FakeTelecomPage telecomPage;
    std::unique_ptr<CTelecomPageOneDlg> sub;
};

inline std::string Text(CDialog& page, int id) {
    return page.GetDlgItemText(id);
}
inline std::string Caption(CDialog& page, int id) {
    return page.Control<CTvkStatic>(id).GetCaption();
}
inline bool Enabled(CDialog& page, int id) {
    return page.GetDlgItem(id)->IsWindowEnabled() != 0;
}
inline void SetByte(Record& record, std::size_t offset, BYTE value) {
    record[offset] = value;
}
inline void SetWord16(Record& record, std::size_t offset, WORD value) {
    std::memcpy(record.data() + offset, &value, 2);
}
inline void SetWord32(Record& record, std::size_t offset, DWORD value) {
    std::memcpy(record.data() + offset, &value, 4);
}
inline WORD Word16(const Record& record, std::size_t offset) {
    WORD value = 0;
    std::memcpy(&value, record.data() + offset, 2);
    return value;
}
inline DWORD Word32(const Record& record, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, record.data() + offset, 4);
    return value;
}

// No two visible controls of the page overlap, and each lies inside the page's half.
inline void ExpectLaidOutInside(CDialog& page, int width, int height) {
    std::vector<std::pair<int, QRect>> shown;
    for (const ui::ControlTemplate& control : page.Template().controls) {
        CWnd* window = page.GetDlgItem(control.id);
        if (window == nullptr || window->Widget()->isHidden()) {
            continue;
        }
        const QRect rect = window->Widget()->geometry();
        EXPECT_TRUE(QRect(0, 0, width, height).contains(rect))
            << "control " << control.id << " leaves the half";
        for (const auto& [other, otherRect] : shown) {
            EXPECT_FALSE(rect.intersects(otherRect))
                << "controls " << other << " and " << control.id << " overlap";
        }
        shown.push_back({control.id, rect});
    }
    EXPECT_EQ(page.Widget()->width(), width);
    EXPECT_EQ(page.Widget()->height(), height);
}

} // namespace toh_test_support
