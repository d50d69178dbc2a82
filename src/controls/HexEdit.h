#pragma once
// CHexEdit: shows a short byte string as a hexadecimal column and a text column side by side and
// lets the user edit either, one nibble or one byte at a time, with its own caret.

#include "platform/ui/Wnd.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QPainter;

class CHexEdit : public CWnd {
public:
    enum Mode { kText = 1, kHigh = 2, kLow = 3 };
    // Marks drawn over a text cell.
    enum class Glyph { None, LineFeed, CarriageReturn, Blank };

    CHexEdit();
    ~CHexEdit() override;

    // Creates the window at `rect` in the parent's client coordinates.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    void SetData(const std::uint8_t* bytes, int length);
    int GetData(std::uint8_t* buffer, int size) const;
    void SetBytesPerLine(int count);
    void SetOptions(int unused1, int hexShown, int textShown, int unused2);
    void SetFont(const QFont& font);
    void SetBlankSubstitute(char substitute) { m_blank = substitute; }

    // Message handling.
    void OnLButtonDown(int x, int y);
    void OnKeyDown(int virtualKey, bool control);
    void OnChar(int ch);
    void OnSetFocus();
    void OnKillFocus();
    void Paint(QPainter& painter, int width, int height);

    // What the control shows, for owners and tests.
    int Current() const { return m_current; }
    int EditMode() const { return m_mode; }
    POINT CaretPos() const { return m_caret; }
    bool CaretVisible() const { return m_caretShown; }
    int LineHeight() const { return m_lineHeight; }
    int CharWidth() const { return m_charWidth; }
    int TextColumnX() const { return m_textX; }
    int VisibleLines() const { return m_visibleLines; }
    std::string HexLine(int row) const;
    std::string TextLine(int row) const;
    Glyph GlyphOf(int index) const;
    // The rows of a mark, each a 32-bit mask whose most significant bit is the leftmost pixel.
    static std::span<const std::uint32_t> GlyphRows(Glyph glyph);

    void Layout();

private:
    void Move(int dx, int dy);
    void PlaceCaret();
    int ClientWidth() const;
    int ClientHeight() const;

    std::vector<std::uint8_t> m_data;
    int m_first = 0;
    int m_current = 0;
    int m_mode = kHigh;
    int m_bytesPerLine = 8;
    int m_visibleLines = 0;
    int m_hexShown = 1;
    int m_textShown = 1;
    POINT m_caret{};
    bool m_caretShown = false;
    bool m_focused = false;
    QFont m_font;
    int m_lineHeight = 1;
    int m_charWidth = 1;
    int m_relayout = 1;
    int m_hexX = 0;
    int m_textX = 0;
    char m_blank = ' ';
    QPointer<QWidget> m_own;
};
