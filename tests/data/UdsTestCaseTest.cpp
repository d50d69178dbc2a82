// The test case and the resource-ownership table: claims and releases by test type, the offline
// images (signal masks, E4 defaults, scan status) and the connected answers.

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace uds_test_case_test {

using uds::Accessor;
using uds::Request;

// Takes the place of the message display: it keeps each text with its style and answers OK at
// once, so no test waits for a user.
class RecordingMessages final : public uds::Messages {
public:
    int Show(const char* text, uds::MessageStyle style) override {
        shown.emplace_back(text, style);
        return uds::kAnswerOk;
    }
    std::vector<std::pair<std::string, uds::MessageStyle>> shown;
};

using TestCase = std::array<BYTE, 98>;

// Builds a 98-byte test case record: the size at 0, the first test's type at 4 and the second's at
// 21, all else zero. The second type isn't aligned to four bytes, hence memcpy.
TestCase WithTypes(DWORD first, DWORD second) {
    TestCase record{};
    const DWORD size = 98;
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 4, &first, 4);
    std::memcpy(record.data() + 21, &second, 4);
    return record;
}

// Views the same bytes as the record type without a copy, so what a setter writes into its record
// shows in the array.
TEST_CASE_CONFIG& AsRecord(TestCase& record) {
    return reinterpret_cast<TEST_CASE_CONFIG&>(record);
}

// Reads four bytes at any offset, aligned or not, in the host's byte order. The caller must make
// sure that at + 4 stays within the buffer.
DWORD WordAt(const BYTE* bytes, DWORD at) {
    DWORD value = 0;
    std::memcpy(&value, bytes + at, 4);
    return value;
}

// Runs without a simulator: the link is a fake whose online flag the tests switch, and requests,
// notifications and messages are recorded. Tests begin offline, where setters act on the cache and
// ownership table directly.
class UdsTestCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        link.online = false;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetMessages(&messages);
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        uds.InitRecordDefaults();
    }

    // Returns a copy of the table, so a snapshot stays as it was when the ownership changes. Slots
    // 0 to 8, 11 and 12 hold the owning test or -1, 9 and 10 the line standard and mapping, 13 and
    // 14 each test's kind.
    uds::ResourceOwnership Ownership() {
        uds::ResourceOwnership table{};
        uds.GetResourceOwnership(table);
        return table;
    }

    // The accessor reads its input from the buffer and writes the answer into the same bytes, so
    // the buffer must have the accessor's full record size and be filled again for another
    // question.
    BYTE Run(Accessor accessor, std::vector<BYTE>& buffer) {
        uds::Args args;
        args.record = buffer.data();
        return uds.RunAccessor(accessor, args);
    }

    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    RecordingMessages messages;
    // Declared last and so destroyed first: uds holds pointers to the link, the messages and the
    // notifications above.
    CUpdateDataStruct uds;
};

TEST_F(UdsTestCaseTest, EveryTestTypeClaimsAndReleasesItsRow) {
    struct Case {
        DWORD type;
        int test;
        // The lists' backing arrays live as long as the cases array, because they are bound while
        // it is being initialised. Copying a Case out of the array would not extend their life.
        std::initializer_list<int> owned;
        int kind;
        int standard; // slot 9, -1 untouched
        int mapping;  // slot 10, -1 untouched
    };
    const Case cases[] = {
        {1, 0, {0}, 1, -1, -1},
        {50, 1, {0}, 1, -1, -1},
        {2, 0, {1}, 3, -1, -1},
        {3, 0, {5, 0}, 3, -1, -1},
        {53, 1, {2}, 2, -1, -1},
        {71, 0, {3}, 4, -1, -1},
        {72, 1, {6, 2}, 4, -1, -1},
        {73, 0, {5, 2}, 3, -1, -1},
        {4, 0, {8, 1}, 5, 1, 0},
        {5, 0, {8, 5, 0}, 5, 1, 2},
        {6, 1, {8, 0}, 5, 1, 4},
        {52, 0, {8}, 5, 1, 7},
        {7, 0, {8, 1}, 6, 1, 0},
        {9, 0, {8, 5, 0}, 6, 1, 2},
        {13, 1, {8, 0}, 7, 1, 4},
        {19, 0, {8}, 8, 1, 7},
        {23, 0, {8}, 9, 1, 7},
        {30, 0, {8, 2}, 7, 1, 9},
        {39, 1, {8, 5, 2}, 10, 1, 2},
        {55, 0, {8}, 11, 2, 7},
        {82, 1, {8}, 11, 2, 7},
        {61, 0, {11}, 17, -1, -1},
        {63, 1, {12}, 17, -1, -1},
        {64, 1, {11}, 18, -1, -1},
        {65, 0, {12}, 18, -1, -1},
        {66, 0, {11, 12}, 18, -1, -1},
        {74, 0, {8, 1}, 11, 2, 0},
        {81, 0, {8, 0}, 11, 2, 6},
        {84, 0, {8, 3}, 12, 2, 1},
        {87, 1, {8, 6, 2}, 12, 2, 3},
        {100, 0, {8}, 12, 2, 7},
        {104, 0, {8, 5, 2}, 13, 2, 2},
        {124, 1, {8, 0}, 14, 2, 5},
        {144, 0, {8, 0}, 15, 2, 6},
        {173, 0, {8, 1}, 20, 2, 0},
        {190, 1, {8}, 20, 2, 7},
        {191, 0, {4}, 19, 2, -1},
        {192, 1, {8, 4}, 20, 2, 8},
        {197, 0, {8, 4}, 10, 1, 8},
        {202, 0, {8, 4}, 16, 2, 8},
        {203, 1, {3, 4, 7}, 19, 2, -1},
        {204, 0, {8, 3, 7}, 20, 2, 10},
        {209, 0, {8, 3, 7}, 10, 1, 10},
        {210, 1, {8, 3, 7}, 12, 2, 10},
        {215, 0, {6, 2, 7, 4}, 19, 2, -1},
        {216, 0, {8, 6, 2, 7}, 20, 2, 12},
        {217, 1, {8, 6, 2, 7}, 6, 1, 12},
        {226, 0, {8, 6, 2, 7}, 16, 2, 12},
    };
    for (const Case& c : cases) {
        // Sets every slot back to -1, so nothing claimed by the previous row can make this one
        // pass.
        uds.InitRecordDefaults();
        // The arguments are the new type, the test and the old type. Row 39 for test 1 writes 1
        // into slots 8, 5 and 2, standard 1 into slot 9, mapping 2 into slot 10 and kind 10 into
        // slot 14.
        uds.UpdateResourceOwnership(c.type, c.test, 0);
        uds::ResourceOwnership claimed = Ownership();
        for (int slot = 0; slot <= 12; ++slot) {
            // Slots 9 and 10 hold a standard and a mapping, not a test index, so they are compared
            // on their own below.
            if (slot == 9 || slot == 10) {
                continue;
            }
            const bool owned = std::find(c.owned.begin(), c.owned.end(), slot) != c.owned.end();
            EXPECT_EQ(claimed[slot], owned ? c.test : -1) << "type " << c.type << " slot " << slot;
        }
        // Each test has its own kind slot: 13 for test 0, 14 for test 1. 14 - test is then the
        // other test's slot, which a claim must leave at -1.
        EXPECT_EQ(claimed[13 + c.test], c.kind) << "type " << c.type;
        EXPECT_EQ(claimed[14 - c.test], -1) << "type " << c.type;
        EXPECT_EQ(claimed[9], c.standard) << "type " << c.type;
        EXPECT_EQ(claimed[10], c.mapping) << "type " << c.type;

        // Type 0 in place of a new type releases what the old type held. The owned slots go back
        // to -1, but the kind becomes 0, so a released test differs from one that was never set.
        uds.UpdateResourceOwnership2(0, c.test, c.type);
        const uds::ResourceOwnership released = Ownership();
        for (int slot : c.owned) {
            EXPECT_EQ(released[slot], -1) << "type " << c.type << " slot " << slot;
        }
        EXPECT_EQ(released[13 + c.test], 0) << "type " << c.type;
        // The line standard and mapping are written on release too: they stay the row's.
        EXPECT_EQ(released[9], c.standard) << "type " << c.type;
        EXPECT_EQ(released[10], c.mapping) << "type " << c.type;
    }
}

TEST_F(UdsTestCaseTest, TypesOutsideTheTableChangeNothing) {
    for (DWORD type : {24u, 27u, 40u, 49u, 56u, 60u, 67u, 69u, 155u, 172u, 300u}) {
        uds.InitRecordDefaults();
        uds.UpdateResourceOwnership(type, 0, 0);
        // Even the kind slots must stay at -1, so a type outside the table isn't handled like type
        // 0, which would leave a 0.
        uds::ResourceOwnership expected;
        expected.fill(-1);
        EXPECT_EQ(Ownership(), expected) << "type " << type;
    }
}

TEST_F(UdsTestCaseTest, OfflineSettersClaimAndReleaseTheTestsSlots) {
    TestCase first = WithTypes(1, 0);
    EXPECT_EQ(uds.SetTestCaseConfig(AsRecord(first)), 1);
    EXPECT_EQ(Ownership()[0], 0);
    EXPECT_EQ(Ownership()[13], 1);

    // Program time runs a thousand times faster from here to the end of the test, so a wait on
    // that clock while clearing takes little real time.
    std::unique_ptr<platform::ScopedClock> fast =
        std::make_unique<platform::ScopedClock>(std::make_shared<platform::ScaledClock>(1000.0));
    // The record to clear with names no type, so which test is being removed has to come from the
    // cached test case. The call also writes into this record, as the name at 56 shows.
    TestCase none = WithTypes(0, 0);
    EXPECT_EQ(uds.ClearTestCaseConfig(AsRecord(none)), 1);
    EXPECT_EQ(Ownership()[0], -1);
    EXPECT_EQ(Ownership()[13], 0);
    // The removed test is named in the caller's record and in the cache.
    EXPECT_STREQ(reinterpret_cast<const char*>(none.data() + 56), "Test 1");
    TestCase cached{};
    uds.ReadCache(38, 0, cached.data(), 98);
    EXPECT_STREQ(reinterpret_cast<const char*>(cached.data() + 56), "Test 1");

    // Type 65 on the second test claims slot 12 with index 1 and puts kind 18 into slot 14, the
    // second test's kind slot.
    TestCase second = WithTypes(0, 65);
    EXPECT_EQ(uds.SetTestCaseConfig(AsRecord(second)), 1);
    EXPECT_EQ(Ownership()[12], 1);
    EXPECT_EQ(Ownership()[14], 18);
    TestCase cleared = WithTypes(0, 0);
    EXPECT_EQ(uds.ClearTestCaseConfig(AsRecord(cleared)), 1);
    EXPECT_EQ(Ownership()[12], -1);
    EXPECT_EQ(Ownership()[14], 0);
    // The second test's name field starts 21 bytes behind the first's, 56 + 21 = 77, and the
    // record ends 21 bytes later at 98.
    EXPECT_STREQ(reinterpret_cast<const char*>(cleared.data() + 77), "Test 2");
}

TEST_F(UdsTestCaseTest, ChangingATestsTypeGivesBackWhatTheOldTypeHeld) {
    TestCase ds1 = WithTypes(1, 0);
    uds.SetTestCaseConfig(AsRecord(ds1));
    // Type 2 takes slot 1 where type 1 held slot 0. The setter must know the old type from the
    // cache, since this record carries just the new one; without it slot 0 would stay claimed.
    TestCase ds3 = WithTypes(2, 0);
    uds.SetTestCaseConfig(AsRecord(ds3));
    EXPECT_EQ(Ownership()[1], 0);
    EXPECT_EQ(Ownership()[0], -1);
    EXPECT_EQ(Ownership()[13], 3);
    // A slot the other test holds stays with it.
    uds.InitRecordDefaults();
    uds.UpdateResourceOwnership(1, 0, 0);
    uds.UpdateResourceOwnership(53, 1, 0);
    // Types 53 and 73 both use slot 2. It must end up owned by test 1, so the old type's slots
    // have to be given back before the new ones are claimed, not after.
    uds.UpdateResourceOwnership(73, 1, 53);
    EXPECT_EQ(Ownership()[0], 0);
    EXPECT_EQ(Ownership()[5], 1);
    EXPECT_EQ(Ownership()[2], 1);
}

TEST_F(UdsTestCaseTest, TheDs3AnalysisTestFollowsTheTypesThatAnalyseADs3Alone) {
    // The steps run in order on one table without a reset, so each expected value rests on all the
    // steps before it. A new type of 0 releases the test.
    struct Step {
        DWORD newType;
        int test;
        DWORD oldType;
        int expected;
    };
    // DS3, STS-1 DS3, STM-0e DS3 and AU-4 DS3 analyzers count; M13 paths (DS1 channels) and the
    // DS1 and E3 paths do not.
    const Step steps[] = {
        {3, 0, 0, -1}, {5, 1, 0, -1},   {2, 1, 5, 1},   {1, 0, 3, 1},    {0, 1, 2, -1},
        {74, 0, 1, 0}, {94, 1, 0, 0},   {0, 0, 74, -1}, {182, 1, 94, 1}, {71, 1, 182, -1},
        {12, 0, 0, 0}, {85, 0, 12, -1}, {4, 1, 71, 1},  {13, 1, 4, -1},
    };
    uds.InitRecordDefaults();
    EXPECT_EQ(uds.GetDs3AnalysisTestIndex(), -1);
    for (const Step& s : steps) {
        uds.UpdateResourceOwnership(s.newType, s.test, s.oldType);
        EXPECT_EQ(uds.GetDs3AnalysisTestIndex(), s.expected)
            << s.newType << " for test " << s.test << " after " << s.oldType;
    }
    // Setting the defaults again forgets it with the rest of the table.
    uds.UpdateResourceOwnership(2, 0, 0);
    uds.InitRecordDefaults();
    EXPECT_EQ(uds.GetDs3AnalysisTestIndex(), -1);
}

TEST_F(UdsTestCaseTest, OfflineTestCaseNotifiesAndDerivesTheSignalMasks) {
    TestCase record = WithTypes(13, 101);
    EXPECT_EQ(uds.SetTestCaseConfig(AsRecord(record)), 1);
    const auto seen = notifications.Seen();
    ASSERT_FALSE(seen.empty());
    // The notification names structure 38 but carries no record, so a listener has to read the
    // test case itself.
    EXPECT_EQ(seen.back().structId, 38u);
    EXPECT_EQ(seen.back().record, nullptr);

    // The zeros at offset 6 ask about the first test, whose type 13 gives a mask with low word
    // 1024 and high word 0.
    std::vector<BYTE> type(18, 0);
    EXPECT_EQ(Run(Accessor::GetSignalTypeInfo, type), 1);
    EXPECT_EQ(WordAt(type.data(), 10), 1024u);
    EXPECT_EQ(WordAt(type.data(), 14), 0u);

    std::vector<BYTE> describe(45, 0);
    const DWORD second = 1;
    // Offset 6 selects the second test. The probe at 10 is input and is overwritten by the answer,
    // which is why 10 is among the offsets checked for 0.
    std::memcpy(describe.data() + 6, &second, 4);
    const DWORD probe = 0x10;
    std::memcpy(describe.data() + 10, &probe, 4);
    EXPECT_EQ(Run(Accessor::GetSignalDescrInfo, describe), 12);
    // Three masks of eight bytes stand at 10, 18 and 26, low word first. Each holds 4 in its high
    // word, which is bit 34 of the whole mask.
    for (DWORD at : {10u, 18u, 26u}) {
        EXPECT_EQ(WordAt(describe.data(), at), 0u) << at;
        EXPECT_EQ(WordAt(describe.data(), at + 4), 4u) << at;
    }
    std::vector<BYTE> standard(41, 0);
    std::memcpy(standard.data() + 6, &second, 4);
    std::memcpy(standard.data() + 10, &probe, 4);
    EXPECT_EQ(Run(Accessor::GetPMDataStandardInfo, standard), 12);
    // The 27 bytes are the rest of the description record, 18 to 44. The standard record has them
    // at 10 to 36, and its own standard word follows at 37, filling its 41 bytes.
    EXPECT_EQ(0, std::memcmp(standard.data() + 10, describe.data() + 18, 27));
    EXPECT_EQ(WordAt(standard.data(), 37), 0u);
}

// Offline the test case is kept as it was set: the times and start times the setter wrote stay,
// however long the program's clock runs, and nothing tells the pages again.
TEST_F(UdsTestCaseTest, OfflineTheTestCaseKeepsTheTimesItWasGiven) {
    // This clock moves when Advance is called and not by itself, so the test decides exactly how
    // much time passes after the setter.
    auto clock = std::make_shared<platform::ManualClock>(10'000);
    platform::ScopedClock scoped(clock);
    // A separate object is built here because the fixture's was constructed before the manual
    // clock was put in force.
    CUpdateDataStruct offline;
    offline.SetLink(&link);
    offline.SetRequestTable(requests.Table());
    offline.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
    offline.InitRecordDefaults();
    TestCase record = WithTypes(1, 0);
    record[16] = 1;
    // Bytes 8 to 15 hold the times. A pattern that no running count would produce makes any
    // recalculation visible.
    std::memset(record.data() + 8, 0x77, 8);
    const DWORD start = 0x12345678;
    std::memcpy(record.data() + 48, &start, 4);
    ASSERT_EQ(offline.SetTestCaseConfig(AsRecord(record)), 1);
    // The setter itself notifies of structure 38. Dropping that leaves the notifications that the
    // passing time might cause, and none of them may be for 38.
    notifications.Clear();
    clock->Advance(60'000);
    TestCase cached{};
    ASSERT_EQ(offline.GetTestCaseConfig(AsRecord(cached)), 1);
    // The comparison starts behind the size word and covers the other 94 bytes, so the name fields
    // and the start time at 48 must come back unchanged as well.
    EXPECT_TRUE(std::equal(record.begin() + 4, record.end(), cached.begin() + 4));
    EXPECT_EQ(WordAt(cached.data(), 48), start);
    for (const auto& seen : notifications.Seen()) {
        EXPECT_NE(seen.structId, 38u);
    }
    // A stop keeps what the setter gives too.
    cached[16] = 0;
    // A pattern other than the first one shows that the stop stored these times and didn't keep
    // those of the running test.
    std::memset(cached.data() + 8, 0x11, 8);
    ASSERT_EQ(offline.SetTestCaseConfig(AsRecord(cached)), 1);
    TestCase stopped{};
    ASSERT_EQ(offline.GetTestCaseConfig(AsRecord(stopped)), 1);
    EXPECT_TRUE(std::equal(cached.begin() + 4, cached.end(), stopped.begin() + 4));
}

TEST_F(UdsTestCaseTest, OfflinePmInformationOfAFlaggedSecondOrderTest) {
    TestCase record = WithTypes(21, 0);
    record[16] = 1;
    uds.SetTestCaseConfig(AsRecord(record));
    std::vector<BYTE> type(18, 0);
    EXPECT_EQ(Run(Accessor::GetSignalTypeInfo, type), 1);
    // 0x141000 is 0x100000 + 0x40000 + 0x1000, three signals in one mask. The cases below ask for
    // the standard of each of these bits in turn.
    EXPECT_EQ(WordAt(type.data(), 10), 0x141000u);

    std::vector<BYTE> describe(45, 0);
    const DWORD low = 0x40000;
    std::memcpy(describe.data() + 10, &low, 4);
    // The status is 12 and not 1 although the record is filled in. A caller must not take a status
    // other than 1 to mean that the answer is unusable.
    EXPECT_EQ(Run(Accessor::GetSignalDescrInfo, describe), 12);
    EXPECT_EQ(WordAt(describe.data(), 18), low);
    // For the bit 0x40000 the record repeats the bit itself at 18 and gives 4096 at 26, the lowest
    // bit of this test's mask.
    EXPECT_EQ(WordAt(describe.data(), 26), 4096u);

    struct Case {
        DWORD low;
        DWORD standard;
    };
    for (const Case& c : {Case{4096, 32}, Case{0x40000, 544}, Case{0x100000, 521}}) {
        std::vector<BYTE> standard(41, 0);
        std::memcpy(standard.data() + 10, &c.low, 4);
        EXPECT_EQ(Run(Accessor::GetPMDataStandardInfo, standard), 12);
        EXPECT_EQ(WordAt(standard.data(), 37), c.standard) << c.low;
    }
}

TEST_F(UdsTestCaseTest, ClearingOfflineReportsTheScanKindsThatMayStart) {
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    TestCase record = WithTypes(1, 0);
    // A test has to be set first so that the clear has something to remove. Its own notifications
    // are dropped, so the list checked below belongs to the clear alone.
    uds.SetTestCaseConfig(AsRecord(record));
    notifications.Clear();
    TestCase none = WithTypes(0, 0);
    EXPECT_EQ(uds.ClearTestCaseConfig(AsRecord(none)), 1);
    BYTE scan[16] = {};
    uds.ReadCache(165, 0, scan, sizeof scan);
    // Byte 8 holds 255 after initialisation: only HOP and LOP scans.
    EXPECT_EQ(WordAt(scan, 12), 3u);
    std::vector<DWORD> ids;
    for (const auto& seen : notifications.Seen()) {
        ids.push_back(seen.structId);
    }
    // The order counts too: the changed test case is told first, the scan status that follows from
    // it second.
    EXPECT_EQ(ids, (std::vector<DWORD>{38, 165}));
}

TEST_F(UdsTestCaseTest, ConnectedSettersSendAndShowThePowerRefusal) {
    link.online = true;
    struct Case {
        bool clear;
        BYTE status;
        const char* message; // null: none shown
    };
    const Case cases[] = {
        {false, 1, nullptr},
        {false, 15, "Unable to allocate the power required to achieve the operation"},
        {true, 15, "Unable to release the power required to achieve the operation"},
        {true, 9, nullptr},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        requests.Clear();
        // Scripts the status that the target would answer. Status 15 brings up a message, worded
        // differently for setting and clearing, while the failure 9 is passed back to the caller
        // without one.
        requests.Script(Request::SendToTargetTestCaseConfigAPI, c.status);
        TestCase record = WithTypes(c.clear ? 0 : 4, 0);
        const BYTE status = c.clear ? uds.ClearTestCaseConfig(AsRecord(record))
                                    : uds.SetTestCaseConfig(AsRecord(record));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(requests.Count(Request::SendToTargetTestCaseConfigAPI), 1u);
        if (c.message != nullptr) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].first, c.message);
            EXPECT_EQ(messages.shown[0].second, uds::MessageStyle::Stop);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        // The cache waits for the target's own test case.
        TestCase cached{};
        uds.ReadCache(38, 0, cached.data(), 98);
        EXPECT_EQ(WordAt(cached.data(), 4), 0u);
        // Offline, type 4 would claim slot 8 at once. Connected, even an accepted request leaves
        // it at -1, because the ownership follows the record that the target sends.
        EXPECT_EQ(Ownership()[8], -1);
    }
}

TEST_F(UdsTestCaseTest, ReceivedTestCaseRecomputesTheOwnership) {
    link.online = true;
    TestCase record = WithTypes(0, 4);
    // Calls the receive callback directly with uds as its context, as if the target had sent
    // structure 38. Type 4 on the second test claims slots 8 and 1 for index 1 and puts kind 5
    // into slot 14.
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, record.data(), 98);
    EXPECT_EQ(Ownership()[8], 1);
    EXPECT_EQ(Ownership()[1], 1);
    EXPECT_EQ(Ownership()[14], 5);
}

TEST_F(UdsTestCaseTest, GetTestCaseDuringAScanShowsNoTestsAndAsksNothing) {
    link.online = true;
    TestCase record = WithTypes(1, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, record.data(), 98);
    // The first four bytes are the record size 16, low byte first; the bytes not listed are zero.
    BYTE scan[16] = {16, 0, 0, 0, 4, 0, 2};
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 165, scan, sizeof scan);
    // The ownership is noted before the read, because hiding the tests from the caller must not
    // release what they hold.
    const uds::ResourceOwnership before = Ownership();
    requests.Clear();
    TestCase out{};
    EXPECT_EQ(uds.GetTestCaseConfig(AsRecord(out), 1), 1);
    // The scan status starts the discovery tasks, whose own reads may come at any time: only the
    // test case must not be asked.
    for (const auto& call : requests.Calls()) {
        EXPECT_NE(call.id, Request::GetFromTargetTestCaseConfigAPI);
    }
    // Bytes 4 to 37 take in both types, at 4 and 21, so neither test is shown. The size word in
    // front is left out of the check.
    for (DWORD at = 4; at < 38; ++at) {
        EXPECT_EQ(out[at], 0) << at;
    }
    TestCase cached{};
    uds.ReadCache(38, 0, cached.data(), 98);
    // The blanking is confined to the caller's copy: the cache still holds type 1 for when the
    // scan is over.
    EXPECT_EQ(WordAt(cached.data(), 4), 1u);
    EXPECT_EQ(Ownership(), before);
}

TEST_F(UdsTestCaseTest, GetTestCaseRunsTheOwnershipAfterARead) {
    link.online = true;
    TestCase answer = WithTypes(70, 0);
    // The scripted answer carries a full record with type 70. The read must pass it to the caller
    // and also claim slot 2 for test 0 with kind 2, as a pushed record would.
    requests.Script(Request::GetFromTargetTestCaseConfigAPI, 1,
                    std::vector<BYTE>(answer.begin(), answer.end()));
    TestCase out{};
    EXPECT_EQ(uds.GetTestCaseConfig(AsRecord(out), 1), 1);
    EXPECT_EQ(WordAt(out.data(), 4), 70u);
    EXPECT_EQ(Ownership()[2], 0);
    EXPECT_EQ(Ownership()[13], 2);
}

// The E4 defaults for the owner of each E4 row kind, on records of the full size.
TEST_F(UdsTestCaseTest, E4DefaultsFollowTheE4Owner) {
    // The fields are named after the byte offset they are checked at; a and b are the generator's
    // words at 103 and 107.
    struct Case {
        DWORD type;
        DWORD word99;
        DWORD word91;
        DWORD a;
        DWORD b;
        BYTE byte4;
        BYTE analyser11;
        BYTE analyser86;
        BYTE analyser126;
        DWORD analyser217;
    };
    const Case cases[] = {
        {191, 4255, 0xFFFF, 3, 3, 0, 7, 31, 0, 127},
        {203, 0, 24556, 2, 2, 1, 7, 0, 31, 127},
        {215, 0, 24556, 2, 2, 1, 7, 0, 31, 127},
        {192, 0, 24556, 0, 0, 1, 0, 0, 31, 64},
    };
    for (const Case& c : cases) {
        uds::ResourceOwnership table;
        table.fill(-1);
        uds::ApplyOwnership(table, c.type, 0, 0);
        std::vector<BYTE> generator(120, 0);
        // The analyser starts with 9 in every byte, a value that isn't expected anywhere, so an
        // expected 0 must have been written and not just left over.
        std::vector<BYTE> analyser(221, 9);
        // The owner is found from the ownership table, so the type has to be applied to it first.
        // Types 203 and 215 share slot 7 and get the same values; 191 and 192 hold slot 4 without
        // it and get different ones.
        ASSERT_TRUE(
            uds::ApplyE4Defaults(table, {c.type, 0}, generator.data(), 120, analyser.data(), 221));
        EXPECT_EQ(WordAt(generator.data(), 87), 0xFFFFu) << c.type;
        EXPECT_EQ(WordAt(generator.data(), 91), c.word91) << c.type;
        EXPECT_EQ(WordAt(generator.data(), 99), c.word99) << c.type;
        EXPECT_EQ(WordAt(generator.data(), 103), c.a) << c.type;
        EXPECT_EQ(WordAt(generator.data(), 107), c.b) << c.type;
        EXPECT_EQ(WordAt(generator.data(), 111), 1u) << c.type;
        EXPECT_EQ(generator[4], c.byte4) << c.type;
        EXPECT_EQ(analyser[10], 7) << c.type;
        EXPECT_EQ(analyser[11], c.analyser11) << c.type;
        EXPECT_EQ(analyser[86], c.analyser86) << c.type;
        EXPECT_EQ(analyser[126], c.analyser126) << c.type;
        EXPECT_EQ(analyser[146], 0) << c.type;
        EXPECT_EQ(WordAt(analyser.data(), 213), 127u) << c.type;
        EXPECT_EQ(WordAt(analyser.data(), 217), c.analyser217) << c.type;
    }
    uds::ResourceOwnership none;
    none.fill(-1);
    std::vector<BYTE> untouched(120, 0);
    // With no E4 owner the call returns false before it touches a record, so a null analyser of
    // size 0 is accepted here and the generator stays as it was.
    EXPECT_FALSE(uds::ApplyE4Defaults(none, {0, 0}, untouched.data(), 120, nullptr, 0));
    EXPECT_EQ(untouched, std::vector<BYTE>(120, 0));
}

} // namespace uds_test_case_test

namespace uds_test_case_test {

TEST_F(UdsTestCaseTest, OfflineE4TestCaseWritesTheE4DefaultsIntoTheCache) {
    // The limits are the ends of the last words checked on full records: 111 + 4 = 115 for the
    // generator and 217 + 4 = 221 for the analyser.
    if (uds_test::SlotSize(184) < 115 || uds_test::SlotSize(185) < 221) {
        GTEST_SKIP() << "the E4 records are not declared on this host yet";
    }
    TestCase record = WithTypes(191, 0);
    ASSERT_EQ(uds.SetTestCaseConfig(AsRecord(record)), 1);
    std::vector<BYTE> generator(uds_test::SlotSize(184));
    uds.ReadCache(184, 0, generator.data(), static_cast<DWORD>(generator.size()));
    EXPECT_EQ(WordAt(generator.data(), 99), 4255u);
    EXPECT_EQ(WordAt(generator.data(), 103), 3u);
    std::vector<BYTE> analyser(uds_test::SlotSize(185));
    uds.ReadCache(185, 0, analyser.data(), static_cast<DWORD>(analyser.size()));
    EXPECT_EQ(WordAt(analyser.data(), 213), 127u);
    EXPECT_EQ(analyser[10], 7);

    // Connected, the target derives its own defaults.
    link.online = true;
    // Setting the defaults also clears the generator's cache, where type 191 had left 0xFFFF at
    // 91. Offline, type 203 would now write 24556 there, so the 0 shows that nothing was derived
    // while connected.
    uds.InitRecordDefaults();
    uds.UpdateResourceOwnership(203, 0, 0);
    uds.ReadCache(184, 0, generator.data(), static_cast<DWORD>(generator.size()));
    EXPECT_EQ(WordAt(generator.data(), 91), 0u);
}

} // namespace uds_test_case_test
