#pragma once
// Records of the SONET/SDH family: electrical connectors and signal analysers, transmit and
// receive overhead, overhead injection, analysis results, pattern generator and analyser,
// overhead engine, APS and tandem connection monitoring.

#include "src/opcodes/records/Record.h"
#include "src/opcodes/records/SignalAnalyserLayout.h"

// One layout for EC-1/STS-1 (27), STM-1e (194) and STM-0e (207). The masks hold bit n for value
// n of each setting; a setting is enabled where its bit is set in both capability masks.
#define SUI_EC1_CONNECTOR_CONFIG(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, lineBuildOut, 4, 0x1)                                                                  \
    F(BYTE, loopThrough, 5, 0x2)                                                                   \
    F(BYTE, receiveTermination, 6, 0x4)                                                            \
    F(BYTE, clockMode, 7, 0x8)                                                                     \
    F(BYTE, changeCode, 8, 0)                                                                      \
    F(WORD, version, 9, 0)                                                                         \
    F(BYTE, byte11, 11, 0)                                                                         \
    F(DWORD, capabilityMask, 12, 0)                                                                \
    F(DWORD, capabilityMask2, 16, 0)                                                               \
    F(DWORD, lineBuildOutsOffered, 20, 0)                                                          \
    F(DWORD, loopThroughsOffered, 24, 0)                                                           \
    F(DWORD, terminationsOffered, 28, 0)                                                           \
    F(DWORD, clockModesOffered, 32, 0)
SUI_RECORD(EC1_CONNECTOR_CONFIG, SUI_EC1_CONNECTOR_CONFIG, 36, 9, 3, 0, 27, 194, 207)

// Transmit (5) and receive (6) overhead. The change word at 213 holds a value per page action
// (not a bit per field); the two capability masks enable a control where its bit is set in both.
#define SUI_SONET_OVERHEAD_STRUCT(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, transportOverhead, 4, 27, 0)                                                           \
    F(BYTE, k1, 31, 0)                                                                             \
    F(BYTE, k2, 32, 0)                                                                             \
    F(BYTE, s1, 33, 0)                                                                             \
    A(BYTE, j1Trace, 34, 64, 0)                                                                    \
    F(BYTE, b3, 98, 0)                                                                             \
    F(BYTE, c2, 99, 0)                                                                             \
    F(BYTE, g1, 100, 0)                                                                            \
    F(BYTE, f2, 101, 0)                                                                            \
    F(BYTE, h4, 102, 0)                                                                            \
    F(BYTE, z3, 103, 0)                                                                            \
    F(BYTE, z4, 104, 0)                                                                            \
    F(BYTE, z5, 105, 0)                                                                            \
    A(BYTE, bytes106, 106, 3, 0)                                                                   \
    A(DWORD, words109, 109, 2, 0)                                                                  \
    A(BYTE, bytes117, 117, 4, 0)                                                                   \
    F(DWORD, pointerCount, 121, 0)                                                                 \
    F(DWORD, pointerDirection, 125, 0)                                                             \
    A(DWORD, words129, 129, 3, 0)                                                                  \
    A(BYTE, bytes141, 141, 5, 0)                                                                   \
    A(BYTE, j0Trace, 146, 64, 0)                                                                   \
    F(BYTE, j1Byte, 210, 0)                                                                        \
    F(WORD, word211, 211, 0)                                                                       \
    F(DWORD, changeWord, 213, 0)                                                                   \
    F(BYTE, j0Format, 217, 0)                                                                      \
    F(BYTE, byte218, 218, 0)                                                                       \
    F(WORD, timeslot, 219, 0)                                                                      \
    F(WORD, version, 221, 0)                                                                       \
    A(BYTE, bytes223, 223, 73, 0)                                                                  \
    F(BYTE, ssBits, 296, 0)                                                                        \
    F(DWORD, capabilityMask, 297, 0)                                                               \
    F(DWORD, capabilityMask2, 301, 0)                                                              \
    F(BYTE, byte305, 305, 0)                                                                       \
    F(DWORD, word306, 306, 0)                                                                      \
    A(BYTE, bytes310, 310, 33, 0)
SUI_RECORD(SONET_OVERHEAD_STRUCT, SUI_SONET_OVERHEAD_STRUCT, 343, 221, 6, 221, 5, 6)

// Older targets answer a 39-byte record with a size word of 0. Change word: bit n alone the alarm
// switch at 8 + n; bits 24 and 25 a manual burst; bits 26 and 27 the rate generation.
#define SUI_SONET_OVERHEAD_INJECT_STRUCT(F, A)                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changeWord, 4, 0)                                                                     \
    A(BYTE, alarms, 8, 22, 0x3FFFFF)                                                               \
    A(BYTE, bytes30, 30, 3, 0)                                                                     \
    F(BYTE, manualErrorType, 33, 0x3000000)                                                        \
    F(BYTE, manualErrorAmount, 34, 0x3000000)                                                      \
    F(BYTE, rateErrorType, 35, 0xC000000)                                                          \
    F(BYTE, rateGeneration, 36, 0xC000000)                                                         \
    A(BYTE, bytes37, 37, 2, 0)                                                                     \
    F(WORD, version, 39, 0)                                                                        \
    A(DWORD, errorRates, 41, 16, 0xC000000)                                                        \
    A(DWORD, table105, 105, 16, 0)
SUI_RECORD_FORM(SONET_OVERHEAD_INJECT_STRUCT, SUI_SONET_OVERHEAD_INJECT_STRUCT, 169, 39, 4, 39,
                records::kOlderBySizeZero, 9)

// Results: current and history state bytes, seconds and counts, frequencies (signed 64-bit),
// optical level and error rates (doubles).
#define SUI_SONET_ANALYSER_CONFIG(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, sectionCurrent, 4, 5, 0)                                                               \
    A(BYTE, sectionHistory, 9, 5, 0)                                                               \
    A(DWORD, sectionCounters, 14, 7, 0)                                                            \
    F(BYTE, lopPCurrent, 42, 0)                                                                    \
    A(BYTE, lineCurrent, 43, 8, 0)                                                                 \
    F(BYTE, lopPHistory, 51, 0)                                                                    \
    A(BYTE, lineHistory, 52, 8, 0)                                                                 \
    A(DWORD, lineCounters, 60, 11, 0)                                                              \
    A(BYTE, pathCurrent, 104, 8, 0)                                                                \
    A(BYTE, pathHistory, 112, 8, 0)                                                                \
    A(DWORD, pathCounters, 120, 10, 0)                                                             \
    A(BYTE, vtCurrent, 160, 11, 0)                                                                 \
    A(BYTE, vtHistory, 171, 8, 0)                                                                  \
    A(DWORD, vtSeconds, 179, 8, 0)                                                                 \
    A(BYTE, states211, 211, 12, 0)                                                                 \
    A(DWORD, counters223, 223, 11, 0)                                                              \
    F(std::int64_t, receivedFrequency, 267, 0)                                                     \
    F(BYTE, frequencyCurrent, 275, 0)                                                              \
    F(BYTE, frequencyHistory, 276, 0)                                                              \
    F(std::int64_t, largestOffset, 277, 0)                                                         \
    F(std::int64_t, smallestOffset, 285, 0)                                                        \
    F(double, opticalLevel, 293, 0)                                                                \
    A(BYTE, states301, 301, 4, 0)                                                                  \
    F(WORD, version, 305, 0)                                                                       \
    F(double, b1Rate, 307, 0)                                                                      \
    F(double, b2Rate, 315, 0)                                                                      \
    F(double, b3Rate, 323, 0)                                                                      \
    A(BYTE, states331, 331, 51, 0)                                                                 \
    A(ULONGLONG, values382, 382, 4, 0)                                                             \
    A(BYTE, states414, 414, 12, 0)
SUI_RECORD(SONET_ANALYSER_CONFIG, SUI_SONET_ANALYSER_CONFIG, 426, 305, 6, 293, 10)

#define SUI_SONET_PATTERN_GENERATOR_CONFIG(F, A)                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, testPattern, 4, 1)                                                                     \
    A(DWORD, userPatterns, 5, 10, 2)                                                               \
    F(DWORD, userPatternIndex, 45, 4)                                                              \
    F(BYTE, invertGenerator, 49, 8)                                                                \
    F(BYTE, manualError, 50, 16)                                                                   \
    F(BYTE, manualErrorAmount, 51, 16)                                                             \
    F(BYTE, rateGeneration, 52, 192)                                                               \
    F(DWORD, errorRate, 53, 128)                                                                   \
    F(BYTE, receiveLive, 57, 256)                                                                  \
    F(DWORD, changeWord, 58, 0)                                                                    \
    F(WORD, version, 62, 0)                                                                        \
    F(BYTE, invertAnalyser, 64, 512)
SUI_RECORD(SONET_PATTERN_GENERATOR_CONFIG, SUI_SONET_PATTERN_GENERATOR_CONFIG, 65, 62, 1, 62, 11)

#define SUI_PATTERN_ANALYSER(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, patternLossCurrent, 4, 0)                                                              \
    F(BYTE, bitErrorCurrent, 5, 0)                                                                 \
    F(BYTE, patternLossHistory, 6, 0)                                                              \
    F(BYTE, bitErrorHistory, 7, 0)                                                                 \
    F(DWORD, bitErrorSeconds, 8, 0)                                                                \
    F(DWORD, patternLossSeconds, 12, 0)                                                            \
    F(DWORD, bitErrorCount, 16, 0)                                                                 \
    F(double, bitErrorRate, 20, 0)                                                                 \
    F(WORD, version, 28, 0)
SUI_RECORD(PATTERN_ANALYSER, SUI_PATTERN_ANALYSER, 30, 28, 1, 28, 24)

// STS-1 (59) and STM-0e (208).
SUI_RECORD(EC1_SIGNAL_ANALYZER_CONFIG, SUI_SIGNAL_ANALYZER_39, 39, 37, 1, 37, 59, 208)

#define SUI_APS_STATS(F, A)                                                                        \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, results, 6, 4, 0)
SUI_RECORD(APS_STATS, SUI_APS_STATS, 22, 4, 1, 0, 140)

// Byte ids 0 to 27 name the overhead bytes; the sequence holds up to 16 entries of a value and a
// duration.
#define SUI_SONET_OH_ENGINE_CONFIG_STRUCT(F, A)                                                    \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, changeWord, 6, 0)                                                                     \
    F(BYTE, captureRunning, 10, 1)                                                                 \
    F(BYTE, captureByteId, 11, 2)                                                                  \
    A(BYTE, captureValue, 12, 10, 4)                                                               \
    A(BYTE, captureMask, 22, 10, 4)                                                                \
    F(BYTE, captureRule, 32, 8)                                                                    \
    F(BYTE, generatorPlaying, 33, 16)                                                              \
    F(BYTE, generatorByteId, 34, 32)                                                               \
    A(BYTE, generatorValue, 35, 10, 64)                                                            \
    A(BYTE, generatorMask, 45, 10, 64)                                                             \
    F(BYTE, generatorRule, 55, 128)                                                                \
    F(BYTE, repeat, 56, 256)                                                                       \
    F(BYTE, entryCount, 57, 1024)                                                                  \
    F(BYTE, entryCapacity, 58, 0)                                                                  \
    A(BYTE, entryValues, 59, 160, 1024)                                                            \
    A(WORD, entryDurations, 219, 16, 1024)
SUI_RECORD(SONET_OH_ENGINE_CONFIG_STRUCT, SUI_SONET_OH_ENGINE_CONFIG_STRUCT, 251, 4, 1, 0, 152)

#define SUI_OH_ENGINE_STATS(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, engineState, 6, 0)                                                                    \
    F(BYTE, byteId, 10, 0)                                                                         \
    F(BYTE, entryCount, 11, 0)                                                                     \
    F(BYTE, state, 12, 0)                                                                          \
    A(BYTE, entryValues, 13, 160, 0)                                                               \
    A(WORD, entryDurations, 173, 16, 0)                                                            \
    A(BYTE, states205, 205, 3, 0)
SUI_RECORD(OH_ENGINE_STATS, SUI_OH_ENGINE_STATS, 208, 4, 1, 0, 153)

#define SUI_APS_CONFIG(F, A)                                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, setting6, 6, 0)                                                                       \
    F(BYTE, setting10, 10, 0)                                                                      \
    A(DWORD, settings11, 11, 2, 0)                                                                 \
    F(BYTE, setting19, 19, 0)
SUI_RECORD(APS_CONFIG, SUI_APS_CONFIG, 20, 4, 1, 0, 154)

// Six alarm groups of 8 bytes at 7 and six error groups of 20 bytes at 55.
#define SUI_TCM_ALARM_GROUP(F, A, i, at)                                                           \
    F(BYTE, alarm##i##Current, at, 0)                                                              \
    F(BYTE, alarm##i##History, at + 1, 0)                                                          \
    F(DWORD, alarm##i##Seconds, at + 2, 0)                                                         \
    A(BYTE, alarm##i##Capability, at + 6, 2, 0)
#define SUI_TCM_ERROR_GROUP(F, A, i, at)                                                           \
    F(BYTE, error##i##Current, at, 0)                                                              \
    F(BYTE, error##i##History, at + 1, 0)                                                          \
    F(DWORD, error##i##Seconds, at + 2, 0)                                                         \
    F(DWORD, error##i##Count, at + 6, 0)                                                           \
    F(ULONGLONG, error##i##Further, at + 10, 0)                                                    \
    A(BYTE, error##i##Capability, at + 18, 2, 0)
#define SUI_SONET_SDH_TCM_STATS(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, connection, 6, 0)                                                                      \
    SUI_TCM_ALARM_GROUP(F, A, 0, 7)                                                                \
    SUI_TCM_ALARM_GROUP(F, A, 1, 15)                                                               \
    SUI_TCM_ALARM_GROUP(F, A, 2, 23)                                                               \
    SUI_TCM_ALARM_GROUP(F, A, 3, 31)                                                               \
    SUI_TCM_ALARM_GROUP(F, A, 4, 39)                                                               \
    SUI_TCM_ALARM_GROUP(F, A, 5, 47)                                                               \
    SUI_TCM_ERROR_GROUP(F, A, 0, 55)                                                               \
    SUI_TCM_ERROR_GROUP(F, A, 1, 75)                                                               \
    SUI_TCM_ERROR_GROUP(F, A, 2, 95)                                                               \
    SUI_TCM_ERROR_GROUP(F, A, 3, 115)                                                              \
    SUI_TCM_ERROR_GROUP(F, A, 4, 135)                                                              \
    SUI_TCM_ERROR_GROUP(F, A, 5, 155)
SUI_RECORD(SONET_SDH_TCM_STATS, SUI_SONET_SDH_TCM_STATS, 175, 4, 1, 0, 213, 215)

#define SUI_SONET_SDH_TCM_INJECT(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, changeWord, 6, 0)                                                                     \
    F(BYTE, setting10, 10, 0)                                                                      \
    F(BYTE, connection, 11, 0)                                                                     \
    F(BYTE, alarm, 12, 6)                                                                          \
    F(BYTE, alarmOn, 13, 6)                                                                        \
    F(DWORD, setting14, 14, 0)                                                                     \
    F(BYTE, manualErrorType, 18, 16)                                                               \
    A(DWORD, manualAmounts, 19, 7, 32)                                                             \
    F(BYTE, rateErrorType, 47, 1920)                                                               \
    F(BYTE, setting48, 48, 0)                                                                      \
    A(DWORD, errorRates, 49, 6, 1920)                                                              \
    A(BYTE, rateOn, 73, 6, 1920)                                                                   \
    A(DWORD, settings79, 79, 15, 0)
SUI_RECORD(SONET_SDH_TCM_INJECT, SUI_SONET_SDH_TCM_INJECT, 139, 4, 1, 0, 214, 216)

namespace records {
// Every SONET/SDH record, for the generated tests and the simulator.
inline constexpr const RecordDesc* kSonetRecords[] = {
    &DescOf<EC1_CONNECTOR_CONFIG>(),
    &DescOf<SONET_OVERHEAD_STRUCT>(),
    &DescOf<SONET_OVERHEAD_INJECT_STRUCT>(),
    &DescOf<SONET_ANALYSER_CONFIG>(),
    &DescOf<SONET_PATTERN_GENERATOR_CONFIG>(),
    &DescOf<PATTERN_ANALYSER>(),
    &DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(),
    &DescOf<APS_STATS>(),
    &DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(),
    &DescOf<OH_ENGINE_STATS>(),
    &DescOf<APS_CONFIG>(),
    &DescOf<SONET_SDH_TCM_STATS>(),
    &DescOf<SONET_SDH_TCM_INJECT>(),
};
} // namespace records
