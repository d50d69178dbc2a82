// The event-logger client against the recording request stand-in: what it fetches and when,
// where entries go, and how the loggers follow the test case.

#include "src/data/Logger.h"
#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsLoggerService.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace logger_test {

using uds::Request;

std::vector<BYTE> TestCase(DWORD type, BYTE run) {
    std::vector<BYTE> record(98, 0);
    const DWORD size = 98;
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 4, &type, 4);
    record[16] = run;
    return record;
}

// A logger entries record for logger 0 holding entries first..last.
std::vector<BYTE> Entries(DWORD first, DWORD last, DWORD seconds) {
    const DWORD count = last - first + 1;
    std::vector<BYTE> record(22 + 40 * count, 0);
    const DWORD size = static_cast<DWORD>(record.size());
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 8, &first, 4);
    std::memcpy(record.data() + 12, &last, 4);
    for (DWORD i = 0; i < count; ++i) {
        BYTE* entry = record.data() + 22 + 40 * i;
        const WORD number = static_cast<WORD>(first + i);
        std::memcpy(entry, &number, 2);
        std::memcpy(entry + 16, &seconds, 4);
    }
    return record;
}

struct Range {
    DWORD first;
    DWORD last;
    bool operator==(const Range&) const = default;
};

class LoggerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        uds.InitRecordDefaults();
    }
    void TearDown() override { uds.DeleteLoggers(); }

    void SendTestCase(DWORD type, BYTE run) {
        std::vector<BYTE> record = TestCase(type, run);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, record.data(), 98);
    }
    void Deliver(std::vector<BYTE> record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 218, record.data(),
                                          static_cast<DWORD>(record.size()));
    }
    std::vector<Range> Fetches() const {
        std::vector<Range> ranges;
        for (const auto& call : requests.Calls()) {
            if (call.id == Request::GetFromTargetLoggerEntriesAPI) {
                ranges.push_back({call.extra, call.third});
            }
        }
        return ranges;
    }
    bool Fetched(Range range) const {
        for (const Range& r : Fetches()) {
            if (r == range) {
                return true;
            }
        }
        return false;
    }

    platform::ScopedClock fast{std::make_shared<platform::ScaledClock>(1000.0)};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    CUpdateDataStruct uds;
};

TEST_F(LoggerClientTest, ALongLogFetchesItsNewestFiveThousandInBatches) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    logger->Status(12000);
    ASSERT_TRUE(sui::test::Eventually([&] { return Fetches().size() >= 200; }));
    const std::vector<Range> fetches = Fetches();
    for (std::size_t i = 0; i < 200; ++i) {
        const DWORD last = 11999 - 25 * static_cast<DWORD>(i);
        EXPECT_EQ(fetches[i], (Range{last - 24, last})) << i;
    }
    EXPECT_GE(requests.Count(Request::TargetLoggerCmd6API), 1u);
}

// The status answer often arrives between two batches of a round and raises the total: the
// entries between the two totals are the next round's, never passed over.
TEST_F(LoggerClientTest, EntriesAnnouncedWhileARoundFetchesAreAskedForByTheNextRound) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    std::atomic<bool> raised{false};
    requests.OnCall([&](const uds_test::RecordedCall& call) {
        if (call.id == Request::GetFromTargetLoggerEntriesAPI && call.extra == 75 &&
            call.third == 99 && !raised.exchange(true)) {
            logger->Status(130);
        }
    });
    logger->Status(100);
    const auto everyEntryAsked = [&] {
        std::vector<bool> asked(130, false);
        for (const Range& r : Fetches()) {
            for (DWORD n = r.first; n <= r.last && n < asked.size(); ++n) {
                asked[n] = true;
            }
        }
        return std::all_of(asked.begin(), asked.end(), [](bool a) { return a; });
    };
    EXPECT_TRUE(sui::test::Eventually(everyEntryAsked));
    EXPECT_TRUE(raised.load()) << "the status was raised by the first batch";
    EXPECT_TRUE(Fetched({105, 129})) << "the newest batch of the raised total";
    requests.OnCall(nullptr);
}

TEST_F(LoggerClientTest, ConsecutivePendingEntriesGoAsOneBatch) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(100);
    ASSERT_TRUE(sui::test::Eventually([&] { return Fetched({0, 24}); }));
    Deliver(Entries(10, 34, 0xFFFFFFFF));
    Deliver(Entries(35, 59, 0xFFFFFFFF));
    Deliver(Entries(70, 70, 0xFFFFFFFF));
    EXPECT_EQ(logger->PendingCount(), 51u);
    ASSERT_TRUE(sui::test::Eventually([&] {
        return Fetched({10, 34}) && Fetched({35, 59}) && Fetched({70, 70});
    }));
    for (DWORD n = 10; n <= 59; ++n) {
        EXPECT_FALSE(Fetched({n, n})) << n << " alone";
    }
}

TEST_F(LoggerClientTest, PendingEntriesAreAskedForAtMostOneRoundsWorthOfBatchesPerRound) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(20000);
    // 5,000 unfinished entries, no two of them consecutive.
    for (DWORD n = 10000; n < 20000; n += 2) {
        Deliver(Entries(n, n, 0xFFFFFFFF));
    }
    ASSERT_EQ(logger->PendingCount(), 5000u);
    const auto singles = [&] {
        std::size_t count = 0;
        for (const Range& r : Fetches()) {
            count += r.first == r.last ? 1 : 0;
        }
        return count;
    };
    ASSERT_TRUE(sui::test::Eventually([&] { return singles() >= 5000; }));
    // Each round begins with its status request: count the pending batches between two.
    std::size_t most = 0;
    std::size_t inRound = 0;
    for (const auto& call : requests.Calls()) {
        if (call.id == Request::TargetLoggerCmd6API) {
            inRound = 0;
        } else if (call.id == Request::GetFromTargetLoggerEntriesAPI && call.extra == call.third) {
            most = std::max(most, ++inRound);
        }
    }
    EXPECT_EQ(most, static_cast<std::size_t>(Logger::kPendingBatches));
    EXPECT_EQ(Logger::kPendingBatches, 20u);
}

// Entries that stay unfinished at the low end of the list never keep the later ones from being
// asked for again: each round goes on where the last one stopped.
TEST_F(LoggerClientTest, EveryPendingEntryIsAskedForAgainThoughTheFirstOnesStayUnfinished) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(400);
    // 100 unfinished entries, no two of them consecutive: five rounds' worth of batches. The unit
    // never finishes them, so they all stay pending.
    for (DWORD n = 200; n < 400; n += 2) {
        Deliver(Entries(n, n, 0xFFFFFFFF));
    }
    ASSERT_EQ(logger->PendingCount(), 100u);
    requests.Clear();
    const auto everyOneAskedAlone = [&] {
        std::vector<bool> asked(400, false);
        for (const Range& r : Fetches()) {
            if (r.first == r.last && r.first < asked.size()) {
                asked[r.first] = true;
            }
        }
        for (DWORD n = 200; n < 400; n += 2) {
            if (!asked[n]) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(sui::test::Eventually(everyOneAskedAlone));
    EXPECT_EQ(logger->PendingCount(), 100u);
}

TEST_F(LoggerClientTest, APendingEntryIsFetchedAloneUntilComplete) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(10);
    Deliver(Entries(5, 5, 0xFFFFFFFF));
    EXPECT_EQ(logger->PendingCount(), 1u);
    ASSERT_TRUE(sui::test::Eventually([&] { return Fetched({5, 5}); }));
    Deliver(Entries(5, 5, 7));
    EXPECT_EQ(logger->PendingCount(), 0u);
    std::array<BYTE, 40> entry{};
    EXPECT_EQ(logger->ReadEntry(5, entry.data()), 2);
}

TEST_F(LoggerClientTest, EntryTenThousandLaterTakesThePlaceOfTheFirstUnderItsOwnNumber) {
    SendTestCase(1, 0);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(10006);
    Deliver(Entries(5, 5, 1));
    Deliver(Entries(10005, 10005, 2));
    std::array<BYTE, 40> entry{};
    ASSERT_EQ(logger->ReadEntry(10005, entry.data()), 2);
    DWORD seconds = 0;
    std::memcpy(&seconds, entry.data() + 16, 4);
    EXPECT_EQ(seconds, 2u);
    // Entry 5 is older than the last 10,000: it cannot be had, and entry 10,005 never stands
    // in for it.
    EXPECT_EQ(logger->ReadEntry(5, entry.data()), 0);

    // A place that holds an older number (kept while the total was smaller): the newer entry of
    // that place is not here yet.
    logger->Status(10006);
    Deliver(Entries(1500, 1500, 3));
    logger->Status(12000);
    EXPECT_EQ(logger->ReadEntry(11500, entry.data()), 1);
    EXPECT_EQ(logger->ReadEntry(1500, entry.data()), 0) << "older than the last 10,000";
}

TEST_F(LoggerClientTest, AnEntryInABlockNotYetMadeIsAskedFor) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(12000);
    Deliver(Entries(11999, 11999, 1));
    std::array<BYTE, 40> entry{};
    // Entry 3,000's block holds nothing yet: it is fetched, with the missing numbers around it.
    EXPECT_EQ(logger->ReadEntry(3000, entry.data()), 1);
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({2988, 3012}); }));
}

TEST_F(LoggerClientTest, ReadingAMissingEntryAsksForTheNumbersAroundIt) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(100);
    Deliver(Entries(50, 50, 1));
    std::array<BYTE, 40> entry{};
    struct Case {
        DWORD number;
        BYTE answer;
    };
    for (const Case& c : {Case{0xFFFFFFFF, 0}, Case{1500, 0}, Case{101, 0}, Case{50, 2}}) {
        EXPECT_EQ(logger->ReadEntry(c.number, entry.data()), c.answer) << c.number;
    }
    EXPECT_EQ(logger->ReadEntry(40, entry.data()), 1);
    // Twelve missing numbers after 40 (50 is here) and twelve before it.
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({28, 53}); }));
}

// The stopped test's last entries (its Test Stop among them) whose answer was lost on the way
// are asked for again when the page reads them: a stopped log stays readable to its end.
TEST_F(LoggerClientTest, AnEntryMissingFromAStoppedTestsLogIsAskedForWhenRead) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(3);
    Deliver(Entries(0, 1, 1));
    SendTestCase(1, 0);
    ASSERT_FALSE(logger->Active());
    std::array<BYTE, 40> entry{};
    EXPECT_EQ(logger->ReadEntry(2, entry.data()), 1);
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({2, 2}); }));
    Deliver(Entries(2, 2, 1));
    EXPECT_EQ(logger->ReadEntry(2, entry.data()), 2);
}

TEST_F(LoggerClientTest, MalformedEntriesAreBoundedByTheirBytes) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(100);
    // Claims 10 entries but carries 2.
    std::vector<BYTE> record = Entries(10, 11, 1);
    const DWORD last = 19;
    std::memcpy(record.data() + 12, &last, 4);
    Deliver(record);
    std::array<BYTE, 40> entry{};
    EXPECT_EQ(logger->ReadEntry(11, entry.data()), 2);
    EXPECT_EQ(logger->ReadEntry(12, entry.data()), 1);
    const DWORD before = uds.MalformedCount();
    std::vector<BYTE> backwards = Entries(10, 10, 1);
    const DWORD earlier = 9;
    std::memcpy(backwards.data() + 12, &earlier, 4);
    Deliver(backwards);
    EXPECT_EQ(uds.MalformedCount(), before + 1);
}

TEST_F(LoggerClientTest, EntriesFromTheFamilyFollowAStatusSizedSizeWord) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(10);
    // As the logger family hands it over: the status record's own size, its entries behind it,
    // and no length beside the record.
    struct Case {
        DWORD first;
        DWORD last;
        DWORD sizeWord;
    };
    for (const Case& c : {Case{0, 2, 22}, Case{3, 9, 22}}) {
        std::vector<BYTE> record = Entries(c.first, c.last, 1);
        std::memcpy(record.data(), &c.sizeWord, 4);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 218, record.data());
        for (DWORD n = c.first; n <= c.last; ++n) {
            std::array<BYTE, 40> entry{};
            EXPECT_EQ(logger->ReadEntry(n, entry.data()), 2) << n;
            WORD number = 0;
            std::memcpy(&number, entry.data(), 2);
            EXPECT_EQ(number, n);
        }
    }
}

TEST_F(LoggerClientTest, LoggersFollowTheTestCase) {
    EXPECT_EQ(uds.GetLoggerState(0), -1);
    std::array<BYTE, 40> entry{};
    EXPECT_EQ(uds.GetLoggerEntry(0, 1, entry.data()), 255);

    SendTestCase(1, 0);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    EXPECT_FALSE(logger->Active());
    SendTestCase(1, 1);
    EXPECT_TRUE(logger->Active());
    logger->Status(40);
    EXPECT_EQ(uds.GetLoggerState(0), 40);
    SendTestCase(1, 0);
    EXPECT_FALSE(logger->Active());
    EXPECT_EQ(uds.GetLoggerState(0), 40);
    SendTestCase(1, 1);
    EXPECT_TRUE(logger->Active()) << "restarted";
    EXPECT_EQ(uds.GetLoggerState(0), 0);
    logger->Status(40);
    SendTestCase(0, 0);
    EXPECT_FALSE(logger->Active());
    EXPECT_EQ(uds.GetLoggerState(0), 0) << "a removed test's log is gone";
    EXPECT_EQ(uds.GetLoggerState(1), -1);

    // The log notice carries the test index word.
    bool noticed = false;
    for (const auto& seen : notifications.Seen()) {
        if (seen.structId == 54) {
            noticed = true;
            EXPECT_EQ(*static_cast<DWORD*>(seen.record), 0u);
        }
    }
    EXPECT_TRUE(noticed);
}

TEST_F(LoggerClientTest, OfflineLoggerLeavesItsLoopAtOnce) {
    link.online = false;
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(sui::test::Eventually([&] { return logger->Ended(); }));
    EXPECT_EQ(requests.Count(Request::GetFromTargetLoggerEntriesAPI), 0u);
}

TEST_F(LoggerClientTest, AnEndedLoggerIsReplacedWhenTheLinkReturns) {
    link.online = false;
    SendTestCase(1, 1);
    std::shared_ptr<Logger> ended = uds.GetLogger(0);
    ASSERT_NE(ended, nullptr);
    ASSERT_TRUE(sui::test::Eventually([&] { return ended->Ended(); }));
    link.online = true;
    uds.ReestablishAfterReconnect();
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    EXPECT_NE(logger, ended);
    EXPECT_FALSE(logger->Ended());
    EXPECT_TRUE(logger->Active()) << "the test runs";
    logger->Status(3);
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({0, 2}); }));
}

TEST_F(LoggerClientTest, ATestCaseArrivingBeforeTheReconnectionReplacesAnEndedLogger) {
    link.online = false;
    SendTestCase(1, 0);
    std::shared_ptr<Logger> ended = uds.GetLogger(0);
    ASSERT_NE(ended, nullptr);
    ASSERT_TRUE(sui::test::Eventually([&] { return ended->Ended(); }));
    // The link is back and the unit pushes its test case (test 1 started) before the data layer
    // has re-established its session.
    link.online = true;
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    EXPECT_NE(logger, ended);
    EXPECT_FALSE(logger->Ended());
    EXPECT_TRUE(logger->Active()) << "the test runs";
    logger->Status(3);
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({0, 2}); }));
    // The reconnection's own turn keeps that logger.
    uds.ReestablishAfterReconnect();
    EXPECT_EQ(uds.GetLogger(0), logger);
}

TEST_F(LoggerClientTest, ALoggerWaitsOutALinkLossAndFetchesItsLogAnewWhenTheLinkReturns) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    logger->Status(3);
    Deliver(Entries(0, 2, 1));
    ASSERT_TRUE(sui::test::Eventually([&] { return Fetched({0, 2}); }));
    {
        test_support::TraceCapture trace;
        link.online = false;
        // Rounds pass while the unit cannot be asked.
        const auto rounds = [&] {
            const std::vector<std::string> lines = trace.Lines();
            return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("Logger connection 0 T") != std::string::npos;
            });
        };
        ASSERT_TRUE(sui::test::Eventually([&] { return rounds() >= 3; }));
    }
    EXPECT_FALSE(logger->Ended());
    link.online = true;
    requests.Clear();
    uds.ReestablishAfterReconnect();
    EXPECT_EQ(uds.GetLogger(0), logger) << "the same client goes on";
    EXPECT_EQ(uds.GetLoggerState(0), 0);
    logger->Status(3);
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({0, 2}); })) << "fetched anew";
}

TEST_F(LoggerClientTest, AfterAReconnectionAnEntryKeptFromBeforeNeverStandsForTheUnitsNewLog) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    logger->Status(3);
    Deliver(Entries(0, 2, 1));
    // The link was lost and is back; meanwhile the unit restarted its test: its new log numbers its
    // events from 0 again.
    uds.ReestablishAfterReconnect();
    logger->Status(3);
    std::array<BYTE, 40> entry{};
    EXPECT_EQ(logger->ReadEntry(1, entry.data()), 1) << "asked for, not the old event 1";
    Deliver(Entries(0, 2, 9));
    ASSERT_EQ(logger->ReadEntry(1, entry.data()), 2);
    DWORD seconds = 0;
    std::memcpy(&seconds, entry.data() + 16, 4);
    EXPECT_EQ(seconds, 9u);
}

TEST_F(LoggerClientTest, AReadTestCaseMakesTheLoggerOfATestThatRanBeforeTheConnection) {
    // The unit's test 1 ran and stopped before the host connected.
    requests.Script(Request::GetFromTargetTestCaseConfigAPI, 1, TestCase(1, 0));
    TEST_CASE_CONFIG config{};
    ASSERT_EQ(uds.GetTestCaseConfig(config, 1), 1);
    ASSERT_EQ(config.test1Type, 1u);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    ASSERT_NE(logger, nullptr);
    EXPECT_FALSE(logger->Active());
    EXPECT_EQ(uds.GetLogger(1), nullptr) << "test 2 is not defined";
    logger->Status(3);
    EXPECT_TRUE(sui::test::Eventually([&] { return Fetched({0, 2}); }));
}

TEST_F(LoggerClientTest, AJumpOfTheTotalAsksForNoMoreThanTheHostHolds) {
    SendTestCase(1, 1);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    // The test's start reaches the client thread at the top of a round: a round already under
    // way when it came fetches, then the next fetches anew. Once a second round has asked for
    // the status, the start has been taken, and the first round that fetches is the only one.
    ASSERT_TRUE(
        sui::test::Eventually([&] { return requests.Count(Request::TargetLoggerCmd6API) >= 2; }));
    logger->Status(100);
    ASSERT_TRUE(sui::test::Eventually([&] { return Fetched({0, 24}); }));
    // That round has ended once the next one asks for the status.
    const std::size_t firstRound = requests.Count(Request::TargetLoggerCmd6API);
    ASSERT_TRUE(sui::test::Eventually(
        [&] { return requests.Count(Request::TargetLoggerCmd6API) > firstRound; }));
    requests.Clear();
    constexpr DWORD kJump = 4000000000U;
    logger->Status(kJump);
    // The round ends with the oldest batch the host can hold, and the next round asks for the
    // status again.
    ASSERT_TRUE(sui::test::Eventually([&] {
        return Fetched({kJump - 10000, kJump - 10000 + 24});
    }));
    const std::size_t statusAsked = requests.Count(Request::TargetLoggerCmd6API);
    ASSERT_TRUE(sui::test::Eventually(
        [&] { return requests.Count(Request::TargetLoggerCmd6API) > statusAsked; }));
    const std::vector<Range> fetches = Fetches();
    EXPECT_EQ(fetches.size(), 400u);
    for (const Range& range : fetches) {
        EXPECT_GE(range.first, kJump - 10000);
    }
}

TEST_F(LoggerClientTest, ThePendingListHoldsNoMoreThanTheHostKeeps) {
    // A stopped test: its pending entries are not fetched, only listed.
    SendTestCase(1, 0);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(20000);
    // Unfinished entries from the oldest the host holds on, some ahead of the total it read.
    for (DWORD first = 10000; first < 20100; first += 25) {
        Deliver(Entries(first, first + 24, 0xFFFFFFFF));
    }
    EXPECT_EQ(logger->PendingCount(), Logger::kMaxPending);
    EXPECT_EQ(Logger::kMaxPending, 10000u);
}

TEST_F(LoggerClientTest, ALateAnswerOlderThanTheLastTenThousandKeepsTheNewerEntryOfItsPlace) {
    // A stopped test: nothing is fetched by the client itself.
    SendTestCase(1, 0);
    std::shared_ptr<Logger> logger = uds.GetLogger(0);
    logger->Status(1600);
    // Entry 1,500 is still being written on the unit: it is listed to be asked for again.
    Deliver(Entries(1500, 1500, 0xFFFFFFFF));
    ASSERT_EQ(logger->PendingCount(), 1u);
    // The log grows past 10,000 more: 1,500 is older than what the host holds.
    logger->Status(12000);
    EXPECT_EQ(logger->PendingCount(), 0u) << "no longer asked for";
    Deliver(Entries(11500, 11500, 7));
    // The answer to an earlier request for 1,500 arrives late.
    Deliver(Entries(1500, 1500, 3));
    std::array<BYTE, 40> entry{};
    ASSERT_EQ(logger->ReadEntry(11500, entry.data()), 2);
    DWORD seconds = 0;
    std::memcpy(&seconds, entry.data() + 16, 4);
    EXPECT_EQ(seconds, 7u) << "entry 11,500 stays in its place";
    EXPECT_EQ(logger->PendingCount(), 0u);
}

TEST_F(LoggerClientTest, ALoggerMadeWhileTheConnectionBeginsToCloseIsNotKept) {
    bool closing = false;
    std::shared_ptr<Logger> made;
    std::unique_ptr<uds::LoggerService> service;
    service = std::make_unique<uds::LoggerService>(
        [&](int test) {
            // The close begins while the logger is being made: it empties the slots first.
            closing = true;
            service->DeleteAll();
            made = std::make_shared<Logger>(uds, test);
            return made;
        },
        [&] { return closing; });
    const std::vector<BYTE> record = TestCase(1, 1);
    service->FollowTestCase(std::vector<BYTE>(98, 0).data(), record.data(), true);
    EXPECT_EQ(service->Get(0), nullptr) << "no logger outlives the close";
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made.use_count(), 1) << "only the maker holds it";
}

TEST_F(LoggerClientTest, NoLoggerIsMadeWhileClosing) {
    uds.SetClosing(true);
    SendTestCase(1, 1);
    EXPECT_EQ(uds.GetLogger(0), nullptr);
}

} // namespace logger_test
