#include "src/opcodes/TestCaseClock.h"

#include <cstring>

namespace test_case_clock {

// Offsets of a test's fields (test 0 or 1).
DWORD TypeAt(int test) {
    return 4 + 17 * static_cast<DWORD>(test);
}
DWORD TimeAt(int test) {
    return 8 + 17 * static_cast<DWORD>(test);
}
DWORD RunAt(int test) {
    return 16 + 17 * static_cast<DWORD>(test);
}
DWORD StartAt(int test) {
    return 48 + 4 * static_cast<DWORD>(test);
}

template <class T> T Get(const BYTE* record, DWORD at) {
    T value{};
    std::memcpy(&value, record + at, sizeof value);
    return value;
}
template <class T> void Put(BYTE* record, DWORD at, T value) {
    std::memcpy(record + at, &value, sizeof value);
}

} // namespace test_case_clock

void TestCaseClock::Apply(const BYTE* before, BYTE* next, std::uint64_t nowMs, DWORD nowSeconds) {
    namespace tc = test_case_clock;
    for (int test = 0; test < 2; ++test) {
        Test& clock = m_tests[static_cast<std::size_t>(test)];
        const DWORD type = tc::Get<DWORD>(next, tc::TypeAt(test));
        const bool typeKept = type != 0 && type == tc::Get<DWORD>(before, tc::TypeAt(test));
        std::uint64_t elapsed = typeKept ? tc::Get<std::uint64_t>(before, tc::TimeAt(test)) : 0;
        DWORD started = typeKept ? tc::Get<DWORD>(before, tc::StartAt(test)) : 0;
        if (!typeKept) {
            clock.running = false;
        }
        const bool run = type != 0 && next[tc::RunAt(test)] != 0;
        if (run && !clock.running) {
            clock.running = true;
            clock.startedMs = nowMs;
            elapsed = 0;
            started = nowSeconds;
        } else if (clock.running) {
            elapsed = nowMs - clock.startedMs;
            clock.running = run;
        }
        tc::Put<std::uint64_t>(next, tc::TimeAt(test), elapsed);
        tc::Put<DWORD>(next, tc::StartAt(test), started);
    }
}

bool TestCaseClock::Advance(BYTE* record, std::uint64_t nowMs) const {
    namespace tc = test_case_clock;
    for (int test = 0; test < 2; ++test) {
        const Test& clock = m_tests[static_cast<std::size_t>(test)];
        if (clock.running) {
            tc::Put<std::uint64_t>(record, tc::TimeAt(test), nowMs - clock.startedMs);
        }
    }
    return AnyRunning();
}
