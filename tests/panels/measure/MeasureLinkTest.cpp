// The measurement panels against the target simulator over UDP on loopback: what the target
// receives from the round-trip delay panel's actions and the optical power panel's reset, and a
// pushed analyser record drawn.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/LocalKeyboard.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CFreqOffsetOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CSDTOpcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/panels/measure/ApsMeasure.h"
#include "src/panels/measure/ApsMeasureResource.h"
#include "src/panels/measure/FrequencyEngineDlg.h"
#include "src/panels/measure/FrequencyEngineResource.h"
#include "src/panels/measure/OpticPowerResource.h"
#include "src/panels/measure/OpticPowerScreen.h"
#include "src/panels/measure/PdhSpareBits.h"
#include "src/panels/measure/PdhSpareBitsResource.h"
#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/panels/measure/TimingSlipsDlg.h"
#include "src/panels/measure/TimingSlipsResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace measure_link_test {

using sui::test::Eventually;

// Each test builds a panel on the fixture's live data layer, acts on it as a user would, and then
// reads the record back from the simulator's model, so a pass means the change crossed the link.
// Sending is asynchronous, so results are polled with Eventually, usually on the change code or on
// a byte that differs from its starting value. Tests that need the target to offer something write
// it into the model before they build the panel. The analyser test runs the other way: the model
// pushes a record, the data layer caches it and the panel is told to redraw.
constexpr DWORD kSonetOpcode = 14;

class MeasureLinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 on OC-3 with a DS1 in VT1.5, started.
        ASSERT_TRUE(StartTest(8));
        // The tests build their panels straight away, so setup returns only once the ownership
        // table shows slots 0 and 8 held by index 0, which is test 1.
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[8] == 0 && table[0] == 0;
        }));
    }

    void TearDown() override {
        // Polling stops while the link is still open, so no poll is left to run against a closed
        // one.
        uds.StopPolling();
        CloseLink();
    }

    // Test 1 becomes `type`, started; waits until it owns resource `slot`.
    void UseTestType(DWORD type, std::size_t slot) {
        // The type and slot have to match: the callers pair type 54 with slot 3 and type 53 with
        // slot 2. With a wrong pair the wait below would run out.
        ASSERT_TRUE(StartTest(type));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[slot] == 0;
        }));
    }
    // A record of a generic family model, as bytes.
    template <class Record> std::vector<BYTE> ModelRecord(DWORD opcode, WORD structId) {
        // Callers address these records by byte offset, such as [14] or [88], so the struct is
        // flattened into a vector of its exact size. The memcpy requires a trivially copyable
        // Record.
        std::vector<BYTE> bytes(sizeof(Record));
        target.WithModel<sim::RecordFamilyModel>(opcode, [&](sim::RecordFamilyModel& model) {
            const Record record = model.Read<Record>(structId);
            std::memcpy(bytes.data(), &record, sizeof record);
        });
        return bytes;
    }

    // Reads record 202 from the simulator's model and not from the data layer's cache, which could
    // already hold the panel's change before the target has it. Each call takes a fresh copy, so
    // it can be polled.
    ROUND_TRIP_DELAY_CONFIG TargetConfig() {
        ROUND_TRIP_DELAY_CONFIG record{};
        target.WithModel<sim::RoundTripDelayModel>(
            CRoundTripDelayOpcode::kOpcode, [&](sim::RoundTripDelayModel& model) {
                record = model.Read<ROUND_TRIP_DELAY_CONFIG>(202, 0);
            });
        return record;
    }
    // Starts from -1, which differs from the reset command 11, so a poll cannot succeed before the
    // model has supplied a real value.
    int LastSonetCommand() {
        int last = -1;
        target.WithModel<sim::SonetModel>(
            kSonetOpcode, [&](sim::SonetModel& model) { last = model.lastCommand; });
        return last;
    }

    // Panels keep a pointer to this sub-page. As a fixture member it outlives the panels, which
    // are locals of the test bodies.
    measure_test_support::SubPage host;
};

TEST_F(MeasureLinkTest, RoundTripDelayActionsArriveWithTheirChangedFieldCodes) {
    CzvtRoundTripDelayDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    // The target decides what is usable; here everything is.
    panel.ApplyControlStates(31, 31);
    ASSERT_TRUE(ui::test::Click(panel, round_trip_delay::IDC_ENABLE));
    // Every action overwrites changeWord in the same record, so each code is awaited before the
    // next click. Clicking on at once could replace 2 with 4 before a poll had seen it.
    ASSERT_TRUE(Eventually([&] { return TargetConfig().changeWord == 2; }));
    EXPECT_EQ(TargetConfig().enabled, 1);
    EXPECT_EQ(TargetConfig().connectionId, 0u);
    ASSERT_TRUE(ui::test::Click(panel, round_trip_delay::IDC_START_STOP));
    ASSERT_TRUE(Eventually([&] { return TargetConfig().changeWord == 4; }));
    EXPECT_EQ(TargetConfig().running, 1);
    ASSERT_TRUE(ui::test::Click(panel, round_trip_delay::IDC_RESET));
    ASSERT_TRUE(Eventually([&] { return TargetConfig().changeWord == 16; }));
    EXPECT_EQ(TargetConfig().resetResults, 1);
}

TEST_F(MeasureLinkTest, TheTestModeArrivesWithCode8) {
    // The target offers both modes and every control.
    target.WithModel<sim::RoundTripDelayModel>(
        CRoundTripDelayOpcode::kOpcode, [](sim::RoundTripDelayModel& model) {
            // The record is read, changed and written back so that the fields not named here keep
            // the model's values. This comes before the panel is built because the item count
            // below is checked without waiting.
            ROUND_TRIP_DELAY_CONFIG config = model.Read<ROUND_TRIP_DELAY_CONFIG>(202, 0);
            config.size = sizeof config;
            config.capabilityMask = 31;
            config.capabilityMask2 = 31;
            // 3 sets two bits, one for each mode, which gives the two items expected in the combo
            // box. Picking item 1 then arrives as testMode 1.
            config.testModesOffered = 3;
            model.Write(202, config, 0);
        });
    CzvtRoundTripDelayDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(panel.Control<CCustomComboBox>(round_trip_delay::IDC_TEST_MODE).GetCount(), 2);
    ASSERT_TRUE(ui::test::SelectByUser(panel, round_trip_delay::IDC_TEST_MODE, 1));
    ASSERT_TRUE(Eventually([&] { return TargetConfig().changeWord == 8; }));
    EXPECT_EQ(TargetConfig().testMode, 1);
}

TEST_F(MeasureLinkTest, OpticalPowerResetIsTheSonetResultsReset) {
    CzvtOpticPowerScreen panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, optic_power::IDC_RESET));
    // The panel has no reset record of its own: its button arrives at the SONET model as command
    // 11.
    ASSERT_TRUE(Eventually([&] { return LastSonetCommand() == 11; }));
}

TEST_F(MeasureLinkTest, APushedAnalyserRecordShowsTheLevel) {
    CzvtOpticPowerScreen panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    // The lambda changes the model's own record 10 and returns the event that pushes it, so the
    // data reaches the client without a request from the panel.
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_ANALYSER_CONFIG record = model.Read<SONET_ANALYSER_CONFIG>(10);
        record.opticalLevel = -21.07;
        record.states301[2] = 1;
        model.Write(10, record);
        return std::vector<sim::ModelOut>{model.Event(10, 10)};
    }));
    // The panel draws from the cached record, so the push must have landed before the event is
    // delivered. The limit works because -21.07 lies below -21.0.
    ASSERT_TRUE(Eventually([&] {
        SONET_ANALYSER_CONFIG cached{};
        uds.GetSonetAnalyserConfig(cached, 0);
        return cached.opticalLevel < -21.0;
    }));
    // The test hands event 10 to the panel itself. The level is drawn with one decimal, so -21.07
    // becomes -21.1.
    panel.OnTargetEvent(10, nullptr);
    EXPECT_EQ(panel.GetDlgItemText(optic_power::IDC_LEVEL), "-21.1");
    EXPECT_TRUE(panel.GetDlgItem(optic_power::IDC_OUT_OF_RANGE)->HasVisibleStyle());
}

TEST_F(MeasureLinkTest, AnOffsetEnteredOnTheFrequencyPanelArrivesWithCode1) {
    // The target offers the transmit offset, from -50 to 50 ppm.
    target.WithModel<sim::RecordFamilyModel>(
        CFreqOffsetOpcode::kOpcode, [](sim::RecordFamilyModel& model) {
            FREQ_OFFSET_STATS stats = model.Read<FREQ_OFFSET_STATS>(205);
            stats.size = sizeof stats;
            stats.words6[1] = 1;
            stats.words6[2] = 1;
            const double low = -50;
            const double high = 50;
            // The limits are doubles kept in raw record fields, so their bytes are copied in. The
            // -20 entered below lies inside -50 to 50.
            std::memcpy(&stats.values18[0], &low, sizeof low);
            std::memcpy(&stats.values18[1], &high, sizeof high);
            model.Write(205, stats);
        });
    CzvtFrequencyEngineDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(panel.TxDisplayState(), 3);
    // The handler has to be in place before the click on the ppm field, because that click opens
    // the keypad as a modal dialog. The keys 2, 0, sign and enter make -20: the sign key negates
    // what has been typed so far.
    ui::test::OnNextModal([](CDialog& open) {
        auto& pad = static_cast<CLocalKeyboard&>(open);
        ui::test::Click(pad, CLocalKeyboard::IDC_DIGIT1 + 1); // 2
        ui::test::Click(pad, CLocalKeyboard::IDC_DIGIT0);
        ui::test::Click(pad, CLocalKeyboard::IDC_SIGN);
        ui::test::Click(pad, CLocalKeyboard::IDC_ENTER);
    });
    ASSERT_TRUE(ui::test::Click(panel, frequency_engine::IDC_TX_PPM));
    FREQ_OFFSET_CONFIG sent{};
    // Each poll overwrites `sent`, so the checks below look at the very copy that carried code 1.
    ASSERT_TRUE(Eventually([&] {
        target.WithModel<sim::RecordFamilyModel>(
            CFreqOffsetOpcode::kOpcode,
            [&](sim::RecordFamilyModel& model) { sent = model.Read<FREQ_OFFSET_CONFIG>(206); });
        return sent.words6[1] == 1;
    }));
    double ppm = 0;
    std::memcpy(&ppm, &sent.value14, sizeof ppm);
    // Exact comparison is sound here because -20.0 has an exact binary representation.
    EXPECT_EQ(ppm, -20.0);
    EXPECT_EQ(sent.words6[0], 0u);
    EXPECT_EQ(panel.GetDlgItemText(frequency_engine::IDC_TX_PPM), "-20");
}

TEST_F(MeasureLinkTest, TheDisruptionSwitchArrivesWithItsCriterionAndCode1) {
    // Port 1 offers AIS-L and SONET pattern loss, every control usable.
    target.WithModel<sim::SdtModel>(CSDTOpcode::kOpcode, [](sim::SdtModel& model) {
        SDT_CONFIG_STRUCT config = model.Read<SDT_CONFIG_STRUCT>(209);
        config.size = sizeof config;
        config.capabilityMask = 3;
        config.capabilityMask2 = 3;
        // Bit n stands for criterion n + 1: 0x10400 has bits 10 and 16 set, which offers criteria
        // 11 and 17. They fill the combo box in that order, so item 1 is 17.
        config.criteriaOffered = 0x10400;
        // Starting on 11, the first item, makes the later choice of item 1 a real change that the
        // panel has to send.
        config.criterion = 11;
        model.Write(209, config);
    });
    CzvtAPSMeasure panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(panel.Control<CCustomComboBox>(aps_measure::IDC_CRITERIA).GetCount(), 2);
    ASSERT_TRUE(ui::test::SelectByUser(panel, aps_measure::IDC_CRITERIA, 1));
    const auto stored = [&] {
        SDT_CONFIG_STRUCT config{};
        target.WithModel<sim::SdtModel>(CSDTOpcode::kOpcode, [&](sim::SdtModel& model) {
            config = model.Read<SDT_CONFIG_STRUCT>(209);
        });
        return config;
    };
    // The criterion must arrive with code 2 before the switch is clicked, since the switch stores
    // code 1 in the same field.
    ASSERT_TRUE(Eventually([&] { return stored().changeWord == 2; }));
    EXPECT_EQ(stored().criterion, 17u);
    ASSERT_TRUE(ui::test::Click(panel, aps_measure::IDC_ON_OFF));
    ASSERT_TRUE(Eventually([&] { return stored().changeWord == 1; }));
    EXPECT_EQ(stored().on, 1);
    // Switching on sends the record with the chosen criterion still in it; falling back to 11
    // would fail here.
    EXPECT_EQ(stored().criterion, 17u);
}

TEST_F(MeasureLinkTest, TheClockSlipSwitchArrivesAsTheE3ConnectorWithCode16) {
    constexpr DWORD kE3Opcode = 33;
    // The E3 connector belongs to slot 3, so test 1 has to own that slot before the panel looks up
    // its test; TestIndex() is then 0.
    UseTestType(54, 3);
    CzvtTimingSlipsDlg panel(&host, &uds, 69);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(panel.TestIndex(), 0);
    ASSERT_TRUE(ui::test::Click(panel, timing_slips::IDC_ENABLE_CLOCK_SLIP));
    ASSERT_TRUE(
        Eventually([&] { return ModelRecord<E3_CONNECTOR_CONFIG>(kE3Opcode, 70)[14] == 1; }));
    const std::vector<BYTE> stored = ModelRecord<E3_CONNECTOR_CONFIG>(kE3Opcode, 70);
    DWORD code = 0;
    // The change code is the DWORD at byte 8, and the switch itself is byte 14. Copying avoids any
    // assumption about the alignment of a position inside the byte vector.
    std::memcpy(&code, stored.data() + 8, sizeof code);
    EXPECT_EQ(code, 16u);
}

TEST_F(MeasureLinkTest, UpdateTxArrivesAsTheE1GeneratorWithItsSpareBits) {
    constexpr DWORD kE1Opcode = 32;
    UseTestType(53, 2);
    // The generator runs PCM30; Sa5 has high bits of its own.
    target.WithModel<sim::RecordFamilyModel>(kE1Opcode, [](sim::RecordFamilyModel& model) {
        E1_GENERATOR_CONFIG record = model.Read<E1_GENERATOR_CONFIG>(72);
        std::vector<BYTE> bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        bytes[5] = 1;
        // The high four bits are set so the test can tell whether the update keeps them. Item 1
        // fills only the low four, so 0xA0 must become 0xAF; a plain overwrite would lose the A.
        bytes[88] = 0xA0;
        std::memcpy(&record, bytes.data(), sizeof record);
        model.Write(72, record);
    });
    CzvtPDHSpareBits panel(&host, &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(panel.AppliedFraming(), 1);
    ASSERT_TRUE(ui::test::SelectByUser(panel, pdh_spare_bits::IDC_TX_SA5, 1));
    ASSERT_TRUE(ui::test::Click(panel, pdh_spare_bits::IDC_UPDATE_TX));
    // The byte starts as 0xA0, so the wait cannot succeed before the update has arrived.
    ASSERT_TRUE(
        Eventually([&] { return ModelRecord<E1_GENERATOR_CONFIG>(kE1Opcode, 72)[88] == 0xAF; }));
    const std::vector<BYTE> stored = ModelRecord<E1_GENERATOR_CONFIG>(kE1Opcode, 72);
    DWORD code = 0;
    std::memcpy(&code, stored.data() + 81, sizeof code);
    // Only bit 16 of the code at byte 81 is checked, so other change bits may be set beside it.
    EXPECT_EQ(code & 0x10000u, 0x10000u);
}

} // namespace measure_link_test
