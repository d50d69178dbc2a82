#include "src/core/objmodel/ObjectMgrSynchronizerH.h"
#include "tests/core/objmodel/ObjectFixture.h"

#include <atomic>
#include <future>
#include <thread>

namespace object_manager_test {

using sui::test::FakeConnection;
using sui::test::ListPage;
using sui::test::MessageBytes;
using sui::test::ObjectFixture;
using sui::test::ReportCapture;
using sui::test::RkTestConfig;
using sui::test::RkTestStatistic;
using sui::test::TestClasses;

using ObjectManagerTest = ObjectFixture;

TEST(ObjectManagerSettingsTest, RefreshPeriod) {
    ObjectManagerH manager;
    EXPECT_EQ(manager.GetRefreshPeriod(), 1000u);
    const std::pair<BYTE, DWORD> periods[] = {{0, 500}, {1, 1000}, {7, 64000}, {200, 64000}};
    for (const auto& [n, period] : periods) {
        EXPECT_EQ(manager.SetRefreshPeriod(n), period) << int{n};
    }
}

TEST(ObjectManagerSettingsTest, WithoutConnection) {
    ObjectManagerH manager;
    WORD room = 5;
    EXPECT_EQ(manager.GetBuffer(room), nullptr);
    EXPECT_EQ(manager.GetMaxMemberCount(), 0);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    EXPECT_FALSE(manager.Send(buffer, 5, 1));
    EXPECT_EQ(MessageBufferPool::Global().RefCount(buffer), 0);
}

TEST_F(ObjectManagerTest, ListedObjectsAreEnteredAttachedAndIndexed) {
    EXPECT_EQ(m_manager->GetMaxMemberCount(), 503); // room 2024
    EXPECT_NE(m_manager->LookupObject(0, 0), nullptr);
    auto* second = dynamic_cast<RkTestConfig*>(m_manager->FindObject(7, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInstance(), 1);
    EXPECT_EQ(second->GetObjectId(), 7);
    EXPECT_EQ(second->GetManager(), m_manager.get());
    EXPECT_EQ(m_manager->FindObject(7, 2), nullptr);
    ObjectManagerC::ObjectMap objects;
    EXPECT_TRUE(m_manager->GetObjects(7, objects));
    EXPECT_EQ(objects.size(), 2u);
    EXPECT_TRUE(m_manager->GetObjectMap(objects));
    EXPECT_EQ(objects.size(), 4u);
    EXPECT_FALSE(m_manager->GetObjects(8, objects));
    // No object is created once synchronized.
    EXPECT_EQ(m_manager->CreateInstance(7, 2), nullptr);
    EXPECT_EQ(m_manager->LookupObject(7, 2), nullptr);
}

TEST_F(ObjectManagerTest, FindByIndexes) {
    ASSERT_TRUE(m_manager->GetState() == kManagerSynchronized);
    // Only instances 0 and 1 exist: indexes (0, 1) give 1, (1, 2) give 5, which is missing.
    EXPECT_EQ(m_manager->FindObjectByIndexes(7, {0, 1}), m_manager->FindObject(7, 1));
    EXPECT_EQ(m_manager->FindObjectByIndexes(7, {1, 2}), nullptr);
    EXPECT_EQ(m_manager->FindObjectByIndexes(8, {0}), nullptr);
}

TEST_F(ObjectManagerTest, MessageForNoObjectReturnsItsBuffer) {
    const DWORD freeBefore = MessageBufferPool::Global().FreeCount(0);
    ASSERT_TRUE(m_connection.Deliver(MessageBytes(7, 9, 201).U16(0).Bytes()));
    ASSERT_TRUE(m_connection.Deliver({0, 7}));
    EXPECT_EQ(m_reports.CountWarnings("Error: message for a non existing object"), 2);
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), freeBefore);
}

TEST_F(ObjectManagerTest, MessageWithoutLengthIsBoundedByTheRoom) {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    ASSERT_NE(buffer, nullptr);
    BYTE* message = buffer + FakeConnection::kHeaderRoom;
    const auto bytes = MessageBytes(7, 0, 201).U16(1).Descriptor(3, 0, 2).U32(31).Bytes();
    std::copy(bytes.begin(), bytes.end(), message);
    m_manager->OnMessage(message, 0);
    EXPECT_EQ(m_config->M_un32Rate.GetValue(), 31u);
    EXPECT_EQ(MessageBufferPool::Global().RefCount(buffer), 0);
}

TEST_F(ObjectManagerTest, PollingPassRefreshesObjectsWithAnInterval) {
    m_statistic->SetRefreshInterval(1000);
    m_manager->PollObjects();
    m_manager->PollObjects();
    const auto sent = SentSinceSetUp();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][4], kOpPoll);
}

TEST_F(ObjectManagerTest, ResetObjects) {
    m_config->SetValid(true);
    m_config->SetState(1);
    m_manager->ResetObjects();
    EXPECT_FALSE(m_config->IsValid());
    EXPECT_EQ(m_config->M_un8Mode.GetAccess(), 2);
    EXPECT_EQ(m_config->GetMemberAccess(kMemberLastError), 2);
}

TEST_F(ObjectManagerTest, RequestAllObjects) {
    m_connection.SetResponder([](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        const WORD objectId = static_cast<WORD>((sent[0] << 8) | sent[1]);
        const WORD instance = static_cast<WORD>((sent[2] << 8) | sent[3]);
        const auto reply = MessageBytes(objectId, instance, kOpReply)
                               .U16(1)
                               .Descriptor(kMemberState, 0, 2)
                               .U8(3)
                               .Bytes();
        return {reply};
    });
    m_manager->RequestAllObjects();
    EXPECT_TRUE(m_config->IsValid());
    EXPECT_TRUE(m_statistic->IsValid());
}

TEST_F(ObjectManagerTest, DestructionStopsReceiving) {
    m_manager.reset();
    EXPECT_EQ(m_connection.Observer(), nullptr);
}

// Receive and poll from two threads at once, with replies for every object.
TEST_F(ObjectManagerTest, ConcurrentReceiveAndPoll) {
    m_statistic->SetRefreshInterval(500);
    m_manager->SetRefreshPeriod(0);
    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    std::thread receiver([&] {
        DWORD value = 0;
        while (!stop.load()) {
            ++value;
            m_connection.Deliver(MessageBytes(9, 0, 201)
                                     .U16(3)
                                     .Descriptor(1, 0, 3)
                                     .U32(value)
                                     .Descriptor(kMemberLastError, 0, 3)
                                     .U16(0)
                                     .Descriptor(kMemberState, 0, 2)
                                     .U8(2)
                                     .Bytes());
            m_connection.Deliver(
                MessageBytes(7, 1, 201).U16(1).Descriptor(3, 0, 2).U32(value).Bytes());
            ++delivered;
        }
    });
    for (int pass = 0; pass < 200 || delivered.load() < 200; ++pass) {
        m_manager->PollObjects();
    }
    stop = true;
    receiver.join();
    EXPECT_TRUE(m_statistic->IsValid());
    EXPECT_GE(m_statistic->GetRequestCount(), 200u);
    EXPECT_GT(m_statistic->GetReplyCount(), 0u);
}

// The class information dump reads every part while replies replace lists on the receive thread.
TEST_F(ObjectManagerTest, ClassInfoDumpWhileRepliesArrive) {
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        WORD length = 0;
        while (!stop.load()) {
            length = static_cast<WORD>(length % 40 + 1);
            MessageBytes reply(7, 0, 201);
            reply.U16(1).Descriptor(RkTestConfig::kFraming, 0, 2).U16(length);
            for (WORD i = 0; i < length; ++i) {
                reply.U16(i);
            }
            m_connection.Deliver(reply.Bytes());
        }
    });
    for (int pass = 0; pass < 300; ++pass) {
        RkClassInfoH info;
        m_config->GetClassInfo(info, kPartCurrent);
        ASSERT_FALSE(info.GetEntries().empty());
    }
    stop = true;
    receiver.join();
}

TEST(ObjectManagerLocalTest, LocalOperationFillsEveryInstance) {
    ReportCapture reports;
    TestClasses classes;
    ObjectManagerH manager;
    manager.CreateLocal();
    EXPECT_TRUE(manager.IsLocal());
    EXPECT_EQ(manager.GetState(), kManagerSynchronized);
    ObjectManagerC::ObjectMap objects;
    ASSERT_TRUE(manager.GetObjectMap(objects));
    EXPECT_EQ(objects.size(), 6u + 2u);
    auto* config = dynamic_cast<RkTestConfig*>(manager.FindObject(7, 5));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetState(), 3);
    EXPECT_TRUE(config->RequestAll(false));
    EXPECT_TRUE(config->IsValid());
    ASSERT_TRUE(config->M_un32Rate.SetRequested(44));
    EXPECT_TRUE(config->Commit());
    EXPECT_EQ(config->M_un32Rate.GetValue(), 44u);
    EXPECT_EQ(config->M_un8Mode.GetValue(), 1); // not requested, not moved
}

// ---- synchronizer ----

class SynchronizerTest : public ::testing::Test {
protected:
    void Start(FakeConnection::Responder responder) {
        m_connection.SetResponder(std::move(responder));
        m_manager = std::make_unique<ObjectManagerH>();
        m_manager->CreateSynchronizationObject(&m_connection);
    }
    std::vector<BYTE> SentOperations() {
        std::vector<BYTE> operations;
        for (const auto& message : m_connection.Sent()) {
            operations.push_back(message.size() > 4 ? message[4] : 0xFF);
        }
        return operations;
    }
    std::size_t ObjectCount() {
        std::size_t count = 0;
        for (WORD id = 0; id <= 46; ++id) {
            for (WORD instance = 0; instance < 8; ++instance) {
                count += m_manager->LookupObject(id, instance) != nullptr ? 1 : 0;
            }
        }
        return count;
    }

    ReportCapture m_reports;
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock m_scopedClock{m_clock};
    TestClasses m_classes;
    FakeConnection m_connection;
    std::unique_ptr<ObjectManagerH> m_manager;
};

TEST_F(SynchronizerTest, OnePageOrNone) {
    for (DWORD pageCount : {0u, 1u}) {
        Start([pageCount](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
            return {ListPage(pageCount, true, {{7, 0}})};
        });
        ASSERT_TRUE(sui::test::WaitForListing(*m_manager));
        EXPECT_EQ(m_manager->GetState(), kManagerSynchronized);
        EXPECT_NE(m_manager->FindObject(7, 0), nullptr);
        m_manager.reset();
    }
    EXPECT_EQ(SentOperations(), (std::vector<BYTE>{0, 0}));
    EXPECT_EQ(m_connection.Sent()[0], MessageBytes(0, 0, 0).Bytes());
}

TEST_F(SynchronizerTest, SeveralPagesOneAtATimeIgnoringADuplicate) {
    Start([](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        if (sent[4] == kOpListStart) {
            return {ListPage(3, true, {{7, 0}, {0, 0}})};
        }
        const DWORD page = (DWORD{sent[5]} << 24) | (sent[6] << 16) | (sent[7] << 8) | sent[8];
        if (page == 1) {
            // Page 1 twice: the second copy is ignored.
            return {ListPage(1, false, {{7, 1}}), ListPage(1, false, {{9, 1}})};
        }
        return {ListPage(page, false, {{9, 0}, {40, 0}, {15, 0}})};
    });
    ASSERT_TRUE(sui::test::WaitForListing(*m_manager));
    EXPECT_EQ(m_manager->GetState(), kManagerSynchronized);
    const auto sent = m_connection.Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], MessageBytes(0, 0, 2).U32(1).Bytes());
    EXPECT_EQ(sent[2], MessageBytes(0, 0, 2).U32(2).Bytes());
    EXPECT_NE(m_manager->FindObject(7, 1), nullptr);
    EXPECT_NE(m_manager->FindObject(9, 0), nullptr);
    EXPECT_EQ(m_manager->FindObject(9, 1), nullptr);
    // 40 and 15 name no class: skipped with a warning, the host goes on.
    EXPECT_EQ(m_reports.CountWarnings("Error: Unsupported objectID #40"), 1);
    EXPECT_EQ(m_reports.CountWarnings("Error: Unsupported objectID #15"), 1);
    EXPECT_TRUE(m_reports.Fatals().empty());
    EXPECT_EQ(ObjectCount(), 4u);
}

TEST_F(SynchronizerTest, NoFirstReplyFailsAfterTheTimeout) {
    Start(nullptr);
    sui::test::AdvanceUntil(
        *m_clock, [this] { return m_manager->GetState() != kManagerListing; }, 100);
    // The wait began at clock 0 or later, so it cannot have ended before 10 s.
    EXPECT_GE(m_clock->NowMs(), 10000u);
    EXPECT_EQ(m_manager->GetState(), kManagerFailed);
    EXPECT_EQ(m_reports.CountWarnings("Unabled to synchronize Object Managers"), 1);
    EXPECT_EQ(ObjectCount(), 1u);
    // A late list creates nothing.
    m_connection.Deliver(ListPage(1, true, {{7, 0}}));
    EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(SynchronizerTest, NoBufferForTheFirstRequestIsAFailure) {
    m_connection.noBuffers = true;
    Start(nullptr);
    ASSERT_TRUE(sui::test::WaitForListing(*m_manager));
    EXPECT_EQ(m_manager->GetState(), kManagerFailed);
    EXPECT_EQ(m_reports.CountWarnings("Failed to obtain a communication buffer"), 1);
}

// With no buffer for a page request nothing changes and the page is asked for again; the outage
// is told once.
TEST_F(SynchronizerTest, NoBufferForAPageRequestAsksAgain) {
    Start([this](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        if (sent[4] == kOpListStart) {
            m_connection.buffersToRefuse = 3;
            return {ListPage(2, true, {{7, 0}})};
        }
        return {ListPage(1, false, {{9, 0}})};
    });
    // The page is asked for again after a pause of the clock.
    ASSERT_TRUE(sui::test::AdvanceUntil(
        *m_clock, [this] { return m_manager->GetState() != kManagerListing; }, 10));
    EXPECT_EQ(m_manager->GetState(), kManagerSynchronized);
    EXPECT_EQ(m_reports.CountWarnings("Failed to obtain a communication buffer"), 1);
    EXPECT_EQ(m_reports.CountWarnings("Unabled to synchronize Object Managers"), 0);
    EXPECT_EQ(SentOperations(), (std::vector<BYTE>{0, 2}));
    EXPECT_NE(m_manager->FindObject(9, 0), nullptr);
}

// A pool that stays dry for a page request costs neither a core nor the warning log: the page is
// asked for again after a short pause each time, the outage is told once, and the listing goes on
// once buffers come back. A dry pool again later is another outage, told again.
TEST_F(SynchronizerTest, ADryPoolIsAskedAgainAfterAPauseAndToldOnce) {
    Start([this](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        if (sent[4] == kOpListStart) {
            m_connection.noBuffers = true;
            return {ListPage(3, true, {{7, 0}})};
        }
        const DWORD page = (DWORD{sent[5]} << 24) | (sent[6] << 16) | (sent[7] << 8) | sent[8];
        if (page == 1) {
            m_connection.noBuffers = true;
        }
        return {ListPage(page, false, {{9, page - 1}})};
    });
    for (int outage = 1; outage <= 2; ++outage) {
        SCOPED_TRACE(outage);
        ASSERT_TRUE(sui::test::AdvanceUntil(
            *m_clock, [this] { return m_connection.noBuffers.load(); }, 10));
        const int before = m_connection.bufferRequests.load();
        const std::uint64_t start = m_clock->NowMs();
        ASSERT_TRUE(sui::test::AdvanceUntil(
            *m_clock, [&] { return m_connection.bufferRequests.load() >= before + 5; }, 10));
        EXPECT_GE(m_clock->NowMs() - start, 4 * ObjectMgrSynchronizerH::kNoBufferPauseMs)
            << "a pause between tries";
        EXPECT_EQ(m_reports.CountWarnings("Failed to obtain a communication buffer"), outage)
            << "once per outage";
        m_connection.noBuffers = false;
    }
    ASSERT_TRUE(sui::test::AdvanceUntil(
        *m_clock, [this] { return m_manager->GetState() != kManagerListing; }, 10));
    EXPECT_EQ(m_manager->GetState(), kManagerSynchronized);
    EXPECT_EQ(SentOperations(), (std::vector<BYTE>{0, 2, 2}));
    EXPECT_NE(m_manager->FindObject(9, 1), nullptr);
    EXPECT_EQ(m_reports.CountWarnings("Unabled to synchronize Object Managers"), 0);
}

// The pause for a buffer ends at once when the synchronizer is deleted: the clock stands still.
TEST_F(SynchronizerTest, DeletingTheManagerEndsAPauseForABuffer) {
    Start([this](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        if (sent[4] == kOpListStart) {
            m_connection.noBuffers = true;
        }
        return {ListPage(2, true, {{7, 0}})};
    });
    ASSERT_TRUE(sui::test::AdvanceUntil(
        *m_clock, [this] { return m_connection.bufferRequests.load() >= 3; }, 10));
    const std::uint64_t before = m_clock->NowMs();
    m_manager.reset();
    EXPECT_EQ(m_clock->NowMs(), before);
}

TEST_F(SynchronizerTest, FailedSendIsAFailure) {
    m_connection.linkUp = false;
    Start(nullptr);
    ASSERT_TRUE(sui::test::WaitForListing(*m_manager));
    EXPECT_EQ(m_manager->GetState(), kManagerFailed);
}

TEST_F(SynchronizerTest, FirstPageAgainAndMalformedPagesAreIgnored) {
    Start([](const std::vector<BYTE>& sent) -> std::vector<std::vector<BYTE>> {
        if (sent[4] == kOpListStart) {
            auto truncated = ListPage(2, true, {{7, 0}, {7, 1}});
            truncated.resize(truncated.size() - 2);
            return {truncated, ListPage(2, true, {{7, 0}})};
        }
        return {ListPage(2, true, {{9, 0}}), ListPage(1, false, {{7, 1}})};
    });
    ASSERT_TRUE(sui::test::WaitForListing(*m_manager));
    EXPECT_EQ(m_manager->GetState(), kManagerSynchronized);
    EXPECT_NE(m_manager->FindObject(7, 0), nullptr);
    EXPECT_NE(m_manager->FindObject(7, 1), nullptr);
    EXPECT_EQ(m_manager->FindObject(9, 0), nullptr);
    EXPECT_EQ(m_reports.CountWarnings("Object list page runs past the end"), 1);
}

TEST_F(SynchronizerTest, DeletingTheManagerEndsAWaitingRequest) {
    Start(nullptr);
    ASSERT_TRUE(m_connection.WaitForSent(1));
    auto done = std::async(std::launch::async, [this] { m_manager.reset(); });
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        m_clock->Advance(100000);
    }
}

TEST_F(SynchronizerTest, EventsAndUnknownOperations) {
    Start([](const std::vector<BYTE>&) -> std::vector<std::vector<BYTE>> {
        return {ListPage(1, true, {})};
    });
    ASSERT_TRUE(sui::test::WaitForListing(*m_manager));
    auto* synchronizer = dynamic_cast<ObjectMgrSynchronizerH*>(m_manager->LookupObject(0, 0));
    ASSERT_NE(synchronizer, nullptr);
    m_connection.Deliver(MessageBytes(0, 0, 208).U8(4).Bytes());
    EXPECT_EQ(synchronizer->GetLastError(), kErrorEventNotSupported);
    m_connection.Deliver(MessageBytes(0, 0, 9).Bytes());
    EXPECT_EQ(synchronizer->GetLastError(), kErrorOperationNotSupported);
    EXPECT_EQ(m_reports.CountWarnings("Error: Unsupported event type #4 for objectID #0"), 1);
    EXPECT_EQ(m_reports.CountWarnings("Error: Unsupported operation type #9 for objectID #0"), 1);
    EXPECT_EQ(synchronizer->ToText(), "");
}

TEST(RkObjectFactoryTest, ClassesById) {
    ReportCapture reports;
    TestClasses classes;
    RkObjectFactoryH factory;
    EXPECT_NE(dynamic_cast<ObjectMgrSynchronizerH*>(factory.CreateInstance(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<RkTestConfig*>(factory.CreateInstance(7).get()), nullptr);
    EXPECT_NE(dynamic_cast<RkTestConfig*>(factory.CreateInstance(65536 + 7).get()), nullptr);
    for (DWORD id : {8u, 15u, 40u, 47u, 300u}) {
        EXPECT_EQ(factory.CreateInstance(id), nullptr) << id;
    }
    EXPECT_EQ(reports.CountWarnings("Cannot find object request by the CreateInstance"), 5);
    EXPECT_TRUE(reports.Fatals().empty());
    EXPECT_FALSE(RkObjectFactoryH::RegisterClass(15, &sui::test::CreateTestConfig));
    EXPECT_FALSE(RkObjectFactoryH::RegisterClass(0, &sui::test::CreateTestConfig));
    EXPECT_FALSE(RkObjectFactoryH::RegisterClass(47, &sui::test::CreateTestConfig));
}

} // namespace object_manager_test
