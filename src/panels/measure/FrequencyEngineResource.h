/*
 * Names the dialog and its controls as compile-time numbers, so that the layout and the code that
 * reads or writes a control can refer to the same id. The constants are inline, so several source
 * files may include the header without duplicate definitions.
 */
#pragma once
// Control ids of the frequency panel (dialog 415).

namespace frequency_engine {

inline constexpr int IDD = 415;

// The control ids run from 4170 to 4200 without a gap or a repeat. A new control needs a number
// outside that run, because a lookup such as GetDlgItem returns a single window per id.
inline constexpr int IDC_TITLE = 4170;
inline constexpr int IDC_TX_FREQUENCY_LABEL = 4171;
inline constexpr int IDC_TX_FREQUENCY = 4172;
inline constexpr int IDC_TX_OFFSET_LABEL = 4173;
inline constexpr int IDC_TX_PPM = 4174;
inline constexpr int IDC_TX_BPS = 4175;
inline constexpr int IDC_PPM_HEAD = 4176;
inline constexpr int IDC_BPS_HEAD = 4177;
inline constexpr int IDC_RX_FREQUENCY_LABEL = 4178;
inline constexpr int IDC_HISTORY_LABEL = 4179;
inline constexpr int IDC_CURRENT_LABEL = 4180;
inline constexpr int IDC_HISTORY_LED = 4181;
inline constexpr int IDC_CURRENT_LED = 4182;
inline constexpr int IDC_VALUE_HEAD = 4183;
inline constexpr int IDC_UNIT_HEAD = 4184;
inline constexpr int IDC_RX_FREQUENCY = 4185;
inline constexpr int IDC_RX_FREQUENCY_UNIT = 4186;
inline constexpr int IDC_RX_OFFSET_LABEL = 4187;
inline constexpr int IDC_RX_OFFSET = 4188;
inline constexpr int IDC_RX_OFFSET_UNIT = 4189;
inline constexpr int IDC_MIN_LABEL = 4190;
inline constexpr int IDC_MIN = 4191;
inline constexpr int IDC_MIN_UNIT = 4192;
inline constexpr int IDC_MAX_LABEL = 4193;
inline constexpr int IDC_MAX = 4194;
inline constexpr int IDC_MAX_UNIT = 4195;
inline constexpr int IDC_DEFAULT = 4196;
inline constexpr int IDC_RESET = 4197;
inline constexpr int IDC_HISTORY_RESET = 4198;
inline constexpr int IDC_PANEL_CONFIG = 4199;
inline constexpr int IDC_ECHO = 4200; // hidden: what the macro recorder records

} // namespace frequency_engine
