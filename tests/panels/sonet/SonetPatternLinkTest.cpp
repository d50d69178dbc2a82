// The test pattern panel against the target simulator over UDP on loopback: "Send Error"
// arrives as the generator record with mask 16, "Hist R" and "Reset" as the SONET family's
// commands, and an analyzer record the target pushes is drawn.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetPatternDlg.h"
#include "src/panels/sonet/SonetPatternResource.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <vector>

namespace sonet_pattern_link_test {

using sonet_result_link_support::kSonetOpcode;
using sui::test::Eventually;

// Test 1 on OC-3 with a bulk payload.
class SonetPatternLinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    DWORD TestType() const override { return 10; }
    // Reads record 11 from the simulator's model and not from the local data layer, so a match
    // proves that the record crossed the link.
    SONET_PATTERN_GENERATOR_CONFIG TargetRecord() {
        SONET_PATTERN_GENERATOR_CONFIG record{};
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            record = model.Read<SONET_PATTERN_GENERATOR_CONFIG>(11);
        });
        return record;
    }
};

TEST_F(SonetPatternLinkTest, SendErrorAndTheResetsArrive) {
    CzvtSonetPatternDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    // List positions count from zero, so item 11 stands for the amount 12 expected below.
    ASSERT_TRUE(ui::test::SelectByUser(panel, sonet_pattern::IDC_ERRORS, 11));
    ASSERT_TRUE(ui::test::Click(panel, sonet_pattern::IDC_SEND_ERROR));
    // The mask is awaited first because the record arrives asynchronously; the amount and the
    // error flag are then read from the record that brought it.
    ASSERT_TRUE(Eventually([&] { return TargetRecord().changeWord == 16; }));
    EXPECT_EQ(TargetRecord().manualErrorAmount, 12);
    EXPECT_EQ(TargetRecord().manualError, 1);
    ASSERT_TRUE(ui::test::Click(panel, sonet_pattern::IDC_HISTORY_RESET));
    // The first command has to be seen before "Reset" is clicked, as a following command could
    // take its place.
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 23; }));
    ASSERT_TRUE(ui::test::Click(panel, sonet_pattern::IDC_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 22; }));
}

TEST_F(SonetPatternLinkTest, APushedAnalyzerRecordIsDrawnOnItsItem) {
    CzvtSonetPatternDlg panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        // The record is read, changed and written back, so the fields not named here keep the
        // simulator's values.
        PATTERN_ANALYSER record = model.Read<PATTERN_ANALYSER>(24);
        record.bitErrorHistory = 1;
        record.bitErrorCount = 12345678;
        record.bitErrorRate = 2.5e-7;
        model.Write(24, record);
        return std::vector<sim::ModelOut>{model.Event(21, 24)};
    }));
    // The count serves as the marker that the pushed record has reached the data layer's cache.
    ASSERT_TRUE(Eventually([&] {
        PATTERN_ANALYSER cached{};
        uds.GetPatternAnalyser(cached, 0);
        return cached.bitErrorCount == 12345678;
    }));
    // The test hands the item to the panel itself, and only after the cache holds the record, so
    // that the panel draws the new values.
    panel.OnTargetEvent(24, nullptr);
    EXPECT_EQ(panel.Control<CTvkBttn>(sonet_pattern::IDC_BIT_ERROR_H).GetValue(), 1);
    // 12345678 is 1.2345678 times ten to the seventh, shown rounded to three decimals as 1.235 E7.
    EXPECT_EQ(panel.GetDlgItemText(sonet_pattern::IDC_BIT_ERROR_COUNT), "1.235 E7");
    EXPECT_EQ(panel.GetDlgItemText(sonet_pattern::IDC_BIT_ERROR_RATE), "2.5 E-7");
}

} // namespace sonet_pattern_link_test
