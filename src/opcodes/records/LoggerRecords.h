#pragma once
// Records of the event logger family: a logger's status (also the body of the status and entry
// requests and the head of their answers), its entries, and its configuration.

#include "src/opcodes/records/Record.h"

namespace records {
// The status record's version word is present, and converted, only when its size word exceeds
// 20.
void SwapLoggerStatus(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction);
} // namespace records

#define SUI_LOGGER_STATUS(F, A)                                                                    \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, loggerIndex, 4, 0)                                                                    \
    F(DWORD, first, 8, 0)                                                                          \
    F(DWORD, last, 12, 0)                                                                          \
    F(DWORD, count, 16, 0)                                                                         \
    F(WORD, version, 20, 0)
// 217 pushed alone; 218 followed by its entries.
SUI_RECORD_FORM(LOGGER_STATUS, SUI_LOGGER_STATUS, 22, 20, 5, 0,
                (::records::RecordForm{0, false, &::records::SwapLoggerStatus}), 217, 218)

// No size or version word: an array of them follows a status record. Byte 2 is the event type
// (0 to 10), which selects how the logger's text of the entry is made.
#define SUI_LOGGER_ENTRY(F, A)                                                                     \
    F(WORD, field0, 0, 0)                                                                          \
    F(BYTE, eventType, 2, 0)                                                                       \
    F(BYTE, field3, 3, 0)                                                                          \
    A(DWORD, fields4, 4, 4, 0)                                                                     \
    F(double, value, 20, 0)                                                                        \
    F(DWORD, field28, 28, 0)                                                                       \
    A(BYTE, bytes32, 32, 4, 0)                                                                     \
    F(DWORD, field36, 36, 0)
SUI_RECORD_FORM(LOGGER_ENTRY, SUI_LOGGER_ENTRY, 40, ::records::kNoVersion, 0, 0, ::records::kNoHead)

// 55 for logger 0, 56 for logger 1.
#define SUI_LOGGER_CONFIG(F, A)                                                                    \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, loggerIndex, 4, 0)                                                                    \
    F(DWORD, config8, 8, 0)                                                                        \
    F(DWORD, config12, 12, 0)                                                                      \
    F(BYTE, byte16, 16, 0)                                                                         \
    F(WORD, version, 17, 0)
SUI_RECORD(LOGGER_CONFIG, SUI_LOGGER_CONFIG, 19, 17, 2, 0, 55, 56)

namespace records {
inline constexpr const RecordDesc* kLoggerRecords[] = {
    &DescOf<LOGGER_STATUS>(),
    &DescOf<LOGGER_ENTRY>(),
    &DescOf<LOGGER_CONFIG>(),
};
// Converts `count` entries in turn.
void SwapLoggerEntries(BYTE* entries, std::size_t count, Direction direction);
} // namespace records
