/*
 * Checks how the button rules turn a RuleInputs state into RuleOutputs, where each slot has an
 * optional enabled value and an optional flag. A table of small changes to the default inputs
 * looks at one slot per case. Two further tests cover the switch to E4 and the lock that a
 * signal-measurement test puts on the other buttons.
 */
#include "src/setup/DiagramRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace diagram_rules_test {

using namespace diagram;

// The setup edits a default RuleInputs, so a case states only what differs from it, and only the
// given slot is compared.
struct RuleCase {
    std::string name;
    std::function<void(RuleInputs&)> setup;
    int slot;
    std::optional<bool> enabled; // empty: the rules leave the button alone
    std::optional<int> flag;     // empty: the rules leave the flag alone
};

TEST(DiagramRuleTableTest, EdgeCasesOfTheRules) {
    const std::vector<RuleCase> cases = {
        {"DS1 test, other test free: DS1/E1 stays enabled",
         [](RuleInputs& in) {
             // Code 0 stands for a free test. The count in testsInUse is an input of its own, so
             // it is set along with the codes.
             in.tests = {1, 0};
             in.testsInUse = 1;
             in.slots.inUse[0] = in.slots.inUse[11] = true;
         },
         0, true, 1},
        {"both tests in use, DS1 not down: DS1/E1 disabled",
         [](RuleInputs& in) {
             in.tests = {1, 2};
             in.testsInUse = 2;
         },
         0, false, 0},
        {"both tests in use, DS1 down: DS1/E1 enabled",
         [](RuleInputs& in) {
             in.tests = {1, 2};
             in.testsInUse = 2;
             // The only difference from the case before: with DS1/E1 already down, having both
             // tests taken no longer disables it.
             in.slots.down[0] = true;
         },
         0, true, 1},
        {"PDH multiplex in use: DS1/E1 disabled", [](RuleInputs& in) { in.slots.inUse[8] = true; },
         0, false, 0},
        {"DS3/E3 resource owned and no DS3/E3 test: DS3/E3 disabled",
         [](RuleInputs& in) {
             // The resource is owned while the running test, code 98, is not a DS3/E3 one. With
             // code 2 in the next case the same owner leaves the button enabled.
             in.ds3e3Owner = 0;
             in.tests = {98, 0};
             in.testsInUse = 1;
         },
         1, false, 0},
        {"DS3/E3 resource owned by a DS3 test: DS3/E3 enabled",
         [](RuleInputs& in) {
             in.ds3e3Owner = 0;
             in.tests = {2, 0};
             in.testsInUse = 1;
             in.slots.down[1] = true;
             in.slots.inUse[1] = in.slots.inUse[12] = true;
         },
         1, true, 1},
        {"shared connector: electrical always enabled",
         [](RuleInputs& in) {
             // The shared connector outranks the optical button being down, which by itself
             // disables this slot in the next case.
             in.sharedConnector = 1;
             in.testsInUse = 2;
             in.slots.down[3] = true;
         },
         2, true, 1},
        {"optical down without E4: electrical disabled",
         [](RuleInputs& in) { in.slots.down[3] = true; }, 2, false, 0},
        {"optical down with E4: electrical keeps its value",
         [](RuleInputs& in) {
             in.slots.down[3] = true;
             in.e4Available = true;
         },
         2, true, 1},
        {"E3-in-E4 down: electrical disabled", [](RuleInputs& in) { in.slots.down[10] = true; }, 2,
         false, 0},
        {"signal measurement available with no test on a PDH column",
         [](RuleInputs& in) { in.column = 1; }, 16, false, 1},
        {"signal measurement not available with a test",
         [](RuleInputs& in) {
             // One running test drops the flag from 1 to 0. The button is disabled either way, so
             // availability and enabling are separate answers.
             in.column = 1;
             in.testsInUse = 1;
         },
         16, false, 0},
        {"high-rate analyzer available on STM-n, enabled only in use",
         [](RuleInputs& in) {
             in.column = 3;
             // Optical rate 5 is STM-1o and rate 3 is OC-192 in the caption table, which is why
             // the flag differs between this case and the next.
             in.opticalRate = 5;
         },
         19, false, 1},
        {"high-rate analyzer not available on OC-n",
         [](RuleInputs& in) {
             in.column = 3;
             in.opticalRate = 3;
         },
         19, false, 0},
        {"DS3/E3 analyzer on STM-1e",
         [](RuleInputs& in) {
             in.column = 2;
             in.electrical = 4;
         },
         12, false, 1},
        {"DS3/E3 analyzer not on E4",
         [](RuleInputs& in) {
             in.column = 2;
             in.electrical = 5;
         },
         12, false, 0},
        {"overhead processor not on E4",
         [](RuleInputs& in) {
             in.column = 2;
             in.electrical = 5;
         },
         13, false, 0},
        {"overhead processor in use is enabled", [](RuleInputs& in) { in.slots.inUse[13] = true; },
         13, true, 1},
        {"port 2 without capability", [](RuleInputs& in) { in.port2Capable = false; }, 5, false, 0},
        {"port 1 without capability", [](RuleInputs& in) { in.port1Capable = false; }, 4, false, 0},
        {"port 2 keeps its own capability", [](RuleInputs& in) { in.port1Capable = false; }, 5,
         true, 1},
        {"port 1 refused while Test holds 62",
         [](RuleInputs& in) {
             in.tests = {62, 0};
             in.testsInUse = 1;
         },
         4, false, 0},
        {"packet engine of port 1 on column 4", [](RuleInputs& in) { in.column = 4; }, 17, true, 1},
        {"optical refused while STS-1 is down",
         [](RuleInputs& in) {
             in.slots.down[2] = true;
             // It matters which electrical signal is down: 2, STS-1, blocks the optical button,
             // while 5, E4, leaves it enabled.
             in.electrical = 2;
         },
         3, false, 0},
        {"optical allowed while E4 is down",
         [](RuleInputs& in) {
             in.slots.down[2] = true;
             in.electrical = 5;
         },
         3, true, 1},
        {"BITS untouched", [](RuleInputs&) {}, 6, std::nullopt, std::nullopt},
        {"slot 15 untouched", [](RuleInputs&) {}, 15, std::nullopt, std::nullopt},
        {"slot 18 untouched", [](RuleInputs&) {}, 18, std::nullopt, std::nullopt},
        {"signal-measurement test: its interface enabled",
         [](RuleInputs& in) {
             // The measurement code sits in the second place here and in the first place in the
             // cases with 50, so the rules must look at both tests.
             in.tests = {0, 55};
             in.testsInUse = 1;
         },
         2, true, std::nullopt},
        {"signal-measurement test: the measurement button enabled",
         [](RuleInputs& in) {
             in.tests = {0, 55};
             in.testsInUse = 1;
         },
         16, true, std::nullopt},
        {"signal-measurement test: other interfaces disabled, flags kept",
         [](RuleInputs& in) {
             in.tests = {50, 0};
             in.testsInUse = 1;
         },
         1, false, std::nullopt},
        {"signal-measurement test: BITS untouched",
         [](RuleInputs& in) {
             in.tests = {50, 0};
             in.testsInUse = 1;
         },
         6, std::nullopt, std::nullopt},
    };
    for (const RuleCase& c : cases) {
        // Fresh inputs for each case, so no setup leaks into the next one.
        RuleInputs in;
        c.setup(in);
        const RuleOutputs out = UpdateButtonStates(in);
        // Both sides are optionals, so an untouched case passes only if the rules wrote nothing; a
        // false or 0 would fail it.
        EXPECT_EQ(out.enabled[static_cast<std::size_t>(c.slot)], c.enabled) << c.name;
        EXPECT_EQ(out.flags[static_cast<std::size_t>(c.slot)], c.flag) << c.name;
    }
}

// The switch needs three things together: optical down, E4 available and no shared connector. The
// last two are taken away one at a time.
TEST(DiagramRuleTableTest, OpticalDownWithE4SwitchesTheElectricalInterface) {
    RuleInputs in;
    in.slots.down[kSlotOptical] = true;
    in.e4Available = true;
    in.electrical = 2;
    EXPECT_TRUE(UpdateButtonStates(in).switchedToE4);
    in.sharedConnector = 1;
    EXPECT_FALSE(UpdateButtonStates(in).switchedToE4);
    // Restored so that the last check depends on E4 availability alone.
    in.sharedConnector = 0;
    in.e4Available = false;
    EXPECT_FALSE(UpdateButtonStates(in).switchedToE4);
}

TEST(DiagramRuleTableTest, SignalMeasurementLockDisablesEveryOtherButton) {
    RuleInputs in;
    in.tests = {53, 0};
    // Being in use enables a button such as slot 13 under the ordinary rules, so filling all
    // entries shows that the lock comes first.
    in.slots.inUse.fill(true);
    const RuleOutputs out = UpdateButtonStates(in);
    EXPECT_TRUE(out.signalMeasurementLock);
    // Code 53 leaves only the DS1/E1 interface and the measurement button enabled. BITS gets no
    // value at all, and no slot gets a flag.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_FALSE(out.flags[static_cast<std::size_t>(slot)].has_value()) << slot;
        if (slot == kSlotBits)
            EXPECT_FALSE(out.enabled[static_cast<std::size_t>(slot)].has_value());
        else
            EXPECT_EQ(*out.enabled[static_cast<std::size_t>(slot)],
                      slot == kSlotDs1E1 || slot == kSlotSignalMeasurement)
                << slot;
    }
    // Neither 1 nor 98 is a signal-measurement code, so the lock is an empty optional.
    EXPECT_FALSE(SignalMeasurementLock({1, 98}).has_value());
}

} // namespace diagram_rules_test
