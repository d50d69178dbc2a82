// The test clocks a unit keeps: starts, runs, stops, restarts, a changed type and a cleared test,
// with the clock moved between the steps.

#include "src/opcodes/TestCaseClock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace test_case_clock_test {

using Record = std::array<BYTE, 98>;

Record Case(DWORD type1, BYTE run1, DWORD type2 = 0, BYTE run2 = 0) {
    Record r{};
    std::memcpy(r.data() + 4, &type1, 4);
    r[16] = run1;
    std::memcpy(r.data() + 21, &type2, 4);
    r[33] = run2;
    return r;
}
std::uint64_t Elapsed(const Record& r, int test) {
    std::uint64_t ms = 0;
    std::memcpy(&ms, r.data() + 8 + 17 * test, 8);
    return ms;
}
DWORD Started(const Record& r, int test) {
    DWORD seconds = 0;
    std::memcpy(&seconds, r.data() + 48 + 4 * test, 4);
    return seconds;
}

// Each step: at `ms` (and target clock `seconds`) the host writes the test case `written`; the
// clock's answer for both tests, then at `laterMs` what a running test shows.
struct Step {
    Record written;
    std::uint64_t ms;
    DWORD seconds;
    std::array<std::uint64_t, 2> elapsed;
    std::array<DWORD, 2> started;
    std::uint64_t laterMs;
    std::array<std::uint64_t, 2> laterElapsed;
};

TEST(TestCaseClock, RunsLikeAUnitsClock) {
    const Step steps[] = {
        // A test set up: nothing runs.
        {Case(1, 0), 1000, 500, {0, 0}, {0, 0}, 61000, {0, 0}},
        // Started: start time now, elapsed from zero; a minute later it shows the minute.
        {Case(1, 1), 2000, 600, {0, 0}, {600, 0}, 62000, {60000, 0}},
        // Test 2 started beside it: each test keeps its own clock.
        {Case(1, 1, 2, 1), 92000, 690, {90000, 0}, {600, 690}, 152000, {150000, 60000}},
        // Test 1 stopped: it keeps the time it ran and its start, however long the clock runs.
        {Case(1, 0, 2, 1), 122000, 720, {120000, 30000}, {600, 690}, 999000, {120000, 907000}},
        // Restarted: a new run from zero with a new start time.
        {Case(1, 1, 2, 1), 1000000, 1600, {0, 908000}, {1600, 690}, 1060000, {60000, 968000}},
        // Test 2 changes its type while running: its clock ends with it.
        {Case(1, 1, 3, 1), 1070000, 1700, {70000, 0}, {1600, 1700}, 1130000, {130000, 60000}},
        // Test 1 cleared: no type, no times, no clock running (whatever its run byte).
        {Case(0, 1, 3, 1), 1200000, 1800, {0, 130000}, {0, 1700}, 1260000, {0, 190000}},
    };
    TestCaseClock clock;
    Record inForce = Case(0, 0);
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        Record next = step.written;
        // The host's copy may hold stale times: the clock's own replace them.
        std::memset(next.data() + 8, 0x5A, 8);
        std::memset(next.data() + 48, 0x5A, 4);
        clock.Apply(inForce.data(), next.data(), step.ms, step.seconds);
        for (int test = 0; test < 2; ++test) {
            EXPECT_EQ(Elapsed(next, test), step.elapsed[test]) << test;
            EXPECT_EQ(Started(next, test), step.started[test]) << test;
        }
        EXPECT_EQ(next[16], step.written[16]) << "the run byte is the host's";
        inForce = next;
        const bool running = clock.Advance(inForce.data(), step.laterMs);
        const auto runs = [&](int test) {
            return inForce[16 + 17 * test] != 0 && inForce[4 + 17 * test] != 0;
        };
        EXPECT_EQ(running, runs(0) || runs(1));
        for (int test = 0; test < 2; ++test) {
            EXPECT_EQ(Elapsed(inForce, test), step.laterElapsed[test]) << test;
        }
    }
}

} // namespace test_case_clock_test
