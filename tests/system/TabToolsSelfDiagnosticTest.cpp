// The self-diagnostic tab: the signal list from the interface mask, the start rule, a demo start
// refused, and against the simulator the report's rows and states, a start that reaches the
// module and locks the pages, and the loopback question of the interface test.

#include "src/system/TabToolsSelfDiagnostic.h"
#include "platform/base/Clock.h"
#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "sim/SystemModels.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/opcodes/CSDSOpcode.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/system/TabTools.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include <string>
#include <utility>
#include <vector>

namespace tab_self_diagnostic_test {

using D = CTabToolsSelfDiagnostic;
constexpr int kDiagnosticTab = 4; // the fifth click area

// Has to run before the page is built, since the page makes the tab through this factory. TearDown
// registers nullptr under the same id to take it back.
void RegisterDiagnosticTab() {
    system_pages::RegisterToolsTab(D::IDD, [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
        return std::make_unique<CTabToolsSelfDiagnostic>(p, p.Host(), data);
    });
}

TEST(SelfDiagSignals, TheMaskChoosesTheRowsInTheirOrderWithTheirNaming) {
    using Choices = std::vector<std::pair<DWORD, std::string>>;
    // An empty mask gives no rows at all; "All Interfaces" appears when there is at least one
    // signal to go with it.
    EXPECT_TRUE(system_pages::SelfDiagSignalChoices(0, false).empty());
    // The mask has bits 1, 16 and 21 set and gives five signals, so one bit can bring more than
    // one row. The rows are not sorted by id: 24 and 25 stand before 18 and 20. A caller must use
    // the id of the chosen row and not work it out from the position.
    EXPECT_EQ(system_pages::SelfDiagSignalChoices(0x210002, false),
              (Choices{{1, "All Interfaces"},
                       {3, "DS1"},
                       {24, "E4"},
                       {25, "STM-1e"},
                       {18, "10 Mbps Port 1"},
                       {20, "100 Mbps Port 1"}}));
    // 0x202 sets bits 1 and 9, which give the ids 3 and 11. The second argument changes the names
    // and not the ids: id 3 is "DS1" above and "1.5M" here.
    EXPECT_EQ(system_pages::SelfDiagSignalChoices(0x202, true),
              (Choices{{1, "All Interfaces"}, {3, "1.5M"}, {11, "2M"}}));
}

class DiagnosticTest : public tools_test_support::ToolsPageTest {
protected:
    // The tab is opened by a click in the set-up, so each test starts from a tab that has already
    // loaded its values. A failed step here keeps the test body from running.
    void SetUp() override {
        ToolsPageTest::SetUp();
        RegisterDiagnosticTab();
        MakePage();
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kDiagnosticTab]));
        tab = dynamic_cast<D*>(page->TabById(D::IDD));
        ASSERT_NE(tab, nullptr);
    }
    void TearDown() override {
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(D::IDD, nullptr);
    }
    D* tab = nullptr;
};

TEST_F(DiagnosticTest, PowerUpIsNeverStartedAndADemoStartIsRefused) {
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_STATUS), "Inactive");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_LIST_TITLE), "Self-Diagnostic Results");
    // The ten rows are there before any report has come, so a report fills existing rows.
    EXPECT_EQ(tab->Control<CListCtrl>(D::IDC_LIST).GetItemCount(), 10);
    EXPECT_FALSE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled()) << "Power-Up";
    // Index 2 of the type list is "Self". The start rule is applied on the choice itself, with no
    // report needed to enable the button.
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_TYPE, 2));
    EXPECT_TRUE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled()) << "Self";
    // Offline the data layer answers 12: the button comes back up, nothing is locked.
    EXPECT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    // The click had pushed the button down, so 0 shows that the refusal put it back. Both
    // switching flags must still be 1, or a refused start would leave the user held on this tab.
    EXPECT_EQ(tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue(), 0);
    EXPECT_EQ(window.pageSwitching, 1);
    EXPECT_EQ(page->TabSwitching(), 1);
    test_support::ExpectTidyLayout(*tab, "self-diagnostic tab");
}

// The four values are drawn in blue on the page colour.
TEST_F(DiagnosticTest, TheValuesAreDrawnInBlueOnThePageColour) {
    for (int id : {D::IDC_STATUS, D::IDC_RESULT, D::IDC_COMPLETION, D::IDC_ELAPSED}) {
        SCOPED_TRACE(id);
        // The colour has blue in its high byte and red in its low byte, so 0xFF0000 is pure blue.
        EXPECT_EQ(tab->Control<CStatic>(id).GetTextColor(), 0xFF0000u);
        // Painting the control into an image checks what is drawn, which a stored text colour
        // alone would not show.
        const QImage shot = tab->GetDlgItem(id)->Widget()->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        bool blue = false;
        // Both loops stop at the first blue pixel. The limits leave room for smoothed letter
        // edges, where blue is mixed with the page colour.
        for (int y = 0; y < shot.height() && !blue; ++y) {
            for (int x = 0; x < shot.width() && !blue; ++x) {
                const QColor c = shot.pixelColor(x, y);
                blue = c.blue() > 150 && c.red() < 90 && c.green() < 90;
            }
        }
        EXPECT_TRUE(blue) << "some of the text is painted blue";
        // The bottom right corner is taken as a spot without text, so it shows the background.
        EXPECT_EQ(ui::FromQColor(shot.pixelColor(shot.width() - 1, shot.height() - 1)),
                  ui::kPageColor);
    }
}

// The results list: four centred columns, grid lines, black text on the page colour.
TEST_F(DiagnosticTest, TheResultsListIsCentredWithGridLinesOnThePageColour) {
    auto& list = tab->Control<CListCtrl>(D::IDC_LIST);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(list.GetColumnFormat(column), CListCtrl::kColumnCentre) << column;
    }
    EXPECT_TRUE(list.GetGridLines());
    const QPalette palette = list.Widget()->palette();
    // Qt fills an item view with the Base role and writes its items in the Text role, so these two
    // palette entries decide how the list looks.
    EXPECT_EQ(ui::FromQColor(palette.color(QPalette::Base)), ui::kPageColor);
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
}

class DiagnosticLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterDiagnosticTab();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // Set before the page exists, because the tab builds its signal list from this mask. 0x212
        // has bits 1, 4 and 9; after "All Interfaces" at index 0 they give rows 1, 2 and 3, so the
        // signal with id 11 is at index 3, where the interface test picks it.
        target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode,
                                        [](sim::SdsModel& m) { m.config.testMask = 0x212; });
        page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
        window.page = page.get();
        window.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[kDiagnosticTab]));
        tab = dynamic_cast<D*>(page->TabById(D::IDD));
        ASSERT_NE(tab, nullptr);
    }
    void TearDown() override {
        // The page is destroyed before the link is closed. Modal answers that no dialog used are
        // dropped, so they cannot answer a dialog in the next test.
        page.reset();
        ui::test::ClearModalAnswers();
        system_pages::RegisterToolsTab(D::IDD, nullptr);
        CloseLink();
    }
    // The module's report: status, result, and error entries (test id, code, value).
    void Report(BYTE state, BYTE result, std::vector<std::uint64_t> entries, DWORD count) {
        target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode, [&](sim::SdsModel& m) {
            m.report.state = state;
            m.report.result = result;
            m.report.counter1 = 40;
            m.report.counter2 = 17;
            // The count is given apart from the entries, so a test can report more errors than the
            // ten slots hold.
            m.report.field17 = count;
            for (std::size_t i = 0; i < 10; ++i) {
                // Slots without an entry are zeroed, so nothing of an earlier report stays in the
                // model. Rows that still show old values then do so because the tab left them
                // alone.
                m.report.values[i] = i < entries.size() ? entries[i] : 0;
            }
        });
        // Has the tab take the new report at once, so a test can check the controls straight after
        // Report without running the unit's periods.
        tab->RefreshReport(1);
    }
    static std::uint64_t Entry(DWORD test, DWORD code, DWORD value) {
        // The test id goes in bits 48-63, the code in 32-47 and the value in the low 32:
        // Entry(0x10, 0x200, 0x3000) is 0x0010020000003000. Both upper parts are widened before
        // the shift, since shifting a 32-bit number by 32 or more is undefined.
        return std::uint64_t{test} << 48 | std::uint64_t{code} << 32 | value;
    }
    std::string Cell(int row, int column) {
        return tab->Control<CListCtrl>(D::IDC_LIST).GetItemText(row, column);
    }
    sim::SdsModel Model() {
        sim::SdsModel copy;
        // The copy is taken inside WithModel, so its fields belong to one moment. Changing the
        // copy does not change the unit.
        target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode, [&](sim::SdsModel& m) { copy = m; });
        return copy;
    }

    // The items the data layer reports go to the tools page on this thread, as the main window
    // hands them on.
    void RouteItems() {
        // The callback just queues the id under the lock and touches no control, since it may be
        // called on a thread other than the one that owns the windows. The fixture comes in
        // through the self pointer because the lambda captures nothing, so the callback must be
        // unset before the fixture goes.
        uds.SetUpdateCallback(
            [](void* self, DWORD id, void*) {
                auto* test = static_cast<DiagnosticLiveTest*>(self);
                std::lock_guard guard(test->itemLock);
                test->pending.push_back(id);
                return 1;
            },
            this);
    }
    void DeliverItems() {
        std::vector<DWORD> items;
        {
            std::lock_guard guard(itemLock);
            // The ids are swapped out so that the lock is free while the page handles them.
            // Handling one can lead the data layer to report another, which would otherwise wait
            // on this lock; it is queued for the next round.
            items.swap(pending);
        }
        for (DWORD id : items) {
            // Items are handed on in the order they were reported, so a "Running" status is not
            // shown after the end that followed it.
            page->OnTargetEvent(id, nullptr);
        }
        ui::test::PumpEvents();
    }
    // Runs the unit's periods until `done`, handing each item to the page. The unit pushes its
    // state once a period (a second of its clock), as a unit does: pushed faster than the host
    // acknowledges them, the pushes would queue up in the unit in front of its end notice.
    bool RunUntil(const std::function<bool()>& done) {
        return sui::test::Eventually([&] {
            const std::uint64_t now = platform::CurrentClock().NowMs();
            // The first call pushes at once, as no period has been run yet. The time is kept
            // between calls: with the last push at 5000, a new RunUntil at 5400 delivers items and
            // pushes again from 6000 on.
            if (!m_lastPeriodMs || now - *m_lastPeriodMs >= kUnitPeriodMs) {
                m_lastPeriodMs = now;
                target.PushPeriodic();
            }
            // Delivery comes before the check in each round, so `done` sees the page with the
            // items queued so far already handled.
            DeliverItems();
            return done();
        });
    }

    tools_test_support::FakeMainWindow window;
    std::unique_ptr<CTabTools> page;
    D* tab = nullptr;
    // Guards `pending`, which the data layer's callback fills and DeliverItems empties.
    std::mutex itemLock;
    std::vector<DWORD> pending;
    static constexpr std::uint64_t kUnitPeriodMs = 1000;
    // Empty until the first period has been pushed; zero could not mark that, since it is a
    // possible clock value.
    std::optional<std::uint64_t> m_lastPeriodMs;
};

TEST_F(DiagnosticLiveTest, ASelfTestRunsToItsEndWithThePagesHeldAndAStopCancels) {
    RouteItems();
    target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode, [](sim::SdsModel& m) {
        // A short run, so the test reaches its end within a few periods. The error entry packs
        // test 0x21, code 0x5 and value 0x77, and its test id is what the list must show as
        // "0x0021".
        m.runSeconds = 3;
        m.errors = {std::uint64_t{0x21} << 48 | std::uint64_t{0x5} << 32 | 0x77};
    });
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_TYPE, 2));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    // The status text comes from the unit's pushes and not from the click, so the periods have to
    // run before it can be checked.
    ASSERT_TRUE(RunUntil([&] { return tab->GetDlgItemText(D::IDC_STATUS) == "Running"; }));
    EXPECT_EQ(window.pageSwitching, 0);
    EXPECT_EQ(page->TabSwitching(), 0);
    EXPECT_EQ(tab->Control<CListCtrl>(D::IDC_LIST).GetItemText(0, 1), "0x0021");
    // On a failure the message gives the page's view beside the unit's own state and its queue,
    // which tells a unit that did not finish from an end notice that was not delivered.
    ASSERT_TRUE(RunUntil([&] { return tab->GetDlgItemText(D::IDC_STATUS) == "Inactive"; }))
        << tab->GetDlgItemText(D::IDC_STATUS) << "/" << tab->GetDlgItemText(D::IDC_COMPLETION)
        << "/" << Model().running << "/" << int(Model().status.state[0]) << "/"
        << simulator.QueueStats().mostQueued;
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_RESULT), "Successful");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_COMPLETION), "100");
    EXPECT_EQ(window.pageSwitching, 1);
    EXPECT_EQ(page->TabSwitching(), 1);
    // A stop: Canceling, then Canceled.
    target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode,
                                    [](sim::SdsModel& m) { m.runSeconds = 1000; });
    // Each click once the page has released the button after the last status: enabled and in
    // the state that status gives.
    const auto buttonReady = [&](long value) {
        return tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled() &&
               tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue() == value;
    };
    // The start needs the button up and enabled, the stop below needs it down and enabled. A click
    // that came too early would meet a disabled button, or would ask for the opposite action.
    ASSERT_TRUE(RunUntil([&] { return buttonReady(0); }));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    ASSERT_TRUE(RunUntil([&] { return tab->GetDlgItemText(D::IDC_STATUS) == "Running"; }));
    ASSERT_TRUE(RunUntil([&] { return buttonReady(1); }));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    // Waits for the result, because "Canceling" comes first and shows no result yet. The final
    // status, the button and page switching are checked once the cancel is complete.
    ASSERT_TRUE(RunUntil([&] { return tab->GetDlgItemText(D::IDC_RESULT) == "Canceled"; }))
        << tab->GetDlgItemText(D::IDC_RESULT) << "/" << tab->GetDlgItemText(D::IDC_STATUS) << "/"
        << tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue() << "/" << Model().running << "/"
        << simulator.QueueStats().mostQueued;
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_STATUS), "Inactive");
    EXPECT_TRUE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 1);
    // From here no callback can reach this fixture, which is about to be destroyed.
    uds.SetUpdateCallback(nullptr, nullptr);
}

// A stop late in the run, a second before its end: the unit ends the test canceled at the
// completion it had reached; it neither runs on to its end nor reports success.
TEST_F(DiagnosticLiveTest, ALateStopEndsCanceledAtTheCompletionReached) {
    RouteItems();
    target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode,
                                    [](sim::SdsModel& m) { m.runSeconds = 1000; });
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_TYPE, 2));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    ASSERT_TRUE(RunUntil([&] {
        return tab->GetDlgItemText(D::IDC_STATUS) == "Running" &&
               tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled();
    }));
    // The unit is in the last second of its run: its next period would end it.
    std::string reached;
    target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode, [&](sim::SdsModel& m) {
        // The end is set one second past the elapsed time: at 2 seconds elapsed, runSeconds
        // becomes 3. The completion is read in the same call, so both values belong to the same
        // period.
        m.runSeconds = m.report.counter2 + 1;
        reached = std::to_string(m.report.counter1);
    });
    // Makes sure the page already shows the unit's completion. Without this, the equal value after
    // the stop could not prove that the completion stood still.
    ASSERT_EQ(tab->GetDlgItemText(D::IDC_COMPLETION), reached);
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    // The unit has stopped by the time the click returns, before another period is pushed. The
    // page still has to wait for the report to show it.
    EXPECT_EQ(Model().running, false);
    ASSERT_TRUE(RunUntil([&] { return tab->GetDlgItemText(D::IDC_STATUS) == "Inactive"; }))
        << tab->GetDlgItemText(D::IDC_STATUS);
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_RESULT), "Canceled");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_COMPLETION), reached);
    // Later periods change nothing.
    for (int period = 0; period < 3; ++period) {
        // If the run were still going, a single further period would end it, so three are enough
        // to show that neither the result nor the completion moves.
        ASSERT_TRUE(target.PushPeriodic());
        DeliverItems();
    }
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_RESULT), "Canceled");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_COMPLETION), reached);
    EXPECT_EQ(window.pageSwitching, 1);
    uds.SetUpdateCallback(nullptr, nullptr);
}

TEST_F(DiagnosticLiveTest, TheReportsRowsAndStates) {
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_TYPE, 2));
    std::vector<std::uint64_t> twelve;
    for (DWORD i = 0; i < 10; ++i) {
        // Entry i carries test 0x10 + i, code 0x200 + i and value 0x3000 + i, so each cell tells
        // which entry it came from. Entry 4 has the value 0 for the "n/a" case.
        twelve.push_back(Entry(0x10 + i, 0x200 + i, i == 4 ? 0 : 0x3000 + i));
    }
    // Ten entries fill the report's slots while the count says twelve. State 2 is "Running", and
    // the result stays "n/a" as long as the test has not ended.
    Report(2, 0, twelve, 12);
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_STATUS), "Running");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_RESULT), "n/a");
    // Completion and elapsed time are the 40 and 17 that Report writes to counter1 and counter2.
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_COMPLETION), "40");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_ELAPSED), "17");
    EXPECT_EQ(tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue(), 1);
    // Column 0 holds the row's number from 1, so the last of the ten rows shows "10".
    EXPECT_EQ(Cell(9, 0), "10") << "twelve entries show ten rows";
    EXPECT_EQ(Cell(0, 1), "0x0010");
    EXPECT_EQ(Cell(0, 2), "0x0200");
    EXPECT_EQ(Cell(0, 3), "0x3000");
    EXPECT_EQ(Cell(4, 3), "n/a") << "a value of 0";
    ui::test::SaveShot(window.Widget(), "tools-diagnostic-running");
    // Three entries after more: rows 4 to 7 keep what they had.
    Report(2, 0, {Entry(1, 1, 1), Entry(2, 2, 2), Entry(3, 3, 3)}, 3);
    EXPECT_EQ(Cell(0, 1), "0x0001");
    // Row index 3 still has 0x10 + 3 = 0x13 from the report before, and index 6 has 0x16. A report
    // with fewer entries rewrites its own rows and does not clear these.
    EXPECT_EQ(Cell(3, 1), "0x0013");
    EXPECT_EQ(Cell(6, 1), "0x0016");
    // Canceling: the button up and disabled.
    Report(3, 0, {}, 0);
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_STATUS), "Canceling");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_RESULT), "n/a");
    EXPECT_EQ(tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue(), 0);
    EXPECT_FALSE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled());
    // Inactive with a result: everything free again.
    Report(0, 1, {}, 0);
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_STATUS), "Inactive");
    EXPECT_EQ(tab->GetDlgItemText(D::IDC_RESULT), "Successful");
    EXPECT_TRUE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled());
    EXPECT_EQ(window.pageSwitching, 1);
}

TEST_F(DiagnosticLiveTest, AStartReachesTheModuleAndLocksThePages) {
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_TYPE, 2));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    // Read straight after the click and without RouteItems, so what is checked here follows from
    // the click alone and not from a status the unit pushed.
    const sim::SdsModel started = Model();
    EXPECT_TRUE(started.running);
    // The test number equals the type's list index, 2 for Self. The mode goes with the type: 3
    // here, 5 for the interface test.
    EXPECT_EQ(started.config.test, 2);
    EXPECT_EQ(started.config.run, 1);
    EXPECT_EQ(started.config.mode, 3);
    // The pages are held as soon as the start is accepted, without waiting for the first "Running"
    // status, so the user cannot leave in between.
    EXPECT_EQ(window.pageSwitching, 0);
    EXPECT_EQ(page->TabSwitching(), 0);
    EXPECT_FALSE(tab->GetDlgItem(D::IDC_TYPE)->IsWindowEnabled());
    EXPECT_EQ(tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue(), 1);
    // Off asks the module to stop; the button waits for the report.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    EXPECT_FALSE(Model().running);
    // No report is handed to the page in this test, so the button stays disabled. The unit has
    // stopped, but the page does not free the button on its own account.
    EXPECT_FALSE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled());
}

TEST_F(DiagnosticLiveTest, TheInterfaceTestAsksForALoopbackAndATestCaseBlocksIt) {
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_TYPE, 3));
    // The signal list can be used with type 3, which tests an interface and so needs a signal to
    // be named.
    ASSERT_TRUE(tab->GetDlgItem(D::IDC_SIGNAL)->IsWindowEnabled());
    ASSERT_TRUE(ui::test::SelectByUser(*tab, D::IDC_SIGNAL, 3)); // "E1"
    std::string asked;
    // Set before the click, because the click does not return until the question has been
    // answered. If some other dialog came up, `asked` would stay empty and the text check would
    // fail.
    ui::test::OnNextModal([&](CDialog& dialog) {
        if (auto* box = dynamic_cast<CPopupMessageErrorDlg*>(&dialog)) {
            asked = box->Text();
        }
        dialog.EndDialog(IDNO);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    EXPECT_EQ(asked, "\nMake sure that the selected signal's output and input ports are connected "
                     "together (Loopback). Do you want to continue?");
    // After No the unit is not running and the button is up again, so the same click can be made a
    // second time below.
    EXPECT_FALSE(Model().running) << "nothing was sent";
    EXPECT_EQ(tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue(), 0);
    // Yes sends the signal's id with parameter code 5.
    ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDYES); });
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    const sim::SdsModel started = Model();
    EXPECT_EQ(started.config.test, 3);
    // The row's id 11 is sent and not its list index 3.
    EXPECT_EQ(started.config.argument, 11u);
    EXPECT_EQ(started.config.mode, 5);
    // Stopped and idle, a test set up in Test 1 blocks any start.
    RouteItems();
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, D::IDC_ON_OFF));
    // The run has to be over first. Otherwise the button could be disabled because of the stop,
    // and the last check would say nothing about the test case.
    ASSERT_TRUE(RunUntil([&] { return tab->GetDlgItemText(D::IDC_RESULT) == "Canceled"; }))
        << tab->GetDlgItemText(D::IDC_RESULT) << "/" << tab->GetDlgItemText(D::IDC_STATUS) << "/"
        << tab->Control<CTvkBttn>(D::IDC_ON_OFF).GetValue() << "/" << Model().running << "/"
        << simulator.QueueStats().mostQueued;
    // Items are no longer queued, so the page learns of the test case from the item 38 handed to
    // it below and from nothing else.
    uds.SetUpdateCallback(nullptr, nullptr);
    ASSERT_TRUE(StartTest(2));
    // Item 38 comes once the new test case is in the data layer.
    ASSERT_TRUE(sui::test::Eventually([&] {
        // Polled until the data layer's own copy has type 2. An item handed over earlier would
        // have the page read the old configuration and leave the button enabled.
        TEST_CASE_CONFIG record{};
        uds.GetTestCaseConfig(record, 0);
        return record.test1Type == 2;
    }));
    page->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(tab->GetDlgItem(D::IDC_ON_OFF)->IsWindowEnabled());
}

} // namespace tab_self_diagnostic_test
