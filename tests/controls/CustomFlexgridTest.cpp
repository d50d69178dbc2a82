/*
 * Checks a grid control that divides its window into cells, each in one of a few named and
 * coloured states. Clicks step a cell to its next state, while direct calls set one cell or all of
 * them; an exclusive state can be held by one cell at a time and is released when its holder
 * leaves it. The fixture sizes the window before it creates the grid, since the cell rectangles
 * come from that size. Cells are stored row by row, but their numbers may run down the columns,
 * and some calls add a numbering base, so index, number and shown number have to be kept apart.
 */
#include "src/controls/CustomFlexgrid.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/UiTest.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace custom_flexgrid_test {

constexpr int kGrid = 20;
constexpr ui::ControlTemplate kControls[] = {
    {kGrid, ui::Ctl::OwnerDraw, "", 0, false, ui::DlgRect{4, 4, 200, 60}}};
constexpr ui::DialogTemplate kTemplate{501, 220, 80, kControls};

// A COLORREF has red in its lowest byte, so 0x0000FF is red, not blue.
constexpr COLORREF kOff = 0x808080;
constexpr COLORREF kOn = 0x00FF00;
constexpr COLORREF kUsed = 0x0000FF;

class CustomFlexgridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        m_grid = &m_dialog.Control<CCustomFlexgrid>(kGrid);
    }
    // A grid of rows x columns cells, each 30 x 20 pixels.
    void Build(int rows, int columns, int states, int order = 0, int base = 1) {
        // The size must be set first, because CreateGrid divides it: 3 columns and 2 rows give a
        // window of 90 x 40.
        m_grid->Create(RECT{0, 0, 30 * columns, 20 * rows});
        m_grid->CreateGrid(rows, columns, 0, nullptr, states, order, base);
    }
    // Takes the storage index, row * columns + column, which differs from the cell's number when
    // the numbers run down the columns.
    const CCustomFlexgrid::Cell& Cell(int index) const {
        return m_grid->Cells()[static_cast<std::size_t>(index)];
    }
    // Cell 2 of a single row spans x 60 to 90 and y 0 to 20, which gives (75, 10), clear of the
    // borders shared with its neighbours.
    POINT CentreOf(int index) const {
        const RECT& r = Cell(index).rect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Clicks the cell at a storage index and returns the number the grid reports, or -1 when the
    // click has no effect. The new state is dropped; tests read it from the cell.
    int Click(int index) {
        int number = 0;
        int state = 0;
        const POINT p = CentreOf(index);
        m_grid->CycleCellAt(p.x, p.y, number, state);
        return number;
    }

    CDialog m_dialog{kTemplate};
    CCustomFlexgrid* m_grid = nullptr;
};

TEST_F(CustomFlexgridTest, ReportsItsClassNameAndDividesTheWindowIntoCells) {
    EXPECT_EQ(m_grid->GetRuntimeClassName(), "CCustomFlexgrid");
    Build(2, 3, 2);
    EXPECT_EQ(m_grid->CellWidth(), 30);
    EXPECT_EQ(m_grid->CellHeight(), 20);
    ASSERT_EQ(m_grid->Cells().size(), 6u);
    const RECT& r = Cell(4).rect; // row 1, column 1
    EXPECT_EQ(r.left, 30);
    // The right edge of one cell is the left edge of the next, so the last pixel drawn for this
    // cell is 59.
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.bottom, 40);
    EXPECT_EQ(Cell(4).fillColor, 0xE7B899u);
    // The stored number counts from 0 although the grid was built with base 1.
    EXPECT_EQ(Cell(4).number, 4);
}

// Each cell is its fill framed by a raised outer edge: the 3D light colour along its top and left,
// the dark shadow along its bottom and right, the corners they share with the bottom and right.
TEST_F(CustomFlexgridTest, EachCellIsFramedByARaisedOuterEdge) {
    Build(2, 3, 2);
    QImage image(90, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        m_grid->Paint(painter);
    }
    const COLORREF light = ui::GetSysColor(ui::COLOR_3DLIGHT);
    const COLORREF dark = ui::GetSysColor(ui::COLOR_3DDKSHADOW);
    EXPECT_EQ(light, 0xE3E3E3u);
    EXPECT_EQ(dark, 0x696969u);
    // Cell 4: x 30-59, y 20-39.
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    const Pixel pixels[] = {{30, 20, light}, {45, 20, light}, {30, 30, light}, {45, 39, dark},
                            {59, 30, dark},  {59, 20, dark},  {30, 39, dark},  {45, 30, 0xE7B899}};
    for (const Pixel& p : pixels) {
        EXPECT_EQ(ui::FromQColor(image.pixelColor(p.x, p.y)), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(CustomFlexgridTest, NarrowGridsOfSeveralRowsTakeAComputedFont) {
    Build(1, 3, 2);
    EXPECT_EQ(QFontInfo(m_grid->CellFont()).pixelSize(), 11);
    const QFont standard = m_grid->CellFont();
    const int naturalWidth = QFontMetrics(standard).averageCharWidth();
    // If the face were already 3 pixels wide or less, the narrowing checked below would prove
    // nothing.
    ASSERT_GT(naturalWidth, 3);
    EXPECT_EQ(standard.stretch(), QFont(standard.family()).stretch()) << "not narrowed";

    m_grid->Create(RECT{0, 0, 90, 80});
    m_grid->CreateGrid(2, 3, 0, nullptr, 2, 0, 1); // cells 30 x 40: height 7 - 20 = -13, width 3
    const QFont computed = m_grid->CellFont();
    EXPECT_EQ(QFontInfo(computed).pixelSize(), 13) << "a negative height is the character height";
    EXPECT_TRUE(computed.bold());
    // The average width of 3 pixels is reached by narrowing the face.
    EXPECT_LT(computed.stretch(), 100);
    // One pixel of tolerance leaves room for rounding in the stretched face.
    EXPECT_LE(std::abs(QFontMetrics(computed).averageCharWidth() - 3), 1)
        << QFontMetrics(computed).averageCharWidth();

    m_grid->Create(RECT{0, 0, 60, 12});
    m_grid->CreateGrid(2, 2, 0, nullptr, 2, 0, 1); // cells 30 x 6: height 7 - 3 = +4
    // A positive height is the cell height: ascent and descent together.
    const QFontMetrics cell(m_grid->CellFont());
    EXPECT_LE(std::abs(cell.height() - 4), 1) << cell.height();
    // The 4 pixels have to hold ascent and descent, so the character size itself comes out
    // smaller.
    EXPECT_LT(QFontInfo(m_grid->CellFont()).pixelSize(), 4);
}

TEST_F(CustomFlexgridTest, ClicksToggleBetweenTwoOrdinaryStates) {
    Build(1, 3, 2);
    // The last two arguments say whether the state is exclusive and whether it can be selected.
    // Here many cells may share a state, and clicks may change it.
    m_grid->DefineState(0, "Off", kOff, 0, 1);
    m_grid->DefineState(1, "On", kOn, 0, 1);
    int number = 0;
    int state = 0;
    const POINT p = CentreOf(2);
    m_grid->CycleCellAt(p.x, p.y, number, state);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(state, 1);
    // The text is the number with its base, 2 + 1, then the state's name on a second line.
    EXPECT_EQ(Cell(2).text, "3\nOn");
    EXPECT_EQ(Cell(2).fillColor, kOn);
    m_grid->GetLastClicked(number, state);
    EXPECT_EQ(number, 3); // with the numbering base
    EXPECT_EQ(state, 1);
    m_grid->CycleCellAt(p.x, p.y, number, state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(Cell(2).text, "3\nOff");
    // GetCellText expects the number with its base. With base 1 and three cells, 1 to 3 are valid;
    // 4 and 0 give an empty text.
    EXPECT_EQ(m_grid->GetCellText(3), "Off");
    EXPECT_EQ(m_grid->GetCellText(4), "");
    EXPECT_EQ(m_grid->GetCellText(0), "");
}

TEST_F(CustomFlexgridTest, AnExclusiveStateIsHeldByOneCellAtATime) {
    Build(1, 3, 3);
    m_grid->DefineState(0, "Off", kOff, 0, 1);
    m_grid->DefineState(1, "Used", kUsed, 1, 1);
    m_grid->DefineState(2, "On", kOn, 0, 1);
    Click(0);
    EXPECT_EQ(Cell(0).state, 1);
    EXPECT_TRUE(m_grid->IsStateHeld(1));
    Click(1); // skips the held state
    // The step from 0 would lead to 1, but cell 0 holds that state, so the click goes on to 2.
    EXPECT_EQ(Cell(1).state, 2);
    Click(0); // the holder moves on and releases it
    EXPECT_EQ(Cell(0).state, 2);
    EXPECT_FALSE(m_grid->IsStateHeld(1));
    // State 2 is the last of three, so the cycle wraps to 0.
    Click(1); // 2 -> 0
    Click(1); // 0 -> 1, free again
    EXPECT_EQ(Cell(1).state, 1);
}

TEST_F(CustomFlexgridTest, SettingAStateHeldElsewhereShowsNotAvailable) {
    Build(1, 3, 2);
    m_grid->DefineState(1, "Used", kUsed, 1, 1);
    m_grid->SetCellState(0, 1);
    m_grid->SetCellState(2, 1);
    // The refused call leaves the state as it was; only the text tells that the wanted state was
    // not available.
    EXPECT_EQ(Cell(2).state, 0);
    EXPECT_EQ(Cell(2).text, "3\nn/a");
    m_grid->SetCellState(2, 5); // beyond the state count
    EXPECT_EQ(Cell(2).text, "3\nn/a");
    m_grid->SetCellState(3, 0); // beyond the cells: nothing
    // A cell is not in conflict with itself, so holding the exclusive state does not block setting
    // it again.
    m_grid->SetCellState(0, 1); // its own state again
    EXPECT_EQ(Cell(0).text, "1\nUsed");
}

TEST_F(CustomFlexgridTest, ANonSelectableStateShowsItsNameAndIgnoresClicks) {
    Build(1, 3, 3);
    m_grid->DefineState(2, "Fixed", kUsed, 0, 0);
    m_grid->SetCellState(1, 2);
    // No number is shown in front of the name, unlike the texts of selectable states.
    EXPECT_EQ(Cell(1).text, "Fixed");
    EXPECT_EQ(Click(1), -1);
    EXPECT_EQ(Cell(1).state, 2);
    m_grid->SetAllCellsState(1);
    EXPECT_EQ(Cell(0).state, 1);
    EXPECT_EQ(Cell(1).state, 2); // not selectable: keeps its state
    EXPECT_EQ(Cell(2).state, 1);
    int number = 0;
    int state = 0;
    m_grid->GetLastClicked(number, state);
    // Setting all cells also updates the last click: 1 is the first cell's number with the base,
    // and the state is the one just set.
    EXPECT_EQ(number, 1);
    EXPECT_EQ(state, 1);
}

TEST_F(CustomFlexgridTest, SetAllRefusesAnExclusiveState) {
    Build(1, 3, 2);
    m_grid->DefineState(1, "Used", kUsed, 1, 1);
    // The call is refused as a whole, since three cells cannot share a state meant for one.
    m_grid->SetAllCellsState(1);
    for (const auto& cell : m_grid->Cells()) {
        EXPECT_EQ(cell.state, 0);
    }
}

TEST_F(CustomFlexgridTest, SetAllFreesTheExclusiveStateItOverwrites) {
    Build(1, 3, 3);
    m_grid->DefineState(2, "Line", kUsed, 1, 1);
    m_grid->SetCellState(1, 2);
    ASSERT_TRUE(m_grid->IsStateHeld(2));
    m_grid->SetAllCellsState(1);
    EXPECT_FALSE(m_grid->IsStateHeld(2));
    // Works only because setting all cells released the state; were it still marked as held by
    // cell 1, cell 0 would show "n/a" instead.
    m_grid->SetCellState(0, 2);
    EXPECT_EQ(Cell(0).state, 2);
}

TEST_F(CustomFlexgridTest, ColumnOrderNumbersDownTheColumns) {
    Build(2, 3, 2, 1, 1);
    // With two rows the number is column * 2 + row: 0 * 2 + 1 = 1 here, and 1 * 2 + 0 = 2 for the
    // next cell.
    EXPECT_EQ(Cell(3).number, 1); // row 1, column 0
    EXPECT_EQ(Cell(1).number, 2); // row 0, column 1
    m_grid->SetCellState(1, 1);
    // SetCellState goes by number, so number 1 reached the cell at index 3.
    EXPECT_EQ(Cell(3).state, 1);
    m_grid->SetCellState(0, 1);
    EXPECT_EQ(Cell(0).state, 1);
    // Shown number 2 is number 1 plus the base, the same cell; a state that was never defined has
    // "State 1" as its name.
    EXPECT_EQ(m_grid->GetCellText(2), "State 1");
}

TEST_F(CustomFlexgridTest, AClickOnASharedBorderGoesToTheEarlierCell) {
    Build(1, 3, 2);
    int number = 0;
    int state = 0;
    // x = 30 is the right edge of cell 0 and the left edge of cell 1; both edges count as inside,
    // and the first match wins.
    m_grid->CycleCellAt(30, 10, number, state);
    EXPECT_EQ(number, 0);
    m_grid->CycleCellAt(500, 10, number, state);
    EXPECT_EQ(number, -1);
    CCustomFlexgrid* none = m_grid;
    // After Destroy a click finds no cell and must report -1 rather than keep the earlier number.
    none->Destroy();
    none->CycleCellAt(5, 5, number, state);
    EXPECT_EQ(number, -1);
}

TEST_F(CustomFlexgridTest, TheOwnerCyclesTheCellUnderARealClick) {
    Build(2, 3, 2);
    m_grid->DefineState(1, "On", kOn, 0, 1);
    // Starts at -2 so that a handler that never ran differs from a click that hit no cell, which
    // gives -1.
    int clicked = -2;
    m_dialog.MapCommand(kGrid, BN_CLICKED, [&] {
        // The notification carries no position, so the owner asks the grid for the point of the
        // click.
        const POINT p = m_grid->GetLastClickPoint();
        int state = 0;
        m_grid->CycleCellAt(p.x, p.y, clicked, state);
    });
    m_dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(m_dialog, kGrid));
    EXPECT_EQ(clicked, 1); // the centre of 90 x 40 lies in row 0, column 1 (border)
    m_dialog.Control<CCustomFlexgrid>(kGrid).Widget()->setEnabled(false);
    // Enabling and disabling the widget recolours the text of the cells themselves, without
    // another call to the grid.
    EXPECT_EQ(Cell(0).textColor, 0xD2D2D2u);
    m_dialog.Control<CCustomFlexgrid>(kGrid).Widget()->setEnabled(true);
    EXPECT_EQ(Cell(0).textColor, 0x000000u);
    ui::test::SaveShot(m_dialog.Widget(), "grid");
}

TEST_F(CustomFlexgridTest, AClickSetsThenFlipsItsCellsBitOfALoopMap) {
    Build(2, 3, 2);
    m_grid->DefineState(1, "On", kOn, 0, 1);
    // Bit 4 is set beforehand and belongs to another cell, so the test sees whether a click leaves
    // foreign bits alone. Cell number 1 stands for 1 << 1 = 2, giving 0x12.
    std::uint32_t mask = 0x10;
    bool hit = false;
    m_dialog.MapCommand(kGrid, BN_CLICKED, [&] { hit = m_grid->CycleClickedBit(mask); });
    m_dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(m_dialog, kGrid));
    EXPECT_TRUE(hit);
    EXPECT_EQ(mask, 0x12u); // cell number 1 turned on: its bit set, the others kept
    ASSERT_TRUE(ui::test::Click(m_dialog, kGrid));
    EXPECT_EQ(mask, 0x10u); // and off again: its bit flipped back
    m_grid->Destroy();
    // Without cells there is no hit, and the caller's mask must stay as it is.
    EXPECT_FALSE(m_grid->CycleClickedBit(mask));
    EXPECT_EQ(mask, 0x10u);
}

} // namespace custom_flexgrid_test
