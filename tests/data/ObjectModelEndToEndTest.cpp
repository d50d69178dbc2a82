// The object model over the real connection: UDP on loopback to the target simulator, which
// answers the object-model protocol from objects it keeps. Clock time moves only when a test says
// so: an answer that comes is never timed out, and a lost one ends by the clock.

#include "platform/base/Clock.h"
#include "sim/ObjectTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkObjectFactoryH.h"
#include "src/core/objmodel/RkObjectH.h"
#include "src/data/UdsObjectConnection.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"
#include "tests/core/objmodel/ReportCapture.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/ManualTime.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace object_model_end_to_end_test {

using sui::test::Eventually;

// A port's configuration: two instances, a rate the target limits, a mode, a read-only serial.
class PortConfig : public RkObjectH {
public:
    static constexpr WORD kObjectId = 7;
    enum : WORD { kRate = 1, kMode = 2, kSerial = 3 };

    PortConfig() {
        M_un32Rate.SetDefault(100);
        M_un8Mode.SetDefault(1);
        RegisterMember(&M_un32Rate, kRate, "M_un32Rate", true);
        RegisterMember(&M_un8Mode, kMode, "M_un8Mode", true);
        RegisterMember(&M_un16Serial, kSerial, "M_un16Serial", true);
        SetDimensions({2});
        ApplyDefaults();
    }
    void Start() override {}
    void ToText(std::string, std::string&) override {}
    void OnEvent(BYTE eventType) override {
        std::lock_guard guard(m_eventLock);
        m_events.push_back(eventType);
    }
    void OnOperation(BYTE) override {}
    std::vector<BYTE> Events() {
        std::lock_guard guard(m_eventLock);
        return m_events;
    }

    RkData<unsigned> M_un32Rate;
    RkData<BYTE> M_un8Mode;
    RkData<WORD> M_un16Serial;

private:
    std::mutex m_eventLock;
    std::vector<BYTE> m_events;
};

// A port's counters, polled.
class PortStatistic : public RkObjectH {
public:
    static constexpr WORD kObjectId = 9;
    enum : WORD { kFrames = 1, kErrors = 2 };

    PortStatistic() {
        RegisterMember(&M_un32Frames, kFrames, "M_un32Frames", true);
        RegisterMember(&M_un32Errors, kErrors, "M_un32Errors", true);
        SetPolledMembers({kFrames, kErrors}, 1);
        SetDimensions({2});
        ApplyDefaults();
    }
    void Start() override {}
    void ToText(std::string, std::string&) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}

    RkData<unsigned> M_un32Frames;
    RkData<unsigned> M_un32Errors;
};

std::unique_ptr<RkObjectH> CreatePortConfig() {
    return std::make_unique<PortConfig>();
}
std::unique_ptr<RkObjectH> CreatePortStatistic() {
    return std::make_unique<PortStatistic>();
}

sim::SimMember Member(BYTE id, BYTE width, BYTE access, std::uint64_t value) {
    sim::SimMember member;
    member.id = id;
    member.width = width;
    member.access = access;
    member.parts[0] = value;
    return member;
}

class ObjectModelEndToEndTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        RkObjectFactoryH::RegisterClass(PortConfig::kObjectId, &CreatePortConfig);
        RkObjectFactoryH::RegisterClass(PortStatistic::kObjectId, &CreatePortStatistic);
        for (WORD instance = 0; instance < 2; ++instance) {
            sim::SimMember rate = Member(PortConfig::kRate, 4, 2, 1000 + instance);
            rate.minimum = 10;
            rate.maximum = 5000;
            target.AddObject({PortConfig::kObjectId,
                              instance,
                              {rate, Member(PortConfig::kMode, 1, 2, 2),
                               Member(PortConfig::kSerial, 2, 1, 0x4D00 + instance)}});
        }
        for (WORD instance = 0; instance < 2; ++instance) {
            sim::SimMember frames = Member(PortStatistic::kFrames, 4, 1, 0);
            frames.counter = true;
            target.AddObject({PortStatistic::kObjectId,
                              instance,
                              {frames, Member(PortStatistic::kErrors, 4, 1, 3)}});
        }
        // A class the host does not have, on the last of three pages.
        target.AddListedPair(40, 0);
        target.SetPageSize(2);

        ASSERT_EQ(simulator.Start(0), 0);
        // a unit behind a shell: the power step first
        connection = sui::test::LoopbackConnection(simulator.Port(), true);
        objectConnection = std::make_unique<UdsObjectConnection>(*connection);
        m_free = MessageBufferPool::Global().FreeCount(0);
    }

    void TearDown() override {
        manager.reset();
        objectConnection.reset();
        connection.reset();
        RkObjectFactoryH::UnregisterClass(PortConfig::kObjectId);
        RkObjectFactoryH::UnregisterClass(PortStatistic::kObjectId);
    }

    void Open() {
        ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
        BYTE grant = 0;
        auto* unitCommands =
            static_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
        ASSERT_EQ(unitCommands->SendBridgeCommand19(&grant), 0);
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    }

    // Binds a new manager to the connection, as the data layer does once the target is open.
    void Bind() {
        manager = std::make_unique<ObjectManagerH>();
        manager->CreateSynchronizationObject(objectConnection.get());
    }

    // Runs `call` on a thread of its own while the clock moves in steps until it returns; answers
    // its result and the clock time it took.
    template <typename Call>
    bool OnClock(Call call, std::uint64_t& elapsedMs, std::uint64_t stepMs = 50) {
        auto result = std::async(std::launch::async, [&] {
            const std::uint64_t start = clock->NowMs();
            const bool answer = call();
            elapsedMs = clock->NowMs() - start;
            return answer;
        });
        sui::test::AdvanceUntil(
            *clock,
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            stepMs);
        return result.get();
    }

    template <typename T> T* Find(WORD instance) {
        return dynamic_cast<T*>(manager->FindObject(T::kObjectId, instance));
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scopedClock{clock};
    sui::test::ReportCapture reports;
    sim::TargetSimulator simulator;
    sim::ObjectTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<UdsObjectConnection> objectConnection;
    std::unique_ptr<ObjectManagerH> manager;
    DWORD m_free = 0;
};

TEST_F(ObjectModelEndToEndTest, ListRequestCommitEventPollAndClose) {
    Open();
    Bind();
    ASSERT_TRUE(Eventually([&] { return manager->GetState() != kManagerListing; }));
    ASSERT_EQ(manager->GetState(), kManagerSynchronized);
    // Page 0, then pages 1 and 2 asked for in turn.
    EXPECT_EQ(target.Operations(), (std::vector<BYTE>{0, 2, 2}));
    for (WORD instance = 0; instance < 2; ++instance) {
        EXPECT_NE(Find<PortConfig>(instance), nullptr) << instance;
        EXPECT_NE(Find<PortStatistic>(instance), nullptr) << instance;
    }
    EXPECT_EQ(manager->FindObject(40, 0), nullptr);
    EXPECT_EQ(reports.CountWarnings("Unsupported objectID #40"), 1);

    // Everything, then the range of one member.
    PortConfig* config = Find<PortConfig>(1);
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->IsValid());
    ASSERT_TRUE(config->RequestAll(false));
    EXPECT_TRUE(config->IsValid());
    EXPECT_EQ(config->M_un32Rate.GetValue(), 1001u);
    EXPECT_EQ(config->M_un8Mode.GetValue(), 2);
    EXPECT_EQ(config->M_un16Serial.GetValue(), 0x4D01);
    EXPECT_EQ(config->GetMemberAccess(PortConfig::kSerial), 1) << "the target's access kind";
    EXPECT_EQ(config->GetReplyCount(), 1u);

    // A value the target refuses, then one it takes.
    ASSERT_TRUE(config->M_un32Rate.SetRequested(6000));
    EXPECT_FALSE(config->Commit());
    EXPECT_EQ(config->GetLastError(), kErrorInvalidValue);
    EXPECT_EQ(target.Value(7, 1, PortConfig::kRate), 1001u);
    ASSERT_TRUE(config->M_un32Rate.SetRequested(2500));
    EXPECT_TRUE(config->Commit());
    EXPECT_EQ(config->GetLastError(), kErrorSuccessful);
    EXPECT_EQ(config->M_un32Rate.GetValue(), 2500u);
    EXPECT_EQ(target.Value(7, 1, PortConfig::kRate), 2500u);
    EXPECT_EQ(target.Value(7, 0, PortConfig::kRate), 1000u) << "the other instance keeps its own";
    EXPECT_FALSE(config->M_un16Serial.SetRequested(1)) << "read-only by the target's word";

    {
        platform::CriticalSectionLock memberLock(config->GetMemberLock());
        config->FindMember(PortConfig::kRate)->MarkQuery(kBitMin | kBitMax);
    }
    ASSERT_TRUE(config->Request(false, 0));
    EXPECT_EQ(config->M_un32Rate.GetMin(), 10u);
    EXPECT_EQ(config->M_un32Rate.GetMax(), 5000u);

    // Pushed events: to the object named, and none for an object the host does not have.
    EXPECT_TRUE(target.PushEvent(7, 1, 5, {1, 2}));
    EXPECT_TRUE(target.PushEvent(7, 9, 6, {}));
    EXPECT_TRUE(target.PushEvent(7, 1, 8, {}));
    ASSERT_TRUE(Eventually([&] { return config->Events().size() == 2; }));
    EXPECT_EQ(config->Events(), (std::vector<BYTE>{5, 8}));
    EXPECT_EQ(reports.CountWarnings("message for a non existing object"), 1);

    // Polling: the polled counters of the statistics that have a refresh interval.
    PortStatistic* statistic = Find<PortStatistic>(0);
    ASSERT_NE(statistic, nullptr);
    statistic->SetRefreshInterval(1000);
    manager->PollObjects();
    ASSERT_TRUE(Eventually([&] { return statistic->GetReplyCount() == 1; }));
    EXPECT_EQ(statistic->M_un32Frames.GetValue(), 1u);
    EXPECT_EQ(statistic->M_un32Errors.GetValue(), 3u);
    manager->PollObjects();
    ASSERT_TRUE(Eventually([&] { return statistic->GetReplyCount() == 2; }));
    EXPECT_EQ(statistic->M_un32Frames.GetValue(), 2u);
    EXPECT_EQ(Find<PortStatistic>(1)->GetReplyCount(), 0u) << "no refresh interval, not polled";
    const std::vector<BYTE> operations = target.Operations();
    EXPECT_EQ(std::count(operations.begin(), operations.end(), sim::ObjectTarget::kPoll), 2);
    EXPECT_EQ(target.Malformed(), 0u);

    // Close as the data layer does: the manager first, then the session and the link.
    manager.reset();
    EXPECT_TRUE(target.PushEvent(7, 1, 9, {})) << "arrives with nobody listening";
    connection->Close(RkConnection::kSessionMask, true);
    connection->Close(RkConnection::kLinkMask, true);
    EXPECT_TRUE(Eventually([&] { return !simulator.HasSession(); }));
    EXPECT_TRUE(Eventually([&] { return MessageBufferPool::Global().FreeCount(0) == m_free; }));
    EXPECT_TRUE(reports.Fatals().empty());
}

TEST_F(ObjectModelEndToEndTest, LostReplyEndsTheRequestByItsTimeOut) {
    Open();
    Bind();
    ASSERT_TRUE(Eventually([&] { return manager->GetState() == kManagerSynchronized; }));
    PortConfig* config = Find<PortConfig>(0);
    ASSERT_NE(config, nullptr);

    target.DropAnswers(1);
    std::uint64_t elapsed = 0;
    EXPECT_FALSE(OnClock([&] { return config->RequestAll(false); }, elapsed));
    EXPECT_GE(elapsed, kDefaultObjectTimeoutMs);
    EXPECT_EQ(config->GetLastError(), kErrorCommunication);
    EXPECT_EQ(reports.CountWarnings("Time Out while waiting for commit reply"), 1);
    EXPECT_FALSE(config->IsValid());

    // The target answers again; the link was not harmed.
    EXPECT_TRUE(config->RequestAll(false));
    EXPECT_TRUE(config->IsValid());
    EXPECT_EQ(config->M_un32Rate.GetValue(), 1000u);
}

TEST_F(ObjectModelEndToEndTest, LostCommitReplyEndsTheCommitAfterFourTimeOuts) {
    Open();
    Bind();
    ASSERT_TRUE(Eventually([&] { return manager->GetState() == kManagerSynchronized; }));
    PortConfig* config = Find<PortConfig>(0);
    ASSERT_NE(config, nullptr);

    // The status (last error 0) arrives, the reply is lost.
    ASSERT_TRUE(config->M_un32Rate.SetRequested(300));
    target.DropAnswers(1, sim::ObjectTarget::kCommitReply);
    std::uint64_t elapsed = 0;
    // Smaller steps: the watchdog checks the silent link during this wait, and its unit check
    // must see its answer within its own (clock) time-out.
    EXPECT_FALSE(OnClock([&] { return config->Commit(); }, elapsed, 20));
    EXPECT_GE(elapsed, 4u * kDefaultObjectTimeoutMs);
    EXPECT_EQ(config->GetLastError(), kErrorCommunication);
    EXPECT_EQ(target.Value(7, 0, PortConfig::kRate), 300u) << "the target took the value";
}

TEST_F(ObjectModelEndToEndTest, LostFirstListPageFailsTheManager) {
    Open();
    target.DropAnswers(1);
    std::uint64_t elapsed = 0;
    EXPECT_TRUE(OnClock(
        [&] {
            Bind();
            return Eventually([&] { return manager->GetState() != kManagerListing; });
        },
        elapsed));
    EXPECT_GE(elapsed, 10000u);
    EXPECT_EQ(manager->GetState(), kManagerFailed);
    EXPECT_EQ(manager->LookupObject(PortConfig::kObjectId, 0), nullptr);
    EXPECT_EQ(reports.CountWarnings("Unabled to synchronize Object Managers"), 1);
}

} // namespace object_model_end_to_end_test
