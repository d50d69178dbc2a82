// The program's window while the unit restarts: sui-target-sim, a program of its own, is stopped
// and started again on the same port. The connection message window comes and goes, the pages
// are enabled again and target data reaches them once more. The host's clock runs ten times as
// fast, so the link check's 15 s of silence and the reopening delay pass quickly; each test holds
// the window to a bound in seconds of that clock, summed from the link's timers.

#include "platform/base/Clock.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/RkConnection.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/SimulatorProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace live_restart_test {

// The link's timers, in seconds of the host's clock.
constexpr double kSilence = 15;     // silence before the link check
constexpr double kTick = 1;         // the watchdog's tick: a check runs at the next one
constexpr double kSessionCheck = 1; // the keep-alive: one try of a second
constexpr double kUnitTry = 90;     // one try of a unit-link command (a unit behind a shell)
constexpr double kReopenDelay = 5;  // a lost session of id 1 is reopened after 5 s
constexpr double kRestore = 1;      // the window's pause before it closes the message window
constexpr double kPageHears = 2;    // the unit pushes a record a second
// The program's own work on a busy machine, in host seconds at the fixture's ten-fold clock.
constexpr double kBusyMachine = 4;

// Restarted within a second: the lost session is found after the silence (its keep-alive
// unanswered and asked again, then asked once more by the session-down state), and a new one
// opened after the reopening delay, read up at the next tick.
constexpr double kQuickBound = kSilence + kTick + 2 * kSessionCheck + kTick + kSessionCheck +
                               kReopenDelay + kTick + kRestore + kPageHears + kBusyMachine;
// Back after the window showed the link lost: once the transport answers the unit link is opened
// again, an open sent while the unit was away waiting out its try; the old session's keep-alive
// goes unanswered, a new session opens after the reopening delay.
constexpr double kSlowBound =
    kUnitTry + kTick + kTick + kSessionCheck + kReopenDelay + kTick + kRestore + kPageHears;

class LiveRestartTest : public app_test::MainWindowFixture {
protected:
    static constexpr double kSpeed = 10.0;

    LiveRestartTest() : m_scaled(std::make_shared<platform::ScaledClock>(kSpeed)) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        CUDSDispatcher::GetInstance();
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        StartProgram();
        LiveOnLoopback();
    }
    void TearDown() override {
        app.reset();
        StopProgram();
        MainWindowFixture::TearDown();
    }

    void StartProgram() { ASSERT_TRUE(program.Start(SUI_SIM_EXE, port)); }
    void StopProgram() { EXPECT_TRUE(program.Stop()); }

    // The seconds of the host's clock from `since` until the window is back to work and a page
    // hears from the target again; negative when it was not within `bound` (the real time
    // allowed is only a guard against a hang). `sawWindow` tells whether the connection message
    // window showed meanwhile.
    double BackToWork(CTravik200Dlg& window, bool& sawWindow, std::uint64_t since, double bound) {
        CPlaceholderPage* page = window.Placeholder(CTravik200Dlg::kLogger);
        if (page == nullptr) {
            return -1;
        }
        page->TakeEvents();
        const bool back = ui::test::PumpUntil(
            [&] {
                sawWindow = sawWindow || window.ProgressDialog() != nullptr;
                return window.ProgressDialog() == nullptr && window.PageSwitching() == 1 &&
                       window.Offline() == 0 && page->EventCount() > 0;
            },
            static_cast<int>(bound / kSpeed * 1000) + 30000);
        const double seconds =
            static_cast<double>(platform::CurrentClock().NowMs() - since) / 1000.0;
        return back && seconds <= bound ? seconds : -seconds;
    }

    std::string Line() const { return "-IP 127.0.0.1 -UDPPORT " + std::to_string(port); }

    platform::ScopedClock m_scaled;
    sui::test::SimulatorProgram program;
    WORD port = 0;
};

TEST_F(LiveRestartTest, ASlowRestartShowsTheWindowAndEndsWithThePagesAtWork) {
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        StopProgram();
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        EXPECT_EQ(window.PageSwitching(), 0);
        EXPECT_EQ(window.Offline(), 1);
        // Away for about 20 s of the host's clock.
        const std::uint64_t downAt = platform::CurrentClock().NowMs();
        ui::test::PumpUntil([&] { return platform::CurrentClock().NowMs() - downAt >= 20000; },
                            30000);
        EXPECT_NE(window.ProgressDialog(), nullptr);
        StartProgram();
        bool sawWindow = true;
        const double seconds =
            BackToWork(window, sawWindow, platform::CurrentClock().NowMs(), kSlowBound);
        std::printf("slow restart: window back to work %.1f s (host clock) after the restart "
                    "(bound %.0f s)\n",
                    seconds, kSlowBound);
        EXPECT_GT(seconds, 0);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(LiveRestartTest, AQuickRestartEndsWithThePagesAtWork) {
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        StopProgram();
        StartProgram();
        // The host finds the lost session after its 15 s of silence, says so meanwhile, and
        // opens a new one.
        bool sawWindow = false;
        const double seconds =
            BackToWork(window, sawWindow, platform::CurrentClock().NowMs(), kQuickBound);
        std::printf("quick restart: window back to work %.1f s (host clock) after the restart "
                    "(bound %.0f s)\n",
                    seconds, kQuickBound);
        EXPECT_GT(seconds, 0);
        EXPECT_TRUE(sawWindow);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The unit that restarted without its test: the window shows what it holds, with no box of its
// own, and sets the unit's clock again.
TEST_F(LiveRestartTest, AQuickRestartWithoutItsTestSetsTheUnitsClockAndShowsNoBox) {
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        CUpdateDataStruct* uds = window.DataLayer();
        ASSERT_NE(uds, nullptr);
        // A DS1 test runs as test 1.
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        const DWORD ds1 = 1;
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &ds1, 4);
        testCase[16] = 1;
        ASSERT_EQ(uds->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)), 1);
        StopProgram();
        StartProgram();
        const std::uint64_t restartedAt = platform::CurrentClock().NowMs();
        // The window shows the link lost first (a page may still hear what came before).
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; },
                                        static_cast<int>(kQuickBound / kSpeed * 1000) + 30000));
        bool sawWindow = true;
        ASSERT_GT(BackToWork(window, sawWindow, restartedAt, kQuickBound), 0);
        EXPECT_TRUE(boxes.Texts().empty());
        // The unit's clock reads the host's time again (UTC, as the host's clock counts), not
        // the default it restarted with.
        std::array<BYTE, 32> realTime{};
        ASSERT_EQ(uds->GetRealTime(reinterpret_cast<REAL_TIME&>(realTime), 1), 1);
        DWORD seconds = 0;
        std::memcpy(&seconds, realTime.data() + 6, 4);
        const auto expected = static_cast<std::int64_t>(std::time(nullptr));
        EXPECT_LT(std::llabs(static_cast<std::int64_t>(seconds) - expected), 60);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace live_restart_test
