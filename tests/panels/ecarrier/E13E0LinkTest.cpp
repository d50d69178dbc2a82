// The E1-in-E3 pages and the E0 generator and analyzer against the target simulator over UDP on
// loopback: what each page sends arrives at the target's model with its changed-field code and
// fields (the E0 pages' sends of the E1 generator record too), the resets arrive as the models'
// commands, and the records the models push (the E123 analyser record, the E1 generator record,
// the round-trip delay configuration) are drawn while the page is shown.

#include "platform/ui/TestSeam.h"
#include "sim/ChannelFamilyModels.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E0Analyzer.h"
#include "src/panels/ecarrier/E0Generator.h"
#include "src/panels/ecarrier/E0TransmitSig.h"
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e13_e0_link_test {

using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using sui::test::Eventually;

// Test 1's round-trip delay, as the target turns it on or off and pushes its configuration.
class PushingLinkTest : public test_support::SimulatorLinkTest {
protected:
    // The target turns the round-trip delay of test 1 (connection 0) on or off and pushes its
    // configuration.
    bool PushRoundTripDelay(BYTE enabled) {
        const bool sent = target.SendFrom<sim::RoundTripDelayModel>(
            CRoundTripDelayOpcode::kOpcode, [&](sim::RoundTripDelayModel& model) {
                ROUND_TRIP_DELAY_CONFIG record = model.Read<ROUND_TRIP_DELAY_CONFIG>(202, 0);
                record.size = sizeof record;
                record.capabilityMask = 31; // the target offers every control
                record.connectionId = 0;
                record.enabled = enabled;
                model.Write(202, record, 0);
                return std::vector<sim::ModelOut>{*model.PushOf(202, 0)};
            });
        return sent && Eventually([&] {
                   ROUND_TRIP_DELAY_CONFIG cached{};
                   cached.connectionId = 0;
                   return uds.GetRoundTripDelayConfig(cached, 0) == 1 && cached.size != 0 &&
                          cached.enabled == enabled;
               });
    }
};

class E13LinkTest : public PushingLinkTest {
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

// The round-trip delay the target pushes locks the shown generator's rate text and buttons; its
// end, pushed too, frees them.
TEST_F(E13LinkTest, PushedRoundTripDelayIsDrawnWhileShown) {
    CzvtE13Generator page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    const int locked[] = {e13_generator::IDC_RATE, e13_generator::IDC_RATE_ON,
                          e13_generator::IDC_SEND_ERROR, e13_generator::IDC_ALARM_ON};
    for (int id : locked) {
        ASSERT_TRUE(Enabled(page, id)) << id;
    }
    ASSERT_TRUE(PushRoundTripDelay(1));
    page.OnTargetEvent(202, nullptr);
    for (int id : locked) {
        EXPECT_FALSE(Enabled(page, id)) << id;
    }
    ASSERT_TRUE(PushRoundTripDelay(0));
    page.OnTargetEvent(202, nullptr);
    for (int id : locked) {
        EXPECT_TRUE(Enabled(page, id)) << id;
    }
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

class E0PagesLinkTest : public PushingLinkTest {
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

    // The target changes the E1 framing (1 PCM30, 2 PCM31) and pushes the generator record with
    // the event the E1 family pairs with it (4, as after a write; its 7 carries the analyser
    // record, and the generator's bytes pushed under it are taken for the analyser's).
    bool PushFraming(BYTE framing) {
        const bool sent = target.SendFrom<sim::RecordFamilyModel>(
            CE1Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E1_GENERATOR_CONFIG record = model.Read<E1_GENERATOR_CONFIG>(72);
                record.framing = framing;
                model.Write(72, record);
                return std::vector<sim::ModelOut>{*model.PushOf(72)};
            });
        return sent && Eventually([&] {
                   E1_GENERATOR_CONFIG cached{};
                   uds.GetE1GeneratorConfig(cached, 0);
                   return cached.framing == framing;
               });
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

// The E1 generator record the target pushes is drawn by every E0 page that reads its framing:
// under PCM30 timeslot 16 carries signalling, so the channel and drop lists lose it and the
// transmit signalling edits become usable.
TEST_F(E0PagesLinkTest, PushedE1FramingIsDrawnWhileShown) {
    const auto has16 = [](CDialog& page, int id) {
        const std::vector<std::string> items = Items(page, id);
        return std::find(items.begin(), items.end(), "16") != items.end();
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CzvtHalfPageBase>()> make;
        std::function<bool(CDialog&)> pcm31;
        std::function<bool(CDialog&)> pcm30;
    };
    const Case cases[] = {
        {"generator channel list", [&] { return std::make_unique<CzvtE0Generator>(&host, &uds); },
         [&](CDialog& p) { return has16(p, e0_generator::IDC_CHANNEL); },
         [&](CDialog& p) { return !has16(p, e0_generator::IDC_CHANNEL); }},
        {"analyzer drop list", [&] { return std::make_unique<CzvtE0Analyzer>(&host, &uds); },
         [&](CDialog& p) { return has16(p, e0_analyzer::IDC_DROP); },
         [&](CDialog& p) { return !has16(p, e0_analyzer::IDC_DROP); }},
        {"transmit signalling edits",
         [&] { return std::make_unique<CzvtE0TransmitSig>(&host, &uds); },
         [](CDialog& p) {
             return p.GetDlgItemText(e0_transmit_sig::AbcdId(5)) == "n/a" &&
                    !Enabled(p, e0_transmit_sig::AbcdId(5));
         },
         [](CDialog& p) {
             return p.GetDlgItemText(e0_transmit_sig::AbcdId(5)) != "n/a" &&
                    Enabled(p, e0_transmit_sig::AbcdId(5));
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PushFraming(2)) << c.name;
        std::unique_ptr<CzvtHalfPageBase> page = c.make();
        page->ShowWindow(SW_SHOW);
        EXPECT_TRUE(c.pcm31(*page)) << c.name;
        ASSERT_TRUE(PushFraming(1)) << c.name;
        page->OnTargetEvent(72, nullptr);
        EXPECT_TRUE(c.pcm30(*page)) << c.name;
    }
}

// The round-trip delay configuration the target pushes locks the shown analyzer (its controls
// dimmed) and its end, pushed too, frees them and redraws the record stored meanwhile.
TEST_F(E0PagesLinkTest, PushedRoundTripDelayIsDrawnWhileShown) {
    CzvtE0Analyzer page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(Enabled(page, e0_analyzer::IDC_RESET));
    ASSERT_TRUE(PushRoundTripDelay(1));
    page.OnTargetEvent(202, nullptr);
    for (int id : {e0_analyzer::IDC_GRID, e0_analyzer::IDC_DROP, e0_analyzer::IDC_RESET}) {
        EXPECT_FALSE(Enabled(page, id)) << id;
    }
    ASSERT_TRUE(target.SendFrom<sim::RecordFamilyModel>(
        CE0Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
            E0_ANALYSER_CONFIG record = model.Read<E0_ANALYSER_CONFIG>(83);
            record.droppedChannel = 9;
            model.Write(83, record);
            return std::vector<sim::ModelOut>{*model.PushOf(83)};
        }));
    ASSERT_TRUE(Eventually([&] {
        E0_ANALYSER_CONFIG cached{};
        uds.GetE0AnalyzerConfig(cached, 0);
        return cached.droppedChannel == 9;
    }));
    ASSERT_TRUE(PushRoundTripDelay(0));
    page.OnTargetEvent(202, nullptr);
    for (int id : {e0_analyzer::IDC_GRID, e0_analyzer::IDC_DROP, e0_analyzer::IDC_RESET}) {
        EXPECT_TRUE(Enabled(page, id)) << id;
    }
    EXPECT_EQ(ecarrier_test_support::Selected(page, e0_analyzer::IDC_DROP), "9");
}

} // namespace e13_e0_link_test
