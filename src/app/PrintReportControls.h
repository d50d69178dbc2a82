#pragma once
// The controls the two report dialogs share (279 for the logger page, 416 for the Smart Mode
// page): the scan report's dialog hides the user field and the report types.

#include "platform/ui/DialogTemplate.h"

namespace print_report {

inline constexpr int IDC_TITLE = 2046;
inline constexpr int IDC_LINE_TOP = 2047;
inline constexpr int IDC_LINE_BOTTOM = 2048;
inline constexpr int IDC_USER_LABEL = 2051;
inline constexpr int IDC_USER_FIELD = 2057;
inline constexpr int IDC_DESTINATION_LABEL = 2049;
inline constexpr int IDC_DESTINATION = 2050;
inline constexpr int IDC_SIGNAL_TEST = 2043;
inline constexpr int IDC_SETTING = 2044;
inline constexpr int IDC_LOGGER = 2045;
inline constexpr int IDC_OK = 1325;
inline constexpr int IDC_CANCEL = 1330;
// The destination list's item height and its edit part's.
inline constexpr int kItemHeight = 21;
inline constexpr int kEditHeight = 16;
inline constexpr int kUserFieldChars = 69;

template <bool Scan>
inline constexpr ui::ControlTemplate kControls[] = {
    {IDC_TITLE, ui::Ctl::Static, Scan ? "SmartMode/AlarmScan Print Report" : "Print Report",
     ui::style::kAlignCenter, false,
     Scan ? ui::DlgRect{7, 1, 190, 21} : ui::DlgRect{13, 1, 179, 21}},
    {IDC_LINE_TOP, ui::Ctl::Frame, "", ui::style::kFrameHorizontal, false, {5, 23, 196, 1}},
    {IDC_USER_LABEL, ui::Ctl::Static, "User Field", 0, Scan, {3, 33, 78, 12}},
    {IDC_USER_FIELD, ui::Ctl::Edit, "", 0, Scan, {85, 33, 118, 13}},
    {IDC_DESTINATION_LABEL, ui::Ctl::Static, "Print Report To", 0, false, {3, 53, 78, 12}},
    // The drop-down's edit part; its list opens below it.
    {IDC_DESTINATION, ui::Ctl::Combo, "", 0, false, {85, 53, 118, 13}},
    {IDC_SIGNAL_TEST,
     ui::Ctl::TvkButton,
     "Signal Test Report",
     ui::style::kTvkToggle,
     Scan,
     {32, 77, 162, 12}},
    {IDC_SETTING,
     ui::Ctl::TvkButton,
     "Setting and Summary Test Report",
     ui::style::kTvkToggle,
     Scan,
     {32, 100, 162, 12}},
    {IDC_LOGGER,
     ui::Ctl::TvkButton,
     "Logger Report",
     ui::style::kTvkToggle,
     Scan,
     {32, 123, 162, 12}},
    {IDC_LINE_BOTTOM, ui::Ctl::Frame, "", ui::style::kFrameHorizontal, false, {5, 147, 196, 1}},
    {IDC_OK, ui::Ctl::Button, "Ok", 0, false, {52, 160, 41, 21}},
    {IDC_CANCEL, ui::Ctl::Button, "Cancel", 0, false, {113, 160, 41, 21}},
};

} // namespace print_report
