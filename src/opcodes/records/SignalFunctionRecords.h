#pragma once
// Records of the auto-detection, frequency-offset and service disruption time (SDT) families.
// The round-trip delay records are in RoundTripDelayRecords.h.

#include "src/opcodes/records/Record.h"

// State codes of the detected values: 0 not detected, 1 scanning, 2 detected, 6 not applicable,
// 255 waiting for scanning.
#define SUI_AUTOMATIC_DETECTION_STATUS(F, A)                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, state, 4, 0)                                                                           \
    F(BYTE, framing, 5, 0)                                                                         \
    F(BYTE, framingState, 6, 0)                                                                    \
    F(BYTE, lineCoding, 7, 0)                                                                      \
    F(BYTE, lineCodingState, 8, 0)                                                                 \
    F(BYTE, pattern, 9, 0)                                                                         \
    F(BYTE, patternState, 10, 0)                                                                   \
    F(WORD, version, 11, 0)                                                                        \
    A(DWORD, words13, 13, 2, 0)
SUI_RECORD(AUTOMATIC_DETECTION_STATUS, SUI_AUTOMATIC_DETECTION_STATUS, 21, 11, 2, 0, 198)

// Result: 1 started, 2 stopped or cancelled, 3 generator synchronised.
#define SUI_AUTOMATIC_DETECTION_RESULT(F, A)                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, mode, 6, 0)                                                                           \
    F(DWORD, test, 10, 0)                                                                          \
    F(BYTE, result, 14, 0)
SUI_RECORD(AUTOMATIC_DETECTION_RESULT, SUI_AUTOMATIC_DETECTION_RESULT, 15, 4, 1, 0, 203)

#define SUI_FREQ_OFFSET_RESULT(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, words6, 6, 2, 0)                                                                      \
    F(DWORD, mode, 14, 0)
SUI_RECORD(FREQ_OFFSET_RESULT, SUI_FREQ_OFFSET_RESULT, 18, 4, 2, 0, 204)

#define SUI_FREQ_OFFSET_STATS(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, words6, 6, 3, 0)                                                                      \
    A(ULONGLONG, values18, 18, 4, 0)
SUI_RECORD(FREQ_OFFSET_STATS, SUI_FREQ_OFFSET_STATS, 50, 4, 1, 0, 205)

#define SUI_FREQ_OFFSET_CONFIG(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, words6, 6, 2, 0)                                                                      \
    F(ULONGLONG, value14, 14, 0)                                                                   \
    F(BYTE, byte22, 22, 0)
SUI_RECORD(FREQ_OFFSET_CONFIG, SUI_FREQ_OFFSET_CONFIG, 23, 4, 1, 0, 206)

// First pair 209/210, second pair 211/212. Criterion v is offered where bit v - 1 of the mask is
// set.
#define SUI_SDT_CONFIG_STRUCT(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, changeWord, 6, 0)                                                                     \
    F(BYTE, on, 10, 1)                                                                             \
    F(DWORD, criterion, 11, 2)                                                                     \
    F(DWORD, capabilityMask, 15, 0)                                                                \
    F(DWORD, capabilityMask2, 19, 0)                                                               \
    F(DWORD, criteriaOffered, 23, 0)
SUI_RECORD(SDT_CONFIG_STRUCT, SUI_SDT_CONFIG_STRUCT, 27, 4, 1, 0, 209, 211)

// Durations in microseconds.
#define SUI_SDT_STATS_STRUCT(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, lastUs, 6, 0)                                                                         \
    F(DWORD, shortestUs, 10, 0)                                                                    \
    F(DWORD, longestUs, 14, 0)                                                                     \
    F(DWORD, count, 18, 0)                                                                         \
    F(BYTE, valid, 22, 0)                                                                          \
    A(DWORD, words23, 23, 2, 0)
SUI_RECORD(SDT_STATS_STRUCT, SUI_SDT_STATS_STRUCT, 31, 4, 1, 0, 210, 212)

namespace records {
inline constexpr const RecordDesc* kSignalFunctionRecords[] = {
    &DescOf<AUTOMATIC_DETECTION_STATUS>(), &DescOf<AUTOMATIC_DETECTION_RESULT>(),
    &DescOf<FREQ_OFFSET_RESULT>(),         &DescOf<FREQ_OFFSET_STATS>(),
    &DescOf<FREQ_OFFSET_CONFIG>(),         &DescOf<SDT_CONFIG_STRUCT>(),
    &DescOf<SDT_STATS_STRUCT>(),
};
} // namespace records
