#pragma once
// Records of the DS3 family: line interface, generator, analyser, signal analyser (power page),
// and the far-end alarm and control channel (FEAC).

#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Record.h"

#define SUI_DS3_CONNECTOR_CONFIG(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, lineBuildOut, 4, 0x1)                                                                 \
    F(DWORD, loopback, 8, 0x2)                                                                     \
    F(BYTE, receiveTermination, 12, 0x4)                                                           \
    F(BYTE, clockMode, 13, 0x8)                                                                    \
    F(DWORD, changedMask, 14, 0)                                                                   \
    F(WORD, version, 18, 0)                                                                        \
    F(BYTE, connectorSetting, 20, 0)
SUI_RECORD(DS3_CONNECTOR_CONFIG, SUI_DS3_CONNECTOR_CONFIG, 21, 18, 2, 0, 26)

#define SUI_DS3_GENERATOR_CONFIG(F, A)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, framing, 4, 0x1)                                                                      \
    F(DWORD, testPattern, 8, 0x2)                                                                  \
    A(DWORD, userPatterns, 12, 10, 0)                                                              \
    F(DWORD, userPatternInUse, 52, 0x8)                                                            \
    F(BYTE, invertPattern, 56, 0x10)                                                               \
    F(BYTE, manualInjection, 57, 0xE0)                                                             \
    F(DWORD, manualErrorType, 58, 0xE0)                                                            \
    F(DWORD, manualErrorAmount, 62, 0xE0)                                                          \
    F(BYTE, errorSwitch0, 66, 0x100)                                                               \
    F(DWORD, errorRate0, 67, 0x200)                                                                \
    F(BYTE, errorSwitch1, 71, 0x400)                                                               \
    F(DWORD, errorRate1, 72, 0x800)                                                                \
    F(BYTE, alarmOn, 76, 0x3000)                                                                   \
    F(DWORD, alarm, 77, 0x2000)                                                                    \
    F(BYTE, setting81, 81, 0)                                                                      \
    F(DWORD, changedMask, 82, 0)                                                                   \
    F(WORD, version, 86, 0)                                                                        \
    F(BYTE, setting88, 88, 0)                                                                      \
    F(BYTE, rateGeneration, 89, 0x70000)                                                           \
    F(BYTE, rateErrorKind, 90, 0x40000)                                                            \
    A(DWORD, errorRates, 91, 5, 0x20000)
SUI_RECORD(DS3_GENERATOR_CONFIG, SUI_DS3_GENERATOR_CONFIG, 111, 86, 2, 0, 3)

// The older layout of 198 bytes reaches past the version word: its size word decides first.
#define SUI_DS3_ANALYSER_CONFIG(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, settings4, 4, 28, 0)                                                                   \
    A(DWORD, counters32, 32, 22, 0)                                                                \
    A(ULONGLONG, counters120, 120, 5, 0)                                                           \
    A(DWORD, counters160, 160, 2, 0)                                                               \
    A(BYTE, bytes168, 168, 2, 0)                                                                   \
    A(DWORD, counters170, 170, 2, 0)                                                               \
    F(WORD, version, 178, 0)                                                                       \
    A(DWORD, counters180, 180, 3, 0)                                                               \
    F(WORD, field192, 192, 0)                                                                      \
    F(DWORD, counter194, 194, 0)                                                                   \
    F(WORD, field198, 198, 0)                                                                      \
    F(ULONGLONG, counter200, 200, 0)                                                               \
    F(DWORD, counter208, 208, 0)                                                                   \
    A(BYTE, bytes212, 212, 3, 0)                                                                   \
    F(DWORD, counter215, 215, 0)                                                                   \
    F(ULONGLONG, counter219, 219, 0)                                                               \
    F(DWORD, counter227, 227, 0)                                                                   \
    A(BYTE, bytes231, 231, 4, 0)                                                                   \
    F(DWORD, counter235, 235, 0)                                                                   \
    A(BYTE, bytes239, 239, 2, 0)                                                                   \
    F(DWORD, counter241, 241, 0)                                                                   \
    A(BYTE, bytes245, 245, 44, 0)                                                                  \
    A(ULONGLONG, counters289, 289, 2, 0)                                                           \
    A(DWORD, counters305, 305, 2, 0)                                                               \
    A(BYTE, bytes313, 313, 2, 0)                                                                   \
    F(DWORD, counter315, 315, 0)
SUI_RECORD(DS3_ANALYSER_CONFIG, SUI_DS3_ANALYSER_CONFIG, 319, 178, 9, 198, 4)

// The 39-byte signal analyser layout, declared once with the DS1 record.
SUI_RECORD(DS3_SIGNAL_ANALYZER_CONFIG, SUI_DS1_SIGNAL_ANALYZER_CONFIG, 39, 37, 1, 37, 58)

// Byte 6 asks the target to send the FEAC message; bytes 10 and 11 hold the codes of the FEAC
// page's two lists.
#define SUI_DS3_FEAC_CONFIG(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, setting4, 4, 0)                                                                        \
    F(BYTE, setting5, 5, 0)                                                                        \
    F(BYTE, sendMessage, 6, 0)                                                                     \
    F(WORD, word7, 7, 0)                                                                           \
    F(BYTE, setting9, 9, 0)                                                                        \
    F(BYTE, code10, 10, 0)                                                                         \
    F(BYTE, code11, 11, 0)                                                                         \
    F(BYTE, setting12, 12, 0)                                                                      \
    F(WORD, word13, 13, 0)                                                                         \
    F(WORD, changedMask, 15, 0)                                                                    \
    F(WORD, version, 17, 0)
SUI_RECORD(DS3_FEAC_CONFIG, SUI_DS3_FEAC_CONFIG, 19, 17, 1, 0, 62)

#define SUI_DS3_FEAC_RESULT(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, results4, 4, 11, 0)                                                                    \
    F(WORD, version, 15, 0)
SUI_RECORD(DS3_FEAC_RESULT, SUI_DS3_FEAC_RESULT, 17, 15, 1, 0, 65)

namespace records {
// Every DS3 record, for the generated tests and the simulator.
inline constexpr const RecordDesc* kDs3Records[] = {
    &DescOf<DS3_CONNECTOR_CONFIG>(), &DescOf<DS3_GENERATOR_CONFIG>(),
    &DescOf<DS3_ANALYSER_CONFIG>(),  &DescOf<DS3_SIGNAL_ANALYZER_CONFIG>(),
    &DescOf<DS3_FEAC_CONFIG>(),      &DescOf<DS3_FEAC_RESULT>(),
};
} // namespace records
