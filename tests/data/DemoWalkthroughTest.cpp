// The demonstration without a target: a short session through the offline imitations, with the
// notifications in order and no thread left at the end.

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace demo_walkthrough_test {

std::vector<DWORD> Ids(const uds_test::Notifications& notifications) {
    std::vector<DWORD> ids;
    for (const auto& seen : notifications.Seen()) {
        ids.push_back(seen.structId);
    }
    return ids;
}

// Whether `wanted` appears in `ids` in this order (other ids may come between).
bool InOrder(const std::vector<DWORD>& ids, const std::vector<DWORD>& wanted) {
    auto at = ids.begin();
    for (DWORD id : wanted) {
        at = std::find(at, ids.end(), id);
        if (at == ids.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

TEST(DemoWalkthroughTest, AnOfflineSessionPlaysLikeAConnectedUnit) {
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    uds_test::FakeLink link;
    link.online = false;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    CUpdateDataStruct uds;
    uds.SetLink(&link);
    uds.SetRequestTable(requests.Table());
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
    // The Smart Mode page takes the found paths.
    uds.SetSmartModeCallback(&uds_test::Notifications::Callback, &notifications);
    ASSERT_EQ(uds.OpenConnection(), 1);

    std::array<BYTE, 98> testCase{};
    const DWORD size = 98;
    const DWORD type = 1;
    std::memcpy(testCase.data(), &size, 4);
    std::memcpy(testCase.data() + 4, &type, 4);
    ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)), 1);
    ASSERT_TRUE(uds.SelectPMData(0, 1, 0, 1));

    BYTE hopScan[10] = {10, 0, 0, 0, 2, 0, 1};
    ASSERT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(hopScan)), 1);
    const auto scanState = [&uds] {
        BYTE status[16] = {};
        uds.ReadCache(165, 0, status, sizeof status);
        return status[6];
    };
    ASSERT_TRUE(sui::test::Eventually([&] { return scanState() == 5; }));
    BYTE lopScan[10] = {10, 0, 0, 0, 2, 0, 2};
    ASSERT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(lopScan)), 1);
    ASSERT_TRUE(sui::test::Eventually([&] {
        const std::vector<DWORD> ids = Ids(notifications);
        return std::count(ids.begin(), ids.end(), DWORD{168}) == 28 && scanState() == 5 &&
               !uds.DemoRunning();
    }));

    ASSERT_EQ(uds.StartAutoDetection(0x4000, 0, 0), 1);
    ROUND_TRIP_DELAY_CONFIG delay{};
    auto* bytes = reinterpret_cast<BYTE*>(&delay);
    bytes[22] = 1;
    bytes[23] = 1;
    ASSERT_EQ(uds.SetRoundTripDelayConfig(delay), 1);
    EXPECT_TRUE(uds.CloseConnection());

    const std::vector<DWORD> ids = Ids(notifications);
    EXPECT_TRUE(InOrder(ids, {38, 179, 171, 165, 166, 171, 165, 165, 171, 165, 203, 202, 201, 202}))
        << testing::PrintToString(ids);
    EXPECT_FALSE(uds.DemoRunning());
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_FALSE(uds.HopTaskRunning());
    EXPECT_FALSE(uds.LopTaskRunning());
    EXPECT_EQ(uds.GetLogger(0), nullptr);
    // Offline nothing is asked of a target, except what is sent without testing the link.
    EXPECT_TRUE(requests.Calls().empty());
}

} // namespace demo_walkthrough_test
