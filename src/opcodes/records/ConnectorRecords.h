#pragma once
// Records of the connector families: the optical SONET and SDH connectors (one layout), the BITS
// timing reference and the connector activity indicators.

#include "src/opcodes/records/Record.h"

// Change code: 1 first laser, 2 loop-through, 4 clock mode, 8 the 1550 nm laser.
#define SUI_OPTICAL_CONNECTOR_CONFIG(F, A)                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    F(BYTE, laser, 5, 1)                                                                           \
    F(BYTE, loopThrough, 6, 2)                                                                     \
    F(BYTE, clockMode, 7, 4)                                                                       \
    F(WORD, version, 8, 0)                                                                         \
    F(BYTE, laser1550, 10, 8)                                                                      \
    A(DWORD, words11, 11, 2, 0)                                                                    \
    F(BYTE, byte19, 19, 0)
// OC-3 28, OC-12 29, OC-48 30, OC-192 31.
SUI_RECORD(OC_CONNECTOR_CONFIG, SUI_OPTICAL_CONNECTOR_CONFIG, 20, 8, 1, 0, 28, 29, 30, 31)
// STM-1 89, STM-4 90, STM-16 91, STM-64 118.
SUI_RECORD(STM_CONNECTOR_CONFIG, SUI_OPTICAL_CONNECTOR_CONFIG, 20, 8, 2, 0, 89, 90, 91, 118)

// Older targets answer a 14-byte record with a size word of 0.
#define SUI_BITS_CONNECTOR_CONFIG(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, loopThrough, 4, 1)                                                                     \
    F(BYTE, receiveTermination, 5, 2)                                                              \
    F(BYTE, lineCoding, 6, 8)                                                                      \
    F(BYTE, framing, 7, 4)                                                                         \
    F(BYTE, clockDropReference, 8, 16)                                                             \
    F(DWORD, changeWord, 9, 0)                                                                     \
    F(BYTE, mode, 13, 32)                                                                          \
    F(WORD, version, 14, 0)                                                                        \
    A(BYTE, bytes16, 16, 3, 0)                                                                     \
    A(WORD, words19, 19, 2, 0)                                                                     \
    A(BYTE, bytes23, 23, 2, 0)
SUI_RECORD_FORM(BITS_CONNECTOR_CONFIG, SUI_BITS_CONNECTOR_CONFIG, 25, 14, 3, 14,
                records::kOlderBySizeZero, 52)

// Indicator bytes: two-state, or three-state of kind A (0 off, 1 on, 2 unavailable) or kind B
// (0 unavailable, 1 off, 2 on). An older record of 18 bytes has no version.
#define SUI_CONNECTOR_ACTIVITY(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, row1, 4, 4, 0)                                                                         \
    F(BYTE, indicator8, 8, 0)                                                                      \
    A(BYTE, row2, 9, 4, 0)                                                                         \
    F(BYTE, indicator13, 13, 0)                                                                    \
    A(BYTE, twoState14, 14, 2, 0)                                                                  \
    A(BYTE, kindA16, 16, 2, 0)                                                                     \
    F(WORD, version, 18, 0)                                                                        \
    A(BYTE, kindA20, 20, 4, 0)                                                                     \
    F(DWORD, timeUtc, 24, 0)                                                                       \
    A(BYTE, bytes28, 28, 4, 0)
SUI_RECORD(CONNECTOR_ACTIVITY, SUI_CONNECTOR_ACTIVITY, 32, 18, 3, 18, 39)

namespace records {
inline constexpr const RecordDesc* kConnectorRecords[] = {
    &DescOf<OC_CONNECTOR_CONFIG>(),
    &DescOf<STM_CONNECTOR_CONFIG>(),
    &DescOf<BITS_CONNECTOR_CONFIG>(),
    &DescOf<CONNECTOR_ACTIVITY>(),
};
} // namespace records
