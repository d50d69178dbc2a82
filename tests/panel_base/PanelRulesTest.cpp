/*
 * Checks the decisions a panel takes from raw data, as plain functions without a window or data
 * layer. Ownership tables give the test, the wording and the interface kind; packed records give
 * started flags, type codes and the delay lock; a small table gives rate limits. The records start
 * as zeros, and a test sets only the bytes it is about.
 */
#include "src/panel_base/PanelRules.h"
#include "src/panel_base/LedRows.h"
#include "src/panel_base/RateField.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace panel_rules_test {

using namespace panels;

uds::ResourceOwnership Ownership(int owner, int standard, int kind1, int kind2) {
    uds::ResourceOwnership table{};
    // -1 means no owner, so a slot left unfilled cannot be taken for test 0. Slots 13 and 14 hold
    // the interface kind of test 0 and test 1.
    table.fill(-1);
    table[8] = owner;
    table[9] = standard;
    table[13] = kind1;
    table[14] = kind2;
    return table;
}

TEST(PanelRulesTest, OwnerWordGivesTestAndStandardGivesWording) {
    struct Case {
        int owner;
        int standard;
        std::uint8_t test;
        bool sdh;
        int kind;
    };
    // The wording does not depend on an owner: standard 2 gives SDH even with owner -1. An owner
    // other than 0 or 1, such as 5, counts as no test and has kind -1.
    const Case cases[] = {
        {0, 1, 0, false, 6},          {1, 2, 1, true, 12},        {-1, 2, kNoTest, true, -1},
        {-1, -1, kNoTest, false, -1}, {5, 1, kNoTest, false, -1},
    };
    for (const auto& c : cases) {
        const auto result = SonetTestAndWording(Ownership(c.owner, c.standard, 6, 12));
        EXPECT_EQ(result.test, c.test) << c.owner;
        EXPECT_EQ(result.sdh, c.sdh) << c.owner;
        EXPECT_EQ(result.interfaceKind, c.kind) << c.owner;
    }
}

TEST(PanelRulesTest, AnInterfaceSlotGivesTestAndTheNamingModeGivesWording) {
    struct Case {
        int slot;
        int owner;
        int naming;
        std::uint8_t test;
        bool sdh;
        int kind;
    };
    const Case cases[] = {
        {kSlotDs1Owner, 0, 0, 0, false, 6},        {kSlotDs3Owner, 1, 1, 1, true, 12},
        {kSlotDs1Owner, -1, 1, kNoTest, true, -1}, {kSlotE1Owner, 3, 0, kNoTest, false, -1},
        {kSlotE4Owner, 1, 2, 1, false, 12},        {15, 0, 0, kNoTest, false, -1},
    };
    for (const auto& c : cases) {
        // The standard is 2 in each row and still some rows come out as not SDH, so the wording
        // follows the naming mode, where only 1 gives SDH.
        uds::ResourceOwnership table = Ownership(-1, 2, 6, 12);
        // Slot 15 is never written; it checks that a slot number beyond the ones used here gives
        // no test, even with 0 in the owner column.
        if (c.slot < 15) {
            table[static_cast<std::size_t>(c.slot)] = c.owner;
        }
        const auto result = OwnerTestAndWording(table, c.slot, c.naming);
        EXPECT_EQ(result.test, c.test) << c.slot << " " << c.owner;
        EXPECT_EQ(result.sdh, c.sdh) << c.slot << " " << c.naming;
        EXPECT_EQ(result.interfaceKind, c.kind) << c.slot;
    }
}

TEST(PanelRulesTest, ADetectionOfThePagesInterfacePausesItsResults) {
    struct Case {
        std::uint8_t state;
        std::uint32_t word;
        DetectionPause pause;
    };
    // State 1 pauses only for the page's own word 0x4000. State 2 resumes even with the other word
    // 0x400, while 0 and 255 change nothing.
    const Case cases[] = {
        {1, 0x4000, DetectionPause::Paused},    {1, 0x400, DetectionPause::Unchanged},
        {2, 0x400, DetectionPause::Resumed},    {3, 0x4000, DetectionPause::Resumed},
        {0, 0x4000, DetectionPause::Unchanged}, {255, 0x4000, DetectionPause::Unchanged},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectionPauseOf(c.state, c.word, 0x4000), c.pause) << int(c.state);
    }
}

TEST(PanelRulesTest, RateLimitsByKindAndNoneOutsideTheTable) {
    constexpr RateLimits rows[] = {{0x09090002, 0x00010009}, {0x01000002, 0x00010007}};
    ASSERT_NE(RateLimitsOf(rows, 1), nullptr);
    EXPECT_EQ(RateLimitsOf(rows, 1)->highest, 0x01000002u);
    EXPECT_EQ(RateLimitsOf(rows, 1)->lowest, 0x00010007u);
    EXPECT_EQ(RateLimitsOf(rows, 2), nullptr);
    EXPECT_EQ(RateLimitsOf(rows, -1), nullptr);
}

TEST(PanelRulesTest, TestCaseFieldsOfEachTest) {
    std::array<std::uint8_t, kTestCaseSize> record{};
    const std::uint32_t type1 = 92;
    const std::uint32_t type2 = 8;
    std::memcpy(record.data() + 4, &type1, 4);
    // Offset 21 is 4 + 17, the type of the second test. It is no multiple of 4, so the value is
    // copied in with memcpy instead of through a 32-bit pointer.
    std::memcpy(record.data() + 21, &type2, 4);
    record[16] = 1;
    EXPECT_EQ(TestTypeCodeOf(record, 0), 92U);
    EXPECT_EQ(TestTypeCodeOf(record, 1), 8U);
    EXPECT_EQ(StartedFlag(record, 0), 1);
    EXPECT_EQ(StartedFlag(record, 1), 0);
    SetStartedFlag(record, 1, 255);
    EXPECT_EQ(record[33], 255);
    EXPECT_EQ(TestTypeCodeOf(record, kNoTest), 0U);
}

TEST(PanelRulesTest, RuleATakesOnlyAChangedStartedFlag) {
    std::array<std::uint8_t, kTestCaseSize> copy{};
    std::array<std::uint8_t, kTestCaseSize> fresh{};
    fresh[5] = 7; // another type code, same started flag
    EXPECT_FALSE(TakesTestCase(TestCaseRule::StartedFlagChange, copy, fresh, 0));
    EXPECT_TRUE(TakesTestCase(TestCaseRule::Always, copy, fresh, 0));
    fresh[33] = 1; // Test 2 started
    EXPECT_FALSE(TakesTestCase(TestCaseRule::StartedFlagChange, copy, fresh, 0));
    EXPECT_TRUE(TakesTestCase(TestCaseRule::StartedFlagChange, copy, fresh, 1));
    // The lock's release marks the copy 255, so the next update is always taken.
    SetStartedFlag(copy, 0, 255);
    // The copy has 255 and the fresh record 0 at byte 16, so they differ although the test never
    // started.
    EXPECT_TRUE(TakesTestCase(TestCaseRule::StartedFlagChange, copy, fresh, 0));
    EXPECT_FALSE(TakesTestCase(TestCaseRule::Always, copy, fresh, kNoTest));
}

TEST(PanelRulesTest, RoundTripDelayLockFromStatusMaskAndEnableByte) {
    struct Case {
        std::uint8_t status;
        std::uint32_t firstMask;
        std::uint8_t enable;
        LockDecision decision;
    };
    // Status has to be 1 and the mask must not be empty for the enable byte to count: status 1
    // with mask 21 locks, status 1 with mask 0 stays undecided.
    const Case cases[] = {
        {1, 19, 0, LockDecision::Released},  {1, 21, 1, LockDecision::Locked},
        {1, 0, 1, LockDecision::Undecided},  {2, 31, 1, LockDecision::Undecided},
        {8, 31, 0, LockDecision::Undecided},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, kRoundTripDelaySize> record{};
        std::memcpy(record.data() + 6, &c.firstMask, 4);
        record[22] = c.enable;
        EXPECT_EQ(RoundTripDelayLock(c.status, record), c.decision)
            << int(c.status) << " " << c.firstMask;
    }
}

} // namespace panel_rules_test
