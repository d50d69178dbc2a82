// The analyzer panel against the target simulator over UDP on loopback: "Reset" and "Hist R"
// arrive as the SONET family's reset commands, and a record the target pushes is drawn.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"
#include "src/panels/sonet/SonetAnalyseResource.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <vector>

namespace sonet_analysis_link_test {

using sonet_result_link_support::kSonetOpcode;
using sui::test::Eventually;

// Test 1 on OC-3 with VT1.5.
class SonetAnalysisLinkTest : public sonet_result_link_support::ResultPanelLinkFixture {};

TEST_F(SonetAnalysisLinkTest, ResetAndHistoryResetArriveAsCommands11And12) {
    CzvtSonetAnalyseDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, sonet_analyse::IDC_RESET));
    // The command crosses a socket and arrives some time after the click, so the test polls.
    // Waiting for 11 before the second click also keeps the two commands from being confused.
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 11; }));
    ASSERT_TRUE(ui::test::Click(panel, sonet_analyse::IDC_HISTORY_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 12; }));
}

TEST_F(SonetAnalysisLinkTest, APushedAnalyserRecordIsDrawnOnItsItem) {
    CzvtSonetAnalyseDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    // The change is made in the simulator's own model, read and written back under item 10, and
    // the returned event sends it. The record therefore takes the whole way from target to data
    // layer.
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_ANALYSER_CONFIG record = model.Read<SONET_ANALYSER_CONFIG>(10);
        record.pathCurrent[0] = 1;            // AIS-P
        // The counters are 32-bit words in the order of the record. Index 3 is the word at offset
        // 26 and index 5 the one at 34, which puts the start of the array at 14.
        record.sectionCounters[3] = 12345678; // B1 seconds
        record.b3Rate = 2.5e-7;
        record.receivedFrequency = 155520004;
        model.Write(10, record);
        return std::vector<sim::ModelOut>{model.Event(10, 10)};
    }));
    // The frequency was given a value of its own, so seeing it in the cache means this record has
    // arrived and not an earlier one.
    ASSERT_TRUE(Eventually([&] {
        SONET_ANALYSER_CONFIG cached{};
        uds.GetSonetAnalyserConfig(cached, 0);
        return cached.receivedFrequency == 155520004;
    }));
    // The event is passed to the panel by hand, and only after the cache holds the record; earlier
    // it would draw the old values.
    panel.OnTargetEvent(10, nullptr);
    using namespace sonet_analyse;
    EXPECT_EQ(panel.Control<CTvkBttn>(AlarmCurrent(kAisP)).GetValue(), 1);
    EXPECT_EQ(panel.GetDlgItemText(ErrorSeconds(kB1)), "1.235 E7");
    EXPECT_EQ(panel.GetDlgItemText(ErrorRate(kB3)), "2.5 E-7");
    EXPECT_EQ(panel.GetDlgItemText(IDC_FREQUENCY), "155520004");
}

// Lamps lit by a LOS and B1 errors of an earlier test go out on "Hist R"; the counts stay.
TEST_F(SonetAnalysisLinkTest, HistoryResetPutsOutEveryHistoryLampAndKeepsTheCounts) {
    CzvtSonetAnalyseDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_ANALYSER_CONFIG record = model.Read<SONET_ANALYSER_CONFIG>(10);
        record.sectionHistory[1] = 1; // LOS
        record.sectionHistory[3] = 1; // B1
        record.lopPHistory = 1;
        record.lineHistory[4] = 1; // REI-L
        record.pathHistory[0] = 1; // AIS-P
        record.vtHistory[1] = 1;   // AIS-V
        record.frequencyHistory = 1;
        record.sectionCounters[5] = 2; // B1 count
        model.Write(10, record);
        return std::vector<sim::ModelOut>{model.Event(10, 10)};
    }));
    // Fetches a new copy on each call, so the polls below see the cache change.
    const auto cached = [&] {
        SONET_ANALYSER_CONFIG record{};
        uds.GetSonetAnalyserConfig(record, 0);
        return record;
    };
    ASSERT_TRUE(Eventually([&] { return cached().sectionHistory[1] == 1; }));
    panel.OnTargetEvent(10, nullptr);
    using namespace sonet_analyse;
    // The lamps must be lit first, or the check that they go out would pass on lamps that never
    // lit.
    ASSERT_EQ(panel.Control<CTvkBttn>(AlarmHistory(kLos)).GetValue(), 1);
    ASSERT_EQ(panel.Control<CTvkBttn>(ErrorHistory(kB1)).GetValue(), 1);

    ASSERT_TRUE(ui::test::Click(panel, IDC_HISTORY_RESET));
    // The test pushes nothing after the click. The byte can drop to zero only through what the
    // target sends back for the reset command.
    ASSERT_TRUE(Eventually([&] { return cached().sectionHistory[1] == 0; }));
    const SONET_ANALYSER_CONFIG after = cached();
    // Whole arrays are checked, including history bytes this test never set, so a reset that
    // clears only some rows or sets another is noticed.
    for (BYTE b : after.sectionHistory) {
        EXPECT_EQ(b, 0);
    }
    for (BYTE b : after.lineHistory) {
        EXPECT_EQ(b, 0);
    }
    for (BYTE b : after.pathHistory) {
        EXPECT_EQ(b, 0);
    }
    for (BYTE b : after.vtHistory) {
        EXPECT_EQ(b, 0);
    }
    EXPECT_EQ(after.lopPHistory, 0);
    EXPECT_EQ(after.frequencyHistory, 0);
    // The count of 2 written with the history has to survive, which tells this command from the
    // full reset.
    EXPECT_EQ(after.sectionCounters[5], 2u);
    // The panel draws the cleared record only when it is given the item again.
    panel.OnTargetEvent(10, nullptr);
    EXPECT_EQ(panel.Control<CTvkBttn>(AlarmHistory(kLos)).GetValue(), 0);
    EXPECT_EQ(panel.Control<CTvkBttn>(ErrorHistory(kB1)).GetValue(), 0);
    EXPECT_EQ(panel.GetDlgItemText(ErrorCount(kB1)), "2");
}

} // namespace sonet_analysis_link_test
