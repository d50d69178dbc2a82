// A script's manual error lines against the target simulator over UDP: the amount and error
// type lines store their fields and the send-error line sends one burst, however often the
// script is played (the record keeps its send-error trigger at 1 after the first burst), as the
// page's Send Error does.

#include "sim/GeneratorLoop.h"
#include "sim/LoggerModel.h"
#include "src/macro/Macro.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"
#include "tests/macro/MacroFakes.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

namespace error_burst_link_test {

constexpr DWORD kLoggerFamily = 21;

struct Burst {
    std::string test;
    DWORD testType;
    std::string amountLine;
    std::string sendLine;
    std::string typeLine; // its value names a type logged as `typeEvent`, `typeEach` a unit
    BYTE typeEvent;
    DWORD typeEach;
    friend void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.test; }
};

class ErrorBurstLinkTest : public test_support::SimulatorLinkTest,
                           public ::testing::WithParamInterface<Burst> {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("sui_burst_" + std::to_string(::getpid()) + "_" + GetParam().test);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        environment.dataRoot = root.string();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
    }
    void TearDown() override {
        CloseLink();
        std::filesystem::remove_all(root);
    }
    // Plays the lines as the script main.scp, against the live data layer.
    void Play(const std::string& text) {
        std::ofstream(root / "main.scp") << text;
        CMacro player(nullptr, BuildScriptDictionary(0), &sink);
        player.SetEnvironment(environment);
        player.SetFile((root / "main.scp").string(), std::string());
        UpdateDataScriptLayer layer{&uds};
        player.Play(&layer, nullptr, variables);
    }
    // The bursts the unit's analysers received for Test 1, and their errors, as its logger has
    // them.
    std::pair<int, DWORD> Logged(BYTE event = sim::logged_event::kBitError) {
        std::pair<int, DWORD> bursts{0, 0};
        target.WithModel<sim::LoggerModel>(kLoggerFamily, [&](sim::LoggerModel& model) {
            for (const LOGGER_ENTRY& entry : model.log[0]) {
                if (entry.eventType != 0 && entry.field3 == event) {
                    ++bursts.first;
                    bursts.second += entry.fields4[2];
                }
            }
        });
        return bursts;
    }

    std::filesystem::path root;
    ScriptEnvironment environment;
    macro_fakes::RecordingSink sink;
    std::shared_ptr<CStringToStringDictionary> variables =
        std::make_shared<CStringToStringDictionary>();
};

TEST_P(ErrorBurstLinkTest, EachPlayOfTheAmountAndSendErrorLinesSendsOneBurst) {
    const Burst& c = GetParam();
    ASSERT_TRUE(StartTest(c.testType));
    const std::string script = c.amountLine + "=5\n" + c.sendLine + "=on\n";
    Play(script);
    EXPECT_EQ(Logged(), std::make_pair(1, DWORD{5})) << sink.Shown().size() << " messages";
    // The record now holds the trigger at 1: the amount line of the next play stores the amount
    // only, and its send-error line sends the one burst.
    Play(script);
    EXPECT_EQ(Logged(), std::make_pair(2, DWORD{10}));
    // The amount alone sends nothing.
    Play(c.amountLine + "=3\n");
    EXPECT_EQ(Logged(), std::make_pair(2, DWORD{10}));
}

// A recorded "Error Type, then Send Error" is one burst of the recorded type each time it is
// played: the error type line names the same changed field as the send, so it must not leave
// the trigger of the last send standing.
TEST_P(ErrorBurstLinkTest, EachPlayOfTheErrorTypeAndSendErrorLinesSendsOneBurstOfThatType) {
    const Burst& c = GetParam();
    ASSERT_TRUE(StartTest(c.testType));
    Play(c.amountLine + "=6\n");
    const std::string script = c.typeLine + "\n" + c.sendLine + "=on\n";
    Play(script);
    EXPECT_EQ(Logged(c.typeEvent), std::make_pair(1, DWORD{6} * c.typeEach))
        << sink.Shown().size() << " messages";
    Play(script);
    EXPECT_EQ(Logged(c.typeEvent), std::make_pair(2, DWORD{12} * c.typeEach));
    // The type alone sends nothing.
    Play(c.typeLine + "\n");
    EXPECT_EQ(Logged(c.typeEvent), std::make_pair(2, DWORD{12} * c.typeEach));
}

INSTANTIATE_TEST_SUITE_P(
    Generators, ErrorBurstLinkTest,
    ::testing::Values(
        Burst{"E1", 70,
              "connection1.telecom.e1.generator.manualerrorgeneration.amountcounsecutiveerror",
              "connection1.telecom.e1.generator.manualerrorgeneration.senderror",
              "connection1.telecom.e1.generator.manualerrorgeneration.errortype=cv",
              sim::logged_event::kCodeError, 1},
        Burst{"DS1", 1, "connection1.telecom.ds1.generator.errorgeneration.amountcounsecutiveerror",
              "connection1.telecom.ds1.generator.errorgeneration.senderror",
              "connection1.telecom.ds1.generator.errorgeneration.errortype=crc-6",
              sim::logged_event::kCrcError, 1},
        Burst{"E3", 71,
              "connection1.telecom.e3.generator.errorgeneration.manualamountcounsecutiveerror",
              "connection1.telecom.e3.generator.errorgeneration.manualsenderror",
              "connection1.telecom.e3.generator.errorgeneration.manualerrortype=cv",
              sim::logged_event::kCodeError, 1},
        Burst{"E4", 191,
              "connection1.telecom.e4.generator.errorgeneration.manualamountcounsecutiveerror",
              "connection1.telecom.e4.generator.errorgeneration.manualsenderror",
              "connection1.telecom.e4.generator.errorgeneration.manualerrortype=cv",
              sim::logged_event::kCodeError, 1}),
    [](const ::testing::TestParamInfo<Burst>& info) { return info.param.test; });

} // namespace error_burst_link_test
