#pragma once
// What the overhead command panel tests share: an offline data layer with the application's
// client id, a sub-page that owns the two overhead buffers and records its configuration
// requests, and helpers that set the test case, the transmit record, a received record and the
// round-trip-delay measurement.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "src/app/HalfPageBase.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/text/TextTable.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace sonet_cmd_test_support {

inline constexpr ui::DialogTemplate kSubPageTemplate{9231, 516, 360, {}, ui::DlgKind::Popup, 0, ""};

// The sub-page: owner of the two overhead buffers (zero-filled, as a sub-page's start).
class SubPage : public CDialog, public HalfPageHost {
public:
    SubPage() : CDialog(kSubPageTemplate), tx(4096), rx(4096) {
        Create();
        ShowWindow(SW_SHOW);
    }
    void OpenPageConfig(int panelId, BYTE half) override { requests.push_back({panelId, half}); }
    std::vector<std::pair<int, BYTE>> requests;
    std::vector<BYTE> tx;
    std::vector<BYTE> rx;
};

class OfflinePanelFixture : public ::testing::Test {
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

    // Test `owner` (0, 1, or -1 for none) of `type`; `started` is the owner's started flag.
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
    SONET_OVERHEAD_STRUCT CachedTx() {
        SONET_OVERHEAD_STRUCT record{};
        uds.GetSonetTxOverheadConfig(record, 0);
        return record;
    }
    // Changes the cached transmit record (as another page or a script would).
    void ChangeTx(const std::function<void(SONET_OVERHEAD_STRUCT&)>& change) {
        SONET_OVERHEAD_STRUCT record = CachedTx();
        change(record);
        ASSERT_EQ(uds.SetSonetTxOverheadConfig(record), 1);
        notifications.Clear();
    }
    // A receive record as the target pushes it.
    void PushRx(const std::function<void(SONET_OVERHEAD_STRUCT&)>& change) {
        SONET_OVERHEAD_STRUCT record{};
        uds.GetSonetRxOverheadConfig(record, 0);
        record.size = sizeof record;
        change(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 6, &record, sizeof record);
        notifications.Clear();
    }
    // The transmit records the panels sent since the last clear.
    std::size_t TxSets() const {
        std::size_t count = 0;
        for (const auto& seen : notifications.Seen()) {
            count += seen.structId == 5 ? 1 : 0;
        }
        return count;
    }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    CUpdateDataStruct uds;
    SubPage host;
};

} // namespace sonet_cmd_test_support
