#pragma once
// Control ids of the tandem connection monitoring analyser panel (dialog 418). Each result row
// has consecutive ids from its first: label, "H" and "C" indicators, seconds, count, rate. The
// two reset buttons carry the ids the script dictionary files them under (help id 417).

namespace tcm_rx {

inline constexpr int IDD = 418;

inline constexpr int IDC_TITLE = 1800;
inline constexpr int IDC_HISTORY_RESET = 4886;
inline constexpr int IDC_RESET = 4887;
inline constexpr int IDC_PANEL_CONFIG = 1803;

inline constexpr int IDC_ALARMS_LABEL = 1810;
inline constexpr int IDC_ALARMS_HEAD_H = 1811;
inline constexpr int IDC_ALARMS_HEAD_C = 1812;
inline constexpr int IDC_ALARMS_HEAD_SECONDS = 1813;
inline constexpr int IDC_ERRORS_LABEL = 1815;
inline constexpr int IDC_ERRORS_HEAD_H = 1816;
inline constexpr int IDC_ERRORS_HEAD_C = 1817;
inline constexpr int IDC_ERRORS_HEAD_SECONDS = 1818;
inline constexpr int IDC_ERRORS_HEAD_COUNT = 1819;
inline constexpr int IDC_ERRORS_HEAD_RATE = 1820;

// Row offsets from a row's first id.
inline constexpr int kRowLabel = 0;
inline constexpr int kRowHistory = 1;
inline constexpr int kRowCurrent = 2;
inline constexpr int kRowSeconds = 3;
inline constexpr int kRowCount = 4;
inline constexpr int kRowRate = 5;

// Alarm rows by alarm entry (1 TC-RDI, 2 ODI, 3 TC-IAIS, 4 TC-LTC).
inline constexpr int IDC_ALARM_ROW = 1830; // + 10 * (entry - 1)
// Error rows by error entry (1 TC-IEC, 2 TC-BIP, 3 TC-REI, 4 OEI, 5 TC-VIOL).
inline constexpr int IDC_ERROR_ROW = 1880; // + 10 * (entry - 1)

constexpr int AlarmRow(int entry) {
    return IDC_ALARM_ROW + 10 * (entry - 1);
}
constexpr int ErrorRow(int entry) {
    return IDC_ERROR_ROW + 10 * (entry - 1);
}

inline constexpr int IDC_APID_LABEL = 1940;
inline constexpr int IDC_APID = 1941;

} // namespace tcm_rx
