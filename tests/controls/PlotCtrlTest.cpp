#include "src/controls/PlotCtrl.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/UiTest.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace plot_ctrl_test {

constexpr ui::ControlTemplate kControls[] = {{1, ui::Ctl::Static, ""}};
constexpr ui::DialogTemplate kTemplate{503, 300, 200, kControls};

class PlotCtrlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
    }
    CDialog m_dialog{kTemplate};
};

TEST_F(PlotCtrlTest, TheStripChartStepIsTenSamplesPerWidth) {
    CGraphCtrl graph;
    // Default y range -10..10 with 3 decimals: left margin (1 + 3 + 4) x 6 = 48.
    ASSERT_TRUE(graph.Create(0, RECT{0, 0, 358, 200}, &m_dialog, 7));
    EXPECT_EQ(graph.PlotLeft(), 48);
    ASSERT_EQ(graph.PlotWidth(), 300);
    EXPECT_EQ(graph.SetXRange(0, 60, 0), 1);
    EXPECT_EQ(graph.SetXRange(0, 10, 0), 3);
    EXPECT_EQ(graph.SetXRange(10, 0, 0), 3); // the range is taken by its size
}

TEST_F(PlotCtrlTest, AxisLimitsSetTheLeftMarginAndTexts) {
    COScopeCtrl scope;
    ASSERT_TRUE(scope.Create(0, RECT{0, 0, 300, 200}, &m_dialog, 8));
    scope.SetYRange(-1, 1, 2);
    scope.Reset();
    EXPECT_EQ(scope.PlotLeft(), 42);
    EXPECT_EQ(scope.AxisText(0), "1.00");
    EXPECT_EQ(scope.AxisText(1), "-1.00");
    scope.SetYRange(-250, 0, 0);
    scope.Reset();
    EXPECT_EQ(scope.PlotLeft(), (2 + 0 + 4) * 6);
}

TEST_F(PlotCtrlTest, PointsMapToPixelsAndStopAtThePlotRight) {
    COScopeCtrl scope;
    ASSERT_TRUE(scope.Create(0, RECT{0, 0, 300, 200}, &m_dialog, 8));
    scope.SetXRange(0, 10, 0);
    EXPECT_EQ(scope.MapX(0), scope.PlotLeft());
    EXPECT_EQ(scope.MapX(25), scope.PlotRight());
    EXPECT_EQ(scope.MapY(-10), scope.PlotBottom());
}

TEST_F(PlotCtrlTest, AnXorLineDrawnTwiceRestoresThePlotLayer) {
    COScopeCtrl scope;
    ASSERT_TRUE(scope.Create(0, RECT{0, 0, 300, 200}, &m_dialog, 8));
    scope.SetXRange(0, 10, 0);
    scope.PlotPoint(1, 1, true, false);
    scope.PlotPoint(5, 8, false, false);
    scope.PlotPoint(8, -3, false, false);
    scope.PlotPoint(0, 0, false, true);
    const QImage before = scope.PlotLayer().copy();
    struct Line {
        double x1, y1, x2, y2;
    };
    const Line lines[] = {{0, 0, 10, 0}, {2, -8, 2, 8}, {1, -9, 9, 9}, {0, 5, 10, 4}, {3, 3, 3, 3}};
    for (const Line& l : lines) {
        scope.DrawXorLine(l.x1, l.y1, l.x2, l.y2, 0x00FF00);
    }
    EXPECT_NE(scope.PlotLayer(), before);
    for (const Line& l : lines) {
        scope.DrawXorLine(l.x1, l.y1, l.x2, l.y2, 0x00FF00);
    }
    EXPECT_EQ(scope.PlotLayer(), before);
    m_dialog.ShowWindow(SW_SHOW); // showing keeps what was drawn
    ui::test::PumpEvents();
    EXPECT_EQ(scope.PlotLayer(), before);
    ui::test::SaveShot(scope.Widget(), "scope");
}

TEST_F(PlotCtrlTest, XorLinesLeaveTheKeptColourAlone) {
    COScopeCtrl scope;
    ASSERT_TRUE(scope.Create(0, RECT{0, 0, 300, 200}, &m_dialog, 8));
    scope.SetBackgroundColor(COScopeCtrl::kXorKeep);
    scope.Reset();
    const QImage before = scope.PlotLayer().copy();
    scope.DrawXorLine(0, 0, 10, 0, 0x00FF00);
    EXPECT_EQ(scope.PlotLayer(), before);
}

TEST_F(PlotCtrlTest, TheStripChartScrollsAndClearsOverflow) {
    CGraphCtrl graph;
    ASSERT_TRUE(graph.Create(0, RECT{0, 0, 358, 200}, &m_dialog, 7));
    const int k = graph.SetXRange(0, 10, 0);
    graph.SetYRange(0, 100, 0);
    graph.Reset();
    const QColor black = ui::ToQColor(0x000000);
    graph.AppendPoint(0, 50);
    graph.AppendPoint(1, 50);
    const int y50 = graph.MapY(50);
    // The newest segment runs from left + 2k to left + k at 50.
    EXPECT_NE(graph.PlotLayer().pixelColor(graph.PlotLeft() + k + 1, y50), black);
    graph.AppendPoint(2, 500); // far above the maximum
    for (int y = 0; y < graph.PlotTop(); ++y) {
        for (int x = graph.PlotLeft() + k; x <= graph.PlotLeft() + 2 * k; ++x) {
            ASSERT_EQ(graph.PlotLayer().pixelColor(x, y), black) << x << "," << y;
        }
    }
    // The earlier segment moved right by one step.
    EXPECT_NE(graph.PlotLayer().pixelColor(graph.PlotLeft() + 2 * k + 1, y50), black);
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ui::test::SaveShot(graph.Widget(), "graph");
}

} // namespace plot_ctrl_test
