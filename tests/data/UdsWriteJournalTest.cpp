// The write journal: which members it records, with which struct id and which bytes, offline and
// connected, and that an unset observer hears nothing.

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace uds_write_journal_test {

// Holds its own copy of what the observer heard: the observer is handed a view of the bytes, and
// copying them into a vector lets a test compare them after the write has returned.
struct Entry {
    std::string member;
    WORD structId;
    std::vector<BYTE> bytes;
};

class UdsWriteJournalTest : public ::testing::Test {
protected:
    // The observer goes in last, so whatever InitRecordDefaults stores cannot show up in
    // `entries`. Each test therefore starts offline with an empty list, and its counts cover its
    // own calls only.
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.InitRecordDefaults();
        link.online = false;
        uds.SetWriteObserver(
            [this](std::string_view member, WORD structId, std::span<const BYTE> bytes) {
                entries.push_back({std::string(member), structId, {bytes.begin(), bytes.end()}});
            });
    }

    // Compares records by their raw memory, padding included: two records are equal here only if
    // each byte is.
    template <typename T> static std::vector<BYTE> Bytes(const T& record) {
        const auto* at = reinterpret_cast<const BYTE*>(&record);
        return {at, at + sizeof record};
    }

    // The link and the requests come before `uds`, which is given the address of the one and the
    // table of the other. Members are destroyed in reverse order, so both outlive it.
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    std::vector<Entry> entries;
};

TEST_F(UdsWriteJournalTest, SetRowsJournalTheRecordAfterStoringIt) {
    BITS_CONNECTOR_CONFIG bits{};
    auto* raw = reinterpret_cast<BYTE*>(&bits);
    // Counting up from 1 makes each byte differ from its neighbours, so bytes that are shifted,
    // swapped or left out would show in the comparison.
    for (std::size_t i = 0; i < sizeof bits; ++i) {
        raw[i] = static_cast<BYTE>(i + 1);
    }
    for (const bool online : {false, true}) {
        entries.clear();
        link.online = online;
        requests.Script(uds::Request::SendToTargetBitsConnectorConfigAPI, 1);
        EXPECT_EQ(uds.SetBitsConnectorConfig(bits), 1);
        ASSERT_EQ(entries.size(), 1u) << online;
        EXPECT_EQ(entries[0].member, "SetBitsConnectorConfig");
        EXPECT_EQ(entries[0].structId, 52);
        EXPECT_EQ(entries[0].bytes, Bytes(bits));
    }
}

TEST_F(UdsWriteJournalTest, ReadsAreNotJournalled) {
    // Both reads hand back a record through the reference, as a setter takes one in, yet neither
    // may add an entry.
    DS1_ANALYSER_CONFIG analyser{};
    EXPECT_EQ(uds.GetDS1AnalyserConfig(analyser, 1), 1);
    TEST_CASE_CONFIG testCase{};
    uds.GetTestCaseConfig(testCase);
    EXPECT_TRUE(entries.empty());
}

TEST_F(UdsWriteJournalTest, RestoreDefaultJournalsTheDefaultsOfflineAndNothingSentOnline) {
    BITS_CONNECTOR_CONFIG bits{};
    // Fills the cache with a pattern first. If the restore journalled what was there before
    // instead of the defaults, the last check of this part would find the 0x5A bytes again.
    std::memset(&bits, 0x5A, sizeof bits);
    uds.SetBitsConnectorConfig(bits);
    entries.clear();
    EXPECT_EQ(uds.RestoreDefaultBitsConnectorConfig(), 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].member, "RestoreDefaultBitsConnectorConfig");
    EXPECT_EQ(entries[0].structId, 52);
    BITS_CONNECTOR_CONFIG cached{};
    // The expected bytes come from the cache under the same struct id, so the test holds whatever
    // values the defaults have.
    uds.ReadCache(52, 0, &cached, sizeof cached);
    EXPECT_EQ(entries[0].bytes, Bytes(cached));
    EXPECT_NE(entries[0].bytes, Bytes(bits));

    // Online the member still adds one entry, but with no bytes, as the request carries no record.
    entries.clear();
    link.online = true;
    requests.Script(uds::Request::RestoreDefaultBitsConnectorConfigAPI, 1);
    uds.RestoreDefaultBitsConnectorConfig();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].bytes.empty());
}

TEST_F(UdsWriteJournalTest, CommandsJournalStructZeroWithoutBytes) {
    // A command has no record, so it journals struct id 0 and an empty span, the same in both
    // passes.
    for (const bool online : {false, true}) {
        entries.clear();
        link.online = online;
        requests.Script(uds::Request::RequestPRMInfoAPI, 1);
        uds.RequestPRMInfo();
        uds.RequestLastBOMReceived();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].member, "RequestPRMInfo");
        EXPECT_EQ(entries[1].member, "RequestLastBOMReceived");
        for (const Entry& e : entries) {
            EXPECT_EQ(e.structId, 0);
            EXPECT_TRUE(e.bytes.empty());
        }
    }
}

TEST_F(UdsWriteJournalTest, TestCaseSettersJournalWhatTheyStore) {
    // The clock runs 1000 times faster while this object lives, so 1 s on that clock takes 1 ms.
    const platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    TEST_CASE_CONFIG testCase{};
    // Starting from the stored record leaves the other bytes as they were. The read adds no entry,
    // so the set that follows is the only one.
    uds.GetTestCaseConfig(testCase);
    auto* raw = reinterpret_cast<BYTE*>(&testCase);
    raw[4] = 3; // Test 1: DS3 M13 DS1
    EXPECT_EQ(uds.SetTestCaseConfig(testCase), 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].member, "SetTestCaseConfig");
    EXPECT_EQ(entries[0].structId, 38);
    ASSERT_EQ(entries[0].bytes.size(), 98u);
    EXPECT_EQ(entries[0].bytes[4], 3);

    // The clear names the test again before it stores: the journal shows the stored name.
    entries.clear();
    raw[4] = 0;
    // Offset 56 holds the name. Overwriting it with eight x's means that "Test 1" in the journal
    // can only come from the clear itself, not from the caller's record.
    std::memcpy(raw + 56, "xxxxxxxx", 8);
    EXPECT_EQ(uds.ClearTestCaseConfig(testCase), 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].member, "ClearTestCaseConfig");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entries[0].bytes.data() + 56)), "Test 1");
}

TEST_F(UdsWriteJournalTest, RoundTripDelayConfigAndFieldSetter) {
    ROUND_TRIP_DELAY_CONFIG config{};
    reinterpret_cast<BYTE*>(&config)[22] = 1;
    uds.SetRoundTripDelayConfig(config);
    DS1_CONNECTOR_CONFIG connector{};
    std::memset(&connector, 0x11, sizeof connector);
    // The 0x11 pattern must not reach the journal: with field 0 the entry has to equal the cache
    // as read back below.
    uds.SetDS1ConnectorConfigField(0, connector); // no field: the cache goes out unchanged
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].member, "SetRoundTripDelayConfig");
    EXPECT_EQ(entries[0].structId, 202);
    EXPECT_EQ(entries[0].bytes.size(), 30u);
    EXPECT_EQ(entries[0].bytes[22], 1);
    EXPECT_EQ(entries[1].member, "SetDS1ConnectorConfigField");
    EXPECT_EQ(entries[1].structId, 25);
    DS1_CONNECTOR_CONFIG cached{};
    uds.ReadCache(25, 0, &cached, sizeof cached);
    EXPECT_EQ(entries[1].bytes, Bytes(cached));
}

TEST_F(UdsWriteJournalTest, NothingOnceTheObserverIsCleared) {
    // An empty function takes the observer away. A command and a record write are both tried, as
    // they journal in different ways.
    uds.SetWriteObserver({});
    uds.RequestPRMInfo();
    BITS_CONNECTOR_CONFIG bits{};
    uds.SetBitsConnectorConfig(bits);
    EXPECT_TRUE(entries.empty());
}

} // namespace uds_write_journal_test
