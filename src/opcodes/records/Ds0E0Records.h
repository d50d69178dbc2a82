#pragma once
// Records of the DS0 and E0 families: the 64 kbit/s channel generator and analyser, the
// signalling sent and received, and the data received per timeslot. The two families' records
// share one arrangement, declared once over the timeslot count: 24 in a DS1 frame, 32 in an E1
// frame.

#include "src/opcodes/records/Record.h"

// Generator and analyser: the page names each changed field in the mask at 4. The analyser's byte
// 8 is the channel dropped to the audio output; its timeslot array says which channels the
// pattern analysis covers.
#define SUI_CHANNEL_GENERATOR(F, A, N)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changedMask, 4, 0)                                                                    \
    A(BYTE, timeslotContent, 8, N, 0x1)                                                            \
    F(BYTE, mode, 8 + (N), 0x2)                                                                    \
    A(BYTE, timeslotCode, 9 + (N), N, 0x4)                                                         \
    F(BYTE, idleCode, 9 + 2 * (N), 0x8)                                                            \
    F(BYTE, tone, 10 + 2 * (N), 0x10)                                                              \
    F(WORD, version, 11 + 2 * (N), 0)

#define SUI_CHANNEL_ANALYSER(F, A, N)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, changedMask, 4, 0)                                                                    \
    F(BYTE, droppedChannel, 8, 0x1)                                                                \
    F(BYTE, audioVolume, 9, 0x2)                                                                   \
    F(BYTE, audioOn, 10, 0x4)                                                                      \
    A(BYTE, timeslots, 11, N, 0x8)                                                                 \
    F(WORD, version, 11 + (N), 0)

// Per circuit, the transmit signalling page edits an ABCD state (bits 3 to 0, the high nibble
// carried along) and whether it is transmitted; the record is always sent whole.
#define SUI_CHANNEL_SIGNALING(F, A, N)                                                             \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, abcd, 4, N, 0)                                                                         \
    A(BYTE, transmitEnable, 4 + (N), N, 0)                                                         \
    F(WORD, version, 4 + 2 * (N), 0)

#define SUI_CHANNEL_RX_DATA(F, A, N)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, received, 4, N, 0)                                                                     \
    F(WORD, version, 4 + (N), 0)

#define SUI_DS0_GENERATOR_CONFIG(F, A) SUI_CHANNEL_GENERATOR(F, A, 24)
#define SUI_DS0_ANALYSER_CONFIG(F, A) SUI_CHANNEL_ANALYSER(F, A, 24)
#define SUI_DS0_SIGNALING(F, A) SUI_CHANNEL_SIGNALING(F, A, 24)
#define SUI_DS0_RX_DATA(F, A) SUI_CHANNEL_RX_DATA(F, A, 24)
#define SUI_E0_GENERATOR_CONFIG(F, A) SUI_CHANNEL_GENERATOR(F, A, 32)
#define SUI_E0_ANALYSER_CONFIG(F, A) SUI_CHANNEL_ANALYSER(F, A, 32)
#define SUI_E0_SIGNALING(F, A) SUI_CHANNEL_SIGNALING(F, A, 32)
#define SUI_E0_RX_DATA(F, A) SUI_CHANNEL_RX_DATA(F, A, 32)

SUI_RECORD(DS0_GENERATOR_CONFIG, SUI_DS0_GENERATOR_CONFIG, 61, 59, 1, 0, 12)
SUI_RECORD(DS0_ANALYSER_CONFIG, SUI_DS0_ANALYSER_CONFIG, 37, 35, 1, 0, 13)
// Transmit (15) and receive (14) signalling, one layout.
SUI_RECORD(DS0_TX_SIGNALING, SUI_DS0_SIGNALING, 54, 52, 1, 0, 15, 14)
// An older DS0 target answers with the 28 bytes before the version word.
SUI_RECORD(DS0_RX_DATA, SUI_DS0_RX_DATA, 30, 28, 1, 28, 16)
SUI_RECORD(E0_GENERATOR_CONFIG, SUI_E0_GENERATOR_CONFIG, 77, 75, 1, 0, 82)
SUI_RECORD(E0_ANALYSER_CONFIG, SUI_E0_ANALYSER_CONFIG, 45, 43, 1, 0, 83)
SUI_RECORD(E0_TX_SIGNALING, SUI_E0_SIGNALING, 70, 68, 1, 0, 85, 84)
SUI_RECORD(E0_RX_DATA, SUI_E0_RX_DATA, 38, 36, 1, 0, 86)

// The receive signalling records have the transmit records' layout.
using DS0_RX_SIGNALING = DS0_TX_SIGNALING;
using E0_RX_SIGNALING = E0_TX_SIGNALING;

namespace records {
inline constexpr const RecordDesc* kDs0Records[] = {
    &DescOf<DS0_GENERATOR_CONFIG>(),
    &DescOf<DS0_ANALYSER_CONFIG>(),
    &DescOf<DS0_TX_SIGNALING>(),
    &DescOf<DS0_RX_DATA>(),
};
inline constexpr const RecordDesc* kE0Records[] = {
    &DescOf<E0_GENERATOR_CONFIG>(),
    &DescOf<E0_ANALYSER_CONFIG>(),
    &DescOf<E0_TX_SIGNALING>(),
    &DescOf<E0_RX_DATA>(),
};
} // namespace records
