// The E1-in-E3 pages and the E0 generator and analyzer against the target simulator over UDP on
// loopback: what each page sends arrives at the target's model with its changed-field code and
// fields (the E0 pages' sends of the E1 generator record too), the resets arrive as the models'
// commands, and the analyser record the E123 model pushes is drawn while the page is shown.

#include "platform/ui/TestSeam.h"
#include "sim/ChannelFamilyModels.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E0Analyzer.h"
#include "src/panels/ecarrier/E0Generator.h"
#include "src/panels/ecarrier/E13Analyser.h"
#include "src/panels/ecarrier/E13Generator.h"
#include "src/setup/E13MuxStep.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/setup/SetupStepTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace e13_e0_link_test {

using ecarrier_test_support::ClickAtPlace;
using sui::test::Eventually;

class E13LinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        g_nLanguage = 0;
        // Test 1 is an E1-in-E3 test on the E3 interface; it owns the E1-in-E3 multiplexer.
        ASSERT_TRUE(StartTest(72));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[6] == 0;
        }));
    }
    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }
    E3_E13_GENERATOR_CONFIG TargetGenerator() {
        E3_E13_GENERATOR_CONFIG record{};
        target.WithModel<sim::RecordFamilyModel>(
            CE123Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                record = model.Read<E3_E13_GENERATOR_CONFIG>(76);
            });
        return record;
    }

    measure_test_support::SubPage host;
};

TEST_F(E13LinkTest, GeneratorActionsArriveWithTheirCodes) {
    CzvtE13Generator page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    struct Case {
        const char* name;
        int id;
        std::uint32_t code;
        BYTE trigger;
    };
    const Case cases[] = {
        {"send error", e13_generator::IDC_SEND_ERROR, 7, 1},
        {"alarm on", e13_generator::IDC_ALARM_ON, 192, 0},
        {"rate on", e13_generator::IDC_RATE_ON, 56, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ClickAtPlace(page, c.id)) << c.name;
        ASSERT_TRUE(Eventually([&] { return TargetGenerator().changeWord == c.code; })) << c.name;
        EXPECT_EQ(TargetGenerator().manualError, c.trigger) << c.name;
    }
    EXPECT_EQ(TargetGenerator().alarmOn, 1);
    EXPECT_EQ(TargetGenerator().rateGeneration, 1);
}

TEST_F(E13LinkTest, PushedAnalyserRecordIsDrawnWhileShown) {
    CzvtE13Analyser page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    const auto push = [&](std::int32_t count) {
        return target.SendFrom<sim::RecordFamilyModel>(
            CE123Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E123_ANALYSER_CONFIG record = model.Read<E123_ANALYSER_CONFIG>(77);
                std::memcpy(reinterpret_cast<BYTE*>(&record) + 32, &count, sizeof count);
                model.Write(77, record);
                return std::vector<sim::ModelOut>{model.Event(7, 77)};
            });
    };
    const auto cached = [&](std::int32_t count) {
        return Eventually([&] {
            E123_ANALYSER_CONFIG record{};
            uds.GetE123AnalyserConfig(record, 0);
            std::int32_t value = 0;
            std::memcpy(&value, reinterpret_cast<const BYTE*>(&record) + 32, sizeof value);
            return value == count;
        });
    };
    ASSERT_TRUE(push(42));
    ASSERT_TRUE(cached(42));
    page.OnTargetEvent(77, nullptr);
    EXPECT_EQ(page.GetDlgItemText(2599), "42"); // FAS (E3) count
    page.ShowWindow(SW_HIDE);
    ASSERT_TRUE(push(43));
    ASSERT_TRUE(cached(43));
    page.OnTargetEvent(77, nullptr);
    EXPECT_EQ(page.GetDlgItemText(2599), "42");
}

// The analyzer's "Reset" and "Hist R." arrive at the E123 model as its commands 8 and 9.
TEST_F(E13LinkTest, AnalyserResetsArrive) {
    CzvtE13Analyser page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    struct Case {
        const char* name;
        int id;
        int command;
    };
    const Case cases[] = {{"reset", e13_analyser::IDC_RESET, 8},
                          {"history reset", e13_analyser::IDC_HISTORY_RESET, 9}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ClickAtPlace(page, c.id)) << c.name;
        EXPECT_TRUE(Eventually([&] {
            int last = -1;
            target.WithModel<sim::RecordFamilyModel>(
                CE123Opcode::kOpcode,
                [&](sim::RecordFamilyModel& model) { last = model.lastCommand; });
            return last == c.command;
        })) << c.name;
    }
}

// The multiplex step, live (the diagram's multiplex button down): a click on the grid's cell 5
// arrives at the E123 model's record 78 with code 4 and that cell's bit set.
TEST_F(E13LinkTest, MultiplexStepGridClickArrives) {
    using setup::CzvtE13MuxConfig;
    setup::RegisterSetupSteps();
    setup_step_test_support::RecordingHost stepHost;
    stepHost.down[CzvtE13MuxConfig::kLiveSlot] = true;
    setup::StepArgs args;
    args.host = &stepHost;
    args.data = &uds;
    args.values = {0};
    std::unique_ptr<CDialog> made = setup::MakeSetupStep(CzvtE13MuxConfig::IDD, args);
    auto* step = dynamic_cast<CzvtE13MuxConfig*>(made.get());
    ASSERT_NE(step, nullptr);
    step->ShowWindow(SW_SHOW);
    const auto& cells = step->Grid().Cells();
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [](const auto& c) { return c.text.rfind("5\n", 0) == 0; });
    ASSERT_NE(cell, cells.end());
    const POINT at{(cell->rect.left + cell->rect.right) / 2,
                   (cell->rect.top + cell->rect.bottom) / 2};
    for (const auto kind : {ui::MouseKind::Down, ui::MouseKind::Up}) {
        EXPECT_TRUE(
            ui::test::MouseAt(*step, CzvtE13MuxConfig::IDC_GRID, kind, ui::MouseButton::Left, at));
    }
    EXPECT_TRUE(Eventually([&] {
        E13MUX_CONNECTOR_CONFIG record{};
        target.WithModel<sim::RecordFamilyModel>(
            CE123Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                record = model.Read<E13MUX_CONNECTOR_CONFIG>(78);
            });
        return record.changeWord == CzvtE13MuxConfig::kLoopCode && (record.loopMask & 0x10) != 0;
    }));
    made.reset();
    setup::UnregisterSetupSteps();
}

class E0PagesLinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        g_nLanguage = 0;
        // Test 1 is an E1 line test, started, with fractional E1 on under PCM31.
        ASSERT_TRUE(StartTest(70));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[2] == 0;
        }));
        E1_GENERATOR_CONFIG generator{};
        uds.GetE1GeneratorConfig(generator, 0);
        generator.framing = 2;
        generator.fractional2M = 1;
        generator.changeWord = 0x4002;
        ASSERT_EQ(uds.SetE1GeneratorConfig(generator), 1);
    }
    void TearDown() override {
        uds.StopPolling();
        CloseLink();
    }
    template <class Record> Record TargetRecord(DWORD opcode, WORD id) {
        Record record{};
        target.WithModel<sim::RecordFamilyModel>(
            opcode, [&](sim::RecordFamilyModel& model) { record = model.Read<Record>(id); });
        return record;
    }

    int LastE1Command() {
        int last = -1;
        target.WithModel<sim::RecordFamilyModel>(
            CE1Opcode::kOpcode, [&](sim::RecordFamilyModel& model) { last = model.lastCommand; });
        return last;
    }

    measure_test_support::SubPage host;
};

TEST_F(E0PagesLinkTest, GeneratorModeAndSendErrorArrive) {
    CzvtE0Generator page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(page, e0_generator::IDC_MODE, 1));
    ASSERT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<E0_GENERATOR_CONFIG>(CE0Opcode::kOpcode, 82);
        return sent.mode == 1 && sent.changedMask == 0x6;
    }));
    ASSERT_TRUE(ClickAtPlace(page, e0_generator::IDC_ALL_PATTERN));
    ASSERT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<E0_GENERATOR_CONFIG>(CE0Opcode::kOpcode, 82);
        return sent.changedMask == 0x1 && sent.timeslotContent[5] == 0;
    }));
}

// What the E0 pages set in the E1 generator record arrives at the E1 model with its bits: the
// generator's "Send Error" (0x180, the trigger in its own send), the analyzer's receive live
// (0x8000); the analyzer's resets arrive as the E1 model's commands 8 and 9.
TEST_F(E0PagesLinkTest, E1SetsAndResetsArrive) {
    {
        CzvtE0Generator page(&host, &uds);
        page.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ClickAtPlace(page, e0_generator::IDC_ALL_PATTERN));
        ASSERT_TRUE(ClickAtPlace(page, e0_generator::IDC_SEND_ERROR));
        EXPECT_TRUE(Eventually([&] {
            const auto sent = TargetRecord<E1_GENERATOR_CONFIG>(CE1Opcode::kOpcode, 72);
            return sent.changeWord == 0x180 && sent.manualError == 1;
        }));
    }
    CzvtE0Analyzer page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ClickAtPlace(page, e0_analyzer::IDC_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE1Command() == 8; }));
    ASSERT_TRUE(ClickAtPlace(page, e0_analyzer::IDC_HISTORY_RESET));
    EXPECT_TRUE(Eventually([&] { return LastE1Command() == 9; }));
    ASSERT_TRUE(ClickAtPlace(page, e0_analyzer::IDC_RECEIVE_LIVE));
    EXPECT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<E1_GENERATOR_CONFIG>(CE1Opcode::kOpcode, 72);
        return sent.changeWord == 0x8000 && sent.receiveLive == 1 && sent.manualError == 0;
    }));
}

TEST_F(E0PagesLinkTest, AnalyzerDropCorrectionAndVolumeArrive) {
    CzvtE0Analyzer page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(page, e0_analyzer::IDC_DROP, 15));
    ASSERT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<E0_ANALYSER_CONFIG>(CE0Opcode::kOpcode, 83);
        return sent.droppedChannel == 16 && sent.changedMask == 0x1;
    }));
    // PCM30 reserves timeslot 16: the page drops timeslot 1 instead and says so.
    E1_GENERATOR_CONFIG generator{};
    uds.GetE1GeneratorConfig(generator, 0);
    generator.framing = 1;
    generator.changeWord = 0x2;
    ASSERT_EQ(uds.SetE1GeneratorConfig(generator), 1);
    page.OnTargetEvent(72, nullptr);
    EXPECT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<E0_ANALYSER_CONFIG>(CE0Opcode::kOpcode, 83);
        return sent.droppedChannel == 1 && sent.changedMask == 0x1;
    }));
}

} // namespace e13_e0_link_test
