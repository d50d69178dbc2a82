// The frame-size and bandwidth-graph sub-pages: their figures from a record, the page in a half
// of the statistics tab, and the graph's points.

#include "src/panels/ethernet/EthernetPacketPages.h"
#include "platform/ui/Color.h"
#include "platform/ui/TestSeam.h"
#include "src/app/OnePageConfig.h"
#include "src/controls/PlotCtrl.h"
#include "src/controls/ProgressIndicator.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <numeric>
#include <string>

namespace ethernet_packet_pages_test {

using ethernet_stat::ComputePacketSizeFigures;
using ethernet_stat::PacketSizeFigures;
using Size = CzvtEthernetPacketSize;
using Graph = CzvtEthernetPacketGraph;

// A record: bucket counts, total, line rate and the latest sample.
STAT_PACKET_SIZE Record(std::array<DWORD, 8> buckets, ULONGLONG total, WORD lineRate,
                        ULONGLONG bytes, ULONGLONG frames, DWORD length) {
    STAT_PACKET_SIZE record{};
    record.size = 248;
    std::memcpy(record.BucketCounts, buckets.data(), sizeof record.BucketCounts);
    record.TotalFrames = total;
    record.LineRate = lineRate;
    record.Sample9Bytes = bytes;
    record.Sample9Frames = frames;
    record.Sample9Length = length;
    return record;
}

TEST(EthernetPacketFiguresTest, BarsAndRatesFromHalvedCounts) {
    struct Case {
        const char* what;
        STAT_PACKET_SIZE record;
        std::array<int, 8> bars;
        bool rateKnown;
        double bandwidth;
        double frameRate;
        bool utilisationKnown;
        double utilisation;
    };
    const Case cases[] = {
        {"one second at the full gigabit line",
         Record({0, 50, 50, 0, 0, 0, 0, 0}, 100, 1000, 125000000, 1488096, 1000),
         {0, 50, 50, 0, 0, 0, 0, 0},
         true,
         1000.0,
         1488096.0,
         true,
         100.0},
        {"3 frames, one of 64 bytes: halved 0 of halved 1",
         Record({0, 1, 2, 0, 0, 0, 0, 0}, 3, 1000, 0, 0, 10),
         {0, 0, 100, 0, 0, 0, 0, 0},
         true,
         0.0,
         0.0,
         true,
         0.0},
        {"a total of 1 halves to 0: the bars stay at 0",
         Record({1, 0, 0, 0, 0, 0, 0, 0}, 1, 1000, 0, 0, 0),
         {},
         false,
         0,
         0,
         false,
         0},
        {"a latest sample of length 0 computes no rate",
         Record({}, 0, 1000, 500, 10, 0),
         {},
         false,
         0,
         0,
         false,
         0},
        {"a length of 1 halves to 0 too",
         Record({}, 0, 1000, 500, 10, 1),
         {},
         false,
         0,
         0,
         false,
         0},
        {"line rate 0: no utilisation",
         Record({}, 0, 0, 1250, 20, 10),
         {},
         true,
         1.0,
         2000.0,
         false,
         0},
        {"a total above 2^32 frames",
         Record({4000000000u, 2000000000u, 0, 0, 0, 0, 0, 0}, 6000000000ull, 1000, 0, 0, 0),
         {66, 33, 0, 0, 0, 0, 0, 0},
         false,
         0,
         0,
         false,
         0},
    };
    for (const Case& c : cases) {
        const PacketSizeFigures figures = ComputePacketSizeFigures(c.record);
        EXPECT_EQ(figures.bars, c.bars) << c.what;
        EXPECT_EQ(figures.rateKnown, c.rateKnown) << c.what;
        EXPECT_DOUBLE_EQ(figures.bandwidth, c.bandwidth) << c.what;
        EXPECT_DOUBLE_EQ(figures.frameRate, c.frameRate) << c.what;
        EXPECT_EQ(figures.utilisationKnown, c.utilisationKnown) << c.what;
        EXPECT_DOUBLE_EQ(figures.utilisation, c.utilisation) << c.what;
    }
    const PacketSizeFigures big = ComputePacketSizeFigures(cases[6].record);
    EXPECT_NEAR(std::accumulate(big.bars.begin(), big.bars.end(), 0), 100, 1);
}

TEST(EthernetPacketFiguresTest, GraphPointsInPercentOfTheLineRate) {
    STAT_PACKET_SIZE record = Record({}, 0, 1000, 0, 0, 0);
    record.Sample0Bytes = 62500000; // half a second's worth of a gigabit line in 1 s
    record.Sample0Length = 1000;
    record.Sample1Bytes = 1000;
    record.Sample1Length = 0;
    EXPECT_DOUBLE_EQ(ethernet_stat::SampleBandwidthPercent(record, 0), 50.0);
    EXPECT_DOUBLE_EQ(ethernet_stat::SampleBandwidthPercent(record, 1), 0.0);
    record.LineRate = 0;
    EXPECT_DOUBLE_EQ(ethernet_stat::SampleBandwidthPercent(record, 0), 0.0);
}

class EthernetPacketPagesTest : public ethernet_test_support::StatTabPageTest {
protected:
    void Receive(DWORD item, STAT_PACKET_SIZE record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, item, &record);
        Deliver(item);
    }
};

TEST_F(EthernetPacketPagesTest, ThePacketSizePageShowsCountsBarsAndRates) {
    MakePage();
    SetTypes(61);
    ShowAnalysis();
    auto* sizes = dynamic_cast<Size*>(Tab().SubPage(2, 2));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_TITLE), "Packet Size Port #1");
    Receive(123, Record({9999999, 10000000, 0x80000000u, 0, 0, 0, 0, 0}, 20000000, 1000, 125000000,
                        1488096, 1000));
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_COUNTS[0]), "9999999");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_COUNTS[1]), "1.000 E7");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_COUNTS[2]), "Overflow");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_COUNTS[8]), "20000000");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_BANDWIDTH), "1000.00");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_UTILISATION), "100.00");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_FRAME_RATE), "1488096.00");
    EXPECT_EQ(sizes->Control<CProgressIndicator>(Size::IDC_BARS[1]).GetPos(), 50);
    ui::test::SaveShot(page->Widget(), "datacom-statistics-packet-size");
    // Port 2's record is not this page's; a sample of length 0 shows "0" three times.
    Receive(124, Record({}, 0, 1000, 1, 1, 0));
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_BANDWIDTH), "1000.00");
    Receive(123, Record({}, 0, 1000, 1, 1, 0));
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_BANDWIDTH), "0");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_UTILISATION), "0");
    EXPECT_EQ(sizes->GetDlgItemText(Size::IDC_FRAME_RATE), "0");
    EXPECT_EQ(sizes->Control<CProgressIndicator>(Size::IDC_BARS[1]).GetPos(), 0);
    // Its "Panel Config." reaches the tab, which opens the panel choice.
    bool opened = false;
    ui::test::OnNextModal([&](CDialog& dialog) {
        opened = dynamic_cast<CzvtOnePageConfig*>(&dialog) != nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*sizes, Size::IDC_PANEL_CONFIG));
    EXPECT_TRUE(opened);
    panel_test_support::ExpectTidyDialog(*sizes, "packet size");
}

TEST_F(EthernetPacketPagesTest, TheGraphTakesTenPointsARecordShownOrNot) {
    MakePage();
    SetTypes(61);
    Tab().ApplyPageSelection(3, 6);
    auto* graph = dynamic_cast<Graph*>(Tab().SubPage(3, 1));
    auto* other = dynamic_cast<Graph*>(Tab().SubPage(6, 2));
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(graph->IsWindowVisible());
    STAT_PACKET_SIZE record = Record({}, 0, 1000, 0, 0, 0);
    // Ten samples of half the line rate: 62,500,000 bytes in 1000 ms at 1000 Mbit/s.
    for (int k = 0; k < 10; ++k) {
        const ULONGLONG bytes = 62500000;
        const DWORD length = 1000;
        std::memcpy(reinterpret_cast<BYTE*>(&record) + 48 + 20 * k, &bytes, sizeof bytes);
        std::memcpy(reinterpret_cast<BYTE*>(&record) + 64 + 20 * k, &length, sizeof length);
    }
    Receive(123, record);
    EXPECT_EQ(graph->PointsAppended(), 10);
    EXPECT_EQ(other->PointsAppended(), 0);
    ShowAnalysis();
    EXPECT_TRUE(graph->IsWindowVisible());
    Receive(123, record);
    EXPECT_EQ(graph->PointsAppended(), 20);
    EXPECT_EQ(graph->GetDlgItemText(Graph::IDC_TITLE), "Graph Port #1");
    EXPECT_FALSE(graph->GetDlgItem(Graph::IDC_ADD_POINT)->IsWindowVisible());
    // On the picture: the green plot over the blue background at the height of 50 %.
    CGraphCtrl& chart = graph->Graph();
    const QImage image = chart.Widget()->grab().toImage();
    const int y = chart.MapY(50.0);
    bool found = false;
    for (int x = chart.PlotLeft(); x < chart.PlotRight() && !found; ++x) {
        for (int dy = -1; dy <= 1 && !found; ++dy) {
            found = image.pixelColor(x, y + dy).green() == 255;
        }
    }
    EXPECT_TRUE(found);
    ui::test::SaveShot(page->Widget(), "datacom-statistics-graph");
    panel_test_support::ExpectTidyDialog(*graph, "graph");
}

} // namespace ethernet_packet_pages_test
