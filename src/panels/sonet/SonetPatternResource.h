#pragma once
// Control ids of the SONET/SDH test pattern panel (dialog 284). The controls a script drives carry
// the ids the script dictionary files their variables under (help id 284, or 99992 with SDH
// wording), so that a recorded click finds its variable.

namespace sonet_pattern {

inline constexpr int IDD = 284;

inline constexpr int IDC_TITLE = 4600;
inline constexpr int IDC_PANEL_CONFIG = 4601;
// Generator.
inline constexpr int IDC_PATTERN_LABEL = 4602;
inline constexpr int IDC_PATTERN = 2153;
inline constexpr int IDC_INVERT_TX = 2154;
inline constexpr int IDC_DEFAULT = 2170;
inline constexpr int IDC_USER_PATTERN_HEAD = 4606;
inline constexpr int IDC_INDEX_LABEL = 4607;
inline constexpr int IDC_INDEX = 2157;
inline constexpr int IDC_HEX_LABEL = 4609;
inline constexpr int IDC_HEX = 2160;
inline constexpr int IDC_BINARY_LABEL = 4611;
inline constexpr int IDC_BINARY = 2161;
inline constexpr int IDC_MANUAL_HEAD = 4613;
inline constexpr int IDC_ERRORS_LABEL = 4614;
inline constexpr int IDC_ERRORS = 2165;
inline constexpr int IDC_SEND_ERROR = 2166;
inline constexpr int IDC_RATE_HEAD = 4617;
inline constexpr int IDC_RATE_ON = 2169;
inline constexpr int IDC_RATE = 4619;
// Analyzer.
inline constexpr int IDC_ANALYZER_TITLE = 4620;
inline constexpr int IDC_H_HEAD = 4621;
inline constexpr int IDC_C_HEAD = 4622;
inline constexpr int IDC_SECONDS_HEAD = 4623;
inline constexpr int IDC_COUNT_HEAD = 4624;
inline constexpr int IDC_RATE_HEAD_RESULT = 4625;
inline constexpr int IDC_BIT_ERROR_LABEL = 4626;
inline constexpr int IDC_BIT_ERROR_H = 4627;
inline constexpr int IDC_BIT_ERROR_C = 4628;
inline constexpr int IDC_BIT_ERROR_SECONDS = 4629;
inline constexpr int IDC_BIT_ERROR_COUNT = 4630;
inline constexpr int IDC_BIT_ERROR_RATE = 4631;
inline constexpr int IDC_PATTERN_LOSS_LABEL = 4632;
inline constexpr int IDC_PATTERN_LOSS_H = 4633;
inline constexpr int IDC_PATTERN_LOSS_C = 4634;
inline constexpr int IDC_PATTERN_LOSS_SECONDS = 4635;
inline constexpr int IDC_HISTORY_RESET = 2189;
inline constexpr int IDC_RESET = 2190;
inline constexpr int IDC_RECEIVE_LIVE = 2390;
inline constexpr int IDC_INVERT_RX = 4216;
// Never shown.
inline constexpr int IDC_UPDATE = 4640;
inline constexpr int IDC_RATE_RECORD = 4263;

} // namespace sonet_pattern
