#pragma once
// Records of the signal digitizer, the SMBus batches and the target statistics.

#include "src/opcodes/records/Record.h"
#include "src/opcodes/records/SystemRecordForms.h"

// A size word of 0 marks the oldest form: 14 bytes, no version.
#define SUI_SIGNAL_DIGITIZER_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 3, 0)                                                                       \
    F(WORD, value7, 7, 0)                                                                          \
    F(DWORD, value9, 9, 0)                                                                         \
    F(BYTE, byte13, 13, 0)                                                                         \
    F(WORD, version, 14, 0)                                                                        \
    F(BYTE, byte16, 16, 0)                                                                         \
    F(DWORD, value17, 17, 0)
SUI_RECORD_FORM(SIGNAL_DIGITIZER_CONFIG, SUI_SIGNAL_DIGITIZER_CONFIG, 21, 14, 2, 14,
                records::kOlderBySizeZero, 60)

// A size word of 0 marks the oldest form: 557 bytes, no version.
#define SUI_DIGITIZER_WAVEFORM(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, byte4, 4, 0)                                                                           \
    F(DWORD, value5, 5, 0)                                                                         \
    F(DWORD, value9, 9, 0)                                                                         \
    A(ULONGLONG, scaling, 13, 4, 0)                                                                \
    A(WORD, samples, 45, 256, 0)                                                                   \
    F(WORD, version, 557, 0)
SUI_RECORD_FORM(DIGITIZER_WAVEFORM, SUI_DIGITIZER_WAVEFORM, 559, 557, 1, 557,
                records::kOlderBySizeZero, 61)
// The capture as the data layer caches it for channel 61: the same layout as the waveform, which
// is the record the opcode family reads and writes under that id.
SUI_RECORD_FORM(DIGITIZER_RESULT, SUI_DIGITIZER_WAVEFORM, 559, 557, 1, 557,
                records::kOlderBySizeZero)

// The body of a sample capture request and answer; the answer's samples follow it.
#define SUI_DIGITIZER_CAPTURE(F, A)                                                                \
    F(BYTE, kind, 0, 0)                                                                            \
    F(DWORD, sampleCount, 1, 0)                                                                    \
    F(DWORD, sampleBytes, 5, 0)                                                                    \
    F(ULONGLONG, scalingA, 9, 0)                                                                   \
    F(ULONGLONG, scalingC, 17, 0)                                                                  \
    F(ULONGLONG, scalingB, 25, 0)                                                                  \
    F(ULONGLONG, scalingD, 33, 0)                                                                  \
    F(WORD, parameter16, 41, 0)                                                                    \
    F(DWORD, parameter32, 43, 0)                                                                   \
    F(BYTE, option, 47, 0)
SUI_RECORD_FORM(DIGITIZER_CAPTURE, SUI_DIGITIZER_CAPTURE, 48, records::kNoVersion, 0, 0,
                records::kNoHead)

// The date bytes count only when `marker` holds the date marker.
#define SUI_DIGITIZER_CALIBRATION(F, A)                                                            \
    F(BYTE, selector, 0, 0)                                                                        \
    F(ULONGLONG, value, 1, 0)                                                                      \
    F(BYTE, year, 9, 0)                                                                            \
    F(BYTE, month, 10, 0)                                                                          \
    F(BYTE, day, 11, 0)                                                                            \
    F(BYTE, hour, 12, 0)                                                                           \
    F(BYTE, minute, 13, 0)                                                                         \
    F(DWORD, marker, 14, 0)
SUI_RECORD_FORM(DIGITIZER_CALIBRATION, SUI_DIGITIZER_CALIBRATION, 18, records::kNoVersion, 0, 0,
                records::kNoHead)

#define SUI_DIGITIZER_VERSION(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(BYTE, bytes6, 6, 6, 0)
SUI_RECORD_FORM(DIGITIZER_VERSION, SUI_DIGITIZER_VERSION, 12, 4, 1, 0, records::RecordForm{})

#define SUI_SMBUS_BATCH_HEAD(F, A)                                                                 \
    F(DWORD, firstOffset, 0, 0)                                                                    \
    F(DWORD, count, 4, 0)                                                                          \
    F(DWORD, answerSize, 8, 0)
SUI_RECORD_FORM(SMBUS_BATCH_HEAD, SUI_SMBUS_BATCH_HEAD, 12, records::kNoVersion, 0, 0,
                records::kNoHead)

// Types: 0 and 1 without data, 2 receive byte, 3 read byte, 4 write byte, 5 read word,
// 6 write word, 7 block read, 8 block write.
#define SUI_SMBUS_TRANSACTION(F, A)                                                                \
    F(DWORD, dataOffset, 0, 0)                                                                     \
    F(BYTE, type, 4, 0)                                                                            \
    F(BYTE, closesBatch, 5, 0)                                                                     \
    F(BYTE, byte6, 6, 0)                                                                           \
    F(BYTE, address, 7, 0)                                                                         \
    F(BYTE, command, 8, 0)                                                                         \
    F(BYTE, length, 9, 0)
SUI_RECORD_FORM(SMBUS_TRANSACTION, SUI_SMBUS_TRANSACTION, 10, records::kNoVersion, 0, 0,
                records::kNoHead)

#define SUI_TARGET_STATS_0(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(ULONGLONG, value6, 6, 0)                                                                     \
    A(DWORD, values14, 14, 3, 0)                                                                   \
    A(ULONGLONG, values26, 26, 3, 0)                                                               \
    F(DWORD, value50, 50, 0)                                                                       \
    A(BYTE, bytes54, 54, 6, 0)                                                                     \
    F(DWORD, value60, 60, 0)                                                                       \
    F(ULONGLONG, value64, 64, 0)                                                                   \
    A(DWORD, values72, 72, 2, 0)                                                                   \
    F(WORD, value80, 80, 0)                                                                        \
    A(DWORD, values82, 82, 2, 0)
SUI_RECORD_FORM(TARGET_STATS_0, SUI_TARGET_STATS_0, 90, 4, 2, 0, records::RecordForm{})

#define SUI_TARGET_STATS_1(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(BYTE, bytes6, 6, 2, 0)                                                                       \
    F(DWORD, value8, 8, 0)                                                                         \
    A(BYTE, bytes12, 12, 50, 0)                                                                    \
    A(DWORD, values62, 62, 12, 0)                                                                  \
    A(ULONGLONG, values110, 110, 4, 0)                                                             \
    A(BYTE, bytes142, 142, 10, 0)
SUI_RECORD_FORM(TARGET_STATS_1, SUI_TARGET_STATS_1, 152, 4, 1, 0, records::RecordForm{})

#define SUI_TARGET_STATS_2(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(BYTE, bytes6, 6, 5, 0)                                                                       \
    A(DWORD, values11, 11, 3, 0)                                                                   \
    A(ULONGLONG, values23, 23, 2, 0)                                                               \
    A(BYTE, bytes39, 39, 10, 0)
SUI_RECORD_FORM(TARGET_STATS_2, SUI_TARGET_STATS_2, 49, 4, 1, 0, records::RecordForm{})

#define SUI_TARGET_STATS_3(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, values6, 6, 9, 0)                                                                     \
    A(BYTE, bytes42, 42, 4, 0)                                                                     \
    A(DWORD, values46, 46, 2, 0)                                                                   \
    A(BYTE, bytes54, 54, 10, 0)
SUI_RECORD_FORM(TARGET_STATS_3, SUI_TARGET_STATS_3, 64, 4, 1, 0, records::RecordForm{})

#define SUI_TARGET_STATS_4(F, A)                                                                   \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, value6, 6, 0)                                                                         \
    A(BYTE, bytes10, 10, 27, 0)                                                                    \
    A(ULONGLONG, values37, 37, 3, 0)                                                               \
    A(DWORD, values61, 61, 3, 0)                                                                   \
    A(BYTE, bytes73, 73, 10, 0)
SUI_RECORD_FORM(TARGET_STATS_4, SUI_TARGET_STATS_4, 83, 4, 1, 0, records::RecordForm{})

// The five statistics records read at once.
struct TARGET_STATS_ALL {
    TARGET_STATS_0 stats0;
    TARGET_STATS_1 stats1;
    TARGET_STATS_2 stats2;
    TARGET_STATS_3 stats3;
    TARGET_STATS_4 stats4;
};

namespace records {
inline constexpr const RecordDesc* kDeviceRecords[] = {
    &DescOf<SIGNAL_DIGITIZER_CONFIG>(), &DescOf<DIGITIZER_WAVEFORM>(),
    &DescOf<DIGITIZER_RESULT>(),        &DescOf<DIGITIZER_CAPTURE>(),
    &DescOf<DIGITIZER_CALIBRATION>(),   &DescOf<DIGITIZER_VERSION>(),
    &DescOf<SMBUS_BATCH_HEAD>(),        &DescOf<SMBUS_TRANSACTION>(),
    &DescOf<TARGET_STATS_0>(),          &DescOf<TARGET_STATS_1>(),
    &DescOf<TARGET_STATS_2>(),          &DescOf<TARGET_STATS_3>(),
    &DescOf<TARGET_STATS_4>(),
};
} // namespace records
