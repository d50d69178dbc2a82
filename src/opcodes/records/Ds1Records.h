#pragma once
// Records of the DS1 family: line interface, generator, analyser, signal analyser (power page),
// facility data link PRM and bit-oriented messages.

#include "src/opcodes/records/Record.h"

#define SUI_DS1_CONNECTOR_CONFIG(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, lineBuildOut, 4, 0x1)                                                                  \
    F(BYTE, loopback, 5, 0x2)                                                                      \
    F(BYTE, receiveInput, 6, 0x4)                                                                  \
    F(BYTE, transmitLevel, 7, 0x8)                                                                 \
    F(BYTE, clockMode, 8, 0x10)                                                                    \
    F(DWORD, changedMask, 9, 0)                                                                    \
    F(WORD, version, 13, 0)                                                                        \
    F(BYTE, timingSlip, 15, 0x20)
SUI_RECORD(DS1_CONNECTOR_CONFIG, SUI_DS1_CONNECTOR_CONFIG, 16, 13, 2, 0, 25)

#define SUI_DS1_GENERATOR_CONFIG(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, lineCoding, 4, 0x1)                                                                    \
    F(BYTE, framing, 5, 0x2)                                                                       \
    F(BYTE, testPattern, 6, 0x4)                                                                   \
    F(BYTE, fractionalT1, 7, 0x8000)                                                               \
    F(BYTE, setting8, 8, 0)                                                                        \
    A(DWORD, userPatterns, 9, 10, 0)                                                               \
    F(DWORD, userPatternInUse, 49, 0x10)                                                           \
    F(BYTE, invertPattern, 53, 0x20)                                                               \
    F(BYTE, manualInjection, 54, 0x180)                                                            \
    F(BYTE, manualErrorType, 55, 0x180)                                                            \
    F(BYTE, manualErrorAmount, 56, 0x180)                                                          \
    F(BYTE, errorSwitch0, 57, 0x200)                                                               \
    F(DWORD, errorRate0, 58, 0x400)                                                                \
    F(BYTE, errorSwitch1, 62, 0x800)                                                               \
    F(DWORD, errorRate1, 63, 0x1000)                                                               \
    F(BYTE, alarmOn, 67, 0x6000)                                                                   \
    F(BYTE, alarm, 68, 0x4000)                                                                     \
    F(DWORD, changedMask, 69, 0)                                                                   \
    F(WORD, version, 73, 0)                                                                        \
    F(BYTE, setting75, 75, 0)                                                                      \
    F(BYTE, rateGeneration, 76, 0x1C0000)                                                          \
    F(BYTE, rateErrorKind, 77, 0x100000)                                                           \
    A(DWORD, errorRates, 78, 4, 0x80000)
SUI_RECORD(DS1_GENERATOR_CONFIG, SUI_DS1_GENERATOR_CONFIG, 94, 73, 3, 0, 1)

#define SUI_DS1_ANALYSER_CONFIG(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, settings4, 4, 28, 0)                                                                   \
    A(DWORD, counters32, 32, 18, 0)                                                                \
    A(ULONGLONG, counters104, 104, 5, 0)                                                           \
    F(DWORD, counter144, 144, 0)                                                                   \
    A(BYTE, bytes148, 148, 2, 0)                                                                   \
    A(DWORD, counters150, 150, 2, 0)                                                               \
    F(WORD, version, 158, 0)                                                                       \
    A(DWORD, counters160, 160, 3, 0)                                                               \
    F(WORD, field172, 172, 0)                                                                      \
    F(DWORD, counter174, 174, 0)                                                                   \
    F(WORD, field178, 178, 0)                                                                      \
    F(ULONGLONG, counter180, 180, 0)                                                               \
    F(DWORD, counter188, 188, 0)                                                                   \
    A(BYTE, bytes192, 192, 3, 0)                                                                   \
    F(DWORD, counter195, 195, 0)                                                                   \
    F(ULONGLONG, counter199, 199, 0)                                                               \
    F(DWORD, counter207, 207, 0)                                                                   \
    A(BYTE, bytes211, 211, 4, 0)                                                                   \
    F(DWORD, counter215, 215, 0)                                                                   \
    A(BYTE, bytes219, 219, 2, 0)                                                                   \
    F(DWORD, counter221, 221, 0)                                                                   \
    A(BYTE, bytes225, 225, 40, 0)                                                                  \
    A(ULONGLONG, counters265, 265, 2, 0)                                                           \
    A(DWORD, counters281, 281, 2, 0)
SUI_RECORD(DS1_ANALYSER_CONFIG, SUI_DS1_ANALYSER_CONFIG, 289, 158, 8, 158, 2)

// The three measurement values are 64-bit values like those of the other rates' signal analyser
// records; the power page reads the first as a double.
#define SUI_DS1_SIGNAL_ANALYZER_CONFIG(F, A)                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    A(double, measurements, 4, 3, 0)                                                               \
    A(BYTE, settings28, 28, 9, 0)                                                                  \
    F(WORD, version, 37, 0)
SUI_RECORD(DS1_SIGNAL_ANALYZER_CONFIG, SUI_DS1_SIGNAL_ANALYZER_CONFIG, 39, 37, 1, 37, 57)

#define SUI_DS1_SEND_PRM_INFO(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, prm4, 4, 5, 0)                                                                         \
    F(WORD, version, 9, 0)
SUI_RECORD(DS1_SEND_PRM_INFO, SUI_DS1_SEND_PRM_INFO, 11, 9, 1, 0, 100)

#define SUI_DS1_PRM_CONFIG(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, field4, 4, 0)                                                                          \
    A(BYTE, bytes6, 6, 5, 0)                                                                       \
    F(WORD, version, 11, 0)
SUI_RECORD(DS1_PRM_CONFIG, SUI_DS1_PRM_CONFIG, 13, 11, 1, 0, 101)

// One layout for the last message sent (102) and the last received (105).
#define SUI_DS1_BIT_ORIENTED_MESSAGE(F, A)                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, message, 4, 0)                                                                         \
    F(WORD, version, 5, 0)
SUI_RECORD(DS1_BIT_ORIENTED_MESSAGE, SUI_DS1_BIT_ORIENTED_MESSAGE, 7, 5, 1, 0, 102, 105)

#define SUI_PRM_INFO(F, A)                                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 8, 0)                                                                       \
    A(DWORD, prmCounters, 12, 11, 0)                                                               \
    A(BYTE, bytes56, 56, 4, 0)                                                                     \
    F(ULONGLONG, counter60, 60, 0)                                                                 \
    A(BYTE, bytes68, 68, 2, 0)                                                                     \
    F(DWORD, counter70, 70, 0)                                                                     \
    F(BYTE, field74, 74, 0)                                                                        \
    F(WORD, version, 75, 0)
SUI_RECORD(PRM_INFO, SUI_PRM_INFO, 77, 75, 1, 75, 103)

// No request reads this record, so its u16 at 5 is converted but never compared.
#define SUI_DS1_PRM_STATUS(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, status, 4, 0)                                                                          \
    F(WORD, word5, 5, 0)
SUI_RECORD(DS1_PRM_STATUS, SUI_DS1_PRM_STATUS, 7, records::kNoVersion, 0, 0, 104)

namespace records {
// Every DS1 record, for the generated tests and the simulator.
inline constexpr const RecordDesc* kDs1Records[] = {
    &DescOf<DS1_CONNECTOR_CONFIG>(),     &DescOf<DS1_GENERATOR_CONFIG>(),
    &DescOf<DS1_ANALYSER_CONFIG>(),      &DescOf<DS1_SIGNAL_ANALYZER_CONFIG>(),
    &DescOf<DS1_SEND_PRM_INFO>(),        &DescOf<DS1_PRM_CONFIG>(),
    &DescOf<DS1_BIT_ORIENTED_MESSAGE>(), &DescOf<PRM_INFO>(),
    &DescOf<DS1_PRM_STATUS>(),
};
} // namespace records
