// The OC-48 and OC-192 STS multiplex steps: the mode list by the line's owner, the timeslot and
// unused content lists by mode, corrections, tandem connection monitoring, live and staged
// changes.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/StsMuxSteps.h"

#include <cstring>

namespace sts_mux_steps_test {

using setup::CzvtHighStsMuxStep;
using setup::CzvtOC192MuxConfig;
using setup::CzvtOC48MuxConfig;
using S = CzvtHighStsMuxStep;
using Strings = std::vector<std::string>;
using A = uds::Accessor;

class StsMuxStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
    std::vector<BYTE> Oc48() {
        std::vector<BYTE> r(28);
        uds::Args get;
        get.record = r.data();
        uds.RunAccessor(A::GetSTS48MuxConfig, get);
        return r;
    }
    void PutOc48(const std::vector<BYTE>& r) {
        uds::Args set;
        set.source = r.data();
        uds.RunAccessor(A::SetSTS48MuxConfig, set);
    }
    std::vector<BYTE> Oc192() {
        std::vector<BYTE> r(166);
        uds::Args get;
        get.record = r.data();
        uds.RunAccessor(A::GetSTS192MuxConfig, get);
        return r;
    }
    void PutOc192(const std::vector<BYTE>& r) {
        uds::Args set;
        set.source = r.data();
        uds.RunAccessor(A::SetSTS192MuxConfig, set);
    }
    // Test 1 runs `type` on the line.
    void OwnLine(DWORD type) {
        uds.UpdateResourceOwnership(type, 0, 0);
        std::array<BYTE, 98> tc{};
        uds::Args get;
        get.record = tc.data();
        uds.RunAccessor(A::GetTestCaseConfig, get);
        std::memcpy(tc.data() + 4, &type, 4);
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*tc.data()));
    }
    static WORD Timeslot(const std::vector<BYTE>& r) {
        WORD w = 0;
        std::memcpy(&w, r.data() + 6, 2);
        return w;
    }
};

TEST_F(StsMuxStepsTest, ModeListFollowsTheLinesTest) {
    struct Case {
        DWORD type; // 0: the line is free
        Strings modes;
    };
    const Case cases[] = {
        {0, {"STS-1", "STS-3c", "STS-12c", "STS-48c"}},
        {19, {"STS-1", "STS-3c", "STS-12c", "STS-48c"}},
        {20, {"STS-1"}},
    };
    for (const Case& c : cases) {
        if (c.type != 0) {
            OwnLine(c.type);
        }
        auto& step = Open<CzvtOC48MuxConfig>(245, 0, {});
        EXPECT_EQ(Texts(step, S::IDC_MODE), c.modes) << c.type;
    }
    auto& oc192 = Open<CzvtOC192MuxConfig>(352, 0, {});
    EXPECT_EQ(Texts(oc192, S::IDC_MODE), (Strings{"STS-1"}));
}

TEST_F(StsMuxStepsTest, HighestModeEmptiesTheUnusedContentAndLeavesOneTimeslot) {
    host.down[7] = true;
    auto& step = Open<CzvtOC48MuxConfig>(245, 0, {});
    EXPECT_EQ(step.Control<CCustomComboBox>(S::IDC_TIMESLOT).GetCount(), 48);
    EXPECT_EQ(Texts(step, S::IDC_UNUSED),
              (Strings{"STS Unequipped", "AIS", "Duplicate of Used STS"}));
    Choose(step, S::IDC_MODE, 3);
    EXPECT_EQ(Texts(step, S::IDC_TIMESLOT), (Strings{"1"}));
    EXPECT_EQ(step.Control<CCustomComboBox>(S::IDC_UNUSED).GetCount(), 0);
    EXPECT_FALSE(step.GetDlgItem(S::IDC_UNUSED)->IsWindowEnabled());
    EXPECT_FALSE(step.Control<CTvkStatic>(S::IDC_UNUSED_LABEL).IsEnabledLook());
    EXPECT_EQ(Oc48()[5], 3);
}

TEST_F(StsMuxStepsTest, AModeChangeThatMovesTheTimeslotSendsBoth) {
    auto r = Oc48();
    r[5] = 0;
    const WORD seven = 7;
    std::memcpy(r.data() + 6, &seven, 2);
    PutOc48(r);
    host.down[7] = true;
    auto& step = Open<CzvtOC48MuxConfig>(245, 0, {});
    Choose(step, S::IDC_MODE, 2); // STS-12c: four channels
    auto& slots = step.Control<CCustomComboBox>(S::IDC_TIMESLOT);
    EXPECT_EQ(slots.GetLBText(slots.GetCurSel()), "1");
    const auto sent = Oc48();
    EXPECT_EQ(sent[5], 2);
    EXPECT_EQ(Timeslot(sent), 0);
    EXPECT_EQ(sent[4], 3);
    // Mode back to STS-1 with the timeslot unchanged: code 1.
    Choose(step, S::IDC_MODE, 0);
    EXPECT_EQ(Oc48()[4], 1);
}

TEST_F(StsMuxStepsTest, AModeNotOfferedIsCorrectedWithTheUnusedContent) {
    OwnLine(20);
    auto r = Oc48();
    r[5] = 2;
    r[8] = 1; // random noise is not offered either
    PutOc48(r);
    host.down[7] = true;
    Open<CzvtOC48MuxConfig>(245, 0, {});
    const auto sent = Oc48();
    EXPECT_EQ(sent[5], 0);
    EXPECT_EQ(sent[8], 0);
    EXPECT_EQ(sent[4], 5);
}

TEST_F(StsMuxStepsTest, TcmActiveRemovesModesWithoutTcm) {
    struct Case {
        int id;
        int mode;
        Strings modes;
    };
    const Case cases[] = {
        {245, 0, {"STS-1", "STS-12c", "STS-48c"}},
        {245, 1, {"STS-1", "STS-12c", "STS-48c"}},
        {352, 0, {"STS-1", "STS-12c", "STS-48c", "STS-192c"}},
        {352, 1, {"STS-1", "STS-3c", "STS-12c", "STS-48c", "STS-192c"}},
    };
    host.down[7] = true;
    for (const Case& c : cases) {
        if (c.id == 245) {
            auto r = Oc48();
            std::fill(r.begin() + 23, r.begin() + 27, 1);
            r[24] = 0;
            r[27] = 1;
            PutOc48(r);
            auto& step = Open<CzvtOC48MuxConfig>(245, c.mode, {});
            EXPECT_EQ(Texts(step, S::IDC_MODE), c.modes) << c.id << " mode " << c.mode;
        } else {
            auto r = Oc192();
            std::fill(r.begin() + 160, r.begin() + 165, 1);
            r[161] = 0;
            r[165] = 1;
            PutOc192(r);
            auto& step = Open<CzvtOC192MuxConfig>(352, c.mode, {});
            EXPECT_EQ(Texts(step, S::IDC_MODE), c.modes) << c.id << " mode " << c.mode;
        }
    }
}

TEST_F(StsMuxStepsTest, TcmButtonFollowsTheCurrentModesCapability) {
    auto r = Oc48();
    r[5] = 1;
    std::fill(r.begin() + 23, r.begin() + 27, 0);
    r[27] = 1;
    PutOc48(r);
    host.down[7] = true;
    auto& step = Open<CzvtOC48MuxConfig>(245, 0, {});
    EXPECT_FALSE(step.Control<CTvkBttn>(S::IDC_TCM).IsEnabledLook());
    EXPECT_EQ(step.Control<CTvkBttn>(S::IDC_TCM).GetValue(), 0);

    r[24] = 1;
    PutOc48(r);
    auto& capable = Open<CzvtOC48MuxConfig>(245, 0, {});
    EXPECT_TRUE(capable.Control<CTvkBttn>(S::IDC_TCM).IsEnabledLook());
    EXPECT_EQ(capable.Control<CTvkBttn>(S::IDC_TCM).GetValue(), 1);
    // Stand-alone: the click goes to the target with code 16.
    Click(capable, S::IDC_TCM);
    EXPECT_EQ(Oc48()[27], 0);
    EXPECT_EQ(Oc48()[4], 16);
}

TEST_F(StsMuxStepsTest, TheWizardKeepsChangesInTheStagedBlock) {
    std::vector<BYTE> staged(StagedBlocks::BlockSize(7, 2));
    ASSERT_EQ(staged.size(), 28u);
    staged[5] = 1;
    host.blocks.SetWizardConfigBlock(7, staged.data(), staged.size(), 2);
    const auto before = Oc48();
    auto& step = Open<CzvtOC48MuxConfig>(245, 1, {});
    EXPECT_EQ(step.WorkingRecord()[5], 1);
    Choose(step, S::IDC_UNUSED, 3);
    EXPECT_EQ(Oc48(), before);
    Click(step, 4240);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"stage 7 2", "open 265 16 1", "close"}));
    EXPECT_EQ(host.blocks.Byte(7, 2, 8), 3);
    EXPECT_EQ(host.blocks.Byte(7, 2, 4), 4);
}

TEST_F(StsMuxStepsTest, BackLeadsToTheOpticalStep) {
    auto& step = Open<CzvtOC192MuxConfig>(352, 1, {});
    Click(step, 1769);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"stage 7 3", "open 112 16 1", "close"}));
}

} // namespace sts_mux_steps_test
