// The result dialogs' frame and the throughput dialog.

#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/ChartDlg.h"
#include "src/panels/ethernet/DatacomChild.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/HelpTable.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkSetupDlg.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/EthernetLinkPerformTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include <QFont>

namespace link_result_dlg {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;
using R = ethernet_link::CLinkResultDlgBase;

// Row i of the result table starts at kRowTop + i * kRowStep, so row 0 is at 104 and row 6 at 224.
// That leaves room above the buttons at 262; an eighth row or a larger step would run into them.
constexpr int kRowTop = 104;
constexpr int kRowStep = 20;

using B = ethernet_link::CEthernetLinkResultEtherbertDlg;
using L = ethernet_link::CEthernetLinkResultLatencyDlg;

// The port summary of the throughput, back-to-back and frame-loss dialogs.
constexpr ControlTemplate kPorts[] = {
    {1925, Ctl::TvkLabel, "Port #1", 0, false, {8, 34, 80, 10}},
    {1926, Ctl::TvkLabel, "Speed (Mbps):", 0, false, {8, 46, 70, 10}},
    {4228, Ctl::Static, "", 0, false, {80, 46, 70, 10}},
    {1930, Ctl::TvkLabel, "Packets TX:", 0, false, {8, 58, 70, 10}},
    {4227, Ctl::Static, "", 0, false, {80, 58, 70, 10}},
    {1937, Ctl::TvkLabel, "Packets RX:", 0, false, {8, 70, 70, 10}},
    {4226, Ctl::Static, "", 0, false, {80, 70, 70, 10}},
    {1732, Ctl::TvkLabel, "Port #2", 0, false, {160, 34, 80, 10}},
    {1927, Ctl::TvkLabel, "Speed (Mbps):", 0, false, {160, 46, 70, 10}},
    {4231, Ctl::Static, "", 0, false, {232, 46, 70, 10}},
    {1931, Ctl::TvkLabel, "Packets TX:", 0, false, {160, 58, 70, 10}},
    {4230, Ctl::Static, "", 0, false, {232, 58, 70, 10}},
    {1934, Ctl::TvkLabel, "Packets RX:", 0, false, {160, 70, 70, 10}},
    {4229, Ctl::Static, "", 0, false, {232, 70, 70, 10}},
};

// The lists and direction titles of the three two-direction dialogs.
constexpr ControlTemplate kThroughputLists[] = {
    {R::IDC_UNIT, Ctl::Combo, "", 0, false, {362, 34, 110, 12}},
    {1772, Ctl::TvkLabel, "Layer", 0, false, {320, 54, 40, 10}},
    {R::IDC_LAYER, Ctl::Combo, "", 0, false, {362, 52, 110, 12}},
    {1938, Ctl::TvkLabel, "Results", 0, false, {230, 90, 120, 10}},
    {1939, Ctl::TvkLabel, "Slave-to-Master Direction", 0, false, {360, 90, 120, 10}},
};
// Places its lists where the throughput dialog has them, but under ids of its own for the second
// list and its label. Code that handles the second list must therefore go by the dialog's own id
// and not by IDC_LAYER.
constexpr ControlTemplate kBurstLists[] = {
    {R::IDC_UNIT, Ctl::Combo, "", 0, false, {362, 34, 110, 12}},
    {3068, Ctl::TvkLabel, "Layer", 0, false, {320, 54, 40, 10}},
    {ethernet_link::CEthernetLinkResultBurstDlg::IDC_LAYER_LIST,
     Ctl::Combo,
     "",
     0,
     false,
     {362, 52, 110, 12}},
    {1724, Ctl::TvkLabel, "Results", 0, false, {230, 90, 120, 10}},
    {1726, Ctl::TvkLabel, "Slave-to-Master Direction", 0, false, {360, 90, 120, 10}},
};
// The second list holds a speed step here instead of a layer, so its label is 1785 and not 1772.
// UpdateCaptions relies on that difference when it writes table item 26.
constexpr ControlTemplate kFrameLossLists[] = {
    {R::IDC_UNIT, Ctl::Combo, "", 0, false, {362, 34, 110, 12}},
    {1785, Ctl::TvkLabel, "Speed %", 0, false, {320, 54, 40, 10}},
    {ethernet_link::CEthernetLinkResultFrameLossDlg::IDC_STEP,
     Ctl::Combo,
     "",
     0,
     false,
     {362, 52, 110, 12}},
    {1724, Ctl::TvkLabel, "Results", 0, false, {230, 90, 120, 10}},
    {1726, Ctl::TvkLabel, "Slave-to-Master Direction", 0, false, {360, 90, 120, 10}},
};

// There is one port only, so the ids of the second port are absent. Id 4229, which is the second
// port's received packets in kPorts, holds the iteration here, and ShowLinkSummary fills it
// accordingly.
constexpr ControlTemplate kLatencyControls[] = {
    {L::IDC_PORT_NAME, Ctl::TvkLabel, "", 0, false, {8, 34, 80, 10}},
    {1926, Ctl::TvkLabel, "Speed (Mbps):", 0, false, {8, 46, 70, 10}},
    {4228, Ctl::Static, "0", 0, false, {80, 46, 70, 10}},
    {1930, Ctl::TvkLabel, "Packets TX:", 0, false, {8, 58, 70, 10}},
    {4227, Ctl::Static, "0", 0, false, {80, 58, 70, 10}},
    {1937, Ctl::TvkLabel, "Packets RX:", 0, false, {8, 70, 70, 10}},
    {4226, Ctl::Static, "0", 0, false, {80, 70, 70, 10}},
    {2418, Ctl::TvkLabel, "Iteration:", 0, false, {160, 46, 70, 10}},
    {4229, Ctl::Static, "0", 0, false, {232, 46, 70, 10}},
    {L::IDC_UNIT_LIST, Ctl::Combo, "", 0, false, {362, 34, 110, 12}},
    {1772, Ctl::TvkLabel, "Mode:", 0, false, {320, 54, 40, 10}},
    {L::IDC_MODE, Ctl::Combo, "", 0, false, {362, 52, 110, 12}},
    {1734, Ctl::TvkLabel, "% Utilization", 0, false, {230, 90, 60, 10}},
    {1729, Ctl::TvkLabel, "Minimum", 0, false, {294, 90, 60, 10}},
    {1724, Ctl::TvkLabel, "Average", 0, false, {358, 90, 60, 10}},
    {1726, Ctl::TvkLabel, "Maximum", 0, false, {422, 90, 60, 10}},
};

// The numbers in the value labels are placeholders that stand until the first rate item arrives.
// This dialog names its value labels 1928 to 1936, so the kSummaryValues ids do not exist in it.
constexpr ControlTemplate kBertControls[] = {
    {1925, Ctl::TvkLabel, "Port 1", 0, false, {8, 34, 80, 10}},
    {1926, Ctl::TvkLabel, "Rate:", 0, false, {8, 46, 60, 10}},
    {1928, Ctl::Static, "100", 0, false, {70, 46, 70, 10}},
    {1930, Ctl::TvkLabel, "TX MBits:", 0, false, {8, 58, 60, 10}},
    {1932, Ctl::Static, "54", 0, false, {70, 58, 70, 10}},
    {1937, Ctl::TvkLabel, "RX MBits:", 0, false, {8, 70, 60, 10}},
    {1935, Ctl::Static, "54", 0, false, {70, 70, 70, 10}},
    {1732, Ctl::TvkLabel, "Port 2", 0, false, {150, 34, 80, 10}},
    {1927, Ctl::TvkLabel, "Rate:", 0, false, {150, 46, 60, 10}},
    {1929, Ctl::Static, "100", 0, false, {212, 46, 70, 10}},
    {1931, Ctl::TvkLabel, "TX MBits:", 0, false, {150, 58, 60, 10}},
    {1933, Ctl::Static, "54", 0, false, {212, 58, 70, 10}},
    {1934, Ctl::TvkLabel, "RX MBits:", 0, false, {150, 70, 60, 10}},
    {1936, Ctl::Static, "54", 0, false, {212, 70, 70, 10}},
    {1565, Ctl::TvkLabel, "Manual Error Generation", 0, false, {292, 4, 190, 10}},
    {2419, Ctl::TvkLabel, "Nb of Consecutive Error:", 0, false, {292, 18, 110, 10}},
    {B::IDC_ERROR_COUNT, Ctl::Combo, "", 0, false, {404, 16, 40, 12}},
    {B::IDC_SEND_ERROR, Ctl::TvkButton, "Send Error", 0, false, {404, 32, 76, 16}},
    {B::IDC_DISPLAY, Ctl::Combo, "", 0, false, {362, 58, 110, 12}},
    {1725, Ctl::TvkLabel, "Data Errors", 0, false, {230, 90, 80, 10}},
    {1724, Ctl::TvkLabel, "Header Errors", 0, false, {314, 90, 80, 10}},
    {1727, Ctl::TvkLabel, "Pattern Loss (sec)", 0, false, {398, 90, 84, 10}},
    {B::IDC_CLEAR, Ctl::TvkButton, "Clear", 0, false, {200, 262, 60, 18}},
};

// A value column: its frames (0: none) and labels, one a row.
struct Column {
    // Points at one of the dialog classes' id arrays, whose element i is the label in row i.
    const std::array<int, 7>* ids;
    // Id of the frame in row 0; the frame in row i has frameBase + i, so seven consecutive ids
    // must be free.
    int frameBase;
    int x;
    int width;
    // Text shown until a result row is written over it.
    const char* initial;
};
// The frames take ids 1940 to 1946 and 1947 to 1953. ShowDirectionColumns hides the second set by
// the literal 1947, so a change of that base has to be made in both places.
constexpr Column kTwoDirections[] = {
    {&R::IDC_VALUES_A, 1940, 230, 120, "100000000"},
    {&R::IDC_VALUES_B, 1947, 360, 120, "100000000"},
};
// The columns are 64 wide and stand 64 apart without frames, while their headings in
// kLatencyControls are placed separately. Moving a column means moving its heading too.
constexpr Column kLatencyColumns[] = {
    {&L::IDC_UTILISATION, 0, 224, 64, ""},
    {&L::IDC_MINIMUM, 0, 288, 64, ""},
    {&L::IDC_AVERAGE, 0, 352, 64, ""},
    {&L::IDC_MAXIMUM, 0, 416, 64, ""},
};
constexpr Column kBertColumns[] = {
    {&B::IDC_DATA, 0, 224, 84, ""},
    {&B::IDC_HEADER, 0, 308, 84, ""},
    {&B::IDC_PATTERN, 0, 392, 88, ""},
};

// Context help: a run of controls takes base + first, base + first + 1, ...; single entries
// follow the runs. The first entry whose control holds the cursor wins.
struct HelpRun {
    // Only a view, so the ids must live in static storage. Their order counts, because the
    // position in the run is added to the first offset.
    std::span<const int> ids;
    DWORD first;
};
struct HelpEntry {
    int id;
    // Added to the kind's help base, like the first offset of a run.
    DWORD offset;
};
constexpr int kBertRateIds[] = {1928, 1929, 1932, 1933, 1935, 1936};
// The order fixes the help topic: in a run starting at 0x23, control 1697 gets 0x23 and 1938, the
// seventh, gets 0x29. Inserting an id shifts the topic of each one after it.
constexpr int kThroughputButtons[] = {1697, 1840, 1760, 1769, 1846, 1847, 1938};
constexpr int kBurstButtons[] = {1697, 1840, 1760, 1769, 1846, 3069};
constexpr int kFrameLossButtons[] = {1697, 1840, 1760, 1769, 1846};
constexpr int kLatencyButtons[] = {1697, 1840, 1760, 1769, 2199, 2200, 2418};
// The offsets are laid end to end: seven frame sizes from 7 end at 0xD, the states follow from 0xE
// to 0x14, and the first value column starts at 0x15. A longer run would overlap the topics of the
// next one.
constexpr HelpRun kThroughputHelpRuns[] = {
    {kBertRateIds, 1},       {ethernet_link::kFrameSizeIds, 7}, {ethernet_link::kStatusIds, 0xE},
    {R::IDC_VALUES_A, 0x15}, {R::IDC_VALUES_B, 0x1C},           {kThroughputButtons, 0x23},
};
// Offsets 1 to 6 have no run here; they are given to the port labels one by one in kBurstHelp.
constexpr HelpRun kBurstHelpRuns[] = {
    {ethernet_link::kFrameSizeIds, 7},
    {ethernet_link::kStatusIds, 0xE},
    {R::IDC_VALUES_A, 0x15},
    {R::IDC_VALUES_B, 0x1C},
    {kBurstButtons, 0x23},
};
constexpr HelpRun kFrameLossHelpRuns[] = {
    {ethernet_link::kFrameSizeIds, 7}, {ethernet_link::kStatusIds, 0xE}, {R::IDC_VALUES_A, 0x15},
    {R::IDC_VALUES_B, 0x1C},           {kFrameLossButtons, 0x23},
};
// The offsets start lower than in the other dialogs because one port needs only topics 1 to 3.
// Four value columns follow the states, so the buttons begin at 0x2E instead of 0x23.
constexpr HelpRun kLatencyHelpRuns[] = {
    {ethernet_link::kFrameSizeIds, 4},
    {ethernet_link::kStatusIds, 0xB},
    {L::IDC_UTILISATION, 0x12},
    {L::IDC_MINIMUM, 0x19},
    {L::IDC_AVERAGE, 0x20},
    {L::IDC_MAXIMUM, 0x27},
    {kLatencyButtons, 0x2E},
};
// A caption and its value label share a topic, for example 1926 and 4228 for the first port's
// speed. Because the ids do not run in step with the offsets, they are listed singly.
constexpr HelpEntry kPortHelp[] = {
    {1926, 1}, {4228, 1}, {1927, 2}, {4231, 2}, {1930, 3}, {4227, 3},
    {1931, 4}, {4230, 4}, {1937, 5}, {4226, 5}, {1934, 6}, {4229, 6},
};
// Control 3068 shares topic 0x28 with 3069, the sixth id of the kBurstButtons run (0x23 + 5).
constexpr HelpEntry kBurstHelp[] = {
    {3068, 0x28}, {1926, 1}, {4228, 1}, {1927, 2}, {4231, 2}, {1930, 3}, {4227, 3},
    {1931, 4},    {4230, 4}, {1937, 5}, {4226, 5}, {1934, 6}, {4229, 6},
};
// The five ids of kFrameLossButtons end at 0x27, so 0x28 is free for 1848.
constexpr HelpEntry kFrameLossHelp[] = {
    {1848, 0x28}, {4230, 4}, {4229, 6}, {4231, 2}, {4227, 3}, {4226, 5}, {4228, 1},
};
// The iteration value 4229 shares 0x34 with its caption 2418, which gets that offset as the
// seventh id of kLatencyButtons (0x2E + 6).
constexpr HelpEntry kLatencyHelp[] = {
    {4229, 0x34}, {1926, 1}, {4228, 1}, {1930, 2}, {4227, 2}, {1937, 3}, {4226, 3},
};

// The bold blue value labels of the port summary (those a kind lacks are skipped).
constexpr int kSummaryValues[] = {4228, 4227, 4226, 4231, 4230, 4229};

// How one kind's template differs from the frame all five share.
struct Layout {
    // Compared with the kind's run code, which is also what LinkTestRunning holds while that test
    // runs.
    BYTE runCode;
    std::span<const ControlTemplate> ports; // empty: the kind's controls hold its summary
    std::span<const ControlTemplate> controls;
    std::span<const Column> columns;
    ui::DlgRect unitLabel;
    const char* unitText;
    std::span<const HelpRun> helpRuns;
    std::span<const HelpEntry> helpEntries;
    std::span<const int> valueLabels; // bold and blue
    // UpdateCaptions looks up the item numbers of kCaptions in this table, so each kind's table
    // has to keep the same item order for the controls it has.
    const TextTable* captions;
};
constexpr ui::DlgRect kUnitLabel{320, 36, 40, 10};
// One entry for each run code in use: 1 to 4 and 6, with no 5. The first entry doubles as the
// fallback of LayoutOf, so it should stay first. The last kind has its unit label lower down,
// because its error controls take the upper right corner, and it has no help rows and no bold
// labels.
const Layout kLayouts[] = {
    {1, kPorts, kThroughputLists, kTwoDirections, kUnitLabel, "Unit:", kThroughputHelpRuns,
     kPortHelp, kSummaryValues, &g_strThroughputResultCaptions},
    {2, kPorts, kBurstLists, kTwoDirections, kUnitLabel, "Unit:", kBurstHelpRuns, kBurstHelp,
     kSummaryValues, &g_strBurstResultCaptions},
    {3, kPorts, kFrameLossLists, kTwoDirections, kUnitLabel, "Unit:", kFrameLossHelpRuns,
     kFrameLossHelp, kSummaryValues, &g_strFrameLossResultCaptions},
    {4,
     {},
     kLatencyControls,
     kLatencyColumns,
     kUnitLabel,
     "Unit:",
     kLatencyHelpRuns,
     kLatencyHelp,
     kSummaryValues,
     &g_strLatencyResultCaptions},
    {6,
     {},
     kBertControls,
     kBertColumns,
     {320, 60, 40, 10},
     "Unit",
     {},
     {},
     {},
     &g_strEtherbertResultCaptions},
};

const Layout& LayoutOf(BYTE runCode) {
    for (const Layout& layout : kLayouts) {
        if (layout.runCode == runCode) {
            return layout;
        }
    }
    // A run code without an entry gets the throughput layout, so callers need no null check.
    return kLayouts[0];
}

// Builds the list in the order shared frame, seven table rows, port summary, the kind's own
// controls, value columns. The graph button is created for each kind and only hidden where the
// kind has no graph, so code may look it up without a test.
std::vector<ControlTemplate> Controls(const ethernet_link::ResultKind& kind) {
    const Layout& layout = LayoutOf(kind.runCode);
    std::vector<ControlTemplate> c = {
        {1757, Ctl::TvkLabel, kind.title, 0, false, {8, 4, 200, 12}},
        {kind.progressId, Ctl::TvkLabel, "Test progress", 0, false, {8, 20, 100, 10}},
        {1715, Ctl::TvkLabel, "Packet size:", 0, false, {8, 90, 60, 10}},
        {1718, Ctl::TvkLabel, "Status:", 0, false, {72, 90, 150, 10}},
        {R::IDC_ABORT, Ctl::TvkButton, "Abort", 0, false, {8, 262, 60, 18}},
        {R::IDC_ACTIVE, Ctl::TvkLabel, "ACTIVE", 0, true, {72, 266, 40, 10}},
        {R::IDC_GRAPH, Ctl::TvkButton, "Graph", 0, !kind.graph, {300, 262, 60, 18}},
        {R::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {420, 262, 60, 18}},
        {1771, Ctl::TvkLabel, layout.unitText, 0, false, layout.unitLabel},
    };
    for (std::size_t i = 0; i < 7; ++i) {
        const int y = kRowTop + static_cast<int>(i) * kRowStep;
        c.push_back({ethernet_link::kFrameSizeIds[i],
                     Ctl::Edit,
                     "",
                     st::kEditReadOnly | st::kAlignCenter,
                     false,
                     {8, y, 50, 12}});
        // Rows 0 to 2 start with status texts 0 to 2, and rows 3 to 6 all start with text 3.
        // ShowAllRows replaces these start texts when the results are refreshed.
        c.push_back({ethernet_link::kStatusIds[i],
                     Ctl::TvkLabel,
                     g_strLinkResultStatusTexts.Text(std::min<std::size_t>(i, 3)),
                     0,
                     false,
                     {72, y + 1, 150, 10}});
    }
    c.insert(c.end(), layout.ports.begin(), layout.ports.end());
    c.insert(c.end(), layout.controls.begin(), layout.controls.end());
    for (const Column& column : layout.columns) {
        for (std::size_t i = 0; i < 7; ++i) {
            const int y = kRowTop + static_cast<int>(i) * kRowStep;
            // The frame is added before its label and stands out around it. For the first
            // direction column (x 230, width 120) the frame of row 0 lies at 230, 102 and is 120
            // by 16, and the label lies at 236, 105 and is 108 by 10.
            if (column.frameBase != 0) {
                c.push_back({column.frameBase + static_cast<int>(i),
                             Ctl::Frame,
                             "",
                             0,
                             false,
                             {column.x, y - 2, column.width, 16}});
            }
            c.push_back({(*column.ids)[i],
                         Ctl::TvkLabel,
                         column.initial,
                         0,
                         false,
                         {column.x + 6, y + 1, column.width - 12, 10}});
        }
    }
    return c;
}

// Keeps the control list beside the template made from it, so that the list lives as long as the
// template does.
struct Built {
    std::vector<ControlTemplate> controls;
    ui::DialogTemplate dialog;
};

// Units bps to PPS; each item carries its unit code.
constexpr int kUnitData[] = {0, 1, 2, 3, 4, 5, 6, 7};
// 0 is the full line rate with 20 extra bytes a frame, 1 the frame alone, 2 the frame without its
// 18 header bytes, or 22 with a VLAN tag. The numbers also serve as text items in FillLists.
constexpr int kLayerData[] = {0, 1, 2};

// Caption items of the throughput table by control (the two port labels take the port names).
constexpr std::pair<int, std::size_t> kCaptions[] = {
    {1757, 0},  {1137, 1},  {1925, 2},  {1732, 6},  {1926, 3},  {1930, 4},  {1937, 5},
    {1927, 7},  {1931, 8},  {1934, 9},  {1715, 10}, {1718, 11}, {1939, 20}, {1697, 21},
    {1840, 22}, {1760, 23}, {1769, 24}, {1771, 25}, {1772, 26},
};

// Rounds half up and holds the value within 32 bits.
DWORD Hold(long double value) {
    // Not-a-number, infinity, zero and negative values all give 0. This is also how the -1 that
    // InUnit returns for an unknown unit ends up as 0 on screen.
    if (!std::isfinite(value) || value <= 0.0L) {
        return 0;
    }
    const long double rounded = std::floor(value + 0.5L);
    // Converting a value beyond the range of the target type is undefined in C++, so the limit is
    // tested before the cast.
    if (rounded >= 4294967295.0L) {
        return 0xFFFFFFFFu;
    }
    return static_cast<DWORD>(rounded);
}

// A bit rate in units 0 to 6 (6: percent of the line rate in Mbit/s); -1 for another unit.
long double InUnit(long double value, DWORD unit, DWORD lineRate) {
    // Units 0 to 2 are bits, thousands and millions of bits a second; 3 to 5 are the same steps in
    // bytes. Unit 7, the frame rate, cannot be derived from a bit rate, so the callers answer it
    // themselves.
    switch (unit) {
    case 0:
        return value;
    case 1:
        return value / 1000.0L;
    case 2:
        return value / 1000000.0L;
    case 3:
        return value * 0.125L;
    case 4:
        return value / 8000.0L;
    case 5:
        return value / 8000000.0L;
    case 6:
        // One percent of a line rate in Mbit/s is lineRate * 10000 bit/s: 50,000,000 on a 100
        // Mbit/s line gives 50,000,000 / 1,000,000 = 50. An unknown line rate of 0 gives 0 instead
        // of a division by zero.
        return lineRate == 0 ? 0.0L : value / (static_cast<long double>(lineRate) * 10000.0L);
    default:
        return -1.0L;
    }
}

} // namespace link_result_dlg

namespace ethernet_link {

// Takes a rate that counts 20 extra bytes for each frame and scales it down for the higher layers.
// With 64-byte frames at 100,000,000 bit/s, layer 1 gives 100,000,000 * 64 / 84 = 76,190,476 and
// layer 2 without a VLAN tag gives 100,000,000 * 46 / 84 = 54,761,905. In unit 2 the latter shows
// as 55. Another layer number leaves the rate as it is.
DWORD ConvertThroughputRate(DWORD rate, DWORD frameRate, DWORD frameSize, DWORD lineRate,
                            DWORD unit, DWORD layer, DWORD vlan) {
    // Without a frame rate there is no result to show, in whatever unit is chosen.
    if (frameRate == 0 || frameSize <= 20) {
        return 0;
    }
    long double value = rate;
    const long double size = frameSize;
    if (layer == 1) {
        // Rounded to whole bits a second before the unit is applied, so a value can be rounded
        // twice.
        value = link_result_dlg::Hold(value * size / (size + 20.0L));
    } else if (layer == 2) {
        const long double header = vlan == 1 ? 22.0L : 18.0L;
        value = link_result_dlg::Hold(value * (size - header) / (size + 20.0L));
    }
    // The number of frames a second is the same on each layer, so the scaled value is dropped
    // here.
    if (unit == 7) {
        return frameRate;
    }
    return link_result_dlg::Hold(link_result_dlg::InUnit(value, unit, lineRate));
}

// Here the bit rate passed in is the layer 1 rate, unlike in ConvertThroughputRate; layers 0 and 2
// are worked out again from the frame rate. With 64-byte frames at 148,809.5 frames a second,
// layer 0 gives 8 * 84 * 148,809.5 = 99,999,984 bit/s and layer 2 gives 8 * 46 * 148,809.5 =
// 54,761,896.
DWORD ConvertBurstValue(double bitRate, double frameRate, double length, DWORD frameSize,
                        DWORD lineRate, DWORD unit, DWORD layer, DWORD vlan) {
    // Not above 0 takes a value that is not a number too.
    if (!(frameRate > 0.0) || frameSize <= 20) {
        return 0;
    }
    const long double size = frameSize;
    const long double frames = frameRate;
    long double rate = bitRate;
    long double bytes = length;
    switch (layer) {
    case 0:
        rate = link_result_dlg::Hold(8.0L * (size + 20.0L) * frames);
        // The length counts frames and is turned into bytes for unit 9. Ten 64-byte frames make
        // 840 bytes on layer 0, 640 on layer 1 and 460 on layer 2 without a VLAN tag.
        bytes = static_cast<long double>(length) * (size + 20.0L);
        break;
    case 1:
        rate = link_result_dlg::Hold(bitRate);
        bytes = static_cast<long double>(length) * size;
        break;
    case 2: {
        const long double header = vlan == 1 ? 22.0L : 18.0L;
        rate = link_result_dlg::Hold(8.0L * (size - header) * frames);
        bytes = static_cast<long double>(length) * (size - header);
        break;
    }
    default:
        // For another layer number the bit rate stays as passed in, and unit 9 gives the frame
        // count itself.
        break;
    }
    if (unit == 7) {
        return link_result_dlg::Hold(frames);
    }
    if (unit == 9) {
        return link_result_dlg::Hold(bytes);
    }
    // Unit 8 has no case in InUnit and so comes out as 0.
    return link_result_dlg::Hold(link_result_dlg::InUnit(rate, unit, lineRate));
}

// The time in seconds to send one frame at the line rate in Mbit/s: 64 bytes at 100 Mbit/s take
// 512 / 100,000,000 = 0.00000512 s. Mode 0 adds no such delay, and a line rate of 0 gives 0
// instead of dividing by it.
long double StoreForwardDelay(DWORD frameSize, DWORD lineRate, DWORD mode) {
    if (lineRate == 0 || mode == 0) {
        return 0.0L;
    }
    return static_cast<long double>(frameSize) * 8.0L /
           (static_cast<long double>(lineRate) * 1000000.0L);
}

std::string FormatLatency(long double value) {
    char text[64];
    // Larger values would not fit their narrow column with one decimal, so they switch to the
    // short form: 1234567890 becomes 1.23457E+09.
    if (value > 999999999.9L) {
        std::snprintf(text, sizeof text, "%LG", value);
    } else {
        std::snprintf(text, sizeof text, "%.1Lf", value);
    }
    return text;
}

// One tick is 40 ns, and the factor turns seconds into the unit wanted. With 250 ticks and a
// factor of 1,000,000 the result is 10.0; if the mode counts the frame time, 64 bytes at 100
// Mbit/s add 5.12, giving 15.12, which FormatLatency shows as 15.1.
long double LatencyValue(DWORD ticks, DWORD factor, DWORD frameSize, DWORD lineRate, DWORD mode) {
    return static_cast<long double>(factor) * (static_cast<long double>(ticks) * 0.00000004L +
                                               StoreForwardDelay(frameSize, lineRate, mode));
}

// Static because the constructor needs the template for its base class, before any member is set.
// Each dialog id is built once and kept until the program ends, so the reference handed out stays
// valid and later dialogs of the same kind reuse it.
const ui::DialogTemplate& CLinkResultDlgBase::TemplateOf(const ResultKind& kind) {
    static std::map<int, std::unique_ptr<link_result_dlg::Built>> built;
    auto& slot = built[kind.dialogId];
    if (!slot) {
        slot = std::make_unique<link_result_dlg::Built>();
        slot->controls = link_result_dlg::Controls(kind);
        slot->dialog = ui::DialogTemplate{kind.dialogId,      496, 300,       slot->controls,
                                          ui::DlgKind::Popup, 0,   kind.title};
    }
    return slot->dialog;
}

CLinkResultDlgBase::CLinkResultDlgBase(const ResultKind& kind, CLinkSetupDlgBase& setup)
    : CDialog(TemplateOf(kind), setup.Panel().PopupOwner()), m_kind(kind), m_setup(setup) {
    MapClick(IDC_ABORT, [this] { OnAbort(); });
    MapClick(IDC_BACK, [this] { OnBack(); });
    MapClick(IDC_GRAPH, [this] {
        // The button is hidden for kinds without a graph; the test also holds back a click that
        // arrives in some other way.
        if (m_kind.graph) {
            OnGraph();
        }
    });
    // The lists of each kind are mapped here although one dialog has only some of them.
    // OnListChanged receives the id, so a dialog can tell which of its lists changed and ignore
    // the others.
    for (int list :
         {IDC_UNIT, IDC_LAYER, CEthernetLinkResultBurstDlg::IDC_LAYER_LIST,
          CEthernetLinkResultFrameLossDlg::IDC_STEP, CEthernetLinkResultLatencyDlg::IDC_UNIT_LIST,
          CEthernetLinkResultLatencyDlg::IDC_MODE, CEthernetLinkResultEtherbertDlg::IDC_DISPLAY}) {
        MapCommand(list, CBN_SELCHANGE, [this, list] { OnListChanged(list); });
    }
}

// Defined here, where CChartDlg is a complete type, as deleting the chart member requires.
CLinkResultDlgBase::~CLinkResultDlgBase() = default;

// May be null, and the methods here test it before each use. It comes from the setup dialog, which
// must therefore outlive this one.
CUpdateDataStruct* CLinkResultDlgBase::DataLayer() const {
    return m_setup.DataLayer();
}
// Returns a reference and not a copy, so clearing LinkTestRunning here also shows to the setup
// dialog.
LINK_PERFORM& CLinkResultDlgBase::Record() {
    return m_setup.Record();
}
CEthernetLinkPerformDlg& CLinkResultDlgBase::Panel() {
    return m_setup.Panel();
}

SaveReportToFile* CLinkResultDlgBase::Writer() const {
    return DataLayer() != nullptr ? GetSaveReportToFile(*DataLayer()) : nullptr;
}

// Without a selection GetCurSel gives a negative index; 0 is returned then, the code of the first
// unit and the first layer.
DWORD CLinkResultDlgBase::SelectedData(int listId) {
    auto& list = Control<CCustomComboBox>(listId);
    const int index = list.GetCurSel();
    return index < 0 ? 0 : static_cast<DWORD>(list.GetItemData(index));
}

int CLinkResultDlgBase::SelectedIndex(int listId) {
    return std::max(Control<CCustomComboBox>(listId).GetCurSel(), 0);
}

// The two spans must be equally long, since data is read at each index of items. The item data is
// attached at the position AddString returns. The choice is either an item code or a list
// position, depending on byData; a position out of range falls back to the first entry.
void CLinkResultDlgBase::FillList(int listId, const TextTable& texts, std::span<const int> items,
                                  std::span<const int> data, int choice, bool byData) {
    auto& list = Control<CCustomComboBox>(listId);
    // Cleared first, so that filling the list again does not double its entries.
    list.ResetContent();
    for (std::size_t i = 0; i < items.size(); ++i) {
        list.SetItemData(list.AddString(texts.Text(static_cast<std::size_t>(items[i]))),
                         static_cast<std::uintptr_t>(data[i]));
    }
    if (byData) {
        list.SelectByItemData(choice);
    } else {
        list.SetCurSel(choice >= 0 && choice < list.GetCount() ? choice : 0);
    }
}

void CLinkResultDlgBase::InstallLook() {
    const link_result_dlg::Layout& layout = link_result_dlg::LayoutOf(m_kind.runCode);
    // A help base of 0 means the kind has no context help.
    if (m_kind.helpBase != 0) {
        std::vector<ui::HelpRow> rows;
        for (const link_result_dlg::HelpRun& run : layout.helpRuns) {
            // Counts up through the run: with first 0xE, the third status control gets the help
            // base plus 0x10.
            DWORD offset = run.first;
            for (int id : run.ids) {
                rows.push_back({id, m_kind.helpBase + offset++, 0});
            }
        }
        for (const link_result_dlg::HelpEntry& entry : layout.helpEntries) {
            rows.push_back({entry.id, m_kind.helpBase + entry.offset, 0});
        }
        ui::HelpLookup lookup;
        lookup.inclusiveEdges = true;
        SetHelpTable(rows, m_kind.helpBase, 0, lookup);
    }
    ApplyCtlColours(*this, &ResultDlgCtlColor);
    const QFont bold = ui::MakeLogicalFont("Tahoma", -11, 0, true);
    for (int id : layout.valueLabels) {
        // The latency dialog has only four of the six summary labels, so each is looked up before
        // it is styled.
        if (CWnd* label = GetDlgItem(id)) {
            label->SetFont(bold);
            Control<CStatic>(id).SetTextColor(kValueBlue);
        }
    }
}

// The order matters: the record and the interface setup are read first because the columns depend
// on them, and the lists are filled before the results are shown because each row reads the chosen
// unit and layer. Abort shows its right state only after RefreshResults has run.
BOOL CLinkResultDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(static_cast<DWORD>(m_kind.dialogId));
    InstallLook();
    // The BERT dialog keeps the panel's copy as it is.
    if (DataLayer() != nullptr && m_kind.runCode != 6) {
        DataLayer()->GetLinkPerform(Record());
    }
    // -1 stands for no link test of ours. RefreshResults and OnLinkEvent do nothing unless the
    // index is 0 or 1, so a guarded dialog without a data layer stays idle.
    m_linkTestIndex = -1;
    if (m_kind.ownerGuard && DataLayer() != nullptr) {
        m_linkTestIndex = ethernet_page::EthernetTestOwner(DataLayer(), 61, 63);
    } else if (!m_kind.ownerGuard) {
        // Kinds without the guard do not ask for the owner and count as the first test.
        m_linkTestIndex = 0;
    }
    if (DataLayer() != nullptr && m_kind.ownerGuard) {
        DataLayer()->GetInterfaceSetup(m_interface);
    }
    ShowDirectionColumns();
    UpdateCaptions();
    FillLists();
    if (m_linkTestIndex == 0 || m_linkTestIndex == 1) {
        RefreshResults();
    }
    return TRUE;
}

void CLinkResultDlgBase::OnShowWindow(BOOL show) {
    // Only the BERT dialog reads its results again each time it is shown; the others are kept
    // current by their events. It also renews its captions when it is hidden.
    if (show && m_kind.runCode == 6) {
        RefreshResults();
    }
    if (show || m_kind.runCode == 6) {
        UpdateCaptions();
    }
}

void CLinkResultDlgBase::OnDestroy() {
    // A dialog destroyed with its chart open takes the chart with it.
    if (m_chart) {
        // Moved out first, so that m_chart is already empty if closing the window leads back into
        // this dialog. The host is told before the window goes, while the pointer it knows is
        // still valid.
        std::unique_ptr<CChartDlg> chart = std::move(m_chart);
        Panel().Host().UnregisterChildWindow(chart.get());
        chart->DestroyWindow();
    }
    CDialog::OnDestroy();
}

void CLinkResultDlgBase::ShowDirectionColumns() {
    if (!m_kind.twoDirections) {
        return;
    }
    // Interface mode 0 has results for both directions. In another mode the second column, its
    // frames and its title are hidden, and the first column is headed "Results" instead of a
    // direction.
    const bool both = m_interface.InterfaceMode == 0;
    for (std::size_t i = 0; i < 7; ++i) {
        GetDlgItem(IDC_VALUES_B[i])->ShowWindow(both ? SW_SHOW : SW_HIDE);
        GetDlgItem(1947 + static_cast<int>(i))->ShowWindow(both ? SW_SHOW : SW_HIDE);
    }
    GetDlgItem(m_kind.titleB)->ShowWindow(both ? SW_SHOW : SW_HIDE);
    // The direction titles and "Results" come from the back-to-back table for every dialog.
    SetDlgItemText(m_kind.titleA, g_strBurstResultCaptions.Text(both ? 19 : 26));
}

void CLinkResultDlgBase::UpdateCaptions() {
    // Throughput, back-to-back and frame loss share the table's layout; item 26 is the list's
    // label of the throughput ("Layer") and frame-loss ("Speed %") tables.
    const TextTable& table = *link_result_dlg::LayoutOf(m_kind.runCode).captions;
    for (const auto& [id, item] : link_result_dlg::kCaptions) {
        // Controls that a kind lacks are passed over. 1772 is left out because its text depends on
        // the kind: in the latency dialog it labels the mode list, so only the throughput dialog
        // sets it, below.
        if (GetDlgItem(id) != nullptr && id != 1772) {
            SetDlgItemText(id, table.Text(item));
        }
    }
    // Must follow the loop, which has just written table items 2 and 6 into these two labels.
    SetDlgItemText(1925, g_strLinkResultPortNames.Text(0));
    SetDlgItemText(1732, g_strLinkResultPortNames.Text(1));
    SetDlgItemText(m_kind.progressId, table.Text(1));
    if (m_kind.runCode == 1) {
        SetDlgItemText(1772, table.Text(26));
    } else if (m_kind.runCode == 3) {
        SetDlgItemText(1785, table.Text(26));
    }
    SetDlgItemText(m_kind.titleB, g_strBurstResultCaptions.Text(20));
    // Called last because the title of the first column depends on the interface mode as well as
    // on the texts.
    ShowDirectionColumns();
}

void CLinkResultDlgBase::UpdateAbortButton() {
    // Abort and the "ACTIVE" label belong to the running test alone: while the burst test (2)
    // runs, the throughput dialog (1) shows neither as active.
    const bool own = Record().LinkTestRunning == m_kind.runCode;
    GetDlgItem(IDC_ABORT)->EnableWindow(own ? TRUE : FALSE);
    Control<CTvkBttn>(IDC_ABORT).Enable(own);
    GetDlgItem(IDC_ACTIVE)->ShowWindow(own ? SW_SHOW : SW_HIDE);
}

void CLinkResultDlgBase::ShowLinkSummary(const LINK_RESULT_ENTRY& status) {
    const auto number = [this](DWORD value) {
        // The port summary shows its counters unsigned, the other forms signed: 4294967295 reads
        // as "4294967295" there and as "-1" in the latency dialog.
        return m_kind.summary == SummaryForm::Ports
                   ? std::to_string(value)
                   : std::to_string(static_cast<std::int32_t>(value));
    };
    if (m_kind.summary == SummaryForm::Bert) {
        ShowBertRates(*this, status);
        return;
    }
    if (m_kind.summary == SummaryForm::Latency) {
        const std::pair<int, DWORD> values[] = {{4229, status.Iteration},
                                                {4228, status.PortSpeed1},
                                                {4227, status.PacketsTx1},
                                                {4226, status.PacketsRx1}};
        for (const auto& [id, value] : values) {
            SetDlgItemText(id, number(value));
        }
        return;
    }
    if (DataLayer() == nullptr) {
        return;
    }
    TEST_CASE_CONFIG config{};
    DataLayer()->GetTestCaseConfig(config, 0);
    // The test type tells which ports take part: 61 the first, 62 the second, 63 both. A port not
    // in use shows "n/a", and another type leaves the labels untouched.
    const DWORD type = m_linkTestIndex == 1 ? config.test2Type : config.test1Type;
    const auto show = [&](const std::array<int, 3>& ids, DWORD speed, DWORD tx, DWORD rx) {
        // The id arrays are in the same order: speed, sent, received.
        const DWORD values[3] = {speed, tx, rx};
        for (std::size_t i = 0; i < 3; ++i) {
            SetDlgItemText(ids[i], number(values[i]));
        }
    };
    const auto na = [this](const std::array<int, 3>& ids) {
        for (int id : ids) {
            SetDlgItemText(id, "n/a");
        }
    };
    switch (type) {
    case 61:
        show(IDC_PORT1, status.PortSpeed1, status.PacketsTx1, status.PacketsRx1);
        na(IDC_PORT2);
        break;
    case 62:
        na(IDC_PORT1);
        show(IDC_PORT2, status.PortSpeed2, status.PacketsTx2, status.PacketsRx2);
        break;
    case 63:
        show(IDC_PORT1, status.PortSpeed1, status.PacketsTx1, status.PacketsRx1);
        show(IDC_PORT2, status.PortSpeed2, status.PacketsTx2, status.PacketsRx2);
        break;
    default:
        break;
    }
}

void CLinkResultDlgBase::ShowAllRows() {
    CUpdateDataStruct* data = DataLayer();
    for (std::size_t index = 0; index < 7; ++index) {
        ShowResultRow(index);
        if (data != nullptr) {
            LINK_MSG message{};
            data->GetLinkMsg(message, static_cast<DWORD>(m_kind.kind + index));
            // The key is set again after the read, so that the status lands in the right row even
            // if the stored message is empty or carries another key.
            message.ResultKey = static_cast<BYTE>(m_kind.kind + index);
            ShowStepStatus(*this, message);
        }
    }
    // The BERT dialog's rates come from the unit's rate items alone: its rows are redrawn
    // (display mode, show, refresh) without them.
    if (data != nullptr && m_kind.runCode != 6) {
        if (const BYTE* entry = data->GetLinkResultEntry(m_kind.kind)) {
            LINK_RESULT_ENTRY status{};
            // Copied out byte by byte, since the stored bytes need not be aligned for the
            // structure.
            std::memcpy(&status, entry, sizeof status);
            ShowLinkSummary(status);
        }
    }
}

void CLinkResultDlgBase::RefreshResults() {
    if (m_linkTestIndex != 0 && m_linkTestIndex != 1) {
        return;
    }
    ShowAllRows();
    ShowFrameSizes(*this, Record());
    UpdateAbortButton();
}

void CLinkResultDlgBase::OnResultItem(const BYTE* record, std::size_t index) {
    (void)record;
    // The row is drawn from the data layer and not from the record passed in, so the item must
    // have been stored before this is called. The chart is told afterwards.
    ShowResultRow(index);
    if (m_chart) {
        m_chart->OnResultItem(m_kind.resultItem);
    }
}

// Item 40 brings a new interface setup, 41 a change of the run state, 50 a step message and 53 the
// link summary; the kind's own result item falls to the default case. Records arrive as raw bytes
// and must be at least as long as the structure copied from them.
void CLinkResultDlgBase::OnLinkEvent(DWORD itemId, void* record) {
    if (m_linkTestIndex != 0 && m_linkTestIndex != 1) {
        return;
    }
    CUpdateDataStruct* data = DataLayer();
    switch (itemId) {
    case 40:
        if (m_kind.ownerGuard) {
            if (data != nullptr) {
                data->GetInterfaceSetup(m_interface);
            }
            ShowDirectionColumns();
        }
        break;
    case 41:
        // The BERT dialog's Abort follows the run state on opening, refresh and its own end.
        if (m_kind.runCode != 6) {
            UpdateAbortButton();
            if (m_chart) {
                m_chart->ReloadRecords();
            }
        }
        break;
    case 50: {
        if (record == nullptr) {
            break;
        }
        LINK_MSG delivered{};
        std::memcpy(&delivered, record, sizeof delivered);
        // A row index beyond the seven rows changes no row, but the test end it carries counts.
        if ((delivered.ResultKey & 0x0F) <= 6) {
            // The dialogs other than BERT show the message stored for that key. The end of the
            // test is still taken from the delivered one, because the stored copy may differ.
            LINK_MSG shown = delivered;
            if (data != nullptr && m_kind.runCode != 6) {
                data->GetLinkMsg(shown, delivered.ResultKey);
                shown.ResultKey = delivered.ResultKey;
            }
            ShowStepStatus(*this, shown);
        }
        if (delivered.LinkTestFinished != 0) {
            Panel().SetIdle(TRUE);
            // Cleared before UpdateAbortButton, which compares this field with the run code, and
            // before the record is stored, so that the data layer also sees the test as ended.
            Record().LinkTestRunning = 0;
            UpdateAbortButton();
            if (data != nullptr) {
                data->SetLinkPerform(Record());
            }
        }
        break;
    }
    case 53:
        if (record != nullptr) {
            LINK_RESULT_ENTRY status{};
            std::memcpy(&status, record, sizeof status);
            ShowLinkSummary(status);
        }
        break;
    default:
        if (itemId == m_kind.resultItem && record != nullptr) {
            const BYTE* bytes = static_cast<const BYTE*>(record);
            // Byte 17 of a result record holds its key, and the low four bits are the row: 0x13 is
            // row 3.
            const BYTE index = bytes[17] & 0x0F;
            // An index beyond the seven rows changes no row.
            if (index <= 6) {
                OnResultItem(bytes, index);
            }
        }
        break;
    }
}

void CLinkResultDlgBase::EnableDialog(BOOL enable) {
    // The BERT dialog stays usable whatever is asked for.
    if (m_kind.runCode == 6) {
        return;
    }
    EnableWindow(enable);
    if (m_chart) {
        m_chart->EnableWindow(enable);
    }
}

// Ends the test the same way as a finish message in OnLinkEvent: unlock the panel, clear the
// running flag, redraw the button, then store the record. Storing it before the flag is cleared
// would leave the test marked as running.
void CLinkResultDlgBase::OnAbort() {
    Panel().SetIdle(TRUE);
    Record().LinkTestRunning = 0;
    UpdateAbortButton();
    if (DataLayer() != nullptr) {
        DataLayer()->SetLinkPerform(Record());
    }
}

void CLinkResultDlgBase::OnBack() {
    EndDialog(IDOK);
    // The page and its siblings are enabled while this object still exists, since Panel() goes
    // through a member.
    Panel().Page().EnableWindow(TRUE);
    Panel().Host().SetPagesEnabled(TRUE);
    // The setup dialog deletes this dialog: nothing is touched after.
    m_setup.CloseResultDialog();
}

// Defaults for kinds without lists of their own; the throughput dialog overrides them with its
// selections.
void CLinkResultDlgBase::ChartArguments(int& unit, int& layer, int& granularity) const {
    unit = 0;
    layer = 0;
    granularity = 10;
}

void CLinkResultDlgBase::OnGraph() {
    ui::BeginWaitCursor();
    // An open chart is reused and redrawn. A new one takes the unit and layer chosen at this
    // moment; later changes reach it through RedrawChartWith.
    if (m_chart) {
        m_chart->RedrawChart();
    } else {
        int unit = 0;
        int layer = 0;
        int granularity = 10;
        ChartArguments(unit, layer, granularity);
        m_chart = std::make_unique<CChartDlg>(*this, DataLayer(), m_kind.chartKind, unit, layer,
                                              granularity);
    }
    // Disabled while the chart is open, which makes the chart act as modal. OnChartClosed must run
    // to enable this dialog again.
    EnableWindow(FALSE);
    m_chart->CenterWindow();
    m_chart->ShowWindow(SW_SHOW);
    ui::EndWaitCursor();
}

void CLinkResultDlgBase::OnChartClosed() {
    if (m_chart) {
        // The chart object is deleted at the end of this block, so a chart that calls this must
        // not use its own members afterwards.
        std::unique_ptr<CChartDlg> chart = std::move(m_chart);
        Panel().Host().UnregisterChildWindow(chart.get());
        chart->DestroyWindow();
    }
    EnableWindow(TRUE);
}

void CLinkResultDlgBase::RedrawChartWith(int unit, int layer) {
    if (m_chart) {
        // Set before the redraw, which would otherwise still use the former unit and layer.
        m_chart->SetUnitAndLayer(unit, layer);
        m_chart->Redraw();
    }
}

// --- throughput ---------------------------------------------------------------------------------

CEthernetLinkResultThruputDlg::CEthernetLinkResultThruputDlg(CLinkSetupDlgBase& setup)
    : CLinkResultDlgBase(kThroughputResult, setup) {
    // The window is created here and not in the base constructor because OnInitDialog calls
    // FillLists and ShowResultRow. During the base constructor these calls would not reach this
    // class.
    Create(setup.Panel().PopupOwner());
}

CEthernetLinkResultThruputDlg::~CEthernetLinkResultThruputDlg() {
    // Closes the window while this class's overrides still exist; in the base destructor they
    // would be gone.
    DestroyWindow();
}

void CEthernetLinkResultThruputDlg::FillLists() {
    const SaveReportToFile* writer = Writer();
    // Starts with the unit and layer last saved by OnListChanged, or with Mbit/s and layer 0 if
    // there is no writer. Selecting by position works because each position equals its unit or
    // layer code.
    FillList(IDC_UNIT, g_strEthernetRateUnits, link_result_dlg::kUnitData,
             link_result_dlg::kUnitData, writer != nullptr ? writer->m_nThroughputUnit : 2, false);
    FillList(IDC_LAYER, g_strEthernetLayers, link_result_dlg::kLayerData,
             link_result_dlg::kLayerData, writer != nullptr ? writer->m_nThroughputLayer : 0,
             false);
}

void CEthernetLinkResultThruputDlg::OnListChanged(int listId) {
    if (listId != IDC_UNIT && listId != IDC_LAYER) {
        return;
    }
    for (std::size_t index = 0; index < 7; ++index) {
        ShowResultRow(index);
    }
    ShowFrameSizes(*this, Record());
    if (SaveReportToFile* writer = Writer()) {
        // Saved so that the next dialog opens with the same choice.
        writer->m_nThroughputUnit = static_cast<BYTE>(SelectedIndex(IDC_UNIT));
        writer->m_nThroughputLayer = static_cast<BYTE>(SelectedIndex(IDC_LAYER));
    }
    // An open chart follows the new unit and layer; without one this does nothing.
    RedrawChartWith(static_cast<int>(SelectedData(IDC_UNIT)),
                    static_cast<int>(SelectedData(IDC_LAYER)));
}

void CEthernetLinkResultThruputDlg::ChartArguments(int& unit, int& layer, int& granularity) const {
    // SelectedData is not const, though it only reads the selection, so the cast changes nothing
    // in the dialog.
    auto& self = const_cast<CEthernetLinkResultThruputDlg&>(*this);
    unit = static_cast<int>(self.SelectedData(IDC_UNIT));
    layer = static_cast<int>(self.SelectedData(IDC_LAYER));
    granularity = 10;
}

// Each call reads the entry anew and converts it for the current lists, so the same method serves
// new results and a change of unit. Without a data layer the entry stays zero, and the size and
// both values show "--".
void CEthernetLinkResultThruputDlg::ShowResultRow(std::size_t index) {
    THRU_LINK_RESULT entry{};
    if (DataLayer() != nullptr) {
        // The throughput rows are stored under keys 0x10 to 0x16, one for each row.
        DataLayer()->GetThruLinkResult(entry, static_cast<DWORD>(0x10 + index));
    }
    SetDlgItemText(kFrameSizeIds[index],
                   entry.FrameSize == 0 ? std::string("--") : std::to_string(entry.FrameSize));
    const DWORD unit = SelectedData(IDC_UNIT);
    const DWORD layer = SelectedData(IDC_LAYER);
    const INTERFACE_SETUP& setup = InterfaceCopy();
    // The VLAN setting comes from the port the entry names, and it is applied to both directions.
    // It matters only for layer 2, where it makes the header 22 bytes instead of 18.
    const DWORD vlan = entry.PortIndex == 1 ? setup.VlanEnable2 : setup.VlanEnable1;
    const auto value = [&](BYTE valid, DWORD rate, DWORD frameRate) {
        // An invalid direction shows "--", which keeps it apart from a measured rate of 0.
        if (valid == 0) {
            return std::string("--");
        }
        return std::to_string(static_cast<int>(ConvertThroughputRate(
            rate, frameRate, entry.FrameSize, entry.LineRate, unit, layer, vlan)));
    };
    SetDlgItemText(IDC_VALUES_A[index],
                   value(entry.DirectionValid, entry.DirectionRate, entry.DirectionFrameRate));
    SetDlgItemText(IDC_VALUES_B[index],
                   value(entry.DirectionValidB, entry.DirectionRateB, entry.DirectionFrameRateB));
}

// The caller owns the dialog returned. Run codes other than 1 to 4 give the BERT dialog, whose own
// code is 6.
std::unique_ptr<CLinkResultDlgBase> MakeResultDialog(CLinkSetupDlgBase& setup) {
    switch (setup.Family().runCode) {
    case 1:
        return std::make_unique<CEthernetLinkResultThruputDlg>(setup);
    case 2:
        return std::make_unique<CEthernetLinkResultBurstDlg>(setup);
    case 3:
        return std::make_unique<CEthernetLinkResultFrameLossDlg>(setup);
    case 4:
        return std::make_unique<CEthernetLinkResultLatencyDlg>(setup);
    default:
        return std::make_unique<CEthernetLinkResultEtherbertDlg>(setup);
    }
}

} // namespace ethernet_link
