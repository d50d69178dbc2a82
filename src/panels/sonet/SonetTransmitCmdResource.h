#pragma once
// Control ids of the overhead commands transmit panel (dialog 274). The combo box and button ids
// are the ones the script dictionary records for this dialog. The recorder reads the APS lines'
// meaning (ring or linear) from the text of control 1781, the "Switching Mode" list.

namespace sonet_tx_cmd {

inline constexpr int IDD = 274;

// Lists.
inline constexpr int IDC_ARCHITECTURE = 1765;
inline constexpr int IDC_REQUEST = 1767;
inline constexpr int IDC_CHANNEL = 1768;
inline constexpr int IDC_PROTECTED_CHANNEL = 1769;
inline constexpr int IDC_OPERATION_MODE = 1770;
inline constexpr int IDC_STS_VALUE = 1771;
inline constexpr int IDC_STS_NEW_DATA_FLAG = 1772;
inline constexpr int IDC_STS_COUNT = 1773;
inline constexpr int IDC_VT_DIRECTION = 1774;
inline constexpr int IDC_VT_VALUE = 1775;
inline constexpr int IDC_VT_NEW_DATA_FLAG = 1776;
inline constexpr int IDC_VT_COUNT = 1777;
inline constexpr int IDC_SYNC_MESSAGE = 1778;
inline constexpr int IDC_SIGNAL_LABEL = 1779;
inline constexpr int IDC_SS_BITS = 1780;
inline constexpr int IDC_SWITCHING_MODE = 1781;
inline constexpr int IDC_STS_DIRECTION = 2030;

// Buttons.
inline constexpr int IDC_SEND_APS = 4601;
inline constexpr int IDC_STS_SEND = 4602;
inline constexpr int IDC_VT_SEND = 4603;
inline constexpr int IDC_PANEL_CONFIG = 4604;

// Labels.
inline constexpr int IDC_TITLE = 4610;
inline constexpr int IDC_APS_LABEL = 4611;
inline constexpr int IDC_K1_LABEL = 4612;
inline constexpr int IDC_K2_LABEL = 4613;
inline constexpr int IDC_SWITCHING_MODE_LABEL = 4614;
inline constexpr int IDC_REQUEST_LABEL = 4615;
inline constexpr int IDC_CHANNEL_LABEL = 4616;
inline constexpr int IDC_PROTECTED_CHANNEL_LABEL = 4617;
inline constexpr int IDC_ARCHITECTURE_LABEL = 4618;
inline constexpr int IDC_OPERATION_MODE_LABEL = 4619;
inline constexpr int IDC_SYNC_MESSAGE_LABEL = 4620;
inline constexpr int IDC_SIGNAL_LABEL_LABEL = 4621;
inline constexpr int IDC_SS_BITS_LABEL = 4622;
inline constexpr int IDC_POINTER_LABEL = 4623;
inline constexpr int IDC_STS_TITLE = 4624;
inline constexpr int IDC_VT_TITLE = 4625;
inline constexpr int IDC_STS_COUNT_LABEL = 4626;
inline constexpr int IDC_STS_DIRECTION_LABEL = 4627;
inline constexpr int IDC_STS_VALUE_LABEL = 4628;
inline constexpr int IDC_STS_NEW_DATA_FLAG_LABEL = 4629;
inline constexpr int IDC_VT_COUNT_LABEL = 4630;
inline constexpr int IDC_VT_DIRECTION_LABEL = 4631;
inline constexpr int IDC_VT_VALUE_LABEL = 4632;
inline constexpr int IDC_VT_NEW_DATA_FLAG_LABEL = 4633;

} // namespace sonet_tx_cmd
