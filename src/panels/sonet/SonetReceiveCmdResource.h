#pragma once
// Control ids of the overhead commands receive panel (dialog 283). The two reset buttons carry
// the ids the script dictionary records for this dialog.

namespace sonet_rx_cmd {

inline constexpr int IDD = 283;

// Value fields (read-only edits).
inline constexpr int IDC_SYNC_MESSAGE = 2020;
inline constexpr int IDC_SIGNAL_LABEL = 2021;
inline constexpr int IDC_SS_BITS = 2022;
inline constexpr int IDC_REQUEST = 2023;
inline constexpr int IDC_CHANNEL = 2024;
inline constexpr int IDC_PROTECTED_CHANNEL = 2025;
inline constexpr int IDC_ARCHITECTURE = 2026;
inline constexpr int IDC_OPERATION_MODE = 2027;
inline constexpr int IDC_STS_POSITIVE = 2028;
inline constexpr int IDC_STS_NEGATIVE = 2029;
inline constexpr int IDC_STS_VALUE = 2031;
inline constexpr int IDC_STS_NEW_DATA_FLAG = 2032;
inline constexpr int IDC_VT_POSITIVE = 2033;
inline constexpr int IDC_VT_NEGATIVE = 2034;
inline constexpr int IDC_VT_VALUE = 2035;
inline constexpr int IDC_VT_NEW_DATA_FLAG = 2036;

// The list, the buttons and the indicators.
inline constexpr int IDC_SWITCHING_MODE = 2040;
inline constexpr int IDC_RESET = 2209;
inline constexpr int IDC_HISTORY_RESET = 2210;
inline constexpr int IDC_PANEL_CONFIG = 2211;
inline constexpr int IDC_STS_POSITIVE_H = 2212;
inline constexpr int IDC_STS_POSITIVE_C = 2213;
inline constexpr int IDC_STS_NEGATIVE_H = 2214;
inline constexpr int IDC_STS_NEGATIVE_C = 2215;
inline constexpr int IDC_VT_POSITIVE_H = 2216;
inline constexpr int IDC_VT_POSITIVE_C = 2217;
inline constexpr int IDC_VT_NEGATIVE_H = 2218;
inline constexpr int IDC_VT_NEGATIVE_C = 2219;

// Labels.
inline constexpr int IDC_TITLE = 2230;
inline constexpr int IDC_APS_LABEL = 2231;
inline constexpr int IDC_K1_LABEL = 2232;
inline constexpr int IDC_K2_LABEL = 2233;
inline constexpr int IDC_SWITCHING_MODE_LABEL = 2234;
inline constexpr int IDC_REQUEST_LABEL = 2235;
inline constexpr int IDC_CHANNEL_LABEL = 2236;
inline constexpr int IDC_PROTECTED_CHANNEL_LABEL = 2237;
inline constexpr int IDC_ARCHITECTURE_LABEL = 2238;
inline constexpr int IDC_OPERATION_MODE_LABEL = 2239;
inline constexpr int IDC_SYNC_MESSAGE_LABEL = 2240;
inline constexpr int IDC_SIGNAL_LABEL_LABEL = 2241;
inline constexpr int IDC_SS_BITS_LABEL = 2242;
inline constexpr int IDC_POINTER_LABEL = 2243;
inline constexpr int IDC_STS_TITLE = 2244;
inline constexpr int IDC_VT_TITLE = 2245;
inline constexpr int IDC_STS_HEAD_H = 2246;
inline constexpr int IDC_STS_HEAD_C = 2247;
inline constexpr int IDC_VT_HEAD_H = 2248;
inline constexpr int IDC_VT_HEAD_C = 2249;
inline constexpr int IDC_STS_POSITIVE_LABEL = 2250;
inline constexpr int IDC_STS_NEGATIVE_LABEL = 2251;
inline constexpr int IDC_STS_VALUE_LABEL = 2252;
inline constexpr int IDC_STS_NEW_DATA_FLAG_LABEL = 2253;
inline constexpr int IDC_VT_POSITIVE_LABEL = 2254;
inline constexpr int IDC_VT_NEGATIVE_LABEL = 2255;
inline constexpr int IDC_VT_VALUE_LABEL = 2256;
inline constexpr int IDC_VT_NEW_DATA_FLAG_LABEL = 2257;

} // namespace sonet_rx_cmd
