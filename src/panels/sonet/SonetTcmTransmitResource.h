#pragma once
// Control ids of the tandem connection monitoring generator panel (dialog 417).

namespace sonet_tcm_tx {

inline constexpr int IDD = 417;

inline constexpr int IDC_TITLE = 1700;
inline constexpr int IDC_PANEL_CONFIG = 1701;

// Alarms: a label and a latched "On/Off" button per alarm, in alarm code order (1 to 4).
inline constexpr int IDC_ALARMS_LABEL = 1710;
inline constexpr int IDC_TC_RDI_LABEL = 1711;
inline constexpr int IDC_ODI_LABEL = 1712;
inline constexpr int IDC_TC_IAIS_LABEL = 1713;
inline constexpr int IDC_TC_LTC_LABEL = 1714;
inline constexpr int IDC_TC_RDI = 1715;
inline constexpr int IDC_ODI = 1716;
inline constexpr int IDC_TC_IAIS = 1717;
inline constexpr int IDC_TC_LTC = 1718;

// The transmitted access point identifier.
inline constexpr int IDC_APID_LABEL = 1720;
inline constexpr int IDC_APID = 1721;
inline constexpr int IDC_DEFAULT = 1722;
inline constexpr int IDC_UPDATE = 1723;

// Manual error.
inline constexpr int IDC_MANUAL_LABEL = 1730;
inline constexpr int IDC_MANUAL_ERROR_LABEL = 1731;
inline constexpr int IDC_MANUAL_ERROR = 1732;
inline constexpr int IDC_AMOUNT_LABEL = 1733;
inline constexpr int IDC_AMOUNT = 1734;
inline constexpr int IDC_SEND_ERROR = 1735;

// Error generation.
inline constexpr int IDC_GENERATION_LABEL = 1740;
inline constexpr int IDC_GENERATION_ERROR_LABEL = 1741;
inline constexpr int IDC_GENERATION_ERROR = 1742;
inline constexpr int IDC_RATE_LABEL = 1743;
inline constexpr int IDC_RATE = 1744;
inline constexpr int IDC_GENERATION_ON = 1745;

// Hidden: the rate text reported to the macro recorder.
inline constexpr int IDC_RECORDER = 1750;

} // namespace sonet_tcm_tx
