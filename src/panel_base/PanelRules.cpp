/*
 * Works out which test a panel belongs to and reads the raw test-case and round-trip-delay records
 * by byte offset. A test is index 0 or 1; with any other index the record functions read nothing
 * and answer 0 or false. Records too short for a field are handled the same way, so callers need
 * not check lengths first.
 */
#include "src/panel_base/PanelRules.h"

#include <cstring>

namespace panel_rules {

// The test case holds one 17-byte entry per test: the type is at 4 and the started flag at 16 for
// test 0, at 21 and 33 for test 1.
constexpr std::size_t kTestEntry = 17;
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kStartedOffset = 16;
// This offset and the next belong to the round-trip-delay record, not to the test case.
constexpr std::size_t kFirstMaskOffset = 6;
constexpr std::size_t kEnableOffset = 22;

std::uint32_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    if (offset + sizeof value <= bytes.size()) {
        // Copied rather than cast, since offsets such as 21 are not aligned for a 32-bit read.
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    }
    return value;
}

} // namespace panel_rules

namespace panels {

PanelTestAndWording SonetTestAndWording(const uds::ResourceOwnership& table) {
    PanelTestAndWording result;
    const int owner = table[kSlotSonetOwner];
    result.test = owner == 0 || owner == 1 ? static_cast<std::uint8_t>(owner) : kNoTest;
    result.sdh = table[uds::kSlotLineStandard] == 2;
    // The kind slots follow the test index, so they can be read only once an owner is known.
    if (result.test != kNoTest) {
        result.interfaceKind = table[static_cast<std::size_t>(uds::kSlotKind) + result.test];
    }
    return result;
}

PanelTestAndWording OwnerTestAndWording(const uds::ResourceOwnership& table, int slot,
                                        int namingMode) {
    PanelTestAndWording result;
    // Set before the slot check, so a panel without a valid slot still gets its wording.
    result.sdh = namingMode == 1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) {
        return result;
    }
    const int owner = table[static_cast<std::size_t>(slot)];
    result.test = owner == 0 || owner == 1 ? static_cast<std::uint8_t>(owner) : kNoTest;
    if (result.test != kNoTest) {
        result.interfaceKind = table[static_cast<std::size_t>(uds::kSlotKind) + result.test];
    }
    return result;
}

std::uint8_t StartedFlag(std::span<const std::uint8_t> testCase, std::uint8_t test) {
    const std::size_t offset = panel_rules::kStartedOffset + panel_rules::kTestEntry * test;
    return test < 2 && offset < testCase.size() ? testCase[offset] : 0;
}

void SetStartedFlag(std::span<std::uint8_t> testCase, std::uint8_t test, std::uint8_t value) {
    const std::size_t offset = panel_rules::kStartedOffset + panel_rules::kTestEntry * test;
    if (test < 2 && offset < testCase.size()) {
        testCase[offset] = value;
    }
}

std::uint32_t TestTypeCodeOf(std::span<const std::uint8_t> testCase, std::uint8_t test) {
    if (test >= 2) {
        return 0;
    }
    return panel_rules::ReadWord(testCase,
                                 panel_rules::kTypeOffset + panel_rules::kTestEntry * test);
}

bool TakesTestCase(TestCaseRule rule, std::span<const std::uint8_t> copy,
                   std::span<const std::uint8_t> fresh, std::uint8_t test) {
    if (test >= 2 || rule == TestCaseRule::Once) {
        return false;
    }
    // Always still needs a valid test. Otherwise a fresh record is taken only if the started flag
    // differs from the copy's, so a copy flag preset to 1 makes a stopped test count as a change.
    return rule == TestCaseRule::Always || StartedFlag(copy, test) != StartedFlag(fresh, test);
}

LockDecision RoundTripDelayLock(std::uint8_t readStatus, std::span<const std::uint8_t> record) {
    // Undecided is kept apart from Released, so a failed read or a zero word at offset 6 does not
    // pass for a lifted lock. The enable byte counts only after these checks.
    if (readStatus != 1 || record.size() < kRoundTripDelaySize ||
        panel_rules::ReadWord(record, panel_rules::kFirstMaskOffset) == 0) {
        return LockDecision::Undecided;
    }
    return record[panel_rules::kEnableOffset] != 0 ? LockDecision::Locked : LockDecision::Released;
}

} // namespace panels
