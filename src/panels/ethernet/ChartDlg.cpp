// The result chart of a link test over the chart control of src/controls.

#include "src/panels/ethernet/ChartDlg.h"

#include "platform/base/NumberFormat.h"
#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PlotCtrl.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/EthernetHost.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/text/ChartDialogTexts.h"
#include "src/text/EthernetLinkPerformTexts.h"
#include "src/text/MeasurementTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace chart_dlg {

using C = ethernet_link::CChartDlg;
using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

// An empty frame that marks the chart's place: OnInitDialog reads its geometry and creates the
// chart control, IDC_CHART, over the same area.
constexpr int kChartFrame = 4849;

// Captions here are the starting ones; SetCaptions replaces those whose ids are listed in
// kCaptionIds. The five kTvkToggle buttons hold the on/off states that ApplyToggles reads.
const ControlTemplate kControls[] = {
    {kChartFrame, Ctl::Frame, "", 0, false, {3, 4, 491, 256}},
    {C::IDC_LEGEND, Ctl::TvkButton, "Show Legend", st::kTvkToggle, false, {3, 264, 62, 14}},
    {C::IDC_FOOTNOTE, Ctl::TvkButton, "Show Footnote", st::kTvkToggle, false, {67, 264, 62, 14}},
    {C::IDC_TITLE, Ctl::TvkButton, "Show Title", st::kTvkToggle, false, {131, 264, 62, 14}},
    {C::IDC_MARKERS, Ctl::TvkButton, "Show Markers", st::kTvkToggle, false, {195, 264, 62, 14}},
    {C::IDC_3D, Ctl::TvkButton, "Show 3D", st::kTvkToggle, false, {259, 264, 50, 14}},
    {C::IDC_MORE, Ctl::TvkButton, "Show ...", 0, true, {259, 282, 50, 14}},
    {C::IDC_DIRECTION_LABEL, Ctl::TvkLabel, "Direction   ", 0, false, {3, 284, 40, 10}},
    {C::IDC_DIRECTION, Ctl::Combo, "", 0, false, {45, 282, 150, 12}},
    {C::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {440, 274, 50, 18}},
    {C::IDC_ROTATION, Ctl::Slider, "", 0, true, {320, 264, 50, 12}},
    {C::IDC_ELEVATION, Ctl::Slider, "", 0, true, {320, 280, 50, 12}},
    {C::IDC_DEPTH_RATIO, Ctl::Slider, "", 0, true, {380, 264, 50, 12}},
    {C::IDC_WIDTH_RATIO, Ctl::Slider, "", 0, true, {380, 280, 50, 12}},
    {1013, Ctl::TvkLabel, "3D Rotation", 0, true, {320, 256, 50, 8}},
    {1018, Ctl::TvkLabel, "3D Depth", 0, true, {320, 272, 50, 8}},
    {1023, Ctl::TvkLabel, "3D depth//height ratio", 0, true, {380, 256, 50, 8}},
    {1027, Ctl::TvkLabel, "3D width//height ratio", 0, true, {380, 272, 50, 8}},
};
constexpr ui::DialogTemplate kTemplate{C::IDD, 496, 300, kControls, ui::DlgKind::Popup, 0, ""};

// The controls captioned by the items of the chart's caption table, in its order.
constexpr int kCaptionIds[] = {1850, 1852, 1853, 1851, 1854, 1855, 1013, 1018, 1023, 1027, 1330};

// Help topics indexed by chart kind, 0 to 3; OnHelp clamps the kind before looking one up.
constexpr DWORD kHelpIds[] = {0x3C025, 0x39025, 0x3A025, 0x3B030};

// Which of its mode's direction texts each kind offers.
// [mode][kind]: a bit per offered text.
constexpr unsigned kOffered[3][4] = {
    {0b111, 0b111, 0b011, 0b001},
    {0b001, 0b001, 0b001, 0b001},
    {0b011, 0b011, 0b011, 0b111},
};

// A rate outside the four listed gives "n/a", which includes the 0 left when no result is cached.
std::string SpeedText(DWORD lineRate) {
    switch (lineRate) {
    case 10:
    case 100:
    case 1000:
    case 10000:
        return std::to_string(lineRate);
    default:
        return "n/a";
    }
}

// The latency unit is stated as units per second, so 1000 means milliseconds. For throughput and
// burst m_unit is a table index instead, so SetAxisTitles must not mix the two.
std::string LatencyUnitText(int multiplier) {
    switch (multiplier) {
    case 1:
        return "s";
    case 1000:
        return "ms";
    case 1000000:
        return "us";
    case 1000000000:
        return "ns";
    default:
        return " ";
    }
}

// Fills in a format with one or two strings. With a single %s the second argument is ignored, as
// for the frame-loss footnote. Text beyond 159 characters is cut off.
std::string Printf(const char* format, const std::string& a, const std::string& b = {}) {
    char text[160];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    return text;
}

// A copy of a result entry as the data layer's cache holds it (zeros for no entry). The chart
// draws what has arrived: it asks the unit for nothing.
template <typename Entry> Entry Cached(const BYTE* entry) {
    // The entry must hold at least sizeof(Entry) bytes; copying them avoids depending on the
    // cache's alignment. A missing entry has valid flags of 0, which SetChartPoint turns into an
    // empty point.
    Entry copy{};
    if (entry != nullptr) {
        std::memcpy(&copy, entry, sizeof copy);
    }
    return copy;
}

} // namespace chart_dlg

namespace ethernet_link {

// The granularity later divides 100 to give the load steps, so 0 or a negative value becomes 10,
// which means ten steps until a frame-loss result brings its own.
CChartDlg::CChartDlg(CLinkResultDlgBase& owner, CUpdateDataStruct* data, int kind, int unit,
                     int layer, int granularity)
    : CDialog(chart_dlg::kTemplate, owner.Panel().PopupOwner()), m_owner(owner), m_data(data),
      m_kind(kind), m_unit(unit), m_layer(layer), m_granularity(granularity > 0 ? granularity : 10),
      m_chart(std::make_unique<CLineChartCtrl>()) {
    MapClick(IDC_BACK, [this] { OnBack(); });
    MapClick(IDC_LEGEND, [this] { ApplyToggles(); });
    MapClick(IDC_FOOTNOTE, [this] { ApplyToggles(); });
    MapClick(IDC_TITLE, [this] { ApplyToggles(); });
    MapClick(IDC_MARKERS, [this] { ApplyToggles(); });
    MapClick(IDC_3D, [this] { ApplyToggles(); });
    MapCommand(IDC_DIRECTION, CBN_SELCHANGE, [this] { OnDirectionChanged(); });
    // A window of the result dialog's own owner: disabling the result dialog leaves it usable.
    Create(owner.Panel().PopupOwner());
}

// The window is destroyed while m_chart and the other members still exist; they go after this body
// ends.
CChartDlg::~CChartDlg() {
    DestroyWindow();
}

// Pairs id i with text i of the caption table, so reordering one requires the same change in the
// other.
void CChartDlg::SetCaptions() {
    for (std::size_t i = 0; i < std::size(chart_dlg::kCaptionIds); ++i) {
        SetDlgItemText(chart_dlg::kCaptionIds[i], g_strChartCaptions.Text(i));
    }
}

// Copies the test setup and the interface setup into members. RedrawChart does not call this: it
// reads results anew from the cache but keeps the frame sizes and test directions loaded here.
// Without a data object the members stay as they are.
void CChartDlg::ReloadRecords() {
    if (m_data != nullptr) {
        m_data->GetLinkPerform(m_link);
        m_data->GetInterfaceSetup(m_interface);
    }
}

// Sets up what RedrawChart depends on before calling it last: the records, the chart control, the
// toggle states, the direction list and the title.
BOOL CChartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto& list = Control<CCustomComboBox>(IDC_DIRECTION);
    list.ResetContent();
    // These three entries remain only for an interface mode above 2; for modes 0 to 2
    // FillDirectionList clears them and adds its own.
    for (int i = 0; i < 3; ++i) {
        list.SetItemData(
            list.AddString(g_strChartTrafficDirections.Text(static_cast<std::size_t>(i))),
            static_cast<DWORD>(i));
    }
    m_owner.Panel().Host().RegisterChildWindow(IDD, this);
    ReloadRecords();
    SetCaptions();

    CWnd* frame = GetDlgItem(chart_dlg::kChartFrame);
    const QRect area = frame != nullptr ? frame->Widget()->geometry() : QRect(0, 0, 600, 400);
    // QRect::right() is left + width - 1, so the far edges are computed from the sizes: the
    // fallback area gives 600 and 400, not 599 and 399.
    const RECT rect{area.left(), area.top(), area.left() + area.width(),
                    area.top() + area.height()};
    m_chart->Create(0, rect, this, IDC_CHART);
    m_chart->SetBackdrop(ui::kPageColor);

    m_direction = 0;
    const BYTE mode = m_interface.InterfaceMode;
    // TestDirection is indexed by mode, hence the range check first. Code 2 is a test in both
    // directions; the list is enabled for it in the frame-loss chart alone, since the other kinds
    // draw both directions as two columns.
    const bool both = mode <= 2 && m_link.TestDirection[mode] == 2;
    GetDlgItem(IDC_DIRECTION)->EnableWindow(m_kind == FrameLoss && both ? TRUE : FALSE);

    const std::pair<int, std::pair<int, int>> sliders[] = {
        {IDC_ROTATION, {90, 75}},
        {IDC_ELEVATION, {90, 30}},
        {IDC_DEPTH_RATIO, {20, 5}},
        {IDC_WIDTH_RATIO, {20, 3}},
    };
    // Each pair is the upper limit and the start position, with 1 as the lower limit: rotation
    // runs from 1 to 90 and starts at 75. The positions must be set before ApplySliders passes
    // them to the chart.
    for (const auto& [id, range] : sliders) {
        auto& slider = Control<CSliderCtrl>(id);
        slider.SetRange(1, range.first);
        slider.SetPos(range.second);
    }
    ApplySliders();

    for (int id : {IDC_LEGEND, IDC_FOOTNOTE, IDC_TITLE, IDC_MARKERS, IDC_3D}) {
        Control<CTvkBttn>(id).SetValue(0);
    }
    FillDirectionList();
    // Kept even while the title is hidden, so that ApplyToggles can show it without another
    // lookup.
    m_title = g_strChartTitles.Text(static_cast<std::size_t>(std::clamp(m_kind, 0, 3)));
    ApplyToggles();
    if (Control<CCustomComboBox>(IDC_DIRECTION).SelectByItemData(m_direction) == 0) {
        Control<CCustomComboBox>(IDC_DIRECTION).SelectByItemData(0);
    }
    RedrawChart();
    return TRUE;
}

void CChartDlg::OnShowWindow(BOOL show) {
    (void)show;
    SetCaptions();
}

void CChartDlg::OnHelp(POINT cursor) {
    (void)cursor;
    m_owner.Panel().Host().ShowContextHelp(chart_dlg::kHelpIds[std::clamp(m_kind, 0, 3)]);
}

// The chart takes the angles as one pair and the ratios as another, so all four sliders are read
// together.
void CChartDlg::ApplySliders() {
    m_chart->SetView(Control<CSliderCtrl>(IDC_ROTATION).GetPos(),
                     Control<CSliderCtrl>(IDC_ELEVATION).GetPos());
    m_chart->SetRatios(Control<CSliderCtrl>(IDC_DEPTH_RATIO).GetPos(),
                       Control<CSliderCtrl>(IDC_WIDTH_RATIO).GetPos());
}

// Derives the chart's options from the buttons, which hold the only state. A hidden title or
// footnote is sent as an empty string while the members keep the text. RedrawChart calls this
// again after changing m_footnote, or a visible footnote would go stale.
void CChartDlg::ApplyToggles() {
    const auto on = [this](int id) { return Control<CTvkBttn>(id).GetValue() != 0; };
    m_chart->SetShowLegend(on(IDC_LEGEND));
    m_chart->SetFootnoteText(on(IDC_FOOTNOTE) ? m_footnote : std::string());
    m_chart->SetTitleText(on(IDC_TITLE) ? m_title : std::string());
    m_chart->SetShowMarkers(on(IDC_MARKERS));
    m_chart->SetChartType(on(IDC_3D) ? ChartModel::Line3D : ChartModel::Line2D);
}

// Offers the directions suited to the interface mode and chart kind. The item data is the bit
// number, not the list position: skipped texts shift the positions, and SetupDirectionSeries
// selects by item data.
void CChartDlg::FillDirectionList() {
    auto& list = Control<CCustomComboBox>(IDC_DIRECTION);
    const BYTE mode = m_interface.InterfaceMode;
    // kOffered has rows for modes 0 to 2. Returning before the reset leaves the existing entries
    // in place for other modes.
    if (mode > 2) {
        return;
    }
    list.ResetContent();
    const unsigned offered = chart_dlg::kOffered[mode][std::clamp(m_kind, 0, 3)];
    for (int i = 0; i < 3; ++i) {
        const char* text = g_strChartDirectionTexts.Text(static_cast<std::size_t>(mode * 3 + i));
        // Mode 2 with mask 0b011 looks at texts 6, 7 and 8 and can offer the first two, with item
        // data 0 and 1. An empty text is skipped even when its bit is set.
        if ((offered & (1u << i)) != 0 && *text != '\0') {
            list.SetItemData(list.AddString(text), static_cast<DWORD>(i));
        }
    }
}

// Lists the frame sizes in result order: a size's position is the slot under which SetChartPoint
// finds its result. There are at most seven, matching the slots 0 to 6 accepted there. An unknown
// mode leaves the list empty and the chart without points.
void CChartDlg::BuildFrameSizeList() {
    m_frameSizes.clear();
    switch (m_link.FrameSizeMode) {
    case 0:
        m_frameSizes.push_back(static_cast<int>(m_link.ConstantFrameSize));
        break;
    case 1:
        m_frameSizes = {64, 128, 256, 512, 1024, 1280, 1518};
        break;
    case 2:
        for (std::size_t i = 0; i < 7; ++i) {
            const DWORD size = m_link.UserFrameSizes[i];
            // A zero ends the user's list even if sizes follow: 64, 512, 0, 1024 gives two sizes.
            if (size == 0) {
                break;
            }
            m_frameSizes.push_back(static_cast<int>(size));
        }
        break;
    default:
        break;
    }
}

// m_layer indexes a different table by kind: two latency modes for latency, three Ethernet layers
// otherwise. An index outside the table gives a blank.
std::string CChartDlg::LayerText() const {
    if (m_kind == Latency) {
        return m_layer >= 0 && m_layer < 2
                   ? g_strLatencyModes.Text(static_cast<std::size_t>(m_layer))
                   : " ";
    }
    return m_layer >= 0 && m_layer < 3 ? g_strEthernetLayers.Text(static_cast<std::size_t>(m_layer))
                                       : " ";
}

// Turns the tested direction into columns, labels and m_direction, from which SetChartPoint picks
// its fields: 0 reads an entry's plain fields, 1 its B fields, and 2 takes both by column. A code
// outside 0 to 5, such as the -1 for an unknown mode, leaves the list, columns and m_direction
// untouched.
void CChartDlg::SetupDirectionSeries() {
    const BYTE mode = m_interface.InterfaceMode;
    const int code = mode <= 2 ? m_link.TestDirection[mode] : -1;
    auto& list = Control<CCustomComboBox>(IDC_DIRECTION);
    // List item and data direction are separate arguments because they can differ: code 4 selects
    // item 1 but still reads direction 0.
    const auto one = [&](int select, int direction, const char* label) {
        list.SelectByItemData(select);
        m_direction = direction;
        m_chart->SetColumnCount(1);
        m_chart->SetColumnLabel(1, label);
    };
    switch (code) {
    case 0:
        one(0, 0, "M. to S.");
        break;
    case 1:
        one(1, 1, "S. to M.");
        break;
    case 2:
        if (m_kind == FrameLoss) {
            // The frame-loss chart draws the direction chosen in the list.
            const std::int32_t chosen = list.GetSelectedItemData();
            m_direction = chosen == 1 ? 1 : 0;
            m_chart->SetColumnCount(1);
            m_chart->SetColumnLabel(1, m_direction == 1 ? "S. to M." : "M. to S.");
        } else {
            list.SelectByItemData(2);
            m_direction = 2;
            m_chart->SetColumnCount(2);
            m_chart->SetColumnLabel(1, "M. to S.");
            m_chart->SetColumnLabel(2, "S. to M.");
        }
        break;
    case 3:
        one(0, 0, "P1 to P2");
        break;
    case 4:
        one(1, 0, "P2 to P1");
        break;
    case 5:
        one(0, 0, "TX to RX");
        break;
    default:
        break;
    }
}

// Writes one chart cell from the cached result in the given slot. Rows and columns count from 1,
// slots from 0, and step matters for frame loss alone. Without a valid result the cell is still
// written, as empty text, so a redraw clears an old value.
void CChartDlg::SetChartPoint(int column, int row, int slot, int step) {
    const DWORD key = static_cast<DWORD>(slot);
    // With both directions drawn, column 1 becomes direction 0 and column 2 becomes direction 1,
    // the B fields.
    const int direction = m_direction == 2 ? column - 1 : m_direction;
    std::string text;
    if (m_data == nullptr || slot < 0 || slot > 6) {
        m_chart->SetData(row, column, text);
        return;
    }
    const auto number = [](long long value) { return std::to_string(value); };
    // PortIndex 1 takes the second VLAN setting and any other value the first.
    const auto vlanOf = [this](BYTE port) {
        return port == 1 ? m_interface.VlanEnable2 : m_interface.VlanEnable1;
    };
    switch (m_kind) {
    case Throughput: {
        const auto e = chart_dlg::Cached<THRU_LINK_RESULT>(m_data->GetThruLinkResultEntry(key));
        const bool b = direction == 1;
        if ((b ? e.DirectionValidB : e.DirectionValid) != 0) {
            text = number(static_cast<int>(ConvertThroughputRate(
                b ? e.DirectionRateB : e.DirectionRate,
                b ? e.DirectionFrameRateB : e.DirectionFrameRate, e.FrameSize, e.LineRate,
                static_cast<DWORD>(m_unit), static_cast<DWORD>(m_layer), vlanOf(e.PortIndex))));
        }
        break;
    }
    case Burst: {
        const auto e = chart_dlg::Cached<BURST_LINK_RESULT>(m_data->GetBurstLinkResultEntry(key));
        const bool b = direction == 1;
        if ((b ? e.DirectionValidB : e.DirectionValid) != 0) {
            text = number(static_cast<int>(ConvertBurstValue(
                b ? e.BurstBitRateB : e.BurstBitRate, b ? e.BurstFrameRateB : e.BurstFrameRate,
                b ? e.BurstLengthB : e.BurstLength, e.FrameSize, e.LineRate,
                static_cast<DWORD>(m_unit), static_cast<DWORD>(m_layer), vlanOf(e.PortIndex))));
        }
        break;
    }
    case FrameLoss: {
        const auto e =
            chart_dlg::Cached<FRAME_LOSS_LINK_RESULT>(m_data->GetFrameLossLinkResultEntry(key));
        const bool b = direction == 1;
        // Losses are stored from the highest load down, while the chart's rows rise. With a
        // granularity of 10, step 1 (row label 10) reads position 9 and step 10 (row label 100)
        // reads position 0.
        const int position = 100 / m_granularity - step;
        // The range check keeps the index within 0 to 99; a granularity of 1 reaches 99 at step 1.
        if ((b ? e.DirectionValidB : e.DirectionValid) != 0 && position >= 0 && position < 100) {
            text = number((b ? e.LossPercentB : e.LossPercent)[position]);
        }
        break;
    }
    // Latency keeps its fraction, unlike the whole numbers of the other kinds: it is printed with
    // six decimals and then passed through FormatNumber.
    default: {
        const auto e =
            chart_dlg::Cached<LATENCY_LINK_RESULT>(m_data->GetLatencyLinkResultEntry(key));
        const bool b = direction == 1;
        if ((b ? e.DirectionValidB : e.DirectionValid) != 0) {
            char value[64];
            std::snprintf(value, sizeof value, "%f",
                          static_cast<double>(LatencyValue(
                              b ? e.LatencyAverageB : e.LatencyAverage, static_cast<DWORD>(m_unit),
                              e.FrameSize, e.LineRate, static_cast<DWORD>(m_layer))));
            text = platform::FormatNumber(value);
        }
        break;
    }
    }
    m_chart->SetData(row, column, text);
}

// The third axis has a title only for frame loss, where the frame sizes form columns instead of
// rows; for the other kinds an empty title is sent. A rate unit outside 0 to 9 shows as a blank.
void CChartDlg::SetAxisTitles() {
    std::string titles[3];
    const std::string unit = m_unit >= 0 && m_unit < 10
                                 ? g_strEthernetRateUnits.Text(static_cast<std::size_t>(m_unit))
                                 : std::string(" ");
    switch (m_kind) {
    case Throughput:
        titles[0] = "Packet Size";
        titles[1] = chart_dlg::Printf("Port Speed (%s)", unit);
        break;
    case Burst:
        titles[0] = "Packet Size";
        titles[1] = chart_dlg::Printf("Burst Size (%s)", unit);
        break;
    case FrameLoss:
        titles[0] = "Offered Load (%)";
        titles[1] = "Frame Loss (%)";
        titles[2] = "Packet Size";
        break;
    default:
        titles[0] = "Packet Size";
        titles[1] = chart_dlg::Printf("Latency Time (%s)", chart_dlg::LatencyUnitText(m_unit));
        break;
    }
    for (int axis = 0; axis < 3; ++axis) {
        m_chart->SetAxisTitle(axis, titles[axis]);
    }
}

// Rebuilds the whole chart from the loaded records and the cached results. The order matters: the
// frame sizes give the grid, the first result gives line rate and granularity, and
// SetupDirectionSeries settles m_direction and the columns before points are written.
void CChartDlg::RedrawChart() {
    BuildFrameSizeList();
    const int n = static_cast<int>(m_frameSizes.size());

    // Footnote from the kind's first result.
    DWORD lineRate = 0;
    // Slot 0 stands for the whole test; if it is empty the line rate stays 0 and the footnote
    // shows "n/a".
    if (m_data != nullptr) {
        switch (m_kind) {
        case Throughput: {
            const auto e = chart_dlg::Cached<THRU_LINK_RESULT>(m_data->GetThruLinkResultEntry(0));
            lineRate = e.LineRate;
            break;
        }
        case Burst: {
            const auto e = chart_dlg::Cached<BURST_LINK_RESULT>(m_data->GetBurstLinkResultEntry(0));
            lineRate = e.LineRate;
            break;
        }
        case FrameLoss: {
            const auto e =
                chart_dlg::Cached<FRAME_LOSS_LINK_RESULT>(m_data->GetFrameLossLinkResultEntry(0));
            lineRate = e.LineRate;
            // A granularity of 0 is not given (and would divide by zero); any other step is
            // taken, one above 100 leaving the chart without load steps.
            for (const auto& [valid, granularity] :
                 {std::pair{e.DirectionValid, e.LossGranularity},
                  std::pair{e.DirectionValidB, e.LossGranularityB}}) {
                // The B direction is looked at last, so its step wins when both are valid: 10
                // followed by 20 leaves 20.
                if (valid != 0 && granularity != 0) {
                    m_granularity = granularity;
                }
            }
            break;
        }
        default: {
            const auto e =
                chart_dlg::Cached<LATENCY_LINK_RESULT>(m_data->GetLatencyLinkResultEntry(0));
            lineRate = e.LineRate;
            break;
        }
        }
    }
    const std::string speed = chart_dlg::SpeedText(lineRate);
    switch (m_kind) {
    case FrameLoss:
        m_footnote = chart_dlg::Printf("Media Speed: %s Mbps", speed);
        break;
    case Latency:
        m_footnote = chart_dlg::Printf("Media Speed: %s Mbps   Mode: %s", speed, LayerText());
        break;
    default:
        m_footnote = chart_dlg::Printf("Media Speed: %s Mbps    Layer: %s", speed, LayerText());
        break;
    }
    ApplyToggles();
    SetupDirectionSeries();

    // Frame loss has its own grid, with a column per frame size and a row per load step, so the
    // column count set by SetupDirectionSeries is overridden. A granularity of 20 gives five rows,
    // labelled 20 to 100.
    if (m_kind == FrameLoss) {
        const int steps = 100 / m_granularity;
        m_chart->SetColumnCount(n);
        m_chart->SetRowCount(steps);
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= steps; ++r) {
                // A cell here has room for one direction, as the columns are taken by frame sizes;
                // a setting of both leaves it blank.
                if (m_direction != 2) {
                    SetChartPoint(c, r, c - 1, r);
                } else {
                    m_chart->SetData(r, c, "");
                }
            }
        }
    } else {
        m_chart->SetRowCount(n);
        // Read back from the chart so that the loop follows the one or two columns chosen by
        // SetupDirectionSeries.
        const int columns = m_chart->Model().columns;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= columns; ++c) {
                SetChartPoint(c, r, r - 1, 0);
            }
        }
    }
    SetAxisTitles();
    if (m_kind == FrameLoss) {
        for (int r = 1; r <= m_chart->Model().rows; ++r) {
            m_chart->SetRowLabel(r, std::to_string(r * m_granularity));
        }
        // Labelling has to follow SetupDirectionSeries, which put a direction name on column 1;
        // the frame size replaces it.
        m_chart->SetColumnCount(n);
        for (int i = 0; i < n; ++i) {
            m_chart->SetColumnLabel(i + 1,
                                    std::to_string(m_frameSizes[static_cast<std::size_t>(i)]));
        }
    } else {
        for (int i = 0; i < n; ++i) {
            m_chart->SetRowLabel(i + 1, std::to_string(m_frameSizes[static_cast<std::size_t>(i)]));
        }
    }
}

// Items 106 to 111 cause a full redraw whatever the chart's kind, and others are ignored. The id
// is enough, since the values are read from the cache.
void CChartDlg::OnResultItem(DWORD itemId) {
    if (itemId >= 106 && itemId <= 111) {
        RedrawChart();
    }
}

// A negative value counts as direction 0. For test codes 0 to 5 the redraw sets m_direction again:
// a frame-loss test in both directions reads it from this same list, and otherwise the tested
// direction wins over the choice.
void CChartDlg::OnDirectionChanged() {
    const std::int32_t chosen = Control<CCustomComboBox>(IDC_DIRECTION).GetSelectedItemData();
    m_direction = chosen < 0 ? 0 : chosen;
    RedrawChart();
}

void CChartDlg::OnBack() {
    // Hiding comes first because it needs this object, which must not be used once OnChartClosed
    // has been called.
    ShowWindow(SW_HIDE);
    // The owner deletes this chart: nothing is touched after.
    m_owner.OnChartClosed();
}

} // namespace ethernet_link
