// The program's window while the unit restarts: sui-target-sim, a program of its own, is stopped
// and started again on the same port. The connection message window comes and goes, the pages
// are enabled again and target data reaches them once more; the host's clock runs ten times as
// fast, so the link check's 15 s of silence and the reopening delays pass quickly.

#include "platform/base/Clock.h"
#include "src/data/CUDSDispatcher.h"
#include "src/link/RkConnection.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/SimulatorProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace live_restart_test {

class LiveRestartTest : public app_test::MainWindowFixture {
protected:
    LiveRestartTest() : m_scaled(std::make_shared<platform::ScaledClock>(10.0)) {}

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

    // Within ten seconds of real time: the window is back to work and a page hears from the
    // target again.
    // `sawWindow` tells whether the connection message window showed meanwhile.
    static bool BackToWork(CTravik200Dlg& window, bool& sawWindow) {
        CPlaceholderPage* page = window.Placeholder(CTravik200Dlg::kLogger);
        if (page == nullptr) {
            return false;
        }
        page->TakeEvents();
        return ui::test::PumpUntil(
            [&] {
                sawWindow = sawWindow || window.ProgressDialog() != nullptr;
                return window.ProgressDialog() == nullptr && window.PageSwitching() == 1 &&
                       window.Offline() == 0 && page->EventCount() > 0;
            },
            10000);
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
        EXPECT_TRUE(BackToWork(window, sawWindow));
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
        EXPECT_TRUE(BackToWork(window, sawWindow));
        EXPECT_TRUE(sawWindow);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace live_restart_test
