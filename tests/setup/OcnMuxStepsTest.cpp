// The OC-3 and OC-12 STS multiplex steps: the mode list by the line's test, timeslots by mode,
// the loop-through map (grid, set-all, loop-timed condition) and tandem connection monitoring.

#include "tests/setup/SetupStepTestSupport.h"

#include "src/controls/CustomFlexgrid.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/OcnMuxSteps.h"

#include <cstring>

namespace ocn_mux_steps_test {

using setup::CzvtLowStsMuxStep;
using setup::CzvtOC12MuxConfig;
using setup::CzvtOC3MuxConfig;
using S = CzvtLowStsMuxStep;
using Strings = std::vector<std::string>;
using A = uds::Accessor;

class OcnMuxStepsTest : public setup_step_test_support::SetupStepFixture {
protected:
    // N must match the length of the record that the accessor fills, because only the start of the
    // buffer is passed on and no size goes with it. The array starts zeroed.
    template <std::size_t N> std::array<BYTE, N> Get(A get) {
        std::array<BYTE, N> r{};
        uds::Args args;
        args.record = r.data();
        uds.RunAccessor(get, args);
        return r;
    }
    // The counterpart of Get: the record goes in through args.source, not args.record. Tests read
    // a record, patch single bytes and put it back, so the other fields keep their values.
    template <std::size_t N> void Put(A set, const std::array<BYTE, N>& r) {
        uds::Args args;
        args.source = r.data();
        uds.RunAccessor(set, args);
    }
    // Bytes of this record used below: 4 the change code, 5 the mode, 6 and 7 the timeslot counted
    // from 0, 9 and 10 the STS-1 map, 15 to 17 the tandem monitoring capability of each mode, 18
    // its on state.
    std::array<BYTE, 19> Oc12() { return Get<19>(A::GetSTS12MuxConfig); }
    void TestType(DWORD type) {
        std::array<BYTE, 98> tc = Get<98>(A::GetTestCaseConfig);
        std::memcpy(tc.data() + 4, &type, 4);
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*tc.data()));
    }
    void ClockMode(A get, A set, BYTE mode) {
        auto c = Get<20>(get);
        c[7] = mode;
        Put(set, c);
    }
    // The mask starts at an odd offset, so it is copied out rather than read through a WORD
    // pointer. Bit n belongs to grid cell n, and a set bit means "Off".
    static WORD Sts1Mask(const std::array<BYTE, 19>& r) {
        WORD w = 0;
        std::memcpy(&w, r.data() + 9, 2);
        return w;
    }
    // A press and release at the middle of grid cell `number` (row by row).
    static void ClickCell(S& step, int number) {
        // Cells are stored row by row, so the number is also the index. It must be below
        // CellCount(), as nothing checks it here.
        const auto& cell = step.Grid().Cells()[static_cast<std::size_t>(number)];
        const POINT p{(cell.rect.left + cell.rect.right) / 2,
                      (cell.rect.top + cell.rect.bottom) / 2};
        EXPECT_TRUE(ui::test::MouseAt(step, step.Grid().GetDlgCtrlID(), ui::MouseKind::Down,
                                      ui::MouseButton::Left, p));
        EXPECT_TRUE(ui::test::MouseAt(step, step.Grid().GetDlgCtrlID(), ui::MouseKind::Up,
                                      ui::MouseButton::Left, p));
    }
};

// The same step offers fewer modes when the test code names a smaller payload: OC-12 lists three
// modes for code 15 but only STS-1 for 12 and 14. The step is opened anew for each code, after the
// code is stored.
TEST_F(OcnMuxStepsTest, ModeListFollowsTheLinesTestCode) {
    struct Case {
        int id;
        DWORD type;
        Strings modes;
    };
    const Case cases[] = {
        {244, 15, {"STS-1", "STS-3c", "STS-12c"}},
        {244, 12, {"STS-1"}},
        {244, 14, {"STS-1"}},
        {114, 10, {"STS-1", "STS-3c"}},
        {114, 8, {"STS-1"}},
    };
    host.down[7] = true;
    for (const Case& c : cases) {
        TestType(c.type);
        // The two branches yield different step types, so one is cast to CDialog* and the other
        // converts to it.
        CDialog* step = c.id == 244 ? static_cast<CDialog*>(&Open<CzvtOC12MuxConfig>(244, 0, {}))
                                    : &Open<CzvtOC3MuxConfig>(114, 0, {});
        EXPECT_EQ(Texts(*step, S::IDC_MODE), c.modes) << c.id << " code " << c.type;
    }
}

// The stored timeslot 7 counts from 0 and is valid in STS-1, but STS-3c has only four timeslots.
// Changing the mode therefore also moves the timeslot, to 0, which the list shows as "1". One
// change code, 3, covers both.
TEST_F(OcnMuxStepsTest, Sts3cWithTimeslotSevenSendsModeAndTimeslotTogether) {
    TestType(15);
    auto r = Oc12();
    r[5] = 0;
    const WORD seven = 7;
    std::memcpy(r.data() + 6, &seven, 2);
    Put(A::SetSTS12MuxConfig, r);
    host.down[7] = true;
    auto& step = Open<CzvtOC12MuxConfig>(244, 0, {});
    Choose(step, S::IDC_MODE, 1);
    auto& slots = step.Control<CCustomComboBox>(S::IDC_TIMESLOT);
    EXPECT_EQ(slots.GetLBText(slots.GetCurSel()), "1");
    EXPECT_EQ(slots.GetCount(), 4);
    const auto sent = Oc12();
    EXPECT_EQ(sent[4], 3);
    EXPECT_EQ(sent[5], 1);
    // Low byte first: both bytes must be 0 for timeslot "1".
    EXPECT_EQ(sent[6] | sent[7] << 8, 0);
    // STS-12c: one timeslot, one cell, no unused content.
    Choose(step, S::IDC_MODE, 2);
    EXPECT_EQ(Texts(step, S::IDC_TIMESLOT), (Strings{"1"}));
    EXPECT_EQ(step.CellCount(), 1);
    EXPECT_EQ(step.Control<CCustomComboBox>(S::IDC_UNUSED).GetCount(), 0);
    EXPECT_FALSE(step.GetDlgItem(S::IDC_UNUSED)->IsWindowEnabled());
    EXPECT_FALSE(step.Control<CTvkStatic>(1622).IsEnabledLook());
}

TEST_F(OcnMuxStepsTest, GridCellsFollowTheMaskAndClicksFlipThem) {
    // Clock mode 1 is loop-timed. Without it the grid is disabled and the clicks below could not
    // change the map.
    ClockMode(A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 1);
    auto r = Oc12();
    r[5] = 0;
    r[9] = 0x04; // STS-1 #3 is "Off"
    r[10] = 0;
    Put(A::SetSTS12MuxConfig, r);
    host.down[7] = true; // live: the step reads the data layer
    auto& step = Open<CzvtOC12MuxConfig>(244, 0, {});
    ASSERT_EQ(step.CellCount(), 12);
    // 0x04 is bit 2, so cell 2 (STS-1 #3) has state 1 and its neighbour, cell 1, has state 0.
    EXPECT_EQ(step.Grid().Cells()[2].state, 1);
    EXPECT_EQ(step.Grid().Cells()[1].state, 0);
    EXPECT_TRUE(step.GetDlgItem(1788)->IsWindowEnabled());
    // The first click turns the cell "On" and clears bit 2, taking the mask from 0x04 to 0. The
    // second sets the bit again. Change code 8 marks a map change, unlike the 3 sent for mode and
    // timeslot.
    ClickCell(step, 2);
    EXPECT_EQ(Sts1Mask(Oc12()), 0);
    EXPECT_EQ(Oc12()[4], 8);
    ClickCell(step, 2);
    EXPECT_EQ(Sts1Mask(Oc12()), 0x04);
}

// One open step is taken through clock modes 0, 1 and 2, and only 1 enables the map. Storing a new
// mode is followed by a refresh call each time, since the step must read the connector record
// again before its controls can follow.
TEST_F(OcnMuxStepsTest, TheMapIsEditableOnlyWhenLoopTimed) {
    ClockMode(A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 0);
    auto& step = Open<CzvtOC12MuxConfig>(244, 0, {});
    EXPECT_FALSE(step.GetDlgItem(1788)->IsWindowEnabled());
    EXPECT_FALSE(step.Control<CTvkBttn>(S::IDC_ALL_ON).IsEnabledLook());
    ClockMode(A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 1);
    step.RefreshConnectorState();
    EXPECT_TRUE(step.GetDlgItem(1788)->IsWindowEnabled());
    EXPECT_TRUE(step.Control<CTvkBttn>(S::IDC_ALL_OFF).IsEnabledLook());
    // The page's refresh for item 29 reaches the step as RefreshFromTarget.
    ClockMode(A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 2);
    step.RefreshFromTarget();
    EXPECT_FALSE(step.GetDlgItem(1788)->IsWindowEnabled());
}

// Set-all writes the whole 16-bit word: "Off" gives 0xFFFF although the grid has only 12 cells, so
// a comparison with 0x0FFF would fail.
TEST_F(OcnMuxStepsTest, SetAllOffAndOnInSts1) {
    ClockMode(A::GetOC12ConnectorConfig, A::SetOC12ConnectorConfig, 1);
    host.down[7] = true;
    auto& step = Open<CzvtOC12MuxConfig>(244, 0, {});
    Click(step, S::IDC_ALL_OFF);
    EXPECT_EQ(Sts1Mask(Oc12()), 0xFFFF);
    Click(step, S::IDC_ALL_ON);
    EXPECT_EQ(Sts1Mask(Oc12()), 0);
}

TEST_F(OcnMuxStepsTest, TcmActiveLeavesOnlyModesThatCarryIt) {
    TestType(15);
    auto r = Oc12();
    // Capability bytes 15, 16 and 17 stand for modes 0, 1 and 2, and byte 18 turns monitoring on.
    // With 1, 0, 1 the STS-3c entry drops out of the list.
    r[15] = 1;
    r[16] = 0;
    r[17] = 1;
    r[18] = 1;
    Put(A::SetSTS12MuxConfig, r);
    host.down[7] = true;
    auto& step = Open<CzvtOC12MuxConfig>(244, 0, {});
    EXPECT_EQ(Texts(step, S::IDC_MODE), (Strings{"STS-1", "STS-12c"}));
    // Choose takes the mode code, not the list position: STS-12c is now the second entry but still
    // has code 2, which is what byte 5 receives.
    Choose(step, S::IDC_MODE, 2);
    EXPECT_EQ(Oc12()[5], 2);
}

TEST_F(OcnMuxStepsTest, TcmButtonIsDisabledWithoutCapability) {
    auto r = Get<15>(A::GetSTS3MuxConfig);
    r[5] = 0;
    // The OC-3 record is shorter, so the fields sit elsewhere than in the OC-12 one: byte 12 is
    // the STS-1 capability and byte 14 the on state. Here monitoring is stored as on without the
    // capability, and the button must show neither enabled nor pressed.
    r[12] = 0;
    r[14] = 1;
    Put(A::SetSTS3MuxConfig, r);
    host.down[7] = true;
    auto& oc3 = Open<CzvtOC3MuxConfig>(114, 0, {});
    EXPECT_FALSE(oc3.Control<CTvkBttn>(S::IDC_TCM).IsEnabledLook());
    EXPECT_EQ(oc3.Control<CTvkBttn>(S::IDC_TCM).GetValue(), 0);
    r[12] = 1;
    Put(A::SetSTS3MuxConfig, r);
    // The record is stored before this step is opened, so the new step takes the capability from
    // it while byte 14 is still 1.
    auto& capable = Open<CzvtOC3MuxConfig>(114, 0, {});
    EXPECT_TRUE(capable.Control<CTvkBttn>(S::IDC_TCM).IsEnabledLook());
    // Stand-alone, the tributary button down disables it.
    host.down[9] = true;
    auto& tributary = Open<CzvtOC3MuxConfig>(114, 0, {});
    EXPECT_FALSE(tributary.Control<CTvkBttn>(S::IDC_TCM).IsEnabledLook());
}

TEST_F(OcnMuxStepsTest, InTheWizardGridAndTcmStayInTheStep) {
    // In the wizard the loop-timed condition comes from the staged connector block, so byte 7 is
    // set there and the data layer is left alone.
    std::array<BYTE, 20> connector{};
    connector[7] = 1;
    host.blocks.SetWizardConfigBlock(3, connector.data(), connector.size(), 1);
    std::vector<BYTE> staged(StagedBlocks::BlockSize(7, 1));
    ASSERT_EQ(staged.size(), 19u);
    // Gives STS-1 the tandem capability; without it the TCM button would be disabled and the click
    // below would do nothing. The size check above ensures that the offsets of the 19-byte record
    // also hold for this block.
    staged[15] = 1;
    host.blocks.SetWizardConfigBlock(7, staged.data(), staged.size(), 1);
    const auto before = Oc12();
    auto& step = Open<CzvtOC12MuxConfig>(244, 1, {});
    ClickCell(step, 0);
    Click(step, S::IDC_TCM);
    // Neither the grid click nor the button reaches the data layer. Button 4240 then stages both:
    // cell 0 "Off" gives byte 9 the value 1, and monitoring on sets byte 18.
    EXPECT_EQ(Oc12(), before);
    Click(step, 4240);
    EXPECT_EQ(host.blocks.Byte(7, 1, 9), 1);
    EXPECT_EQ(host.blocks.Byte(7, 1, 18), 1);
}

} // namespace ocn_mux_steps_test
