#pragma once
// Records of the international PDH families: E1, E3 and E4 (connector, generator, analyser,
// signal analyser), the E3-in-E4 multiplex, and the E1/E2/E3 multiplex test.

#include "src/opcodes/records/Record.h"
#include "src/opcodes/records/SignalAnalyserLayout.h"

#define SUI_E1_CONNECTOR_CONFIG(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, lineBuildOut, 4, 0x1)                                                                  \
    F(BYTE, loopThrough, 5, 0x2)                                                                   \
    F(BYTE, receiveTermination, 6, 0x4)                                                            \
    F(BYTE, setting7, 7, 0)                                                                        \
    F(BYTE, clockMode, 8, 0x10)                                                                    \
    F(DWORD, changeWord, 9, 0)                                                                     \
    F(WORD, version, 13, 0)                                                                        \
    F(BYTE, byte15, 15, 0)
SUI_RECORD(E1_CONNECTOR_CONFIG, SUI_E1_CONNECTOR_CONFIG, 16, 13, 2, 0, 74)

#define SUI_E3_CONNECTOR_CONFIG(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, lineBuildOut, 4, 0x1)                                                                  \
    F(BYTE, loopThrough, 5, 0x2)                                                                   \
    F(BYTE, receiveTermination, 6, 0x4)                                                            \
    F(BYTE, clockMode, 7, 0x8)                                                                     \
    F(DWORD, changeWord, 8, 0)                                                                     \
    F(WORD, version, 12, 0)                                                                        \
    F(BYTE, byte14, 14, 0)
SUI_RECORD(E3_CONNECTOR_CONFIG, SUI_E3_CONNECTOR_CONFIG, 15, 12, 2, 0, 70)

// Each setting follows the mask of the values its list offers (bit n for value n).
#define SUI_E4_CONNECTOR_CONFIG(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, changeWord, 6, 0)                                                                     \
    F(DWORD, rowMaskLow, 10, 0)                                                                    \
    F(DWORD, rowMaskHigh, 14, 0)                                                                   \
    F(DWORD, lineBuildOutsOffered, 18, 0)                                                          \
    F(BYTE, lineBuildOut, 22, 0x1)                                                                 \
    F(DWORD, loopThroughsOffered, 23, 0)                                                           \
    F(BYTE, loopThrough, 27, 0x2)                                                                  \
    F(DWORD, terminationsOffered, 28, 0)                                                           \
    F(BYTE, receiveTermination, 32, 0x4)                                                           \
    F(DWORD, clockModesOffered, 33, 0)                                                             \
    F(BYTE, clockMode, 37, 0x8)                                                                    \
    F(BYTE, byte38, 38, 0)
SUI_RECORD(E4_CONNECTOR_CONFIG, SUI_E4_CONNECTOR_CONFIG, 39, 4, 1, 0, 186)

#define SUI_E13MUX_CONNECTOR_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changeWord, 4, 0)                                                                     \
    F(BYTE, byte8, 8, 0)                                                                           \
    F(DWORD, sequential, 9, 0x1)                                                                   \
    F(BYTE, unusedContent, 13, 0x2)                                                                \
    F(DWORD, loopMask, 14, 0x4)                                                                    \
    F(WORD, version, 18, 0)
SUI_RECORD(E13MUX_CONNECTOR_CONFIG, SUI_E13MUX_CONNECTOR_CONFIG, 20, 18, 1, 0, 78)

#define SUI_E34_MUX_CONFIG(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changeWord, 4, 0)                                                                     \
    F(WORD, timeslot, 8, 0)                                                                        \
    F(BYTE, unusedContent, 10, 0)                                                                  \
    F(DWORD, loopMask, 11, 0x4)                                                                    \
    F(WORD, version, 15, 0)                                                                        \
    A(DWORD, words17, 17, 2, 0)                                                                    \
    A(BYTE, bytes25, 25, 4, 0)
SUI_RECORD(E34_MUX_CONFIG, SUI_E34_MUX_CONFIG, 29, 15, 1, 0, 190)

// Error-rate words: units digit in bits 31-24, tenths in 23-16, negative power of ten in 15-0.
#define SUI_E1_GENERATOR_CONFIG(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, lineCoding, 4, 0x1)                                                                    \
    F(BYTE, framing, 5, 0x2)                                                                       \
    F(BYTE, testPattern, 6, 0x4)                                                                   \
    F(BYTE, fractional2M, 7, 0x4000)                                                               \
    F(BYTE, receiveLive, 8, 0)                                                                     \
    A(DWORD, userPatterns, 9, 10, 0x8)                                                             \
    F(DWORD, userPatternInUse, 49, 0x10)                                                           \
    F(BYTE, invertPattern, 53, 0x20)                                                               \
    F(BYTE, manualError, 54, 0x180)                                                                \
    F(BYTE, manualErrorType, 55, 0x180)                                                            \
    F(BYTE, manualErrorAmount, 56, 0x180)                                                          \
    F(BYTE, rateGeneration, 57, 0xE00)                                                             \
    F(BYTE, rateErrorKind, 58, 0x800)                                                              \
    A(DWORD, errorRates, 59, 5, 0x400)                                                             \
    F(BYTE, alarmOn, 79, 0x3000)                                                                   \
    F(BYTE, alarm, 80, 0x2000)                                                                     \
    F(DWORD, changeWord, 81, 0)                                                                    \
    A(BYTE, bytes85, 85, 7, 0)                                                                     \
    F(WORD, version, 92, 0)                                                                        \
    F(BYTE, invertReceive, 94, 0)
SUI_RECORD(E1_GENERATOR_CONFIG, SUI_E1_GENERATOR_CONFIG, 95, 92, 1, 0, 72)

// The E3 generator layout; the E4 generator appends seven words to it.
#define SUI_E3_GENERATOR_87(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, framing, 4, 0x1)                                                                       \
    F(BYTE, testPattern, 5, 0x2)                                                                   \
    A(DWORD, userPatterns, 6, 10, 0x4)                                                             \
    F(BYTE, userPatternInUse, 46, 0x8)                                                             \
    F(BYTE, invertPattern, 47, 0x10)                                                               \
    F(BYTE, manualError, 48, 0xE0)                                                                 \
    F(BYTE, manualErrorType, 49, 0xE0)                                                             \
    F(DWORD, manualErrorAmount, 50, 0xE0)                                                          \
    F(BYTE, rateGeneration, 54, 0x700)                                                             \
    F(BYTE, rateErrorKind, 55, 0x400)                                                              \
    A(DWORD, errorRates, 56, 5, 0x200)                                                             \
    F(BYTE, alarmOn, 76, 0x1800)                                                                   \
    F(BYTE, alarm, 77, 0x1000)                                                                     \
    F(BYTE, receiveLive, 78, 0)                                                                    \
    F(DWORD, changeWord, 79, 0)                                                                    \
    F(WORD, version, 83, 0)                                                                        \
    F(BYTE, byte85, 85, 0)                                                                         \
    F(BYTE, invertReceive, 86, 0)
SUI_RECORD(E3_GENERATOR_CONFIG, SUI_E3_GENERATOR_87, 87, 83, 1, 0, 68)

#define SUI_E4_GENERATOR_CONFIG(F, A)                                                              \
    SUI_E3_GENERATOR_87(F, A)                                                                      \
    F(DWORD, controlMaskLow, 87, 0)                                                                \
    F(DWORD, controlMaskHigh, 91, 0)                                                               \
    F(DWORD, word95, 95, 0)                                                                        \
    F(DWORD, allowedPatterns, 99, 0)                                                               \
    F(DWORD, allowedManualErrorTypes, 103, 0)                                                      \
    F(DWORD, allowedRateErrorTypes, 107, 0)                                                        \
    F(DWORD, allowedAlarms, 111, 0)
SUI_RECORD(E4_GENERATOR_CONFIG, SUI_E4_GENERATOR_CONFIG, 115, 83, 1, 0, 184)

#define SUI_E3_E13_GENERATOR_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, manualError, 4, 0x7)                                                                   \
    F(BYTE, manualErrorType, 5, 0x7)                                                               \
    F(DWORD, manualErrorAmount, 6, 0x7)                                                            \
    F(BYTE, rateGeneration, 10, 0x38)                                                              \
    F(BYTE, rateErrorKind, 11, 0x10)                                                               \
    A(DWORD, errorRates, 12, 5, 0x20)                                                              \
    F(BYTE, alarmOn, 32, 0xC0)                                                                     \
    F(BYTE, alarm, 33, 0x80)                                                                       \
    F(DWORD, changeWord, 34, 0)                                                                    \
    F(BYTE, byte38, 38, 0)                                                                         \
    F(WORD, version, 39, 0)
SUI_RECORD(E3_E13_GENERATOR_CONFIG, SUI_E3_E13_GENERATOR_CONFIG, 41, 39, 1, 0, 76)

SUI_RECORD(E1_SIGNAL_ANALYZER_CONFIG, SUI_SIGNAL_ANALYZER_39, 39, 37, 1, 0, 75)
SUI_RECORD(E3_SIGNAL_ANALYZER_CONFIG, SUI_SIGNAL_ANALYZER_39, 39, 37, 1, 0, 71)

#define SUI_E4_SIGNAL_ANALYSER_CONFIG(F, A)                                                        \
    SUI_SIGNAL_ANALYZER_39(F, A)                                                                   \
    A(DWORD, words39, 39, 2, 0)
SUI_RECORD(E4_SIGNAL_ANALYSER_CONFIG, SUI_E4_SIGNAL_ANALYSER_CONFIG, 47, 37, 1, 0, 187)

#define SUI_E1_ANALYSER_CONFIG(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 32, 0)                                                                      \
    A(DWORD, counters36, 36, 22, 0)                                                                \
    A(ULONGLONG, counters124, 124, 7, 0)                                                           \
    F(DWORD, counter180, 180, 0)                                                                   \
    A(BYTE, bytes184, 184, 2, 0)                                                                   \
    A(DWORD, counters186, 186, 2, 0)                                                               \
    A(BYTE, bytes194, 194, 7, 0)                                                                   \
    F(WORD, version, 201, 0)                                                                       \
    A(DWORD, counters203, 203, 3, 0)                                                               \
    F(WORD, word215, 215, 0)                                                                       \
    F(DWORD, counter217, 217, 0)                                                                   \
    F(WORD, word221, 221, 0)                                                                       \
    F(ULONGLONG, counter223, 223, 0)                                                               \
    F(DWORD, counter231, 231, 0)                                                                   \
    A(BYTE, bytes235, 235, 4, 0)                                                                   \
    F(DWORD, counter239, 239, 0)                                                                   \
    F(ULONGLONG, counter243, 243, 0)                                                               \
    F(DWORD, counter251, 251, 0)                                                                   \
    A(BYTE, bytes255, 255, 4, 0)                                                                   \
    F(DWORD, counter259, 259, 0)                                                                   \
    A(BYTE, bytes263, 263, 2, 0)                                                                   \
    F(DWORD, counter265, 265, 0)                                                                   \
    A(BYTE, bytes269, 269, 44, 0)                                                                  \
    A(ULONGLONG, counters313, 313, 2, 0)                                                           \
    A(DWORD, counters329, 329, 2, 0)
SUI_RECORD(E1_ANALYSER_CONFIG, SUI_E1_ANALYSER_CONFIG, 337, 201, 8, 0, 73)

#define SUI_E3_ANALYSER_CONFIG(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 20, 0)                                                                      \
    A(DWORD, counters24, 24, 14, 0)                                                                \
    A(ULONGLONG, counters80, 80, 4, 0)                                                             \
    A(DWORD, counters112, 112, 2, 0)                                                               \
    A(BYTE, bytes120, 120, 2, 0)                                                                   \
    A(DWORD, counters122, 122, 2, 0)                                                               \
    F(WORD, version, 130, 0)                                                                       \
    F(BYTE, byte132, 132, 0)                                                                       \
    A(DWORD, counters133, 133, 3, 0)                                                               \
    F(WORD, word145, 145, 0)                                                                       \
    F(DWORD, counter147, 147, 0)                                                                   \
    F(WORD, word151, 151, 0)                                                                       \
    F(ULONGLONG, counter153, 153, 0)                                                               \
    F(DWORD, counter161, 161, 0)                                                                   \
    A(BYTE, bytes165, 165, 3, 0)                                                                   \
    F(DWORD, counter168, 168, 0)                                                                   \
    F(ULONGLONG, counter172, 172, 0)                                                               \
    F(DWORD, counter180, 180, 0)                                                                   \
    A(BYTE, bytes184, 184, 4, 0)                                                                   \
    F(DWORD, counter188, 188, 0)                                                                   \
    A(BYTE, bytes192, 192, 2, 0)                                                                   \
    F(DWORD, counter194, 194, 0)                                                                   \
    A(BYTE, bytes198, 198, 32, 0)                                                                  \
    A(ULONGLONG, counters230, 230, 2, 0)                                                           \
    A(DWORD, counters246, 246, 2, 0)
SUI_RECORD(E3_ANALYSER_CONFIG, SUI_E3_ANALYSER_CONFIG, 254, 130, 8, 0, 69)

#define SUI_E4_ANALYSER_GROUP(F, A, at)                                                            \
    A(DWORD, groupWords##at, at, 2, 0)                                                             \
    F(ULONGLONG, groupValue##at, at + 8, 0)
#define SUI_E4_ANALYSER_CONFIG(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 2, 0)                                                                       \
    F(DWORD, counter6, 6, 0)                                                                       \
    A(BYTE, bytes10, 10, 4, 0)                                                                     \
    F(DWORD, counter14, 14, 0)                                                                     \
    A(BYTE, bytes18, 18, 4, 0)                                                                     \
    F(DWORD, counter22, 22, 0)                                                                     \
    A(BYTE, bytes26, 26, 4, 0)                                                                     \
    F(DWORD, counter30, 30, 0)                                                                     \
    A(BYTE, bytes34, 34, 4, 0)                                                                     \
    F(DWORD, counter38, 38, 0)                                                                     \
    A(BYTE, bytes42, 42, 4, 0)                                                                     \
    F(DWORD, counter46, 46, 0)                                                                     \
    A(BYTE, bytes50, 50, 4, 0)                                                                     \
    F(DWORD, counter54, 54, 0)                                                                     \
    A(BYTE, bytes58, 58, 12, 0)                                                                    \
    SUI_E4_ANALYSER_GROUP(F, A, 70)                                                                \
    A(BYTE, bytes86, 86, 4, 0)                                                                     \
    SUI_E4_ANALYSER_GROUP(F, A, 90)                                                                \
    A(BYTE, bytes106, 106, 4, 0)                                                                   \
    SUI_E4_ANALYSER_GROUP(F, A, 110)                                                               \
    A(BYTE, bytes126, 126, 4, 0)                                                                   \
    SUI_E4_ANALYSER_GROUP(F, A, 130)                                                               \
    A(BYTE, bytes146, 146, 42, 0)                                                                  \
    F(DWORD, counter188, 188, 0)                                                                   \
    F(ULONGLONG, counter192, 192, 0)                                                               \
    A(BYTE, bytes200, 200, 2, 0)                                                                   \
    A(DWORD, counters202, 202, 2, 0)                                                               \
    F(WORD, version, 210, 0)                                                                       \
    F(BYTE, byte212, 212, 0)                                                                       \
    A(DWORD, counters213, 213, 3, 0)                                                               \
    A(BYTE, bytes225, 225, 32, 0)                                                                  \
    A(ULONGLONG, counters257, 257, 2, 0)                                                           \
    A(DWORD, counters273, 273, 2, 0)
SUI_RECORD(E4_ANALYSER_CONFIG, SUI_E4_ANALYSER_CONFIG, 281, 210, 6, 0, 185)

#define SUI_E123_ANALYSER_CONFIG(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 24, 0)                                                                      \
    A(DWORD, counters28, 28, 16, 0)                                                                \
    A(ULONGLONG, counters92, 92, 4, 0)                                                             \
    A(DWORD, counters124, 124, 2, 0)                                                               \
    A(BYTE, bytes132, 132, 2, 0)                                                                   \
    A(DWORD, counters134, 134, 2, 0)                                                               \
    F(BYTE, byte142, 142, 0)                                                                       \
    F(WORD, version, 143, 0)                                                                       \
    A(BYTE, bytes145, 145, 38, 0)                                                                  \
    A(ULONGLONG, counters183, 183, 2, 0)                                                           \
    A(DWORD, counters199, 199, 2, 0)
SUI_RECORD(E123_ANALYSER_CONFIG, SUI_E123_ANALYSER_CONFIG, 207, 143, 7, 0, 77)

namespace records {
inline constexpr const RecordDesc* kIntlPdhRecords[] = {
    &DescOf<E1_CONNECTOR_CONFIG>(),     &DescOf<E1_GENERATOR_CONFIG>(),
    &DescOf<E1_ANALYSER_CONFIG>(),      &DescOf<E1_SIGNAL_ANALYZER_CONFIG>(),
    &DescOf<E3_CONNECTOR_CONFIG>(),     &DescOf<E3_GENERATOR_CONFIG>(),
    &DescOf<E3_ANALYSER_CONFIG>(),      &DescOf<E3_SIGNAL_ANALYZER_CONFIG>(),
    &DescOf<E4_CONNECTOR_CONFIG>(),     &DescOf<E4_GENERATOR_CONFIG>(),
    &DescOf<E4_ANALYSER_CONFIG>(),      &DescOf<E4_SIGNAL_ANALYSER_CONFIG>(),
    &DescOf<E34_MUX_CONFIG>(),          &DescOf<E13MUX_CONNECTOR_CONFIG>(),
    &DescOf<E3_E13_GENERATOR_CONFIG>(), &DescOf<E123_ANALYSER_CONFIG>(),
};
} // namespace records
