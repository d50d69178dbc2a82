// The E3 pages against the target simulator over UDP on loopback: every record a page sets
// arrives at the E3 model with its change word and fields, the resets and the detection arrive,
// and the results the target pushes are drawn while the page is shown and not while hidden.

#include "platform/ui/TestSeam.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E3Analyzer.h"
#include "src/panels/ecarrier/E3Generator.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace e3_link_test {

using sui::test::Eventually;

// Connects a real page to the simulated target through the data layer. Sets and pushed records
// travel asynchronously, so the tests poll with Eventually instead of checking straight after a
// click.
class E3LinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        // An ASSERT inside a helper leaves only that helper. The wrapper stops SetUp as well, so
        // no test is started on a link that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 is a plain E3 test, started; it owns the E3 interface.
        ASSERT_TRUE(StartTest(71));
        // Ownership reaches the data layer some time after the start. Entry 3 is the E3 interface
        // and the value 0 is the index of test 1; a page made earlier could still find the E3
        // without an owner.
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[3] == 0;
        }));
    }
    void TearDown() override {
        // Polling uses the link, so it ends before the link is closed.
        uds.StopPolling();
        CloseLink();
    }
    // Reads the simulator's record and not the cached one in uds, which would show the page's set
    // even if nothing had been transmitted. The record is copied out while WithModel grants access
    // to the model.
    E3_GENERATOR_CONFIG TargetGenerator() {
        E3_GENERATOR_CONFIG record{};
        target.WithModel<sim::RecordFamilyModel>(
            CE3Opcode::kOpcode,
            [&](sim::RecordFamilyModel& model) { record = model.Read<E3_GENERATOR_CONFIG>(68); });
        return record;
    }
    // Returns -1 when the callback does not run, which matches neither of the commands the tests
    // wait for.
    int LastE3Command() {
        int last = -1;
        target.WithModel<sim::RecordFamilyModel>(
            CE3Opcode::kOpcode, [&](sim::RecordFamilyModel& model) { last = model.lastCommand; });
        return last;
    }
    // Fetches a fresh copy for every attempt, and the condition sees change word and fields from
    // that one copy, so they cannot come from two different sets.
    bool Arrives(const std::function<bool(const E3_GENERATOR_CONFIG&)>& arrived) {
        return Eventually([&] { return arrived(TargetGenerator()); });
    }

    // Pages hold a pointer to it. As a member it outlives the pages, which are locals of the test
    // bodies.
    measure_test_support::SubPage host;
};

TEST_F(E3LinkTest, GeneratorSetsArriveWithTheirWords) {
    CzvtE3Generator page(&host, nullptr, &uds);
    page.ShowWindow(SW_SHOW);
    using ecarrier_test_support::ClickAtPlace;
    struct Step {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
        std::function<bool(const E3_GENERATOR_CONFIG&)> fields;
    };
    // Each word differs from the one before, so the record of the previous step cannot satisfy the
    // next. Framing comes first; the later steps build on the state already reached.
    const Step steps[] = {
        {"framed", [&] { return ui::test::SelectByUser(page, e3_generator::IDC_FRAMING, 1); }, 0x1,
         [](const auto& g) { return g.framing == 1; }},
        {"pattern 1010", [&] { return ui::test::SelectByUser(page, e3_generator::IDC_PATTERN, 4); },
         0x2, [](const auto& g) { return g.testPattern == 4; }},
        {"invert", [&] { return ClickAtPlace(page, e3_generator::IDC_INVERT_TX); }, 0x10,
         [](const auto& g) { return g.invertPattern == 1; }},
        {"send error", [&] { return ClickAtPlace(page, e3_generator::IDC_SEND_ERROR); }, 0xE0,
         [](const auto& g) { return g.manualError == 1; }},
        {"rate on", [&] { return ClickAtPlace(page, e3_generator::IDC_RATE_ON); }, 0x700,
         [](const auto& g) { return g.rateGeneration == 1; }},
        {"alarm on", [&] { return ClickAtPlace(page, e3_generator::IDC_ALARM_ON); }, 0x1800,
         [](const auto& g) { return g.alarmOn == 1; }},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.act()) << step.name;
        // Waiting inside the loop is essential: the model keeps only the latest record, so a
        // second set sent too early would overwrite the change word before it was seen.
        EXPECT_TRUE(Arrives([&](const E3_GENERATOR_CONFIG& g) {
            return g.changeWord == step.word && step.fields(g);
        })) << step.name;
    }
}

// The analyzer's receive settings live in the same record as the generator's, number 68, which is
// why Arrives serves both pages. Results come back in a different record, 69.
TEST_F(E3LinkTest, AnalyzerSetsCommandsAndPushedResults) {
    CzvtE3Analyzer page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    using ecarrier_test_support::ClickAtPlace;
    ASSERT_TRUE(ClickAtPlace(page, e3_analyzer::IDC_RECEIVE_LIVE));
    EXPECT_TRUE(Arrives([](const E3_GENERATOR_CONFIG& g) {
        return g.changeWord == e3_analyzer::kReceiveLiveBit && g.receiveLive == 1;
    }));
    ASSERT_TRUE(ClickAtPlace(page, e3_analyzer::IDC_RECEIVE_LIVE));
    // Second click on the same toggle. The change word would be the same as for the first, so only
    // the field can tell that this set has arrived.
    EXPECT_TRUE(Arrives([](const E3_GENERATOR_CONFIG& g) { return g.receiveLive == 0; }));
    ASSERT_TRUE(ClickAtPlace(page, e3_analyzer::IDC_INVERT_RX));
    EXPECT_TRUE(Arrives([](const E3_GENERATOR_CONFIG& g) {
        return g.changeWord == e3_analyzer::kInvertRxBit && g.invertReceive == 1;
    }));
    ASSERT_TRUE(ClickAtPlace(page, e3_analyzer::IDC_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE3Command() == 8; }));
    ASSERT_TRUE(ClickAtPlace(page, e3_analyzer::IDC_HISTORY_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE3Command() == 9; }));
    // Changes the target's own record and announces it with an event for item 69. The remaining
    // fields keep what the model held, since the record is read, altered and written back.
    const auto push = [&](DWORD frequency) {
        return target.SendFrom<sim::RecordFamilyModel>(
            CE3Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E3_ANALYSER_CONFIG record = model.Read<E3_ANALYSER_CONFIG>(69);
                record.counters112[1] = frequency;
                record.bytes4[0] = 0;
                model.Write(69, record);
                return std::vector<sim::ModelOut>{model.Event(7, 69)};
            });
    };
    const auto cachedFrequency = [&] {
        E3_ANALYSER_CONFIG cached{};
        uds.GetE3AnalyserConfig(cached, 0);
        return cached.counters112[1];
    };
    ASSERT_TRUE(push(34368003));
    // The new value must be in the cache before the page is told, because the page draws from the
    // cache. Calling OnTargetEvent right after the push could redraw the old frequency.
    ASSERT_TRUE(Eventually([&] { return cachedFrequency() == 34368003; }));
    page.OnTargetEvent(69, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e3_analyzer::IDC_FREQUENCY), "34368003");
    page.ShowWindow(SW_HIDE);
    ASSERT_TRUE(push(34367990));
    // Proves that the second value did arrive, so the old text below comes from the page being
    // hidden and not from a lost push.
    ASSERT_TRUE(Eventually([&] { return cachedFrequency() == 34367990; }));
    page.OnTargetEvent(69, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e3_analyzer::IDC_FREQUENCY), "34368003");
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ClickAtPlace(page, e3_analyzer::IDC_AUTO_DETECTION));
    EXPECT_TRUE(Eventually([&] {
        bool started = false;
        target.WithModel<sim::AutoDetectionModel>(
            CAutoDetectionOpcode::kOpcode, [&](sim::AutoDetectionModel& model) {
                // All three are checked in one look at the model: command 0, the E3 detection word
                // as parameter and test index 0, which is test 1.
                started = model.lastCommand == 0 &&
                          model.lastParameter == e3_analyzer::kDetectionWord && model.lastTest == 0;
            });
        return started;
    }));
}

} // namespace e3_link_test
