#pragma once
// Control ids of the pulse-mask page (dialog 285).

namespace pulse_mask_ids {

inline constexpr int IDD = 285;

inline constexpr int IDC_TITLE = 2201;
inline constexpr int IDC_PLOT_FRAME = 1050;
inline constexpr int IDC_PLOT = 1051; // the plot window made over the frame
inline constexpr int IDC_STANDARD_LABEL = 2205;
inline constexpr int IDC_STANDARD = 4124;
inline constexpr int IDC_PATTERN_LABEL = 2206;
inline constexpr int IDC_PATTERN = 4135;
inline constexpr int IDC_ACTIVATE = 2157;
inline constexpr int IDC_RESULT_LABEL = 4125;
inline constexpr int IDC_RESULT = 4126;
inline constexpr int IDC_LEVEL_LABEL = 4129;
inline constexpr int IDC_LEVEL = 2079;
inline constexpr int IDC_LEVEL_UNIT = 4127;
inline constexpr int IDC_TOTAL_LABEL = 4130;
inline constexpr int IDC_TOTAL = 2080;
inline constexpr int IDC_FAILED_LABEL = 4131;
inline constexpr int IDC_FAILED = 2081;
inline constexpr int IDC_OVERSHOOT_LABEL = 4132;
inline constexpr int IDC_OVERSHOOT = 2082;
inline constexpr int IDC_OVERSHOOT_UNIT = 4128;
inline constexpr int IDC_UNDERSHOOT_LABEL = 4134;
inline constexpr int IDC_UNDERSHOOT = 2083;
inline constexpr int IDC_UNDERSHOOT_UNIT = 4133;
inline constexpr int IDC_PANEL_CONFIG = 2200;

} // namespace pulse_mask_ids
