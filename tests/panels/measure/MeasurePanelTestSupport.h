#pragma once
// What the measurement panel tests share: an offline data layer with the application's client id,
// a sub-page that records its configuration requests, the telecom page that keeps the main
// window's child list, helpers that set the test case, push records and switch the round-trip
// delay, and the layout check of a half page.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "src/app/HalfPageBase.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace measure_test_support {

inline constexpr ui::DialogTemplate kSubPageTemplate{9241, 516, 360, {}, ui::DlgKind::Popup, 0, ""};
inline constexpr ui::DialogTemplate kTelecomTemplate{9242, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class SubPage : public CDialog, public HalfPageHost {
public:
    SubPage() : CDialog(kSubPageTemplate) {
        Create();
        ShowWindow(SW_SHOW);
    }
    void OpenPageConfig(int panelId, BYTE half) override { requests.push_back({panelId, half}); }
    std::vector<std::pair<int, BYTE>> requests;
};

// The telecom page and the main window's child list, as a sub-page sees them.
class TelecomPage : public CDialog, public telecom::TelecomLayoutOwner {
public:
    TelecomPage() : CDialog(kTelecomTemplate) {
        Create();
        ShowWindow(SW_SHOW);
    }
    void GetPanelTableAndPairs(telecom::PanelTable& t, telecom::PagePairs& p) override {
        t = table;
        p = pairs;
    }
    void SetPanelTableAndPairs(const telecom::PanelTable& t, const telecom::PagePairs& p) override {
        table = t;
        pairs = p;
    }
    void GetPageLayout(telecom::PanelTable& t, telecom::PagePairs& p,
                       telecom::PageTitles& titles) override {
        t = table;
        p = pairs;
        titles = {};
    }
    void ApplyPageLayout(const telecom::PanelTable& t, const telecom::PagePairs& p, int,
                         const telecom::PageTitles&) override {
        table = t;
        pairs = p;
    }
    void OpenPageConfigDialog(BYTE) override {}
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.push_back({dialogId, window});
    }
    bool UnregisterChildWindow(CWnd* window) override {
        const auto it = std::find_if(children.begin(), children.end(),
                                     [&](const auto& child) { return child.second == window; });
        if (it == children.end()) {
            return false;
        }
        children.erase(it);
        return true;
    }
    bool IsChild(int dialogId, CWnd* window) const {
        return std::find(children.begin(), children.end(), std::make_pair(dialogId, window)) !=
               children.end();
    }

    telecom::PanelTable table{};
    telecom::PagePairs pairs{};
    std::vector<std::pair<int, CWnd*>> children;
};

class MeasureOfflineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        link.online = false;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        ASSERT_EQ(uds.OpenConnection(), 1);
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        app.m_dwClientId = uds.GetClientID();
        g_nLanguage = 0;
    }
    void TearDown() override { g_nLanguage = 0; }

    // Test `owner` (0 or 1) of `type`, the other test without a type.
    void SetTestCase(int owner, DWORD type, std::uint8_t started) {
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        if (owner >= 0) {
            std::memcpy(record.data() + 4 + 17 * owner, &type, 4);
            record[static_cast<std::size_t>(16 + 17 * owner)] = started;
        }
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
    void SetRoundTripDelay(int test, std::uint8_t enable) {
        ROUND_TRIP_DELAY_CONFIG record{};
        record.size = sizeof record;
        record.connectionId = static_cast<DWORD>(test);
        record.enabled = enable;
        ASSERT_EQ(uds.SetRoundTripDelayConfig(record), 1);
    }
    // The analyser record as the target pushes it.
    void PushAnalyser(const std::function<void(SONET_ANALYSER_CONFIG&)>& change) {
        SONET_ANALYSER_CONFIG record{};
        uds.GetSonetAnalyserConfig(record, 0);
        record.size = sizeof record;
        change(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 10, &record, sizeof record);
        notifications.Clear();
    }
    // The round-trip delay results of a test as the target pushes them.
    void PushResults(int test, const std::function<void(ROUND_TRIP_DELAY_ANALYZER&)>& change) {
        ROUND_TRIP_DELAY_ANALYZER record{};
        record.connectionId = static_cast<DWORD>(test);
        uds.GetRoundTripDelayAnalyzer(record, 0);
        record.size = sizeof record;
        record.connectionId = static_cast<DWORD>(test);
        change(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 201, &record, sizeof record);
        notifications.Clear();
    }
    ROUND_TRIP_DELAY_CONFIG CachedConfig(int test) {
        ROUND_TRIP_DELAY_CONFIG record{};
        record.connectionId = static_cast<DWORD>(test);
        uds.GetRoundTripDelayConfig(record, 0);
        return record;
    }

    // The callback state of the page's subscription to `channel` (-1: none).
    int Subscription(DWORD channel, const void* page) {
        const UDSChannel& entry = uds.Channel(channel);
        std::lock_guard<std::mutex> guard(entry.lock);
        for (const UDSClient* client = entry.clients; client; client = client->next) {
            for (const UDSClientPage* at = client->pages; at; at = at->next) {
                if (at->page == page) {
                    return at->callbackEnabled;
                }
            }
        }
        return -1;
    }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    CUpdateDataStruct uds;
    SubPage host;
};

// Every visible control lies inside the half and overlaps no other.
inline void ExpectTidyLayout(CzvtHalfPageBase& panel, int height, const std::string& what) {
    RECT own{};
    panel.GetWindowRect(&own);
    EXPECT_EQ(own.right - own.left, CzvtHalfPageBase::kWidth) << what;
    EXPECT_EQ(own.bottom - own.top, height) << what;
    struct Box {
        int id;
        RECT rect;
    };
    std::vector<Box> boxes;
    for (const ui::ControlTemplate& control : panel.Template().controls) {
        CWnd* window = panel.GetDlgItem(control.id);
        if (window == nullptr || !window->HasVisibleStyle()) {
            continue;
        }
        RECT rect{};
        window->GetWindowRect(&rect);
        rect = {rect.left - own.left, rect.top - own.top, rect.right - own.left,
                rect.bottom - own.top};
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= CzvtHalfPageBase::kWidth &&
                    rect.bottom <= height)
            << what << ": control " << control.id << " outside the half";
        boxes.push_back({control.id, rect});
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const RECT& p = boxes[a].rect;
            const RECT& q = boxes[b].rect;
            const bool overlap =
                p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
            EXPECT_FALSE(overlap) << what << ": controls " << boxes[a].id << " and " << boxes[b].id
                                  << " overlap";
        }
    }
}

} // namespace measure_test_support
