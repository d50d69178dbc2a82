#pragma once
// Control ids of the Smart Mode page (392) and of its legend pop-up (399).

namespace smart_mode {

// Scan controls.
inline constexpr int IDC_INTERFACE_LABEL = 4250;
inline constexpr int IDC_INTERFACE = 4251;
inline constexpr int IDC_MODE_LABEL = 4252;
inline constexpr int IDC_MODE = 4253;
inline constexpr int IDC_SCAN_LABEL = 4254;
inline constexpr int IDC_SCAN = 4255;
inline constexpr int IDC_TRIBUTARY_LABEL = 4256;
inline constexpr int IDC_TRIBUTARY = 4257;
inline constexpr int IDC_ALARM_LABEL = 4258;
inline constexpr int IDC_ALARM = 4259;
inline constexpr int IDC_TEST_LABEL = 4260;
inline constexpr int IDC_START = 4261;
inline constexpr int IDC_PRINT_LABEL = 4262;
inline constexpr int IDC_PRINT = 4277;
inline constexpr int IDC_STATUS_LABEL = 4263;
inline constexpr int IDC_STATUS = 4264;
// Views.
inline constexpr int IDC_INTERFACE_INDICATOR = 4265;
inline constexpr int IDC_LEGEND = 4266;
inline constexpr int IDC_UPPER_AREA = 4267;
inline constexpr int IDC_LOWER_FRAME = 4268;
inline constexpr int IDC_LOWER_AREA = 4269;
inline constexpr int IDC_HIGH_ORDER_GRID = 5;
inline constexpr int IDC_LOW_ORDER_GRID = 6;
// Analyzed channel.
inline constexpr int IDC_CHANNEL_HEADING = 4270;
inline constexpr int IDC_SEQUENTIAL_LABEL = 4271;
inline constexpr int IDC_SEQUENTIAL = 4272;
inline constexpr int IDC_HO_NUMBER_CAPTION = 4273;
inline constexpr int IDC_HO_NUMBER = 4274;
inline constexpr int IDC_LO_NUMBER_CAPTION = 4275;
inline constexpr int IDC_LO_NUMBER = 4276;
inline constexpr int IDC_J0_CAPTION = 4278;
inline constexpr int IDC_J0 = 4279;
inline constexpr int IDC_J1_CAPTION = 4280;
inline constexpr int IDC_J1 = 4281;
inline constexpr int IDC_J2_CAPTION = 4282;
inline constexpr int IDC_J2 = 4283;
inline constexpr int IDC_S1_CAPTION = 4284;
inline constexpr int IDC_S1 = 4285;
inline constexpr int IDC_C2_CAPTION = 4286;
inline constexpr int IDC_C2 = 4287;
inline constexpr int IDC_V5_CAPTION = 4288;
inline constexpr int IDC_V5 = 4289;
inline constexpr int IDC_FREQUENCY = 4290;
inline constexpr int IDC_BPS = 4291;
// Alarm LED table: label, history LED and current LED of alarm i are these plus i.
inline constexpr int IDC_HISTORY_HEAD = 4292;
inline constexpr int IDC_CURRENT_HEAD = 4293;
inline constexpr int IDC_ALARM_LABEL0 = 4300;
inline constexpr int IDC_HISTORY_LED0 = 4320;
inline constexpr int IDC_CURRENT_LED0 = 4340;
inline constexpr int kAlarmCount = 20;

// Legend pop-up.
inline constexpr int IDC_LEGEND_TITLE = 4400;
inline constexpr int IDC_LEGEND_LAYOUT = 4401;
inline constexpr int IDC_LEGEND_INTERFACE_BAR = 4402;
inline constexpr int IDC_LEGEND_MAPPING = 4403;
inline constexpr int IDC_LEGEND_TRIBUTARY = 4404;
inline constexpr int IDC_LEGEND_EVENTS = 4405;
inline constexpr int IDC_LEGEND_COLOR_CODES = 4406;
inline constexpr int IDC_LEGEND_TYPE = 4407;
inline constexpr int IDC_LEGEND_PATH = 4408;
inline constexpr int IDC_LEGEND_INTERFACE = 4409;
inline constexpr int IDC_LEGEND_CLOSE = 4410;
inline constexpr int IDC_LEGEND_PATH_SONET = 4411;
inline constexpr int IDC_LEGEND_PATH_SDH = 4412;
inline constexpr int IDC_LEGEND_PORT_SONET = 4413;
inline constexpr int IDC_LEGEND_PORT_SDH = 4414;
// Sample i, its text and its bracketed second line are these plus i (12 samples).
inline constexpr int IDC_LEGEND_SAMPLE0 = 4420;
inline constexpr int IDC_LEGEND_TEXT0 = 4440;
inline constexpr int IDC_LEGEND_NOTE0 = 4460;
// The type table's cells: row r, column c (0 to 3) is this plus 4 r + c.
inline constexpr int IDC_LEGEND_TYPE_CELL0 = 4480;

} // namespace smart_mode
