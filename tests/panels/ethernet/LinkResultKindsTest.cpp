// The back-to-back, frame-loss, latency and BERT result dialogs on the offline data layer: their
// rows in each unit, layer, step and mode, the choices kept in the report writer, and the chart
// that the Graph button opens.

#include "platform/base/NumberFormat.h"
#include "platform/ui/Color.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PlotCtrl.h"
#include "src/data/ReportWriterHook.h"
#include "src/panels/ethernet/ChartDlg.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/LinkSetupDialogs.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/panels/ethernet/LinkResultSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QWidget>

#include <string>

namespace link_result_kinds_test {

using ethernet_link::CChartDlg;
using ethernet_link::CLinkResultDlgBase;
using ethernet_link::CLinkSetupDlgBase;
using P = CEthernetLinkPerformDlg;
using Burst = ethernet_link::CEthernetLinkResultBurstDlg;
using Loss = ethernet_link::CEthernetLinkResultFrameLossDlg;
using Latency = ethernet_link::CEthernetLinkResultLatencyDlg;
using Bert = ethernet_link::CEthernetLinkResultEtherbertDlg;

// Adds nothing to its base; it gives these tests their suite name and serves as the base of the
// chart tests.
class LinkResultKindsTest : public link_result_support::LinkResultTest {};

// One burst result with the first direction measured and the second left at zero, that is, not
// valid. The index picks the row in the dialog. The callers store it under a key whose last digit
// is that index: 0x20 for row 0, 0x21 for row 1.
BURST_LINK_RESULT BurstEntry(BYTE index, DWORD size, double length, double frameRate) {
    BURST_LINK_RESULT entry{};
    entry.size = 80;
    entry.FrameSize = size;
    entry.FrameSizeIndex = index;
    entry.LineRate = 1000;
    entry.DirectionValid = 1;
    entry.BurstBitRate = 5e8;
    entry.BurstFrameRate = frameRate;
    entry.BurstLength = length;
    return entry;
}

// The length of 1000.4 makes the rounding visible: x 84 bytes is 84033.6, shown as 84034, x 64 is
// 64026 and x 46 is 46018. The second entry has a frame rate of 0 in two valid directions, to tell
// a measured 0 from the "--" of a direction that was not measured.
TEST_F(LinkResultKindsTest, BurstRowsFollowUnitAndLayerAndTheChoicesOutliveTheDialog) {
    Open();
    UseSizes(1);
    uds.StoreBurstLinkResult(BurstEntry(0, 64, 1000.4, 1e6), 0x20);
    BURST_LINK_RESULT noFrames = BurstEntry(1, 128, 10, 0);
    noFrames.DirectionValidB = 1;
    uds.StoreBurstLinkResult(noFrames, 0x21);
    CLinkResultDlgBase& result = Results(2);
    // The first opening shows "Bytes/Burst" and "1,2,3...": 20 more bytes a frame.
    EXPECT_EQ(Selected(result, CLinkResultDlgBase::IDC_UNIT), "Bytes/Burst");
    EXPECT_EQ(Selected(result, Burst::IDC_LAYER_LIST), "1,2,3...");
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[0]), "84034");
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_B[0]), "--");
    // A valid direction without frames shows 0.
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[1]), "0");
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_B[1]), "0");
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[2]), "--");

    struct Case {
        const char* what;
        // The position in the list, not the unit code of ConvertBurstValue. The two part at the
        // end: Bytes/Burst is position 8 here but code 9 there, where code 8 has no value. The
        // report writer keeps the position.
        int unitIndex;
        int layerIndex;
        const char* value;
    };
    const Case cases[] = {
        {"Bytes/Burst at 2,3...: length x size", 8, 1, "64026"},
        {"Bytes/Burst at 3...: the payload", 8, 2, "46018"},
        {"PPS whatever the layer", 7, 2, "1000000"},
        {"Mbps at 1,2,3... from the frame rate", 2, 0, "672"},
        {"% Util. of 1000 Mbit/s at 2,3...", 6, 1, "50"},
    };
    for (const Case& c : cases) {
        // Both lists are set in every case, so no case depends on the choice the one before it
        // left.
        ASSERT_TRUE(ui::test::SelectByUser(result, CLinkResultDlgBase::IDC_UNIT, c.unitIndex));
        ASSERT_TRUE(ui::test::SelectByUser(result, Burst::IDC_LAYER_LIST, c.layerIndex));
        EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[0]), c.value) << c.what;
        EXPECT_EQ(Writer().m_nBackToBackUnit, c.unitIndex) << c.what;
        EXPECT_EQ(Writer().m_nBackToBackLayer, c.layerIndex) << c.what;
    }
    ASSERT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_BACK));
    // Opened anew after Back, the dialog must take its lists from the report writer. The expected
    // texts are those of the last case, positions 6 and 1.
    CLinkResultDlgBase& again = Results(2);
    EXPECT_EQ(Selected(again, CLinkResultDlgBase::IDC_UNIT), "% Util.");
    EXPECT_EQ(Selected(again, Burst::IDC_LAYER_LIST), "2,3...");
}

// The list runs down from 100 % by the granularity and has 100 / granularity entries: 100 / 3
// gives 33, and the last is 100 - 32 x 3 = 4 %. Position n shows LossPercent[n], so position 20 is
// 40 %.
TEST_F(LinkResultKindsTest, FrameLossStepsFollowTheResultsGranularity) {
    Open();
    UseSizes(1);
    FRAME_LOSS_LINK_RESULT entry{};
    entry.size = 236;
    entry.FrameSize = 64;
    entry.DirectionValid = 1;
    entry.LossGranularity = 3;
    entry.LossPercent[0] = 7;
    entry.LossPercent[1] = 5;
    entry.LossPercent[20] = 2;
    uds.StoreFrameLossLinkResult(entry, 0x30);
    CLinkResultDlgBase& result = Results(3);
    auto& steps = result.Control<CCustomComboBox>(Loss::IDC_STEP);
    EXPECT_EQ(Selected(result, CLinkResultDlgBase::IDC_UNIT), "% Loss");
    // Granularity 3: 33 steps from "100 %" to "4 %".
    ASSERT_EQ(steps.GetCount(), 33);
    EXPECT_EQ(steps.GetLBText(0), "100 %");
    EXPECT_EQ(steps.GetLBText(32), "4 %");
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[0]), "7");
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_B[0]), "--");
    ASSERT_TRUE(ui::test::SelectByUser(result, Loss::IDC_STEP, 1));
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[0]), "5");
    // In spite of its name, this member keeps the position in the step list.
    EXPECT_EQ(Writer().m_nFrameLossLayer, 1);
    ASSERT_TRUE(ui::test::SelectByUser(result, Loss::IDC_STEP, 20));
    EXPECT_EQ(result.GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[0]), "2");

    struct Case {
        const char* what;
        BYTE granularity;
        int steps;
        const char* selected;
    };
    // The order matters, as the same dialog goes through all the cases. Position 20 is still
    // chosen from above, so a granularity of 0 leaves "40 %" on show; 100 / 150 then gives no
    // steps; 100 / 10 gives ten, and position 20 lies past their end, so nothing is selected.
    const Case cases[] = {
        {"0 is not taken (a division)", 0, 33, "40 %"},
        {"above 100 empties the list", 150, 0, ""},
        {"10: the remembered position is beyond the list", 10, 10, ""},
    };
    for (const Case& c : cases) {
        FRAME_LOSS_LINK_RESULT delivered = entry;
        delivered.LossGranularity = c.granularity;
        // The result goes into the data layer as well as into the notice, so both sources agree
        // whichever one the dialog reads.
        uds.StoreFrameLossLinkResult(delivered, 0x30);
        Deliver(108, &delivered);
        EXPECT_EQ(steps.GetCount(), c.steps) << c.what;
        EXPECT_EQ(Selected(result, Loss::IDC_STEP), c.selected) << c.what;
    }
    // A result for a row beyond the seven changes nothing.
    FRAME_LOSS_LINK_RESULT beyond = entry;
    beyond.FrameSizeIndex = 9;
    // A granularity of 5 would make 20 steps. The count staying at 10 shows that the row is
    // checked before the step list is rebuilt.
    beyond.LossGranularity = 5;
    Deliver(108, &beyond);
    EXPECT_EQ(steps.GetCount(), 10);
    panel_test_support::ExpectTidyDialog(result, "frame-loss results");
}

// The second label differs between the languages while the first reads the same in both. The
// language is set before each Open, so the dialog is built with it.
TEST_F(LinkResultKindsTest, LatencyModeAndIterationLabelsInBothLanguages) {
    const struct {
        int language;
        const char* mode;
        const char* iteration;
    } cases[] = {{0, "Mode:", "Attempt:"}, {1, "Mode:", "Iteration:"}};
    for (const auto& c : cases) {
        g_nLanguage = c.language;
        Open(62);
        CLinkResultDlgBase& result = Results(4);
        EXPECT_EQ(result.GetDlgItemText(1772), c.mode) << c.language;
        EXPECT_EQ(result.GetDlgItemText(2418), c.iteration) << c.language;
    }
    g_nLanguage = 0;
}

// The unit and mode lists write in the values' bold font (the dialog's own).
TEST_F(LinkResultKindsTest, LatencyListsTakeTheValuesFont) {
    Open(62);
    CLinkResultDlgBase& result = Results(4);
    const QFont values = result.GetDlgItem(4226)->Widget()->font();
    // Checked first, because two plain fonts would also be equal and let the comparison below
    // pass.
    EXPECT_TRUE(values.bold());
    for (int id : {2199, 2200}) { // the unit and mode lists
        EXPECT_EQ(result.GetDlgItem(id)->Widget()->font(), values) << id;
    }
}

// In ticks of 40 ns the entry holds 10 us on average, 1 us at least and 160 s at most. Cut-through
// shows them as they are; store-and-forward adds the 0.512 us of a 64-byte frame to all three
// before rounding. The utilisation stays at 95 in every unit and mode.
TEST_F(LinkResultKindsTest, LatencyRowsInTheChosenUnitAndMode) {
    Open(62);
    UseSizes(1);
    LATENCY_LINK_RESULT entry{};
    entry.size = 72;
    entry.FrameSize = 64;
    entry.LineRate = 1000;
    entry.DirectionValid = 1;
    entry.LatencyAverage = 250;
    entry.LatencyMinimum = 25;
    entry.LatencyMaximum = 4000000000u;
    entry.MeasuredUtilization = 95;
    uds.StoreLatencyLinkResult(entry, 0x40);
    LATENCY_LINK_RESULT two = entry;
    two.FrameSizeIndex = 1;
    // Any other flag but 1 hides the row. The value 2 is used since a plain test for non-zero
    // would accept it.
    two.DirectionValid = 2;
    uds.StoreLatencyLinkResult(two, 0x41);
    CLinkResultDlgBase& result = Results(4);
    EXPECT_EQ(Selected(result, Latency::IDC_UNIT_LIST), "us");
    EXPECT_EQ(Selected(result, Latency::IDC_MODE), "C.T.");
    EXPECT_EQ(result.GetDlgItemText(Latency::IDC_PORT_NAME), "Port # 2");
    struct Case {
        const char* what;
        int unit;
        int mode;
        const char* average;
        const char* minimum;
        const char* maximum;
    };
    const Case cases[] = {
        {"us, cut-through", 2, 0, "10.0", "1.0", "160000000.0"},
        {"us, store-and-forward adds 0.512 us", 2, 1, "10.5", "1.5", "160000000.5"},
        {"ns beyond 999999999.9 in %G form", 3, 0, "10000.0", "1000.0", "1.6E+11"},
        {"ms", 1, 0, "0.0", "0.0", "160000.0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::test::SelectByUser(result, Latency::IDC_UNIT_LIST, c.unit));
        ASSERT_TRUE(ui::test::SelectByUser(result, Latency::IDC_MODE, c.mode));
        EXPECT_EQ(result.GetDlgItemText(Latency::IDC_AVERAGE[0]), c.average) << c.what;
        EXPECT_EQ(result.GetDlgItemText(Latency::IDC_MINIMUM[0]), c.minimum) << c.what;
        EXPECT_EQ(result.GetDlgItemText(Latency::IDC_MAXIMUM[0]), c.maximum) << c.what;
        EXPECT_EQ(result.GetDlgItemText(Latency::IDC_UTILISATION[0]), "95") << c.what;
        EXPECT_EQ(Writer().m_nLatencyUnit, c.unit) << c.what;
        // The member named for a layer keeps the cut-through or store-and-forward choice.
        EXPECT_EQ(Writer().m_nLatencyLayer, c.mode) << c.what;
    }
    // A direction flag other than exactly 1 shows the row's values as "--".
    EXPECT_EQ(result.GetDlgItemText(Latency::IDC_AVERAGE[1]), "--");
    EXPECT_EQ(result.GetDlgItemText(Latency::IDC_UTILISATION[1]), "--");
    // The summary whatever the test type: port 1's values and the iteration.
    LINK_RESULT_ENTRY status{};
    // The same key as the stored result of row 0, so the status belongs to the test on show.
    status.ResultKey = 0x40;
    status.Iteration = 3;
    status.PortSpeed1 = 1000;
    status.PacketsTx1 = 12;
    status.PacketsRx1 = 11;
    // Given a value that differs from port 1, so that a summary reading the wrong port would show
    // 100 instead of 1000. The dialog's own caption says port 2.
    status.PortSpeed2 = 100;
    Deliver(53, &status);
    EXPECT_EQ(result.GetDlgItemText(4229), "3");
    EXPECT_EQ(result.GetDlgItemText(4228), "1000");
    EXPECT_EQ(result.GetDlgItemText(4227), "12");
    EXPECT_EQ(result.GetDlgItemText(4226), "11");
    panel_test_support::ExpectTidyDialog(result, "latency results");
}

TEST_F(LinkResultKindsTest, BertRowsByDisplayModeAndTheAbortKeepsToItsMoments) {
    Open();
    UseSizes(1);
    ETHERBERT_LINK_RESULT entry{};
    entry.size = 146;
    entry.FrameSize = 64;
    entry.DirectionValid = 1;
    entry.PatternLossSeconds = 4;
    entry.DataErrorSeconds = 2;
    entry.DataErrorCount = 17;
    entry.DataErrorRate = 0.00000153;
    entry.HeaderErrorSeconds = 1;
    entry.HeaderErrorCount = 3;
    entry.HeaderErrorRate = 1.0;
    uds.StoreEtherbertLinkResult(entry, 0x60);
    CLinkResultDlgBase& result = Results(6);
    EXPECT_FALSE(result.GetDlgItem(CLinkResultDlgBase::IDC_GRAPH)->IsWindowVisible());
    EXPECT_EQ(Selected(result, Bert::IDC_DISPLAY), "Rate");
    EXPECT_EQ(Selected(result, Bert::IDC_ERROR_COUNT), "1");
    struct Case {
        const char* what;
        int mode;
        const char* data;
        const char* header;
    };
    // Counter comes last on purpose of the checks below: the later texts "9" and "17" are error
    // counts, which show in that mode alone.
    const Case cases[] = {
        {"Rate", 2, "1.5 E-6", "1.0 E0"},
        {"Second", 0, "2", "1"},
        {"Counter", 1, "17", "3"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::test::SelectByUser(result, Bert::IDC_DISPLAY, c.mode));
        EXPECT_EQ(result.GetDlgItemText(Bert::IDC_DATA[0]), c.data) << c.what;
        EXPECT_EQ(result.GetDlgItemText(Bert::IDC_HEADER[0]), c.header) << c.what;
        EXPECT_EQ(result.GetDlgItemText(Bert::IDC_PATTERN[0]), "4") << c.what;
        EXPECT_EQ(result.GetDlgItemText(Bert::IDC_DATA[1]), "--") << c.what;
    }
    // A delivered result fills its own row.
    ETHERBERT_LINK_RESULT third = entry;
    third.FrameSizeIndex = 2;
    third.FrameSize = 256;
    third.DataErrorCount = 9;
    Deliver(110, &third);
    EXPECT_EQ(result.GetDlgItemText(Bert::IDC_DATA[2]), "9");
    // The rates of both ports whatever the test type.
    LINK_RESULT_ENTRY status{};
    status.ResultKey = 0x60;
    status.PortSpeed1 = 1000;
    status.PacketsTx1 = 7;
    status.PortSpeed2 = 100;
    status.PacketsRx2 = 5;
    Deliver(53, &status);
    EXPECT_EQ(result.GetDlgItemText(1928), "1000");
    EXPECT_EQ(result.GetDlgItemText(1932), "7");
    EXPECT_EQ(result.GetDlgItemText(1929), "100");
    EXPECT_EQ(result.GetDlgItemText(1936), "5");
    // Item 41 does not move Abort; a refresh does.
    LINK_PERFORM link = Panel().LinkPerform();
    // The value goes into the data layer and into the panel's own structure, so a running link
    // test can be seen from both. With it in place, a disabled Abort after item 41 shows that the
    // notice was not what moves the button.
    link.LinkTestRunning = 6;
    uds.SetLinkPerform(link);
    Panel().LinkPerform().LinkTestRunning = 6;
    Deliver(41);
    // Written again because handling the notice may have replaced the panel's structure;
    // RefreshResults must find the running test.
    Panel().LinkPerform().LinkTestRunning = 6;
    EXPECT_FALSE(result.GetDlgItem(CLinkResultDlgBase::IDC_ABORT)->IsWindowEnabled());
    result.RefreshResults();
    EXPECT_TRUE(result.GetDlgItem(CLinkResultDlgBase::IDC_ABORT)->IsWindowEnabled());
    // Clear does nothing; Send Error offline sends nothing and changes nothing.
    ASSERT_TRUE(test_support::ClickOnScreen(result, Bert::IDC_CLEAR));
    ASSERT_TRUE(test_support::ClickOnScreen(result, Bert::IDC_SEND_ERROR));
    // Read after both buttons: a Clear that emptied the rows, or an error that was counted, would
    // change the 17.
    EXPECT_EQ(result.GetDlgItemText(Bert::IDC_DATA[0]), "17");
    panel_test_support::ExpectTidyDialog(result, "BERT results");
}

// --- the chart ----------------------------------------------------------------------------------

THRU_LINK_RESULT ThroughputEntry(BYTE index, DWORD size, DWORD rateA, DWORD rateB) {
    THRU_LINK_RESULT entry{};
    entry.size = 48;
    entry.FrameSize = size;
    entry.FrameSizeIndex = index;
    entry.LineRate = 1000;
    entry.DirectionValid = rateA != 0 ? 1 : 0;
    entry.DirectionRate = rateA;
    entry.DirectionFrameRate = 1000;
    entry.DirectionValidB = rateB != 0 ? 1 : 0;
    entry.DirectionRateB = rateB;
    entry.DirectionFrameRateB = 1000;
    return entry;
}

// Opens the chart the way the operator does, from a result dialog's Graph button, and reads the
// model behind the picture instead of pixels. The chart goes when its result dialog goes, so a
// reference to it ends with Back or page.reset().
class LinkChartTest : public LinkResultKindsTest {
protected:
    // The throughput chart over user sizes 64 and 512, both directions measured.
    CChartDlg& ThroughputChart(BYTE mode, BYTE direction) {
        // The settings and both results are stored before the dialog is opened, so it finds them
        // when it fills its rows and when Graph builds the chart.
        Open(61, mode);
        LINK_PERFORM link = Panel().LinkPerform();
        link.FrameSizeMode = 2;
        link.UserFrameSizes[0] = 64;
        link.UserFrameSizes[1] = 512;
        // A size of 0 ends the user's list, which leaves two rows on the chart.
        link.UserFrameSizes[2] = 0;
        // The direction is kept per interface mode, so it has to go into the entry of the mode
        // opened above.
        link.TestDirection[mode] = direction;
        Store(link);
        uds.StoreThruLinkResult(ThroughputEntry(0, 64, 400000000, 300000000), 0x10);
        // The second direction of this size is 0, hence not valid. It gives the chart a point that
        // is missing, not one at 0.
        uds.StoreThruLinkResult(ThroughputEntry(1, 512, 900000000, 0), 0x11);
        CLinkResultDlgBase& result = Results(1);
        EXPECT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_GRAPH));
        EXPECT_NE(result.Chart(), nullptr);
        return *result.Chart();
    }
    // Rows and columns count from 0, a row being a place on the horizontal axis and a column a
    // line. An empty optional is a missing point.
    static std::optional<double> Point(const CChartDlg& chart, int row, int column) {
        return chart.Chart().Model().points[static_cast<std::size_t>(row)]
                                           [static_cast<std::size_t>(column)];
    }
};

// Direction code 2 draws both directions at once as two lines, so there is nothing to choose and
// the direction list is disabled. The frame-loss chart has its lines taken up by the sizes and
// keeps that list enabled.
TEST_F(LinkChartTest, BothDirectionsDrawTwoLinesOverTheUserSizes) {
    CChartDlg& chart = ThroughputChart(0, 2);
    const ChartModel& model = chart.Chart().Model();
    EXPECT_TRUE(window.Holds(248));
    ASSERT_EQ(model.rows, 2);
    EXPECT_EQ(model.rowLabels, (std::vector<std::string>{"64", "512"}));
    ASSERT_EQ(model.columns, 2);
    EXPECT_EQ(model.columnLabels, (std::vector<std::string>{"M. to S.", "S. to M."}));
    EXPECT_FALSE(chart.GetDlgItem(CChartDlg::IDC_DIRECTION)->IsWindowEnabled());
    // Mbps at layer 1,2,3...; the second direction of 512 was not measured.
    EXPECT_EQ(Point(chart, 0, 0), 400.0);
    EXPECT_EQ(Point(chart, 0, 1), 300.0);
    EXPECT_EQ(Point(chart, 1, 0), 900.0);
    EXPECT_EQ(Point(chart, 1, 1), std::nullopt);
    EXPECT_EQ(model.axisTitles[0], "Packet Size");
    EXPECT_EQ(model.axisTitles[1], "Port Speed (Mbps)");
    EXPECT_EQ(model.backdrop, 0xDAC9BEu);
    // Title and footnote follow their toggles.
    EXPECT_EQ(model.title, "");
    ASSERT_TRUE(test_support::ClickOnScreen(chart, CChartDlg::IDC_TITLE));
    ASSERT_TRUE(test_support::ClickOnScreen(chart, CChartDlg::IDC_FOOTNOTE));
    EXPECT_EQ(chart.Chart().Model().title, "Throughput measurement");
    EXPECT_EQ(chart.Chart().Model().footnote, "Media Speed: 1000 Mbps    Layer: 1,2,3...");
    // The unit chosen in the result dialog reaches the chart.
    CLinkResultDlgBase& result = *Panel().SetupDialog(0)->ResultDialog();
    // The result dialog is disabled while its chart is open. It is enabled by hand here so that
    // its unit list accepts a choice and the open chart can be seen to follow it: 400 Mbps becomes
    // 400000 Kbps.
    result.EnableWindow(TRUE);
    ASSERT_TRUE(ui::test::SelectByUser(result, CLinkResultDlgBase::IDC_UNIT, 1));
    EXPECT_EQ(Point(chart, 0, 0), 400000.0);
    EXPECT_EQ(chart.Chart().Model().axisTitles[1], "Port Speed (Kbps)");
    ui::test::SaveShot(chart.Widget(), "datacom-chart-throughput-2d");
    ASSERT_TRUE(test_support::ClickOnScreen(chart, CChartDlg::IDC_3D));
    ui::test::SaveShot(chart.Widget(), "datacom-chart-throughput-3d");
    panel_test_support::ExpectTidyDialog(chart, "chart");
    // Back: the chart goes and the result dialog is usable again.
    ASSERT_TRUE(test_support::ClickOnScreen(chart, CChartDlg::IDC_BACK));
    // All traces of the chart must go together: the dialog's pointer, the window's entry 248 and
    // the lock on the result dialog.
    EXPECT_EQ(result.Chart(), nullptr);
    EXPECT_FALSE(window.Holds(248));
    EXPECT_TRUE(result.IsWindowEnabled());
}

// The code decides both the name of the line and the values it takes. Code 1 reads the second
// direction, 300 Mbps. Code 4 reads the first, 400, although its name runs from port 2 to port 1:
// the second slot is not the one that belongs to it.
TEST_F(LinkChartTest, TheSingleLineIsNamedByTheDirectionCode) {
    struct Case {
        const char* what;
        BYTE mode;
        BYTE code;
        const char* label;
        const char* listed;
        double first;
    };
    const Case cases[] = {
        {"code 0", 0, 0, "M. to S.", "Unidirectional (Master-to-Slave)", 400.0},
        {"code 1 from the second direction", 0, 1, "S. to M.", "Unidirectional (Slave-to-Master)",
         300.0},
        {"code 4 from the first direction", 2, 4, "P2 to P1", "Port #2 to Port #1", 400.0},
        {"code 5", 1, 5, "TX to RX", "Unidirectional (TX-to-RX)", 400.0},
    };
    for (const Case& c : cases) {
        CChartDlg& chart = ThroughputChart(c.mode, c.code);
        ASSERT_EQ(chart.Chart().Model().columns, 1) << c.what;
        EXPECT_EQ(chart.Chart().Model().columnLabels[0], c.label) << c.what;
        EXPECT_EQ(Selected(chart, CChartDlg::IDC_DIRECTION), c.listed) << c.what;
        EXPECT_EQ(Point(chart, 0, 0), c.first) << c.what;
        // Ends the page with the chart still open; the window must then no longer hold entry 248,
        // or it would keep a pointer to a dialog that is gone.
        page.reset();
        EXPECT_FALSE(window.Holds(248)) << c.what;
    }
}

// There is one row for each load step, 100 / granularity in whole numbers, labelled upwards: 3, 6
// and so on to 99 for granularity 3, which makes 33 rows. The result lists its losses from 100 %
// downwards, so LossPercent[0] belongs to the last row, not the first.
TEST_F(LinkChartTest, FrameLossChartsOneLinePerSizeOverTheLoadSteps) {
    struct Case {
        const char* what;
        BYTE granularity;
        int rows;
        const char* lastLabel;
    };
    const Case cases[] = {
        {"granularity 10", 10, 10, "100"},
        {"granularity 1", 1, 100, "100"},
        {"granularity 3", 3, 33, "99"},
        // A step above 100 is still the result's own: the chart has no load step to draw.
        {"granularity 150", 150, 0, ""},
    };
    // The chart reads the step from the result itself, even when the result dialog still
    // shows an older one (the cache changed without a notice).
    struct Later {
        const char* what;
        BYTE shown;
        BYTE stored;
        int rows;
    };
    const Later later[] = {
        {"150 over 10", 10, 150, 0},
        {"5 over 10", 10, 5, 20},
        {"0 keeps the dialog's", 10, 0, 10},
    };
    for (const Case& c : cases) {
        Open();
        LINK_PERFORM link = Panel().LinkPerform();
        link.FrameSizeMode = 2;
        link.UserFrameSizes[0] = 64;
        link.UserFrameSizes[1] = 128;
        link.UserFrameSizes[2] = 0;
        // Both directions are asked for. As the lines stand for the sizes, one direction is drawn
        // at a time.
        link.TestDirection[0] = 2;
        Store(link);
        FRAME_LOSS_LINK_RESULT entry{};
        entry.size = 236;
        entry.FrameSize = 64;
        entry.DirectionValid = 1;
        entry.LossGranularity = c.granularity;
        entry.LossPercent[0] = 9; // 100 %
        entry.DirectionValidB = 1;
        entry.LossGranularityB = c.granularity;
        entry.LossPercentB[0] = 4;
        uds.StoreFrameLossLinkResult(entry, 0x30);
        CLinkResultDlgBase& result = Results(3);
        ASSERT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_GRAPH));
        CChartDlg& chart = *result.Chart();
        const ChartModel& model = chart.Chart().Model();
        // An ASSERT, because the labels and points below are read by index. The row count must be
        // right first.
        ASSERT_EQ(model.rows, c.rows) << c.what;
        // Granularity 150 gives no rows, and reading the first or last label of an empty vector is
        // undefined.
        if (c.rows > 0) {
            EXPECT_EQ(model.rowLabels[0], std::to_string(c.granularity)) << c.what;
            EXPECT_EQ(model.rowLabels.back(), c.lastLabel) << c.what;
        }
        EXPECT_EQ(model.columnLabels, (std::vector<std::string>{"64", "128"})) << c.what;
        EXPECT_EQ(model.axisTitles[0], "Offered Load (%)") << c.what;
        EXPECT_EQ(model.axisTitles[2], "Packet Size") << c.what;
        // Both directions measured: the list chooses which one the chart draws.
        EXPECT_TRUE(chart.GetDlgItem(CChartDlg::IDC_DIRECTION)->IsWindowEnabled()) << c.what;
        // Row 9 is the 100 % step for granularity 10 alone. The column of size 128 has no stored
        // result, so its point is missing. The second direction then replaces 9 by 4, while the
        // lines keep their size labels.
        if (c.granularity == 10) {
            EXPECT_EQ(Point(chart, 9, 0), 9.0) << c.what;
            EXPECT_EQ(Point(chart, 9, 1), std::nullopt) << c.what;
            ASSERT_TRUE(ui::test::SelectByUser(chart, CChartDlg::IDC_DIRECTION, 1));
            EXPECT_EQ(Point(chart, 9, 0), 4.0) << c.what;
            EXPECT_EQ(chart.Chart().Model().columnLabels[0], "64") << c.what;
            ui::test::SaveShot(chart.Widget(), "datacom-chart-frame-loss");
        }
        // The result dialog goes with its chart open: the chart is unregistered with it.
        page.reset();
        EXPECT_FALSE(window.Holds(248)) << c.what;
    }
    // Opens the dialog with one granularity and then stores another. Graph must use the new one:
    // 150 gives no rows and 5 gives 100 / 5 = 20. A stored 0 cannot be divided by, so the dialog's
    // 10 still counts and gives 10 rows.
    for (const Later& c : later) {
        Open();
        LINK_PERFORM link = Panel().LinkPerform();
        link.FrameSizeMode = 2;
        link.UserFrameSizes[0] = 64;
        link.UserFrameSizes[1] = 0;
        link.TestDirection[0] = 0;
        Store(link);
        FRAME_LOSS_LINK_RESULT entry{};
        entry.size = 236;
        entry.FrameSize = 64;
        entry.DirectionValid = 1;
        entry.LossGranularity = c.shown;
        uds.StoreFrameLossLinkResult(entry, 0x30);
        CLinkResultDlgBase& result = Results(3);
        entry.LossGranularity = c.stored;
        // Stored under the same key, this replaces the first result. No Deliver follows, so the
        // open dialog is not told.
        uds.StoreFrameLossLinkResult(entry, 0x30);
        ASSERT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_GRAPH));
        const ChartModel& model = result.Chart()->Chart().Model();
        EXPECT_EQ(model.rows, c.rows) << c.what;
        // The labels must shrink and grow with the rows; old labels left over would name steps
        // that are not drawn.
        EXPECT_EQ(model.rowLabels.size(), static_cast<std::size_t>(c.rows)) << c.what;
        page.reset();
    }
}

// One constant size gives a single row. 25 ticks are 1 us, and with store-and-forward the same
// result is 1.512 us, so the chart adds the frame's sending time just as the dialog's rows do.
TEST_F(LinkChartTest, LatencyPointsInTheUnitOfTheResultDialog) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 0;
    link.ConstantFrameSize = 64;
    Store(link);
    LATENCY_LINK_RESULT entry{};
    entry.size = 72;
    entry.FrameSize = 64;
    entry.LineRate = 1000;
    entry.DirectionValid = 1;
    entry.LatencyAverage = 25;
    uds.StoreLatencyLinkResult(entry, 0x40);
    CLinkResultDlgBase& result = Results(4);
    ASSERT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_GRAPH));
    CChartDlg& chart = *result.Chart();
    ASSERT_EQ(chart.Chart().Model().rows, 1);
    EXPECT_EQ(Point(chart, 0, 0), 1.0);
    EXPECT_EQ(chart.Chart().Model().axisTitles[1], "Latency Time (us)");
    // The chart is closed before the mode is changed, because the result dialog is disabled while
    // the chart is up. The next Graph click builds a new chart with the new mode.
    ASSERT_TRUE(test_support::ClickOnScreen(chart, CChartDlg::IDC_BACK));
    ASSERT_TRUE(ui::test::SelectByUser(result, Latency::IDC_MODE, 1));
    ASSERT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_GRAPH));
    EXPECT_NEAR(*Point(*result.Chart(), 0, 0), 1.512, 1e-9);
    ASSERT_TRUE(test_support::ClickOnScreen(*result.Chart(), CChartDlg::IDC_FOOTNOTE));
    EXPECT_EQ(result.Chart()->Chart().Model().footnote, "Media Speed: 1000 Mbps   Mode: S.F.");
}

// A latency point is written in the system's number format and read back by the chart.
TEST_F(LinkChartTest, LatencyPointsInTheSystemsNumberFormat) {
    // The point goes through text: 30862500 ticks x 40 ns = 1.2345 s = 1234.5 ms, written with six
    // decimals and parsed again. Writer and reader must use the same separators; "1.234,500000"
    // read with a decimal point would come out as about 1.234.
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 0;
    link.ConstantFrameSize = 64;
    Store(link);
    LATENCY_LINK_RESULT entry{};
    entry.size = 72;
    entry.FrameSize = 64;
    entry.LineRate = 1000;
    entry.DirectionValid = 1;
    entry.LatencyAverage = 30862500; // 1234.5 ms
    uds.StoreLatencyLinkResult(entry, 0x40);
    CLinkResultDlgBase& result = Results(4);
    ASSERT_TRUE(ui::test::SelectByUser(result, Latency::IDC_UNIT_LIST, 1));
    struct Case {
        platform::NumberStyle style;
        const char* text;
    };
    // The fields of a style are the decimal sign, the thousands sign and the grouping, where the
    // byte 3 means groups of three digits. The empty style writes no thousands sign.
    const Case cases[] = {
        {{}, "1234.500000"},
        {{",", ".", "\3"}, "1.234,500000"},
        {{".", ",", "\3"}, "1,234.500000"},
    };
    for (const Case& c : cases) {
        // Set before Graph is clicked, since the texts are written when the chart is built. For
        // the same reason every style gets a chart of its own.
        platform::SetNumberStyleForTest(c.style);
        ASSERT_TRUE(test_support::ClickOnScreen(result, CLinkResultDlgBase::IDC_GRAPH)) << c.text;
        CChartDlg& chart = *result.Chart();
        ASSERT_EQ(chart.Chart().Model().axisTitles[1], "Latency Time (ms)");
        EXPECT_EQ(chart.Chart().Model().pointTexts[0][0], c.text);
        EXPECT_NEAR(*Point(chart, 0, 0), 1234.5, 1e-6) << c.text;
        ASSERT_TRUE(test_support::ClickOnScreen(chart, CChartDlg::IDC_BACK));
    }
    // The override is not part of the fixture and would reach later tests; an empty optional takes
    // it away.
    platform::SetNumberStyleForTest(std::nullopt);
}

// The chart control on its own: what it paints.
class LineChartPaintTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget, so EnsureApp comes first. The
    // control is then placed in a host of 600 x 400 and told its size directly, and gets two
    // series of four points.
    void SetUp() override {
        ui::test::EnsureApp();
        host = std::make_unique<QWidget>();
        host->resize(600, 400);
        chart.Create(0, RECT{0, 0, 600, 400}, nullptr, 1);
        chart.Widget()->setParent(host.get());
        chart.Widget()->setGeometry(0, 0, 600, 400);
        chart.OnSize(600, 400);
        chart.SetRowCount(4);
        chart.SetColumnCount(2);
        // The empty text leaves row 2 of the first series without a point, so the value 80 after
        // it stands alone. The second series is level at 20 and has no gap.
        const char* first[] = {"10", "40", "", "80"};
        const char* second[] = {"20", "20", "20", "20"};
        for (int r = 0; r < 4; ++r) {
            // SetData counts rows and columns from 1, whereas PointAt and SeriesColour count from
            // 0.
            chart.SetData(r + 1, 1, first[r]);
            chart.SetData(r + 1, 2, second[r]);
        }
    }
    // Paints the widget anew on each call without showing it, so a picture taken after a setting
    // was changed includes the change.
    QImage Picture() { return chart.Widget()->grab().toImage(); }
    // Looks for the exact colour in a square of 5 x 5 pixels, which allows for rounding in the
    // midpoints and for blended pixels along the edge of a slanting line.
    static bool Near(const QImage& image, QPoint at, COLORREF colour) {
        const QColor want = ui::ToQColor(colour);
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                if (image.pixelColor(at + QPoint(dx, dy)) == want) {
                    return true;
                }
            }
        }
        return false;
    }
    // Declared before the chart and so destroyed after it. The chart's widget is a child of the
    // host, and a QWidget deletes its children.
    std::unique_ptr<QWidget> host;
    CLineChartCtrl chart;
};

// Points are found with PointAt and not by fixed coordinates, so the test holds if the margins
// change. The scale ends at 100 although the largest value is 80.
TEST_F(LineChartPaintTest, SeriesPassThroughTheirPixelsAndAMissingPointLeavesAGap) {
    const QImage image = Picture();
    const COLORREF one = CLineChartCtrl::SeriesColour(0);
    const COLORREF two = CLineChartCtrl::SeriesColour(1);
    ASSERT_NE(one, two);
    EXPECT_EQ(chart.ScaleMaximum(), 100.0);
    // Halfway between rows 0 and 1 the first line is at 25, the second at 20.
    const QPoint a = chart.PointAt(0, 10.0);
    const QPoint b = chart.PointAt(1, 40.0);
    EXPECT_TRUE(Near(image, (a + b) / 2, one));
    const QPoint c = chart.PointAt(0, 20.0);
    const QPoint d = chart.PointAt(1, 20.0);
    EXPECT_TRUE(Near(image, (c + d) / 2, two));
    // No line of the first series between rows 1, 2 and 3.
    const QPoint gap = (chart.PointAt(1, 40.0) + chart.PointAt(3, 80.0)) / 2;
    EXPECT_FALSE(Near(image, gap, one));
    EXPECT_EQ(image.pixelColor(3, 3), ui::ToQColor(0xDAC9BE));
    chart.SetBackdrop(0x00FF00);
    // A fresh picture is taken, as the first image still shows the old backdrop.
    EXPECT_EQ(Picture().pixelColor(3, 3), ui::ToQColor(0x00FF00));
}

TEST_F(LineChartPaintTest, MarkersComeAndGoAnd3DPaintsBesideTheLines) {
    // The corner of the last point's marker: a lone point shows as a small dot only.
    const QPoint at = chart.PointAt(3, 80.0) + QPoint(3, 3);
    EXPECT_EQ(Picture().pixelColor(chart.PointAt(3, 80.0)),
              ui::ToQColor(CLineChartCtrl::SeriesColour(0)));
    EXPECT_NE(Picture().pixelColor(at), ui::ToQColor(CLineChartCtrl::SeriesColour(0)));
    chart.SetShowMarkers(true);
    EXPECT_EQ(Picture().pixelColor(at), ui::ToQColor(CLineChartCtrl::SeriesColour(0)));
    chart.SetShowMarkers(false);
    EXPECT_NE(Picture().pixelColor(at), ui::ToQColor(CLineChartCtrl::SeriesColour(0)));

    // Taken after the markers are off again, so the 2D and 3D pictures differ by the chart type
    // alone.
    const QImage flat = Picture();
    chart.SetChartType(ChartModel::Line3D);
    const QImage deep = Picture();
    int changed = 0;
    for (int y = 0; y < flat.height(); ++y) {
        for (int x = 0; x < flat.width(); ++x) {
            // Both pictures come from the widget at the same size, so they can be compared pixel
            // by pixel. The limit of 2000 is less than one percent of the 600 x 400 area.
            changed += flat.pixel(x, y) != deep.pixel(x, y) ? 1 : 0;
        }
    }
    // The ribbons cover far more than the 2D lines' pixels.
    EXPECT_GT(changed, 2000);
}

} // namespace link_result_kinds_test
