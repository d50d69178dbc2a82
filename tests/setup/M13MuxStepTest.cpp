// The M13 multiplex step: numbering by timeslot or by DS2 group and tributary (column by column),
// the lists and grid for DS1 and E1 tributaries, set-all, and what reaches the data layer.

#include "tests/setup/SetupStepTestSupport.h"

#include "tests/setup/ConnectPageTestSupport.h"

#include "src/controls/CustomFlexgrid.h"
#include "src/setup/M13MuxStep.h"

#include <QWidget>

#include <cstring>
#include <optional>

namespace m13_mux_step_test {

using setup::CzvtM13MuxConfig;
using C = CzvtM13MuxConfig;
using Strings = std::vector<std::string>;
using A = uds::Accessor;

class M13MuxStepTest : public setup_step_test_support::SetupStepFixture {
protected:
    std::array<BYTE, 36> Record(A get) {
        std::array<BYTE, 36> r{};
        uds::Args args;
        args.record = r.data();
        uds.RunAccessor(get, args);
        return r;
    }
    static DWORD Word(const std::array<BYTE, 36>& r, int at) {
        DWORD w = 0;
        std::memcpy(&w, r.data() + at, 4);
        return w;
    }
    // A press and release at the middle of the grid cell numbered `number` (column by column).
    static void ClickCell(CzvtM13MuxConfig& step, int number) {
        const auto& cells = step.Grid().Cells();
        const auto cell = std::find_if(cells.begin(), cells.end(),
                                       [number](const auto& c) { return c.number == number; });
        ASSERT_NE(cell, cells.end());
        const POINT p{(cell->rect.left + cell->rect.right) / 2,
                      (cell->rect.top + cell->rect.bottom) / 2};
        for (const auto kind : {ui::MouseKind::Down, ui::MouseKind::Up}) {
            EXPECT_TRUE(ui::test::MouseAt(step, step.Grid().GetDlgCtrlID(), kind,
                                          ui::MouseButton::Left, p));
        }
    }
    // The Connection page on this data layer: the steps take its choices and wording.
    CConnectDlg& MakePage() {
        page = std::make_unique<CConnectDlg>(&main, main, &uds);
        main.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        return *page;
    }
    static std::string Shown(CzvtM13MuxConfig& step, int combo) {
        auto& box = step.Control<CCustomComboBox>(combo);
        return box.GetCurSel() < 0 ? "" : box.GetLBText(box.GetCurSel());
    }
    void TearDown() override {
        host.owned.reset();
        page.reset();
        SetupStepFixture::TearDown();
    }

    connect_page_test_support::FakeMainWindow main;
    std::unique_ptr<CConnectDlg> page;
};

TEST_F(M13MuxStepTest, Timeslot10IsGroup3Tributary2) {
    auto& step = Open<CzvtM13MuxConfig>(121, 0, {0, 14});
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_TIMESLOT, 9));
    EXPECT_EQ(Shown(step, C::IDC_GROUP), "3");
    EXPECT_EQ(Shown(step, C::IDC_TRIBUTARY), "2");
    const auto sent = Record(A::GetM13MuxConfig);
    EXPECT_EQ(Word(sent, 7), 9u);
    EXPECT_EQ(sent[23], 2);
    EXPECT_EQ(sent[24], 1);
    EXPECT_EQ(sent[4], 2);
    EXPECT_EQ(Word(sent, 18), 6u);
    // The grid numbers column by column: cell 9 is the second row of the third column.
    const auto& cells = step.Grid().Cells();
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [](const CCustomFlexgrid::Cell& c) { return c.number == 9; });
    ASSERT_NE(cell, cells.end());
    EXPECT_EQ(std::distance(cells.begin(), cell), 1 * 7 + 2);
}

TEST_F(M13MuxStepTest, GroupAndTributaryChoicesMoveTheTimeslot) {
    auto& step = Open<CzvtM13MuxConfig>(121, 0, {0, 14});
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_GROUP, 6));
    EXPECT_EQ(Word(Record(A::GetM13MuxConfig), 18), 2u);
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_TRIBUTARY, 3));
    EXPECT_EQ(Shown(step, C::IDC_TIMESLOT), "Timeslot #28");
    EXPECT_EQ(step.GetDlgItemText(C::IDC_NUMBER), "28");
    EXPECT_EQ(Word(Record(A::GetM13MuxConfig), 18), 4u);
    EXPECT_EQ(Word(Record(A::GetM13MuxConfig), 7), 27u);
}

TEST_F(M13MuxStepTest, E1TributariesHaveThreeRows) {
    auto& step = Open<CzvtM13MuxConfig>(121, 0, {2, 14});
    EXPECT_EQ(step.Control<CCustomComboBox>(C::IDC_TIMESLOT).GetCount(), 21);
    EXPECT_EQ(Texts(step, C::IDC_TRIBUTARY), (Strings{"1", "2", "3"}));
    EXPECT_EQ(step.Grid().Rows(), 3);
    EXPECT_EQ(step.Grid().Columns(), 7);
    EXPECT_FALSE(step.GetDlgItem(C::IDC_ROW_FOUR)->HasVisibleStyle());
    EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_GROUP_LABEL).GetCaption(), "6.3M #");
    EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_TRIBUTARY_LABEL).GetCaption(), "E1 #");
    auto& ds1 = Open<CzvtM13MuxConfig>(121, 0, {0, 14});
    EXPECT_EQ(ds1.Control<CTvkStatic>(C::IDC_GROUP_LABEL).GetCaption(), "DS2 #");
    EXPECT_EQ(ds1.Control<CTvkStatic>(C::IDC_TRIBUTARY_LABEL).GetCaption(), "DS1 #");
    EXPECT_EQ(Texts(ds1, C::IDC_UNUSED), (Strings{"All Ones Unframed ( AIS )", "All Zeros Unframed",
                                                  "Duplicate of Used Timeslot"}));
}

TEST_F(M13MuxStepTest, SetAllWritesEvery32Bits) {
    auto& step = Open<CzvtM13MuxConfig>(121, 0, {2, 14});
    Click(step, C::IDC_ALL_OFF);
    EXPECT_EQ(Word(Record(A::GetM13E1MuxConfig), 12), 0xFFFFFFFFu);
    Click(step, C::IDC_ALL_ON);
    EXPECT_EQ(Word(Record(A::GetM13E1MuxConfig), 12), 0u);
}

TEST_F(M13MuxStepTest, TheWizardSendsNothingAndStagesOnLeaving) {
    const auto before = Record(A::GetM13MuxConfig);
    auto& step = Open<CzvtM13MuxConfig>(121, 1, {0, 14});
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_UNUSED, 2));
    EXPECT_EQ(Record(A::GetM13MuxConfig), before);
    Click(step, 4240);
    EXPECT_EQ(host.Take(), (Strings{"stage 8 0", "open 265 8 1", "close"}));
    EXPECT_EQ(host.blocks.Byte(8, 0, 11), 2);
    auto& e1 = Open<CzvtM13MuxConfig>(121, 1, {2, 21});
    Click(e1, 1322);
    EXPECT_EQ(host.Take(), (Strings{"enable", "stage 8 2", "finish 6", "close"}));
    // The close box does nothing here.
    auto& open = Open<CzvtM13MuxConfig>(121, 1, {2, 21});
    open.SendMessage(WM_CLOSE);
    EXPECT_TRUE(host.Take().empty());
}

// A unit with SDH wording: the page takes it, and the step's labels follow.
TEST_F(M13MuxStepTest, SdhWordingLabelsTheGroupsAndTributaries) {
    uds.SetNamingMode(1);
    CConnectDlg& p = MakePage();
    struct Case {
        int kind;
        const char* group;
        const char* tributary;
    };
    const Case cases[] = {{0, "6.3M #", "1.5M #"}, {2, "6.3M #", "2M #"}};
    for (const Case& c : cases) {
        auto& step = Open<CzvtM13MuxConfig>(121, 0, {c.kind, 14}, true, &p);
        for (int id : {C::IDC_GROUP_LABEL, C::IDC_COLUMN_HEADING}) {
            EXPECT_EQ(step.Control<CTvkStatic>(id).GetCaption(), c.group) << c.kind << " " << id;
        }
        for (int id : {C::IDC_TRIBUTARY_LABEL, C::IDC_ROW_HEADING}) {
            EXPECT_EQ(step.Control<CTvkStatic>(id).GetCaption(), c.tributary)
                << c.kind << " " << id;
        }
    }
}

// A click on a cell moves it to its next state: "Off" sets the cell's bit, "On" again inverts it.
TEST_F(M13MuxStepTest, AGridClickSetsAndThenInvertsTheCellsBit) {
    auto& step = Open<CzvtM13MuxConfig>(121, 0, {0, 14});
    Click(step, C::IDC_ALL_ON);
    ClickCell(step, 9);
    auto sent = Record(A::GetM13MuxConfig);
    EXPECT_EQ(Word(sent, 12), 1u << 9);
    EXPECT_EQ(sent[4], 8);
    ClickCell(step, 9);
    ClickCell(step, 27);
    sent = Record(A::GetM13MuxConfig);
    EXPECT_EQ(Word(sent, 12), 1u << 27);
    EXPECT_EQ(sent[4], 8);
    // With every cell "Off", "On" on one cell inverts only its bit.
    Click(step, C::IDC_ALL_OFF);
    ClickCell(step, 0);
    EXPECT_EQ(Word(Record(A::GetM13MuxConfig), 12), 0xFFFFFFFEu);
}

// Back goes to the choice step given, except from an STM-1e test on the electrical column.
TEST_F(M13MuxStepTest, BackFromAnStm1eTestGoesToChoiceStep17) {
    CConnectDlg& p = MakePage();
    struct Case {
        int column;
        int electrical;
        const char* opened;
    };
    const Case cases[] = {
        {2, 4, "open 265 17 1"}, {2, 2, "open 265 15 1"}, {3, 4, "open 265 15 1"}};
    for (const Case& c : cases) {
        host.column = c.column;
        p.MutableChoices().electrical = c.electrical;
        auto& step = Open<CzvtM13MuxConfig>(121, 1, {0, 15}, true, &p);
        Click(step, 1769);
        EXPECT_EQ(host.Take(), (Strings{"stage 8 0", c.opened, "close"}))
            << c.column << " " << c.electrical;
    }
}

// The hidden frame behind the button row gives its help only in the wizard: stand-alone, a point
// on it away from every button gives the step's default, for each multiplex step.
TEST_F(M13MuxStepTest, TheButtonRowFrameHelpsInTheWizardOnly) {
    struct Case {
        int id;
        std::vector<int> values;
        DWORD frameHelp;
        DWORD fallback;
    };
    const Case cases[] = {
        {121, {0, 14}, 552974, 188416}, {405, {0, 17}, 552974, 188420},
        {304, {21}, 0x8700E, 0x2E000},  {114, {}, 552974, 188432},
        {244, {}, 552974, 188432},      {245, {}, 552974, 188432},
        {352, {}, 552974, 188432},      {334, {}, 552974, 188438},
    };
    for (const Case& c : cases) {
        for (int mode : {0, 1}) {
            auto& step = Open<CDialog>(c.id, mode, c.values);
            ASSERT_NE(step.GetDlgItem(4600), nullptr) << c.id;
            QWidget* frame = step.GetDlgItem(4600)->Widget();
            ASSERT_NE(frame, nullptr) << c.id;
            // A point of the frame with no shown control over it.
            std::optional<QPoint> spot;
            for (int x = 1; x < frame->width() - 1 && !spot; ++x) {
                const QPoint inDialog = frame->mapTo(step.Widget(), QPoint(x, frame->height() / 2));
                QWidget* over = step.Widget()->childAt(inDialog);
                if (over == nullptr || over == frame) {
                    spot = step.Widget()->mapToGlobal(inDialog);
                }
            }
            ASSERT_TRUE(spot.has_value()) << c.id << " mode " << mode;
            EXPECT_EQ(step.FindHelpId(POINT{spot->x(), spot->y()}),
                      mode == 1 ? c.frameHelp : c.fallback)
                << c.id << " mode " << mode;
            host.closed.clear();
            host.owned.reset();
        }
    }
}

} // namespace m13_mux_step_test

namespace m13_mux_step_test {

// In the wizard a step's bottom edge lies 45 pixels above the main window's bottom edge.
TEST_F(M13MuxStepTest, AWizardStepEndsFortyFivePixelsAboveTheMainWindowsBottom) {
    CConnectDlg& p = MakePage();
    auto& step = Open<CzvtM13MuxConfig>(121, 1, {0, 14}, true, &p);
    const QRect main = p.Widget()->window()->frameGeometry();
    const QRect own = step.Widget()->geometry();
    EXPECT_EQ(own.y() + own.height(), main.y() + main.height() - 45);
}

} // namespace m13_mux_step_test
