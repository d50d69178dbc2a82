#pragma once
// What the channel signalling and received-data pages share: the ABCD display form of a framing
// (SF shows A and B, two digits; ESF all four), the byte a chosen state writes, the binary texts,
// and where each channel's row lies in the three columns of eight.

#include "platform/base/Types.h"

#include <cstdint>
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
// " 1:" to " 9:", "10:" to "32:".
const char* ChannelNumberText(int c);

} // namespace panels
