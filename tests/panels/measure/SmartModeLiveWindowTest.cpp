// Smart Mode in the program's window against the practice unit over UDP on loopback: the scans
// and Test Start clicked by mouse, the map the unit's signal gives and the test it sets up.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/app/PageClasses.h"
#include "src/controls/CustomButtonSM.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/panels/measure/TabSmartMode.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace smart_mode_live_window_test {

// Plays one whole session in the program's window against a simulator in the same process, from
// the Scan click to the test that the unit sets up. SetUp starts the simulator, and Line() passes
// its port to the program as command line arguments. The test then alternates mouse clicks with
// waits, because a control takes a click only once the unit's answer to the step before has
// enabled it. The waits read the data layer through ScanState and the page's grids through
// ValidCells, so a step begins only when both have caught up.
class SmartModeLiveWindowTest : public app_test::MainWindowFixture {
protected:
    SmartModeLiveWindowTest() : m_scaled(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterMeasurementPanels();
        CUDSDispatcher::GetInstance();
        sim::AddStandardObjects(objects);
        // Port 0 lets the system pick a free port, so the number is known only after the start and
        // Line() has to ask the simulator for it.
        ASSERT_EQ(simulator.Start(0), 0);
        LiveOnLoopback();
    }
    void TearDown() override {
        // The program goes first, while its page class is still registered; then the Smart Mode
        // class is taken back so that a later test does not find it.
        app.reset();
        app::RegisterPageClass(CTabSmartMode::IDD, nullptr);
        MainWindowFixture::TearDown();
    }
    std::string Line() const {
        return "-IP 127.0.0.1 -UDPPORT " + std::to_string(simulator.Port());
    }
    // A null grid counts as 0, so the waits can poll before the page has made its grid.
    static std::size_t ValidCells(const CCustomButtonSM* grid) {
        std::size_t valid = 0;
        if (grid != nullptr) {
            for (const CCustomButtonSM::Cell& cell : grid->Cells()) {
                valid += cell.valid == 1 ? 1 : 0;
            }
        }
        return valid;
    }
    // State 1 alone does not prove that a scan has ended, as the initialised record carries it
    // too; the waits therefore pair it with a cell count.
    static int ScanState(CUpdateDataStruct& uds) {
        SCAN_STATUS_INFO scan{};
        uds.GetScanStatusInfo(scan);
        return scan.message;
    }

    // Declared before the simulator and its targets, so the scaled clock is in place when they are
    // constructed and outlives them.
    platform::ScopedClock m_scaled;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
};

TEST_F(SmartModeLiveWindowTest, TheScanMapsTwentyEightVtsAndTestStartBuildsThePickedVtsTest) {
    Run(Line(), [&](CTravik200Dlg& window) {
        CUpdateDataStruct& uds = *window.DataLayer();
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[1]));
        auto* page = dynamic_cast<CTabSmartMode*>(window.Page(CTravik200Dlg::kSmartMode));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] { return page->Control<CTvkBttn>(smart_mode::IDC_SCAN).IsEnabledLook(); }, 30000));
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] {
                return ScanState(uds) == 1 && ValidCells(page->HighOrderGrid()) == 1 &&
                       !uds.HopTaskRunning() && !uds.LopTaskRunning() &&
                       page->Control<CTvkBttn>(smart_mode::IDC_TRIBUTARY).IsEnabledLook();
            },
            30000));
        ui::test::PumpEvents(50);
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_TRIBUTARY));
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] { return ScanState(uds) == 1 && ValidCells(page->LowOrderGrid()) >= 1; }, 30000));
        // The discovery the scan's end starts again has read every path.
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] { return !uds.LopTaskRunning() && ValidCells(page->LowOrderGrid()) == 28; },
            30000));
        const CCustomButtonSM* low = page->LowOrderGrid();
        ASSERT_NE(low, nullptr);
        // VT 3,2 picked by mouse, then Test Start: the unit sets up its VT1.5 test as Test 1 and
        // the window shows the test setup.
        const CCustomButtonSM::Cell* vt32 = nullptr;
        // The cell is found by the group and member words in its record, not by its index, so the
        // test does not depend on the grid's layout.
        for (const CCustomButtonSM::Cell& cell : low->Cells()) {
            if (cell.valid == 1 && uds::Word16(cell.low.data(), uds::lop::kNumber + 2) == 3 &&
                uds::Word16(cell.low.data(), uds::lop::kNumber + 4) == 2) {
                vt32 = &cell;
            }
        }
        ASSERT_NE(vt32, nullptr);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return low->IsWindowEnabled(); }, 30000));
        ASSERT_TRUE(sui::test::ClickOnScreenAt(low->Widget(),
                                               (vt32->rect.left + vt32->rect.right) / 2,
                                               (vt32->rect.top + vt32->rect.bottom) / 2));
        // The start request names no path, so the click on Test Start waits until the selection
        // reads group 3, member 2.
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] {
                PATH_SELECTION_CONFIG selection{};
                uds.GetPathSelectionConfig(selection, 0);
                return selection.pathSelectors[1] == 3 && selection.pathSelectors[2] == 2;
            },
            30000));
        EXPECT_EQ(ValidCells(page->LowOrderGrid()), 28u);
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_START));
        ASSERT_TRUE(ui::test::PumpUntil(
            [&] {
                TEST_CASE_CONFIG testCase{};
                uds.GetTestCaseConfig(testCase, 0);
                return testCase.test1Type == 21;
            },
            30000));
        // An expectation rather than an assertion, so that Finish is still reached when the page
        // does not change.
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.CurrentPage() == 1; }, 30000));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace smart_mode_live_window_test
