/*
 * Numbers the dialog and its child controls in a namespace of their own, so that names such as
 * IDC_STATUS can also exist for other panels.
 */
#pragma once
// Control ids of the round-trip delay panel (dialog 414).

namespace round_trip_delay {

inline constexpr int IDD = 414;

inline constexpr int IDC_TITLE = 4140;
inline constexpr int IDC_LAST = 4141;
inline constexpr int IDC_MIN = 4142;
inline constexpr int IDC_MAX = 4143;
inline constexpr int IDC_AVG = 4144;
inline constexpr int IDC_COUNT = 4145;
// These four ids lie outside the 4140 to 4164 block, so they cannot be derived from a base.
inline constexpr int IDC_TEST_MODE = 4782;
inline constexpr int IDC_ENABLE = 4785;
inline constexpr int IDC_START_STOP = 4787;
inline constexpr int IDC_RESET = 4784;
inline constexpr int IDC_PANEL_CONFIG = 4150;
inline constexpr int IDC_STATUS = 4151;
// A value's label is 11 above the value: 4141 gives 4152.
inline constexpr int IDC_LAST_LABEL = 4152;
inline constexpr int IDC_MIN_LABEL = 4153;
inline constexpr int IDC_MAX_LABEL = 4154;
inline constexpr int IDC_AVG_LABEL = 4155;
inline constexpr int IDC_COUNT_LABEL = 4156;
inline constexpr int IDC_ENABLE_LABEL = 4157;
inline constexpr int IDC_TEST_MODE_LABEL = 4158;
inline constexpr int IDC_STATUS_LABEL = 4159;
inline constexpr int IDC_START_STOP_LABEL = 4160;
// A unit is 20 above its value; the count has none.
inline constexpr int IDC_LAST_UNIT = 4161;
inline constexpr int IDC_MIN_UNIT = 4162;
inline constexpr int IDC_MAX_UNIT = 4163;
inline constexpr int IDC_AVG_UNIT = 4164;

} // namespace round_trip_delay
