#pragma once
// Control ids of the error analysis panel (dialog 402).

namespace error_analysis {

inline constexpr int IDD = 402;

inline constexpr int IDC_TITLE = 40200;
inline constexpr int IDC_PANEL_CONFIG = 40201;
inline constexpr int IDC_INTERFACE_LABEL = 40202;
inline constexpr int IDC_INTERFACE = 40203;
inline constexpr int IDC_SIGNAL_LABEL = 40204;
inline constexpr int IDC_SIGNAL = 40205;
inline constexpr int IDC_STANDARD_LABEL = 40206;
inline constexpr int IDC_STANDARD = 40207;
inline constexpr int IDC_NEAR_END = 40208;
inline constexpr int IDC_FAR_END = 40209;
inline constexpr int IDC_RESET = 40210;
// Kept by the template without behaviour.
inline constexpr int IDC_HIDDEN_COMBO = 40211;
inline constexpr int IDC_HIGH_ORDER_LABEL = 40212;
inline constexpr int IDC_HIGH_ORDER = 40213;
inline constexpr int IDC_LOW_ORDER_LABEL = 40214;
inline constexpr int IDC_LOW_ORDER = 40215;
inline constexpr int IDC_SEQUENTIAL = 40216;
// Metric k: its label and its value field.
inline constexpr int IDC_METRIC_LABEL = 40220;
inline constexpr int IDC_METRIC_VALUE = 40240;

inline constexpr int MetricLabel(int k) {
    return IDC_METRIC_LABEL + k;
}
inline constexpr int MetricValue(int k) {
    return IDC_METRIC_VALUE + k;
}

} // namespace error_analysis
