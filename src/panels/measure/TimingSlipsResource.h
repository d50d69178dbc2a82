#pragma once
// Control ids of the timing slips panel (dialog 400).

namespace timing_slips {

inline constexpr int IDD = 400;

inline constexpr int IDC_TITLE = 4001;
inline constexpr int IDC_HEAD_H = 4002;
inline constexpr int IDC_HEAD_C = 4003;
inline constexpr int IDC_HEAD_SECONDS = 4004;
inline constexpr int IDC_HEAD_COUNT = 4005;
inline constexpr int IDC_HEAD_RATE = 4006;
inline constexpr int IDC_PATTERN_LABEL = 4007;
inline constexpr int IDC_PATTERN_H = 4008;
inline constexpr int IDC_PATTERN_C = 4009;
inline constexpr int IDC_PATTERN_SECONDS = 4010;
inline constexpr int IDC_PATTERN_COUNT = 4011;
inline constexpr int IDC_PATTERN_RATE = 4012;
inline constexpr int IDC_FRAME_LABEL = 4013;
inline constexpr int IDC_FRAME_H = 4014;
inline constexpr int IDC_FRAME_C = 4015;
inline constexpr int IDC_FRAME_SECONDS = 4016;
inline constexpr int IDC_FRAME_COUNT = 4017;
inline constexpr int IDC_FRAME_RATE = 4018;
inline constexpr int IDC_LOR_LABEL = 4019;
inline constexpr int IDC_LOR_H = 4020;
inline constexpr int IDC_LOR_C = 4021;
inline constexpr int IDC_LOR_SECONDS = 4022;
inline constexpr int IDC_LOS_LABEL = 4023;
inline constexpr int IDC_LOS_H = 4024;
inline constexpr int IDC_LOS_C = 4025;
inline constexpr int IDC_LOS_SECONDS = 4026;
inline constexpr int IDC_FRAME_PLUS_LABEL = 4027;
inline constexpr int IDC_FRAME_PLUS = 4028;
inline constexpr int IDC_FRAME_MINUS_LABEL = 4029;
inline constexpr int IDC_FRAME_MINUS = 4030;
inline constexpr int IDC_CLOCK_LABEL = 4031;
inline constexpr int IDC_CLOCK = 4032;
inline constexpr int IDC_BIT_COUNT_LABEL = 4033;
inline constexpr int IDC_BIT_COUNT = 4034;
// The script dictionary files the clock-slip switch of every interface under this id.
inline constexpr int IDC_ENABLE_CLOCK_SLIP = 4597;
inline constexpr int IDC_RESET = 4036;
inline constexpr int IDC_HISTORY_RESET = 4037;
inline constexpr int IDC_PANEL_CONFIG = 4038;

} // namespace timing_slips
