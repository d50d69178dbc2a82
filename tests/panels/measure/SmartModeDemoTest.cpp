// The Smart Mode page on the offline data layer: the demo scans played on a fast clock, driven by
// clicks on the page, with pictures of the page in its states.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/measure/SmartModeResource.h"
#include "tests/panels/measure/SmartModeTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace smart_mode_demo_test {

using namespace smart_mode;

class SmartModeDemoTest : public smart_mode_test_support::SmartModeFixture {
protected:
    void SetUp() override {
        link.online = false;
        SmartModeFixture::SetUp();
        // Offline the opening marks the records the target pushes, whose changes are notified.
        ASSERT_EQ(uds.OpenConnection(), 1);
    }
    // Hands the demo's items to the page until the scan state is `state` after one that was
    // not; remembers the status texts shown meanwhile.
    bool RunUntilState(int state) {
        bool left = false;
        bool reached = false;
        return ui::test::PumpUntil([&] {
            Queued item;
            if (reached) {
                return true;
            }
            while (queue.Pop(item)) {
                Deliver(item);
                if (item.itemId == 165) {
                    statusTexts.push_back(page->GetDlgItemText(IDC_STATUS));
                    const int now = page->ScanStatus()[6];
                    left = left || now != state;
                    if (left && now == state) {
                        reached = true;
                        return true;
                    }
                }
            }
            return false;
        });
    }
    bool Click(int id) { return sui::test::ClickOnScreen(*page, id); }
    const CCustomButtonSM::Cell& HighCell(int i) {
        return page->HighOrderGrid()->Cells()[static_cast<std::size_t>(i)];
    }
    void Shot(const std::string& name) {
        ui::test::PumpEvents();
        ui::test::SaveShot(page->Widget(), "smartmode-" + name);
    }

    using Queued = smart_mode_test_support::Queued;
    platform::ScopedClock fast{std::make_shared<platform::ScaledClock>(1000.0)};
    std::vector<std::string> statusTexts;
};

TEST_F(SmartModeDemoTest, SignalTributaryAndAlarmScansFillTheGrids) {
    for (WORD mode : {WORD{1}, WORD{2}}) {
        const bool sdh = mode == 2;
        g_nLanguage = sdh ? 1 : 0;
        // The target allows every scan again (a test case set up leaves only the selection).
        std::array<BYTE, 16> idle{16, 0, 0, 0, 4, 0, 1, 0, 8};
        uds::PutWord32(idle.data(), 12, 0x1F);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 165, idle.data(), 16);
        MakePage();
        Drain();
        statusTexts.clear();
        if (!sdh) {
            Shot("before-scan");
        }
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, sdh ? 2 : 1));
        Drain();
        ASSERT_TRUE(Click(IDC_SCAN));
        // The signal scan ends by starting the alarm scan.
        ASSERT_TRUE(RunUntilState(5)) << mode;
        bool progress = false;
        for (const std::string& text : statusTexts) {
            progress = progress || text.rfind("Performing Signal Scan\n\r", 0) == 0;
        }
        EXPECT_TRUE(progress);
        CCustomButtonSM* grid = page->HighOrderGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Columns(), 12);
        EXPECT_EQ(grid->Rows(), 16);
        EXPECT_EQ(page->InterfaceCaption(), sdh ? "STM-64" : "OC-192");
        int valid = 0;
        for (const auto& cell : grid->Cells()) {
            valid += cell.valid ? 1 : 0;
        }
        EXPECT_EQ(valid, 32);
        EXPECT_EQ(HighCell(0).name, sdh ? "AU-3" : "STS-1");
        EXPECT_EQ(HighCell(0).font, CCustomButtonSM::kUnderlined);
        EXPECT_EQ(HighCell(1).font, CCustomButtonSM::kPlain);
        for (int at : {24, 27, 30, 33}) {
            EXPECT_EQ(HighCell(at).name, sdh ? "AU-4" : "STS-3c") << at;
        }
        EXPECT_EQ(HighCell(36).name, sdh ? "AU-4-4c" : "STS-12c");
        for (int at : {48, 96, 144}) {
            EXPECT_EQ(HighCell(at).name, sdh ? "AU-4-16c" : "STS-48c") << at;
            EXPECT_EQ(HighCell(at).rect.bottom - HighCell(at).rect.top, 4 * grid->CellHeight());
        }
        EXPECT_EQ(page->CurrentHighOrder(), 0);
        Shot(std::string("signal-scan-") + (sdh ? "sdh-fr" : "sonet"));

        ASSERT_TRUE(Click(IDC_TRIBUTARY));
        ASSERT_TRUE(RunUntilState(5)) << mode;
        CCustomButtonSM* low = page->LowOrderGrid();
        ASSERT_NE(low, nullptr);
        int tributaries = 0;
        int highlighted = 0;
        for (const auto& cell : low->Cells()) {
            tributaries += cell.valid ? 1 : 0;
            highlighted += cell.valid && cell.textColor == 0xFFFFFF ? 1 : 0;
            if (cell.valid) {
                EXPECT_EQ(cell.name, sdh ? "TU-11" : "VT1.5");
            }
        }
        EXPECT_EQ(tributaries, 28);
        EXPECT_EQ(highlighted, 1); // the selected one
        EXPECT_EQ(HighCell(0).font, CCustomButtonSM::kItalicUnderlined);
        EXPECT_EQ(page->SelectedLowOrder()[1], 1);
        EXPECT_EQ(uds.ResultQueue().HopCount(), 0u);
        EXPECT_EQ(uds.ResultQueue().LopCount(), 0u);
        Shot(std::string("tributary-scan-") + (sdh ? "sdh-fr" : "sonet"));

        // Alarms as the alarm scan reports them.
        std::vector<BYTE> port = smart_mode_test_support::Port(8, sdh ? 10 : 9);
        port[84] = 1;
        port[95] = 1;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 166, port.data(), 107);
        std::vector<BYTE> hop = smart_mode_test_support::Hop(0, 1, sdh ? 10 : 4, 1);
        hop[104] = 28;
        hop[91] = 1;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 167, hop.data(), 115);
        Drain();
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_CURRENT_LED0 + 1).GetValue(), 1);
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_HISTORY_LED0 + 4).GetValue(), 1);
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_CURRENT_LED0 + 8).GetValue(), 1);
        EXPECT_EQ(HighCell(0).fillColor, 0x0C0CCCu);
        EXPECT_EQ(page->InterfaceColour(), 0x0C0CCCu);
        Shot(std::string("alarm-scan-") + (sdh ? "sdh-fr" : "sonet"));

        // "Start" sets up the test case from the scan.
        ASSERT_TRUE(Click(IDC_START));
        ASSERT_TRUE(ui::test::PumpUntil([&] {
            TEST_CASE_CONFIG testCase{};
            uds.GetTestCaseConfig(testCase, 0);
            // The first test without a type takes it.
            return (sdh ? testCase.test2Type : testCase.test1Type) == (sdh ? 144u : 21u);
        }));
        RunUntilState(1);
        page.reset();
    }
}

// A test set up from the scan leaves only the selection allowed: the scan buttons are greyed,
// and a click on one starts nothing and leaves it unpressed.
TEST_F(SmartModeDemoTest, AfterTestStartAGreyedScanButtonStartsNothingAndStaysUp) {
    g_nLanguage = 0;
    MakePage();
    Drain();
    statusTexts.clear();
    ASSERT_TRUE(Click(IDC_SCAN));
    ASSERT_TRUE(RunUntilState(5));
    ASSERT_FALSE(statusTexts.empty());
    // The demo's scan status names no interface (its byte 8 keeps the 255 of an unscanned
    // unit).
    EXPECT_NE(std::find(statusTexts.begin(), statusTexts.end(), "Scanning n/a"), statusTexts.end());
    ASSERT_TRUE(Click(IDC_TRIBUTARY));
    ASSERT_TRUE(RunUntilState(5));
    ASSERT_TRUE(Click(IDC_START));
    // The test-case demo ends with the scan request of kind 5.
    const auto askedKind = [&] {
        std::array<BYTE, 10> config{};
        uds.GetScanConfig(reinterpret_cast<SCAN_CONFIG&>(config), 0);
        return config[6];
    };
    ASSERT_TRUE(ui::test::PumpUntil([&] {
        Drain();
        return askedKind() == 5 && page->ScanStatus()[6] == 1;
    }));
    Drain();
    EXPECT_EQ(page->GetDlgItemText(IDC_STATUS), "Not Performed\n\r");
    for (int id : {IDC_SCAN, IDC_TRIBUTARY, IDC_ALARM}) {
        SCOPED_TRACE(id);
        CTvkBttn& button = page->Control<CTvkBttn>(id);
        EXPECT_FALSE(button.IsEnabledLook());
        ASSERT_TRUE(Click(id));
        EXPECT_EQ(button.GetValue(), 0);
        // Nothing was asked of the unit: its scan request is still the test case's.
        EXPECT_EQ(askedKind(), 5);
        Drain();
        EXPECT_EQ(page->ScanStatus()[6], 1);
        EXPECT_EQ(button.GetValue(), 0);
    }
    page.reset();
}

} // namespace smart_mode_demo_test
