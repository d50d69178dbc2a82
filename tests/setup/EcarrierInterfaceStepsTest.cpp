// The E1 (298), E3 (293) and E4 (404) interface steps on the recording host: the lists, the
// Bridge rules of the E1 step, corrections live and staged, the row and capability masks of the
// E4 step, the ways out with their kinds, blocks and steps, titles, help and layout.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/controls/CustomFlexgrid.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/setup/E34MuxStep.h"
#include "src/setup/EcarrierInterfaceSteps.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace ecarrier_interface_steps_test {

using setup::CzvtE1Config;
using setup::CzvtE3Config;
using setup::CzvtE4Config;
using Strings = std::vector<std::string>;

// Checks two routes a user's change can take. Stand-alone with its diagram button down, a step
// sends the record to the data layer with a change word naming the altered fields; in the wizard
// it sends nothing and stores a block when Back, Next or Finish is clicked. The struct here logs
// the id of each record sent, so a test can prove that nothing went out. The fixture reads and
// writes both the data layer and the staged blocks, and the recording host lists the calls a step
// makes to its page.
struct Sent {
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Sent*>(self)->ids.push_back(id);
        return 1;
    }
    std::size_t Of(DWORD id) const {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<DWORD> ids;
};

class EcarrierInterfaceStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
    void SetUp() override {
        SetupStepFixture::SetUp();
        // Hooks the log into the data layer after the base fixture is set up. The second argument
        // comes back as the callback's self pointer.
        uds.SetUpdateCallback(&Sent::Callback, &sent);
    }
    // Reads a staged block back as a typed record. Type and variant together name the block: 0/1
    // for E1, 1/1 for E3 and 2/5 for E4.
    template <class Record> Record Staged(int type, int variant) {
        Record r{};
        host.blocks.GetWizardConfigBlock(type, reinterpret_cast<BYTE*>(&r), sizeof r, variant);
        return r;
    }
    // Puts a block in place directly, without a step, to give a wizard step its starting values.
    template <class Record> void Stage(int type, int variant, const Record& r) {
        host.blocks.SetWizardConfigBlock(type, reinterpret_cast<const BYTE*>(&r), sizeof r,
                                         variant);
    }
    // Reads the data layer anew on each call. The stored change word tells which fields the last
    // change named.
    E1_CONNECTOR_CONFIG E1() {
        E1_CONNECTOR_CONFIG r{};
        uds.GetE1ConnectorConfig(r, 0);
        return r;
    }
    E3_CONNECTOR_CONFIG E3() {
        E3_CONNECTOR_CONFIG r{};
        uds.GetE3ConnectorConfig(r, 0);
        return r;
    }
    E4_CONNECTOR_CONFIG E4() {
        E4_CONNECTOR_CONFIG r{};
        uds.GetE4ConnectorConfig(r, 0);
        return r;
    }
    // An E4 connector as the target pushes it (the data layer's set keeps its own masks).
    void PushE4(E4_CONNECTOR_CONFIG r) {
        // The record is a copy, so the caller's own stays as it was and can be pushed again. The
        // size is filled in here so that callers need not set it.
        r.size = sizeof r;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 186, &r, sizeof r);
        // Empties the log, so that a count taken afterwards starts from zero.
        sent.ids.clear();
    }
    static std::string Selected(CDialog& step, int id) {
        auto& box = step.Control<CCustomComboBox>(id);
        return box.GetCurSel() < 0 ? std::string() : box.GetLBText(box.GetCurSel());
    }
    // Asks for the window's enabled state. FinishLook below asks for how the button is drawn,
    // which is what the steps change when finishing is not allowed.
    static bool Enabled(CDialog& step, int id) {
        return step.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    static bool FinishLook(CDialog& step, int id) {
        return step.Control<CTvkBttn>(id).IsEnabledLook();
    }
    Sent sent;
};

TEST_F(EcarrierInterfaceStepsTest, E1StandAloneBesideASignalMeasurementOffersNoBridge) {
    // Type 53 is the signal measurement that rules out Bridge. Stand-alone steps take it from the
    // host's test types, the wizard from the column's test type.
    host.testTypes = {53, -1};
    host.down[0] = true;
    E1_CONNECTOR_CONFIG r = E1();
    r.receiveTermination = 0; // Bridge
    r.lineBuildOut = 1;
    uds.SetE1ConnectorConfig(r);
    sent.ids.clear();
    auto& step = Open<CzvtE1Config>(CzvtE1Config::IDD, 0, {});
    EXPECT_EQ(Texts(step, CzvtE1Config::IDC_TERM), (Strings{"Term", "Monitor"}));
    EXPECT_EQ(Selected(step, CzvtE1Config::IDC_TERM), "Term");
    EXPECT_EQ(E1().receiveTermination, 1);
    // The correction names all four fields at once: 0x1 build-out + 0x2 loop-through + 0x4
    // termination + 0x10 clock = 0x17. The single codes are checked one by one further down.
    EXPECT_EQ(E1().changeWord, 0x17u);
    // Only the termination was corrected; the build-out keeps the value 1 stored before the step
    // opened.
    EXPECT_EQ(E1().lineBuildOut, 1);
    EXPECT_TRUE(Enabled(step, CzvtE1Config::IDC_LBO));
    // Without the measurement the list is Term, Monitor, Bridge; the build-out follows Term.
    host.owned.reset();
    host.testTypes = {70, -1};
    auto& other = Open<CzvtE1Config>(CzvtE1Config::IDD, 0, {});
    EXPECT_EQ(Texts(other, CzvtE1Config::IDC_TERM), (Strings{"Term", "Monitor", "Bridge"}));
    struct Case {
        int code;
        bool lbo;
        std::uint32_t word;
    };
    // The build-out can be chosen only with Term (code 1). Term comes last here so that the
    // build-out is enabled again for the next loop.
    for (const Case& c : {Case{2, false, 0x4}, Case{0, false, 0x4}, Case{1, true, 0x4}}) {
        // Choose works with the entry's code and not its position: Bridge is third in the list but
        // has code 0, and that code is what the record must hold.
        Choose(other, CzvtE1Config::IDC_TERM, c.code);
        EXPECT_EQ(Enabled(other, CzvtE1Config::IDC_LBO), c.lbo) << c.code;
        EXPECT_EQ(E1().receiveTermination, c.code);
        EXPECT_EQ(E1().changeWord, c.word);
    }
    // Each choice must send its own bit alone, without the bits of the choices made before it.
    for (const auto& [combo, code, word] :
         {std::tuple{CzvtE1Config::IDC_LBO, 0, 0x1u}, std::tuple{CzvtE1Config::IDC_LOOP, 1, 0x2u},
          std::tuple{CzvtE1Config::IDC_CLOCK, 2, 0x10u}}) {
        Choose(other, combo, code);
        EXPECT_EQ(E1().changeWord, word) << combo;
    }
    // The values chosen earlier are still in the record after later changes, so a change word with
    // one bit does not mean that the other fields were reset.
    EXPECT_EQ(E1().clockMode, 2);
    EXPECT_EQ(E1().loopThrough, 1);
}

// Here Bridge stays selectable and Finish guards against it: the button dims and a click on it is
// refused until another termination is chosen.
TEST_F(EcarrierInterfaceStepsTest, E1WizardBridgeUnderASignalMeasurementDimsFinish) {
    host.columnTestType = 53;
    E1_CONNECTOR_CONFIG staged{};
    staged.receiveTermination = 1;
    // Stages Term first, so that the step starts from a termination that Finish accepts.
    Stage(0, 1, staged);
    auto& step = Open<CzvtE1Config>(CzvtE1Config::IDD, 1, {});
    EXPECT_TRUE(FinishLook(step, CzvtE1Config::IDC_FINISH));
    Choose(step, CzvtE1Config::IDC_TERM, 0);
    EXPECT_FALSE(FinishLook(step, CzvtE1Config::IDC_FINISH));
    EXPECT_FALSE(ui::test::Click(step, CzvtE1Config::IDC_FINISH));
    Choose(step, CzvtE1Config::IDC_TERM, 2);
    EXPECT_TRUE(FinishLook(step, CzvtE1Config::IDC_FINISH));
    // 74 is the id of the E1 record. Three choices were made and none was sent; Next then stages
    // the last one, code 2.
    EXPECT_EQ(sent.Of(74), 0u);
    Click(step, 4240);
    EXPECT_EQ((Staged<E1_CONNECTOR_CONFIG>(0, 1).receiveTermination), 2);
}

TEST_F(EcarrierInterfaceStepsTest, E3NormalForHighLiveAndNothingSentStaged) {
    E3_CONNECTOR_CONFIG r = E3();
    // Sets up a value the list does not contain. The step must replace it by NORMAL, code 1, and
    // leave the clock mode, 1, alone.
    r.lineBuildOut = 0; // HIGH is not offered
    r.clockMode = 1;
    uds.SetE3ConnectorConfig(r);
    sent.ids.clear();
    host.down[1] = true;
    auto& step = Open<CzvtE3Config>(CzvtE3Config::IDD, 0, {});
    EXPECT_EQ(Texts(step, CzvtE3Config::IDC_LBO), (Strings{"NORMAL", "LOW"}));
    EXPECT_EQ(Selected(step, CzvtE3Config::IDC_LBO), "NORMAL");
    EXPECT_EQ(E3().lineBuildOut, 1);
    // All four E3 fields are named in a correction: 0x1 + 0x2 + 0x4 + 0x8 = 0x0F. Here the clock
    // bit is 0x8, whereas the E1 step uses 0x10 for it.
    EXPECT_EQ(E3().changeWord, 0x0Fu);
    EXPECT_EQ(E3().clockMode, 1);
    for (const auto& [combo, code, word] :
         {std::tuple{CzvtE3Config::IDC_LBO, 2, 0x1u}, std::tuple{CzvtE3Config::IDC_LOOP, 1, 0x2u},
          std::tuple{CzvtE3Config::IDC_TERM, 1, 0x4u},
          std::tuple{CzvtE3Config::IDC_CLOCK, 2, 0x8u}}) {
        Choose(step, combo, code);
        EXPECT_EQ(E3().changeWord, word) << combo;
    }
    // The termination was set to 1 in the loop above, and the build-out is still enabled: the E3
    // step does not tie the two together as the E1 step does.
    EXPECT_TRUE(Enabled(step, CzvtE3Config::IDC_LBO));
    // The button up, in the wizard: staged by Next, dropped by Cancel.
    host.owned.reset();
    host.down[1] = false;
    // The live half filled the log, so it is emptied before the wizard half counts the E3 records
    // (id 70).
    sent.ids.clear();
    auto& staged = Open<CzvtE3Config>(CzvtE3Config::IDD, 1, {});
    Choose(staged, CzvtE3Config::IDC_LOOP, 0);
    EXPECT_EQ(sent.Of(70), 0u);
    Click(staged, 1330);
    EXPECT_EQ((Staged<E3_CONNECTOR_CONFIG>(1, 1).loopThrough), 0);
    host.owned.reset();
    auto& again = Open<CzvtE3Config>(CzvtE3Config::IDD, 1, {});
    Choose(again, CzvtE3Config::IDC_LOOP, 1);
    Click(again, 4240);
    EXPECT_EQ((Staged<E3_CONNECTOR_CONFIG>(1, 1).loopThrough), 1);
    EXPECT_EQ(sent.Of(70), 0u);
}

// The choice has to survive on screen and in the block that Next or Finish stages, so both are
// checked for each step.
TEST_F(EcarrierInterfaceStepsTest, AChoiceNotSentYetOutlivesTheNextRefresh) {
    // The wizard's steps send nothing: the refresh that follows the user's choice (the unit's
    // record arriving) must not put the stored value back before Next or Finish.
    E1_CONNECTOR_CONFIG e1{};
    e1.receiveTermination = 1;
    Stage(0, 1, e1);
    E3_CONNECTOR_CONFIG e3{};
    e3.loopThrough = 1;
    Stage(1, 1, e3);
    auto& stagedE1 = Open<CzvtE1Config>(CzvtE1Config::IDD, 1, {});
    Choose(stagedE1, CzvtE1Config::IDC_TERM, 2);
    // Imitates the unit's record arriving between the choice and the button.
    stagedE1.RefreshFromTarget();
    EXPECT_EQ(stagedE1.Control<CCustomComboBox>(CzvtE1Config::IDC_TERM).GetSelectedItemData(), 2);
    Click(stagedE1, 4240); // Next
    EXPECT_EQ((Staged<E1_CONNECTOR_CONFIG>(0, 1).receiveTermination), 2);

    host.owned.reset();
    auto& stagedE3 = Open<CzvtE3Config>(CzvtE3Config::IDD, 1, {});
    Choose(stagedE3, CzvtE3Config::IDC_LOOP, 0);
    stagedE3.RefreshFromTarget();
    EXPECT_EQ(stagedE3.Control<CCustomComboBox>(CzvtE3Config::IDC_LOOP).GetSelectedItemData(), 0);
    Click(stagedE3, 4240);
    EXPECT_EQ((Staged<E3_CONNECTOR_CONFIG>(1, 1).loopThrough), 0);

    // The E4 step in the wizard reads the unit's record but sends nothing either.
    host.owned.reset();
    E4_CONNECTOR_CONFIG e4 = E4();
    // Shows all four rows and offers build-out codes 0 to 2, so that both the stored 1 and the
    // chosen 2 are valid entries and no correction interferes.
    e4.rowMaskLow = 0xF;
    e4.lineBuildOutsOffered = 0x7;
    e4.lineBuildOut = 1;
    PushE4(e4);
    // The diagram's button is down on purpose: the wizard must still send no E4 record (id 186).
    host.down[2] = true;
    auto& wizardE4 = Open<CzvtE4Config>(CzvtE4Config::IDD, 1, {});
    Choose(wizardE4, CzvtE4Config::IDC_LBO, 2);
    wizardE4.RefreshFromTarget();
    EXPECT_EQ(wizardE4.Control<CCustomComboBox>(CzvtE4Config::IDC_LBO).GetSelectedItemData(), 2);
    Click(wizardE4, CzvtE4Config::IDC_FINISH);
    EXPECT_EQ((Staged<E4_CONNECTOR_CONFIG>(2, 5).lineBuildOut), 2);
    EXPECT_EQ(sent.Of(186), 0u);
}

TEST_F(EcarrierInterfaceStepsTest, E4RowsAndListsFollowTheMasks) {
    E4_CONNECTOR_CONFIG r = E4();
    r.rowMaskLow = 0x7; // rows 0 to 2 shown, clock mode hidden
    r.rowMaskHigh = 0x0;
    // In the offer masks bit n stands for code n. 0x6 has bits 1 and 2 set, so codes 1 (NORMAL)
    // and 2 (LOW) are listed and code 0 (HIGH) is not.
    r.lineBuildOutsOffered = 0x6; // NORMAL, LOW
    r.lineBuildOut = 0;           // HIGH: not offered
    r.loopThroughsOffered = 0xF;
    r.loopThrough = 3;
    // With nothing offered the row itself is still shown, because its row bit is set, but its list
    // is empty and disabled.
    r.terminationsOffered = 0;
    r.receiveTermination = 0;
    r.clockModesOffered = 0x7;
    PushE4(r);
    host.down[2] = true;
    auto& step = Open<CzvtE4Config>(CzvtE4Config::IDD, 0, {});
    EXPECT_FALSE(Shown(step, CzvtE4Config::IDC_CLOCK));
    EXPECT_FALSE(Shown(step, CzvtE4Config::IDC_CLOCK_LABEL));
    EXPECT_TRUE(Shown(step, CzvtE4Config::IDC_LBO));
    EXPECT_EQ(Texts(step, CzvtE4Config::IDC_LBO), (Strings{"NORMAL", "LOW"}));
    EXPECT_EQ(Texts(step, CzvtE4Config::IDC_LOOP), (Strings{"On", "Off", "AIS", "LOF"}));
    // Code 3 has its bit in the mask 0xF, so the stored value is kept as it is.
    EXPECT_EQ(Selected(step, CzvtE4Config::IDC_LOOP), "LOF");
    EXPECT_TRUE(Texts(step, CzvtE4Config::IDC_TERM).empty());
    EXPECT_FALSE(Enabled(step, CzvtE4Config::IDC_TERM));
    // Stand-alone: the correction goes out with 0x0F.
    EXPECT_EQ(E4().lineBuildOut, 1);
    EXPECT_EQ(E4().changeWord, 0x0Fu);
    // Only this field changes now, so the change word is 0x2 and no longer the 0x0F of a
    // correction.
    Choose(step, CzvtE4Config::IDC_LOOP, 2);
    EXPECT_EQ(E4().loopThrough, 2);
    EXPECT_EQ(E4().changeWord, 0x2u);
    // In the wizard, even live, nothing is sent: Finish stages it.
    host.owned.reset();
    // Pushes the same record again, with the build-out back at the code that is not offered, and
    // empties the log. The wizard step then has something to correct, but the stored build-out
    // must stay 0.
    PushE4(r);
    auto& wizard = Open<CzvtE4Config>(CzvtE4Config::IDD, 1, {});
    EXPECT_EQ(sent.Of(186), 0u);
    Choose(wizard, CzvtE4Config::IDC_LBO, 2);
    EXPECT_EQ(sent.Of(186), 0u);
    EXPECT_EQ(E4().lineBuildOut, 0);
    Click(wizard, CzvtE4Config::IDC_FINISH);
    EXPECT_EQ((Staged<E4_CONNECTOR_CONFIG>(2, 5).lineBuildOut), 2);
}

// The demo's E4 interface offers what a unit's does: the loop-through ("On", "Off") and the
// clock mode (its three modes) show, in the step of the wizard and stand-alone.
TEST_F(EcarrierInterfaceStepsTest, TheDemosE4InterfaceShowsTheRowsAUnitOffers) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Live only when stand-alone, so both modes run under the conditions they are meant for.
        host.down[2] = mode == 0;
        // The wizard's step reads the block the page staged from the data layer at its start.
        Stage(2, 5, E4());
        auto& step = Open<CzvtE4Config>(CzvtE4Config::IDD, mode, {});
        EXPECT_TRUE(Shown(step, CzvtE4Config::IDC_LOOP));
        EXPECT_TRUE(Shown(step, CzvtE4Config::IDC_CLOCK));
        EXPECT_TRUE(Shown(step, CzvtE4Config::IDC_CLOCK_LABEL));
        // The record the data layer starts with leaves these two rows out, and only the
        // loop-through and the clock are to be seen.
        EXPECT_FALSE(Shown(step, CzvtE4Config::IDC_LBO));
        EXPECT_FALSE(Shown(step, CzvtE4Config::IDC_TERM));
        EXPECT_EQ(Texts(step, CzvtE4Config::IDC_LOOP), (Strings{"On", "Off"}));
        EXPECT_EQ(Selected(step, CzvtE4Config::IDC_LOOP), "Off");
        EXPECT_EQ(Texts(step, CzvtE4Config::IDC_CLOCK),
                  (Strings{"Internal", "Loop Timed", "Ext. Clock"}));
        EXPECT_EQ(Selected(step, CzvtE4Config::IDC_CLOCK), "Internal");
        EXPECT_TRUE(Enabled(step, CzvtE4Config::IDC_CLOCK));
    }
}

TEST_F(EcarrierInterfaceStepsTest, EveryWayOutNamesItsKindBlockAndStep) {
    struct Case {
        int id;
        int mode;
        int button;
        Strings calls;
    };
    // For each step Back and Finish name the same kind: 0 for E1, 1 for E3 and 25 for E4. Next
    // opens the multiplex step that follows, with kinds 20, 21 and 27. The one stand-alone row
    // uses the Finish button as Close, and only "enable" is asked for.
    const Case cases[] = {
        {CzvtE1Config::IDD, 1, 1769, {"stage 0 1", "open 265 0 1"}},
        {CzvtE1Config::IDD, 1, 4240, {"stage 0 1", "open 265 20 1"}},
        {CzvtE1Config::IDD, 1, CzvtE1Config::IDC_FINISH, {"stage 0 1", "finish 0", "enable"}},
        {CzvtE1Config::IDD, 1, 1330, {"enable", "wizard 0", "reset highlight"}},
        {CzvtE3Config::IDD, 1, 1769, {"stage 1 1", "open 265 1 1"}},
        {CzvtE3Config::IDD, 1, 4240, {"stage 1 1", "open 265 21 1"}},
        {CzvtE3Config::IDD, 1, CzvtE3Config::IDC_FINISH, {"stage 1 1", "finish 1", "enable"}},
        {CzvtE3Config::IDD, 0, CzvtE3Config::IDC_FINISH, {"enable"}},
        {CzvtE4Config::IDD, 1, 1769, {"stage 2 5", "open 265 25 1"}},
        {CzvtE4Config::IDD, 1, 4240, {"stage 2 5", "open 265 27 1"}},
        {CzvtE4Config::IDD, 1, CzvtE4Config::IDC_FINISH, {"stage 2 5", "finish 25", "enable"}},
    };
    for (const Case& c : cases) {
        CDialog* step = nullptr;
        if (c.id == CzvtE1Config::IDD) {
            step = &Open<CzvtE1Config>(c.id, c.mode, {});
        } else if (c.id == CzvtE3Config::IDD) {
            step = &Open<CzvtE3Config>(c.id, c.mode, {});
        } else {
            step = &Open<CzvtE4Config>(c.id, c.mode, {});
        }
        Click(*step, c.button);
        const Strings calls = host.Take();
        // Each expected call is searched for anywhere in the list, because the host records other
        // calls as well, such as the question whether finishing is allowed. The order is not
        // checked here.
        for (const std::string& call : c.calls) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end())
                << c.id << " " << c.button << " " << call;
        }
        EXPECT_FALSE(host.closed.empty()) << c.id << " " << c.button;
        // Clearing the list of closed steps makes the check above speak for the current case and
        // not an earlier one.
        host.closed.clear();
        host.owned.reset();
    }
    // Cancel of the E3 and E4 steps leaves the connection page's wizard running; the E1 step's
    // ends it.
    for (const auto& [id, ends] :
         {std::pair{CzvtE1Config::IDD, true}, std::pair{CzvtE3Config::IDD, false},
          std::pair{CzvtE4Config::IDD, false}}) {
        // The three branches give references to different classes, so each is cast to the common
        // base to give the conditional one type.
        CDialog* step =
            id == CzvtE1Config::IDD   ? static_cast<CDialog*>(&Open<CzvtE1Config>(id, 1, {}))
            : id == CzvtE3Config::IDD ? static_cast<CDialog*>(&Open<CzvtE3Config>(id, 1, {}))
                                      : static_cast<CDialog*>(&Open<CzvtE4Config>(id, 1, {}));
        Click(*step, 1330);
        const Strings calls = host.Take();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "enable"), calls.end()) << id;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "reset highlight"), calls.end()) << id;
        // Compares presence with the expected flag, so the test fails both when E1 leaves the
        // wizard on and when E3 or E4 ends it.
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "wizard 0") != calls.end(), ends) << id;
        EXPECT_FALSE(host.closed.empty()) << id;
        host.closed.clear();
        host.owned.reset();
    }
    // Finish's look asks the page with each step's column and index.
    for (const auto& [id, asked] :
         {std::pair{CzvtE1Config::IDD, "allowed 0 1"}, std::pair{CzvtE3Config::IDD, "allowed 1 1"},
          std::pair{CzvtE4Config::IDD, "allowed 2 5"}}) {
        setup::StepArgs args;
        args.host = &host;
        args.data = &uds;
        args.mode = 1;
        // Makes the step by the factory and shows it, then takes the calls of both stages
        // together, as the question may come at either point.
        host.owned = setup::MakeSetupStep(id, args);
        host.owned->ShowWindow(SW_SHOW);
        const Strings calls = host.Take();
        EXPECT_NE(std::find(calls.begin(), calls.end(), asked), calls.end()) << id;
        host.owned.reset();
    }
}

TEST_F(EcarrierInterfaceStepsTest, TitlesHelpAndLayoutInBothModesAndNamings) {
    struct Case {
        int id;
        int naming;
        int language;
        int title;
        const char* text;
        int helpControl;
        DWORD help;
    };
    // The title follows the naming (2M, 34M and 140M in mode 1) and stays English in French, so
    // naming and language are varied independently across the rows.
    const Case cases[] = {
        {CzvtE1Config::IDD, 0, 0, CzvtE1Config::IDC_TITLE, "E1 Interface Configuration",
         CzvtE1Config::IDC_LBO, 0x7C002},
        {CzvtE1Config::IDD, 1, 1, CzvtE1Config::IDC_TITLE, "2M Interface Configuration",
         CzvtE1Config::IDC_CLOCK, 0x7C004},
        {CzvtE3Config::IDD, 1, 0, CzvtE3Config::IDC_TITLE, "34M Interface Configuration",
         CzvtE3Config::IDC_TERM, 0x7B001},
        {CzvtE3Config::IDD, 0, 1, CzvtE3Config::IDC_TITLE, "E3 Interface Configuration",
         CzvtE3Config::IDC_LOOP, 0x7B003},
        {CzvtE4Config::IDD, 0, 0, CzvtE4Config::IDC_TITLE, "E4 Interface Configuration",
         CzvtE4Config::IDC_LBO, 0x2300E},
        {CzvtE4Config::IDD, 1, 1, CzvtE4Config::IDC_TITLE, "140M Interface Configuration",
         CzvtE4Config::IDC_TERM, 0x2300D},
    };
    for (const Case& c : cases) {
        // Both settings are applied before the step is made, since its title is read right after
        // opening.
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        for (int mode : {0, 1}) {
            CDialog* step = nullptr;
            if (c.id == CzvtE1Config::IDD) {
                step = &Open<CzvtE1Config>(c.id, mode, {});
            } else if (c.id == CzvtE3Config::IDD) {
                step = &Open<CzvtE3Config>(c.id, mode, {});
            } else {
                step = &Open<CzvtE4Config>(c.id, mode, {});
            }
            EXPECT_EQ(step->Control<CTvkStatic>(c.title).GetCaption(), c.text) << mode;
            // "Default" reads so in both languages.
            const int defaults = c.id == CzvtE1Config::IDD   ? CzvtE1Config::IDC_DEFAULT
                                 : c.id == CzvtE3Config::IDD ? CzvtE3Config::IDC_DEFAULT
                                                             : CzvtE4Config::IDC_DEFAULT;
            EXPECT_EQ(step->Control<CTvkBttn>(defaults).GetCaption(), "Default") << c.language;
            EXPECT_EQ(step->GetWindowContextHelpId(), static_cast<DWORD>(c.id));
            // Help is found by screen position, so a row that the E4 masks hide cannot be asked
            // for it.
            if (Shown(*step, c.helpControl)) {
                EXPECT_EQ(step->FindHelpId(ui::test::CenterOf(*step, c.helpControl)), c.help)
                    << c.id;
            }
            panel_test_support::ExpectTidyDialog(*step, c.text);
            if (!ui::test::ShotsDir().empty()) {
                ui::test::SaveShot(step->Widget(), "step-" + std::to_string(c.id) + "-mode-" +
                                                       std::to_string(mode) + "-" +
                                                       std::to_string(c.language));
            }
            // Closes the step before the next mode or the next language and naming are tried.
            host.owned.reset();
        }
    }
    uds.SetNamingMode(0);
}

// The E3-in-E4 multiplex step (406).
using setup::CzvtE34MuxConfig;

// Collects the state of each cell in the grid's own order, which here is the order of the
// tributaries, so one comparison covers the whole mask. State 1 is "Off", a set bit.
std::vector<int> CellStates(CzvtE34MuxConfig& step) {
    std::vector<int> states;
    for (const auto& cell : step.Grid().Cells()) {
        states.push_back(cell.state);
    }
    return states;
}

// Finds the cell by its number field, which counts from 0: number 1 is the second tributary and
// owns bit 1 of the mask. A press and a release at the centre of the cell make one click.
void ClickCell(CzvtE34MuxConfig& step, int number) {
    const auto& cells = step.Grid().Cells();
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [number](const auto& c) { return c.number == number; });
    ASSERT_NE(cell, cells.end());
    const POINT p{(cell->rect.left + cell->rect.right) / 2,
                  (cell->rect.top + cell->rect.bottom) / 2};
    for (const auto kind : {ui::MouseKind::Down, ui::MouseKind::Up}) {
        EXPECT_TRUE(
            ui::test::MouseAt(step, step.Grid().GetDlgCtrlID(), kind, ui::MouseButton::Left, p));
    }
}

TEST_F(EcarrierInterfaceStepsTest, E34MuxStandAloneSendsEachChangeWithItsCode) {
    E34_MUX_CONFIG r{};
    uds.GetE34MuxConfig(r, 0);
    // 0x05 has bits 0 and 2 set, and timeslot 2 is shown one higher, as "Timeslot #3". None of the
    // three values is 0, so a step that ignored the record would fail the checks below.
    r.loopMask = 0x05;
    r.timeslot = 2;
    r.unusedContent = 1;
    uds.SetE34MuxConfig(r);
    sent.ids.clear();
    host.down[10] = true;
    auto& step = Open<CzvtE34MuxConfig>(CzvtE34MuxConfig::IDD, 0, {14});
    // Tributaries 1 and 3 "Off", 2 and 4 "On".
    EXPECT_EQ(CellStates(step), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(Selected(step, CzvtE34MuxConfig::IDC_TRIBUTARY), "Timeslot #3");
    EXPECT_EQ(Selected(step, CzvtE34MuxConfig::IDC_UNUSED), "All Zeros Unframed");
    EXPECT_EQ(
        Texts(step, CzvtE34MuxConfig::IDC_UNUSED),
        (Strings{"All Ones Unframed (AIS)", "All Zeros Unframed", "Duplicate of Used Timeslot"}));
    // Reads the data layer again on each use, as the record changes with each click that follows.
    const auto cached = [&] {
        E34_MUX_CONFIG c{};
        uds.GetE34MuxConfig(c, 0);
        return c;
    };
    Click(step, CzvtE34MuxConfig::IDC_ALL_OFF);
    // Only the four bits that have a tributary are set here, whereas the E13 step writes all 32.
    EXPECT_EQ(cached().loopMask, 0x0Fu);
    EXPECT_EQ(cached().changeWord, 0x04u);
    EXPECT_EQ(CellStates(step), (std::vector<int>{1, 1, 1, 1}));
    Click(step, CzvtE34MuxConfig::IDC_ALL_ON);
    EXPECT_EQ(cached().loopMask, 0u);
    // The mask is 0 after "all on", so the click on number 1 gives 1 << 1 = 0x02 and nothing else.
    ClickCell(step, 1);
    EXPECT_EQ(cached().loopMask, 0x02u);
    EXPECT_EQ(cached().changeWord, 0x04u);
    // The codes are 0x01 for the tributary, 0x02 for the unused content and 0x04 for the
    // loop-through mask, whether one cell or the whole grid was changed.
    Choose(step, CzvtE34MuxConfig::IDC_TRIBUTARY, 0);
    EXPECT_EQ(cached().timeslot, 0);
    EXPECT_EQ(cached().changeWord, 0x01u);
    Choose(step, CzvtE34MuxConfig::IDC_UNUSED, 2);
    EXPECT_EQ(cached().unusedContent, 2);
    EXPECT_EQ(cached().changeWord, 0x02u);
}

TEST_F(EcarrierInterfaceStepsTest, E34MuxInFrenchSwitchesOnlyTheLoopLabelAndTheFinishButton) {
    g_nLanguage = 1;
    struct Case {
        int mode;
        Strings captions; // Cancel, Back, Next, Default, Finish/Close, the loop-through label
    };
    // The first four captions stay English in both modes. The last button alone depends on the
    // mode: "Terminer" in the wizard, "Fermer" stand-alone.
    const Case cases[] = {
        {1, {"Cancel", "Back", "Next", "Default", "Terminer", "Individual LoopThrough"}},
        {0, {"Cancel", "Back", "Next", "Default", "Fermer", "Individual LoopThrough"}},
    };
    for (const Case& c : cases) {
        auto& step = Open<CzvtE34MuxConfig>(CzvtE34MuxConfig::IDD, c.mode, {14});
        Strings shown;
        for (int id :
             {1330, 1769, 4240, CzvtE34MuxConfig::IDC_DEFAULT, CzvtE34MuxConfig::IDC_FINISH}) {
            shown.push_back(step.Control<CTvkBttn>(id).GetCaption());
        }
        shown.push_back(step.Control<CTvkStatic>(CzvtE34MuxConfig::IDC_LOOP_LABEL).GetCaption());
        EXPECT_EQ(shown, c.captions) << c.mode;
        host.closed.clear();
        host.owned.reset();
    }
}

TEST_F(EcarrierInterfaceStepsTest, E34MuxWizardStagesAndItsWaysOut) {
    host.column = 2;
    struct Case {
        int button;
        Strings calls;
    };
    // Back returns to kind 14, the value given at opening, after setting the current kind to 17.
    // Finish clears the payload and resets the current kind to 0 before it finishes with 28, the
    // kind that Next opens.
    const Case cases[] = {
        {1769, {"stage 10 0", "current 17", "open 265 14 0"}},
        {4240, {"stage 10 0", "open 265 28 1"}},
        {CzvtE34MuxConfig::IDC_FINISH, {"stage 10 0", "clear payload", "current 0", "finish 28"}},
        {1330, {"enable", "wizard 0", "reset highlight"}},
    };
    for (const Case& c : cases) {
        auto& step = Open<CzvtE34MuxConfig>(CzvtE34MuxConfig::IDD, 1, {14});
        // Gives the step a change that can be recognised in the block, 0x0F. 190 is the id of the
        // E3-in-E4 record, which must not be sent.
        Click(step, CzvtE34MuxConfig::IDC_ALL_OFF);
        EXPECT_EQ(sent.Of(190), 0u);
        Click(step, c.button);
        const Strings calls = host.Take();
        for (const std::string& call : c.calls) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end())
                << c.button << " " << call;
        }
        E34_MUX_CONFIG staged{};
        host.blocks.GetWizardConfigBlock(10, reinterpret_cast<BYTE*>(&staged), sizeof staged, 0);
        // Cancel must leave the block at 0, while the other three buttons must have stored the new
        // mask.
        EXPECT_EQ(staged.loopMask, c.button == 1330 ? 0u : 0x0Fu) << c.button;
        host.closed.clear();
        host.owned.reset();
        // Empties the block after each round. Otherwise the 0x0F of one button would satisfy the
        // check of the next, and Cancel would find a mask it did not store.
        E34_MUX_CONFIG cleared{};
        host.blocks.SetWizardConfigBlock(10, reinterpret_cast<const BYTE*>(&cleared),
                                         sizeof cleared, 0);
    }
    // Finish's look asks with the current column, -1, 10 and 17.
    setup::StepArgs args;
    args.host = &host;
    args.data = &uds;
    args.mode = 1;
    args.values = {14};
    // Drops older calls, so the question found below was asked while this step was being made.
    host.Take();
    host.owned = setup::MakeSetupStep(CzvtE34MuxConfig::IDD, args);
    const Strings calls = host.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "allowed 2 -1"), calls.end());
    host.owned.reset();
}

// The Finish button has the same help id as in the E13 step, 0x8700E, while the unused content has
// one of its own.
TEST_F(EcarrierInterfaceStepsTest, E34MuxLayoutAndHelpInBothModes) {
    for (int mode : {0, 1}) {
        auto& step = Open<CzvtE34MuxConfig>(CzvtE34MuxConfig::IDD, mode, {14});
        EXPECT_EQ(step.GetWindowContextHelpId(), 406u);
        EXPECT_EQ(step.FindHelpId(ui::test::CenterOf(step, CzvtE34MuxConfig::IDC_UNUSED)),
                  0x2E00Eu);
        EXPECT_EQ(step.FindHelpId(ui::test::CenterOf(step, CzvtE34MuxConfig::IDC_FINISH)),
                  0x8700Eu);
        panel_test_support::ExpectTidyDialog(step, "e34 mux");
        if (!ui::test::ShotsDir().empty()) {
            ui::test::SaveShot(step.Widget(), "step-406-mode-" + std::to_string(mode));
        }
        host.owned.reset();
    }
}

TEST(PdhPanelRegistration, TheEcarrierInterfaceStepsAreNoStandIns) {
    setup::RegisterSetupSteps();
    // The list is taken while the steps are registered and kept by value, so it can be searched
    // before the registration is undone at the end. An id found in it would mean that the step is
    // still served by a placeholder.
    const std::vector<int> standIns = setup::StandInStepIds();
    for (int id : {298, 293, 304, 404, 406}) {
        EXPECT_EQ(std::find(standIns.begin(), standIns.end(), id), standIns.end()) << id;
    }
    setup::UnregisterSetupSteps();
}

} // namespace ecarrier_interface_steps_test
