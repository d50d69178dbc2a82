#pragma once
// Records of the round-trip delay family: the configuration and the results, one of each per
// test.

#include "src/opcodes/records/Record.h"

// The change word names what the host changed: 2 enable, 4 start or stop, 8 test mode, 16 reset.
// The two capability masks hold one bit per control: 1 the enable switch, 2 start and stop, 3 the
// test mode list, 4 reset.
#define SUI_ROUND_TRIP_DELAY_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, capabilityMask, 6, 0)                                                                 \
    F(DWORD, capabilityMask2, 10, 0)                                                               \
    F(DWORD, changeWord, 14, 0)                                                                    \
    F(DWORD, connectionId, 18, 0)                                                                  \
    F(BYTE, enabled, 22, 0x2)                                                                      \
    F(BYTE, running, 23, 0x4)                                                                      \
    F(DWORD, testModesOffered, 24, 0)                                                              \
    F(BYTE, testMode, 28, 0x8)                                                                     \
    F(BYTE, resetResults, 29, 0x10)
SUI_RECORD(ROUND_TRIP_DELAY_CONFIG, SUI_ROUND_TRIP_DELAY_CONFIG, 30, 4, 1, 0, 202)

// One per test; read only. Delays in microseconds.
#define SUI_ROUND_TRIP_DELAY_ANALYZER(F, A)                                                        \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, words6, 6, 2, 0)                                                                      \
    F(DWORD, connectionId, 14, 0)                                                                  \
    F(DWORD, lastUs, 18, 0)                                                                        \
    F(DWORD, smallestUs, 22, 0)                                                                    \
    F(DWORD, largestUs, 26, 0)                                                                     \
    F(DWORD, averageUs, 30, 0)                                                                     \
    F(DWORD, count, 34, 0)                                                                         \
    F(BYTE, testStatus, 38, 0)
SUI_RECORD(ROUND_TRIP_DELAY_ANALYZER, SUI_ROUND_TRIP_DELAY_ANALYZER, 39, 4, 1, 0, 201)

namespace records {
inline constexpr const RecordDesc* kRoundTripDelayRecords[] = {
    &DescOf<ROUND_TRIP_DELAY_CONFIG>(),
    &DescOf<ROUND_TRIP_DELAY_ANALYZER>(),
};
} // namespace records
