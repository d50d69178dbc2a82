// The recorder on every interface step of the setup wizard: from each interface button of the
// Connection page the walk chooses the interface, and on its interface step the operator changes
// every list the step offers, then Finish. Each change is a line of the new test, written after
// the lines that choose it. The operator's longer path is walked too: Next from the interface
// step, the analyzer or multiplex chosen on the choice step, the multiplex step's lists changed,
// and Finish where the walk ends.

#include "src/scripting/TabScript.h"

#include "platform/ui/TestSeam.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupSteps.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace record_wizard_steps_test {

using setup::CzvtOCNRateConfig;

// The Finish buttons of the interface and multiplex steps and of the choice step.
constexpr int kFinishButtons[] = {
    1322, 2444, 2561, 3038, 4615, 2695, 4666, 4625, CzvtOCNRateConfig::IDC_FINISH};
// Next as clicked on the interface steps; the choice step has its own button,
// CzvtOCNRateConfig::IDC_NEXT, so the two ids are not interchangeable.
constexpr int kNext = 4240;

// One walk of the form button, choice step, interface step, end. Record drives it with no
// branching on the interface, so a new interface needs only a new row.
struct Walk {
    const char* name;
    int button;        // the interface button of the Connection page
    // Item data, not a list position; ItemWithData turns it into the index. The same value means
    // different things under different buttons: 1 gives E1 after button 1056 and E3 after button
    // 1059.
    int choice;        // the item data chosen on the first choice step
    // Compared with the context help id of the step's window, which proves the choice led to the
    // intended step before its lists are touched.
    int stepHelp;      // the interface step reached
    // The exact text of the script file, CRLF line ends included. Order counts: the two lines that
    // choose the test come first, then one line per changed list.
    const char* lines; // what the recording holds
};

// Owns the Connection page for one walk at a time, while the data layer `uds` comes from the base
// fixture and lives across the walks of a test. List settings therefore carry over from walk to
// walk unless a walk changes them.
class RecordWizardStepsTest : public script_test_support::RecordPanelFixture {
protected:
    // The setup steps are registered before a page exists, since the walks open them from its
    // buttons. TearDown undoes this in reverse.
    void SetUp() override {
        RecordPanelFixture::SetUp();
        setup::RegisterSetupSteps();
        mainWindow.ShowWindow(SW_SHOW);
    }
    // A failed ASSERT in a test body leaves the page alive, perhaps with a step open, so it is
    // destroyed here first: it must go before the steps are unregistered and before the base
    // fixture takes down the data layer it points to.
    void TearDown() override {
        connection.reset();
        setup::UnregisterSetupSteps();
        RecordPanelFixture::TearDown();
    }
    // Read again after every click that can move the wizard, because Next and Finish replace or
    // close the step and an older pointer no longer names the current one. Null means that no step
    // is open. The page must exist.
    CDialog* Step() { return connection->CurrentStep(); }
    // A step can hold a control that is hidden or disabled; the operator could not reach it, so it
    // counts as absent here.
    static bool Usable(CDialog& step, int id) {
        CWnd* control = step.GetDlgItem(id);
        return control != nullptr && control->IsWindowVisible() && control->IsWindowEnabled();
    }
    // Clicks the first usable button in the order of kFinishButtons and returns the result of that
    // click without trying the others. False with no usable button is a normal answer: Record
    // takes it as the sign to go on with Next.
    static bool ClickFinish(CDialog& step) {
        for (int id : kFinishButtons) {
            if (Usable(step, id)) {
                return test_support::ClickOnScreen(step, id);
            }
        }
        return false;
    }
    // Every list of the step that offers a choice, set to another item as the user sets it: the
    // ids changed.
    static std::vector<int> ChangeEveryList(CDialog& step) {
        std::vector<int> changed;
        // Usable is asked for each list as its turn comes, so a list that an earlier change has
        // hidden or disabled is skipped.
        for (const ui::ControlTemplate& control : step.Template().controls) {
            // The cast also yields null when the step has no control with this id, which the next
            // test relies on.
            auto* combo = control.kind == ui::Ctl::Combo
                              ? dynamic_cast<CCustomComboBox*>(step.GetDlgItem(control.id))
                              : nullptr;
            // The null test must stay first, as GetCount is called on the same pointer. A list
            // with fewer than two items has no other item to move to and would record nothing.
            if (combo == nullptr || !Usable(step, control.id) || combo->GetCount() < 2) {
                continue;
            }
            // Item 0 goes to 1 and any other selection goes to 0, so the pick always differs from
            // the current one. A second pass over a list that was at 0 brings it back: 0 to 1,
            // then 1 to 0. The expected lines of the path walks depend on this.
            if (ui::test::SelectByUser(step, control.id, combo->GetCurSel() == 0 ? 1 : 0)) {
                changed.push_back(control.id);
            }
        }
        return changed;
    }
    // A new test set up on the real Connection page, with the script tab recording into `name`.
    std::unique_ptr<CTabScript> ShowTheConnectionPageAndRecord(const std::string& name) {
        // Frees the tests left by the walk before, prior to building the page. The new test then
        // takes the first place, which is why the expected lines start with connection1.
        SetTestCase(-1, 0, 0);
        connection = std::make_unique<CConnectDlg>(&mainWindow, mainWindow, &uds);
        // Answers every message at once with IDOK, so no box waits for a user, and keeps the text
        // so that the tests can require that none came up.
        connection->SetMessageRunner([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        connection->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        auto tab = std::make_unique<CTabScript>(nullptr, macro.get(), &uds);
        tab->ShowWindow(SW_SHOW);
        // Recording starts before the first click on an interface button; a later start would miss
        // the choice of the interface. The caller must keep the returned tab alive until it has
        // stopped the recording.
        StartRecording(*tab, name);
        return tab;
    }
    // The walk recorded into `name`: the recorded text.
    std::string Record(const Walk& walk, const std::string& name) {
        // GoogleTest's ASSERT macros need a void function, so this one uses EXPECT and guards each
        // pointer with an if. A failed walk still runs to its end, stops the recording and returns
        // what was written.
        const std::unique_ptr<CTabScript> tab = ShowTheConnectionPageAndRecord(name);
        EXPECT_TRUE(test_support::ClickOnScreen(*connection, walk.button));
        // If the button opened no step, the cast of a null pointer gives null too, so one check
        // covers both a missing step and a step of another type.
        auto* choice = dynamic_cast<CzvtOCNRateConfig*>(Step());
        EXPECT_NE(choice, nullptr);
        if (choice != nullptr) {
            const int item = script_test_support::ItemWithData(
                choice->Control<CCustomComboBox>(CzvtOCNRateConfig::IDC_CHOICE),
                static_cast<std::uintptr_t>(walk.choice));
            EXPECT_GE(item, 0);
            EXPECT_TRUE(ui::test::SelectByUser(*choice, CzvtOCNRateConfig::IDC_CHOICE, item));
            EXPECT_TRUE(test_support::ClickOnScreen(*choice, CzvtOCNRateConfig::IDC_NEXT));
        }
        // Fetched anew, since Next has replaced the choice step.
        CDialog* step = Step();
        EXPECT_NE(step, nullptr);
        if (step != nullptr) {
            EXPECT_EQ(step->GetWindowContextHelpId(), static_cast<DWORD>(walk.stepHelp));
            // An empty result would mean that the step offered nothing to change, and the walk
            // would then prove nothing about its lists.
            EXPECT_FALSE(ChangeEveryList(*step).empty());
            // A step without Finish goes on to the choice of what ends the test.
            if (!ClickFinish(*step)) {
                EXPECT_TRUE(test_support::ClickOnScreen(*step, kNext));
                // The step after Next is finished with whatever it has selected; ClickFinish finds
                // the choice step's button through the last id of its list.
                EXPECT_TRUE(Step() != nullptr && ClickFinish(*Step()));
            }
        }
        // The wizard has to be closed by now; a step still open means that the Finish did not end
        // the walk.
        EXPECT_EQ(Step(), nullptr);
        // Gives the page the test-case report directly, while the recording still runs, as a step
        // of its own before the stop.
        connection->OnTargetEvent(script_test_support::kTestCaseId, nullptr);
        StopRecording(*tab);
        // Each walk builds its own page, and this one goes while the tab and the data layer are
        // still there.
        connection.reset();
        return script_test_support::ReadFile(CTabScript::ScriptsFolder() + name);
    }

    connect_page_test_support::FakeMainWindow mainWindow;
    std::unique_ptr<CConnectDlg> connection;
    std::vector<std::string> messages;
};

// Each interface is walked once, so no list is turned back to its earlier item. A second DS1 row,
// for example, would find the clock mode at looptimed and would not record that value again.
TEST_F(RecordWizardStepsTest, EveryListChangedOnAnInterfaceStepIsALineOfTheNewTest) {
    const Walk walks[] = {
        {"DS1", 1056, 0, 109,
         "connection1.telecom.ds1.interface=on\r\n"
         "connection1.telecom.ds1.trafficgenerator=ds1\r\n"
         "connection1.telecom.ds1.interfaceconfiguration.rxtermination=term\r\n"
         "connection1.telecom.ds1.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.ds1.interfaceconfiguration.lbo=standard,tx:0.0dbdsx\r\n"
         "connection1.telecom.ds1.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"E1", 1056, 1, 298,
         "connection1.telecom.e1.interface=on\r\n"
         "connection1.telecom.e1.trafficgenerator=e1\r\n"
         "connection1.telecom.e1.interfaceconfiguration.rxtermination=term\r\n"
         "connection1.telecom.e1.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.e1.interfaceconfiguration.lbo=high\r\n"
         "connection1.telecom.e1.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"DS3", 1059, 0, 118,
         "connection1.telecom.ds3.interface=on\r\n"
         "connection1.telecom.ds3.trafficgenerator=ds3\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.rxtermination=dsx-mon\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.lbo=dsx\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"E3", 1059, 1, 293,
         "connection1.telecom.e3.interface=on\r\n"
         "connection1.telecom.e3.trafficgenerator=e3\r\n"
         "connection1.telecom.e3.interfaceconfiguration.rxtermination=monitor\r\n"
         "connection1.telecom.e3.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.e3.interfaceconfiguration.lbo=low\r\n"
         "connection1.telecom.e3.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"STS-1", 1859, 2, 110,
         "connection1.telecom.sts-1.interface=on\r\n"
         "connection1.telecom.sts-1.trafficgenerator=sonet\r\n"
         "connection1.telecom.sts-1.interfaceconfiguration.rxinput=mon\r\n"
         "connection1.telecom.sts-1.interfaceconfiguration.lbo=dsx\r\n"
         "connection1.telecom.sts-1.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.sts-1.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"OC-3", 1064, 0, 112,
         "connection1.telecom.oc3.interface=on\r\n"
         "connection1.telecom.oc3.trafficgenerator=sonet\r\n"
         "connection1.telecom.oc3.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.oc3.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"OC-12", 1064, 1, 243,
         "connection1.telecom.oc12.interface=on\r\n"
         "connection1.telecom.oc12.trafficgenerator=sonet\r\n"
         "connection1.telecom.oc12.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.oc12.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"OC-48", 1064, 2, 246,
         "connection1.telecom.oc48.interface=on\r\n"
         "connection1.telecom.oc48.trafficgenerator=sonet\r\n"
         "connection1.telecom.oc48.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.oc48.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"OC-192", 1064, 3, 340,
         "connection1.telecom.oc192.interface=on\r\n"
         "connection1.telecom.oc192.trafficgenerator=sonet\r\n"
         "connection1.telecom.oc192.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"STM-1", 1064, 5, 326,
         "connection1.telecom.stm1.interface=on\r\n"
         "connection1.telecom.stm1.trafficgenerator=sdh-au4-stm1\r\n"
         "connection1.telecom.stm1.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.stm1.interfaceconfiguration.clockmode=looptimed\r\n"},
    };
    int run = 0;
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        // The counter gives walk1.scp, walk2.scp and so on, so the text read back cannot be left
        // over from another walk of this test.
        const std::string recorded = Record(walk, "walk" + std::to_string(++run) + ".scp");
        EXPECT_EQ(recorded, walk.lines);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front();
        // Keeps a message from one walk from failing the walks after it.
        messages.clear();
    }
}

// A walk on the operator's path (each walk starts from what the one before it left, so a list
// changed again goes back to its first item): the interface button, then one move per step,
// separated by blanks: "next:D" chooses the item of data D on a choice step and goes Next,
// "finish:D" chooses it and clicks Finish; "change-next" changes every list of the step and goes
// Next, "change-finish" changes them and clicks the step's Finish.
struct PathWalk {
    const char* name;
    int button;
    // For "next:1 change-next next:5 change-finish" after button 1059: item 1 opens the E3 step,
    // its four lists are changed, item 5 opens the multiplex step, and its four lists are changed
    // before Finish. With the two lines that choose the test, that makes ten recorded lines.
    const char* moves;
    const char* lines;
};

// The order of the rows matters. The E3 analyzer walk leaves loop-through off and the clock
// looptimed, so the E13 walk records on and internal; the DS3 and E4 pairs work the same way.
// Adding, removing or moving a row for an interface changes the values expected in its later rows.
// In the OC-3 row, Next leads straight to the multiplex step, so no choice move stands between the
// two changes.
TEST_F(RecordWizardStepsTest, EveryListChangedOnTheOperatorsPathIsALineOfTheNewTest) {
    const PathWalk walks[] = {
        // E3, then Next, "E3 Analyzer" on the choice step and its Finish.
        {"E3 analyzer", 1059, "next:1 change-next finish:1",
         "connection1.telecom.e3.interface=on\r\n"
         "connection1.telecom.e3.trafficgenerator=e3\r\n"
         "connection1.telecom.e3.interfaceconfiguration.rxtermination=monitor\r\n"
         "connection1.telecom.e3.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.e3.interfaceconfiguration.lbo=low\r\n"
         "connection1.telecom.e3.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"E13 multiplex", 1059, "next:1 change-next next:5 change-finish",
         "connection1.telecom.e3.interface=on\r\n"
         "connection1.telecom.e3.trafficgenerator=e13-e1\r\n"
         "connection1.telecom.e3.interfaceconfiguration.rxtermination=term\r\n"
         "connection1.telecom.e3.interfaceconfiguration.physicalloopthrough=on\r\n"
         "connection1.telecom.e3.interfaceconfiguration.lbo=normal\r\n"
         "connection1.telecom.e3.interfaceconfiguration.clockmode=internal\r\n"
         "connection1.telecom.e13.muxinterfaceconfiguration.sequentialtimeslot=timeslot#2\r\n"
         "connection1.telecom.e13.muxinterfaceconfiguration.e2number=2\r\n"
         "connection1.telecom.e13.muxinterfaceconfiguration.e1number=1\r\n"
         "connection1.telecom.e13.muxinterfaceconfiguration.othere123timeslot="
         "allzerosunframed\r\n"},
        {"E1 analyzer", 1056, "next:1 change-next finish:1",
         "connection1.telecom.e1.interface=on\r\n"
         "connection1.telecom.e1.trafficgenerator=e1\r\n"
         "connection1.telecom.e1.interfaceconfiguration.rxtermination=term\r\n"
         "connection1.telecom.e1.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.e1.interfaceconfiguration.lbo=high\r\n"
         "connection1.telecom.e1.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"DS3 analyzer", 1059, "next:0 change-next finish:0",
         "connection1.telecom.ds3.interface=on\r\n"
         "connection1.telecom.ds3.trafficgenerator=ds3\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.rxtermination=dsx-mon\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.lbo=dsx\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"M13 multiplex", 1059, "next:0 change-next next:4 change-finish",
         "connection1.telecom.ds3.interface=on\r\n"
         "connection1.telecom.ds3.trafficgenerator=m13-ds1\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.rxtermination=term\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.physicalloopthrough=on\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.lbo=high\r\n"
         "connection1.telecom.ds3.interfaceconfiguration.clockmode=internal\r\n"
         "connection1.telecom.m13.muxinterfaceconfiguration.sequentialtimeslot=timeslot#2\r\n"
         "connection1.telecom.m13.muxinterfaceconfiguration.ds2number=2\r\n"
         "connection1.telecom.m13.muxinterfaceconfiguration.ds1number=1\r\n"
         "connection1.telecom.m13.muxinterfaceconfiguration.otherm13timeslot="
         "allzerosunframed\r\n"},
        // The E4 step offers its loop-through and clock mode: its own Finish, and Next with
        // "E4 Analyzer" and Finish.
        {"E4 step", 1859, "next:5 change-finish",
         "connection1.telecom.e4.interface=on\r\n"
         "connection1.telecom.e4.trafficgenerator=e4\r\n"
         "connection1.telecom.e4.interfaceconfiguration.physicalloopthrough=on\r\n"
         "connection1.telecom.e4.interfaceconfiguration.clockmode=looptimed\r\n"},
        {"E4 analyzer", 1859, "next:5 change-next finish:15",
         "connection1.telecom.e4.interface=on\r\n"
         "connection1.telecom.e4.trafficgenerator=e4\r\n"
         "connection1.telecom.e4.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.e4.interfaceconfiguration.clockmode=internal\r\n"},
        {"OC-3 multiplex", 1064, "next:0 change-next change-finish",
         "connection1.telecom.oc3.interface=on\r\n"
         "connection1.telecom.oc3.trafficgenerator=sonet\r\n"
         "connection1.telecom.oc3.interfaceconfiguration.physicalloopthrough=off\r\n"
         "connection1.telecom.oc3.interfaceconfiguration.clockmode=looptimed\r\n"
         "connection1.telecom.oc3.muxinterfaceconfiguration.mode=sts-3c\r\n"},
    };
    int run = 0;
    for (const PathWalk& walk : walks) {
        SCOPED_TRACE(walk.name);
        const std::string name = "path" + std::to_string(++run) + ".scp";
        // The tab lives for the whole iteration. The test body is void, so ASSERT may be used
        // here: a failure ends the test, the remaining walks do not run, and TearDown removes the
        // page.
        const std::unique_ptr<CTabScript> tab = ShowTheConnectionPageAndRecord(name);
        EXPECT_TRUE(test_support::ClickOnScreen(*connection, walk.button));
        std::istringstream moves(walk.moves);
        // Extraction splits at blanks and ends the loop after the last move. Each move acts on the
        // step that the one before it opened.
        for (std::string move; moves >> move;) {
            SCOPED_TRACE(move);
            CDialog* step = Step();
            ASSERT_NE(step, nullptr);
            // A colon marks a move on a choice step. In "finish:15" it is at position 6, so the
            // word is "finish" and the number read after it is 15. A move without a number after
            // its colon would make std::stoul throw.
            const std::size_t colon = move.find(':');
            if (colon != std::string::npos) {
                auto* choice = dynamic_cast<CzvtOCNRateConfig*>(step);
                ASSERT_NE(choice, nullptr);
                const int item = script_test_support::ItemWithData(
                    choice->Control<CCustomComboBox>(CzvtOCNRateConfig::IDC_CHOICE),
                    std::stoul(move.substr(colon + 1)));
                ASSERT_GE(item, 0);
                EXPECT_TRUE(ui::test::SelectByUser(*choice, CzvtOCNRateConfig::IDC_CHOICE, item));
                // Only the word "next" selects Next; any other word before the colon clicks
                // Finish.
                EXPECT_TRUE(test_support::ClickOnScreen(
                    *choice, move.compare(0, colon, "next") == 0 ? CzvtOCNRateConfig::IDC_NEXT
                                                                 : CzvtOCNRateConfig::IDC_FINISH));
                // The choice step must not reach ChangeEveryList, which would replace the item
                // just chosen, and after the click `step` is no longer the current step.
                continue;
            }
            // Done before either click, while the step is still open.
            EXPECT_FALSE(ChangeEveryList(*step).empty());
            // Any word without a colon other than "change-next" ends in the Finish branch, so a
            // misspelled move shows up as a failed click or a wrong end of the walk.
            if (move == "change-next") {
                EXPECT_TRUE(test_support::ClickOnScreen(*step, kNext));
            } else {
                EXPECT_TRUE(ClickFinish(*step));
            }
        }
        // Also checks the row itself: a move list that stops too early leaves a step open and
        // fails here.
        EXPECT_EQ(Step(), nullptr);
        connection->OnTargetEvent(script_test_support::kTestCaseId, nullptr);
        StopRecording(*tab);
        connection.reset();
        // The whole text is compared, so a missing, extra or misplaced line fails as well as a
        // wrong value.
        EXPECT_EQ(script_test_support::ReadFile(CTabScript::ScriptsFolder() + name), walk.lines);
        EXPECT_TRUE(messages.empty()) << messages.front();
        messages.clear();
    }
}

} // namespace record_wizard_steps_test
