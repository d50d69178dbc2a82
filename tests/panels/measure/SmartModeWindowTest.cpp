// Smart Mode in the program's demo window: a scan and Test Start clicked by mouse, and the test
// it builds as the telecom page lays it out.

#include "src/app/HalfPageBase.h"
#include "src/app/PageClasses.h"
#include "src/app/TelecomMainDlg.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/panels/measure/TabSmartMode.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace smart_mode_window_test {

class SmartModeWindowTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterMeasurementPanels();
        realDataLayer = true;
    }
    void TearDown() override {
        app::RegisterPageClass(CTabSmartMode::IDD, nullptr);
        MainWindowFixture::TearDown();
    }
    // Runs the clock on until `done`, for at most `ms`.
    bool TickUntil(std::uint64_t ms, const std::function<bool()>& done) {
        for (std::uint64_t waited = 0; waited < ms && !done(); waited += 250) {
            Tick(250);
        }
        return done();
    }
    static int ScanState(CUpdateDataStruct& uds) {
        SCAN_STATUS_INFO scan{};
        uds.GetScanStatusInfo(scan);
        return reinterpret_cast<const BYTE*>(&scan)[6];
    }
    static DWORD TestType(CUpdateDataStruct& uds, int test) {
        std::array<BYTE, 98> record{};
        uds.GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(record), 0);
        DWORD type = 0;
        std::memcpy(&type, record.data() + 4 + 17 * test, sizeof type);
        return type;
    }
    static std::vector<std::string> TabTitles(CTravik200Dlg& window) {
        std::vector<std::string> titles;
        if (CTelecomMainDlg* telecom = window.TelecomPage()) {
            for (int page = 1; page <= 6; ++page) {
                titles.push_back(telecom->TabLabel(page)->GetText());
            }
        }
        return titles;
    }
};

// The test Test Start builds from the signal scan (an OC-192 STS-1 bulk test) gets the sub-pages
// and names its type's default layout gives, as a test set up on the Connection page does, though
// the telecom page was built before the scan.
TEST_F(SmartModeWindowTest, ATestStartedFromTheScanGetsItsTypesPageNames) {
    Run("", [&](CTravik200Dlg& window) {
        CUpdateDataStruct& uds = *window.DataLayer();
        // The telecom page is seen first, with no test yet: it is built before the scan.
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
        ASSERT_EQ(window.CurrentPage(), 3);
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[1]));
        auto* page = dynamic_cast<CTabSmartMode*>(window.Page(CTravik200Dlg::kSmartMode));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(window.CurrentPage(), 2);
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
        // The signal scan ends in the alarm scan, which Test Start may follow.
        ASSERT_TRUE(TickUntil(60000, [&] { return ScanState(uds) == 5; }));
        Tick(500);
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_START));
        ASSERT_TRUE(TickUntil(10000, [&] { return TestType(uds, 0) == 23; }));
        Tick(1000);
        ASSERT_TRUE(TickUntil(60000, [&] { return window.PageSwitching() == 1; }));
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
        ASSERT_EQ(window.CurrentPage(), 3);
        const std::vector<std::string> fromScan = TabTitles(window);
        Finish(window, IDOK);
        EXPECT_EQ(fromScan, (std::vector<std::string>{"SONET TX/RX", "BER/PM", "OH CMD",
                                                      "TOH TX/RX", "POH TX/RX", "OH Capt."}));
    });
    EXPECT_TRUE(ran);
}

} // namespace smart_mode_window_test
