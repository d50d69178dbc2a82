#pragma once
// Records of the multiplex families: the SONET multiplexes of OC-3 to OC-192, the SDH multiplex
// (one layout for eight rates and mappings), the low-order multiplex (one layout for VT1.5, VT2,
// VC-11 and VC-12) and the M13 multiplex with its generator and analyser.

#include "src/opcodes/records/Record.h"

// Change code of the SONET multiplexes: 1 mode, 2 timeslot, 4 unused content, 8 loop-through
// masks, 16 TCM activation. The TCM availability bytes hold one byte per mode.
#define SUI_OC3_MUX_CONFIG(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    F(BYTE, mode, 5, 1)                                                                            \
    F(BYTE, timeslot, 6, 2)                                                                        \
    F(BYTE, unusedContent, 7, 4)                                                                   \
    F(BYTE, loopSts1, 8, 8)                                                                        \
    F(BYTE, loopSts3c, 9, 8)                                                                       \
    F(WORD, version, 10, 0)                                                                        \
    A(BYTE, tcmAvailable, 12, 2, 0)                                                                \
    F(BYTE, tcmActivated, 14, 16)
SUI_RECORD(OC3_MUX_CONFIG, SUI_OC3_MUX_CONFIG, 15, 10, 2, 0, 32)

#define SUI_OC12_MUX_CONFIG(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    F(BYTE, mode, 5, 1)                                                                            \
    F(WORD, timeslot, 6, 2)                                                                        \
    F(BYTE, unusedContent, 8, 4)                                                                   \
    F(WORD, loopSts1, 9, 8)                                                                        \
    F(BYTE, loopSts3c, 11, 8)                                                                      \
    F(BYTE, loopSts12c, 12, 8)                                                                     \
    F(WORD, version, 13, 0)                                                                        \
    A(BYTE, tcmAvailable, 15, 3, 0)                                                                \
    F(BYTE, tcmActivated, 18, 16)
SUI_RECORD(OC12_MUX_CONFIG, SUI_OC12_MUX_CONFIG, 19, 13, 2, 0, 33)

// The STS-1 loop-through mask of 48 bits travels as one 64-bit quantity.
#define SUI_OC48_MUX_CONFIG(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    F(BYTE, mode, 5, 1)                                                                            \
    F(WORD, timeslot, 6, 2)                                                                        \
    F(BYTE, unusedContent, 8, 4)                                                                   \
    F(ULONGLONG, loopSts1, 9, 8)                                                                   \
    F(WORD, loopSts3c, 17, 8)                                                                      \
    F(BYTE, loopSts12c, 19, 8)                                                                     \
    F(BYTE, loopSts48c, 20, 8)                                                                     \
    F(WORD, version, 21, 0)                                                                        \
    A(BYTE, tcmAvailable, 23, 4, 0)                                                                \
    F(BYTE, tcmActivated, 27, 16)
SUI_RECORD(OC48_MUX_CONFIG, SUI_OC48_MUX_CONFIG, 28, 21, 2, 0, 34)

#define SUI_OC192_MUX_CONFIG(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    F(BYTE, mode, 5, 1)                                                                            \
    F(WORD, timeslot, 6, 2)                                                                        \
    F(BYTE, unusedContent, 8, 4)                                                                   \
    A(BYTE, bytes9, 9, 149, 0)                                                                     \
    F(WORD, version, 158, 0)                                                                       \
    A(BYTE, tcmAvailable, 160, 5, 0)                                                               \
    F(BYTE, tcmActivated, 165, 16)
SUI_RECORD(OC192_MUX_CONFIG, SUI_OC192_MUX_CONFIG, 166, 158, 2, 0, 35)

// STM-1 AU-4 94, AU-3 95; STM-4 AU-4 96, AU-3 97; STM-16 AU-4 98, AU-3 99; STM-64 AU-4 119,
// AU-3 120. The loop-through masks are six groups of six words, one group per mode.
#define SUI_STM_MUX_CONFIG(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changeWord, 4, 0)                                                                     \
    F(BYTE, mode, 8, 1)                                                                            \
    F(BYTE, timeslot, 9, 2)                                                                        \
    F(BYTE, tug3, 10, 8)                                                                           \
    F(BYTE, au3, 11, 4)                                                                            \
    F(BYTE, unusedContent, 12, 16)                                                                 \
    A(DWORD, loopMasks, 13, 36, 32)                                                                \
    F(WORD, version, 157, 0)                                                                       \
    F(BYTE, byte159, 159, 0)                                                                       \
    A(BYTE, tcmAvailable, 160, 6, 0)                                                               \
    F(BYTE, tcmActivated, 166, 128)
SUI_RECORD(STM_MUX_CONFIG, SUI_STM_MUX_CONFIG, 167, 157, 2, 0, 94, 95, 96, 97, 98, 99, 119, 120)

// VT1.5 197, VT2 183, VC-11 93, VC-12 92. Change code: 2 sequential number, 16 group, 32 number
// within the group, 4 unused content, 8 loop-through mask.
#define SUI_PDH_MUX_CONFIG(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    A(BYTE, bytes5, 5, 3, 0)                                                                       \
    F(DWORD, sequential, 8, 2)                                                                     \
    F(BYTE, unusedContent, 12, 4)                                                                  \
    F(DWORD, loopMask, 13, 8)                                                                      \
    F(WORD, version, 17, 0)                                                                        \
    F(BYTE, group, 19, 16)                                                                         \
    F(BYTE, number, 20, 32)                                                                        \
    A(BYTE, bytes21, 21, 4, 0)
SUI_RECORD(PDH_MUX_CONFIG, SUI_PDH_MUX_CONFIG, 25, 17, 3, 0, 197, 183, 93, 92)

// DS1 in DS3 (36) and E1 in DS3 (189).
#define SUI_M13MUX_CONNECTOR_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, changeCode, 4, 0)                                                                      \
    A(BYTE, bytes5, 5, 2, 0)                                                                       \
    F(DWORD, sequential, 7, 2)                                                                     \
    F(BYTE, unusedContent, 11, 4)                                                                  \
    F(DWORD, loopMask, 12, 8)                                                                      \
    F(WORD, version, 16, 0)                                                                        \
    F(DWORD, chosenBy, 18, 2)                                                                      \
    F(BYTE, byte22, 22, 0)                                                                         \
    F(BYTE, group, 23, 2)                                                                          \
    F(BYTE, number, 24, 2)                                                                         \
    A(BYTE, bytes25, 25, 2, 0)                                                                     \
    A(DWORD, words27, 27, 2, 0)                                                                    \
    F(BYTE, byte35, 35, 0)
SUI_RECORD(M13MUX_CONNECTOR_CONFIG, SUI_M13MUX_CONNECTOR_CONFIG, 36, 16, 1, 0, 36, 189)

#define SUI_DS3_M13_GENERATOR_CONFIG(F, A)                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, framing, 4, 0x1)                                                                      \
    F(BYTE, manualError, 8, 0xE)                                                                   \
    F(DWORD, manualErrorType, 9, 0xE)                                                              \
    F(DWORD, manualErrorAmount, 13, 0xE)                                                           \
    F(BYTE, byte17, 17, 0)                                                                         \
    F(DWORD, word18, 18, 0)                                                                        \
    F(BYTE, alarmOn, 22, 0xC0)                                                                     \
    F(DWORD, alarm, 23, 0x80)                                                                      \
    F(DWORD, changeWord, 27, 0)                                                                    \
    F(WORD, version, 31, 0)                                                                        \
    F(BYTE, rateGeneration, 33, 0x700)                                                             \
    F(BYTE, rateErrorKind, 34, 0x400)                                                              \
    A(DWORD, errorRates, 35, 4, 0x200)
SUI_RECORD(DS3_M13_GENERATOR_CONFIG, SUI_DS3_M13_GENERATOR_CONFIG, 51, 31, 3, 0, 19)

#define SUI_M13_MUX_ANALYSER_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 22, 0)                                                                      \
    A(DWORD, counters26, 26, 18, 0)                                                                \
    A(ULONGLONG, counters98, 98, 4, 0)                                                             \
    F(DWORD, counter130, 130, 0)                                                                   \
    A(BYTE, bytes134, 134, 2, 0)                                                                   \
    A(DWORD, counters136, 136, 2, 0)                                                               \
    F(WORD, version, 144, 0)                                                                       \
    A(BYTE, bytes146, 146, 41, 0)                                                                  \
    A(ULONGLONG, counters187, 187, 2, 0)                                                           \
    A(DWORD, counters203, 203, 2, 0)                                                               \
    A(BYTE, bytes211, 211, 2, 0)                                                                   \
    F(DWORD, counter213, 213, 0)
SUI_RECORD(M13_MUX_ANALYSER_CONFIG, SUI_M13_MUX_ANALYSER_CONFIG, 217, 144, 7, 144, 20)

namespace records {
inline constexpr const RecordDesc* kMuxRecords[] = {
    &DescOf<OC3_MUX_CONFIG>(),          &DescOf<OC12_MUX_CONFIG>(),
    &DescOf<OC48_MUX_CONFIG>(),         &DescOf<OC192_MUX_CONFIG>(),
    &DescOf<STM_MUX_CONFIG>(),          &DescOf<PDH_MUX_CONFIG>(),
    &DescOf<M13MUX_CONNECTOR_CONFIG>(), &DescOf<DS3_M13_GENERATOR_CONFIG>(),
    &DescOf<M13_MUX_ANALYSER_CONFIG>(),
};
} // namespace records
