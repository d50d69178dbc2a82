#pragma once
// The 39-byte signal (power) analyser layout that the electrical SONET/SDH interfaces and the E1
// and E3 rates share; E4 extends it by two words. Each record names it with SUI_RECORD under its
// own struct ids.

#include "src/opcodes/records/Record.h"

// Level in dBm, a value the power page does not show, amplitude in volts peak to peak; mode;
// LOS, level and amplitude states (current, then history); the two out-of-range flags.
#define SUI_SIGNAL_ANALYZER_39(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    F(double, level, 4, 0)                                                                         \
    F(double, value12, 12, 0)                                                                      \
    F(double, amplitude, 20, 0)                                                                    \
    F(BYTE, mode, 28, 0)                                                                           \
    F(BYTE, losCurrent, 29, 0)                                                                     \
    F(BYTE, levelCurrent, 30, 0)                                                                   \
    F(BYTE, amplitudeCurrent, 31, 0)                                                               \
    F(BYTE, losHistory, 32, 0)                                                                     \
    F(BYTE, levelHistory, 33, 0)                                                                   \
    F(BYTE, amplitudeHistory, 34, 0)                                                               \
    F(BYTE, levelOutOfRange, 35, 0)                                                                \
    F(BYTE, amplitudeOutOfRange, 36, 0)                                                            \
    F(WORD, version, 37, 0)
