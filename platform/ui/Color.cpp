/*
 * Converts between COLORREF values and Qt colours and applies the program's fixed colours.
 * GetSysColor gives the edge colours for the painting code, while ApplyAppPalette puts the shared
 * colour constants into Qt's palette.
 */
#include "platform/ui/Color.h"

#include "platform/ui/Font.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace ui {

// A COLORREF holds red in its lowest byte, the reverse of the usual RRGGBB notation: 0x0000FF is
// red and 0xFF0000 is blue.
QColor ToQColor(COLORREF colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Alpha is dropped and the top byte stays 0.
COLORREF FromQColor(const QColor& colour) {
    return static_cast<COLORREF>(colour.red()) | (static_cast<COLORREF>(colour.green()) << 8) |
           (static_cast<COLORREF>(colour.blue()) << 16);
}

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_MENU:
    case COLOR_WINDOW:
        return kFieldColor;
    case COLOR_HIGHLIGHT:
        return kSelectionColor;
    case COLOR_HIGHLIGHTTEXT:
        return kWhite;
    case COLOR_GRAYTEXT:
        return kDisabledTextColor;
    case COLOR_3DDKSHADOW:
        return 0x696969;
    case COLOR_3DLIGHT:
        return 0xE3E3E3;
    default: // menu text, window text
        return kBlack;
    }
}

void DrawRaisedOuterEdge(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty()) {
        return;
    }
    painter.save();
    painter.setPen(ToQColor(GetSysColor(COLOR_3DLIGHT)));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn after the light lines, so the shared top-right and bottom-left corners end up dark.
    // QRect's corners are inclusive, so the lines lie inside the rectangle.
    painter.setPen(ToQColor(GetSysColor(COLOR_3DDKSHADOW)));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.restore();
}

void ApplyAppPalette(QApplication& app) {
    // Starting from the current palette keeps the roles not set below.
    QPalette palette = app.palette();
    const QColor page = ToQColor(kPageColor);
    const QColor field = ToQColor(kFieldColor);
    palette.setColor(QPalette::Window, page);
    palette.setColor(QPalette::Button, page);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, field);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, ToQColor(kSelectionColor));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    const QColor grey = ToQColor(kDisabledTextColor);
    // setColor without a group sets all groups, so these disabled greys must come after the black
    // ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    app.setPalette(palette);
    app.setFont(MakeFont("Tahoma", 11, true));
}

} // namespace ui
