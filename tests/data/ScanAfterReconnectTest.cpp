// A scan that a link loss cut: when the link comes back the scan state the pages hear is the
// unit's as read again, or the scan is taken as ended when the unit does not answer; the state
// held in the cache from before the loss never reaches them.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace scan_after_reconnect_test {

using uds::Request;

// The scan-state bytes of every SCAN_STATUS_INFO notified.
struct ScanStates {
    static int Callback(void* self, DWORD structId, void* record) {
        if (structId == uds::kScanStatusId && record != nullptr) {
            static_cast<ScanStates*>(self)->seen.push_back(static_cast<BYTE*>(record)[6]);
        }
        return 1;
    }
    std::vector<BYTE> seen;
};

std::vector<BYTE> Status(BYTE state) {
    std::vector<BYTE> record(uds::kScanStatusSize, 0);
    const DWORD size = uds::kScanStatusSize;
    const WORD version = 4;
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 4, &version, 2);
    record[6] = state;
    return record;
}

TEST(ScanAfterReconnectTest, TheScanStateHeardAfterAReconnectionIsTheUnitsOrEnded) {
    struct Case {
        const char* name;
        BYTE readStatus; // how the unit answers the read of the scan status
        BYTE unitState;  // the state it answers
        BYTE heard;      // the state notified
    };
    const Case cases[] = {
        {"the unit restarted idle", 1, 1, 1},
        {"the unit answers nothing", 2, 0, 1},
        {"the unit still scans", 1, 4, 4},
    };
    for (const Case& c : cases) {
        uds_test::FakeLink link;
        uds_test::RecordingRequests requests;
        CUpdateDataStruct uds;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        ScanStates states;
        uds.SetUpdateCallback(&ScanStates::Callback, &states);
        // An alarm scan ran when the link went.
        std::vector<BYTE> running = Status(5);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, uds::kScanStatusId, running.data(),
                                          static_cast<DWORD>(running.size()));
        requests.Script(Request::GetFromTargetScanStatusInfoAPI, c.readStatus, Status(c.unitState));
        states.seen.clear();
        requests.Clear();

        uds.ReestablishAfterReconnect();
        ASSERT_FALSE(states.seen.empty()) << c.name;
        EXPECT_EQ(states.seen.front(), c.heard) << c.name;
        // Read once, waiting for the answer, before the pages hear of the scan.
        EXPECT_EQ(requests.Count(Request::GetFromTargetScanStatusInfoAPI), 1u) << c.name;
        std::array<BYTE, uds::kScanStatusSize> cached{};
        uds.ReadCache(uds::kScanStatusId, 0, cached.data(), cached.size());
        EXPECT_EQ(cached[6], c.heard) << c.name;
    }
}

// The scan kinds of every SCAN_CONFIG notified.
struct ScanKinds {
    static int Callback(void* self, DWORD structId, void* record) {
        if (structId == 171 && record != nullptr) {
            const BYTE* bytes = static_cast<BYTE*>(record);
            static_cast<ScanKinds*>(self)->seen.emplace_back(bytes, bytes + uds::kScanConfigSize);
        }
        return 1;
    }
    std::vector<std::vector<BYTE>> seen;
};

TEST(ScanAfterReconnectTest, TheScanConfigHeardAfterAReconnectionIsReinitialised) {
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    uds.SetLink(&link);
    uds.SetRequestTable(requests.Table());
    ScanKinds kinds;
    uds.SetUpdateCallback(&ScanKinds::Callback, &kinds);
    // A test-case scan (kind 5) ran before the link went, with a scan parameter of 2.
    std::vector<BYTE> testCase(uds::kScanConfigSize, 0);
    uds::PutWord32(testCase.data(), 0, uds::kScanConfigSize);
    uds::PutWord16(testCase.data(), 4, 2);
    testCase[6] = 5;
    testCase[7] = 1;
    uds::PutWord16(testCase.data(), 8, 2);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 171, testCase.data(),
                                      static_cast<DWORD>(testCase.size()));
    kinds.seen.clear();

    uds.ReestablishAfterReconnect();
    const std::vector<BYTE> fresh = {10, 0, 0, 0, 2, 0, 0, 0, 0, 0};
    ASSERT_EQ(kinds.seen.size(), 1u);
    EXPECT_EQ(kinds.seen.front(), fresh);
    std::vector<BYTE> cached(uds::kScanConfigSize, 0xEE);
    uds.ReadCache(171, 0, cached.data(), static_cast<DWORD>(cached.size()));
    EXPECT_EQ(cached, fresh);
}

} // namespace scan_after_reconnect_test
