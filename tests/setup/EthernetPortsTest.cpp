#include "src/setup/EthernetPorts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ethernet_ports_test {

using namespace diagram;

struct SpeedFlagCase {
    const char* name;
    std::array<int, 2> kind;
    std::array<bool, 2> down;
    std::array<TestTypeCode, 2> tests;
    std::array<std::uint32_t, 2> speed;
    std::array<std::uint32_t, 2> allowed;
};

TEST(EthernetSpeedFlagTest, AllowedSpeedsByKindAndTests) {
    const SpeedFlagCase cases[] = {
        {"no test: 10/100 both modes", {0, 0}, {false, false}, {0, 0}, {100, 100}, {0x303, 0x303}},
        {"kind 1 adds gigabit", {1, 1}, {false, false}, {0, 0}, {100, 100}, {0x707, 0x707}},
        {"kind 2 gigabit only", {2, 0}, {false, false}, {0, 0}, {1000, 100}, {0x404, 0x303}},
        {"other kinds nothing", {3, 7}, {false, false}, {0, 0}, {100, 100}, {0, 0}},
        {"a down port keeps nothing", {1, 1}, {true, false}, {0, 0}, {100, 100}, {0, 0x707}},
        {"packet test: second mode off",
         {1, 1},
         {false, false},
         {61, 0},
         {100, 100},
         {0x007, 0x007}},
        {"BERT test: first mode off, second by the other port's speed",
         {1, 1},
         {false, false},
         {64, 0},
         {100, 1000},
         {0x400, 0x300}},
        {"BERT test with the other port at 10",
         {0, 0},
         {false, false},
         {0, 65},
         {10, 10},
         {0x300, 0x300}},
    };
    for (const SpeedFlagCase& c : cases) {
        EthernetPortsState s;
        s.capability = {0x0F0F, 0x0707};
        s.kind = c.kind;
        s.down = c.down;
        s.tests = c.tests;
        s.speed = c.speed;
        const auto allowed = UpdateEthernetSpeedFlags(s);
        EXPECT_EQ(allowed[0], c.allowed[0]) << c.name;
        EXPECT_EQ(allowed[1], c.allowed[1]) << c.name;
    }
}

TEST(EthernetSpeedFlagTest, CapabilityLimitsTheSpeeds) {
    EthernetPortsState s;
    s.capability = {0x0003, 0};
    s.kind = {1, 1};
    const auto allowed = UpdateEthernetSpeedFlags(s);
    EXPECT_EQ(allowed[0], 0x003u);
    EXPECT_EQ(allowed[1], 0u);
}

TEST(EthernetSpeedFlagTest, SpeedCorrections) {
    EthernetPortsState s;
    s.capability = {0x0707, 0x0707};
    s.speed = {100, 1000};
    SpeedCorrection c = CorrectPortSpeeds(s, {0x404, 0x303});
    EXPECT_TRUE(c.changed);
    EXPECT_EQ(c.speed[0], 1000u);
    EXPECT_EQ(c.speed[1], 100u);
    EXPECT_FALSE(c.clearKindByte[0]);
    EXPECT_TRUE(c.clearKindByte[1]);
    c = CorrectPortSpeeds(s, {0x303, 0x404});
    EXPECT_FALSE(c.changed);
    s.down = {true, false};
    s.capability = {0x0707, 0};
    c = CorrectPortSpeeds(s, {0, 0});
    EXPECT_FALSE(c.changed); // port 1 down, port 2 absent
}

std::vector<std::uint8_t> InterfaceSetupRecord(int mode, std::uint32_t speed0,
                                               std::uint32_t speed1) {
    std::vector<std::uint8_t> record(70, 0);
    record[kInterfaceSetupModeOffset] = static_cast<std::uint8_t>(mode);
    SetPortSpeed(record.data(), 0, speed0);
    SetPortSpeed(record.data(), 1, speed1);
    return record;
}

TEST(EthernetSpeedFlagTest, SyncOfAReceivedSetup) {
    EthernetPortsState s;
    s.capability = {0x0707, 0x0F0F};
    s.kind = {0, 0};
    const std::array<std::uint32_t, 2> current = {0x1, 0x2};

    // Entering dual-port mode offers every first-mode speed; 100 and 1000 stay.
    std::vector<std::uint8_t> r = InterfaceSetupRecord(2, 100, 1000);
    EthernetSyncPlan plan = PlanEthernetSync(r.data(), r.size(), 0, s, current);
    EXPECT_EQ(plan.allowed, (std::array<std::uint32_t, 2>{0x7, 0xF}));
    EXPECT_FALSE(plan.writeCorrection);

    // Already in that mode: derived again by kind 0 (10/100 only), so 1000 goes back to 100.
    plan = PlanEthernetSync(r.data(), r.size(), 2, s, current);
    EXPECT_EQ(plan.allowed, (std::array<std::uint32_t, 2>{0x303, 0x303}));
    EXPECT_TRUE(plan.writeCorrection);
    EXPECT_EQ(PortSpeedOf(plan.corrected.data(), 0), 100u);
    EXPECT_EQ(PortSpeedOf(plan.corrected.data(), 1), 100u);

    // A port button down keeps the words as they are.
    s.down[1] = true;
    plan = PlanEthernetSync(r.data(), r.size(), 2, s, current);
    EXPECT_EQ(plan.allowed, current);

    // Kinds 1 and 2 are applied again from the entry's first byte.
    s.down = {false, false};
    s.kind = {1, 2};
    r = InterfaceSetupRecord(0, 1000, 1000);
    r[kInterfaceSetupPortEntry[1]] = 2;
    r[kInterfaceSetupPortEntry[1] + kPortFlagOffset] = 1;
    plan = PlanEthernetSync(r.data(), r.size(), 0, s, current);
    EXPECT_EQ(plan.reapplyKind, (std::array<int, 2>{1, 2}));

    // A short record plans nothing.
    plan = PlanEthernetSync(r.data(), 40, 0, s, current);
    EXPECT_EQ(plan.allowed, current);
    EXPECT_FALSE(plan.writeCorrection);
    EXPECT_TRUE(plan.corrected.empty());
    EXPECT_EQ(PortSpeedOf(r.data(), 2), 0u);
}

TEST(EthernetSpeedFlagTest, TargetThatKeepsItsSpeedIsCorrectedOnce) {
    CorrectionOnce once;
    std::vector<std::uint8_t> received(70, 0);
    received[6 + 15] = 100;
    std::vector<std::uint8_t> corrected = received;
    corrected[6 + 15] = 0xE8; // 1000, low byte
    int writes = 0;
    for (int echo = 0; echo < 5; ++echo)
        if (once.ShouldWrite(received.data(), received.size(), corrected.data(), corrected.size()))
            ++writes;
    EXPECT_EQ(writes, 1);
    received[4] = 1; // a changed record is corrected again
    EXPECT_TRUE(
        once.ShouldWrite(received.data(), received.size(), corrected.data(), corrected.size()));
    once.Reset();
    EXPECT_TRUE(
        once.ShouldWrite(received.data(), received.size(), corrected.data(), corrected.size()));
}

} // namespace ethernet_ports_test
