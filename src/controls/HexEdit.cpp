/*
 * Edits a byte buffer in place through a hex column and a text column. HexEditWidget turns Qt
 * events into calls on its CHexEdit, which holds the bytes, the current index and the mode: text
 * cell, high nibble or low nibble. An accepted key, click or character changes that state and ends
 * in PlaceCaret, which converts it to pixels and asks for a repaint. Cell sizes are measured late:
 * setters raise m_relayout, and Layout must run before code divides by the sizes or places
 * anything with them.
 */
#include "src/controls/HexEdit.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace hex_edit {

// Two-letter marks, one 32-bit mask per row, the leftmost pixel in the top bit. Ten rows fit
// inside one text line: every row of a mark is painted, its blank pixels in the page colour, so
// a taller mark would wipe out the characters of the lines below it.
constexpr std::uint32_t kLfGlyph[] = {0x80000000, 0x80000000, 0x80000000, 0xE0000000, 0x00000000,
                                      0x1C000000, 0x10000000, 0x18000000, 0x10000000, 0x10000000};
constexpr std::uint32_t kCrGlyph[] = {0x60000000, 0x80000000, 0x80000000, 0x60000000, 0x00000000,
                                      0x18000000, 0x14000000, 0x18000000, 0x14000000, 0x14000000};
constexpr std::uint32_t kSpGlyph[] = {0x60000000, 0x80000000, 0x40000000, 0x20000000, 0xC0000000,
                                      0x00000000, 0x18000000, 0x14000000, 0x18000000, 0x10000000};

// Keeps a plain pointer back to the control. CHexEdit's destructor deletes this widget, so the
// pointer does not outlive its target.
class HexEditWidget : public QWidget {
public:
    HexEditWidget(QWidget* parent, CHexEdit* edit) : QWidget(parent), m_edit(edit) {
        setFocusPolicy(Qt::StrongFocus);
        // Paint covers the whole widget with its own picture, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_edit->Paint(p, width(), height());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            setFocus(Qt::MouseFocusReason);
            const QPoint at = e->position().toPoint();
            m_edit->OnLButtonDown(at.x(), at.y());
        }
    }
    // The control wants every key, Tab included.
    bool focusNextPrevChild(bool) override { return false; }
    void keyPressEvent(QKeyEvent* e) override {
        const bool control = (e->modifiers() & Qt::ControlModifier) != 0;
        switch (e->key()) {
        case Qt::Key_Left:
            m_edit->OnKeyDown(VK_LEFT, control);
            return;
        case Qt::Key_Right:
            m_edit->OnKeyDown(VK_RIGHT, control);
            return;
        case Qt::Key_Up:
            m_edit->OnKeyDown(VK_UP, control);
            return;
        case Qt::Key_Down:
            m_edit->OnKeyDown(VK_DOWN, control);
            return;
        case Qt::Key_Home:
            m_edit->OnKeyDown(VK_HOME, control);
            return;
        case Qt::Key_End:
            m_edit->OnKeyDown(VK_END, control);
            return;
        case Qt::Key_Tab:
            m_edit->OnKeyDown(VK_TAB, control);
            return;
        // OnKeyDown has no case for this shared code, so these keys just place the caret again.
        // Returning here also keeps Backspace's text away from OnChar.
        case Qt::Key_Backspace:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            m_edit->OnKeyDown(VK_BACK, control);
            return;
        default:
            break;
        }
        const QString text = e->text();
        // Keys without text stop here. The limit of 256 keeps OnChar's argument in the range that
        // std::isalnum and std::isxdigit accept.
        if (text.size() == 1 && text[0].unicode() < 256) {
            m_edit->OnChar(text[0].unicode());
        }
    }
    void focusInEvent(QFocusEvent*) override { m_edit->OnSetFocus(); }
    void focusOutEvent(QFocusEvent*) override { m_edit->OnKillFocus(); }

private:
    CHexEdit* m_edit;
};

} // namespace hex_edit

CHexEdit::CHexEdit() : m_font(ui::MakeFont("Courier New", 16, true)) {}

CHexEdit::~CHexEdit() {
    // The QPointer turns null if a parent widget has already deleted the window, so it is not
    // deleted twice.
    delete m_own.data();
}

BOOL CHexEdit::Create(const RECT& rect, CWnd* parent, UINT id) {
    // A second call fails while the first window still exists.
    if (m_own) {
        return FALSE;
    }
    m_own = new hex_edit::HexEditWidget(parent ? parent->Widget() : nullptr, this);
    m_hWnd = m_own;
    SetDlgCtrlID(static_cast<int>(id));
    m_own->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    m_own->show();
    return TRUE;
}

int CHexEdit::ClientWidth() const {
    return m_hWnd ? m_hWnd->width() : 0;
}

int CHexEdit::ClientHeight() const {
    return m_hWnd ? m_hWnd->height() : 0;
}

void CHexEdit::SetData(const std::uint8_t* bytes, int length) {
    // A negative length counts as zero and leaves the buffer empty.
    m_data.assign(bytes, bytes + std::max(length, 0));
    m_current = 0;
    m_caret = {0, 0};
    m_mode = kHigh;
    m_relayout = 1;
    Invalidate();
}

// Returns the full data length, not the number copied: with 10 bytes and a size of 4 it copies 4
// and returns 10. A size of 0 just asks for the length.
int CHexEdit::GetData(std::uint8_t* buffer, int size) const {
    const int copied = std::min(std::max(size, 0), static_cast<int>(m_data.size()));
    std::copy_n(m_data.begin(), copied, buffer);
    return static_cast<int>(m_data.size());
}

void CHexEdit::SetBytesPerLine(int count) {
    // At least 1, because the layout, caret and key code divide by this count.
    m_bytesPerLine = std::max(count, 1);
    m_relayout = 1;
    Invalidate();
}

void CHexEdit::SetOptions(int, int hexShown, int textShown, int) {
    m_hexShown = hexShown;
    m_textShown = textShown;
    m_relayout = 1;
    Invalidate();
}

void CHexEdit::SetFont(const QFont& font) {
    m_font = font;
    m_relayout = 1;
}

// Does nothing until a setter or Paint has raised m_relayout. Both cell sizes are kept at 1 or
// more because they serve as divisors.
void CHexEdit::Layout() {
    if (!m_relayout) {
        return;
    }
    m_relayout = 0;
    const QFontMetrics metrics(m_font);
    m_lineHeight = std::max(metrics.height(), 1);
    m_charWidth = std::max(metrics.horizontalAdvance(QLatin1Char('0')), 1);
    const int fit = ClientHeight() / m_lineHeight;
    // Rounds up so that a partly filled last line counts: 10 bytes at 8 per line give (10 + 7) / 8
    // = 2.
    const int dataLines = (static_cast<int>(m_data.size()) + m_bytesPerLine - 1) / m_bytesPerLine;
    m_visibleLines = std::min(fit, dataLines);
    m_hexX = 0;
    // A byte takes three cells in the hex column, two digits and a space. With 8 bytes per line
    // and 10-pixel cells the text starts at 240.
    m_textX = m_hexShown ? 3 * m_bytesPerLine * m_charWidth : 0;
}

std::string CHexEdit::HexLine(int row) const {
    std::string line;
    const int start = m_first + row * m_bytesPerLine;
    for (int i = 0; i < m_bytesPerLine; ++i) {
        const int index = start + i;
        if (index < static_cast<int>(m_data.size())) {
            char cell[4];
            std::snprintf(cell, sizeof cell, "%02X ", m_data[static_cast<std::size_t>(index)]);
            line += cell;
        } else {
            // Padding past the end of the data keeps the line at three characters per byte.
            line += "   ";
        }
    }
    return line;
}

// Yields one character per byte, so position i stands for byte start + i; Paint relies on this to
// find the mark for a cell. Unlike HexLine it stops at the end of the data without padding.
std::string CHexEdit::TextLine(int row) const {
    std::string line;
    const int start = m_first + row * m_bytesPerLine;
    for (int i = 0; i < m_bytesPerLine && start + i < static_cast<int>(m_data.size()); ++i) {
        const std::uint8_t byte = m_data[static_cast<std::size_t>(start + i)];
        if (byte == ' ') {
            line += m_blank;
        } else if (byte > ' ' && byte < 0x7F) {
            line += static_cast<char>(byte);
        } else {
            line += '.';
        }
    }
    return line;
}

CHexEdit::Glyph CHexEdit::GlyphOf(int index) const {
    if (index < 0 || index >= static_cast<int>(m_data.size())) {
        return Glyph::None;
    }
    switch (m_data[static_cast<std::size_t>(index)]) {
    case '\n':
        return Glyph::LineFeed;
    case '\r':
        return Glyph::CarriageReturn;
    case ' ':
        // A space gets a mark only when the substitute character is 0; any other substitute is
        // shown as text instead.
        return m_blank == 0 ? Glyph::Blank : Glyph::None;
    default:
        return Glyph::None;
    }
}

// The spans point at constants that live as long as the program. For None the span is empty, so
// Paint's mark loop does not run.
std::span<const std::uint32_t> CHexEdit::GlyphRows(Glyph glyph) {
    switch (glyph) {
    case Glyph::LineFeed:
        return hex_edit::kLfGlyph;
    case Glyph::CarriageReturn:
        return hex_edit::kCrGlyph;
    case Glyph::Blank:
        return hex_edit::kSpGlyph;
    case Glyph::None:
        break;
    }
    return {};
}

void CHexEdit::Paint(QPainter& painter, int width, int height) {
    // The placeholder is stored as real data: after painting an empty control, GetData returns 4
    // and the line length stays at 4.
    if (m_data.empty()) {
        static const std::uint8_t kNull[] = {'N', 'U', 'L', 'L'};
        m_data.assign(std::begin(kNull), std::end(kNull));
        m_bytesPerLine = 4;
        m_relayout = 1;
    }
    Layout();
    // Everything is drawn off screen first, because the marks set single pixels and the caret
    // inverts pixels already drawn.
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    QPainter p(&picture);
    p.fillRect(picture.rect(), ui::ToQColor(ui::kPageColor));
    p.setFont(m_font);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(ui::ToQColor(ui::kFieldColor));
    p.setPen(QPen(Qt::black, 1));
    const int ascent = QFontMetrics(m_font).ascent();
    for (int row = 0; row < m_visibleLines && (row + 1) * m_lineHeight <= height + m_lineHeight;
         ++row) {
        const int y = row * m_lineHeight;
        if (m_hexShown) {
            p.drawText(m_hexX, y + ascent, QString::fromStdString(HexLine(row)));
        }
        if (m_textShown) {
            const std::string text = TextLine(row);
            // Characters are drawn one at a time to hold them to the cell grid that the caret and
            // the mouse code use. A zero substitute is drawn as a space.
            for (std::size_t i = 0; i < text.size(); ++i) {
                const int x = m_textX + static_cast<int>(i) * m_charWidth;
                p.drawText(x, y + ascent, QString(QLatin1Char(text[i] ? text[i] : ' ')));
                const std::span<const std::uint32_t> rows =
                    GlyphRows(GlyphOf(m_first + row * m_bytesPerLine + static_cast<int>(i)));
                for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                    // A mask row has 32 bits, so wider cells stop at 32 and the shift count cannot
                    // go below 0.
                    for (int c = 0; c < std::min(m_charWidth, 32); ++c) {
                        const bool on = (rows[r] >> (31 - c) & 1u) != 0;
                        picture.setPixelColor(x + c, y + 3 + r,
                                              on ? QColor(Qt::black)
                                                 : ui::ToQColor(ui::kPageColor));
                    }
                }
            }
        }
    }
    if (m_textShown) {
        p.setBackgroundMode(Qt::TransparentMode);
        // With the hex column hidden m_textX is 0, so the line falls at -6, outside the picture.
        p.drawLine(m_textX - 6, 0, m_textX - 6, height);
    }
    if (m_caretShown) {
        // XOR with white inverts the cell, which keeps the character under the caret readable.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(m_caret.x, m_caret.y, m_charWidth, m_lineHeight, Qt::white);
    }
    // The painter must finish with the picture before the picture is copied to the widget.
    p.end();
    painter.drawImage(0, 0, picture);
}

// Turns index and mode into pixels. With 8 bytes per line and 10-pixel cells, the low nibble of
// byte 10 is row 1, column 2: x = 3 * 2 * 10 + 10 = 70. In the text column the same byte is at 240
// + 20 = 260.
void CHexEdit::PlaceCaret() {
    Layout();
    const int offset = m_current - m_first;
    const int row = offset / m_bytesPerLine;
    const int column = offset % m_bytesPerLine;
    if (m_mode == kText) {
        m_caret.x = m_textX + column * m_charWidth;
    } else {
        m_caret.x = m_hexX + 3 * column * m_charWidth + (m_mode == kLow ? m_charWidth : 0);
    }
    m_caret.y = row * m_lineHeight;
    // Without a window the client size is 0, so the caret stays hidden.
    m_caretShown = m_focused && m_caret.x >= 0 && m_caret.y >= 0 && m_caret.x < ClientWidth() &&
                   m_caret.y < ClientHeight();
    Invalidate();
}

// Moves by bytes in the text column and by nibbles in the hex column. A sideways step there flips
// the nibble, and the byte changes only when the step leaves it: right from byte 5 high goes to 5
// low, then to 6 high. Vertical steps keep the nibble.
void CHexEdit::Move(int dx, int dy) {
    const int before = m_current;
    switch (m_mode) {
    case kText:
        m_current += dx + dy * m_bytesPerLine;
        break;
    case kHigh:
        if (dx != 0) {
            m_mode = kLow;
            if (dx < 0) {
                --m_current;
            }
        }
        m_current += dy * m_bytesPerLine;
        break;
    case kLow:
        if (dx != 0) {
            m_mode = kHigh;
            if (dx > 0) {
                ++m_current;
            }
        }
        m_current += dy * m_bytesPerLine;
        break;
    default:
        break;
    }
    // The two ends differ. With 10 bytes at 8 per line, up from byte 3 gives -5 and lands on 0,
    // while down from byte 5 gives 13 and returns to 5.
    if (m_current < 0) {
        m_current = 0;
    } else if (m_current >= static_cast<int>(m_data.size())) {
        m_current -= m_current - before; // back by the move; the nibble switch stays
    }
    PlaceCaret();
}

void CHexEdit::OnLButtonDown(int x, int y) {
    OnSetFocus();
    Layout();
    const int line = y / m_lineHeight;
    // With 10-pixel cells x = 70 is cell 8; (8 - 1) / 3 = 2 with remainder 1 selects the low
    // nibble of byte 2, the inverse of PlaceCaret.
    const int cell = (x + m_charWidth) / m_charWidth; // counted from 1
    int byteInLine = -1;
    int mode = m_mode;
    const int textCell = m_textX / m_charWidth;
    if (m_textShown && cell > textCell) {
        byteInLine = cell - textCell - 1;
        mode = kText;
    } else if (m_hexShown) {
        byteInLine = (cell - 1) / 3;
        const int digit = (cell - 1) % 3;
        mode = digit == 1 ? kLow : kHigh;
        // The gap after a byte belongs to the next byte's high nibble. After the last byte of a
        // line this gives m_bytesPerLine, which the range check below rejects.
        if (digit == 2) {
            ++byteInLine;
        }
    }
    if (byteInLine < 0 || byteInLine >= m_bytesPerLine) {
        return;
    }
    const int index = m_first + line * m_bytesPerLine + byteInLine;
    if (index >= static_cast<int>(m_data.size())) {
        return;
    }
    m_current = index;
    m_mode = mode;
    PlaceCaret();
}

void CHexEdit::OnKeyDown(int virtualKey, bool control) {
    const int last = static_cast<int>(m_data.size()) - 1;
    switch (virtualKey) {
    case VK_LEFT:
        Move(-1, 0);
        break;
    case VK_UP:
        Move(0, -1);
        break;
    case VK_RIGHT:
        Move(1, 0);
        break;
    case VK_DOWN:
        Move(0, 1);
        break;
    case VK_TAB:
        // The nibble is not remembered: coming back from the text column starts at the high one.
        if (m_mode == kText) {
            m_mode = kHigh;
        } else if (m_textShown) {
            m_mode = kText;
        }
        PlaceCaret();
        break;
    case VK_HOME:
        m_current = control ? 0 : m_current - m_current % m_bytesPerLine;
        PlaceCaret();
        break;
    case VK_END:
        // End stops at the last byte on a short line: from byte 9 of 10, at 8 per line, 9 - 1 + 7
        // = 15 becomes 9. For empty data last is -1, which the next statement raises to 0.
        m_current =
            control ? last
                    : std::min(m_current - m_current % m_bytesPerLine + m_bytesPerLine - 1, last);
        m_current = std::max(m_current, 0);
        PlaceCaret();
        break;
    default:
        PlaceCaret();
        break;
    }
}

// Overwrites the current byte and never changes the data length. The text column takes letters,
// digits and spaces, the hex column hexadecimal digits; other characters leave the byte and the
// caret as they are.
void CHexEdit::OnChar(int ch) {
    if (m_data.empty() || ch == '\t' || m_current < 0 ||
        m_current >= static_cast<int>(m_data.size())) {
        return;
    }
    std::uint8_t& byte = m_data[static_cast<std::size_t>(m_current)];
    if (m_mode == kText) {
        if (std::isalnum(ch) || ch == ' ') {
            byte = static_cast<std::uint8_t>(ch);
            Move(1, 0);
        }
    } else if (std::isxdigit(ch)) {
        const int value = std::isdigit(ch) ? ch - '0' : std::tolower(ch) - 'a' + 10;
        // Replaces one nibble and keeps the other: typing c on the high nibble of 0x4A gives 0xCA,
        // and 5 on the low nibble then gives 0xC5.
        byte = m_mode == kHigh ? static_cast<std::uint8_t>((byte & 0x0F) | value << 4)
                               : static_cast<std::uint8_t>((byte & 0xF0) | value);
        Move(1, 0);
    }
    Invalidate();
}

void CHexEdit::OnSetFocus() {
    m_focused = true;
    PlaceCaret();
}

void CHexEdit::OnKillFocus() {
    // m_focused is kept apart from m_caretShown so that a later PlaceCaret without focus does not
    // bring the caret back.
    m_focused = false;
    m_caretShown = false;
    Invalidate();
}
