// The Ethernet page against the target simulator over UDP on loopback: throughput runs with
// their rows, summary and unlock, an abort and a link failure, the settings the module receives,
// the detection of remote test sets, the slave switch and log, and a refused set.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "sim/DatacomModel.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PlotCtrl.h"
#include "src/data/UdsCatalogue.h"
#include "src/panels/ethernet/ChartDlg.h"
#include "src/panels/ethernet/DetectRemoteDlg.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/LinkSetupDialogs.h"
#include "src/panels/ethernet/LinkSlaveDlg.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "tests/panels/ethernet/EthernetSimSupport.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ethernet_sim_test {

using ethernet_link::CLinkResultDlgBase;
using ethernet_link::CLinkSetupDlgBase;
using P = CEthernetLinkPerformDlg;
using sui::test::Eventually;

// Holds what these tests share: a unit set up for a run over seven frame sizes, the page opened on
// it, and readers for both sides. TargetLink() reads the unit's own record, while Caption() and
// Status() read what the page shows. The two change at different moments, so a test waits for each
// in its own right.
class EthernetSimTest : public ethernet_test_support::DatacomSimFixture {
protected:
    void SetUp() override {
        // The lambda runs after the link is open but before the test is configured and the page is
        // made, so the page meets these settings the first time it reads the unit. A write made
        // after the page exists would need an item to announce it.
        ASSERT_NO_FATAL_FAILURE(OpenPage(61, false, {11}, [](sim::DatacomModel& model) {
            // Each record is read, changed and written back whole, so the fields not named here
            // keep the model's own values.
            INTERFACE_SETUP setup = model.Read<INTERFACE_SETUP>(40);
            setup.InterfaceMode = 0;
            setup.IpAddress1 = 0xC0A80114;
            setup.SubnetMask1 = 0xFFFFFF00;
            // The expected result figures are worked out from this speed: 95 % of 1000 gives the
            // "950" of the throughput rows, and 1000 Mbit/s is 125,000,000 bytes a second for
            // back-to-back.
            setup.Speed1 = 1000;
            setup.Speed2 = 1000;
            model.Write(40, setup);
            LINK_PERFORM link = model.Read<LINK_PERFORM>(41);
            // Mode 1 gives the run seven sizes and so fills all seven result rows. In mode 0,
            // which the defaults fixture leaves in place, a run uses the one constant size.
            link.FrameSizeMode = 1;
            link.ThruTestTimeUnit = 2;
            link.ThruTestTime = 5;
            link.ThruVerifications = 1;
            // TestDirection is indexed by interface mode, so entry 0 belongs to the InterfaceMode
            // 0 set above. Its list offers 0, 1 and 2.
            link.TestDirection[0] = 2;
            model.Write(41, link);
        }));
        // Panel() gives null when child 1 is of another class. Checking it once here ends the test
        // before its body, so the bodies can use Panel() without a check of their own.
        ASSERT_NE(Panel(), nullptr);
    }
    // ClosePage() destroys the page before it closes the link, because the page was given a
    // pointer to the data layer. It also works after a SetUp that failed before the page was made,
    // as resetting an empty pointer does nothing.
    void TearDown() override { ClosePage(); }
    // Runs the model's periods until its link test is over.
    void RunToEnd() {
        // The count is fixed and the loop does not look at the run's state, so callers still wait
        // for LinkTestRunning to be 0. Pumping after each period lets the page handle the items
        // step by step, not in one heap at the end.
        for (int period = 0; period < 20; ++period) {
            target.PushPeriodic();
            Pump();
        }
    }
    // The child is looked up and cast on each call, so no pointer to the panel outlives the page.
    P* Panel() { return dynamic_cast<P*>(page->Child(1)); }
    CLinkSetupDlgBase& Throughput() { return *Panel()->SetupDialog(0); }
    // Takes the link settings straight from the model, past the data layer's and the page's
    // copies. A check on the result therefore says what the unit has really received or decided.
    // The lambda fills a local by reference, so this counts on WithModel having run it before
    // returning.
    LINK_PERFORM TargetLink() {
        LINK_PERFORM link{};
        WithModel([&](sim::DatacomModel& model) { link = model.Read<LINK_PERFORM>(41); });
        return link;
    }
    // The start button's caption doubles as the page's view of the run: "Start" when idle, "Abort"
    // while a test runs.
    std::string Caption(CDialog& dialog, int id) {
        return dialog.Control<CTvkBttn>(id).GetCaption();
    }
    // Rows count from 0, one for each frame size, so row 6 belongs to the last of seven sizes.
    // Waiting on that row is how the tests know that a full run has reached the dialog.
    std::string Status(CDialog& dialog, std::size_t row) {
        return dialog.Control<CTvkStatic>(ethernet_link::kStatusIds[row]).GetCaption();
    }
    // Presses Results on the throughput dialog and returns the dialog that opens, or null if none
    // did, which callers have to check. The pointer is good until the dialog is closed with Back
    // or CloseResultDialog().
    CLinkResultDlgBase* OpenResults() {
        Throughput().OnResults();
        Pump();
        return Throughput().ResultDialog();
    }
};

// Follows one throughput run from the entry fields to the unit and back to the result rows. The
// result dialog is opened before the start, so the rows are filled by the items of the run as they
// come in.
TEST_F(EthernetSimTest, AThroughputRunFillsEveryRowAndEndsUnlocked) {
    CLinkResultDlgBase* result = OpenResults();
    ASSERT_NE(result, nullptr);
    // The last byte of this address is checked in the unit's record below as DestinationMac[5].
    Panel()->SetDlgItemText(P::IDC_MAC, "00:50:C2:10:00:01");
    // The field holds three digits for each part. The padded text must reach the unit as the
    // number 0xC0A8010A: 192 is C0, 168 is A8, 001 is 01 and 010 is decimal ten, 0A, not an octal
    // eight.
    Panel()->SetDlgItemText(P::IDC_IP, "192 . 168 . 001 . 010");
    Panel()->SetDlgItemText(P::IDC_SUBNET, "255 . 255 . 255 . 000");
    Panel()->SetDlgItemText(P::IDC_GATEWAY, "000 . 000 . 000 . 000");
    // A click that fails is accepted only when the throughput dialog is not visible.
    ASSERT_TRUE(test_support::ClickOnScreen(Throughput(), CLinkSetupDlgBase::IDC_START) ||
                !Throughput().IsWindowVisible());
    if (TargetLink().LinkTestRunning == 0) {
        Throughput().OnStart();
    }
    // LinkTestRunning carries the code of the running test, 1 for throughput, and 0 when none
    // runs. It is not a plain yes or no.
    ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 1; }));
    // One snapshot serves all the checks below, so they describe the same moment of the run.
    const LINK_PERFORM received = TargetLink();
    EXPECT_EQ(received.FrameSizeMode, 1u);
    EXPECT_EQ(received.FrameSizeCount, 7u);
    EXPECT_EQ(received.TestDirection[0], 2);
    EXPECT_EQ(received.DestinationIp, 0xC0A8010Au);
    EXPECT_EQ(received.DestinationSubnetMask, 0xFFFFFF00u);
    EXPECT_EQ(received.DestinationMac[5], 0x01);
    // The unit is running already, but the caption changes only when its item has been handed to
    // the page, hence a second wait.
    ASSERT_TRUE(
        PumpUntil([&] { return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Abort"; }));
    // The settings are locked during a run. The same control is checked again after Back, where it
    // must be enabled.
    EXPECT_FALSE(Panel()->GetDlgItem(P::IDC_DISTRIBUTION)->IsWindowEnabled());
    RunToEnd();
    ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 0; }));
    ASSERT_TRUE(
        PumpUntil([&] { return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Start"; }));
    // The unit's end of the run may overtake the last rows' messages.
    ASSERT_TRUE(PumpUntil([&] { return Status(*result, 6) == "Test completed"; }));
    // The order matches the rows of the result dialog, so one index serves the size, the status
    // and the values.
    const char* sizes[] = {"64", "128", "256", "512", "1024", "1280", "1518"};
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(Status(*result, row), "Test completed") << row;
        EXPECT_EQ(result->GetDlgItemText(ethernet_link::kFrameSizeIds[row]), sizes[row]);
        // 95 % of 1000 Mbit/s at layer 1, in Mbps.
        EXPECT_EQ(result->GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_A[row]), "950") << row;
        EXPECT_EQ(result->GetDlgItemText(CLinkResultDlgBase::IDC_VALUES_B[row]), "950") << row;
    }
    EXPECT_EQ(result->GetDlgItemText(CLinkResultDlgBase::IDC_PORT1[0]), "1000");
    // The second counter is seven times the first, as many times as the run has frame sizes.
    EXPECT_EQ(result->GetDlgItemText(CLinkResultDlgBase::IDC_PORT1[1]), "7000");
    // Port 2 has no figure in this run, and the field has to say so instead of showing a zero.
    EXPECT_EQ(result->GetDlgItemText(CLinkResultDlgBase::IDC_PORT2[0]), "n/a");
    // With the run over there is nothing left to abort, although the dialog itself stays open for
    // reading.
    EXPECT_FALSE(result->GetDlgItem(CLinkResultDlgBase::IDC_ABORT)->IsWindowEnabled());
    ui::test::SaveShot(result->Widget(), "datacom-throughput-results");
    // Back: the page and its panel are usable again.
    ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_BACK));
    EXPECT_TRUE(Panel()->GetDlgItem(P::IDC_DISTRIBUTION)->IsWindowEnabled());
    EXPECT_TRUE(Panel()->GetDlgItem(P::IDC_THROUGHPUT)->IsWindowEnabled());
}

// Takes the four other kinds of test through one common path: find the setup dialog, open its
// results, run, compare all seven rows, view the chart where there is one, and go back. What
// differs between the kinds is kept in the Case table.
TEST_F(EthernetSimTest, BackToBackFrameLossLatencyAndBertRunsFillTheirRows) {
    using Bert = ethernet_link::CEthernetLinkResultEtherbertDlg;
    using Latency = ethernet_link::CEthernetLinkResultLatencyDlg;
    const DWORD sizes[] = {64, 128, 256, 512, 1024, 1280, 1518};
    // The module's figures: bursts of one second's frames at 1000 Mbit/s, so 125,000,000 bytes
    // at layer 1,2,3...; at 100 % load the loss is what exceeds 90 %; latencies of
    // 250 + size / 10 ticks of 40 ns.
    struct Case {
        const char* what;
        // Has two uses: it finds the setup dialog whose Family() has this code, and it is the
        // value LinkTestRunning must show while the test runs.
        BYTE runCode;
        // Gives the text expected in the value column for a frame size. Back-to-back and frame
        // loss ignore the size because their figure is the same in every row.
        std::function<std::string(DWORD)> value;
        // Chooses the column to compare: 0 for IDC_VALUES_A, 1 for the latency average, 2 for the
        // BERT data.
        int valueIds;
    };
    const auto latency = [](DWORD size) {
        char text[32];
        // The division is a whole-number one and has to stay so to agree with the model's ticks.
        // Size 64 gives 250 + 6 = 256 ticks, 10.24 us, shown as "10.2"; size 1518 gives 250 + 151
        // = 401 ticks, 16.04 us, shown as "16.0".
        std::snprintf(text, sizeof text, "%.1f", (250.0 + size / 10) * 0.04);
        return std::string(text);
    };
    const Case cases[] = {
        {"back-to-back", 2, [](DWORD) { return std::string("125000000"); }, 0},
        {"frame loss", 3, [](DWORD) { return std::string("10"); }, 0},
        {"latency", 4, latency, 1},
        // The errors sent while the first size runs count in that size's result alone.
        {"BERT", 6, [](DWORD size) { return std::string(size == 64 ? "15" : "0"); }, 2},
    };
    for (const Case& c : cases) {
        CLinkSetupDlgBase* setup = nullptr;
        // The dialog is found by its run code, so the table does not depend on the order of the
        // five tests. The same index then goes to SelectTest(), which brings that test to the
        // front. If no code matches, setup stays null and the assertion below names the case.
        for (int test = 0; test <= 4; ++test) {
            if (Panel()->SetupDialog(test)->Family().runCode == c.runCode) {
                setup = Panel()->SetupDialog(test);
                Panel()->SelectTest(test);
            }
        }
        ASSERT_NE(setup, nullptr) << c.what;
        setup->OnResults();
        Pump();
        CLinkResultDlgBase* result = setup->ResultDialog();
        ASSERT_NE(result, nullptr) << c.what;
        // The model is given its pace and loss step before OnStart(), so the whole run uses them.
        // The pace keeps the run within the forty periods pushed below.
        WithModel([](sim::DatacomModel& model) {
            model.linkStepsPerPeriod = 4;
            model.lossGranularity = 10;
        });
        setup->OnStart();
        ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == c.runCode; })) << c.what;
        if (c.runCode == 6) {
            // Fifteen consecutive errors sent while the first size runs.
            target.PushPeriodic();
            Pump();
            // The BERT rows are expected as plain counts, "15" and "0", so the display list has to
            // stand on its counter entry before the results are read.
            ASSERT_TRUE(ui::test::SelectByUser(*result, Bert::IDC_DISPLAY, 1));
            // The index counts from 0 and the errors from 1, so entry 14 sends fifteen.
            ASSERT_TRUE(ui::test::SelectByUser(*result, Bert::IDC_ERROR_COUNT, 14));
            ASSERT_TRUE(test_support::ClickOnScreen(*result, Bert::IDC_SEND_ERROR));
            // No further period is pushed until the model has counted all fifteen errors.
            // Otherwise the run could move on to the second size first, and that row would take
            // errors expected in the row for 64 bytes.
            ASSERT_TRUE(PumpUntil([&] {
                DWORD errors = 0;
                WithModel([&](sim::DatacomModel& model) {
                    // The model has a run object only while a test is under way, so without one
                    // the count is 0 and the wait goes on.
                    errors = model.run ? model.run->dataErrors : 0;
                });
                return errors == 15;
            }));
        }
        for (int period = 0; period < 40; ++period) {
            target.PushPeriodic();
            Pump();
        }
        ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 0; })) << c.what;
        const std::array<int, 7>& ids = c.valueIds == 0   ? CLinkResultDlgBase::IDC_VALUES_A
                                        : c.valueIds == 1 ? Latency::IDC_AVERAGE
                                                          : Bert::IDC_DATA;
        // A size's step and its result come in records of their own, which the receive thread
        // may hand on in two passes.
        ASSERT_TRUE(PumpUntil([&] {
            return Status(*result, 6) == "Test completed" &&
                   result->GetDlgItemText(ids[6]) == c.value(sizes[6]);
        })) << c.what;
        for (std::size_t row = 0; row < 7; ++row) {
            EXPECT_EQ(Status(*result, row), "Test completed") << c.what << row;
            EXPECT_EQ(result->GetDlgItemText(ethernet_link::kFrameSizeIds[row]),
                      std::to_string(sizes[row]))
                << c.what << row;
            EXPECT_EQ(result->GetDlgItemText(ids[row]), c.value(sizes[row])) << c.what << row;
        }
        // Abort follows the unit's run state, which comes in an item of its own: it may follow
        // the last row's status by a pass of the receive thread.
        EXPECT_TRUE(PumpUntil([&] {
            return !result->GetDlgItem(CLinkResultDlgBase::IDC_ABORT)->IsWindowEnabled();
        })) << c.what;
        ui::test::SaveShot(result->Widget(), std::string("datacom-results-") + c.what);
        if (c.runCode != 6) {
            ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_GRAPH))
                << c.what;
            ASSERT_NE(result->Chart(), nullptr) << c.what;
            // An empty chart would still open and draw, so the test looks at the points of its
            // model.
            EXPECT_FALSE(result->Chart()->Chart().Model().points.empty()) << c.what;
            ui::test::SaveShot(result->Chart()->Widget(), std::string("datacom-chart-") + c.what);
            ASSERT_TRUE(
                test_support::ClickOnScreen(*result->Chart(), ethernet_link::CChartDlg::IDC_BACK));
        }
        ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_BACK)) << c.what;
        // Back destroys the link between the two dialogs: the setup dialog holds no result dialog
        // any more, and `result` must not be used after this.
        EXPECT_EQ(setup->ResultDialog(), nullptr) << c.what;
    }
}

// A run of the same test again: a result dialog opened while it runs shows the sizes this run
// has not reported yet as empty rows, not as the last run's completed ones, and each size as it
// comes.
TEST_F(EthernetSimTest, AResultDialogOpenedDuringANewRunShowsOnlyThisRunsSizes) {
    using Bert = ethernet_link::CEthernetLinkResultEtherbertDlg;
    using Latency = ethernet_link::CEthernetLinkResultLatencyDlg;
    const struct {
        const char* what;
        BYTE runCode;
        // A reference is enough because the id tables are static members and outlive the test.
        const std::array<int, 7>& values;
    } cases[] = {{"latency", 4, Latency::IDC_AVERAGE}, {"BERT", 6, Bert::IDC_DATA}};
    for (const auto& c : cases) {
        CLinkSetupDlgBase* setup = nullptr;
        for (int test = 0; test <= 4; ++test) {
            if (Panel()->SetupDialog(test)->Family().runCode == c.runCode) {
                setup = Panel()->SetupDialog(test);
                Panel()->SelectTest(test);
            }
        }
        ASSERT_NE(setup, nullptr) << c.what;
        // The first pass runs to its end and leaves completed rows behind. The second is only
        // started, and the loop is left while it runs, before any period is pushed, so the unit
        // has reported no size of it yet.
        for (int run = 0; run < 2; ++run) {
            setup->OnStart();
            ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == c.runCode; }))
                << c.what;
            if (run == 1) {
                break;
            }
            for (int period = 0; period < 20; ++period) {
                target.PushPeriodic();
                Pump();
            }
            ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 0; })) << c.what;
            // Opening the results here proves that the first run really left a completed last row.
            // Without that, the empty rows expected later would show nothing. Back then closes the
            // dialog, so the second run gets a new one.
            setup->OnResults();
            Pump();
            ASSERT_NE(setup->ResultDialog(), nullptr) << c.what;
            ASSERT_TRUE(PumpUntil([&] {
                return Status(*setup->ResultDialog(), 6) == "Test completed";
            })) << c.what;
            ASSERT_TRUE(
                test_support::ClickOnScreen(*setup->ResultDialog(), CLinkResultDlgBase::IDC_BACK));
        }
        setup->OnResults();
        Pump();
        CLinkResultDlgBase* result = setup->ResultDialog();
        ASSERT_NE(result, nullptr) << c.what;
        // Abort being enabled shows that the new dialog knows of the run although it was opened
        // after the start.
        EXPECT_TRUE(result->GetDlgItem(CLinkResultDlgBase::IDC_ABORT)->IsWindowEnabled());
        for (std::size_t row = 0; row < 7; ++row) {
            // An untouched row has a single space as its status and "--" as its value. A leftover
            // from the first run would read "Test completed" with a figure.
            EXPECT_EQ(Status(*result, row), " ") << c.what << row;
            EXPECT_EQ(result->GetDlgItemText(c.values[row]), "--") << c.what << row;
        }
        // The first size of this run.
        target.PushPeriodic();
        // Its step and its result come in records of their own.
        ASSERT_TRUE(PumpUntil([&] {
            return Status(*result, 0) == "Test completed" &&
                   result->GetDlgItemText(c.values[0]) != "--";
        })) << c.what;
        // The check on the status is looser here than before the first period, because the unit
        // may already have begun the next size and shown some progress text. Only a completed
        // status or a value would be wrong.
        for (std::size_t row = 1; row < 7; ++row) {
            EXPECT_NE(Status(*result, row), "Test completed") << c.what << row;
            EXPECT_EQ(result->GetDlgItemText(c.values[row]), "--") << c.what << row;
        }
        setup->OnStart(); // the abort
        ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 0; })) << c.what;
        ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_BACK));
    }
}

// The progress counters show the run's newest figures whatever list is changed: the latency
// dialog reads the unit's rate record of its kind back on a unit change, the BERT dialog takes
// its rates from the rate items alone (its template texts until the first).
TEST_F(EthernetSimTest, ChangingAResultListKeepsTheRunsNewestCounters) {
    using Bert = ethernet_link::CEthernetLinkResultEtherbertDlg;
    using Latency = ethernet_link::CEthernetLinkResultLatencyDlg;
    const struct {
        const char* what;
        BYTE runCode;
        // The list to change and the index to choose in it after the run. Both are particular to
        // the dialog of this case.
        int list;
        int choice;
        int counter; // port 1's packets (BERT: megabits) sent
    } cases[] = {{"latency us to ns", 4, Latency::IDC_UNIT_LIST, 3, 4227},
                 {"BERT to Counter", 6, Bert::IDC_DISPLAY, 1, 1932}};
    for (const auto& c : cases) {
        CLinkSetupDlgBase* setup = nullptr;
        for (int test = 0; test <= 4; ++test) {
            if (Panel()->SetupDialog(test)->Family().runCode == c.runCode) {
                setup = Panel()->SetupDialog(test);
                Panel()->SelectTest(test);
            }
        }
        ASSERT_NE(setup, nullptr) << c.what;
        setup->OnResults();
        Pump();
        CLinkResultDlgBase* result = setup->ResultDialog();
        ASSERT_NE(result, nullptr) << c.what;
        // Before a rate item has arrived, the field holds the dialog template's "54", and a change
        // of the list must leave it alone.
        if (c.runCode == 6) {
            EXPECT_EQ(result->GetDlgItemText(1932), "54");
            // Entry 2 is chosen here and entry 1 after the run, so the later selection is a real
            // change of the list again.
            ASSERT_TRUE(ui::test::SelectByUser(*result, c.list, 2));
            EXPECT_EQ(result->GetDlgItemText(1932), "54") << "before the first rate item";
        }
        setup->OnStart();
        ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == c.runCode; })) << c.what;
        for (int period = 0; period < 20; ++period) {
            target.PushPeriodic();
            Pump();
        }
        ASSERT_TRUE(PumpUntil([&] { return Status(*result, 6) == "Test completed"; })) << c.what;
        // The rate item is separate from the row's status, so the counter gets a wait of its own
        // even though row 6 is complete.
        ASSERT_TRUE(PumpUntil([&] { return result->GetDlgItemText(c.counter) == "7000"; }))
            << c.what;
        ASSERT_TRUE(ui::test::SelectByUser(*result, c.list, c.choice)) << c.what;
        // Nothing is pumped between the selection and this check, so no queued item can supply the
        // figure. The dialog must have kept it or fetched it during the change itself.
        EXPECT_EQ(result->GetDlgItemText(c.counter), "7000") << c.what;
        if (c.runCode == 6) {
            EXPECT_EQ(result->GetDlgItemText(1933), "14000");
        }
        ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_BACK));
    }
}

// The chart draws the results the data layer holds: opening it and redrawing it, for every kind,
// sends the unit no result request, even while no result has arrived yet (the unit answers the
// result dialog's reads with entries that stay empty).
TEST_F(EthernetSimTest, TheChartAsksTheUnitForNoResults) {
    // These are the four result records. With the size fault set to 0 the result dialog's reads
    // bring nothing to hold, so a chart that asked for missing results would do it here.
    WithModel([](sim::DatacomModel& model) {
        for (WORD id : {WORD{106}, WORD{107}, WORD{108}, WORD{109}}) {
            model.faults[id].sizeWord = 0;
        }
    });
    for (int test = 0; test <= 4; ++test) {
        CLinkSetupDlgBase* setup = Panel()->SetupDialog(test);
        if (setup->Family().runCode == 6) {
            continue; // the BERT results have no chart
        }
        Panel()->SelectTest(test);
        setup->OnResults();
        Pump();
        CLinkResultDlgBase* result = setup->ResultDialog();
        ASSERT_NE(result, nullptr) << test;
        // A round trip: every request of the result rows has been answered.
        TEST_CASE_CONFIG read{};
        ASSERT_EQ(uds.GetTestCaseConfig(read, 1), 1);
        // Requests up to this point belong to the result dialog. Those from this index on were
        // received after the chart was asked for.
        const std::size_t before = target.Received().size();
        ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_GRAPH)) << test;
        ASSERT_NE(result->Chart(), nullptr) << test;
        // The chart is exercised in three ways: opened by the click, redrawn, and told of a result
        // item. None of them may turn into a request.
        result->Chart()->RedrawChart();
        result->Chart()->OnResultItem(109);
        // A second round trip: a request sent by the chart goes out ahead of this one, so it has
        // had its time to arrive before the list is read.
        ASSERT_EQ(uds.GetTestCaseConfig(read, 1), 1);
        const auto received = target.Received();
        std::string requests;
        for (std::size_t i = before; i < received.size(); ++i) {
            const auto& payload = received[i].payload;
            // The length is tested first because byte 4 is read next, and a shorter payload has
            // none. The four codes are the requests for results.
            if (received[i].header.opc_n == kDatacomOpcode && payload.size() > 4 &&
                (payload[4] == 4 || payload[4] == 6 || payload[4] == 8 || payload[4] == 10)) {
                // The codes are gathered as text, so a failure shows which requests were sent and
                // not just that there were some.
                requests += std::to_string(payload[4]) + " ";
            }
        }
        EXPECT_EQ(requests, "") << test;
        ASSERT_TRUE(
            test_support::ClickOnScreen(*result->Chart(), ethernet_link::CChartDlg::IDC_BACK));
        ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_BACK)) << test;
    }
}

// Ends a run early in two ways and expects the same outcome of both: the first row gives the
// reason, the unit stops, and the start button is free again.
TEST_F(EthernetSimTest, AnAbortMidRunAndALinkDownFailTheirRows) {
    struct Case {
        const char* what;
        bool abort;
        const char* status;
    };
    const Case cases[] = {
        {"abort", true, "Failed: Aborting"},
        {"link down", false, "Failed: Link is down"},
    };
    for (const Case& c : cases) {
        CLinkResultDlgBase* result = OpenResults();
        ASSERT_NE(result, nullptr);
        WithModel([&](sim::DatacomModel& model) {
            model.linkStepsPerPeriod = 4;
            // Index 0 is the first frame size, so the link fails in the very row that is checked
            // below.
            if (!c.abort) {
                model.linkDownAtSize = 0;
            }
        });
        Throughput().OnStart();
        ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 1; })) << c.what;
        // One period brings the run into its first size, so that row has something to fail. The
        // abort is then a click, while the link failure needs one more period to be reported.
        target.PushPeriodic();
        Pump();
        if (c.abort) {
            ASSERT_TRUE(test_support::ClickOnScreen(*result, CLinkResultDlgBase::IDC_ABORT));
        } else {
            target.PushPeriodic();
        }
        ASSERT_TRUE(PumpUntil([&] { return Status(*result, 0) == c.status; })) << c.what;
        EXPECT_EQ(result->Control<CTvkStatic>(ethernet_link::kStatusIds[0]).GetTextColor(),
                  0x0000C0u)
            << c.what;
        ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 0; })) << c.what;
        ASSERT_TRUE(PumpUntil([&] {
            return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Start";
        })) << c.what;
        // The next pass must open a dialog of its own, or its first row would still carry this
        // case's failure text.
        Throughput().CloseResultDialog();
        // The setting stays in the model across runs, so it is cleared here to keep a later run
        // from losing its link too.
        WithModel([](sim::DatacomModel& model) { model.linkDownAtSize.reset(); });
    }
}

// Runs the same test with no result dialog open, so the panel and the setup dialog must notice the
// end by themselves. Nothing here presses Back to unlock them.
TEST_F(EthernetSimTest, ATestThatEndsWithItsResultsClosedFreesStartAndActive) {
    Panel()->SetDlgItemText(P::IDC_MAC, "00:50:C2:10:00:01");
    Panel()->SetDlgItemText(P::IDC_IP, "192 . 168 . 001 . 010");
    Panel()->SetDlgItemText(P::IDC_SUBNET, "255 . 255 . 255 . 000");
    Panel()->SetDlgItemText(P::IDC_GATEWAY, "000 . 000 . 000 . 000");
    // States the premise of the test: had a dialog been open, it could have done the unlocking.
    ASSERT_EQ(Throughput().ResultDialog(), nullptr);
    ASSERT_TRUE(test_support::ClickOnScreen(Throughput(), CLinkSetupDlgBase::IDC_START));
    ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 1; }));
    ASSERT_TRUE(
        PumpUntil([&] { return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Abort"; }));
    EXPECT_TRUE(Throughput().GetDlgItem(CLinkSetupDlgBase::IDC_ACTIVE)->IsWindowVisible());
    RunToEnd();
    ASSERT_TRUE(
        PumpUntil([&] { return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Start"; }));
    EXPECT_FALSE(Throughput().GetDlgItem(CLinkSetupDlgBase::IDC_ACTIVE)->IsWindowVisible());
    // The page's copy and the unit's record are both checked, since a page that merely reset its
    // button could still hold a running test.
    EXPECT_EQ(Panel()->LinkPerform().LinkTestRunning, 0);
    EXPECT_EQ(TargetLink().LinkTestRunning, 0);
    EXPECT_TRUE(Panel()->GetDlgItem(P::IDC_DISTRIBUTION)->IsWindowEnabled());
}

// The run's end reaches the page as its last link message only: the unit's record saying no test
// runs is lost on the way (the unit does not send it again). The page reads the record again and
// frees Start and "ACTIVE"; a Results click is then acted on.
TEST_F(EthernetSimTest, ARunWhoseEndRecordIsLostOnTheWayEndsOnThePage) {
    Panel()->SetDlgItemText(P::IDC_MAC, "00:50:C2:10:00:01");
    Panel()->SetDlgItemText(P::IDC_IP, "192 . 168 . 001 . 010");
    Panel()->SetDlgItemText(P::IDC_SUBNET, "255 . 255 . 255 . 000");
    Panel()->SetDlgItemText(P::IDC_GATEWAY, "000 . 000 . 000 . 000");
    ASSERT_TRUE(test_support::ClickOnScreen(Throughput(), CLinkSetupDlgBase::IDC_START));
    ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 1; }));
    ASSERT_TRUE(
        PumpUntil([&] { return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Abort"; }));
    // The Datacom model's periods, sent as the unit sends them but for the end's record.
    const std::uint64_t endRecord = sim::KeptRecordOf(kDatacomOpcode, 3, 41, 0);
    int lost = 0;
    for (int period = 0; period < 20; ++period) {
        std::vector<sim::ModelOut> outs;
        // Periodic() is called directly in place of PushPeriodic(), as this hands the messages
        // over before they are sent. They are collected inside WithModel and sent after it has
        // returned.
        WithModel([&](sim::DatacomModel& model) { outs = model.Periodic(); });
        for (const sim::ModelOut& out : outs) {
            if (out.record == endRecord) {
                ++lost;
                continue;
            }
            target.SendMessage(out.header, out.payload);
        }
        Pump();
    }
    // Guards the premise: with 0 the page would have received the record and the test would prove
    // nothing, and with more than 1 the unit would have repeated it.
    ASSERT_EQ(lost, 1) << "the end's record went once, and was lost";
    // The unit itself has finished, so from here a page that still shows "Abort" can only be out
    // of date.
    ASSERT_EQ(TargetLink().LinkTestRunning, 0);
    EXPECT_TRUE(
        PumpUntil([&] { return Caption(Throughput(), CLinkSetupDlgBase::IDC_START) == "Start"; }));
    EXPECT_FALSE(Throughput().GetDlgItem(CLinkSetupDlgBase::IDC_ACTIVE)->IsWindowVisible());
    EXPECT_EQ(Panel()->LinkPerform().LinkTestRunning, 0);
    EXPECT_TRUE(Panel()->GetDlgItem(P::IDC_DISTRIBUTION)->IsWindowEnabled());
    ASSERT_TRUE(test_support::ClickOnScreen(Throughput(), CLinkSetupDlgBase::IDC_RESULTS));
    ASSERT_NE(Throughput().ResultDialog(), nullptr);
    EXPECT_TRUE(Throughput().ResultDialog()->IsWindowVisible());
}

// Switches between the two tabs, then moves the unit to a mode without a slave and expects the
// same click to change nothing.
TEST_F(EthernetSimTest, TheSlaveTabSwitchesWithDualTestSetsOnly) {
    // Click areas count from 0 and tabs from 1, so area 1 belongs to tab 2.
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[1]));
    EXPECT_EQ(page->CurrentTab(), 2);
    EXPECT_TRUE(page->Child(2)->IsWindowVisible());
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[0]));
    EXPECT_EQ(page->CurrentTab(), 1);
    // Single-port loopback has no slave: the click is refused.
    WithModel([](sim::DatacomModel& model) {
        INTERFACE_SETUP setup = model.Read<INTERFACE_SETUP>(40);
        setup.InterfaceMode = 1;
        model.Write(40, setup);
    });
    // The data layer's copy is read first and only the mode is changed, so the set sends back the
    // other fields as they were.
    INTERFACE_SETUP setup{};
    uds.GetInterfaceSetup(setup);
    setup.InterfaceMode = 1;
    ASSERT_EQ(uds.SetInterfaceSetup(setup), 1);
    // The wait is on the data layer's copy, not on the model, because the model was given the new
    // mode directly above and would satisfy it at once.
    ASSERT_TRUE(PumpUntil([&] {
        INTERFACE_SETUP cached{};
        uds.GetInterfaceSetup(cached);
        return cached.InterfaceMode == 1;
    }));
    // The click itself succeeds, as the area is there to be hit. The refusal shows in the tab that
    // stays current.
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[1]));
    EXPECT_EQ(page->CurrentTab(), 1);
}

// The page on a unit whose link settings are its own defaults.
class EthernetSimDefaultsTest : public ethernet_test_support::DatacomSimFixture {
protected:
    // Only the interface setup is written, and the link settings record is left as the model makes
    // it, because those defaults are what the tests look at. Mode 1 matters too: its direction
    // list has the single entry 5.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenPage(61, false, {11}, [](sim::DatacomModel& model) {
            INTERFACE_SETUP setup = model.Read<INTERFACE_SETUP>(40);
            setup.InterfaceMode = 1;
            setup.Speed1 = 1000;
            model.Write(40, setup);
        }));
    }
    void TearDown() override { ClosePage(); }
    P* Panel() { return dynamic_cast<P*>(page->Child(1)); }
};

// Starts a test without touching a field, so the size the page proposes must be one that its own
// start check lets through.
TEST_F(EthernetSimDefaultsTest, ThePacketSizeStartsAtOneStartAccepts) {
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetDlgItemText(P::IDC_CONSTANT), "0064");
    CLinkSetupDlgBase& throughput = *Panel()->SetupDialog(0);
    ASSERT_TRUE(test_support::ClickOnScreen(throughput, CLinkSetupDlgBase::IDC_START));
    // The text after << is evaluated only if the check fails, which means there is at least one
    // message for front() to return.
    EXPECT_TRUE(window.messages.empty()) << window.messages.front().first;
    // Declared outside the wait so that it keeps the record of the moment the run was seen, for
    // the checks below.
    LINK_PERFORM link{};
    ASSERT_TRUE(PumpUntil([&] {
        WithModel([&](sim::DatacomModel& model) { link = model.Read<LINK_PERFORM>(41); });
        return link.LinkTestRunning == 1;
    }));
    // Mode 0 means that the constant size counts, and the field's "0064" must arrive as the number
    // 64.
    EXPECT_EQ(link.FrameSizeMode, 0u);
    EXPECT_EQ(link.ConstantFrameSize, 64u);
}

// The unit's BERT settings are values its lists offer: the EtherBERT page shows them chosen.
TEST_F(EthernetSimDefaultsTest, TheEtherBertListsShowTheUnitsSettings) {
    ASSERT_NE(Panel(), nullptr);
    CLinkSetupDlgBase& bert = *Panel()->SetupDialog(4);
    bert.ShowWindow(SW_SHOW);
    const std::pair<int, const char*> lists[] = {
        {ethernet_link::CEthernetEtherbertDlg::IDC_PATTERN, "pattern"},
        {ethernet_link::CEthernetEtherbertDlg::IDC_TEST_TIME, "time"},
        {ethernet_link::CEthernetEtherbertDlg::IDC_ERROR_RATE, "rate"}};
    for (const auto& [id, what] : lists) {
        // A list with no entry chosen reports a negative index, which is what a setting missing
        // from the list would lead to.
        EXPECT_GE(bert.Control<CCustomComboBox>(id).GetCurSel(), 0) << what;
    }
}

// The unit's direction of each interface mode is one that mode's list offers: the page shows it
// chosen and the report names it, before any test has written one.
TEST_F(EthernetSimDefaultsTest, EachInterfaceModeStartsWithADirectionItsListOffers) {
    ASSERT_NE(Panel(), nullptr);
    EXPECT_GE(Panel()->Control<CCustomComboBox>(P::IDC_DIRECTION).GetCurSel(), 0);
    // The item data is the direction code itself, whatever the entry's position. The fixture uses
    // mode 1, whose only direction is 5.
    EXPECT_EQ(Panel()
                  ->Control<CCustomComboBox>(P::IDC_DIRECTION)
                  .GetItemData(Panel()->Control<CCustomComboBox>(P::IDC_DIRECTION).GetCurSel()),
              5u);
    // Indexed by interface mode: mode 0 offers 0, 1 and 2, mode 1 offers 5, and mode 2 offers 3
    // and 4.
    const std::vector<std::vector<BYTE>> offered = {{0, 1, 2}, {5}, {3, 4}};
    LINK_PERFORM link{};
    WithModel([&](sim::DatacomModel& model) { link = model.Read<LINK_PERFORM>(41); });
    // The page shows one mode at a time, so the other defaults are checked in the unit's record. A
    // 5 in entry 0, for example, would fail because mode 0 does not offer it.
    for (std::size_t mode = 0; mode < offered.size(); ++mode) {
        EXPECT_NE(std::find(offered[mode].begin(), offered[mode].end(), link.TestDirection[mode]),
                  offered[mode].end())
            << "mode " << mode << " direction " << int{link.TestDirection[mode]};
    }
}

// A start the unit refuses begins no run: the last run's rows are still its results, in the
// result dialog as before the tap.
TEST_F(EthernetSimTest, AStartTheUnitRefusesKeepsTheLastRunsResults) {
    using Latency = ethernet_link::CEthernetLinkResultLatencyDlg;
    CLinkSetupDlgBase* setup = nullptr;
    for (int test = 0; test <= 4; ++test) {
        if (Panel()->SetupDialog(test)->Family().runCode == 4) {
            setup = Panel()->SetupDialog(test);
            Panel()->SelectTest(test);
        }
    }
    ASSERT_NE(setup, nullptr);
    setup->OnStart();
    ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 4; }));
    for (int period = 0; period < 20; ++period) {
        target.PushPeriodic();
        Pump();
    }
    ASSERT_TRUE(PumpUntil([&] { return TargetLink().LinkTestRunning == 0; }));
    setup->OnResults();
    Pump();
    ASSERT_NE(setup->ResultDialog(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Status(*setup->ResultDialog(), 6) == "Test completed"; }));
    // The texts are copied because the dialog they come from is closed before the comparison.
    std::vector<std::string> before;
    for (std::size_t row = 0; row < 7; ++row) {
        before.push_back(setup->ResultDialog()->GetDlgItemText(Latency::IDC_AVERAGE[row]));
    }
    // Without a real figure here the comparison at the end could pass on two empty rows.
    ASSERT_NE(before[0], "--");
    ASSERT_TRUE(test_support::ClickOnScreen(*setup->ResultDialog(), CLinkResultDlgBase::IDC_BACK));
    // A status other than success makes the unit refuse the next setting of the link record, which
    // is how a start is sent.
    WithModel([](sim::DatacomModel& model) { model.linkPerformSetStatus = 3; });
    setup->OnStart();
    Pump();
    EXPECT_EQ(TargetLink().LinkTestRunning, 0);
    setup->OnResults();
    Pump();
    CLinkResultDlgBase* result = setup->ResultDialog();
    ASSERT_NE(result, nullptr);
    // Both the status and the figure must survive: the start must not clear the rows before the
    // unit has accepted it.
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(Status(*result, row), "Test completed") << row;
        EXPECT_EQ(result->GetDlgItemText(Latency::IDC_AVERAGE[row]), before[row]) << row;
    }
}

// Covers the page's side of a refused start: no message box, and a button that can be pressed
// again.
TEST_F(EthernetSimTest, ARefusedSetGoesBackToIdleWithoutABox) {
    WithModel([](sim::DatacomModel& model) { model.linkPerformSetStatus = 2; });
    // The number of messages is compared, not an empty list, so one shown earlier would not
    // disturb the check.
    const std::size_t before = window.messages.size();
    Throughput().OnStart();
    EXPECT_EQ(window.messages.size(), before);
    // Nothing is pumped after OnStart(), so the return to idle must happen inside that call and
    // not wait for an item from the unit.
    EXPECT_EQ(Caption(Throughput(), CLinkSetupDlgBase::IDC_START), "Start");
    EXPECT_TRUE(Throughput().GetDlgItem(CLinkSetupDlgBase::IDC_START)->IsWindowEnabled());
    EXPECT_EQ(Panel()->LinkPerform().LinkTestRunning, 0);
    EXPECT_EQ(TargetLink().LinkTestRunning, 0);
}

// Follows a detection from the button to the request, through a burst of answers, and on to the
// choice of one set, whose addresses must land in the panel.
TEST_F(EthernetSimTest, DetectionListsTheSetsThatAnswerOncePerAddress) {
    ASSERT_TRUE(test_support::ClickOnScreen(*Panel(), P::IDC_DETECT));
    CDetectRemote* detect = Panel()->DetectDialog();
    ASSERT_NE(detect, nullptr);
    const auto lastCommand = [&] {
        // Starts at -1, so a command that was not read cannot be taken for the expected one.
        int command = -1;
        WithModel([&](sim::DatacomModel& model) { command = model.lastCommand; });
        return command;
    };
    // From here on the items go through the main window's mailbox, as in the program: the
    // three answers come in one burst, within one 500 ms drain tick.
    ethernet_test_support::WindowMailbox mailbox;
    uds.SetUpdateCallback(&ethernet_test_support::WindowMailbox::Callback, &mailbox);
    // Hands over what the old queue still holds, since new items now go to the mailbox.
    Pump();
    ASSERT_TRUE(test_support::ClickOnScreen(*detect, CDetectRemote::IDC_DETECT));
    // The mailbox counts an item after storing it, so a count of 3 means that all three answers
    // are in place before the drain. An earlier drain would split the burst.
    ASSERT_TRUE(Eventually([&] { return mailbox.Stored(44) == 3; }));
    EXPECT_EQ(lastCommand(), 22);
    mailbox.Drain([&](DWORD id, void* record) { page->OnTargetEvent(id, record); });
    ui::test::PumpEvents();
    auto& list = detect->Control<CListCtrl>(CDetectRemote::IDC_LIST);
    // Three answers make two rows: an address that answers again does not get a second one.
    ASSERT_EQ(list.GetItemCount(), 2);
    std::vector<BYTE> body;
    WithModel([&](sim::DatacomModel& model) { body = model.lastBody; });
    // The request: size, broadcast address, port index.
    ASSERT_GE(body.size(), 9u);
    EXPECT_EQ(sim::Be32At(body, 4), 0xC0A801FFu);
    EXPECT_EQ(body[8], 0);
    EXPECT_EQ(list.GetItemText(0, 0), "192.168.  1. 10");
    // This text fills 40 characters and the next one 25, so both show that long fields arrive
    // uncut.
    EXPECT_EQ(list.GetItemText(0, 2), "Rokenta Field Services, North Division!!");
    EXPECT_EQ(list.GetItemText(0, 3), "Alice Operator Twentyfive");
    EXPECT_EQ(list.GetItemText(1, 0), "192.168.  1. 11");
    ui::test::SaveShot(detect->Widget(), "datacom-detection");
    // Chooses the second row, so the checks below cannot pass by taking the first set. The list
    // pads the address with spaces, while the panel wants three digits: "  1. 11" becomes "001 .
    // 011".
    list.SetSelectionMark(1);
    ASSERT_TRUE(test_support::ClickOnScreen(*detect, CDetectRemote::IDC_SELECT));
    EXPECT_EQ(Panel()->GetDlgItemText(P::IDC_MAC), "00:50:C2:10:00:02");
    EXPECT_EQ(Panel()->GetDlgItemText(P::IDC_IP), "192 . 168 . 001 . 011");
}

// Switches the slave on, reads the log of another set's test, checks that the master panel is
// locked meanwhile, and switches the slave off again.
TEST_F(EthernetSimTest, TheSlaveSwitchLetsTheMastersMessagesIn) {
    auto* slave = dynamic_cast<CEthernetLinkSlaveDlg*>(page->Child(2));
    ASSERT_NE(slave, nullptr);
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[1]));
    ASSERT_TRUE(slave->GetDlgItem(CEthernetLinkSlaveDlg::IDC_SWITCH)->IsWindowEnabled());
    ASSERT_TRUE(test_support::ClickOnScreen(*slave, CEthernetLinkSlaveDlg::IDC_SWITCH));
    // Reads the permission from the unit's record, where the switch gives 2 for on and 0 for off.
    const auto remoteAllowed = [&] {
        BYTE value = 0;
        WithModel([&](sim::DatacomModel& model) {
            value = model.Read<INTERFACE_SETUP>(40).RemoteTestAllowed;
        });
        return value;
    };
    // The periods must wait for this: the other set's messages are let in only once the unit has
    // the permission.
    ASSERT_TRUE(PumpUntil([&] { return remoteAllowed() == 2; }));
    auto& log = slave->Control<CListBox>(CEthernetLinkSlaveDlg::IDC_LOG);
    // Nothing is handed to the page in this loop. The items queue up, and the wait below passes
    // them on.
    for (int period = 0; period < 5; ++period) {
        target.PushPeriodic();
    }
    ASSERT_TRUE(PumpUntil([&] { return log.GetCount() >= 8; }));
    std::vector<std::string> lines;
    for (int i = 0; i < log.GetCount(); ++i) {
        lines.push_back(log.GetText(i));
    }
    const std::vector<std::string> expected = {
        "",
        "Received detection message from test set at IP = 192.168.1.99",
        "",
        "Received test parameter setting from test set at IP = 192.168.1.99",
        "Executing test with packets of 64 bytes and at 95000000 bits/s",
        "Executing test with packets of 64 bytes and at 1000 packets",
        "Returning test result message to test set at IP = 192.168.1.99",
        "",
    };
    // The length is asserted first, because the comparison below takes eight lines from the start
    // and would run past the end of a shorter log.
    ASSERT_GE(lines.size(), expected.size());
    // Only the first eight lines are compared, as the five periods may have logged more after
    // them.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expected);
    ui::test::SaveShot(slave->Widget(), "datacom-slave-master");
    // The panel locks while the unit answers another set.
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[0]));
    EXPECT_FALSE(Panel()->GetDlgItem(P::IDC_THROUGHPUT)->IsWindowEnabled());
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[1]));
    ASSERT_TRUE(test_support::ClickOnScreen(*slave, CEthernetLinkSlaveDlg::IDC_SWITCH));
    ASSERT_TRUE(PumpUntil([&] { return remoteAllowed() == 0; }));
}

} // namespace ethernet_sim_test
