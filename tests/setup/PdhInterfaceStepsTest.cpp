// The DS1 (109) and DS3 (118) interface steps on the recording host: the build-out list and its
// separators, the receiver input rules, live and staged changes, corrections, the ways out, the
// captions and the layout.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/setup/Ds1InterfaceStep.h"
#include "src/setup/Ds3InterfaceStep.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"

#include <algorithm>
#include <cstring>

namespace pdh_interface_steps_test {

using setup::CzvtDS1Config;
using setup::CzvtDS3Config;

// Records the id of each update the data layer reports, in order, so that a test can count the
// sends of one record and prove that none took place.
struct Sent {
    // A static function, because the data layer takes a plain callback; self is the pointer
    // registered with it and must point to a Sent.
    static int Callback(void* self, DWORD id, void*) {
        static_cast<Sent*>(self)->ids.push_back(id);
        return 1;
    }
    std::size_t Of(DWORD id) const {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<DWORD> ids;
};

class PdhInterfaceStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
    void SetUp() override {
        SetupStepFixture::SetUp();
        uds.SetUpdateCallback(&Sent::Callback, &sent);
    }
    // Reads the record back from the data layer. Its changedMask tells which field the last write
    // named, so tests check it straight after each change.
    DS1_CONNECTOR_CONFIG Ds1() {
        DS1_CONNECTOR_CONFIG r{};
        uds.GetDS1ConnectorConfig(r, 0);
        return r;
    }
    DS3_CONNECTOR_CONFIG Ds3() {
        DS3_CONNECTOR_CONFIG r{};
        uds.GetDS3ConnectorConfig(r, 0);
        return r;
    }
    // Seeds the data layer, then forgets the updates this caused, so that the ids hold only what
    // the step itself sends.
    void PutDs1(const DS1_CONNECTOR_CONFIG& r) {
        uds.SetDS1ConnectorConfig(r);
        sent.ids.clear();
    }
    void PutDs3(const DS3_CONNECTOR_CONFIG& r) {
        uds.SetDS3ConnectorConfig(r);
        sent.ids.clear();
    }
    // Record must be the type that belongs to the block: type 0 holds the DS1 record and type 1
    // the DS3 one. The result starts zeroed.
    template <class Record> Record Staged(int type) {
        Record r{};
        host.blocks.GetWizardConfigBlock(type, reinterpret_cast<BYTE*>(&r), sizeof r, 0);
        return r;
    }
    // An empty string stands for no selection, since GetCurSel is then negative and must not be
    // used as an index.
    static std::string Selected(CDialog& step, int id) {
        auto& box = step.Control<CCustomComboBox>(id);
        return box.GetCurSel() < 0 ? std::string() : box.GetLBText(box.GetCurSel());
    }
    Sent sent;
};

// Entries 1 and 5 are separators, which can't stay selected. The choice goes on in the direction
// of travel: from 0 to 1 lands on 2, from 2 to 1 lands on 0. An ordinary entry such as 3 stays,
// and so does -1, no selection.
TEST(Ds1LboTest, SeparatorsMoveTheChoiceAwayFromWhereItCame) {
    struct Case {
        int chosen;
        int previous;
        int landing;
    };
    const Case cases[] = {{1, 0, 2}, {1, 2, 0}, {5, 4, 6}, {5, 6, 4}, {3, 1, 3}, {-1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(setup::Ds1LboLanding(c.chosen, c.previous), c.landing) << c.chosen;
    }
    EXPECT_EQ(setup::Ds1LboItems().size(), 11u);
}

TEST_F(PdhInterfaceStepsTest, Ds1SeparatorsAndTheBuildOutByInputLive) {
    host.down[0] = true;
    DS1_CONNECTOR_CONFIG r = Ds1();
    r.lineBuildOut = 5;
    // Input code 1 is "Term", the one input that leaves the build-out list enabled.
    r.receiveInput = 1;
    r.clockMode = 0;
    PutDs1(r);
    auto& step = Open<CzvtDS1Config>(CzvtDS1Config::IDD, 0, {});
    EXPECT_EQ(Selected(step, CzvtDS1Config::IDC_LBO), "Standard,TX:0.0dBdsx");
    // Index 1 is a separator. Coming from index 0 (code 5) the choice lands on index 2, whose code
    // 6 is sent. The same pick again, now coming from index 2, lands back on index 0 and sends 5.
    ASSERT_TRUE(ui::test::SelectByUser(step, CzvtDS1Config::IDC_LBO, 1));
    EXPECT_EQ(Selected(step, CzvtDS1Config::IDC_LBO), "2000ft, TX: -7.5 dBdsx");
    EXPECT_EQ(Ds1().lineBuildOut, 6);
    EXPECT_EQ(Ds1().changedMask, 0x1u);
    ASSERT_TRUE(ui::test::SelectByUser(step, CzvtDS1Config::IDC_LBO, 1));
    EXPECT_EQ(Selected(step, CzvtDS1Config::IDC_LBO), "Standard,TX:0.0dBdsx");
    EXPECT_EQ(Ds1().lineBuildOut, 5);
    // Bridge and DSX-MON take the build-out away.
    for (int code : {0, 2}) {
        // Choose goes by code, not by position: the codes are 0 for Bridge, 1 for Term and 2 for
        // DSX-MON, while the list runs Term, DSX-MON, Bridge.
        Choose(step, CzvtDS1Config::IDC_INPUT, code);
        EXPECT_FALSE(step.GetDlgItem(CzvtDS1Config::IDC_LBO)->IsWindowEnabled()) << code;
        EXPECT_EQ(Ds1().receiveInput, code);
        EXPECT_EQ(Ds1().changedMask, 0x4u);
    }
    Choose(step, CzvtDS1Config::IDC_INPUT, 1);
    EXPECT_TRUE(step.GetDlgItem(CzvtDS1Config::IDC_LBO)->IsWindowEnabled());
    ASSERT_TRUE(ui::test::SelectByUser(step, CzvtDS1Config::IDC_LOOP, 1));
    // The mask names only the field just changed and does not add up over the session: 0x1
    // build-out, 0x2 loop, 0x4 input, 0x10 clock.
    EXPECT_EQ(Ds1().changedMask, 0x2u);
    Choose(step, CzvtDS1Config::IDC_CLOCK, 2);
    EXPECT_EQ(Ds1().changedMask, 0x10u);
    EXPECT_EQ(Ds1().clockMode, 2);
    EXPECT_FALSE(Shown(step, CzvtDS1Config::IDC_OUTPUT));
    EXPECT_EQ(step.Control<CTvkBttn>(1322).GetCaption(), "Close");
    Click(step, 1322);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"enable", "close"}));
}

TEST_F(PdhInterfaceStepsTest, Ds1StandAloneLeavesBridgeOutForAType50Test) {
    host.down[0] = true;
    // One test of type 50 among the running ones is enough to drop Bridge from the stand-alone
    // list.
    host.testTypes = {1, 50};
    auto& step = Open<CzvtDS1Config>(CzvtDS1Config::IDD, 0, {});
    EXPECT_EQ(Texts(step, CzvtDS1Config::IDC_INPUT), (std::vector<std::string>{"Term", "DSX-MON"}));
    // Destroys the first step, so the reference to it must not be used from here on. The second
    // step builds its list from the new test types.
    host.owned.reset();
    host.testTypes = {1, 2};
    auto& full = Open<CzvtDS1Config>(CzvtDS1Config::IDD, 0, {});
    EXPECT_EQ(Texts(full, CzvtDS1Config::IDC_INPUT),
              (std::vector<std::string>{"Term", "DSX-MON", "Bridge"}));
}

// Unlike the stand-alone step, the wizard still accepts Bridge with a type 50 test, but disables
// Finish until another input is chosen.
TEST_F(PdhInterfaceStepsTest, Ds1WizardStagesAndBridgeOnType50DisablesFinish) {
    host.columnTestType = 50;
    DS1_CONNECTOR_CONFIG staged{};
    staged.size = sizeof staged;
    staged.lineBuildOut = 5;
    staged.receiveInput = 1;
    // The wizard step starts from this staged block, so Term and build-out code 5 are in place
    // before the first choice.
    host.blocks.SetWizardConfigBlock(0, reinterpret_cast<const BYTE*>(&staged), sizeof staged, 0);
    auto& step = Open<CzvtDS1Config>(CzvtDS1Config::IDD, 1, {});
    EXPECT_EQ(step.Control<CTvkBttn>(1322).GetCaption(), "Finish");
    Choose(step, CzvtDS1Config::IDC_INPUT, 0);
    EXPECT_FALSE(step.GetDlgItem(1322)->IsWindowEnabled());
    Choose(step, CzvtDS1Config::IDC_INPUT, 2);
    EXPECT_TRUE(step.GetDlgItem(1322)->IsWindowEnabled());
    // No DS1 update goes out while the wizard step is edited; the choice only reaches the staged
    // block when button 4240 is pressed.
    EXPECT_EQ(sent.Of(25), 0u);
    Click(step, 4240);
    EXPECT_EQ(Staged<DS1_CONNECTOR_CONFIG>(0).receiveInput, 2);
    const auto calls = host.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "open 265 13 1"), calls.end());
}

TEST_F(PdhInterfaceStepsTest, EveryWayOutOfBothStepsEnablesThePage) {
    struct Case {
        int id;
        int mode;
        int button;
        std::vector<std::string> calls;
    };
    // Each row lists calls that must occur, in no checked order and with others allowed. Back,
    // next and finish (1769, 4240, 1322) stage the block first in the wizard; cancel (1330)
    // expects no stage call, and stand-alone 1322 only enables the page.
    const Case cases[] = {
        {CzvtDS1Config::IDD, 1, 1769, {"stage 0 0", "open 265 0 1"}},
        {CzvtDS1Config::IDD, 1, 1322, {"stage 0 0", "finish 0", "enable"}},
        {CzvtDS1Config::IDD, 1, 1330, {"enable", "wizard 0", "reset highlight"}},
        {CzvtDS3Config::IDD, 1, 1769, {"stage 1 0", "open 265 1 1"}},
        {CzvtDS3Config::IDD, 1, 4240, {"stage 1 0", "open 265 14 1"}},
        {CzvtDS3Config::IDD, 1, 1322, {"stage 1 0", "finish 1", "enable"}},
        {CzvtDS3Config::IDD, 0, 1322, {"enable"}},
    };
    for (const Case& c : cases) {
        CDialog* step = nullptr;
        if (c.id == CzvtDS1Config::IDD) {
            step = &Open<CzvtDS1Config>(c.id, c.mode, {});
        } else {
            step = &Open<CzvtDS3Config>(c.id, c.mode, {});
        }
        Click(*step, c.button);
        const auto calls = host.Take();
        for (const std::string& call : c.calls) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end())
                << c.id << " " << c.button << " " << call;
        }
        EXPECT_FALSE(host.closed.empty()) << c.id << " " << c.button;
        // Cleared for each row, otherwise a close recorded by an earlier step would satisfy the
        // check for a later one that stayed open.
        host.closed.clear();
        host.owned.reset();
    }
}

TEST_F(PdhInterfaceStepsTest, Ds3ClockOutsideItsListIsInternalAndSentLiveOnly) {
    DS3_CONNECTOR_CONFIG r = Ds3();
    // Clock code 3 has no entry in the list. On opening, the live step falls back to "Internal",
    // code 0, and sends that correction at once with mask 8, before the user touches anything.
    r.clockMode = 3;
    r.lineBuildOut = 2;
    PutDs3(r);
    host.down[1] = true;
    auto& step = Open<CzvtDS3Config>(CzvtDS3Config::IDD, 0, {});
    EXPECT_EQ(Selected(step, CzvtDS3Config::IDC_CLOCK), "Internal");
    EXPECT_EQ(Ds3().clockMode, 0);
    EXPECT_EQ(Ds3().changedMask, 8u);
    EXPECT_EQ(Selected(step, CzvtDS3Config::IDC_LBO), "LOW");
    struct Change {
        int combo;
        int index;
        DWORD code;
    };
    // Each row gives a combo, the list index to pick and the mask expected for it. The clock bit
    // is 8 here, while the DS1 record uses 0x10. The clock row picks index 2, so it is a real
    // change from the corrected 0.
    for (const Change& c :
         {Change{CzvtDS3Config::IDC_LBO, 1, 1}, Change{CzvtDS3Config::IDC_LOOP, 1, 2},
          Change{CzvtDS3Config::IDC_TERM, 1, 4}, Change{CzvtDS3Config::IDC_CLOCK, 2, 8}}) {
        ASSERT_TRUE(ui::test::SelectByUser(step, c.combo, c.index)) << c.combo;
        EXPECT_EQ(Ds3().changedMask, c.code) << c.combo;
    }
    EXPECT_EQ(Ds3().clockMode, 2);
    // Not live: nothing goes out, Cancel drops it.
    host.owned.reset();
    host.down[1] = false;
    // The live half of the test has already sent DS3 updates, so the list is emptied before the
    // count of id 26 can show that the wizard step sends none.
    sent.ids.clear();
    auto& staged = Open<CzvtDS3Config>(CzvtDS3Config::IDD, 1, {});
    ASSERT_TRUE(ui::test::SelectByUser(staged, CzvtDS3Config::IDC_LBO, 0));
    EXPECT_EQ(sent.Of(26), 0u);
    // Button 1330 leaves without staging, so the build-out in block 1 is still 0.
    Click(staged, 1330);
    EXPECT_EQ(Staged<DS3_CONNECTOR_CONFIG>(1).lineBuildOut, 0u);
}

TEST_F(PdhInterfaceStepsTest, TitlesHelpAndLayoutInBothModesAndNamings) {
    struct Case {
        int id;
        int naming;
        int language;
        int title;
        const char* text;
    };
    const Case cases[] = {
        {CzvtDS1Config::IDD, 0, 0, CzvtDS1Config::IDC_TITLE, "DS1 Interface Configuration"},
        {CzvtDS1Config::IDD, 1, 1, CzvtDS1Config::IDC_TITLE, "Configuration de l'interface 1.5M"},
        {CzvtDS3Config::IDD, 1, 0, CzvtDS3Config::IDC_TITLE, "45M  Interface Configuration"},
        {CzvtDS3Config::IDD, 0, 1, CzvtDS3Config::IDC_TITLE, "Configuration de l'interface DS3"},
    };
    for (const Case& c : cases) {
        // Naming and language are set before the step is opened, so that its captions are built
        // from them. Naming 1 turns DS1 into 1.5M and DS3 into 45M; language 1 gives the French
        // titles.
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        for (int mode : {0, 1}) {
            // Both branches are cast because the two step types share only a base class, and the
            // conditional needs one common type.
            CDialog* step = c.id == CzvtDS1Config::IDD
                                ? static_cast<CDialog*>(&Open<CzvtDS1Config>(c.id, mode, {}))
                                : static_cast<CDialog*>(&Open<CzvtDS3Config>(c.id, mode, {}));
            EXPECT_EQ(step->Control<CTvkStatic>(c.title).GetCaption(), c.text) << mode;
            EXPECT_EQ(step->GetWindowContextHelpId(), static_cast<DWORD>(c.id));
            panel_test_support::ExpectTidyDialog(*step, c.text);
            // Pictures are saved only if a directory is configured. The file name holds just the
            // id and mode, and each id has a single row with language 0, so this condition also
            // keeps one picture from overwriting another.
            if (!ui::test::ShotsDir().empty() && c.language == 0) {
                ui::test::SaveShot(step->Widget(), "step-" + std::to_string(c.id) + "-mode-" +
                                                       std::to_string(mode));
            }
            host.owned.reset();
        }
    }
    uds.SetNamingMode(0);
}

} // namespace pdh_interface_steps_test
