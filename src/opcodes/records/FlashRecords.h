#pragma once
// The records and request heads of the flash families (Flash, FlashInfo, AppInfo). The data layer
// caches none of them, so they carry no struct id of their own (kUncachedStructId).

#include "src/opcodes/records/Record.h"

inline constexpr WORD kUncachedStructId = 0xFFFF;

// The flash geometry: version 0 to 16 accepted; every address is the base plus an offset.
#define SUI_FLASH_INFORMATION(F, A)                                                                \
    F(DWORD, version, 0, 0)                                                                        \
    F(DWORD, flashBase, 4, 0)                                                                      \
    F(DWORD, reserved, 8, 0)                                                                       \
    F(DWORD, sectorSize, 12, 0)
SUI_RECORD(FLASH_INFORMATION, SUI_FLASH_INFORMATION, 16, records::kNoVersion, 0, 0,
           kUncachedStructId)

// The Flash request head. Only the first five words travel converted with the head; the flash
// information behind them is converted on its own where a command uses it.
#define SUI_FLASH_REQUEST_HEAD(F, A)                                                               \
    F(DWORD, fixedSize, 0, 0)                                                                      \
    F(DWORD, command, 4, 0)                                                                        \
    F(DWORD, address, 8, 0)                                                                        \
    F(DWORD, length, 12, 0)                                                                        \
    F(DWORD, control, 16, 0)                                                                       \
    A(BYTE, information, 20, 16, 0)
SUI_RECORD(FLASH_REQUEST_HEAD, SUI_FLASH_REQUEST_HEAD, 36, records::kNoVersion, 0, 0,
           kUncachedStructId)

// What a sector copy (Flash command 6) appends to the head.
#define SUI_FLASH_COPY_ARGS(F, A)                                                                  \
    F(DWORD, sourceSector, 0, 0)                                                                   \
    F(DWORD, destinationSector, 4, 0)                                                              \
    F(DWORD, appType, 8, 0)
SUI_RECORD(FLASH_COPY_ARGS, SUI_FLASH_COPY_ARGS, 12, records::kNoVersion, 0, 0, kUncachedStructId)

// The FlashInfo request; in a command 2 answer word 0 gives the offset of FLASH_INFO_TEXT.
#define SUI_FLASH_INFO_REQUEST(F, A)                                                               \
    F(DWORD, fixedSize, 0, 0)                                                                      \
    F(DWORD, command, 4, 0)                                                                        \
    F(DWORD, result, 8, 0)                                                                         \
    F(DWORD, parameter, 12, 0)                                                                     \
    F(DWORD, valueA, 16, 0)                                                                        \
    F(DWORD, valueB, 20, 0)
SUI_RECORD(FLASH_INFO_REQUEST, SUI_FLASH_INFO_REQUEST, 24, records::kNoVersion, 0, 0,
           kUncachedStructId)

#define SUI_FLASH_INFO_TEXT(F, A)                                                                  \
    A(char, text, 0, 10, 0)                                                                        \
    F(DWORD, number, 10, 0)
SUI_RECORD(FLASH_INFO_TEXT, SUI_FLASH_INFO_TEXT, 14, records::kNoVersion, 0, 0, kUncachedStructId)

// An application's header as the target keeps it in flash; the extension (256 to 323) is
// present when bit 1 of `flags` is set. Converted as the image header is, by
// AppImageHeader::Convert, because the extension words depend on the flags.
#define SUI_APP_INFO_TABLE(F, A)                                                                   \
    F(DWORD, magic1, 0, 0)                                                                         \
    F(DWORD, magic2, 4, 0)                                                                         \
    F(DWORD, length, 8, 0)                                                                         \
    F(DWORD, appType, 12, 0)                                                                       \
    F(DWORD, loadOffset, 16, 0)                                                                    \
    F(DWORD, appSize, 20, 0)                                                                       \
    F(DWORD, word24, 24, 0)                                                                        \
    F(DWORD, word28, 28, 0)                                                                        \
    F(DWORD, userValue, 32, 0)                                                                     \
    A(WORD, userWords, 36, 4, 0)                                                                   \
    A(char, text1, 44, 100, 0)                                                                     \
    A(char, text2, 144, 100, 0)                                                                    \
    F(WORD, half244, 244, 0)                                                                       \
    F(WORD, half246, 246, 0)                                                                       \
    F(BYTE, flags, 248, 0)                                                                         \
    A(BYTE, bytes249, 249, 3, 0)                                                                   \
    F(DWORD, crc, 252, 0)                                                                          \
    F(DWORD, extensionValue1, 256, 0)                                                              \
    F(DWORD, extensionValue2, 260, 0)                                                              \
    A(char, extensionText, 264, 60, 0)
SUI_RECORD(APP_INFO_TABLE, SUI_APP_INFO_TABLE, 324, records::kNoVersion, 0, 0, kUncachedStructId)

// The AppInfo request head; the table follows at 16.
#define SUI_APP_INFO_REQUEST_HEAD(F, A)                                                            \
    F(DWORD, fixedSize, 0, 0)                                                                      \
    F(DWORD, command, 4, 0)                                                                        \
    F(DWORD, result, 8, 0)                                                                         \
    F(DWORD, appType, 12, 0)
SUI_RECORD(APP_INFO_REQUEST_HEAD, SUI_APP_INFO_REQUEST_HEAD, 16, records::kNoVersion, 0, 0,
           kUncachedStructId)

inline constexpr DWORD kAppInfoRequestSize = 340; // head + the full table
