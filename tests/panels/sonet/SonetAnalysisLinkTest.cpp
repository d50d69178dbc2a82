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
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 11; }));
    ASSERT_TRUE(ui::test::Click(panel, sonet_analyse::IDC_HISTORY_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 12; }));
}

TEST_F(SonetAnalysisLinkTest, APushedAnalyserRecordIsDrawnOnItsItem) {
    CzvtSonetAnalyseDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_ANALYSER_CONFIG record = model.Read<SONET_ANALYSER_CONFIG>(10);
        record.pathCurrent[0] = 1;            // AIS-P
        record.sectionCounters[3] = 12345678; // B1 seconds
        record.b3Rate = 2.5e-7;
        record.receivedFrequency = 155520004;
        model.Write(10, record);
        return std::vector<sim::ModelOut>{model.Event(10, 10)};
    }));
    ASSERT_TRUE(Eventually([&] {
        SONET_ANALYSER_CONFIG cached{};
        uds.GetSonetAnalyserConfig(cached, 0);
        return cached.receivedFrequency == 155520004;
    }));
    panel.OnTargetEvent(10, nullptr);
    using namespace sonet_analyse;
    EXPECT_EQ(panel.Control<CTvkBttn>(AlarmCurrent(kAisP)).GetValue(), 1);
    EXPECT_EQ(panel.GetDlgItemText(ErrorSeconds(kB1)), "1.235 E7");
    EXPECT_EQ(panel.GetDlgItemText(ErrorRate(kB3)), "2.5 E-7");
    EXPECT_EQ(panel.GetDlgItemText(IDC_FREQUENCY), "155520004");
}

} // namespace sonet_analysis_link_test
