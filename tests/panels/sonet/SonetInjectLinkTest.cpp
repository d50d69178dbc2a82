// The injection panel against the target simulator over UDP on loopback: what the target stores
// from an alarm click, "Send Error" and the generation "On/Off", each with its changed-field code.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"
#include "src/panels/sonet/SonetAnalyseResource.h"
#include "src/panels/sonet/SonetInjectDlg.h"
#include "src/panels/sonet/SonetInjectResource.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace sonet_inject_link_test {

using sonet_result_link_support::kSonetOpcode;
using sui::test::Eventually;

// Test 1 on OC-12 with DS3.
class SonetInjectLinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    DWORD TestType() const override { return 12; }
    SONET_OVERHEAD_INJECT_STRUCT TargetRecord() {
        SONET_OVERHEAD_INJECT_STRUCT record{};
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            record = model.Read<SONET_OVERHEAD_INJECT_STRUCT>(9);
        });
        return record;
    }
};

TEST_F(SonetInjectLinkTest, EachActionArrivesWithItsChangedFieldCode) {
    CzvtSonetInjectDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, sonet_inject::AlarmButtonId(sonet_inject::kRdiP)));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 0x100; }));
    EXPECT_EQ(TargetRecord().alarms[16 - 8], 1);

    auto& manual = panel.Control<CCustomComboBox>(sonet_inject::IDC_MANUAL_ERROR);
    ASSERT_TRUE(ui::test::SelectByUser(panel, sonet_inject::IDC_MANUAL_ERROR,
                                       manual.FindStringExact(-1, "Line REI-L")));
    ASSERT_TRUE(ui::test::SelectByUser(panel, sonet_inject::IDC_AMOUNT, 4));
    ASSERT_TRUE(ui::test::Click(panel, sonet_inject::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 0x03000000; }));
    EXPECT_EQ(TargetRecord().manualErrorType, 3);
    EXPECT_EQ(TargetRecord().manualErrorAmount, 5);

    ASSERT_TRUE(ui::test::Click(panel, sonet_inject::IDC_GENERATION_ON));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 0x0C000000; }));
    EXPECT_EQ(TargetRecord().rateGeneration, 1);
    EXPECT_EQ(TargetRecord().alarms[16 - 8], 1);
}

// The unit's generator is looped to its analyser: errors sent and an alarm switched on on the
// injection page come back in the analyser record the target pushes, and the analyzer page
// shows them.
TEST_F(SonetInjectLinkTest, SentErrorsAndAlarmsComeBackOnTheAnalyzerPage) {
    auto panel = std::make_unique<CzvtSonetInjectDlg>(&host, &uds);
    panel->ShowWindow(SW_SHOW);
    auto& manual = panel->Control<CCustomComboBox>(sonet_inject::IDC_MANUAL_ERROR);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, sonet_inject::IDC_MANUAL_ERROR,
                                       manual.FindStringExact(-1, "Path B3 (BIP)")));
    ASSERT_TRUE(ui::test::SelectByUser(*panel, sonet_inject::IDC_AMOUNT, 2));
    ASSERT_TRUE(sui::test::ClickOnScreen(*panel, sonet_inject::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 0x03000000; }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*panel, sonet_inject::IDC_SEND_ERROR));
    const auto analyser = [&] {
        SONET_ANALYSER_CONFIG record{};
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            record = model.Read<SONET_ANALYSER_CONFIG>(10);
        });
        return record;
    };
    const auto b3Count = [&] {
        const SONET_ANALYSER_CONFIG record = analyser();
        std::int32_t count = 0;
        std::memcpy(&count, reinterpret_cast<const BYTE*>(&record) + 156, 4);
        return count;
    };
    ASSERT_TRUE(Eventually([&] { return b3Count() == 6; }));
    ASSERT_TRUE(sui::test::ClickOnScreen(*panel, sonet_inject::AlarmButtonId(sonet_inject::kAisP)));
    ASSERT_TRUE(Eventually([&] { return analyser().pathCurrent[0] == 1; }));
    ASSERT_TRUE(Eventually([&] {
        SONET_ANALYSER_CONFIG cached{};
        uds.GetSonetAnalyserConfig(cached, 0);
        return cached.pathCurrent[0] == 1;
    }));
    panel.reset();

    CzvtSonetAnalyseDlg page(&host, host.rx.data(), &uds);
    page.ShowWindow(SW_SHOW);
    page.OnTargetEvent(10, nullptr);
    using namespace sonet_analyse;
    EXPECT_EQ(page.GetDlgItemText(ErrorCount(kB3)), "6");
    EXPECT_EQ(page.Control<CTvkBttn>(ErrorHistory(kB3)).GetValue(), 1);
    EXPECT_EQ(page.Control<CTvkBttn>(AlarmCurrent(kAisP)).GetValue(), 1);
}

} // namespace sonet_inject_link_test
