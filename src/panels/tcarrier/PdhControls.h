#pragma once
// What the DS1 and DS3 pages build their templates and lists from: control templates in dialog
// units, a code list as the combo's fill takes it, and the combos' item heights.

#include "platform/ui/DialogTemplate.h"
#include "src/panels/common/LedRows.h"

#include <cstdint>
#include <span>
#include <vector>

class CDialog;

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

} // namespace pdh_controls
