// The measurement panels as the telecom sub-page makes them: the factory's arguments and
// child-window list, both halves in both wordings without overlapping controls, the offline demo
// values, and pictures of the panels (SUI_SHOTS).

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/panels/measure/ApsMeasure.h"
#include "src/panels/measure/FrequencyEngineDlg.h"
#include "src/panels/measure/FrequencyEngineResource.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/OpticPowerResource.h"
#include "src/panels/measure/OpticPowerScreen.h"
#include "src/panels/measure/PdhSpareBits.h"
#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/panels/measure/TimingSlipsDlg.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace measure_factory_layout_test {

class MeasureFactoryLayoutTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        RegisterMeasurementPanels();
    }
    // Received and transmitted frequencies on the DS1 and the SONET line.
    void PushFrequencies() {
        const auto push = [this](DWORD id, std::vector<BYTE> record) {
            CUpdateDataStruct::UpdateCallback(nullptr, &uds, id, record.data(),
                                              static_cast<DWORD>(record.size()));
        };
        const auto put = [](std::vector<BYTE>& r, std::size_t at, auto value) {
            std::memcpy(r.data() + at, &value, sizeof value);
        };
        std::vector<BYTE> sonet(sizeof(SONET_ANALYSER_CONFIG));
        put(sonet, 0, static_cast<DWORD>(sonet.size()));
        put(sonet, 267, std::uint64_t{155520012});
        put(sonet, 382, 0.08);
        put(sonet, 390, 12.0);
        put(sonet, 398, std::int64_t{2});
        put(sonet, 406, std::int64_t{-1});
        sonet[275] = 1;
        push(10, sonet);
        std::vector<BYTE> stats(sizeof(FREQ_OFFSET_STATS));
        put(stats, 0, static_cast<DWORD>(stats.size()));
        put(stats, 10, DWORD{1});
        put(stats, 14, DWORD{1});
        put(stats, 18, -100.0);
        put(stats, 26, 100.0);
        put(stats, 34, std::int64_t{155520000});
        put(stats, 42, std::int64_t{-1555});
        push(205, stats);
        SDT_CONFIG_STRUCT sdt{};
        sdt.size = sizeof sdt;
        sdt.capabilityMask = 3;
        sdt.capabilityMask2 = 3;
        sdt.criteriaOffered = 0x10400;
        sdt.criterion = 17;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 209, &sdt, sizeof sdt);
        SDT_STATS_STRUCT results{};
        results.size = sizeof results;
        results.lastUs = 50125;
        results.shortestUs = 125;
        results.longestUs = 8191875;
        results.count = 3;
        results.valid = 1;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 210, &results, sizeof results);
        std::vector<BYTE> config(sizeof(FREQ_OFFSET_CONFIG));
        put(config, 0, static_cast<DWORD>(config.size()));
        put(config, 14, -10.0);
        push(206, config);
        notifications.Clear();
    }

    measure_test_support::TelecomPage telecomPage;
};

TEST_F(MeasureFactoryLayoutTest, TheFactoryBuildsEachPanelWithItsArgument) {
    struct Case {
        int id;
        int dialogId;
        int test; // -1: not a per-test panel; -2: a timing slips panel; -3: spare bits
    };
    const Case cases[] = {{45, 381, -1}, {62, 414, 0},  {63, 414, 1},  {64, 415, 0},
                          {65, 415, 1},  {52, 400, -2}, {53, 400, -2}, {54, 400, -2},
                          {55, 400, -2}, {66, 111, 0},  {67, 111, 1}};
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    SetTestCase(0, 8, 1);
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
    page.ShowWindow(SW_SHOW);
    for (const Case& c : cases) {
        EXPECT_TRUE(telecom::IsHalfPageClassBuilt(c.id)) << c.id;
        EXPECT_EQ(std::count(missing.begin(), missing.end(), c.id), 0) << c.id;
        page.CreateHalfPage(c.id, 2);
        CzvtHalfPageBase* panel = page.LowerPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Half(), 2);
        EXPECT_TRUE(telecomPage.IsChild(c.dialogId, panel)) << c.id;
        if (c.test == -3) {
            EXPECT_NE(dynamic_cast<CzvtPDHSpareBits*>(panel), nullptr);
        } else if (c.test == -2) {
            auto* slips = dynamic_cast<CzvtTimingSlipsDlg*>(panel);
            ASSERT_NE(slips, nullptr);
            EXPECT_EQ(slips->PageId(), c.id);
        } else if (c.test < 0) {
            EXPECT_NE(dynamic_cast<CzvtOpticPowerScreen*>(panel), nullptr);
        } else if (c.id >= 66) {
            ASSERT_NE(dynamic_cast<CzvtAPSMeasure*>(panel), nullptr);
            EXPECT_EQ(panel->TestIndex(), c.test);
        } else if (c.id < 64) {
            ASSERT_NE(dynamic_cast<CzvtRoundTripDelayDlg*>(panel), nullptr);
            EXPECT_EQ(panel->TestIndex(), c.test);
        } else {
            ASSERT_NE(dynamic_cast<CzvtFrequencyEngineDlg*>(panel), nullptr);
            EXPECT_EQ(panel->TestIndex(), c.test);
        }
        page.CreateHalfPage(0, 2);
        EXPECT_FALSE(telecomPage.IsChild(c.dialogId, panel)) << c.id;
    }
}

// Offline (demo) the panels draw the host defaults: no level yet, results at zero, the
// measurement off with its test-mode list of both modes.
TEST_F(MeasureFactoryLayoutTest, OfflineThePanelsDrawTheHostDefaults) {
    for (const DWORD type : {DWORD{8}, DWORD{92}}) {
        SetTestCase(0, type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(45, 1);
        page.CreateHalfPage(62, 2);
        CzvtHalfPageBase* optic = page.UpperPanel();
        auto* rtd = dynamic_cast<CzvtRoundTripDelayDlg*>(page.LowerPanel());
        ASSERT_NE(rtd, nullptr);
        optic->ShowWindow(SW_SHOW);
        rtd->ShowWindow(SW_SHOW);
        EXPECT_EQ(optic->GetDlgItemText(optic_power::IDC_LEVEL), "0.0") << type;
        EXPECT_EQ(rtd->GetDlgItemText(round_trip_delay::IDC_LAST), "0.000") << type;
        EXPECT_EQ(rtd->GetDlgItemText(round_trip_delay::IDC_COUNT), "0") << type;
        EXPECT_EQ(rtd->GetDlgItemText(round_trip_delay::IDC_STATUS), "Ready") << type;
        EXPECT_EQ(rtd->Control<CTvkBttn>(round_trip_delay::IDC_ENABLE).GetValue(), 0) << type;
        EXPECT_EQ(rtd->ControlStateOf(1), 3) << type;
        EXPECT_EQ(rtd->ControlStateOf(2), 1) << type;
        // Enabling locks the optical power panel of the same sub-page through its forwarding.
        ASSERT_TRUE(ui::test::Click(*rtd, round_trip_delay::IDC_ENABLE));
        page.ForwardEventToHalves(202, nullptr);
        EXPECT_FALSE(optic->GetDlgItem(optic_power::IDC_RESET)->IsWindowEnabled()) << type;
        EXPECT_EQ(rtd->ControlStateOf(2), 3) << type;
        ASSERT_TRUE(ui::test::Click(*rtd, round_trip_delay::IDC_ENABLE));
        page.ForwardEventToHalves(202, nullptr);
        EXPECT_TRUE(optic->GetDlgItem(optic_power::IDC_RESET)->IsWindowEnabled()) << type;
    }
}

// Each panel in both halves, SONET and SDH (and once in French): inside the half, nothing
// overlapping; the pictures go to SUI_SHOTS.
TEST_F(MeasureFactoryLayoutTest, BothHalvesInBothWordingsAreTidy) {
    struct Case {
        DWORD type;
        bool sdh;
        int language;
        const char* name;
    };
    const Case cases[] = {{8, false, 0, "sonet"}, {92, true, 0, "sdh"}, {8, false, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        uds.SetNamingMode(c.sdh ? 1 : 0);
        SetTestCase(0, c.type, 1);
        PushAnalyser([](SONET_ANALYSER_CONFIG& record) {
            record.opticalLevel = -12.34;
            record.states301[2] = 1;
        });
        PushResults(0, [](ROUND_TRIP_DELAY_ANALYZER& record) {
            record.lastUs = 1234;
            record.smallestUs = 1100;
            record.largestUs = 1500;
            record.averageUs = 1250;
            record.count = 17;
            record.testStatus = 3;
        });
        PushFrequencies();
        for (const int id : {39, 45, 52, 62, 64, 66}) {
            CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
            page.ShowWindow(SW_SHOW);
            for (const BYTE half : {BYTE{1}, BYTE{2}}) {
                page.CreateHalfPage(id, half);
                CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
                ASSERT_NE(panel, nullptr);
                panel->ShowWindow(SW_SHOW);
                const int height =
                    half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
                const std::string what = std::string(c.name) + " panel " + std::to_string(id) +
                                         " half " + std::to_string(half);
                measure_test_support::ExpectTidyLayout(*panel, height, what);
                ui::test::SaveShot(panel->Widget(), "measure-" + std::to_string(id) + "-" +
                                                        (half == 1 ? "upper-" : "lower-") + c.name);
            }
        }
    }
    uds.SetNamingMode(0);
}

} // namespace measure_factory_layout_test
