#pragma once
// What the channel signalling and received-data pages share: the ABCD display form of a framing
// (SF shows A and B, two digits; ESF all four), the byte a chosen state writes, the binary texts,
// and where each channel's row lies in the three columns of eight.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace panels {

// The framing mode of the DS1 generator's record: 1 SF, 2 ESF.
inline constexpr int kFramingSf = 1;
inline constexpr int kFramingEsf = 2;
inline constexpr int kNoFramingMode = 255;

struct SignalingForm {
    int shift;
    int digits;
    const char* mask;
};
// The form of SF and ESF; none for another framing.
std::optional<SignalingForm> SignalingFormOf(int framing);
// The state a signalling byte holds under a form: its ABCD bits shifted down.
int SignalingValue(BYTE signaling, const SignalingForm& form);
// The byte a chosen state writes: SF repeats A and B into C and D; the high nibble stays.
BYTE SignalingByte(BYTE old, int state, int framing);
// `digits` binary digits of a value, most significant first.
std::string BinaryDigits(int value, int digits);

// Channel c (1 based) in three columns of eight rows.
inline constexpr int kChannelRows = 8;
constexpr int ChannelColumn(int c) {
    return (c - 1) / kChannelRows;
}
constexpr int ChannelRow(int c) {
    return (c - 1) % kChannelRows;
}
// Writes from `at` the ids of channels 1 to `channels` column by column: for each column the ids
// of its eight channels by the first kind, then by the next; answers where it ended.
using ChannelIdOf = int (*)(int);
template <std::size_t N>
constexpr std::size_t PutColumnIds(std::array<int, N>& ids, std::size_t at, int channels,
                                   std::initializer_list<ChannelIdOf> kinds) {
    for (int first = 1; first <= channels; first += kChannelRows) {
        for (ChannelIdOf kind : kinds) {
            for (int c = first; c < first + kChannelRows && c <= channels; ++c) {
                ids[at++] = kind(c);
            }
        }
    }
    return at;
}

// The ids of one kind of control of channels 1 to N, channel 1 first.
template <std::size_t N> constexpr std::array<int, N> ChannelIds(ChannelIdOf kind) {
    std::array<int, N> ids{};
    for (std::size_t c = 0; c < N; ++c) {
        ids[c] = kind(static_cast<int>(c) + 1);
    }
    return ids;
}

// " 1:" to " 9:", "10:" to "32:".
const char* ChannelNumberText(int c);

} // namespace panels
