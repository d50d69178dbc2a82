#pragma once
// Control ids of the tandem connection monitoring generator panel (dialog 417). The controls a
// script drives carry the ids the script dictionary files their variables under (help id 417),
// so that a recorded click finds its variable; the APId field's id is the one the recorder reads
// the text of an "Update" line from.

namespace sonet_tcm_tx {

inline constexpr int IDD = 417;

inline constexpr int IDC_TITLE = 1700;
inline constexpr int IDC_PANEL_CONFIG = 1701;

// Alarms: a label and a latched "On/Off" button per alarm (alarm codes 1 to 4).
inline constexpr int IDC_ALARMS_LABEL = 1710;
inline constexpr int IDC_TC_RDI_LABEL = 1711;
inline constexpr int IDC_ODI_LABEL = 1712;
inline constexpr int IDC_TC_IAIS_LABEL = 1713;
inline constexpr int IDC_TC_LTC_LABEL = 1714;
inline constexpr int IDC_TC_RDI = 4895;
inline constexpr int IDC_ODI = 4896;
inline constexpr int IDC_TC_IAIS = 4897;
inline constexpr int IDC_TC_LTC = 1682;

// The transmitted access point identifier.
inline constexpr int IDC_APID_LABEL = 1720;
inline constexpr int IDC_APID = 4898;
inline constexpr int IDC_DEFAULT = 4906;
inline constexpr int IDC_UPDATE = 4909;

// Manual error.
inline constexpr int IDC_MANUAL_LABEL = 1730;
inline constexpr int IDC_MANUAL_ERROR_LABEL = 1731;
inline constexpr int IDC_MANUAL_ERROR = 4899;
inline constexpr int IDC_AMOUNT_LABEL = 1733;
inline constexpr int IDC_AMOUNT = 4900;
inline constexpr int IDC_SEND_ERROR = 4904;

// Error generation.
inline constexpr int IDC_GENERATION_LABEL = 1740;
inline constexpr int IDC_GENERATION_ERROR_LABEL = 1741;
inline constexpr int IDC_GENERATION_ERROR = 4901;
inline constexpr int IDC_RATE_LABEL = 1743;
inline constexpr int IDC_RATE = 1744;
inline constexpr int IDC_GENERATION_ON = 4903;

// Hidden: the rate text reported to the macro recorder.
inline constexpr int IDC_RECORDER = 4911;

} // namespace sonet_tcm_tx
