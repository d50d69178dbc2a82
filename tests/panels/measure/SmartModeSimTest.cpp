// The Smart Mode page against the target simulator over UDP on loopback: the scans the model
// plays fill both grids through the data layer's discovery threads, a click on a path sends the
// selection and the focus follows the target's answer, and a stop ends the scan.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"
#include "src/controls/CustomButtonSM.h"
#include "src/opcodes/CSmartModeOpcode.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/panels/measure/TabSmartMode.h"
#include "tests/panels/measure/SmartModeTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace smart_mode_sim_test {

using sui::test::Eventually;
using namespace smart_mode_test_support;

template <class T> T RecordOf(const std::vector<BYTE>& bytes) {
    T record{};
    std::memcpy(&record, bytes.data(), std::min(sizeof record, bytes.size()));
    return record;
}

class SmartModeSimTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        g_nLanguage = 0;
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        uds.SetUpdateCallback(&ItemQueue::Callback, &queue);
        uds.SetSmartModeCallback(&ItemQueue::Callback, &queue);
        // An OC-192 line: three STS-1 (the first VT-structured) and an STS-3c; four VT1.5 in
        // the first group of the first STS-1.
        target.WithModel<sim::SmartModeModel>(
            CSmartModeOpcode::kOpcode, [](sim::SmartModeModel& model) {
                model.interfacePort = RecordOf<INTERFACE_PORT_INFO>(Port(8, 9));
                model.highOrderPaths = {RecordOf<HIGH_ORDER_PATH_INFO>(Hop(0, 1, 4, 1)),
                                        RecordOf<HIGH_ORDER_PATH_INFO>(Hop(1, 1, 4)),
                                        RecordOf<HIGH_ORDER_PATH_INFO>(Hop(2, 1, 4)),
                                        RecordOf<HIGH_ORDER_PATH_INFO>(Hop(3, 3, 3))};
                model.lowOrderPaths.clear();
                for (int member = 1; member <= 4; ++member) {
                    model.lowOrderPaths.push_back(
                        RecordOf<LOW_ORDER_PATH_INFO>(Lop(0, 1, member, 3)));
                }
                model.pathSelection.word6 = 0;
                model.pathSelection.pathSelectors[0] = 0xFFFF;
                model.pathSelection.pathSelectors[1] = 0xFFFF;
                model.pathSelection.pathSelectors[2] = 0xFFFF;
            });
        page = std::make_unique<CTabSmartMode>(nullptr, host, &uds);
        page->ShowWindow(SW_SHOW);
        // The unit idle, interface and signal scan allowed.
        ASSERT_TRUE(target.SendFrom<sim::SmartModeModel>(
            CSmartModeOpcode::kOpcode, [](sim::SmartModeModel& model) {
                return std::vector<sim::ModelOut>{model.Status(0, 0, 0, 0, 0x03)};
            }));
        ASSERT_TRUE(DrainUntil([&] { return ButtonReady(smart_mode::IDC_SCAN); }));
    }
    void TearDown() override {
        page.reset();
        uds.StopSmartModeTasks();
        CloseLink();
    }
    // Hands what arrived to the page, as the main window's queue does, until `done`.
    bool DrainUntil(const std::function<bool()>& done) {
        return Eventually([&] {
            Queued item;
            while (queue.Pop(item)) {
                DeliverTo(*page, uds, item);
            }
            ui::test::PumpEvents();
            return done();
        });
    }
    bool ButtonUsable(int id) { return page->Control<CTvkBttn>(id).IsEnabledLook(); }
    // A scan button the page has fully released: enabled in look and as a window, and up.
    bool ButtonReady(int id) {
        return ButtonUsable(id) && page->GetDlgItem(id)->IsWindowEnabled() &&
               page->Control<CTvkBttn>(id).GetValue() == 0;
    }
    SCAN_STATUS_INFO CachedStatus() {
        SCAN_STATUS_INFO status{};
        uds.GetScanStatusInfo(status, 0);
        return status;
    }
    bool HighCellValid(int i) {
        CCustomButtonSM* grid = page->HighOrderGrid();
        return grid != nullptr && grid->Cells().size() > static_cast<std::size_t>(i) &&
               grid->Cells()[static_cast<std::size_t>(i)].valid == 1;
    }
    bool LowCellCount(std::size_t n) {
        CCustomButtonSM* grid = page->LowOrderGrid();
        if (grid == nullptr) {
            return false;
        }
        std::size_t valid = 0;
        for (const CCustomButtonSM::Cell& cell : grid->Cells()) {
            valid += cell.valid == 1 ? 1 : 0;
        }
        return valid == n;
    }

    ItemQueue queue;
    RecordingHost host;
    std::unique_ptr<CTabSmartMode> page;
};

TEST_F(SmartModeSimTest, SignalAndTributaryScansFillBothGridsAndAClickSelectsAPath) {
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
    // The scan ends performed; the discovery reads the four paths.
    ASSERT_TRUE(DrainUntil([&] {
        return CachedStatus().message == 1 && HighCellValid(0) && HighCellValid(1) &&
               HighCellValid(2) && HighCellValid(3);
    }));
    EXPECT_EQ(page->HighOrderGrid()->Cells()[3].span, 3);
    EXPECT_EQ(CachedStatus().word12, sim::SmartModeModel::kAllActions);
    EXPECT_EQ(page->Control<CTvkBttn>(smart_mode::IDC_SCAN).GetValue(), 0);

    // The tributary scan once the first discovery has ended and the page has taken it all: the
    // button enabled and up.
    ASSERT_TRUE(DrainUntil(
        [&] { return ButtonReady(smart_mode::IDC_TRIBUTARY) && !uds.HopTaskRunning(); }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_TRIBUTARY));
    ASSERT_TRUE(DrainUntil([&] { return CachedStatus().message == 1 && LowCellCount(4); }));
    // The discovery threads done and all they found on the page, the grid stays as it is.
    ASSERT_TRUE(DrainUntil([&] {
        return !uds.HopTaskRunning() && !uds.LopTaskRunning() && HighCellValid(3) &&
               LowCellCount(4);
    }));
    ASSERT_TRUE(DrainUntil([&] { return true; }));

    // A click on the STS-3c sends the selection; the focus moves when the target's answer
    // (item 170) reaches the page. The grid takes clicks once the page has taken the scan's end.
    ASSERT_TRUE(DrainUntil([&] {
        return page->HighOrderGrid()->IsWindowEnabled() && ButtonUsable(smart_mode::IDC_SCAN);
    }));
    const int before = page->CurrentHighOrder();
    const CCustomButtonSM::Cell& sts3c = page->HighOrderGrid()->Cells()[3];
    ASSERT_TRUE(sui::test::ClickOnScreenAt(page->HighOrderGrid()->Widget(),
                                           (sts3c.rect.left + sts3c.rect.right) / 2,
                                           (sts3c.rect.top + sts3c.rect.bottom) / 2));
    EXPECT_EQ(page->CurrentHighOrder(), before);
    ASSERT_TRUE(DrainUntil([&] { return page->CurrentHighOrder() == 3; }));
    WORD selected = 0;
    target.WithModel<sim::SmartModeModel>(
        CSmartModeOpcode::kOpcode,
        [&](sim::SmartModeModel& model) { selected = model.pathSelection.word6; });
    EXPECT_EQ(selected, 3);
}

// The unit as it starts, an STS-1 on its input: the indicator names it, the grid is its one
// cell holding the STS-1 path, and the tributary scan fills the lower grid with its 28 VT1.5.
TEST_F(SmartModeSimTest, TheUnitsStartSignalFillsTheMapItsRateGives) {
    target.WithModel<sim::SmartModeModel>(CSmartModeOpcode::kOpcode,
                                          [](sim::SmartModeModel& model) { model.ReceiveSts1(); });
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
    // The cache holds the scan's end before the page has taken it: wait for the page too.
    ASSERT_TRUE(DrainUntil([&] {
        return CachedStatus().message == 1 && HighCellValid(0) &&
               page->InterfaceCaption().rfind("Scanning", 0) != 0;
    }));
    EXPECT_EQ(page->InterfaceCaption(), "STS-1");
    ASSERT_EQ(page->HighOrderGrid()->Cells().size(), 1u) << "the 1 x 1 map of an STS-1";
    EXPECT_EQ(page->HighOrderGrid()->Cells()[0].name, "STS-1");
    ASSERT_TRUE(DrainUntil(
        [&] { return ButtonReady(smart_mode::IDC_TRIBUTARY) && !uds.HopTaskRunning(); }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_TRIBUTARY));
    ASSERT_TRUE(DrainUntil([&] { return CachedStatus().message == 1 && LowCellCount(28); }));
    EXPECT_EQ(page->LowOrderGrid()->Cells()[0].name, "VT1.5");
}

TEST_F(SmartModeSimTest, AnAlarmScanShowsTheTargetsAlarmsUntilStoppedWithResultCanceled) {
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
    ASSERT_TRUE(DrainUntil([&] { return ButtonReady(smart_mode::IDC_ALARM); }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_ALARM));
    // The cache holds the scan's state before the page has taken it: wait for the page too.
    ASSERT_TRUE(DrainUntil([&] {
        return CachedStatus().message == 5 &&
               page->Control<CTvkBttn>(smart_mode::IDC_ALARM).GetValue() == 1;
    }));
    // An alarm flag the target raises on the first STS-1 reaches its cell.
    ASSERT_TRUE(DrainUntil([&] { return HighCellValid(0); }));
    EXPECT_EQ(page->HighOrderGrid()->Cells()[0].fillColor,
              smgrid::kRuleColours[smgrid::kNoAlarmRule]);
    ASSERT_TRUE(target.SendFrom<sim::SmartModeModel>(
        CSmartModeOpcode::kOpcode, [](sim::SmartModeModel& model) {
            model.highOrderPaths[0].pathAlarms[0] = 1;
            return std::vector<sim::ModelOut>{model.HighOrderPathEvent(0)};
        }));
    ASSERT_TRUE(DrainUntil([&] {
        return page->HighOrderGrid()->Cells()[0].fillColor ==
               smgrid::kRuleColours[smgrid::kCurrentAlarmRule];
    }));
    // A line alarm the target raises on the interface lights the first LED of the section group.
    EXPECT_EQ(page->Control<CTvkBttn>(smart_mode::IDC_CURRENT_LED0).GetValue(), 0);
    ASSERT_TRUE(target.SendFrom<sim::SmartModeModel>(
        CSmartModeOpcode::kOpcode, [](sim::SmartModeModel& model) {
            model.interfacePort.lineAlarms[0] = 1;
            return std::vector<sim::ModelOut>{model.InterfacePortEvent()};
        }));
    ASSERT_TRUE(DrainUntil(
        [&] { return page->Control<CTvkBttn>(smart_mode::IDC_CURRENT_LED0).GetValue() == 1; }));
    EXPECT_EQ(page->Control<CTvkBttn>(smart_mode::IDC_CURRENT_LED0 + 1).GetValue(), 0);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_ALARM));
    ASSERT_TRUE(DrainUntil([&] { return CachedStatus().message == 1; }));
    EXPECT_EQ(CachedStatus().byte7, 1);
    EXPECT_EQ(page->Control<CTvkBttn>(smart_mode::IDC_ALARM).GetValue(), 0);
}

// "Start" after a scan has the unit set up the test from what it found: the interface's own
// signal, then (Test 1 taken) a selected VT1.5 as Test 2, with the multiplex record naming it;
// the scan configuration comes last, after the test case.
TEST_F(SmartModeSimTest, TestStartHasTheUnitSetUpTheScannedSignalAsAFreeTest) {
    target.WithModel<sim::SmartModeModel>(CSmartModeOpcode::kOpcode,
                                          [](sim::SmartModeModel& model) { model.ReceiveSts1(); });
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
    ASSERT_TRUE(DrainUntil([&] { return CachedStatus().message == 1 && HighCellValid(0); }));
    const auto testCase = [&] {
        TEST_CASE_CONFIG record{};
        uds.GetTestCaseConfig(record, 0);
        return record;
    };
    ASSERT_EQ(testCase().test1Type, 0u);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_START));
    ASSERT_TRUE(DrainUntil([&] { return testCase().test1Type == 23; }));
    EXPECT_EQ(testCase().test1Running, 1);
    EXPECT_EQ(testCase().test2Type, 0u);
    EXPECT_STREQ(testCase().test1Name, "Test 1");
    ASSERT_TRUE(DrainUntil([&] {
        SCAN_CONFIG config{};
        uds.GetScanConfig(config, 0);
        return config.scanAction == 5;
    }));
    EXPECT_EQ(CachedStatus().message, 1);

    // VT 3,2 selected: Test 2 becomes its VT1.5 test, the sequential number 7 x 1 + 2.
    target.WithModel<sim::SmartModeModel>(CSmartModeOpcode::kOpcode,
                                          [](sim::SmartModeModel& model) {
                                              model.pathSelection.word6 = 0;
                                              model.pathSelection.pathSelectors[0] = 0xFFFF;
                                              model.pathSelection.pathSelectors[1] = 3;
                                              model.pathSelection.pathSelectors[2] = 2;
                                          });
    // While Test 1 runs the unit offers only the interface: "Start" is greyed and ignores a tap.
    // A scan that ends offers a test from the scan again.
    ASSERT_FALSE(ButtonReady(smart_mode::IDC_START));
    ASSERT_TRUE(target.SendFrom<sim::SmartModeModel>(
        CSmartModeOpcode::kOpcode, [](sim::SmartModeModel& model) {
            return std::vector<sim::ModelOut>{
                model.Status(1, 0, 100, 0, sim::SmartModeModel::kAllActions)};
        }));
    ASSERT_TRUE(DrainUntil([&] { return ButtonReady(smart_mode::IDC_START); }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_START));
    ASSERT_TRUE(DrainUntil([&] { return testCase().test2Type == 21; }));
    EXPECT_EQ(testCase().test2Running, 1);
    EXPECT_EQ(testCase().test1Type, 23u);
    ASSERT_TRUE(DrainUntil([&] {
        PDH_MUX_CONFIG mux{};
        uds.GetVT15MuxConfig(mux, 0);
        return mux.sequential == 9;
    }));
    PDH_MUX_CONFIG mux{};
    uds.GetVT15MuxConfig(mux, 0);
    EXPECT_EQ(mux.group, 2);
    EXPECT_EQ(mux.number, 1);
}

// A tributary scan ends with a VT shown as selected on the page: the one the unit holds, so
// that Start, unclicked, sets up the test of the VT shown.
TEST_F(SmartModeSimTest, TestStartAfterATributaryScanTestsTheVtShownAsSelected) {
    target.WithModel<sim::SmartModeModel>(CSmartModeOpcode::kOpcode,
                                          [](sim::SmartModeModel& model) { model.ReceiveSts1(); });
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
    ASSERT_TRUE(DrainUntil([&] { return CachedStatus().message == 1 && HighCellValid(0); }));
    ASSERT_TRUE(DrainUntil(
        [&] { return ButtonReady(smart_mode::IDC_TRIBUTARY) && !uds.HopTaskRunning(); }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_TRIBUTARY));
    ASSERT_TRUE(DrainUntil(
        [&] { return CachedStatus().message == 1 && LowCellCount(28) && !uds.LopTaskRunning(); }));
    ASSERT_TRUE(DrainUntil([&] { return ButtonReady(smart_mode::IDC_START); }));
    // Once the discovery has ended, the cell shown as selected is the unit's selection.
    PATH_SELECTION_CONFIG held{};
    LOW_ORDER_PATH_INFO shown{};
    const auto mirrored = [&] {
        target.WithModel<sim::SmartModeModel>(
            CSmartModeOpcode::kOpcode,
            [&](sim::SmartModeModel& model) { held = model.pathSelection; });
        CCustomButtonSM* grid = page->LowOrderGrid();
        if (grid == nullptr || grid->SelectedLowOrderCell() < 0 || uds.LopTaskRunning() ||
            uds.HopTaskRunning()) {
            return false;
        }
        const smgrid::LowOrderRecord cell = grid->GetSelectedPathInfo();
        shown = RecordOf<LOW_ORDER_PATH_INFO>(std::vector<BYTE>(cell.begin(), cell.end()));
        return held.pathSelectors[2] != 0xFFFF &&
               page->SelectedLowOrder()[1] == held.pathSelectors[1] &&
               page->SelectedLowOrder()[2] == held.pathSelectors[2] &&
               shown.pathNumber[1] == held.pathSelectors[1] &&
               shown.pathNumber[2] == held.pathSelectors[2];
    };
    ASSERT_TRUE(DrainUntil(mirrored))
        << "shown " << shown.pathNumber[1] << "," << shown.pathNumber[2] << ", the unit's "
        << held.pathSelectors[1] << "," << held.pathSelectors[2];
    const auto testCase = [&] {
        TEST_CASE_CONFIG record{};
        uds.GetTestCaseConfig(record, 0);
        return record;
    };
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_START));
    // A VT1.5 test of the VT shown, not the STS-1 alone.
    EXPECT_TRUE(DrainUntil([&] {
        PDH_MUX_CONFIG mux{};
        uds.GetVT15MuxConfig(mux, 0);
        return testCase().test1Type == 21 && mux.group + 1 == shown.pathNumber[1] &&
               mux.number + 1 == shown.pathNumber[2];
    })) << "test type "
        << testCase().test1Type;
}

TEST_F(SmartModeSimTest, AScanRequestTheLinkDropsEndsWithScanUnpressed) {
    // The unit stops answering; once the link has found it gone, it refuses every request.
    sim::Faults faults = simulator.GetFaults();
    faults.silent = true;
    simulator.SetFaults(faults);
    ASSERT_TRUE(Eventually([&] { return !connection->LinkUp(); }));
    const std::size_t received = target.Received().size();
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, smart_mode::IDC_SCAN));
    EXPECT_EQ(page->Control<CTvkBttn>(smart_mode::IDC_SCAN).GetValue(), 0);
    ASSERT_TRUE(DrainUntil([&] { return true; }));
    EXPECT_EQ(page->Control<CTvkBttn>(smart_mode::IDC_SCAN).GetValue(), 0);
    EXPECT_EQ(target.Received().size(), received);
}

} // namespace smart_mode_sim_test
