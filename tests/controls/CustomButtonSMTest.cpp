/*
 * Checks the path grid: its layout, cell rectangles, names, colours, focus and painting. The
 * records are plain byte arrays; High and Low fill in the numbering fields and the kind and leave
 * the rest zero, and the tests then set alarm bytes by offset. Create fixes the cells from the
 * window text and the rectangle, so it comes before any SetCell or UpdatePath. The results are
 * read from the cells, or from pixels after painting into an image.
 */
#include "src/controls/CustomButtonSM.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/UiTest.h"

#include <QImage>
#include <QPainter>

namespace custom_button_sm_test {

using namespace smgrid;

constexpr int kGrid = 40;
constexpr ui::ControlTemplate kControls[] = {
    {kGrid, ui::Ctl::OwnerDraw, "", 0, false, ui::DlgRect{2, 2, 100, 40}}};
constexpr ui::DialogTemplate kTemplate{506, 400, 240, kControls};

// The path id is also the index of the first cell and the span the number of cells covered, so
// High(3, 3, 3) covers cells 3 to 5. Alarm bytes start at zero.
HighOrderRecord High(int pathId, int span, int kind) {
    HighOrderRecord r{};
    Write16(r.data(), 6, static_cast<std::uint16_t>(pathId));
    Write16(r.data(), 8, static_cast<std::uint16_t>(span));
    r[10] = static_cast<std::uint8_t>(kind);
    return r;
}

// Groups and members count from 1, and four cells make up a group, so group 2 member 3 lands in
// cell (2 - 1) * 4 + (3 - 1) = 6.
LowOrderRecord Low(int highId, int group, int member, int kind, int owner = 0) {
    LowOrderRecord r{};
    Write16(r.data(), 6, static_cast<std::uint16_t>(highId));
    Write16(r.data(), 8, static_cast<std::uint16_t>(group));
    Write16(r.data(), 10, static_cast<std::uint16_t>(member));
    Write16(r.data(), 12, static_cast<std::uint16_t>(owner));
    r[14] = static_cast<std::uint8_t>(kind);
    return r;
}

class CustomButtonSMTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        m_grid = &m_dialog.Control<CCustomButtonSM>(kGrid);
    }
    const CCustomButtonSM::Cell& Cell(int i) const {
        return m_grid->Cells()[static_cast<std::size_t>(i)];
    }
    CDialog m_dialog{kTemplate};
    CCustomButtonSM* m_grid = nullptr;
};

TEST_F(CustomButtonSMTest, TheWindowTextChoosesTheLayout) {
    struct Case {
        const char* text;
        int columns;
        int rows;
    };
    const Case cases[] = {{"DS1", 6, 4},    {"E1", 16, 2},      {"STM-1e", 3, 1},
                          {"OC-12", 3, 4},  {"OC-192", 12, 16}, {"STM-16", 12, 4},
                          {"LOP_VT", 7, 4}, {"OC-768", 1, 1},   {"", 1, 1}};
    for (const Case& c : cases) {
        int columns = 0;
        int rows = 0;
        LayoutFor(c.text, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.text;
        EXPECT_EQ(rows, c.rows) << c.text;
    }
    m_grid->Create("LOP_VT", RECT{0, 0, 320, 120});
    EXPECT_EQ(m_grid->CellWidth(), 40); // the low-order view divides by 8
    EXPECT_EQ(m_grid->Cells().size(), 28u);
}

TEST_F(CustomButtonSMTest, ConcatenatedPathsCoverTheirCells) {
    m_grid->Create("OC-48", RECT{0, 0, 240, 80}); // cells of 20 x 20
    m_grid->SetCell(High(3, 3, 3));
    const auto& sts3c = Cell(3);
    EXPECT_TRUE(sts3c.valid);
    EXPECT_EQ(sts3c.name, "STS-3c");
    EXPECT_EQ(sts3c.rect.left, 60);
    EXPECT_EQ(sts3c.rect.right, 120); // cells 3-5
    EXPECT_EQ(sts3c.rect.bottom, 20);
    // x = 110 is over cell 5, but the hit belongs to the cell where the path starts.
    EXPECT_EQ(m_grid->HitTest(110, 10), 3);

    m_grid->Create("OC-192", RECT{0, 0, 240, 320});
    m_grid->SetCell(High(0, 48, 1));
    EXPECT_EQ(Cell(0).rect.right, 240);
    EXPECT_EQ(Cell(0).rect.bottom, 4 * 20); // rows 0-3
    // 49 is 4 * 12 + 1, so the path would start in column 1 of row 4.
    m_grid->SetCell(High(49, 12, 2));       // a whole row not starting in column 0
    EXPECT_FALSE(Cell(49).valid);
    m_grid->SetCell(High(10, 3, 3)); // would run into the next row
    EXPECT_FALSE(Cell(10).valid);
    // The grid has 192 cells, 0 to 191, and this path would need cell 192.
    m_grid->SetCell(High(190, 3, 3)); // past the last cell
    EXPECT_FALSE(Cell(190).valid);
    m_grid->SetCell(High(500, 1, 4)); // beyond the grid
    // A span of 0 covers the rest of its row, one row high.
    m_grid->SetCell(High(17, 0, 4));
    EXPECT_TRUE(Cell(17).valid);
    // Cell 17 is row 1, column 5, so the rest of its row is columns 5 to 11.
    EXPECT_EQ(Cell(17).rect.left, 5 * 20);
    EXPECT_EQ(Cell(17).rect.right, 240);
    EXPECT_EQ(Cell(17).rect.top, 20);
    EXPECT_EQ(Cell(17).rect.bottom, 2 * 20);
}

TEST_F(CustomButtonSMTest, ColoursFollowTheFirstAlarmThatApplies) {
    struct Case {
        int offset;
        int value;
        COLORREF colour;
    };
    // Colours are COLORREF values with red in the low byte, so 0x0C0CCC is red. Byte 91 counts as
    // an alarm at 1 but not at 2, which leaves the green; byte 105 picks a colour by its value.
    const Case cases[] = {{91, 1, 0x0C0CCC},  {96, 1, 0x0C0CCC},  {97, 1, 0x0CCCCC},
                          {103, 1, 0xFF2222}, {105, 1, 0x2222FF}, {105, 2, 0x00DDFF},
                          {105, 4, 0xFFAA22}, {91, 2, 0x22CC22}};
    for (const Case& c : cases) {
        HighOrderRecord r = High(0, 1, 4);
        r[static_cast<std::size_t>(c.offset)] = static_cast<std::uint8_t>(c.value);
        EXPECT_EQ(HighOrderColor(r), c.colour) << c.offset;
    }
    HighOrderRecord grey = High(0, 1, 4);
    grey[107] = 2;
    grey[111] = 2;
    EXPECT_EQ(HighOrderColor(grey), 0x868686u);
    // Byte 90 set to 1 overrules the grey, though bytes 107 and 111 are still 2.
    grey[90] = 1;
    EXPECT_EQ(HighOrderColor(grey), 0x22CC22u);
    EXPECT_EQ(HighOrderColor(High(0, 1, 11)), 0xC4C4C4u);

    LowOrderRecord low = Low(1, 1, 1, 3);
    EXPECT_EQ(LowOrderColor(low), 0x22CC22u);
    low[88] = 1;
    EXPECT_EQ(LowOrderColor(low), 0x0CCCCCu);
    // Byte 88 stays set, so the change from yellow to red shows that byte 82 takes precedence.
    low[82] = 1;
    EXPECT_EQ(LowOrderColor(low), 0x0C0CCCu);
    EXPECT_EQ(LowOrderColor(Low(1, 1, 1, 8)), 0xC4C4C4u);
}

TEST_F(CustomButtonSMTest, AnUnidentifiedCellIsGreyAndNeverFocused) {
    m_grid->Create("OC-12", RECT{0, 0, 60, 80});
    m_grid->SetCell(High(0, 1, 11));
    m_grid->SetCell(High(1, 1, 4));
    EXPECT_EQ(Cell(0).fillColor, 0xC4C4C4u);
    EXPECT_EQ(Cell(0).name, "?");
    EXPECT_EQ(m_grid->HitTest(5, 5), -1);
    m_grid->FocusCell(0); // cell 0 cannot: the next valid one takes it
    EXPECT_EQ(m_grid->FocusedCell(), 1);
    EXPECT_EQ(Cell(1).textColor, 0xFFFFFFu);
    m_grid->SetCell(High(2, 1, 4));
    m_grid->FocusCell(2);
    EXPECT_EQ(Cell(1).textColor, 0x000000u);
    EXPECT_EQ(m_grid->GetFocusedCellInfo()[6], 2);
}

// Before any focus choice, each placed path turns white and leaves the earlier ones as they are;
// the first choice then blackens the cell it takes the focus from.
TEST_F(CustomButtonSMTest, PathsPlacedWithoutAFocusedCellAllShowWhiteText) {
    m_grid->Create("OC-12", RECT{0, 0, 60, 80}); // 3 x 4 cells of 20 x 20
    m_grid->SetCell(High(0, 1, 4));
    m_grid->SetCell(High(1, 1, 4));
    m_grid->SetCell(High(2, 1, 4));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cell(i).textColor, 0xFFFFFFu) << "cell " << i;
    }
    QImage image(60, 80, QImage::Format_RGB32);
    // A black ground, so a white pixel can only come from the painting.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        m_grid->Paint(painter);
    }
    for (int i = 0; i < 3; ++i) {
        bool white = false;
        // The scan keeps 2 pixels away from the cell edges, so a border cannot pass for text: for
        // cell 1 it covers x from 22 to 37.
        for (int y = 2; y < 18 && !white; ++y) {
            for (int x = i * 20 + 2; x < i * 20 + 18 && !white; ++x) {
                white = image.pixelColor(x, y) == QColor(Qt::white);
            }
        }
        EXPECT_TRUE(white) << "cell " << i << " painted with white text";
    }
    m_grid->FocusCell(1);
    m_grid->FocusCell(2);
    EXPECT_EQ(Cell(1).textColor, 0x000000u);
    EXPECT_EQ(Cell(2).textColor, 0xFFFFFFu);
}

TEST_F(CustomButtonSMTest, AnUnchangedRecordChangesNothing) {
    m_grid->Create("OC-3", RECT{0, 0, 60, 20});
    HighOrderRecord r = High(1, 1, 4);
    m_grid->SetCell(r);
    r[91] = 1;
    m_grid->SetCell(r);
    EXPECT_EQ(Cell(1).fillColor, 0x0C0CCCu);
    m_grid->FocusCell(1);
    // Clears the alarm byte in the stored record as well as the colour, and leaves the focus where
    // it is.
    m_grid->ClearHighOrderAlarms(1);
    EXPECT_EQ(Cell(1).fillColor, 0x22CC22u);
    EXPECT_EQ(Cell(1).high[91], 0);
    EXPECT_EQ(m_grid->FocusedCell(), 1);
}

TEST_F(CustomButtonSMTest, LowOrderEntriesStopAtTwentyEight) {
    m_grid->Create("OC-3", RECT{0, 0, 60, 20});
    m_grid->SetCell(High(1, 1, 4));
    m_grid->FocusCell(1);
    // One more than the limit. The groups run from 1 to 7 and then repeat, so equal records are
    // kept as separate entries: seven different ones fill all 28 places.
    for (int i = 0; i < 29; ++i) {
        m_grid->AddLowOrderPath(Low(1, 1 + i % 7, 1, 3, 1));
    }
    EXPECT_EQ(Cell(1).entries.size(), 28u);
    EXPECT_TRUE(Cell(1).hasLowOrder);
    m_grid->ClearLowOrderPaths();
    EXPECT_TRUE(Cell(1).entries.empty());
    EXPECT_FALSE(Cell(1).hasLowOrder);
}

TEST_F(CustomButtonSMTest, LowOrderPathsArePlacedByGroupAndMember) {
    m_grid->Create("LOP_VT", RECT{0, 0, 480, 120}); // cell width 60, gap 10
    const HighOrderRecord sts1 = High(0, 1, 4);
    const HighOrderRecord au4 = High(0, 1, 8);
    m_grid->UpdatePath(Low(1, 2, 3, 3), sts1); // VT1.5 group 2 member 3
    const auto& vt = Cell(4 + 2);
    EXPECT_TRUE(vt.valid);
    EXPECT_EQ(vt.name, "VT1.5");
    // The left edge is one cell and one gap in, 60 + 10. Four members share the height of 120, 30
    // each, so member 3 runs from 60 to 90.
    EXPECT_EQ(vt.rect.left, 70);
    EXPECT_EQ(vt.rect.top, 60);
    EXPECT_EQ(vt.rect.bottom, 90);
    EXPECT_EQ(m_grid->SelectedLowOrderCell(), 6);
    std::uint16_t id = 0;
    std::uint16_t group = 0;
    std::uint16_t member = 0;
    m_grid->GetPathIdAt(80, 70, id, group, member);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(group, 2);
    EXPECT_EQ(member, 3);
    m_grid->GetPathIdAt(300, 10, id, group, member);
    EXPECT_EQ(id, kNoPath);

    m_grid->UpdatePath(Low(1, 3, 5, 3), sts1); // VT1.5 member 5: ignored
    EXPECT_FALSE(Cell(8 + 4).valid);
    m_grid->UpdatePath(Low(4, 3, 1, 6), au4); // TU-12 in an AU-4 with id 4: ignored
    EXPECT_FALSE(Cell(8).valid);
    m_grid->UpdatePath(Low(3, 3, 1, 6), au4);
    EXPECT_TRUE(Cell(8).valid);
    EXPECT_EQ(Cell(8).rect.bottom, 40); // a third of the height
    // The newly placed path took the selection from cell 6, whose text went back to black.
    EXPECT_EQ(Cell(6).textColor, 0x000000u);
    m_grid->UpdatePath(Low(1, 1, 0, 0), sts1); // VT6 takes the whole group
    EXPECT_EQ(Cell(0).rect.bottom, 120);
    m_grid->SelectPath(1, 2, 3);
    EXPECT_EQ(m_grid->SelectedLowOrderCell(), 6);
    EXPECT_EQ(m_grid->GetSelectedPathInfo()[14], 3);
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::SaveShot(m_grid->Widget(), "lowOrder");
}

// Create is not called here, so there is no cell to read and both calls answer with a
// value-initialized record.
TEST_F(CustomButtonSMTest, WithoutCellsTheRecordsAreEmpty) {
    EXPECT_EQ(m_grid->GetFocusedCellInfo(), HighOrderRecord{});
    EXPECT_EQ(m_grid->GetSelectedPathInfo(), LowOrderRecord{});
}

} // namespace custom_button_sm_test

namespace custom_button_sm_test {

// A concatenated path placed over cells that held paths of an earlier structure is painted
// alone: the old cells under its span are stepped over.
TEST_F(CustomButtonSMTest, PaintingStepsOverTheCellsAPathSpans) {
    m_grid->Create("OC-48", RECT{0, 0, 240, 80}); // 12 x 4 cells of 20 x 20
    HighOrderRecord alarmed = High(4, 1, 4);
    alarmed[91] = 1; // its fill is the alarm's red
    m_grid->SetCell(alarmed);
    // Cell 4 must hold a path first, or stepping over it would prove nothing.
    ASSERT_TRUE(Cell(4).valid);
    m_grid->SetCell(High(3, 3, 3)); // STS-3c over cells 3-5
    QImage image(240, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        m_grid->Paint(painter);
    }
    // x = 85 is inside the old cell 4 (80 to 99): red here would mean that it was painted over the
    // new path.
    EXPECT_EQ(image.pixelColor(85, 3), QColor(0x22, 0xCC, 0x22)) << "cell 4 under the STS-3c";
    EXPECT_EQ(image.pixelColor(65, 3), QColor(0x22, 0xCC, 0x22));
}

} // namespace custom_button_sm_test
