#pragma once
// The decisions a SONET/SDH panel takes from the shared records: which test it belongs to and in
// which wording it speaks (resource-ownership table), whether a new test case replaces its copy,
// and whether the round-trip-delay measurement of its test locks it.

#include "src/data/UdsOwnership.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace panels {

inline constexpr std::uint8_t kNoTest = 255;
inline constexpr int kSlotSonetOwner = 8;

struct PanelTestAndWording {
    std::uint8_t test = kNoTest; // 0 Test 1, 1 Test 2, 255 none
    bool sdh = false;
    int interfaceKind = -1; // the kind of the test (-1 without a test)
};

// The SONET/SDH owner word gives the test, the line standard word the wording (2 = SDH).
PanelTestAndWording SonetTestAndWording(const uds::ResourceOwnership& table);

// The PDH interfaces' own owner slots (0 DS1, 1 DS3, 2 E1, 3 E3, 4 E4, 5 M13, 6 E1 in E3, 7 E3
// in E4); their pages speak the wording of the naming mode (1 = SDH).
inline constexpr int kSlotDs1Owner = 0;
inline constexpr int kSlotDs3Owner = 1;
inline constexpr int kSlotE1Owner = 2;
inline constexpr int kSlotE3Owner = 3;
inline constexpr int kSlotE4Owner = 4;
inline constexpr int kSlotM13Owner = 5;
inline constexpr int kSlotE1InE3Owner = 6;
inline constexpr int kSlotE3InE4Owner = 7;
PanelTestAndWording OwnerTestAndWording(const uds::ResourceOwnership& table, int slot,
                                        int namingMode);

// TEST_CASE_CONFIG: the started flag and the type code of test 0 or 1.
inline constexpr std::size_t kTestCaseSize = 98;
std::uint8_t StartedFlag(std::span<const std::uint8_t> testCase, std::uint8_t test);
void SetStartedFlag(std::span<std::uint8_t> testCase, std::uint8_t test, std::uint8_t value);
std::uint32_t TestTypeCodeOf(std::span<const std::uint8_t> testCase, std::uint8_t test);

// Rule (a): a new test case is taken only when the test's started flag changed; rule (b): always;
// once: the copy read at initialisation stays for the panel's life.
enum class TestCaseRule : std::uint8_t { StartedFlagChange, Always, Once };
bool TakesTestCase(TestCaseRule rule, std::span<const std::uint8_t> copy,
                   std::span<const std::uint8_t> fresh, std::uint8_t test);

// ROUND_TRIP_DELAY_CONFIG as read for the panel's test.
inline constexpr std::size_t kRoundTripDelaySize = 30;
inline constexpr std::size_t kRoundTripDelayTestOffset = 18;
enum class LockDecision : std::uint8_t {
    Undecided, // read failed or no control yet: the lock stays, subscriptions follow the shown flag
    Locked,
    Released,
};
LockDecision RoundTripDelayLock(std::uint8_t readStatus, std::span<const std::uint8_t> record);

} // namespace panels
