// The injection panel against the target simulator over UDP on loopback: what the target stores
// from an alarm click, "Send Error" and the generation "On/Off", each with its changed-field code.

#include "platform/ui/TestSeam.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetInjectDlg.h"
#include "src/panels/sonet/SonetInjectResource.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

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

} // namespace sonet_inject_link_test
