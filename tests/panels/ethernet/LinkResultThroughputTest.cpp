// The result dialogs' shared frame on the offline data layer: the throughput dialog's columns,
// summary and Abort by interface mode, test types and run code; a test end on a row beyond the
// seven; each kind's context help; the bold blue summary values and the colours the dialogs paint.

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/LinkSetupDialogs.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "tests/panels/ethernet/LinkResultSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace link_result_throughput_test {

using ethernet_link::CLinkResultDlgBase;
using R = CLinkResultDlgBase;

class LinkResultThroughputTest : public link_result_support::LinkResultTest {
protected:
    static std::string Status(CDialog& dialog, std::size_t row) {
        return dialog.Control<CTvkStatic>(ethernet_link::kStatusIds[row]).GetCaption();
    }
    static bool Shown(CDialog& dialog, int id) {
        return dialog.GetDlgItem(id)->HasVisibleStyle() != FALSE;
    }
    void Running(BYTE runCode) {
        LINK_PERFORM link = Panel().LinkPerform();
        link.LinkTestRunning = runCode;
        Store(link);
        Panel().LinkPerform().LinkTestRunning = runCode;
    }
    // The colour the dialog paints at a point of a control, `dx`, `dy` pixels in from its
    // top-left corner.
    static QColor PaintedAt(CDialog& dialog, int id, int dx, int dy) {
        QWidget* control = dialog.GetDlgItem(id)->Widget();
        const QImage image = dialog.Widget()->grab().toImage();
        const QPoint at = control->mapTo(dialog.Widget(), QPoint(dx, dy));
        return image.pixelColor(at);
    }
};

TEST_F(LinkResultThroughputTest, ATestEndOnARowBeyondTheSevenStillEndsTheTest) {
    Open();
    UseSizes(1);
    Running(1);
    Panel().SetIdle(FALSE);
    CLinkResultDlgBase& result = Results(1);
    result.RefreshResults();
    ASSERT_TRUE(result.GetDlgItem(R::IDC_ABORT)->IsWindowEnabled());
    ASSERT_EQ(Panel().RunningFlag(), 1);
    std::array<std::string, 7> before;
    for (std::size_t row = 0; row < 7; ++row) {
        before[row] = Status(result, row);
    }
    items.ids.clear();
    LINK_MSG message{};
    message.size = 27;
    message.ResultKey = 0x17;
    message.LinkMsgCode = 13;
    message.LinkTestFinished = 1;
    Deliver(50, &message);
    EXPECT_EQ(Panel().RunningFlag(), 0) << "the panel is idle";
    EXPECT_EQ(Panel().LinkPerform().LinkTestRunning, 0);
    EXPECT_FALSE(result.GetDlgItem(R::IDC_ABORT)->IsWindowEnabled());
    EXPECT_FALSE(Shown(result, R::IDC_ACTIVE));
    EXPECT_EQ(std::count(items.ids.begin(), items.ids.end(), 41u), 1) << "one record sent";
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(Status(result, row), before[row]) << row;
    }
}

TEST_F(LinkResultThroughputTest, ColumnsSummaryAndTestFollowTheModeTypesAndOwners) {
    struct Case {
        const char* what;
        BYTE mode;
        DWORD test1;
        DWORD test2;
        int language;
        int linkTest;
        bool directionB;
        const char* titleA;
        const char* port1; // speed shown for port 1
        const char* port2;
    };
    const Case cases[] = {
        {"dual test sets", 0, 61, 0, 0, 0, true, "Master-to-Slave Direction", "100", "n/a"},
        {"loopback", 1, 61, 0, 0, 0, false, "Results", "100", "n/a"},
        {"dual ports", 2, 63, 0, 0, 0, false, "Results", "100", "1000"},
        {"dual ports in French", 2, 63, 0, 1, 0, false, "Résultats", "100", "1000"},
        {"port 2's owner wins", 0, 61, 62, 0, 1, true, "Master-to-Slave Direction", "n/a", "1000"},
        {"type 62", 1, 62, 0, 0, 0, false, "Results", "n/a", "1000"},
    };
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        Open(c.test1, c.mode);
        SetTypes(c.test1, c.test2);
        CLinkResultDlgBase& result = Results(1);
        EXPECT_EQ(result.LinkTestIndex(), c.linkTest) << c.what;
        EXPECT_EQ(Shown(result, 1939), c.directionB) << c.what;
        for (std::size_t row = 0; row < 7; ++row) {
            EXPECT_EQ(Shown(result, R::IDC_VALUES_B[row]), c.directionB) << c.what << row;
            EXPECT_EQ(Shown(result, 1947 + static_cast<int>(row)), c.directionB) << c.what << row;
        }
        EXPECT_EQ(result.Control<CTvkStatic>(1938).GetCaption(), c.titleA) << c.what;
        // The port names of the caption table.
        EXPECT_EQ(result.Control<CTvkStatic>(1925).GetCaption(), "Port 10/100") << c.what;
        EXPECT_EQ(result.Control<CTvkStatic>(1732).GetCaption(), "Port 1000") << c.what;
        LINK_RESULT_ENTRY status{};
        status.size = 35;
        status.ResultKey = 0x10;
        status.PortSpeed1 = 100;
        status.PacketsTx1 = 7;
        status.PacketsRx1 = 6;
        status.PortSpeed2 = 1000;
        status.PacketsTx2 = 9;
        status.PacketsRx2 = 8;
        Deliver(53, &status);
        EXPECT_EQ(result.GetDlgItemText(R::IDC_PORT1[0]), c.port1) << c.what;
        EXPECT_EQ(result.GetDlgItemText(R::IDC_PORT2[0]), c.port2) << c.what;
        const bool port2 = std::string(c.port2) != "n/a";
        EXPECT_EQ(result.GetDlgItemText(R::IDC_PORT2[2]), port2 ? "8" : "n/a") << c.what;
        page.reset();
    }
}

TEST_F(LinkResultThroughputTest, AbortIsOffUnderAnotherTestsRunCodeAndEndsItsOwn) {
    Open();
    CLinkResultDlgBase& result = Results(1);
    Running(2);
    Deliver(41);
    EXPECT_FALSE(result.GetDlgItem(R::IDC_ABORT)->IsWindowEnabled());
    EXPECT_FALSE(Shown(result, R::IDC_ACTIVE));
    Running(1);
    Deliver(41);
    ASSERT_TRUE(result.GetDlgItem(R::IDC_ABORT)->IsWindowEnabled());
    EXPECT_TRUE(Shown(result, R::IDC_ACTIVE));
    ASSERT_TRUE(test_support::ClickOnScreen(result, R::IDC_ABORT));
    EXPECT_EQ(Panel().LinkPerform().LinkTestRunning, 0);
    EXPECT_FALSE(result.GetDlgItem(R::IDC_ABORT)->IsWindowEnabled());
    EXPECT_FALSE(Shown(result, R::IDC_ACTIVE));
}

TEST_F(LinkResultThroughputTest, EachKindTakesItsHelpTable) {
    struct Case {
        const char* what;
        BYTE runCode;
        DWORD base;  // off every control (0: the dialog has no help)
        DWORD abort; // at Abort
        int valueId; // a summary value
        DWORD value; // its help
    };
    const Case cases[] = {
        {"throughput", 1, 0x3C000, 0x3C023, 4231, 0x3C002},
        {"back-to-back", 2, 0x39000, 0x39023, 4229, 0x39006},
        {"frame loss", 3, 0x3A000, 0x3A023, 4227, 0x3A003},
        {"latency", 4, 0x3B000, 0x3B02E, 4229, 0x3B034},
        {"BERT", 6, 0, 0, 1928, 0},
    };
    for (const Case& c : cases) {
        Open();
        CLinkResultDlgBase& result = Results(c.runCode);
        EXPECT_EQ(result.FindHelpId(ui::test::CenterOf(result, R::IDC_ABORT)), c.abort) << c.what;
        EXPECT_EQ(result.FindHelpId(ui::test::CenterOf(result, c.valueId)), c.value) << c.what;
        RECT frame;
        result.GetWindowRect(&frame);
        EXPECT_EQ(result.FindHelpId(POINT{frame.right - 2, frame.bottom - 2}), c.base) << c.what;
        EXPECT_EQ(result.FindHelpId(ui::test::CenterOf(result, ethernet_link::kFrameSizeIds[0])),
                  c.base == 0 ? 0 : c.base + (c.runCode == 4 ? 4 : 7))
            << c.what;
        page.reset();
    }
}

TEST_F(LinkResultThroughputTest, SummaryValuesAreBoldAndBlue) {
    struct Case {
        BYTE runCode;
        std::vector<int> blue;
        std::vector<int> plain;
    };
    const Case cases[] = {
        {1, {4228, 4227, 4226, 4231, 4230, 4229}, {}},
        {3, {4228, 4227, 4226, 4231, 4230, 4229}, {}},
        {4, {4228, 4227, 4226, 4229}, {}},
        {6, {}, {1928, 1932, 1935, 1929}},
    };
    for (const Case& c : cases) {
        Open(63, 2);
        CLinkResultDlgBase& result = Results(c.runCode);
        for (int id : c.blue) {
            EXPECT_TRUE(result.GetDlgItem(id)->Widget()->font().bold()) << id;
            EXPECT_EQ(result.Control<CStatic>(id).GetTextColor(), 0xFF0000u) << id;
        }
        for (int id : c.plain) {
            EXPECT_EQ(result.Control<CStatic>(id).GetTextColor(), 0x000000u) << id;
        }
        page.reset();
    }
    // The rendered text of a value is blue.
    Open(61, 0);
    CLinkResultDlgBase& result = Results(1);
    result.SetDlgItemText(4228, "8888");
    ui::test::PumpEvents();
    QWidget* label = result.GetDlgItem(4228)->Widget();
    const QImage image = label->grab().toImage();
    int blue = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor colour = image.pixelColor(x, y);
            blue += colour.blue() > 180 && colour.red() < 90 && colour.green() < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10);
}

TEST_F(LinkResultThroughputTest, SetupAndResultDialogsPaintTheirControlsAsTheirRulesSay) {
    Open();
    UseSizes(1);
    const QColor page = ui::ToQColor(ui::kPageColor);
    const QColor field = ui::ToQColor(ui::kFieldColor);
    auto& setup = *Panel().SetupDialog(0);
    Panel().SelectTest(0);
    ui::test::PumpEvents();
    // The setup dialog: fields on the field colour, sliders on the page colour.
    EXPECT_EQ(PaintedAt(setup, ethernet_link::CEthernetThruputDlg::IDC_TIME, 3, 3), field);
    EXPECT_EQ(PaintedAt(setup, ethernet_link::CEthernetThruputDlg::IDC_TIME_SLIDER, 1, 1), page);
    // The result dialog: its statics, fields and background on the page colour.
    CLinkResultDlgBase& result = Results(1);
    ui::test::PumpEvents();
    QWidget* edit = result.GetDlgItem(ethernet_link::kFrameSizeIds[0])->Widget();
    EXPECT_EQ(PaintedAt(result, ethernet_link::kFrameSizeIds[0], 3, edit->height() / 2), page);
    EXPECT_EQ(PaintedAt(result, 4228, result.GetDlgItem(4228)->Widget()->width() - 3, 2), page);
    RECT frame;
    result.GetClientRect(&frame);
    const QImage image = result.Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(frame.right - 3, frame.bottom - 3), page);
}

} // namespace link_result_throughput_test
