// The DS1 and DS3 pages and the detection dialog against the target simulator over UDP on
// loopback: the pages' sends reach the DS1 and DS3 models with their words, the power screen's
// receive mode and pattern reach the target, and the model's detection walk drives the dialog to
// its end.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/HousekeepingModels.h"
#include "src/panels/tcarrier/Ds1Analyser.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/panels/tcarrier/Ds1PowerScreen.h"
#include "src/panels/tcarrier/Ds3Generator.h"
#include "src/panels/tcarrier/DsnAutoDetection.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace pdh_link_test {

using sui::test::Eventually;

constexpr DWORD kAutoDetectionOpcode = 65;
constexpr DWORD kDs3Opcode = 4;
constexpr DWORD kDigitizerOpcode = 19;

class PdhLinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        ASSERT_TRUE(StartTest(TestType()));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[TestType() == 2 ? 1 : 0] == 0;
        }));
    }
    DWORD TestType() const override { return 1; }
    DS1_GENERATOR_CONFIG TargetDs1() {
        DS1_GENERATOR_CONFIG record{};
        target.WithDs1([&](sim::Ds1Model& model) {
            std::memcpy(&record, model.state[1].data(), sizeof record);
        });
        return record;
    }
    std::vector<BYTE> TargetDs1Record(WORD id) {
        std::vector<BYTE> record;
        target.WithDs1([&](sim::Ds1Model& model) { record = model.state[id]; });
        return record;
    }
};

class Ds3LinkTest : public PdhLinkTest {
protected:
    DWORD TestType() const override { return 2; }
};

TEST_F(PdhLinkTest, GeneratorAndAnalyzerWordsReachTheDs1Model) {
    CzvtDS1Generator generator(&host, &uds);
    generator.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(generator, ds1_generator::IDC_FRAMING, 2));
    ASSERT_TRUE(
        Eventually([&] { return TargetDs1().changedMask == 0x2 && TargetDs1().framing == 2; }));
    ASSERT_TRUE(ui::test::Click(generator, ds1_generator::IDC_RATE_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x1C0600; }));
    EXPECT_EQ(TargetDs1().rateGeneration, 1);
    ASSERT_TRUE(ui::test::Click(generator, ds1_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x180; }));
    EXPECT_EQ(TargetDs1().manualInjection, 1);
    ASSERT_TRUE(ui::test::Click(generator, ds1_generator::IDC_ALARM_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x6000; }));
    EXPECT_EQ(TargetDs1().manualInjection, 0);

    CzvtDS1Analyser analyser(&host, host.rx.data(), &uds);
    analyser.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(analyser, ds1_analyser::IDC_RECEIVE_LIVE));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x10000; }));
    ASSERT_TRUE(ui::test::Click(analyser, ds1_analyser::IDC_RESET));
    ASSERT_TRUE(Eventually([&] {
        int last = -1;
        target.WithDs1([&](sim::Ds1Model& model) { last = model.lastCommand; });
        return last >= 0;
    }));
}

TEST_F(PdhLinkTest, ThePowerScreensModeAndPatternReachTheTarget) {
    CzvtDS1PowerScreen screen(&host, &uds);
    screen.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(screen, CzvtDS1PowerScreen::IDC_MODE, 1));
    ASSERT_TRUE(Eventually([&] {
        const std::vector<BYTE> record = TargetDs1Record(57);
        return record.size() > 28 && record[28] == 1;
    }));
    ASSERT_TRUE(ui::test::SelectByUser(screen, CzvtDS1PowerScreen::IDC_PATTERN, 1));
    ASSERT_TRUE(Eventually([&] {
        BYTE pattern = 0;
        target.WithModel<sim::DigitizerModel>(kDigitizerOpcode, [&](sim::DigitizerModel& model) {
            pattern = reinterpret_cast<const BYTE*>(&model.config)[16];
        });
        return pattern == 1;
    }));
}

TEST_F(PdhLinkTest, TheDetectionWalkDrivesTheDialogToItsEnd) {
    target.WithDs1([&](sim::Ds1Model& model) {
        model.state[1][5] = 2; // ESF
        model.state[1][4] = 1; // B8ZS
        model.state[1][6] = 7; // QRSS
    });
    CzvtDS1Analyser analyser(&host, host.rx.data(), &uds);
    analyser.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(analyser, ds1_analyser::IDC_AUTO_DETECTION));
    DWORD word = 0;
    ASSERT_TRUE(Eventually([&] {
        target.WithModel<sim::AutoDetectionModel>(
            kAutoDetectionOpcode,
            [&](sim::AutoDetectionModel& model) { word = model.lastParameter; });
        return word == 0x4000;
    }));
    CzvtDSNAutoDetection dialog(&host, 0x4000, 0, &uds);
    dialog.Create(&host);
    dialog.ShowWindow(SW_SHOW);
    std::vector<std::string> seen;
    for (int period = 0; period < 8 && dialog.IsWindowVisible(); ++period) {
        const int before = dialog.LabelUpdates();
        ASSERT_TRUE(target.PushPeriodic());
        ASSERT_TRUE(Eventually([&] {
            AUTOMATIC_DETECTION_STATUS status{};
            uds.GetAutoDetectionStatus(status, 0);
            return status.state != 0;
        }));
        ui::test::PumpEvents(20);
        dialog.RefreshDetectionStatus();
        if (dialog.LabelUpdates() != before) {
            seen.push_back(
                dialog.Control<CTvkStatic>(dsn_auto_detection::IDC_FRAMING).GetCaption());
        }
    }
    EXPECT_FALSE(dialog.IsWindowVisible());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "ESF");
    EXPECT_EQ(dialog.Control<CTvkStatic>(dsn_auto_detection::IDC_CODING).GetCaption(), "B8ZS");
    EXPECT_EQ(dialog.Control<CTvkStatic>(dsn_auto_detection::IDC_PATTERN).GetCaption(), "QRSS");
}

TEST_F(Ds3LinkTest, TheDs3GeneratorsMaskReachesTheDs3Model) {
    CzvtDS3Generator generator(&host, host.tx.data(), &uds);
    generator.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(generator, ds3_generator::IDC_FRAMING, 2));
    const auto record = [&] {
        DS3_GENERATOR_CONFIG r{};
        target.WithModel<sim::RecordFamilyModel>(kDs3Opcode, [&](sim::RecordFamilyModel& model) {
            r = model.Read<DS3_GENERATOR_CONFIG>(3);
        });
        return r;
    };
    ASSERT_TRUE(Eventually([&] { return record().framing == 2; }));
    EXPECT_EQ(record().changedMask & 0x1u, 0x1u);
    ASSERT_TRUE(ui::test::Click(generator, ds3_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return record().changedMask == 0xE0; }));
}

} // namespace pdh_link_test
