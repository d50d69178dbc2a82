#pragma once
// Control ids of the optical power panel (dialog 381).

namespace optic_power {

inline constexpr int IDD = 381;

inline constexpr int IDC_LEVEL_LABEL = 2010;
inline constexpr int IDC_PANEL_CONFIG = 4734;
inline constexpr int IDC_LEVEL = 4735;
inline constexpr int IDC_RESET = 4736;
inline constexpr int IDC_UNIT = 4737;
inline constexpr int IDC_TITLE = 4738;
inline constexpr int IDC_OUT_OF_RANGE = 4739;

} // namespace optic_power
