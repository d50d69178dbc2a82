// The wizard's generic choice step: the lists of its kinds, what a choice sets on the page, where
// Next and Back lead, Finish and Cancel, and its help table.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/setup/ChoiceStep.h"

namespace choice_step_test {

using setup::CzvtOCNRateConfig;
using Calls = std::vector<std::string>;
using Strings = std::vector<std::string>;
using C = CzvtOCNRateConfig;

// Stands in for the page: each answer comes straight from a public field, so a test sets up a page
// state by assigning fields. The one setter writes back to its field. The fixture's instance is a
// template that Make copies, so fields must be set before Make is called.
class FakeChoiceState : public setup::ChoicePageState {
public:
    // The range is tested before the array is read: slot -1 or 20 answers "not in use" instead of
    // indexing outside the 20 entries.
    bool IsSlotInUse(int slot) override { return slot >= 0 && slot < 20 && inUse[slot]; }
    int FrequencyOffsetFlag() override { return freqOffset; }
    void SetFrequencyOffsetFlag(int flag) override { freqOffset = flag; }
    bool IsEthernetOnlyUnit() override { return ethernetOnly; }
    int CurrentStep() override { return currentStep; }
    int ElectricalInterface() override { return electrical; }
    int OpticalRate() override { return opticalRate; }
    int MappingChoice() override { return mapping; }
    bool SdhNamingMode() override { return sdhNaming; }

    std::array<bool, 20> inUse{};
    int freqOffset = 0;
    bool ethernetOnly = false;
    int currentStep = 0;
    int electrical = 2;
    int opticalRate = 5;
    int mapping = 6;
    bool sdhNaming = false;
};

// Builds one choice step at a time on the recording host of the base fixture. Tests stage blocks
// or page state first, call Make, then compare the shown lists or the calls the host recorded.
class ChoiceStepTest : public setup_step_test_support::SetupStepFixture {
protected:
    // (kind, naming value, current value, Finish allowed, ends-path)
    CzvtOCNRateConfig& Make(std::vector<int> values, const char* title = "Title") {
        setup::StepArgs args;
        args.host = &host;
        args.data = &uds;
        args.mode = 1;
        args.values = std::move(values);
        args.title = title;
        auto owned = std::make_unique<FakeChoiceState>(state);
        live = owned.get();
        // The host owns the step. Assigning here drops the step made before, so a reference
        // returned by an earlier Make must not be used after the next call.
        host.owned = std::make_unique<CzvtOCNRateConfig>(args, std::move(owned));
        auto& step = static_cast<CzvtOCNRateConfig&>(*host.owned);
        // Calls made while the step is built and shown are already in the host's record when Make
        // returns. A test that looks at one action only has to empty the record first.
        step.ShowWindow(SW_SHOW);
        return step;
    }
    // Reads the item codes in list order, so that entry i here belongs to entry i of Texts for the
    // same box.
    std::vector<int> Codes(CzvtOCNRateConfig& step) {
        auto& box = step.Control<CCustomComboBox>(C::IDC_CHOICE);
        std::vector<int> codes;
        for (int i = 0; i < box.GetCount(); ++i) {
            codes.push_back(static_cast<int>(box.GetItemData(i)));
        }
        return codes;
    }
    static int ShownCode(CzvtOCNRateConfig& step) {
        // This is the code stored with the selected entry, not its position: in the list {5, 6, 7,
        // 8} the first entry answers 5.
        return step.Control<CCustomComboBox>(C::IDC_CHOICE).GetSelectedItemData();
    }
    FakeChoiceState state; // copied into each step made
    FakeChoiceState* live = nullptr;
};

TEST_F(ChoiceStepTest, ListsOfTheKinds) {
    struct Case {
        std::vector<int> values;
        Strings texts;
        std::vector<int> codes;
    };
    // Texts are compared exactly, doubled and trailing blanks included, as in "E1  ATM ". The
    // second value changes the wording and can change the list: kind 0 offers codes 0 and 1 under
    // both 2 and 3, but reads "1.5M", "2M" under 2 and "DS1", "E1" under 3. Kind 8 with current
    // value 7 offers nothing.
    const Case cases[] = {
        {{0, 2, 0, 1, 0}, {"1.5M", "2M"}, {0, 1}},
        {{0, 3, 0, 1, 0}, {"DS1", "E1"}, {0, 1}},
        {{1, 2, 1, 1, 0}, {"45M", "34M"}, {0, 1}},
        {{4, 3, 0, 1, 0},
         {"OC-3", "OC-12", "OC-48", "OC-192", "STM-1o", "STM-4o", "STM-16o", "STM-64o"},
         {0, 1, 2, 3, 5, 6, 7, 8}},
        {{3, 3, 5, 1, 0}, {"STM-1o", "STM-4o", "STM-16o", "STM-64o"}, {5, 6, 7, 8}},
        {{5, 0, 6, 1, 0}, {"AU-3", "AU-4"}, {5, 6}},
        {{8, 3, 1, 1, 1}, {"E0/E1  ", "E1  ATM "}, {1, 3}},
        {{8, 2, 0, 1, 1}, {"64K/1.5M", "1.5M ATM"}, {0, 2}},
        {{8, 3, 7, 1, 1}, {}, {}},
        {{21, 3, 1, 1, 1}, {"E3  Analyzer", "E3  ATM", "E13", "Signal Measurement "}, {1, 3, 5, 7}},
        {{25, 3, 2, 1, 0},
         {"DS3 Ref", "E3 Ref", "STS-1", "STM-0e", "STM-1e", "E4"},
         {0, 1, 2, 3, 4, 5}},
        {{26, 3, 4, 1, 0},
         {"E4 Analyzer", "SONET Analyzer", "M13 (DS1 in DS3)", "M13 (E1 in DS3 via G.747)", "VC-12",
          "VC-11", "Signal Measurement "},
         {15, 4, 2, 16, 7, 8, 6}},
    };
    for (const Case& c : cases) {
        auto& step = Make(c.values);
        EXPECT_EQ(Texts(step, C::IDC_CHOICE), c.texts) << c.values[0];
        EXPECT_EQ(Codes(step), c.codes) << c.values[0];
    }
}

TEST_F(ChoiceStepTest, ChoosingSetsThePagesChoices) {
    struct Case {
        std::vector<int> values;
        int code;
        Calls calls;
    };
    // The calls are compared as a whole sequence, so order and repeats count: kind 25 with code 4
    // reports "interface 4" first and again before "high caption". For kind 4, code 6 is handed on
    // as the rate, while the current value and the STS multiplex go to 0.
    const Case cases[] = {
        {{0, 2, 0, 1, 0}, 1, {"ds1e1 1", "current 0", "payload 1"}},
        {{1, 3, 0, 1, 0}, 1, {"ds3e3 1", "allowed 1 1", "current 0", "ds3e3 analyzer 1"}},
        {{4, 3, 0, 1, 0}, 6, {"allowed 3 6", "rate 6", "current 0", "sts mux 0"}},
        {{5, 0, 6, 1, 0}, 5, {"allowed 3 -1", "sts mux 5"}},
        {{14, 3, 0, 1, 1}, 4, {"pdh mux 0", "payload 0", "current 4"}},
        {{17, 3, 4, 1, 1}, 7, {"current 7", "e4 marker -1", "tributary 1", "payload 1"}},
        {{16, 3, 4, 1, 1}, 0, {"current 0", "e4 marker -1", "ds3e3 analyzer 0"}},
        {{25, 3, 2, 1, 0},
         4,
         {"interface 4", "allowed 2 4", "current 0", "sts mux 0", "interface 4", "high caption"}},
    };
    for (const Case& c : cases) {
        auto& step = Make(c.values);
        // Empties the record of what building and showing the step reported, leaving only the
        // calls of the choice.
        host.Take();
        Choose(step, C::IDC_CHOICE, c.code);
        EXPECT_EQ(host.Take(), c.calls) << c.values[0] << " code " << c.code;
    }
}

TEST_F(ChoiceStepTest, NextAndBackLeadWhereTheChoiceSays) {
    struct Case {
        std::vector<int> values;
        int code; // -1: as shown
        int button;
        Calls calls;
    };
    // In "open" the first number is the screen and the second matches the step's own kind, except
    // where the path changes kind: Next from 25 opens with 15, and Back from 28 opens with 29. The
    // choice can split one kind: from 17, code 7 leads to 122 and code 4 to 396. Where "mux"
    // stands, the host is asked for the multiplex screen instead of a numbered one.
    const Case cases[] = {
        {{0, 3, 0, 1, 0}, -1, C::IDC_NEXT, {"open 109 0 1", "close"}},
        {{1, 3, 0, 1, 0}, -1, C::IDC_NEXT, {"open 118 1 1", "close"}},
        {{4, 3, 0, 1, 0}, -1, C::IDC_NEXT, {"open 112 4 1", "close"}},
        {{5, 0, 6, 1, 0}, -1, C::IDC_NEXT, {"mux", "close"}},
        {{5, 0, 6, 1, 0}, -1, C::IDC_BACK, {"open 326 5 1", "close"}},
        {{8, 3, 0, 1, 1}, -1, C::IDC_NEXT, {"open 396 8 1", "close"}},
        {{8, 3, 0, 1, 1}, -1, C::IDC_BACK, {"open 121 8 1", "close"}},
        {{8, 3, 7, 1, 1}, -1, C::IDC_NEXT, {"open 396 8 1", "close"}}, // empty list
        {{15, 3, 0, 1, 1}, -1, C::IDC_BACK, {"open 110 15 1", "close"}},
        {{17, 3, 4, 1, 1}, 7, C::IDC_NEXT, {"open 122 17 1", "close"}},
        {{17, 3, 4, 1, 1}, 4, C::IDC_NEXT, {"open 396 17 1", "close"}},
        {{17, 3, 4, 1, 1}, -1, C::IDC_BACK, {"mux", "close"}},
        {{25, 3, 2, 1, 0}, -1, C::IDC_NEXT, {"open 110 15 1", "close"}},
        {{27, 3, 15, 1, 1}, 17, C::IDC_NEXT, {"open 406 27 1", "close"}},
        {{27, 3, 15, 1, 1}, 15, C::IDC_NEXT, {"open 396 27 1", "close"}},
        {{27, 3, 15, 1, 1}, -1, C::IDC_BACK, {"open 110 27 1", "close"}},
        {{28, 3, 13, 1, 0}, -1, C::IDC_NEXT, {"open 121 28 1", "close"}},
        {{28, 3, 14, 1, 1}, -1, C::IDC_NEXT, {"open 396 28 1", "close"}},
        {{28, 3, 14, 1, 1}, -1, C::IDC_BACK, {"open 406 29 1", "close"}},
        // A choice that does not end the path has no screen after kind 26: the step stays.
        {{26, 3, 4, 1, 0}, 2, C::IDC_NEXT, {}},
    };
    for (const Case& c : cases) {
        auto& step = Make(c.values);
        // With -1 the selection made on showing decides, which also lets the row with the empty
        // list run, where there is nothing to choose.
        if (c.code >= 0) {
            Choose(step, C::IDC_CHOICE, c.code);
        }
        // Taken after the choice, because choosing reports calls of its own that would otherwise
        // precede those of the button.
        host.Take();
        Click(step, c.button);
        EXPECT_EQ(host.Take(), c.calls) << c.values[0] << " code " << c.code;
    }
}

TEST_F(ChoiceStepTest, FirstScreensHaveNoBack) {
    for (int kind : {0, 1, 3, 4, 12, 25, 26}) {
        auto& step = Make({kind, 3, 0, 1, 0});
        EXPECT_FALSE(step.Control<CTvkBttn>(C::IDC_BACK).IsEnabledLook()) << kind;
    }
    // The counterpart: kind 5 is reached from another screen, so its Back stays enabled under the
    // same fixture.
    auto& step = Make({5, 0, 6, 1, 0});
    EXPECT_TRUE(step.Control<CTvkBttn>(C::IDC_BACK).IsEnabledLook());
}

TEST_F(ChoiceStepTest, FinishAndCancel) {
    auto& finish = Make({17, 3, 4, 1, 1});
    host.Take();
    Click(finish, C::IDC_FINISH);
    // Both ways out enable the page before the step closes. Finish hands over its kind, 17 here,
    // while Cancel reports "wizard 0" and resets the highlight.
    EXPECT_EQ(host.Take(), (Calls{"enable", "finish 17", "close"}));

    auto& cancel = Make({17, 3, 4, 1, 1});
    host.Take();
    Click(cancel, C::IDC_CANCEL);
    EXPECT_EQ(host.Take(), (Calls{"enable", "wizard 0", "reset highlight", "close"}));

    // Finish allowed 0: disabled on every show.
    auto& locked = Make({12, 0, 0, 0, 0});
    EXPECT_FALSE(locked.Control<CTvkBttn>(C::IDC_FINISH).IsEnabledLook());
}

TEST_F(ChoiceStepTest, Kind0InSdhWordingChoosing2MSetsThePayloadToo) {
    auto& step = Make({0, 2, 0, 1, 0});
    EXPECT_EQ(Texts(step, C::IDC_CHOICE), (Strings{"1.5M", "2M"}));
    host.Take();
    Choose(step, C::IDC_CHOICE, 1);
    const Calls calls = host.Take();
    // Only the presence of the payload call matters here; the full sequence for the same values is
    // compared in ChoosingSetsThePagesChoices.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "payload 1"), calls.end());
}

TEST_F(ChoiceStepTest, EthernetWithoutPacketAnalyzerForcesSinglePortLoopback) {
    host.down[5] = true; // the other port is selected on the diagram
    auto& step = Make({12, 0, 0, 0, 0});
    EXPECT_EQ(Texts(step, C::IDC_CHOICE), (Strings{"BERT Analyzer"}));
    auto& types = step.Control<CCustomComboBox>(C::IDC_CHOICE2);
    // The loopback type is forced, not merely preselected: the box shows the one text and is
    // disabled, while its label stays visible.
    EXPECT_EQ(types.GetLBText(types.GetCurSel()), "Single-port Loopback");
    EXPECT_FALSE(step.GetDlgItem(C::IDC_CHOICE2)->IsWindowEnabled());
    EXPECT_TRUE(Shown(step, C::IDC_LABEL2));

    // The diagram's state is changed before a new step is made, and the second step then offers
    // both analyzers and leaves the type box enabled.
    host.down[5] = false;
    auto& open = Make({12, 0, 0, 0, 0});
    EXPECT_EQ(Texts(open, C::IDC_CHOICE), (Strings{"BERT Analyzer", "Packet Analyzer"}));
    EXPECT_TRUE(open.GetDlgItem(C::IDC_CHOICE2)->IsWindowEnabled());
    EXPECT_EQ(open.NamingValue(), 0);
}

TEST_F(ChoiceStepTest, Ds3AnalyzerTakenOffersTheMultiplexersAndNextClearsTheClockSlip) {
    // Must precede Make, which copies the state into the step; setting it afterwards would not
    // reach the step.
    state.inUse[12] = true;
    std::vector<BYTE> ds3(StagedBlocks::BlockSize(1, 0));
    // Starts at 1 so that the 0 expected at the end proves that Next cleared the byte.
    ds3[20] = 1;
    host.blocks.SetWizardConfigBlock(1, ds3.data(), ds3.size(), 0);
    auto& step = Make({14, 3, 4, 1, 0});
    EXPECT_EQ(Texts(step, C::IDC_CHOICE),
              (Strings{"M13 (DS1 in DS3)", "M13 (E1 in DS3 via G.747)", "Signal Measurement "}));
    Choose(step, C::IDC_CHOICE, 4);
    host.Take();
    Click(step, C::IDC_NEXT);
    // The changed block is staged before the next screen opens, so that screen finds the cleared
    // byte.
    EXPECT_EQ(host.Take(), (Calls{"stage 1 0", "open 121 14 1", "close"}));
    EXPECT_EQ(host.blocks.Byte(1, 0, 20), 0);
}

TEST_F(ChoiceStepTest, PathEndKindsFallBackToTheAnalyzer) {
    for (int kind : {16, 17, 18, 19}) {
        // Needed at the top of the loop as well, since the kind 16 pass leaves by continue and
        // skips the Take at the end.
        host.Take();
        auto& step = Make({kind, 3, 9, 1, 0}); // 9 is not offered by lists B to D
        if (kind == 16) {
            // List A offers VT2 (9): it stays.
            EXPECT_EQ(ShownCode(step), 9);
            continue;
        }
        EXPECT_EQ(ShownCode(step), 4) << kind;
        // Make passed 0 as the ends-path value, yet the step answers 1: falling back from 9 to
        // code 4 also turns the step into the end of its path. The fallback is reported to the
        // page as "current 4".
        EXPECT_EQ(step.EndsPath(), 1) << kind;
        EXPECT_EQ(host.calls, (Calls{"current 4"})) << kind;
        host.Take();
    }
}

TEST_F(ChoiceStepTest, TheAu4EndReopenedAtTheE4AnalyzerOrE34KeepsIt) {
    // An AU-4 carrying an E4 (staged byte 8 = 2): list D offers the E4 ends beside the SDH ones.
    state.electrical = 0;
    std::vector<BYTE> au4(StagedBlocks::BlockSize(7, 5));
    au4[8] = 2;
    host.blocks.SetWizardConfigBlock(7, au4.data(), au4.size(), 5);
    for (int current : {15, 17}) {
        host.Take();
        auto& step = Make({19, 3, current, 1, 1});
        // Asserted first, since the shown code means little if the list lacks 15 and 17.
        ASSERT_EQ(Codes(step), (std::vector<int>{4, 5, 15, 17})) << current;
        EXPECT_EQ(ShownCode(step), current);
        // An offered value is kept silently. The same kind given 9 in the test above reports
        // "current 4".
        EXPECT_EQ(host.Take(), Calls{}) << current;
    }
}

TEST_F(ChoiceStepTest, OverheadProcessorInUseLeavesOnlyE4) {
    // Slot 13 in use cuts the six entries of kind 25 down to code 5, worded "E4" or "140M" by the
    // naming value.
    state.inUse[13] = true;
    EXPECT_EQ(Texts(Make({25, 3, 5, 1, 0}), C::IDC_CHOICE), (Strings{"E4"}));
    EXPECT_EQ(Texts(Make({25, 2, 5, 1, 0}), C::IDC_CHOICE), (Strings{"140M"}));
}

TEST_F(ChoiceStepTest, ClockSlipGoesToTheStagedInterfaceBlockOnFinish) {
    // The block starts zeroed and only byte 6 is set, so a 1 in byte 15 after Finish comes from
    // the clock slip box.
    std::vector<BYTE> ds1(StagedBlocks::BlockSize(0, 0));
    ds1[6] = 1;
    host.blocks.SetWizardConfigBlock(0, ds1.data(), ds1.size(), 0);
    auto& step = Make({13, 3, 0, 1, 1});
    // DS1 interface byte 6 set: signal measurement is offered.
    EXPECT_EQ(Codes(step), (std::vector<int>{0, 2, 5}));
    EXPECT_TRUE(Shown(step, C::IDC_CLOCK_SLIP));
    Click(step, C::IDC_CLOCK_SLIP);
    Click(step, C::IDC_FINISH);
    EXPECT_EQ(host.blocks.Byte(0, 0, 15), 1);
}

TEST_F(ChoiceStepTest, HelpContextsByControlAndColumn) {
    struct Case {
        int control, column;
        DWORD context;
    };
    // Contexts can't be computed from the column throughout. For 4595, column 1 gives 0x40032 and
    // column 10 gives 0x4003B, nine further on, but column 11 jumps to 0x40046. Two pairs may also
    // share a context: 1981 in column 7 and 4235 in column 4 both give 0x87006.
    const Case cases[] = {
        {1978, 1, 0x40000},  {1980, 1, 0x40002},  {1983, 10, 0x40031}, {4595, 1, 0x40032},
        {4595, 10, 0x4003B}, {4595, 11, 0x40046}, {1978, 22, 0x40051}, {4596, 1, 0x40052},
        {4596, 5, 0x40053},  {4596, 7, 0x40054},  {4596, 9, 0x40055},  {4596, 2, 0x40045},
        {1981, 7, 0x87006},  {4242, 7, 0x87004},  {4238, 7, 0x87005},  {4235, 3, 0x87007},
        {4235, 4, 0x87006},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setup::ChoiceStepHelpContext(c.control, c.column), c.context)
            << c.control << " column " << c.column;
    }
}

} // namespace choice_step_test
