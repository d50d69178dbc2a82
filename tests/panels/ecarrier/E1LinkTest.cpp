// The E1 pages against the target simulator over UDP on loopback: every record a page sets
// arrives at the E1 model with its change word and fields, the resets and the detection arrive,
// and the results the target pushes are drawn while the page is shown and not while hidden.

#include "platform/ui/TestSeam.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E1Analyser.h"
#include "src/panels/ecarrier/E1Generator.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace e1_link_test {

using sui::test::Eventually;

// Drives the two pages by simulated clicks and selections and checks what the simulated target
// holds afterwards. A page writes through the shared data layer `uds`, the link carries the record
// or command, and the helpers read it back from the model. Delivery is asynchronous, so
// target-side checks poll with Eventually instead of reading once. In the other direction a pushed
// event first updates the data layer's cache, and the test then calls OnTargetEvent itself to make
// the page draw.
class E1LinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        // A fatal failure inside a helper only returns from that helper; the wrapper ends SetUp as
        // well, so nothing runs on a link that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 is an E1 line test, started; it owns the E1 interface.
        ASSERT_TRUE(StartTest(70));
        // The ownership table is updated over the link some time after the start. Entry 2 is the
        // E1 interface, and owners count from 0, so Test 1 reads as 0.
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[2] == 0;
        }));
    }
    void TearDown() override {
        // Polling uses the link, so it ends before the link is closed.
        uds.StopPolling();
        CloseLink();
    }
    // Copies record 72 out while inside the model callback, so callers compare their own copy and
    // not the live model.
    E1_GENERATOR_CONFIG TargetGenerator() {
        E1_GENERATOR_CONFIG record{};
        target.WithModel<sim::RecordFamilyModel>(
            CE1Opcode::kOpcode,
            [&](sim::RecordFamilyModel& model) { record = model.Read<E1_GENERATOR_CONFIG>(72); });
        return record;
    }
    // Starts at -1, which matches neither of the command numbers awaited below (8 and 9).
    int LastE1Command() {
        int last = -1;
        target.WithModel<sim::RecordFamilyModel>(
            CE1Opcode::kOpcode, [&](sim::RecordFamilyModel& model) { last = model.lastCommand; });
        return last;
    }
    // Waits until the target holds a generator record that `arrived` accepts.
    bool Arrives(const std::function<bool(const E1_GENERATOR_CONFIG&)>& arrived) {
        return Eventually([&] { return arrived(TargetGenerator()); });
    }

    measure_test_support::SubPage host;
};

TEST_F(E1LinkTest, GeneratorSetsArriveWithTheirWords) {
    CzvtE1Generator page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    struct Step {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
        std::function<bool(const E1_GENERATOR_CONFIG&)> fields;
    };
    // The steps share one page and build on each other: the third leaves manualError at 1 and the
    // fourth expects it back at 0, so their order matters.
    const Step steps[] = {
        {"framing PCM31",
         [&] { return ui::test::SelectByUser(page, e1_generator::IDC_FRAMING, 2); }, 0x2,
         [](const auto& g) { return g.framing == 2; }},
        {"invert",
         [&] { return ecarrier_test_support::ClickAtPlace(page, e1_generator::IDC_INVERT_TX); },
         0x20, [](const auto& g) { return g.invertPattern == 1; }},
        {"send error",
         [&] { return ecarrier_test_support::ClickAtPlace(page, e1_generator::IDC_SEND_ERROR); },
         0x180, [](const auto& g) { return g.manualError == 1; }},
        {"alarm on",
         [&] { return ecarrier_test_support::ClickAtPlace(page, e1_generator::IDC_ALARM_ON); },
         0x3000, [](const auto& g) { return g.alarmOn == 1 && g.manualError == 0; }},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.act()) << step.name;
        // The whole word is compared, not a mask: 0x22 after the invert step would mean the
        // framing bit was sent again, and fails. Word and fields come from the same copy, so they
        // must arrive together.
        EXPECT_TRUE(Arrives([&](const E1_GENERATOR_CONFIG& g) {
            return g.changeWord == step.word && step.fields(g);
        })) << step.name;
    }
}

TEST_F(E1LinkTest, AnalyserSetsCommandsAndPushedResults) {
    CzvtE1Analyser page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ecarrier_test_support::ClickAtPlace(page, e1_analyser::IDC_RECEIVE_LIVE));
    EXPECT_TRUE(Arrives([](const E1_GENERATOR_CONFIG& g) {
        return g.changeWord == e1_analyser::kReceiveLiveBit && g.receiveLive == 1;
    }));
    ASSERT_TRUE(ecarrier_test_support::ClickAtPlace(page, e1_analyser::IDC_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE1Command() == 8; }));
    ASSERT_TRUE(ecarrier_test_support::ClickAtPlace(page, e1_analyser::IDC_HISTORY_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE1Command() == 9; }));
    // A pushed result record is drawn while shown.
    const auto push = [&](DWORD frequency) {
        return target.SendFrom<sim::RecordFamilyModel>(
            CE1Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E1_ANALYSER_CONFIG record = model.Read<E1_ANALYSER_CONFIG>(73);
                record.counter180 = frequency;
                model.Write(73, record);
                return std::vector<sim::ModelOut>{model.Event(7, 73)};
            });
    };
    ASSERT_TRUE(push(2048003));
    // The page is notified after the cache holds the new value; an earlier event could draw the
    // old one.
    ASSERT_TRUE(Eventually([&] {
        E1_ANALYSER_CONFIG cached{};
        uds.GetE1AnalyserConfig(cached, 0);
        return cached.counter180 == 2048003;
    }));
    page.OnTargetEvent(73, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e1_analyser::IDC_FREQUENCY), "2048003");
    page.ShowWindow(SW_HIDE);
    ASSERT_TRUE(push(2047990));
    // Once the cache holds 2047990, a text still at 2048003 shows that the hidden page skipped the
    // draw, not that the record was late.
    ASSERT_TRUE(Eventually([&] {
        E1_ANALYSER_CONFIG cached{};
        uds.GetE1AnalyserConfig(cached, 0);
        return cached.counter180 == 2047990;
    }));
    page.OnTargetEvent(73, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e1_analyser::IDC_FREQUENCY), "2048003");
    // The detection of the E1 interface for Test 1 (the data layer then holds no E1 results).
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ecarrier_test_support::ClickAtPlace(page, e1_analyser::IDC_AUTO_DETECTION));
    EXPECT_TRUE(Eventually([&] {
        bool started = false;
        target.WithModel<sim::AutoDetectionModel>(
            CAutoDetectionOpcode::kOpcode, [&](sim::AutoDetectionModel& model) {
                started = model.lastCommand == 0 &&
                          model.lastParameter == e1_analyser::kDetectionWord && model.lastTest == 0;
            });
        return started;
    }));
}

} // namespace e1_link_test
