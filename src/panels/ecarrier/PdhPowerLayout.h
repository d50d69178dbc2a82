#pragma once
// The E-carrier power screens' shared parts: one layout, each screen naming its control ids
// (controls the screen hides stay in the template, filled like the others), the profile's ids
// and lists, and the captions.

#include "platform/ui/DialogTemplate.h"
#include "src/panel_base/PowerScreenBase.h"

#include <array>

namespace pdh_power {

struct PowerIds {
    int title, losLabel, losHistory, losCurrent;
    int levelLabel, level, levelUnit, amplitudeLabel, amplitude, amplitudeUnit;
    int levelHistory, levelCurrent, amplitudeHistory, amplitudeCurrent;
    int resultLabel, levelResult, amplitudeResult, modeLabel, mode;
    int patternLabel, pattern, reset, panel;
    int dsx, dsxUnit, dsxLabel;            // -1: none (a hidden control without an id)
    int rateLabel, rate1, rateUnit, rate2; // never filled
    const char* rateUnitText = "bps";      // the hidden unit's resource text
};

inline constexpr int kHeadH = 1185;
inline constexpr int kHeadC = 1190;
inline constexpr std::size_t kControlCount = 32;

// The profile's control ids, pattern and mode lists from the screen's ids.
void FillProfile(panels::PowerScreenProfile& profile, const PowerIds& ids);
// Title by the naming mode (`titleId` of the panel titles) and the "Panel Config." caption.
void ApplyCaptions(panels::CzvtPowerScreenBase& screen, const PowerIds& ids, int titleId,
                   CUpdateDataStruct* data);

constexpr std::array<ui::ControlTemplate, kControlCount> PowerControls(const PowerIds& c) {
    using ui::Ctl;
    namespace style = ui::style;
    constexpr UINT kValue = style::kAlignRight | style::kSunken;
    constexpr UINT kVerdict = style::kAlignCenter | style::kSunken;
    return {{
        {c.title, Ctl::TvkLabel, "", 0, false, {6, 4, 200, 12}},
        {kHeadH, Ctl::TvkLabel, "H", 0, false, {80, 24, 20, 10}},
        {kHeadC, Ctl::TvkLabel, "C", 0, false, {104, 24, 20, 10}},
        {c.losLabel, Ctl::TvkLabel, "LOS", 0, false, {10, 40, 64, 12}},
        {c.losHistory, Ctl::TvkButton, "", 0, false, {82, 38, 16, 14}},
        {c.losCurrent, Ctl::TvkButton, "", 0, false, {106, 38, 16, 14}},
        {c.levelLabel, Ctl::TvkLabel, "Level", 0, false, {10, 62, 64, 12}},
        {c.levelHistory, Ctl::TvkButton, "", 0, false, {82, 60, 16, 14}},
        {c.levelCurrent, Ctl::TvkButton, "", 0, false, {106, 60, 16, 14}},
        {c.level, Ctl::Static, "", kValue, false, {130, 60, 70, 14}},
        {c.levelUnit, Ctl::TvkLabel, "dBm", 0, false, {204, 62, 30, 12}},
        {c.amplitudeLabel, Ctl::TvkLabel, "Amplitude", 0, false, {10, 84, 64, 12}},
        {c.amplitudeHistory, Ctl::TvkButton, "", 0, false, {82, 82, 16, 14}},
        {c.amplitudeCurrent, Ctl::TvkButton, "", 0, false, {106, 82, 16, 14}},
        {c.amplitude, Ctl::Static, "", kValue, false, {130, 82, 70, 14}},
        {c.amplitudeUnit, Ctl::TvkLabel, "Vpp", 0, false, {204, 84, 30, 12}},
        {c.dsx, Ctl::Static, "", kValue, true, {130, 104, 70, 14}},
        {c.dsxUnit, Ctl::TvkLabel, "dB", 0, true, {204, 106, 20, 12}},
        {c.dsxLabel, Ctl::TvkLabel, "DSX", 0, true, {226, 106, 30, 12}},
        {c.rateLabel, Ctl::TvkLabel, "Rate", 0, true, {10, 126, 64, 12}},
        {c.rate1, Ctl::Static, "", kValue, true, {130, 124, 70, 14}},
        {c.rateUnit, Ctl::TvkLabel, c.rateUnitText, 0, true, {204, 126, 30, 12}},
        {c.rate2, Ctl::Static, "", kValue, true, {240, 124, 58, 14}},
        {c.resultLabel, Ctl::TvkLabel, "Result", 0, false, {240, 40, 58, 12}},
        {c.levelResult, Ctl::Static, "", kVerdict, false, {240, 60, 58, 14}},
        {c.amplitudeResult, Ctl::Static, "", kVerdict, false, {240, 82, 58, 14}},
        {c.patternLabel, Ctl::TvkLabel, "TX Pattern", 0, false, {316, 32, 60, 12}},
        {c.pattern, Ctl::Combo, "", 0, false, {380, 30, 120, 14}},
        {c.modeLabel, Ctl::TvkLabel, "Mode", 0, false, {316, 56, 60, 12}},
        {c.mode, Ctl::Combo, "", 0, false, {380, 54, 120, 14}},
        {c.reset, Ctl::TvkButton, "Reset", 0, false, {316, 120, 84, 20}},
        {c.panel, Ctl::TvkButton, "Panel Config.", 0, false, {410, 120, 90, 20}},
    }};
}

} // namespace pdh_power
