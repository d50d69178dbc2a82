// Smart Mode: the discovery tasks against the recording request stand-in, and the offline demo
// scans as the records they play.

#include "src/data/SmartMode.h"
#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/SMLinkedList.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace smart_mode_test {

using uds::Request;

// One notification as the test sees it afterwards: the structure id and a copy of its bytes. The
// vector is empty when the callback was handed a null record, so check its size before reading an
// offset.
struct Played {
    DWORD id;
    std::vector<BYTE> record;
};

// Every Smart Mode record that reaches the path listener, with its bytes.
class PathRecorder {
public:
    // Runs on whichever thread notifies, often the task runner. The record comes as a bare pointer
    // without a length, so the id decides how many bytes are copied.
    static int Callback(void* self, DWORD id, void* record) {
        auto* recorder = static_cast<PathRecorder*>(self);
        DWORD size = 0;
        switch (id) {
        case 165:
            size = uds::kScanStatusSize;
            break;
        case 166:
            size = uds::kInterfacePortSize;
            break;
        case 167:
            size = uds::kHighOrderPathSize;
            break;
        case 168:
            size = uds::kLowOrderPathSize;
            break;
        case 170:
            size = uds::kPathSelectionSize;
            break;
        // Every id not named above, 171 included, is copied with the scan configuration's size. A
        // listener for a record of another length needs its own case here, or the copy takes the
        // wrong number of bytes.
        default:
            size = uds::kScanConfigSize;
            break;
        }
        const auto* bytes = static_cast<const BYTE*>(record);
        // The task runner appends here while the test thread polls Played_, so both go through the
        // same lock. The bytes are copied before the callback returns, and the test does not
        // depend on how long the sender keeps its record.
        std::lock_guard<std::mutex> guard(recorder->m_lock);
        recorder->m_played.push_back(
            {id, bytes != nullptr ? std::vector<BYTE>(bytes, bytes + size) : std::vector<BYTE>{}});
        return 1;
    }
    // Answers a copy made under the lock. A test can then index into it and hold pointers to its
    // elements while the tasks go on appending to the original.
    std::vector<Played> Played_() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_played;
    }

private:
    mutable std::mutex m_lock;
    std::vector<Played> m_played;
};

// Builds a high-order path answer from the initialised defaults and sets just the fields the
// discovery walk acts on. The size is also the step to the next path: Hop(0, 48, 6, 0) is a path
// at position 0 after which the walk goes on at 48.
std::vector<BYTE> Hop(WORD position, WORD size, BYTE type, BYTE structured) {
    std::vector<BYTE> record(uds::kHighOrderPathSize);
    InitHighOrderPathInfo(record.data());
    uds::PutWord16(record.data(), uds::hop::kPosition, position);
    uds::PutWord16(record.data(), uds::hop::kSize, size);
    record[uds::hop::kType] = type;
    record[uds::hop::kStructured] = structured;
    return record;
}

// Runs the real data layer against a fake link and a scripted request table. Discovery results are
// seen twice: as notifications in `smart`, and as copied records in `recorder`. Both are filled
// from other threads, so a test waits with Eventually and then stops the tasks before it counts.
class SmartModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetSmartModeCallback(&uds_test::Notifications::Callback, &smart);
        uds.InitRecordDefaults();
        ASSERT_TRUE(uds.RegisterPathListener(&PathRecorder::Callback, &recorder));
    }
    // A test may end with its tasks still running. They use the members below, so they are stopped
    // here, before any of those members is destroyed.
    void TearDown() override { uds.StopSmartModeTasks(); }

    // Offline, a HOP scan is asked for: true once the task runner has played it to its end (the
    // alarm scan's state 5).
    bool PlaysAnOfflineHopScan() {
        link.online = false;
        // A SCAN_CONFIG in its byte layout: size 10 in four bytes, version 2 in two, then the scan
        // kind at byte 6, here 1 for the HOP scan. The word at byte 8 is the scan parameter.
        BYTE config[10] = {10, 0, 0, 0, 2, 0, 1};
        uds::PutWord16(config, 8, 1);
        if (uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)) != 1) {
            return false;
        }
        // The empty test comes first because back() on an empty vector is undefined. Both looks
        // use one snapshot, so a record that arrives between them cannot change the outcome.
        return sui::test::Eventually([&] {
            const auto played = recorder.Played_();
            return !played.empty() && played.back().id == 165 && played.back().record[6] == 5;
        });
    }

    // Counts the Smart Mode notifications of one id since `smart` was last cleared. A test that
    // loops over cases has to clear it, or the counts of earlier cases are added in.
    std::size_t Reported(DWORD id) const {
        std::size_t n = 0;
        for (const auto& seen : smart.Seen()) {
            n += seen.structId == id ? 1 : 0;
        }
        return n;
    }

    // A second of clock time passes in a millisecond of real time, so the demo scans play within a
    // test's patience. Waits on futures with std::chrono are not scaled by it.
    platform::ScopedClock fast{std::make_shared<platform::ScaledClock>(1000.0)};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications smart;
    // The pages' notifications: the demo test's clock thread tells them until the data layer
    // stops it, so they outlive it.
    uds_test::Notifications pages;
    PathRecorder recorder;
    // Declared last and so destroyed first: it holds pointers to the link, the request table and
    // the callback targets above. Moving it up would leave it with pointers to members already
    // gone.
    CUpdateDataStruct uds;
};

TEST_F(SmartModeTest, AFailedFirstHopReadEndsWithAnEmptyListAndTheSelection) {
    // Status 9 stands for a failed read; 1 is success throughout these tests.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 9);
    ASSERT_TRUE(uds.StartGetHOPInfoTask());
    // The report of the selection (170) marks the end of the walk. Stopping the tasks after it
    // makes sure that no thread is still adding to the queue or to the recorded calls when they
    // are counted.
    ASSERT_TRUE(sui::test::Eventually([&] { return Reported(170) == 1; }));
    uds.StopPathInfoTasks();
    EXPECT_EQ(uds.ResultQueue().HopCount(), 0u);
    // Exactly one request: a failed first read is not tried again at the same position, and the
    // walk does not go on to the next one.
    EXPECT_EQ(requests.Count(Request::GetFromTargetHighOrderPathInfoAPI), 1u);
}

TEST_F(SmartModeTest, TheHopWalkAdvancesByEachPathsSizeAndStopsOnASizeOfZero) {
    struct Case {
        WORD size;
        std::size_t queued;
    };
    // With size 48 the walk reads positions 0, 48, 96 and 144 and ends at 192, which makes four
    // entries. A size of 0 would keep it at position 0 for good, so it has to end there, and that
    // path is not queued either.
    for (const Case& c : {Case{48, 4}, Case{0, 0}}) {
        // Both are emptied for each case. Without it the report of 170 left by the first case
        // would satisfy the wait below at once, and the second case would be counted before its
        // walk had run.
        uds.ResultQueue().Clear();
        smart.Clear();
        // The same record answers each request and names position 0 each time. The four entries
        // therefore come from the walk adding up sizes, not from the position in the answer.
        requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 1, Hop(0, c.size, 6, 0));
        ASSERT_TRUE(uds.StartGetHOPInfoTask());
        ASSERT_TRUE(sui::test::Eventually([&] { return Reported(170) == 1; }));
        uds.StopPathInfoTasks();
        EXPECT_EQ(uds.ResultQueue().HopCount(), c.queued) << c.size;
        EXPECT_EQ(Reported(167), c.queued) << c.size;
    }
}

TEST_F(SmartModeTest, ATug3HopWhoseFirstLopIsATu3AsksNothingMore) {
    std::vector<BYTE> selection(uds::kPathSelectionSize, 0);
    requests.Script(Request::GetFromTargetPathSelectionConfigAPI, 1, selection);
    // Type 9 with the structured flag set sends the walk into the low-order paths of this path.
    // The answer scripted below has type 4, which ends it after that one read.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 1, Hop(0, 1, 9, 1));
    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    lop[uds::lop::kType] = 4;
    requests.Script(Request::GetFromTargetLowOrderPathInfoAPI, 1, lop);
    ASSERT_TRUE(uds.StartGetLOPInfoTask());
    ASSERT_TRUE(sui::test::Eventually([&] { return uds.ScanFinished(); }));
    uds.StopPathInfoTasks();
    EXPECT_EQ(requests.Count(Request::GetFromTargetLowOrderPathInfoAPI), 1u);
    // The single answer only told the walk what the path carries; it is not listed as a low-order
    // path.
    EXPECT_EQ(uds.ResultQueue().LopCount(), 0u);
    EXPECT_EQ(Reported(170), 2u);
}

// A member of a TUG-3 structured path that the unit does not give ends the groups: nothing more
// is asked, and the page lists what was found before it.
TEST_F(SmartModeTest, AFailedMemberReadOfATug3HopEndsTheGroups) {
    // Types 9 and 10 are both walked as TUG-3 structured paths and must end in the same way, so
    // one body checks both.
    for (const BYTE hopType : {BYTE{9}, BYTE{10}}) {
        uds.ResultQueue().Clear();
        // Drops the calls recorded for the previous type. The hook below acts when the count of
        // low-order requests is exactly 2, so each round has to start from zero.
        requests.Clear();
        smart.Clear();
        std::vector<BYTE> selection(uds::kPathSelectionSize, 0);
        requests.Script(Request::GetFromTargetPathSelectionConfigAPI, 1, selection);
        requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 1, Hop(0, 1, hopType, 1));
        std::vector<BYTE> lop(uds::kLowOrderPathSize);
        InitLowOrderPathInfo(lop.data());
        lop[uds::lop::kType] = 6; // three members per group
        requests.Script(Request::GetFromTargetLowOrderPathInfoAPI, 1, lop);
        // The group's first read, then member 1; member 2 is lost.
        requests.OnCall([&](const uds_test::RecordedCall& call) {
            // The hook sees the second request already counted and makes the one after it fail.
            // Request 1 learns the type, request 2 reads member 1, and request 3, for member 2, is
            // lost.
            if (call.id == Request::GetFromTargetLowOrderPathInfoAPI &&
                requests.Count(Request::GetFromTargetLowOrderPathInfoAPI) == 2) {
                requests.FailNext(Request::GetFromTargetLowOrderPathInfoAPI, 1, 9);
            }
        });
        ASSERT_TRUE(uds.StartGetLOPInfoTask());
        // The selection is reported as the task starts and as it ends.
        ASSERT_TRUE(sui::test::Eventually([&] { return Reported(170) == 2; }));
        uds.StopPathInfoTasks();
        // Taken away only once the tasks have stopped, so that no discovery thread is inside the
        // hook while it is replaced.
        requests.OnCall({});
        // Three requests and one entry: the first read is not queued, member 1 is, and the failed
        // member 2 ends the walk without going on to member 3 or the next group.
        EXPECT_EQ(requests.Count(Request::GetFromTargetLowOrderPathInfoAPI), 3u) << +hopType;
        EXPECT_EQ(uds.ResultQueue().LopCount(), 1u) << +hopType;
    }
}

TEST_F(SmartModeTest, AVtStructuredHopIsWalkedGroupByGroup) {
    std::vector<BYTE> selection(uds::kPathSelectionSize, 0);
    requests.Script(Request::GetFromTargetPathSelectionConfigAPI, 1, selection);
    // Type 4 with the structured flag set is the VT case. The walk goes through seven groups, and
    // the type of the low-order answer decides how many members each group has.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 1, Hop(0, 1, 4, 1));
    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    lop[uds::lop::kType] = 3; // four members per group
    requests.Script(Request::GetFromTargetLowOrderPathInfoAPI, 1, lop);
    ASSERT_TRUE(uds.StartGetLOPInfoTask());
    ASSERT_TRUE(sui::test::Eventually([&] { return uds.ScanFinished(); }));
    uds.StopPathInfoTasks();
    // Seven groups of four members give 28. The notifications of 168 are counted as well, so each
    // queued path has also been told to the page.
    EXPECT_EQ(uds.ResultQueue().LopCount(), 28u);
    EXPECT_EQ(Reported(168), 28u);
}

TEST_F(SmartModeTest, OfflineScanNotAllowedByTheMaskStartsNoDemo) {
    link.online = false;
    // A scan status in its byte layout: size 16, version 4, state 1 (idle). The four bytes at
    // offset 12 are the mask of the scans allowed; left at zero they allow none, where the demo
    // tests below put 31.
    BYTE status[16] = {16, 0, 0, 0, 4, 0, 1};
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 165, status, sizeof status);
    BYTE config[10] = {10, 0, 0, 0, 2, 0, 1};
    // The configuration is still accepted and stored, so the answer is 1 although no demo follows.
    // A caller cannot tell from this result whether a scan has started.
    EXPECT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
    const auto played = recorder.Played_();
    // Just the two records put in by this test: the status at index 0 and the configuration at
    // index 1. A demo would have added more.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].id, 171u);
    EXPECT_EQ(played[1].record[6], 1);
    EXPECT_FALSE(uds.DemoRunning());
    EXPECT_TRUE(requests.Calls().empty());
}

TEST_F(SmartModeTest, DemoHopScanPlaysItsRecords) {
    link.online = false;
    // The scan parameter selects the naming that the demo plays: 2 gives the SDH records, 1 the
    // SONET ones. The sequence is the same in both; types and path numbers differ.
    for (WORD parameter : {WORD{2}, WORD{1}}) {
        uds.StopSmartModeTasks();
        uds.InitRecordDefaults();
        // Each round records into a list of its own, so the indexes below start at the same place.
        // It lives only for this round and is unregistered at the end of the loop body, while it
        // still exists.
        PathRecorder fresh;
        uds.UnregisterPathListener(&PathRecorder::Callback, &recorder);
        uds.UnregisterPathListener(&PathRecorder::Callback, &fresh);
        ASSERT_TRUE(uds.RegisterPathListener(&PathRecorder::Callback, &fresh));
        BYTE config[10] = {10, 0, 0, 0, 2, 0, 1};
        uds::PutWord16(config, 8, parameter);
        ASSERT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
        // The HOP scan ends by starting the alarm scan, which reports state 5.
        ASSERT_TRUE(sui::test::Eventually([&] {
            const auto played = fresh.Played_();
            return !played.empty() && played.back().id == 165 && played.back().record[6] == 5;
        }));
        const auto played = fresh.Played_();
        const bool sdh = parameter == 2;
        // From here `i` steps through the records in the order they were played. Each ++i moves
        // past one record, so a check added or removed in between shifts all those that follow.
        std::size_t i = 1; // after SetScanConfig's own SCAN_CONFIG
        ASSERT_EQ(played[i].id, 165u);
        EXPECT_EQ(played[i].record[6], 2);
        // While the scan runs the mask at offset 12 is down to 2. Once the scan has ended it is 31
        // again, as checked further down.
        EXPECT_EQ(uds::Word32(played[i].record.data(), 12), 2u);
        ASSERT_EQ(played[++i].id, 166u);
        EXPECT_EQ(played[i].record[7], sdh ? 10 : 9);
        EXPECT_EQ(played[++i].id, 171u);
        ASSERT_EQ(played[++i].id, 165u);
        EXPECT_EQ(played[i].record[6], 3);
        struct Path {
            WORD position;
            WORD width;
            BYTE type;
            int progress;
        };
        // The expected layout fills 192 positions without a gap: 24 paths of width 1, four of 3,
        // one of 12 and three of 48, that is 24 + 12 + 12 + 144.
        std::vector<Path> paths;
        for (WORD p = 0; p < 24; ++p) {
            // The narrow paths report progress from their start: position 23 gives 2300 / 192,
            // which is 11. The wider ones below report it from their end: position 24 with width 3
            // gives 2700 / 192, which is 14, and the last one at 144 gives 100.
            paths.push_back({p, 1, static_cast<BYTE>(sdh ? 10 : 4), p * 100 / 192});
        }
        for (WORD p : {24, 27, 30, 33}) {
            paths.push_back({p, 3, static_cast<BYTE>(sdh ? 8 : 3), (p + 3) * 100 / 192});
        }
        paths.push_back({36, 12, static_cast<BYTE>(sdh ? 7 : 2), 25});
        for (WORD p : {48, 96, 144}) {
            paths.push_back({p, 48, static_cast<BYTE>(sdh ? 6 : 1), (p + 48) * 100 / 192});
        }
        for (const Path& path : paths) {
            ASSERT_EQ(played[++i].id, 167u) << path.position;
            const BYTE* hop = played[i].record.data();
            EXPECT_EQ(uds::Word16(hop, uds::hop::kPosition), path.position);
            EXPECT_EQ(uds::Word16(hop, uds::hop::kSize), path.width);
            EXPECT_EQ(hop[uds::hop::kType], path.type);
            EXPECT_EQ(hop[uds::hop::kPayload], path.position == 0 ? 2 : 1);
            // Each path is followed by a scan status whose byte 9 is the progress in percent. The
            // order matters: the page hears of the path before the progress that counts it.
            ASSERT_EQ(played[++i].id, 165u);
            EXPECT_EQ(played[i].record[9], path.progress) << path.position;
        }
        // After the loop `i` stands on the last progress record, so the path at position 144 is
        // the one before it.
        const BYTE* last48 = played[i - 1].record.data();
        if (sdh) {
            // The numbers are derived from position 144. In SDH naming it is 144 / 48 + 1 = 4,
            // with nothing in the next word; in SONET naming it is 144 / 3 + 1 = 49.
            EXPECT_EQ(uds::Word16(last48, uds::hop::kNumber + 2), 4);
            EXPECT_EQ(uds::Word16(last48, uds::hop::kNumber + 4), 0);
        } else {
            EXPECT_EQ(uds::Word16(last48, uds::hop::kNumber + 6), 49);
        }
        ASSERT_EQ(played[++i].id, 165u);
        // The closing records: state 1 with the full mask, a selection that names no path, the
        // path at position 0 again, and then a configuration of kind 4 with which the alarm scan
        // begins.
        EXPECT_EQ(played[i].record[6], 1);
        EXPECT_EQ(uds::Word32(played[i].record.data(), 12), 31u);
        ASSERT_EQ(played[++i].id, 170u);
        EXPECT_EQ(uds::Word16(played[i].record.data(), 8), uds::kNoNumber);
        ASSERT_EQ(played[++i].id, 167u);
        EXPECT_EQ(uds::Word16(played[i].record.data(), uds::hop::kPosition), 0);
        ASSERT_EQ(played[++i].id, 171u);
        EXPECT_EQ(played[i].record[6], 4);
        EXPECT_EQ(played[++i].id, 165u);
        // Nothing may follow the alarm scan's status. This also catches a record played twice,
        // which the checks by index would not notice at the end of the list.
        EXPECT_EQ(i + 1, played.size());
        uds.UnregisterPathListener(&PathRecorder::Callback, &fresh);
    }
}

TEST_F(SmartModeTest, DemoLopScanPlaysSevenGroupsOfFour) {
    link.online = false;
    BYTE status[16] = {16, 0, 0, 0, 4, 0, 1};
    // All five low bits are set, so the mask allows the LOP scan; with the bytes left at zero
    // SetScanConfig would start no demo.
    uds::PutWord32(status, 12, 31);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 165, status, sizeof status);
    // Kind 2 is the LOP scan, and the parameter of 2 set below it asks for SDH naming.
    BYTE config[10] = {10, 0, 0, 0, 2, 0, 2};
    uds::PutWord16(config, 8, 2);
    ASSERT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
    ASSERT_TRUE(sui::test::Eventually([&] {
        const auto played = recorder.Played_();
        return !played.empty() && played.back().id == 165 && played.back().record[6] == 5;
    }));
    // The pointers lead into the snapshot taken on the next line, so that vector must stay as it
    // is while they are used.
    std::vector<const Played*> lops;
    const auto played = recorder.Played_();
    for (const Played& p : played) {
        if (p.id == 168) {
            lops.push_back(&p);
        }
    }
    ASSERT_EQ(lops.size(), 28u);
    // The paths come group by group with four members each, so index 5 is 4 x (2 - 1) + (2 - 1):
    // group 2, member 2.
    EXPECT_EQ(lops[5]->record[uds::lop::kType], 7);
    EXPECT_EQ(uds::Word16(lops[5]->record.data(), uds::lop::kNumber + 2), 2);
    EXPECT_EQ(uds::Word16(lops[5]->record.data(), uds::lop::kNumber + 4), 2);
}

TEST_F(SmartModeTest, DemoTestCaseScanGivesTheFirstFreeTestItsType) {
    link.online = false;
    // One row sets the signal, the selected path and Test 1 as they stand before the scan, and
    // gives what the scan must make of them. Signal and selection together decide the type: signal
    // 9 gives 23 without a path and 21 with one.
    struct Case {
        BYTE signal; // interface signal type (10: STM-64)
        WORD group;  // of the selected LOP; 0xFFFF: no path selected
        WORD member;
        DWORD type; // the new test's type
        bool mux;   // a VT1.5 multiplex record follows
        DWORD channel;
        // Test 1 before: its type (0 none), running flag, name; the test that takes the scan.
        DWORD test1Type;
        BYTE test1Running;
        int taken;
    };
    const Case cases[] = {
        {10, 0xFFFF, 0xFFFF, 145, false, 0, 0, 0, 0},
        {9, 0xFFFF, 0xFFFF, 23, false, 0, 0, 0, 0},
        {10, 2, 3, 144, true, 15, 0, 0, 0},
        {9, 7, 4, 21, true, 27, 0, 0, 0},
        {9, 5, 3, 21, true, 18, 0, 0, 0},
        // The first test whose entry flag is clear takes it, a stopped one that exists too;
        // a running Test 1 leaves it to Test 2.
        {9, 5, 3, 21, true, 18, 1, 0, 0},
        {9, 0xFFFF, 0xFFFF, 23, false, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The tasks are stopped before the defaults are put back, so that nothing from the
        // previous case writes into the records this case starts from.
        uds.StopSmartModeTasks();
        uds.InitRecordDefaults();
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &pages);
        BYTE before[98] = {};
        // The cached record is read first and only a few fields are changed, so the rest of it
        // stays valid. Entries are 17 bytes apart: the type is at 4 + 17 x n and the running flag
        // at 16 + 17 x n.
        uds.ReadCache(38, 0, before, sizeof before);
        uds::PutWord32(before, 4, c.test1Type);
        before[16] = c.test1Running;
        // Ten bytes are the nine characters and the closing zero, which the string comparison
        // below relies on.
        std::memcpy(before + 56, "DS1 field", 10);
        uds::PutWord32(before, 0, 98);
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(before)), 1);
        BYTE status[16] = {16, 0, 0, 0, 4, 0, 1};
        uds::PutWord32(status, 12, 31);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 165, status, sizeof status);
        std::vector<BYTE> port(uds::kInterfacePortSize);
        InitInterfacePortInfo(port.data());
        port[7] = c.signal;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 166, port.data(), port.size());
        BYTE selection[uds::kPathSelectionSize] = {14, 0, 0, 0, 1, 0};
        // The word at 8 names the high-order path, those at 10 and 12 the group and the member.
        // With 0xFFFF in all three no path is selected, and the demo then gives the type without a
        // multiplex record.
        uds::PutWord16(selection, 8, c.group == 0xFFFF ? 0xFFFF : 1);
        uds::PutWord16(selection, 10, c.group);
        uds::PutWord16(selection, 12, c.member);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 170, selection, sizeof selection);

        // The records set up above have been notified as well. Counting from this mark leaves them
        // out, so the list begins with what SetScanConfig causes.
        const std::size_t mark = pages.Seen().size();
        BYTE config[10] = {10, 0, 0, 0, 2, 0, 5};
        ASSERT_EQ(uds.SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
        // SetScanConfig's own SCAN_CONFIG, then the demo's closing one. The running test's
        // clock tells its test case again each second, also before SetScanConfig's own: only
        // the first 38 after it counts.
        const auto played = [&] {
            std::vector<DWORD> ids;
            const auto seen = pages.Seen();
            for (std::size_t i = mark; i < seen.size(); ++i) {
                const DWORD id = seen[i].structId;
                // True for a 38 that comes before the first 171, and for each one after the first
                // that was counted. With the clock's repeats left out the list is 171, 38, 171, or
                // 171, 38, 197, 171 with a multiplex.
                const bool again =
                    id == 38 && (ids.empty() || std::count(ids.begin(), ids.end(), 38u) > 0);
                if ((id == 38 || id == 197 || id == 171) && !again) {
                    ids.push_back(id);
                }
            }
            return ids;
        };
        // The second 171 is the demo's last record, so once it is there the cache holds the final
        // test case and multiplex.
        ASSERT_TRUE(sui::test::Eventually([&] {
            const std::vector<DWORD> ids = played();
            return std::count(ids.begin(), ids.end(), 171u) == 2;
        }));
        const std::vector<DWORD> ids = played();
        // Ends the test here if the list is too short, because the checks below index into it.
        ASSERT_GE(ids.size(), 3u);
        EXPECT_EQ(ids.back(), 171u) << c.type;
        EXPECT_EQ(ids.size(), c.mux ? 4u : 3u) << c.type << ": SetScanConfig's own, then those";
        EXPECT_EQ(ids[1], 38u);
        BYTE testCase[98] = {};
        uds.ReadCache(38, 0, testCase, sizeof testCase);
        const int t = c.taken;
        // For a test taken at index 1 the type is read at 4 + 17 = 21 and the flag at 16 + 17 =
        // 33.
        EXPECT_EQ(uds::Word32(testCase, 4 + 17 * t), c.type);
        EXPECT_EQ(testCase[16 + 17 * t], 1) << "the new test runs";
        // Only the entry flag and the type are written: Test 1 keeps the name it had.
        EXPECT_STREQ(reinterpret_cast<const char*>(testCase + 56), "DS1 field");
        if (t == 1) {
            EXPECT_EQ(uds::Word32(testCase, 4), c.test1Type) << "Test 1 stays";
            EXPECT_STREQ(reinterpret_cast<const char*>(testCase + 56), "DS1 field");
        }
        if (c.mux) {
            EXPECT_EQ(ids[2], 197u);
            BYTE mux[25] = {};
            uds.ReadCache(197, 0, mux, sizeof mux);
            // Group 5, member 3 gives 7 x 2 + 4 = 18. The channel counts through the seven groups
            // first and then through the members, and it starts at zero, as do the two bytes
            // checked below.
            EXPECT_EQ(uds::Word32(mux, 8), c.channel) << "7 x (member - 1) + group - 1";
            EXPECT_EQ(mux[19], c.group - 1);
            EXPECT_EQ(mux[20], c.member - 1);
        }
        uds.SetUpdateCallback(nullptr, nullptr);
    }
}

// A discovery restart posted from another thread while the tasks stop (a record arriving as the
// page closes) neither starts a new task runner under the stop nor holds the stop: each stop
// returns, and a restart posted afterwards still runs.
TEST_F(SmartModeTest, ARestartPostedWhileTheTasksStopNeverHoldsTheStop) {
    std::atomic<bool> posting{true};
    // Posts as fast as it can for the whole test, so that restarts arrive at every stage of a
    // stop, also between its steps.
    std::thread poster([&] {
        while (posting.load()) {
            uds.RequestDiscoveryRestart();
        }
    });
    for (int round = 0; round < 300; ++round) {
        std::promise<void> stopped;
        // The stop runs on a thread of its own because a stop that hangs would otherwise hold the
        // test itself. The promise is set last, so a ready future means that the call has
        // returned.
        std::thread stopper([&] {
            uds.StopSmartModeTasks();
            stopped.set_value();
        });
        if (stopped.get_future().wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Threads joined twice or waiting on a stop taken back cannot be ended: the run
            // stops here rather than hold the whole test run.
            ADD_FAILURE() << "round " << round << ": a stop waited on a runner started under it";
            // _Exit need not write out buffered output, so the failure message is flushed first;
            // without that it could be lost.
            std::fflush(stdout);
            std::_Exit(1);
        }
        // Joined before the round ends, because the thread refers to the promise of this round.
        stopper.join();
    }
    posting = false;
    poster.join();
    EXPECT_TRUE(PlaysAnOfflineHopScan()) << "the runner starts again after a stop";
}

// The page starting the discovery on its own thread while restarts run on the task runner: the
// two never start or join the same discovery thread at once, and every start and stop returns.
TEST_F(SmartModeTest, ThePagesDiscoveryStartBesideARestartOnTheRunnerNeverHolds) {
    // Both reads fail, so each discovery thread ends soon after it starts. That keeps the rounds
    // short and makes starts and joins from the two sides meet often.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 9);
    requests.Script(Request::GetFromTargetPathSelectionConfigAPI, 9);
    std::promise<void> done;
    std::thread page([&] {
        for (int round = 0; round < 200; ++round) {
            // The restart is posted to the task runner and the start below runs on this thread, so
            // each round sets the two against each other.
            uds.RequestDiscoveryRestart();
            uds.StartPathInfoTasks();
        }
        uds.StopSmartModeTasks();
        done.set_value();
    });
    if (done.get_future().wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // Threads joined twice cannot be ended: the run stops here rather than hold the rest.
        ADD_FAILURE() << "a start or stop of the discovery never returned";
        std::fflush(stdout);
        std::_Exit(1);
    }
    page.join();
    // The last stop came after all the rounds, so a discovery still running now would have been
    // started by a restart that outlived it.
    EXPECT_FALSE(uds.HopTaskRunning());
    EXPECT_FALSE(uds.LopTaskRunning());
}

// A discovery restart posted while the connection closes is dropped with the closing
// connection's tasks: it does not run first on the next one.
TEST_F(SmartModeTest, ARestartPostedWhileTheConnectionClosesIsNotRunOnTheNextOne) {
    std::vector<BYTE> selection(uds::kPathSelectionSize, 0);
    requests.Script(Request::GetFromTargetPathSelectionConfigAPI, 1, selection);
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 9);
    ASSERT_TRUE(uds.StartGetLOPInfoTask());
    // The ended walk sets the flag that the last check relies on. It has to be true here, or a
    // false value at the end would not show that a restart had run.
    ASSERT_TRUE(sui::test::Eventually([&] { return uds.ScanFinished(); }));
    uds.StopPathInfoTasks();
    // Posted once the closing connection's tasks have stopped, before the closing ends.
    uds.SetClosing(true);
    uds.StopSmartModeTasks();
    // With the closing flag set this post has to be dropped. Clearing the flag before it would let
    // the restart wait for the next task runner.
    uds.RequestDiscoveryRestart();
    uds.SetClosing(false);
    // The next connection's first task.
    ASSERT_TRUE(PlaysAnOfflineHopScan());
    // A restart that ran would have cleared the flag the ended scan left.
    EXPECT_TRUE(uds.ScanFinished());
}

// The HOP and LOP discovery threads read at once through the one cached path record (the LOP
// walk reads the HOP it walks while the HOP walk goes on): each read gives the path it named,
// never the other thread's.
TEST_F(SmartModeTest, HopReadsOnTwoThreadsAtOnceEachGiveThePathTheyNamed) {
    // Answered as asked: the request's own record comes back.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 1);
    // One read on each thread would seldom overlap with another. Thousands of them make it likely
    // that a request and its answer on one thread fall between those of the other.
    constexpr int kReads = 3000;
    std::atomic<int> failed{0};
    std::atomic<int> others{0};
    const auto reader = [&](WORD position) {
        for (int i = 0; i < kReads; ++i) {
            // Each read has a buffer of its own. It carries the position in and the path read out,
            // so the only thing the two threads share is what lies behind the call.
            BYTE hop[uds::kHighOrderPathSize];
            InitHighOrderPathInfo(hop);
            uds::PutWord16(hop, uds::hop::kPosition, position);
            if (uds.GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(hop), 1) != 1) {
                ++failed;
            } else if (uds::Word16(hop, uds::hop::kPosition) != position) {
                // Counted apart from the failures: the read reported success but gave the path of
                // another position. The counters are atomic and are checked after both threads
                // have been joined.
                ++others;
            }
        }
    };
    std::thread first(reader, WORD{0});
    std::thread second(reader, WORD{1});
    first.join();
    second.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(others.load(), 0) << "reads that gave the other thread's path";
    // Every request named its own path too.
    std::size_t named[2] = {0, 0};
    for (const uds_test::RecordedCall& call : requests.Calls()) {
        if (call.id == Request::GetFromTargetHighOrderPathInfoAPI) {
            const WORD position = uds::Word16(call.record.data(), uds::hop::kPosition);
            // Only positions 0 and 1 were asked for. Any other would index outside the array, so
            // the test ends before the count.
            ASSERT_LE(position, 1);
            ++named[position];
        }
    }
    EXPECT_EQ(named[0], static_cast<std::size_t>(kReads));
    EXPECT_EQ(named[1], static_cast<std::size_t>(kReads));
}

TEST_F(SmartModeTest, LopReadsOnTwoThreadsAtOnceEachGiveThePathTheyNamed) {
    requests.Script(Request::GetFromTargetLowOrderPathInfoAPI, 1);
    constexpr int kReads = 3000;
    std::atomic<int> failed{0};
    std::atomic<int> others{0};
    const auto reader = [&](WORD member) {
        for (int i = 0; i < kReads; ++i) {
            BYTE lop[uds::kLowOrderPathSize];
            InitLowOrderPathInfo(lop);
            // The three number words together name a low-order path. The two threads differ only
            // in the third, the member, so a mix-up shows even when the rest of the key is the
            // same.
            uds::PutWord16(lop, uds::lop::kNumber, uds::kNoNumber);
            uds::PutWord16(lop, uds::lop::kNumber + 2, 1);
            uds::PutWord16(lop, uds::lop::kNumber + 4, member);
            if (uds.GetLowOrderPathInfo(reinterpret_cast<LOW_ORDER_PATH_INFO&>(lop), 1) != 1) {
                ++failed;
            } else if (uds::Word16(lop, uds::lop::kNumber + 4) != member) {
                ++others;
            }
        }
    };
    std::thread first(reader, WORD{1});
    std::thread second(reader, WORD{2});
    first.join();
    second.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(others.load(), 0) << "reads that gave the other thread's path";
}

TEST_F(SmartModeTest, ResultQueueRemovesByPositionAndNumber) {
    uds::SmartModeResultQueue queue;
    const auto first = Hop(0, 1, 4, 0);
    const auto second = Hop(3, 1, 4, 0);
    queue.AddHop(first.data(), static_cast<DWORD>(first.size()));
    queue.AddHop(second.data(), static_cast<DWORD>(second.size()));
    EXPECT_TRUE(queue.RemoveHop(second.data()));
    // The first removal took the entry, so the same key finds nothing now, and the path at
    // position 0 is left alone.
    EXPECT_FALSE(queue.RemoveHop(second.data()));
    EXPECT_EQ(queue.HopCount(), 1u);
    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    queue.AddLop(lop.data(), static_cast<DWORD>(lop.size()));
    // Changing one number word is enough to make it another path: the queued entry must not match
    // and stays.
    uds::PutWord16(lop.data(), uds::lop::kNumber + 2, 3);
    EXPECT_FALSE(queue.RemoveLop(lop.data()));
    EXPECT_EQ(queue.LopCount(), 1u);
    // The check covers six bytes from offset 82, that is 82 to 87. Byte 84, set next, lies inside
    // that range, and one byte other than zero is enough.
    EXPECT_EQ(HasAlarmSet(lop.data() + 82, 6), 0);
    lop[84] = 1;
    EXPECT_EQ(HasAlarmSet(lop.data() + 82, 6), 1);
}

// A consumer that delivers later, as the main window's mailbox does: it keeps what the callback
// hands it and its share of the entry until it takes the delivery.
class PendingDeliveries {
public:
    static int Callback(void* self, DWORD id, void* data) {
        auto* pending = static_cast<PendingDeliveries*>(self);
        std::lock_guard<std::mutex> guard(pending->m_lock);
        // The share has to be taken inside the callback, while the queue still holds the entry.
        // Later the entry may have been removed, and the bare pointer alone would not keep it.
        pending->m_entries.push_back({id, data, uds::HoldPathEntry(data)});
        return 1;
    }
    // A notification not yet delivered. `data` points at the entry and `keep` owns a share of it,
    // so `data` may be read only as long as `keep` lives.
    struct Delivery {
        DWORD id;
        void* data;
        std::shared_ptr<const void> keep;
    };
    std::vector<Delivery> Take() {
        std::lock_guard<std::mutex> guard(m_lock);
        // The list is moved out while the lock is still held, because the result is built before
        // the guard is released. The shares go to the caller with it.
        return std::move(m_entries);
    }

private:
    std::mutex m_lock;
    std::vector<Delivery> m_entries;
};

TEST_F(SmartModeTest, AnEntryRemovedWhileItsDeliveryIsPendingStaysReadable) {
    PendingDeliveries pending;
    uds.SetUpdateCallback(&PendingDeliveries::Callback, &pending);
    uds.SetSmartModeCallback(&PendingDeliveries::Callback, &pending);
    auto hop = Hop(5, 1, 4, 0);
    // A byte that differs from the defaults in each record, so the comparison at the end checks
    // real content and not just initialised memory.
    hop[uds::hop::kTrace] = 'H';
    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    uds::PutWord16(lop.data(), uds::lop::kNumber, 1);
    lop[20] = 'L';
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 167, hop.data(),
                                      static_cast<DWORD>(hop.size()));
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 168, lop.data(),
                                      static_cast<DWORD>(lop.size()));
    ASSERT_EQ(uds.ResultQueue().HopCount(), 1u);
    ASSERT_EQ(uds.ResultQueue().LopCount(), 1u);
    // The page removes both by their keys before the deliveries reach it.
    EXPECT_TRUE(uds.RemoveHOPEntry(reinterpret_cast<const HIGH_ORDER_PATH_INFO&>(*hop.data())));
    EXPECT_TRUE(uds.RemoveLOPEntry(reinterpret_cast<const LOW_ORDER_PATH_INFO&>(*lop.data())));
    EXPECT_EQ(uds.ResultQueue().HopCount(), 0u);
    EXPECT_EQ(uds.ResultQueue().LopCount(), 0u);
    uds.SetUpdateCallback(nullptr, nullptr);
    auto deliveries = pending.Take();
    ASSERT_EQ(deliveries.size(), 2u);
    for (const auto& delivery : deliveries) {
        ASSERT_NE(delivery.keep, nullptr) << delivery.id;
        // The callback's pointer leads to the queue's entry, not to the raw record, so the bytes
        // are reached through its `record`. Both entries have left the queue by now, and the
        // delivery's share keeps them readable.
        const auto* entry = static_cast<const uds::PathEntry*>(delivery.data);
        const std::vector<BYTE>& expected = delivery.id == 167 ? hop : lop;
        EXPECT_EQ(entry->record, expected) << delivery.id;
    }
    // Released by the consumer, the entries go; a null delivery holds nothing.
    deliveries.clear();
    EXPECT_EQ(uds::HoldPathEntry(nullptr), nullptr);
}

} // namespace smart_mode_test

namespace smart_mode_test {

TEST(SMLinkedListTest, TraceTexts) {
    BYTE trace[64];
    std::memset(trace, ' ', sizeof trace);
    std::memcpy(trace + 1, "AB\rC\nD", 6);
    trace[7] = 0x01;
    // Mode 1 covers 16 bytes. Byte 0 is shown as the checksum mark, carriage return and line feed
    // by name, and the unprintable byte 7 as a dot; bytes 8 to 15 are the eight spaces.
    EXPECT_EQ(SMLinkedList::FormatTraceText(1, trace, 0), "<crc7>AB<cr>C<lf>D.        ");
    // Mode 0 leaves the trace bytes aside and shows the third argument in hexadecimal.
    EXPECT_EQ(SMLinkedList::FormatTraceText(0, trace, 0x7E), "7E");
    // All 64 bytes, with carriage return and line feed each written as four characters in place of
    // one, which adds three twice.
    EXPECT_EQ(SMLinkedList::FormatTraceText(3, trace, 0).size(), 64u + 3u + 3u);
}

// Sets the support and applicability masks that follow each other at `at`.
void Masks(std::vector<BYTE>& record, std::size_t at, DWORD support, DWORD applicable) {
    std::memcpy(record.data() + at, &support, 4);
    std::memcpy(record.data() + at + 4, &applicable, 4);
}

TEST(SMLinkedListTest, ReceivedLabelTexts) {
    struct HopCase {
        BYTE type;
        BYTE c2;
        bool sdhNaming;
        DWORD applicable;
        const char* text;
    };
    // The same label reads differently by path type and by naming: 0x02 is a VT structure for type
    // 4 and a TUG structure for type 8. A label without a name keeps just its hexadecimal value.
    // In the last row the applicability mask lacks bit 2, so the text is n/a whatever the label
    // says.
    const HopCase hops[] = {
        {4, 0x02, false, 2, "VT Structure (02 H)"},
        {8, 0x02, false, 2, "TUG Structure (02 H)"},
        {3, 0x03, true, 2, "Locked VT (03 H)"},
        {11, 0x03, false, 2, "(03 H)"},
        {4, 0x04, false, 2, "Async DS3/E3 (04 H)"},
        {4, 0x04, true, 2, "Async 45M/34M (04 H)"},
        {8, 0x12, true, 2, "Async 140M (12 H)"},
        {4, 0x13, false, 2, "ATM (13 H)"},
        {4, 0x16, false, 2, "HDLC (16 H)"},
        {4, 0xFE, false, 2, "O.181 (FE H)"},
        {4, 0x00, false, 2, "Unequipped (00 H)"},
        {4, 0x55, false, 2, "Undefined (55 H)"},
        {4, 0x13, false, 4, "n/a"},
    };
    for (const HopCase& c : hops) {
        std::vector<BYTE> hop(uds::kHighOrderPathSize);
        InitHighOrderPathInfo(hop.data());
        hop[10] = c.type;
        hop[90] = c.c2;
        Masks(hop, 107, 0xFF, c.applicable);
        EXPECT_EQ(SMLinkedList::FormatHOPSignalLabel(hop.data(), c.sdhNaming), c.text) << c.text;
    }

    struct LopCase {
        BYTE type;
        BYTE label;
        DWORD support;
        const char* text;
    };
    // The label is shown as three binary digits, so 7 is 111 and 2 is 010. The type picks the
    // wording, and a support mask without bit 2 gives n/a.
    const LopCase lops[] = {
        {3, 7, 2, "Unassigned (111)"}, {6, 7, 2, "VC-AIS (111)"}, {0, 2, 2, "Async (010)"},
        {8, 2, 2, "Undefined (010)"},  {3, 2, 1, "n/a"},
    };
    for (const LopCase& c : lops) {
        std::vector<BYTE> lop(uds::kLowOrderPathSize);
        lop[14] = c.type;
        lop[15] = c.label;
        Masks(lop, 95, c.support, 0xFF);
        EXPECT_EQ(SMLinkedList::FormatLOPSignalLabel(lop.data()), c.text) << c.text;
    }

    struct PortCase {
        BYTE signal;
        BYTE s1;
        DWORD masks;
        const char* text;
    };
    // Only the low four bits of the byte count: 0x4F reads as 1111. The signal chooses the table
    // of names, so 15 is a known text for signals 0 and 10 but undefined for 12. Here the masks
    // need bit 4; with 2 the text is n/a.
    const PortCase ports[] = {
        {3, 13, 4, "Stratum 3E (1101)"},
        {4, 11, 4, "SETS (1011)"},
        {0, 15, 4, "Do Not Use (1111)"},
        {10, 15, 4, "Do Not Use (1111)"},
        {5, 0, 4, "Unknown (0000)"},
        {12, 0x4F, 4, "Undefined (1111)"},
        {3, 13, 2, "n/a"},
    };
    for (const PortCase& c : ports) {
        std::vector<BYTE> port(uds::kInterfacePortSize);
        port[7] = c.signal;
        port[16] = c.s1;
        Masks(port, 99, c.masks, c.masks);
        EXPECT_EQ(SMLinkedList::FormatSSM(port.data()), c.text) << c.text;
    }
}

TEST(SMLinkedListTest, PathNamesNumbersAndBits) {
    std::vector<BYTE> hop(uds::kHighOrderPathSize);
    InitHighOrderPathInfo(hop.data());
    uds::PutWord16(hop.data(), uds::hop::kPosition, 11);
    uds::PutWord16(hop.data(), uds::hop::kNumber + 6, 4);
    uds::PutWord16(hop.data(), uds::hop::kNumber + 8, 3);
    // The position is kept from zero and shown from one, so 11 becomes 12. With false the two
    // number words are shown instead, and the TUG-3 number is added in brackets once it is set.
    EXPECT_EQ(SMLinkedList::FormatPathName(hop.data(), true), "12");
    EXPECT_EQ(SMLinkedList::FormatPathName(hop.data(), false), "4,3");
    uds::PutWord16(hop.data(), uds::hop::kTug3, 2);
    EXPECT_EQ(SMLinkedList::FormatPathName(hop.data(), false), "4,3 (2)");

    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    uds::PutWord16(lop.data(), uds::lop::kNumber + 2, 5);
    uds::PutWord16(lop.data(), uds::lop::kNumber + 4, 2);
    EXPECT_EQ(SMLinkedList::FormatLOPNumber(lop.data()), "5,2");
    // The width is fixed, so leading zeros are kept.
    EXPECT_EQ(SMLinkedList::FormatBits(5, 4), "0101");
}

TEST(SMLinkedListTest, PortNamesJoinTheSignalsAPortServes) {
    struct Case {
        BYTE port;
        const char* name;
    };
    // Codes 0 to 8 have names. 9 is the first beyond them and 255 the largest a byte can hold, and
    // both must give n/a.
    const Case cases[] = {{0, "All"},
                          {1, "DS1/E1"},
                          {2, "DS3/E3"},
                          {3, "STS-1/STM-0/STM-1e"},
                          {4, "OC-3/STM-1"},
                          {5, "OC-12/STM-4"},
                          {6, "OC-12/STM-4/OC-3/STM-1"},
                          {7, "OC-48/STM-16"},
                          {8, "OC-192/STM-64"},
                          {9, "n/a"},
                          {255, "n/a"}};
    for (const Case& c : cases) {
        // Converted to int because a byte would be printed as a character in the failure message.
        EXPECT_EQ(SMLinkedList::FormatPortName(c.port), c.name) << int{c.port};
    }
}

TEST_F(SmartModeTest, ListLoadStopsAtTheFirstFailedRead) {
    // Each answer has size 48, so the load reads four paths to cover the 192 positions.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 1, Hop(0, 48, 6, 0));
    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    lop[uds::lop::kType] = 3;
    // Group 7, member 4 is the last low-order path of a type with four members per group.
    uds::PutWord16(lop.data(), uds::lop::kNumber + 2, 7);
    uds::PutWord16(lop.data(), uds::lop::kNumber + 4, 4);
    requests.Script(Request::GetFromTargetLowOrderPathInfoAPI, 1, lop);
    SMLinkedList list(uds);
    int hops = 0;
    // The listener is a plain function pointer, so the lambda captures nothing and the counter
    // reaches it through the context argument.
    list.SetHopListener(
        1, [](void* count, const BYTE*) { ++*static_cast<int*>(count); }, &hops);
    EXPECT_EQ(list.LoadHopList(false), 4);
    EXPECT_EQ(hops, 4);
    // The target answers the last member of the last group: the walk ends there.
    EXPECT_EQ(list.LoadLopList(0), 1);
    EXPECT_EQ(requests.Count(Request::GetFromTargetLowOrderPathInfoAPI), 1u);
    EXPECT_EQ(uds::Word16(requests.Calls().back().record.data(), uds::lop::kNumber), 0xFFFE);
    // Now each read fails, the first one included, so the load ends with no paths rather than
    // keeping the four from before.
    requests.Script(Request::GetFromTargetHighOrderPathInfoAPI, 4);
    EXPECT_EQ(list.LoadHopList(false), 0);
}

} // namespace smart_mode_test
