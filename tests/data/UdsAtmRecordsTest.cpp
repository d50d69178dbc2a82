// The ATM records of the data layer: kept on the host, 32 entries per stream list, the receive
// headers copied into the receive view, offline stores told to the pages, connected ones not.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace uds_atm_records_test {

// Each test runs on a new fixture object, so records stored by one test are not seen by the next.
// SetUp hands the store pointers to a fake link, a request recorder and a notification recorder,
// then writes the defaults. Tests steer the store through link.online and read the effects back
// through its getters and the two recorders.
class UdsAtmRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        // The tests that expect VCI 32 plus the index read values written here. The first test
        // builds its own stores and skips this call, because it reads back only what it has just
        // set.
        uds.InitRecordDefaults();
    }

    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    // Declared last so that it is destroyed first, while the link, request table and notification
    // recorder it was given pointers to still exist.
    CUpdateDataStruct uds;
};

TEST_F(UdsAtmRecordsTest, EverySetterStoresAndTellsItsIdOnceOnlyOffline) {
    // One row per setter. The store function returns the setter's own answer; the stored function
    // reads back into a new zeroed record, so a match can only come from the store.
    struct Case {
        const char* name;
        DWORD structId;
        std::function<BYTE(CUpdateDataStruct&)> store;
        std::function<bool(CUpdateDataStruct&)> stored;
    };
    const Case cases[] = {
        {"configuration", 113,
         [](CUpdateDataStruct& d) {
             ATM_CONFIG r{};
             r.cellMapping = 1;
             // A second field deep in an array, so a store that copied just the start of the
             // record would not pass.
             r.userPattern[9] = 0xDEADBEEF;
             return d.SetATMConfig(r);
         },
         [](CUpdateDataStruct& d) {
             ATM_CONFIG r{};
             d.GetATMConfig(r);
             return r.cellMapping == 1 && r.userPattern[9] == 0xDEADBEEF;
         }},
        {"transmit stream 31", 114,
         [](CUpdateDataStruct& d) {
             ATM_CELL_STREAM_CONFIG r{};
             // 31 is the highest index a list of 32 entries takes.
             r.streamIndex = 31;
             r.pcr = 1000;
             return d.SetATMCellStreamConfig(r);
         },
         [](CUpdateDataStruct& d) {
             ATM_CELL_STREAM_CONFIG r{};
             // The getter reads the wanted index from the record passed in, so it must be set
             // before the call.
             r.streamIndex = 31;
             d.GetATMCellStreamConfig(r);
             return r.pcr == 1000;
         }},
        {"receive stream 17", 116,
         [](CUpdateDataStruct& d) {
             ATM_RX_CELL_STREAM_CONFIG r{};
             r.streamIndex = 17;
             r.invert = 1;
             return d.SetATMRxCellStreamConfig(r);
         },
         [](CUpdateDataStruct& d) {
             ATM_RX_CELL_STREAM_CONFIG r{};
             r.streamIndex = 17;
             d.GetATMRxCellStreamConfig(r);
             return r.invert == 1;
         }},
    };
    for (const Case& c : cases) {
        for (bool online : {false, true}) {
            // A new store for every round: with a shared one, the connected round could pass on
            // the values left by the offline round.
            CUpdateDataStruct fresh;
            fresh.SetLink(&link);
            fresh.SetRequestTable(requests.Table());
            fresh.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
            link.online = online;
            // Both recorders belong to the fixture and outlive the round, so they are emptied
            // after the wiring and just before the store.
            notifications.Clear();
            requests.Clear();
            const std::string what = std::string(c.name) + (online ? " connected" : " offline");
            EXPECT_EQ(c.store(fresh), 1) << what;
            EXPECT_TRUE(c.stored(fresh)) << what;
            const auto seen = notifications.Seen();
            if (online) {
                EXPECT_TRUE(seen.empty()) << what;
            } else {
                // ASSERT, not EXPECT, because the next lines read seen[0].
                ASSERT_EQ(seen.size(), 1u) << what;
                EXPECT_EQ(seen[0].structId, c.structId) << what;
                // The notice names the record that changed but carries no data.
                EXPECT_EQ(seen[0].record, nullptr) << what;
            }
            // Storing issues no request in either link state.
            EXPECT_TRUE(requests.Calls().empty()) << what;
        }
    }
}

TEST_F(UdsAtmRecordsTest, AResetGivesEveryStreamItsIndexAndVci32PlusIndex) {
    // First and last index, one in between, and 16, which a list of only 16 entries could not
    // hold.
    for (WORD i : {WORD{0}, WORD{5}, WORD{16}, WORD{31}}) {
        ATM_CELL_STREAM_CONFIG tx{};
        tx.streamIndex = i;
        ASSERT_EQ(uds.GetATMCellStreamConfig(tx), 1);
        EXPECT_EQ(tx.streamIndex, i);
        // The VCI sits above the low four bits of the header. For stream 5 it is 32 + 5 = 37, so
        // the header is 37 << 4 = 592.
        EXPECT_EQ(tx.cellHeader, DWORD{32u + i} << 4) << i;
        EXPECT_EQ(tx.pcr, 0u);
        ATM_RX_CELL_STREAM_CONFIG rx{};
        rx.streamIndex = i;
        ASSERT_EQ(uds.GetATMRxCellStreamConfig(rx), 1);
        EXPECT_EQ(rx.cellHeader, DWORD{32u + i} << 4) << i;
    }
    ATM_RX_VIEW view{};
    ASSERT_EQ(uds.GetATMRxView(view), 1);
    // Shifting drops the low four bits and the mask keeps the 16-bit VCI: 32 + 31 = 63 for the
    // last stream.
    EXPECT_EQ((view.cellHeader[31] >> 4) & 0xFFFF, 63u);
    EXPECT_EQ(view.totalCells, 0u);
    ATM_CONFIG config{};
    // A value other than the default, so the zero read below proves that the getter wrote the
    // field.
    config.cellFormat = 7;
    ASSERT_EQ(uds.GetATMConfig(config), 1);
    EXPECT_EQ(config.cellFormat, 0);
}

TEST_F(UdsAtmRecordsTest, AReceiveStreamShowsItsHeaderInTheReceiveViewAndNoOtherStreamMoves) {
    ATM_RX_CELL_STREAM_CONFIG entry{};
    entry.streamIndex = 5;
    entry.cellHeader = 0x12345678;
    ASSERT_EQ(uds.SetATMRxCellStreamConfig(entry), 1);
    // Stream 21 lies 16 above stream 5: a 16-entry store would have overwritten it.
    entry.streamIndex = 21;
    entry.cellHeader = 0x0ABCDEF0;
    ASSERT_EQ(uds.SetATMRxCellStreamConfig(entry), 1);
    ATM_RX_VIEW view{};
    uds.GetATMRxView(view);
    EXPECT_EQ(view.cellHeader[5], 0x12345678u);
    EXPECT_EQ(view.cellHeader[21], 0x0ABCDEF0u);
    // Stream 6 was never set and keeps its reset header, VCI 32 + 6 = 38. A copy that spilled past
    // entry 5 would show here.
    EXPECT_EQ(view.cellHeader[6], DWORD{38} << 4);
    ATM_RX_CELL_STREAM_CONFIG back{};
    back.streamIndex = 5;
    uds.GetATMRxCellStreamConfig(back);
    // Read from the stream list this time, so both the list and the view are shown to hold stream
    // 5 unchanged after stream 21 was stored.
    EXPECT_EQ(back.cellHeader, 0x12345678u);
}

TEST_F(UdsAtmRecordsTest, AStreamIndexOf32OrMoreIsRefused) {
    // Offline is the state in which an accepted store sends a notice, so a count of zero below
    // really means a refusal.
    link.online = false;
    // 32 is the first index past the end and 0xFFFF the largest a WORD holds.
    for (WORD index : {WORD{32}, WORD{100}, WORD{0xFFFF}}) {
        notifications.Clear();
        ATM_CELL_STREAM_CONFIG tx{};
        tx.streamIndex = index;
        // The 77 serves twice: it must not turn up in any stored stream, and it must still be in
        // the caller's record after the refused read.
        tx.pcr = 77;
        EXPECT_EQ(uds.SetATMCellStreamConfig(tx), 0) << index;
        ATM_RX_CELL_STREAM_CONFIG rx{};
        rx.streamIndex = index;
        rx.cellHeader = 0xFFFFFFFF;
        EXPECT_EQ(uds.SetATMRxCellStreamConfig(rx), 0) << index;
        EXPECT_EQ(notifications.Count(), 0u) << index;
        EXPECT_EQ(uds.GetATMCellStreamConfig(tx), 0) << index;
        EXPECT_EQ(tx.pcr, 77u) << "nothing copied for index " << index;
    }
    // Looks at every entry, since a wrapped index would land inside the list: modulo 32, 32
    // becomes 0, 100 becomes 4 and 0xFFFF becomes 31.
    for (WORD i = 0; i < 32; ++i) {
        ATM_CELL_STREAM_CONFIG tx{};
        tx.streamIndex = i;
        uds.GetATMCellStreamConfig(tx);
        EXPECT_EQ(tx.pcr, 0u) << i;
    }
    ATM_RX_VIEW view{};
    uds.GetATMRxView(view);
    for (int i = 0; i < 32; ++i) {
        const DWORD header = view.cellHeader[i];
        EXPECT_NE(header, 0xFFFFFFFFu) << i;
    }
}

TEST_F(UdsAtmRecordsTest, TheAlarmAnalysisReplacesTheCallersChannel) {
    ATM_ALARM_ANALYSIS record{};
    // Unlike streamIndex in the stream getters, channel does not select anything here: the 12 is
    // overwritten by the stored 0.
    record.channel = 12;
    EXPECT_EQ(uds.GetATMAlarmAnalysis(record), 1);
    EXPECT_EQ(record.channel, 0);
}

TEST_F(UdsAtmRecordsTest, TheEmptyCommandsAnswerOneAndChangeNothing) {
    link.online = false;
    ATM_CONFIG config{};
    // A marker that differs from zero, so a command that cleared the record would be noticed.
    config.alarmKind = 4;
    uds.SetATMConfig(config);
    // The offline SetATMConfig above sends a notice of its own, which must not be counted against
    // the three commands.
    notifications.Clear();
    EXPECT_EQ(uds.RestoreDefaultATMConfig(), 1);
    EXPECT_EQ(uds.ResetATMResults(), 1);
    EXPECT_EQ(uds.ResetATMHistory(), 1);
    EXPECT_EQ(notifications.Count(), 0u);
    ATM_CONFIG back{};
    uds.GetATMConfig(back);
    EXPECT_EQ(back.alarmKind, 4);
    // The request recorder is not cleared in this test, so this covers the setter and the getter
    // as well as the commands.
    EXPECT_TRUE(requests.Calls().empty());
}

} // namespace uds_atm_records_test
