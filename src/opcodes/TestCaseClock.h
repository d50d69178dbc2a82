#pragma once
// The clock a unit keeps for each test of its test case (TEST_CASE_CONFIG, host byte order): a
// test set running starts its clock (start time now, elapsed time from zero); a running test's
// elapsed time grows; a stopped test keeps the time it ran and its start time; a test whose type
// changes or goes loses both (a test without a type does not run, whatever its run byte says).
// The host never sets these times: what it writes there is replaced by the clock's. The simulator's
// test-case model keeps one, and so does the data layer's offline imitation of the target.

#include "platform/base/Types.h"

#include <array>
#include <cstdint>

class TestCaseClock {
public:
    // Bytes of the record the clock reads and writes (up to the start times).
    static constexpr DWORD kBytesUsed = 56;

    // `next` is the test case that now replaces `before` (both at least kBytesUsed bytes):
    // starts, stops and clears the tests' clocks by their run bytes and types, and writes their
    // elapsed and start times into `next`. `nowMs` is the program's clock, `nowSeconds` the
    // target clock's reading (a start time).
    void Apply(const BYTE* before, BYTE* next, std::uint64_t nowMs, DWORD nowSeconds);
    // Writes the elapsed times of the running tests into `record`; answers whether a test runs.
    bool Advance(BYTE* record, std::uint64_t nowMs) const;
    bool AnyRunning() const { return m_tests[0].running || m_tests[1].running; }

private:
    struct Test {
        bool running = false;
        std::uint64_t startedMs = 0;
    };
    std::array<Test, 2> m_tests{};
};
