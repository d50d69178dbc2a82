// The setup dialogs: estimates, slider ranges, lists, the run rule and Start offline.

#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/LinkSetupDialogs.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include <string>

namespace link_setup_test {

using namespace ethernet_link;
using P = CEthernetLinkPerformDlg;

TEST(LinkSetupEstimateTest, EstimatesShowInSecondsMinutesOrHours) {
    struct Case {
        DWORD seconds;
        const char* text;
    };
    const Case cases[] = {{0, "0 sec(s)"},    {59, "59 sec(s)"},   {60, "1 min(s)"},
                          {196, "3 min(s)"},  {3599, "59 min(s)"}, {3600, "1 hour(s)"},
                          {7300, "2 hour(s)"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatEstimate(c.seconds), c.text) << c.seconds;
    }
}

TEST(LinkSetupEstimateTest, EachKindHasItsFormula) {
    // 7 sizes, 5-second trials, one verification: (5 x 1.075 + 6) x 7 + 7 x 16.75 = 196.
    EXPECT_EQ(ThroughputEstimate(5, 2, 7, 1), 196u);
    // Minutes and hours are turned into seconds.
    EXPECT_EQ(ThroughputEstimate(1, 1, 1, 1), static_cast<DWORD>(64.5 + 6.0 + 16.75));
    EXPECT_EQ(ThroughputEstimate(1, 0, 1, 1), static_cast<DWORD>(3870.0 + 6.0 + 16.75));
    // 2 s bursts, 7 sizes, 5 trials: 2 x 1.075 x 35 + 42 = 117.25.
    EXPECT_EQ(BurstEstimate(2, 7, 5), 117u);
    // 10 s trials, 7 sizes, 1 verification: 16.75 x 14 = 234.5.
    EXPECT_EQ(FrameLossEstimate(10, 2, 7, 1), 234u);
    // 7 sizes x (20 trials x (120 + 2) + 2).
    EXPECT_EQ(LatencyEstimate(7, 20, 120), 7u * (20u * 122u + 2u));
}

TEST(LinkSetupEstimateTest, SliderRangesByUnit) {
    struct Case {
        std::span<const Range> table;
        DWORD unit;
        int minimum;
        int maximum;
    };
    const Case cases[] = {
        {kThruTimeRanges, 2, 5, 60},      {kThruTimeRanges, 1, 1, 30},
        {kThruTimeRanges, 0, 1, 96},      {kThruAccuracyRanges, 1, 1, 5000},
        {kThruAccuracyRanges, 2, 1, 5},   {kThruAccuracyRanges, 4, 1, 650},
        {kThruAccuracyRanges, 6, 1, 10},  {kThruAccuracyRanges, 3, 0, 0},
        {kBurstAccuracyRanges, 8, 1, 50}, {kBurstAccuracyRanges, 2, 0, 0},
    };
    for (const Case& c : cases) {
        const Range range = RangeOf(c.table, c.unit);
        EXPECT_EQ(range.minimum, c.minimum) << c.unit;
        EXPECT_EQ(range.maximum, c.maximum) << c.unit;
    }
}

class LinkSetupTest : public ethernet_test_support::EthernetPageTest {
protected:
    P& Panel() { return *dynamic_cast<P*>(page->Child(1)); }
    void Open() {
        MakePage();
        SetInterface(0);
        SetTypes(61);
    }
    template <class T> T& Setup(int test) { return *dynamic_cast<T*>(Panel().SetupDialog(test)); }
    void Store(const LINK_PERFORM& link) {
        uds.SetLinkPerform(link);
        Deliver(41);
    }
    std::string Caption(CDialog& dialog, int id) {
        return dialog.Control<CTvkBttn>(id).GetCaption();
    }
};

TEST_F(LinkSetupTest, TrialTimesAreHeldWithinTheirUnitsRange) {
    struct Case {
        const char* what;
        DWORD unit;
        DWORD time;
        int switchTo; // list index chosen afterwards, -1 none
        DWORD shown;
    };
    const Case cases[] = {
        {"3 seconds raised to 5", 2, 3, -1, 5},
        {"45 seconds kept", 2, 45, -1, 45},
        {"45 seconds, then minutes: 30", 2, 45, 1, 30},
        {"an unlisted unit takes the first item", 7, 10, -1, 10},
    };
    for (const Case& c : cases) {
        Open();
        LINK_PERFORM link = Panel().LinkPerform();
        link.ThruTestTimeUnit = c.unit;
        link.ThruTestTime = c.time;
        Store(link);
        auto& dialog = Setup<CEthernetThruputDlg>(0);
        if (c.switchTo >= 0) {
            dialog.Control<CCustomComboBox>(CEthernetThruputDlg::IDC_TIME_UNIT)
                .SetCurSel(c.switchTo);
            dialog.SendCommand(CEthernetThruputDlg::IDC_TIME_UNIT, CBN_SELCHANGE);
        }
        EXPECT_EQ(dialog.GetDlgItemText(CEthernetThruputDlg::IDC_TIME), std::to_string(c.shown))
            << c.what;
        EXPECT_EQ(dialog.Control<CSliderCtrl>(CEthernetThruputDlg::IDC_TIME_SLIDER).GetPos(),
                  static_cast<int>(c.shown))
            << c.what;
        EXPECT_EQ(Panel().LinkPerform().ThruTestTime, c.shown) << c.what;
        page.reset();
    }
}

TEST_F(LinkSetupTest, FrameLossInMinutesStopsAt30) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameLossTestTimeUnit = 2;
    link.FrameLossTestTime = 60;
    Store(link);
    auto& dialog = Setup<CEthernetFrameLossDlg>(2);
    dialog.Control<CCustomComboBox>(CEthernetFrameLossDlg::IDC_TIME_UNIT).SetCurSel(1);
    dialog.SendCommand(CEthernetFrameLossDlg::IDC_TIME_UNIT, CBN_SELCHANGE);
    EXPECT_EQ(Panel().LinkPerform().FrameLossTestTime, 30u);
    EXPECT_EQ(dialog.Control<CCustomComboBox>(CEthernetFrameLossDlg::IDC_TIME).GetCount(), 4);
}

// The seven load fields write in "Ms Sans Serif", 11 pixels, normal weight.
TEST_F(LinkSetupTest, LatencyLoadsUseTheirOwnFont) {
    Open();
    auto& dialog = Setup<CEthernetLatencyDlg>(3);
    const QFont want = ui::MakeFont("Ms Sans Serif", -11);
    for (int id : CEthernetLatencyDlg::IDC_LOADS) {
        const QWidget* field = dialog.GetDlgItem(id)->Widget();
        EXPECT_TRUE(field->testAttribute(Qt::WA_SetFont)) << id;
        EXPECT_EQ(field->font(), want) << id;
        EXPECT_FALSE(field->font().bold()) << id;
    }
}

TEST_F(LinkSetupTest, LatencyLoadsAcceptZeroTo100AndCopyTakesTheThroughput) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 1;
    Store(link);
    auto& dialog = Setup<CEthernetLatencyDlg>(3);
    dialog.SetAllUtilization(50);
    dialog.SetDlgItemText(CEthernetLatencyDlg::IDC_LOADS[0], "101");
    dialog.SendCommand(CEthernetLatencyDlg::IDC_LOADS[0], EN_CHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(CEthernetLatencyDlg::IDC_LOADS[0]), "50");
    EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[0], 50u);
    dialog.SetDlgItemText(CEthernetLatencyDlg::IDC_LOADS[1], "100");
    dialog.SendCommand(CEthernetLatencyDlg::IDC_LOADS[1], EN_CHANGE);
    EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[1], 100u);
    // Copy in single-port loopback: 655,000,000 bit/s on a 1000 Mbit/s line is 65 %.
    SetInterface(1);
    THRU_LINK_RESULT entry{};
    entry.size = 48;
    entry.FrameSize = 64;
    entry.FrameSizeIndex = 0;
    entry.LineRate = 1000;
    entry.DirectionValid = 1;
    entry.DirectionRate = 655000000;
    entry.DirectionFrameRate = 1;
    uds.StoreThruLinkResult(entry, 0x10);
    THRU_LINK_RESULT invalid = entry;
    invalid.DirectionValid = 0;
    uds.StoreThruLinkResult(invalid, 0x11);
    dialog.CopyThroughputResults();
    EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[0], 65u);
    EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[1], 0u);
}

// The load fields take digits only: a typed letter changes neither the field nor the load.
TEST_F(LinkSetupTest, LatencyLoadsTakeTypedDigitsOnly) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 1;
    Store(link);
    auto& dialog = Setup<CEthernetLatencyDlg>(3);
    dialog.SetAllUtilization(50);
    const int field = CEthernetLatencyDlg::IDC_LOADS[0];
    auto* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(field));
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    for (const char* typed : {"x", "a", "-"}) {
        edit->SetSel(0, -1);
        ASSERT_TRUE(ui::test::TypeText(dialog, field, typed));
        EXPECT_EQ(dialog.GetDlgItemText(field), "50") << typed;
        EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[0], 50u) << typed;
    }
    edit->SetSel(0, -1);
    ASSERT_TRUE(ui::test::TypeText(dialog, field, "75"));
    EXPECT_EQ(dialog.GetDlgItemText(field), "75");
    EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[0], 75u);
}

// A user list of three sizes: the other size fields read "n/a" and their load fields keep what
// they showed; a load field the user empties stores a load of 0.
TEST_F(LinkSetupTest, LatencyUserSizesKeepTheOtherLoadsAndAnEmptiedLoadIsZero) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 1;
    for (std::size_t slot = 0; slot < 7; ++slot) {
        link.LatencyUtilization[slot] = static_cast<DWORD>(10 + slot);
    }
    Store(link);
    auto& dialog = Setup<CEthernetLatencyDlg>(3);
    link = Panel().LinkPerform();
    link.FrameSizeMode = 2;
    link.FrameSizeCount = 3;
    link.UserFrameSizes[0] = 64;
    link.UserFrameSizes[1] = 512;
    link.UserFrameSizes[2] = 1518;
    Store(link);
    EXPECT_EQ(dialog.GetDlgItemText(CEthernetLatencyDlg::IDC_SIZES[2]), "1518");
    EXPECT_EQ(dialog.GetDlgItemText(CEthernetLatencyDlg::IDC_LOADS[2]), "12");
    for (std::size_t slot = 3; slot < 7; ++slot) {
        EXPECT_EQ(dialog.GetDlgItemText(CEthernetLatencyDlg::IDC_SIZES[slot]), "n/a") << slot;
        EXPECT_EQ(dialog.GetDlgItemText(CEthernetLatencyDlg::IDC_LOADS[slot]),
                  std::to_string(10 + slot))
            << slot;
    }
    dialog.SetDlgItemText(CEthernetLatencyDlg::IDC_LOADS[1], "");
    dialog.SendCommand(CEthernetLatencyDlg::IDC_LOADS[1], EN_CHANGE);
    EXPECT_EQ(Panel().LinkPerform().LatencyUtilization[1], 0u);
}

TEST_F(LinkSetupTest, BertTestTimesAreQuarterSeconds) {
    Open();
    auto& dialog = Setup<CEthernetEtherbertDlg>(4);
    dialog.Control<CCustomComboBox>(CEthernetEtherbertDlg::IDC_TEST_TIME).SetCurSel(0);
    dialog.SendCommand(CEthernetEtherbertDlg::IDC_TEST_TIME, CBN_SELCHANGE);
    EXPECT_EQ(Panel().LinkPerform().BertTestTime, 240u);
}

// The BERT setup's caption table: title, hidden Apply, Start, the running mark and Results, in
// both languages, also after the dialog is shown again.
TEST_F(LinkSetupTest, BertSetupCaptionsGoToTheirControls) {
    struct Case {
        int language;
        const char* texts[5];
    };
    const Case cases[] = {{0, {"EtherBERT", "Apply", "Start", "ACTIVE", "Results"}},
                          {1, {"EtherBERT", "Appliquer", "Commencer", "ACTIVE", "Résultats"}}};
    const int ids[] = {1302, 1323, 1588, 1840, 1876};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        Open();
        Panel().SelectTest(4);
        auto& dialog = Setup<CEthernetEtherbertDlg>(4);
        dialog.ShowWindow(SW_HIDE);
        dialog.ShowWindow(SW_SHOW);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(dialog.GetDlgItemText(ids[i]), c.texts[i])
                << "control " << ids[i] << " language " << c.language;
        }
        page.reset();
    }
    g_nLanguage = 0;
}

TEST_F(LinkSetupTest, OfflineStartLocksThePanelAndAbortFreesIt) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 1;
    Store(link);
    auto& throughput = Setup<CEthernetThruputDlg>(0);
    auto& burst = Setup<CEthernetBurstDlg>(1);
    items.ids.clear();
    EXPECT_TRUE(test_support::ClickOnScreen(throughput, CLinkSetupDlgBase::IDC_START));
    EXPECT_TRUE(window.messages.empty());
    // Offline the data layer reports item 41 at once.
    ASSERT_FALSE(items.ids.empty());
    EXPECT_EQ(items.ids.back(), 41u);
    Deliver(41);
    EXPECT_EQ(Caption(throughput, CLinkSetupDlgBase::IDC_START), "Abort");
    EXPECT_TRUE(throughput.GetDlgItem(CLinkSetupDlgBase::IDC_ACTIVE)->IsWindowVisible());
    EXPECT_FALSE(Panel().GetDlgItem(P::IDC_DISTRIBUTION)->IsWindowEnabled());
    burst.RefreshFromRecord();
    EXPECT_EQ(Caption(burst, CLinkSetupDlgBase::IDC_START), "Running");
    EXPECT_FALSE(burst.GetDlgItem(CLinkSetupDlgBase::IDC_START)->IsWindowEnabled());
    EXPECT_FALSE(throughput.GetDlgItem(CEthernetThruputDlg::IDC_TIME_UNIT)->IsWindowEnabled());
    // Abort.
    EXPECT_TRUE(test_support::ClickOnScreen(throughput, CLinkSetupDlgBase::IDC_START));
    Deliver(41);
    EXPECT_EQ(Caption(throughput, CLinkSetupDlgBase::IDC_START), "Start");
    EXPECT_FALSE(throughput.GetDlgItem(CLinkSetupDlgBase::IDC_ACTIVE)->IsWindowVisible());
    EXPECT_TRUE(Panel().GetDlgItem(P::IDC_DISTRIBUTION)->IsWindowEnabled());
    EXPECT_TRUE(throughput.GetDlgItem(CEthernetThruputDlg::IDC_TIME_UNIT)->IsWindowEnabled());
}

TEST_F(LinkSetupTest, ARefusedFrameSizeStartsNothing) {
    Open();
    Panel().Control<CCustomComboBox>(P::IDC_DISTRIBUTION).SetCurSel(0);
    Panel().SendCommand(P::IDC_DISTRIBUTION, CBN_SELCHANGE);
    Panel().SetDlgItemText(P::IDC_CONSTANT, "0010");
    auto& throughput = Setup<CEthernetThruputDlg>(0);
    items.ids.clear();
    EXPECT_TRUE(test_support::ClickOnScreen(throughput, CLinkSetupDlgBase::IDC_START));
    EXPECT_TRUE(items.ids.empty());
    EXPECT_EQ(Panel().LinkPerform().LinkTestRunning, 0);
    EXPECT_TRUE(throughput.GetDlgItem(CLinkSetupDlgBase::IDC_START)->IsWindowEnabled());
    ASSERT_EQ(window.messages.size(), 1u);
}

TEST_F(LinkSetupTest, ResultsOpensAboveTheDisabledPageAndBackCloses) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeMode = 1;
    Store(link);
    auto& throughput = Setup<CEthernetThruputDlg>(0);
    EXPECT_TRUE(test_support::ClickOnScreen(throughput, CLinkSetupDlgBase::IDC_RESULTS));
    CLinkResultDlgBase* result = throughput.ResultDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(window.Holds(253));
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_EQ(window.PageSwitching(), 0);
    EXPECT_EQ(result->GetDlgItemText(1799), "64");
    // Enter and Esc close nothing.
    result->SendCommand(IDOK, 0);
    result->SendCommand(IDCANCEL, 0);
    EXPECT_EQ(throughput.ResultDialog(), result);
    panel_test_support::ExpectTidyDialog(*result, "throughput results");
    EXPECT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_BACK));
    EXPECT_EQ(throughput.ResultDialog(), nullptr);
    EXPECT_FALSE(window.Holds(253));
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(window.PageSwitching(), 1);
}

TEST_F(LinkSetupTest, ClosingThePageWithAResultDialogOpenIsClean) {
    Open();
    auto& throughput = Setup<CEthernetThruputDlg>(0);
    throughput.OnResults();
    ASSERT_NE(throughput.ResultDialog(), nullptr);
    page.reset();
    EXPECT_TRUE(window.children.empty());
    EXPECT_EQ(window.PageSwitching(), 1);
}

TEST_F(LinkSetupTest, ClosingThePageWithAResultDialogAndItsChartOpenIsClean) {
    Open();
    auto& throughput = Setup<CEthernetThruputDlg>(0);
    throughput.OnResults();
    CLinkResultDlgBase* result = throughput.ResultDialog();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_GRAPH));
    ASSERT_NE(result->Chart(), nullptr);
    EXPECT_TRUE(window.Holds(248));
    page.reset();
    EXPECT_TRUE(window.children.empty());
    EXPECT_EQ(window.PageSwitching(), 1);
}

TEST_F(LinkSetupTest, SetupDialogsAreTidyInBothLanguages) {
    for (int language : {0, 1}) {
        g_nLanguage = language;
        Open();
        for (int test = 0; test <= 4; ++test) {
            Panel().SelectTest(test);
            auto* dialog = Panel().SetupDialog(test);
            ASSERT_NE(dialog, nullptr);
            const std::string what =
                "setup " + std::to_string(test) + " language " + std::to_string(language);
            panel_test_support::ExpectTidyDialog(*dialog, what);
            ui::test::SaveShot(page->Widget(), "datacom-setup" + std::to_string(test) + "-" +
                                                   std::to_string(language));
        }
        page.reset();
    }
}

// The EtherBERT caption table has eight texts of which five are shown: the title, Apply, Start,
// the run label and Results each get their own.
TEST_F(LinkSetupTest, TheBertDialogsCaptionsSitOnTheirControls) {
    Open();
    Panel().SelectTest(4);
    auto& dialog = Setup<CEthernetEtherbertDlg>(4);
    EXPECT_EQ(dialog.GetDlgItemText(1302), "EtherBERT");
    EXPECT_EQ(Caption(dialog, CLinkSetupDlgBase::IDC_START), "Start");
    EXPECT_EQ(dialog.GetDlgItemText(CLinkSetupDlgBase::IDC_ACTIVE), "ACTIVE");
    EXPECT_EQ(Caption(dialog, CLinkSetupDlgBase::IDC_RESULTS), "Results");
}

// The idle Start button reads "Start" in both languages once a test has run.
TEST_F(LinkSetupTest, TheIdleStartButtonReadsStartAfterARunInFrench) {
    g_nLanguage = 1;
    Open();
    auto& throughput = Setup<CEthernetThruputDlg>(0);
    LINK_PERFORM link = Panel().LinkPerform();
    link.LinkTestRunning = 1;
    Store(link);
    EXPECT_EQ(Caption(throughput, CLinkSetupDlgBase::IDC_START), "Abort");
    link.LinkTestRunning = 0;
    Store(link);
    EXPECT_EQ(Caption(throughput, CLinkSetupDlgBase::IDC_START), "Start");
    g_nLanguage = 0;
}

} // namespace link_setup_test

namespace link_setup_test {

// Seven RFC 2544 sizes: choosing 25 trials, 60 s trials or 1 s bursts by hand moves the burst,
// frame-loss and latency estimates by their formulas.
TEST_F(LinkSetupTest, EachEstimateFollowsTheListsChosenByHand) {
    Open();
    LINK_PERFORM link = Panel().LinkPerform();
    link.FrameSizeCount = 7;
    link.FrameSizeMode = 1;
    link.BurstMaxTime = 2;
    link.BurstTrials = 1;
    link.BurstAccuracyUnit = 8;
    link.BurstAccuracy = 1;
    link.LatencyBurstTime = 120;
    link.LatencyTrials = 20;
    link.FrameLossGranularity = 10;
    link.FrameLossTestTimeUnit = 2;
    link.FrameLossTestTime = 30;
    link.FrameLossVerifications = 1;
    Store(link);
    ASSERT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_BURST));
    auto& burst = Setup<CEthernetBurstDlg>(1);
    EXPECT_EQ(burst.GetDlgItemText(CEthernetBurstDlg::IDC_ESTIMATE), "57 sec(s)");
    ASSERT_TRUE(ui::test::SelectByUser(burst, CEthernetBurstDlg::IDC_TRIALS, 3)); // 25 trials
    EXPECT_EQ(burst.GetDlgItemText(CEthernetBurstDlg::IDC_ESTIMATE), "6 min(s)");
    ASSERT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_FRAME_LOSS));
    auto& loss = Setup<CEthernetFrameLossDlg>(2);
    EXPECT_EQ(loss.GetDlgItemText(CEthernetFrameLossDlg::IDC_ESTIMATE), "8 min(s)");
    ASSERT_TRUE(ui::test::SelectByUser(loss, CEthernetFrameLossDlg::IDC_TIME, 4)); // 60 s
    EXPECT_EQ(loss.GetDlgItemText(CEthernetFrameLossDlg::IDC_ESTIMATE), "16 min(s)");
    ASSERT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_LATENCY));
    auto& latency = Setup<CEthernetLatencyDlg>(3);
    EXPECT_EQ(latency.GetDlgItemText(CEthernetLatencyDlg::IDC_ESTIMATE), "4 hour(s)");
    ASSERT_TRUE(ui::test::SelectByUser(latency, CEthernetLatencyDlg::IDC_BURST_TIME, 0)); // 1 s
    EXPECT_EQ(latency.GetDlgItemText(CEthernetLatencyDlg::IDC_ESTIMATE), "7 min(s)");
}

} // namespace link_setup_test
