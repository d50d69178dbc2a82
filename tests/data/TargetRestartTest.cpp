// A unit restarted under a running host: sui-target-sim is stopped and started again as a program
// of its own on the same port while the data layer holds a session. The host must find the lost
// session, open a new one and bring its data back: a slow restart (the host sees the link go down
// first) and a quick one (the unit is back before the host misses it).
//
// The host's clock runs faster than real time (SUI_RESTART_SPEED, default 10), so the link
// check's 15 s of silence and the reopening delays pass quickly; the program itself runs in real
// time. SUI_RESTART_BOUND (seconds of real time, default 10) bounds the wait for data after the
// restart; both tests print the time it took in the host's clock.

#include "platform/base/Clock.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/COpcodeManager.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/Ds1Records.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorProgram.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace target_restart_test {

using sui::test::Eventually;

double Speed() {
    const char* text = std::getenv("SUI_RESTART_SPEED");
    const double speed = text != nullptr ? std::atof(text) : 10.0;
    return speed > 0 ? speed : 10.0;
}

std::chrono::seconds Bound() {
    const char* text = std::getenv("SUI_RESTART_BOUND");
    const int bound = text != nullptr ? std::atoi(text) : 10;
    return std::chrono::seconds(bound > 0 ? bound : 10);
}

// What the data layer tells the window: records as they arrive, the link's state as it changes.
struct Window {
    static int OnRecord(void* self, DWORD, void*) {
        ++static_cast<Window*>(self)->records;
        return 1;
    }
    static int OnState(void* self, DWORD up, void*) {
        auto* window = static_cast<Window*>(self);
        window->up = up != 0;
        ++window->changes;
        return 1;
    }
    std::atomic<unsigned> records{0};
    std::atomic<bool> up{true};
    std::atomic<unsigned> changes{0};
};

class TargetRestartTest : public sui::test::TempHomeTest {
protected:
    TargetRestartTest() : m_clock(std::make_shared<platform::ScaledClock>(Speed())) {}

    void SetUp() override {
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        StartProgram();
        connection = sui::test::LoopbackConnection(port, true);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
        ASSERT_EQ(uds.OpenConnection(), 1);
        uds.SetUpdateCallback(&Window::OnRecord, &window);
        uds.SetDialogCallback(&Window::OnState, &window);
        ASSERT_TRUE(DataFlows()) << "data before the restart";
    }

    void TearDown() override {
        uds.ClearDialogCallback();
        uds.CloseConnection();
        uds.DetachConnection();
        connection.reset();
        link.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
        StopProgram();
    }

    void StartProgram() { ASSERT_TRUE(program.Start(SUI_TARGET_SIM_PATH, port)); }
    void StopProgram() { EXPECT_TRUE(program.Stop()); }

    // Records arrive (the unit pushes its results once a second only to a host that holds its
    // session), a request is answered, and the link reads up.
    bool DataFlows(std::chrono::seconds bound = std::chrono::seconds(30)) {
        const unsigned before = window.records.load();
        if (!Eventually(
                [&] {
                    return window.records.load() > before + 1 && window.up.load() &&
                           connection->LinkUp() && connection->LinkState() == 0;
                },
                bound)) {
            return false;
        }
        DS1_GENERATOR_CONFIG read{};
        return uds.GetDS1GeneratorConfig(read, 1) == 1;
    }

    // Clock time from the restart until data flows again; negative when it did not within the
    // bound.
    double RestartToData(std::uint64_t restartedAt) {
        const bool flows = DataFlows(Bound());
        const double seconds =
            static_cast<double>(platform::CurrentClock().NowMs() - restartedAt) / 1000.0;
        return flows ? seconds : -seconds;
    }

    platform::ScopedClock m_clock;
    sui::test::SimulatorProgram program;
    WORD port = 0;
    std::unique_ptr<RkUDSConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
    Window window;
};

TEST_F(TargetRestartTest, ASlowRestartIsFoundAndTheDataComesBack) {
    StopProgram();
    // The host finds the unit gone and says so.
    ASSERT_TRUE(Eventually([&] { return !window.up.load(); }));
    EXPECT_FALSE(connection->LinkUp());
    const std::uint64_t downAt = platform::CurrentClock().NowMs();
    // Meanwhile a request is not sent: it ends at once rather than after its time-out (12 s,
    // twice).
    DWORD before[COpcodeManager::kCounterCount] = {};
    COpcodeManager::Instance().GetStatistics(before);
    DS1_GENERATOR_CONFIG read{};
    uds.GetDS1GeneratorConfig(read, 1);
    EXPECT_LT(platform::CurrentClock().NowMs() - downAt, 12000u);
    DWORD after[COpcodeManager::kCounterCount] = {};
    COpcodeManager::Instance().GetStatistics(after);
    EXPECT_EQ(after[COpcodeManager::kTimedOut], before[COpcodeManager::kTimedOut]);
    // The unit stays away a while longer, then comes back.
    ASSERT_TRUE(Eventually([&] { return platform::CurrentClock().NowMs() - downAt >= 20000; }));
    StartProgram();
    const std::uint64_t restartedAt = platform::CurrentClock().NowMs();
    const double seconds = RestartToData(restartedAt);
    std::printf("slow restart: data flowing %.1f s (host clock) after the restart\n", seconds);
    EXPECT_GT(seconds, 0) << "data flowing and the link up within the bound of real time";
    EXPECT_TRUE(window.up.load());
    DWORD outages[30] = {};
    EXPECT_TRUE(uds.GetPendingRequests(outages, 30));
    EXPECT_EQ(outages[2] >> 8, 0u) << "the outage has ended";
    EXPECT_EQ(outages[2] & 0xFF, 1u) << "with a new session";
}

TEST_F(TargetRestartTest, AQuickRestartIsFoundAndTheDataComesBack) {
    StopProgram();
    StartProgram();
    const std::uint64_t restartedAt = platform::CurrentClock().NowMs();
    const double seconds = RestartToData(restartedAt);
    std::printf("quick restart: data flowing %.1f s (host clock) after the restart\n", seconds);
    EXPECT_GT(seconds, 0) << "data flowing and the link up within the bound of real time";
    EXPECT_TRUE(window.up.load());
}

} // namespace target_restart_test
