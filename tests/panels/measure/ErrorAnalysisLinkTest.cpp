// The error analysis panel against the target simulator over UDP on loopback: the signal and
// standard lists from the target's PM information, the selection polled through the telecom
// page's PM_DATA subscription, and the target's figures drawn.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/EpmsModel.h"
#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/app/TelecomMainDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/panels/measure/ErrorAnalysisDlg.h"
#include "src/panels/measure/ErrorAnalysisResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace error_analysis_link_test {

using sui::test::Eventually;
namespace ids = error_analysis;

constexpr std::uint64_t kOc192Section = std::uint64_t{1} << 12;
constexpr std::uint64_t kOc192Line = std::uint64_t{1} << 18;
constexpr std::uint64_t kSts1Path = std::uint64_t{1} << 20;

using measure_test_support::DataLayerHost;

class ErrorAnalysisLinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        g_nLanguage = 0;
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        target.WithModel<sim::EpmsModel>(CEPMSOpcode::kOpcode, [](sim::EpmsModel& epms) {
            epms.signalTypesOf = {{0, kOc192Section | kOc192Line | kSts1Path}};
            epms.interfaceOf = {{kOc192Section, kOc192Section},
                                {kOc192Line, kOc192Section},
                                {kSts1Path, kOc192Section}};
            epms.standardsOf = {{kOc192Section, 0x20}, {kOc192Line, 0x220}, {kSts1Path, 0x209}};
            // ES 42, SES 3, ESR 0.25 enabled and valued; UAS enabled only.
            std::vector<BYTE>& figures = epms.Answer(records::DescOf<PM_DATA>());
            const auto put = [&](std::size_t at, auto value) {
                std::memcpy(figures.data() + at, &value, sizeof value);
            };
            put(49, DWORD{42});
            put(53, DWORD{3});
            put(81, 0.25);
            put(161, DWORD{0x216});
            put(165, DWORD{0x206});
        });
        // Test 1 on OC-192, started.
        ASSERT_TRUE(StartTest(21));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[8] == 0 && table[13] == 9;
        }));
        uds.AttachObjectManager(nullptr, 1000);
        uds.SetTargetPolled(179);
    }
    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }
    std::size_t PmDataRequests() {
        std::size_t count = 0;
        target.WithModel<sim::EpmsModel>(
            CEPMSOpcode::kOpcode, [&](sim::EpmsModel& epms) { count = epms.pmDataRequests; });
        return count;
    }
    static std::vector<std::string> Items(CzvtErrorAnalysisDlg& panel, int id) {
        return measure_test_support::ComboItems(panel, id);
    }

    measure_test_support::SubPage host;
};

TEST_F(ErrorAnalysisLinkTest, TheSelectionIsPolledAndTheTargetsFiguresAreDrawn) {
    DataLayerHost window(uds);
    CTelecomMainDlg telecomPage(&window, window, &uds);
    EXPECT_NE(telecomPage.Layout().table[56].available, 0);

    CzvtErrorAnalysisDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(Items(panel, ids::IDC_SIGNAL),
              (std::vector<std::string>{"OC-192 Section", "OC-192 Line", "STS-1 Path"}));
    EXPECT_EQ(Items(panel, ids::IDC_STANDARD), (std::vector<std::string>{"G.829 ISM"}));
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_SIGNAL, 2));
    EXPECT_EQ(Items(panel, ids::IDC_STANDARD),
              (std::vector<std::string>{"G.821 OOSM", "G.828 ISM", "M.2101 ISM"}));
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_STANDARD, 0));
    ASSERT_EQ(uds.PMRequestCount(), 1u);

    // The telecom page's subscription polls the selection; the answer fills its entry.
    const std::size_t before = PmDataRequests();
    uds.PollPass();
    std::vector<BYTE> held(panel.PmBuffer().begin(), panel.PmBuffer().end());
    ASSERT_TRUE(Eventually([&] {
        std::vector<BYTE> key(panel.PmBuffer().begin(), panel.PmBuffer().end());
        if (uds.RequestPMData(reinterpret_cast<PM_DATA&>(*key.data()), 0) != 1) {
            return false;
        }
        DWORD es = 0;
        std::memcpy(&es, key.data() + 49, sizeof es);
        held = key;
        return es == 42;
    }));
    EXPECT_GT(PmDataRequests(), before);
    // The record as item 179 brings it to the page.
    panel.OnTargetEvent(179, held.data());
    EXPECT_EQ(panel.GetDlgItemText(ids::MetricValue(1)), "42");
    EXPECT_EQ(panel.GetDlgItemText(ids::MetricValue(2)), "3");
    EXPECT_EQ(panel.GetDlgItemText(ids::MetricValue(9)), "2.5 E-1");
    EXPECT_TRUE(panel.GetDlgItem(ids::MetricValue(4))->HasVisibleStyle());
    EXPECT_EQ(panel.GetDlgItemText(ids::MetricValue(4)), "");
    EXPECT_FALSE(panel.GetDlgItem(ids::MetricValue(0))->HasVisibleStyle());

    // The panel hidden, its selection leaves the list the polling walks.
    panel.ShowWindow(SW_HIDE);
    EXPECT_EQ(uds.PMRequestCount(), 0u);
}

// With no PM information set, the simulated unit answers as a unit does for its test case: a
// DS1 line test measures its DS1 signal under the PDH standards, so the telecom page offers its
// PM panel and the panel lists the signal and its standards.
class PdhErrorAnalysisLinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        g_nLanguage = 0;
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        ASSERT_TRUE(StartTest(1));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[0] == 0 && table[13] == 1;
        }));
    }
    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }
    measure_test_support::SubPage host;
};

TEST_F(PdhErrorAnalysisLinkTest, ADs1TestOffersItsSignalAndThePdhStandards) {
    DataLayerHost window(uds);
    CTelecomMainDlg telecomPage(&window, window, &uds);
    EXPECT_NE(telecomPage.Layout().table[56].available, 0);
    // The DS1 layout's fifth page holds the PM panel.
    EXPECT_EQ(telecomPage.Layout().pairs[4].upper, 56);
    EXPECT_EQ(telecomPage.Layout().titles[4].substr(0, 2), "PM");

    CzvtErrorAnalysisDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(measure_test_support::ComboItems(panel, ids::IDC_SIGNAL),
              (std::vector<std::string>{"DS1"}));
    EXPECT_EQ(measure_test_support::ComboItems(panel, ids::IDC_STANDARD),
              (std::vector<std::string>{"G.821 OOSM", "G.826 ISM", "M.2100 ISM"}));
    EXPECT_TRUE(panel.GetDlgItem(ids::IDC_STANDARD)->IsWindowEnabled());
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_STANDARD, 1));
    EXPECT_EQ(uds.PMRequestCount(), 1u);
}

// The unit's own figures: its analysers count on a clock the test moves, and what they receive
// (the generator's errors and alarms, looped back) is what the PM page shows.
class MeasuredErrorAnalysisLinkTest : public test_support::SimulatorLinkTest {
protected:
    void StartOn(DWORD type, std::size_t interfaceWord, int interfaceKind) {
        ui::test::EnsureApp();
        g_nLanguage = 0;
        sim::RegisterFamilyModels(target, [clock = unitClock] { return clock->NowMs(); });
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        // The analysers' first look at the clock starts their count; the test's start restarts
        // it at the same time.
        ASSERT_NO_FATAL_FAILURE(LetTheUnitCount());
        ASSERT_TRUE(StartTest(type));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[interfaceWord] == 0 && table[13] == interfaceKind;
        }));
    }
    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }
    // Moves the unit's clock a second at a time and lets the unit count each.
    void UnitSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            unitClock->Advance(1000);
            ASSERT_NO_FATAL_FAILURE(LetTheUnitCount());
        }
    }
    // A read of each analyser the tests use brings it up to the unit's clock.
    void LetTheUnitCount() {
        DS1_ANALYSER_CONFIG ds1{};
        ASSERT_EQ(uds.GetDS1AnalyserConfig(ds1, 1), 1);
        M13_MUX_ANALYSER_CONFIG m13{};
        ASSERT_EQ(uds.GetM13MuxAnalyserConfig(m13, 1), 1);
    }
    void ChangeM13Generator(const std::function<void(DS3_M13_GENERATOR_CONFIG&)>& change) {
        DS3_M13_GENERATOR_CONFIG record{};
        uds.GetM13GeneratorConfig(record, 1);
        change(record);
        ASSERT_EQ(uds.SetM13GeneratorConfig(record), 1);
    }
    void ChangeDs1Generator(const std::function<void(DS1_GENERATOR_CONFIG&)>& change) {
        DS1_GENERATOR_CONFIG record{};
        uds.GetDS1GeneratorConfig(record, 1);
        change(record);
        ASSERT_EQ(uds.SetDS1GeneratorConfig(record), 1);
    }
    // The selection's record as the unit answers it now.
    std::vector<BYTE> Measured(CzvtErrorAnalysisDlg& panel) {
        std::vector<BYTE> key(panel.PmBuffer().begin(), panel.PmBuffer().end());
        EXPECT_EQ(uds.RequestPMData(reinterpret_cast<PM_DATA&>(*key.data()), 1), 1);
        return key;
    }
    std::string Field(CzvtErrorAnalysisDlg& panel, int metric) {
        return panel.GetDlgItemText(ids::MetricValue(metric));
    }

    std::shared_ptr<platform::ManualClock> unitClock =
        std::make_shared<platform::ManualClock>(1000000);
    measure_test_support::SubPage host;
};

TEST_F(MeasuredErrorAnalysisLinkTest, Ds1ErrorsAndAisShowOnThePmPage) {
    ASSERT_NO_FATAL_FAILURE(StartOn(1, 0, 1));
    CzvtErrorAnalysisDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(measure_test_support::ComboItems(panel, ids::IDC_STANDARD),
              (std::vector<std::string>{"G.821 OOSM", "G.826 ISM", "M.2100 ISM"}));
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_STANDARD, 0));

    // Ten clean seconds, then two seconds with injected bit errors, then three with AIS.
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(10));
    for (BYTE amount : {BYTE{3}, BYTE{4}}) {
        ASSERT_NO_FATAL_FAILURE(ChangeDs1Generator([&](DS1_GENERATOR_CONFIG& g) {
            g.manualInjection = 1;
            g.manualErrorType = 0; // Bit Error
            g.manualErrorAmount = amount;
            g.changedMask = 0x180;
        }));
        ASSERT_NO_FATAL_FAILURE(UnitSeconds(1));
    }
    ASSERT_NO_FATAL_FAILURE(ChangeDs1Generator([](DS1_GENERATOR_CONFIG& g) {
        g.alarmOn = 1;
        g.alarm = 0; // AIS
        g.changedMask = 0x6000;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(3));
    ASSERT_NO_FATAL_FAILURE(ChangeDs1Generator([](DS1_GENERATOR_CONFIG& g) {
        g.alarmOn = 0;
        g.changedMask = 0x6000;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(5));

    std::vector<BYTE> record = Measured(panel);
    panel.OnTargetEvent(179, record.data());
    EXPECT_EQ(Field(panel, 0), "7");  // EC: the bit errors
    EXPECT_EQ(Field(panel, 1), "5");  // ES: two with errors, three with AIS
    EXPECT_EQ(Field(panel, 2), "3");  // SES: the AIS seconds
    EXPECT_EQ(Field(panel, 3), "15"); // EFS
    EXPECT_EQ(Field(panel, 4), "0");  // UAS

    // Twelve more seconds of AIS: unavailable from the first of them.
    ASSERT_NO_FATAL_FAILURE(ChangeDs1Generator([](DS1_GENERATOR_CONFIG& g) {
        g.alarmOn = 1;
        g.alarm = 0;
        g.changedMask = 0x6000;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(12));
    record = Measured(panel);
    panel.OnTargetEvent(179, record.data());
    EXPECT_EQ(Field(panel, 4), "12");
    EXPECT_EQ(Field(panel, 2), "3");

    // The analyser's results reset starts the figures again.
    ASSERT_TRUE(sui::test::ClickOnScreen(panel, ids::IDC_RESET));
    ASSERT_TRUE(Eventually([&] {
        std::vector<BYTE> again = Measured(panel);
        DWORD uas = 1;
        std::memcpy(&uas, again.data() + 61, sizeof uas);
        return uas == 0;
    }));
}

TEST_F(MeasuredErrorAnalysisLinkTest, AnM13TestMeasuresItsDs3LayerAndItsDs1) {
    ASSERT_NO_FATAL_FAILURE(StartOn(3, 5, 3));
    CzvtErrorAnalysisDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(measure_test_support::ComboItems(panel, ids::IDC_SIGNAL),
              (std::vector<std::string>{"DS1", "DS3"}));
    // The DS3 layer's F-bit errors and AIS, sent by the M13 generator, in service.
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_SIGNAL, 1));
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_STANDARD, 1)); // G.826 ISM
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(4));
    ASSERT_NO_FATAL_FAILURE(ChangeM13Generator([](DS3_M13_GENERATOR_CONFIG& g) {
        g.manualError = 1;
        g.manualErrorType = 0; // F-Bit
        g.manualErrorAmount = 2;
        g.changeWord = 0xE;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(1));
    ASSERT_NO_FATAL_FAILURE(ChangeM13Generator([](DS3_M13_GENERATOR_CONFIG& g) {
        g.manualError = 0;
        g.alarmOn = 1;
        g.alarm = 0; // AIS
        g.changeWord = 0xC0;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(2));
    ASSERT_NO_FATAL_FAILURE(ChangeM13Generator([](DS3_M13_GENERATOR_CONFIG& g) {
        g.alarmOn = 0;
        g.changeWord = 0xC0;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(3));
    std::vector<BYTE> record = Measured(panel);
    panel.OnTargetEvent(179, record.data());
    EXPECT_EQ(Field(panel, 0), "2"); // EB
    EXPECT_EQ(Field(panel, 1), "3"); // ES
    EXPECT_EQ(Field(panel, 2), "2"); // SES
    EXPECT_EQ(Field(panel, 3), "7"); // EFS

    // The DS1 it carries received none of them.
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_SIGNAL, 0));
    record = Measured(panel);
    panel.OnTargetEvent(179, record.data());
    EXPECT_EQ(Field(panel, 1), "0");
    EXPECT_EQ(Field(panel, 3), "10");
    // Its path names the physical interface that carries it: the DS3.
    std::uint64_t carrier = 0;
    std::memcpy(&carrier, panel.PmBuffer().data() + 10 + 8, sizeof carrier);
    EXPECT_EQ(carrier, std::uint64_t{0x4});
}

// An M13 test with E1 tributaries runs on the same DS3 layer: its DS3 is the multiplex's too,
// what the M13 generator sends and what the PM page's Reset starts again.
TEST_F(MeasuredErrorAnalysisLinkTest, AnM13E1TestMeasuresItsDs3Layer) {
    ASSERT_NO_FATAL_FAILURE(StartOn(73, 5, 3));
    CzvtErrorAnalysisDlg panel(&host, &uds, 0);
    panel.ShowWindow(SW_SHOW);
    ASSERT_EQ(measure_test_support::ComboItems(panel, ids::IDC_SIGNAL),
              (std::vector<std::string>{"DS3"}));
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_STANDARD, 1)); // G.826 ISM
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(4));
    ASSERT_NO_FATAL_FAILURE(ChangeM13Generator([](DS3_M13_GENERATOR_CONFIG& g) {
        g.manualError = 1;
        g.manualErrorType = 0; // F-Bit
        g.manualErrorAmount = 2;
        g.changeWord = 0xE;
    }));
    ASSERT_NO_FATAL_FAILURE(UnitSeconds(3));
    std::vector<BYTE> record = Measured(panel);
    panel.OnTargetEvent(179, record.data());
    EXPECT_EQ(Field(panel, 0), "2"); // EB
    EXPECT_EQ(Field(panel, 1), "1"); // ES
    EXPECT_EQ(Field(panel, 3), "6"); // EFS

    // Reset: the multiplex's results, so its figures, start again.
    ASSERT_TRUE(sui::test::ClickOnScreen(panel, ids::IDC_RESET));
    ASSERT_TRUE(Eventually([&] {
        std::vector<BYTE> again = Measured(panel);
        DWORD es = 1;
        std::memcpy(&es, again.data() + 49, sizeof es);
        return es == 0;
    }));
}

} // namespace error_analysis_link_test
