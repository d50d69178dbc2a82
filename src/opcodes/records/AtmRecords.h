#pragma once
// The ATM records: the configuration, the 32 transmit and 32 receive cell streams, the receive
// view and the alarm analysis. They live only in the data layer's cache and never travel; their
// fields follow each other without gaps. Counts and utilisations that the pages read as signed
// 32-bit values are declared as DWORD and read through a cast.

#include "src/opcodes/records/Record.h"

namespace atm_records {
inline constexpr int kStreamCount = 32;
inline constexpr int kUserPatternCount = 10;
} // namespace atm_records

// Change code bits name what a store changed: 0x1 generation channel, 0x2 analysed channel,
// 0x380 send error, 0x1000 error-rate value, 0x1C00 error-rate generation, 0x6000 alarm
// generation, 0x18000 cell loopback, 0x01000000 user patterns.
#define SUI_ATM_CONFIG(F, A)                                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, changeCode, 6, 0)                                                                     \
    F(WORD, generationChannel, 10, 0x1)                                                            \
    F(WORD, analysedChannel, 12, 0x2)                                                              \
    F(BYTE, cellFormat, 14, 0)                                                                     \
    F(BYTE, cellMapping, 15, 0)                                                                    \
    F(BYTE, fillUpCells, 16, 0)                                                                    \
    F(BYTE, cellScrambling, 17, 0)                                                                 \
    A(BYTE, streamOn, 18, 32, 0)                                                                   \
    F(BYTE, sendError, 50, 0x80)                                                                   \
    F(BYTE, errorType, 51, 0x100)                                                                  \
    F(BYTE, errorAmount, 52, 0x200)                                                                \
    F(BYTE, errorRateOn, 53, 0x400)                                                                \
    F(BYTE, errorRateType, 54, 0x800)                                                              \
    A(DWORD, errorRate, 55, 3, 0x1000)                                                             \
    F(BYTE, alarmOn, 67, 0x2000)                                                                   \
    F(BYTE, alarmKind, 68, 0x4000)                                                                 \
    F(BYTE, loopbackOn, 69, 0x8000)                                                                \
    F(BYTE, loopbackKind, 70, 0x10000)                                                             \
    A(BYTE, bytes71, 71, 17, 0)                                                                    \
    F(BYTE, autoScanFilter, 88, 0)                                                                 \
    F(BYTE, autoScanOn, 89, 0)                                                                     \
    A(DWORD, userPattern, 90, 10, 0x01000000)
SUI_RECORD(ATM_CONFIG, SUI_ATM_CONFIG, 130, 4, 1, 0, 113)

// One transmit cell stream; the cell header holds GFC (UNI) or the high VPI bits (NNI) in bits
// 28-31, the VPI from bit 20, the VCI in bits 4-19, the PTI in bits 1-3 and the CLP in bit 0.
#define SUI_ATM_CELL_STREAM_CONFIG(F, A)                                                           \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, streamIndex, 6, 0)                                                                     \
    F(DWORD, cellHeader, 8, 0)                                                                     \
    F(BYTE, aalType, 12, 0)                                                                        \
    F(BYTE, payload, 13, 0)                                                                        \
    F(BYTE, patternNumber, 14, 0)                                                                  \
    F(BYTE, invert, 15, 0)                                                                         \
    F(BYTE, serviceCategory, 16, 0)                                                                \
    F(DWORD, pcr, 17, 0)                                                                           \
    F(DWORD, scr, 21, 0)                                                                           \
    F(DWORD, mbs, 25, 0)
SUI_RECORD(ATM_CELL_STREAM_CONFIG, SUI_ATM_CELL_STREAM_CONFIG, 29, 4, 1, 0, 114)

#define SUI_ATM_RX_CELL_STREAM_CONFIG(F, A)                                                        \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, streamIndex, 6, 0)                                                                     \
    F(DWORD, cellHeader, 8, 0)                                                                     \
    F(BYTE, payload, 12, 0)                                                                        \
    F(BYTE, patternNumber, 13, 0)                                                                  \
    F(BYTE, invert, 14, 0)
SUI_RECORD(ATM_RX_CELL_STREAM_CONFIG, SUI_ATM_RX_CELL_STREAM_CONFIG, 15, 4, 1, 0, 116)

// The receive view: the 32 stream headers with their HEC and CLP indicators, the link's
// utilisation and cell counters, the PLCP and OCD states and counts, the loopback cells.
#define SUI_ATM_RX_VIEW(F, A)                                                                      \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    A(DWORD, cellHeader, 6, 32, 0)                                                                 \
    A(BYTE, hec, 134, 32, 0)                                                                       \
    A(BYTE, clp, 166, 32, 0)                                                                       \
    F(DWORD, utilisationCurrent, 198, 0)                                                           \
    F(DWORD, utilisationMean, 202, 0)                                                              \
    F(DWORD, utilisationMax, 206, 0)                                                               \
    F(DWORD, congestion, 210, 0)                                                                   \
    F(ULONGLONG, totalCells, 214, 0)                                                               \
    F(ULONGLONG, idleCells, 222, 0)                                                                \
    F(ULONGLONG, clp1Cells, 230, 0)                                                                \
    F(DWORD, hecErrors, 238, 0)                                                                    \
    F(BYTE, plcpFramingCurrent, 242, 0)                                                            \
    F(BYTE, plcpBipCurrent, 243, 0)                                                                \
    F(BYTE, plcpFebeCurrent, 244, 0)                                                               \
    F(BYTE, ocdCurrent, 245, 0)                                                                    \
    F(BYTE, plcpFramingHistory, 246, 0)                                                            \
    F(BYTE, plcpBipHistory, 247, 0)                                                                \
    F(BYTE, plcpFebeHistory, 248, 0)                                                               \
    F(BYTE, ocdHistory, 249, 0)                                                                    \
    F(BYTE, plcpRaiCurrent, 250, 0)                                                                \
    F(BYTE, lcdCurrent, 251, 0)                                                                    \
    F(BYTE, plcpRaiHistory, 252, 0)                                                                \
    F(BYTE, lcdHistory, 253, 0)                                                                    \
    F(DWORD, plcpFramingCount, 254, 0)                                                             \
    F(DWORD, plcpBipCount, 258, 0)                                                                 \
    F(DWORD, plcpFebeCount, 262, 0)                                                                \
    F(DWORD, ocdCount, 266, 0)                                                                     \
    F(DWORD, plcpFramingSeconds, 270, 0)                                                           \
    F(DWORD, plcpBipSeconds, 274, 0)                                                               \
    F(DWORD, plcpFebeSeconds, 278, 0)                                                              \
    F(DWORD, ocdSeconds, 282, 0)                                                                   \
    A(BYTE, bytes286, 286, 8, 0)                                                                   \
    F(DWORD, loopbackEndToEndVp, 294, 0)                                                           \
    F(DWORD, loopbackEndToEndVc, 298, 0)                                                           \
    F(DWORD, loopbackSegmentVp, 302, 0)                                                            \
    F(DWORD, loopbackSegmentVc, 306, 0)
SUI_RECORD(ATM_RX_VIEW, SUI_ATM_RX_VIEW, 310, 4, 1, 0)

// The analysed channel's utilisation, cell counts, error counts and seconds, and OAM seconds.
#define SUI_ATM_ALARM_ANALYSIS(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(WORD, channel, 6, 0)                                                                         \
    A(BYTE, bytes8, 8, 4, 0)                                                                       \
    F(BYTE, aalType, 12, 0)                                                                        \
    F(DWORD, utilisationCurrent, 13, 0)                                                            \
    F(DWORD, utilisationMean, 17, 0)                                                               \
    F(DWORD, utilisationMax, 21, 0)                                                                \
    F(DWORD, congestion, 25, 0)                                                                    \
    A(BYTE, bytes29, 29, 32, 0)                                                                    \
    F(ULONGLONG, receivedCells, 61, 0)                                                             \
    F(ULONGLONG, clp1Cells, 69, 0)                                                                 \
    F(DWORD, hecCount, 77, 0)                                                                      \
    F(DWORD, hecCorrectableCount, 81, 0)                                                           \
    F(DWORD, hecUncorrectableCount, 85, 0)                                                         \
    F(DWORD, payloadBitCount, 89, 0)                                                               \
    F(DWORD, scnrCount, 93, 0)                                                                     \
    F(DWORD, hecSeconds, 97, 0)                                                                    \
    F(DWORD, hecCorrectableSeconds, 101, 0)                                                        \
    F(DWORD, hecUncorrectableSeconds, 105, 0)                                                      \
    F(DWORD, payloadBitSeconds, 109, 0)                                                            \
    F(DWORD, scnrSeconds, 113, 0)                                                                  \
    F(DWORD, endToEndVpAisSeconds, 117, 0)                                                         \
    F(DWORD, endToEndVpRdiSeconds, 121, 0)                                                         \
    F(DWORD, endToEndVcAisSeconds, 125, 0)                                                         \
    F(DWORD, endToEndVcRdiSeconds, 129, 0)                                                         \
    F(DWORD, segmentVpAisSeconds, 133, 0)                                                          \
    F(DWORD, segmentVpRdiSeconds, 137, 0)                                                          \
    F(DWORD, segmentVcAisSeconds, 141, 0)                                                          \
    F(DWORD, segmentVcRdiSeconds, 145, 0)                                                          \
    F(DWORD, segmentVpLocSeconds, 149, 0)                                                          \
    F(DWORD, endToEndVcLocSeconds, 153, 0)
SUI_RECORD(ATM_ALARM_ANALYSIS, SUI_ATM_ALARM_ANALYSIS, 157, 4, 1, 0)

namespace records {
inline constexpr const RecordDesc* kAtmRecords[] = {
    &DescOf<ATM_CONFIG>(),  &DescOf<ATM_CELL_STREAM_CONFIG>(), &DescOf<ATM_RX_CELL_STREAM_CONFIG>(),
    &DescOf<ATM_RX_VIEW>(), &DescOf<ATM_ALARM_ANALYSIS>(),
};
} // namespace records
