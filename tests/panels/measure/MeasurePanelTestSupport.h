#pragma once
// What the measurement panel tests share: an offline data layer with the application's client id,
// a sub-page that records its configuration requests, the telecom page that keeps the main
// window's child list, helpers that set the test case, push records and switch the round-trip
// delay, and the layout check of a half page.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/app/HalfPageBase.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/support/FakeTelecomPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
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
    const QFont* GetPageFont() override { return pageFont ? &*pageFont : nullptr; }
    std::vector<std::pair<int, BYTE>> requests;
    std::optional<QFont> pageFont; // the sub-page's font, when it has one
};

// The telecom page and the main window's child list, as a sub-page sees them.
class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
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

    // The records that `act` sets, each with the wait-cursor depth seen while it was set; the
    // fixture's own collector listens again afterwards.
    std::vector<std::pair<DWORD, int>> CursorAtSets(const std::function<void()>& act) {
        struct Seen {
            std::vector<std::pair<DWORD, int>> sets;
            static int Callback(void* user, DWORD structId, void* record) {
                (void)record;
                static_cast<Seen*>(user)->sets.emplace_back(structId, ui::WaitCursorDepth());
                return 1;
            }
        } seen;
        uds.SetUpdateCallback(&Seen::Callback, &seen);
        act();
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        return seen.sets;
    }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    CUpdateDataStruct uds;
    SubPage host;
};

// The telecom page as the main window hosts it, reading the data layer as the window does.
inline constexpr ui::DialogTemplate kTelecomWindowTemplate{9243, 540, 380, {}, ui::DlgKind::Popup,
                                                           0,    ""};
class DataLayerHost : public CDialog, public telecom::TelecomPageHost {
public:
    explicit DataLayerHost(CUpdateDataStruct& uds)
        : CDialog(kTelecomWindowTemplate), m_uds(uds),
          m_data(app::MakeUdsDataLayer(uds, m_liveUnit)) {
        Create();
    }
    void RegisterChildWindow(int, CWnd*) override {}
    bool UnregisterChildWindow(CWnd*) override { return true; }
    bool PageSwitchingFrozen() override { return false; }
    std::vector<BYTE> ReadRecord(DWORD id) override {
        std::vector<BYTE> record(m_data->RecordSize(id));
        if (!record.empty()) {
            m_data->ReadRecord(id, record.data(), static_cast<DWORD>(record.size()), false);
        }
        return record;
    }
    bool SdhNaming() override { return m_uds.IsSdhNaming(); }
    int ResourceOwner(int slot) override { return app::ResourceOwnerOf(&m_uds, slot); }
    std::vector<BYTE> ModuleBlock() override { return std::vector<BYTE>(76, 0); }
    telecom::BoardLimits Boards() override { return {}; }
    std::optional<telecom::StoredLayout> UserLayout() override { return std::nullopt; }
    std::optional<BYTE> RoundTripDelayEnable(int test) override {
        std::vector<BYTE> record;
        if (app::ReadRoundTripDelayConfig(&m_uds, test, record) != 1) {
            return std::nullopt;
        }
        return record.at(22);
    }
    DWORD FrequencyOffsetTest() override { return 7; }
    void SetPagesEnabled(BOOL) override {}
    void ShowContextHelp(DWORD) override {}
    bool DisruptionSetUp(int) override { return false; }
    bool HasPmSignalTypes(int test) override { return app::HasPmSignalTypes(&m_uds, test); }

private:
    CUpdateDataStruct& m_uds;
    BYTE m_liveUnit = 0;
    std::unique_ptr<app::MainWindowDataLayer> m_data;
};

// The texts of a combo box's items, in order.
inline std::vector<std::string> ComboItems(CDialog& dialog, int id) {
    CCustomComboBox& combo = dialog.Control<CCustomComboBox>(id);
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        items.push_back(combo.GetLBText(i));
    }
    return items;
}

using panel_test_support::ExpectTidyLayout;

} // namespace measure_test_support
