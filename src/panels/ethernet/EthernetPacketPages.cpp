// The frame-size and bandwidth-graph sub-pages of the statistics tab.

#include "src/panels/ethernet/EthernetPacketPages.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/PlotCtrl.h"
#include "src/controls/ProgressIndicator.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/HelpTable.h"
#include "src/text/EthernetInterfaceTexts.h"
#include "src/text/TextTable.h"

#include <QRect>

#include <cstdio>
#include <cstring>
#include <vector>

namespace ethernet_packet_pages {

using ui::ControlTemplate;
using ui::Ctl;
using Base = ethernet_stat::CEthernetSubPageBase;
using Size = CzvtEthernetPacketSize;
using Graph = CzvtEthernetPacketGraph;

constexpr int kRowLabels[9] = {4000, 4001, 4002, 4003, 4009, 4011, 4013, 4015, 4017};

std::vector<ControlTemplate> SizeControls() {
    std::vector<ControlTemplate> c = {
        {Base::IDC_TITLE, Ctl::TvkLabel, "Packet Size Port #1", 0, false, {8, 2, 200, 10}},
        {Base::IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {436, 2, 72, 12}},
        {4018, Ctl::TvkLabel, "Packet Size", 0, false, {8, 16, 80, 10}},
        {2484, Ctl::TvkLabel, "Count", 0, false, {92, 16, 60, 10}},
        {4023, Ctl::TvkLabel, "Total  Bandwidth", 0, false, {344, 40, 86, 10}},
        {Size::IDC_BANDWIDTH, Ctl::Static, "0", ui::style::kAlignRight, false, {432, 40, 46, 10}},
        {2485, Ctl::TvkLabel, "Mbps", 0, false, {480, 40, 28, 10}},
        {4024, Ctl::TvkLabel, "Total  Utilization", 0, false, {344, 60, 86, 10}},
        {Size::IDC_UTILISATION, Ctl::Static, "0", ui::style::kAlignRight, false, {432, 60, 46, 10}},
        {2486, Ctl::TvkLabel, "%", 0, false, {480, 60, 28, 10}},
        {4025, Ctl::TvkLabel, "Total frame Rate", 0, false, {344, 80, 86, 10}},
        {Size::IDC_FRAME_RATE, Ctl::Static, "0", ui::style::kAlignRight, false, {432, 80, 46, 10}},
        {2487, Ctl::TvkLabel, "fps", 0, false, {480, 80, 28, 10}},
        {2488, Ctl::TvkLabel, "Rx", 0, true, {344, 28, 20, 10}},
        {2489, Ctl::TvkLabel, "Rx", 0, true, {370, 28, 20, 10}},
    };
    for (std::size_t i = 0; i < 9; ++i) {
        const int y = 28 + static_cast<int>(i) * 13;
        c.push_back({kRowLabels[i],
                     Ctl::TvkLabel,
                     g_strPacketSizeRowLabels.Text(i),
                     0,
                     false,
                     {8, y, 80, 10}});
        c.push_back({Size::IDC_COUNTS[i],
                     Ctl::Static,
                     "0",
                     ui::style::kAlignRight,
                     false,
                     {92, y, 60, 10}});
        c.push_back({Size::IDC_BARS[i], Ctl::OwnerDraw, "", 0, i == 8, {158, y, 176, 10}});
    }
    return c;
}

const std::vector<ControlTemplate>& SizeControlList() {
    static const std::vector<ControlTemplate> controls = SizeControls();
    return controls;
}
const ui::DialogTemplate& SizeTemplate() {
    static const ui::DialogTemplate dialog{Size::IDD,          511, 153, SizeControlList(),
                                           ui::DlgKind::Child, 0,   ""};
    return dialog;
}

const ControlTemplate kGraphControls[] = {
    {Base::IDC_TITLE, Ctl::TvkLabel, "Graph Port #1", 0, false, {8, 2, 200, 10}},
    {Base::IDC_PANEL_CONFIG, Ctl::TvkButton, "Panel Config.", 0, false, {436, 2, 72, 12}},
    {Graph::IDC_FRAME, Ctl::Frame, "", 0, false, {9, 26, 408, 118}},
    // No code shows it and it has no function.
    {Graph::IDC_ADD_POINT, Ctl::TvkButton, "Add Point", 0, true, {424, 40, 72, 12}},
};
constexpr ui::DialogTemplate kGraphTemplate{Graph::IDD,         511, 153, kGraphControls,
                                            ui::DlgKind::Child, 0,   ""};

constexpr int kSizeHelp[] = {4018, 4020, 4021, 4022, 3999};
constexpr int kGraphHelp[] = {3978};

// One bandwidth sample: bytes, frames, length in milliseconds.
struct Sample {
    ULONGLONG bytes = 0;
    ULONGLONG frames = 0;
    DWORD length = 0;
};
Sample SampleOf(const STAT_PACKET_SIZE& record, int k) {
    // The samples lie at 48 + 20k in the host-order record: bytes, frames, length.
    Sample sample;
    const auto* base = reinterpret_cast<const BYTE*>(&record) + 48 + 20 * k;
    std::memcpy(&sample.bytes, base, 8);
    std::memcpy(&sample.frames, base + 8, 8);
    std::memcpy(&sample.length, base + 16, 4);
    return sample;
}
static_assert(offsetof(STAT_PACKET_SIZE, Sample9Length) == 48 + 20 * 9 + 16);

STAT_PACKET_SIZE ReadRecord(CUpdateDataStruct* data, int port) {
    STAT_PACKET_SIZE record{};
    if (data != nullptr) {
        if (port == 2) {
            data->GetStatPacketSizePort2(record);
        } else {
            data->GetStatPacketSizePort1(record);
        }
    }
    return record;
}

std::string Title(const char* english, const char* french, int port) {
    char text[64];
    std::snprintf(text, sizeof text, "%s #%d", g_nLanguage == 1 ? french : english, port);
    return text;
}

} // namespace ethernet_packet_pages

namespace ethernet_stat {

CEthernetSubPageBase::CEthernetSubPageBase(const ui::DialogTemplate& dialogTemplate, CWnd& tab,
                                           CUpdateDataStruct* data, int port, int panelButton)
    : CzvtHalfPageBase(dialogTemplate, &tab, data), m_port(port),
      m_tab(dynamic_cast<HalfPageHost*>(&tab)) {
    MapClick(panelButton, [this] {
        if (m_tab != nullptr) {
            m_tab->OpenPageConfig(Template().id, m_nHalf);
        }
    });
}

void CEthernetSubPageBase::UpdateCaptions() {
    if (m_nLastLanguage != g_nLanguage) {
        m_nLastLanguage = static_cast<BYTE>(g_nLanguage);
        SetCaptions();
    }
}

BYTE CEthernetSubPageBase::RunFlag() const {
    return m_owningTest == 1 ? m_testCase.test2Running : m_testCase.test1Running;
}

DWORD CEthernetSubPageBase::RunState() const {
    return m_owningTest == 1 ? m_testCase.test2Options : m_testCase.test1Options;
}

void CEthernetSubPageBase::SetRunFlag(BYTE flag) {
    (m_owningTest == 1 ? m_testCase.test2Running : m_testCase.test1Running) = flag;
}

void CEthernetSubPageBase::SetRunState(DWORD state) {
    (m_owningTest == 1 ? m_testCase.test2Options : m_testCase.test1Options) = state;
}

ULONGLONG CEthernetSubPageBase::ElapsedMs() const {
    return m_owningTest == 1 ? m_testCase.test2TimeMs : m_testCase.test1TimeMs;
}

PacketSizeFigures ComputePacketSizeFigures(const STAT_PACKET_SIZE& record) {
    PacketSizeFigures figures;
    const ULONGLONG total = record.TotalFrames >> 1;
    if (record.TotalFrames != 0) {
        for (std::size_t i = 0; i < 8; ++i) {
            const ULONGLONG bucket = record.BucketCounts[i] >> 1;
            // A total of 1 halves to 0: the bars stay at 0.
            figures.bars[i] = total == 0 ? 0 : static_cast<int>(bucket * 100 / total);
        }
    }
    const ethernet_packet_pages::Sample latest = ethernet_packet_pages::SampleOf(record, 9);
    const DWORD length = latest.length >> 1;
    if (length != 0) {
        figures.rateKnown = true;
        figures.frameRate = static_cast<double>(latest.frames >> 1) / length * 1000.0;
        figures.bandwidth = static_cast<double>(latest.bytes >> 1) * 8.0 / length * 0.001;
        if (record.LineRate != 0) {
            figures.utilisationKnown = true;
            figures.utilisation = figures.bandwidth / record.LineRate * 100.0;
        }
    }
    return figures;
}

double SampleBandwidthPercent(const STAT_PACKET_SIZE& record, int sample) {
    const ethernet_packet_pages::Sample s = ethernet_packet_pages::SampleOf(record, sample);
    const double d = static_cast<double>(s.length) * record.LineRate * 10.0;
    return d > 0.0 ? static_cast<double>(s.bytes) * 8.0 / d : 0.0;
}

} // namespace ethernet_stat

// --- packet size
// ----------------------------------------------------------------------------------

CzvtEthernetPacketSize::CzvtEthernetPacketSize(CWnd& tab, CUpdateDataStruct* data, int port)
    : CEthernetSubPageBase(ethernet_packet_pages::SizeTemplate(), tab, data, port) {
    ethernet::SetHelpIds(*this, 0x75000, ethernet_packet_pages::kSizeHelp);
    Create(&tab);
}

CzvtEthernetPacketSize::~CzvtEthernetPacketSize() {
    DestroyWindow();
}

BOOL CzvtEthernetPacketSize::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nLastLanguage = 255;
    SetWindowContextHelpId(IDD);
    for (int id : IDC_BARS) {
        auto& bar = Control<CProgressIndicator>(id);
        bar.SetStyle(1);
        bar.ShowPercent(1);
        bar.SetRange(0, 100);
        bar.SetThresholds(1, 0, 0);
        bar.SetPos(90);
    }
    return TRUE;
}

void CzvtEthernetPacketSize::SetCaptions() {
    SetDlgItemText(IDC_TITLE,
                   ethernet_packet_pages::Title("Packet Size Port", "Packet Size du Port", m_port));
    SetDlgItemText(IDC_PANEL_CONFIG, "Panel Config.");
    SetDlgItemText(4018, "Packet Size");
}

void CzvtEthernetPacketSize::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (show) {
        SetFocus();
        UpdateCaptions();
        RefreshFromCache();
    }
}

void CzvtEthernetPacketSize::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    if (itemId == (m_port == 2 ? 124u : 123u) && m_bShown != 0) {
        RefreshFromCache();
    }
}

void CzvtEthernetPacketSize::RefreshFromCache() {
    if (m_bShown == 0) {
        return;
    }
    const STAT_PACKET_SIZE record = ethernet_packet_pages::ReadRecord(m_pUDS, m_port);
    char total[32];
    std::snprintf(total, sizeof total, "%llu", static_cast<unsigned long long>(record.TotalFrames));
    SetDlgItemText(IDC_COUNTS[8], total);
    for (std::size_t i = 0; i < 8; ++i) {
        std::string text;
        FormatCount(static_cast<std::int32_t>(record.BucketCounts[i]), text);
        SetDlgItemText(IDC_COUNTS[i], text);
    }
    const ethernet_stat::PacketSizeFigures figures =
        ethernet_stat::ComputePacketSizeFigures(record);
    const auto shown = [](bool known, double value) {
        if (!known) {
            return std::string("0");
        }
        char text[48];
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    SetDlgItemText(IDC_FRAME_RATE, shown(figures.rateKnown, figures.frameRate));
    SetDlgItemText(IDC_BANDWIDTH, shown(figures.rateKnown, figures.bandwidth));
    SetDlgItemText(IDC_UTILISATION, shown(figures.utilisationKnown, figures.utilisation));
    for (std::size_t i = 0; i < 8; ++i) {
        Control<CProgressIndicator>(IDC_BARS[i]).SetPos(figures.bars[i]);
    }
}

// --- bandwidth graph ----------------------------------------------------------------------------

CzvtEthernetPacketGraph::CzvtEthernetPacketGraph(CWnd& tab, CUpdateDataStruct* data, int port)
    : CEthernetSubPageBase(ethernet_packet_pages::kGraphTemplate, tab, data, port),
      m_graph(std::make_unique<CGraphCtrl>()) {
    ethernet::SetHelpIds(*this, 0x76000, ethernet_packet_pages::kGraphHelp);
    Create(&tab);
}

CzvtEthernetPacketGraph::~CzvtEthernetPacketGraph() {
    DestroyWindow();
}

BOOL CzvtEthernetPacketGraph::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nLastLanguage = 255;
    SetWindowContextHelpId(IDD);
    CWnd* frame = GetDlgItem(IDC_FRAME);
    const QRect area = frame != nullptr ? frame->Widget()->geometry() : QRect(0, 0, 600, 180);
    const RECT rect{area.left(), area.top(), area.left() + area.width(),
                    area.top() + area.height()};
    m_graph->Create(0, rect, this, IDC_GRAPH);
    m_graph->SetXRange(0, 5.0, 2);
    m_graph->SetXUnits("Time (sec)");
    m_graph->SetYRange(0, 100.0, 2);
    m_graph->SetYUnits("% Bandwidth");
    m_graph->SetBackgroundColor(0x8F3407);
    m_graph->SetGridColor(ui::kFieldColor);
    m_graph->SetPlotColor(0x00FF00);
    m_graph->Reset();
    return TRUE;
}

void CzvtEthernetPacketGraph::SetCaptions() {
    SetDlgItemText(IDC_TITLE,
                   ethernet_packet_pages::Title("Graph Port", "Graphique du Port", m_port));
    SetDlgItemText(IDC_PANEL_CONFIG, "Panel Config.");
}

void CzvtEthernetPacketGraph::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (show) {
        SetFocus();
        UpdateCaptions();
    }
}

void CzvtEthernetPacketGraph::OnTargetEvent(DWORD itemId, void* data) {
    (void)data;
    // A hidden graph keeps receiving points.
    if (itemId == (m_port == 2 ? 124u : 123u)) {
        AppendSamples();
    }
}

void CzvtEthernetPacketGraph::AppendSamples() {
    const STAT_PACKET_SIZE record = ethernet_packet_pages::ReadRecord(m_pUDS, m_port);
    for (int k = 0; k < 10; ++k) {
        m_graph->AppendPoint(0, ethernet_stat::SampleBandwidthPercent(record, k));
        ++m_points;
    }
}

void CzvtEthernetPacketGraph::ResetGraph() {
    ++m_resets;
    m_graph->Reset();
}
