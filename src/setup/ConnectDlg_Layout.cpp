// The Connection page's template (dialog units) and its context-help table.

#include "src/setup/ConnectDlg_Layout.h"

namespace connect_dlg_layout {

using ui::ControlTemplate;
using ui::Ctl;
using ui::style::kAlignCenter;
using ui::style::kEditReadOnly;

// Keeps the page's geometry and help ids in compile-time tables and hands them out through three
// accessors in another namespace. The control id ties everything together: a row of the control
// table gives it a place, a help pair gives it a context id, and the page code finds the control
// by the same literal number, such as Label(1129) or GetDlgItem(1136). Rows of the diagram take
// their y from kRowY, so one edit there moves a row's button, lights and arrow together, while the
// name and receive-mode labels carry literal y values that must be moved by hand.
constexpr Ctl B = Ctl::TvkButton;
constexpr Ctl L = Ctl::TvkLabel;

// Rows by the y of the interface button: DS1/E1, DS3/E3, electrical, optical, port 1, port 2,
// BITS.
constexpr int kRowY[7] = {31, 84, 140, 190, 228, 272, 304};
// Side of a square light, used for both width and height, also by the alarm lights of the side
// panel. It has little room to grow: the In light of row 0 runs from y 27 to 36 and x 44 to 53,
// and the receive label starts at x 48, y 37. With 10 the two would touch, with 11 they would
// overlap.
constexpr int kLight = 9;

// The lights stand at the top of their row, clear of the receive-mode label that the row shows
// beside its In light.
constexpr int LightY(int row) {
    // row indexes kRowY, 0 to 6. LightY(0) is 31 - 4 = 27 and LightY(3) is 190 - 4 = 186. The
    // control table is constexpr, so an index outside the array stops the build instead of placing
    // a light at random.
    return kRowY[row] - 4;
}

// Each entry gives id, kind, caption, style bits, a flag and the rectangle as x, y, width, height;
// the picture rows add one more number. Interface buttons end at x 99 + 63 = 162 and the arrows
// start at 164. An arrow's y is the row's plus 6 with height 8, so its middle is at +10, the
// middle of a button 20 high: 41 for row 0. An id changed here still compiles, but the code that
// looks it up by number no longer finds its control, and its help pair goes dead. The entries 1207
// and 1209 overlap at y 228, so both can't be seen whole at once.
constexpr ControlTemplate kControls[] = {
    // Headings.
    {1016, L, "Out", 0, false, {0, 9, 32, 9}},
    {1021, L, "In", 0, false, {32, 9, 34, 9}},
    {1026, L, "Interface", 0, false, {93, 9, 70, 9}},
    {1030, L, "MUX/DEMUX", 0, false, {213, 9, 70, 9}},
    {1033, L, "Analyzer", 0, false, {344, 9, 80, 9}},
    // Activity lights (Out at x 15, In at x 44).
    {1035, B, "", 0, false, {15, LightY(0), kLight, kLight}},
    {1066, B, "", 0, false, {44, LightY(0), kLight, kLight}},
    {1037, B, "", 0, false, {15, LightY(1), kLight, kLight}},
    {1070, B, "", 0, false, {44, LightY(1), kLight, kLight}},
    {1039, B, "", 0, false, {15, LightY(2), kLight, kLight}},
    {1073, B, "", 0, false, {44, LightY(2), kLight, kLight}},
    {1042, B, "", 0, false, {15, LightY(3), kLight, kLight}},
    {1076, B, "", 0, false, {44, LightY(3), kLight, kLight}},
    {1045, B, "", 0, true, {15, LightY(4), kLight, kLight}},
    {1079, B, "", 0, true, {44, LightY(4), kLight, kLight}},
    {1048, B, "", 0, true, {15, LightY(5), kLight, kLight}},
    {1080, B, "", 0, true, {44, LightY(5), kLight, kLight}},
    {1050, B, "", 0, false, {31, kRowY[4] + 8, kLight, kLight}},
    {1081, B, "", 0, false, {31, kRowY[5] + 8, kLight, kLight}},
    {1017, L, "LINK", 0, false, {22, kRowY[4] - 2, 28, 9}},
    {1018, L, "LINK", 0, false, {22, kRowY[5] - 2, 28, 9}},
    {1053, B, "", 0, false, {15, kRowY[6] + 7, kLight, kLight}},
    {1082, B, "", 0, false, {44, kRowY[6] + 7, kLight, kLight}},
    {1019, L, "OUT", 0, false, {8, 297, 24, 8}},
    {1022, L, "IN", 0, false, {37, 297, 24, 8}},
    // Interface column (x 99, 63 x 20).
    {1056, B, "DS1", 0, false, {99, kRowY[0], 63, 20}},
    {1059, B, "DS3", 0, false, {99, kRowY[1], 63, 20}},
    {1859, B, "140M/STM-1e", 0, false, {99, kRowY[2], 63, 20}},
    {1064, B, "OC-3", 0, false, {99, kRowY[3], 63, 20}},
    {1197, B, "10/100BT #1", 0, false, {99, kRowY[4], 63, 20}},
    {1203, B, "10/100BT #2", 0, false, {99, kRowY[5], 63, 20}},
    {1939, B, "BITS", 0, false, {99, kRowY[6], 63, 20}},
    // Multiplex column.
    {1094, B, "STS-3", 0, false, {178, 181, 52, 38}},
    {1089, B, "M13", 0, false, {293, 69, 41, 34}},
    {1090, B, "VT1.5", 0, false, {293, 133, 42, 35}},
    {1092, B, "E34", 0, false, {242, 96, 42, 36}},
    // Analyzer column (x 353, 80 x 20).
    {1083, B, "DS1 Generator", 0, false, {353, 31, 80, 20}},
    {1085, B, "DS3 Generator", 0, false, {353, 104, 80, 20}},
    {1088, B, "OH Processor", 0, false, {353, 190, 80, 20}},
    {1206, B, "Packet Analyzer", 0, false, {353, 250, 80, 20}},
    {1208, B, "Packet Engine", 0, true, {364, 272, 69, 20}},
    {2066, B, "Signal Measurement", 0, false, {353, 56, 80, 20}},
    {1207, B, "Packet Engine", 0, true, {353, 228, 80, 20}},
    {1209, B, "Packet Engine", 0, true, {365, 228, 69, 20}},
    {1086, B, "E4 Generator", 0, false, {353, 162, 80, 20}},
    {1093, B, "OC-12", 0, true, {178, 140, 52, 20}},
    {1175, B, "OC-48", 0, true, {178, 110, 52, 20}},
    // Row labels: the name of the test whose path uses the row.
    {1109, L, "Test #1", 0, false, {102, 22, 56, 9}},
    {1113, L, "Test #1", 0, false, {102, 75, 56, 9}},
    {1116, L, "Test #1", 0, false, {102, 130, 56, 9}},
    {1119, L, "Test #1", 0, false, {102, 181, 56, 9}},
    {1210, L, "Test #1", 0, false, {102, 219, 56, 9}},
    {1214, L, "Test #1", 0, false, {102, 263, 56, 9}},
    // Receive modes, beside the In lights.
    {1147, L, "Rx:  ", 0, false, {48, 37, 48, 9}},
    {1200, L, "Rx:  ", 0, false, {48, 90, 48, 9}},
    {1130, L, "LBO:", 0, true, {4, kRowY[0] + 12, 40, 9}},
    {1133, L, "10000", 0, true, {4, kRowY[1] + 12, 40, 9}},
    {1143, L, "10000", 0, false, {48, 146, 48, 9}},
    {1211, L, "Remote", 0, true, {48, kRowY[4] + 12, 48, 9}},
    {1217, L, "Remote", 0, true, {48, kRowY[5] + 12, 48, 9}},
    // Arrow markers on the rows' lines.
    {1136, Ctl::Picture, "", 0, true, {164, kRowY[0] + 6, 12, 8}, 144},
    {1138, Ctl::Picture, "", 0, true, {164, kRowY[1] + 6, 12, 8}, 144},
    {1141, Ctl::Picture, "", 0, true, {164, kRowY[2] + 6, 12, 8}, 144},
    {1160, Ctl::Picture, "", 0, true, {164, kRowY[3] + 6, 12, 8}, 144},
    {1168, Ctl::Picture, "", 0, true, {164, kRowY[4] + 6, 12, 8}, 144},
    {1187, Ctl::Picture, "", 0, true, {164, kRowY[5] + 6, 12, 8}, 144},
    {1188, Ctl::Picture, "", 0, true, {164, kRowY[6] + 6, 12, 8}, 144},
    // Channel labels of the multiplex layers, beside or below their buttons. The tributary's
    // label stands below its button: at the button's right it would lie over the top of the
    // high-rate analyzer's button.
    {1124, L, "", 0, false, {232, 207, 60, 9}},
    {1129, L, "", 0, false, {335, 92, 76, 9}},
    {1127, L, "", 0, false, {276, 169, 76, 9}},
    {1128, L, "", 0, false, {284, 120, 60, 9}},
    // Lasers of the optical row.
    {4234, B, "Laser On", 0, true, {61, 179, 33, 17}},
    {4235, B, "Laser On", 0, true, {61, 203, 33, 17}},
    // Side panel: Test 1.
    {1394, Ctl::Static, "", kAlignCenter, false, {437, 7, 83, 10}},
    {4363, Ctl::Frame, "", 0, false, {439, 26, 79, 18}},
    {1682, L, "Test 1", 0, false, {441, 30, 75, 11}},
    {4261, L, "H", 0, false, {478, 45, 10, 8}},
    {4262, L, "C", 0, false, {494, 45, 10, 8}},
    {1117, L, "Alarm", 0, false, {440, 53, 34, 9}},
    {2414, B, "", 0, false, {479, 53, kLight, kLight}},
    {2415, B, "", 0, false, {495, 53, kLight, kLight}},
    {1220, L, "", 0, true, {508, 53, 10, 9}},
    {4377, Ctl::Static, "Test Start at", kAlignCenter, false, {439, 68, 79, 9}},
    {4378, Ctl::Static, "00:00:00", kAlignCenter, false, {439, 78, 79, 9}},
    {1690, Ctl::Edit, "", kEditReadOnly | kAlignCenter, false, {444, 89, 70, 12}},
    {1680, B, "STOP    START ", 0, false, {444, 104, 70, 22}},
    {1096, B, "Clear", 0, false, {444, 131, 70, 20}},
    // Test 2.
    {1964, Ctl::Frame, "", 0, false, {439, 162, 79, 18}},
    {1687, L, "Test 2", 0, false, {441, 166, 75, 11}},
    {4259, L, "H", 0, false, {478, 181, 10, 8}},
    {4260, L, "C", 0, false, {494, 181, 10, 8}},
    {1115, L, "Alarm", 0, false, {440, 190, 34, 9}},
    {2412, B, "", 0, false, {479, 190, kLight, kLight}},
    {2413, B, "", 0, false, {495, 190, kLight, kLight}},
    {1219, L, "", 0, true, {508, 190, 10, 9}},
    {4379, Ctl::Static, "Test Start at", kAlignCenter, false, {439, 206, 79, 9}},
    {4380, Ctl::Static, "00:00:00", kAlignCenter, false, {439, 216, 79, 9}},
    {1692, Ctl::Edit, "", kEditReadOnly | kAlignCenter, false, {444, 226, 70, 12}},
    {1685, B, "STOP    START ", 0, false, {444, 243, 70, 22}},
    {1102, B, "Clear", 0, false, {444, 268, 70, 20}},
    // Global alarm lights.
    {1114, L, "Global Alarm", 0, true, {437, 305, 40, 9}},
    {4257, L, "H", 0, true, {478, 296, 10, 8}},
    {4258, L, "C", 0, true, {494, 296, 10, 8}},
    {2410, B, "", 0, true, {479, 305, kLight, kLight}},
    {2411, B, "", 0, true, {495, 305, kLight, kLight}},
    {1218, L, "", 0, true, {506, 305, 12, 9}},
    // Smart Mode.
    {1034, L, "Smart Mode", 0, false, {360, 296, 66, 9}},
    {1103, B, "Start", 0, false, {372, 306, 44, 16}},
    // Frames: the diagram area and the BITS area.
    {1091, Ctl::Frame, "", 0, true, {97, 24, 337, 269}},
    {1977, Ctl::Frame, "", 0, true, {97, 296, 70, 28}},
};

} // namespace connect_dlg_layout

// Returns a view of the constexpr array, not a copy. The array has static storage, so the span
// stays valid for the whole run. The qualified name ties the definition to the header: a signature
// that differs from the declaration there fails to compile.
std::span<const ui::ControlTemplate> connect_layout::Controls() {
    return connect_dlg_layout::kControls;
}

// Callers share one object and must not expect a fresh copy. It refers to the same array as
// Controls(), so the two can't disagree about a control.
const ui::DialogTemplate& connect_layout::Template() {
    // Built once, on the first call, and kept until the program ends, which is what makes the
    // returned reference valid. The table has to fit 521 by 327: the rightmost edge is that of
    // control 1394 at 437 + 83 = 520, and the lowest is that of frame 1977 at 296 + 28 = 324.
    // Check both sums when a control is moved or added.
    static const ui::DialogTemplate dialog{
        136, 521, 327, connect_dlg_layout::kControls, ui::DlgKind::Child, 0, ""};
    return dialog;
}

namespace connect_dlg_layout {

// The page's help pairs, in the order they are tried; a control listed twice keeps its first id.
constexpr ui::HelpRow kHelp[] = {
    {1206, 0x2102B}, {1207, 0x2102B}, {1050, 0x21021}, {1081, 0x21022}, {1197, 0x21023},
    {1203, 0x21024}, {1211, 0x21025}, {1217, 0x21026}, {1168, 0x21027}, {1187, 0x21028},
    {1210, 0x21029}, {1214, 0x2102A}, {1211, 0x21029}, {1217, 0x2102A}, {1053, 0x2102C},
    {1035, 0x21001}, {1066, 0x21002}, {1056, 0x21003}, {1083, 0x21004}, {1130, 0x21005},
    {1136, 0x21006}, {1109, 0x21007}, {1037, 0x21008}, {1070, 0x21009}, {1059, 0x2100A},
    {1085, 0x2100B}, {1133, 0x2100C}, {1138, 0x2100D}, {1113, 0x2100E}, {1039, 0x2100F},
    {1073, 0x21010}, {1859, 0x21011}, {1143, 0x21012}, {1141, 0x21013}, {1116, 0x21014},
    {1042, 0x21015}, {1076, 0x21016}, {1064, 0x21017}, {1160, 0x21018}, {1119, 0x21019},
    {1094, 0x2101A}, {1124, 0x2101B}, {1089, 0x2101C}, {1129, 0x2101D}, {1090, 0x2101E},
    {1127, 0x2101F}, {1088, 0x21020}, {1082, 0x2102D}, {1939, 0x2102E}, {1188, 0x2102F},
    {1690, 0x21030}, {1680, 0x21031}, {1096, 0x21032}, {1692, 0x21033}, {1685, 0x21034},
    {1102, 0x21035}, {2066, 0x21036}, {1114, 0x21037}, {2410, 0x21038}, {2411, 0x21039},
    {1026, 0x2103A}, {1030, 0x2103B}, {1033, 0x2103C}, {4234, 0x2103D}, {1394, 0x2103E},
    {1103, 0x2103F}, {1034, 0x21040}, {1682, 0x21041}, {1687, 0x21042}, {1017, 0x21021},
    {1018, 0x21022}, {1019, 0x21045}, {1022, 0x21046}, {1220, 0x21047}, {4377, 0x21048},
    {4378, 0x21049}, {1219, 0x2104A}, {4379, 0x2104B}, {4380, 0x2104C}, {1200, 0x21007},
    {1147, 0x21007}, {1143, 0x21007}, {4234, 0x21007}, {1086, 0x2100B}, {1092, 0x2103B},
    {1016, 0x21045}, {1021, 0x21046}, {4257, 0x21038}, {4258, 0x21039},
};
// Counts pairs, not controls: 1211, 1217, 1143 and 4234 stand twice, so the 89 pairs cover 85
// controls. A pair lost or added by accident stops the build, but two pairs that change places
// pass unnoticed, although the order decides which id a doubled control gets.
static_assert(std::size(kHelp) == 89);

} // namespace connect_dlg_layout

// The caller has to search from the front and stop at the first match. For 1211 that gives
// 0x21025, not the later 0x21029, and for 1143 it gives 0x21012, not 0x21007. Sorting the pairs or
// loading them into a map that overwrites would change these answers.
std::span<const ui::HelpRow> connect_layout::HelpTable() {
    return connect_dlg_layout::kHelp;
}
