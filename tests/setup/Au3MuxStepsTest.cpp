// The AU-3 multiplex steps: AUG-1 and AU-3 lists by rate, tandem connection monitoring, live and
// staged changes, and the STM-1 step's Back that drops its changes.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/setup/Au3MuxSteps.h"

namespace au3_mux_steps_test {

using setup::CzvtAu3MuxStep;
using Strings = std::vector<std::string>;
using A = uds::Accessor;

// Get and Put work on the live record kept by `uds`, while staged changes live in `host.blocks`; a
// test tells the two routes apart by which of them changed. `host.down[7]` decides whether a
// choice reaches the live record.
class Au3MuxStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
    // Args receives only a pointer here, no length, so the array has to match the record's size.
    // The 167 bytes are also what the staged block of the STM-1 step measures further down.
    std::array<BYTE, 167> Get(A get) {
        std::array<BYTE, 167> r{};
        uds::Args args;
        args.record = r.data();
        uds.RunAccessor(get, args);
        return r;
    }
    void Put(A set, const std::array<BYTE, 167>& r) {
        uds::Args args;
        args.source = r.data();
        uds.RunAccessor(set, args);
    }
};

TEST_F(Au3MuxStepsTest, Aug1ListsByRate) {
    struct Case {
        int id;
        int aug1;
        int aug1Id;
    };
    // The list holds as many AUG-1 entries as the STM number: 1, 4, 16 or 64. Dialogs 333 and 353
    // use the same control number, 3124, so the count alone tells those two rates apart.
    const Case cases[] = {{331, 1, 3098}, {332, 4, 3110}, {333, 16, 3124}, {353, 64, 3124}};
    for (const Case& c : cases) {
        auto& step = Open<CzvtAu3MuxStep>(c.id, 0, {});
        EXPECT_EQ(step.Control<CCustomComboBox>(c.aug1Id).GetCount(), c.aug1) << c.id;
        EXPECT_EQ(Texts(step, step.Ids().au3), (Strings{"1", "2", "3"}));
        EXPECT_EQ(Texts(step, step.Ids().unused),
                  (Strings{"VC-3 Unequipped", "AIS", "Duplicate of Used VC-3"}));
        EXPECT_EQ(step.Control<CTvkStatic>(step.Ids().title).GetCaption(),
                  "AU-3 MUX Configuration");
    }
}

TEST_F(Au3MuxStepsTest, Stm64LastAug1IsStoredAs63) {
    host.down[7] = true;
    auto& step = Open<CzvtAu3MuxStep>(353, 0, {});
    // List items count from zero, so item 63 is the entry for AUG-1 number 64, and byte 9 stores
    // the item index, not the number shown.
    EXPECT_TRUE(ui::test::SelectByUser(step, 3124, 63));
    const auto sent = Get(A::GetSTM64AU3MuxConfig);
    EXPECT_EQ(sent[9], 63);
    EXPECT_EQ(sent[4], 2);
    // The button up: nothing is sent.
    host.down[7] = false;
    auto& up = Open<CzvtAu3MuxStep>(353, 0, {});
    EXPECT_TRUE(ui::test::SelectByUser(up, 3126, 2));
    // The first half changed only the AUG-1, so byte 11 still has its default 0 here; a change
    // that got through would have left 2.
    EXPECT_EQ(Get(A::GetSTM64AU3MuxConfig)[11], 0);
}

TEST_F(Au3MuxStepsTest, TcmFollowsTheCapabilityOfTheAuMode) {
    host.down[7] = true;
    for (BYTE capable : {0, 1}) {
        auto r = Get(A::GetSTM16AU3MuxConfig);
        r[160] = capable;
        // Byte 166 asks for TCM to be active in both turns. With byte 160 at 0 the button must be
        // disabled and also show 0, so the stored request does not shine through without the
        // capability.
        r[166] = 1;
        Put(A::SetSTM16AU3MuxConfig, r);
        auto& step = Open<CzvtAu3MuxStep>(333, 0, {});
        EXPECT_EQ(step.Control<CTvkBttn>(4910).IsEnabledLook(), capable != 0);
        EXPECT_EQ(step.Control<CTvkBttn>(4910).GetValue(), capable != 0 ? 1 : 0);
    }
    // Stand-alone STM-1 with the tributary button down: disabled.
    auto r = Get(A::GetSTM1AU3MuxConfig);
    r[160] = 1;
    Put(A::SetSTM1AU3MuxConfig, r);
    // Byte 160 grants the capability, so only `down[9]` can be what disables the button.
    host.down[9] = true;
    auto& stm1 = Open<CzvtAu3MuxStep>(331, 0, {});
    EXPECT_FALSE(stm1.Control<CTvkBttn>(4910).IsEnabledLook());
}

TEST_F(Au3MuxStepsTest, Stm1BackDropsTheChangesNextKeepsThem) {
    std::vector<BYTE> staged(StagedBlocks::BlockSize(7, 4));
    ASSERT_EQ(staged.size(), 167u);
    host.blocks.SetWizardConfigBlock(7, staged.data(), staged.size(), 4);
    auto& back = Open<CzvtAu3MuxStep>(331, 1, {});
    EXPECT_TRUE(ui::test::SelectByUser(back, 3100, 2));
    Click(back, 1769);
    // No "stage" entry comes before the open, and byte 11 keeps the 0 it was staged with. Take
    // also empties the record of calls, as the next expectation starts afresh.
    EXPECT_EQ(host.Take(), (Strings{"open 265 5 1", "close"}));
    EXPECT_EQ(host.blocks.Byte(7, 4, 11), 0);
    auto& next = Open<CzvtAu3MuxStep>(331, 1, {});
    EXPECT_TRUE(ui::test::SelectByUser(next, 3100, 2));
    Click(next, 4240);
    EXPECT_EQ(host.Take(), (Strings{"stage 7 4", "open 265 17 1", "close"}));
    EXPECT_EQ(host.blocks.Byte(7, 4, 11), 2);
    // STM-4 stores on Back.
    auto& stm4 = Open<CzvtAu3MuxStep>(332, 1, {});
    Click(stm4, 1769);
    EXPECT_EQ(host.Take(), (Strings{"stage 7 6", "open 265 5 1", "close"}));
}

TEST_F(Au3MuxStepsTest, FinishCaptionsAndChoiceRule) {
    auto& step = Open<CzvtAu3MuxStep>(333, 1, {});
    EXPECT_EQ(step.Control<CTvkBttn>(3134).GetCaption(), "Finish");
    host.allowed = false;
    auto& locked = Open<CzvtAu3MuxStep>(332, 1, {});
    EXPECT_FALSE(locked.Control<CTvkBttn>(3117).IsEnabledLook());
    // The language is switched before the step is opened, and the same button 3134 that reads
    // "Finish" with mode 1 reads "Fermer" with mode 0.
    g_nLanguage = 1;
    auto& french = Open<CzvtAu3MuxStep>(333, 0, {});
    EXPECT_EQ(french.Control<CTvkBttn>(3133).GetCaption(), "Defaut");
    EXPECT_EQ(french.Control<CTvkBttn>(3134).GetCaption(), "Fermer");
}

} // namespace au3_mux_steps_test
