#pragma once
// Control ids of the alarm and error injection panel (dialog 184).

namespace sonet_inject {

inline constexpr int IDD = 184;

inline constexpr int IDC_TITLE = 4500;
inline constexpr int IDC_PANEL_CONFIG = 4501;
// Group heads: 0 Section, 1 Line, 2 Path, 3 VT.
inline constexpr int IDC_GROUP_0 = 4502;
// Per alarm member (`Alarm` order): its label and its "On/Off" button.
inline constexpr int IDC_ALARM_LABEL_0 = 4510;
inline constexpr int IDC_ALARM_BUTTON_0 = 4540;
constexpr int AlarmLabelId(int alarm) {
    return IDC_ALARM_LABEL_0 + alarm;
}
constexpr int AlarmButtonId(int alarm) {
    return IDC_ALARM_BUTTON_0 + alarm;
}
// Manual error.
inline constexpr int IDC_MANUAL_HEAD = 4570;
inline constexpr int IDC_MANUAL_ERROR_LABEL = 4571;
inline constexpr int IDC_MANUAL_ERROR = 4572;
inline constexpr int IDC_AMOUNT_LABEL = 4573;
inline constexpr int IDC_AMOUNT = 4574;
inline constexpr int IDC_SEND_ERROR = 4575;
// Error generation.
inline constexpr int IDC_GENERATION_HEAD = 4580;
inline constexpr int IDC_GENERATION_ERROR_LABEL = 4581;
inline constexpr int IDC_GENERATION_ERROR = 4582;
inline constexpr int IDC_RATE_LABEL = 4583;
inline constexpr int IDC_RATE = 4584;
inline constexpr int IDC_GENERATION_ON = 4585;
// The hidden edit that carries a picked rate to the macro recorder.
inline constexpr int IDC_RATE_RECORD = 4586;

} // namespace sonet_inject
