/*
 * Names the numbers by which the dialog's controls are looked up: the transmit lists, the received
 * texts, the row labels, the buttons and the small labels over the lists. They are compile-time
 * constants, and no two of them share a value.
 */
#pragma once
// Control ids of the PDH spare bits panel (dialog 382).

namespace pdh_spare_bits {

inline constexpr int IDD = 382;

// Transmit lists and received texts.
inline constexpr int IDC_TX_SI0 = 4062;
inline constexpr int IDC_TX_SI1 = 4063;
// From here to SA8 the transmit ids rise in steps of three (4066, 4069 ... 4078), unlike SI0 and
// SI1, so a loop over these lists needs a table of ids.
inline constexpr int IDC_TX_SA4 = 4066;
inline constexpr int IDC_TX_SA5 = 4069;
inline constexpr int IDC_TX_SA6 = 4072;
inline constexpr int IDC_TX_SA7 = 4075;
inline constexpr int IDC_TX_SA8 = 4078;
inline constexpr int IDC_TX_TS16 = 4095;
inline constexpr int IDC_TX_E2_TS1 = 4097;
inline constexpr int IDC_TX_E2_TS2 = 4099;
inline constexpr int IDC_TX_E2_TS3 = 4101;
inline constexpr int IDC_TX_E2_TS4 = 4103;
inline constexpr int IDC_TX_E3 = 4104;
inline constexpr int IDC_TX_E4 = 4124;
// The received texts run without a gap from 4109 to 4121, in the same order as the transmit lists;
// E4 at 4127 stands apart.
inline constexpr int IDC_RX_SI0 = 4109;
inline constexpr int IDC_RX_SI1 = 4110;
inline constexpr int IDC_RX_SA4 = 4111;
inline constexpr int IDC_RX_SA5 = 4112;
inline constexpr int IDC_RX_SA6 = 4113;
inline constexpr int IDC_RX_SA7 = 4114;
inline constexpr int IDC_RX_SA8 = 4115;
inline constexpr int IDC_RX_TS16 = 4116;
inline constexpr int IDC_RX_E2_TS1 = 4117;
inline constexpr int IDC_RX_E2_TS2 = 4118;
inline constexpr int IDC_RX_E2_TS3 = 4119;
inline constexpr int IDC_RX_E2_TS4 = 4120;
inline constexpr int IDC_RX_E3 = 4121;
inline constexpr int IDC_RX_E4 = 4127;

// Row labels, transmit and receive side.
inline constexpr int IDC_TX_E1_LABEL = 1541;
// The distance between a row's two labels varies: 7 for E1, 2 for TS16, 1 for E3. One label's id
// can't be computed from the other's.
inline constexpr int IDC_RX_E1_LABEL = 1548;
inline constexpr int IDC_TX_TS16_LABEL = 1542;
inline constexpr int IDC_RX_TS16_LABEL = 1544;
inline constexpr int IDC_TX_E2_LABEL = 1543;
inline constexpr int IDC_RX_E2_LABEL = 1545;
inline constexpr int IDC_TX_E3_LABEL = 1546;
inline constexpr int IDC_RX_E3_LABEL = 1547;
inline constexpr int IDC_TX_E4_LABEL = 1550;
inline constexpr int IDC_RX_E4_LABEL = 1552;

inline constexpr int IDC_TRANSMIT = 4058;
inline constexpr int IDC_RECEIVE = 4059;
inline constexpr int IDC_TITLE = 2436;
inline constexpr int IDC_DEFAULT = 1060;
inline constexpr int IDC_UPDATE_TX = 4057;
inline constexpr int IDC_PANEL_CONFIG = 4122;

// The small labels over the bit lists ("S", "i0" ... "a8", "TS1" ... "TS4"), each side.
inline constexpr int IDC_SMALL_FIRST = 4300; // 4300 to 4327

} // namespace pdh_spare_bits
