/*
 * Converts between a signalling byte, whose low nibble holds the ABCD bits, and the state number
 * and digits a page shows under SF or ESF framing.
 */
#include "src/panel_base/ChannelSignaling.h"

#include "src/app/HalfPageBase.h"
#include "src/text/E4E0Texts.h"

namespace panels {

std::optional<SignalingForm> SignalingFormOf(int framing) {
    switch (framing) {
    case kFramingSf:
        return SignalingForm{2, 2, "##"};
    case kFramingEsf:
        return SignalingForm{0, 4, "####"};
    default:
        return std::nullopt;
    }
}

// Under SF a low nibble of 1010 shifts down to 2 (A=1, B=0); ESF keeps all four bits.
int SignalingValue(BYTE signaling, const SignalingForm& form) {
    return (signaling & 0x0F) >> form.shift;
}

BYTE SignalingByte(BYTE old, int state, int framing) {
    const int high = old & 0xF0;
    if (framing == kFramingSf) {
        const int ab = state & 3;
        // State 2 over an old byte 0x35 gives 0x30 | 8 | 2 = 0x3A, which SignalingValue reads back
        // as 2.
        return static_cast<BYTE>(high | ab << 2 | ab);
    }
    return static_cast<BYTE>(high | (state & 0x0F));
}

std::string BinaryDigits(int value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    CzvtHalfPageBase::FormatBinaryDigits(static_cast<std::uint32_t>(value), text.data(),
                                         text.size() + 1, digits);
    return text;
}

const char* ChannelNumberText(int c) {
    return c >= 1 && c <= 32 ? kTimeslotNumberLabels[static_cast<std::size_t>(c - 1)] : "";
}

} // namespace panels
