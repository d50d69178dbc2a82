// The update callback: storage rules, the special records, malformed records and the
// notification of subscribed pages.

#include "src/core/Trace.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace uds_update_callback_test {

DS1_GENERATOR_CONFIG Generator(BYTE framing) {
    DS1_GENERATOR_CONFIG record{};
    record.size = sizeof record;
    record.framing = framing;
    return record;
}

class UdsUpdateCallbackTest : public ::testing::Test {
protected:
    void Deliver(DWORD id, void* record, DWORD length) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, id, record, length);
    }
    CUpdateDataStruct uds;
    uds_test::Notifications pageA;
    uds_test::Notifications pageB;
};

TEST_F(UdsUpdateCallbackTest, AnEqualRecordStillCountsAndNotifiesEveryUpdateClients) {
    const DWORD everyUpdate = uds.GetClientID();
    const DWORD onChange = uds.GetClientID();
    ASSERT_TRUE(
        uds.Subscribe(everyUpdate, 1, &pageA, &uds_test::Notifications::Callback, 1000, 1, 0, 0));
    ASSERT_TRUE(
        uds.Subscribe(onChange, 1, &pageB, &uds_test::Notifications::Callback, 1000, 1, 0, 1));
    DS1_GENERATOR_CONFIG record = Generator(2);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    EXPECT_EQ(uds.Channel(1).updateCounter, 2u);
    EXPECT_EQ(uds.Channel(1).valid, 1);
    EXPECT_EQ(pageA.Count(), 2u);
    EXPECT_EQ(pageB.Count(), 1u);
    EXPECT_EQ(pageA.Seen()[0].record, &record);
}

TEST_F(UdsUpdateCallbackTest, AShortRecordReplacesOnlyItsLength) {
    DS1_GENERATOR_CONFIG full = Generator(2);
    full.errorRates[3] = 0x11223344;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &full);
    DS1_GENERATOR_CONFIG shorter = Generator(1);
    shorter.size = 10;
    shorter.errorRates[3] = 0;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &shorter);
    DS1_GENERATOR_CONFIG cached{};
    uds.ReadCache(1, 0, &cached, sizeof cached);
    EXPECT_EQ(cached.size, 10u);
    EXPECT_EQ(cached.framing, 1);
    EXPECT_EQ(cached.errorRates[3], 0x11223344u);
}

TEST_F(UdsUpdateCallbackTest, OnlyTheFirstQualifyingPageOfAClientIsCalled) {
    const DWORD client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 1, &pageA, &uds_test::Notifications::Callback, 0, 1, 0, 0));
    ASSERT_TRUE(uds.Subscribe(client, 1, &pageB, &uds_test::Notifications::Callback, 0, 1, 0, 0));
    DS1_GENERATOR_CONFIG record = Generator(2);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    // Pages are kept newest first.
    EXPECT_EQ(pageB.Count(), 1u);
    EXPECT_EQ(pageA.Count(), 0u);
}

TEST_F(UdsUpdateCallbackTest, APolledChannelBelowItsPeriodSkipsPollingPagesOnly) {
    uds.AttachObjectManager(nullptr, 1000);
    uds.SetTargetPolled(1);
    const DWORD polling = uds.GetClientID();
    const DWORD plain = uds.GetClientID();
    // 4000 ms period, 1000 ms refresh: the client starts 3000 ms short of its period.
    ASSERT_TRUE(
        uds.Subscribe(polling, 1, &pageA, &uds_test::Notifications::Callback, 4000, 1, 1, 0));
    ASSERT_TRUE(uds.Subscribe(plain, 1, &pageB, &uds_test::Notifications::Callback, 4000, 1, 0, 0));
    DS1_GENERATOR_CONFIG record = Generator(2);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    EXPECT_EQ(pageA.Count(), 0u);
    EXPECT_EQ(pageB.Count(), 1u);
}

TEST_F(UdsUpdateCallbackTest, WithoutSubscribersOnlyAPushedChannelReachesTheGlobalCallback) {
    uds_test::Notifications global;
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &global);
    DS1_GENERATOR_CONFIG record = Generator(2);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    EXPECT_EQ(global.Count(), 1u);
    uds.SetTargetPolled(1);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    EXPECT_EQ(global.Count(), 1u);
    // An invalid data layer swallows every record.
    uds.SetValid(0);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 25, &record);
    EXPECT_EQ(uds.Channel(25).updateCounter, 0u);
}

class UdsNetworkLogTest : public sui::test::TempHomeTest {};

std::string NetworkRecord(BYTE* record, DWORD ip, DWORD mask, DWORD gateway) {
    const DWORD size = 31;
    std::memset(record, 0, 31);
    std::memcpy(record, &size, 4);
    std::memcpy(record + 8, &ip, 4);
    std::memcpy(record + 12, &mask, 4);
    std::memcpy(record + 16, &gateway, 4);
    return {};
}

TEST_F(UdsNetworkLogTest, EveryNetworkInfoAppendsOneBlock) {
    setenv("TZ", "UTC", 1);
    tzset();
    CUpdateDataStruct uds;
    // By default the log goes to the data folder.
    const std::string path = m_home.Path() + "/data/Network.set";
    uds.SetWallClock([] { return std::time_t{1700000000}; }); // 2023-11-14 22:13:20 UTC
    BYTE record[31];
    NetworkRecord(record, 0xC0A80102, 0xFFFFFF00, 0xC0A80101);
    for (int i = 0; i < 3; ++i) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 139, record, sizeof record);
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string first =
        "                          Network Settings Modification                         \n"
        "Date and time of last modification is: 11/14/2023  22:13:20\n"
        "\n"
        "   Old Network settings of Management Port\n"
        "   ---------------------------------------\n"
        "        IP Address: 000 . 000 . 000 . 000\n"
        "       Subnet Mask: 000 . 000 . 000 . 000\n"
        "           Gateway: 000 . 000 . 000 . 000\n"
        "\n"
        "   New Network settings of Management Port\n"
        "   ---------------------------------------\n"
        "        IP Address: 192 . 168 . 001 . 002\n"
        "       Subnet Mask: 255 . 255 . 255 . 000\n"
        "           Gateway: 192 . 168 . 001 . 001\n"
        "\n"
        "================================================================================\n";
    const std::string same =
        "                          Network Settings Modification                         \n"
        "Date and time of last modification is: 11/14/2023  22:13:20\n"
        "\n"
        "   Old Network settings of Management Port\n"
        "   ---------------------------------------\n"
        "        IP Address: 192 . 168 . 001 . 002\n"
        "       Subnet Mask: 255 . 255 . 255 . 000\n"
        "           Gateway: 192 . 168 . 001 . 001\n"
        "\n"
        "   New Network settings of Management Port\n"
        "   ---------------------------------------\n"
        "        IP Address: 192 . 168 . 001 . 002\n"
        "       Subnet Mask: 255 . 255 . 255 . 000\n"
        "           Gateway: 192 . 168 . 001 . 001\n"
        "\n"
        "================================================================================\n";
    EXPECT_EQ(text.str(), first + same + same);
}

TEST_F(UdsNetworkLogTest, ALongLogKeepsItsContentAndTakesTheNewBlockAtItsEnd) {
    CUpdateDataStruct uds;
    const std::string path = m_home.Path() + "/Network.set";
    const std::string old(1024 * 1024 + 1, 'x');
    {
        std::ofstream big(path);
        big << old;
    }
    uds.SetNetworkLogPath(path.c_str());
    BYTE record[31];
    NetworkRecord(record, 1, 2, 3);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 139, record, sizeof record);
    EXPECT_FALSE(std::filesystem::exists(path + ".old"));
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(text.size(), old.size());
    EXPECT_EQ(text.compare(0, old.size(), old), 0) << "the earlier blocks stay";
    EXPECT_NE(text.find("Network Settings Modification", old.size()), std::string::npos);
}

TEST_F(UdsUpdateCallbackTest, ADryContactNumberedOutsideOneToFourChangesNothing) {
    for (BYTE number : {BYTE{0}, BYTE{5}}) {
        BYTE record[33] = {};
        const DWORD size = 33;
        std::memcpy(record, &size, 4);
        record[6] = number;
        record[10] = 0x77;
        Deliver(141, record, sizeof record);
        BYTE slots[4 * 33] = {};
        for (BYTE slot = 0; slot < 4; ++slot) {
            uds.ReadCache(141, slot, slots + slot * 33, 33);
        }
        EXPECT_EQ(std::count(std::begin(slots), std::end(slots), 0), 4 * 33) << int(number);
    }
    EXPECT_EQ(uds.MalformedCount(), 2u);
    BYTE record[33] = {};
    record[6] = 3;
    record[10] = 0x77;
    const DWORD size = 33;
    std::memcpy(record, &size, 4);
    Deliver(141, record, sizeof record);
    BYTE slot[33] = {};
    uds.ReadCache(141, 2, slot, 33);
    EXPECT_EQ(slot[10], 0x77);
}

TEST_F(UdsUpdateCallbackTest, RealTimeTakesOnlyTheFlaggedParts) {
    auto clock = [](DWORD seconds, WORD zone, BYTE dst, WORD flags) {
        std::vector<BYTE> record(15, 0);
        const DWORD size = 15;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 6, &seconds, 4);
        std::memcpy(record.data() + 10, &zone, 2);
        record[12] = dst;
        std::memcpy(record.data() + 13, &flags, 2);
        return record;
    };
    auto first = clock(1000, 60, 1, 7);
    Deliver(176, first.data(), 15);
    auto secondsOnly = clock(2000, 120, 0, 1);
    Deliver(176, secondsOnly.data(), 15);
    BYTE cached[15] = {};
    uds.ReadCache(176, 0, cached, 15);
    DWORD seconds = 0;
    WORD zone = 0;
    WORD flags = 0;
    std::memcpy(&seconds, cached + 6, 4);
    std::memcpy(&zone, cached + 10, 2);
    std::memcpy(&flags, cached + 13, 2);
    EXPECT_EQ(seconds, 2000u);
    EXPECT_EQ(zone, 60);
    EXPECT_EQ(cached[12], 1);
    EXPECT_EQ(flags, 7);
    // A short clock record is copied as it is and leaves the flag word 1.
    auto shortClock = clock(3000, 0, 0, 0);
    const DWORD size = 12;
    std::memcpy(shortClock.data(), &size, 4);
    Deliver(176, shortClock.data(), 12);
    uds.ReadCache(176, 0, cached, 15);
    std::memcpy(&flags, cached + 13, 2);
    std::memcpy(&seconds, cached + 6, 4);
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(seconds, 3000u);
}

TEST_F(UdsUpdateCallbackTest, LinkStepsAndCountersAreKeptUnderTheirKeys) {
    // Every kind and frame size, the BERT rows included, is read back under the key it came with.
    for (BYTE key : {BYTE{0x10}, BYTE{0x23}, BYTE{0x36}, BYTE{0x40}, BYTE{0x66}}) {
        LINK_MSG message{};
        message.size = 27;
        message.ResultKey = key;
        message.LinkMsgCode = 100u + key;
        Deliver(50, &message, sizeof message);
        LINK_RESULT_ENTRY counters{};
        counters.size = 38;
        counters.ResultKey = key;
        counters.PacketsTx1 = 200u + key;
        Deliver(53, &counters, sizeof counters);
    }
    for (BYTE key : {BYTE{0x10}, BYTE{0x23}, BYTE{0x36}, BYTE{0x40}, BYTE{0x66}}) {
        LINK_MSG message{};
        uds.GetLinkMsg(message, key);
        EXPECT_EQ(message.LinkMsgCode, 100u + key) << int(key);
        const BYTE* entry = uds.GetLinkResultEntry(key);
        ASSERT_NE(entry, nullptr) << int(key);
        LINK_RESULT_ENTRY counters{};
        std::memcpy(&counters, entry, sizeof counters);
        EXPECT_EQ(counters.PacketsTx1, 200u + key) << int(key);
    }
}

TEST_F(UdsUpdateCallbackTest, MalformedRecordsChangeNothing) {
    struct Case {
        const char* name;
        DWORD id;
        std::vector<BYTE> record;
        std::size_t slotToCheck; // a slot that must stay zero
    };
    auto withSize = [](DWORD length, DWORD sizeWord) {
        std::vector<BYTE> record(length, 0x42);
        std::memcpy(record.data(), &sizeWord, 4);
        return record;
    };
    std::vector<Case> cases;
    {
        auto r = withSize(40, 40);
        r[6] = 10; // ping slot 10 of ten
        cases.push_back({"ping slot byte", 125, r, 0});
    }
    {
        auto r = withSize(19, 19);
        r[7] = 2; // traffic generator slot 2 of two
        cases.push_back({"traffic slot byte", 128, r, 0});
    }
    {
        auto r = withSize(27, 27);
        r[4] = 0x17; // a link message key of frame size 7: no row holds it
        cases.push_back({"link message port", 50, r, 0});
    }
    {
        auto r = withSize(30, 30);
        const DWORD analyzer = 2;
        std::memcpy(r.data() + 18, &analyzer, 4);
        cases.push_back({"analyzer index", 202, r, 0});
    }
    {
        // Entries said to start beyond what arrived.
        auto r = withSize(12, 400);
        const WORD one = 1;
        std::memcpy(r.data() + 4, &one, 2);
        cases.push_back({"alarm entries beyond the bytes", 145, r, 0});
    }
    {
        auto r = withSize(28, 28);
        r[6] = 2; // a third port
        r[7] = 0;
        cases.push_back({"traffic protocol port", 136, r, 0});
    }
    for (Case& c : cases) {
        CUpdateDataStruct fresh;
        CUpdateDataStruct::UpdateCallback(nullptr, &fresh, c.id, c.record.data(),
                                          static_cast<DWORD>(c.record.size()));
        EXPECT_EQ(fresh.MalformedCount(), 1u) << c.name;
        const DWORD size = uds_test::SlotSize(static_cast<WORD>(c.id));
        if (size != 0) {
            std::vector<BYTE> slot(size, 0xFF);
            fresh.ReadCache(static_cast<WORD>(c.id), static_cast<BYTE>(c.slotToCheck), slot.data(),
                            size);
            EXPECT_EQ(slot, std::vector<BYTE>(size, 0)) << c.name;
        }
    }
    // A short lock-source record is taken as far as it arrived, never beyond.
    std::vector<BYTE> lock = withSize(20, 427);
    Deliver(157, lock.data(), 20);
    std::vector<BYTE> cached(427, 0xFF);
    uds.ReadCache(157, 0, cached.data(), 427);
    EXPECT_EQ(cached[19], 0x42);
    EXPECT_EQ(cached[20], 0);
}

TEST_F(UdsUpdateCallbackTest, TrafficProtocolRecordsLandWhereTheAccessorReadsThem) {
    std::vector<BYTE> record(28, 0x66);
    const DWORD size = 28;
    std::memcpy(record.data() + 2, &size, 4); // the Ethernet size word follows two bytes
    record[6] = 1;
    record[7] = 2;
    Deliver(137, record.data(), 28);
    std::vector<BYTE> out(28, 0);
    out[6] = 1;
    out[7] = 2;
    uds::Args args;
    args.record = out.data();
    EXPECT_EQ(uds.RunAccessor(uds::Accessor::GetTrafficProtocolIpConfig, args), 1);
    EXPECT_EQ(out, record);
}

TEST_F(UdsUpdateCallbackTest, PerSlotRecordsNotifyTheirSlot) {
    uds_test::Notifications global;
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &global);
    std::vector<BYTE> result(48, 0x10);
    const DWORD size = 48;
    std::memcpy(result.data(), &size, 4);
    result[17] = 0x23; // kind 2, slot 3
    Deliver(106, result.data(), 48);
    ASSERT_EQ(global.Count(), 1u);
    BYTE slot[48] = {};
    uds.ReadCache(106, 3, slot, 48);
    EXPECT_EQ(slot[17], 0x23);
    EXPECT_NE(global.Seen()[0].record, result.data());
    EXPECT_EQ(static_cast<BYTE*>(global.Seen()[0].record)[17], 0x23);
}

class TraceLines : public TraceSink {
public:
    void Write(const char* line) override {
        std::lock_guard<std::mutex> guard(lock);
        lines.emplace_back(line);
    }
    bool Saw(const std::string& text) {
        std::lock_guard<std::mutex> guard(lock);
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::mutex lock;
    std::vector<std::string> lines;
};

TEST(UdsDispatcherTest, BindUnbindAndDestroyFollowTheirBindings) {
    auto traces = std::make_shared<TraceLines>();
    auto previous = SetTraceSink(traces);
    CUDSDispatcher* dispatcher = CUDSDispatcher::GetInstance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(CUDSDispatcher::RegistrationOrder().size(), 40u);
    EXPECT_STREQ(CUDSDispatcher::RegistrationOrder().front(), "EPMS");
    EXPECT_STREQ(CUDSDispatcher::RegistrationOrder().back(), "TargetInfo");
    CUpdateDataStruct uds;
    auto* session = reinterpret_cast<SessionHandle*>(0x2000);
    EXPECT_TRUE(dispatcher->BindCallback(&uds, session));
    EXPECT_FALSE(dispatcher->BindCallback(&uds, session));
    EXPECT_TRUE(traces->Saw("CUDSDispatcher::BindCallback() => UDS Object already exists"));
    EXPECT_EQ(dispatcher->CountBindings(), 1u);
    EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 0);
    EXPECT_TRUE(traces->Saw("CUDSDispatcher::DestroyInstance() => unable to destroy instance"));

    DS1_GENERATOR_CONFIG record = Generator(2);
    CUDSDispatcher::DispatchUpdate(session, dispatcher, 1, &record);
    EXPECT_EQ(uds.Channel(1).updateCounter, 1u);
    CUDSDispatcher::DispatchUpdate(reinterpret_cast<SessionHandle*>(0x3000), dispatcher, 1,
                                   &record);
    EXPECT_EQ(uds.Channel(1).updateCounter, 1u);

    EXPECT_TRUE(dispatcher->UnbindCallback(&uds));
    EXPECT_FALSE(dispatcher->UnbindCallback(&uds));
    EXPECT_TRUE(traces->Saw("CUDSDispatcher::UnbindCallback() => UDS Object does not exist"));
    EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    SetTraceSink(previous);
}

} // namespace uds_update_callback_test

namespace uds_update_callback_test {

class RecordingServices : public uds::Services {
public:
    void TestTypeChanged(int test) override { changedTests.push_back(test); }
    bool LoggerStatus(DWORD logger, DWORD status) override {
        statuses.emplace_back(logger, status);
        return logger == 1;
    }
    void RestartDiscovery() override { ++restarts; }
    std::vector<int> changedTests;
    std::vector<std::pair<DWORD, DWORD>> statuses;
    int restarts = 0;
};

TEST_F(UdsUpdateCallbackTest, SpecialRecordsReachTheServices) {
    RecordingServices services;
    uds.SetServices(&services);
    // A new type for Test 2 only.
    BYTE testCase[98] = {};
    const DWORD size = 98;
    const DWORD type = 35;
    std::memcpy(testCase, &size, 4);
    std::memcpy(testCase + 21, &type, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, testCase);
    EXPECT_EQ(services.changedTests, std::vector<int>{1});

    // Logger status: Test 2's new type made the data layer's own logger 1, which takes it;
    // logger 0 is the services' (it exists there); logger 2 exists nowhere and the record is
    // counted as dropped.
    BYTE status[24] = {};
    const DWORD statusSize = 24;
    std::memcpy(status, &statusSize, 4);
    const DWORD logger = 1;
    const DWORD total = 77;
    std::memcpy(status + 4, &logger, 4);
    std::memcpy(status + 16, &total, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 217, status);
    EXPECT_EQ(uds.GetLoggerState(1), 77);
    EXPECT_TRUE(services.statuses.empty());
    const DWORD first = 0;
    std::memcpy(status + 4, &first, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 217, status);
    EXPECT_EQ(services.statuses.size(), 1u);
    EXPECT_EQ(uds.MalformedCount(), 1u) << "the services know no logger 0";
    const DWORD absent = 2;
    std::memcpy(status + 4, &absent, 4);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 217, status);
    EXPECT_EQ(services.statuses.size(), 1u);
    EXPECT_EQ(uds.MalformedCount(), 2u);

    // A scan status asking for a restart.
    BYTE scan[16] = {};
    const DWORD scanSize = 16;
    std::memcpy(scan, &scanSize, 4);
    scan[10] = 1;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 165, scan);
    EXPECT_EQ(services.restarts, 1);
}

TEST_F(UdsUpdateCallbackTest, AProfileAskingForItInvalidatesEveryRecord) {
    DS1_GENERATOR_CONFIG record = Generator(2);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    ASSERT_EQ(uds.Channel(1).valid, 1);
    BYTE profile[32] = {};
    const DWORD size = 32;
    std::memcpy(profile, &size, 4);
    profile[6] = 0x08;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 177, profile);
    EXPECT_EQ(uds.Channel(1).valid, 0);
    EXPECT_EQ(uds.Channel(177).valid, 1); // its own tail runs after the invalidation
}

TEST_F(UdsUpdateCallbackTest, SlotZeroOfEveryIdSharingAPlaceIsItsOwnPushedRecord) {
    // Each pair keeps one record type in one place, the second id in a later slot.
    for (auto [first, second] : {std::pair<WORD, WORD>{5, 6}, {14, 15}, {29, 30}, {55, 56}}) {
        const DWORD size = uds_test::SlotSize(first);
        ASSERT_GT(size, 4u) << first;
        std::vector<BYTE> one(size, 0x11);
        std::vector<BYTE> two(size, 0x22);
        std::memcpy(one.data(), &size, 4);
        std::memcpy(two.data(), &size, 4);
        Deliver(first, one.data(), size);
        Deliver(second, two.data(), size);
        std::vector<BYTE> seen(size);
        ASSERT_EQ(uds.ReadCache(first, 0, seen.data(), size), size) << first;
        EXPECT_EQ(seen, one) << first;
        ASSERT_EQ(uds.ReadCache(second, 0, seen.data(), size), size) << second;
        EXPECT_EQ(seen, two) << second;
        // Past the place's last slot there is nothing to read.
        EXPECT_EQ(uds.ReadCache(second, 200, seen.data(), size), 0u) << second;
    }
    // The getter of the received overhead reads the very record ReadCache answers.
    const DWORD size = uds_test::SlotSize(6);
    std::vector<BYTE> got(size);
    uds.GetSonetRxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(*got.data()));
    std::vector<BYTE> cached(size);
    uds.ReadCache(6, 0, cached.data(), size);
    EXPECT_EQ(got, cached);
    EXPECT_EQ(got[8], 0x22);
}

} // namespace uds_update_callback_test
