// The mailbox on its own: slots, queues, copies, bounds and the timers it asks for.

#include "src/app/DataItemMailbox.h"
#include "src/data/SmartMode.h"

#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace data_item_mailbox_test {

constexpr DWORD kSize = 128;

std::vector<BYTE> Record(BYTE mark, BYTE test = 0) {
    std::vector<BYTE> record(kSize, 0);
    record[4] = mark;
    record[6] = test;
    return record;
}

// A PM_DATA record: counters at 49, 57, 61, 65, 73, 77 and a real at 97.
std::vector<BYTE> PmRecord(BYTE test, DWORD counter, double real) {
    std::vector<BYTE> record = Record(0, test);
    for (std::size_t offset : {49u, 57u, 61u, 65u, 73u, 77u}) {
        std::memcpy(record.data() + offset, &counter, 4);
    }
    std::memcpy(record.data() + 97, &real, 8);
    return record;
}

class DataItemMailboxTest : public ::testing::Test {
protected:
    DataItemMailbox mailbox{[](DWORD) { return kSize; }};
};

TEST_F(DataItemMailboxTest, ANewerUpdateReplacesTheUndeliveredOneWithACopy) {
    auto first = Record(1);
    auto second = Record(2);
    mailbox.StoreDataItem(1, first.data());
    mailbox.StoreDataItem(1, second.data());
    second[4] = 99; // the worker reuses its buffer
    std::shared_ptr<const void> keep;
    ASSERT_TRUE(mailbox.IsPending(1));
    auto* record = static_cast<BYTE*>(mailbox.TakeSlot(1, keep));
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record, second.data());
    EXPECT_EQ(record[4], 2);
    EXPECT_FALSE(mailbox.IsPending(1));
}

TEST_F(DataItemMailboxTest, TimersAreAskedForOnceEach) {
    auto record = Record(1);
    EXPECT_EQ(mailbox.StoreDataItem(1, record.data()), DataItemMailbox::TimerStart::Timer200);
    EXPECT_EQ(mailbox.StoreDataItem(2, record.data()), DataItemMailbox::TimerStart::None);
    EXPECT_EQ(mailbox.StoreDataItem(39, record.data()), DataItemMailbox::TimerStart::Timer400);
    EXPECT_EQ(mailbox.StoreDataItem(39, record.data()), DataItemMailbox::TimerStart::None);
    // Queued items never start timer 200.
    DataItemMailbox other{[](DWORD) { return kSize; }};
    EXPECT_EQ(other.StoreDataItem(100, record.data()), DataItemMailbox::TimerStart::None);
    EXPECT_EQ(other.StoreDataItem(179, record.data()), DataItemMailbox::TimerStart::None);
    EXPECT_EQ(other.StoreDataItem(165, record.data()), DataItemMailbox::TimerStart::None);
    EXPECT_EQ(other.StoreDataItem(5, record.data()), DataItemMailbox::TimerStart::Timer200);
    // A connection change before any item starts timer 200 as well, once.
    DataItemMailbox third{[](DWORD) { return kSize; }};
    EXPECT_EQ(third.StoreConnectionState(0), DataItemMailbox::TimerStart::Timer200);
    EXPECT_EQ(third.StoreDataItem(5, record.data()), DataItemMailbox::TimerStart::None);
}

TEST_F(DataItemMailboxTest, ConnectorActivityKeepsNoRecord) {
    auto record = Record(1);
    mailbox.StoreDataItem(39, record.data());
    std::shared_ptr<const void> keep;
    EXPECT_TRUE(mailbox.IsPending(39));
    EXPECT_EQ(mailbox.TakeSlot(39, keep), nullptr);
}

TEST_F(DataItemMailboxTest, PrmInfoAlwaysGoesToTheFirstTest) {
    auto record = Record(5, 1);
    mailbox.StoreDataItem(100, record.data());
    EXPECT_EQ(mailbox.TestEventCount(0), 1u);
    EXPECT_EQ(mailbox.TestEventCount(1), 0u);
    EXPECT_TRUE(mailbox.IsPending(100));
    PendingEvent entry = mailbox.PopTestEvent(0);
    EXPECT_EQ(entry.valid, 1);
    EXPECT_EQ(entry.itemId, 100);
    EXPECT_EQ(static_cast<BYTE*>(entry.data)[4], 5);
}

TEST_F(DataItemMailboxTest, AnEmptyPmRecordEmptiesItsTestQueueFirst) {
    struct PmCase {
        BYTE test;
        DWORD counter;
        double real;
        std::size_t queued0;
        std::size_t queued1;
    };
    const PmCase cases[] = {
        {0, 0, 0.0, 1, 2}, // test 0 emptied, then the empty record queued
        {1, 0, 0.0, 3, 1}, // test 1 emptied
        {0, 5, 0.0, 4, 2}, // a counter set: nothing dropped
        {1, 0, 1.5, 3, 3}, // the real set: nothing dropped
        {2, 0, 0.0, 3, 2}, // a third test: nothing queued
    };
    for (const auto& c : cases) {
        DataItemMailbox box{[](DWORD) { return kSize; }};
        auto filler = PmRecord(0, 1, 0.0);
        auto filler1 = PmRecord(1, 1, 0.0);
        for (int i = 0; i < 3; ++i) {
            box.StoreDataItem(179, filler.data());
        }
        box.StoreDataItem(179, filler1.data());
        box.StoreDataItem(179, filler1.data());
        auto record = PmRecord(c.test, c.counter, c.real);
        box.StoreDataItem(179, record.data());
        EXPECT_EQ(box.TestEventCount(0), c.queued0) << int(c.test) << " " << c.counter;
        EXPECT_EQ(box.TestEventCount(1), c.queued1) << int(c.test) << " " << c.counter;
    }
}

TEST_F(DataItemMailboxTest, SmartModeResultsQueueInArrivalOrder) {
    BYTE pathEntry[8] = {};
    auto scan = Record(7);
    mailbox.StoreDataItem(165, scan.data());
    mailbox.StoreDataItem(167, pathEntry); // a result queue entry: kept as it is
    mailbox.StoreSmartModeEvent(168, pathEntry + 1);
    const int expected[] = {165, 167, 168};
    for (int id : expected) {
        PendingEvent entry = mailbox.PopEvent();
        EXPECT_EQ(entry.valid, 1);
        EXPECT_EQ(entry.itemId, id);
        if (id == 165) {
            EXPECT_NE(entry.data, scan.data());
            EXPECT_EQ(static_cast<BYTE*>(entry.data)[4], 7);
        }
    }
    EXPECT_EQ(mailbox.PopEvent().valid, 0);
    EXPECT_FALSE(mailbox.IsPending(165));
}

// A link test's items of two frame sizes arriving in one burst (the unit's resend after a lost
// frame): every step message, counter and result is delivered with its own record, in order, so
// the row of the earlier size gets its result too; none waits in a slot for a later one to
// replace it.
TEST_F(DataItemMailboxTest, ALinkTestsItemsOfEachFrameSizeAreAllDeliveredInOrder) {
    const std::pair<DWORD, BYTE> burst[] = {{50, 0x65}, {53, 0x65}, {110, 5}, {50, 0x66},
                                            {53, 0x66}, {110, 6},   {106, 1}, {107, 2},
                                            {108, 3},   {109, 4}};
    for (const auto& [id, mark] : burst) {
        auto record = Record(mark);
        mailbox.StoreDataItem(id, record.data());
        record[4] = 0; // the worker reuses its buffer
    }
    std::vector<std::pair<DWORD, BYTE>> handed;
    mailbox.DrainSlots([&](DWORD id, void* data) {
        handed.emplace_back(id, data != nullptr ? static_cast<BYTE*>(data)[4] : 0);
    });
    const std::vector<std::pair<DWORD, BYTE>> expected(std::begin(burst), std::end(burst));
    EXPECT_EQ(handed, expected);
    for (const auto& [id, mark] : burst) {
        EXPECT_FALSE(mailbox.IsPending(static_cast<int>(id))) << id;
    }
    handed.clear();
    mailbox.DrainSlots([&](DWORD id, void*) { handed.emplace_back(id, 0); });
    EXPECT_TRUE(handed.empty());
}

TEST_F(DataItemMailboxTest, AQueuedResultEntryLivesUntilItsEventIsTaken) {
    uds::SmartModeResultQueue queue;
    std::vector<BYTE> hop(uds::kHighOrderPathSize);
    InitHighOrderPathInfo(hop.data());
    hop[uds::hop::kTrace] = 'H';
    std::vector<BYTE> lop(uds::kLowOrderPathSize);
    InitLowOrderPathInfo(lop.data());
    lop[20] = 'L';
    {
        const auto hopEntry = queue.AddHop(hop.data(), static_cast<DWORD>(hop.size()));
        mailbox.StoreDataItem(167, hopEntry.get(), uds::HoldPathEntry(hopEntry.get()));
        const auto lopEntry = queue.AddLop(lop.data(), static_cast<DWORD>(lop.size()));
        mailbox.StoreSmartModeEvent(168, lopEntry.get(), uds::HoldPathEntry(lopEntry.get()));
    }
    // Removed from the queue (a page asking by its key) while both events wait.
    ASSERT_TRUE(queue.RemoveHop(hop.data()));
    ASSERT_TRUE(queue.RemoveLop(lop.data()));
    for (const auto& expected : {hop, lop}) {
        PendingEvent entry = mailbox.PopEvent();
        ASSERT_EQ(entry.valid, 1);
        EXPECT_EQ(static_cast<const uds::PathEntry*>(entry.data)->record, expected);
    }
}

// Items whose every record is an answer or a step of its own reach the pages one by one at a
// drain tick, each with its own record; an update of an ordinary record still takes the place of
// the undelivered one.
TEST_F(DataItemMailboxTest, AnswersAndStepsInOneBurstReachThePagesEachWithItsRecord) {
    const struct {
        DWORD id;
        const char* what;
    } oneByOne[] = {{44, "remote test set"}, {50, "link step"},       {51, "slave log line"},
                    {53, "port counters"},   {106, "throughput row"}, {107, "back-to-back row"},
                    {108, "frame-loss row"}, {109, "latency row"},    {110, "BERT row"}};
    for (const auto& c : oneByOne) {
        DataItemMailbox box{[](DWORD) { return kSize; }};
        auto record = Record(0);
        for (BYTE mark = 1; mark <= 3; ++mark) {
            record[4] = mark;
            box.StoreDataItem(c.id, record.data());
        }
        record[4] = 99; // the worker reuses its buffer
        auto plain = Record(1);
        box.StoreDataItem(1, plain.data());
        plain[4] = 2;
        box.StoreDataItem(1, plain.data());
        std::vector<std::pair<DWORD, BYTE>> handed;
        box.DrainSlots([&](DWORD id, void* data) {
            handed.emplace_back(id, data != nullptr ? static_cast<BYTE*>(data)[4] : 0);
        });
        const std::vector<std::pair<DWORD, BYTE>> expected = {
            {1, 2}, {c.id, 1}, {c.id, 2}, {c.id, 3}};
        EXPECT_EQ(handed, expected) << c.what;
        EXPECT_FALSE(box.IsPending(static_cast<int>(c.id))) << c.what;
        handed.clear();
        box.DrainSlots([&](DWORD id, void*) { handed.emplace_back(id, 0); });
        EXPECT_TRUE(handed.empty()) << c.what;
    }
}

// A stalled main window drains nothing: however many entries wait, none is lost and they come
// out in arrival order.
TEST_F(DataItemMailboxTest, QueuesKeepEveryEntryWhileNothingDrains) {
    constexpr std::size_t kBurst = 10000;
    for (std::size_t i = 0; i < kBurst; ++i) {
        mailbox.PushEvent(reinterpret_cast<void*>(i + 1), 170, 1);
    }
    auto status = Record(3);
    mailbox.StoreDataItem(165, status.data());
    EXPECT_EQ(mailbox.EventCount(), kBurst + 1);
    for (std::size_t i = 0; i < kBurst; ++i) {
        ASSERT_EQ(mailbox.PopEvent().data, reinterpret_cast<void*>(i + 1));
    }
    EXPECT_EQ(mailbox.PopEvent().itemId, 165);
}

TEST_F(DataItemMailboxTest, PmDataAndPrmItemsAreNeverDroppedWhileNothingDrains) {
    constexpr DWORD kBurst = 10000;
    for (DWORD i = 1; i <= kBurst; ++i) {
        auto record = PmRecord(0, i, 1.0);
        mailbox.StoreDataItem(179, record.data());
    }
    auto prm = Record(5);
    for (DWORD i = 0; i < kBurst; ++i) {
        mailbox.StoreDataItem(100, prm.data());
    }
    ASSERT_EQ(mailbox.TestEventCount(0), 2 * kBurst);
    for (DWORD i = 1; i <= kBurst; ++i) {
        PendingEvent entry = mailbox.PopTestEvent(0);
        ASSERT_EQ(entry.itemId, 179);
        DWORD counter = 0;
        std::memcpy(&counter, static_cast<BYTE*>(entry.data) + 49, 4);
        ASSERT_EQ(counter, i);
    }
    EXPECT_EQ(mailbox.PopTestEvent(0).itemId, 100);
}

TEST_F(DataItemMailboxTest, ConnectionStateIsTakenOnce) {
    int state = -1;
    EXPECT_FALSE(mailbox.TakeConnectionState(state));
    mailbox.StoreConnectionState(0x101);
    EXPECT_TRUE(mailbox.TakeConnectionState(state));
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(mailbox.TakeConnectionState(state));
    mailbox.MarkConnectionState();
    EXPECT_TRUE(mailbox.TakeConnectionState(state));
}

TEST_F(DataItemMailboxTest, WorkersStoreWhileTheGuiThreadDrains) {
    constexpr int kPerThread = 2000;
    std::vector<std::thread> workers;
    std::atomic<int> finished{0};
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([this, t, &finished] {
            auto record = Record(static_cast<BYTE>(t));
            for (int i = 0; i < kPerThread; ++i) {
                record[5] = static_cast<BYTE>(i);
                mailbox.StoreDataItem(static_cast<DWORD>(1 + t), record.data());
                mailbox.StoreSmartModeEvent(170, nullptr);
            }
            ++finished;
        });
    }
    // Drains until the workers are done and the queue is empty: every entry stored comes out.
    std::size_t popped = 0;
    while (finished.load() < 3 || mailbox.EventCount() != 0) {
        std::shared_ptr<const void> keep;
        for (int id = 1; id <= 3; ++id) {
            if (auto* record = static_cast<BYTE*>(mailbox.TakeSlot(id, keep))) {
                EXPECT_EQ(record[4], id - 1);
            }
        }
        popped += mailbox.PopEvent().valid;
    }
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(popped, std::size_t{3 * kPerThread});
    EXPECT_EQ(mailbox.EventCount(), 0u);
}

} // namespace data_item_mailbox_test
