#pragma once
// Control ids of the SONET/SDH analyzer panel (dialog 153). The ids stay clear of 1730 and of
// 1916 to 3355, the ranges the script dictionary files under this panel's help id, so that a
// recorded click on the panel never reads as a performance variable. "Reset" and "Hist R" carry
// the ids the script dictionary names for them, so that their clicks are recorded.

namespace sonet_analyse {

inline constexpr int IDD = 153;

inline constexpr int IDC_TITLE = 4300;
inline constexpr int IDC_PANEL_CONFIG = 4301;
inline constexpr int IDC_RESET = 1428;
inline constexpr int IDC_HISTORY_RESET = 1399;
inline constexpr int IDC_ALARMS_HEAD = 4304;
inline constexpr int IDC_ERRORS_HEAD = 4305;
// Column heads: the two alarm columns and the error column.
inline constexpr int IDC_ALARM_H_HEAD = 4306;
inline constexpr int IDC_ALARM_C_HEAD = 4307;
inline constexpr int IDC_ALARM_SECONDS_HEAD = 4308;
inline constexpr int IDC_ALARM2_H_HEAD = 4309;
inline constexpr int IDC_ALARM2_C_HEAD = 4310;
inline constexpr int IDC_ALARM2_SECONDS_HEAD = 4311;
inline constexpr int IDC_ERROR_H_HEAD = 4312;
inline constexpr int IDC_ERROR_C_HEAD = 4313;
inline constexpr int IDC_ERROR_SECONDS_HEAD = 4314;
inline constexpr int IDC_ERROR_COUNT_HEAD = 4315;
inline constexpr int IDC_ERROR_RATE_HEAD = 4316;
// Layer heads (0 Section, 1 Line, 2 Path, 3 VT) of the alarm side, then of the error side.
inline constexpr int IDC_ALARM_LAYER_0 = 4320;
inline constexpr int IDC_ERROR_LAYER_0 = 4324;

// Alarm rows, in the order of `AlarmRow`: label, history, current, seconds.
enum AlarmRow : int {
    kLos,
    kLof,
    kSef,
    kAisL,
    kRdiL,
    kLocL,
    kAisP,
    kLopP,
    kLom,
    kRdiP,
    kErdiPsd,
    kErdiPcd,
    kErdiPpd,
    kAisV,
    kLopV,
    kRfiV,
    kRdiV,
    kAlarmRowCount
};
inline constexpr int IDC_ALARM_BASE = 4330;
constexpr int AlarmLabel(int row) {
    return IDC_ALARM_BASE + 4 * row;
}
constexpr int AlarmHistory(int row) {
    return IDC_ALARM_BASE + 4 * row + 1;
}
constexpr int AlarmCurrent(int row) {
    return IDC_ALARM_BASE + 4 * row + 2;
}
constexpr int AlarmSeconds(int row) {
    return IDC_ALARM_BASE + 4 * row + 3;
}

// Error rows: label, history, current, seconds, count, rate (B1, B2, B3 only).
enum ErrorRow : int { kB1, kBpv, kB2, kReiL, kB3, kReiP, kBip2, kReiV, kErrorRowCount };
inline constexpr int IDC_ERROR_BASE = 4400;
constexpr int ErrorLabel(int row) {
    return IDC_ERROR_BASE + 6 * row;
}
constexpr int ErrorHistory(int row) {
    return IDC_ERROR_BASE + 6 * row + 1;
}
constexpr int ErrorCurrent(int row) {
    return IDC_ERROR_BASE + 6 * row + 2;
}
constexpr int ErrorSeconds(int row) {
    return IDC_ERROR_BASE + 6 * row + 3;
}
constexpr int ErrorCount(int row) {
    return IDC_ERROR_BASE + 6 * row + 4;
}
constexpr int ErrorRate(int row) {
    return IDC_ERROR_BASE + 6 * row + 5;
}

// The frequency block.
inline constexpr int IDC_FREQUENCY_LABEL = 4460;
inline constexpr int IDC_FREQUENCY_H = 4461;
inline constexpr int IDC_FREQUENCY_C = 4462;
inline constexpr int IDC_FREQUENCY = 4463;
inline constexpr int IDC_FREQUENCY_UNIT = 4464;
inline constexpr int IDC_OFFSET_MIN_LABEL = 4465;
inline constexpr int IDC_OFFSET_MIN = 4466;
inline constexpr int IDC_OFFSET_MIN_UNIT = 4467;
inline constexpr int IDC_OFFSET_MAX_LABEL = 4468;
inline constexpr int IDC_OFFSET_MAX = 4469;
inline constexpr int IDC_OFFSET_MAX_UNIT = 4470;

// Two help rows name no control of the panel; they keep ids that no control has.
inline constexpr int IDC_UNUSED_HELP_1 = 4490;
inline constexpr int IDC_UNUSED_HELP_2 = 4491;

} // namespace sonet_analyse
