/*
 * Converts between record bytes and the text an operator reads or types, and answers small lookups
 * for control states and keyboard places. Byte fields, the binary-to-hexadecimal switch and the
 * backslash escapes of a trace go through one digit parser, so they stop at a wrong character in
 * the same way. Trace text is UTF-8 towards the screen and code page 1252 in the record, where one
 * character takes one byte. Nothing is kept between calls.
 */
#include "src/panel_base/PanelConventions.h"

#include "platform/base/CodePage.h"

#include <cstdio>

namespace panel_conventions {

// The -1 for a character that is no digit is what ends the number in ParseDigits.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// strtoul over leading digits of `base` (16 or 2), without reading past the text; the value is
// kept modulo 2^32 like an unsigned long cut to the bytes the callers use.
std::uint32_t ParseDigits(std::string_view text, int base) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        // A digit too large for the base ends the number too: "1012" in base 2 stops at the 2 and
        // gives 5.
        if (digit < 0 || digit >= base) {
            break;
        }
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    return value;
}

} // namespace panel_conventions

namespace panels {

std::string_view ByteFieldMask(ByteDisplayMode mode) {
    return mode == ByteDisplayMode::Hex ? "&&" : "########";
}

int ByteFieldInputKind(ByteDisplayMode mode) {
    return mode == ByteDisplayMode::Hex ? 2 : 3;
}

std::string FormatByteHex(std::uint8_t value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value));
    return text;
}

std::string FormatByteBinary(std::uint8_t value) {
    std::string text(8, '0');
    for (int bit = 0; bit < 8; ++bit) {
        if ((value >> bit) & 1U) {
            // Bit 0 goes to the last character, so 0x05 reads "00000101".
            text[static_cast<std::size_t>(7 - bit)] = '1';
        }
    }
    return text;
}

std::uint8_t ParseByteField(std::string_view text, ByteDisplayMode mode) {
    const int base = mode == ByteDisplayMode::Hex ? 16 : 2;
    return static_cast<std::uint8_t>(panel_conventions::ParseDigits(text, base) & 0xFFU);
}

std::string HexTextToBinary(std::string_view hexText) {
    return FormatByteBinary(ParseByteField(hexText, ByteDisplayMode::Hex));
}

std::string BinaryTextToHex(std::string_view binaryText) {
    // Base 16 gives each binary digit its own four bits, so eight digits just fill the word:
    // "00000101" becomes 0x00000101, where hexadecimal digits 0 and 2 are odd, and the result is
    // "05". With more than eight digits the leading ones are shifted out.
    const std::uint32_t digits = panel_conventions::ParseDigits(binaryText, 16);
    std::uint8_t value = 0;
    for (unsigned k = 0; k < 8; ++k) {
        if ((digits >> (4 * k)) & 1U) {
            value = static_cast<std::uint8_t>(value | (1U << k));
        }
    }
    return FormatByteHex(value);
}

void StoreTraceText(std::string_view utf8Text, std::span<std::uint8_t> trace) {
    for (auto& byte : trace) {
        byte = 0;
    }
    // Converted before the loop so that a character taking several bytes in UTF-8 fills one trace
    // byte.
    const std::string text = platform::Utf8ToCp1252(utf8Text);
    std::size_t out = 0;
    std::size_t i = 0;
    // Text beyond the trace is dropped; a shorter text leaves zeros behind it, which
    // TransmitTraceText takes as the end.
    while (i < text.size() && out < trace.size()) {
        if (text[i] != '\\') {
            trace[out++] = static_cast<std::uint8_t>(text[i]);
            ++i;
            continue;
        }
        // At most the two characters that follow, never past the end of the text.
        const std::size_t available = text.size() - i - 1;
        const std::size_t take = available < 2 ? available : 2;
        const std::string_view digits(text.data() + i + 1, take);
        trace[out++] =
            static_cast<std::uint8_t>(panel_conventions::ParseDigits(digits, 16) & 0xFFU);
        if (take < 2) {
            break;
        }
        // Skips the backslash and both characters even if they were no digits: "A\0DB" stores
        // 0x41, 0x0D, 0x42, and "\zzA" stores 0 and then 0x41.
        i += 3;
    }
}

bool IsPrintableTraceByte(std::uint8_t byte) {
    if (byte < 0x20 || byte == 0x7F) {
        return false;
    }
    // Bytes that the target's code page leaves undefined.
    switch (byte) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return false;
    default:
        return true;
    }
}

std::string TransmitTraceText(std::span<const std::uint8_t> trace, std::size_t length) {
    if (length == 0) {
        return "n/a";
    }
    std::string bytes;
    for (std::size_t i = 0; i < length && i < trace.size(); ++i) {
        const std::uint8_t byte = trace[i];
        // A zero ends the text wherever it stands, so an entered "\00" hides what follows it.
        if (byte == 0) {
            break;
        }
        bytes.push_back(IsPrintableTraceByte(byte) ? static_cast<char>(byte) : '.');
    }
    return platform::Cp1252ToUtf8(bytes);
}

std::string ReceivedTraceText(std::span<const std::uint8_t> trace, std::uint8_t format) {
    if (format == 0) {
        return "n/a";
    }
    std::string text = format == 1 ? "<crc7>" : "";
    const std::size_t first = format == 1 ? 1 : 0;
    const std::size_t end = format == 1 ? 16 : kTraceBytes;
    std::string bytes;
    // Moves the gathered bytes into the UTF-8 result. It has to run before a "<cr>" or "<lf>" is
    // added, or the marker would come ahead of the characters received before it.
    const auto flush = [&] {
        text += platform::Cp1252ToUtf8(bytes);
        bytes.clear();
    };
    for (std::size_t i = first; i < end && i < trace.size(); ++i) {
        const std::uint8_t byte = trace[i];
        if (byte == 13 || byte == 10) {
            flush();
            text += byte == 13 ? "<cr>" : "<lf>";
        } else {
            bytes.push_back(IsPrintableTraceByte(byte) ? static_cast<char>(byte) : '.');
        }
    }
    // Without this last call the characters after the final line break, or a whole trace without
    // one, would be lost.
    flush();
    return text;
}

ControlState ControlStateOf(std::uint32_t firstMask, std::uint32_t secondMask, unsigned bit) {
    // Shifting a 32-bit value by 32 or more is undefined, so such an element is answered before
    // the shifts.
    if (bit >= 32) {
        return ControlState::Hidden;
    }
    // The sum must match the numbers of ControlState: first mask 1 and second mask 0 give 2,
    // NotAvailable.
    const unsigned state = 2U * ((firstMask >> bit) & 1U) + ((secondMask >> bit) & 1U);
    return static_cast<ControlState>(state);
}

bool IsAvailableInBoth(std::uint32_t capabilityMask, std::uint32_t enableMask, unsigned bit) {
    return bit < 32 && ((capabilityMask >> bit) & 1U) != 0 && ((enableMask >> bit) & 1U) != 0;
}

ScreenPoint KeyboardPosition(int half, int kind, int mainLeft, int mainTop) {
    // The text bit wins over the others; binary and hexadecimal keyboards share one place. Any
    // half other than 2 is placed as the upper one.
    const bool text = (kind & kKeyboardText) != 0;
    if (half == 2) {
        return text ? ScreenPoint{mainLeft + 150, mainTop + 100}
                    : ScreenPoint{mainLeft + 350, mainTop + 140};
    }
    return text ? ScreenPoint{mainLeft + 150, mainTop + 300}
                : ScreenPoint{mainLeft + 350, mainTop + 300};
}

} // namespace panels
