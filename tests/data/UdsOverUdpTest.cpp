// The data layer over the real link: UDP on loopback to the target simulator's DS1 family.

#include "platform/base/Clock.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace uds_over_udp_test {

using sui::test::Eventually;
using uds_test::Notifications;

class UdsOverUdpTest : public sui::test::TempHomeTest {
protected:
    // A modest speed-up: the polling thread must finish its pass within two refresh periods of
    // clock time when asked to stop, also on a loaded machine.
    UdsOverUdpTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        // The families are registered before the receive thread runs: the opcode manager reads
        // its registry without a lock.
        dispatcher = CUDSDispatcher::GetInstance();
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
    }

    void TearDown() override {
        uds.UnsubscribeClient(client, 223);
        uds.StopPolling();
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
    Notifications page;
    DWORD client = 0;
};

TEST_F(UdsOverUdpTest, ARecordPushedByTheTargetReachesTheSubscribedPage) {
    client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 1, &page, &Notifications::Callback, 1000, 1, 0, 0));
    target.WithDs1([](sim::Ds1Model& model) { model.state[1][5] = 2; });
    ASSERT_TRUE(target.PushDs1(4, 1));
    ASSERT_TRUE(Eventually([&] { return page.Count() == 1; }));
    EXPECT_EQ(page.Seen()[0].structId, 1u);
    DS1_GENERATOR_CONFIG cached{};
    EXPECT_EQ(uds.GetDS1GeneratorConfig(cached), 1); // pushed and valid: no request
    EXPECT_EQ(cached.framing, 2);
    EXPECT_EQ(uds.Channel(1).valid, 1);
}

TEST_F(UdsOverUdpTest, APolledRecordIsAskedByThePollingThreadAndArrivesAsAnUpdate) {
    uds.SetTargetPolled(2);
    uds.AttachObjectManager(nullptr, 1000);
    target.WithDs1([](sim::Ds1Model& model) { model.state[2][4] = 0x5C; });
    client = uds.GetClientID();
    ASSERT_TRUE(uds.Subscribe(client, 2, &page, &Notifications::Callback, 1000, 1, 1, 0));
    ASSERT_TRUE(uds.StartPolling());
    ASSERT_TRUE(Eventually([&] { return page.Count() >= 1; }));
    EXPECT_EQ(page.Seen()[0].structId, 2u);
    BYTE cached[8] = {};
    uds.ReadCache(2, 0, cached, sizeof cached);
    EXPECT_EQ(cached[4], 0x5C);
    EXPECT_GE(uds.Channel(2).requestCounter, 1u);
    EXPECT_TRUE(uds.UnsubscribeClient(client, 2));
    EXPECT_TRUE(uds.StopPolling());
}

} // namespace uds_over_udp_test

namespace uds_over_udp_test {

// The data layer's own opening and closing against the simulator's default target.
class UdsOpeningOverUdpTest : public sui::test::TempHomeTest {
protected:
    UdsOpeningOverUdpTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        // The families are registered before the receive thread runs.
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
    }

    void TearDown() override {
        uds.CloseConnection();
        uds.DetachConnection();
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
};

TEST_F(UdsOpeningOverUdpTest, OpensBindsAndClosesAgainstTheSimulator) {
    EXPECT_EQ(uds.OpenConnection(), 1);
    EXPECT_TRUE(uds.IsConnected());
    EXPECT_EQ(CUDSDispatcher::GetInstance()->CountBindings(), 1u);
    EXPECT_TRUE(uds.CloseConnection());
    EXPECT_FALSE(uds.PollingRunning());
    EXPECT_EQ(CUDSDispatcher::GetInstance()->CountBindings(), 0u);
}

} // namespace uds_over_udp_test
