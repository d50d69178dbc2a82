/*
 * Names the dialog and its controls, numbered 4211 to 4228 without a gap, for the template, help
 * table and handlers; the ids must stay unique, because controls are looked up by them.
 */
#pragma once
// Control ids of the service disruption (APS) measurement panel (dialog 111).

namespace aps_measure {

inline constexpr int IDD = 111;

inline constexpr int IDC_TITLE = 4211;
inline constexpr int IDC_GROUP = 4212;
inline constexpr int IDC_CRITERIA_LABEL = 4213;
inline constexpr int IDC_CRITERIA = 4214;
inline constexpr int IDC_ON_OFF = 4215;
inline constexpr int IDC_LAST_LABEL = 4216;
inline constexpr int IDC_LAST = 4217;
inline constexpr int IDC_LAST_UNIT = 4218;
inline constexpr int IDC_SHORTEST_LABEL = 4219;
inline constexpr int IDC_SHORTEST = 4220;
inline constexpr int IDC_SHORTEST_UNIT = 4221;
inline constexpr int IDC_LONGEST_LABEL = 4222;
inline constexpr int IDC_LONGEST = 4223;
inline constexpr int IDC_LONGEST_UNIT = 4224;
inline constexpr int IDC_COUNT_LABEL = 4225;
inline constexpr int IDC_COUNT = 4226;
// SetDataControlsEnabled still looks this button up, so the template has to keep it.
inline constexpr int IDC_RESET = 4227; // never shown
inline constexpr int IDC_PANEL_CONFIG = 4228;

} // namespace aps_measure
