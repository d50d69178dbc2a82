#pragma once
// What the PDH pages build their templates and lists from: control templates in dialog
// units, a code list as the combo's fill takes it, and the combos' item heights.

#include "platform/ui/DialogTemplate.h"
#include "src/panel_base/LedRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CCustomComboBox;
class CDialog;
class TextTable;

namespace pdh_controls {

constexpr ui::ControlTemplate Label(int id, const char* text, int x, int y, int cx,
                                    bool hidden = false, int cy = 10) {
    return {id, ui::Ctl::TvkLabel, text, 0, hidden, {x, y, cx, cy}};
}
// A label level with a 12-high field beside it.
constexpr ui::ControlTemplate FieldLabel(int id, const char* text, int x, int y, int cx) {
    return Label(id, text, x, y + 1, cx);
}
constexpr ui::ControlTemplate Button(int id, const char* text, int x, int y, int cx,
                                     UINT style = 0) {
    return {id, ui::Ctl::TvkButton, text, style, false, {x, y, cx, 12}};
}
constexpr ui::ControlTemplate Combo(int id, int x, int y, int cx) {
    return {id, ui::Ctl::Combo, "", 0, false, {x, y, cx, 12}};
}
constexpr ui::ControlTemplate Led(int id, int x, int y, bool hidden = false, int cx = 10,
                                  int cy = 10) {
    return {id, ui::Ctl::TvkButton, "", 0, hidden, {x, y, cx, cy}};
}
// A read-only value field of the result grids.
constexpr ui::ControlTemplate Value(int id, int x, int y, int cx, bool hidden = false) {
    return {id, ui::Ctl::Edit, "", ui::style::kEditReadOnly, hidden, {x, y, cx, 10}};
}
// A sunken reading of the power screens.
constexpr ui::ControlTemplate Reading(int id, int x, int y, int cx,
                                      UINT align = ui::style::kAlignRight) {
    return {id, ui::Ctl::Static, "", align | ui::style::kSunken, false, {x, y, cx, 12}};
}

// The controls of a PDH generator page (framing, pattern with its user words, manual errors,
// error rate, alarms) by their ids: signal settings on the left, errors and alarms on the right.
struct GeneratorIds {
    int title, panelConfig, framingLabel, framing, patternLabel, pattern, invert;
    int userHead, wordLabel, word, hexLabel, hex, binaryLabel, binary, defaults;
    int manualHead, errorTypeLabel, errorType, amountLabel, amount, sendError;
    int rateHead, rateType, rateLabel, rate, rateOn, alarmHead, alarm, alarmOn, rateRecord;
};
inline constexpr std::size_t kGeneratorControlCount = 30;
constexpr std::array<ui::ControlTemplate, kGeneratorControlCount>
GeneratorControls(const GeneratorIds& g) {
    constexpr int r = 290;
    constexpr UINT toggle = ui::style::kTvkToggle;
    return {{
        {g.title, ui::Ctl::TvkLabel, "", 0, false, {2, 1, 200, 10}},
        Button(g.panelConfig, "", 436, 0, 76),
        FieldLabel(g.framingLabel, "", 2, 16, 62),
        Combo(g.framing, 66, 16, 76),
        FieldLabel(g.patternLabel, "", 2, 32, 62),
        Combo(g.pattern, 66, 32, 76),
        Button(g.invert, "", 148, 32, 60, toggle),
        FieldLabel(g.userHead, "", 2, 50, 140),
        FieldLabel(g.wordLabel, "", 148, 50, 40),
        Combo(g.word, 190, 50, 34),
        FieldLabel(g.hexLabel, "", 2, 66, 96),
        {g.hex, ui::Ctl::Edit, "", 0, false, {100, 66, 50, 12}},
        FieldLabel(g.binaryLabel, "", 2, 82, 96),
        {g.binary, ui::Ctl::Edit, "", 0, false, {100, 82, 150, 12}},
        Button(g.defaults, "", 2, 104, 60),
        FieldLabel(g.manualHead, "", r, 16, 180),
        FieldLabel(g.errorTypeLabel, "", r, 30, 76),
        Combo(g.errorType, r + 78, 30, 76),
        FieldLabel(g.amountLabel, "", r, 44, 76),
        Combo(g.amount, r + 78, 44, 34),
        Button(g.sendError, "Send Error", r + 118, 44, 58),
        FieldLabel(g.rateHead, "", r, 62, 180),
        Combo(g.rateType, r, 76, 66),
        FieldLabel(g.rateLabel, "", r + 70, 76, 28),
        {g.rate,
         ui::Ctl::Static,
         "",
         ui::style::kStaticNotify | ui::style::kAlignCenter | ui::style::kSunken,
         false,
         {r + 100, 76, 70, 12}},
        Button(g.rateOn, "On/Off", r + 174, 76, 40, toggle),
        FieldLabel(g.alarmHead, "", r, 94, 180),
        Combo(g.alarm, r, 108, 66),
        Button(g.alarmOn, "On/Off", r + 70, 108, 40, toggle),
        {g.rateRecord, ui::Ctl::Edit, "", 0, true, {2, 130, 60, 12}},
    }};
}

// The controls of a 64 kbit/s channel generator page (DS0, E0) by their ids: the channel grid
// with its "Set ALL" buttons, mode, idle code, tone and zero code suppression on the left; the
// test pattern shared with the carrier's generator, its user words and the error bursts on the
// right. The title and the mode label carry their initial texts; "Panel Config." its place.
struct ChannelGeneratorLayout {
    int title, panelConfig, payloadLabel, gridPlace, grid, setAllLabel;
    int allPattern, allIdle, allTone, allLoop, modeLabel, mode, idleLabel, idle, toneLabel, tone;
    int suppressionLabel, channelLabel, channel, methodLabel, method;
    int patternLabel, pattern, invert, numberLabel, number, hexLabel, hex, binaryLabel, binary;
    int amountLabel, amount, sendError, defaults;
    const char* titleText;
    const char* modeText;
    int panelConfigX, panelConfigWidth;
};
inline constexpr std::size_t kChannelGeneratorControlCount = 34;
constexpr std::array<ui::ControlTemplate, kChannelGeneratorControlCount>
ChannelGeneratorControls(const ChannelGeneratorLayout& g) {
    // The right column's labels are wide enough for "Affichage en Binaire" on one line.
    constexpr int r = 268;
    constexpr UINT toggle = ui::style::kTvkToggle;
    return {{
        {g.title, ui::Ctl::TvkLabel, g.titleText, 0, false, {2, 1, 200, 10}},
        Button(g.panelConfig, "Panel Config.", g.panelConfigX, 0, g.panelConfigWidth),
        Label(g.payloadLabel, "Payload Content", 2, 14, 120),
        {g.gridPlace, ui::Ctl::Static, "", 0, true, {2, 26, 264, 64}},
        {g.grid, ui::Ctl::OwnerDraw, "", 0, false, {2, 26, 264, 64}},
        FieldLabel(g.setAllLabel, "Set ALL", 2, 94, 40),
        Button(g.allPattern, "Pattern", 44, 94, 54),
        Button(g.allIdle, "Idle", 100, 94, 54),
        Button(g.allTone, "Tone", 156, 94, 54),
        Button(g.allLoop, "Loop", 212, 94, 54),
        FieldLabel(g.modeLabel, g.modeText, 2, 110, 50),
        Combo(g.mode, 54, 110, 46),
        FieldLabel(g.idleLabel, "Idle", 106, 110, 20),
        {g.idle, ui::Ctl::Edit, "", 0, false, {128, 110, 22, 12}},
        FieldLabel(g.toneLabel, "Tone", 156, 110, 24),
        Combo(g.tone, 182, 110, 62),
        FieldLabel(g.suppressionLabel, "Zero Code Suppression ", 2, 127, 92),
        FieldLabel(g.channelLabel, "Ch. #", 96, 127, 28),
        Combo(g.channel, 126, 126, 34),
        FieldLabel(g.methodLabel, "Method", 164, 127, 30),
        Combo(g.method, 196, 126, 70),
        FieldLabel(g.patternLabel, "Test Pattern", r, 16, 82),
        Combo(g.pattern, r + 84, 16, 90),
        Button(g.invert, "Invert TX", r + 180, 16, 60, toggle),
        FieldLabel(g.numberLabel, "User Pattern", r, 34, 82),
        Combo(g.number, r + 84, 34, 34),
        FieldLabel(g.hexLabel, "Hex Display", r, 50, 82),
        {g.hex, ui::Ctl::Edit, "", 0, false, {r + 84, 50, 50, 12}},
        FieldLabel(g.binaryLabel, "Binary Display", r, 66, 82),
        {g.binary, ui::Ctl::Edit, "", 0, false, {r + 84, 66, 150, 12}},
        FieldLabel(g.amountLabel, "Amount of Errors", r, 88, 92),
        Combo(g.amount, r + 94, 88, 34),
        Button(g.sendError, "Send Error", r + 132, 88, 56),
        Button(g.defaults, "Default", r, 110, 56),
    }};
}

// Where an indicator row's values lie in a results record: the current state's byte (the
// history's lies `historyDistance` further), the 32-bit seconds and count and the double rate;
// -1 for what the row lacks.
struct RowOffsets {
    int current = -1;
    int seconds = -1;
    int count = -1;
    int rate = -1;
};
std::int32_t Int32At(const BYTE* record, int offset);
double DoubleAt(const BYTE* record, int offset);
// The row's LEDs and fields from the record (counts and seconds by FormatCount, rates by
// FormatRate).
void ShowRowFromRecord(CDialog& page, const panels::LedRow& leds, const RowOffsets& at,
                       int historyDistance, const BYTE* record);

// The received frequency of a line: the record's value, its current and history bytes, the
// highest and lowest offsets and the LOS current byte; the value reads "n/a" during LOS.
struct FrequencyOffsets {
    int value;
    int current;
    int history;
    int highest;
    int lowest;
    int los;
};
struct FrequencyFields {
    int value;
    int lowest;
    int highest;
};
void ShowFrequency(CDialog& page, const panels::LedRow& leds, const FrequencyOffsets& at,
                   const FrequencyFields& fields, const BYTE* record);

// The codes followed by -1.
std::vector<std::int32_t> Terminated(std::span<const int> codes);
// Selection field 16 and list items 21 pixels high.
void StyleCombos(CDialog& page, std::span<const int> ids);
// Fills a list with the codes below `count` whose bit is set in a capability mask, in code
// order, each with its code as item data.
void FillOfferedCodes(CCustomComboBox& combo, std::uint32_t mask, int count,
                      const TextTable& table);
// 1 when the two-state button is latched, else 0.
BYTE LatchedOf(CDialog& page, int buttonId);
// A channel page's title (its item of the page titles in the page's wording) and the caption of
// its "Panel Config." button.
void ApplyTitleCaptions(CDialog& page, bool sdh, int panelId, int titleId, int panelConfigId);

} // namespace pdh_controls
