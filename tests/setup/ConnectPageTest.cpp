// The Connection page: its first set-up, the test-case refresh, the single-test unit and the
// START/Clear rule.

#include "tests/setup/ConnectPageTestSupport.h"

#include "platform/ui/DialogTemplate.h"
#include "src/controls/TimeTextFit.h"
#include "src/setup/SetupStepFactory.h"
#include "src/text/TextTable.h"

#include <QFontMetrics>
#include <QWidget>

namespace connect_page_test {

using connect_page_test_support::ConnectPageFixture;
using connect_page_test_support::MakeTestCase;
using connect_page_test_support::TestCase;

// Checks what the Connection page shows for a given naming mode, language, link status and test
// case. A test puts its settings in place, builds the page with MakePage, then feeds it a 98-byte
// record and reads back captions, pressed slots, timers and visibility. PutTestCase writes the
// record as a host does, ReceiveTestCase brings it in as the target's report, and both then hand
// item 38 to the page. Records set before MakePage test the first drawing; those sent afterwards
// test the refresh.
class ConnectPageTest : public ConnectPageFixture {};

TEST_F(ConnectPageTest, SdhNamingStartsOnTheECarrierChoices) {
    // The mode has to be set before the page is built: the choices below are read with no refresh
    // in between.
    uds.SetNamingMode(1);
    CConnectDlg& p = MakePage();
    const diagram::DiagramChoices& c = p.Choices();
    EXPECT_EQ(c.ds1e1, 1);
    EXPECT_EQ(c.ds3e3, 1);
    EXPECT_EQ(c.pdhMux, 1);
    EXPECT_EQ(c.stsMux, 6);
    EXPECT_EQ(c.tributary, 1);
    EXPECT_EQ(c.lowRatePayload, 1);
    EXPECT_EQ(c.ds3e3Analyzer, 1);
    EXPECT_EQ(c.electrical, 3);
    EXPECT_EQ(c.opticalRate, 5);
    EXPECT_EQ(p.RateFamily(), diagram::kSdhWording);
    EXPECT_EQ(p.SlotButton(diagram::kSlotLowRate).GetCaption(), "64K/2M");
    EXPECT_EQ(p.SlotButton(diagram::kSlotPdhMux).GetCaption(), "E13");
    EXPECT_EQ(p.SlotButton(diagram::kSlotTributary).GetCaption(), "VC-12");
}

TEST_F(ConnectPageTest, SonetNamingStartsOnTheNorthAmericanChoices) {
    CConnectDlg& p = MakePage();
    // The same fields hold 1, 3 and 5 under SDH naming, so these values show that the start
    // choices come from the naming mode and are not fixed.
    EXPECT_EQ(p.Choices().ds1e1, 0);
    EXPECT_EQ(p.Choices().electrical, 2);
    EXPECT_EQ(p.Choices().opticalRate, 0);
    EXPECT_EQ(p.RateFamily(), diagram::kSonetWording);
    EXPECT_EQ(p.SlotButton(diagram::kSlotPdhMux).GetCaption(), "M13");
}

// The Ethernet rows name each port's kind and its analyzer from the first set-up on, and again
// in the new language when the page is refreshed.
TEST_F(ConnectPageTest, TheEthernetRowsNameThePortKindsAndAnalyzers) {
    CConnectDlg& p = MakePage();
    EXPECT_EQ(p.SlotButton(diagram::kSlotPort1).GetCaption(), "10/100 BT #1");
    EXPECT_EQ(p.SlotButton(diagram::kSlotPort2).GetCaption(), "10/100 BT #2");
    EXPECT_EQ(p.Button(1207).GetCaption(), "Packet Analyzer");
    EXPECT_EQ(p.Button(1206).GetCaption(), "Packet Analyzer");
    g_nLanguage = 1;
    p.RefreshPage();
    EXPECT_EQ(p.Button(1207).GetCaption(), "Analyseur Packet");
    EXPECT_EQ(p.Button(1206).GetCaption(), "Analyseur Packet");
    // The fixture does not restore this global, so the test does. The checks above are EXPECTs,
    // which do not return on failure, so this line is still reached.
    g_nLanguage = 0;
}

// The light columns' headings and the channel labels of the E3-in-E4 and PDH multiplexes stand
// where the template puts them; the headings keep the page's font unless their caption would be
// cut.
TEST_F(ConnectPageTest, HeadingsAndChannelLabelsStandWhereTheTemplatePutsThem) {
    CConnectDlg& p = MakePage();
    // Positions are relative to the parent widget. The expected values go through the same
    // dialog-unit conversion, so the comparison does not depend on the pixel size of a unit.
    const auto at = [&](int id) { return p.GetDlgItem(id)->Widget()->pos(); };
    EXPECT_EQ(at(1016), QPoint(0, ui::DluToPixelsY(9)));
    EXPECT_EQ(at(1021), QPoint(ui::DluToPixelsX(32), ui::DluToPixelsY(9)));
    EXPECT_EQ(at(1128), QPoint(ui::DluToPixelsX(284), ui::DluToPixelsY(120)));
    EXPECT_EQ(at(1129), QPoint(ui::DluToPixelsX(335), ui::DluToPixelsY(92)));
    const QFont pageFont = p.Widget()->font();
    for (int id : {1016, 1021}) {
        EXPECT_EQ(p.GetDlgItem(id)->Widget()->font(), pageFont) << id;
    }
    g_nLanguage = 1;
    p.RefreshPage();
    for (int id : {1016, 1021}) {
        CWnd& heading = *p.GetDlgItem(id);
        // Measured in the heading's current font, since the page may have given it another one to
        // make the French caption fit.
        EXPECT_LE(QFontMetrics(heading.Widget()->font())
                      .horizontalAdvance(QString::fromStdString(p.GetDlgItemText(id))),
                  time_text_fit::TextRoom(heading))
            << id;
    }
    g_nLanguage = 0;
    p.RefreshPage();
    // Back in English the page's own font must return: a font fitted to a longer caption may not
    // stick.
    EXPECT_EQ(p.GetDlgItem(1016)->Widget()->font(), pageFont);
}

// The receive-mode labels of the DS1/E1, DS3/E3 and electrical rows stand where the template puts
// them, beside their rows' In lights, and neither light of their row lies under them.
TEST_F(ConnectPageTest, TheReceiveModeLabelsStandAtTheirTemplatePlacesClearOfTheLights) {
    CConnectDlg& p = MakePage();
    struct Row {
        int label, y, outLight, inLight;
    };
    for (const Row& row :
         {Row{1147, 37, 1035, 1066}, Row{1200, 90, 1037, 1070}, Row{1143, 146, 1039, 1073}}) {
        const QRect label = p.GetDlgItem(row.label)->Widget()->geometry();
        EXPECT_EQ(label.topLeft(), QPoint(ui::DluToPixelsX(48), ui::DluToPixelsY(row.y)))
            << row.label;
        // The lights' rectangles are read from the built page, not from expected numbers, so
        // moving a light onto its label fails here too.
        for (int light : {row.outLight, row.inLight}) {
            EXPECT_FALSE(label.intersects(p.GetDlgItem(light)->Widget()->geometry()))
                << row.label << " over " << light;
        }
    }
}

TEST_F(ConnectPageTest, NoTestLeavesStartAndClearOfBothTestsDisabled) {
    CConnectDlg& p = MakePage();
    for (int id : {CConnectDlg::IDC_START1, CConnectDlg::IDC_START2, CConnectDlg::IDC_CLEAR1,
                   CConnectDlg::IDC_CLEAR2}) {
        EXPECT_FALSE(p.Button(id).IsEnabledLook()) << id;
    }
    EXPECT_EQ(p.TestsInUse(), 0);
    EXPECT_EQ(p.Busy(), 0);
}

TEST_F(ConnectPageTest, ElapsedTimesAreShownAsDaysHoursMinutesSeconds) {
    struct Case {
        std::uint64_t ms;
        const char* text;
    };
    // The format drops part seconds and leaves the day count without padding: 59,999 ms gives 59
    // seconds, not a minute. The last case is 5,000,000,000 s, above the 32-bit limit of
    // 4,294,967,295; 57,870 days take 4,999,968,000 s, and the remaining 32,000 s are 08:53:20.
    const Case cases[] = {
        {90'061'000, "1d:01:01:01"},
        {0, "0d:00:00:00"},
        {59'999, "0d:00:00:59"},
        // Beyond 32 bits of seconds the days keep counting.
        {5'000'000'000'000ull, "57870d:08:53:20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTestTimer(c.ms), c.text) << c.ms;
    }
    CConnectDlg& p = MakePage();
    // Before a test case has been delivered the timer has no day part; after a delivery even a
    // zero time reads 0d:00:00:00.
    EXPECT_EQ(p.TimerText(0), "00:00:00");
    TestCase record = MakeTestCase(1, 0);
    const std::uint64_t elapsed = 90'061'000;
    std::memcpy(record.data() + 8, &elapsed, 8);
    // The elapsed time at offset 8 is one a host cannot write, so the record has to come in as the
    // target's report; PutTestCase would not do here.
    ReceiveTestCase(record);
    EXPECT_EQ(p.TimerText(0), "1d:01:01:01");
    EXPECT_EQ(p.GetDlgItemText(CConnectDlg::IDC_TIMER1), "1d:01:01:01");
}

TEST_F(ConnectPageTest, ATestSetUpElsewhereIsDrawnAndATestClearedElsewhereLosesItsPath) {
    CConnectDlg& p = MakePage();
    TestCase record = MakeTestCase(1, 0);
    std::memcpy(record.data() + 56, "Line A", 7);
    PutTestCase(record);
    EXPECT_EQ(p.TestType(0), 1);
    EXPECT_EQ(DownSlots(), (std::vector<int>{0, 11}));
    EXPECT_TRUE(p.Button(CConnectDlg::IDC_START1).IsEnabledLook());
    EXPECT_TRUE(p.Button(CConnectDlg::IDC_CLEAR1).IsEnabledLook());
    EXPECT_EQ(p.Label(CConnectDlg::IDC_NAME1).GetCaption(), "Line A");

    // The test name dialog of Test 1 is open when the test goes.
    p.SendCommand(CConnectDlg::IDC_NAME1, BN_DBLCLK);
    // An ASSERT, because the later check that the dialog is gone would prove nothing had it never
    // opened.
    ASSERT_NE(p.ChildDialog(396), nullptr);
    // Taken just before the clear, so that rebuilds caused by setting up the test do not count.
    const int rebuilds = main.statusRebuilds;
    record = MakeTestCase(0, 0);
    PutTestCase(record);
    EXPECT_EQ(p.TestType(0), 0);
    EXPECT_EQ(p.TestPath(0), diagram::kNoPath);
    EXPECT_TRUE(DownSlots().empty());
    EXPECT_EQ(p.ChildDialog(396), nullptr);
    EXPECT_EQ(p.TimerText(0), "0d:00:00:00");
    EXPECT_FALSE(p.Button(CConnectDlg::IDC_START1).IsEnabledLook());
    EXPECT_GT(main.statusRebuilds, rebuilds);
}

TEST_F(ConnectPageTest, ARedeliveredTestCaseIsDrawnOnceAndNotWrittenBack) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(70, 0));
    // Counted after PutTestCase, which makes a write of its own; from here a higher count would
    // mean that the page wrote the record back.
    const std::size_t written = items.CountOf(38);
    // The main window hands the same item again.
    p.OnTargetEvent(38, nullptr);
    p.OnTargetEvent(38, nullptr);
    EXPECT_EQ(items.CountOf(38), written);
    EXPECT_EQ(p.TestsInUse(), 1);
    EXPECT_EQ(DownSlots(), (std::vector<int>{0, 11}));
    // The page started on 0 under SONET naming, so the 1 comes from the E1 test, code 70, and has
    // survived the repeated deliveries.
    EXPECT_EQ(p.Choices().ds1e1, 1);
}

TEST_F(ConnectPageTest, ATestHeldAtStartUpIsDrawnWithoutAWrite) {
    // Held by the data layer before the page exists, and no item 38 is sent afterwards: the page
    // has to read the record while it is being built.
    uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(98, 2).data()));
    const std::size_t written = items.CountOf(38);
    CConnectDlg& p = MakePage();
    EXPECT_EQ(items.CountOf(38), written);
    EXPECT_EQ(p.TestType(0), 98);
    EXPECT_EQ(p.TestType(1), 2);
    EXPECT_EQ(p.TestsInUse(), 2);
    // The union of both tests' paths in slot order; DownSlots does not tell which test a slot
    // belongs to.
    EXPECT_EQ(DownSlots(), (std::vector<int>{1, 3, 7, 9, 11, 12, 13}));
}

TEST_F(ConnectPageTest, ATestWithAnAtmFlagIsDrawnWithTheAtmCaptions) {
    struct Case {
        TestTypeCode code;
        int test;
        DWORD flags;
        int slot;
        const char* caption;
    };
    // The flag bit goes with the type: 1 for codes 1 and 70, 2 for code 2, whose caption changes
    // on the analyzer slot. The last row has no flag and guards the plain caption. Trailing blanks
    // belong to the captions and are compared.
    const Case cases[] = {
        {1, 0, 1, diagram::kSlotLowRate, "DS1 ATM "},
        {70, 1, 1, diagram::kSlotLowRate, "E1  ATM "},
        {2, 0, 2, diagram::kSlotDs3E3Analyzer, "DS3 ATM"},
        {1, 0, 0, diagram::kSlotLowRate, "DS0/DS1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // MakePage builds the new page before its assignment destroys the old one; the reset keeps
        // two pages from standing under the main window at once.
        page.reset();
        TestCase record = MakeTestCase(c.test == 0 ? c.code : 0, c.test == 1 ? c.code : 0);
        // The 4-byte flags lie at offset 38 for Test 1 and 42 for Test 2.
        std::memcpy(record.data() + (c.test == 0 ? 38 : 42), &c.flags, 4);
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*record.data()));
        CConnectDlg& p = MakePage();
        ASSERT_EQ(p.TestType(c.test), c.code);
        EXPECT_EQ(p.SlotButton(c.slot).GetCaption(), c.caption);
    }
}

TEST_F(ConnectPageTest, ASingleTestUnitHidesTheTest2Controls) {
    main.linkStatus = CConnectDlg::kSingleTestLinkStatus;
    CConnectDlg& p = MakePage();
    for (int id : {1685, 1102, 4260, 4259, 1687, 1115, 2413, 2412, 4380, 4379, 1692, 1964}) {
        EXPECT_FALSE(p.GetDlgItem(id)->HasVisibleStyle()) << id;
    }
    EXPECT_TRUE(p.GetDlgItem(1680)->HasVisibleStyle());
    // Makes one Test 2 control visible again by force, so the check after the page is shown proves
    // that showing hides it anew.
    p.GetDlgItem(1687)->ShowWindow(SW_SHOW);
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    EXPECT_FALSE(p.GetDlgItem(1687)->HasVisibleStyle());
}

// The page's hide comes while the main window changes page: it asks the unit nothing, so a slow
// or silent unit never holds the new page back; a single-test unit keeps Test 2's name hidden.
TEST_F(ConnectPageTest, HidingThePageAsksTheUnitNothing) {
    main.linkStatus = CConnectDlg::kSingleTestLinkStatus;
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    p.GetDlgItem(1687)->ShowWindow(SW_SHOW);
    const int queries = main.linkQueries;
    p.ShowWindow(SW_HIDE);
    EXPECT_EQ(main.linkQueries, queries) << "no status query in the hide";
    EXPECT_FALSE(p.GetDlgItem(1687)->HasVisibleStyle());
}

TEST_F(ConnectPageTest, AnAmpersandInANameIsShownOnce) {
    CConnectDlg& p = MakePage();
    TestCase record = MakeTestCase(1, 0);
    std::memcpy(record.data() + 56, "A&B", 4);
    PutTestCase(record);
    // The ampersand is doubled because a single one in a caption marks the next letter as a
    // shortcut and is not drawn itself.
    EXPECT_EQ(p.Label(CConnectDlg::IDC_NAME1).GetCaption(), "A&&B");
}

TEST_F(ConnectPageTest, ANameChangedElsewhereReachesTheRowOfTheTestsPath) {
    struct Case {
        TestTypeCode code;
        int test;
        int rowLabel;
    };
    const Case cases[] = {{1, 0, 1109}, {2, 1, 1113}, {98, 0, 1119}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowLabel);
        page.reset();
        // The data layer outlives the page in this loop. Emptying the record makes the new page
        // start with no test, so the name below arrives as a change and not as leftover data from
        // the previous round.
        uds.SetTestCaseConfig(
            reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(0, 0).data()));
        CConnectDlg& p = MakePage();
        TestCase record = MakeTestCase(c.test == 0 ? c.code : 0, c.test == 1 ? c.code : 0);
        std::memcpy(record.data() + (c.test == 0 ? 56 : 77), "Line A", 7);
        PutTestCase(record);
        ASSERT_EQ(p.TestType(c.test), c.code);
        EXPECT_EQ(p.Label(c.rowLabel).GetCaption(), "Line A");
        // Renamed by another client: the type and path stay, the row shows the new name.
        std::memcpy(record.data() + (c.test == 0 ? 56 : 77), "B&C", 4);
        // The copy replaces the first four bytes of "Line A", its own terminator included, so the
        // name ends after "B&C" although the old " A" still follows in the record.
        PutTestCase(record);
        EXPECT_EQ(p.Label(c.rowLabel).GetCaption(), "B&&C");
    }
}

} // namespace connect_page_test
