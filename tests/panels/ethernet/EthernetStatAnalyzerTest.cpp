// The frame-statistics sub-page: lamps, counts and sums of a record, Start/Stop by the test case
// and the link tests, and the graphs cleared when a test starts.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ethernet_stat_analyzer_test {

using A = CzvtEthernetStatAnalyzer;

class EthernetStatAnalyzerTest : public ethernet_test_support::StatTabPageTest {
protected:
    A& Analyzer() { return *dynamic_cast<A*>(Tab().SubPage(1, 1)); }
    void Receive(STAT_ANALYZER record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 121, &record);
        Deliver(121);
    }
    bool ButtonDown() { return Analyzer().Control<CTvkBttn>(A::IDC_START_STOP).GetValue() != 0; }
    bool ButtonEnabled() { return Analyzer().GetDlgItem(A::IDC_START_STOP)->IsWindowEnabled(); }
    void SetLink(BYTE running, BYTE remoteAllowed) {
        LINK_PERFORM link{};
        uds.GetLinkPerform(link);
        link.size = 190;
        link.LinkTestRunning = running;
        uds.SetLinkPerform(link);
        SetInterface(0, remoteAllowed);
    }
};

TEST_F(EthernetStatAnalyzerTest, CountsLampsAndSumsOfARecord) {
    MakePage();
    SetTypes(61);
    ShowAnalysis();
    ASSERT_NE(dynamic_cast<A*>(Tab().SubPage(1, 1)), nullptr);
    EXPECT_EQ(Analyzer().GetDlgItemText(A::IDC_TITLE), "Analyzer Port #1");
    STAT_ANALYZER record{};
    record.size = 84;
    record.ErrorHistory = 1;
    record.RuntCurrent = 1;
    record.ErrorCount = 9999999;
    record.TooLongCount = 10000000;
    record.RuntCount = 0x80000000u;
    record.PauseReceived = 3;
    record.PauseTransmitted = 4;
    record.UnicastReceived = 5;
    record.MulticastReceived = 0xFFFFFFFFull;
    record.BroadcastReceived = 1;
    record.MulticastTransmitted = 7;
    record.BroadcastTransmitted = 8;
    Receive(record);
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {A::IDC_ERRORS, "9999999"},
        {A::IDC_TOO_LONG, "1.000 E7"},
        {A::IDC_RUNTS, "Overflow"},
        {A::IDC_PAUSE_RX, "3"},
        {A::IDC_PAUSE_TX, "4"},
        {A::IDC_UNICAST_RX, "5"},
        {A::IDC_MULTICAST_RX, "4294967295"},
        {A::IDC_NON_UNICAST_RX, "4294967296"},
        {A::IDC_NON_UNICAST_TX, "15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Analyzer().GetDlgItemText(c.id), c.text) << c.id;
    }
    EXPECT_EQ(Analyzer().Control<CTvkBttn>(A::IDC_HISTORY_LAMPS[0]).GetValue(), 1);
    EXPECT_EQ(Analyzer().Control<CTvkBttn>(A::IDC_HISTORY_LAMPS[2]).GetValue(), 0);
    EXPECT_EQ(Analyzer().Control<CTvkBttn>(A::IDC_CURRENT_LAMPS[2]).GetValue(), 1);
    ui::test::SaveShot(page->Widget(), "datacom-statistics-analyzer");
    panel_test_support::ExpectTidyDialog(Analyzer(), "statistics analyzer");
}

TEST_F(EthernetStatAnalyzerTest, StartStopFollowsTheTestAndClearsTheGraphsOnce) {
    MakePage();
    SetTypes(61);
    Tab().ApplyPageSelection(1, 3);
    ShowAnalysis();
    auto* graph = dynamic_cast<CzvtEthernetPacketGraph*>(Tab().SubPage(3, 2));
    ASSERT_NE(graph, nullptr);
    const int resets = graph->Resets();
    // The test case says the test runs: the button goes down and the graphs are cleared once.
    SetTypes(61, 0, 7);
    EXPECT_TRUE(ButtonDown());
    EXPECT_EQ(graph->Resets(), resets + 1);
    SetTypes(61, 0, 7);
    EXPECT_EQ(graph->Resets(), resets + 1);
    // A running link test or remote tests disable the button, which keeps its state.
    struct Case {
        const char* what;
        BYTE running;
        BYTE remote;
        bool enabled;
    };
    const Case cases[] = {
        {"a link test runs", 1, 0, false},
        {"remote tests allowed", 0, 2, false},
        {"neither", 0, 0, true},
    };
    for (const Case& c : cases) {
        SetLink(c.running, c.remote);
        SetTypes(61, 0, 7);
        EXPECT_EQ(ButtonEnabled(), c.enabled) << c.what;
        EXPECT_TRUE(ButtonDown()) << c.what;
    }
    // Stop and start by the button: the test case's run flag and state follow.
    ASSERT_TRUE(test_support::ClickOnScreen(Analyzer(), A::IDC_START_STOP));
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 0);
    EXPECT_EQ(config.test1Options, 0u);
    ASSERT_TRUE(test_support::ClickOnScreen(Analyzer(), A::IDC_START_STOP));
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 1);
    EXPECT_EQ(config.test1Options, 7u);
    EXPECT_EQ(graph->Resets(), resets + 2);
    // The resets offline change nothing on the page.
    ASSERT_TRUE(test_support::ClickOnScreen(Analyzer(), A::IDC_RESET));
    ASSERT_TRUE(test_support::ClickOnScreen(Analyzer(), A::IDC_HISTORY_RESET));
    EXPECT_TRUE(ButtonDown());
}

TEST_F(EthernetStatAnalyzerTest, TheTimerShowsTheOwningTestsElapsedTime) {
    MakePage();
    SetTypes(61);
    ShowAnalysis();
    // The test case as item 38 hands it on: the owning test's elapsed time.
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    config.test1TimeMs = 90061000; // 1 day, 1 hour, 1 minute, 1 second
    config.test2TimeMs = 5000;
    Analyzer().OnTargetEvent(38, &config);
    EXPECT_EQ(Analyzer().GetDlgItemText(A::IDC_TIMER), "1d:01:01:01");
}

} // namespace ethernet_stat_analyzer_test
