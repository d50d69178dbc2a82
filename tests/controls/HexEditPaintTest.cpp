// What the byte editor paints, read from a rendered image: background and text colours, a mark's
// pixels over its cell and the divider in front of the text column.

#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "src/controls/HexEdit.h"
#include "tests/platform/ui/UiTest.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hex_edit_paint_test {

constexpr ui::ControlTemplate kControls[] = {{1, ui::Ctl::Static, ""}};
constexpr ui::DialogTemplate kTemplate{506, 300, 120, kControls};
constexpr int kWidth = 400;
constexpr int kHeight = 150;

class HexEditPaintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        ASSERT_TRUE(m_edit.Create(RECT{0, 0, kWidth, kHeight}, &m_dialog, 9));
    }
    QImage Render() {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::magenta); // nothing of it may show through
        QPainter p(&image);
        m_edit.Paint(p, kWidth, kHeight);
        return image;
    }
    static QRgb Rgb(COLORREF colour) { return ui::ToQColor(colour).rgb(); }

    CDialog m_dialog{kTemplate};
    CHexEdit m_edit;
};

TEST_F(HexEditPaintTest, ColoursMarksAndDivider) {
    const std::vector<std::uint8_t> bytes = {0x41, 0x42, 0x0D, 0x0A};
    m_edit.SetData(bytes.data(), 4);
    const QImage image = Render();
    const int cw = m_edit.CharWidth();
    const int lh = m_edit.LineHeight();
    const int textX = m_edit.TextColumnX();

    // Below the only line: the page colour.
    EXPECT_EQ(image.pixel(kWidth - 2, kHeight - 2), Rgb(0xDAC9BE));
    EXPECT_EQ(image.pixel(textX - 12, lh + 4), Rgb(0xDAC9BE));
    // The blank after "41" is text on the field colour.
    EXPECT_EQ(image.pixel(2 * cw + cw / 2, lh / 2), Rgb(0xFAFAFA));
    // "41" itself draws black pixels within its two cells.
    bool black = false;
    for (int x = 0; x < 2 * cw && !black; ++x) {
        for (int y = 0; y < lh && !black; ++y) {
            black = image.pixel(x, y) == qRgb(0, 0, 0);
        }
    }
    EXPECT_TRUE(black);

    // The marks of bytes 2 (CR) and 3 (LF), pixel by pixel, from 3 pixels below the line top.
    const struct {
        int index;
        CHexEdit::Glyph glyph;
    } marks[] = {{2, CHexEdit::Glyph::CarriageReturn}, {3, CHexEdit::Glyph::LineFeed}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.index);
        const auto rows = CHexEdit::GlyphRows(m.glyph);
        ASSERT_FALSE(rows.empty());
        const int x0 = textX + m.index * cw;
        int onPixels = 0;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < std::min(cw, 32); ++c) {
                const bool on = (rows[static_cast<std::size_t>(r)] >> (31 - c) & 1u) != 0;
                onPixels += on ? 1 : 0;
                ASSERT_EQ(image.pixel(x0 + c, 3 + r), on ? qRgb(0, 0, 0) : Rgb(0xDAC9BE))
                    << "row " << r << " column " << c;
            }
        }
        EXPECT_GT(onPixels, 0);
    }

    // The divider: a black line at the text column's x - 6, top to bottom.
    for (int y = 0; y < kHeight; ++y) {
        ASSERT_EQ(image.pixel(textX - 6, y), qRgb(0, 0, 0)) << y;
    }
}

TEST_F(HexEditPaintTest, WithoutTheTextColumnThereIsNoDivider) {
    const std::vector<std::uint8_t> bytes = {0x41, 0x42};
    m_edit.SetData(bytes.data(), 2);
    m_edit.SetOptions(0, 1, 0, 0);
    const QImage image = Render();
    EXPECT_EQ(m_edit.TextColumnX(), 3 * 8 * m_edit.CharWidth());
    const int below = m_edit.LineHeight() + 4;
    for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(image.pixel(x, below), Rgb(0xDAC9BE)) << x;
    }
}

} // namespace hex_edit_paint_test
