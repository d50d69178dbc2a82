// A scan that a restart of the unit cuts does not hold the program's window: sui-target-sim, a
// program of its own, runs an alarm scan (which runs until stopped) when it is stopped and
// started again on the same port. The window, frozen on the Smart Mode page while the scan ran,
// comes back from the lost link with its page tabs switching, since the restarted unit scans
// nothing. The host's clock runs ten times as fast, so the link's timers pass quickly.

#include "platform/base/Clock.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/TabSmartMode.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace smart_mode_restart_test {

class SmartModeRestartTest : public app_test::MainWindowFixture {
protected:
    static constexpr double kSpeed = 10.0;
    // Real milliseconds allowed for the link to be found lost and opened again (a guard only).
    static constexpr int kBoundMs = 60000;

    SmartModeRestartTest() : m_scaled(std::make_shared<platform::ScaledClock>(kSpeed)) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterMeasurementPanels();
        CUDSDispatcher::GetInstance();
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(program.Start(SUI_SIM_EXE, port));
        LiveOnLoopback();
    }
    void TearDown() override {
        app.reset();
        EXPECT_TRUE(program.Stop());
        app::RegisterPageClass(CTabSmartMode::IDD, nullptr);
        MainWindowFixture::TearDown();
    }

    static int ScanState(CUpdateDataStruct& uds) {
        std::array<BYTE, 16> scan{};
        uds.ReadCache(165, 0, scan.data(), scan.size());
        return scan[6];
    }

    platform::ScopedClock m_scaled;
    sui::test::SimulatorProgram program;
    WORD port = 0;
};

TEST_F(SmartModeRestartTest, AScanCutByARestartLeavesThePageTabsSwitching) {
    Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(port), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        CUpdateDataStruct* uds = window.DataLayer();
        ASSERT_NE(uds, nullptr);
        // An alarm scan: the unit reports it running (state 5) until it is stopped.
        std::array<BYTE, 10> config{};
        const DWORD size = 10;
        const WORD version = 2;
        std::memcpy(config.data(), &size, 4);
        std::memcpy(config.data() + 4, &version, 2);
        config[6] = 4;
        ASSERT_EQ(uds->SetScanConfig(reinterpret_cast<const SCAN_CONFIG&>(config)), 1);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.PageSwitching() == 0; }, kBoundMs));
        EXPECT_EQ(ScanState(*uds), 5);
        const int held = window.CurrentPage();
        const int other = held == 1 ? 2 : 1;
        EXPECT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[other - 1]));
        EXPECT_EQ(window.CurrentPage(), held) << "the scan holds the window";

        ASSERT_TRUE(program.Stop());
        ASSERT_TRUE(program.Start(SUI_SIM_EXE, port));
        ASSERT_TRUE(
            ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, kBoundMs));
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] { return window.ProgressDialog() == nullptr && window.Offline() == 0; }, kBoundMs));
        // Whatever the window hears of the scan from now on is the restarted unit's: the tabs
        // switch again once the window has taken the scan state read after the reconnection.
        // (The window lets the tabs switch as the link comes back, before it has drained what
        // the reconnection posted: the wait is for both.)
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] {
                return window.PageSwitching() == 1 && !window.Mailbox().IsPending(165) &&
                       window.Mailbox().EventCount() == 0;
            },
            kBoundMs));
        EXPECT_NE(ScanState(*uds), 5);
        const int now = window.CurrentPage();
        const int next = now == 1 ? 2 : 1;
        EXPECT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[next - 1]));
        EXPECT_EQ(window.CurrentPage(), next);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace smart_mode_restart_test
