#pragma once
// Control ids of the alarm and error injection panel (dialog 184). The controls a script can set
// carry the ids the script dictionary files under this panel's help id, so that their clicks are
// recorded; the hidden alarm buttons, which no script names, keep ids of their own.

#include <array>

namespace sonet_inject {

inline constexpr int IDD = 184;

inline constexpr int IDC_TITLE = 4500;
inline constexpr int IDC_PANEL_CONFIG = 4501;
// Group heads: 0 Section, 1 Line, 2 Path, 3 VT.
inline constexpr int IDC_GROUP_0 = 4502;
// Per alarm member (`Alarm` order): its label and its "On/Off" button.
inline constexpr int IDC_ALARM_LABEL_0 = 4510;
// The "On/Off" buttons in `Alarm` order: SEF, LOS, LOF, LOP-P, AIS-L, RDI-L, APS, AIS-P, RDI-P,
// ERDI-PSD, ERDI-PCD, ERDI-PPD, LOM, LOP-V, AIS-V, RDI-V, ERDI-VSD, ERDI-VCD, ERDI-VPD, RFI-V.
inline constexpr std::array<int, 20> kAlarmButtonIds{1681, 1677, 1679, 1686, 1684, 1689, 4546,
                                                     1694, 1695, 1698, 1700, 1701, 1703, 1705,
                                                     1704, 1707, 4556, 4557, 4558, 1709};
constexpr int AlarmLabelId(int alarm) {
    return IDC_ALARM_LABEL_0 + alarm;
}
constexpr int AlarmButtonId(int alarm) {
    return kAlarmButtonIds.at(static_cast<std::size_t>(alarm));
}
// Manual error.
inline constexpr int IDC_MANUAL_HEAD = 4570;
inline constexpr int IDC_MANUAL_ERROR_LABEL = 4571;
inline constexpr int IDC_MANUAL_ERROR = 1643;
inline constexpr int IDC_AMOUNT_LABEL = 4573;
inline constexpr int IDC_AMOUNT = 1644;
inline constexpr int IDC_SEND_ERROR = 1641;
// Error generation.
inline constexpr int IDC_GENERATION_HEAD = 4580;
inline constexpr int IDC_GENERATION_ERROR_LABEL = 4581;
inline constexpr int IDC_GENERATION_ERROR = 1647;
inline constexpr int IDC_RATE_LABEL = 4583;
inline constexpr int IDC_RATE = 4584;
inline constexpr int IDC_GENERATION_ON = 1708;
// The hidden edit that carries a picked rate to the macro recorder.
inline constexpr int IDC_RATE_RECORD = 4250;

} // namespace sonet_inject
