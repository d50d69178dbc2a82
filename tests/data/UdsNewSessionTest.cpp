// The data layer after its session was opened anew: the target (the simulator on loopback) lost
// the host's session together with the events it had queued for it, and the watchdog opened a
// new one. The cache then holds what the target holds, not the value the lost event replaced.

#include "platform/base/Clock.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/Ds1Records.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace uds_new_session_test {

using sui::test::Eventually;

int CountChange(void* changes, DWORD, void*) {
    ++*static_cast<std::atomic<int>*>(changes);
    return 1;
}

class UdsNewSessionTest : public sui::test::TempHomeTest {
protected:
    // The link check's 15 s of silence and the reopening delay pass on a faster clock.
    UdsNewSessionTest() : m_clock(std::make_shared<platform::ScaledClock>(10.0)) {}

    void SetUp() override {
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port(), true);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
        ASSERT_EQ(uds.OpenConnection(), 1);
        uds.SetDialogCallback(&CountChange, &changes);
    }

    void TearDown() override {
        uds.CloseConnection();
        uds.DetachConnection();
        connection.reset();
        link.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
        simulator.Stop();
    }

    BYTE CachedFraming() {
        DS1_GENERATOR_CONFIG cached{};
        uds.ReadCache(1, 0, &cached, sizeof cached);
        return cached.framing;
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
    std::atomic<int> changes{0};
};

TEST_F(UdsNewSessionTest, EventsLostWithTheOldSessionAreReadAgain) {
    // The host holds the generator record the target pushed.
    target.WithDs1([](sim::Ds1Model& model) { model.state[1][5] = 2; });
    ASSERT_TRUE(target.PushDs1(4, 1));
    ASSERT_TRUE(Eventually([&] { return CachedFraming() == 2; }));

    // The target changes it; the event that tells the host waits in its queue (not yet on the
    // wire) when the target forgets the session, and goes with it.
    sim::Faults faults = simulator.GetFaults();
    faults.dropOutgoingData = 1;
    simulator.SetFaults(faults);
    target.WithDs1([](sim::Ds1Model& model) { model.state[1][5] = 3; });
    ASSERT_TRUE(target.PushDs1(4, 1));
    const BYTE oldSession = simulator.SessionId();
    simulator.Restart();

    // The watchdog finds the session gone, opens a new one and the link comes back; the data
    // layer then reads again what it holds.
    ASSERT_TRUE(Eventually([&] { return changes.load() >= 2 && connection->LinkUp(); }));
    EXPECT_TRUE(simulator.HasSession());
    EXPECT_NE(connection->GetSessionHandle(), nullptr);
    EXPECT_NE(simulator.SessionId(), oldSession) << "a new session";
    EXPECT_TRUE(Eventually([&] { return CachedFraming() == 3; }))
        << "the cache holds what the target holds";
    EXPECT_EQ(uds.Channel(1).valid, 1);
}

} // namespace uds_new_session_test
