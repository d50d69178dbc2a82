// The AU-4 multiplex steps: the AU modes offered by the line's test, timeslots by AU mode, the
// TUG-3 and unused content lists, tandem connection monitoring, and where Next leads.

#include "tests/setup/SetupStepTestSupport.h"

#include "platform/ui/UiServices.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/Au4MuxSteps.h"

#include <cstring>

namespace au4_mux_steps_test {

using setup::CzvtAu4MuxStep;
using Strings = std::vector<std::string>;
using A = uds::Accessor;

// A live step depends on two things a test must arrange first: the test that owns the line,
// through OwnLine, and the multiplex record, through Put. Both have to be in place before Open,
// because the lists are checked as they stand right after opening.
class Au4MuxStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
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
    // Books the resources for `type`, then reads the test case record, replaces only the type in
    // bytes 4 to 7 and writes it back, so the other fields keep their values. Type 136, for
    // example, is stored as 88 00 00 00 in hex on a little-endian machine.
    void OwnLine(DWORD type) {
        uds.UpdateResourceOwnership(type, 0, 0);
        std::array<BYTE, 98> tc{};
        uds::Args get;
        get.record = tc.data();
        uds.RunAccessor(A::GetTestCaseConfig, get);
        std::memcpy(tc.data() + 4, &type, 4);
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*tc.data()));
    }
    // The change code is a 32-bit word at offset 4. It is copied out with memcpy because a byte
    // array gives no alignment promise for a DWORD read.
    static DWORD Code(const std::array<BYTE, 167>& r) {
        DWORD w = 0;
        std::memcpy(&w, r.data() + 4, 4);
        return w;
    }
};

TEST_F(Au4MuxStepsTest, AuModesFollowTheLinesTest) {
    struct Case {
        DWORD type;
        Strings modes;
    };
    const Case cases[] = {
        {136, {"AU-4", "AU-4 (C-4)", "AU-4-4c", "AU-4-16c"}},
        {200, {"AU-4 (C-4)"}},
        {212, {"AU-4 (C-4)"}},
        {137, {"AU-4"}},
    };
    for (const Case& c : cases) {
        // OwnLine names no previous test to UpdateResourceOwnership, so each turn begins from
        // default records instead of building on the test of the turn before.
        uds.InitRecordDefaults();
        OwnLine(c.type);
        auto& step = Open<CzvtAu4MuxStep>(334, 0, {});
        EXPECT_EQ(Texts(step, 3138), c.modes) << c.type;
    }
    // The line still carries test 137, which left the STM-16 step with "AU-4" alone. The STM-64
    // step opened with mode 1 lists all five modes, so the line's test does not narrow the
    // wizard's list.
    auto& wizard = Open<CzvtAu4MuxStep>(354, 1, {});
    EXPECT_EQ(Texts(wizard, 3138),
              (Strings{"AU-4", "AU-4 (C-4)", "AU-4-4c", "AU-4-16c", "AU-4-64c"}));
}

TEST_F(Au4MuxStepsTest, Au416cFillsTheWholeStm16Line) {
    OwnLine(136);
    auto r = Get(A::GetSTM16AU4MuxConfig);
    // Mode 1 is AU-4, and timeslot index 5 is valid among its 16 entries. It would not exist in
    // the one-entry list of AU-4-16c, so the step has to move it back to 0 together with the mode.
    r[8] = 1;
    r[9] = 5;
    Put(A::SetSTM16AU4MuxConfig, r);
    host.down[7] = true;
    auto& step = Open<CzvtAu4MuxStep>(334, 0, {});
    EXPECT_EQ(step.Control<CCustomComboBox>(3140).GetCount(), 16);
    // The 4 is the stored mode value of AU-4-16c, the same number that byte 8 holds afterwards.
    Choose(step, 3138, 4);
    EXPECT_EQ(Texts(step, 3140), (Strings{"1"}));
    EXPECT_FALSE(step.GetDlgItem(3142)->IsWindowEnabled());
    EXPECT_FALSE(step.GetDlgItem(3144)->IsWindowEnabled());
    EXPECT_EQ(step.Control<CCustomComboBox>(3144).GetCurSel(), -1);
    const auto sent = Get(A::GetSTM16AU4MuxConfig);
    EXPECT_EQ(sent[8], 4);
    EXPECT_EQ(sent[9], 0);
    // Code 3 has two bits set, and two fields changed in this one choice: the mode from 1 to 4 and
    // the timeslot from 5 to 0.
    EXPECT_EQ(Code(sent), 3u);
}

TEST_F(Au4MuxStepsTest, TcmActivePrunesModesExceptOnStm16) {
    struct Case {
        int id;
        A get, set;
        Strings modes;
    };
    const Case cases[] = {
        {354, A::GetSTM64AU4MuxConfig, A::SetSTM64AU4MuxConfig, {"AU-4", "AU-4-16c"}},
        {334,
         A::GetSTM16AU4MuxConfig,
         A::SetSTM16AU4MuxConfig,
         {"AU-4", "AU-4 (C-4)", "AU-4-4c", "AU-4-16c"}},
    };
    host.down[7] = true;
    for (const Case& c : cases) {
        auto r = Get(c.get);
        // Bytes 160 to 165 hold the TCM capability, indexed by mode value: 160 + 1 is AU-4 and 160
        // + 4 is AU-4-16c. The end of the fill is exclusive, so byte 166, the active flag, is set
        // separately. With TCM active the STM-64 list shrinks to those two modes, while STM-16
        // keeps all four.
        std::fill(r.begin() + 160, r.begin() + 166, 0);
        r[161] = 1;
        r[164] = 1;
        r[166] = 1;
        r[8] = 1;
        Put(c.set, r);
        // Although opened with mode 1, the step shows what Put stored in the live record, because
        // button 7 is down.
        auto& step = Open<CzvtAu4MuxStep>(c.id, 1, {});
        EXPECT_EQ(Texts(step, 3138), c.modes) << c.id;
    }
}

TEST_F(Au4MuxStepsTest, TcmButtonFollowsTheAuModesCapability) {
    host.down[7] = true;
    for (BYTE capable : {0, 1}) {
        auto r = Get(A::GetSTM4AU4MuxConfig);
        r[8] = 1;
        // Byte 8 selects mode 1, so its capability is byte 161. The active flag stays 1 in both
        // turns, which shows that a mode without the capability displays 0 whatever the flag says.
        r[161] = capable;
        r[166] = 1;
        Put(A::SetSTM4AU4MuxConfig, r);
        auto& step = Open<CzvtAu4MuxStep>(330, 1, {});
        EXPECT_EQ(step.Control<CTvkBttn>(4910).IsEnabledLook(), capable != 0);
        EXPECT_EQ(step.Control<CTvkBttn>(4910).GetValue(), capable != 0 ? 1 : 0);
    }
}

TEST_F(Au4MuxStepsTest, NextLeadsBySpecialAuMode) {
    std::vector<BYTE> staged(StagedBlocks::BlockSize(7, 9));
    // Mode 2, AU-4 (C-4), is the only one of the three that leads to choice 29; modes 1 and 3 lead
    // to 17. The button is up, so the step takes the mode from staged block 7/9.
    for (BYTE mode : {2, 1, 3}) {
        staged[8] = mode;
        host.blocks.SetWizardConfigBlock(7, staged.data(), staged.size(), 9);
        auto& step = Open<CzvtAu4MuxStep>(334, 1, {});
        Click(step, 4240);
        const int choice = mode == 2 ? 29 : 17;
        EXPECT_EQ(host.Take(),
                  (Strings{"stage 7 9", "open 265 " + std::to_string(choice) + " 1", "close"}))
            << int(mode);
    }
}

TEST_F(Au4MuxStepsTest, WizardChangesStayStagedWhileTheButtonIsUp) {
    const auto before = Get(A::GetSTM64AU4MuxConfig);
    std::vector<BYTE> staged(StagedBlocks::BlockSize(7, 11));
    staged[8] = 1;
    host.blocks.SetWizardConfigBlock(7, staged.data(), staged.size(), 11);
    auto& step = Open<CzvtAu4MuxStep>(354, 1, {});
    EXPECT_TRUE(ui::test::SelectByUser(step, 3140, 40));
    EXPECT_TRUE(ui::test::SelectByUser(step, 3142, 2));
    // Compares the whole live record, so a write to any byte of it would be noticed, not just one
    // to the two fields chosen.
    EXPECT_EQ(Get(A::GetSTM64AU4MuxConfig), before);
    Click(step, 1769);
    EXPECT_EQ(host.Take(), (Strings{"stage 7 11", "open 265 5 1", "close"}));
    // Back stores the choices here: timeslot index 40 lands in byte 9 and TUG-3 index 2 in byte
    // 10.
    EXPECT_EQ(host.blocks.Byte(7, 11, 9), 40);
    EXPECT_EQ(host.blocks.Byte(7, 11, 10), 2);
}

TEST_F(Au4MuxStepsTest, Stm1HasOneTimeslotAndNoUnusedContent) {
    auto& step = Open<CzvtAu4MuxStep>(329, 1, {});
    EXPECT_EQ(Texts(step, 3075), (Strings{"1"}));
    EXPECT_EQ(step.Control<CCustomComboBox>(3076).GetCount(), 0);
    EXPECT_FALSE(step.GetDlgItem(3076)->IsWindowEnabled());
    EXPECT_FALSE(step.Control<CTvkStatic>(3074).IsEnabledLook());
    EXPECT_EQ(Texts(step, 3072), (Strings{"AU-4", "AU-4 (C-4)"}));
}

} // namespace au4_mux_steps_test

namespace au4_mux_steps_test {

// In the wizard a multiplex step judges Finish by the mode of the staged record it has just
// read, when shown and again when hidden: a staged concatenation or AU mode that the column's
// code needs opens with Finish enabled.
TEST_F(Au4MuxStepsTest, WizardFinishFollowsTheStagedModeReadOnShow) {
    struct Case {
        const char* what;
        int dialog;
        int variant;
        std::size_t modeAt;
        int finish;
    };
    // The mode sits at a different offset in the two records: byte 5 for the OC-48 one, byte 8 for
    // the STM-16 one.
    const Case cases[] = {{"OC-48 STS-3c", 245, 2, 5, 1322}, {"STM-16 AU-4", 334, 9, 8, 3147}};
    for (const Case& c : cases) {
        std::vector<BYTE> staged(StagedBlocks::BlockSize(StagedBlocks::kSonetSdhMux, c.variant));
        const DWORD size = static_cast<DWORD>(staged.size());
        std::memcpy(staged.data(), &size, 4);
        staged[c.modeAt] = 1;
        host.blocks.SetWizardConfigBlock(StagedBlocks::kSonetSdhMux, staged.data(), staged.size(),
                                         c.variant);
        bool refuse = false;
        // Only level 1 is allowed, so Finish is enabled only if the step has read the staged mode
        // before it asks. `refuse` is captured by reference, so changing it later alters the
        // answer without installing a new rule.
        host.allowedRule = [&](int, int, int level, int) { return !refuse && level == 1; };
        CDialog& step = Open<CDialog>(c.dialog, 1, {});
        EXPECT_TRUE(step.Control<CTvkBttn>(c.finish).IsEnabledLook()) << c.what;
        refuse = true;
        step.ShowWindow(SW_HIDE);
        EXPECT_FALSE(step.Control<CTvkBttn>(c.finish).IsEnabledLook()) << c.what << ": on hide";
        // The rule refers to `refuse`, which ends with this turn of the loop, so it must not stay
        // installed.
        host.allowedRule = nullptr;
    }
}

} // namespace au4_mux_steps_test

namespace au4_mux_steps_test {

// A TUG-3 change of the higher rates goes to the unit under the wait cursor.
TEST_F(Au4MuxStepsTest, ATug3ChangeOfStm16IsSentUnderTheWaitCursor) {
    OwnLine(136);
    host.down[7] = true;
    auto& step = Open<CzvtAu4MuxStep>(334, 0, {});
    ASSERT_TRUE(step.GetDlgItem(3142)->IsWindowEnabled());
    // SetUpdateCallback takes a plain function and a context pointer, hence the static method that
    // gets its object back through `self`. The depth has to be sampled during the update, as it is
    // back to 0 once the selection returns.
    struct Depths {
        static int Callback(void* self, DWORD, void*) {
            static_cast<Depths*>(self)->seen.push_back(ui::WaitCursorDepth());
            return 1;
        }
        std::vector<int> seen;
    } depths;
    // Installed after Open, so nothing from opening the step is recorded, and removed again before
    // `depths` goes out of scope.
    uds.SetUpdateCallback(&Depths::Callback, &depths);
    ASSERT_TRUE(ui::test::SelectByUser(step, 3142, 1));
    uds.SetUpdateCallback(nullptr, nullptr);
    ASSERT_FALSE(depths.seen.empty());
    EXPECT_GT(depths.seen.front(), 0);
    EXPECT_EQ(ui::WaitCursorDepth(), 0);
}

} // namespace au4_mux_steps_test
