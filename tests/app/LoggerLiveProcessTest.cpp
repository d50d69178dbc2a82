// The logger page of the program against sui-target-sim, a program of its own: the log of a test
// that ran on the unit before the program connected is listed once it connects; a running test's
// log is fetched again after the link to the unit was lost and came back, and after the unit
// restarted and the test was started again. The host's clock runs ten times as fast, so the link
// check's silence and the reopening delay pass quickly.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "src/app/PageClasses.h"
#include "src/app/TabLogger.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/SimulatorProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace logger_live_process_test {

// Real milliseconds allowed for what the host's clock does in a few of its seconds; only a
// guard against a hang.
constexpr int kGuardMs = 60000;
// How long the unit stays away, in milliseconds of the host's clock: the link check finds it
// silent, and a reopening of the session fails meanwhile.
constexpr std::uint64_t kAwayMs = 20000;

class LoggerLiveProcessTest : public app_test::MainWindowFixture {
protected:
    static constexpr double kSpeed = 10.0;

    LoggerLiveProcessTest() : m_scaled(std::make_shared<platform::ScaledClock>(kSpeed)) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterLoggerPage();
        CUDSDispatcher::GetInstance();
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(program.Start(SUI_SIM_EXE, port));
        LiveOnLoopback();
    }
    void TearDown() override {
        app.reset();
        EXPECT_TRUE(program.Stop());
        ::app::RegisterPageClass(CTabLogger::IDD, nullptr);
        MainWindowFixture::TearDown();
    }

    std::string Line() const { return "-IP 127.0.0.1 -UDPPORT " + std::to_string(port); }

    // Test 1, a DS1 test, running or stopped, as the Connection page sets it.
    static bool SetTest1(CTravik200Dlg& window, BYTE running, DWORD type = 1) {
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &type, 4);
        testCase[16] = running;
        return window.DataLayer()->SetTestCaseConfig(
                   reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)) == 1;
    }
    // The logger page, shown once the window lets the operator switch pages.
    // The unit's logger of Test 1 runs with a timer of one minute (a timer of 0 empties the
    // page's list whenever the configuration arrives).
    static bool SetLoggerTimer(CTravik200Dlg& window) {
        LOGGER_CONFIG config{};
        window.DataLayer()->GetLoggerConfig(0, config, 1);
        config.config8 = 60000;
        return window.DataLayer()->SetLoggerConfig(0, config) == 1;
    }
    static CTabLogger* LoggerPage(CTravik200Dlg& window) {
        auto* page = dynamic_cast<CTabLogger*>(window.Page(CTravik200Dlg::kLogger));
        if (page == nullptr || !ui::test::PumpUntil(
                                   [&] {
                                       window.ShowLoggerPage();
                                       return page->IsShown();
                                   },
                                   kGuardMs)) {
            return nullptr;
        }
        return page;
    }
    // The operator goes to the first page (where tests are started) and back to the logger page,
    // which reads the logs again as it shows.
    static void BackToLoggerPage(CTravik200Dlg& window) {
        window.ShowPage(1);
        ui::test::PumpEvents();
        window.ShowLoggerPage();
        ui::test::PumpEvents();
    }
    // The event names the page's Test 1 list shows, row by row.
    static std::vector<std::string> Listed(CTabLogger& page) {
        std::vector<std::string> events;
        for (int row = 0; row < page.List(0).GetItemCount(); ++row) {
            events.push_back(page.List(0).CellText(row, 2));
        }
        return events;
    }
    static bool Lists(CTabLogger& page, const std::vector<std::string>& events) {
        return ui::test::PumpUntil([&] { return Listed(page) == events; }, kGuardMs);
    }
    // What the data layer holds of Test 1's log, for a failure's message.
    static std::string Held(CTravik200Dlg& window) {
        CUpdateDataStruct* uds = window.DataLayer();
        const std::shared_ptr<Logger> logger = uds->GetLogger(0);
        std::string text = "logger count " + std::to_string(uds->GetLoggerState(0));
        if (logger != nullptr) {
            text += logger->Ended() ? ", ended" : ", running";
            text += logger->Active() ? ", active" : ", inactive";
        }
        return text;
    }
    // Lets `ms` of the host's clock pass with the window at work: long enough for the host to
    // try reopening the session with the unit away.
    static void AwayFor(std::uint64_t ms) {
        const std::uint64_t from = platform::CurrentClock().NowMs();
        ui::test::PumpUntil([&] { return platform::CurrentClock().NowMs() - from >= ms; },
                            kGuardMs);
    }
    // The window works again with the unit: no connection message, page switching and live.
    static bool BackToWork(CTravik200Dlg& window) {
        return ui::test::PumpUntil(
            [&] {
                return window.ProgressDialog() == nullptr && window.PageSwitching() == 1 &&
                       window.Offline() == 0;
            },
            kGuardMs);
    }

    platform::ScopedClock m_scaled;
    sui::test::SimulatorProgram program;
    WORD port = 0;
};

TEST_F(LoggerLiveProcessTest, TheLogOfATestThatRanBeforeTheProgramConnectedIsListed) {
    // An earlier run of the program starts test 1 on the unit and stops it.
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        ASSERT_TRUE(SetLoggerTimer(window));
        ASSERT_TRUE(SetTest1(window, 1));
        ASSERT_TRUE(SetTest1(window, 0));
        Finish(window, IDOK);
    });
    ASSERT_TRUE(ran);
    app.reset();

    // The program starts again and connects: the unit's log of that test is listed.
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        // The data layer fetches the log of the test the unit holds.
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.DataLayer()->GetLoggerState(0) == 2; },
                                        kGuardMs))
            << Held(window);
        // The operator opens the logger page.
        CTabLogger* page = LoggerPage(window);
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> expected = {"Test Start", "Test Stop"};
        EXPECT_TRUE(Lists(*page, expected)) << Listed(*page).size() << " rows, " << Held(window);
        EXPECT_EQ(window.DataLayer()->GetLoggerState(0), 2);
        ui::test::SaveShot(page->Widget(), "logger-page-test-before-connection");
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(LoggerLiveProcessTest, ARunningTestsLogIsFetchedAgainAfterTheLinkComesBack) {
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        CUpdateDataStruct* uds = window.DataLayer();
        ASSERT_TRUE(SetLoggerTimer(window));
        ASSERT_TRUE(SetTest1(window, 1));
        ASSERT_TRUE(ui::test::PumpUntil([&] { return uds->GetLoggerState(0) == 1; }, kGuardMs))
            << Held(window);
        CTabLogger* page = LoggerPage(window);
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> started = {"Test Start"};
        ASSERT_TRUE(Lists(*page, started)) << Held(window);

        // The unit stops answering until the window shows the link lost, then goes on with what
        // it holds: the log is fetched anew (its total read again) and listed.
        program.Pause();
        ASSERT_TRUE(
            ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, kGuardMs));
        AwayFor(kAwayMs);
        program.Resume();
        ASSERT_TRUE(BackToWork(window));
        EXPECT_TRUE(ui::test::PumpUntil([&] { return uds->GetLoggerState(0) == 1; }, kGuardMs));
        BackToLoggerPage(window);
        EXPECT_TRUE(Lists(*page, started)) << Listed(*page).size() << " rows, " << Held(window);
        ui::test::SaveShot(page->Widget(), "logger-page-after-link-loss");

        // The unit restarts: its tests are cleared and its log with them. The test started again
        // logs on the restarted unit, and the page lists it.
        ASSERT_TRUE(program.Stop());
        ASSERT_TRUE(
            ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, kGuardMs));
        AwayFor(kAwayMs);
        ASSERT_TRUE(program.Start(SUI_SIM_EXE, port));
        ASSERT_TRUE(BackToWork(window));
        ASSERT_TRUE(SetLoggerTimer(window));
        EXPECT_TRUE(Lists(*page, {})) << Listed(*page).size() << " rows, " << Held(window);
        ASSERT_TRUE(SetTest1(window, 1));
        ASSERT_TRUE(ui::test::PumpUntil([&] { return uds->GetLoggerState(0) == 1; }, kGuardMs))
            << Held(window);
        BackToLoggerPage(window);
        EXPECT_TRUE(Lists(*page, started)) << Listed(*page).size() << " rows, " << Held(window);
        ui::test::SaveShot(page->Widget(), "logger-page-after-unit-restart");
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(LoggerLiveProcessTest, AnEthernetTestsLogMakesNoRowsOnAPageThatShowsNoLogOfIt) {
    // An Ethernet test (10/100/1K, type 61) has no logger list on the page; the unit logs its
    // start and stop all the same, and the data layer fetches them.
    constexpr DWORD kEthernet = 61;
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        ASSERT_TRUE(SetLoggerTimer(window));
        ASSERT_TRUE(SetTest1(window, 1, kEthernet));
        ASSERT_TRUE(SetTest1(window, 0, kEthernet));
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.DataLayer()->GetLoggerState(0) == 2; },
                                        kGuardMs))
            << Held(window);
        CTabLogger* page = LoggerPage(window);
        ASSERT_NE(page, nullptr);
        BackToLoggerPage(window);
        // No row stands there without its texts.
        EXPECT_EQ(page->List(0).GetItemCount(), 0) << Held(window);
        ui::test::SaveShot(page->Widget(), "logger-page-ethernet-test");

        // A telecom test put in its place lists its own start and stop.
        ASSERT_TRUE(SetTest1(window, 1));
        ASSERT_TRUE(SetTest1(window, 0));
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.DataLayer()->GetLoggerState(0) == 2; },
                                        kGuardMs))
            << Held(window);
        BackToLoggerPage(window);
        const std::vector<std::string> expected = {"Test Start", "Test Stop"};
        EXPECT_TRUE(Lists(*page, expected)) << Listed(*page).size() << " rows, " << Held(window);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace logger_live_process_test
