#pragma once
// The test case: what Test 1 and Test 2 of the module are, their times, running flags, options,
// start times and names.

#include "src/opcodes/records/Record.h"

// The two test blocks at 4 and 21 share one layout; the pairs at 38 and 48 hold one value per
// test, Test 1 first. An older target's record of 38 bytes ends before the version word.
#define SUI_TEST_CASE_CONFIG(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, test1Type, 4, 0)                                                                      \
    F(ULONGLONG, test1TimeMs, 8, 0)                                                                \
    F(BYTE, test1Running, 16, 0)                                                                   \
    F(DWORD, test1Setting, 17, 0)                                                                  \
    F(DWORD, test2Type, 21, 0)                                                                     \
    F(ULONGLONG, test2TimeMs, 25, 0)                                                               \
    F(BYTE, test2Running, 33, 0)                                                                   \
    F(DWORD, test2Setting, 34, 0)                                                                  \
    F(DWORD, test1Options, 38, 0)                                                                  \
    F(DWORD, test2Options, 42, 0)                                                                  \
    F(WORD, version, 46, 0)                                                                        \
    F(DWORD, test1Start, 48, 0)                                                                    \
    F(DWORD, test2Start, 52, 0)                                                                    \
    A(char, test1Name, 56, 21, 0)                                                                  \
    A(char, test2Name, 77, 21, 0)
SUI_RECORD(TEST_CASE_CONFIG, SUI_TEST_CASE_CONFIG, 98, 46, 2, 38, 38)

namespace records {
inline constexpr const RecordDesc* kTestCaseRecords[] = {&DescOf<TEST_CASE_CONFIG>()};
} // namespace records
