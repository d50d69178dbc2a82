#pragma once
// The round-trip delay configuration, one per test. Declared in full ahead of its family because
// its request function takes the record by value.

#include "src/opcodes/records/Record.h"

// The change word names what the host changed: 2 enable, 4 start or stop, 8 test mode, 16 reset.
// The two capability masks hold one bit per control: 1 the enable switch, 2 start and stop, 3 the
// test mode list, 4 reset.
#define SUI_ROUND_TRIP_DELAY_CONFIG(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, capabilityMask, 6, 0)                                                                 \
    F(DWORD, capabilityMask2, 10, 0)                                                               \
    F(DWORD, changeWord, 14, 0)                                                                    \
    F(DWORD, connectionId, 18, 0)                                                                  \
    F(BYTE, enabled, 22, 0x2)                                                                      \
    F(BYTE, running, 23, 0x4)                                                                      \
    F(DWORD, testModesOffered, 24, 0)                                                              \
    F(BYTE, testMode, 28, 0x8)                                                                     \
    F(BYTE, resetResults, 29, 0x10)
SUI_RECORD(ROUND_TRIP_DELAY_CONFIG, SUI_ROUND_TRIP_DELAY_CONFIG, 30, 4, 1, 0, 202)
