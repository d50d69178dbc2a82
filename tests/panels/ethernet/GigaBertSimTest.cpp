// The gigabit BERT sub-pages against the target simulator over UDP on loopback: a manual error
// request counted by the analyzer, rate generation adding errors each period with its lamps and
// ratio, an alarm lighting its lamp, Reset clearing the counts, Default restoring the generator,
// and the analyzer's expected pattern reaching the module.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/DatacomModel.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/ethernet/EthernetPacketPages.h"
#include "src/panels/ethernet/EthernetStatAnalyzer.h"
#include "src/panels/ethernet/GigaBertPages.h"
#include "tests/panels/ethernet/EthernetSimSupport.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace giga_bert_sim_test {

using G = CzvtEthernetGIGGenerator;
using An = CzvtEthernetGIGAnalyzer;
using sui::test::Eventually;

class GigaBertSimTest : public ethernet_test_support::DatacomSimFixture {
protected:
    void SetUp() override {
        for (int id : {267, 355}) {
            ethernet_page::RegisterDatacomTabClass(id, {});
        }
        ethernet_page::RegisterDatacomTabClass(
            CTabEthernetStat::IDD,
            [](CTabDatacom& owner, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
                return std::make_unique<CTabEthernetStat>(owner, host, data);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetStatAnalyzer::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetStatAnalyzer>(tab, data, port);
            });
        ethernet_stat::RegisterSubPageClass(
            CzvtEthernetPacketGraph::IDD, [](CWnd& tab, CUpdateDataStruct* data, int port) {
                return std::make_unique<CzvtEthernetPacketGraph>(tab, data, port);
            });
        ethernet_stat::RegisterSubPageClass(G::IDD,
                                            [](CWnd& tab, CUpdateDataStruct* data, int port) {
                                                return std::make_unique<G>(tab, data, port);
                                            });
        ethernet_stat::RegisterSubPageClass(An::IDD,
                                            [](CWnd& tab, CUpdateDataStruct* data, int port) {
                                                return std::make_unique<An>(tab, data, port);
                                            });
        ASSERT_NO_FATAL_FAILURE(OpenPage(64, true, {11}, [](sim::DatacomModel& model) {
            INTERFACE_SETUP setup = model.Read<INTERFACE_SETUP>(40);
            setup.size = 70;
            setup.InterfaceKind1 = 2;
            setup.Speed1 = 1000;
            setup.Speed2 = 1000;
            model.Write(40, setup);
        }));
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[4]));
        ASSERT_NE(Gen(), nullptr);
        ASSERT_NE(Ana(), nullptr);
    }
    void TearDown() override {
        ClosePage();
        ethernet_page::RegisterDatacomTabClass(CTabEthernetStat::IDD, {});
        for (int id :
             {G::IDD, An::IDD, CzvtEthernetStatAnalyzer::IDD, CzvtEthernetPacketGraph::IDD}) {
            ethernet_stat::RegisterSubPageClass(id, {});
        }
    }
    // One period of the module, its items handed to the page.
    void Period() {
        target.PushPeriodic();
        Pump();
    }
    CTabEthernetStat& Tab() { return *dynamic_cast<CTabEthernetStat*>(page->Child(5)); }
    G* Gen() { return dynamic_cast<G*>(Tab().SubPage(7, 1)); }
    An* Ana() { return dynamic_cast<An*>(Tab().SubPage(8, 2)); }
    GIGA_BERT_GENERATOR_CONFIG TargetGenerator() {
        GIGA_BERT_GENERATOR_CONFIG generator{};
        WithModel([&](sim::DatacomModel& model) {
            generator = model.Read<GIGA_BERT_GENERATOR_CONFIG>(129);
        });
        return generator;
    }
    GIGA_BERT_ANALYZER TargetAnalyzer() {
        GIGA_BERT_ANALYZER analyzer{};
        WithModel(
            [&](sim::DatacomModel& model) { analyzer = model.Read<GIGA_BERT_ANALYZER>(131); });
        return analyzer;
    }
    std::string Text(CDialog& dialog, int id) { return dialog.GetDlgItemText(id); }
    bool Lit(CDialog& dialog, int id) { return dialog.Control<CTvkBttn>(id).GetValue() != 0; }
};

TEST_F(GigaBertSimTest, ARunCountsSentErrorsRatesAndAlarms) {
    // Default: the module restores the generator and pushes it; the page shows it.
    ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_DEFAULT));
    ASSERT_TRUE(PumpUntil([&] { return Text(*Gen(), G::IDC_RATE) == "1.0x10E-6"; }));
    EXPECT_EQ(Gen()->Control<CCustomComboBox>(G::IDC_FRAMING).GetSelectedItemData(), 2);
    // Send Error of ten bit errors: the count grows by ten.
    ASSERT_TRUE(Lit(*Gen(), G::IDC_START_STOP));
    ASSERT_TRUE(ui::test::SelectByUser(*Gen(), G::IDC_AMOUNT, 9));
    ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_SEND_ERROR));
    ASSERT_TRUE(PumpUntil([&] { return TargetGenerator().SendError == 1; }));
    EXPECT_EQ(TargetGenerator().ChangedFields, 0x00E0u);
    EXPECT_EQ(TargetGenerator().ErrorAmount, 10);
    Period();
    ASSERT_TRUE(PumpUntil([&] { return Text(*Ana(), 4181) == "10"; }));
    // The second of the sent errors: errored, both lamps lit.
    EXPECT_TRUE(Lit(*Ana(), 4161));
    EXPECT_TRUE(Lit(*Ana(), 4167));
    EXPECT_EQ(Text(*Ana(), 4178), "1");
    EXPECT_EQ(Text(*Ana(), 4192), "1250000000");
    // Ten errors in the 1,000,000,000 bits of a second at 1000 Mbit/s.
    EXPECT_EQ(Text(*Ana(), 4184), "1.0 E-8");
    // Rate generation at 1E-6 adds a thousand errors a second and lights the current lamp.
    ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_RATE_ON));
    ASSERT_TRUE(PumpUntil([&] { return TargetGenerator().RateGenerationOn == 1; }));
    Period();
    ASSERT_TRUE(PumpUntil([&] { return Text(*Ana(), 4181) == "1010"; }));
    EXPECT_TRUE(Lit(*Ana(), 4167));
    EXPECT_EQ(Text(*Ana(), 4178), "2");
    // An alarm on lights its lamp and counts its seconds.
    ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_ALARM_ON));
    ASSERT_TRUE(PumpUntil([&] { return TargetGenerator().AlarmOn == 1; }));
    Period();
    ASSERT_TRUE(PumpUntil([&] { return Text(*Ana(), 4177) == "1"; }));
    EXPECT_TRUE(Lit(*Ana(), 4166));
    EXPECT_TRUE(Lit(*Ana(), 4160));
    ui::test::SaveShot(page->Widget(), "datacom-gigabit-bert-simulator");
    // Reset clears the counts; Hist R the history lamps.
    ASSERT_TRUE(test_support::ClickOnScreen(*Ana(), An::IDC_RESET));
    ASSERT_TRUE(PumpUntil([&] { return TargetAnalyzer().BitErrorCount == 0; }));
    ASSERT_TRUE(test_support::ClickOnScreen(*Ana(), An::IDC_HISTORY_RESET));
    ASSERT_TRUE(PumpUntil([&] { return TargetAnalyzer().BitErrorHistory == 0; }));
    ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_RATE_ON));
    ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_ALARM_ON));
    ASSERT_TRUE(PumpUntil([&] { return TargetGenerator().AlarmOn == 0; }));
    Period();
    ASSERT_TRUE(PumpUntil([&] { return Text(*Ana(), 4181) == "0"; }));
    EXPECT_FALSE(Lit(*Ana(), 4161));
    EXPECT_FALSE(Lit(*Ana(), 4160));
    // The analyzer's expected pattern reaches the module with its changed field.
    ASSERT_TRUE(ui::test::SelectByUser(*Ana(), An::IDC_PATTERN, 2));
    ASSERT_TRUE(PumpUntil([&] { return TargetAnalyzer().TestPattern == 2; }));
    // Stopped from the analyzer: the module stops counting.
    ASSERT_TRUE(test_support::ClickOnScreen(*Ana(), An::IDC_START_STOP));
    ASSERT_TRUE(PumpUntil([&] {
        bool runs = true;
        WithModel([&](sim::DatacomModel& model) { runs = model.GigaBertRuns(0); });
        return !runs;
    }));
}

// At 100 Mbit/s the generator starts with one error a request; two Send Errors fall in one
// errored second of the analyzer, and the ratio counts the line's 100,000,000 bits a second.
TEST_F(GigaBertSimTest, SentErrorsCountInTheirSecondAtTheLinesRate) {
    WithModel([](sim::DatacomModel& model) {
        INTERFACE_SETUP setup = model.Read<INTERFACE_SETUP>(40);
        setup.InterfaceKind1 = 0;
        setup.Speed1 = 100;
        model.Write(40, setup);
    });
    EXPECT_EQ(TargetGenerator().ErrorAmount, 1);
    EXPECT_EQ(Gen()->Control<CCustomComboBox>(G::IDC_AMOUNT).GetCurSel(), 0);
    ASSERT_TRUE(Lit(*Gen(), G::IDC_START_STOP));
    for (int send = 0; send < 2; ++send) {
        ASSERT_TRUE(test_support::ClickOnScreen(*Gen(), G::IDC_SEND_ERROR));
        Pump();
    }
    Period();
    ASSERT_TRUE(PumpUntil([&] { return Text(*Ana(), 4181) == "2"; }));
    EXPECT_EQ(Text(*Ana(), 4178), "1") << "the errored second";
    EXPECT_TRUE(Lit(*Ana(), 4161));
    EXPECT_TRUE(Lit(*Ana(), 4167));
    EXPECT_EQ(Text(*Ana(), 4192), "100000000");
    EXPECT_EQ(Text(*Ana(), 4184), "2.0 E-8");
    // A second without errors: the count and the errored seconds stay, the ratio halves.
    Period();
    ASSERT_TRUE(PumpUntil([&] { return Text(*Ana(), 4184) == "1.0 E-8"; }));
    EXPECT_EQ(Text(*Ana(), 4181), "2");
    EXPECT_EQ(Text(*Ana(), 4178), "1");
    EXPECT_FALSE(Lit(*Ana(), 4167));
    EXPECT_TRUE(Lit(*Ana(), 4161));
}

TEST_F(GigaBertSimTest, StatisticsMoveWhileTheTestRunsAndTheResetsClearThem) {
    using S = CzvtEthernetStatAnalyzer;
    Tab().ApplyPageSelection(1, 3);
    Pump();
    auto* analyzer = dynamic_cast<S*>(Tab().SubPage(1, 1));
    auto* graph = dynamic_cast<CzvtEthernetPacketGraph*>(Tab().SubPage(3, 2));
    ASSERT_NE(analyzer, nullptr);
    ASSERT_NE(graph, nullptr);
    const int points = graph->PointsAppended();
    // 1000 Mbit/s of 64-byte frames: 195,312 frames a 100 ms sample, ten samples a period.
    target.PushPeriodic();
    ASSERT_TRUE(PumpUntil([&] { return Text(*analyzer, S::IDC_UNICAST_RX) == "1953120"; }));
    target.PushPeriodic();
    ASSERT_TRUE(PumpUntil([&] { return Text(*analyzer, S::IDC_UNICAST_RX) == "3906240"; }));
    EXPECT_EQ(Text(*analyzer, S::IDC_NON_UNICAST_RX), "2");
    EXPECT_GE(graph->PointsAppended(), points + 20);
    ui::test::SaveShot(page->Widget(), "datacom-statistics-simulator");
    // "Reset" clears the counters of the module.
    ASSERT_TRUE(test_support::ClickOnScreen(*analyzer, S::IDC_RESET));
    ASSERT_TRUE(PumpUntil([&] {
        STAT_ANALYZER record{};
        WithModel([&](sim::DatacomModel& model) { record = model.Read<STAT_ANALYZER>(121); });
        return record.UnicastReceived == 0;
    }));
    // "Hist R" clears the samples.
    ASSERT_TRUE(test_support::ClickOnScreen(*analyzer, S::IDC_HISTORY_RESET));
    ASSERT_TRUE(PumpUntil([&] {
        STAT_PACKET_SIZE record{};
        WithModel([&](sim::DatacomModel& model) { record = model.Read<STAT_PACKET_SIZE>(123); });
        return record.Sample9Length == 0;
    }));
    target.PushPeriodic();
    ASSERT_TRUE(PumpUntil([&] { return Text(*analyzer, S::IDC_UNICAST_RX) == "1953120"; }));
}

} // namespace giga_bert_sim_test
