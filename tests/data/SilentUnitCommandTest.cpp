// The unit's command link while the unit has just gone silent: sui-target-sim, a program of its
// own, is stopped, and the operator's window asks the unit something before the link check has
// noticed. Its first command waits one try; after that the window's commands fail at once until
// the link check has answered, and once the unit is back they work again. A try of this link is
// 90 s long: the window waits no longer than one opcode request's time-out (4 s and the link's
// transfer time).

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorProgram.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace silent_unit_command_test {

using sui::test::Eventually;

// The window's longest wait for one command, in the host's clock: one opcode request's time-out.
constexpr DWORD kWaitMs = 4000 + 2048 * 8000 / 115200;
// What a thread may lag behind a wait's end on a loaded machine, in the host's clock (500 ms of
// real time).
constexpr DWORD kLagMs = 5000;

class SilentUnitCommandTest : public sui::test::TempHomeTest {
protected:
    // The host's clock runs ten times as fast: the link check's 15 s of silence take 1.5 s.
    SilentUnitCommandTest() : m_clock(std::make_shared<platform::ScaledClock>(10.0)) {}

    void SetUp() override {
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(program.Start(SUI_TARGET_SIM_PATH, port));
        connection = sui::test::LoopbackConnection(port, true);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetReceiveBuffer(link.get());
        ASSERT_EQ(uds.OpenConnection(), 1);
        // The link check's echo answers only once the test lets it: until then the link is not
        // known to be down, as in the seconds after the unit went silent.
        connection->SetEchoCheck([this](const std::string&) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (holdCheck.load() && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return holdCheck.load() ? RkConnection::kEchoNoAnswer : RkConnection::kEchoOk;
        });
        unit = dynamic_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->IsOpen());
        ASSERT_GT(unit->m_timeoutMs.load(), kWaitMs + kLagMs) << "a try of this link is long";
        ASSERT_EQ(connection->InteractiveWaitLimitMs(), kWaitMs);
        platform::MarkInteractiveThread();
    }

    void TearDown() override {
        platform::ClearInteractiveThread();
        holdCheck = false;
        uds.CloseConnection();
        uds.DetachConnection();
        connection.reset();
        link.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
        program.Stop();
    }

    // The link check command on the window's thread: its answer and the host-clock time it took.
    std::pair<int, std::uint64_t> LinkCheckCommand() {
        platform::Clock& clock = platform::CurrentClock();
        const std::uint64_t start = clock.NowMs();
        BYTE state = 0;
        const int answer = unit->SendBridgeCommand21(&state);
        return {answer, clock.NowMs() - start};
    }

    platform::ScopedClock m_clock;
    sui::test::SimulatorProgram program;
    WORD port = 0;
    std::unique_ptr<RkUDSConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
    UDPBridgeCommand* unit = nullptr;
    std::atomic<bool> holdCheck{false};
};

TEST_F(SilentUnitCommandTest, AfterOneUnansweredCommandTheWindowsNextFailAtOnceUntilTheCheck) {
    ASSERT_EQ(LinkCheckCommand().first, UDPBridgeCommand::kOk) << "the unit answers at first";
    holdCheck = true;
    ASSERT_TRUE(program.Stop());

    const auto [first, firstWait] = LinkCheckCommand();
    EXPECT_EQ(first, UDPBridgeCommand::kNoReply);
    EXPECT_GE(firstWait, kWaitMs) << "the first command waits";
    EXPECT_LE(firstWait, kWaitMs + kLagMs) << "but not its whole try";
    EXPECT_TRUE(connection->LinkUp()) << "the link check has not answered yet";

    const auto [second, secondWait] = LinkCheckCommand();
    EXPECT_EQ(second, UDPBridgeCommand::kNoReply);
    EXPECT_LT(secondWait, kLagMs) << "the second fails at once, unsent";
    // The session's commands share the state: a text command fails at once too.
    const std::uint64_t textAt = platform::CurrentClock().NowMs();
    EXPECT_FALSE(connection->SendCommand7("first", "second"));
    EXPECT_LT(platform::CurrentClock().NowMs() - textAt, kLagMs);

    // The unit comes back and the link check answers: the window's commands go out again.
    ASSERT_TRUE(program.Start(SUI_TARGET_SIM_PATH, port));
    holdCheck = false;
    ASSERT_TRUE(Eventually([&] {
        return connection->LinkUp() && connection->LinkState() == 0 &&
               !connection->HoldsInteractiveRequests() && unit->IsOpen();
    }));
    BYTE state = 0;
    EXPECT_EQ(unit->SendBridgeCommand21(&state), UDPBridgeCommand::kOk);
    EXPECT_EQ(state, 1);
}

} // namespace silent_unit_command_test
