// The E4 pages against the target simulator over UDP on loopback: the generator record the
// target pushes fills the lists, every record a page sets arrives at the E4 model with its change
// word and fields, the resets arrive, and the results the target pushes are drawn while shown.

#include "platform/ui/TestSeam.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/opcodes/CE4Opcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E4_E34Analyzer.h"
#include "src/panels/ecarrier/E4_E34Generator.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace e4_link_test {

using sui::test::Eventually;

// Checks the E4 pages across a simulated link in both directions. A user action on a page is
// confirmed by reading record 184 back from the target model, and a record the model sends is
// awaited in the uds cache before a page is told to redraw. SetUp opens the link, starts the test
// and seeds the generator record, so pages made afterwards find their lists filled. Whatever
// crosses the link is polled through Eventually, because one immediate read could come too early.
// TearDown stops polling before it closes the link.
class E4LinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 is a direct E4 test, started; it owns the E4 interface.
        ASSERT_TRUE(StartTest(191));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[4] == 0;
        }));
        // The target offers every list and control.
        ASSERT_TRUE(target.SendFrom<sim::RecordFamilyModel>(
            CE4Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                // Reading the record first keeps the fields not assigned below at the model's own
                // values.
                E4_GENERATOR_CONFIG record = model.Read<E4_GENERATOR_CONFIG>(184);
                record.allowedPatterns = 0x3FFF;
                record.allowedManualErrorTypes = 0xF;
                record.allowedRateErrorTypes = 0x7;
                // Five bits are set in 0x1F, which gives the five alarm items the generator test
                // counts.
                record.allowedAlarms = 0x1F;
                record.controlMaskLow = 0xFFFF;
                record.controlMaskHigh = 0xFFFF;
                record.framing = 1;
                record.manualErrorAmount = 1;
                // Stored before the event is built: the event names only record 184, so the model
                // must already hold the new values.
                model.Write(184, record);
                return std::vector<sim::ModelOut>{model.Event(4, 184)};
            }));
        // The pages read the cache, not the model. The local record starts at zero on every poll,
        // so 0x1F can only be the value sent above.
        ASSERT_TRUE(Eventually([&] {
            E4_GENERATOR_CONFIG cached{};
            uds.GetE4GeneratorConfig(cached, 0);
            return cached.allowedAlarms == 0x1F;
        }));
    }
    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }
    E4_GENERATOR_CONFIG TargetGenerator() {
        E4_GENERATOR_CONFIG record{};
        target.WithModel<sim::RecordFamilyModel>(
            CE4Opcode::kOpcode,
            [&](sim::RecordFamilyModel& model) { record = model.Read<E4_GENERATOR_CONFIG>(184); });
        return record;
    }
    // The starting -1 differs from 8 and 9, the commands awaited in this file.
    int LastE4Command() {
        int last = -1;
        target.WithModel<sim::RecordFamilyModel>(
            CE4Opcode::kOpcode, [&](sim::RecordFamilyModel& model) { last = model.lastCommand; });
        return last;
    }
    // Takes a fresh copy on each poll and hands it over whole, so a change word and its fields are
    // judged on the same record. A timeout returns false, which leaves the failure message to the
    // caller.
    bool Arrives(const std::function<bool(const E4_GENERATOR_CONFIG&)>& arrived) {
        return Eventually([&] { return arrived(TargetGenerator()); });
    }

    // Parent of the pages; as a fixture member it outlives the pages, which are locals of the test
    // bodies.
    measure_test_support::SubPage host;
};

TEST_F(E4LinkTest, GeneratorSetsArriveWithTheirWords) {
    CzvtE4_E34Generator page(&host, &uds, 58);
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(ecarrier_test_support::Items(page, e4_generator::IDC_ALARM).size(), 5u);
    using ecarrier_test_support::ClickAtPlace;
    struct Step {
        const char* name;
        std::function<bool()> act;
        // Compared for equality, so a missing or an extra bit fails. One click may set several
        // bits: 224 is 128 + 64 + 32, and 6144 is 4096 + 2048.
        std::uint32_t word;
        std::function<bool(const E4_GENERATOR_CONFIG&)> fields;
    };
    // The steps share one page and run in order. The words do not add up: after invert sends 16,
    // send error is expected as 224 and not 240.
    const Step steps[] = {
        {"pattern 1010", [&] { return ui::test::SelectByUser(page, e4_generator::IDC_PATTERN, 6); },
         2, [](const auto& g) { return g.testPattern == 6; }},
        {"invert", [&] { return ClickAtPlace(page, e4_generator::IDC_INVERT_TX); }, 16,
         [](const auto& g) { return g.invertPattern == 1; }},
        {"send error", [&] { return ClickAtPlace(page, e4_generator::IDC_SEND_ERROR); }, 224,
         [](const auto& g) { return g.manualError == 1; }},
        {"alarm on", [&] { return ClickAtPlace(page, e4_generator::IDC_ALARM_ON); }, 6144,
         [](const auto& g) { return g.alarmOn == 1; }},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.act()) << step.name;
        // Waiting here also keeps the steps apart, since the next set overwrites the change word
        // this one is checked by.
        EXPECT_TRUE(Arrives([&](const E4_GENERATOR_CONFIG& g) {
            return g.changeWord == step.word && step.fields(g);
        })) << step.name;
    }
}

TEST_F(E4LinkTest, AnalyzerSetsCommandsAndPushedResults) {
    CzvtE4_E34Analyzer page(&host, &uds, 59);
    page.ShowWindow(SW_SHOW);
    using ecarrier_test_support::ClickAtPlace;
    ASSERT_TRUE(ClickAtPlace(page, e4_analyzer::IDC_INVERT_RX));
    // The receive inversion belongs to the analyzer page but travels in generator record 184, so
    // Arrives serves here as well.
    EXPECT_TRUE(Arrives([](const E4_GENERATOR_CONFIG& g) {
        return g.changeWord == e4_analyzer::kInvertRxBit && g.invertReceive == 1;
    }));
    ASSERT_TRUE(ClickAtPlace(page, e4_analyzer::IDC_RESET));
    // The model keeps only its latest command, so 8 has to be seen before the next click replaces
    // it with 9.
    EXPECT_TRUE(Eventually([&] { return LastE4Command() == 8; }));
    ASSERT_TRUE(ClickAtPlace(page, e4_analyzer::IDC_HISTORY_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE4Command() == 9; }));
    const auto push = [&](std::int64_t frequency) {
        return target.SendFrom<sim::RecordFamilyModel>(
            CE4Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E4_ANALYSER_CONFIG record = model.Read<E4_ANALYSER_CONFIG>(185);
                auto* bytes = reinterpret_cast<BYTE*>(&record);
                // The fields are written by byte offset. memcpy is needed because offsets such as
                // 213 are not aligned for a 32-bit store.
                std::memcpy(bytes + 192, &frequency, sizeof frequency);
                // Bits 1 to 5 are set and bit 0 is clear; the same mask fills bytes 213 to 216 and
                // 217 to 220.
                const std::uint32_t all = 0x3E;
                std::memcpy(bytes + 213, &all, 4);
                std::memcpy(bytes + 217, &all, 4);
                model.Write(185, record);
                return std::vector<sim::ModelOut>{model.Event(7, 185)};
            });
    };
    const auto cachedFrequency = [&] {
        E4_ANALYSER_CONFIG cached{};
        uds.GetE4AnalyserConfig(cached, 0);
        std::int64_t value = 0;
        std::memcpy(&value, reinterpret_cast<const BYTE*>(&cached) + 192, sizeof value);
        return value;
    };
    ASSERT_TRUE(push(139264003));
    // The event below is delivered by hand, so the value must be cached first or the page would
    // redraw from the old record.
    ASSERT_TRUE(Eventually([&] { return cachedFrequency() == 139264003; }));
    page.OnTargetEvent(185, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e4_analyzer::IDC_FREQUENCY), "139264003");
    page.ShowWindow(SW_HIDE);
    ASSERT_TRUE(push(139263990));
    // Once the cache holds the second value, the old text checked below can only mean that the
    // hidden page skipped the refresh.
    ASSERT_TRUE(Eventually([&] { return cachedFrequency() == 139263990; }));
    page.OnTargetEvent(185, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e4_analyzer::IDC_FREQUENCY), "139264003");
}

} // namespace e4_link_test
