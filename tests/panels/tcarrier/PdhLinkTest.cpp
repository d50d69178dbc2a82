// The DS1 and DS3 pages and the detection dialog against the target simulator over UDP on
// loopback: the pages' sends reach the DS1 and DS3 models with their words, the power screen's
// receive mode and pattern reach the target, and the model's detection walk drives the dialog to
// its end.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "sim/ChannelFamilyModels.h"
#include "sim/Ds1Model.h"
#include "sim/GeneratorLoop.h"
#include "sim/HousekeepingModels.h"
#include "src/app/HalfPageBase.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/tcarrier/Ds1Analyser.h"
#include "src/panels/tcarrier/Ds1FdlRx.h"
#include "src/panels/tcarrier/Ds1FdlTx.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/panels/tcarrier/Ds1PowerScreen.h"
#include "src/panels/tcarrier/Ds1PrmDisplay.h"
#include "src/panels/tcarrier/Ds3Analyser.h"
#include "src/panels/tcarrier/Ds3Feac.h"
#include "src/panels/tcarrier/Ds3Generator.h"
#include "src/panels/tcarrier/DsnAutoDetection.h"
#include "src/panels/tcarrier/M13Analyser.h"
#include "src/panels/tcarrier/M13Generator.h"
#include "src/panels/tcarrier/PrmReportBits.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pdh_link_test {

using sui::test::Eventually;

// Operates the DS1, DS3 and M13 pages against a target whose generator is looped to its analyser,
// so that what one page sends can return on another. The tests follow a value in stages: from the
// page to the model's record, from a push to the data layer `uds`, and from there to the page's
// text or lamps. SetUp starts the test named by TestType, which the derived fixtures override, and
// waits for its resource table entry. Generator pages are often destroyed or hidden before an
// analyzer is shown, since the pages share one place on the host. Waits separate the stages
// because the link is asynchronous.
constexpr DWORD kAutoDetectionOpcode = 65;
constexpr DWORD kDs3Opcode = 4;
constexpr DWORD kDigitizerOpcode = 19;

class PdhLinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // TestType is virtual and is called from SetUp, not from a constructor, so the derived
        // fixtures' values of 2 and 3 take effect here.
        ASSERT_TRUE(StartTest(TestType()));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            // Test type 1 waits on entry 0 of the table, and types 2 and 3 both wait on entry 1.
            return table[TestType() == 1 ? 0 : 1] == 0;
        }));
    }
    DWORD TestType() const override { return 1; }
    // Errors counted, the test stopped and started again: the DS1 analyzer page shows 0.
    void StopStartCountsFromZero();
    // Copies the DS1 model's record 1 over the structure bytewise, so the model's buffer has to
    // hold at least sizeof record bytes. The analyzer's receive choice is found in this record
    // too.
    DS1_GENERATOR_CONFIG TargetDs1() {
        DS1_GENERATOR_CONFIG record{};
        target.WithDs1([&](sim::Ds1Model& model) {
            std::memcpy(&record, model.state[1].data(), sizeof record);
        });
        return record;
    }
    // Returns the whole record as a copy, at the length the model has for it. Callers that expect
    // a record a page has yet to send check the size before they index.
    std::vector<BYTE> TargetDs1Record(WORD id) {
        std::vector<BYTE> record;
        target.WithDs1([&](sim::Ds1Model& model) { record = model.state[id]; });
        return record;
    }
};

// Takes over the setup of the DS1 tests and starts test type 2, so the DS3 pages find their own
// line test running.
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
    // The change word tells which action the target's record comes from. Each step waits for its
    // own word before the next control is used, because the next send replaces the record.
    ASSERT_TRUE(ui::test::Click(generator, ds1_generator::IDC_RATE_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x1C0600; }));
    EXPECT_EQ(TargetDs1().rateGeneration, 1);
    ASSERT_TRUE(ui::test::Click(generator, ds1_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x180; }));
    EXPECT_EQ(TargetDs1().manualInjection, 1);
    ASSERT_TRUE(ui::test::Click(generator, ds1_generator::IDC_ALARM_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x6000; }));
    // The send-error record had manualInjection at 1. The alarm record must have it back at 0, or
    // switching the alarm would ask for another error.
    EXPECT_EQ(TargetDs1().manualInjection, 0);

    CzvtDS1Analyser analyser(&host, host.rx.data(), &uds);
    analyser.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(analyser, ds1_analyser::IDC_RECEIVE_LIVE));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().changedMask == 0x10000; }));
    ASSERT_TRUE(ui::test::Click(analyser, ds1_analyser::IDC_RESET));
    ASSERT_TRUE(Eventually([&] {
        int last = -1;
        target.WithDs1([&](sim::Ds1Model& model) { last = model.lastCommand; });
        // The search starts at -1, so this accepts a command of any number from 0 up. It shows
        // that a command is on record, not which one.
        return last >= 0;
    }));
}

// The unit's generator is looped to its analyser: errors sent and an alarm switched on on the
// generator page come back in the analyser record the target pushes, and the analyzer page
// shows them.
TEST_F(PdhLinkTest, SentErrorsAndAlarmsComeBackOnTheAnalyzerPage) {
    using tcarrier_test_support::ClickAtPoint;
    // Held by pointer so that the page can be destroyed halfway through the test, before the
    // analyzer page is made on the same host.
    auto generator = std::make_unique<CzvtDS1Generator>(&host, &uds);
    generator->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(*generator, ds1_generator::IDC_AMOUNT, 2));
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_SEND_ERROR));
    const auto analyserCount = [&](std::size_t at) {
        const std::vector<BYTE> record = TargetDs1Record(2);
        std::int32_t count = 0;
        std::memcpy(&count, record.data() + at, 4);
        return count;
    };
    // With entry 2 chosen as the amount, one click sends three errors, so two clicks give 3 + 3 =
    // 6. The count lies in bytes 36 to 39 of the analyser record.
    ASSERT_TRUE(Eventually([&] { return analyserCount(36) == 6; }));
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_ALARM_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1Record(2)[12] == 1; }));
    generator.reset();

    CzvtDS1Analyser analyser(&host, host.rx.data(), &uds);
    analyser.ShowWindow(SW_SHOW);
    // Bit Error: count 6 and its history LED; AIS: its current LED.
    ASSERT_TRUE(Eventually([&] {
        // The record may arrive after the page was shown. Each poll therefore runs pending events
        // and gives the page record 2 anew before it reads the text.
        ui::test::PumpEvents(5);
        analyser.OnTargetEvent(2, nullptr);
        return analyser.GetDlgItemText(1238) == "6";
    })) << analyser.GetDlgItemText(1238);
    EXPECT_EQ(analyser.Control<CTvkBttn>(1324).GetValue(), 1);
    EXPECT_EQ(analyser.Control<CTvkBttn>(1355).GetValue(), 1);
    EXPECT_EQ(analyser.Control<CTvkBttn>(1333).GetValue(), 1);
}

// The unit counts a test's results from its start: errors counted, then the test stopped and
// started again, and the analyzer page shows the count back at 0 with the test clock.
// An M13 test carries its DS1 in the DS3: its DS1 analyser counts from the test's start too.
class M13Ds1LinkTest : public PdhLinkTest {
protected:
    DWORD TestType() const override { return 3; }
};

TEST_F(PdhLinkTest, AStopThenStartCountsTheResultsFromZeroAgain) {
    StopStartCountsFromZero();
}

TEST_F(M13Ds1LinkTest, AStopThenStartCountsTheDs1ResultsFromZeroAgain) {
    StopStartCountsFromZero();
}

// The DS3 layer of an M13 test counts as the unit's analyser does: an F-Bit error sent from the
// M13 generator page comes back on the M13 analyzer page with its history lamp, the DS3
// frequency is received, and "Hist R" puts the lamp out and keeps the count.
TEST_F(M13Ds1LinkTest, TheM13DsThreeLayerCountsWhatItsGeneratorSends) {
    using tcarrier_test_support::ClickAtPoint;
    constexpr DWORD kM13Opcode = 10;
    // Copies an M13 record from the looped model. The callers use it for both sides: 19 is what
    // the generator page sends and 20 is what the analyser counts.
    const auto m13 = [&](WORD id) {
        std::vector<BYTE> record;
        target.WithModel<sim::LoopedFamilyModel>(
            kM13Opcode, [&](sim::LoopedFamilyModel& model) { record = model.Record(id); });
        return record;
    };
    const auto fBits = [&] {
        const std::vector<BYTE> record = m13(20);
        DWORD count = 0;
        std::memcpy(&count, record.data() + 46, 4);
        return count;
    };
    auto generator = std::make_unique<CzvtM13Generator>(&host, &uds);
    generator->ShowWindow(SW_SHOW);
    DS3_M13_GENERATOR_CONFIG sent{};
    // The vector returned by m13 is a temporary that lives until the end of this statement, long
    // enough for the copy. The check that follows fixes a precondition: the test chooses no error
    // type and relies on the model starting with type 0.
    std::memcpy(&sent, m13(19).data(), sizeof sent);
    ASSERT_EQ(sent.manualErrorType, 0u) << "F-Bit";
    ASSERT_TRUE(ClickAtPoint(*generator, m13_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return fBits() == 1; })) << fBits();
    // The count has been confirmed in the model alone so far. This push sends it on to the data
    // layer, from which the analyzer page is then filled.
    ASSERT_TRUE(target.PushPeriodic());
    generator.reset();

    CzvtM13Analyser analyser(&host, &uds);
    analyser.ShowWindow(SW_SHOW);
    const auto shows = [&](int id, const std::string& text) {
        return Eventually([&] {
            ui::test::PumpEvents(5);
            analyser.OnTargetEvent(20, nullptr);
            return analyser.GetDlgItemText(id) == text;
        });
    };
    // One click has sent one F-Bit error. The frequency is the nominal DS3 rate of 44.736 Mbit/s
    // with no offset, hence 44736000.
    EXPECT_TRUE(shows(1285, "1")) << analyser.GetDlgItemText(1285);
    EXPECT_TRUE(shows(2317, "44736000")) << analyser.GetDlgItemText(2317);
    EXPECT_EQ(analyser.Control<CTvkBttn>(1341).GetValue(), 1);

    ASSERT_TRUE(ClickAtPoint(analyser, m13_analyser::IDC_HISTORY_RESET));
    // Byte 24 of record 20 carries the history that lamp 1341 shows. It is awaited in the target
    // first, then on the page. The count of 1 read at the end shows that the reset left the
    // counters alone.
    ASSERT_TRUE(Eventually([&] { return m13(20)[24] == 0; }));
    EXPECT_TRUE(Eventually([&] {
        ui::test::PumpEvents(5);
        analyser.OnTargetEvent(20, nullptr);
        return analyser.Control<CTvkBttn>(1341).GetValue() == 0;
    }));
    EXPECT_EQ(analyser.GetDlgItemText(1285), "1");
}

// Shared by the DS1 and M13 fixtures, which differ in the test type that SetUp has started. It
// brings the count to 3, shows it on the page, then switches the running test off and on through
// its test case record.
void PdhLinkTest::StopStartCountsFromZero() {
    using tcarrier_test_support::ClickAtPoint;
    auto generator = std::make_unique<CzvtDS1Generator>(&host, &uds);
    generator->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(*generator, ds1_generator::IDC_AMOUNT, 2));
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_SEND_ERROR));
    const auto analyserCount = [&](std::size_t at) {
        const std::vector<BYTE> record = TargetDs1Record(2);
        std::int32_t count = 0;
        std::memcpy(&count, record.data() + at, 4);
        return count;
    };
    ASSERT_TRUE(Eventually([&] { return analyserCount(36) == 3; }));
    generator.reset();
    CzvtDS1Analyser analyser(&host, host.rx.data(), &uds);
    analyser.ShowWindow(SW_SHOW);
    const auto shows = [&](const std::string& text) {
        return Eventually([&] {
            ui::test::PumpEvents(5);
            analyser.OnTargetEvent(2, nullptr);
            return analyser.GetDlgItemText(1238) == text;
        });
    };
    // Seeing 3 on the page first gives the later 0 its meaning. Without it, a page that had not
    // yet shown a result could pass.
    ASSERT_TRUE(shows("3")) << analyser.GetDlgItemText(1238);

    TEST_CASE_CONFIG testCase{};
    uds.GetTestCaseConfig(testCase);
    // `bytes` points into testCase, so writing byte 16 changes the record that the next call
    // sends: 0 stops the test and 1 starts it. The rest stays as it was read, which keeps the test
    // type.
    auto bytes = reinterpret_cast<BYTE*>(&testCase);
    bytes[16] = 0;
    ASSERT_EQ(uds.SetTestCaseConfig(testCase), 1);
    // The counts are read without a wait, so this relies on the target having taken the test case
    // by the time SetTestCaseConfig returns 1.
    EXPECT_EQ(analyserCount(36), 3) << "a stop keeps the counts";
    bytes[16] = 1;
    ASSERT_EQ(uds.SetTestCaseConfig(testCase), 1);
    EXPECT_EQ(analyserCount(36), 0);
    ASSERT_TRUE(target.PushPeriodic());
    EXPECT_TRUE(shows("0")) << analyser.GetDlgItemText(1238);
}

// The target's analyser runs on the simulator's clock: AIS switched on for three seconds counts
// three AIS seconds, the errors sent at a rate give that rate on the page, and the received
// frequency is the line rate moved by the offset the generator sends.
TEST_F(PdhLinkTest, LiveSecondsRateAndFrequencyFollowTheSimulatorsClock) {
    using tcarrier_test_support::ClickAtPoint;
    // Atomic because the model reads it through the clock function while the test thread advances
    // it. The time moves only in `advance`, so however long a wait takes, no simulated second
    // passes.
    std::atomic<std::uint64_t> simMs{1000000};
    target.WithDs1([&](sim::Ds1Model& model) {
        model.analyserSeconds.SetClock([&] { return simMs.load(); });
        const DWORD oneE3 = 0x01000003; // 1.0x10E-3 for the Bit Error kind
        // The rate is placed in the model's generator record instead of being chosen on the page,
        // and before the generator page is made. The Rate button later switches it on.
        std::memcpy(model.state[1].data() + 78, &oneE3, 4);
    });
    FREQ_OFFSET_CONFIG offset{};
    offset.words6[1] = 1;
    // The field is a 64-bit integer that carries the bits of a double. bit_cast keeps the bit
    // pattern, whereas a plain conversion would store the integer 10.
    offset.value14 = std::bit_cast<ULONGLONG>(10.0); // +10 ppm
    ASSERT_EQ(uds.SetFreqOffsetConfig(offset), 1);

    auto generator = std::make_unique<CzvtDS1Generator>(&host, &uds);
    generator->ShowWindow(SW_SHOW);
    CzvtDS1Analyser analyser(&host, host.rx.data(), &uds);
    const auto advance = [&](std::uint64_t ms) {
        // The clock moves before the push, so the pushed record already counts the new time.
        simMs += ms;
        ASSERT_TRUE(target.PushPeriodic());
    };
    const auto shows = [&](int id, const std::string& text) {
        return Eventually([&] {
            ui::test::PumpEvents(5);
            analyser.OnTargetEvent(2, nullptr);
            return analyser.GetDlgItemText(id) == text;
        });
    };
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_ALARM_ON));
    // The clock may move only once the target reports AIS on, or the three seconds would be
    // counted without it. The same button then switches AIS off, and that is awaited as well
    // before the next two seconds pass.
    ASSERT_TRUE(Eventually([&] { return TargetDs1Record(2)[12] == 1; }));
    advance(3000);
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_ALARM_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1Record(2)[12] == 0; }));
    advance(2000); // AIS is off: no more AIS seconds
    generator->ShowWindow(SW_HIDE);
    analyser.ShowWindow(SW_SHOW);
    EXPECT_TRUE(shows(1261, "3")) << analyser.GetDlgItemText(1261);
    // The line rate of 1,544,000 raised by 10 ppm is 1,544,000 + 15.44 = 1,544,015.44, shown
    // without its fraction as 1544015.
    EXPECT_TRUE(shows(ds1_analyser::IDC_FREQUENCY, "1544015"))
        << analyser.GetDlgItemText(ds1_analyser::IDC_FREQUENCY);
    generator->ShowWindow(SW_SHOW);

    // Bit errors at 1.0x10E-3 from a results reset on: 1,544 errors a second. The two pages
    // share their place: the one clicked is the one shown.
    analyser.ShowWindow(SW_HIDE);
    ASSERT_TRUE(ClickAtPoint(*generator, ds1_generator::IDC_RATE_ON));
    ASSERT_TRUE(Eventually([&] { return TargetDs1().rateGeneration == 1; }));
    generator->ShowWindow(SW_HIDE);
    analyser.ShowWindow(SW_SHOW);
    // The reset comes after the rate is on and while the clock stands still. The ten seconds that
    // follow are counted whole: 1,544,000 x 0.001 = 1,544 errors a second, 15,440 in all.
    ASSERT_TRUE(ClickAtPoint(analyser, ds1_analyser::IDC_RESET));
    ASSERT_TRUE(Eventually([&] {
        int last = -1;
        target.WithDs1([&](sim::Ds1Model& model) { last = model.lastCommand; });
        return last == CDS1Opcode::kResetResults;
    }));
    advance(10000);
    std::string expectedRate;
    // The expected text comes from the base page's own formatter, so the test checks the value of
    // the rate and not a copy of its notation.
    CzvtHalfPageBase::FormatRate(1e-3, expectedRate);
    EXPECT_TRUE(shows(1238, "15440")) << analyser.GetDlgItemText(1238);
    EXPECT_TRUE(shows(1270, expectedRate)) << analyser.GetDlgItemText(1270);
    EXPECT_TRUE(shows(1278, "10")) << analyser.GetDlgItemText(1278);
    // AIS has been off since before the reset, so its earlier count of 3 must have gone back to 0
    // and stayed there through the ten seconds.
    EXPECT_TRUE(shows(1261, "0")) << analyser.GetDlgItemText(1261);
}

TEST_F(PdhLinkTest, ThePowerScreensModeAndPatternReachTheTarget) {
    CzvtDS1PowerScreen screen(&host, &uds);
    screen.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(screen, CzvtDS1PowerScreen::IDC_MODE, 1));
    ASSERT_TRUE(Eventually([&] {
        const std::vector<BYTE> record = TargetDs1Record(57);
        // The size is tested before the byte is read, since the record may be shorter than 29
        // bytes until the mode arrives.
        return record.size() > 28 && record[28] == 1;
    }));
    ASSERT_TRUE(ui::test::SelectByUser(screen, CzvtDS1PowerScreen::IDC_PATTERN, 1));
    ASSERT_TRUE(Eventually([&] {
        BYTE pattern = 0;
        target.WithModel<sim::DigitizerModel>(kDigitizerOpcode, [&](sim::DigitizerModel& model) {
            // The pattern goes to the digitizer model and not into the DS1 record that took the
            // mode. The local value starts at 0 for each poll, so 1 has to come from the model.
            pattern = reinterpret_cast<const BYTE*>(&model.config)[16];
        });
        return pattern == 1;
    }));
}

TEST_F(PdhLinkTest, TheDetectionWalkDrivesTheDialogToItsEnd) {
    target.WithDs1([&](sim::Ds1Model& model) {
        // These three settings of the looped generator are what the walk has to find, and the
        // captions at the end are compared with them.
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
        // The analyzer's button has to start the detection with the word 0x4000. The dialog below
        // is made by the test itself with the same word.
        return word == 0x4000;
    }));
    CzvtDSNAutoDetection dialog(&host, 0x4000, 0, &uds);
    dialog.Create(&host);
    dialog.ShowWindow(SW_SHOW);
    std::vector<std::string> seen;
    // One push is one period of the walk. The limit of eight keeps a walk that does not finish
    // from looping for good, and the visibility check after the loop tells a finished dialog from
    // one that ran into the limit.
    for (int period = 0; period < 8 && dialog.IsWindowVisible(); ++period) {
        const int before = dialog.LabelUpdates();
        ASSERT_TRUE(target.PushPeriodic());
        // The data layer holds the status the target pushed for this period.
        std::vector<BYTE> pushed;
        // The model's record is copied after the push, so it is the status of this period that the
        // cache is compared with.
        target.WithModel<sim::AutoDetectionModel>(
            kAutoDetectionOpcode,
            [&](sim::AutoDetectionModel& model) { pushed = model.Record(198); });
        ASSERT_TRUE(Eventually([&] {
            AUTOMATIC_DETECTION_STATUS status{};
            uds.GetAutoDetectionStatus(status, 0);
            const auto* cached = reinterpret_cast<const BYTE*>(&status);
            // The size check comes first because the comparison reads up to byte 10. Bytes 4 to 10
            // must agree, and the state must not be 0, before the dialog is refreshed. Otherwise
            // it could read the status of the period before.
            return pushed.size() >= 11 && status.state != 0 &&
                   std::equal(pushed.begin() + 4, pushed.begin() + 11, cached + 4);
        }));
        ui::test::PumpEvents(20);
        dialog.RefreshDetectionStatus();
        // A caption is noted only when the refresh changed the labels, so periods without news add
        // no entry to `seen`.
        if (dialog.LabelUpdates() != before) {
            seen.push_back(
                dialog.Control<CTvkStatic>(dsn_auto_detection::IDC_FRAMING).GetCaption());
        }
    }
    EXPECT_FALSE(dialog.IsWindowVisible());
    // Calling back() on an empty vector is undefined, so at least one label update is required
    // before the last framing is read.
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
    // The framing step tests the lowest bit of the mask and lets others be set, while the
    // send-error step below compares the whole word with 0xE0.
    EXPECT_EQ(record().changedMask & 0x1u, 0x1u);
    ASSERT_TRUE(ui::test::Click(generator, ds3_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return record().changedMask == 0xE0; }));
}

TEST_F(Ds3LinkTest, APushedAnalyserRecordIsShownAlsoInItsOlderForm) {
    CzvtDS3Analyser page(&host, host.rx.data(), &uds);
    page.ShowWindow(SW_SHOW);
    struct Case {
        const char* name;
        std::int32_t frequency;
        std::optional<std::size_t> older; // the target answers its 198-byte layout
    };
    // The frequencies lie 12 above and 10 below the nominal 44736000. Being different, they keep
    // the first case's cached value from satisfying the second wait.
    const Case cases[] = {{"current layout", 44736012, std::nullopt},
                          {"198-byte layout", 44735990, 198}};
    for (const Case& c : cases) {
        const bool pushed =
            target.SendFrom<sim::RecordFamilyModel>(kDs3Opcode, [&](sim::RecordFamilyModel& model) {
                std::vector<BYTE>& record = model.Record(4);
                // The frequency takes bytes 164 to 167, which the 198-byte layout still includes.
                // The short form must therefore show it just as the full one does.
                std::memcpy(record.data() + 164, &c.frequency, 4);
                model.faults.erase(4);
                if (c.older) {
                    // The size word inside the record and the length sent are both set to 198, so
                    // the short record is consistent in itself. The erase above keeps this fault
                    // out of a case that has no `older`.
                    sim::RecordFault fault;
                    fault.sizeWord = static_cast<DWORD>(*c.older);
                    fault.length = *c.older;
                    model.faults[4] = fault;
                }
                return std::vector<sim::ModelOut>{model.Event(7, 4)};
            });
        ASSERT_TRUE(pushed) << c.name;
        ASSERT_TRUE(Eventually([&] {
            DS3_ANALYSER_CONFIG cached{};
            uds.GetDS3AnalyserConfig(cached, 0);
            std::int32_t frequency = 0;
            std::memcpy(&frequency, reinterpret_cast<const BYTE*>(&cached) + 164, 4);
            return frequency == c.frequency;
        })) << c.name;
        ui::test::PumpEvents(20);
        page.OnTargetEvent(4, nullptr);
        EXPECT_EQ(page.GetDlgItemText(ds3_analyser::IDC_FREQUENCY), std::to_string(c.frequency))
            << c.name;
    }
}

TEST_F(Ds3LinkTest, AFeacLoopbackArrivesAndTheLoopedResultIsShown) {
    CzvtDS3FEAC page(&host, &uds, static_cast<int>(TestType()));
    page.ShowWindow(SW_SHOW);
    ASSERT_EQ(page.ListsInUse(), ds3_feac::Lists::Ds3);
    const auto config = [&] {
        DS3_FEAC_CONFIG r{};
        target.WithModel<sim::RecordFamilyModel>(kDs3Opcode, [&](sim::RecordFamilyModel& model) {
            r = model.Read<DS3_FEAC_CONFIG>(62);
        });
        return r;
    };
    ASSERT_TRUE(ui::test::SelectByUser(page, ds3_feac::IDC_LOOPBACK, 1)); // Activate DS3
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds3_feac::IDC_LOOPBACK_SEND));
    // The four fields are compared on one copy of record 62. Reading the model again for each of
    // them could mix two records.
    ASSERT_TRUE(Eventually([&] {
        const DS3_FEAC_CONFIG r = config();
        return r.changedMask == ds3_feac::kLoopbackMask && r.sendMessage == 1 &&
               r.code10 == ds3_feac::kActivate && r.code11 == ds3_feac::kDs3Line;
    }));
    // The looped channel brings the command back as the received loopback.
    ASSERT_TRUE(Eventually([&] {
        DS3_FEAC_RESULT result{};
        uds.GetDS3FeacResult(result, 0);
        return result.results4[9] == 1;
    }));
    // The result in the cache is given to the page by its own id, 65, which differs from the id of
    // the configuration the page sends, 62.
    ui::test::PumpEvents(20);
    page.OnTargetEvent(65, nullptr);
    EXPECT_EQ(page.GetDlgItemText(ds3_feac::IDC_RX_COMMAND), "Activate DS3");
    EXPECT_EQ(page.GetDlgItemText(ds3_feac::IDC_RX_CHANNEL), "n/a");
    EXPECT_TRUE(page.Control<CTvkBttn>(ds3_feac::IDC_RX_LOOPBACK_C).GetValue() != 0);
    // A burst of the DS3 AIS code comes back as the received status.
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds3_feac::IDC_BURST));
    auto& status = page.Control<CCustomComboBox>(ds3_feac::IDC_STATUS);
    ASSERT_TRUE(ui::test::SelectByUser(page, ds3_feac::IDC_STATUS, 3));
    // The list position and the code are separate numbers: entry 3 carries code 22. In six bits
    // that is 16 + 4 + 2 = 010110, the figure in the received status text below.
    ASSERT_EQ(status.GetItemData(3), 22u);
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds3_feac::IDC_BURST_SEND));
    ASSERT_TRUE(Eventually([&] {
        const DS3_FEAC_CONFIG r = config();
        return r.changedMask == ds3_feac::kStatusMask && r.setting5 == 1 && r.setting12 == 0 &&
               r.setting9 == 22;
    }));
    ASSERT_TRUE(Eventually([&] {
        DS3_FEAC_RESULT result{};
        uds.GetDS3FeacResult(result, 0);
        // The transmitted code has to return through the loop into the data layer before the page
        // is refreshed, or the page would show the result from before the burst.
        return result.results4[0] == 22;
    }));
    ui::test::PumpEvents(20);
    page.OnTargetEvent(65, nullptr);
    EXPECT_EQ(page.GetDlgItemText(ds3_feac::IDC_RX_STATUS), "DS3 AIS Received (010110)");
    // Reset and Hist R arrive as the FEAC commands.
    const auto lastCommand = [&] {
        int last = -1;
        target.WithModel<sim::RecordFamilyModel>(
            kDs3Opcode, [&](sim::RecordFamilyModel& model) { last = model.lastCommand; });
        return last;
    };
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds3_feac::IDC_RESET));
    EXPECT_TRUE(Eventually([&] { return lastCommand() == CDS3Opcode::kResetFeacResults; }));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds3_feac::IDC_HISTORY_RESET));
    EXPECT_TRUE(Eventually([&] { return lastCommand() == CDS3Opcode::kResetFeacHistory; }));
}

TEST_F(PdhLinkTest, DataLinkSendsCommandsAndPushedReports) {
    CzvtDS1FDLTxControl tx(&host, &uds);
    tx.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(tx, ds1_fdl_tx::IDC_BOM, 3)); // code 7
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(tx, ds1_fdl_tx::IDC_BOM_SEND));
    ASSERT_TRUE(Eventually([&] {
        // The record may be too short until the page sends it, so the size guards the index. List
        // entry 3 is sent as code 7, not as its position.
        const std::vector<BYTE> bom = TargetDs1Record(102);
        return bom.size() > 4 && bom[4] == 7;
    }));
    ASSERT_TRUE(ui::test::SelectByUser(tx, ds1_fdl_tx::IDC_CIRCUIT, 1));
    ASSERT_TRUE(Eventually([&] {
        const std::vector<BYTE> setting = TargetDs1Record(101);
        return setting.size() > 9 && setting[9] == 1 && setting[4] == ds1_fdl_tx::kCircuitCode;
    }));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(tx, prm_report::kBits[prm_report::kG1].button));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(tx, ds1_fdl_tx::IDC_SEND));
    ASSERT_TRUE(Eventually([&] {
        const std::vector<BYTE> sent = TargetDs1Record(100);
        // Choosing the G1 bit sends nothing that is awaited here. The report goes out with the
        // Send button, and byte 5 then holds 0x10 while byte 7 holds 1.
        return sent.size() > 7 && sent[5] == 0x10 && sent[7] == 1;
    }));

    CzvtDS1FDLRxControl rx(&host, &uds);
    rx.ShowWindow(SW_SHOW);
    const auto lastCommand = [&] {
        int last = -1;
        target.WithDs1([&](sim::Ds1Model& model) { last = model.lastCommand; });
        return last;
    };
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(rx, ds1_fdl_rx::IDC_RESET));
    // Reset on this page arrives as kRequestPrmInfo and Hist R as kRequestLastBomReceived, not as
    // the reset command of the DS1 results. The last command is awaited after each click, before
    // the next one replaces it.
    EXPECT_TRUE(Eventually([&] { return lastCommand() == CDS1Opcode::kRequestPrmInfo; }));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(rx, ds1_fdl_rx::IDC_HISTORY_RESET));
    EXPECT_TRUE(Eventually([&] { return lastCommand() == CDS1Opcode::kRequestLastBomReceived; }));

    // A report the target pushes fills the display and the counts.
    CzvtDS1PRMRxDisplay display(&host, &uds);
    display.ShowWindow(SW_SHOW);
    target.WithDs1([](sim::Ds1Model& model) {
        std::vector<BYTE>& info = model.state[103];
        // 0xAA is 10101010 and 0x55 is 01010101. Neighbouring bits within a byte differ, so a
        // display that is off by one bit shows the wrong digit in the columns read below.
        info[4] = 0xAA;
        info[8] = 0x55;
        info[68] = 1;
        info[12] = 9; // G1 count, host order
    });
    ASSERT_TRUE(target.PushDs1(CDS1Opcode::kEventPrmInfo, 103));
    ASSERT_TRUE(Eventually([&] {
        PRM_INFO info{};
        uds.GetPRMInfo(info, 0);
        // The mark set in byte 68 is used to recognise the pushed record in the cache. The display
        // and the receive page are then both told of record 103, since the report bits and the G1
        // count appear on different pages.
        return info.bytes68[0] == 1;
    }));
    ui::test::PumpEvents(20);
    display.OnTargetEvent(103, nullptr);
    rx.OnTargetEvent(103, nullptr);
    auto& list = display.Control<CListCtrl>(ds1_prm_display::IDC_LIST);
    // The row count is asserted before the cells are read, so a list that was not filled stops the
    // test here.
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItemText(0, 1), "1");
    EXPECT_EQ(list.GetItemText(0, 9), "0");
    EXPECT_EQ(list.GetItemText(0, 10), "1");
    EXPECT_EQ(rx.GetDlgItemText(3200), "9");
}

} // namespace pdh_link_test
