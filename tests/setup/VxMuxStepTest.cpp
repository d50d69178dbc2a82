// The VT/TU multiplex step: numbering by timeslot or by group and tributary, the lists and grid
// by tributary kind, set-all, grid clicks, and what reaches the data layer or the staged block.

#include "tests/setup/SetupStepTestSupport.h"

#include "platform/ui/Color.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/setup/VxMuxStep.h"

#include <QImage>
#include <QWidget>

#include <cstring>

namespace vx_mux_step_test {

using setup::CzvtVxMuxConfig;
using C = CzvtVxMuxConfig;
using Strings = std::vector<std::string>;
using A = uds::Accessor;

// Page state is read from the controls, while what reached the data layer is read back through a
// getter, so a test can tell the two apart.
class VxMuxStepTest : public setup_step_test_support::SetupStepFixture {
protected:
    // The buffer starts zeroed and must outlive the accessor call, which gets only a raw pointer
    // to it through args.
    std::array<BYTE, 25> Record(A get) {
        std::array<BYTE, 25> r{};
        uds::Args args;
        args.record = r.data();
        uds.RunAccessor(get, args);
        return r;
    }
    // Copied rather than cast because the word at offset 13 is unaligned. The offset may be at
    // most 21, or the copy runs past the 25 bytes.
    static DWORD Word(const std::array<BYTE, 25>& r, int at) {
        DWORD w = 0;
        std::memcpy(&w, r.data() + at, 4);
        return w;
    }
    // No selection is a negative index, given back as an empty string instead of being used to
    // fetch a list text.
    static std::string Shown(CzvtVxMuxConfig& step, int combo) {
        auto& box = step.Control<CCustomComboBox>(combo);
        return box.GetCurSel() < 0 ? "" : box.GetLBText(box.GetCurSel());
    }
};

TEST_F(VxMuxStepTest, ChoosingATimeslotSetsGroupAndTributary) {
    auto& step = Open<CzvtVxMuxConfig>(405, 0, {0, 17});
    // Timeslots run across the seven groups first: index 8 = tributary 1 * 7 + group 1, and both
    // lists show index 1 as "2".
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_TIMESLOT, 8)); // "Timeslot #9"
    EXPECT_EQ(Shown(step, C::IDC_GROUP), "2");
    EXPECT_EQ(Shown(step, C::IDC_TRIBUTARY), "2");
    const auto sent = Record(A::GetVT15MuxConfig);
    EXPECT_EQ(Word(sent, 8), 8u);
    EXPECT_EQ(sent[19], 1);
    EXPECT_EQ(sent[20], 1);
    // Byte 4 tells what changed: 50 = 2 + 16 + 32, the bits that a group choice (18) and a
    // tributary choice (34) send between them.
    EXPECT_EQ(sent[4], 50);
}

TEST_F(VxMuxStepTest, GroupThenTributaryMovesTheTimeslot) {
    auto& step = Open<CzvtVxMuxConfig>(405, 0, {0, 17});
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_GROUP, 2));
    // Read before the next choice, which replaces this code with its own instead of adding to it.
    EXPECT_EQ(Record(A::GetVT15MuxConfig)[4], 18);
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_TRIBUTARY, 3));
    // Tributary index 3 * 7 + group index 2 = 23. The page shows it counted from one, the record
    // holds it counted from zero.
    EXPECT_EQ(Shown(step, C::IDC_TIMESLOT), "Timeslot #24");
    EXPECT_EQ(step.GetDlgItemText(C::IDC_NUMBER), "24");
    const auto sent = Record(A::GetVT15MuxConfig);
    EXPECT_EQ(sent[4], 34);
    EXPECT_EQ(Word(sent, 8), 23u);
}

TEST_F(VxMuxStepTest, ListsAndGridByKind) {
    struct Case {
        int kind;
        int timeslots, tributaries;
        bool rowFour;
        const char *title, *group, *unused;
    };
    // The timeslot count is seven groups times the tributaries: 7 * 4 = 28 or 7 * 3 = 21.
    const Case cases[] = {
        {0, 28, 4, true, "VT1.5 MUX Configuration", "VT Group #", "VT-Unequipped"},
        {1, 21, 3, false, "VC-12 MUX Configuration", "TUG-2 #", "VC-Unequipped"},
        {2, 28, 4, true, "VC-11 MUX Configuration", "TUG-2 #", "VC-Unequipped"},
        {3, 21, 3, false, "VT2 MUX Configuration", "VT Group #", "VT-Unequipped"},
    };
    for (const Case& c : cases) {
        auto& step = Open<CzvtVxMuxConfig>(405, 0, {c.kind, 17});
        EXPECT_EQ(step.Control<CCustomComboBox>(C::IDC_TIMESLOT).GetCount(), c.timeslots);
        EXPECT_EQ(step.Control<CCustomComboBox>(C::IDC_GROUP).GetCount(), 7);
        EXPECT_EQ(step.Control<CCustomComboBox>(C::IDC_TRIBUTARY).GetCount(), c.tributaries);
        EXPECT_EQ(step.Grid().Rows(), c.tributaries);
        EXPECT_EQ(step.Grid().Columns(), 7);
        EXPECT_EQ(step.GetDlgItem(C::IDC_ROW_FOUR)->HasVisibleStyle() != 0, c.rowFour) << c.kind;
        EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_GROUP_LABEL).GetCaption(), c.group);
        EXPECT_EQ(Texts(step, C::IDC_UNUSED)[0], c.unused);
        EXPECT_EQ(Texts(step, C::IDC_UNUSED).size(), 3u);
    }
}

TEST_F(VxMuxStepTest, SetAllWritesTwentyEightBitsWhateverTheKind) {
    auto& step = Open<CzvtVxMuxConfig>(405, 0, {1, 17});
    Click(step, C::IDC_ALL_OFF);
    // A set bit means off. All 28 low bits are set although VC-12 has 21 timeslots, so bits 21 to
    // 27 have no cell.
    EXPECT_EQ(Word(Record(A::GetVC12MuxConfig), 13), 0x0FFFFFFFu);
    // Index 20 is the last of the 21 cells, so the grid followed to its end.
    EXPECT_EQ(step.Grid().Cells()[20].state, 1);
    Click(step, C::IDC_ALL_ON);
    EXPECT_EQ(Word(Record(A::GetVC12MuxConfig), 13), 0u);
}

TEST_F(VxMuxStepTest, GridCellNineIsTimeslotTen) {
    auto& step = Open<CzvtVxMuxConfig>(405, 0, {0, 17});
    const auto& cell = step.Grid().Cells()[9];
    EXPECT_EQ(cell.number, 9); // shown as 10
    // The centre comes from the cell's own rectangle, so the click does not depend on the grid's
    // size.
    const POINT p{(cell.rect.left + cell.rect.right) / 2, (cell.rect.top + cell.rect.bottom) / 2};
    EXPECT_TRUE(
        ui::test::MouseAt(step, C::IDC_GRID, ui::MouseKind::Down, ui::MouseButton::Left, p));
    EXPECT_TRUE(ui::test::MouseAt(step, C::IDC_GRID, ui::MouseKind::Up, ui::MouseButton::Left, p));
    // Bit 9 alone: the click turns off its own timeslot and leaves the other bits at zero.
    EXPECT_EQ(Word(Record(A::GetVT15MuxConfig), 13), 1u << 9);
    EXPECT_EQ(Record(A::GetVT15MuxConfig)[4], 8);
}

TEST_F(VxMuxStepTest, TheWizardSendsNothingAndStagesOnLeaving) {
    // Taken before the page opens, so a write made by opening it would show up too.
    const auto before = Record(A::GetVC11MuxConfig);
    auto& step = Open<CzvtVxMuxConfig>(405, 1, {2, 19});
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_GROUP, 4));
    Click(step, C::IDC_ALL_OFF);
    EXPECT_EQ(Record(A::GetVC11MuxConfig), before);
    // 1769 is the Back button. Leaving backwards stages the block as well, before the previous
    // page opens.
    Click(step, 1769);
    EXPECT_EQ(host.Take(), (Strings{"stage 9 2", "open 265 19 1", "close"}));
    EXPECT_EQ(host.blocks.Byte(9, 2, 19), 4);
    // The off word 0x0FFFFFFF lies at bytes 13 to 16, low byte first, so byte 16 holds its top
    // byte, 0x0F.
    EXPECT_EQ(host.blocks.Byte(9, 2, 16), 0x0F);
}

TEST_F(VxMuxStepTest, FinishEnablesThePageFirstAndHandsOverSeven) {
    auto& step = Open<CzvtVxMuxConfig>(405, 1, {1, 17});
    EXPECT_EQ(step.Control<CTvkBttn>(C::IDC_FINISH).GetCaption(), "Finish");
    EXPECT_EQ(step.Control<CTvkBttn>(1769).GetCaption(), "Back");
    Click(step, C::IDC_FINISH);
    // The whole list is compared, so the order counts: the page is enabled and its block staged
    // before the finish is handed over.
    EXPECT_EQ(host.Take(), (Strings{"enable", "stage 9 1", "finish 7", "close"}));
}

} // namespace vx_mux_step_test

namespace vx_mux_step_test {

// The page's font reaches the hidden timeslot number and the grid's column and row numbers too.
TEST_F(VxMuxStepTest, TheNumbersTakeThePagesFont) {
    // Set before Open, so that the page already finds the font when it is built.
    host.pageFont = QFont("Courier New", 13);
    auto& step = Open<CzvtVxMuxConfig>(405, 0, {0, 17});
    // The int{} gives the braced list a single element type, which the loop needs to deduce it.
    for (int id : {int{CzvtVxMuxConfig::IDC_NUMBER}, 4637, 4642, 4647}) {
        EXPECT_EQ(step.GetDlgItem(id)->Widget()->font().family(), "Courier New") << id;
    }
    host.pageFont.reset();
}

// The grid's column and row numbers sit on the dialog's own colour, beside and behind their digits.
TEST_F(VxMuxStepTest, TheNumbersArePaintedInTheDialogColour) {
    auto& step = Open<CzvtVxMuxConfig>(405, 0, {0, 17});
    step.ShowWindow(SW_SHOW);
    const QImage shot = step.Widget()->grab().toImage();
    for (int id : {4637, 4639, 4641, 4644, 4647}) {
        // The geometry is relative to the parent, so it matches the picture only for direct
        // children of the dialog and at one image pixel per unit.
        const QRect r = step.GetDlgItem(id)->Widget()->geometry();
        // QRect's right and bottom edges are inclusive, so all four corners lie inside the label.
        for (const QPoint point : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            EXPECT_EQ(ui::FromQColor(shot.pixelColor(point)), ui::kPageColor)
                << id << " " << point.x() << "," << point.y();
        }
    }
}

} // namespace vx_mux_step_test
