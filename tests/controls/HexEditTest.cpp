#include "src/controls/HexEdit.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/UiTest.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <vector>

namespace hex_edit_test {

constexpr ui::ControlTemplate kControls[] = {{1, ui::Ctl::Static, ""}};
constexpr ui::DialogTemplate kTemplate{505, 300, 120, kControls};

class HexEditTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        ASSERT_TRUE(m_edit.Create(RECT{0, 0, 400, 150}, &m_dialog, 9));
    }
    void Set(std::vector<std::uint8_t> bytes) {
        m_edit.SetData(bytes.data(), static_cast<int>(bytes.size()));
        m_edit.OnSetFocus();
    }
    std::vector<std::uint8_t> Data() const {
        std::vector<std::uint8_t> out(64);
        out.resize(static_cast<std::size_t>(m_edit.GetData(out.data(), 64)));
        return out;
    }

    CDialog m_dialog{kTemplate};
    CHexEdit m_edit;
};

TEST_F(HexEditTest, ShowsBytesInBothColumnsWithMarks) {
    Set({0x41, 0x42, 0x0D, 0x0A});
    EXPECT_EQ(m_edit.HexLine(0), "41 42 0D 0A             ");
    EXPECT_EQ(m_edit.TextLine(0), "AB..");
    EXPECT_EQ(m_edit.GlyphOf(2), CHexEdit::Glyph::CarriageReturn);
    EXPECT_EQ(m_edit.GlyphOf(3), CHexEdit::Glyph::LineFeed);
    EXPECT_EQ(m_edit.GlyphOf(0), CHexEdit::Glyph::None);
    EXPECT_EQ(m_edit.VisibleLines(), 1);
    EXPECT_EQ(m_edit.TextColumnX(), 3 * 8 * m_edit.CharWidth());
}

TEST_F(HexEditTest, ABlankSubstituteOfZeroShowsTheBlankMark) {
    Set({'a', ' '});
    EXPECT_EQ(m_edit.GlyphOf(1), CHexEdit::Glyph::None);
    m_edit.SetBlankSubstitute('_');
    EXPECT_EQ(m_edit.TextLine(0), "a_");
    m_edit.SetBlankSubstitute(0);
    EXPECT_EQ(m_edit.GlyphOf(1), CHexEdit::Glyph::Blank);
}

TEST_F(HexEditTest, TwoHexDigitsFillAByteAndMoveOn) {
    Set({0x00, 0x00});
    m_edit.OnChar('4');
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kLow);
    m_edit.OnChar('1');
    EXPECT_EQ(Data(), (std::vector<std::uint8_t>{0x41, 0x00}));
    EXPECT_EQ(m_edit.Current(), 1);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kHigh);
    EXPECT_EQ(m_edit.CaretPos().x, 3 * m_edit.CharWidth());
    m_edit.OnChar('g'); // not a hex digit
    EXPECT_EQ(Data(), (std::vector<std::uint8_t>{0x41, 0x00}));
    m_edit.OnChar('F');
    m_edit.OnChar('e');
    EXPECT_EQ(Data(), (std::vector<std::uint8_t>{0x41, 0xFE}));
}

TEST_F(HexEditTest, RightFromTheLastLowNibbleStaysOnTheLastByte) {
    Set({0x10, 0x20});
    m_edit.OnKeyDown(VK_RIGHT, false); // byte 0 low
    m_edit.OnKeyDown(VK_RIGHT, false); // byte 1 high
    m_edit.OnKeyDown(VK_RIGHT, false); // byte 1 low
    EXPECT_EQ(m_edit.Current(), 1);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kLow);
    m_edit.OnKeyDown(VK_RIGHT, false);
    EXPECT_EQ(m_edit.Current(), 1);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kHigh);
    m_edit.OnKeyDown(VK_LEFT, false);
    m_edit.OnKeyDown(VK_LEFT, false);
    m_edit.OnKeyDown(VK_LEFT, false); // below byte 0 stops at 0
    EXPECT_EQ(m_edit.Current(), 0);
}

TEST_F(HexEditTest, TextColumnTypingAndKeys) {
    Set({'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'});
    m_edit.OnKeyDown(VK_TAB, false);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kText);
    m_edit.OnChar('H');
    m_edit.OnChar('!'); // not taken in the text column
    m_edit.OnChar(' ');
    EXPECT_EQ(Data()[0], 'H');
    EXPECT_EQ(Data()[1], ' ');
    EXPECT_EQ(m_edit.Current(), 2);
    m_edit.OnKeyDown(VK_END, false);
    EXPECT_EQ(m_edit.Current(), 7);
    m_edit.OnKeyDown(VK_DOWN, false); // byte 15 does not exist: back by the move
    EXPECT_EQ(m_edit.Current(), 7);
    m_edit.OnKeyDown(VK_END, true);
    EXPECT_EQ(m_edit.Current(), 9);
    m_edit.OnKeyDown(VK_HOME, false);
    EXPECT_EQ(m_edit.Current(), 8);
    m_edit.OnKeyDown(VK_HOME, true);
    EXPECT_EQ(m_edit.Current(), 0);
    m_edit.OnKeyDown(VK_TAB, false);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kHigh);
}

TEST_F(HexEditTest, AClickSelectsTheNibbleOrCharacterUnderIt) {
    Set({0x11, 0x22, 0x33});
    const int cw = m_edit.CharWidth();
    m_edit.OnLButtonDown(3 * cw + 1, 1); // first digit of byte 1
    EXPECT_EQ(m_edit.Current(), 1);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kHigh);
    m_edit.OnLButtonDown(4 * cw + 1, 1); // second digit
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kLow);
    m_edit.OnLButtonDown(5 * cw + 1, 1); // the blank: next byte's high nibble
    EXPECT_EQ(m_edit.Current(), 2);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kHigh);
    m_edit.OnLButtonDown(m_edit.TextColumnX() + cw + 1, 1);
    EXPECT_EQ(m_edit.Current(), 1);
    EXPECT_EQ(m_edit.EditMode(), CHexEdit::kText);
    m_edit.OnLButtonDown(6 * 3 * cw, 1); // beyond the data: nothing
    EXPECT_EQ(m_edit.Current(), 1);
}

TEST_F(HexEditTest, GetDataCopiesWhatFitsAndAnswersTheLength) {
    Set({1, 2, 3, 4, 5});
    std::array<std::uint8_t, 3> small{};
    EXPECT_EQ(m_edit.GetData(small.data(), 3), 5);
    EXPECT_EQ(small, (std::array<std::uint8_t, 3>{1, 2, 3}));
}

TEST_F(HexEditTest, WithoutDataItShowsNull) {
    QImage image(400, 150, QImage::Format_RGB32);
    QPainter p(&image);
    m_edit.Paint(p, 400, 150);
    EXPECT_EQ(m_edit.TextLine(0), "NULL");
    EXPECT_EQ(m_edit.HexLine(0), "4E 55 4C 4C ");
    // It takes typing again now that it has bytes: the high nibble of 'N'.
    m_edit.OnChar('1');
    EXPECT_EQ(Data(), (std::vector<std::uint8_t>{0x1E, 'U', 'L', 'L'}));
    EXPECT_EQ(m_edit.TextLine(0), ".ULL");
    // New data keeps the four bytes a line that the null text set.
    const std::uint8_t crlf[] = {'O', 'K', ' ', 0x0D, 0x0A, 0x7F, 0x41, 0x42, 0x43};
    m_edit.SetData(crlf, 9);
    m_edit.SetBlankSubstitute(0);
    m_edit.OnSetFocus();
    EXPECT_EQ(m_edit.VisibleLines(), 3);
    EXPECT_EQ(m_edit.GlyphOf(2), CHexEdit::Glyph::Blank);
    EXPECT_EQ(m_edit.GlyphOf(3), CHexEdit::Glyph::CarriageReturn);
    EXPECT_EQ(m_edit.GlyphOf(4), CHexEdit::Glyph::LineFeed);
    EXPECT_EQ(m_edit.TextLine(1), "..AB");
    EXPECT_EQ(m_edit.TextLine(2), "C");
    EXPECT_EQ(m_edit.HexLine(2), "43          ");
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::SaveShot(m_dialog.Widget(), "hexedit");
}

} // namespace hex_edit_test
