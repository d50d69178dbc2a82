// The wizard's page side walked through stand-in steps: the choice-step rows, the steps opened by
// dialog id, the finish table, the commit of the staged blocks, the abort and the messages.

#include "tests/setup/ConnectPageTestSupport.h"

#include "src/controls/TestName.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/setup/EthernetPorts.h"
#include "src/setup/SetupStepFactory.h"
#include "src/text/TextTable.h"

namespace connect_wizard_test {

using connect_page_test_support::ConnectPageFixture;
using connect_page_test_support::MakeTestCase;
using connect_page_test_support::TestCase;

// Tests drive the page as a user would, by sending click events to the page and to its current
// step, then read the results from the data layer and from the recorded items and messages.
class ConnectWizardTest : public ConnectPageFixture {
protected:
    // Goes through the page's event dispatch by control id, so a page must exist: MakePage has to
    // come before the first Click.
    void Click(int id) { page->SendEvent(id, DISPID_CLICK); }
    // The data layer's interface setup in mode 1 (single port) or 2 (dual port).
    void SetInterfaceMode(BYTE mode) {
        std::array<BYTE, 70> setup{};
        // Reads the whole 70-byte record first and changes one byte in it, so the other settings
        // go back unchanged.
        uds.GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*setup.data()));
        setup[diagram::kInterfaceSetupModeOffset] = mode;
        uds.SetInterfaceSetup(reinterpret_cast<const INTERFACE_SETUP&>(*setup.data()));
    }
    int StepId() {
        setup::CStandInStep* step = Current();
        return step != nullptr ? step->RegistrationId() : -1;
    }
    setup::CStandInStep* Current() {
        // A step with a real dialog class, such as CTestName, fails the cast and comes back as
        // null, just as a missing step does.
        return dynamic_cast<setup::CStandInStep*>(page->CurrentStep());
    }
    // Presses a button of the current stand-in step.
    void Press(int id) {
        setup::CStandInStep* step = Current();
        // A failed ASSERT in a helper returns from the helper only. The calling test goes on, so
        // it still has to check the state it expects after the press.
        ASSERT_NE(step, nullptr);
        step->SendEvent(id, DISPID_CLICK);
    }
    // The ids the data layer reported since `from`, in order.
    std::vector<DWORD> ItemsFrom(std::size_t from) const {
        // Copies the tail of the list. The start index must come from an earlier items.ids.size(),
        // so it never exceeds the current size; an equal size gives an empty vector.
        return {items.ids.begin() + static_cast<std::ptrdiff_t>(from), items.ids.end()};
    }
};

TEST_F(ConnectWizardTest, ChoiceStepRowsGiveTheirArguments) {
    struct Row {
        int step;
        int naming;
        std::vector<int> values; // step passed, family, current, allowed, last
        const char* title;
        int language = 0;
    };
    // The step asked for and the first value passed can differ. Step 2 passes 4 under naming mode
    // 0 but 3 under naming mode 1, and step 23 passes 12 like step 12 does, told apart only by the
    // third value, 1 instead of 0.
    const Row rows[] = {
        {0, 0, {0, 3, 0, 1, 0}, "Interface Rate Selection"},
        {1, 1, {1, 2, 1, 1, 0}, "Interface Rate Selection"},
        {2, 0, {4, 3, 0, 1, 0}, "STM-N/OC-N Rate Selection"},
        {2, 1, {3, 3, 5, 1, 0}, "STM-N Rate Selection"},
        {8, 0, {8, 3, 0, 1, 1}, "Analyzer Selection"},
        {12, 0, {12, 0, 0, 0, 0}, "Ethernet Analyzer Configuration"},
        {23, 0, {12, 0, 1, 0, 0}, "Ethernet Analyzer Configuration"},
        {25, 0, {25, 3, 2, 1, 0}, "Interface Rate Selection"},
        {0, 0, {0, 3, 0, 1, 0}, "Selection du taux PDH/DSN", 1},
        {2, 0, {4, 3, 0, 1, 0}, "Selection du taux STM-N/OC-N", 1},
        {2, 1, {3, 3, 5, 1, 0}, "Selection du taux STM-N", 1},
        {8, 0, {8, 3, 0, 1, 1}, "Selection du Analyseur", 1},
        {12, 0, {12, 0, 0, 0, 0}, "Configuration du Ethernet", 1},
        {14, 0, {14, 3, 0, 1, 1}, "Selection du Analyseur/MUX", 1},
    };
    for (const Row& row : rows) {
        // The old page goes before the language and naming mode change, so each row is judged on a
        // page built under its own settings.
        page.reset();
        g_nLanguage = row.language;
        uds.SetNamingMode(row.naming);
        CConnectDlg& p = MakePage();
        ASSERT_TRUE(p.OpenConfigDialog(CConnectDlg::kChoiceStep, row.step, 1)) << row.step;
        // Choice steps all register under dialog id 265 whatever their row, so the arguments are
        // what tells one from another.
        setup::CStandInStep* step = StandIn(265);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Arguments().values, row.values) << row.step;
        EXPECT_EQ(step->Arguments().title, row.title) << row.step;
        EXPECT_EQ(step->Arguments().mode, 1);
    }
    // The language is a global that outlives the fixture, so it returns to 0 for the tests that
    // run after this one.
    g_nLanguage = 0;
}

// The Ethernet rate step's title names its port, in the page's language.
TEST_F(ConnectWizardTest, TheEthernetRateStepTitleNamesItsPortInTheLanguage) {
    struct Row {
        int language;
        int argument;
        const char* title;
    };
    // Both ports use dialog 410. The argument alone picks the number in the title: 1 gives "Port
    // 1", 2 gives "Port 2".
    const Row rows[] = {{0, 1, "Ethernet Interface Configuration Port 1"},
                        {0, 2, "Ethernet Interface Configuration Port 2"},
                        {1, 1, "Configuration du Ethernet Port 1"}};
    for (const Row& row : rows) {
        page.reset();
        g_nLanguage = row.language;
        CConnectDlg& p = MakePage();
        ASSERT_TRUE(p.OpenConfigDialog(410, row.argument, 1)) << row.title;
        setup::CStandInStep* step = StandIn(410);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Arguments().title, row.title);
    }
    g_nLanguage = 0;
}

TEST_F(ConnectWizardTest, ChoiceStepsSetTheirChoicesFirst) {
    CConnectDlg& p = MakePage();
    p.SetDS1E1Choice(1);
    // The current step set here shows up as the third value, 5, in the arguments of step 13 below.
    p.SetCurrentStep(5);
    ASSERT_TRUE(p.OpenConfigDialog(CConnectDlg::kChoiceStep, 13, 1));
    EXPECT_EQ(p.Choices().lowRatePayload, 1);
    EXPECT_EQ(StandIn(265)->Arguments().values, (std::vector<int>{13, 3, 5, 1, 1}));
    p.SetDS3E3Choice(1);
    // Steps 13 and 21 both register as 265, so if the earlier one stayed open the list of open
    // children would hold that id twice.
    ASSERT_TRUE(p.OpenConfigDialog(CConnectDlg::kChoiceStep, 21, 0));
    EXPECT_EQ(p.Choices().ds3e3Analyzer, 1);
    EXPECT_EQ(p.Choices().pdhMux, 1);
    // The keep value 0 closed the open choice step first.
    EXPECT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
}

TEST_F(ConnectWizardTest, StepsOpenByDialogIdWithTheirArguments) {
    // The dialog asked for isn't always the one opened, because the page's choices can redirect
    // it. The state function makes those choices, and opened holds the id that must result.
    struct Case {
        int dialog;
        int argument;
        std::function<void(CConnectDlg&)> state;
        int opened;
        std::vector<int> values;
    };
    // Dialog 110 shows the redirection: interface choice 3 opens 110 itself with the value 3,
    // choice 4 opens 409 and choice 5 opens 404. Dialog 121 opens as 121 at current step 16, but
    // as 304 at current step 12, where the argument 28 is passed through.
    const Case cases[] = {
        {109, 0, [](CConnectDlg& p) { p.SetDS1E1Choice(0); }, 109, {}},
        {109, 0, [](CConnectDlg& p) { p.SetDS1E1Choice(1); }, 298, {}},
        {118, 0, [](CConnectDlg& p) { p.SetDS3E3Choice(1); }, 293, {}},
        {110, 0, [](CConnectDlg& p) { p.SetInterfaceChoice(3); }, 110, {3}},
        {110, 0, [](CConnectDlg& p) { p.SetInterfaceChoice(4); }, 409, {}},
        {110, 0, [](CConnectDlg& p) { p.SetInterfaceChoice(5); }, 404, {}},
        {112, 0, [](CConnectDlg& p) { p.SetOpticalRate(2); }, 112, {30}},
        {326, 0, [](CConnectDlg& p) { p.SetOpticalRate(8); }, 326, {118}},
        {121, 0, [](CConnectDlg& p) { p.SetCurrentStep(16); }, 121, {2, 14}},
        {121, 28, [](CConnectDlg& p) { p.SetCurrentStep(12); }, 304, {28}},
        {122, 17, [](CConnectDlg& p) { p.SetCurrentStep(8); }, 405, {2, 17}},
        {406, 29, [](CConnectDlg& p) { p.SetCurrentStep(14); }, 406, {29}},
    };
    for (const Case& c : cases) {
        page.reset();
        CConnectDlg& p = MakePage();
        // The choices must be in place before the dialog is requested, since they decide which
        // step is built.
        c.state(p);
        ASSERT_TRUE(p.OpenConfigDialog(c.dialog, c.argument, 1)) << c.dialog;
        setup::CStandInStep* step = StandIn(c.opened);
        ASSERT_NE(step, nullptr) << c.dialog << " -> " << c.opened;
        EXPECT_EQ(step->Arguments().values, c.values) << c.dialog;
        // The main window must be told the id that was really opened, not the one requested.
        EXPECT_EQ(main.registered.back(), c.opened);
        EXPECT_FALSE(p.IsWindowEnabled());
    }
}

TEST_F(ConnectWizardTest, TheTestNameStepIsTheBuiltDialog) {
    CConnectDlg& p = MakePage();
    ASSERT_TRUE(p.OpenConfigDialog(CConnectDlg::kTestNameDialog, 8, 1));
    auto* name = dynamic_cast<CTestName*>(p.ChildDialog(CConnectDlg::kTestNameDialog));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Mode(), 1);
    EXPECT_EQ(name->Test(), 0);
}

TEST_F(ConnectWizardTest, OpeningNothingEndsTheWizardAndEnablesThePage) {
    CConnectDlg& p = MakePage();
    // Starts a wizard so that the failed opening below has a running state, a highlighted column
    // and a disabled page to undo.
    Click(1059);
    ASSERT_EQ(p.WizardRunning(), 1);
    ASSERT_FALSE(p.IsWindowEnabled());
    p.SetInterfaceChoice(0); // no electrical step serves DS3 on the electrical connector
    EXPECT_FALSE(p.OpenConfigDialog(110, 0, 1));
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_EQ(p.GetCurrentColumn(), diagram::kNoColumn);
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_TRUE(main.pagesEnabled);
    // An unknown dialog id is refused as well, this time with no wizard running, and the page must
    // stay enabled.
    EXPECT_FALSE(p.OpenConfigDialog(9999, 0, 1));
    EXPECT_TRUE(p.IsWindowEnabled());
}

TEST_F(ConnectWizardTest, AnInvalidFinishStepShowsInvalidTestcaseAndEndsTheWizard) {
    CConnectDlg& p = MakePage();
    Click(1056);
    ASSERT_EQ(p.WizardRunning(), 1);
    // Step 9 has no test for this column. That is a different failure from a valid finish that
    // finds no free test, and it has its own message.
    p.WizardNext(9);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "\n\n Invalid Testcase.");
    EXPECT_EQ(messages[0].second, 16u);
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_EQ(p.GetCurrentColumn(), diagram::kNoColumn);
}

TEST_F(ConnectWizardTest, FinishTableAssignsTheColumnsCode) {
    struct Case {
        int column;
        int step;
        std::function<void(CConnectDlg&)> state;
        TestTypeCode code;
    };
    // The same finish step gives different codes by state. Step 14 from column 1059 gives 2 at
    // current step 1 but 51 at current step 7, and step 11 from column 1197 gives 63 in dual-port
    // mode but 61 in single-port mode.
    const Case cases[] = {
        {1056, 0, [](CConnectDlg&) {}, 1},
        {1059, 1, [](CConnectDlg& p) { p.SetDS3E3Choice(1); }, 71},
        {1056, 13, [](CConnectDlg& p) { p.SetDS1E1Choice(1); }, 70},
        {1059, 14, [](CConnectDlg& p) { p.SetCurrentStep(1); }, 2},
        {1064, 16, [](CConnectDlg& p) { p.SetCurrentStep(0); }, 7},
        {1064, 2, [](CConnectDlg&) {}, 10},
        // The PDH-multiplex continuation with the multiplex free: the column's chooser.
        {1059, 6, [](CConnectDlg&) {}, 3},
        {1059, 6, [](CConnectDlg& p) { p.SetDS3E3Choice(1); }, 72},
        {1059, 8, [](CConnectDlg& p) { p.SetCurrentStep(2); }, 3},
        // Category 3: DS0/DS1 in VT1.5 on OC-3.
        {1064, 7, [](CConnectDlg& p) { p.SetCurrentStep(3); }, 8},
        // Category 5 and 7 end in the signal measurement.
        {1056, 13, [](CConnectDlg& p) { p.SetCurrentStep(5); }, 50},
        {1059, 14, [](CConnectDlg& p) { p.SetCurrentStep(7); }, 51},
        {1859, 10, [](CConnectDlg&) {}, 11},
        // The DS3/E3 analyzer by category: 0 DS3, 10 E3.
        {1059, 15, [](CConnectDlg& p) { p.SetCurrentStep(0); }, 2},
        {1059, 15,
         [](CConnectDlg& p) {
             // Both settings matter here: step 15 with the E3 choice at category 10 gives 71,
             // while the row before it gives 2 at category 0.
             p.SetDS3E3Choice(1);
             p.SetCurrentStep(10);
         },
         71},
        // Category 4 ends in the overhead processor.
        {1064, 18, [](CConnectDlg& p) { p.SetCurrentStep(4); }, 10},
        // The Ethernet ports' analyzers: dual-port mode (the demo's) takes both ports, single-port
        // mode one.
        {1197, 11, [](CConnectDlg&) {}, 63},
        {1203, 22, [](CConnectDlg&) {}, 63},
        {1197, 11, [this](CConnectDlg&) { SetInterfaceMode(1); }, 61},
        {1203, 22, [this](CConnectDlg&) { SetInterfaceMode(1); }, 62},
    };
    for (const Case& c : cases) {
        // The loop renews only the page and the test case, so an interface mode set by one row can
        // carry over to the next. Rows that rely on the dual-port default therefore have to stand
        // before those that set mode 1.
        page.reset();
        // Frees both tests before the new page is built. Otherwise the previous row's result would
        // still occupy test 0, where the new code is expected.
        uds.SetTestCaseConfig(
            reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(0, 0).data()));
        CConnectDlg& p = MakePage();
        Click(c.column);
        // Runs after the click has started the wizard, standing for what the user picks in the
        // steps, and before WizardNext evaluates it.
        c.state(p);
        p.WizardNext(c.step);
        EXPECT_EQ(TypeIn(ReadTestCase(), 0), c.code) << c.column << " step " << c.step;
        EXPECT_EQ(p.TestType(0), c.code);
        EXPECT_EQ(p.WizardRunning(), 0);
        // The streamed text is evaluated only when the check fails, which means the list isn't
        // empty, so back() is never called on an empty list.
        EXPECT_TRUE(messages.empty()) << messages.back().first;
        messages.clear();
    }
}

TEST_F(ConnectWizardTest, AFinishThatAssignsNothingSaysSo) {
    CConnectDlg& p = MakePage();
    // Done before the click, because a test case changed while a wizard runs would abort it. The
    // same column and step assign code 10 in the finish table when a test is free.
    PutTestCase(MakeTestCase(1, 2)); // both tests in use
    Click(1064);
    p.WizardNext(2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "\n\n The test could not be set up.");
    EXPECT_EQ(messages[0].second, 16u);
    // The refused finish must leave both occupied tests with their old codes.
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 1);
    EXPECT_EQ(TypeIn(ReadTestCase(), 1), 2);
}

TEST_F(ConnectWizardTest, AWizardThroughStandInsCommitsEachStagedBlockInPathOrder) {
    uds.SetNamingMode(1);
    // The target's STM-1 AU-4 multiplex is in AU-4 mode.
    std::array<BYTE, 167> au4Record{};
    const DWORD au4Size = 167;
    // The record's first four bytes carry its own size, 167; the mode byte follows at offset 8.
    std::memcpy(au4Record.data(), &au4Size, 4);
    au4Record[8] = 1;
    uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(*au4Record.data()));
    CConnectDlg& p = MakePage();
    Click(1064); // optical: choice step 2
    ASSERT_EQ(StepId(), 265);
    Press(setup::CStandInStep::IDC_NEXT); // STM-1 interface
    ASSERT_EQ(StepId(), 326);
    Press(setup::CStandInStep::IDC_NEXT); // choice step 5
    ASSERT_EQ(StepId(), 265);
    // The id 265 alone can't prove that the wizard moved on, so the first argument confirms which
    // choice step is showing.
    ASSERT_EQ(Current()->Arguments().values[0], 5);
    Press(setup::CStandInStep::IDC_NEXT); // AU-4 multiplex
    ASSERT_EQ(StepId(), 329);
    Press(setup::CStandInStep::IDC_NEXT); // choice step 17
    ASSERT_EQ(StepId(), 265);
    ASSERT_EQ(Current()->Arguments().values[0], 17);
    p.SetCurrentStep(7); // the user picks VC-12 and finishes here
    // Taken just before Finish, so items reported by the setup and the earlier steps don't count
    // as part of the commit.
    const std::size_t from = items.ids.size();
    Press(setup::CStandInStep::IDC_FINISH);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 98);
    EXPECT_EQ(DownSlots(), (std::vector<int>{3, 7, 9, 11, 13}));
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_EQ(p.WizardRunning(), 0);
    // The test case, then the STM-1 interface, the AU-4 multiplex and the VC-12 multiplex.
    std::vector<DWORD> writes;
    for (DWORD id : ItemsFrom(from)) {
        // Folds only neighbouring repeats: 38, 38, 89 becomes 38, 89. An id that came back after
        // another one would still appear twice, so a wrong order isn't hidden.
        if (writes.empty() || writes.back() != id) {
            writes.push_back(id);
        }
    }
    EXPECT_EQ(writes, (std::vector<DWORD>{38, 89, 94, 92}));
    std::array<BYTE, 20> stm1{};
    // The ids prove only that something was written. Reading the records back shows that the
    // contents staged by each step arrived too.
    uds.ReadCache(89, 0, stm1.data(), 20);
    EXPECT_EQ(stm1[4], 15);
    std::array<BYTE, 167> au4{};
    uds.ReadCache(94, 0, au4.data(), 167);
    DWORD code = 0;
    // The code is four bytes wide at offset 4, right after the size, so it is copied out and
    // compared as a whole.
    std::memcpy(&code, au4.data() + 4, 4);
    EXPECT_EQ(code, 255u);
    std::array<BYTE, 25> vc12{};
    uds.GetVC12MuxConfig(reinterpret_cast<PDH_MUX_CONFIG&>(*vc12.data()));
    EXPECT_EQ(vc12[4], 127);
}

TEST_F(ConnectWizardTest, CancelEndsTheWizardAndRestoresTheHighlight) {
    CConnectDlg& p = MakePage();
    Click(1064);
    Press(setup::CStandInStep::IDC_CANCEL);
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_EQ(p.GetCurrentColumn(), diagram::kNoColumn);
    // Cancelling must assign nothing, so test 0 still has code 0.
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 0);
}

TEST_F(ConnectWizardTest, BackFromE34ClosesTheOpenChoiceStep) {
    CConnectDlg& p = MakePage();
    Click(1859);
    // The keep value 1 leaves the first choice step open beneath this one. The argument 27 is the
    // choice step that Back has to lead to.
    ASSERT_TRUE(p.OpenConfigDialog(406, 27, 1));
    ASSERT_EQ(p.OpenChildIds(), (std::vector<int>{265, 406}));
    Press(setup::CStandInStep::IDC_BACK);
    // One remaining 265 means the old choice step was closed rather than left beneath the one for
    // step 27.
    EXPECT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
    EXPECT_EQ(Current()->Arguments().values[0], 27);
}

TEST_F(ConnectWizardTest, ATestCaseChangedElsewhereAbortsTheWizardOnce) {
    CConnectDlg& p = MakePage();
    Click(1059);
    ASSERT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
    // The count before the change, so that exactly one more shows the open step was closed once
    // and not again by a second pass through the abort.
    const int unregistered = main.unregistered;
    PutTestCase(MakeTestCase(1, 0));
    EXPECT_EQ(main.unregistered, unregistered + 1);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_EQ(p.WizardRunning(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first,
              "\n A testcase is being changed from outside. \n The wizard will abort.");
    EXPECT_EQ(messages[0].second, 48u);
    // After the abort the page has taken over the code written from outside.
    EXPECT_EQ(p.TestType(0), 1);
}

TEST_F(ConnectWizardTest, StagedBlocksTakeOnlyTheirOwnSize) {
    CConnectDlg& p = MakePage();
    std::array<BYTE, 16> ds1{};
    ds1[6] = 2;
    EXPECT_TRUE(p.SetWizardConfigBlock(0, ds1, 0));
    // One byte short of the 16 that block 0 takes, so both reading and writing must be refused.
    std::array<BYTE, 15> wrong{};
    EXPECT_FALSE(p.GetWizardConfigBlock(0, wrong, 0));
    EXPECT_FALSE(p.SetWizardConfigBlock(0, wrong, 0));
    std::array<BYTE, 16> back{};
    EXPECT_TRUE(p.GetWizardConfigBlock(0, back, 0));
    // The refused write left the staged block alone, so byte 6 still holds the 2 set first.
    EXPECT_EQ(back[6], 2);
    // A size of 0 reports that there is no block to stage for this pair of arguments.
    EXPECT_EQ(p.GetWizardConfigBlockSize(5, 0), 0u);
}

} // namespace connect_wizard_test

namespace connect_wizard_test {

TEST_F(ConnectWizardTest, ATestSetUpOfflineIsNotDrawnAgainByItsOwnItem) {
    CConnectDlg& p = MakePage();
    Click(1056);
    p.WizardNext(0);
    ASSERT_EQ(p.TestType(0), 1);
    // Counted after the wizard's own write of the test case, item 38, so any increase comes from
    // handling the notice.
    const std::size_t written = items.CountOf(38);
    // The main window hands the data layer's notice of the write back to the page.
    p.OnTargetEvent(38, nullptr);
    EXPECT_EQ(items.CountOf(38), written);
    // A notice mistaken for an outside change would show up here as the abort message.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(p.TestsInUse(), 1);
    EXPECT_EQ(DownSlots(), (std::vector<int>{0, 11}));
}

} // namespace connect_wizard_test
