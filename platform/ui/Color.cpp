#include "platform/ui/Color.h"

#include "platform/ui/Font.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace ui {

QColor ToQColor(COLORREF colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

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
    default: // menu text, window text
        return kBlack;
    }
}

void ApplyAppPalette(QApplication& app) {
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
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    app.setPalette(palette);
    app.setFont(MakeFont("Tahoma", 11, true));
}

} // namespace ui
