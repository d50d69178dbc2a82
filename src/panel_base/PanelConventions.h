#pragma once
// The rules every overhead test panel shares: byte fields shown in hexadecimal or binary, the
// trace message entry and display, the states of control-state masks, and the place of the
// on-screen keyboards. They hold no panel state, so each panel calls them on
// its own texts and records.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace panels {

// Byte fields -------------------------------------------------------------------------------

enum class ByteDisplayMode : std::uint8_t { Binary = 0, Hex = 1 };

// The edit mask of a byte field in each mode ("&&" hexadecimal digits, "########" binary).
std::string_view ByteFieldMask(ByteDisplayMode mode);
// The masked edit's input kind: 2 hexadecimal digits, 3 binary digits.
int ByteFieldInputKind(ByteDisplayMode mode);

// A record byte as the field shows it: "%02X", or eight binary digits, most significant first.
std::string FormatByteHex(std::uint8_t value);
std::string FormatByteBinary(std::uint8_t value);

// The byte a field's text applies: parsed in base 16 or 2 as strtoul does (leading digits only,
// none gives 0), low 8 bits kept.
std::uint8_t ParseByteField(std::string_view text, ByteDisplayMode mode);

// Mode switches of one field's text. To binary: the text is read as hexadecimal and its low 8
// bits written as binary digits. To hexadecimal: the binary text is read as a hexadecimal number
// and bit 0 of each of its eight lowest hexadecimal digits packs into one byte (digit k, from the
// right, gives bit k), shown with "%02X".
std::string HexTextToBinary(std::string_view hexText);
std::string BinaryTextToHex(std::string_view binaryText);

// Traces -------------------------------------------------------------------------------------

inline constexpr std::size_t kTraceBytes = 64;

// Stores an entered trace text (UTF-8) into the record's trace bytes: all bytes cleared, then each
// character (in the target's code page) fills one byte, except that a backslash and the two
// characters after it fill one byte with those characters read as hexadecimal (reading stops at
// the first non-digit; no digit gives 0). A backslash with fewer than two characters after it
// reads only the digits that remain and ends the text. Nothing past `trace.size()` is written.
void StoreTraceText(std::string_view utf8Text, std::span<std::uint8_t> trace);

// True when a record byte of the target's code page is a character the trace may show.
bool IsPrintableTraceByte(std::uint8_t byte);

// The transmit trace as a panel shows it: up to `length` bytes, each non-printable byte other
// than 0 as '.', ending at the first zero byte; "n/a" when `length` is 0. Answered as UTF-8.
std::string TransmitTraceText(std::span<const std::uint8_t> trace, std::size_t length);

// A received trace as the receive panels decode it, by its format: 0 "n/a"; 1 (16-byte) "<crc7>"
// and bytes 1 to 15; any other (64-byte) bytes 0 to 63. Carriage return reads "<cr>", line feed
// "<lf>", a printable byte itself, every other byte (0 included) '.'. Answered as UTF-8.
std::string ReceivedTraceText(std::span<const std::uint8_t> trace, std::uint8_t format);

// Control-state masks ------------------------------------------------------------------------

// The state of element k: twice bit k of the first mask plus bit k of the second.
enum class ControlState : std::uint8_t { Hidden = 0, Disabled = 1, NotAvailable = 2, Enabled = 3 };
ControlState ControlStateOf(std::uint32_t firstMask, std::uint32_t secondMask, unsigned bit);
// A field is available when its bit is set in both masks.
bool IsAvailableInBoth(std::uint32_t capabilityMask, std::uint32_t enableMask, unsigned bit);

// On-screen keyboard ------------------------------------------------------------------------

// Kind bits of the displayed keyboard value.
inline constexpr int kKeyboardBinary = 1;
inline constexpr int kKeyboardHex = 2;
inline constexpr int kKeyboardText = 4;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Where a keyboard of `kind` opens for a panel in `half` (1 upper, 2 lower), from the main
// window's screen position (left, top).
ScreenPoint KeyboardPosition(int half, int kind, int mainLeft, int mainTop);

} // namespace panels
