/*
 * Pins down the panel conventions that need no window: byte texts in hexadecimal and binary, trace
 * texts stored as bytes and shown again, control states from two bit masks, and keyboard
 * positions. Many tests run a table of inputs and expected results through one function and stream
 * the input into the failure message. Two helpers for the trace storing tests fill a buffer and
 * pad the expected bytes, so that a byte left unwritten shows up.
 */
#include "src/panel_base/PanelConventions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace panel_conventions_test {

using namespace panels;

struct ModeSwitchCase {
    const char* from;
    const char* to;
};

TEST(PanelByteFieldTest, BinaryTextsBecomeHexBytes) {
    const ModeSwitchCase cases[] = {
        {"00000001", "01"}, {"10000000", "80"}, {"11111111", "FF"},
        {"01010101", "55"}, {"00000000", "00"}, {"", "00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BinaryTextToHex(c.from), c.to) << c.from;
    }
}

TEST(PanelByteFieldTest, HexTextsBecomeBinaryDigits) {
    const ModeSwitchCase cases[] = {
        {"FF", "11111111"}, {"01", "00000001"}, {"80", "10000000"},
        {"a5", "10100101"}, {"", "00000000"},   {"1FF", "11111111"}, // low 8 bits only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexTextToBinary(c.from), c.to) << c.from;
    }
}

TEST(PanelByteFieldTest, ApplyParsesInTheModeBaseAndKeepsTheLowByte) {
    struct Case {
        const char* text;
        ByteDisplayMode mode;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"7E", ByteDisplayMode::Hex, 0x7E},
        {"", ByteDisplayMode::Hex, 0},
        {"", ByteDisplayMode::Binary, 0},
        {"10000001", ByteDisplayMode::Binary, 0x81},
        {"12", ByteDisplayMode::Binary, 1}, // parsing stops at the first non-digit
        {"G1", ByteDisplayMode::Hex, 0},
        {"123", ByteDisplayMode::Hex, 0x23},
        {"111111111", ByteDisplayMode::Binary, 0xFF},
    };
    // The mode picks the base and the value is cut to 8 bits: hexadecimal 123 is 0x123 and keeps
    // 0x23, nine binary ones are 511 and keep 0xFF.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseByteField(c.text, c.mode), c.value) << c.text;
    }
}

TEST(PanelByteFieldTest, FormatsAndMasksPerMode) {
    EXPECT_EQ(FormatByteHex(0x0A), "0A");
    EXPECT_EQ(FormatByteBinary(0x0A), "00001010");
    EXPECT_EQ(ByteFieldMask(ByteDisplayMode::Hex), "&&");
    EXPECT_EQ(ByteFieldMask(ByteDisplayMode::Binary), "########");
    // These kinds are not the keyboard kinds: binary is 3 here, while the binary keypad that
    // PanelKeyboardTest sees is kind 1.
    EXPECT_EQ(ByteFieldInputKind(ByteDisplayMode::Hex), 2);
    EXPECT_EQ(ByteFieldInputKind(ByteDisplayMode::Binary), 3);
}

std::vector<std::uint8_t> Stored(const std::string& text) {
    std::array<std::uint8_t, kTraceBytes> trace{};
    // Filled with something other than 0, so that a byte StoreTraceText neither writes nor clears
    // shows up in the comparison.
    trace.fill(0x55);
    StoreTraceText(text, trace);
    return {trace.begin(), trace.end()};
}

std::vector<std::uint8_t> Padded(std::vector<std::uint8_t> bytes) {
    // Zeros up to the trace length: the unused tail has to be cleared, not left as it was.
    bytes.resize(kTraceBytes, 0);
    return bytes;
}

TEST(PanelTraceEntryTest, StoresCharactersAndEscapesAsBytes) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;
    };
    // A backslash takes up to two characters as one hexadecimal byte: in the first row 0D becomes
    // 13 and the C after it is plain text.
    const Case cases[] = {
        {"AB\\0DC", {'A', 'B', 0x0D, 'C'}},
        {"AB\\F", {'A', 'B', 0x0F}},  // one digit left: read it, then the text ends
        {"AB\\", {'A', 'B', 0x00}},   // a backslash at the end gives 0
        {"AB\\FX", {'A', 'B', 0x0F}}, // reading stops at the first non-digit
        {"\\G1Z", {0x00, 'Z'}},       // no digit gives 0, both characters consumed
        {"\\0D\\0A", {0x0D, 0x0A}},
        {"\xC3\xA9", {0xE9}}, // UTF-8 e-acute stored in the target's code page
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Stored(c.text), Padded(c.bytes)) << c.text;
    }
}

TEST(PanelTraceEntryTest, DropsWhatLiesBeyondTheLastByte) {
    const std::string text(70, 'x');
    // With 70 characters the last byte is an x too, so a full trace has no closing zero.
    std::vector<std::uint8_t> expected(kTraceBytes, 'x');
    EXPECT_EQ(Stored(text), expected);
    // A shorter trace field is never written past its end.
    std::array<std::uint8_t, 4> small{};
    StoreTraceText("abcdefgh", small);
    EXPECT_EQ(small, (std::array<std::uint8_t, 4>{'a', 'b', 'c', 'd'}));
}

TEST(PanelTraceEntryTest, TransmitTraceShowsDotsForControlBytesAndEndsAtZero) {
    std::array<std::uint8_t, kTraceBytes> trace{};
    const std::uint8_t bytes[] = {'A', 0x07, 'B', 0x0D, 0xE9, 0x81, 0, 'Z'};
    std::copy(std::begin(bytes), std::end(bytes), trace.begin());
    // The count is an upper limit. Within the 15 bytes allowed, 0x07, 0x0D and 0x81 show as dots,
    // 0xE9 becomes two UTF-8 bytes, and the zero at index 6 ends the text before Z.
    EXPECT_EQ(TransmitTraceText(trace, 15), "A.B.\xC3\xA9.");
    EXPECT_EQ(TransmitTraceText(trace, 2), "A.");
    EXPECT_EQ(TransmitTraceText(trace, 0), "n/a");
    std::array<std::uint8_t, kTraceBytes> full{};
    full.fill('q');
    EXPECT_EQ(TransmitTraceText(full, 62), std::string(62, 'q'));
}

TEST(PanelTraceEntryTest, ReceivedTraceDecodesByFormat) {
    std::array<std::uint8_t, kTraceBytes> trace{};
    const std::uint8_t bytes[] = {0x89, 'A', 'B', 'C', 13, 10};
    std::copy(std::begin(bytes), std::end(bytes), trace.begin());
    // Format 1 covers 16 bytes: the marker for byte 0, ABC, the two line end names and 10 zeros
    // shown as dots (1 + 3 + 2 + 10).
    EXPECT_EQ(ReceivedTraceText(trace, 1), "<crc7>ABC<cr><lf>" + std::string(10, '.'));
    EXPECT_EQ(ReceivedTraceText(trace, 0), "n/a");
    // 64-byte format: byte 0 shown too (0x89 is a character of the target's code page).
    EXPECT_EQ(ReceivedTraceText(trace, 2), "\xE2\x80\xB0"
                                           "ABC<cr><lf>" +
                                               std::string(58, '.'));
    const std::array<std::uint8_t, kTraceBytes> zeros{};
    EXPECT_EQ(ReceivedTraceText(zeros, 2), std::string(64, '.'));
    EXPECT_EQ(ReceivedTraceText(zeros, 7), std::string(64, '.'));
}

TEST(PanelControlStateTest, FirstMaskCountsTwice) {
    EXPECT_EQ(ControlStateOf(0, 0, 3), ControlState::Hidden);
    EXPECT_EQ(ControlStateOf(0, 1U << 3, 3), ControlState::Disabled);
    EXPECT_EQ(ControlStateOf(1U << 3, 0, 3), ControlState::NotAvailable);
    EXPECT_EQ(ControlStateOf(1U << 3, 1U << 3, 3), ControlState::Enabled);
    // Position 40 lies outside a 32-bit mask, and shifting by that much is undefined in C++, so it
    // has to be caught before the shift.
    EXPECT_EQ(ControlStateOf(~0U, ~0U, 40), ControlState::Hidden);
    EXPECT_TRUE(IsAvailableInBoth(0x300, 0x100, 8));
    EXPECT_FALSE(IsAvailableInBoth(0x300, 0x100, 9));
}

TEST(PanelKeyboardTest, PositionsFollowHalfAndKind) {
    struct Case {
        int half;
        int kind;
        ScreenPoint point;
    };
    const Case cases[] = {
        {1, kKeyboardText, {110, 320}},   {1, kKeyboardHex, {310, 320}},
        {1, kKeyboardBinary, {310, 320}}, {2, kKeyboardText, {110, 120}},
        {2, kKeyboardHex, {310, 160}},    {2, kKeyboardBinary, {310, 160}},
    };
    // The origin (-40, 20) is added to a fixed offset: the hexadecimal keypad in half 2 has offset
    // (350, 140), which gives (310, 160).
    for (const auto& c : cases) {
        EXPECT_EQ(KeyboardPosition(c.half, c.kind, -40, 20), c.point) << c.half << " " << c.kind;
    }
}

} // namespace panel_conventions_test
