// Subscriptions, period rounding, the polling pass and thread, and the PM request list.

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace uds_subscription_test {

using uds_test::Notifications;

// Rounding goes down to 500 times a power of two: 1999 gives 1000, and 63999 gives 32000 because
// the next step is 64000. Two inputs are special: 0 stays 0, and 1 to 499 ms, below the smallest
// step, are raised to 500.
TEST(UdsSubscriptionTest, PeriodsRoundDownToHalfSecondsTimesAPowerOfTwo) {
    const std::pair<DWORD, DWORD> cases[] = {
        {1, 500},       {999, 500},     {1000, 1000}, {1999, 1000}, {2000, 2000},
        {63999, 32000}, {64000, 64000}, {0, 0},       {500, 500},   {4000, 4000}};
    for (auto [period, rounded] : cases) {
        EXPECT_EQ(CUpdateDataStruct::RoundPeriod(period), rounded) << period;
    }
}

// The client ID identifies a subscription within a channel. Subscribing again with the same ID
// rewrites its entry, so the client count stays 1 while the period becomes 4000 and both flag
// counts return to 0.
TEST(UdsSubscriptionTest, AChannelTakesTenClientsAndASecondSubscriptionUpdates) {
    CUpdateDataStruct uds;
    uds.SetTargetPolled(1);
    Notifications page;
    const DWORD first = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(first, 1, &page, &Notifications::Callback, 1000, 1, 1, 0));
    // The two arguments after the period are the callback and polling flags; clearing them here
    // takes the client out of both counts without removing it.
    ASSERT_TRUE(uds.Subscribe(first, 1, &page, &Notifications::Callback, 4000, 0, 0, 1));
    EXPECT_EQ(uds.Channel(1).clientCount, 1);
    EXPECT_EQ(uds.Channel(1).period, 4000u);
    EXPECT_EQ(uds.Channel(1).pollingClients, 0);
    EXPECT_EQ(uds.Channel(1).callbackClients, 0);
    // Nine new IDs join the first client and fill the ten places. The channel's period drops from
    // the first client's 4000 to the newcomers' 2000.
    for (int i = 1; i < 10; ++i) {
        ASSERT_TRUE(
            uds.Subscribe(uds.GetClientID(), 1, &page, &Notifications::Callback, 2000, 1, 1, 0));
    }
    EXPECT_EQ(uds.Channel(1).clientCount, 10);
    EXPECT_EQ(uds.Channel(1).period, 2000u);
    // The eleventh client is turned away and the channel keeps its ten entries.
    EXPECT_FALSE(
        uds.Subscribe(uds.GetClientID(), 1, &page, &Notifications::Callback, 1000, 1, 1, 0));
    EXPECT_EQ(uds.Channel(1).clientCount, 10);
    // Client ID 0 and a null page are refused as arguments; the null page fails even for a client
    // that already holds a place.
    EXPECT_FALSE(uds.Subscribe(0, 1, &page, &Notifications::Callback, 1000, 1, 1, 0));
    EXPECT_FALSE(uds.Subscribe(first, 1, nullptr, &Notifications::Callback, 1000, 1, 1, 0));
}

// A channel not marked with SetTargetPolled is pushed by the target. Subscribe still succeeds
// there but drops the period and the polling flag, and later attempts to set either return false.
// The callback flag stays under the client's control.
TEST(UdsSubscriptionTest, PushedChannelsRefusePeriodAndPolling) {
    CUpdateDataStruct uds;
    Notifications page;
    const DWORD client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 2, &page, &Notifications::Callback, 1000, 1, 1, 0));
    EXPECT_EQ(uds.Channel(2).pollingClients, 0);
    EXPECT_EQ(uds.Channel(2).period, 0u);
    EXPECT_FALSE(uds.SetSubscriptionPeriod(client, 2, 2000));
    EXPECT_FALSE(uds.EnableSubscriptionPolling(client, 2, 1, &page));
    EXPECT_EQ(uds.Channel(2).period, 0u);
    EXPECT_EQ(uds.Channel(2).pollingClients, 0);
    EXPECT_TRUE(uds.EnableSubscriptionCallback(client, 2, 0, &page));
    EXPECT_EQ(uds.Channel(2).callbackClients, 0);
}

TEST(UdsSubscriptionTest, UnsubscribingFromEveryChannel) {
    CUpdateDataStruct uds;
    Notifications page;
    const DWORD client = uds.GetClientID();
    const DWORD other = uds.GetClientID();
    for (DWORD id : {1u, 25u, 202u}) {
        ASSERT_TRUE(uds.Subscribe(client, id, &page, &Notifications::Callback, 1000, 1, 0, 0));
    }
    ASSERT_TRUE(uds.Subscribe(other, 25, &page, &Notifications::Callback, 1000, 1, 0, 0));
    // Channel number 223 means every channel: one call removes this client from 1, 25 and 202, and
    // leaves the other client's entry on 25 in place.
    EXPECT_TRUE(uds.UnsubscribeClient(client, 223));
    for (DWORD id : {1u, 202u}) {
        EXPECT_EQ(uds.Channel(id).clientCount, 0) << id;
        EXPECT_EQ(uds.Channel(id).callbackClients, 0) << id;
    }
    EXPECT_EQ(uds.Channel(25).clientCount, 1);
    // The return value tells whether something was removed, so repeating the call gives false.
    EXPECT_FALSE(uds.UnsubscribeClient(client, 223));
    EXPECT_FALSE(uds.UnsubscribeClient(client, 224));
    // Unsubscribing by page differs from unsubscribing by client: the callback is switched off but
    // the client keeps its place, so clientCount stays 1.
    EXPECT_TRUE(uds.UnsubscribePage(other, 25, &page));
    EXPECT_EQ(uds.Channel(25).clientCount, 1);
    EXPECT_EQ(uds.Channel(25).callbackClients, 0);
}

// Polling tests run against a fake link and a request table that records each call, so passes can
// be checked without a target. The link and the table are declared before the data layer that
// points to them, and so outlive it.
class UdsPollingTest : public ::testing::Test {
protected:
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        // The refresh period of 1000 ms is what one polling pass counts for, so a channel period
        // of 4000 means one request in four passes.
        uds.AttachObjectManager(nullptr, 1000);
    }
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    Notifications page;
};

// The first pass after subscribing sends a request at once, and the period counts from there: 4000
// gives passes 1 and 5. A period of 0 means a request on each pass.
TEST_F(UdsPollingTest, AChannelIsRequestedOnceEveryPeriodOfPasses) {
    struct Case {
        DWORD period;
        std::vector<int> requestedOnPasses; // of passes 1 to 8
    };
    const Case cases[] = {
        {1000, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2000, {1, 3, 5, 7}},
        {2500, {1, 3, 5, 7}}, // rounded down to 2000
        {4000, {1, 5}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        // A new data layer for each case starts the pass count and the channel counters from zero;
        // the recorder is shared, so it is cleared instead.
        CUpdateDataStruct fresh;
        fresh.SetLink(&link);
        fresh.SetRequestTable(requests.Table());
        fresh.AttachObjectManager(nullptr, 1000);
        fresh.SetTargetPolled(1);
        requests.Clear();
        // Before any polling page the channel is not polled.
        fresh.PollPass();
        EXPECT_TRUE(requests.Calls().empty());
        ASSERT_TRUE(fresh.Subscribe(fresh.GetClientID(), 1, &page, &Notifications::Callback,
                                    c.period, 1, 1, 0));
        std::vector<int> requested;
        for (int pass = 1; pass <= 8; ++pass) {
            // Comparing the count on both sides of a pass ties a request to that pass.
            const std::size_t before = requests.Count(uds::Request::GetDS1GeneratorConfigAPI);
            fresh.PollPass();
            if (requests.Count(uds::Request::GetDS1GeneratorConfigAPI) > before) {
                requested.push_back(pass);
            }
        }
        EXPECT_EQ(requested, c.requestedOnPasses) << c.period;
        EXPECT_EQ(fresh.Channel(1).requestCounter, c.requestedOnPasses.size());
        ASSERT_FALSE(requests.Calls().empty());
        // The polling pass does not wait for the reply: its requests carry wait 0.
        EXPECT_EQ(requests.Calls().back().wait, 0);
    }
}

// Periods of two minutes and more: the polling thread runs on a clock the test steps a second at
// a time, and a channel is requested on the first pass and then once per rounded period.
TEST_F(UdsPollingTest, LongPeriodsAreReachedOnTheClock) {
    struct Case {
        DWORD period;
        int everyPasses; // the rounded period in passes of one second
    };
    // 127000 rounds down to 64000, which is 64 passes of a second; 600000 rounds down to 512000,
    // which is 512.
    const Case cases[] = {{127000, 64}, {128000, 128}, {600000, 512}};
    for (const Case& c : cases) {
        auto clock = std::make_shared<platform::ManualClock>();
        platform::ScopedClock scoped(clock);
        requests.Clear();
        // Written by the polling thread after each pass, read once it is joined.
        std::atomic<int> passes{0};
        // These two need no lock: the polling thread alone touches them until StopPolling has
        // joined it. They are declared before the data layer because its callback holds references
        // to them.
        std::vector<int> requested;
        std::size_t seen = 0;
        CUpdateDataStruct fresh;
        fresh.SetLink(&link);
        fresh.SetRequestTable(requests.Table());
        fresh.AttachObjectManager(
            [&] {
                const int pass = passes.load() + 1;
                const std::size_t now = requests.Count(uds::Request::GetDS1GeneratorConfigAPI);
                if (now > seen) {
                    requested.push_back(pass);
                    seen = now;
                }
                // Stored last, so that when the test thread sees this pass counted, its request is
                // already in the list.
                passes.store(pass);
            },
            1000);
        fresh.SetTargetPolled(1);
        const DWORD client = fresh.GetClientID();
        ASSERT_TRUE(fresh.Subscribe(client, 1, &page, &Notifications::Callback, c.period, 1, 1, 0));
        ASSERT_TRUE(fresh.StartPolling());
        // The third request falls on this pass: with 64 passes to a period, requests come on 1, 65
        // and 129.
        const int last = 2 * c.everyPasses + 1;
        // Each look at the condition moves the clock on by a second until enough passes are done.
        // Passes are counted rather than clock time, so a polling thread that lags behind the
        // clock does not upset the result.
        ASSERT_TRUE(sui::test::Eventually([&] {
            if (passes.load() < last) {
                clock->Advance(1000);
            }
            return passes.load() >= last;
        })) << c.period;
        // The client must leave first, since StopPolling refuses while a page still polls.
        ASSERT_TRUE(fresh.UnsubscribeClient(client, 1));
        ASSERT_TRUE(fresh.StopPolling());
        // The thread may run further passes before it stops, so more than three requests are
        // allowed and the first three are compared.
        ASSERT_GE(requested.size(), 3u) << c.period;
        const std::vector<int> firstThree(requested.begin(), requested.begin() + 3);
        const std::vector<int> expected = {1, 1 + c.everyPasses, 1 + 2 * c.everyPasses};
        EXPECT_EQ(firstThree, expected) << c.period;
    }
}

TEST_F(UdsPollingTest, PollsWithoutARequestTraceAndOfflineNothingIsSent) {
    uds.SetTargetPolled(54);
    ASSERT_TRUE(
        uds.Subscribe(uds.GetClientID(), 54, &page, &Notifications::Callback, 1000, 1, 1, 0));
    uds.PollPass();
    EXPECT_TRUE(requests.Calls().empty());
    // Channel 54 has no request to send, yet its turn is still counted.
    EXPECT_EQ(uds.Channel(54).requestCounter, 1u);
    uds.SetTargetPolled(56);
    ASSERT_TRUE(
        uds.Subscribe(uds.GetClientID(), 56, &page, &Notifications::Callback, 1000, 1, 1, 0));
    uds.PollPass();
    ASSERT_EQ(requests.Count(uds::Request::GetFromTargetLoggerConfigAPI), 1u);
    EXPECT_EQ(requests.Calls().back().index, 1u);
    link.online = false;
    uds.PollPass();
    // The one call is the earlier request for channel 56; the offline pass added none.
    EXPECT_EQ(requests.Calls().size(), 1u);
}

TEST_F(UdsPollingTest, StoppingIsRefusedWhilePagesPollAndThenPrompt) {
    EXPECT_FALSE(uds.StartPolling()); // every record pushed: nothing to poll
    uds.SetTargetPolled(1);
    const DWORD client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 1, &page, &Notifications::Callback, 1000, 1, 1, 0));
    ASSERT_TRUE(uds.StartPolling());
    EXPECT_TRUE(uds.PollingRunning());
    EXPECT_TRUE(sui::test::Eventually(
        [&] { return requests.Count(uds::Request::GetDS1GeneratorConfigAPI) >= 1; }));
    // A refused stop leaves the thread running; once the last polling client has gone the stop
    // succeeds, and stopping again is still true.
    EXPECT_FALSE(uds.StopPolling());
    EXPECT_TRUE(uds.PollingRunning());
    ASSERT_TRUE(uds.UnsubscribeClient(client, 1));
    EXPECT_TRUE(uds.StopPolling());
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_TRUE(uds.StopPolling());
}

// Three threads use channel 1 at once: one delivers records, one runs passes, and this one
// subscribes, reads and unsubscribes. The test looks for progress, not for particular values.
TEST_F(UdsPollingTest, ReceivePollAndSubscribeRunTogether) {
    uds.SetTargetPolled(1);
    std::atomic<bool> stop{false};
    std::atomic<int> received{0};
    std::atomic<int> passes{0};
    std::thread receiver([&] {
        DS1_GENERATOR_CONFIG record{};
        record.size = sizeof record;
        while (!stop.load()) {
            record.framing = static_cast<BYTE>(record.framing + 1);
            CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
            ++received;
        }
    });
    std::thread poller([&] {
        while (!stop.load()) {
            uds.PollPass();
            ++passes;
        }
    });
    for (int i = 0; i < 300; ++i) {
        const DWORD client = uds.GetClientID();
        uds.Subscribe(client, 1, &page, &Notifications::Callback, 1000, 1, 1, 0);
        DS1_GENERATOR_CONFIG out{};
        uds.GetDS1GeneratorConfig(out);
        uds.UnsubscribeClient(client, 1);
    }
    // The 300 rounds may end before either thread has run, hence the wait. It is an EXPECT because
    // returning here with unjoined threads would terminate the program.
    EXPECT_TRUE(sui::test::Eventually([&] { return received > 0 && passes > 0; }));
    stop.store(true);
    receiver.join();
    poller.join();
    EXPECT_GT(uds.Channel(1).updateCounter, 0u);
}

TEST(UdsPmRequestTest, SelectionsShareEntriesAndOfflineAnswerWithTheirMask) {
    CUpdateDataStruct uds;
    // Equal selections share one entry with a reference count. Each GetPMData gives back one
    // reference: the count goes 2, 1, and then the entry is removed, so a third call finds nothing
    // and returns false.
    EXPECT_TRUE(uds.SelectPMData(0, 0x10, 0, 8));
    EXPECT_TRUE(uds.SelectPMData(0, 0x10, 0, 8));
    EXPECT_EQ(uds.PMRequestCount(), 1u);
    // The probe is a raw record holding the fields that identify an entry: the selection at byte
    // 10 and the interval at byte 37. The test number at byte 6 stays 0, matching the selections
    // above. The fields are copied with memcpy because they are not aligned.
    BYTE probe[169] = {};
    const DWORD selection = 0x10;
    const DWORD interval = 8;
    std::memcpy(probe + 10, &selection, 4);
    std::memcpy(probe + 37, &interval, 4);
    EXPECT_EQ(uds.PMReferenceCount(probe), 2);
    EXPECT_TRUE(uds.GetPMData(0, 0x10, 0, 8));
    EXPECT_EQ(uds.PMReferenceCount(probe), 1);
    EXPECT_TRUE(uds.GetPMData(0, 0x10, 0, 8));
    EXPECT_EQ(uds.PMRequestCount(), 0u);
    EXPECT_FALSE(uds.GetPMData(0, 0x10, 0, 8));

    // Refused: test 2, an empty selection, an interval without its low bits.
    EXPECT_FALSE(uds.SelectPMData(2, 0x10, 0, 8));
    // Both words are non-zero, but none of these bits counts as a selection in its word.
    EXPECT_FALSE(uds.SelectPMData(0, 0xC00000E0, 0xF0000000, 8));
    EXPECT_FALSE(uds.SelectPMData(0, 0x10, 0, 0x800));

    // Pairs of interval and the mask expected for it. Interval 2 has mask 0, and its request still
    // succeeds.
    const std::pair<DWORD, DWORD> masks[] = {{1, 0x3FFF},  {8, 0xFDFFF},   {32, 0x3DFFF},
                                             {64, 0xC63F}, {512, 0x3DE66}, {2, 0}};
    for (auto [interval, mask] : masks) {
        CUpdateDataStruct fresh;
        Notifications global;
        fresh.SetUpdateCallback(&Notifications::Callback, &global);
        // The pages' form: the selection words come from the page's signal record.
        BYTE signal[41] = {};
        const DWORD selection = 0x20;
        std::memcpy(signal + 14, &selection, 4);
        ASSERT_TRUE(fresh.SelectPMData(1, signal, interval));
        BYTE record[169] = {};
        const DWORD test = 1;
        std::memcpy(record + 6, &test, 4);
        std::memcpy(record + 14, &selection, 4);
        std::memcpy(record + 37, &interval, 4);
        // No link is set, so the answer is built locally: the call fills in the version and writes
        // the interval's mask to both words at the record's end.
        ASSERT_EQ(fresh.RequestPMData(*reinterpret_cast<PM_DATA*>(record), 0), 1);
        EXPECT_EQ(record[4], 1) << "version";
        DWORD first = 0;
        DWORD second = 0;
        DWORD counter = 1;
        std::memcpy(&first, record + 161, 4);
        std::memcpy(&second, record + 165, 4);
        std::memcpy(&counter, record + 41, 4);
        EXPECT_EQ(first, mask) << interval;
        EXPECT_EQ(second, mask) << interval;
        EXPECT_EQ(counter, 0u) << "the counters start at zero";
        EXPECT_TRUE(fresh.GetPMData(1, signal, interval));
        EXPECT_EQ(fresh.PMRequestCount(), 0u);
        // The callback set for the whole data layer is told once, under struct ID 179, without a
        // subscription.
        ASSERT_EQ(global.Count(), 1u);
        EXPECT_EQ(global.Seen()[0].structId, 179u);
    }
}

} // namespace uds_subscription_test
