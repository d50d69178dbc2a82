#pragma once
// The right-hand column of the DS1, DS3 and M13 generator pages: manual error generation (error
// type, amount, "Send Error"), the error rate (kind, rate field, On/Off), the alarm (type, On/Off)
// and the hidden edit that takes a rate for the macro recorder.

#include "platform/ui/DialogTemplate.h"
#include "src/panel_base/PdhControls.h"

#include <array>
#include <cstddef>

namespace generator_error_block {

struct Ids {
    int manualHead, errorTypeLabel, errorType, amountLabel, amount, sendError;
    int rateKindLabel, rateKind, rateLabel, rate, rateOn, alarmHead, alarm, alarmOn, rateRecord;
};

inline constexpr int kColumnX = 262;
inline constexpr std::size_t kSize = 15;

constexpr std::array<ui::ControlTemplate, kSize> Controls(const Ids& ids,
                                                          const char* rateOnCaption = "On/Off") {
    using pdh_controls::Button;
    using pdh_controls::Combo;
    using pdh_controls::FieldLabel;
    constexpr int x = kColumnX;
    constexpr UINT toggle = ui::style::kTvkToggle;
    constexpr UINT rateStyle =
        ui::style::kStaticNotify | ui::style::kAlignCenter | ui::style::kSunken;
    return {{
        FieldLabel(ids.manualHead, "Manual Error Generation", x, 16, 180),
        FieldLabel(ids.errorTypeLabel, "Error Type ", x, 30, 70),
        Combo(ids.errorType, x + 74, 30, 84),
        FieldLabel(ids.amountLabel, "Amount of Errors", x, 46, 70),
        Combo(ids.amount, x + 74, 46, 34),
        Button(ids.sendError, "Send Error", x + 114, 46, 56),
        FieldLabel(ids.rateKindLabel, "Error Generation", x, 64, 70),
        Combo(ids.rateKind, x + 74, 64, 84),
        FieldLabel(ids.rateLabel, "Rate", x, 80, 70),
        {ids.rate, ui::Ctl::Static, "", rateStyle, false, {x + 74, 80, 70, 12}},
        Button(ids.rateOn, rateOnCaption, x + 150, 80, 40, toggle),
        FieldLabel(ids.alarmHead, "Alarm Generation", x, 100, 70),
        Combo(ids.alarm, x + 74, 100, 70),
        Button(ids.alarmOn, "On/Off", x + 150, 100, 40, toggle),
        {ids.rateRecord, ui::Ctl::Edit, "", 0, true, {x, 120, 60, 12}},
    }};
}

// A page's own controls followed by the block.
template <std::size_t N>
constexpr std::array<ui::ControlTemplate, N + kSize>
WithBlock(const std::array<ui::ControlTemplate, N>& own,
          const std::array<ui::ControlTemplate, kSize>& block) {
    std::array<ui::ControlTemplate, N + kSize> all{};
    for (std::size_t i = 0; i < N; ++i) {
        all[i] = own[i];
    }
    for (std::size_t i = 0; i < kSize; ++i) {
        all[N + i] = block[i];
    }
    return all;
}

} // namespace generator_error_block
