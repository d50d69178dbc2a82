#pragma once
// Control ids of the SONET/SDH test pattern panel (dialog 284).

namespace sonet_pattern {

inline constexpr int IDD = 284;

inline constexpr int IDC_TITLE = 4600;
inline constexpr int IDC_PANEL_CONFIG = 4601;
// Generator.
inline constexpr int IDC_PATTERN_LABEL = 4602;
inline constexpr int IDC_PATTERN = 4603;
inline constexpr int IDC_INVERT_TX = 4604;
inline constexpr int IDC_DEFAULT = 4605;
inline constexpr int IDC_USER_PATTERN_HEAD = 4606;
inline constexpr int IDC_INDEX_LABEL = 4607;
inline constexpr int IDC_INDEX = 4608;
inline constexpr int IDC_HEX_LABEL = 4609;
inline constexpr int IDC_HEX = 4610;
inline constexpr int IDC_BINARY_LABEL = 4611;
inline constexpr int IDC_BINARY = 4612;
inline constexpr int IDC_MANUAL_HEAD = 4613;
inline constexpr int IDC_ERRORS_LABEL = 4614;
inline constexpr int IDC_ERRORS = 4615;
inline constexpr int IDC_SEND_ERROR = 4616;
inline constexpr int IDC_RATE_HEAD = 4617;
inline constexpr int IDC_RATE_ON = 4618;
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
inline constexpr int IDC_HISTORY_RESET = 4636;
inline constexpr int IDC_RESET = 4637;
inline constexpr int IDC_RECEIVE_LIVE = 4638;
inline constexpr int IDC_INVERT_RX = 4639;
// Never shown.
inline constexpr int IDC_UPDATE = 4640;
inline constexpr int IDC_RATE_RECORD = 4641;

} // namespace sonet_pattern
