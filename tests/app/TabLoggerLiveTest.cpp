// The logger page against the target simulator over UDP: Activate Logger reaches the unit's
// logger configuration, and the events the unit logs make the list's rows.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeHeaders.h"
#include "src/app/TabLogger.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/Eventually.h"
#include "tests/support/RecordingPrintDevice.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace tab_logger_live_test {

constexpr DWORD kLoggerFamily = 21;

class QuietHost : public logger_page::PageHost {
public:
    void SetPagesEnabled(BOOL) override {}
    void RegisterChildWindow(int, CWnd*) override {}
    bool UnregisterChildWindow(CWnd*) override { return true; }
    void ShowContextHelp(DWORD) override {}
    WORD LinkStatus() override { return 0; }
};

class TabLoggerLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
    }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        CloseLink();
        SetReportWriterFactory(nullptr);
    }
    DWORD UnitActiveFlag() {
        DWORD active = 0;
        target.WithModel<sim::LoggerModel>(kLoggerFamily, [&](sim::LoggerModel& model) {
            active = model.Read<LOGGER_CONFIG>(55).config12;
        });
        return active;
    }

    test_support::ScopedRecordingPrinter printer;
    QuietHost host;
};

TEST_F(TabLoggerLiveTest, ActivateLoggerReachesTheUnitAndItsEventsShow) {
    ASSERT_TRUE(StartTest(1));
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(sui::test::ClickOnScreen(page, CTabLogger::IDC_ACTIVATE1));
    EXPECT_EQ(page.Button(CTabLogger::IDC_ACTIVATE1).GetValue(), 1);
    EXPECT_TRUE(sui::test::Eventually([&] { return UnitActiveFlag() == 1; }));

    // The unit logs three events and says so.
    ASSERT_TRUE(target.SendFrom<sim::LoggerModel>(kLoggerFamily, [](sim::LoggerModel& model) {
        model.log[0].resize(3);
        for (std::size_t i = 0; i < 3; ++i) {
            LOGGER_ENTRY& entry = model.log[0][i];
            entry.field0 = static_cast<WORD>(i);
            entry.eventType = 1;
            entry.fields4[0] = 1000 + static_cast<DWORD>(i);
            entry.fields4[1] = 1000 + static_cast<DWORD>(i);
        }
        return std::vector<sim::ModelOut>{
            {sim::EventHeaderOf(kLoggerFamily), model.StatusPayload(5, 0, 0, 2, true)}};
    }));
    ASSERT_TRUE(sui::test::Eventually([&] { return uds.GetLoggerState(0) == 3; }));
    const std::array<BYTE, 4> logger{};
    page.OnTargetEvent(54, const_cast<BYTE*>(logger.data()));
    EXPECT_EQ(page.List(0).GetItemCount(), 3);
    EXPECT_EQ(page.LastEntryCount(0), 3);
    ui::test::SaveShot(page.Widget(), "logger-page-live");
}

} // namespace tab_logger_live_test
